#include "AddIn/KXDrag3D/app/module_bindings.h"

#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/modules.h"

namespace kxdrag3d {

namespace {
using GetIniFileFn = const wchar_t* (*)() noexcept;
using CmdNameFn = const wchar_t* (*)() noexcept;
using AddCmdMenuFn = void (*)(CmdMenuBuilder, CmdMenuHandler, void*) noexcept;
using GetCmdMenuFn = CmdMenuBuilder (*)() noexcept;
using SetReactorFn = ChangeCallback (*)(ChangeCallback);
using SetRealTimeFn = void (*)(bool);
using SetFlushFn = int (*)(int);
using AddModDelFn = void (*)(ViewChangeList*);

template <class Fn>
Fn MainExport(const char* name)
{
    return kxaddin::MainExportAs<Fn>(name);
}

template <class Fn>
Fn ViewExport(const char* name)
{
    const std::wstring module = LoadedViewModule();
    return module.empty() ? nullptr : host::FindLoadedExportAs<Fn>(module, name);
}

}  // namespace

bool MainPlugInLoaded()
{
    return static_cast<bool>(kxaddin::MainPlugIn());
}

std::optional<std::wstring> MainSettingsFile()
{
    const auto get = MainExport<GetIniFileFn>("KXAddinGetIniFile");
    if (get == nullptr)
        return std::nullopt;
    const wchar_t* name = get();
    return std::wstring(name != nullptr ? name : L"");
}

std::wstring RunningCommandName()
{
    const auto get = MainExport<CmdNameFn>("KxAddIn_cmdName");
    const wchar_t* name = get != nullptr ? get() : nullptr;
    return name != nullptr ? name : L"";
}

bool HasRunningCommandName()
{
    return MainExport<CmdNameFn>("KxAddIn_cmdName") != nullptr;
}

bool HasConfigData()
{
    return MainExport<void*>("KXAddinGetConfigData") != nullptr;
}

bool AddCmdMenu(CmdMenuBuilder builder, CmdMenuHandler handler, void* data)
{
    const auto add = MainExport<AddCmdMenuFn>("KxAddCmdMenu");
    if (add == nullptr)
        return false;
    add(builder, handler, data);
    return true;
}

CmdMenuBuilder PaletteCmdMenu()
{
    const auto get = MainExport<GetCmdMenuFn>("KxGetCmdMenu");
    return get != nullptr ? get() : nullptr;
}

std::wstring LoadedViewModule()
{
    if (host::FindLoadedModule(kViewModule))
        return kViewModule;
    if (host::FindLoadedModule(kViewModuleAlternative))
        return kViewModuleAlternative;
    return {};
}

bool SetViewReactor(ChangeCallback callback)
{
    const auto set = ViewExport<SetReactorFn>("setkx3DReactor");
    if (set == nullptr)
        return false;
    (void)set(callback);
    return true;
}

bool SetViewRealTime(bool on)
{
    const auto set = ViewExport<SetRealTimeFn>("setkx3DRealTime");
    if (set == nullptr)
        return false;
    set(on);
    return true;
}

bool HasViewChangeReport()
{
    return ViewExport<AddModDelFn>("KX3D_AddModDel") != nullptr;
}

bool ReportViewChanges(ViewChangeList& changes)
{
    const auto report = ViewExport<AddModDelFn>("KX3D_AddModDel");
    if (report == nullptr)
        return false;
    report(&changes);
    return true;
}

std::optional<int> SetViewFlush(int on)
{
    const auto set = ViewExport<SetFlushFn>("setkx3DFlush");
    if (set == nullptr)
        return std::nullopt;
    return set(on);
}

}  // namespace kxdrag3d
