// The attribute record the flexible-duct palette writes on a part it places itself (the fitting
// of a riser at a route's end): the first record of the part's attribute table with the palette's
// choice put into it. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

class CKDuctView;

namespace tarvo::flexduct {

// The record of attributeFile (read at scale 1) with: S401 the start height (the palette's
// centre height; while the engine builds a riser fitting a rectangular part of symbol code 25 or
// 27 is raised by the palette's H less the list's "W2:" for the top reference, by half of H less
// "W2:" for the centre one); S121 and S122 the palette's W and H for "角ダクト", S120 its D for
// "丸ダクト"; S014 and S013 the drawing's current line weight and line type (added when missing);
// S501 from the duct route's part table of the palette's kind and name; S303 the use's code;
// SSP1 the size text of the engine's current list; STYP, SZAI and S458 the palette's type and
// material; $P01 the detail multiplier (4 digits); $P0K "1". Other items stay as the table has
// them. The start height written; nothing written (nullopt) when attributeFile is empty or gives
// no record.
std::optional<int> WriteFlexAttributes(host::ObjectId part, const std::wstring& attributeFile,
                                       const CKDuctView& palette, double detailMultiplier);

// The start height of the rules above, from the palette's centre height and H, its height
// reference (1 top, 2 centre, 3 bottom), the part's symbol code and the list's "W2:"; raised only
// while fitting is set and the part is rectangular.
int FlexStartHeight(int centre, int depth, int reference, int symbolCode, int w2, bool fitting,
                    bool rectangular);

}  // namespace tarvo::flexduct
