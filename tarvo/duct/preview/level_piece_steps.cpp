// Directions, points, the corner elbow and the composer start of the level-change and end pieces.
#include "tarvo/duct/preview/level_piece_steps.h"

#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/preview/route_point_symbols.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <memory>
#include <utility>

namespace tarvo::duct {

void MakeCornerElbowOnly(std::unique_ptr<host::Entity>& slot, int shape, int junctionShape,
                         int whisker, const host::Point3d& legPoint1, const host::Point3d& joint,
                         const host::Point3d& legPoint2, host::Point3d& armEnd1,
                         host::Point3d& armEnd2, int drawingMode, int material)
{
    PreviewSlots corner;
    ArmEnds ends{};
    (void)DuctCore_MakeCornerSymbols(corner, shape, junctionShape, whisker, legPoint1, joint,
                                     legPoint2, ends, drawingMode, material, nullptr);
    slot = std::move(corner[0]);
    // The dropped pieces' parameter lists go with them, so no later piece of the caller is
    // recorded with a hopper's or a 45-degree half's list.
    for (int i = 1; i < kPreviewSlotCount; ++i) {
        DropPreviewPiece(corner[i]);
        DuctEngine().ductParaLists[static_cast<std::size_t>(i)].clear();
    }
    armEnd1 = ends[0];
    armEnd2 = ends[1];
}

double StartComposer(PreviewSlots& slots, double& length, const host::Point3d& routePoint,
                     const host::Point3d& directionPoint)
{
    ClearPreviewSlots(slots);
    length = 0.0;
    return DuctCore_Round3(DirectionFrom(routePoint, directionPoint));
}

}  // namespace tarvo::duct
