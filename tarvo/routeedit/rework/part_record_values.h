// Values the rework operations read from the records of the parts they change. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// The value of the key "ﾃﾞﾊﾞｯｸ" in section "環境設定" of the main settings file as an integer; 0
// when the key is missing.
int GetDebugSetting();

// Size attribute texts: route kind 1 writes S120 to diameter; route kind 2 writes S121 to width
// and S122 to height when rectangular is non-zero, else S120 to diameter; other kinds write
// nothing.
void GetPartSizeTexts(host::ObjectId part, int routeKind, int rectangular, std::wstring& width,
                      std::wstring& height, std::wstring& diameter);

// The integer of the part's KX_DUCTPARA item "材質:"; 0 when the item is missing or no number.
int GetDuctMaterialNo(host::ObjectId part);

// Walks the ids in order, skipping equipment, route pieces and stand symbols (duct part kinds 0,
// 1 and 5); each non-empty duct size text (GetPartSizeText, route kind 2) stores its integer in
// size, and the first non-zero one ends the walk. size keeps what it held when no fitting has a
// size text; returns size.
int GetFirstFittingSize(const host::ObjectIdList& ids, int& size);
