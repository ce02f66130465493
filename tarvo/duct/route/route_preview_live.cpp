// The live preview of a dragged duct segment: the segment update and the junction preview.
#include "tarvo/duct/route/route_preview.h"
#include "tarvo/duct/route/route_preview_live_state.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/core/duct_palette_readouts.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_lookups.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"

#include <cmath>
#include <string>
#include <vector>

namespace tarvo::duct {

// Moves the dragged segment's line, redraws its piece preview on each drag sample and then hands
// over to the junction redraw. The preview set is addressed from its end: the piece at Length() -
// 2, a possible reducer at Length() - 3, junction symbols among the entries before the piece. An
// offset start takes over the base point and skips the rest of the update; otherwise the segment
// is aligned to the last straight piece. What must outlast a sample sits in one static
// RouteLivePreview and in the engine's route state, so a step can read edges that an earlier
// sample stored.
RouteLivePreview& LivePreview()
{
    static RouteLivePreview live;
    return live;
}

namespace {

constexpr int kLiveStraightPiece = 1;
constexpr int kLiveLeftMode = 1;
constexpr int kLiveCentreMode = 2;
constexpr int kLiveRightMode = 3;

double LiveNumber(const std::wstring& text)
{
    return host::WtoF(text.c_str());
}

// Three decimals absorb calculation noise in angles: 89.99996 becomes 90.
double Round3(double value)
{
    return std::round(value * 1000.0) / 1000.0;
}

// The direction from p to q in degrees, [0, 360).
double Direction(const host::Point3d& p, const host::Point3d& q)
{
    // The points go in swapped; passing p first would turn every offset taken from this direction
    // to the opposite side.
    return RootComn_Get2PointAngle(q, p);
}

// AlignToEdge also passes negative distances and relies on them landing on the opposite side of
// the base.
host::Point3d Along(const host::Point3d& base, double distance, double angleDeg)
{
    host::Point3d point;
    RootComn_PointRotation2(base, distance, angleDeg, point);
    return point;
}

bool SameDirection(double a, double b)
{
    // Rounding comes before KXComn_AngleAptitude, so 359.9999 goes in as 360. Angles such as
    // 90.0002 and 90 count as the same direction, opposite ones do not.
    return std::fabs(KXComn_AngleAptitude(Round3(a)) - KXComn_AngleAptitude(Round3(b))) < 1e-9;
}

std::wstring PartNameAt(const CDrag& drag, int index)
{
    // Zeroed because the look-up's result is ignored: if nothing is written, the name is empty and
    // matches no prefix.
    wchar_t name[260] = {};
    (void)KxComn_GetEntityByBlockName(drag.At(index), name);
    return name;
}

// The marks of the part on the layer (connection or length points); empty when none.
std::vector<host::Point3d> LiveMarks(host::ObjectId part, const std::wstring& layer)
{
    // The result of the look-up is dropped, so callers must check the number of points before they
    // index them.
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, layer.c_str(), nullptr);
    return points;
}
std::vector<host::Point3d> LiveMarks(host::Entity* part, const std::wstring& layer)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, layer.c_str(), nullptr);
    return points;
}

// What the segment update reads once.
struct SegmentInputs {
    int rectangular = 1;
    double width = 0.0;        // b, the width of the new duct
    double lastSize = 0.0;     // c, the last object's size across the route
    // Degrees; stays 0 while the route has no objects.
    double lastDirection = 0.0;
    int typeNumber = 0;
    int drawMode = kLiveCentreMode;  // e
    // 0 turns off the offset measured at a reducer; 1 and 2 give it opposite signs.
    int side = 0;                    // s
};

