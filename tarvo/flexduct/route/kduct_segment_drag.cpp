// The segment callback of the flexible-duct route drag and its one-shot end-point callback: the
// prelude every notification runs, the dispatch to an accepted point, a located part or a
// pointer move, and the choices made from plain values.
#include "tarvo/flexduct/route/kduct_segment_drag.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/drag/piece_end_section.h"
#include "tarvo/flexduct/route/kduct_drag_preview.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/core/flex_angle_utils.h"

#include "host/base/numbers.h"
#include "host/db/entities/line.h"
#include "host/editor/sysvars.h"
#include "host/geom/angles.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace tarvo::duct::flex::segment_drag {

// Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3, where a plain floor(value
// + 0.5) would turn -2.5 into -2.
double SegRoundHalfAway(double value)
{
    return value < 0.0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5);
}

int SegWholeDegrees(double angleRad)
{
    // The remainder is taken after rounding, because 359.7 degrees rounds to 360 and has to come
    // out as 0.
    return static_cast<int>(std::lround(host::RadToDeg(host::NormalizeAngle(angleRad)))) % 360;
}

bool SegSamePoint(const host::Point3d& a, const host::Point3d& b, double tolerance)
{
    return a.DistanceTo(b) <= tolerance;
}

// The palette's copy and the drag's own base point must stay equal, so a new base point is set
// through here; without a drag object only the palette's copy changes.
void SegSetBasePoint(dragdata& drag, CKDuctView& palette, const host::Point3d& point)
{
    palette.m_dragBasePoint = point;
    if (drag.drag != nullptr)
        drag.drag->SetBasePoint(point);
}

void SegForgetLocated(CDrag& drag)
{
    drag.locateClear();
    drag.SetLocate(0, 0, nullptr, nullptr);
}

// Only the last preview entity counts as the band. Null when there are no previews or the last one
// is not a line, so the band has to be appended after the other previews, as the undo step does.
host::Line* SegRubberBand(const CDrag& drag)
{
    const int last = drag.Length() - 1;
    return last >= 0 ? dynamic_cast<host::Line*>(drag.At(last)) : nullptr;
}

namespace {

// The prelude of every call: the section drawing's whole Y and the colour. The type file's
// material is read once, with the palette values of a pointer move.
void RunSegmentPrelude(dragdata& drag, KDuctDragState& state)
{
    // Only a fractional Y in a linked section is changed: 12.5 becomes 13 and -12.5 becomes -13.
    // The handlers called later get the rounded point.
    if (InLinkedSection() && drag.point.y != std::floor(drag.point.y))
        drag.point.y = SegRoundHalfAway(drag.point.y);
    // Read again on each notification, so a colour changed during the drag counts from the next
    // one.
    state.colourIndex = host::GetVarInt(L"CECOLOR");
}

bool IsSegmentRiser(int kind)
{
    return kind == 5;
}

}  // namespace

}  // namespace tarvo::duct::flex::segment_drag

// Works from the passed values alone. The order of the tests is the precedence, so the first match
// decides the preview kind.
KDuctLastPartPreview KDuctCore_PickLastPartPreview(const KDuctLastPartPreviewInputs& in)
{
    KDuctLastPartPreview out;
    const KDuctLastPieceChange& c = in.change;
    // A shape change outranks a height change: when both are set, the height tests below do not
    // match and the shape tests decide.
    const bool heightChanged = c.heightChanged && !c.shapeChanged;
    // The lambda writes to the outer result, so flags set before a call, such as fromFarEnd, are
    // part of what it returns.
    const auto ask = [&out](int kind) {
        out.rebuild = true;
        out.kind = kind;
        return out;
    };
    switch (in.partKind) {
        case 0:
            return ask(in.pendingPreviewKind);
        case 1:
            // A level change pending while the piece is neither at its end nor has its alignment
            // reset is dropped, and the piece gets preview 1.
            if (in.levelChangeDirection != 0 && !in.atEnd && !in.alignReset) {
                out.clearLevelChange = true;
                return ask(1);
            }
            if (in.levelChangeDirection != 0) {
                out.fromFarEnd = true;
                // Direction 1 gives 12 and direction 2 gives 13, the kinds a falling and a rising
                // slope get further down.
                return ask(in.levelChangeDirection + 11);
            }
            if (heightChanged) {
                if (in.atEnd)
                    return ask(in.planSide ? 4 : 6);
                return ask(in.planSide ? 5 : 1);
            }
            if (c.shapeChanged)
                return ask(in.atEnd ? 9 : 10);
            if (c.sizeChanged)
                return ask(in.atEnd ? 6 : 7);
            if (!in.atEnd)
                return ask(1);
            return ask(c.slopeSign < 0 ? 12 : c.slopeSign > 0 ? 13 : 0);
        case 2:
            // Shape alone or size alone has its own answer; a height change, shape and size
            // together, or no change at all gives 2.
            if (!heightChanged && c.shapeChanged && !c.sizeChanged)
                return ask(-1);
            if (!heightChanged && !c.shapeChanged && c.sizeChanged)
                return ask(7);
            return ask(2);
        case 3:
            return ask(!heightChanged && !c.shapeChanged && c.sizeChanged ? 8 : 3);
        default:
            if (tarvo::duct::flex::segment_drag::IsSegmentRiser(in.partKind) && in.riserSymbolStart)
                return ask(18);
            return out;
    }
}

