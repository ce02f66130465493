// Redraw functions of the 45-degree elbow and tee over the regeneration frame.
#include "tarvo/flexduct/kduct/kduct_para_writers.h"
#include "tarvo/flexduct/kduct/kregen_45_fittings.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"
#include "tarvo/flexduct/kduct/kregen_member_rebuilders.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cstddef>
#include <span>

using host::Point3d;

int KDuctCore_Redraw45ElbowBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                 int upDown, int swingNo, const Point3d& centre, double arm1Deg,
                                 double arm2Deg, Point3d& out1, Point3d& out2, int rebuild,
                                 int material, int swhType)
{
    namespace flex = tarvo::duct::flex;
    flex::RegenMember member;
    member.update = [&](host::BlockRecord& record, const host::BlockReference&,
                        std::span<Point3d> local) {
        return KDuctCore_Update45ElbowBlockArms(record, shape, branchForm, whisker, upDown, swingNo,
                                                arm1Deg, arm2Deg, local[0], local[1], nullptr);
    };
    member.rebuild = [&](host::BlockRecord& record, const host::BlockReference&,
                         std::span<Point3d> local, double& rotationDeg) {
        return KDuctCore_Rebuild45ElbowBlock(record, shape, branchForm, whisker, upDown, swingNo,
                                             material, arm1Deg, arm2Deg, local, rotationDeg,
                                             swhType);
    };
    member.write = [&](host::ObjectId record, double rotationDeg, int overwrite) {
        (void)KDuctCore_WriteSwingElbowPara(record, shape, branchForm, whisker, upDown, swingNo,
                                            material, arm1Deg, arm2Deg, 0.0, 0.0, rotationDeg,
                                            swhType, overwrite);
    };
    member.overwrite = flex::kOverwriteItems;
    flex::RegenCall call;
    call.rebuild = rebuild;
    call.position = &centre;
    call.base = &centre;
    const std::array<Point3d*, 2> outputs{&out1, &out2};
    return flex::RunRegenFrame(reference, member, call, outputs);
}

int KDuctCore_Redraw45TeeBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                               int upDown, int swingNo, double arm1Deg, double arm2Deg,
                               double arm3Deg, const Point3d& centre, Point3d& out1, Point3d& out2,
                               Point3d& out3, int rebuild, int /*unused1*/, int /*unused2*/)
{
    namespace flex = tarvo::duct::flex;
    const std::array<Point3d, 3> passed{out1, out2, out3};
    flex::RegenMember member;
    member.update = [&](host::BlockRecord& record, const host::BlockReference&,
                        std::span<Point3d> local) {
        return KDuctCore_Update45TeeBlockArms(record, shape, branchForm, whisker, upDown, swingNo,
                                              arm1Deg, arm2Deg, arm3Deg, local[0], local[1],
                                              local[2], nullptr);
    };
    // The tee's rebuild path changes nothing: the passed values come back moved by the centre.
    member.rebuild = [&](host::BlockRecord&, const host::BlockReference&, std::span<Point3d> local,
                         double& /*rotationDeg*/) {
        for (std::size_t i = 0; i < local.size(); ++i)
            local[i] = passed[i];
        return 0;
    };
    flex::RegenCall call;
    call.rebuild = rebuild;
    call.position = &centre;
    call.base = &centre;
    const std::array<Point3d*, 3> outputs{&out1, &out2, &out3};
    return flex::RunRegenFrame(reference, member, call, outputs);
}
