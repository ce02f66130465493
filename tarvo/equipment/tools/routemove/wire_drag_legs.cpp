// The legs of the dragged wiring fitting: one connection point per leg (a tee's branch as leg 1)
// and per leg the chain of pieces hanging on it.
#include "tarvo/equipment/tools/routemove/route_piece_services.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/equipment/tools/routemove/wire_drag_state.h"

#include "hostutil/entities.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_properties.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"

#include <cmath>

namespace tarvo::equipment {
namespace {

// Route kind the next piece of a chain must have when pipeSlideModify is off.
constexpr int kLegWiringKind = 3;

// Wraps an angle into one turn, so 725 gives 5 and -90 gives 270.
double LegCircleDeg(double degrees)
{
    // fmod keeps the sign of its first argument, so a negative angle is still negative here and
    // needs the added turn.
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// Degrees rounded to three decimals (halves away from zero), in [0, 360).
double RoundedDirection(const host::Point3d& from, const host::Point3d& to)
{
    const double degrees = host::RadToDeg(std::atan2(to.y - from.y, to.x - from.x));
    // Rounding comes before the wrap: -0.0004 becomes 0 here, where wrapping first would leave it
    // near 360 and unequal to a leg at 0.
    const double rounded = std::round(degrees * 1000.0) / 1000.0;
    return LegCircleDeg(rounded);
}

// Rounds again after adding the half turn, because OrderTeeLegs compares these values with ==. A
// direction of 270 gives 450, wrapped to 90.
double RoundedOpposite(double degrees)
{
    return LegCircleDeg(std::round((degrees + 180.0) * 1000.0) / 1000.0);
}

// Orders a tee's three points so that leg 1 is the branch; false when no two are opposite.
bool OrderTeeLegs(WireDragState& state, const std::vector<host::Point3d>& p, host::ObjectId tee)
{
    double d[3];
    bool onOrigin = false;
    for (int i = 0; i < 3; ++i) {
        d[i] = state.position.DistanceTo(p[static_cast<std::size_t>(i)]);
        onOrigin = onOrigin || d[i] < 0.001;
    }
    double originDirection = -1;
    // A connection point on the fitting's origin has no bearing of its own, so its direction is
    // read from the tee's block; without one the legs can't be ordered.
    if (onOrigin) {
        originDirection = GetTeeLegDirection(tee);
        if (originDirection < 0)
            return false;
    }
    state.originLeg = -1;
    double dir[3];
    double opp[3];
    for (int i = 0; i < 3; ++i) {
        dir[i] = RoundedDirection(state.position, p[static_cast<std::size_t>(i)]);
        if (d[i] < 0.01 && originDirection >= 0) {
            dir[i] = originDirection;
            // This index counts in the order of p, not in the leg order written to legPoints
            // below.
            state.originLeg = i;
            state.originLegDirection = originDirection;
        }
        opp[i] = RoundedOpposite(dir[i]);
    }
    int runCase = -1;
    // Each pair is tested from both sides because originDirection is stored unrounded while its
    // opposite is rounded. With 90.00004 for point 0 and 270 for point 1, dir[0] == opp[1] fails
    // but dir[1] == opp[0] holds.
    if (dir[0] == opp[1])
        runCase = 0;
    else if (dir[0] == opp[2])
        runCase = 2;
    else if (dir[1] == opp[0])
        runCase = 0;
    else if (dir[1] == opp[2])
        runCase = 1;
    else if (dir[2] == opp[1])
        runCase = 1;
    else if (dir[2] == opp[0])
        runCase = 2;
    if (runCase < 0)
        return false;
    // The row is the opposite pair found, the column the leg. Case 1 means points 1 and 2 form the
    // run, so its row {1, 0, 2} puts point 0, the branch, on leg 1.
    static constexpr int kOrder[3][3] = {{0, 2, 1}, {1, 0, 2}, {2, 1, 0}};
    for (int leg = 0; leg < 3; ++leg)
        state.legPoints[static_cast<std::size_t>(leg)] =
            p[static_cast<std::size_t>(kOrder[runCase][leg])];
    return true;
}

}  // namespace

// Direction in [0, 360) taken from the first line in the fitting's block that shares the
// reference's layer, or -1 when the reference, the block or such a line can't be had. Callers test
// for a negative value.
double GetTeeLegDirection(host::ObjectId fitting)
{
    host::ObjectId definition;
    std::wstring layer;
    double rotation = 0;
    {
        auto reference = host::OpenForRead<host::BlockReference>(fitting);
        if (!reference)
            return -1;
        definition = reference->BlockRecordId();
        layer = reference->Layer();
        rotation = LegCircleDeg(host::RadToDeg(reference->RotationRad()));
    }
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    if (!block)
        return -1;
    for (host::ObjectId id : block->EntityIds()) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line || !host::EqualCaseless(line->Layer(), layer))
            continue;
        const host::Point3d origin = block->Origin();
        const bool startNearer =
            line->Start().DistanceTo(origin) < line->End().DistanceTo(origin);
        const host::Point3d& far = startNearer ? line->End() : line->Start();
        const host::Point3d& other = startNearer ? line->Start() : line->End();
        // Measured from the far end towards the end nearer the block origin: a line from the
        // origin to (10, 0) gives 180, and a reference turned by 90 makes that 270.
        const double degrees =
            host::RadToDeg(std::atan2(other.y - far.y, other.x - far.x));
        return LegCircleDeg(degrees + rotation);
    }
    return -1;
}

