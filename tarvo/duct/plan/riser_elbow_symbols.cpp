// The riser-up and riser-down elbow plan symbols as role tables over their points.
#include "tarvo/duct/plan/riser_elbow_symbols.h"
#include "tarvo/duct/core/engine_values.h"

#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/riser_elbow_points.h"
#include "tarvo/duct/plan/role_slot_refit.h"
#include "tarvo/duct/symbols/fitting_block_refit.h"

#include "kxcomn/data/one_turn_steps.h"
#include "kxcomn/data/points_angles.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace {

using host::Point3d;
using namespace tarvo::duct;
using namespace tarvo::duct::plan;
namespace lc = tarvo::duct::layer_class;

// Slots in the order their missing roles are made: section arc, drawn lines, hidden outline,
// end tick, connection points.
enum Slot : std::size_t { kArcSlot, kDrawnSlot, kHiddenSlot, kTickSlot, kPortSlot, kSlotCount };

// Sizes the slot list from the enum, so both builders can index it by Slot. Only the arc and port
// slots get a kind here; the other three keep the one a RoleSlot starts with, and the builders put
// line roles in them.
RoleTable EmptyTable()
{
    RoleTable table;
    table.slots.resize(kSlotCount);
    table.slots[kArcSlot].kind = RoleKind::Arc;
    table.slots[kPortSlot].kind = RoleKind::Point;
    return table;
}

// The slots list what the symbol needs; the rules then say which entities of the block may fill
// which slot and what becomes of the rest. A rule with an empty slot list offers no role, so what
// it matches goes straight to its surplus treatment.
RoleTable RiserUpTable(bool rectangular, bool endTick, double armDeg)
{
    const double armLength = UsableSymbolLength();
    const RiserUpElbowShape shape = RiserUpElbowPoints(rectangular, armDeg, armLength);
    RoleTable table = EmptyTable();
    if (!rectangular)
        table.slots[kArcSlot].roles = {SectionArcRole(shape.arc)};
    table.slots[kDrawnSlot].roles = LineRoles(shape.drawn, Appearance::ByBlock);
    table.slots[kHiddenSlot].roles = LineRoles(shape.hidden, Appearance::Hidden);
    table.slots[kTickSlot].roles = EndTickRoles(endTick, armDeg, shape.armEnd);
    // The arm end must stay first: DuctCore_DrawRiserUpElbowSymbol reads the front role of this
    // slot as its second output.
    table.slots[kPortSlot].roles = ConnectionRoles({shape.armEnd, Point3d()});
    if (rectangular) {
        // The hidden outline stands in both line rules, so lines of the drawing class can serve it
        // once the drawn roles are used up. With eight such lines, no hidden ones and no tick, six
        // become the square and the arm and two go to the outline.
        table.rules = {
            {RoleKind::Line, lc::kHide | lc::kRecover | lc::kShelter, {kHiddenSlot},
             kParkCollapsed},
            {RoleKind::Line, lc::kDrawing, {kDrawnSlot, kHiddenSlot, kTickSlot}, kParkWeightless},
            {RoleKind::Arc, lc::kAny, {}, kParkWeightless},
        };
    } else {
        // The round symbol has no hidden outline, so lines of the hide and recover classes get no
        // slot. One arc off those layers becomes the section arc, and further ones are left as
        // they are.
        table.rules = {
            {RoleKind::Arc, lc::kHide | lc::kRecover, {}, kParkCollapsed},
            {RoleKind::Arc, kOffHideLayers, {kArcSlot}, kLeaveSurplus},
            {RoleKind::Line, lc::kHide | lc::kRecover, {}, kParkCollapsed},
            {RoleKind::Line, kOffHideLayers, {kDrawnSlot, kTickSlot}, kParkWeightless},
            {RoleKind::Ellipse, lc::kAny, {}, kParkAsItIs},
        };
    }
    AddConnectionPointRules(table, kPortSlot);
    return table;
}