SegmentInputs ReadSegmentInputs(tarvo::duct::DuctPaletteModel& palette,
                                const host::ObjectIdList& routeObjects)
{
    const DuctRouteState& route = DuctEngine().route;
    SegmentInputs in;
    double width = 0.0, depth = 0.0, diameter = 0.0, height = 0.0;
    (void)DuctCore_GetPaletteSizes(&palette, in.rectangular, width, depth, diameter, height,
                                   in.typeNumber);
    // Plan view wins when both flags are set, here and in the choice of the size item below.
    const bool sectionSide = route.SectionStart != 0 && route.PlanView == 0;
    // A section shows the duct's depth across the route.
    in.width = in.rectangular == 0 ? diameter : sectionSide ? depth : width;
    if (!routeObjects.empty()) {
        const host::ObjectId last = routeObjects.back();
        // During a two-step turn the direction comes from the object before the last one. With a
        // single object in the route there is none, and the last one serves.
        const host::ObjectId turned = route.TwoStepTurn != 0 && routeObjects.size() >= 2
                                          ? routeObjects[routeObjects.size() - 2]
                                          : last;
        in.lastDirection = DuctCore_GetRouteAngle(turned);
        const wchar_t* item = DuctCore_IsRoundShape(last) != 0 ? L"S120"
                              : route.PlanView != 0            ? L"S121"
                              : route.SectionStart != 0        ? L"S122"
                                                               : L"S121";
        std::wstring size;
        DuctCore_GetAttrValue(last, item, size);
        in.lastSize = LiveNumber(size);
    }
    // An unknown last size counts as equal to the new width, so AlignToEdge sees no change of
    // size.
    if (in.lastSize == 0.0)
        in.lastSize = in.width;
    in.drawMode = palette.m_nReferenceSide;
    // Reduces the branch mode to a side: 3 gives 0, 4 gives 1 and 5 gives 2.
    in.side = palette.m_nBranchMode % 3;
    return in;
}

// Step of an offset start; true when the segment was moved to it (the caller then refreshes the
// junction only).
bool ApplyOffsetStart(dragdata& data, host::Line& line, const host::ObjectIdList& routeObjects)
{
    const DuctRouteState& route = DuctEngine().route;
    RouteLivePreview& live = LivePreview();
    // As long as no offset start is active, each sample stores the line's start. The value left
    // when the offset is switched on is the one the offset is measured from.
    if (route.OffsetStartActive == 0) {
        live.offsetStartBase = line.Start();
        return false;
    }
    CDrag& drag = *data.drag;
    // A distance of 0 puts the segment back to the stored start. Returning false lets the normal
    // alignment go on from there.
    if (route.OffsetStartDistance == 0.0) {
        drag.SetBasePoint(live.offsetStartBase);
        data.point = live.offsetStartBase;
        (void)line.SetStart(live.offsetStartBase);
        return false;
    }
    if (routeObjects.empty() || DuctCore_IsRoundShape(routeObjects.front()) != 0)
        return false;
    // The first route object is measured, not the last, since the offset belongs to the route's
    // start.
    const std::vector<host::Point3d> points = LiveMarks(routeObjects.front(), KXCONECT_LAYER);
    if (points.size() < 2)
        return false;
    host::Point3d foot;
    (void)DuctCore_PerpendicularDistance(points[0], points[1], live.offsetStartBase, foot, 1);
    // A positive distance goes to the left of the first part's direction. With marks at (0,0) and
    // (1000,0), a stored start of (400,30) has its foot at (400,0), and a distance of 150 starts
    // the segment at (400,150).
    const host::Point3d start =
        Along(foot, route.OffsetStartDistance, Direction(points[0], points[1]) + 90.0);
    // Base point, drag point and line start move together; otherwise the next steps would work
    // from different starts.
    drag.SetBasePoint(start);
    data.point = start;
    (void)line.SetStart(start);
    return true;
}

