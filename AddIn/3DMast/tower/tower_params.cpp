/*
 * Hands the tower settings to the steel unit's parameter struct by plain field copies, without
 * converting or checking a value; a field not assigned here keeps what the caller put in it.
 */
#include "AddIn/Steel3D/tower_params.h"

#include "AddIn/3DMast/settings/tower_settings.h"
#include "AddIn/3DMast/tower/draw_tower.h"

namespace mast {

void GetTowerParams(TowerParams& params)
{
    const TowerSettings& s = Tower();
    params.ladderWidth = s.ladderWidth;
    params.innerRadius = s.stageInnerRadius;
    params.outerRadius = s.stageOuterRadius;
    params.stageThickness = s.stageThickness;
    params.stageHeight = s.stageHeight;
    params.innerTrimRad = s.innerTrimRad;
    params.outerTrimRad = s.outerTrimRad;
    // The two structs name some values differently: the stage's colour goes to the plates and the
    // base's colour, width and thickness to the angles.
    params.plateColor = s.stageColor;
    params.railColor = s.handrailColor;
    params.angleColor = s.baseColor;
    params.handrailHeight1 = s.handrailHeight1;
    params.handrailHeight2 = s.handrailHeight2;
    params.handrailHeight3 = s.handrailHeight3;
    params.postSpacing = s.handrailSupportDistance;
    params.angleLeg = s.baseWidth;
    params.angleThickness = s.baseThickness;
}

}  // namespace mast
