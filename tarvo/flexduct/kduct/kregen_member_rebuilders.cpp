// The rebuilders of the flexible-duct fitting blocks other than the branch, each a row of rules
// over the shared rebuild path.
#include "tarvo/flexduct/kduct/kregen_member_rebuilders.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/flexduct/kduct/kduct_calculator_entries.h"
#include "tarvo/flexduct/kduct/kregen_45_fittings.h"
#include "tarvo/flexduct/kduct/kregen_cheese_elbow.h"
#include "tarvo/flexduct/kduct/kregen_cross.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"
#include "tarvo/flexduct/kduct/kregen_incline_elbows.h"
#include "tarvo/flexduct/kduct/kregen_inline_updaters.h"
#include "tarvo/flexduct/kduct/kregen_rebuild.h"
#include "tarvo/flexduct/kduct/kregen_riser_tees.h"
#include "tarvo/flexduct/kduct/kregen_route_tee.h"
#include "tarvo/flexduct/kduct/kregen_stand_elbow.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <span>
#include <string>

namespace {

namespace flex = tarvo::duct::flex;
using host::Point3d;

// What a calculator hands back besides its groups and rotation; the rebuilders read none of it.
struct CalcOutputs {
    int rep = 0;
    int repCopy = 0;
    KXGroup* groups = nullptr;
    tarvo::duct::FittingSizeRecord sizes;
    std::wstring code;
};

// Steps shared by the members whose origin is reset and whose ends are points 1 to n.
flex::RegenRebuildSteps InlineSteps()
{
    flex::RegenRebuildSteps steps;
    steps.resetOrigin = true;
    steps.takeArms = flex::TakePointsInOrder;
    return steps;
}

// The direction, half a turn further when flipped, below 360.
double DirectionTurned(double directionDeg, bool flipped)
{
    return flex::BelowFullTurn(directionDeg + (flipped ? 180.0 : 0.0));
}

int RebuildRiserTee(host::BlockRecord& record, const KDuctRiserTeeRebuild& tee, bool up,
                    std::span<Point3d> localArms, double& rotationDeg)
{
    flex::RegenRebuildSteps steps = InlineSteps();
    steps.calculate = [&](double& placementDeg) {
        CalcOutputs out;
        const auto calc =
            up ? KDuctCore_CalcRiserUpTeeGeometry : KDuctCore_CalcRiserDownTeeGeometry;
        (void)calc(tee.shape, tee.branchForm, tee.kind, tee.firstFlag, tee.upDown, tee.ptcg,
                   out.rep, out.groups, out.repCopy, out.sizes, out.code, placementDeg);
        return out.groups;
    };
    steps.rotation = [&](double) {
        const bool set = tee.upDown != 0;
        const double along = up == set ? tee.armDeg[0] : tee.armDeg[2];
        return DirectionTurned(along, !set);
    };
    steps.fallback = [&](std::span<Point3d> local) {
        const auto& [a1, a2, a3] = tee.armDeg;
        if (up)
            return KDuctCore_UpdateRiserUpTeeBlockArms(record, tee.shape, tee.whisker, tee.upDown,
                                                       a1, a2, a3, local[0], local[1], local[2]);
        return KDuctCore_UpdateRiserDownTeeBlockArms(record, tee.shape, tee.whisker, tee.upDown, a1,
                                                     a2, a3, local[0], local[1], local[2], nullptr);
    };
    return flex::RebuildFromGroups(record, steps, localArms, rotationDeg);
}

// The incline elbows' values, in their rebuilders' order.
struct InclineRebuild {
    int shape, branchForm, whisker, kind, upDown;
    double armDeg;
    int armChoice, firstSize;
};

// The downward elbow's ends turn by its own rotation and its fallback makes no arm line; the
// upward one's turn by the calculator's.
int RebuildIncline(host::BlockRecord& record, bool down, const InclineRebuild& e,
                   std::span<Point3d> localArms, double& rotationDeg)
{
    flex::RegenRebuildSteps steps = InlineSteps();
    steps.calculate = [&](double& placementDeg) {
        CalcOutputs out;
        const auto calc =
            down ? KDuctCore_CalcInclineDownElbowGeometry : KDuctCore_CalcInclineUpElbowGeometry;
        (void)calc(e.shape, e.kind, e.upDown, e.armChoice, e.firstSize, out.rep, out.groups,
                   out.repCopy, out.sizes, out.code, placementDeg);
        return out.groups;
    };
    steps.rotation = [&](double) { return DirectionTurned(e.armDeg, e.upDown == 0); };
    steps.turnByReported = down;
    steps.sideRelayering = true;
    steps.fallback = [&](std::span<Point3d> local) {
        if (down)
            return KDuctCore_UpdateInclineDownElbowBlockArms(record, e.shape, e.branchForm,
                                                             e.whisker, e.armDeg, local[0],
                                                             local[1], nullptr, nullptr);
        return KDuctCore_UpdateInclineUpElbowBlockArms(record, e.shape, e.branchForm, e.whisker,
                                                       e.armDeg, local[0], local[1]);
    };
    return flex::RebuildFromGroups(record, steps, localArms, rotationDeg);
}

}  // namespace

