// The clearance height of a new duct passing a route piece.
#include "tarvo/duct/drag/clearance_height.h"

#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/state/duct_route_height.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace {

constexpr int kPlainRouteMode = 3;  // a rectangular duct passing the route, no tee
constexpr int kRoundPassMode = 0;

}  // namespace

int DuctCore_SetClearanceHeight(tarvo::duct::DuctPaletteModel* palette, host::ObjectId startObject,
                                int levelFlag, int branchMode, int rectangular,
                                const DuctClearanceSizes& sizes, int /*raiseKind*/,
                                const host::Point3d& /*raisePoint*/, double /*inclineReach*/,
                                double allowance)
{
    const bool passes =
        rectangular != 0 ? branchMode == kPlainRouteMode : branchMode == kRoundPassMode;
    if (!passes || palette == nullptr)
        return 0;
    int shape = 0;
    double width = 0.0;
    double height = 0.0;
    double diameter = 0.0;
    double level = 0.0;
    if (DuctCore_GetRouteShapeSize(startObject, shape, width, height, diameter, level) != 0)
        return 0;
    // S401 is the bottom of a rectangular piece and the centre of a round one.
    const double bottom = shape != 0 ? level : level - diameter / 2.0;
    const double top = shape != 0 ? level + height : level + diameter / 2.0;
    const double ownHeight = rectangular != 0 ? sizes.height : sizes.diameter;
    const double centre =
        levelFlag != 0 ? bottom - allowance - ownHeight / 2.0 : top + allowance + ownHeight / 2.0;
    // The palette stores the bottom of a rectangular duct and the centre of a round one.
    const double stored = rectangular != 0 ? centre - ownHeight / 2.0 : centre;
    DuctCore_SetCenterHeight(palette, stored, 1, sizes.height);
    return 0;
}
