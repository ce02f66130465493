// The small steps the level-change pieces and the end and corner previews share: the corner
// elbow alone and the start of a composer (directions and points along them come with it).
// Main thread only.
#pragma once

#include "tarvo/duct/core/plan_directions.h"
#include "tarvo/duct/preview/preview_pieces.h"

namespace tarvo::duct {

// The corner symbols' elbow alone into slot, the other pieces they make beside it (the reducer
// or round joint and the two 45-degree halves) dropped at once with the definitions nothing else
// uses, their parameter lists (1 to 4) emptied. The elbow's arm ends go to armEnd1 and armEnd2.
void MakeCornerElbowOnly(std::unique_ptr<host::Entity>& slot, int shape, int junctionShape,
                         int whisker, const host::Point3d& legPoint1, const host::Point3d& joint,
                         const host::Point3d& legPoint2, host::Point3d& armEnd1,
                         host::Point3d& armEnd2, int drawingMode, int material);

// The start of a composer: its slots cleared, its out length 0, and the direction from the
// route point to the direction point rounded to three decimals.
double StartComposer(PreviewSlots& slots, double& length, const host::Point3d& routePoint,
                     const host::Point3d& directionPoint);

}  // namespace tarvo::duct
