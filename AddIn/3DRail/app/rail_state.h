// The handrail add-in's module-wide values: the handrail last designed, the round-bar and pipe
// catalogues, the steel transparency and the materials switch. The folders, files and template
// style names are the steel unit's, the base corner and the drag's flag its placement values. One
// copy per module; main thread only.
#pragma once

#include "AddIn/3DRail/settings/rail_settings.h"
#include "AddIn/Steel3D/steel_catalogues.h"

namespace rail {

struct RailState {
    RailParams params;
    steel3d::SteelCatalogues catalogues;  // rodNames, pipeNames and pipeDiameters are read
    int steelTransparency = 0;            // percent, [手摺作図] 鋼材透明度
    bool memberMaterials = false;  // [ｵﾌﾟｼｮﾝ] STAGE_AECDBTRANS of the main settings
};

RailState& Rail();
// Back to the values of a module just loaded: at the unload and for test fixtures.
void ResetRail();

}  // namespace rail
