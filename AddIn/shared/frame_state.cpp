#include "AddIn/shared/frame_state.h"

#include "host/base/resources.h"

namespace kxaddin {

FrameState& State()
{
    static FrameState state;
    return state;
}

host::ModuleHandle ResourceModule()
{
    const FrameState& state = State();
    return state.languageModule ? state.languageModule : host::ThisModule();
}

std::wstring FrameText(unsigned id)
{
    return host::LoadResourceString(ResourceModule(), id).value_or(L"");
}

void ResetFrameState()
{
    FrameState& state = State();
    if (state.languageModule)
        (void)host::UnloadModule(state.languageModule);
    state = FrameState{};
}

}  // namespace kxaddin
