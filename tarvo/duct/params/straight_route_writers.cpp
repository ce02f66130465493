// The straight-piece writers that run the engine's fitting calculator first: the reducer and
// transition wrappers, the route's offset piece and the route joint. The generated groups are
// only wanted for the calculator's code and sizes and are always freed.
#include "tarvo/common/resources.h"
#include "tarvo/duct/params/elbow_layouts.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/params/para_header.h"
#include "tarvo/duct/params/straight_layouts.h"
#include "tarvo/duct/params/straight_writers.h"

#include "host/geom/point_vector.h"

// Asks the current fitting calculator for a fitting's code, number and sizes, then writes these
// with the caller's angles and options into the parameter list. The reducer and transition
// functions hand the result to the writers that take given sizes. The offset piece and route joint
// fill the header values here and finish in straight::Write, which chooses the size block by code.
// The calculator has to run before the header is filled, because the code and number come from it.
int DuctCore_MakeHopperDuctPara(host::ObjectId, int shape, int branchForm, int whisker, int reve,
                                int material, double arm1Deg, double, double, double passedOn,
                                int ptcg, int hflg, double hle1, double hle2, double hle3,
                                double arm2Deg, int update)
{
    // The geometry must be declared before its guard. Locals are destroyed in reverse order, so
    // the guard frees the groups while the geometry still exists, and after the return expression
    // has used the code and sizes.
    tarvo::duct::FittingGeometry geometry;
    tarvo::duct::GeometryGroupsGuard freeGroups(geometry);
    // The calculator sees HFLG as the caller gave it; the replacement by 4 happens later, in
    // DuctCore_WriteHopperPara. HLE1 is not part of the calculation and goes to the header alone.
    tarvo::duct::CurrentFittingCalculator().CalcHopperGeometry(shape, reve, material, ptcg, hflg,
                                                               hle2, hle3, geometry);
    return DuctCore_WriteHopperPara(update, shape, branchForm, whisker, reve, material,
                                    geometry.vsNo, geometry.code, arm1Deg, passedOn, ptcg, hflg,
                                    hle1, hle2, hle3, arm2Deg, geometry.sizes);
}

int DuctCore_WriteSModelPara(host::ObjectId, int shape, int branchForm, int whisker, int reve,
                             int material, double arm1Deg, double, double, double, int offsetOption,
                             int ptcg, int hflg, double hle1, double hle2, double hle3, int update)
{
    namespace straight = tarvo::duct::straight;
    namespace res = tarvo::res;
    tarvo::duct::FittingGeometry geometry;
    tarvo::duct::GeometryGroupsGuard freeGroups(geometry);
    // The offset option affects the calculation only, while PTCG, HFLG and the three HLE values go
    // only to the header.
    tarvo::duct::CurrentFittingCalculator().CalcSModelGeometry(shape, reve, material, offsetOption,
                                                               geometry);
    // A round offset is drawn as a round reducer and carries its name.
    tarvo::duct::HeaderValues values =
        tarvo::duct::elbow::StartValues(shape, res::kPartRectOffset, res::kPartRoundHopper,
                                        res::kSingleProgramOffset, branchForm, whisker);
    // HFLG is written as given here, without the reducer writer's multiple-of-3 rule.
    straight::SetOffsetOptions(values, reve, ptcg, hflg, hle1, hle2, hle3);
    // With shape 0, REVE 0 and an arm angle of 30, ReducerAngle adds a half turn and gives 210;
    // with shape 1 and REVE 0 it stays 30.
    tarvo::duct::elbow::SetFitting(values, arm1Deg, 0.0, geometry.code, geometry.vsNo, material,
                                   straight::ReducerAngle(shape, reve, arm1Deg));
    return straight::Write(straight::kSModelRows, straight::kSModelCodes, values, geometry.sizes,
                           update);
}

int DuctCore_MakeSquareCircleDuctPara(host::ObjectId, int shape, int branchForm, int whisker,
                                      int conv, int material, double arm1Deg, const host::Point3d&,
                                      const host::Point3d&, double passedOn, int update,
                                      int option1, int option2)
{
    tarvo::duct::FittingGeometry geometry;
    tarvo::duct::GeometryGroupsGuard freeGroups(geometry);
    tarvo::duct::CurrentFittingCalculator().CalcSquareCircleGeometry(shape, conv, material, option1,
                                                                     option2, geometry);
    // The passed-on value and the two zeros land in parameters that the writer leaves unnamed, so
    // they do not change the record.
    return DuctCore_WriteSquareCirclePara(update, shape, branchForm, whisker, conv, material,
                                          geometry.vsNo, geometry.code, arm1Deg, passedOn, 0.0, 0.0,
                                          geometry.sizes);
}

int DuctCore_WriteRouteJointPara(host::ObjectId, int shape, int branchForm, int whisker,
                                 int material, double arm1Deg, const host::Point3d&,
                                 const host::Point3d&, double, int update)
{
    namespace straight = tarvo::duct::straight;
    namespace res = tarvo::res;
    tarvo::duct::FittingGeometry geometry;
    tarvo::duct::GeometryGroupsGuard freeGroups(geometry);
    tarvo::duct::CurrentFittingCalculator().CalcRouteJointGeometry(shape, material, geometry);
    tarvo::duct::HeaderValues values =
        tarvo::duct::elbow::StartValues(shape, res::kPartRectRouteJoint, res::kPartRoundRouteJoint,
                                        res::kSingleProgramRouteJoint, branchForm, whisker);
    // The arm angle is also passed as the double-line angle, with no half turn and no reduction
    // below 360.
    tarvo::duct::elbow::SetFitting(values, arm1Deg, 0.0, geometry.code, geometry.vsNo, material,
                                   arm1Deg);
    return straight::Write(straight::kRouteJointRows, straight::kRouteJointCodes, values,
                           geometry.sizes, update);
}