// The side offset D of the hatching beside a reducer that the third entity from the end is.
double ReducerSideOffset(const CDrag& drag, const host::Line& line, const SegmentInputs& in)
{
    // Not negative, because the caller asks only when the preview holds at least three entities.
    const int index = drag.Length() - 3;
    int enabled = 0;
    host::Entity* entity = drag.At(index, &enabled);
    if (entity == nullptr || enabled == 0)
        return 0.0;
    const std::wstring name = PartNameAt(drag, index);
    DuctRouteState& route = DuctEngine().route;
    // This reducer takes no side offset; instead the junction redraw gets the palette's drawing
    // mode in place of the centre mode set at the start of the sample.
    if (name.rfind(L"RBHPRR-", 0) == 0) {
        LivePreview().junctionDrawMode = in.drawMode;
        return 0.0;
    }
    if (in.side == 0 || name.rfind(L"RBHP", 0) != 0 || name.rfind(L"RBHPRR", 0) == 0)
        return 0.0;
    const std::vector<host::Point3d> marks = LiveMarks(entity, KXCONECT_LAYER);
    if (marks.size() < 2)
        return 0.0;
    const double angle = Direction(line.Start(), line.End());
    // The mark nearest the line's end is taken as the reducer's near side, and the other mark used
    // is the first one that is not it.
    std::size_t near = 0;
    for (std::size_t i = 1; i < marks.size(); ++i)
        if (marks[i].DistanceTo(line.End()) < marks[near].DistanceTo(line.End()))
            near = i;
    const host::Point3d h = marks[near];
    const host::Point3d p = marks[near == 0 ? 1 : 0];
    host::Point3d crossing;
    // Crosses the run through the far mark with the perpendicular through the near one, which
    // leaves only the sideways distance between them. For a run at 0 degrees with p at (0,0) and h
    // at (100,30), the crossing is (100,0) and the distance 30.
    if (RootComn_IntersectionLineAndLine(p, Along(p, 10.0, angle), h, Along(h, 10.0, angle + 90.0),
                                         crossing) != 0)
        return 0.0;
    const double distance = h.DistanceTo(crossing);
    route.ReducerWider = route.StartWidth > route.PieceWidth ? 1 : 0;
    const bool wider = route.ReducerWider != 0;
    // Side and widening each flip the sign: a distance of 30 gives 30 for side 1 when the start is
    // wider, -30 when it is not, and the reverse for side 2.
    if (in.side == 1)
        route.ReducerOffset = wider ? distance : -distance;
    else
        route.ReducerOffset = wider ? -distance : distance;
    return route.ReducerOffset;
}

// The base point when the palette's drawing mode was changed since the last update.
void FollowDrawModeChange(CDrag& drag, tarvo::duct::DuctPaletteModel& palette,
                          const SegmentInputs& in, const host::ObjectIdList& routeObjects)
{
    DuctRouteState& route = DuctEngine().route;
    if (routeObjects.empty() || palette.m_nReferenceSide == route.PreviousDrawMode)
        return;
    // With a round duct on either side the base stays on the axis whatever the mode. The new mode
    // is recorded as seen, so the next sample returns early.
    if (in.rectangular == 0 || DuctCore_IsRoundShape(routeObjects.back()) != 0) {
        drag.SetBasePoint(route.LastAxisEnd);
        route.PreviousDrawMode = palette.m_nReferenceSide;
        return;
    }
    const host::Point3d base = route.PreviousDrawMode == kLiveLeftMode    ? route.EdgeLeftEnd
                               : route.PreviousDrawMode == kLiveRightMode ? route.EdgeRightEnd
                                                                          : route.LastAxisEnd;
    drag.SetBasePoint(base);
    palette.m_nReferenceSide = route.PreviousDrawMode;
}

// The last straight piece's axis and edges; its length points (empty for anything else).
std::vector<host::Point3d> ReadLastPieceAxis(const host::ObjectIdList& routeObjects, double width)
{
    if (routeObjects.empty() || DuctCore_GetPartKind(routeObjects.back()) != kLiveStraightPiece)
        return {};
    std::vector<host::Point3d> points = LiveMarks(routeObjects.back(), KXLENGTH_LAYER);
    // Too few points leave the stored axis and edges untouched, and AlignToEdge then takes its
    // branch without an axis.
    if (points.size() < 2)
        return points;
    DuctRouteState& route = DuctEngine().route;
    RouteLivePreview& live = LivePreview();
    route.LastAxisStart = points[0];
    route.LastAxisEnd = points[1];
    const double axis = Direction(points[0], points[1]);
    live.edgeLeftStart = Along(points[0], width / 2.0, axis + 90.0);
    route.EdgeLeftEnd = Along(points[1], width / 2.0, axis + 90.0);
    live.edgeRightStart = Along(points[0], width / 2.0, axis - 90.0);
    route.EdgeRightEnd = Along(points[1], width / 2.0, axis - 90.0);
    return points;
}

