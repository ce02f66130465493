// An anonymous block of text lines, the first line on top, for the calculation tables and
// labels.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <string_view>
#include <vector>

// One text per line at heights scaled by the drawing scale (KXAddinGetScale): the last line at
// y 0, each earlier one 1.25 text heights higher; the block's origin is the top of the first line.
// The named style (current style when empty) and layer (none when empty); the width factor is
// widthMm ÷ heightMm when widthMm is not 0. False for no lines, an unknown style, a layer that
// cannot be made or a block table that cannot be written.
bool CalComn_MakeTextBlock(const std::vector<std::wstring>& lines, double heightMm, double widthMm,
                           std::wstring_view layer, std::wstring_view style, host::ObjectId& block);
