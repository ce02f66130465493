// Centre points, arm ends and the parts a flexible-duct symbol meets at them.
#include "tarvo/flexduct/rework/flex_symbol_neighbours.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/flexduct/flex_route_values.h"
#include "tarvo/flexduct/rework/flex_piece_updates.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include <algorithm>

namespace {

// Splits a part's connection points by their distance from its insertion point and looks up which
// candidate parts meet it at the chosen ones. PointsOfKind makes the split, FindPartsAt runs the
// connection query at each point, and the arm-end, centre, neighbour and companion searches are
// built on these two. KDuctCore_RefitPiecesAtPoints skips the split, queries at every connection
// point and is the one function here that changes parts. Nothing is kept between calls; results
// travel through the caller's lists and references.
constexpr double kCentreReach = 0.05;
constexpr int kNeighbourRouteKind = 2;
constexpr int kNeighbourPieceClass = 1;
constexpr int kNeighbourSymbolClass = 2;
constexpr int kNeighbourChanged3D = 2;

enum class PointKind { Centre, ArmEnd };

// A part whose insertion point can't be read gives an empty list, so the searches built on this
// then find nothing new. With connection points 0.02 and 3.0 from the origin, Centre returns the
// first and ArmEnd the second.
std::vector<host::Point3d> PointsOfKind(host::ObjectId part, PointKind kind)
{
    std::vector<host::Point3d> wanted;
    host::Point3d origin;
    if (RootComn_GetOriginPoint(part, origin) != 0)
        return wanted;
    for (const host::Point3d& point : KDuctCore_ConnectPointsOf(part)) {
        const double distance = point.DistanceTo(origin);
        if ((kind == PointKind::Centre && distance < kCentreReach) ||
            (kind == PointKind::ArmEnd && distance > kCentreReach))
            wanted.push_back(point);
    }
    return wanted;
}

// The answer is the length of found, including what the caller had already put there. That lets
// two calls share one list: the second adds just the ids the first did not find, after them in
// order.
int FindPartsAt(PointKind kind, int partClass, host::ObjectId part,
                const host::ObjectIdList& candidates, host::ObjectIdList& found)
{
    for (const host::Point3d& point : PointsOfKind(part, kind)) {
        host::ObjectIdList met;
        (void)RootComn_GetConnectBlock7(candidates, part, point, met, nullptr, partClass,
                                        kNeighbourRouteKind);
        for (const host::ObjectId id : met)
            if (!id.IsNull() && id != part &&
                std::find(found.begin(), found.end(), id) == found.end())
                found.push_back(id);
    }
    return static_cast<int>(found.size());
}

// The test runs against to while it grows, so an id repeated within from is added once as well.
void NeighboursAppendNew(host::ObjectIdList& to, const host::ObjectIdList& from)
{
    for (const host::ObjectId id : from)
        if (std::find(to.begin(), to.end(), id) == to.end())
            to.push_back(id);
}

// The pieces at the symbol's arm ends among candidates appended to result; how many it met.
int NeighboursPiecesAtArms(host::ObjectId symbol, const host::ObjectIdList& candidates,
                           host::ObjectIdList& result)
{
    // The search fills its own list so that the count doesn't depend on what result already holds.
    // If result has P1 and the symbol meets P1 and P2, the count is 2 although result grows by
    // one.
    host::ObjectIdList met;
    const int count =
        FindPartsAt(PointKind::ArmEnd, kNeighbourPieceClass, symbol, candidates, met);
    NeighboursAppendNew(result, met);
    return count;
}

}  // namespace

int KDuctCore_GetArmEndPoints(host::ObjectId part, std::vector<host::Point3d>& points)
{
    const std::vector<host::Point3d> ends = PointsOfKind(part, PointKind::ArmEnd);
    points.insert(points.end(), ends.begin(), ends.end());
    return static_cast<int>(ends.size());
}

int KDuctCore_FindPartsAtArmEnds(int partClass, host::ObjectId part,
                                 host::ObjectIdList candidates, host::ObjectIdList& found)
{
    return FindPartsAt(PointKind::ArmEnd, partClass, part, candidates, found);
}

int KDuctCore_FindPartsAtCentre(int partClass, host::ObjectId part,
                                host::ObjectIdList candidates, host::ObjectIdList& found)
{
    return FindPartsAt(PointKind::Centre, partClass, part, candidates, found);
}

