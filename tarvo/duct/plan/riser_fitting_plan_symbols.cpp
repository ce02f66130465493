// Riser elbow and riser tee plan symbols: role tables over the riser fitting shapes.
#include "tarvo/duct/plan/riser_fitting_plan_symbols.h"
#include "tarvo/duct/core/engine_values.h"

#include "hostutil/entities.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/riser_fitting_shapes.h"
#include "tarvo/duct/plan/role_slot_refit.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <vector>

using tarvo::duct::Appearance;
using tarvo::duct::Missing;
using tarvo::duct::RefitBlockRoles;
using tarvo::duct::RefitResult;
using tarvo::duct::Role;
using tarvo::duct::RoleGeometry;
using tarvo::duct::RoleKind;
using tarvo::duct::RoleSlot;
using tarvo::duct::RoleTable;
using tarvo::duct::Surplus;
using tarvo::duct::UsableSymbolLength;
namespace layer_class = tarvo::duct::layer_class;
namespace plan = tarvo::duct::plan;

namespace {

// Returns the index of the new slot, because rules name their slots by index. Slots are only ever
// appended, so an index handed out earlier stays right.
std::size_t AddSlot(RoleTable& table, RoleKind kind, std::vector<Role> roles, Missing missing)
{
    table.slots.push_back({kind, std::move(roles), missing});
    return table.slots.size() - 1;
}

// Arc roles in radians: the elbow's angles go whole degrees, the tee's rounded to three decimals.
std::vector<Role> ArcRoles(const std::vector<plan::PlanArc>& arcs, bool wholeDegrees,
                           std::size_t copies)
{
    std::vector<Role> roles;
    for (const plan::PlanArc& arc : arcs) {
        const double startRad = wholeDegrees ? ApiComn_ConvToRadian(arc.startDeg)
                                             : KxceComn_DegToRad(DuctCore_Round3(arc.startDeg));
        const double endRad = wholeDegrees ? ApiComn_ConvToRadian(arc.endDeg)
                                           : KxceComn_DegToRad(DuctCore_Round3(arc.endDeg));
        // The copies of one arc stand together: two arcs with two copies give first, first,
        // second, second. With copies 0 there are no roles at all.
        for (std::size_t i = 0; i < copies; ++i)
            roles.push_back({RoleGeometry::Arc(arc.centre, arc.radius, startRad, endRad),
                             Appearance::ByBlock,
                             {}});
    }
    return roles;
}

// An entity that cannot be opened for write is passed over silently.
void SetWeightless(host::ObjectId id)
{
    if (auto entity = host::OpenForWrite<host::Entity>(id))
        (void)entity->SetLineWeight(host::LineWeight::W000);
}

// Shared by the elbow and the tee, which differ in the shape, the rounding of arc angles and the
// treatment of surplus lines. Every slot is Missing::Leave, so a role that finds no entity stays
// unfilled and the block gains nothing.
int RefitRiserSymbol(host::BlockRecord& record, int rectangular, int branch, int tick, int updown,
                     double directionDeg, bool tee, std::vector<host::Point3d>& outs)
{
    const plan::PlanSymbolShape shape = plan::RiserElbowRefitShape(
        rectangular != 0, branch, updown, directionDeg, UsableSymbolLength(), tee);
    // RiserElbowRefitShape puts the arm end second for a tee and first for an elbow, so this index
    // must follow its order.
    const host::Point3d armEnd = shape.connectPoints[tee ? 1 : 0];
    RoleTable table;
    std::vector<std::size_t> lineSlots{
        AddSlot(table, RoleKind::Line, plan::LineRoles(shape.drawnLines, Appearance::ByBlock),
                Missing::Leave)};
    // The closed square and the arm of a rectangular tee make five lines, so the extra slot falls
    // to the sixth. Its role is a line of no length at the origin on KXSHELTER_LAYER.
    const bool parksSixth = tee && rectangular != 0;
    std::size_t parkedSlot = 0;
    if (parksSixth) {
        parkedSlot = AddSlot(table, RoleKind::Line,
                             {Role{RoleGeometry::Line(host::Point3d(), host::Point3d()),
                                   Appearance::Keep, KXSHELTER_LAYER}},
                             Missing::Leave);
        lineSlots.push_back(parkedSlot);
    }
    // The tick slot comes last, so only a line left over by the slots before it becomes a tick. A
    // rectangular elbow with updown 0 has six lines: the seventh found turns into the tick and an
    // eighth is erased. With updown 1 it has five, and the sixth becomes the tick.
    if (tick != 0) {
        const plan::PlanSegment t = plan::EndTickSegment(directionDeg, armEnd);
        lineSlots.push_back(AddSlot(
            table, RoleKind::Line, {Role{RoleGeometry::Line(t.start, t.end), Appearance::Keep, {}}},
            Missing::Leave));
    }
    table.rules.push_back({RoleKind::Line, plan::kOffHideLayers, lineSlots,
                           parksSixth ? plan::kParkCollapsedWeightless : plan::kEraseSurplus});
    // Only a round shape with updown 0 has arcs. Otherwise no arc rule is added and the refit is
    // told nothing about arcs in the block.
    if (!shape.arcs.empty()) {
        // Every arc takes the section arc: as many roles as the block could hold.
        const std::size_t arcSlot =
            AddSlot(table, RoleKind::Arc, ArcRoles(shape.arcs, !tee, record.EntityIds().size()),
                    Missing::Leave);
        table.rules.push_back(
            {RoleKind::Arc, plan::kOffHideLayers, {arcSlot}, plan::kLeaveSurplus});
    }
    // Points are taken in the order of the shape's list, so for a tee the first goes to the
    // origin, the second to the arm end and the third to the origin again.
    const std::size_t pointSlot =
        AddSlot(table, RoleKind::Point,
                plan::ConnectionRoles(shape.connectPoints), Missing::Leave);
    table.rules.push_back(
        {RoleKind::Point, layer_class::kConnection, {pointSlot}, plan::kLeaveSurplus});

    // The parked role keeps the entity's appearance, so its weight has to be set in a second step,
    // on the entity that took the slot, and only after a refit that succeeded.
    const RefitResult refit = RefitBlockRoles(record, table);
    if (refit.status == 0 && parksSixth)
        SetWeightless(plan::SlotEntity(refit, parkedSlot, 0));
    // Filled whatever the status is, because both callers index outs without looking at the status
    // first.
    outs = shape.connectPoints;
    return refit.status;
}

// Unlike RefitRiserSymbol, this one completes the symbol: drawn lines and arcs are
// Missing::Create. Ticks never are, and connection points only for the rising tee.
int DrawRiserTee(host::BlockRecord& record, bool up, int rectangular, int tick, int updown,
                 double angle1Deg, double angle2Deg, double angle3Deg, std::wstring_view layer,
                 std::vector<host::Point3d>& outs)
{
    const double length = UsableSymbolLength();
    const plan::PlanSymbolShape shape =
        plan::RiserTeeShape(up, rectangular != 0, updown, angle1Deg, angle2Deg, angle3Deg, length);
    RoleTable table;
    table.unparkLayer = std::wstring(layer);
    std::vector<std::size_t> lineSlots{
        AddSlot(table, RoleKind::Line, plan::LineRoles(shape.drawnLines, Appearance::ByBlock),
                Missing::Create)};
    // Indices 0 and 1 are the arm ends only in the order RiserTeeShape uses for the tee turning
    // down; the rising tee's list starts with the origin. Both ticks share one slot, so a single
    // surplus line becomes the tick of arm 1.
    if (!up && tick != 0) {
        const plan::PlanSegment tick1 = plan::EndTickSegment(angle1Deg, shape.connectPoints[0]);
        const plan::PlanSegment tick2 = plan::EndTickSegment(angle2Deg, shape.connectPoints[1]);
        lineSlots.push_back(AddSlot(table, RoleKind::Line,
                                    plan::LineRoles({tick1, tick2}, Appearance::Keep),
                                    Missing::Leave));
    }
    // Lines of the hide and recover classes serve no role in either tee, so they are all collapsed
    // and cannot be taken for an arm or a side.
    table.rules.push_back(
        {RoleKind::Line, layer_class::kHide | layer_class::kRecover, {}, plan::kParkCollapsed});
    const Surplus lineSurplus =
        up && rectangular != 0 ? plan::kParkCollapsed : plan::kParkWeightless;
    table.rules.push_back({RoleKind::Line, plan::kOffHideLayers, lineSlots, lineSurplus});
    table.rules.push_back({RoleKind::Circle, layer_class::kAny, {}, plan::kParkWeightless});
    // A rectangular tee has no arc roles, so every arc found is parked. The round shapes carry two
    // arcs each, and one copy of each is enough here: a block with one arc gets the second made,
    // and a third is left alone.
    if (rectangular != 0) {
        table.rules.push_back({RoleKind::Arc, layer_class::kAny, {}, plan::kParkWeightless});
    } else {
        const std::size_t arcSlot =
            AddSlot(table, RoleKind::Arc, ArcRoles(shape.arcs, false, 1), Missing::Create);
        table.rules.push_back(
            {RoleKind::Arc, layer_class::kHide | layer_class::kRecover, {},
             plan::kParkCollapsedWeightless});
        table.rules.push_back(
            {RoleKind::Arc, plan::kOffHideLayers, {arcSlot}, plan::kLeaveSurplus});
    }
    const std::size_t pointSlot = AddSlot(
        table, RoleKind::Point, plan::ConnectionRoles(shape.connectPoints),
        up ? Missing::Create : Missing::Leave);
    table.rules.push_back(
        {RoleKind::Point, layer_class::kConnection, {pointSlot}, plan::kLeaveSurplus});
    table.rules.push_back({RoleKind::Point, layer_class::kHide, {}, plan::kParkCollapsed});
    // Set before the refit, so the outputs of the rising tee are filled even when the status is
    // -1.
    outs = shape.connectPoints;
    return RefitBlockRoles(record, table).status;
}

}  // namespace

