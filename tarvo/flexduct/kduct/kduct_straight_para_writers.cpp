// The flexible-duct parameter writers of the pieces along a straight run: the hopper, the offset,
// the shape transition, the joint between two routes and the stand duct.
#include "tarvo/flexduct/kduct/kduct_para_writers.h"

#include "kxcomn/data/points_angles.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_para_layouts.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/base/numbers.h"
#include "host/base/text.h"


namespace tarvo::duct::flex {
namespace {

namespace res = tarvo::res;

// The hopper's and the offset's double-line angle: ARM1, turned by 180 for a reversed
// rectangular piece and for a round one that is not reversed, below 360.
double ReducerAngle(int shape, int reve, double arm1Deg)
{
    const bool turned = (reve != 0 && shape != 0) || (reve == 0 && shape == 0);
    return OnceBelow360(turned ? arm1Deg + 180.0 : arm1Deg);
}

double OrGiven(double calculated, double given)
{
    return calculated != 0.0 ? calculated : given;
}

}  // namespace
}  // namespace tarvo::duct::flex

namespace flex = tarvo::duct::flex;
namespace layout = tarvo::duct::flex::layout;
namespace res = tarvo::res;

int KDuctCore_WriteHopperPara(host::ObjectId, int shape, int direct, int whisker, int& reve,
                              int material, double arm1Deg, double, double, double, int ptcg,
                              int hflg, double hle1, double hle2, double hle3, double arm2Deg,
                              int update)
{
    flex::ParaCalcArgs args = flex::ParaArgs(shape, direct, material);
    args.ptcg = ptcg;
    args.hflg = hflg;
    args.hle2 = hle2;
    args.hle3 = hle3;
    flex::ParaFitting io;
    io.armDeg[0] = arm1Deg;
    io.reve = reve;
    flex::RunParaCalculator(flex::ParaFamily::Hopper, args, io);
    reve = io.reve;
    const double angle = flex::ReducerAngle(shape, reve, arm1Deg);
    host::Point3d offset = io.offset;
    if (angle != 0.0)
        (void)RootComn_2PointRotation(host::Point3d(0.0, 0.0, 0.0), offset, angle);
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRectHopper, res::kPartRoundHopper,
                              res::kSingleProgramHopper, direct, whisker);
    values.armDeg[0] = arm1Deg;
    values.armDeg[1] = arm2Deg != 0.0 ? arm2Deg : io.arm2Deg;
    values.reve = reve;
    values.ptcg = ptcg;
    values.hflg = ptcg % 3 == 0 ? hflg : 4;
    values.hle[0] = flex::OrGiven(io.hle[0], hle1);
    values.hle[1] = flex::OrGiven(io.hle[1], hle2);
    values.hle[2] = flex::OrGiven(io.hle[2], hle3);
    values.offset[0] = offset.x;
    values.offset[1] = offset.y;
    values.offset[2] = offset.z;
    values.material = material;
    values.doubleAngleDeg = flex::RoundedAngle(angle);
    return flex::WriteFlexPara(layout::kHopperRows, layout::kHopperCodes, values, io, update);
}

int KDuctCore_WriteStraightPara(host::ObjectId blockRecord, int shape, int direct, int whisker,
                                int& reve, int material, double arm1Deg, double unused1,
                                double unused2, double unused3, int ptcg, int hflg, double hle1,
                                double hle2, double hle3, double arm2Deg, int update)
{
    return KDuctCore_WriteHopperPara(blockRecord, shape, direct, whisker, reve, material,
                                     arm1Deg, unused1, unused2, unused3, ptcg, hflg, hle1, hle2,
                                     hle3, arm2Deg, update);
}

int KDuctCore_WriteRouteJointPara(host::ObjectId, int shape, int direct, int whisker,
                                  int material, double arm1Deg, double, double, double,
                                  int update)
{
    flex::ParaFitting io;
    io.armDeg[0] = arm1Deg;
    flex::RunParaCalculator(flex::ParaFamily::RouteJoint, flex::ParaArgs(shape, direct, material),
                            io);
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRectRouteJoint, res::kPartRoundRouteJoint,
                              res::kSingleProgramRouteJoint, direct, whisker);
    values.armDeg[0] = arm1Deg;
    values.material = material;
    values.doubleAngleDeg = flex::RoundedAngle(arm1Deg);
    return flex::WriteFlexPara(layout::kOneArmRows, layout::kRouteJointCodes, values, io, update);
}

