// The pipe route common functions the main plug-in's repairs and reactors share: the kind of a
// program block by its name, the line kind of a route part, the removal of one application's
// extended data and the display update after route edits. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string_view>

// Kind of a program block by its part name: "KK" 0 (equipment), "RT" 1 (route piece); "RB"
// followed by a third letter "4" 10, "C" 4, "E" 9, "L" 2, "R" 8, "S" then "L" 5, "S" then "T" 6,
// "S" otherwise 7, "T" 3, "9" 11, any other (none included) 12. -1 for anything that is no
// program block: an object that cannot be opened, no block reference, another name. Letters are
// compared ignoring case.
int PipeComn_PgetPartsType(host::ObjectId id);

// Removes the application's extended data from the entity; nothing when it has none or cannot be
// opened for write.
void PipeComn_RemoveXData(host::ObjectId id, const wchar_t* application);

// Flushes the current document's queued graphics and updates the display, unless [ｵﾌﾟｼｮﾝ]
// UPDATEDISPLAY of the main settings file is "OFF".
void PipeComn_UpdateDisplay();

class CPipeRoot {
public:
    // Line kind of a route part: 1 for part names beginning "RTM" (route marks drawn as double
    // lines), 0 for other "RT" names, else the integer in the second-to-last field of its
    // KX_LINK record. -1 when it cannot be opened or, not being a route block, has no record.
    static int IsRootSD(host::ObjectId id);
    // Height of a route part at the point: S401 for anything but a route piece; for a piece S401
    // is its height at the middle and rises by S402 per unit of length from its first length
    // point towards its second, measured to the foot of the perpendicular from the point (foot,
    // when given, gets it; flat). 0; -1 with height S401 when the piece has no two length points
    // or the perpendicular cannot be built.
    static unsigned GetSlopeHeight(host::ObjectId id, const host::Point3d& point, double& height,
                                   host::Point3d* foot);
};

namespace tarvo::pipe {

// The kind PipeComn_PgetPartsType gives for a part name; -1 for a name of no program block.
int PartsTypeOfName(std::wstring_view partName);

}  // namespace tarvo::pipe
