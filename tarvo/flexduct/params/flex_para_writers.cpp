// The flexible-duct parameter writers of the X/Y 45-degree elbow, the 45-degree tee and the
// riser elbow.
#include "tarvo/flexduct/params/flex_para_writers.h"

#include "tarvo/common/resources.h"
#include "tarvo/flexduct/kduct/kduct_para_layouts.h"

#include "host/db/block_record.h"
#include "host/db/open.h"

namespace flex = tarvo::duct::flex;
namespace layout = tarvo::duct::flex::layout;
namespace res = tarvo::res;

// Writes the parameter lists of three flexible-duct fittings along one path: the arguments and a
// ParaFitting go through RunParaCalculator, FlexStartValues supplies the header, and WriteFlexPara
// writes both with the fitting's rows and codes. The calculator has to run before the header is
// filled, because the header takes its angle from the calculator's result. The same ParaFitting
// must reach both calls, as WriteFlexPara reads the result from it. Each writer returns what
// WriteFlexPara returns.
int KDuctCore_WriteXYElbowPara(host::ObjectId, int shape, int direct, int whisker, int material,
                               int upDown, int swingNo, double arm1Deg, double arm2Deg, double,
                               double, double, int swhType, int update)
{
    flex::ParaCalcArgs args = flex::ParaArgs(shape, direct, material);
    args.upDown = upDown;
    args.swingNo = swingNo;
    args.swhType = swhType;
    flex::ParaFitting io;
    io.armDeg[0] = arm1Deg;
    io.armDeg[1] = arm2Deg;
    flex::RunParaCalculator(flex::ParaFamily::XYElbow, args, io);
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRect45Elbow, res::kPartRound45Elbow,
                              res::kSingleProgram45Elbow, direct, whisker);
    // The arms are read back from io, so a change the calculator made to them reaches the header.
    values.armDeg[0] = io.armDeg[0];
    values.armDeg[1] = io.armDeg[1];
    values.upDown = upDown;
    values.swhType = swhType;
    values.swingNo = swingNo;
    values.armLength = flex::FlexBendLeg(45.0);
    values.material = material;
    values.doubleAngleDeg = flex::RoundedAngle(io.angleDeg);
    return flex::WriteFlexPara(layout::kSwingRows, layout::kXYElbowCodes, values, io, update);
}

int KDuctCore_Write45TeePara(host::ObjectId blockRecord, int shape, int direct, int whisker,
                             int upDown, int swingNo, int material, double arm1Deg,
                             double arm2Deg, double arm3Deg, double, double, double, double,
                             int swhType, int update)
{
    // The origin is reset on its own: a null or unopenable record does not stop the parameters
    // from being written. The record is closed again before the calculator runs.
    if (!blockRecord.IsNull()) {
        if (auto record = host::OpenForWrite<host::BlockRecord>(blockRecord))
            (void)record->SetOrigin(host::Point3d(0.0, 0.0, 0.0));
    }
    flex::ParaCalcArgs args = flex::ParaArgs(shape, direct, material);
    args.upDown = upDown;
    args.swingNo = swingNo;
    args.swhType = swhType;
    flex::ParaFitting io;
    io.armDeg[0] = arm1Deg;
    io.armDeg[1] = arm2Deg;
    io.armDeg[2] = arm3Deg;
    flex::RunParaCalculator(flex::ParaFamily::XTee, args, io);
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRect45Tee, res::kPartRound45Tee,
                              res::kSingleProgram45Tee, direct, whisker);
    // Unlike the X/Y elbow, the tee puts the caller's angles into the header, whatever the
    // calculator left in io.
    values.armDeg[0] = arm1Deg;
    values.armDeg[1] = arm2Deg;
    values.armDeg[2] = arm3Deg;
    // armLength is not set for the tee, so it keeps the value from FlexStartValues.
    values.upDown = upDown;
    values.swhType = swhType;
    values.swingNo = swingNo;
    values.material = material;
    values.doubleAngleDeg = flex::RoundedAngle(io.angleDeg);
    return flex::WriteFlexPara(layout::k45TeeRows, layout::k45TeeCodes, values, io, update);
}

int KDuctCore_WriteRiserElbowPara(host::ObjectId, int shape, int direct, int whisker,
                                  int material, int upDown, int secondFlag, double arm1Deg,
                                  double, double, double& angleDeg, int update)
{
    flex::ParaCalcArgs args = flex::ParaArgs(shape, direct, material);
    args.upDown = upDown;
    // secondFlag only steers the calculator and is not put into the header.
    args.option1 = secondFlag;
    flex::ParaFitting io;
    // angleDeg works both ways: the caller's value goes into the calculator, and the result
    // replaces it.
    io.angleDeg = angleDeg;
    flex::RunParaCalculator(flex::ParaFamily::ElbowEx, args, io);
    // The angle is brought below 360 before it is rounded, and this one value goes to both the
    // caller and the header, so the two cannot differ.
    angleDeg = flex::RoundedAngle(flex::OnceBelow360(io.angleDeg));
    tarvo::duct::HeaderValues values =
        flex::FlexStartValues(shape, res::kPartRectRiseElbow, res::kPartRoundRiseElbow,
                              res::kSingleProgramRiseElbow, direct, whisker);
    // The riser elbow has a single arm angle, which fills both header arms.
    values.armDeg[0] = values.armDeg[1] = arm1Deg;
    values.upDown = upDown;
    values.armLength = flex::FlexBendLeg(90.0);
    values.material = material;
    values.doubleAngleDeg = angleDeg;
    return flex::WriteFlexPara(layout::kRiseRows, layout::kRiserElbowCodes, values, io, update);
}

