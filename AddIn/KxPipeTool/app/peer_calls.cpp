/*
 * Calls functions that other loaded modules export, looking each one up by name at the time of the
 * call, so a module that is not loaded is an ordinary case. RefreshPipePalette and RegisterSpec
 * answer a missing module or export with a message box, while AddPipeTo3dView does nothing.
 * RegisterSpec checks module, export, category and file in that order before it calls the spec
 * editor.
 */
#include "AddIn/KxPipeTool/app/peer_calls.h"

#include "AddIn/KxPipeTool/app/library_paths.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/main_plugin_exports.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/ui/dialogs.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace kxpipetool {

namespace {

using SpecRegisterFn = int (*)(int mode, const wchar_t* specName,
                               host::WindowHandle parent) noexcept;
using AddPipesFn = bool (*)(const wchar_t* line);

void Refuse(host::WindowHandle owner, const wchar_t* message)
{
    (void)host::ShowMessageBox(owner, message, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

// The export of a loaded module; moduleLoaded tells a missing module from a missing export.
template <class Fn>
Fn ExportOf(const wchar_t* module, const char* name, bool* moduleLoaded = nullptr)
{
    const host::ModuleHandle handle = host::FindLoadedModule(module);
    if (moduleLoaded != nullptr)
        *moduleLoaded = static_cast<bool>(handle);
    // The cast is not checked by anything, so Fn must match the exported function's real
    // signature.
    return reinterpret_cast<Fn>(host::FindExport(handle, name));
}

}  // namespace

void RefreshPipePalette(host::WindowHandle owner)
{
    if (!kxaddin::MainPlugIn())
        return Refuse(owner, L"Korvexがﾛｰﾄﾞされていません。");
    const auto update =
        kxaddin::MainExportAs<kxaddin::exports::PipeDialogUpdateFn>("KxPipeDialogUpdate");
    if (update == nullptr)
        return Refuse(owner, L"Korvex関数がﾛｰﾄﾞされていません。");
    update();
}

bool RegisterSpec(host::WindowHandle owner, const std::wstring& mainSettingsFile,
                  const std::wstring& category)
{
    bool loaded = false;
    const auto spec = ExportOf<SpecRegisterFn>(L"KxSpec.arx", "KxSpecRegister", &loaded);
    if (!loaded) {
        Refuse(owner, L"ｽﾍﾟｯｸﾌﾟﾛｸﾞﾗﾑがﾛｰﾄﾞされていません。");
        return false;
    }
    if (spec == nullptr) {
        Refuse(owner, L"ｽﾍﾟｯｸ関数がﾛｰﾄﾞされていません。");
        return false;
    }
    if (category.empty()) {
        Refuse(owner, L"選択されていません。");
        return false;
    }
    const std::filesystem::path file = SpecFileOf(mainSettingsFile, category);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        // Opening the missing file for output creates it empty, but not its folder. The stream
        // closes at the end of this block, before the spec editor is called.
        std::ofstream made(file, std::ios::binary);
        if (!made) {
            Refuse(owner, L"ｽﾍﾟｯｸﾌｧｲﾙの作成ができません。");
            return false;
        }
    }
    (void)spec(1, category.c_str(), owner);
    // True means that the editor was called; its own result is dropped.
    return true;
}

void AddPipeTo3dView(std::wstring_view line)
{
    if (const auto add = ExportOf<AddPipesFn>(L"kx3dview.arx", "kx3dAddPipes")) {
        // The export takes a zero-terminated string, which a string_view does not promise, so the
        // line is copied first.
        const std::wstring text(line);
        (void)add(text.c_str());
    }
}

}  // namespace kxpipetool
