// The rebuild after an import: every imported object's property list made at most one program
// object (duct fitting, then pipe, then equipment, each kind switched off by IFCDUCT, IFCPIPE or
// IFCKIKI "OFF"), the rebuilt pieces joined into routes, exploded equipment given its category
// code's records, and the elapsed time printed with IFCTIME "ON".
#pragma once

#include "AddIn/KXIfc/import/import_state.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <functional>
#include <string>
#include <vector>

namespace kxifc {

// The connection points of an object: "connecting_point_1" to "_4" of its
// "Pset_BE-Bridge_Common" set, in the order they occur; a value of fewer than three numbers adds
// no point.
std::vector<host::Point3d> ConnectionPointsOf(const host::StringList& list);

// One rebuild per kind; each gives the null id when it made nothing. beforeEach, when set, runs
// before each object (the progress).
struct KindRebuilds {
    std::function<host::ObjectId(const host::StringList&)> duct, pipe, equipment;
    std::function<void()> beforeEach;
};
struct KindSwitches {
    bool duct = true, pipe = true, equipment = true;
};
// Read anew: any value but "OFF" (a missing key included) switches a kind on.
KindSwitches ReadKindSwitches();

// One id per list, in order: the first kind switched on that gives a program object, or null.
host::ObjectIdList RebuildEachObject(const std::vector<host::StringList>& lists,
                                     const KindSwitches& switches, const KindRebuilds& rebuilds);

// Whether the category step runs: both inputs given, not empty, and as many codes as ids.
bool CategoryStepRuns(const host::ObjectIdList* ids, const std::vector<std::wstring>* codes);

// "\nIFC ImportTime...h:m:s" of the time from start to now, unpadded; a start earlier in the day
// than now is taken as before midnight.
std::wstring ElapsedTimeLine(const ImportStartTime& start, const ImportStartTime& now);

// What the rebuild made of the objects taken out of the file for it, said after the host import's
// own count (which holds only the objects left to it): "\n5 IFC objects rebuilt as parts", or
// "\n4 of 5 IFC objects rebuilt as parts; 1 made no part"; empty when none was taken.
std::wstring RebuildCountLine(std::size_t rebuilt, std::size_t taken);

// The driver. ids and codes are the exploded AEC objects and their category codes; null when
// nothing was exploded.
void RunImportRebuild(const host::ObjectIdList* ids, const std::vector<std::wstring>* codes);

}  // namespace kxifc
