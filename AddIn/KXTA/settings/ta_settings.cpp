#include "AddIn/KXTA/settings/ta_settings.h"

#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/util/drawing_utilities.h"

#include "host/base/numbers.h"

#include "host/base/paths.h"
#include "host/base/profile.h"

#include <limits>

namespace kxta {

namespace {

// Values are taken whole: a long tag height or folder text is never cut.
constexpr std::size_t kWholeValue = std::numeric_limits<std::size_t>::max() / 4;

std::wstring MainConfigValue(unsigned keyId)
{
    std::wstring value;
    (void)GetMainSetting(LoadText(res::kConfigSection), LoadText(keyId), value);
    return value;
}

}  // namespace

std::wstring GetSystemFolder() { return MainConfigValue(res::kSystemKey); }

std::wstring GetStandardPartsFolder() { return MainConfigValue(res::kPartsKey); }

std::wstring DefaultSystemFolder() { return host::PathToText(host::SystemFolder()); }

std::wstring AddInFilePath(std::wstring_view systemFolder, std::wstring_view name)
{
    if (systemFolder.empty())
        return {};
    return std::wstring(systemFolder) + L"\\" + LoadText(res::kFolderName) + L"\\" +
           std::wstring(name);
}

std::wstring TaSettingsPath()
{
    return AddInFilePath(GetSystemFolder(), LoadText(res::kSettingsFile));
}

std::wstring ReadIniValue(std::wstring_view section, std::wstring_view key,
                          std::wstring_view path)
{
    if (path.empty())
        return {};
    return host::ReadProfileString(path, section, key, L"", kWholeValue);
}

bool WriteIniValue(std::wstring_view section, std::wstring_view key, std::wstring_view value,
                   std::wstring_view path)
{
    if (path.empty())
        return false;
    return host::WriteProfileString(path, section, key, value);
}

bool ReadCheckSetting(std::wstring_view section, std::wstring_view key, std::wstring& value)
{
    std::wstring folder = GetSystemFolder();
    if (folder.empty())
        folder = DefaultSystemFolder();
    const std::wstring text =
        ReadIniValue(section, key, AddInFilePath(folder, LoadText(res::kSettingsFile)));
    if (text.empty())
        return false;
    value = text;
    return true;
}

double CheckSettingOr(std::wstring_view key, double fallback)
{
    std::wstring value;
    if (!ReadCheckSetting(LoadText(res::kCheckSection), key, value))
        return fallback;
    return host::WtoF(value);
}

}  // namespace kxta
