// The flexible-duct branch and elbow: the branch over the tee arms updater and its rebuilder,
// the elbow as a role table over its definition.
#include "tarvo/flexduct/kduct/kregen_cheese_elbow.h"

#include "kxcomn/data/points_angles.h"
#include "tarvo/flexduct/kduct/kduct_geometry.h"
#include "tarvo/flexduct/kduct/kduct_para_writers.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_tables.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"
#include "tarvo/flexduct/kduct/kregen_member_rebuilders.h"
#include "tarvo/flexduct/kduct/kregen_rebuild.h"
#include "tarvo/flexduct/kduct/kregen_setters.h"
#include "tarvo/flexduct/kduct/kregen_tee_arms.h"
#include "tarvo/flexduct/kduct/kregen_whisker.h"
#include "tarvo/duct/plan/inplace_redraw_frame.h"
#include "tarvo/duct/plan/plan_symbol_roles.h"
#include "tarvo/duct/plan/role_slot_refit.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cmath>
#include <span>

namespace {

using namespace tarvo::duct;
using host::Point3d;

// The elbow's slots, in the order the missing ones are created.
constexpr std::size_t kBendSlot = 0;
constexpr std::size_t kHideArcSlot = 1;
constexpr std::size_t kHideLineSlot = 2;
constexpr std::size_t kElbowTickSlot = 3;
constexpr std::size_t kElbowPortSlot = 4;

constexpr unsigned kElbowReservedLayers =
    layer_class::kHide | layer_class::kRecover | layer_class::kShelter;
constexpr unsigned kElbowOutlineLayers = layer_class::kAny & ~kElbowReservedLayers;

Point3d ArcPoint(const ArmArc& arc, double angleRad)
{
    return {arc.centre.x + arc.radius * std::cos(angleRad),
            arc.centre.y + arc.radius * std::sin(angleRad), 0.0};
}

Role ArcRole(const ArmArc& arc, Appearance appearance)
{
    return plan::RoleOf(RoleGeometry::Arc(arc.centre, arc.radius, arc.startRad, arc.endRad),
                        appearance);
}

}  // namespace

int KDuctCore_RedrawCheeseBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                const Point3d& centre, const double (&armDeg)[3],
                                Point3d (&outs)[3], int vsNo, const double (&offsets)[3],
                                int rebuild, int roundBranch, int teeKind, int branchType)
{
    using namespace tarvo::duct::flex;
    RegenMember member;
    member.update = [&](host::BlockRecord& record, const host::BlockReference& placed,
                        std::span<Point3d> local) {
        KDuctTeeArms tee;
        tee.form = branchForm;
        tee.whisker = whisker;
        tee.xScale = placed.ScaleFactors().sx;
        for (int i = 0; i < 3; ++i)
            tee.offsets[i] = offsets[i];
        tee.vsNo = vsNo;
        tee.branchType = branchType;
        Point3d world[3] = {outs[0], outs[1], outs[2]};
        Point3d ends[3] = {local[0], local[1], local[2]};
        const int result =
            KDuctCore_UpdateTeeBlockArms(record, tee, Point3d(0.0, 0.0, 0.0), armDeg, world, ends);
        for (int i = 0; i < 3; ++i)
            local[i] = ends[i];
        return result;
    };
    member.rebuild = [&](host::BlockRecord& record, const host::BlockReference&,
                         std::span<Point3d> local, double& rotationDeg) {
        Point3d ends[3] = {local[0], local[1], local[2]};
        const int result = KDuctCore_RebuildCheeseBlock(
            record, shape, branchForm, whisker, Point3d(0.0, 0.0, 0.0), armDeg, ends, rotationDeg,
            roundBranch, teeKind, branchType);
        for (int i = 0; i < 3; ++i)
            local[i] = ends[i];
        return result;
    };
    member.write = [&](host::ObjectId record, double, int overwrite) {
        (void)KDuctCore_WriteBranchPara(record, shape, branchForm, whisker, 0, armDeg[0], armDeg[1],
                                        armDeg[2], 0.0, 0.0, 0.0, 0.0, roundBranch, teeKind,
                                        overwrite);
    };
    RegenCall call;
    call.rebuild = rebuild;
    call.position = &centre;
    call.base = &centre;
    const std::array<Point3d*, 3> outputs{&outs[0], &outs[1], &outs[2]};
    return RunRegenFrame(reference, member, call, outputs);
}

int KDuctCore_RedrawCheeseAtPoints(host::Entity* reference, int shape, int branchForm,
                                   const Point3d& arm1, const Point3d& centre, const Point3d& arm2,
                                   const Point3d& arm3, Point3d (&outs)[3], int rebuild,
                                   int roundBranch, int teeKind, int branchType,
                                   std::wstring* tableName, int collar)
{
    using tarvo::duct::plan::ArmDirection;
    const double armDeg[3] = {ArmDirection(centre, arm1), ArmDirection(centre, arm2),
                              ArmDirection(centre, arm3)};
    const double noOffsets[3] = {0.0, 0.0, 0.0};
    const int result = KDuctCore_RedrawCheeseBlock(
        reference, shape, branchForm, tarvo::duct::flex::KDuctEngine().whiskerFlag, centre, armDeg,
        outs, 0, noOffsets, rebuild, roundBranch, teeKind, branchType);
    if (tableName != nullptr)
        (void)KDuctCore_GetBranchFormTableName(shape, branchForm, branchType, collar, armDeg[0],
                                               armDeg[1], armDeg[2], tableName);
    return result;
}