// Appends to slots the piece connected to current at point, then calls itself from that piece's
// other end. Slots past count keep what they held, and the rebuild reads a null slot 1 as a leg
// with no far fitting.
void FollowLegChain(const host::ObjectIdList& candidates, const host::Point3d& point,
                    host::ObjectId current, std::array<host::ObjectId, kWireLegSlots>& slots,
                    int& count, bool pipeSlideModify)
{
    // The slot count is also what ends the recursion on a closed loop, as visited pieces are not
    // tracked.
    if (count >= kWireLegSlots)
        return;
    host::ObjectIdList found;
    (void)RootComn_GetConnectBlock7(candidates, current, point, found, nullptr, 0, 0);
    if (found.empty())
        return;
    const int wantedKind = pipeSlideModify ? tarvo::RouteKindOf(current) : kLegWiringKind;
    const bool fromLine = GetPartClassByName(current) == kClassRoutePiece;
    host::ObjectIdList kept;
    // Lines and fittings must alternate along a chain, so only parts of the other sort stay; this
    // also drops current itself if the search returns it. From a fitting, slot 0 is thus a line,
    // slot 1 a fitting or equipment, slot 2 the line beyond.
    for (host::ObjectId id : found) {
        const bool isLine = GetPartClassByName(id) == kClassRoutePiece;
        if (isLine != fromLine)
            kept.push_back(id);
    }
    if (kept.empty())
        return;
    // Kind 0 is looked for first, so equipment at the point wins over a route fitting there.
    for (host::ObjectId id : kept) {
        if (tarvo::RouteKindOf(id) == 0) {
            slots[static_cast<std::size_t>(count++)] = id;
            return;  // the chain ends at equipment
        }
    }
    host::ObjectId next;
    for (host::ObjectId id : kept) {
        if (tarvo::RouteKindOf(id) == wantedKind) {
            next = id;
            break;
        }
    }
    if (next.IsNull())
        return;
    slots[static_cast<std::size_t>(count++)] = next;
    const int nextClass = GetPartClassByName(next);
    // Only lines and bends lead on to a single other end; a tee is recorded but ends the chain.
    if ((nextClass != kClassRoutePiece && nextClass != kClassBend) || count >= kWireLegSlots)
        return;
    const std::vector<host::Point3d> ends = PartMarksOnLayer(next, KXCONECT_LAYER);
    if (ends.size() < 2)
        return;
    // The walk leaves by the end farther from where it came in: entered at (0, 0), a piece marked
    // at (0, 0) and (50, 0) continues at (50, 0).
    const host::Point3d& far = ends[0].DistanceTo(point) < ends[1].DistanceTo(point) ? ends[1]
                                                                                     : ends[0];
    FollowLegChain(candidates, far, next, slots, count, pipeSlideModify);
}

// Fills position, legPoints and oldPieces from the fitting's connection marks. False means fewer
// than two marks or a tee whose legs can't be ordered; a leg with nothing attached is no failure.
bool CollectFittingLegs(WireDragState& state, bool pipeSlideModify)
{
    const std::vector<host::Point3d> points = PartMarksOnLayer(state.fitting, KXCONECT_LAYER);
    if (points.size() < 2)
        return false;
    // With two marks this order stands; for a tee OrderTeeLegs overwrites it, measuring from the
    // position read next.
    state.legPoints[0] = points[0];
    state.legPoints[1] = points[1];
    (void)RootComn_GetOriginPoint(state.fitting, state.position);
    int legs = 2;
    if (points.size() >= 3) {
        if (!OrderTeeLegs(state, points, state.fitting))
            return false;
        legs = 3;
    }
    for (int leg = 0; leg < legs; ++leg) {
        // Each leg fills its own row of oldPieces from slot 0.
        int count = 0;
        FollowLegChain(state.members, state.legPoints[static_cast<std::size_t>(leg)],
                       state.fitting, state.oldPieces[static_cast<std::size_t>(leg)], count,
                       pipeSlideModify);
    }
    return true;
}

}  // namespace tarvo::equipment