int KDuctCore_WriteSModelPara(host::ObjectId, int shape, int direct, int whisker, int& reve,
                              int material, double arm1Deg, double, double, double, int option,
                              int ptcg, int hflg, double hle1, double hle2, double hle3,
                              int update)
{
    flex::ParaCalcArgs args = flex::ParaArgs(shape, direct, material);
    args.option1 = option;
    flex::ParaFitting io;
    io.armDeg[0] = arm1Deg;
    io.reve = reve;
    flex::RunParaCalculator(flex::ParaFamily::SModel, args, io);
    reve = io.reve;
    // A round offset is a round hopper and carries its name.
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRectOffset, res::kPartRoundHopper,
                              res::kSingleProgramOffset, direct, whisker);
    values.armDeg[0] = arm1Deg;
    values.reve = reve;
    values.ptcg = ptcg;
    values.hflg = hflg;
    values.hle[0] = hle1;
    values.hle[1] = hle2;
    values.hle[2] = hle3;
    values.material = material;
    values.doubleAngleDeg = flex::RoundedAngle(flex::ReducerAngle(shape, reve, arm1Deg));
    return flex::WriteFlexPara(layout::kSModelRows, layout::kSModelCodes, values, io, update);
}

int KDuctCore_WriteSquareCirclePara(host::ObjectId, int shape, int direct, int whisker, int conv,
                                    int material, double arm1Deg, double, double, double,
                                    int update, int option1, int option2)
{
    flex::ParaCalcArgs args = flex::ParaArgs(shape, direct, material);
    args.option1 = option1;
    args.option2 = option2;
    flex::ParaFitting io;
    io.armDeg[0] = arm1Deg;
    flex::RunParaCalculator(flex::ParaFamily::SquareCircle, args, io);
    // Shape 0 names the rectangular-to-round transition, any other the round-to-rectangular one.
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRoundToRect, res::kPartRectToRound,
                              res::kSingleProgramSquareCircle, direct, whisker);
    values.armDeg[0] = arm1Deg;
    values.conv = conv;
    values.moveDistance = io.sizes[9];
    values.material = material;
    values.doubleAngleDeg = flex::RoundedAngle(flex::OnceBelow360(arm1Deg));
    if (host::EqualCaseless(io.code, L"LJD111"))
        return flex::WriteFlexPara(layout::kTransitionMoveRows, layout::kTransitionCodes, values,
                                   io, update);
    return flex::WriteFlexPara(layout::kTransitionRows, layout::kTransitionCodes, values, io,
                               update);
}

int KDuctCore_WriteReducerPara(host::ObjectId blockRecord, int shape, int direct, int whisker,
                               int conv, int material, double arm1Deg, double unused1,
                               double unused2, double unused3, int update, int option1,
                               int option2)
{
    return KDuctCore_WriteSquareCirclePara(blockRecord, shape, direct, whisker, conv, material,
                                           arm1Deg, unused1, unused2, unused3, update, option1,
                                           option2);
}

int KDuctCore_WriteStandDuctPara(int shape, int direct, int material, double arm1Deg,
                                 double singleAngleDeg, double doubleAngleDeg, double, double,
                                 int update)
{
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRectStandDuct, res::kPartRoundStandDuct,
                              res::kSingleProgramStandEnd, direct, 0);
    values.singleAngleDeg = singleAngleDeg;
    values.armDeg[0] = arm1Deg;
    values.material = material;
    values.doubleAngleDeg = doubleAngleDeg;
    // The current route size texts as reals (a fraction kept), whatever the shape: the texts the
    // route commands take from the drawn part's S121, S122 and S120, which the regeneration of a
    // stored stand duct sets from its own sizes too.
    const tarvo::duct::DuctSizeTexts& texts = tarvo::duct::DuctEngine().sizeTexts;
    tarvo::duct::SizeBlockContext context;
    context.standWidth = host::WtoF(texts.width);
    context.standHeight = host::WtoF(texts.height);
    context.standDiameter = host::WtoF(texts.diameter);
    // The stand duct's list is always built anew, whatever the fill mode.
    host::StringList& list = flex::CurrentParaList();
    list.clear();
    return tarvo::duct::WriteParaList(list, layout::kStandDuctRows, values,
                                      tarvo::duct::SizeBlock::S1, tarvo::duct::FittingSizeRecord{},
                                      context, update);
}

int KDuctCore_WriteEndPara(int shape, int direct, int material, double arm1Deg,
                           double singleAngleDeg, double doubleAngleDeg, double unused1,
                           double unused2, int update)
{
    return KDuctCore_WriteStandDuctPara(shape, direct, material, arm1Deg, singleAngleDeg,
                                        doubleAngleDeg, unused1, unused2, update);
}
