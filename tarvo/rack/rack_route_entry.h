// The wrapper through which the rack drag's accepted-point handler runs the rack route entry: 3D
// updates held while a route started from a handle is built, the collected plan pieces joined
// into one route group with their slopes recomputed, and the route end recorded in the plan
// record of the section controller. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

class CCRackView;
struct dragdata;

namespace tarvo::rack {

// The rack route entry of the rack drag: (drag record, section list, palette, start handle text
// or null, extra, flag, output id list or null); 0 or -1.
using RackRouteEntryRoutine = int (*)(dragdata& drag, host::ObjectIdList& sectionList,
                                      CCRackView& palette, const std::wstring* startHandle,
                                      int extra, int flag, host::ObjectIdList* made);
// Filled at load with the section-route mirroring (rack_section_route.h); while null the entry
// answers -1 having built nothing.
extern RackRouteEntryRoutine RackRouteEntry;

// 3D updates suspended for the scope's length, resumed on every path out of it.
class Rack3DSuspension {
public:
    Rack3DSuspension();
    ~Rack3DSuspension();
    Rack3DSuspension(const Rack3DSuspension&) = delete;
    Rack3DSuspension& operator=(const Rack3DSuspension&) = delete;
};

// Runs the rack route entry in a document of a linked plan/section pair; nothing (-1) in any
// other document. With a start handle and no output list the entry collects into a list of its
// own while 3D updates are suspended; the collected pieces then join the route group (kind 4) of
// the first of them, in the plan document when the entry ran in the section, and get their S402
// recomputed. 3D updates resume, and the former current document and its lock come back, on
// every path, also when the entry throws (the exception is passed on). Afterwards the plan
// record's route end is the palette's last plan piece and point in a section document, else the
// last piece of the list with its far axis end (a straight piece) or its insertion point.
// The entry's result.
int RunRackRouteEntry(dragdata& drag, host::ObjectIdList& sectionList, CCRackView& palette,
                      const std::wstring* startHandle, int extra, int flag,
                      host::ObjectIdList* made);

}  // namespace tarvo::rack
