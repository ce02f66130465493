// The heights of route parts as the rework operations compare them: the plain mounting height,
// the two end heights rounded to the real-precision setting, and the height as a whole number.
// Main thread only.
#pragma once

#include "host/db/ids.h"

// The part's S401 as a number, not rounded. In the section size-change mode (gSectionSizeChange)
// a section part whose KX_PLANE view letter is "A" or "C" takes the y, "B" or "D" the x of its
// linked plan part's insertion point, rounded half up to a whole number (letters compared
// ignoring case); other letters keep S401.
void GetPartHeightValue(host::ObjectId part, double& height);

// GetPartHeightValue cut to a whole number toward zero.
void GetPartHeightInt(host::ObjectId part, int& height);

// The height kind of the part's height range (1 level piece, 2 sloped piece, 3 fitting, 4 stand
// symbol, 0 equipment; the offset fittings' far end moved by their offset) and its two heights,
// rounded: with a non-zero 実数精度桁数 (8 when unset) each is formatted with that many decimals,
// rounding, and read back; with 0 decimals each is cut to a whole number toward zero. A sloped
// piece leaves both heights as they were passed in.
int GetPartEndHeights(host::ObjectId part, double& first, double& second);

// The part's height kind and two heights before rounding (GetPartHeightWithFittingOffset), read
// once per part while a network search runs.
int GetPartRawEndHeights(host::ObjectId part, double& first, double& second);

// The 実数精度桁数 setting: 8 when it is unset or empty.
int RealPrecisionDecimals();
