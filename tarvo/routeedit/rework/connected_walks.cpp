// Walks and look-ups around the connection points of route parts.
#include "tarvo/routeedit/rework/connected_walks.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/duct/core/part_symbol_code.h"
#include "tarvo/routeedit/rework/connect_point_picks.h"
#include "tarvo/duct/core/route_search_switches.h"
#include "tarvo/routeedit/rework/same_height_parts.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kPieceClass = 1;
constexpr int kSymbolClass = 2;
constexpr int kEquipmentClass = 5;
constexpr int kRbrdCode = 13;
constexpr int kHopperCode = 14;

host::ObjectIdList WalkPartsAt(const host::ObjectIdList& candidates, host::ObjectId part,
                               const host::Point3d& point, int partClass, int routeKind = 0)
{
    host::ObjectIdList found;
    (void)RootComn_GetConnectBlock7(candidates, part, point, found, nullptr, partClass, routeKind);
    return found;
}

host::ObjectIdList WalkPartsAround(const host::ObjectIdList& candidates, host::ObjectId part,
                                   int partClass, int routeKind = 0)
{
    host::ObjectIdList found;
    (void)RootComn_GetConnectBlock4(candidates, part, found, partClass, routeKind);
    return found;
}

host::Point3d WalkOriginOf(host::ObjectId part)
{
    host::Point3d origin{};
    (void)RootComn_GetOriginPoint(part, origin);
    return origin;
}

bool IsElbowLikeCode(int code)
{
    return code == 7 || code == 8 || code == 9 || code == 17 || code == 18 || code == 30;
}

// Where the RBRD look-ups search: an elbow-like part's point farthest from base, any other
// part's point away from base; none when the part has no such point.
std::optional<host::Point3d> RbrdSearchPoint(host::ObjectId part, const host::Point3d& base)
{
    if (tarvo::MarksOn(part, KXCONECT_LAYER).empty())
        return std::nullopt;
    host::Point3d at{};
    if (IsElbowLikeCode(GetPartSymbolCode(part))) {
        (void)GetFarthestConnectPoint(part, base, at, nullptr);
        return at;
    }
    if (GetConnectPointAwayFrom(part, base, at, 0) < 0)
        return std::nullopt;
    return at;
}

host::ObjectId FirstRbrdAt(const host::ObjectIdList& candidates, host::ObjectId part,
                           const host::Point3d& at)
{
    for (host::ObjectId symbol : WalkPartsAt(candidates, part, at, kSymbolClass))
        if (GetPartSymbolCode(symbol) == kRbrdCode)
            return symbol;
    return host::ObjectId{};
}

bool FindRbrdFrom(const host::ObjectIdList& candidates, host::ObjectId part,
                  const host::Point3d& base, host::ObjectId& rbrd)
{
    const auto at = RbrdSearchPoint(part, base);
    if (!at)
        return false;
    const host::ObjectId found = FirstRbrdAt(candidates, part, *at);
    if (found.IsNull())
        return false;
    rbrd = found;
    return true;
}

// The RBRD symbol's connection point farthest from the part's insertion point.
host::Point3d BeyondRbrdPoint(host::ObjectId rbrd, host::ObjectId part)
{
    host::Point3d at = WalkOriginOf(rbrd);
    (void)GetFarthestConnectPoint(rbrd, WalkOriginOf(part), at, nullptr);
    return at;
}

bool FindRouteBeyondRbrdFrom(const host::ObjectIdList& candidates, host::ObjectId part,
                             const host::Point3d& base, host::ObjectId& rbrd, host::ObjectId& piece,
                             host::Point3d& farEnd)
{
    if (!FindRbrdFrom(candidates, part, base, rbrd))
        return false;
    const host::ObjectIdList pieces =
        WalkPartsAt(candidates, rbrd, BeyondRbrdPoint(rbrd, part), kPieceClass);
    if (pieces.empty())
        return false;
    piece = pieces.front();
    GetFarEndFromOrigin(part, piece, farEnd);
    return true;
}

int CollectBeyondRbrds(const host::ObjectIdList& candidates, host::ObjectId part,
                       host::ObjectIdList& rbrds, host::ObjectIdList& pieces, bool followChains,
                       host::ObjectIdList* symbols)
{
    host::ObjectIdList walk;
    (void)CollectRbrdAtPoints(candidates, part, walk);
    int count = 0;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const host::ObjectId rbrd = walk[i];
        const host::Point3d at = BeyondRbrdPoint(rbrd, part);
        const host::ObjectIdList found = WalkPartsAt(candidates, rbrd, at, kPieceClass);
        if (!found.empty()) {
            pieces.push_back(found.front());
            rbrds.push_back(rbrd);
            ++count;
        } else if (followChains) {
            const host::ObjectIdList beyond = WalkPartsAt(candidates, rbrd, at, kSymbolClass);
            IdArray_AppendUnique(walk, beyond);
            if (symbols != nullptr)
                IdArray_AppendUnique(*symbols, beyond);
        }
    }
    return count;
}

}  // namespace

