// Parameter, plane and angle utilities of the flexible-duct engine.
#include "tarvo/flexduct/core/flex_angle_utils.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/para_readers.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/symbols/symbol_primitives.h"

#include <cmath>
#include <cstdlib>

// Gives the flexible-duct engine its small readers and angle arithmetic. The arc, parameter and
// plane readers pass straight through to the duct engine, while the bend deviation and the common
// divisor are worked out here without shared state.
void KDuctCore_GetArcEndPoints(const host::Entity* arc, host::Point3d& start, host::Point3d& end)
{
    DuctCore_GetArcEndPoints(arc, start, end);
}

void KDuctCore_ReadPartParaValue(host::ObjectId id, const std::wstring& key, std::wstring& value)
{
    (void)DuctCore_GetDuctParaItem(id, key, value);
}

int KDuctCore_GetPlaneItemText(host::ObjectId id, std::wstring& text)
{
    return DuctCore_GetPlaneItemText(id, text);
}

double KDuctCore_GetBendDeviation(const host::Point3d& previous, const host::Point3d& corner,
                                  const host::Point3d& next)
{
    // Both angles are measured with the corner as second point, so one is turned by 180 to make a
    // straight route give 0. Angles of 0 and 270 become 180 and 270, a deviation of 90.
    double incoming = KxComn_C4O5I(RootComn_Get2PointAngle(previous, corner)) + 180.0;
    if (incoming >= 360.0)
        incoming -= 360.0;
    const double outgoing = KxComn_C4O5I(RootComn_Get2PointAngle(next, corner));
    const double d = std::fabs(incoming - outgoing);
    // Kept as the engine has it: 345 gives 0 and 350 gives 5, though both are 15 and 10 short
    // of straight.
    return d >= 345.0 && d <= 360.0 ? d - 345.0 : d;
}

int KDuctCore_Gcd(int a, int b)
{
    // When a is smaller, the first pass just swaps the two: (12, 18) goes to (18, 12), (12, 6),
    // (6, 0) and gives 6. Negative arguments can give a negative result: (4, -6) gives -2.
    while (b != 0) {
        const int rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}
