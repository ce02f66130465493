// Redraw functions of the riser tees over the regeneration frame.
#include "kxcomn/data/points_angles.h"
#include "tarvo/flexduct/kduct/kduct_para_writers.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"
#include "tarvo/flexduct/kduct/kregen_riser_tees.h"
#include "tarvo/flexduct/kduct/kregen_member_rebuilders.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/geom/point_vector.h"

#include <array>
#include <span>

namespace {

namespace flex = tarvo::duct::flex;
using host::Point3d;

struct RiserTeeCall {
    int shape, branchForm, whisker, upDown;
    const Point3d& centre;
    std::array<double, 3> armDeg;
    int rebuild, material, firstFlag, ptcg, swhType;
};

using RiserTeeWriter = int (*)(host::ObjectId, int, int, int, int, int, double, double, double,
                               double, double, double, double, int, int, int, int, int&);

int RedrawRiserTee(host::Entity* reference, bool up, const RiserTeeCall& c, Point3d& out1,
                   Point3d& out2, Point3d& out3)
{
    // The downward updater computes no ends: the caller's values stand in for them.
    const std::array<Point3d, 3> passed{out1, out2, out3};
    flex::RegenMember member;
    member.update = [&](host::BlockRecord& record, const host::BlockReference&,
                        std::span<Point3d> local) {
        const auto& [a1, a2, a3] = c.armDeg;
        if (up)
            return KDuctCore_UpdateRiserUpTeeBlockArms(record, c.shape, c.whisker, c.upDown, a1, a2,
                                                       a3, local[0], local[1], local[2]);
        for (std::size_t i = 0; i < local.size(); ++i)
            local[i] = passed[i];
        return KDuctCore_UpdateRiserDownTeeBlockArms(record, c.shape, c.whisker, c.upDown, a1, a2,
                                                     a3, local[0], local[1], local[2], nullptr);
    };
    member.rebuild = [&](host::BlockRecord& record, const host::BlockReference&,
                         std::span<Point3d> local, double& rotationDeg) {
        KDuctRiserTeeRebuild tee;
        tee.shape = c.shape, tee.branchForm = c.branchForm, tee.whisker = c.whisker;
        tee.kind = c.material, tee.upDown = c.upDown;
        for (int i = 0; i < 3; ++i)
            tee.armDeg[i] = c.armDeg[i];
        tee.firstFlag = c.firstFlag, tee.ptcg = c.ptcg;
        return up ? KDuctCore_RebuildRiserUpTeeBlock(record, tee, local, rotationDeg)
                  : KDuctCore_RebuildRiserDownTeeBlock(record, tee, local, rotationDeg);
    };
    const RiserTeeWriter writer =
        up ? KDuctCore_WriteRiserUpTeePara : KDuctCore_WriteRiserDownTeePara;
    member.write = [&](host::ObjectId record, double rotationDeg, int overwrite) {
        int branchKind = 0;
        (void)writer(record, c.shape, c.branchForm, c.whisker, c.upDown, c.material, c.armDeg[0],
                     c.armDeg[1], c.armDeg[2], 0.0, 0.0, 0.0, rotationDeg, c.firstFlag, c.ptcg,
                     c.swhType, overwrite, branchKind);
    };
    member.overwrite = flex::kOverwriteItems;
    flex::RegenCall call;
    call.rebuild = c.rebuild;
    call.position = &c.centre;
    call.base = &c.centre;
    const std::array<Point3d*, 3> outputs{&out1, &out2, &out3};
    return flex::RunRegenFrame(reference, member, call, outputs);
}

std::array<double, 3> ArmDirections(const Point3d& centre, const Point3d& arm1, const Point3d& arm2,
                                    const Point3d& arm3)
{
    return {RootComn_Get2PointAngle(arm1, centre), RootComn_Get2PointAngle(arm2, centre),
            RootComn_Get2PointAngle(arm3, centre)};
}

// The values an entry hands on unchanged, and its points: arm 1, centre, arm 2, arm 3.
struct EntryValues {
    int shape, branchForm, upDown, rebuild, material, firstFlag, ptcg, swhType;
};

void RedrawRiserTeeAtPoints(host::Entity* reference, bool up, const EntryValues& v,
                            const std::array<Point3d, 4>& points, Point3d& out1, Point3d& out2,
                            Point3d& out3)
{
    const auto& [arm1, centre, arm2, arm3] = points;
    (void)RedrawRiserTee(reference, up,
                         {v.shape, v.branchForm, KDuctCore_WhiskerFlag(), v.upDown, centre,
                          ArmDirections(centre, arm1, arm2, arm3), v.rebuild, v.material,
                          v.firstFlag, v.ptcg, v.swhType},
                         out1, out2, out3);
}

}  // namespace

int KDuctCore_RedrawRiserDownTeeBlock(host::Entity* reference, int shape, int branchForm,
                                      int whisker, int upDown, const Point3d& centre,
                                      double arm1Deg, double arm2Deg, double arm3Deg, Point3d& out1,
                                      Point3d& out2, Point3d& out3, int rebuild, int material,
                                      int firstFlag, int ptcg, int swhType)
{
    return RedrawRiserTee(reference, false,
                          {shape,
                           branchForm,
                           whisker,
                           upDown,
                           centre,
                           {arm1Deg, arm2Deg, arm3Deg},
                           rebuild,
                           material,
                           firstFlag,
                           ptcg,
                           swhType},
                          out1, out2, out3);
}

int KDuctCore_RedrawRiserUpTeeBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                    int upDown, const Point3d& centre, double arm1Deg,
                                    double arm2Deg, double arm3Deg, Point3d& out1, Point3d& out2,
                                    Point3d& out3, int rebuild, int material, int firstFlag,
                                    int ptcg, int swhType)
{
    return RedrawRiserTee(reference, true,
                          {shape,
                           branchForm,
                           whisker,
                           upDown,
                           centre,
                           {arm1Deg, arm2Deg, arm3Deg},
                           rebuild,
                           material,
                           firstFlag,
                           ptcg,
                           swhType},
                          out1, out2, out3);
}

void KDuctCore_RedrawRiserDownTeeAtPoints(host::Entity* reference, int shape, int branchForm,
                                          int /*unused*/, int upDown, const Point3d& arm1,
                                          const Point3d& centre, const Point3d& arm2,
                                          const Point3d& arm3, Point3d& out1, Point3d& out2,
                                          Point3d& out3, int rebuild, int material, int firstFlag,
                                          int ptcg, int swhType)
{
    RedrawRiserTeeAtPoints(reference, false,
                           {shape, branchForm, upDown, rebuild, material, firstFlag, ptcg, swhType},
                           {arm1, centre, arm2, arm3}, out1, out2, out3);
}

void KDuctCore_RedrawRiserUpTeeAtPoints(host::Entity* reference, int shape, int branchForm,
                                        int /*unused*/, int upDown, const Point3d& arm1,
                                        const Point3d& centre, const Point3d& arm2,
                                        const Point3d& arm3, Point3d& out1, Point3d& out2,
                                        Point3d& out3, int rebuild, int material, int firstFlag,
                                        int ptcg, int swhType)
{
    RedrawRiserTeeAtPoints(reference, true,
                           {shape, branchForm, upDown, rebuild, material, firstFlag, ptcg, swhType},
                           {arm1, centre, arm2, arm3}, out1, out2, out3);
}