// The result divides both the snap angle and the direction, so stepping by it reaches both. Snap
// 90 with direction -30 leaves remainder 60 and gives 30. A snap of 0 or less is returned as it
// is, which also keeps it out of the modulo.
int KDuctCore_LocatedSnapStep(int snapAngleDeg, int directionDeg)
{
    if (snapAngleDeg <= 0)
        return snapAngleDeg;
    const int remainder = ((directionDeg % snapAngleDeg) + snapAngleDeg) % snapAngleDeg;
    if (remainder == 0)
        return snapAngleDeg;
    return KDuctCore_Gcd(snapAngleDeg, remainder);  // both above 0 here, never gcd(0, 0)
}

// One degree either way is accepted, so 134 to 136 pass, and -90 counts as 270. 45 and 315 do not
// snap.
bool KDuctCore_IsSnappingCrossAngle(int angleDeg)
{
    const int a = ((angleDeg % 360) + 360) % 360;
    for (const int snapping : {90, 135, 225, 270})
        if (std::abs(a - snapping) <= 1)
            return true;
    return false;
}

// Returns the resource id of the first reason that applies, or 0 when the join may go ahead.
unsigned KDuctCore_PickSectionJoinRefusal(const KDuctSectionJoinCheck& check)
{
    const auto level = [](int deg) {
        const int a = ((deg % 360) + 360) % 360;
        return a == 0 || a == 90 || a == 180 || a == 270;
    };
    // The back direction is looked at only with two or more connections; with fewer, the last test
    // refuses the join if no earlier one has.
    if (check.connectCount >= 2 && !level(check.backDirectionDeg))
        return tarvo::res::kJoinSlopedRoute;
    if (check.hasPartAngle && !level(check.partAngleDeg))
        return tarvo::res::kJoinToSlopedRoute;
    if (check.routeHasParts && check.offAxis)
        return tarvo::res::kJoinNotCoaxial;
    if (check.connectCount < 2)
        return tarvo::res::kJoinFromSection;
    return 0;
}

// Either height or length is derived from the other. Palette and base both 2700, request 1 and
// length 300 give height 3000; palette 3000 over base 2700 gives length 300, whatever
// segmentLength was.
KDuctLevelChange KDuctCore_LevelChangeLength(double paletteHeight, double baseValue, int request,
                                             double segmentLength)
{
    using tarvo::duct::flex::segment_drag::SegRoundHalfAway;
    KDuctLevelChange out;
    out.length = segmentLength;
    out.height = static_cast<int>(SegRoundHalfAway(paletteHeight));
    if (paletteHeight == baseValue) {
        // A request other than 1 or 2 keeps the height, yet heightSet still becomes true.
        const double moved = request == 1   ? paletteHeight + segmentLength
                             : request == 2 ? paletteHeight - segmentLength
                                            : paletteHeight;
        out.height = static_cast<int>(SegRoundHalfAway(moved));
        out.heightSet = true;
    } else {
        out.length = std::fabs(paletteHeight - baseValue);
    }
    return out;
}

int KDuctCore_RouteSegmentCallback(dragdata* drag, host::ObjectIdList& routeParts,
                                   CKDuctView* palette, int accepted)
{
    using namespace tarvo::duct::flex;
    using namespace tarvo::duct::flex::segment_drag;
    if (drag == nullptr || drag->drag == nullptr || palette == nullptr)
        return kSegNotLine;
    KDuctDragState& state = KDuctDragSetupState().drag;
    RunSegmentPrelude(*drag, state);
    // Tested before the dispatch, so no handler runs without a band; the prelude has already been
    // applied by then.
    if (SegRubberBand(*drag->drag) == nullptr)
        return kSegNotLine;
    // Only a move that puts the drag point back on the base point leaves this set.
    if (accepted == 0)
        state.pointerBeforePlacementSet = false;
    if (accepted != 0)
        return AcceptSegmentPoint(*drag, routeParts, *palette);
    // A located part is considered only when no point was accepted, and it goes before a plain
    // move.
    if (!drag->locate.ids.empty())
        return TakeLocatedPart(*drag, routeParts, *palette);
    return FollowPointer(*drag, routeParts, *palette);
}

// Stays installed through moves, which it just passes on. The first accepted point puts the
// segment callback back in its place, even when the route is empty.
int KDuctCore_RouteEndPointCallback(dragdata* drag, host::ObjectIdList& routeParts,
                                    CKDuctView* palette, int accepted)
{
    using namespace tarvo::duct::flex;
    using namespace tarvo::duct::flex::segment_drag;
    if (accepted != 0 && drag != nullptr && drag->drag != nullptr && palette != nullptr) {
        if (!routeParts.empty()) {
            const host::ObjectId piece = routeParts.back();
            host::Point3d first;
            host::Point3d second;
            if (RuleComn_rootPoint(piece, first, second, false) == 0) {
                // Preset to the piece's first point, which is used if the connection query below
                // leaves it alone; that query's result is ignored.
                host::Point3d joined = first;
                (void)RuleComn_isRootParts(piece, 2, nullptr, &joined, 2, nullptr, nullptr,
                                           nullptr);
                host::Point3d target = KDuctDragSetupState().drag.endPointTarget;
                (void)RuleComn_rootPoint(piece, joined, target, true);
            }
        }
        ReplaceKDuctRouteCallbacks(&KDuctCore_RouteSegmentCallback);
        (void)KDuctCore_UpdateRubberBandPiece(drag, *palette, SegRubberBand(*drag->drag),
                                              routeParts);
    }
    // The same notification goes on to the segment callback, so the accepted point is also handled
    // as a normal one.
    return KDuctCore_RouteSegmentCallback(drag, routeParts, palette, accepted);
}