int KDuctCore_RebuildCrossBlock(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                int kind, const double (&armDeg)[4], std::span<Point3d> localArms,
                                double& rotationDeg)
{
    flex::RegenRebuildSteps steps;
    steps.calculate = [&](double& placementDeg) {
        CalcOutputs out;
        double arms[4] = {armDeg[0], armDeg[1], armDeg[2], armDeg[3]};
        (void)KDuctCore_CalcCrossGeometry(shape, kind, out.rep, out.groups, out.repCopy, out.sizes,
                                          out.code, arms[0], arms[1], arms[2], arms[3],
                                          placementDeg);
        return out.groups;
    };
    steps.takeArms = flex::TakePointsInOrder;
    steps.fallback = [&](std::span<Point3d> local) {
        Point3d ends[4];
        const int result =
            KDuctCore_UpdateCrossBlockArms(record, branchForm, whisker, armDeg, ends);
        for (std::size_t i = 0; i < local.size() && i < 4; ++i)
            local[i] = ends[i];
        return result;
    };
    return flex::RebuildFromGroups(record, steps, localArms, rotationDeg);
}

int KDuctCore_RebuildElbowBlock(host::BlockRecord& record, int shape, int whisker, int kind,
                                double arm1Deg, double arm2Deg, std::span<Point3d> localArms,
                                double& rotationDeg)
{
    flex::RegenRebuildSteps steps;
    steps.calculate = [&](double& placementDeg) {
        CalcOutputs out;
        double arm1 = arm1Deg;
        double arm2 = arm2Deg;
        (void)KDuctCore_CalcElbowGeometry(shape, kind, out.rep, out.groups, out.repCopy, out.sizes,
                                          out.code, arm1, arm2, placementDeg);
        return out.groups;
    };
    steps.takeArms = flex::TakePointsInOrder;
    steps.sideRelayering = true;
    steps.fallback = [&](std::span<Point3d> local) {
        return KDuctCore_UpdateElbowBlockArms(record, whisker, arm1Deg, arm2Deg, local[0],
                                              local[1]);
    };
    return flex::RebuildFromGroups(record, steps, localArms, rotationDeg);
}

int KDuctCore_RebuildStandElbowBlock(host::BlockRecord& record, int shape, int branchForm,
                                     int whisker, int upDown, int kind, double directionDeg,
                                     int secondFlag, std::span<Point3d> localArms,
                                     double& rotationDeg)
{
    flex::RegenRebuildSteps steps = InlineSteps();
    steps.calculate = [&](double& placementDeg) {
        CalcOutputs out;
        (void)KDuctCore_CalcElbowGeometryAlt(shape, kind, upDown, secondFlag, 0, out.rep,
                                             out.groups, out.repCopy, out.sizes, out.code,
                                             placementDeg);
        return out.groups;
    };
    steps.rotation = [&](double) { return DirectionTurned(directionDeg, upDown == 0); };
    steps.sideRelayering = true;
    steps.fallback = [&](std::span<Point3d> local) {
        return KDuctCore_UpdateStandElbowBlockLines(record, shape, branchForm, whisker, upDown,
                                                    directionDeg, local[0], local[1]);
    };
    return flex::RebuildFromGroups(record, steps, localArms, rotationDeg);
}

int KDuctCore_RebuildSModelBlock(host::BlockRecord& record, int shape, int reve, int kind,
                                 double directionDeg, int sameSize, std::span<Point3d> localArms,
                                 double& rotationDeg)
{
    flex::RegenRebuildSteps steps = InlineSteps();
    steps.calculate = [&](double& placementDeg) {
        CalcOutputs out;
        (void)KDuctCore_CalcSModelGeometry(shape, kind, sameSize, out.rep, out.groups, out.repCopy,
                                           out.sizes, out.code, placementDeg);
        return out.groups;
    };
    steps.rotation = [&](double) {
        return DirectionTurned(directionDeg, (reve != 0) == (shape != 0));
    };
    steps.fallback = [&](std::span<Point3d> local) {
        return KDuctCore_UpdateSModelBlockLines(record, directionDeg, local[0], local[1]);
    };
    return flex::RebuildFromGroups(record, steps, localArms, rotationDeg);
}

