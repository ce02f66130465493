// The in-place redraws of the fittings along a straight run: transition, reducer, offset piece,
// vertical duct and the joint between two routes.
#include "tarvo/duct/plan/inplace_redraw.h"

#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/params/straight_writers.h"
#include "tarvo/duct/plan/fitting_block_regen.h"
#include "tarvo/duct/plan/inplace_redraw_frame.h"
#include "tarvo/duct/plan/simple_hopper.h"
#include "tarvo/duct/plan/simple_offset.h"
#include "tarvo/duct/plan/simple_route_joint.h"
#include "tarvo/duct/plan/simple_transition.h"
#include "tarvo/duct/plan/stand_duct_plan_symbols.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace {

using host::BlockRecord;
using host::BlockReference;
using host::Point3d;
using tarvo::duct::plan::kRewriteParaList;
using tarvo::duct::plan::RedrawReferenceInPlace;

// The reducer symbol's mode: 1 when the size after the reducer is not the smaller one.
int HopperSymbolMode(int shape)
{
    double w1 = 0.0, h1 = 0.0, d1 = 0.0, w2 = 0.0, h2 = 0.0, d2 = 0.0;
    DuctCore_GetCurrentSizes(w1, h1, d1, w2, h2, d2);
    int reached = 0;
    if (shape != 0)
        (void)DuctCore_CompareLength(1, w1, h1, 0.0, w2, h2, 0.0, reached);
    else
        (void)DuctCore_CompareLength(0, 0.0, 0.0, d1, 0.0, 0.0, d2, reached);
    return reached;
}

// The reducer's insertion point after its optional offset: back by the vector for the
// double-line reducer drawn with offset mode 0, forward for the symbol with offset mode 1.
Point3d OffsetHopperPosition(const Point3d& position, int representation,
                             const Point3d* offsetVector, const int* offsetMode)
{
    if (offsetVector == nullptr)
        return position;
    const int mode = offsetMode != nullptr ? *offsetMode : 0;
    Point3d moved = position;
    if (representation == 1 && mode == 0) {
        moved.x -= offsetVector->x;
        moved.y -= offsetVector->y;
        moved.z -= offsetVector->z;
    } else if (representation == 0 && mode == 1) {
        moved.x += offsetVector->x;
        moved.y += offsetVector->y;
        moved.z += offsetVector->z;
    }
    return moved;
}

}  // namespace

int DuctCore_RedrawSquareCircleBlock(host::Entity* reference, int sideFlag, int branchForm,
                                     int whisker, int kind, const Point3d& position,
                                     double directionDeg, Point3d& out1, Point3d& out2,
                                     int representation, int option1, int option2,
                                     const double* offset)
{
    Point3d* const outs[] = {&out1, &out2};
    return RedrawReferenceInPlace(
        reference, {&position, representation == 0}, outs,
        [&](BlockRecord& record, const BlockReference&, double& rotationDeg) {
            if (representation != 0)
                (void)DuctCore_RegenSquareCircleBlock(record, sideFlag, kind, 0, sideFlag, kind,
                                                      directionDeg, out1, out2, rotationDeg,
                                                      option1, option2, offset);
            else
                (void)DuctCore_RefitSimpleTransition(record, sideFlag, kind, directionDeg, out1,
                                                     out2, offset);
        },
        [&](host::ObjectId record, double rotationDeg) {
            (void)DuctCore_MakeSquareCircleDuctPara(record, sideFlag, branchForm, whisker, kind, 0,
                                                    directionDeg, out1, out2, rotationDeg,
                                                    kRewriteParaList, option1, option2);
            return 0;
        });
}

int DuctCore_RedrawHopperBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                               int reve, const Point3d& position, double arm1Deg, Point3d& out1,
                               Point3d& out2, int representation, int material, int ptcg, int hflg,
                               double hle1, double hle2, double hle3, double arm2Deg,
                               const Point3d* offsetVector, const int* offsetMode)
{
    const Point3d placed = OffsetHopperPosition(position, representation, offsetVector, offsetMode);
    Point3d* const outs[] = {&out1, &out2};
    int reversed = reve;
    return RedrawReferenceInPlace(
        reference, {&placed, representation == 0}, outs,
        [&](BlockRecord& record, const BlockReference&, double& rotationDeg) {
            if (representation != 0)
                (void)DuctCore_RegenHopperBlock(record, shape, reversed, material, ptcg, hflg, hle2,
                                                hle3, reve, arm1Deg, out1, out2, rotationDeg, hflg,
                                                hle1, hle2, hle3);
            else
                (void)DuctCore_DrawSimpleHopper(record, HopperSymbolMode(shape), arm1Deg, out1,
                                                out2, hflg, hle1, hle2, hle3, nullptr);
        },
        [&](host::ObjectId record, double rotationDeg) {
            (void)DuctCore_MakeHopperDuctPara(record, shape, branchForm, whisker, reversed,
                                              material, arm1Deg, 0.0, 0.0, rotationDeg, ptcg, hflg,
                                              hle1, hle2, hle3, arm2Deg, kRewriteParaList);
            return 0;
        });
}

