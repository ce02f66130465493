// Highlighting standard drawings: every entity inside a frame takes the highlight colour, its
// colour before kept in its KX_STDCHECK data until the highlighting is switched off. The whole
// run holds the current document's write lock, since the main dialog is modeless. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace kxostd {

inline constexpr wchar_t kCheckApp[] = L"KX_STDCHECK";

// Switches the frames of the sheet-number texts on (highlight colour from 変更色, 1 by default)
// or off. A request while a run is in progress is ignored.
void StdDwg_MarkFrames(const host::ObjectIdList& sheetNoTexts, bool on);

// One frame: on gives each entity without KX_STDCHECK the colour and records its old colour index
// ("%d"; by layer 256, by block 0); off gives each entity with KX_STDCHECK its recorded colour back
// and removes the data. Entities that cannot be opened for write (a locked layer) are left alone.
void StdDwg_MarkFrame(const std::vector<host::Point3d>& outline, bool on, int highlightColor);

}  // namespace kxostd
