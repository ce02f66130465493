// The size a new duct takes after a route piece linked to a riser symbol: its width when the
// riser lines up with the duct palette's arrow, else its height. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace tarvo::duct {
struct DuctPaletteModel;
}

// firstText as a number when part's plan counterpart (its KX_PLANE link) is a riser symbol
// ("RBS", part kind 5) that lines up with the palette's arrow for the line of the new duct and
// the part's direction through its first two connection points (DuctCore_IsRiserArrowAligned),
// else secondText as a number; secondText also without an active document. The active document
// is locked for the look-up.
double DuctCore_ChooseViewedSize(host::ObjectId part, const std::wstring& firstText,
                                 const std::wstring& secondText, host::ObjectId line);

// The same choice for the last piece of route (of the first count pieces when count is given,
// at most the whole array) between the palette's width text and height text; the height text
// when there is no piece. 0 without a palette.
double DuctCore_GetViewedDuctSize(const tarvo::duct::DuctPaletteModel* palette, host::ObjectId line,
                                  const host::ObjectIdList& route, const int* count = nullptr);