int KDuctCore_RebuildSquareCircleBlock(host::BlockRecord& record, int shape, int type, int centring,
                                       int side, double directionDeg, const double* offset,
                                       std::span<Point3d> localArms, double& rotationDeg)
{
    flex::RegenRebuildSteps steps = InlineSteps();
    steps.calculate = [&](double& placementDeg) {
        CalcOutputs out;
        KDuctCore_CalcSquareCircleGeometry(shape, centring, side, out.rep, out.groups, out.repCopy,
                                           out.sizes, out.code, placementDeg);
        return out.groups;
    };
    steps.rotation = [&](double) { return DirectionTurned(directionDeg, false); };
    steps.fallback = [&](std::span<Point3d> local) {
        return KDuctCore_UpdateSquareCircleBlockLines(record, shape, type, directionDeg, local[0],
                                                      local[1], offset);
    };
    return flex::RebuildFromGroups(record, steps, localArms, rotationDeg);
}

int KDuctCore_RebuildRiserDownTeeBlock(host::BlockRecord& record, const KDuctRiserTeeRebuild& tee,
                                       std::span<Point3d> localArms, double& rotationDeg)
{
    return RebuildRiserTee(record, tee, false, localArms, rotationDeg);
}

int KDuctCore_RebuildRiserUpTeeBlock(host::BlockRecord& record, const KDuctRiserTeeRebuild& tee,
                                     std::span<Point3d> localArms, double& rotationDeg)
{
    return RebuildRiserTee(record, tee, true, localArms, rotationDeg);
}

int KDuctCore_RebuildRouteTeeBlock(host::BlockRecord& record, int shape, int branchForm,
                                   int whisker, int circleForm, int typeIn, int kind, double armDeg,
                                   std::span<Point3d> localArms, double& rotationDeg)
{
    const double passedDeg = rotationDeg;
    int answer = 0;
    flex::RegenRebuildSteps steps = InlineSteps();
    steps.calculate = [&](double&) {
        CalcOutputs out;
        out.rep = typeIn;
        answer = KDuctCore_CalcRouteTeeGeometry(
            shape, branchForm, kind, circleForm, out.rep, out.groups,
            flex::WholeDegreesInTurn(armDeg - passedDeg), out.repCopy, out.sizes, out.code);
        return out.groups;
    };
    steps.rotation = [&](double) {
        double turned = armDeg + 180.0;
        if (branchForm != 0)
            turned = answer == 4 ? armDeg : answer == 3 ? armDeg + 180.0 : passedDeg;
        return flex::WholeDegreesInTurn(turned);
    };
    steps.fallback = [&](std::span<Point3d> local) {
        return KDuctCore_UpdateRouteTeeBlockArms(record, shape, branchForm, whisker, circleForm,
                                                 armDeg, local[0], local[1], local[2]);
    };
    return flex::RebuildFromGroups(record, steps, localArms, rotationDeg);
}

int KDuctCore_RebuildInclineElbowBlock(host::BlockRecord& record, int shape, int branchForm,
                                       int whisker, int kind, int upDown, double armDeg,
                                       std::span<Point3d> localArms, double& rotationDeg,
                                       int armChoice, int firstSize)
{
    return RebuildIncline(record, false,
                          {shape, branchForm, whisker, kind, upDown, armDeg, armChoice, firstSize},
                          localArms, rotationDeg);
}

int KDuctCore_RebuildInclineDownElbowBlock(host::BlockRecord& record, int shape, int branchForm,
                                           int whisker, int kind, int upDown, double armDeg,
                                           std::span<Point3d> localArms, double& rotationDeg,
                                           int armChoice, int firstSize)
{
    (void)RebuildIncline(record, true,
                         {shape, branchForm, whisker, kind, upDown, armDeg, armChoice, firstSize},
                         localArms, rotationDeg);
    return 0;
}

int KDuctCore_Rebuild45ElbowBlock(host::BlockRecord& record, int shape, int branchForm, int whisker,
                                  int upDown, int swingNo, int kind, double arm1Deg, double arm2Deg,
                                  std::span<Point3d> localArms, double& rotationDeg, int swhType)
{
    flex::RegenRebuildSteps steps = InlineSteps();
    steps.calculate = [&](double& placementDeg) {
        CalcOutputs out;
        (void)KDuctCore_Calc45ElbowGeometry(shape, kind, upDown, swingNo, swhType, arm1Deg, arm2Deg,
                                            out.rep, out.groups, out.repCopy, out.sizes, out.code,
                                            placementDeg);
        return out.groups;
    };
    steps.rotation = [&](double) { return upDown != 0 ? arm1Deg : arm2Deg; };
    steps.sideRelayering = true;
    steps.fallback = [&](std::span<Point3d> local) {
        return KDuctCore_Update45ElbowBlockArms(record, shape, branchForm, whisker, upDown, swingNo,
                                                arm1Deg, arm2Deg, local[0], local[1], nullptr);
    };
    return flex::RebuildFromGroups(record, steps, localArms, rotationDeg);
}