int DuctCore_RefitRiserElbowSymbol(host::BlockRecord& record, int rectangular, int branch, int tick,
                                   int updown, double directionDeg, host::Point3d& first,
                                   host::Point3d& second)
{
    std::vector<host::Point3d> outs;
    const int status =
        RefitRiserSymbol(record, rectangular, branch, tick, updown, directionDeg, false, outs);
    // The shape lists the arm end before the origin, so the two are swapped for the outputs. They
    // are written with -1 too.
    first = outs[1];
    second = outs[0];
    return status;
}

int DuctCore_RefitRiserTeeSymbol(host::BlockRecord& record, int rectangular, int branch, int tick,
                                 int updown, double directionDeg, host::Point3d& first,
                                 host::Point3d& second, host::Point3d& third)
{
    std::vector<host::Point3d> outs;
    const int status =
        RefitRiserSymbol(record, rectangular, branch, tick, updown, directionDeg, true, outs);
    // The order matches the shape's list, so first and third are both the origin.
    first = outs[0];
    second = outs[1];
    third = outs[2];
    return status;
}

int DuctCore_DrawSimpleRiserDownTee(host::BlockRecord& record, int rectangular, int /*twin*/,
                                    int tick, int updown, double angle1Deg, double angle2Deg,
                                    double angle3Deg, host::Point3d& /*first*/,
                                    host::Point3d& /*second*/, host::Point3d& /*third*/,
                                    const void* /*reserved*/, std::wstring_view layer)
{
    // DrawRiserTee has to put its connection points somewhere; this local takes them and the
    // caller's three points keep their values.
    std::vector<host::Point3d> outs;
    return DrawRiserTee(record, false, rectangular, tick, updown, angle1Deg, angle2Deg, angle3Deg,
                        layer, outs);
}

int DuctCore_DrawSimpleRiserUpTee(host::BlockRecord& record, int rectangular, int /*twin*/,
                                  int /*tick*/, int updown, double angle1Deg, double angle2Deg,
                                  double angle3Deg, host::Point3d& first, host::Point3d& second,
                                  host::Point3d& third, const void* /*reserved*/,
                                  std::wstring_view layer)
{
    std::vector<host::Point3d> outs;
    // The tick argument is a fixed 0, and DrawRiserTee makes ticks only for the tee turning down,
    // so the caller's flag has no effect.
    const int status = DrawRiserTee(record, true, rectangular, 0, updown, angle1Deg, angle2Deg,
                                    angle3Deg, layer, outs);
    first = outs[0];
    second = outs[1];
    third = outs[2];
    return status;
}
