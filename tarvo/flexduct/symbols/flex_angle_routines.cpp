// Angle, leg and element-count routines of the flexible-duct engine over the duct's.
#include "tarvo/flexduct/symbols/flex_angle_routines.h"

#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/fitting/elbow45_arm.h"
#include "tarvo/duct/symbols/fitting_group_helpers.h"

double KDuctCore_NormalizeAngle(double angleDeg)
{
    double value = angleDeg;
    for (int step = 0; step < 100; ++step) {
        if (value >= 360.0)
            value -= 360.0;
        else if (value < 0.0)
            value += 360.0;
        if (value >= 0.0 && value < 360.0)
            return value;
    }
    return angleDeg;
}

int KDuctCore_GetNormalGap(double a, double b, double& na, double& nb, double& gap, double& rest)
{
    return DuctCore_GetQuarterGap(a, b, na, nb, gap, rest);
}

int KDuctCore_SortLegsByAngle(int count, double t1, double t2, double t3, double t4,
                              const host::Point3d& centre, host::Point3d* p1, host::Point3d* p2,
                              host::Point3d* p3, host::Point3d* p4)
{
    return DuctCore_SortLegsByAngle(count, t1, t2, t3, t4, centre, p1, p2, p3, p4);
}

int KDuctCore_CountFittingElements(const KXGroup* groups, int& points, int& lines, int& circles,
                                   int& arcs, int& ellipses)
{
    return DuctCore_CountFittingElements(groups, points, lines, circles, arcs, ellipses);
}

double KDuctCore_Get45ElbowLegLength(int mode, double size)
{
    return DuctCore_Get45ElbowOffset(mode, size);
}

int KDuctCore_OrderLegAngles(double a, double b, double c, double& first, double& second,
                             double& third)
{
    return DuctCore_OrderLegAngles(a, b, c, first, second, third);
}
