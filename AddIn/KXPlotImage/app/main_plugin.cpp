/*
 * Looks up the main plug-in's exports by name at each call and turns their answers into values the
 * add-in owns.
 */
#include "AddIn/KXPlotImage/app/main_plugin.h"

#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/modules.h"

namespace kxplot {

namespace {
using GetIniFileFn = const wchar_t* (*)() noexcept;
using GetFloorFn = int (*)(std::wstring*, std::wstring*) noexcept;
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
    // A null answer becomes an empty text, so nullopt is left to mean that the export was not
    // found.
    return std::wstring(name != nullptr ? name : L"");
}

std::optional<FloorTexts> MainPlugInFloor()
{
    const auto get = kxaddin::MainExportAs<GetFloorFn>(L"KXAddinGetFloor");
    if (get == nullptr)
        return std::nullopt;
    // Both texts start empty and stay so if the export fills nothing in.
    FloorTexts floor;
    (void)get(&floor.name, &floor.level);
    return floor;
}

}  // namespace kxplot
