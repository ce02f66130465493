// The rebuild path of the flexible-duct fitting blocks, and the branch fitting's rebuilder.
#include "tarvo/flexduct/kduct/kregen_rebuild.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/flexduct/kduct/kduct_calculator_entries.h"
#include "tarvo/flexduct/kduct/kduct_end_lines.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"
#include "tarvo/flexduct/kduct/kregen_group_refit.h"
#include "tarvo/flexduct/kduct/kregen_tee_arms.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <cstddef>
#include <span>
#include <string>

namespace tarvo::duct::flex {

int RebuildFromGroups(host::BlockRecord& record, const RegenRebuildSteps& steps,
                      std::span<host::Point3d> local, double& rotationDeg)
{
    if (steps.resetOrigin)
        (void)record.SetOrigin(host::Point3d(0.0, 0.0, 0.0));
    double calculatedDeg = 0.0;
    KXGroup* groups = steps.calculate ? steps.calculate(calculatedDeg) : nullptr;
    int result = 0;
    if (groups != nullptr) {
        std::vector<host::Point3d> points;
        result = KDuctCore_AppendGroupsToBlock(record, groups, points);
        if (steps.takeArms)
            steps.takeArms(points, local);
        rotationDeg = steps.rotation ? steps.rotation(calculatedDeg) : calculatedDeg;
        const double turnDeg = steps.turnByReported ? rotationDeg : calculatedDeg;
        if (turnDeg != 0.0) {
            const host::Point3d centre(0.0, 0.0, 0.0);
            for (host::Point3d& point : local)
                (void)RootComn_2PointRotation(centre, point, turnDeg);
        }
        if (steps.afterTurn)
            steps.afterTurn(points, local);
        if (steps.sideRelayering)
            (void)KDuctCore_ParkEndLines(record);
    } else {
        result = steps.fallback ? steps.fallback(local) : 0;
        rotationDeg = 0.0;
    }
    KXFreeGroupAll(&groups);
    return result;
}

void TakePointsInOrder(const std::vector<host::Point3d>& points, std::span<host::Point3d> local)
{
    if (points.size() < local.size())
        return;
    for (std::size_t i = 0; i < local.size(); ++i)
        local[i] = points[i];
}

double BelowFullTurn(double angleDeg)
{
    const double turned = std::fmod(angleDeg, 360.0);
    return turned < 0.0 ? turned + 360.0 : turned;
}

}  // namespace tarvo::duct::flex

namespace {

// Each arm takes the point whose direction from the centre, in whole degrees, is the arm's own;
// an arm no point matches keeps its end.
void MatchArmPoints(const host::Point3d& centre, const double (&armDeg)[3],
                    std::span<host::Point3d> arms)
{
    const host::Point3d found[3] = {arms[0], arms[1], arms[2]};
    for (int arm = 0; arm < 3; ++arm) {
        const double wanted = tarvo::duct::flex::WholeDegreesInTurn(armDeg[arm]);
        for (const host::Point3d& point : found) {
            if (tarvo::duct::flex::WholeDegreesInTurn(RootComn_Get2PointAngle(point, centre)) ==
                wanted) {
                arms[arm] = point;
                break;
            }
        }
    }
}

}  // namespace

int KDuctCore_RebuildCheeseBlock(host::BlockRecord& record, int shape, int form, int kind,
                                 const host::Point3d& centre, const double (&armDeg)[3],
                                 host::Point3d (&localArms)[3], double& rotationDeg,
                                 int roundBranch, int teeKind, int branchType)
{
    namespace flex = tarvo::duct::flex;
    flex::RegenRebuildSteps steps;
    steps.calculate = [&](double& placementDeg) {
        int rep = 0;
        int repCopy = 0;
        KXGroup* groups = nullptr;
        tarvo::duct::FittingSizeRecord sizes;
        std::wstring code;
        double arms[3] = {armDeg[0], armDeg[1], armDeg[2]};
        (void)KDuctCore_CalcTeeGeometry(shape, form, kind, 0, rep, groups, repCopy, sizes, code,
                                        arms[0], arms[1], arms[2], placementDeg, roundBranch,
                                        teeKind);
        return groups;
    };
    steps.takeArms = [](const std::vector<host::Point3d>& points, std::span<host::Point3d> local) {
        if (points.size() < local.size())
            return;
        local[0] = points[0];
        local[1] = points[2];
        local[2] = points[1];
    };
    steps.afterTurn = [&](const std::vector<host::Point3d>& points,
                          std::span<host::Point3d> local) {
        if (points.size() > 2)
            MatchArmPoints(centre, armDeg, local);
    };
    steps.fallback = [&](std::span<host::Point3d>) {
        KDuctTeeArms tee;
        tee.form = form;
        tee.whisker = flex::KDuctEngine().whiskerFlag;
        tee.branchType = branchType;
        host::Point3d world[3];
        return KDuctCore_UpdateTeeBlockArms(record, tee, centre, armDeg, world, localArms);
    };
    return flex::RebuildFromGroups(record, steps, localArms, rotationDeg);
}
