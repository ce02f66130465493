// The level of a floor of the project's floor table, and the palette's height and elevation
// fields as they follow each other. Each floor lies its lower neighbour's height above it; with an
// "EL" row the floor listed after it lies at the EL row's height, without one "1F" lies at 0,
// without either the first floor does.
#pragma once

#include "host/base/text.h"

#include <string>
#include <string_view>

namespace block3d {

// The level of floor in the table (names and heights listed from the bottom up, heights read as
// numbers, a non-number as 0), rounded half away from zero. 0 for a floor not in the table, for
// an empty table and for lists of different lengths.
double FloorLevel(const std::wstring& floor, const host::StringList& names,
                  const host::StringList& heights);

// The height field after the user leaves it: text that does not start with a digit, or with a
// sign and a digit, becomes "0"; anything else stays as typed.
std::wstring CheckedHeightText(std::wstring_view height);

// The elevation field for a height above a floor at floorLevel: the sum rounded, "%.0f".
std::wstring ElevationText(std::wstring_view height, double floorLevel);

// The height field for an elevation typed over a floor at floorLevel: the difference, "%.0f".
std::wstring HeightFromElevationText(std::wstring_view elevation, double floorLevel);

}  // namespace block3d