int KDuctCore_CollectSymbolNeighbours(int mode, host::ObjectId symbol, host::ObjectIdList listA,
                                      host::ObjectIdList listB, int& countA, int& countB,
                                      host::ObjectIdList& resultA, host::ObjectIdList& resultB)
{
    // Emptied before the mode is looked at, so an unknown mode returns 0 with empty results and
    // leaves countA and countB as they were.
    resultA.clear();
    resultB.clear();
    if (mode == 0) {
        const int foundA = NeighboursPiecesAtArms(symbol, listA, resultA);
        const int foundB = NeighboursPiecesAtArms(symbol, listB, resultB);
        // A count is left untouched when its list is empty, so the caller must give countA and
        // countB a value before the call.
        if (!resultA.empty())
            countA = static_cast<int>(resultA.size());
        if (!resultB.empty())
            countB = static_cast<int>(resultB.size());
        return foundA + foundB;
    }
    if (mode != 1)
        return 0;
    host::ObjectIdList symbols;
    (void)FindPartsAt(PointKind::Centre, kNeighbourSymbolClass, symbol, listA, symbols);
    (void)FindPartsAt(PointKind::Centre, kNeighbourSymbolClass, symbol, listB, symbols);
    // FindPartsAt skips the part it searches for, so the symbol isn't in the list yet and has to
    // be added for its own arms to be searched.
    symbols.push_back(symbol);
    int found = 0;
    // A piece P of listA met by two of the symbols adds 2 to found, but stands once in resultA and
    // so gives countA 1.
    for (const host::ObjectId each : symbols) {
        found += NeighboursPiecesAtArms(each, listA, resultA);
        found += NeighboursPiecesAtArms(each, listB, resultB);
    }
    countA = static_cast<int>(resultA.size());
    countB = static_cast<int>(resultB.size());
    return found;
}

int KDuctCore_FindCentreSymbols(host::ObjectId part, host::ObjectIdList listA,
                                host::ObjectIdList listB, int& lastCode,
                                host::ObjectId& companion, host::ObjectId& levelMark)
{
    // Both searches fill one list, listA first, so in the loop below a symbol from listB can
    // replace a companion or level mark from listA.
    host::ObjectIdList symbols;
    (void)FindPartsAt(PointKind::Centre, kNeighbourSymbolClass, part, listA, symbols);
    (void)FindPartsAt(PointKind::Centre, kNeighbourSymbolClass, part, listB, symbols);
    int result = 0;
    for (const host::ObjectId symbol : symbols) {
        const int code = GetPartSymbolCode(symbol);
        // Set for every symbol, qualifying or not. Codes 8, 11, 12 in that order end with lastCode
        // 12, the standpipe as companion, result 2 and the third symbol as levelMark; a level mark
        // alone fills levelMark but leaves the result 0.
        lastCode = code;
        switch (code) {
            case 7: case 8: case 9: case 17: case 18:  // rise elbows
                companion = symbol;
                result = 1;
                break;
            case 10: case 11:  // standpipes
                companion = symbol;
                result = 2;
                break;
            case 12:  // the level mark
                levelMark = symbol;
                break;
            default:
                break;
        }
    }
    return result;
}

void KDuctCore_RefitPiecesAtPoints(host::ObjectId part, host::ObjectIdList listA,
                                   host::ObjectIdList listB)
{
    // Centre points and arm ends are both visited. A piece that comes first at two points is
    // refitted and queued once for each.
    for (const host::Point3d& point : KDuctCore_ConnectPointsOf(part)) {
        host::ObjectIdList met;
        (void)RootComn_GetConnectBlock7(listA, part, point, met, nullptr, kNeighbourPieceClass,
                                        kNeighbourRouteKind);
        if (met.empty())
            (void)RootComn_GetConnectBlock7(listB, part, point, met, nullptr,
                                            kNeighbourPieceClass, kNeighbourRouteKind);
        std::erase_if(met, [&](host::ObjectId id) { return id.IsNull() || id == part; });
        if (met.empty())
            continue;
        // Both calls below take a list, so the chosen piece is wrapped in one; the other pieces
        // met at this point are left alone.
        host::ObjectIdList first{met.front()};
        KDuctCore_RefitConnectedPieces(first, part);
        KxceComn_Draw3DList(first, kNeighbourChanged3D, 1);
    }
}
