#include "AddIn/KXUserParts/app/main_settings.h"

#include "AddIn/KXUserParts/app/module_state.h"
#include "AddIn/KXUserParts/app/strings.h"
#include "hostutil/files.h"

namespace kxup {

namespace {

constexpr std::size_t kEnvBuffer = 512;

}  // namespace

std::optional<std::wstring> MainSetting(unsigned keyId)
{
    wchar_t buffer[kEnvBuffer] = {};
    const std::wstring section = LoadText(res::kConfigSection);
    const std::wstring key = LoadText(keyId);
    if (ApiComn_GetEnv(buffer, 1, ModuleState().mainSettingsFile.c_str(), section.c_str(),
                       key.c_str(), kEnvBuffer) != 0)
        return std::nullopt;
    return std::wstring(buffer);
}

}  // namespace kxup
