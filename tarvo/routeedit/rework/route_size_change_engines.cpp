// The size engines' slots and their filling at load.
#include "tarvo/routeedit/rework/route_size_change_engines.h"

#include "tarvo/duct/rework/rect_size_change.h"
#include "tarvo/duct/rework/round_size_change.h"
#include "tarvo/flexduct/rework/flex_size_change.h"
#include "tarvo/pipe/edit/pipe_size_change.h"

namespace tarvo::routeedit {

// Holds the one table of engine function pointers that the plug-in shares. It is built on the
// first call, so registration can run at load without depending on the order of static objects.
RouteSizeEngines& SizeEngines()
{
    static RouteSizeEngines engines;
    return engines;
}

void ResetRouteSizeEngines()
{
    // Drops stale pointers too; slots stay null until InstallRouteSizeEngines runs.
    SizeEngines() = {};
}

void InstallRouteSizeEngines()
{
    RouteSizeEngines& engines = SizeEngines();
    engines.pipeChange = &PipeComn_PipeSizeChange;
    engines.rectChange = &DuctCore_ChangeRectSize;
    engines.roundChange = &DuctCore_ChangeRoundSize;
    engines.flexChange = &KDuctCore_ChangeSize;
}

}  // namespace tarvo::routeedit