// Left or right alignment: the segment moved to the edge of the duct it continues.
void AlignToEdge(host::Point3d& v, host::Point3d& a, host::Point3d& w, host::Point3d& z,
                 const SegmentInputs& in, int mode, const std::vector<host::Point3d>& axis,
                 const host::ObjectIdList& routeObjects)
{
    const DuctRouteState& route = DuctEngine().route;
    RouteLivePreview& live = LivePreview();
    const bool turning = route.TwoStepTurn != 0;
    const host::Point3d& edgeEnd = mode == kLiveLeftMode ? route.EdgeLeftEnd : route.EdgeRightEnd;
    // Taken before v and a are shifted, since the shift is perpendicular to it. In a two-step turn
    // it runs to the segment's base instead of the cursor.
    const double direction = !routeObjects.empty() ? Direction(edgeEnd, turning ? v : a)
                                                   : Direction(v, a);
    live.alignAngle = Round3(direction);
    const double b = in.width;
    // Moves the centre line so that the chosen edge passes through the cursor: with width 400,
    // direction 0 and left mode, a cursor at (1000,0) puts the centre at (1000,-200) and the left
    // edge back on y = 0.
    const double shift = mode == kLiveLeftMode ? -b / 2.0 : b / 2.0;
    if (axis.size() == 2) {
        a = Along(a, shift, direction + 90.0);
        host::Point3d crossing;
        // The start slides along the last piece's axis to where the shifted run meets it. Without
        // a crossing, as for a parallel run, the axis end serves.
        v = RootComn_IntersectionLineAndLine(a, Along(a, 100.0, direction), axis[0], axis[1],
                                             crossing) == 0
                ? crossing
                : route.LastAxisEnd;
    } else {
        // Both points get the same shift, so the segment keeps its length and direction. In a
        // two-step turn the side decides: 45 degrees against a last direction of 0 gives 225 and
        // so 105.
        double turn = 90.0;
        if (turning)
            turn = KXComn_AngleAptitude(live.alignAngle - in.lastDirection + 180.0) <= 180.0
                       ? 75.0
                       : 105.0;
        v = Along(v, shift, direction + turn);
        a = Along(a, shift, direction + turn);
    }
    // w and z are the ends to be drawn, v is where the junction symbols sit. They stay equal
    // unless the width changes on a straight run.
    w = v;
    z = a;
    if (b == in.lastSize || !SameDirection(live.alignAngle, in.lastDirection))
        return;
    // A duct of another size running straight on keeps the edge of the last one.
    const double k = b < in.lastSize ? 1.0 : -1.0;
    const double step = std::fabs(in.lastSize - b) / 2.0;
    if (mode == kLiveLeftMode) {
        w = Along(route.EdgeLeftEnd, k * b / 2.0, live.alignAngle - 90.0);
        z = Along(a, k * step, live.alignAngle + 90.0);
    } else {
        w = Along(route.EdgeRightEnd, k * b / 2.0, live.alignAngle + 90.0);
        z = Along(a, k * step, live.alignAngle - 90.0);
    }
}

void RedrawPiecePreview(CDrag& drag, tarvo::duct::DuctPaletteModel& palette, host::Line& line,
                        const SegmentInputs& in, double sideOffset)
{
    // Without a block reference in this slot nothing is redrawn, and the line keeps its colour
    // too.
    auto* piece = dynamic_cast<host::BlockReference*>(drag.At(drag.Length() - 2));
    if (piece == nullptr)
        return;
    host::Point3d centreA = line.Start();
    host::Point3d centreB = line.End();
    // A segment of no length has no direction to hatch along; only the colours are set then.
    if (centreA.DistanceTo(centreB) > 0.0)
        (void)DuctCore_HatchDuctPiece(&line, centreA, centreB, piece, in.width, 0, in.rectangular,
                                      in.typeNumber, 0, nullptr, sideOffset, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, 0,
                                      palette.m_strHatchPattern.c_str(), nullptr, 0, 0.0, 0.0);
    const int colour = DuctEngine().route.RouteColor;
    (void)piece->SetColorIndex(colour);
    (void)line.SetColorIndex(colour);
}

}  // namespace

