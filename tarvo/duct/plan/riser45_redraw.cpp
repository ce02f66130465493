// The in-place redraws of the riser-up tee and elbow and the 45-degree elbow and tee.
#include "tarvo/duct/plan/riser45_redraw.h"

#include "tarvo/duct/params/branch_writers.h"
#include "tarvo/duct/params/elbow_writers.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/plan/elbow45_symbols.h"
#include "tarvo/duct/plan/fitting_block_regen.h"
#include "tarvo/duct/plan/inplace_redraw_frame.h"
#include "tarvo/duct/plan/riser_elbow_symbols.h"
#include "tarvo/duct/plan/riser_fitting_plan_symbols.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace {

using host::BlockRecord;
using host::BlockReference;
using host::Point3d;
using tarvo::duct::plan::ArmDirection;
using tarvo::duct::plan::kRewriteParaList;
using tarvo::duct::plan::LineWeightHolder;
using tarvo::duct::plan::RedrawReferenceInPlace;

// The drawers and regenerators name the single-line program they draw; none of them reads it.
constexpr wchar_t kUpElbowProgram[] = L"SUElbow";
constexpr wchar_t kElbow45Program[] = L"S4Elbow";
constexpr wchar_t kTee45Program[] = L"S4Cheese";

}  // namespace

int DuctCore_RedrawRiserUpTeeBlock(host::Entity* reference, int shape, int branchForm, int endTick,
                                   int upDown, const Point3d& position, double arm1Deg,
                                   double arm2Deg, double arm3Deg, Point3d& out1, Point3d& out2,
                                   Point3d& out3, int pathFlag, int material, int riserOption1,
                                   int riserOption2, int swhType)
{
    Point3d* const outs[] = {&out1, &out2, &out3};
    int riserOption3 = 0;
    return RedrawReferenceInPlace(
        reference, {&position, pathFlag == 0}, outs,
        [&](BlockRecord& record, const BlockReference& ref, double& rotationDeg) {
            if (pathFlag != 0) {
                (void)DuctCore_RegenRiserUpTeeBlock(record, shape, branchForm, endTick, upDown,
                                                    material, arm1Deg, arm2Deg, arm3Deg, out1,
                                                    out2, out3, rotationDeg, riserOption1,
                                                    riserOption2, swhType, riserOption3);
                return;
            }
            int lineWeight = 0;
            (void)DuctCore_DrawSimpleRiserUpTee(record, shape, branchForm, endTick, upDown,
                                                arm1Deg, arm2Deg, arm3Deg, out1, out2, out3,
                                                LineWeightHolder(ref, lineWeight), L"");
        },
        [&](host::ObjectId record, double rotationDeg) {
            (void)DuctCore_WriteRiserUpTeePara(record, shape, branchForm, endTick, upDown,
                                               material, arm1Deg, arm2Deg, arm3Deg, 0.0, 0.0, 0.0,
                                               rotationDeg, riserOption1, riserOption2, swhType,
                                               kRewriteParaList, riserOption3);
            return 0;
        });
}

void DuctCore_RedrawRiserUpTeeFromPoints(host::Entity* reference, int shape, int branchForm,
                                         int endTick, int upDown, const Point3d& arm1End,
                                         const Point3d& centre, const Point3d& arm2End,
                                         const Point3d& arm3End, Point3d& out1, Point3d& out2,
                                         Point3d& out3, int pathFlag, int material,
                                         int riserOption1, int riserOption2, int swhType)
{
    (void)DuctCore_RedrawRiserUpTeeBlock(
        reference, shape, branchForm, endTick, upDown, centre, ArmDirection(centre, arm1End),
        ArmDirection(centre, arm2End), ArmDirection(centre, arm3End), out1, out2, out3, pathFlag,
        material, riserOption1, riserOption2, swhType);
}

