// The selection function the companion installs for the length of a followed drag: the drag's
// query for the entities under the cursor (mode ":E") is answered from the cursor list the
// input-point monitor keeps, with 3D blocks given as their 2D sources while a part is placed;
// every other selection goes on to the function installed before, or to the host's.
#pragma once

#include "host/db/coded_value.h"

namespace kxdrag3d {

// The host's results: 5100 a set was made, 5000 nothing.
inline constexpr int kSelectionNormal = 5100;
inline constexpr int kSelectionNone = 5000;

int CompanionSelection(const wchar_t* mode, const double* p1, const double* p2,
                       const host::CodedList* filter, host::SelectionSetName& set, int extra);

}  // namespace kxdrag3d
