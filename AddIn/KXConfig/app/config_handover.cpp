#include "AddIn/KXConfig/app/config_handover.h"

#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/modules.h"

namespace kxconfig {

namespace {

constexpr wchar_t kInterferenceModule[] = L"KXTA.arx";
// KXTA.arx's export, which takes its text by value.
using SetRealAccuracyFn = void (*)(std::wstring text) noexcept;

// KXTA.arx as found on the full-settings path of the load; main thread only.
host::ModuleHandle& InterferenceAtStart()
{
    static host::ModuleHandle module;
    return module;
}

}  // namespace

const std::wstring& MainSettingsFile()
{
    return kxaddin::State().settingsFile;
}

bool MainPlugInAtStart()
{
    return static_cast<bool>(kxaddin::MainPlugIn());
}

void HandOverList(const HandOver& list)
{
    const host::ModuleHandle kxta = InterferenceAtStart();
    if (kxta && host::FindLoadedModule(kInterferenceModule) == kxta)
        if (const auto set = host::FindExportAs<SetRealAccuracyFn>(kxta, "KxSetRealAccuracy"))
            set(list.annoDecimals);
    if (const auto set = kxaddin::MainExportAs<kxaddin::exports::SetConfigFn>(L"KxSetConfig")) {
        std::vector<const wchar_t*> items;
        for (const std::wstring& item : list.items)
            items.push_back(item.c_str());
        set(items.data(), static_cast<int>(items.size()));
    }
}

bool PlusMinusExported()
{
    return kxaddin::MainExportAs<kxaddin::exports::SetPlusMinusFn>(L"KxSetPlusMinus") != nullptr;
}

bool HandOverPlusMinus(int mode)
{
    const auto set = kxaddin::MainExportAs<kxaddin::exports::SetPlusMinusFn>(L"KxSetPlusMinus");
    if (set == nullptr)
        return false;
    set(mode);
    return true;
}

void RefreshSystemMode()
{
    if (const auto refresh = kxaddin::MainExportAs<kxaddin::exports::ConfigKeitouFn>(L"KxConfigKeitou"))
        refresh();
}

void HandOverAtLoad()
{
    const std::wstring& mainFile = MainSettingsFile();
    if (!MainPlugInAtStart() || mainFile.empty())
        return;
    if (OptionText(mainFile, option::kConfigurationTool) != L"ON") {
        if (OptionText(mainFile, option::kPlusMinus) == L"ON")
            (void)HandOverPlusMinus(ConfigValue(kEnvSection, value::kPlusMinus) == L"ON" ? 1 : 0);
        return;
    }
    const HandOver list = LoadHandOver(mainFile);
    InterferenceAtStart() = host::FindLoadedModule(kInterferenceModule);
    HandOverList(list);
}

void ResetHandOverState()
{
    InterferenceAtStart() = {};
}

}  // namespace kxconfig