int DuctCore_RedrawSModelBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                               int reve, const Point3d& position, double directionDeg,
                               Point3d& out1, Point3d& out2, int representation, int material,
                               int offsetOption, int ptcg, int hflg, double hle1, double hle2,
                               double hle3)
{
    Point3d* const outs[] = {&out1, &out2};
    int reversed = reve;
    return RedrawReferenceInPlace(
        reference, {&position, representation == 0}, outs,
        [&](BlockRecord& record, const BlockReference&, double& rotationDeg) {
            if (representation != 0)
                (void)DuctCore_RegenSModelBlock(record, shape, reversed, material, offsetOption,
                                                reve, directionDeg, out1, out2, rotationDeg);
            else
                (void)DuctCore_RefitSimpleOffset(record, directionDeg, out1, out2);
        },
        [&](host::ObjectId record, double rotationDeg) {
            (void)DuctCore_WriteSModelPara(record, shape, branchForm, whisker, reversed, material,
                                           directionDeg, 0.0, 0.0, rotationDeg, offsetOption, ptcg,
                                           hflg, hle1, hle2, hle3, kRewriteParaList);
            return 0;
        });
}

int DuctCore_RedrawStandDuctBlock(host::Entity* reference, int representation, int shape,
                                  int branchForm, int material, double arm1Deg,
                                  double singleAngleDeg, double doubleAngleDeg,
                                  const Point3d& position, int singlePlacement, int standPattern,
                                  Point3d& out1, Point3d& out2)
{
    Point3d* const outs[] = {&out1, &out2};
    return RedrawReferenceInPlace(
        reference, {&position, representation == 0}, outs,
        [&](BlockRecord& record, const BlockReference& ref, double& rotationDeg) {
            const std::wstring layer = tarvo::duct::plan::ReferenceLayerName(ref);
            rotationDeg = doubleAngleDeg;
            if (representation != 0 && singlePlacement != 0) {
                (void)DuctCore_FitStandDuctSymbol(record, shape, doubleAngleDeg, out1, out2,
                                                  standPattern, layer);
            } else if (representation != 0) {
                (void)DuctCore_FitStandDuctSection(record, shape, out1, out2);
            } else if (singlePlacement != 0) {
                (void)DuctCore_ReshapeStandDuctSymbol(record, shape, 0, arm1Deg, out1, out2,
                                                      singlePlacement, standPattern, layer);
            } else {
                (void)DuctCore_DrawSimpleStandDuct(record, shape, 0, arm1Deg, out1, out2);
                rotationDeg = singleAngleDeg;
            }
        },
        [&](host::ObjectId, double) {
            (void)DuctCore_WriteEndPara(shape, branchForm, material, arm1Deg, singleAngleDeg,
                                        doubleAngleDeg, 0.0, 0.0, kRewriteParaList);
            return 0;
        });
}

int DuctCore_RedrawRouteJointBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                   const Point3d& position, double directionDeg, Point3d& out1,
                                   Point3d& out2, int mode, int material)
{
    Point3d* const outs[] = {&out1, &out2};
    return RedrawReferenceInPlace(
        reference, {&position, mode == 0}, outs,
        [&](BlockRecord& record, const BlockReference&, double& rotationDeg) {
            (void)DuctCore_DrawSimpleRouteJoint(record, mode, directionDeg, out1, out2, nullptr);
            rotationDeg = mode != 0 ? directionDeg : 0.0;
        },
        [&](host::ObjectId record, double) {
            (void)DuctCore_WriteRouteJointPara(record, shape, branchForm, whisker, material,
                                               directionDeg, out1, out2, 0.0, kRewriteParaList);
            return 0;
        });
}
