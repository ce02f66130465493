#include "AddIn/KXPlotImage/app/main_plugin.h"

#include "host/base/modules.h"

namespace kxplot {

namespace {
using GetIniFileFn = const wchar_t* (*)() noexcept;
using GetFloorFn = int (*)(std::wstring*, std::wstring*) noexcept;
}  // namespace

bool MainPlugInLoaded()
{
    return static_cast<bool>(host::FindLoadedModule(kMainModule));
}

std::optional<std::wstring> MainSettingsFile()
{
    const auto get = host::FindLoadedExportAs<GetIniFileFn>(kMainModule, "KXAddinGetIniFile");
    if (get == nullptr)
        return std::nullopt;
    const wchar_t* name = get();
    return std::wstring(name != nullptr ? name : L"");
}

std::optional<FloorTexts> MainPlugInFloor()
{
    const auto get = host::FindLoadedExportAs<GetFloorFn>(kMainModule, "KXAddinGetFloor");
    if (get == nullptr)
        return std::nullopt;
    FloorTexts floor;
    (void)get(&floor.name, &floor.level);
    return floor;
}

}  // namespace kxplot
