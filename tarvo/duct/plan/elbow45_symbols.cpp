// The 45-degree elbow and tee plan symbols as role tables over their points.
#include "tarvo/duct/plan/elbow45_symbols.h"
#include "tarvo/duct/core/engine_values.h"

#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/plan/elbow45_points.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/role_slot_refit.h"

#include "hostutil/entities.h"

#include "host/db/block_record.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <string>

namespace {

using host::Point3d;
using namespace tarvo::duct;
using namespace tarvo::duct::plan;
namespace lc = tarvo::duct::layer_class;

// The ellipse is given as a major axis vector and a ratio, so the minor radius follows from these
// two: 80 * 0.5 = 40. Changing the major radius alone scales both.
constexpr double kEllipseMajor = 80.0;
constexpr double kEllipseRatio = 0.5;  // minor 40

// The enumerators index the table's slots, and the last one of each enum is the slot count used to
// size the table, so a new slot must go before it.
enum Elbow45Slot : std::size_t { kBoxLines, kArmLine, kEllipse, kTickLine, kElbowPorts, kElbowSlots };
enum Tee45Slot : std::size_t { kTeeParts, kTeeArms, kTeePorts, kTeeSlots };

// toRad is the routine's own conversion of degrees to the host's radians.
template <typename ToRad>
Role EllipseRole(const EllipsePart& part, ToRad toRad)
{
    const double axisRad = toRad(part.axisDeg);
    // The major axis vector carries the turn: axisDeg 90 gives about (0, 80, 0). The start and end
    // are parameters measured from that axis, so axisDeg is not added to them.
    const host::Vector3d major(kEllipseMajor * std::cos(axisRad), kEllipseMajor * std::sin(axisRad),
                               0.0);
    return RoleOf(RoleGeometry::Ellipse(Point3d(), major, kEllipseRatio, toRad(part.startDeg),
                                        toRad(part.endDeg)),
                  Appearance::ByBlock);
}

// Rounds the angle before converting it, which TeeRad does not; EllipseRole takes the converter as
// an argument so that each symbol keeps its own.
double ElbowRad(double angleDeg)
{
    return KxceComn_DegToRad(DuctCore_Round3(angleDeg));
}

double TeeRad(double angleDeg)
{
    return ApiComn_ConvToRadian(angleDeg);
}

RoleTable Elbow45Table(bool rectangular, bool endTick, const Elbow45Shape& shape)
{
    RoleTable table;
    // Every slot must exist before the lines below index it; a slot that gets no roles stays
    // empty.
    table.slots.resize(kElbowSlots);
    table.slots[kEllipse].kind = RoleKind::Ellipse;
    table.slots[kElbowPorts].kind = RoleKind::Point;
    table.slots[kTickLine].roles = EndTickRoles(endTick, shape.armDeg, shape.armEnd);
    table.slots[kElbowPorts].roles = ConnectionRoles({shape.first, shape.second});
    // Only the rectangular lines and the round ellipse are completed.
    for (const Elbow45Slot onlyRefitted : {kArmLine, kTickLine, kElbowPorts})
        table.slots[onlyRefitted].missing = Missing::Leave;
    // These rules name no slot, so lines of the hide and recover classes and arcs never become
    // part of the symbol; they are parked collapsed.
    table.rules = {
        {RoleKind::Line, lc::kHide | lc::kRecover, {}, kParkCollapsed},
        {RoleKind::Arc, lc::kAny, {}, kParkCollapsed},
    };
    if (rectangular) {
        // The arm line is already the sixth segment of drawn, so kArmLine stays empty for the
        // rectangular form.
        table.slots[kBoxLines].roles = LineRoles(shape.drawn, Appearance::ByBlock);
        // The box slot is listed before the tick. With eight drawing lines and a tick, six take
        // the box, one the tick and the last is erased; the round form parks its surplus instead.
        table.rules.push_back({RoleKind::Line, kOffHideLayers, {kBoxLines, kTickLine},
                               kEraseSurplus});
        table.rules.push_back({RoleKind::Ellipse, lc::kAny, {}, kParkAsItIs});
    } else {
        table.slots[kArmLine].roles = LineRoles(std::vector<PlanSegment>{shape.arm},
                                                Appearance::ByBlock);
        table.slots[kEllipse].roles = {EllipseRole(shape.ellipse, ElbowRad)};
        table.rules.push_back({RoleKind::Line, kOffHideLayers, {kArmLine, kTickLine},
                               kParkAsItIs});
        // Only a drawing-class ellipse (the temporary layer's included) takes the symbol's.
        table.rules.push_back(
            {RoleKind::Ellipse, lc::kDrawing | lc::kShelter, {kEllipse}, kParkAsItIs});
        // Listed after the narrower ellipse rule and without a slot, so an ellipse of another
        // class is parked and does not take the symbol's part.
        table.rules.push_back({RoleKind::Ellipse, lc::kAny, {}, kParkAsItIs});
    }
    AddConnectionPointRules(table, kElbowPorts);
    return table;
}

RoleTable Tee45Table(bool rectangular, const Tee45Shape& shape)
{
    RoleTable table;
    table.slots.resize(kTeeSlots);
    table.slots[kTeeParts].kind = RoleKind::Ellipse;
    table.slots[kTeePorts].kind = RoleKind::Point;
    // Leave on every slot keeps the tee from making entities: a block holding two usable lines
    // gets two of the three arms, and no third is added.
    for (std::size_t slot = 0; slot < kTeeSlots; ++slot)
        table.slots[slot].missing = Missing::Leave;
    table.slots[kTeePorts].roles =
        ConnectionRoles({shape.points[0], shape.points[1], shape.points[2]});
    // A rectangular tee gets no line or ellipse roles and no rules for them, so its table deals
    // with connection points alone.
    if (!rectangular) {
        // ellipseParts must not exceed the two elements of the array; with one part, the second
        // element is unused and gets no role.
        for (int part = 0; part < shape.ellipseParts; ++part)
            table.slots[kTeeParts].roles.push_back(EllipseRole(shape.ellipse[part], TeeRad));
        table.slots[kTeeArms].roles = LineRoles(shape.arms, Appearance::ByBlock);
        table.rules = {
            {RoleKind::Ellipse, lc::kHide | lc::kRecover, {}, kParkAsItIs},
            {RoleKind::Ellipse, kOffHideLayers, {kTeeParts}, kParkAsItIs},
            {RoleKind::Line, lc::kHide | lc::kRecover, {}, kParkCollapsed},
            {RoleKind::Line, kOffHideLayers, {kTeeArms}, kParkAsItIs},
        };
    }
    AddConnectionPointRules(table, kTeePorts);
    return table;
}

}  // namespace

