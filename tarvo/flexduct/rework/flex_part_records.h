// The part readers and attribute writers flexible-duct rework shares: a part's options from its
// shape, use and parameter items, its sizes, and the shared attribute texts loaded from one part
// and stored into others. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// rectangular := 1 when S016 (else S041) is "KAKU" ignoring case, else 0; standPattern := the
// stand pattern of the part's use (S303). Then by the items: "直付二又:直付" / "直付二又:二又"
// set directAttach 0 / 1, "髭有無:無" / "髭有無:有" set whisker 0 / 1, "材質:" sets material to
// the whole number after it. Outputs whose items are absent keep what they held.
void KDuctCore_ReadPartOptions(host::ObjectId part, const host::StringList& items,
                               int& rectangular, int& standPattern, int& directAttach,
                               int& whisker, int& material);

// rectangular: width := S121 and height := S122 (diameter untouched); else diameter := S120.
// Whole numbers.
void KDuctCore_GetPartSize(host::ObjectId part, int rectangular, int& width, int& height,
                           int& diameter);

// The shared attribute texts from the part: its title, its title with material and its $P01
// ("1.0" when empty). They stay until the next load.
void KDuctCore_LoadAttrDefaults(host::ObjectId part);

// Writes the shared texts into the part's KX_ATTR: STYP the title, SZAI and S458 the title with
// material, $P01 (only for parts of kind detail below -1 or above 1: not equipment or straight
// pieces) and $P0K "1". Nothing for a null id or a part without a record.
void KDuctCore_StoreAttr(host::ObjectId part);

namespace tarvo::flexduct {

// Forgets the shared attribute texts; for the process reset.
void ResetSharedAttrTexts();

}  // namespace tarvo::flexduct
