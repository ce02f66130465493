/*
 * Looks up the main plug-in's exports at each call and turns a missing one into an empty answer,
 * so callers need no check of their own.
 */
#include "AddIn/KxArgNozzle/app/main_calls.h"

#include "AddIn/shared/main_plugin_binder.h"

namespace kxnozzle {

std::optional<std::wstring> TakeNozzleRequest()
{
    namespace ex = kxaddin::exports;
    const auto get =
        kxaddin::MainExportAs<ex::GetInitNozzleSetParamFn>(L"tessal_GetInitNozzleSetParam");
    if (get == nullptr)
        return std::nullopt;
    char flag = 0;
    std::wstring text;
    get(&flag, &text);
    if (flag == 0)
        return std::nullopt;
    // Cleared only once a set request has been read; the text is returned even when this export is
    // missing.
    if (const auto clear =
            kxaddin::MainExportAs<ex::SetInitNozzleSetParamFn>(L"tessal_SetInitNozzleSetParam"))
        clear();
    return text;
}

std::vector<std::wstring> PipeSystems()
{
    host::StringList systems;
    if (const auto get =
            kxaddin::MainExportAs<kxaddin::exports::GetPipeProjectFn>(L"KxGetPipeProject"))
        (void)get(systems);
    return systems;
}

}  // namespace kxnozzle
