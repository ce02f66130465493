// The route preview's common steps: the old preview removed, the inputs read, the parameter
// lists emptied, the situation stored and its branch run.
#include "tarvo/duct/preview/route_preview.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/preview/detail/route_preview_call.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "hostutil/drag/drag.h"

#include "host/editor/command_line.h"

namespace tarvo::duct {

void RoutePreviewCall::Show(int index, bool shown) const
{
    drag.SetEntEnable(index, shown ? 1 : 0);
}

void ShowBranchMode(RoutePreviewCall& call, int mode, bool withPrompt)
{
    if (call.in.dragMode == 0 || call.in.rectangular == 0)
        return;
    // Each redraw of the preview asks again; the mode is said when it changes, not every time.
    DuctPreviewState& preview = call.engine.preview;
    if (preview.branchModeShown && preview.lastBranchMode == mode)
        return;
    preview.branchModeShown = true;
    preview.lastBranchMode = mode;
    const unsigned message = mode == 0   ? res::kBranchSideBottom
                             : mode == 1 ? res::kBranchSidePlane
                                         : res::kBranchBothPlane;
    host::Print(LoadText(message));
    if (withPrompt)
        host::Print(LoadText(res::kDuctRouteDragPrompt));
}

}  // namespace tarvo::duct

int DuctCore_DrawRoutePreview(int situation, CDrag* drag, const host::Point3d& a,
                              const host::Point3d& b, const host::Point3d& c,
                              const host::Point3d& d, const host::Point3d& e,
                              tarvo::duct::DuctPaletteModel* palette)
{
    using namespace tarvo::duct;
    if (drag == nullptr)
        return 0;
    DuctEngineState& engine = DuctEngine();
    RoutePreviewCall call{situation, *drag, a, b, c, d, e, palette, {}, engine};
    drag->RemoveAll(1);
    call.in = ReadRoutePreviewInputs(palette);
    DuctCore_ClearParaLists();
    engine.preview.situation = situation;
    if (situation < 0 || situation > 26)
        return 0;
    if (!BuildPlanSituation(call))
        (void)BuildLevelSituation(call);
    return 0;
}
