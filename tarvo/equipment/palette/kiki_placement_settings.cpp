// The one set of placement settings of the run.
#include "tarvo/equipment/palette/kiki_placement_settings.h"

int gblKiki_seikikoMode = 0;

namespace tarvo::equipment {

KikiPlacementSettings& KikiPlacement()
{
    static KikiPlacementSettings settings;
    return settings;
}

void ResetKikiPlacement()
{
    KikiPlacement() = KikiPlacementSettings{};
    gblKiki_seikikoMode = 0;
}

}  // namespace tarvo::equipment
