// The one set of placement settings of the run.
#include "tarvo/equipment/palette/kiki_placement_settings.h"

// Shares one settings object, made on first use, by reference, beside a separate global flag; the
// reset returns both to their initial values.
int gblKiki_seikikoMode = 0;

namespace tarvo::equipment {

KikiPlacementSettings& KikiPlacement()
{
    static KikiPlacementSettings settings;
    return settings;
}

void FollowPartContact()
{
    KikiPlacementSettings& settings = KikiPlacement();
    settings.keepHeightMode = settings.partContactState != 0;
    if (!settings.keepHeightMode)
        settings.heightTyped = false;
}

void ResetKikiPlacement()
{
    // Assigned in place, so references already held stay valid.
    KikiPlacement() = KikiPlacementSettings{};
    gblKiki_seikikoMode = 0;
}

}  // namespace tarvo::equipment
