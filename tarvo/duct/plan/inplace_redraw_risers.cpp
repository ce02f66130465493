// The in-place redraws of the fittings at a vertical duct: riser elbows, the route's tee at a
// vertical duct, the incline elbow, and the tee and elbow turning down into a riser.
#include "tarvo/duct/plan/inplace_redraw.h"

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/params/branch_writers.h"
#include "tarvo/duct/params/elbow_writers.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/plan/fitting_block_regen.h"
#include "tarvo/duct/plan/inplace_redraw_frame.h"
#include "tarvo/duct/plan/riser_elbow_symbols.h"
#include "tarvo/duct/plan/riser_fitting_plan_symbols.h"
#include "tarvo/duct/plan/simple_riser_elbow.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <string>

namespace {

using host::BlockRecord;
using host::BlockReference;
using host::Point3d;
using tarvo::duct::plan::ArmDirection;
using tarvo::duct::plan::kRewriteParaList;
using tarvo::duct::plan::RedrawReferenceInPlace;

// Redraws riser fittings by handing RedrawReferenceInPlace a draw and a write callback. draw picks
// the regenerator when representation is set and the single-line symbol otherwise; write then
// stores the parameter list with the angle draw settled on, before the frame turns the reference
// and converts the connection points. Values that both callbacks need live in the enclosing
// function and are captured by reference. The entries that take points reduce them to arm
// directions and forward to the entries that take angles.
constexpr wchar_t kRiserUpElbowCode[] = L"SUElbow";
constexpr wchar_t kRiserDownElbowCode[] = L"SDElbow";

// 2 when the incline elbow runs along the drag's start direction or against it, else 1 when
// the duct changes size across it, else 0.
int InclineSizeChange(double roundedDirectionDeg)
{
    // The start direction is rounded the same way as the argument, so both are whole degrees and
    // the exact comparisons below are reliable. A start of 270.2 and a direction of 89.7 become
    // 270 and 90, differ by 180 and give 2.
    const double start = KxComn_C4O5I(tarvo::duct::DuctEngine().dragState.startDirectionDeg);
    const double difference = std::fabs(roundedDirectionDeg - start);
    // Running along the drag line takes precedence: the sizes are not looked at in that case, so a
    // size change there still gives 2.
    if (difference == 0.0 || difference == 180.0)
        return 2;
    double w1 = 0.0, h1 = 0.0, d1 = 0.0, w2 = 0.0, h2 = 0.0, d2 = 0.0;
    DuctCore_GetCurrentSizes(w1, h1, d1, w2, h2, d2);
    // Width and height decide here; the two diameters are fetched because the call returns the
    // sizes together, and they play no part in the result.
    return w1 != w2 || h1 != h2 ? 1 : 0;
}

}  // namespace

// The null position keeps the reference where it stands. In the symbol branch nothing sets the
// rotation, so it stays 0 and the reference loses any turn it had; armDeg is passed to the symbol
// drawer, and the turn has to come from the lines drawn inside the block.
int DuctCore_RedrawRiserElbowBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                   int material, int upDown, int elbowOption, double armDeg,
                                   Point3d& out1, Point3d& out2, int representation)
{
    // The order does not matter to the frame, which scales and shifts every listed point alike. A
    // point left out of this array would stay in block coordinates.
    Point3d* const outs[] = {&out1, &out2};
    // Both callbacks run before this call returns, which is why they may capture the parameters
    // and locals by reference.
    return RedrawReferenceInPlace(
        reference, {nullptr, representation == 0}, outs,
        [&](BlockRecord& record, const BlockReference&, double& rotationDeg) {
            if (representation != 0)
                (void)DuctCore_RegenRiserElbowBlock(record, shape, branchForm, whisker, material,
                                                    upDown, elbowOption, armDeg, out1, out2,
                                                    rotationDeg);
            else
                (void)DuctCore_RefitRiserElbowSymbol(record, shape, branchForm, whisker, upDown,
                                                     armDeg, out1, out2);
        },
        [&](host::ObjectId record, double) {
            (void)DuctCore_WriteElbowPara(record, shape, branchForm, whisker, material, upDown,
                                          elbowOption, armDeg, 0.0, 0.0, 0.0, kRewriteParaList);
            // The writer's own result is dropped and 0 is returned, so a failed write does not
            // stop the reference from being turned. The -1 of this redraw can then come from the
            // frame's checks alone.
            return 0;
        });
}

