// Connection searches of route editing.
#include "tarvo/duct/core/connect_blocks.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/part_entity_readers.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/height_filter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// RouteEdit_GetConnectBlocksAtLevel compares computed heights with this, so a small rounding
// difference does not drop a part. A difference of exactly the tolerance still counts as the same
// level.
constexpr double kLevelTolerance = 0.001;
// A tee point counts as the one asked for up to and including this distance.
constexpr double kTeePointTolerance = 0.1;

// The whole-degree direction from origin to point, 0 to below 360.
double WholeDegreeDirection(const host::Point3d& origin, const host::Point3d& point)
{
    // When the two points coincide in x and y, both differences are 0 and the direction reads as 0
    // degrees, so such a point counts as lying along 0 or 180.
    const double angleDeg =
        std::atan2(point.y - origin.y, point.x - origin.x) * 180.0 / std::numbers::pi;
    // The angle is brought into range twice because rounding can leave it again: 359.7 rounds to
    // 360, which the outer call turns into 0. Callers compare the results with ==, which works
    // only because they are whole numbers in one common range.
    return KXComn_AngleAptitude(KxComn_C4O5I(KXComn_AngleAptitude(angleDeg)));
}

}  // namespace

namespace tarvo::routeedit::connect_heights {

// The code splits part types around this value: below it are equipment and unreadable parts, equal
// to it are route pieces, and above it are symbols.
constexpr int kPieceKind = 1;

// Drops, from the last id to the first, the connected route pieces (piecesOnly) or the connected
// symbols (else) that RouteEdit_IsAtOtherHeight names against the part.
void DropKindAtOtherHeight(host::ObjectId part, host::ObjectIdList& ids, const host::Point3d& point,
                           const double* reference, bool piecesOnly)
{
    // Going backwards keeps the indexes still to be visited valid after an erase. The test
    // decrements after comparing, so the unsigned index ends cleanly at 0 and an empty list is
    // never entered.
    for (std::size_t i = ids.size(); i-- > 0;) {
        const bool piece = PipeComn_PgetPartsType(ids[i]) == kPieceKind;
        // Parts of the other kind stay in the list whatever their height.
        if (piece != piecesOnly)
            continue;
        // A null reference is passed on as it is; it stands for no imposed level.
        if (RouteEdit_IsAtOtherHeight(part, ids[i], &point, reference))
            ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace tarvo::routeedit::connect_heights

int RouteEdit_GetConnectBlocks(const host::ObjectIdList& candidates, host::ObjectId part,
                               const host::Point3d& point, host::ObjectIdList& out, int& count,
                               int partClass, int routeKind)
{
    using namespace tarvo::routeedit::connect_heights;
    count = 0;
    (void)RootComn_GetConnectBlock7(candidates, part, point, out, &count, partClass, routeKind);
    // The kind of the part itself decides which kind of neighbour is filtered: a route piece drops
    // symbols, a symbol drops route pieces.
    const int kind = PipeComn_PgetPartsType(part);
    if (kind < kPieceKind) {
        // Equipment and unreadable parts keep what the common search found.
        return 0;
    }
    // Held by reference, so the level pointers taken below point straight into the engine's state
    // and stay valid for the calls they are passed to.
    const tarvo::duct::ConnectLevelSearch& search = tarvo::duct::DuctEngine().connectLevelSearch;
    // Two equal levels are the sign that no height change runs, whatever the mode holds. The
    // comparison is exact, so levels that differ by any amount switch the level rules on.
    if (search.firstLevel != search.secondLevel) {
        // An unknown mode returns before any filtering, so out and count stay as the common search
        // left them.
        if (search.levelMode < 0 || search.levelMode > 2)
            return 0;
        if (kind == kPieceKind) {
            const double* reference = search.levelMode == 1   ? &search.firstLevel
                                      : search.levelMode == 2 ? &search.secondLevel
                                                              : nullptr;
            DropKindAtOtherHeight(part, out, point, reference, false);
        } else {
            // Kept in a local because mode 0 passes its address; it has to live until the drop
            // below is done.
            const double own = DuctCore_GetLevelS401(part);
            const double* reference = search.levelMode == 1   ? &search.firstLevel
                                      : search.levelMode == 2 ? &search.secondLevel
                                                              : &own;
            DropKindAtOtherHeight(part, out, point, reference, true);
        }
    } else if (kind == kPieceKind) {
        DropKindAtOtherHeight(part, out, point, nullptr, false);
    } else {
        host::ObjectIdList stands;
        host::ObjectIdList others;
        std::vector<double> farHeights;
        // The split sorts the found parts into stands and others and collects the far heights.
        // Only a positive result takes the stand rule; zero or a negative code falls back to the
        // plain height test.
        if (RouteEdit_SplitStandsAtHeight(part, out, stands, farHeights, others) > 0) {
            // Receives a list the call needs as an argument; nothing here reads it afterwards, as
            // the result is taken from out.
            host::ObjectIdList found;
            (void)RouteEdit_KeepPartsNearHeights(farHeights, stands, found, others, out);
        } else {
            DropKindAtOtherHeight(part, out, point, nullptr, true);
        }
    }
    // The drops above shorten out without touching count, so the number has to be taken again.
    count = static_cast<int>(out.size());
    return 0;
}

int RouteEdit_GetConnectBlocksAtLevel(const host::ObjectIdList& candidates, host::ObjectId part,
                                      const host::Point3d& point, host::ObjectIdList& out,
                                      int& count, int partClass, int routeKind)
{
    count = 0;
    (void)RootComn_GetConnectBlock7(candidates, part, point, out, &count, partClass, routeKind);
    const tarvo::duct::ConnectLevelSearch& search = tarvo::duct::DuctEngine().connectLevelSearch;
    if (search.firstLevel != search.secondLevel) {
        // Any mode other than 1 and 2 uses the part's own level here, whereas
        // RouteEdit_GetConnectBlocks filters nothing for modes outside 0 to 2.
        const double level = search.levelMode == 1   ? search.firstLevel
                             : search.levelMode == 2 ? search.secondLevel
                                                     : DuctCore_GetLevelS401(part);
        // Route pieces and symbols are treated alike. With a level of 2800, a part at 2800.0005
        // stays and one at 2800.01 goes.
        std::erase_if(out, [&](host::ObjectId found) {
            return std::fabs(DuctCore_GetLevelS401(found) - level) > kLevelTolerance;
        });
    }
    count = static_cast<int>(out.size());
    return 0;
}

void RouteEdit_SetConnectLevelSearch(int levelMode, double firstLevel, double secondLevel)
{
    // All three values are replaced together and stay in force for later searches until they are
    // set again. Passing equal levels turns the level rules of both searches off.
    tarvo::duct::DuctEngine().connectLevelSearch = {levelMode, firstLevel, secondLevel};
}

int CollectTouchingParts(const host::ObjectIdList& candidates, host::ObjectId part,
                         host::ObjectIdList& out, int& count)
{
    // Emptied before anything is read, so a return of -1 leaves an empty list. The caller must not
    // pass one list as both candidates and out, since this would clear the candidates too.
    out.clear();
    count = 0;
    const std::vector<host::Point3d> own = tarvo::MarksOn(part, KXCONECT_LAYER);
    if (own.size() < 2)
        return -1;
    const double radius = KxComn_GetGlobalScale() <= 1.0 ? 0.2 : 20.0;
    for (host::ObjectId candidate : candidates) {
        // The part itself, null ids and candidates already taken are skipped before the link
        // record is read. A repeated candidate that did not touch is simply tested again.
        if (candidate == part || candidate.IsNull() ||
            std::find(out.begin(), out.end(), candidate) != out.end() ||
            !tarvo::LinkFieldsOf(candidate))
            continue;
        const std::vector<host::Point3d> theirs = tarvo::MarksOn(candidate, KXCONECT_LAYER);
        // One pair of points within the radius is enough, the radius itself included. A candidate
        // without connection points never touches.
        const bool touches = std::any_of(own.begin(), own.end(), [&](const host::Point3d& p) {
            return std::any_of(theirs.begin(), theirs.end(),
                               [&](const host::Point3d& q) { return p.DistanceTo(q) <= radius; });
        });
        if (touches)
            out.push_back(candidate);
    }
    count = static_cast<int>(out.size());
    return 0;
}

int ClassifyTeeConnectPoints(host::ObjectId tee, const host::Point3d& point,
                             std::vector<host::Point3d>& points, int& run, int& otherRun,
                             int& branch)
{
    // Filled before any check, so the caller has the points even when a negative code comes back.
    points = tarvo::MarksOn(tee, KXCONECT_LAYER);
    if (points.size() < 3)
        return -3;
    int at = -1;
    // Only the first three points take part; the loop ends at the first match, so at holds the
    // lowest matching index.
    for (int i = 0; i < 3 && at < 0; ++i)
        if (points[static_cast<std::size_t>(i)].DistanceTo(point) <= kTeePointTolerance)
            at = i;
    if (at < 0)
        return -1;
    const host::Point3d origin = DuctCore_GetBlockPosition(tee);
    std::array<double, 3> directions{};
    for (std::size_t i = 0; i < 3; ++i)
        directions[i] = WholeDegreeDirection(origin, points[i]);
    // Directions of 0.3 and 179.8 degrees round to 0 and 180 and count as one line. For 270 the
    // opposite is 450, brought back into range as 90.
    const auto onOneLine = [&](int a, int b) {
        const double da = directions[static_cast<std::size_t>(a)];
        const double db = directions[static_cast<std::size_t>(b)];
        return db == da || db == KXComn_AngleAptitude(da + 180.0);
    };
    // Each through run (its two points, then the branch), in the order they are tried; the
    // first two outputs come the other way round when the tee is reached at point 1.
    constexpr std::array<std::array<int, 3>, 3> kRuns{{{0, 1, 2}, {0, 2, 1}, {1, 2, 0}}};
    for (const auto& [first, second, third] : kRuns) {
        if (!onOneLine(first, second))
            continue;
        // With points 0 and 1 in line, reaching the tee at point 1 gives run 1, otherRun 0 and
        // branch 2. Reached at point 2, it gives run 0, otherRun 1 and branch 2, so a returned
        // index equal to branch tells the caller that the tee was reached at its branch.
        run = at == 1 ? second : first;
        otherRun = at == 1 ? first : second;
        branch = third;
        return at;
    }
    run = otherRun = branch = 0;
    return -2;
}

int OrderTeeConnectPoints(host::ObjectId part, const host::Point3d& point,
                          std::vector<host::Point3d>& points, int& nearest, int& farthest,
                          int& middle)
{
    points = tarvo::MarksOn(part, KXCONECT_LAYER);
    if (points.size() < 3)
        return -1;
    std::array<int, 3> order{0, 1, 2};
    // The stable sort keeps index order among equal distances. Distances 5, 0 and 5 give the order
    // 1, 0, 2: nearest 1, middle 0, farthest 2.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return points[static_cast<std::size_t>(a)].DistanceTo(point) <
               points[static_cast<std::size_t>(b)].DistanceTo(point);
    });
    nearest = order[0];
    middle = order[1];
    farthest = order[2];
    return nearest;
}

int GetConnectPointAwayFrom(host::ObjectId part, const host::Point3d& point,
                            host::Point3d& farPoint, int mode)
{
    const std::vector<host::Point3d> points = tarvo::MarksOn(part, KXCONECT_LAYER);
    const host::Point3d origin = DuctCore_GetBlockPosition(part);
    // The reference line runs from the part's position through point. When the two coincide it
    // reads as 0 degrees, and modes 0 and 1 then look along 0 and 180.
    const double line = WholeDegreeDirection(origin, point);
    const auto onLine = [line](double direction) {
        return direction == line || direction == KXComn_AngleAptitude(line + 180.0);
    };
    int found = -1;
    // Starts below any real distance so that a qualifying point lying exactly on point can still
    // be chosen.
    double farthest = -1.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Modes 0 and 1 test against the same line but measure the candidate's direction from
        // different places, the part's position or point. A point offset sideways from the line
        // can therefore pass one mode and fail the other.
        const bool qualifies = mode == 0   ? onLine(WholeDegreeDirection(origin, points[i]))
                               : mode == 1 ? onLine(WholeDegreeDirection(point, points[i]))
                                           : true;
        if (!qualifies)
            continue;
        const double distance = points[i].DistanceTo(point);
        if (distance >= farthest) {
            farthest = distance;
            found = static_cast<int>(i);
        }
    }
    // farPoint keeps the caller's value when nothing qualifies, so the returned index has to be
    // checked first.
    if (found >= 0)
        farPoint = points[static_cast<std::size_t>(found)];
    return found;
}

void IdArray_AddUnique(host::ObjectIdList& ids, host::ObjectId id)
{
    // The search is linear and order is kept: new ids go to the end.
    if (!id.IsNull() && std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

void IdArray_AppendUnique(host::ObjectIdList& target, const host::ObjectIdList& source)
{
    for (host::ObjectId id : source)
        IdArray_AddUnique(target, id);
}
