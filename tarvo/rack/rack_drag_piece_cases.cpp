// Drag-time updates of a route started on a straight rack piece: the bend with a size change,
// the tee into the piece and the slope set.
#include "tarvo/rack/rack_drag_updates.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/rack/rack_fitting_generators.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_fitting_updaters.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_route_queries.h"

#include "ductform/model/entity_model.h"

#include "host/db/entities/line.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tarvo::rack {

namespace {

// The axis of the start piece and the drag line's two ends.
struct PieceDragGeometry {
    host::Point3d axisStart, axisEnd;
    host::Point3d start, current;
    host::Point3d far;  // the axis point farther from the drag start
    int pieceDirection = 0, dragDirection = 0;
    // The drag runs along the piece's line (its direction or the opposite, whole degrees).
    bool AlongPiece() const { return (dragDirection - pieceDirection + 360) % 180 == 0; }
};

bool ReadPieceDrag(host::ObjectId piece, const host::Line& dragLine, PieceDragGeometry& out)
{
    if (RuleComn_rootPoint(piece, out.axisStart, out.axisEnd, false) != 0)
        return false;
    out.start = dragLine.Start();
    out.current = dragLine.End();
    out.far = out.start.DistanceTo(out.axisStart) >= out.start.DistanceTo(out.axisEnd)
                  ? out.axisStart
                  : out.axisEnd;
    out.pieceDirection = RuleComn_getIntAngle(out.axisStart, out.axisEnd);
    out.dragDirection = RuleComn_getIntAngle(out.start, out.current);
    return true;
}

// The point advanced from p by distance in the direction of whole degrees.
host::Point3d AdvancedAlong(const host::Point3d& p, int degrees, double distance)
{
    const double r = degrees * std::numbers::pi / 180.0;
    return host::Point3d{p.x + distance * std::cos(r), p.y + distance * std::sin(r), p.z};
}

}  // namespace

int RackCore_DragBendReducerFromPiece(dragdata& data, CCRackView& palette,
                                      const host::Line& dragLine, host::ObjectId piece)
{
    CDrag* drag = data.drag;
    PieceDragGeometry g;
    if (drag == nullptr || drag->Length() < 2 || !ReadPieceDrag(piece, dragLine, g))
        return -1;
    int beam = 0, bend = 0;
    RackBendSlope slope;
    GetRackPanelValues(palette, {.beam = &beam,
                                 .bend = &bend,
                                 .slopeFreeBend = &slope.slopeFreeBend,
                                 .slopeAngle = &slope.slopeAngle});
    slope.slopeDirection = palette.slopeDirection;
    const bool turns = !g.AlongPiece();
    host::Point3d reducerAt = g.start;
    if (turns) {
        std::vector<host::Point3d> points;
        {
            const RackCurrentSizeScope kept;
            RackBranchWidth = RackMainWidth;
            RackBranchHeight = RackMainHeight;
            (void)RackCore_UpdateBendPreview(drag->At(0), beam, bend, g.start, g.far, g.current,
                                             points, slope);
        }
        RackCore_RecordSlot(*drag, 0, RackRouteLevel, 1.0);
        if (points.size() >= 2)
            reducerAt = points[1];
    }
    std::vector<host::Point3d> reducerPoints;
    (void)RackCore_UpdateReducerPreview(drag->At(1), palette.sizeChangeOffsetMode, reducerAt,
                                        g.dragDirection, reducerPoints);
    RackCore_RecordSlot(*drag, 1, RackRouteLevel, 1.0);
    drag->SetEntEnable(0, turns ? 1 : 0);
    drag->SetEntEnable(1, 1);
    return 0;
}

