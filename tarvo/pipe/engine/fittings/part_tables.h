// The fitting folders of a route part and of the palette's size, and the nipple table of the
// current fitting folder. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

class CPipeView;

// The part folder of the route part's fittings, ending in "\": the palette's fitting folder when
// the part belongs to the palette's route (the first three fields of its KX_LINK and of the
// route's product key agree), else the row of its S330 ("電線管" when empty) in the material part
// table "<system>\材質\<S040>-RB.csv": field 3 below the limit size of field 4, else field 2. 0
// found; 1 no such row (or a row of fewer than four fields), no table, no index folder.
int PipeComn_GetMaterialPartFolder(CPipeView* palette, host::ObjectId routePart,
                                   std::wstring& folder);

// The three values of the palette's size in "NIPPLE.csv" of the palette's fitting folder, in the
// order of its fields 1, 3 and 2, appended to values. 0; -1 no index folder, no table, no row of
// the size with four fields.
int PipeComn_ReadNipple(CPipeView* palette, host::StringList& values);

namespace tarvo::pipe {

// The palette's joint-family folder for size: its folder for small sizes when the whole number
// of size is below that of the threshold, else its folder for large sizes; empty without a
// palette.
std::wstring JointFolderFor(const CPipeView* palette, const std::wstring& size);

}  // namespace tarvo::pipe
