// The arm of a 45-degree elbow.
#include "tarvo/duct/fitting/elbow45_arm.h"

#include "ductform/model/entity_model.h"
#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/symbols/fitting_group_helpers.h"

#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::duct {
namespace {

constexpr double kTan225 = 0.41421356237309503;  // tan 22.5 degrees
constexpr double kNoArmValue = -99999.0;

// Builds the record for one trial elbow with the same square at both ends and no offset. The
// braces zero the record first, so members 12 to 14 stay 0 unless the RVM engine variant is on.
FittingSizeRecord SquareElbowRecord(double size)
{
    FittingSizeRecord record{};
    record[0] = record[1] = record[2] = record[3] = size;    // W1, H1, W2, H2
    record[4] = record[5] = 25.0;                            // L1, L2
    record[6] = DuctCore_GetDefaultElbowRadius(size, size);  // R2
    record[7] = 45.0;                                        // A2
    record[8] = 0.0;                                         // Z2
    record[9] = kNoArmValue;
    record[10] = record[11] = 25.0;  // F1, F2
    if (DuctOptions().rvmEngineVariant)
        record[12] = record[13] = record[14] = kNoArmValue;  // R1, SL, EL
    return record;
}

}  // namespace
}  // namespace tarvo::duct

double DuctCore_Get45ElbowOffset(int generate, double size)
{
    // Nothing is drawn here: size 200 gives 0.41421356 * 200, about 82.84.
    if (generate == 0)
        return tarvo::duct::kTan225 * size;
    KXGroup* groups = nullptr;
    tarvo::duct::FittingSizeRecord record = tarvo::duct::SquareElbowRecord(size);
    const int drawn = DuctCore_DrawFittingShape(L"LJD120", 1, record, groups);
    // Set before the draw, so a failed draw, a failed point lookup and an empty point list all
    // return the size itself.
    double offset = size;
    std::vector<host::Point3d> points;
    // The tests run left to right: points are asked for only after a draw that returned 0, and
    // front() is reached only when the list has an entry.
    if (drawn == 0 && DuctCore_GetGroupConnectPoints(groups, points) == 0 && !points.empty())
        offset = points.front().DistanceTo(host::Point3d(0.0, 0.0, 0.0));
    // The groups exist just to be measured, and both outcomes of the draw pass through this call
    // before returning.
    KXFreeGroupAll(&groups);
    return offset;
}

double DuctCore_Get45ElbowArm(int rectangular, double size)
{
    return DuctCore_Get45ElbowOffset(rectangular, size);
}