int RackCore_DragTeeFromPiece(dragdata& data, CCRackView& palette, const host::Line& dragLine,
                              host::ObjectId piece)
{
    CDrag* drag = data.drag;
    PieceDragGeometry g;
    if (drag == nullptr || drag->Length() < 1 || !ReadPieceDrag(piece, dragLine, g))
        return -1;
    int beam = 0;
    GetRackPanelValues(palette, {&beam});
    std::vector<host::Point3d> points;
    (void)RackCore_UpdateTeePreview(drag->At(0), beam, g.start, g.axisStart, g.axisEnd, g.current,
                                    palette.teeCrossToggle ? 1 : 0, points);
    RackCore_RecordSlot(*drag, 0, RackRouteLevel, 1.0);
    return 0;
}

int RackCore_DragSlopeFromPiece(dragdata& data, CCRackView& palette, const host::Line& dragLine,
                                host::ObjectId piece)
{
    CDrag* drag = data.drag;
    PieceDragGeometry g;
    if (drag == nullptr || drag->Length() < 4 || !ReadPieceDrag(piece, dragLine, g))
        return -1;
    int beam = 0, bend = 0;
    RackBendSlope slope;
    GetRackPanelValues(palette, {.beam = &beam,
                                 .bend = &bend,
                                 .slopeFreeBend = &slope.slopeFreeBend,
                                 .slopeAngle = &slope.slopeAngle});
    slope.slopeDirection = palette.slopeDirection;
    host::Point3d slopeStart = g.start;
    // The first elbow turns back toward what comes before it: the piece, or the bend that
    // turns off the piece (whose arm runs back along the drag line).
    host::Point3d back = g.far;
    if (!g.AlongPiece()) {
        std::vector<host::Point3d> points;
        {
            const RackCurrentSizeScope kept;
            (void)RackCore_UpdateBendPreview(drag->At(0), beam, bend, g.start, g.far, g.current,
                                             points, slope);
        }
        RackCore_RecordSlot(*drag, 0, RackBranchLevel, 1.0);
        drag->SetEntEnable(0, 1);
        const host::Point3d bendEnd = points.size() >= 2 ? points[1] : g.start;
        slopeStart = AdvancedAlong(bendEnd, g.dragDirection, RackCore_InsideElbowReach(beam));
        back = bendEnd;
    } else {
        drag->SetEntEnable(0, 0);
    }
    const bool rising = RackRisingFlag != 0;
    std::vector<host::Point3d> points;
    // Slot 1 turns toward the piece (or the bend), slot 3 toward the current point.
    if (rising)
        (void)RackCore_UpdateInsideElbowPreview(drag->At(1), beam, back, slopeStart, g.current,
                                                true, points);
    else
        (void)RackCore_UpdateOutsideElbowPreview(drag->At(1), beam, back, slopeStart, g.current,
                                                 false, points);
    RackCore_RecordSlot(*drag, 1, RackBranchLevel, 1.0);
    if (rising)
        (void)RackCore_UpdateOutsideElbowPreview(drag->At(3), beam, g.far, slopeStart, g.current,
                                                 true, points);
    else
        (void)RackCore_UpdateInsideElbowPreview(drag->At(3), beam, g.far, slopeStart, g.current,
                                                false, points);
    RackCore_RecordSlot(*drag, 3, RackRouteLevel, 1.0);
    (void)RackCore_UpdateRiserSection(drag->At(2), beam, rising, g.dragDirection, slopeStart, 0,
                                      {}, 0);
    RackCore_RecordSlot(*drag, 2, RackBranchLevel, RackRouteLevel - RackBranchLevel);
    return 0;
}

double RackCore_InsideElbowReach(int beamRepresentation)
{
    RackGroupList list;
    int view = 0;
    double rotation = 0.0;
    (void)GenRackVerticalElbow(false, beamRepresentation, view, rotation, list);
    double reach = 0.0;
    for (const KXGroup* node = list.Get(); node != nullptr; node = node->next) {
        if (node->item == nullptr || node->item->kind != ductform::kKindPoint ||
            node->meaning != ductform::kMeanConnection)
            continue;
        reach = std::max(reach, std::hypot(node->item->value[0], node->item->value[1],
                                           node->item->value[2]));
    }
    return reach;
}

}  // namespace tarvo::rack
