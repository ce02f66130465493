// Number texts of route parts: the radius of a bend and tidied decimals. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// Blanks trimmed at both ends; when the text holds a ".", its trailing "0"s and then a final "."
// are removed (12.50 gives 12.5, 12.00 gives 12, 1200 stays 1200).
void TrimTrailingZeros(std::wstring& text);

// text is emptied, then set to the radius of the first arc of the part's block definition times
// the reference's X scale, written with 0 decimals, rounded. 0 (text empty without an arc or with
// a radius or scale of 0); -1 when the part is no block reference or its definition cannot be
// read.
int GetBendRadiusText(host::ObjectId part, std::wstring& text);
