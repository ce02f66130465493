// The route joint, S offset and transition redraws of the flexible-duct engine.
#include "tarvo/flexduct/kduct/kregen_inline_redraws.h"

#include "tarvo/flexduct/kduct/kduct_para_writers.h"
#include "tarvo/flexduct/kduct/kregen_frame.h"
#include "tarvo/flexduct/kduct/kregen_inline_updaters.h"
#include "tarvo/flexduct/kduct/kregen_member_rebuilders.h"

#include "host/db/block_record.h"
#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <array>
#include <span>

namespace {

using namespace tarvo::duct::flex;

// The joint's redraw has no material argument; its writer gets this value in that place.
constexpr int kNoMaterial = 0;

// The order of outputs has to match the updaters and rebuilders: local[0] becomes out1 and
// local[1] out2. The array lives on this function's stack, which is enough as the frame runs
// before the return.
int RunTwoEnds(host::Entity* reference, const RegenMember& member, const RegenCall& call,
               host::Point3d& out1, host::Point3d& out2)
{
    const std::array<host::Point3d*, 2> outputs{&out1, &out2};
    return RunRegenFrame(reference, member, call, outputs);
}

}  // namespace

int KDuctCore_RedrawRouteJointBlock(host::Entity* reference, int shape, int branchForm,
                                    int whisker, const host::Point3d& position,
                                    double directionDeg, host::Point3d& out1,
                                    host::Point3d& out2, int trueSize)
{
    RegenMember member;
    member.update = [&](host::BlockRecord& record, const host::BlockReference&,
                        std::span<host::Point3d> local) {
        return KDuctCore_UpdateRouteJointBlockLines(record, trueSize, directionDeg, local[0],
                                                    local[1]);
    };
    // The rotation the frame passes in is ignored: the writer gets directionDeg in both sizes,
    // whether the block or the reference carries the turn.
    member.write = [&](host::ObjectId record, double, int overwrite) {
        (void)KDuctCore_WriteRouteJointPara(record, shape, branchForm, whisker, kNoMaterial,
                                            directionDeg, 0.0, 0.0, 0.0, overwrite);
    };
    member.overwrite = kFreshList;
    RegenCall call;
    call.position = &position;
    call.base = &position;
    // Exactly one of the block and the reference carries the turn. For directionDeg 30 in true
    // size the updater leaves the band unturned and the reference stands at 30; in symbol size the
    // band is turned by 30 and the reference gets 0. Setting both would turn the joint by 60.
    call.inPlaceRotationDeg = trueSize != 0 ? directionDeg : 0.0;
    // A symbol-size end at a local 15 lies 30 from position under a display factor of 2; in true
    // size it stays at 15.
    call.inPlaceSymbolUnits = trueSize == 0;
    return RunTwoEnds(reference, member, call, out1, out2);
}

int KDuctCore_RedrawSquareCircleBlock(host::Entity* reference, int shape, int branchForm,
                                      int whisker, int type, const host::Point3d& position,
                                      double directionDeg, host::Point3d& out1,
                                      host::Point3d& out2, int rebuild, int material,
                                      int centring, int side, const double* offset)
{
    RegenMember member;
    member.update = [&](host::BlockRecord& record, const host::BlockReference&,
                        std::span<host::Point3d> local) {
        // centring and side do not go to the updater. Without the rebuild flag a change of either
        // reaches the writer alone and has no effect on the outline.
        return KDuctCore_UpdateSquareCircleBlockLines(record, shape, type, directionDeg, local[0],
                                                      local[1], offset);
    };
    member.rebuild = [&](host::BlockRecord& record, const host::BlockReference&,
                         std::span<host::Point3d> local, double& rotationDeg) {
        return KDuctCore_RebuildSquareCircleBlock(record, shape, type, centring, side,
                                                  directionDeg, offset, local, rotationDeg);
    };
    member.write = [&](host::ObjectId record, double, int overwrite) {
        (void)KDuctCore_WriteReducerPara(record, shape, branchForm, whisker, type, material,
                                         directionDeg, 0.0, 0.0, 0.0, overwrite, centring, side);
    };
    // inPlaceRotationDeg is not set, because the updater has already turned the outline inside the
    // block; only a rebuild hands back a rotation for the reference.
    RegenCall call;
    call.rebuild = rebuild;
    call.position = &position;
    call.base = &position;
    return RunTwoEnds(reference, member, call, out1, out2);
}

int KDuctCore_RedrawSModelBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                int reve, const host::Point3d& position, double directionDeg,
                                host::Point3d& out1, host::Point3d& out2, int rebuild,
                                int material, int sameSize, int ptcg, int hflg, double hle1,
                                double hle2, double hle3)
{
    RegenMember member;
    member.update = [&](host::BlockRecord& record, const host::BlockReference&,
                        std::span<host::Point3d> local) {
        // In place the symbol depends on the direction alone. shape, reve and sameSize affect the
        // drawing only through the rebuilder, so a change in them needs the rebuild flag to show;
        // ptcg, hflg and the three hle values go to the writer only.
        return KDuctCore_UpdateSModelBlockLines(record, directionDeg, local[0], local[1]);
    };
    member.rebuild = [&](host::BlockRecord& record, const host::BlockReference&,
                         std::span<host::Point3d> local, double& rotationDeg) {
        return KDuctCore_RebuildSModelBlock(record, shape, reve, material, directionDeg, sameSize,
                                            local, rotationDeg);
    };
    member.write = [&](host::ObjectId record, double, int overwrite) {
        // A copy, so that reve, which the lambdas share by reference, stays as the caller gave it
        // whatever the writer does with its argument.
        int writtenReve = reve;
        (void)KDuctCore_WriteSModelPara(record, shape, branchForm, whisker, writtenReve, material,
                                        directionDeg, 0.0, 0.0, 0.0, sameSize, ptcg, hflg, hle1,
                                        hle2, hle3, overwrite);
    };
    RegenCall call;
    call.rebuild = rebuild;
    call.position = &position;
    call.base = &position;
    return RunTwoEnds(reference, member, call, out1, out2);
}