// Hands back the riser edge and the arm end beside the table, because the port slot holds the arm
// end and the origin while the caller reports the edge.
RoleTable RiserDownTable(bool rectangular, bool endTick, double armDeg, const wchar_t* layer,
                         Point3d& riserEdge, Point3d& armEnd)
{
    const RiserDownElbowShape shape = RiserDownElbowPoints(rectangular, armDeg, UsableSymbolLength());
    riserEdge = shape.riserEdge;
    armEnd = shape.armEnd;
    RoleTable table = EmptyTable();
    // Only the arm takes the caller's layer. A null pointer becomes an empty name here, since
    // building a std::wstring from null is undefined.
    table.slots[kDrawnSlot].roles = {
        RoleOf(RoleGeometry::Line(shape.drawn.start, shape.drawn.end), Appearance::ByBlock,
               layer != nullptr ? std::wstring(layer) : std::wstring())};
    table.slots[kHiddenSlot].roles = LineRoles(shape.hidden, Appearance::Hidden);
    table.slots[kTickSlot].roles = EndTickRoles(endTick, armDeg, shape.armEnd);
    table.slots[kPortSlot].roles = ConnectionRoles({shape.armEnd, Point3d()});
    // One arm and four band lines make five roles before the tick. With the tick off and no hidden
    // lines in the block, seven lines of the drawing class leave two over, which are parked.
    table.rules = {
        {RoleKind::Line, lc::kDrawing, {kDrawnSlot, kHiddenSlot, kTickSlot},
         kParkCollapsedWeightless},
        {RoleKind::Line, lc::kHide | lc::kRecover | lc::kShelter, {kHiddenSlot},
             kParkCollapsed},
        {RoleKind::Arc, lc::kAny, {}, kParkWeightless},
        {RoleKind::Ellipse, kOffHideLayers, {}, kParkAsItIs},
        {RoleKind::Circle, kOffHideLayers, {}, kParkAsItIs},
    };
    AddConnectionPointRules(table, kPortSlot);
    return table;
}

}  // namespace

int DuctCore_DrawRiserUpElbowSymbol(host::BlockRecord& record, int shape,
                                    const wchar_t* /*shapeCode*/, int endTick, double armDeg,
                                    Point3d& first, Point3d& second)
{
    // Only 1 selects the rectangular symbol; every other value gives the round one.
    const RoleTable table = RiserUpTable(shape == 1, endTick != 0, armDeg);
    if (RefitBlockRoles(record, table).status != 0)
        return -1;
    first = Point3d();
    second = table.slots[kPortSlot].roles.front().geometry.a;
    return 0;
}

int DuctCore_DrawRiserDownElbowSymbol(host::BlockRecord& record, int shape,
                                      const wchar_t* /*shapeCode*/, int endTick, double armDeg,
                                      Point3d& first, Point3d& second,
                                      const void* /*lineWeightHolder*/, const wchar_t* layer)
{
    Point3d riserEdge;
    Point3d armEnd;
    // The two points go into locals first, so first and second keep the caller's values when the
    // refit fails.
    const RoleTable table = RiserDownTable(shape == 1, endTick != 0, armDeg, layer, riserEdge, armEnd);
    if (RefitBlockRoles(record, table).status != 0)
        return -1;
    first = riserEdge;
    second = armEnd;
    return 0;
}

int DuctCore_RegenRiserDownElbowBlock(host::BlockRecord& record, int shape,
                                      const wchar_t* shapeCode, int endTick, int firstOption,
                                      int upDown, double armDeg, Point3d& first, Point3d& second,
                                      double& angleDeg, int secondOption, int thirdOption)
{
    (void)record.SetOrigin(Point3d());
    FittingGeometry geometry;
    // Declared after geometry, so it is destroyed before it and can still reach the groups at
    // either return.
    GeometryGroupsGuard freeGroups(geometry);
    // The calculator gets a copy, so armDeg still holds the caller's direction for the fallback
    // and the out angle below.
    double paramAngleDeg = armDeg;
    CurrentFittingCalculator().CalcInclineDownElbowGeometry(shape, firstOption, upDown,
                                                            paramAngleDeg, secondOption,
                                                            thirdOption, geometry);
    if (geometry.groups == nullptr) {
        (void)DuctCore_DrawRiserDownElbowSymbol(record, shape, shapeCode, endTick, armDeg, first,
                                                second, nullptr, nullptr);
        return 0;
    }
    std::vector<Point3d> points;
    (void)DuctCore_AppendGroupsToBlock(record, geometry.groups, points);
    // With upDown 0 and armDeg 270 the sum 450 becomes 90; with armDeg 180 the sum 360 becomes 0
    // and the turn below is skipped.
    angleDeg = kxcomn::OnceBelowFullTurn(upDown == 0 ? armDeg + 180.0 : armDeg);
    // With fewer than two points first and second are not written. The turn applies to these two
    // copies only, not to the entities just appended to the block.
    if (points.size() >= 2) {
        first = points[0];
        second = points[1];
        for (Point3d* end : {&first, &second})
            if (angleDeg != 0.0 && !(end->x == 0.0 && end->y == 0.0 && end->z == 0.0))
                (void)RootComn_2PointRotation(Point3d(), *end, angleDeg);
    }
    return 0;
}
