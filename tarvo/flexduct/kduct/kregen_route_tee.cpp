// The route tee's updater as a role table, and its redraw function over the regeneration frame.
#include "tarvo/flexduct/kduct/kregen_route_tee.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/flexduct/kduct/kduct_para_writers.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"
#include "tarvo/flexduct/kduct/kregen_whisker.h"
#include "tarvo/flexduct/kduct/kregen_member_rebuilders.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/role_slot_refit.h"
#include "tarvo/duct/symbols/symbol_drawing.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace {

using host::Point3d;
using tarvo::duct::Appearance;
using tarvo::duct::Missing;
using tarvo::duct::RefitResult;
using tarvo::duct::Role;
using tarvo::duct::RoleGeometry;
using tarvo::duct::RoleKind;
using tarvo::duct::RoleTable;
namespace layer_class = tarvo::duct::layer_class;
namespace plan = tarvo::duct::plan;
namespace flex = tarvo::duct::flex;
using tarvo::duct::symbols::kHalfSquare;

enum RouteTeeSlot : std::size_t {
    kTeeOutline,
    kTeeParked,  // the rectangular sixth line
    kTeeTick,
    kTeeCircle,       // the one circle made when the block has none
    kTeeMoreCircles,  // every further circle takes the same shape
    kTeePorts,
    kRouteTeeSlots
};

}  // namespace

int KDuctCore_UpdateRouteTeeBlockArms(host::BlockRecord& record, int shape, int branchForm,
                                      int whisker, int /*circleForm*/, double armDeg, Point3d& end1,
                                      Point3d& end2, Point3d& end3)
{
    const bool rectangular = shape != 0;
    const double length = flex::RegenArmLength();
    const Point3d branchEnd = tarvo::duct::TurnedPoint(length, 0.0, armDeg);
    const Point3d branchStart = tarvo::duct::TurnedPoint(
        rectangular ? kHalfSquare : tarvo::duct::symbols::kRoundRadius, 0.0, armDeg);
    RoleTable table;
    table.slots.resize(kRouteTeeSlots);
    for (tarvo::duct::RoleSlot& slot : table.slots)
        slot.missing = Missing::Leave;
    table.slots[kTeeCircle].kind = RoleKind::Circle;
    table.slots[kTeeMoreCircles].kind = RoleKind::Circle;
    table.slots[kTeePorts].kind = RoleKind::Point;
    table.slots[kTeeTick].roles = flex::WhiskerRoles(whisker, {{armDeg, branchEnd}});
    table.slots[kTeePorts].roles = plan::ConnectionRoles({Point3d(), branchEnd, Point3d()});
    if (rectangular) {
        const Point3d k1 = tarvo::duct::TurnedPoint(-kHalfSquare, kHalfSquare, armDeg);
        const Point3d k2 = tarvo::duct::TurnedPoint(kHalfSquare, kHalfSquare, armDeg);
        const Point3d k3 = tarvo::duct::TurnedPoint(-kHalfSquare, -kHalfSquare, armDeg);
        const Point3d k4 = tarvo::duct::TurnedPoint(kHalfSquare, -kHalfSquare, armDeg);
        table.slots[kTeeOutline].roles = plan::LineRoles(
            std::vector<plan::PlanSegment>{
                {k1, k2}, {k1, k3}, {k2, k4}, {k3, k4}, {branchStart, branchEnd}},
            Appearance::ByBlock);
        table.slots[kTeeParked].roles = {plan::RoleOf(RoleGeometry::Line(Point3d(), Point3d()),
                                                      Appearance::Keep, KXSHELTER_LAYER)};
        table.rules.push_back({RoleKind::Line,
                               plan::kOffHideLayers,
                               {kTeeOutline, kTeeParked, kTeeTick},
                               plan::kParkCollapsedWeightless});
    } else {
        if (branchForm == 0)
            table.slots[kTeeOutline].roles = {plan::ByBlockLineRole(branchStart, branchEnd)};
        table.rules.push_back(
            {RoleKind::Line, plan::kOffHideLayers, {kTeeOutline, kTeeTick}, plan::kEraseSurplus});
        const std::wstring circleLayer = whisker != 0 ? KXSLENDER_LAYER : std::wstring();
        const Role circle =
            plan::RoleOf(RoleGeometry::Circle(Point3d(), tarvo::duct::symbols::kRoundRadius),
                         Appearance::Keep, circleLayer);
        table.slots[kTeeCircle].roles = {circle};
        table.slots[kTeeCircle].missing = Missing::Create;
        table.slots[kTeeMoreCircles].roles.assign(record.EntityIds().size(), circle);
        table.rules.push_back({RoleKind::Circle,
                               plan::kOffHideLayers,
                               {kTeeCircle, kTeeMoreCircles},
                               plan::kLeaveSurplus});
    }
    table.rules.push_back(
        plan::RuleFor(RoleKind::Point, layer_class::kConnection, kTeePorts, plan::kLeaveSurplus));
    const host::ObjectIdList before = record.EntityIds();
    const RefitResult refit = flex::RefitWithWhiskers(record, table, kTeeTick);
    if (refit.status != 0)
        return plan::DrawerStatus(refit);
    if (const host::ObjectId parked = plan::SlotEntity(refit, kTeeParked, 0); !parked.IsNull())
        if (auto line = host::OpenForWrite<host::Entity>(parked))
            (void)line->SetLineWeight(host::LineWeight::W000);
    if (!rectangular && whisker == 0) {
        // A circle made here goes onto the branch line's layer (none when there is no branch line).
        const host::ObjectId branch = plan::SlotEntity(refit, kTeeOutline, 0);
        std::wstring layer;
        if (auto line = host::OpenForRead<host::Entity>(branch))
            layer = line->Layer();
        if (!layer.empty())
            plan::ForEachNewEntity(record, before, [&](host::Entity& entity) {
                tarvo::duct::PutOnLayer(entity, layer);
            });
    }
    end1 = Point3d();
    end2 = branchEnd;
    end3 = Point3d();
    return 0;
}

