/*
 * Finds the folder the settings lie in, builds the file path from it and reads or writes INI keys
 * there. An empty text stands for "missing" and is passed along from folder to path to value, so
 * callers test the text and get no error code. The check settings take their own route, which can
 * fall back on the host's system folder, so they may come from a file that TaSettingsPath does not
 * name.
 */
#include "AddIn/KXTA/settings/ta_settings.h"

#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/util/drawing_utilities.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include "host/base/paths.h"
#include "host/base/profile.h"

#include <cmath>
#include <limits>

namespace kxta {

namespace {

// Values are taken whole: a long tag height or folder text is never cut.
constexpr std::size_t kWholeValue = std::numeric_limits<std::size_t>::max() / 4;

// The result of GetMainSetting is dropped; callers can tell a failed read only by the text, which
// starts empty.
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
    // Folder "C:\Sys" gives "C:\Sys\", the add-in's folder name, "\" and the name; "C:\Sys\" would
    // give a doubled backslash.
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
    // With an empty default, a missing key and a key set to nothing look the same to the caller.
    return host::ReadProfileString(path, section, key, L"", kWholeValue);
}

bool WriteIniValue(std::wstring_view section, std::wstring_view key, std::wstring_view value,
                   std::wstring_view path)
{
    if (path.empty())
        return false;
    return host::WriteProfileString(path, section, key, value);
}

namespace {

std::wstring CheckSettingsPath()
{
    // The setting alone decides: a system folder that is set but holds no settings file does not
    // lead to the default folder.
    std::wstring folder = GetSystemFolder();
    if (folder.empty())
        folder = DefaultSystemFolder();
    return AddInFilePath(folder, LoadText(res::kSettingsFile));
}

}  // namespace

bool ReadCheckSetting(std::wstring_view section, std::wstring_view key, std::wstring& value)
{
    const std::wstring text = ReadIniValue(section, key, CheckSettingsPath());
    if (text.empty())
        return false;
    // Written only on success, so a caller's earlier value survives a false return.
    value = text;
    return true;
}

double CheckSettingOr(std::wstring_view key, double fallback)
{
    const std::wstring section = LoadText(res::kCheckSection);
    // Used only for the warning text; ReadCheckSetting works out the path again itself.
    const std::wstring path = CheckSettingsPath();
    std::wstring value;
    // Said once with the file and key: the check otherwise runs on its default without a word.
    const std::wstring where = host::PathToText(host::NormalizePath(path)) + L": [" + section +
                               L"] " + std::wstring(key);
    if (!ReadCheckSetting(section, key, value)) {
        kxcomn::WarnDataOnce(where + L": not set; " + host::Format(L"%g", fallback) +
                             L" is taken");
        return fallback;
    }
    // Zero and negative numbers pass, so a caller needing a positive one must test the range.
    const auto number = host::ParseRealStrict(host::Trim(value));
    if (!number || !std::isfinite(*number)) {
        kxcomn::WarnDataOnce(where + L": \"" + value + L"\" is not a finite number; " +
                             host::Format(L"%g", fallback) + L" is taken");
        return fallback;
    }
    return *number;
}

}  // namespace kxta