int DuctCore_RedrawRiserUpElbowBlock(host::Entity* reference, int shape, int branchForm,
                                     int endTick, const Point3d& position, double armDeg,
                                     Point3d& out1, Point3d& out2, int pathFlag, int material,
                                     int upDown, int swhType, int inclineOption)
{
    Point3d* const outs[] = {&out1, &out2};
    double listAngleDeg = 0.0;
    return RedrawReferenceInPlace(
        reference, {&position, pathFlag == 0}, outs,
        [&](BlockRecord& record, const BlockReference&, double& rotationDeg) {
            if (pathFlag != 0) {
                (void)DuctCore_RegenInclineElbowBlock(record, shape, kUpElbowProgram, endTick,
                                                      material, upDown, armDeg, out1, out2,
                                                      rotationDeg, swhType, inclineOption);
                listAngleDeg = rotationDeg;
                return;
            }
            // This symbol drawer takes no line weight, so the rebuild has none to hand it.
            (void)DuctCore_DrawRiserUpElbowSymbol(record, shape, kUpElbowProgram, endTick,
                                                  armDeg, out1, out2);
            listAngleDeg = DuctCore_GetInclineUpAngle(shape, upDown, armDeg);
        },
        [&](host::ObjectId record, double) {
            (void)DuctCore_WriteInclineUpElbowPara(record, shape, branchForm, endTick, material,
                                                   upDown, armDeg, out1, out2, listAngleDeg,
                                                   swhType, kRewriteParaList, inclineOption);
            return 0;
        });
}

void DuctCore_RedrawRiserUpElbowFromPoints(host::Entity* reference, int shape, int branchForm,
                                           int endTick, int selector, const Point3d& arm1End,
                                           const Point3d& centre, const Point3d& arm2End,
                                           Point3d& out1, Point3d& out2, int pathFlag,
                                           int material, int swhType, int inclineOption)
{
    const double armDeg = ArmDirection(centre, selector != 0 ? arm1End : arm2End);
    (void)DuctCore_RedrawRiserUpElbowBlock(reference, shape, branchForm, endTick, centre, armDeg,
                                           out1, out2, pathFlag, material, selector, swhType,
                                           inclineOption);
}

int DuctCore_Redraw45ElbowBlock(host::Entity* reference, int shape, int branchForm, int endTick,
                                int upDown, int swingNo, const Point3d& position, double arm1Deg,
                                double arm2Deg, Point3d& out1, Point3d& out2, int pathFlag,
                                int material, int swhType)
{
    Point3d* const outs[] = {&out1, &out2};
    return RedrawReferenceInPlace(
        reference, {&position, pathFlag == 0}, outs,
        [&](BlockRecord& record, const BlockReference& ref, double& rotationDeg) {
            if (pathFlag != 0) {
                (void)DuctCore_Regen45ElbowBlock(record, shape, kElbow45Program, endTick, upDown,
                                                 swingNo, material, arm1Deg, arm2Deg, out1, out2,
                                                 rotationDeg, swhType);
                return;
            }
            int lineWeight = 0;
            (void)DuctCore_Draw45ElbowSymbol(record, shape, kElbow45Program, endTick, upDown, swingNo,
                                             arm1Deg, arm2Deg, out1, out2,
                                             LineWeightHolder(ref, lineWeight),
                                             tarvo::duct::plan::ReferenceLayerId(ref, record));
        },
        [&](host::ObjectId record, double rotationDeg) {
            double doubleAngleDeg = rotationDeg;
            (void)DuctCore_Write45ElbowPara(record, shape, branchForm, endTick, upDown, swingNo,
                                            material, arm1Deg, arm2Deg, out1, out2, doubleAngleDeg,
                                            swhType, kRewriteParaList);
            return 0;
        });
}

int DuctCore_Redraw45TeeBlock(host::Entity* reference, int shape, int branchForm, int endTick,
                              int upDown, int swingNo, double arm1Deg, double arm2Deg,
                              double arm3Deg, const Point3d& position, Point3d& out1,
                              Point3d& out2, Point3d& out3, int pathFlag)
{
    (void)branchForm;  // the tee writes no parameter list, the only reader of the branch form
    Point3d* const outs[] = {&out1, &out2, &out3};
    return RedrawReferenceInPlace(
        reference, {&position, pathFlag == 0}, outs,
        [&](BlockRecord& record, const BlockReference& ref, double&) {
            if (pathFlag != 0)
                return;
            int lineWeight = 0;
            (void)DuctCore_Draw45TeeSymbol(record, shape, kTee45Program, endTick, upDown, swingNo,
                                           arm1Deg, arm2Deg, arm3Deg, out1, out2, out3,
                                           LineWeightHolder(ref, lineWeight));
        },
        [](host::ObjectId, double) { return 0; });
}