int CheckTeePassage(int& otherEnd, host::ObjectId tee, const host::Point3d& point,
                    host::ObjectId neighbour, std::vector<host::Point3d>& teePoints, int& flag)
{
    int r1 = -1;
    int r2 = -1;
    int branch = -1;
    const int at = ClassifyTeeConnectPoints(tee, point, teePoints, r1, r2, branch);
    if (at < 0)
        r1 = r2 = -1;
    if (at >= 0 && at == r1)
        otherEnd = r2;
    else if (at >= 0 && at == r2)
        otherEnd = r1;
    const std::vector<host::Point3d> neighbourPoints = tarvo::MarksOn(neighbour, KXCONECT_LAYER);
    int shared = -1;
    for (std::size_t i = 0; i < teePoints.size() && shared < 0; ++i)
        for (const host::Point3d& p : neighbourPoints)
            if (teePoints[i].IsEqualTo(p)) {
                shared = static_cast<int>(i);
                break;
            }
    const int modeSwitch = gRouteSearchMode2 != 0 ? 1 : 0;
    flag = 1;
    if (at < 0 || (at != r1 && at != r2))
        return 1;
    const int runOther = at == r1 ? r2 : r1;
    if (shared == runOther)
        flag = modeSwitch;
    return otherEnd == runOther && modeSwitch == 0 ? 0 : 1;
}

int WalkToRoutePieces(const host::ObjectIdList& candidates, host::ObjectId part,
                      const host::Point3d& point, host::ObjectIdList& found)
{
    host::ObjectId current = part;
    host::Point3d at = point;
    for (;;) {
        host::ObjectIdList pieces = WalkPartsAt(candidates, current, at, kPieceClass);
        std::erase(pieces, current);
        if (!pieces.empty()) {
            IdArray_AppendUnique(found, pieces);
            return static_cast<int>(found.size());
        }
        const std::size_t before = found.size();
        const host::ObjectIdList symbols = WalkPartsAt(candidates, current, at, kSymbolClass);
        if (!symbols.empty()) {
            IdArray_AppendUnique(found, symbols);
            current = symbols.back();
            (void)GetFarthestConnectPoint(current, point, at, nullptr);
        }
        if (found.size() == before)
            return static_cast<int>(found.size());
    }
}

int SplitTeeNeighbours(const host::ObjectIdList& candidates, host::ObjectId tee,
                       const host::Point3d& point, host::ObjectIdList& run,
                       host::ObjectIdList& branch)
{
    host::Point3d nearest = point;
    double distance = 0.0;
    (void)RootComn_GetNearConnectPoint(tee, point, nearest, distance);
    std::vector<host::Point3d> points;
    int r1 = -1;
    int r2 = -1;
    int side = -1;
    const int at = ClassifyTeeConnectPoints(tee, nearest, points, r1, r2, side);
    if (at < 0)
        return -1;
    const auto pointAt = [&points](int index) { return points[static_cast<std::size_t>(index)]; };
    if (at == r1 || at == r2) {
        IdArray_AppendUnique(
            run, WalkPartsAt(candidates, tee, pointAt(at == r1 ? r2 : r1), kPieceClass));
        (void)WalkToRoutePieces(candidates, tee, pointAt(side), branch);
        return 1;
    }
    (void)WalkToRoutePieces(candidates, tee, pointAt(r1), branch);
    (void)WalkToRoutePieces(candidates, tee, pointAt(r2), branch);
    return 2;
}

void FindAcrossSymbol(int routeKind, const host::ObjectIdList& candidates, host::ObjectId part,
                      const host::Point3d& point, host::ObjectId& symbol, host::ObjectId& piece)
{
    symbol = host::ObjectId{};
    const host::ObjectIdList symbols =
        WalkPartsAt(candidates, part, point, kSymbolClass, routeKind);
    if (symbols.empty())
        return;
    const int code = GetPartSymbolCode(symbols.front());
    if (code != kRbrdCode && code != kHopperCode)
        return;
    symbol = symbols.front();
    host::Point3d away = point;
    if (GetConnectPointAwayFrom(symbol, point, away, 0) < 0)
        return;
    const host::ObjectIdList pieces = WalkPartsAt(candidates, symbol, away, kPieceClass, routeKind);
    if (!pieces.empty())
        piece = pieces.front();
}

bool FindRbrdBeyondPoint(const host::ObjectIdList& candidates, host::ObjectId part,
                         const host::Point3d& point, host::ObjectId& rbrd)
{
    return FindRbrdFrom(candidates, part, point, rbrd);
}

bool FindRbrdBeyondOrigin(const host::ObjectIdList& candidates, host::ObjectId part,
                          host::ObjectId& rbrd)
{
    return FindRbrdFrom(candidates, part, WalkOriginOf(part), rbrd);
}

