// The fitting pass of a duct height change: for every fitting and symbol of the stretch, which of
// its connection points meet the moving stretch and which the parts that keep their height, and
// the rework that follows from it: a plain move, a level change built or removed at a corner or a
// junction, collinear legs merged, risers moved. Main thread only, inside a command with the
// drawing open for writing.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <vector>

namespace tarvo::duct {

struct HeightChangeRun;

// Per connection point of a fitting, in the order the points are read: kind 1 when a straight
// piece of list A meets it there (matched against the old height), 2 when one of list B does
// (matched against the new height for a level-change symbol, else against each piece's own
// level), 0 with a null id when neither does.
struct ConnectionRecord {
    std::vector<int> kinds;
    std::vector<host::Point3d> points;
    host::ObjectIdList ids;
};

// The fitting's connection record; false when its connection points cannot be read.
bool ReadConnectionRecord(host::ObjectId fitting, const host::ObjectIdList& listA,
                          const host::ObjectIdList& listB, ConnectionRecord& record);

// Whether the record holds exactly two entries, one of list A and one of list B.
bool JoinsBothSides(const ConnectionRecord& record);

// Before a fitting is reworked: the hatch name and duct attributes of the route it stands in are
// taken from it, and its connection record read; false when its connection points cannot be read.
bool PrepareFittingRework(const HeightChangeRun& run, host::ObjectId fitting,
                          ConnectionRecord& record);

// The corner and level-change rework of one two-leg fitting (symbol codes 3, 7, 8, 9, 17, 18) at
// position index of list A (previous and next taken from stretch, the list A the pass began
// with).
void ReworkTwoLegFitting(HeightChangeRun& run, const host::ObjectIdList& stretch,
                         std::size_t index, host::ObjectId fitting, int code,
                         const ConnectionRecord& record);

// A junction with a level change (codes 10, 11): one junction again when its legs now lie at one
// height, else a level change rebuilt; the fitting moves when the rebuild says so.
void ReworkRiserJunctionFitting(const HeightChangeRun& run, host::ObjectId fitting);

// A three-leg junction (code 4) with exactly three connection points: the riser tee rebuild, and
// the fitting moved when it was left as it is. Other point counts leave it unchanged.
void ReworkJunctionFitting(const HeightChangeRun& run, host::ObjectId fitting,
                           const ConnectionRecord& record);

// Whether the record holds an entry of list A and one of list B.
bool JoinsMovedAndKeptParts(const ConnectionRecord& record);

// A tee as the route drag places it (code 21): with three connection points, parts of list A at
// some and parts of list B at others, its run and branch now lie at two heights and it is rebuilt
// as a level change (the riser tee rebuild); otherwise, or when that rebuild leaves it, it moves
// with the stretch, is recorded for 3D and re-fitted.
void ReworkDrawnTeeFitting(const HeightChangeRun& run, host::ObjectId fitting,
                           const ConnectionRecord& record);

// The whole pass over list A: each part that is no straight piece takes the hatch name and duct
// attributes of the route it stands in, then is reworked by its symbol code. Parts erased by an
// earlier rework of the pass are passed over.
void ReworkStretchFittings(HeightChangeRun& run);

}  // namespace tarvo::duct