int KDuctCore_RedrawTeeBlock(host::Entity* reference, int /*unused*/, int shape, int branchForm,
                             int whisker, int circleForm, int value7, const Point3d& /*point*/,
                             double armDeg, Point3d& out1, Point3d& out2, Point3d& out3,
                             int rebuild, int material, double singleAngleDeg, int ptcg)
{
    flex::RegenMember member;
    member.update = [&](host::BlockRecord& record, const host::BlockReference&,
                        std::span<Point3d> local) {
        return KDuctCore_UpdateRouteTeeBlockArms(record, shape, branchForm, whisker, circleForm,
                                                 armDeg, local[0], local[1], local[2]);
    };
    member.rebuild = [&](host::BlockRecord& record, const host::BlockReference&,
                         std::span<Point3d> local, double& rotationDeg) {
        rotationDeg = singleAngleDeg;
        return KDuctCore_RebuildRouteTeeBlock(record, shape, branchForm, whisker, circleForm,
                                              value7, material, armDeg, local, rotationDeg);
    };
    member.write = [&](host::ObjectId record, double /*rotationDeg*/, int overwrite) {
        // The tee writer works from the single-line angle, not from the path's rotation.
        double angleDeg = singleAngleDeg;
        (void)KDuctCore_WriteTeePara(record, shape, branchForm, whisker, material, circleForm,
                                     value7, armDeg, 0.0, 0.0, 0.0, angleDeg, ptcg, overwrite);
    };
    member.overwrite = flex::kOverwriteItems;
    flex::RegenCall call;
    call.rebuild = rebuild;
    const std::array<Point3d*, 3> outputs{&out1, &out2, &out3};
    return flex::RunRegenFrame(reference, member, call, outputs);
}
