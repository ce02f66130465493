// The level texts of a route piece: its floor level (elevation less height) and sums of height
// texts, written with the engine's real-precision setting (whole numbers, cut off, with 0).
// Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// f = SELV - S401 of the entity (its floor level). Mode 1: f, the height text not read; any
// other mode: f plus the number of heightText. The result as a number, and as text into text.
double DuctCore_GetFloorLevelText(int mode, host::ObjectId id, const std::wstring& heightText,
                                  std::wstring& text);

// a + b (both read as numbers), as a number and as text into text. The entity is not read.
double DuctCore_AddHeightTexts(host::ObjectId id, const std::wstring& a, const std::wstring& b,
                               std::wstring& text);
