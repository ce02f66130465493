// SpecProbe.arx: a test caller of the spec editor, standing where the pipe-tool add-in will call
// it. Its command PROBE_SPEC asks for the mode and the spec name, finds the loaded "KxSpec.arx"
// by file name, binds "KxSpecRegister" by name as that add-in does and calls it with the host's
// main window as parent; the result is printed as "PROBE_SPEC <result>" ("PROBE_SPEC not-done"
// when the module or the export is missing). Like any add-in it includes no header of the plug-in.
#include "host/base/modules.h"
#include "host/editor/command_group_app.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/ui/frame_window.h"

#include <string>

namespace {

using RegisterFn = int (*)(int, const wchar_t*, host::WindowHandle) noexcept;

void ProbeSpec()
{
    const auto mode = host::PromptInt({L"Mode (0 new, 1 edit): "});
    if (mode.status != host::Status::Normal)
        return;
    host::PromptOptions nameOptions{L"Spec name: "};
    nameOptions.allowSpaces = true;
    const auto name = host::PromptString(nameOptions);
    if (name.status != host::Status::Normal)
        return;
    const auto run = host::FindLoadedExportAs<RegisterFn>(L"KxSpec.arx", "KxSpecRegister");
    if (run == nullptr) {
        host::Print(L"PROBE_SPEC not-done");
        return;
    }
    const int result = run(mode.value, name.value.c_str(), host::MainWindow());
    host::Print(L"PROBE_SPEC " + std::to_wstring(result));
}

host::CommandGroupApp& App()
{
    static host::CommandGroupApp app(L"SPEC_PROBE", {{L"PROBE_SPEC", ProbeSpec}});
    return app;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

[[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}

}  // extern "C"