int DuctCore_Draw45ElbowSymbol(host::BlockRecord& record, int shape, const wchar_t* /*shapeCode*/,
                               int endTick, int upDown, int swingNo, double arm1Deg,
                               double arm2Deg, Point3d& first, Point3d& second,
                               const void* /*lineWeightHolder*/, host::ObjectId layerId)
{
    // Any value other than 1 is handled as round.
    const bool rectangular = shape == 1;
    const Elbow45Shape points =
        Elbow45Points(rectangular, upDown, swingNo, arm1Deg, arm2Deg, UsableSymbolLength());
    RoleTable table = Elbow45Table(rectangular, endTick != 0, points);
    // Must be set before the refit, which reads the table to find the layer for entities brought
    // back from the temporary one.
    table.unparkLayer = LayerNameOf(layerId);
    // On failure first and second keep the caller's values; they are written only after the refit
    // has succeeded.
    if (RefitBlockRoles(record, table).status != 0)
        return -1;
    first = points.first;
    second = points.second;
    return 0;
}

int DuctCore_Draw45TeeSymbol(host::BlockRecord& record, int shape, const wchar_t* /*shapeCode*/,
                             int /*endTick*/, int upDown, int swingNo, double arm1Deg,
                             double arm2Deg, double arm3Deg, Point3d& first, Point3d& second,
                             Point3d& third, const void* /*lineWeightHolder*/)
{
    // Computed for the rectangular tee too, because its connection points come from the same
    // shape.
    const Tee45Shape points =
        Tee45Points(upDown, swingNo, arm1Deg, arm2Deg, arm3Deg, UsableSymbolLength());
    if (RefitBlockRoles(record, Tee45Table(shape == 1, points)).status != 0)
        return -1;
    first = points.points[0];
    second = points.points[1];
    third = points.points[2];
    return 0;
}
