// Running the value dialog of the rework commands for them: the dialog again after every 高
// with the height the user picked in the drawing, and the texts the operations take, chosen by
// mode and route kind. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// Runs dialog 10020 (mode, route kind 1 pipe / 2 duct / 3 wiring, shape flag: a rectangular duct)
// for part. The four texts are emptied first; then by mode: the height modes (0, 2, 3) set
// heightText (the height converted from an elevation where heights are shown as elevations), the
// radius modes (5, 6) sizeText to the radius, the size modes widthText and rectHeightText for a
// rectangular duct, else sizeText. The flags get 差分 and 設定確認, freeAngleFlag (when given)
// 任意角接続. Returns 0 OK, 1 区間指定 or 複数選択, -1 ｷｬﾝｾﾙ, 2 Esc or the close box.
int RouteEdit_RunHeightDialog(int mode, int routeKind, int shapeFlag, std::wstring& heightText,
                              std::wstring& widthText, std::wstring& rectHeightText,
                              std::wstring& sizeText, host::ObjectId part, int& differenceFlag,
                              int& confirmFlag, int* freeAngleFlag);
