/*
 * Looks exports of the main plug-in up by name at each use and turns their raw results into
 * optionals, flags and copied strings. No function pointer is kept between calls, so a lookup sees
 * the modules as they are loaded at that moment.
 */
#include "AddIn/KxAinReport/app/main_plugin.h"

#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/modules.h"

namespace kxreport {

namespace {
using GetIniFileFn = const wchar_t* (*)() noexcept;
using GetConfigDataFn = int (*)(const wchar_t*, const wchar_t*, std::wstring&) noexcept;
using GetFloorFn = int (*)(std::wstring*, std::wstring*) noexcept;
using PipeBSizeFn = int (*)() noexcept;
}  // namespace

bool MainPlugInLoaded()
{
    return static_cast<bool>(kxaddin::MainPlugIn());
}

std::optional<std::wstring> MainSettingsFile()
{
    const auto get = kxaddin::MainExportAs<GetIniFileFn>(L"KXAddinGetIniFile");
    if (get == nullptr)
        return std::nullopt;
    const wchar_t* name = get();
    // A null name becomes an empty string, so nullopt means only that the lookup failed; OnInit in
    // report_app.cpp refuses to load on nullopt but accepts an empty name.
    return std::wstring(name != nullptr ? name : L"");
}

bool MainConfigQueryBound()
{
    return kxaddin::MainExportAs<GetConfigDataFn>(L"KXAddinGetConfigData") != nullptr;
}

std::optional<std::wstring> MainConfigValue(const std::wstring& section, const std::wstring& key)
{
    const auto get = kxaddin::MainExportAs<GetConfigDataFn>(L"KXAddinGetConfigData");
    if (get == nullptr)
        return std::nullopt;
    std::wstring value;
    if (get(section.c_str(), key.c_str(), value) != 0)
        return std::nullopt;
    return value;
}

bool MainFloor(std::wstring& name, std::wstring& level)
{
    // Cleared before the lookup, so a missing export cannot leave the caller's old text behind.
    name.clear();
    level.clear();
    const auto get = kxaddin::MainExportAs<GetFloorFn>(L"KXAddinGetFloor");
    return get != nullptr && get(&name, &level) == 0;
}

bool MainPipeBSize()
{
    const auto get = kxaddin::MainExportAs<PipeBSizeFn>(L"IsAnnoInfoPipeSiDraw");
    return get != nullptr && get() != 0;
}

}  // namespace kxreport
