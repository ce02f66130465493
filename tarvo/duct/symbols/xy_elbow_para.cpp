// The X/Y swing elbow's parameter list.
#include "tarvo/duct/symbols/xy_elbow_para.h"

#include "tarvo/duct/params/elbow_writers.h"
#include "tarvo/duct/params/fitting_calculator.h"

// Fills a local geometry from the fitting calculator, then passes its code, view number, angle and
// sizes to the parameter writer.
int DuctCore_MakeXYElbowDuctPara(int shape, int branchForm, int whisker, int material, int upDown,
                                 int swingNo, double arm1, double arm2, int swhType, int update)
{
    tarvo::duct::FittingGeometry geometry;
    // Declared after geometry and so destroyed before it: the groups are freed on every way out
    // while geometry still exists.
    tarvo::duct::GeometryGroupsGuard freeGroups(geometry);
    tarvo::duct::CurrentFittingCalculator().CalcXYElbowGeometry(
        shape, branchForm, material, upDown, swingNo, arm1, arm2, swhType, geometry);
    DuctCore_WriteXYElbowPara(update, shape, branchForm, whisker, material, upDown, swingNo, arm1,
                              arm2, swhType, geometry.code, geometry.vsNo,
                              geometry.doubleLineAngleDeg, geometry.sizes);
    return 0;
}
