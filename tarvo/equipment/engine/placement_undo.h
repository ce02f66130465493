// The undo of the last part placed by the placement drag: the part (with the arrows of an air
// terminal) is erased and the routes it cut are joined again, in its drawing and in the linked
// plan or section drawing. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::equipment {

// A riser symbol as the merge sees it: its level S401 and its signed height S304.
struct RiserSpan {
    double level = 0;
    double height = 0;
};

// Of the riser symbols at a part, the ones the join merges: those that start or end at the
// part's level; the merge happens only when exactly two are left (their indexes), else none.
std::vector<std::size_t> RisersToMerge(const std::vector<RiserSpan>& risers, double partLevel);

// Merges two risers that meet at level: the one starting there is erased (the first when both
// do); the other keeps its level and spans both heights, downwards when the erased one was below
// it. The kept riser.
host::ObjectId MergeRiserPair(host::ObjectId first, host::ObjectId second, double level);

// What joining the routes at a part did.
struct RouteJoin {
    host::ObjectId joined;   // the piece or riser that stands for both; null when none
    bool wiring = false;     // a wiring join (its hidden lines are restored)
};

// Joins the two route pieces that meet the part when they run on in line, are of one kind, lie
// at levels no more than 0.5 apart (ducts also of one shape); or the two riser symbols at the
// part. neighbours (may be null) gets the other parts at the part with those touching them.
RouteJoin JoinRoutesAtPart(host::ObjectId part, host::ObjectIdList* neighbours = nullptr);

// A set of three fittings placed together (part class 8): the two free ends the set leaves and
// whether it stands vertically (both free ends then the last part's first point).
struct ElbowTriple {
    host::Point3d firstFree, secondFree;
    bool vertical = false;
};
// Whether the last three placed parts (the last first) form one set: each of class 8 with two
// connection points, the oldest touching both others.
std::optional<ElbowTriple> CheckElbowTriple(host::ObjectId last, host::ObjectId secondLast,
                                            host::ObjectId thirdLast);
// Erases the set and joins what it stood between: the two pipes in line at its free ends, or
// for a vertical set the two risers beside it.
void RemoveElbowTriple(host::ObjectId last, host::ObjectId secondLast, host::ObjectId thirdLast,
                       const ElbowTriple& triple);

// Takes back the last placed part of the list (its end) with the arrows placed after it, joins
// the routes it cut, and does the same for its twin in the linked drawing. The list loses what
// was taken back. Nothing for an empty list.
void UndoLastPlacement(host::ObjectIdList& placed);

}  // namespace tarvo::equipment