int CollectRbrdAtPoints(const host::ObjectIdList& candidates, host::ObjectId part,
                        host::ObjectIdList& out)
{
    int appended = 0;
    for (const host::Point3d& at : tarvo::MarksOn(part, KXCONECT_LAYER))
        for (host::ObjectId symbol : WalkPartsAt(candidates, part, at, kSymbolClass))
            if (GetPartSymbolCode(symbol) == kRbrdCode) {
                out.push_back(symbol);
                ++appended;
            }
    return appended;
}

bool FindRouteBeyondRbrd(const host::ObjectIdList& candidates, host::ObjectId part,
                         const host::Point3d& point, host::ObjectId& rbrd, host::ObjectId& piece,
                         host::Point3d& farEnd)
{
    return FindRouteBeyondRbrdFrom(candidates, part, point, rbrd, piece, farEnd);
}

bool FindRouteBeyondRbrdAtOrigin(const host::ObjectIdList& candidates, host::ObjectId part,
                                 host::ObjectId& rbrd, host::ObjectId& piece, host::Point3d& farEnd)
{
    return FindRouteBeyondRbrdFrom(candidates, part, WalkOriginOf(part), rbrd, piece, farEnd);
}

int CollectRoutesBeyondRbrd(const host::ObjectIdList& candidates, host::ObjectId part,
                            host::ObjectIdList& rbrds, host::ObjectIdList& pieces)
{
    return CollectBeyondRbrds(candidates, part, rbrds, pieces, false, nullptr);
}

int CollectRoutesBeyondRbrdChain(const host::ObjectIdList& candidates, host::ObjectId part,
                                 host::ObjectIdList& symbols, host::ObjectIdList& pieces)
{
    return CollectBeyondRbrds(candidates, part, symbols, pieces, true, &symbols);
}

int CollectConnectedRoutePieces(const host::ObjectIdList& candidates, host::ObjectId part,
                                host::ObjectIdList& rbrds, host::ObjectIdList& pieces)
{
    rbrds.clear();
    pieces.clear();
    (void)CollectRoutesBeyondRbrd(candidates, part, rbrds, pieces);
    pieces = WalkPartsAround(candidates, part, kPieceClass);
    for (host::ObjectId rbrd : rbrds)
        IdArray_AppendUnique(
            pieces, WalkPartsAt(candidates, rbrd, BeyondRbrdPoint(rbrd, part), kPieceClass));
    return 0;
}

void WalkSymbolChain(const host::ObjectIdList& candidates, host::ObjectId part, host::ObjectId next,
                     host::ObjectIdList& symbols, host::ObjectId& piece)
{
    symbols.clear();
    piece = host::ObjectId{};
    host::Point3d joint{};
    host::Point3d farEnd{};
    MatchPartEnds(part, next, joint, farEnd);
    host::ObjectId current = next;
    for (std::size_t pass = 0; pass < candidates.size(); ++pass) {
        const host::ObjectIdList found = WalkPartsAt(candidates, current, farEnd, kSymbolClass);
        if (found.empty()) {
            const host::ObjectIdList pieces = WalkPartsAt(candidates, current, farEnd, kPieceClass);
            if (!pieces.empty())
                piece = pieces.front();
            return;
        }
        IdArray_AppendUnique(symbols, found);
        const host::ObjectId previous = current;
        current = found.front();
        MatchPartEnds(previous, current, joint, farEnd);
    }
}

void CollectAtSearchPoint(int routeKind, const host::ObjectIdList& candidates, host::ObjectId part,
                          const host::Point3d& point, host::ObjectIdList& symbols,
                          host::ObjectIdList& others, host::ObjectId& found)
{
    host::ObjectIdList atPoint = WalkPartsAt(candidates, part, point, kSymbolClass, routeKind);
    const bool keptSymbols = RouteEdit_KeepSameHeightParts(part, atPoint) > 0;
    const host::ObjectIdList equipment =
        WalkPartsAt(candidates, part, point, kEquipmentClass, routeKind);
    found = part;
    if (!equipment.empty()) {
        if (keptSymbols) {
            IdArray_AppendUnique(symbols, atPoint);
            found = atPoint.front();
        }
        IdArray_AppendUnique(others, equipment);
        return;
    }
    if (!keptSymbols)
        return;
    IdArray_AppendUnique(symbols, atPoint);
    const host::ObjectId first = atPoint.front();
    found = first;
    const host::ObjectIdList nextSymbols =
        WalkPartsAround(candidates, first, kSymbolClass, routeKind);
    const host::ObjectIdList nextEquipment =
        WalkPartsAround(candidates, first, kEquipmentClass, routeKind);
    if (!nextEquipment.empty()) {
        IdArray_AppendUnique(others, nextSymbols);
        IdArray_AppendUnique(others, nextEquipment);
    } else if (!nextSymbols.empty()) {
        IdArray_AppendUnique(others, nextSymbols);
        RouteEdit_CollectConnectedPieces(routeKind, candidates, part, first, nextSymbols, others);
    } else {
        host::ObjectIdList pieces = WalkPartsAround(candidates, first, kPieceClass, routeKind);
        std::erase(pieces, part);
        IdArray_AppendUnique(others, pieces);
    }
}
