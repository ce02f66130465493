// The height engines' slots and their filling at load.
#include "tarvo/routeedit/rework/route_height_rework_engines.h"

#include "tarvo/duct/rework/height45_change.h"
#include "tarvo/duct/rework/height_change.h"
#include "tarvo/flexduct/rework/flex_height_change.h"
#include "tarvo/pipe/edit/pipe_height45_change.h"
#include "tarvo/pipe/edit/pipe_height_change.h"

namespace tarvo::routeedit {

// Holds one table of engine pointers for the whole process, built with null slots on first use;
// resetting and installing write through the same reference, so references already taken see the
// change.
RouteHeightEngines& HeightEngines()
{
    static RouteHeightEngines engines;
    return engines;
}

void ResetRouteHeightEngines()
{
    // Leaves all five slots null until InstallRouteHeightEngines runs again.
    HeightEngines() = {};
}

void InstallRouteHeightEngines()
{
    RouteHeightEngines& engines = HeightEngines();
    // Plain overwrites, so repeating the call is harmless.
    engines.pipeChange = &PipeComn_PipeHeightChange;
    engines.pipeChange45 = &PipeComn_PipeHeight45Change;
    engines.ductChange = &DuctCore_ChangeDuctHeight;
    engines.ductChange45 = &DuctCore_ChangeDuctHeight45;
    engines.flexChange = &KDuctCore_ChangeHeight;
}

}  // namespace tarvo::routeedit
