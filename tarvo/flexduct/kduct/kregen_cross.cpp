// The flexible-duct cross over the plan cross's role table, with the flexible-duct engine's arm
// length, fine-line ticks on three arms and its own frame.
#include "tarvo/flexduct/kduct/kregen_cross.h"

#include "tarvo/flexduct/kduct/kduct_para_writers.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"
#include "tarvo/flexduct/kduct/kregen_member_rebuilders.h"
#include "tarvo/duct/plan/cross_block_arms.h"
#include "tarvo/duct/plan/inplace_redraw_frame.h"

#include "kxcomn/data/points_angles.h"

#include "host/db/block_record.h"
#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <array>
#include <span>

namespace {

// The cross ticks arms 1 to 3 only, as it always has: readers of stored crosses expect no tick
// across arm 4.
constexpr int kTickedCrossArms = 3;

}  // namespace

int KDuctCore_UpdateCrossBlockArms(host::BlockRecord& record, int branchForm, int whisker,
                                   const double (&armDeg)[4], host::Point3d (&ends)[4])
{
    CrossArmsRequest request;
    request.shapeCode = branchForm;
    request.whisker = whisker;
    request.base = host::Point3d(0.0, 0.0, 0.0);
    for (int i = 0; i < 4; ++i)
        request.armDeg[i] = armDeg[i];
    request.doubleLine = tarvo::duct::flex::KDuctEngine().crossFormSwitch != 0;
    request.armLength = tarvo::duct::flex::RegenArmLength();
    request.tickedArms = kTickedCrossArms;
    request.fineLineTicks = true;
    // The switch-off bends start at arm 1's end: computed here rather than taken from whatever
    // the caller's points held.
    RootComn_PointRotation2(request.base, request.armLength, armDeg[0], ends[0]);
    ends[0].z = 0.0;
    host::Point3d lineEnds[4];
    return DuctCore_UpdateCrossBlockArms(record, request, lineEnds, ends);
}

int KDuctCore_RedrawCrossBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                               const host::Point3d& centre, const double (&armDeg)[4],
                               host::Point3d (&outs)[4], int material, int rebuild)
{
    using namespace tarvo::duct::flex;
    RegenMember member;
    member.update = [&](host::BlockRecord& record, const host::BlockReference&,
                        std::span<host::Point3d> local) {
        host::Point3d ends[4];
        for (int i = 0; i < 4; ++i)
            ends[i] = local[i];
        const int result = KDuctCore_UpdateCrossBlockArms(record, branchForm, whisker, armDeg, ends);
        for (int i = 0; i < 4; ++i)
            local[i] = ends[i];
        return result;
    };
    member.rebuild = [&](host::BlockRecord& record, const host::BlockReference&,
                         std::span<host::Point3d> local, double& rotationDeg) {
        return KDuctCore_RebuildCrossBlock(record, shape, branchForm, whisker, material, armDeg,
                                           local, rotationDeg);
    };
    member.write = [&](host::ObjectId record, double, int overwrite) {
        (void)KDuctCore_WriteFourWayPara(record, shape, branchForm, whisker, material, armDeg[0],
                                         armDeg[1], armDeg[2], armDeg[3], 0.0, 0.0, 0.0, 0.0, 0.0,
                                         overwrite);
    };
    RegenCall call;
    call.rebuild = rebuild;
    call.base = &centre;
    const std::array<host::Point3d*, 4> outputs{&outs[0], &outs[1], &outs[2], &outs[3]};
    return RunRegenFrame(reference, member, call, outputs);
}

void KDuctCore_RedrawCrossAtPoints(host::Entity* reference, int shape, int branchForm, int whisker,
                                   const host::Point3d& arm1, const host::Point3d& centre,
                                   const host::Point3d& arm2, const host::Point3d& arm3,
                                   const host::Point3d& arm4, host::Point3d (&outs)[4],
                                   int material, int rebuild)
{
    using tarvo::duct::plan::ArmDirection;
    const double armDeg[4] = {ArmDirection(centre, arm1), ArmDirection(centre, arm2),
                              ArmDirection(centre, arm3), ArmDirection(centre, arm4)};
    (void)KDuctCore_RedrawCrossBlock(reference, shape, branchForm, whisker, centre, armDeg, outs,
                                     material, rebuild);
}
