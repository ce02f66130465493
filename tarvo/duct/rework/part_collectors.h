// Searches around a placed part that the duct reworks share: the parts connected at its ends or
// at its centre, the straight pieces of the risers standing on it, the level-change symbol at its
// centre and its outer connection points. A connection point within 0.05 of the part's insertion
// point lies at its centre, a farther one at one of its ends. The connection searches honour the
// level search of a running height change. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::duct {
// What a connection point that finds nothing falls back on: nothing, or every candidate of the
// class touching the part anywhere (within the touching search's reach, at any level), so that a
// leg drawn a little off the point still counts.
enum class CollectFallback { None, Touching };

// The results of DuctCore_FindLevelChangeSymbol.
inline constexpr int kElbowLevelSymbol = 1;
inline constexpr int kJunctionLevelSymbol = 2;
inline constexpr int kRiserStretchSymbol = 3;
}  // namespace tarvo::duct

// For each connection point of the part at one of its ends, the candidates of the class connected
// there (duct route kind, current level mode) are added to found unless listed; where a point
// finds none, those of the fall-back. The number of ids in found.
int DuctCore_CollectPiecesAtEnds(
    int partClass, host::ObjectId part, const host::ObjectIdList& candidates,
    host::ObjectIdList& found,
    tarvo::duct::CollectFallback fallback = tarvo::duct::CollectFallback::None);
// The same for the connection points at the part's centre.
int DuctCore_CollectAtCentre(
    int partClass, host::ObjectId part, const host::ObjectIdList& candidates,
    host::ObjectIdList& found,
    tarvo::duct::CollectFallback fallback = tarvo::duct::CollectFallback::None);

// Appends the part's connection points at its ends; how many were appended.
int DuctCore_GetOuterConnectPoints(host::ObjectId part, std::vector<host::Point3d>& points);

// The straight pieces of the risers on the part, split by the two id lists; result1 and result2
// are emptied first. Type 0: the pieces at the part's ends among list1 into result1 and among
// list2 into result2 (current level mode). Types 1 and 2: the symbols at the part's centre (level
// mode 1 among list1, 2 among list2) and the part itself, each searched at its ends among list1
// (level mode 1) and list2 (level mode 0; for type 2, mode 2 when the second level lies within 0.1
// of the level of the last centre symbol that is neither the part nor an "RBS-" riser). count1
// and count2 get the sizes of results that received anything. Every search takes the fall-back.
// The sum of the searches' counts.
int DuctCore_CollectRiserRuns(
    int type, host::ObjectId part, const host::ObjectIdList& list1,
    const host::ObjectIdList& list2, int& count1, int& count2, host::ObjectIdList& result1,
    host::ObjectIdList& result2,
    tarvo::duct::CollectFallback fallback = tarvo::duct::CollectFallback::None);

// The level-change symbol at the part's centre among the symbols of list1 (level mode 1) and of
// list2 (level mode 2): result 1 for a level change (symbol codes 7-9, 17, 18), 2 for a riser tee
// (10, 11), 3 for "RBSTR" (23), the symbol into symbol; a riser (12) goes into riser and keeps the
// result. Later symbols override earlier ones, and code ends with the code of the last symbol
// examined. 0 when none was met.
int DuctCore_FindLevelChangeSymbol(host::ObjectId part, const host::ObjectIdList& list1,
                                   const host::ObjectIdList& list2, int& code,
                                   host::ObjectId& symbol, host::ObjectId& riser);