int DuctCore_RedrawRouteTeeBlock(host::Entity* reference, int shape, int branchForm, int whisker,
                                 int material, int upDown, double armDeg, Point3d& out1,
                                 Point3d& out2, Point3d& out3, int representation, int riserOption)
{
    Point3d* const outs[] = {&out1, &out2, &out3};
    return RedrawReferenceInPlace(
        reference, {nullptr, representation == 0}, outs,
        [&](BlockRecord& record, const BlockReference& ref, double& rotationDeg) {
            // The rotation goes in as the current angle and is read back after the call as the new
            // one. The frame starts it at 0, so without this assignment the arm would be measured
            // against an unturned block. The symbol branch leaves it at 0.
            if (representation != 0) {
                // The calculator measures the arm against the way the block stands now.
                rotationDeg = KxceComn_RadToDeg(ref.RotationRad());
                (void)DuctCore_RegenRouteTeeBlock(record, shape, branchForm, whisker, material,
                                                  upDown, armDeg, out1, out2, out3, rotationDeg,
                                                  riserOption);
            } else {
                (void)DuctCore_RefitRiserTeeSymbol(record, shape, branchForm, whisker, upDown,
                                                   armDeg, out1, out2, out3);
            }
        },
        [&](host::ObjectId record, double rotationDeg) {
            // The list receives the angle that draw left: the regenerator's rotation, or 0 for the
            // symbol. It is not yet rounded to three decimals.
            double doubleAngleDeg = rotationDeg;
            (void)DuctCore_WriteTeePara(record, shape, branchForm, whisker, material, upDown, 0.0,
                                        armDeg, 0.0, 0.0, 0.0, doubleAngleDeg, riserOption,
                                        kRewriteParaList);
            return 0;
        });
}

int DuctCore_RedrawInclineElbowBlock(host::Entity* reference, int shape, int branchForm,
                                     int whisker, int upDown, double directionDeg, Point3d& out1,
                                     Point3d& out2, int representation, int material, int swhType)
{
    // The whole-degree direction is used from here on by the regenerators, the symbol and the
    // writer alike, so block and list agree: 44.6 is drawn and stored as 45.
    const double direction = KxComn_C4O5I(directionDeg);
    // The symbol has no use for the size-change flag, so engine sizes and drag state are not read
    // for it and the list gets 0.
    const int sizeChange = representation != 0 ? InclineSizeChange(direction) : 0;
    Point3d* const outs[] = {&out1, &out2};
    return RedrawReferenceInPlace(
        reference, {nullptr, representation == 0}, outs,
        [&](BlockRecord& record, const BlockReference& ref, double& rotationDeg) {
            // The regenerators are given a fixed elbow code in the place of branchForm, which
            // reaches only the symbol drawer and the writer. The choice made here by upDown has to
            // match the choice of writer below.
            if (representation != 0 && upDown == 0)
                (void)DuctCore_RegenInclineElbowBlock(record, shape, kRiserUpElbowCode, whisker,
                                                      material, upDown, direction, out1, out2,
                                                      rotationDeg, swhType, sizeChange);
            else if (representation != 0)
                (void)DuctCore_RegenRiserDownElbowBlock(record, shape, kRiserDownElbowCode,
                                                        whisker, material, upDown, direction, out1,
                                                        out2, rotationDeg, swhType, sizeChange);
            else
                (void)DuctCore_DrawSimpleRiserElbow(
                    record, shape, branchForm, whisker, upDown, direction, out1, out2, nullptr,
                    tarvo::duct::plan::ReferenceLayerId(ref, record));
        },
        [&](host::ObjectId record, double rotationDeg) {
            // The two writers share one signature, so the pointer can hold either. out1 and out2
            // are still in block coordinates here, because the frame converts them after write
            // returns; the list therefore does not hold drawing coordinates.
            auto* write = upDown != 0 ? &DuctCore_WriteInclineDownElbowPara
                                      : &DuctCore_WriteInclineUpElbowPara;
            (void)write(record, shape, branchForm, whisker, material, upDown, direction, out1,
                        out2, rotationDeg, swhType, kRewriteParaList, sizeChange);
            return 0;
        });
}

// Unlike the redraws above, this one passes a position, so the reference moves there and the
// connection points are shifted by that new position.
int DuctCore_RedrawRiserDownTeeBlock(host::Entity* reference, int shape, int branchForm,
                                     int whisker, int upDown, const Point3d& position,
                                     double arm1Deg, double arm2Deg, double arm3Deg, Point3d& out1,
                                     Point3d& out2, Point3d& out3, int representation,
                                     int material, int riserOption1, int riserOption2, int swhType)
{
    Point3d* const outs[] = {&out1, &out2, &out3};
    // Declared outside the callbacks so that draw and write work on the same variable. The symbol
    // branch does not use it, and the list then gets 0.
    int riserOption3 = 0;
    return RedrawReferenceInPlace(
        reference, {&position, representation == 0}, outs,
        [&](BlockRecord& record, const BlockReference& ref, double& rotationDeg) {
            if (representation != 0)
                (void)DuctCore_RegenRiserDownTeeBlock(
                    record, shape, branchForm, whisker, upDown, material, arm1Deg, arm2Deg,
                    arm3Deg, out1, out2, out3, rotationDeg, riserOption1, riserOption2, swhType,
                    riserOption3);
            else
                (void)DuctCore_DrawSimpleRiserDownTee(
                    record, shape, branchForm, whisker, upDown, arm1Deg, arm2Deg, arm3Deg, out1,
                    out2, out3, nullptr, ref.Layer());
        },
        [&](host::ObjectId record, double rotationDeg) {
            (void)DuctCore_WriteRiserDownTeePara(record, shape, branchForm, whisker, upDown,
                                                 material, arm1Deg, arm2Deg, arm3Deg, 0.0, 0.0,
                                                 0.0, rotationDeg, riserOption1, riserOption2,
                                                 swhType, kRewriteParaList, riserOption3);
            return 0;
        });
}

