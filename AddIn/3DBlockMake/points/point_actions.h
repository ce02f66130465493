// What the point-editing cycle does between two openings of the point dialog: the store made
// ready for the dialog, and the action of each end code (1 OK, 2 閉じる, 5 接続点作成, 6
// 接続点削除, 7 接続点確認, 8 属性登録; any other code does nothing and the dialog reopens).
#pragma once

#include "host/db/ids.h"

#include <string>

namespace block3d {

namespace point_end {
inline constexpr int kOk = 1;
inline constexpr int kClose = 2;
inline constexpr int kCreate = 5;
inline constexpr int kDelete = 6;
inline constexpr int kCheck = 7;
inline constexpr int kRegister = 8;
}  // namespace point_end

// The store before the dialog opens: emptied at the start of a cycle (the point-editing flag then
// set), the drawing's points scanned, new points loaded, registered values restored.
void PreparePointStore();

// Carries out the dialog's end code. False when the cycle ends (a close the user confirmed, or
// one with every point registered); true when the command sends itself again.
bool ActOnPointDialog(int endCode);

// 接続点作成: points given at the prompt, each added with a record, until none is given.
void CreatePointsAtPrompt();
// 接続点削除: points picked on _KX_CONNECT erased and taken out of the store, until none is picked.
void DeletePickedPoints();
// 接続点確認: the number labels shown until one pick, Enter or Escape.
void ShowPointNumbers();
// 閉じる: true (labels erased) when every point is registered or the user closes anyway; false,
// reopen mode 99, when the user goes back to the dialog.
bool ClosePointCycle();

// A point on the layer picked at the prompt: entities on locked layers are refused with the
// layer's name, anything but a point on the layer is ignored; null for Enter, Escape or a miss.
host::ObjectId PickPointOnLayer(const std::wstring& prompt, const std::wstring& layer);

}  // namespace block3d
