// The plan layout of a support's 2D symbol: how far the support line reaches each side of the
// route, the line's two ends for a placed support, and the line with its arrow for the preview
// that follows the cursor along the route.
#pragma once

#include "AddIn/KxSupport/defs/support_definition.h"
#include "AddIn/KxSupport/geom/placement_record.h"

#include "host/db/ids.h"

namespace kxsupport {

struct SupportReach {
    double right = 0.0;
    double left = 0.0;
    int symbolDirection = 0;  // wall side for a wall support (-1 left, 1 right), else 0
};

// A placed support's reaches from the definition's route width: half of it plus 100 each side, a
// wall support's wall side N + L instead. The side is the wall point's against the line from the
// origin to the direction point.
SupportReach FinalReach(const SupportDefinition& definition, const PlacementRecord& placement);

struct PreviewReach {
    double right = 0.0;
    double left = 0.0;
    double wallGap = 0.0;
    double total = 0.0;  // CA + w + CB + 2 CC + L
};

// The preview's reaches with the route's size put into W and H for the formulas; all 0 when the
// route is not of the support's kind or has no size.
PreviewReach PreviewReachOf(host::ObjectId route, SupportDefinition definition);

// Final mode: points 1 and 2 across the route at the origin, facing the direction point; the
// definition takes the route's size (a round route's height is its diameter). Preview mode:
// points 1, 2 and 9 to 12 at the route's first end. False when the route gives no size (final) or
// no ends (preview).
bool LayoutSymbol(host::ObjectId route, SupportDefinition& definition, PlacementRecord& placement,
                  bool preview, int& symbolDirection);

}  // namespace kxsupport