int UpdateDragSegment(dragdata& data, tarvo::duct::DuctPaletteModel& palette, host::Line& line,
                      host::ObjectIdList& routeObjects)
{
    RouteLivePreview& live = LivePreview();
    // Reset before any return, so the mode a reducer set on one sample does not linger into the
    // next.
    live.junctionDrawMode = kLiveCentreMode;
    if (data.terminate != 0)
        return DuctCore_PreviewJunction(&data, &palette, &line, routeObjects);
    CDrag& drag = *data.drag;
    const SegmentInputs in = ReadSegmentInputs(palette, routeObjects);
    if (ApplyOffsetStart(data, line, routeObjects))
        return DuctCore_PreviewJunction(&data, &palette, &line, routeObjects);

    double sideOffset = 0.0;
    if (drag.Length() >= 3)
        sideOffset = ReducerSideOffset(drag, line, in);
    if (drag.Length() >= 2) {
        FollowDrawModeChange(drag, palette, in, routeObjects);
        // Read after FollowDrawModeChange, which may have just moved the base point.
        host::Point3d v = drag.m_basePoint;
        host::Point3d a = data.point;
        host::Point3d w = v;
        host::Point3d z = a;
        int mode = in.drawMode;
        // A lone object that is not a straight piece offers no axis or edge to align to.
        if (routeObjects.size() == 1 &&
            DuctCore_GetPartKind(routeObjects.back()) != kLiveStraightPiece)
            mode = kLiveCentreMode;
        // Needed in centre mode as well: a later change of mode takes its base point from the axis
        // and edges stored here.
        const std::vector<host::Point3d> axis = ReadLastPieceAxis(routeObjects, in.width);
        if (mode == kLiveLeftMode || mode == kLiveRightMode)
            AlignToEdge(v, a, w, z, in, mode, axis, routeObjects);
        // The symbols of the junction sit at the segment's base.
        for (int i = 0; i < drag.Length() - 2; ++i) {
            auto* symbol = dynamic_cast<host::BlockReference*>(drag.At(i));
            // Only blocks with a root type above 1 are moved; other preview entities keep their
            // place.
            if (symbol != nullptr && KxComn_GetRootType({}, symbol) > 1)
                (void)symbol->SetPosition(v);
        }
        (void)line.SetStart(w);
        (void)line.SetEnd(z);
        // Must follow the two setters, since the piece is hatched between the line's current ends.
        RedrawPiecePreview(drag, palette, line, in, sideOffset);
    }
    return DuctCore_PreviewJunction(&data, &palette, &line, routeObjects);
}

}  // namespace tarvo::duct

int DuctCore_UpdateDragSegment(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                               host::Line* line, host::ObjectIdList& routeObjects)
{
    if (drag == nullptr || drag->drag == nullptr || palette == nullptr || line == nullptr)
        return -1;
    return tarvo::duct::UpdateDragSegment(*drag, *palette, *line, routeObjects);
}

int DuctCore_PreviewJunction(dragdata* drag, tarvo::duct::DuctPaletteModel* palette,
                             host::Line* line, host::ObjectIdList& routeObjects)
{
    using namespace tarvo::duct;
    constexpr int kRiserSymbol = 5;
    // Also protects the back() call below.
    if (routeObjects.empty())
        return -1;
    const int result = DuctCore_OnDragUpdate(drag, routeObjects, palette, line);
    // A riser symbol's rotation as the junction took it is the angle the route leaves it at.
    if (result == 0 && DuctCore_GetPartKind(routeObjects.back()) == kRiserSymbol) {
        DuctRouteState& route = DuctEngine().route;
        // Copied only after a successful redraw, so a failed one keeps the previous rotation.
        route.StartSymbolRotation = route.SymbolAngle;
    }
    return result;
}