int KDuctCore_UpdateElbowBlockArms(host::BlockRecord& record, int whisker, double arm1Deg,
                                   double arm2Deg, Point3d& end1, Point3d& end2)
{
    (void)tarvo::duct::flex::RegenArmLength();
    const double leg =
        KDuctCore_CalcBendLegLength(tarvo::duct::flex::KDuctEngine().bendRadius, arm1Deg, arm2Deg);
    const Point3d corner(0.0, 0.0, 0.0);
    RootComn_PointRotation2(corner, leg, arm1Deg, end1);
    RootComn_PointRotation2(corner, leg, arm2Deg, end2);
    end1.z = end2.z = 0.0;

    const int inside = 1;
    const int outside = 2;
    const ArmArc bend = KRegenBendArc(arm1Deg, arm2Deg, end1, end2, nullptr);
    const ArmArc hide[2] = {KRegenBendArc(arm1Deg, arm2Deg, end1, end2, &inside),
                            KRegenBendArc(arm1Deg, arm2Deg, end1, end2, &outside)};

    RoleTable table;
    table.parkPoint = corner;
    table.slots.resize(5);
    table.slots[kBendSlot] = {RoleKind::Arc, {ArcRole(bend, Appearance::ByBlock)}};
    table.slots[kHideArcSlot] = {
        RoleKind::Arc,
        {ArcRole(hide[0], Appearance::Hidden), ArcRole(hide[1], Appearance::Hidden)}};
    RoleSlot hideLines{RoleKind::Line,
                       {plan::RoleOf(RoleGeometry::Line(ArcPoint(hide[0], hide[0].startRad),
                                                        ArcPoint(hide[1], hide[1].startRad)),
                                     Appearance::Hidden),
                        plan::RoleOf(RoleGeometry::Line(ArcPoint(hide[0], hide[0].endRad),
                                                        ArcPoint(hide[1], hide[1].endRad)),
                                     Appearance::Hidden)}};
    hideLines.opensWhenFull = kHideArcSlot;
    table.slots[kHideLineSlot] = std::move(hideLines);
    table.slots[kElbowTickSlot] = {
        RoleKind::Line,
        tarvo::duct::flex::WhiskerRoles(whisker, {{arm1Deg, end1}, {arm2Deg, end2}})};
    table.slots[kElbowPortSlot] = plan::ConnectionSlot({end1, end2}, Missing::Create);
    table.rules = {
        {RoleKind::Arc,
         kElbowOutlineLayers,
         {kBendSlot, kHideArcSlot},
         plan::kParkCollapsedWeightless},
        {RoleKind::Arc, kElbowReservedLayers, {kHideArcSlot}, plan::kParkCollapsed},
        {RoleKind::Line,
         kElbowOutlineLayers,
         {kHideLineSlot, kElbowTickSlot},
         plan::kParkCollapsedWeightless},
        {RoleKind::Line, kElbowReservedLayers, {kHideLineSlot}, plan::kParkCollapsed},
        plan::RuleFor(RoleKind::Point, layer_class::kConnection, kElbowPortSlot,
                      plan::kParkCollapsed),
        plan::RuleFor(RoleKind::Point, layer_class::kAny, plan::kNoSlot, plan::kParkCollapsed),
        plan::RuleFor(RoleKind::Circle, layer_class::kAny, plan::kNoSlot, plan::kParkAsItIs),
        plan::RuleFor(RoleKind::Ellipse, layer_class::kAny, plan::kNoSlot, plan::kParkAsItIs),
    };
    return plan::DrawerStatus(tarvo::duct::flex::RefitWithWhiskers(record, table, kElbowTickSlot));
}

int KDuctCore_RedrawElbowBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                               double arm1Deg, double arm2Deg, Point3d& out1, Point3d& out2,
                               int rebuild, int material)
{
    using namespace tarvo::duct::flex;
    RegenMember member;
    member.update = [&](host::BlockRecord& record, const host::BlockReference&,
                        std::span<Point3d> local) {
        return KDuctCore_UpdateElbowBlockArms(record, whisker, arm1Deg, arm2Deg, local[0],
                                              local[1]);
    };
    member.rebuild = [&](host::BlockRecord& record, const host::BlockReference&,
                         std::span<Point3d> local, double& rotationDeg) {
        return KDuctCore_RebuildElbowBlock(record, shape, whisker, material, arm1Deg, arm2Deg,
                                           local, rotationDeg);
    };
    member.write = [&](host::ObjectId record, double, int overwrite) {
        (void)KDuctCore_WritePlainElbowPara(record, shape, branchForm, whisker, material, arm1Deg,
                                            arm2Deg, 0.0, 0.0, 0.0, overwrite);
    };
    RegenCall call;
    call.rebuild = rebuild;
    const std::array<Point3d*, 2> outputs{&out1, &out2};
    return RunRegenFrame(reference, member, call, outputs);
}

int KDuctCore_RedrawElbowAtPoints(host::Entity* reference, int shape, int branchForm, int whisker,
                                  const Point3d& arm1, const Point3d& corner, const Point3d& arm2,
                                  Point3d& out1, Point3d& out2, int rebuild, int elbowType,
                                  std::wstring* tableName)
{
    using tarvo::duct::plan::ArmDirection;
    const double arm1Deg = tarvo::duct::flex::WholeDegreesInTurn(ArmDirection(corner, arm1));
    const double arm2Deg = tarvo::duct::flex::WholeDegreesInTurn(ArmDirection(corner, arm2));
    const int result = KDuctCore_RedrawElbowBlock(reference, shape, branchForm, whisker, arm1Deg,
                                                  arm2Deg, out1, out2, rebuild, elbowType);
    if (tableName != nullptr)
        (void)KDuctCore_GetElbowTableName(shape, arm1Deg, arm2Deg, tableName, elbowType);
    return result;
}
