#include "AddIn/KXGenTaniDlg/app/main_plugin.h"

#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/modules.h"

namespace gentani {

namespace {

using GetIniFileFn = const wchar_t* (*)() noexcept;
using HideDialogViewFn = void (*)(int) noexcept;

template <class Fn>
Fn Bind(std::string_view name)
{
    return kxaddin::MainExportAs<Fn>(name);
}

}  // namespace

std::wstring QueryMainSettingsFile()
{
    const auto get = Bind<GetIniFileFn>("KXAddinGetIniFile");
    const wchar_t* name = get != nullptr ? get() : nullptr;
    return name != nullptr ? std::wstring(name) : std::wstring();
}

void HideMainDialogViews(int flags)
{
    if (const auto hide = Bind<HideDialogViewFn>("KXAddinHideDialogView"))
        hide(flags);
}

}  // namespace gentani