// The arm points serve only to give directions; their distance from the centre has no effect on
// the redraw. The centre becomes the reference's position. The status is dropped, so a caller that
// must know whether the redraw took place has to use the entry with angles.
void DuctCore_RedrawRiserDownTeeFromPoints(host::Entity* reference, int shape, int branchForm,
                                           int whisker, int upDown, const Point3d& centre,
                                           const Point3d& arm1, const Point3d& arm2,
                                           const Point3d& arm3, Point3d& out1, Point3d& out2,
                                           Point3d& out3, int representation, int material,
                                           int riserOption1, int riserOption2, int swhType)
{
    (void)DuctCore_RedrawRiserDownTeeBlock(
        reference, shape, branchForm, whisker, upDown, centre, ArmDirection(centre, arm1),
        ArmDirection(centre, arm2), ArmDirection(centre, arm3), out1, out2, out3, representation,
        material, riserOption1, riserOption2, swhType);
}

// The direction is used as given, without the whole-degree rounding of the incline elbow.
// inclineOption takes the argument place that the incline elbow fills with its size-change flag,
// but here the caller decides it.
int DuctCore_RedrawRiserDownElbowBlock(host::Entity* reference, int shape, int branchForm,
                                       int whisker, int upDown, const Point3d& position,
                                       double directionDeg, Point3d& out1, Point3d& out2,
                                       int representation, int material, int swhType,
                                       int inclineOption)
{
    Point3d* const outs[] = {&out1, &out2};
    // The angle for the list is kept apart from the rotation, since the two differ for the symbol.
    // draw sets it in both branches before write reads it.
    double listAngleDeg = 0.0;
    return RedrawReferenceInPlace(
        reference, {&position, representation == 0}, outs,
        [&](BlockRecord& record, const BlockReference& ref, double& rotationDeg) {
            if (representation != 0) {
                (void)DuctCore_RegenRiserDownElbowBlock(record, shape, kRiserDownElbowCode,
                                                        whisker, material, upDown, directionDeg,
                                                        out1, out2, rotationDeg, swhType,
                                                        inclineOption);
                listAngleDeg = rotationDeg;
            } else {
                // The named copy keeps the characters behind c_str() alive until the drawer
                // returns.
                const std::wstring layer = ref.Layer();
                (void)DuctCore_DrawRiserDownElbowSymbol(record, shape, kRiserDownElbowCode,
                                                        whisker, directionDeg, out1, out2, nullptr,
                                                        layer.c_str());
                // The reference itself is turned by 0 here, as rotationDeg is left alone.
                // Assigning this angle to rotationDeg instead would turn the block as well as the
                // symbol already drawn with directionDeg.
                listAngleDeg = DuctCore_GetInclineDownAngle(shape, upDown, directionDeg);
            }
        },
        [&](host::ObjectId record, double) {
            (void)DuctCore_WriteInclineDownElbowPara(record, shape, branchForm, whisker, material,
                                                     upDown, directionDeg, out1, out2,
                                                     listAngleDeg, swhType, kRewriteParaList,
                                                     inclineOption);
            return 0;
        });
}

void DuctCore_RedrawRiserDownElbowFromPoints(host::Entity* reference, int shape, int branchForm,
                                             int whisker, int upDown, int sideFlag,
                                             const Point3d& centre, const Point3d& arm1,
                                             const Point3d& arm2, Point3d& out1, Point3d& out2,
                                             int representation, int material, int swhType,
                                             int inclineOption)
{
    // Only the chosen arm is measured; the other point has no influence on the result. With
    // sideFlag 0 that is arm1, with any other value arm2.
    const double directionDeg = ArmDirection(centre, sideFlag != 0 ? arm2 : arm1);
    (void)DuctCore_RedrawRiserDownElbowBlock(reference, shape, branchForm, whisker, upDown, centre,
                                             directionDeg, out1, out2, representation, material,
                                             swhType, inclineOption);
}
