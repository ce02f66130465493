// The rack engine's drag call-backs.
#include "tarvo/rack/rack_drag_callbacks.h"

#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/rack/rack_fitting_state.h"

#include "host/base/format.h"
#include "host/db/database.h"

#include <utility>

namespace tarvo::rack {
namespace {

// Keeps one process-wide state that links the rack palette to the route drawing. The filler and
// the engine routines are registered first; RackCore_Setup then refills the call-back list and
// derives the engine's scale values and data folder. Two accessors hand out references into that
// state, so changes made through them take effect at once.
struct RackCallbackState {
    std::vector<RackDragCallback> callbacks;
    RackCallbackFiller filler;
    RackEngineRoutines engine;
};

RackCallbackState& State()
{
    static RackCallbackState state;  // main thread only
    return state;
}

// The display factor by drawing scale: 1.25 from 30 to below 100, 0.8 from 200 up (and below 1),
// else 1.
double DisplayFactorOf(double scale)
{
    if (scale >= 30.0 && scale < 100.0)
        return 1.25;
    if ((scale >= 1.0 && scale < 30.0) || (scale >= 100.0 && scale < 200.0))
        return 1.0;
    return 0.8;
}

// The rack data folder under the standard-parts folder, with one separator between them.
std::wstring RackDataFolderOf(std::wstring parts)
{
    while (!parts.empty() && (parts.back() == L'\\' || parts.back() == L'/'))
        parts.pop_back();
    std::wstring folder = host::Format(LoadText(res::kRackDataFolder), parts.c_str());
    if (folder.empty() || folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

}  // namespace

std::vector<RackDragCallback>& RackDragCallbacks()
{
    return State().callbacks;
}

void RegisterRackCallbackFiller(RackCallbackFiller filler)
{
    State().filler = std::move(filler);
}

void RackCore_Setup(CCRackView& /*palette*/)
{
    RackCallbackState& state = State();
    // Cleared before the settings are read, so no call-back of the previous route survives the
    // early return; the engine values keep their former contents in that case.
    state.callbacks.clear();
    const std::wstring parts = ReadSetting(res::kEnvironmentSection, res::kStandardPartsKey);
    if (parts.empty())
        return;
    if (state.filler)
        state.filler(state.callbacks);
    double scale = host::WorkingDatabase() != nullptr
                       ? KxceComn_GetDrawingScale(host::WorkingDatabase())
                       : 1.0;
    double factor = DisplayFactorOf(scale);
    // DisplayFactorOf gives 0.8 for a scale of 0 or below, so both values are replaced here, which
    // makes ruleScale 0.01.
    if (scale <= 0.0) {
        scale = 1.0;
        factor = 1.0;
    }
    RackEngineState& engine = RackState();
    engine.displayFactor = factor;
    // Scale 50 gives 1.25 * 50 / 100 = 0.625, scale 100 gives 1 and scale 200 gives 1.6.
    engine.ruleScale = factor * scale / 100.0;
    RuleComn_SetScale(engine.ruleScale);
    engine.dataFolder = RackDataFolderOf(parts);
}

RackEngineRoutines& RackEngine()
{
    return State().engine;
}

void RackCore_UndoKeyword(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette)
{
    // Calling an empty std::function would throw, so without a registered routine the keyword does
    // nothing.
    if (State().engine.undoKeyword)
        State().engine.undoKeyword(drag, pieces, palette);
}

void ResetRackDragCallbacks()
{
    // Assigns into the same static object, so references handed out earlier still refer to it.
    State() = {};
}

}  // namespace tarvo::rack
