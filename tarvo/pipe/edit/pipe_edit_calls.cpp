// The route drawing's slots that the pipe edit engine fills.
#include "tarvo/pipe/edit/pipe_edit_calls.h"

#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/pipe_elbow_change.h"
#include "tarvo/pipe/edit/reducing_elbow.h"
#include "tarvo/pipe/common/reducer_heights.h"
#include "tarvo/pipe/engine/route_drawing_calls.h"

namespace tarvo::pipe {

// Starts from the current table and stores it back with three entries replaced, so the other slots
// keep what they held.
void InstallPipeEditCalls()
{
    RouteDrawingCalls calls = DrawingCalls();
    calls.setReducerP42 = &PipeComn_SetReducerP42;
    calls.makeLevelChange45 = &MakeLevelChange45AtLast;
    // Adapts the slot's two arguments to the longer call, with a default root and null for both
    // last parameters.
    calls.rebuildReducingElbow = [](host::ObjectId part, const std::wstring& sizes) {
        return PipeComn_RebuildReducingElbow(CPipeRoot{}, part, sizes, nullptr, nullptr);
    };
    SetDrawingCalls(calls);
}

}  // namespace tarvo::pipe
