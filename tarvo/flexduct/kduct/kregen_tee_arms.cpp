// The branch fitting's in-place updater: the tee role table at the flexible engine's arm length
// with its fine-line whisker ticks.
#include "tarvo/flexduct/kduct/kregen_tee_arms.h"

#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"
#include "tarvo/duct/plan/tee_block_arms.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

int KDuctCore_UpdateTeeBlockArms(host::BlockRecord& record, const KDuctTeeArms& tee,
                                 const host::Point3d& centre, const double (&armDeg)[3],
                                 host::Point3d (&worldArms)[3], host::Point3d (&localArms)[3])
{
    const auto& engine = tarvo::duct::flex::KDuctEngine();
    TeeArmsRequest request;
    // The duct tee's shape code 0 is the direct form; any other code draws the forked one.
    request.shapeCode = tee.form == 0 ? 0 : 1;
    request.whisker = tee.whisker;
    request.base = &centre;
    for (int i = 0; i < 3; ++i) {
        request.armDeg[i] = armDeg[i];
        request.offsets[i] = tee.offsets[i];
    }
    request.offsetSide = tee.vsNo;
    request.blockScale = tee.xScale;
    request.gapMode = tee.branchType;
    request.mirror = engine.branchReferenceSwitch != 0;
    request.mirrorAngleDeg = engine.branchReferenceAngleDeg;
    request.armLength = tarvo::duct::flex::RegenArmLength();
    request.fineTicks = true;
    host::Point3d lineEnds[3];
    if (DuctCore_UpdateTeeBlockArms(record, request, lineEnds, localArms) != 0)
        return -1;
    for (int i = 0; i < 3; ++i)
        worldArms[i] = localArms[i];
    return 0;
}
