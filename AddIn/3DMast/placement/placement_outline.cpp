/*
 * Reads the tower settings afresh at each call, so the outline uses the placement width and top
 * offset that ConfirmSettingRows last stored.
 */
#include "AddIn/3DMast/placement/placement_outline.h"

#include "AddIn/3DMast/settings/tower_settings.h"

namespace mast {

PlacementOutline TowerPlacementOutline()
{
    const TowerSettings& s = Tower();
    return {s.placementWidth,   s.placementTopOffset, s.stageInnerRadius,
            s.stageOuterRadius, s.innerTrimRad,       s.outerTrimRad};
}

}  // namespace mast
