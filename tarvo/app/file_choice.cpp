// Layer and project file choice.
#include "tarvo/app/file_choice.h"

#include "hostutil/commands.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "host/base/profile.h"
#include "host/ui/dialogs.h"

#include <optional>
#include <string>

namespace tarvo {

namespace {

// An existing file of the kind, the initial one proposed; nullopt on cancel.
std::optional<std::wstring> ChooseFile(const wchar_t* extension, const wchar_t* filter,
                                       const std::wstring& initial)
{
    host::FileDialogSpec spec;
    spec.extension = extension;
    spec.filter = filter;
    spec.file = initial;
    spec.mustExist = true;
    const auto chosen = host::RunFileDialog(spec);
    // An empty list counts as a cancel too, which is what makes the front() below valid.
    if (!chosen || chosen->empty())
        return std::nullopt;
    return chosen->front();
}

}  // namespace

// Only the equipment key supplies the proposed file, yet the chosen path goes to both keys, so a
// different file held under the route key is replaced. A cancel leaves both keys as they were.
void CurrLayFile()
{
    const std::wstring section = LoadText(res::kEnvironmentSection);
    const std::wstring equipmentKey = LoadText(res::kEquipmentLayerKey);
    const std::wstring routeKey = LoadText(res::kRouteLayerKey);
    // The section and key texts are locals because their c_str() pointers are used again for the
    // two writes after the dialog.
    const std::wstring initial = KxComn_readConfig(nullptr, section.c_str(), equipmentKey.c_str());
    const auto chosen = ChooseFile(L"lay", L"Data Files(*.lay)|*.lay|", initial);
    if (!chosen)
        return;
    (void)KxComn_writeConfig(section.c_str(), equipmentKey.c_str(), chosen->c_str(), nullptr);
    (void)KxComn_writeConfig(section.c_str(), routeKey.c_str(), chosen->c_str(), nullptr);
}

// Unlike the layer file, the path is written straight to the profile named by
// Settings().settingsFile. A cancel skips only that write, not the command after it.
void CurrPrjFile()
{
    const std::wstring initial = ReadSetting(res::kEnvironmentSection, res::kProjectFileKey);
    if (const auto chosen = ChooseFile(L"prj", L"Data Files(*.prj)|*.prj|", initial))
        (void)host::WriteProfileString(host::PathArg(Settings().settingsFile),
                                       LoadText(res::kEnvironmentSection),
                                       LoadText(res::kProjectFileKey), *chosen);
    // No module registers KX_ON; it is queued in every case all the same.
    (void)ApiComn_sendCommand(L"KX_ON", true, false, true);
}

}  // namespace tarvo
