// Look-ups in the main settings file and KxConfig.ini.
#include "tarvo/common/settings_access.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"

#include "kxcomn/data/tables.h"

#include "host/base/profile.h"

namespace tarvo {
namespace {

// A default no settings value can hold: profile values never keep control characters.
constexpr wchar_t kMissing[] = L"\x01";

}  // namespace

std::optional<std::wstring> ReadKey(std::wstring_view file, std::wstring_view section,
                                    std::wstring_view key)
{
    if (file.empty())
        return std::nullopt;
    // Passing kMissing as the default separates an absent key from one that is present but empty;
    // an empty default would make the two look alike.
    std::wstring value = host::ReadProfileString(host::PathArg(file), section, key, kMissing);
    if (value == kMissing)
        return std::nullopt;
    return value;
}

std::wstring ReadSetting(std::wstring_view section, std::wstring_view key)
{
    return ReadKey(Settings().settingsFile, section, key).value_or(std::wstring());
}

std::wstring ReadSetting(unsigned sectionId, unsigned keyId)
{
    return ReadSetting(LoadText(sectionId), LoadText(keyId));
}

bool HasSetting(unsigned sectionId, unsigned keyId)
{
    // Asks ReadKey directly because ReadSetting turns a missing key into an empty string, which
    // would hide the difference tested here.
    return ReadKey(Settings().settingsFile, LoadText(sectionId), LoadText(keyId)).has_value();
}

std::wstring ReadOption(std::wstring_view key)
{
    return ReadSetting(LoadText(res::kOptionSection), key);
}

std::optional<std::wstring> ReadEnvironmentValue(unsigned keyId)
{
    const std::wstring section = LoadText(res::kEnvironmentSection);
    const std::wstring key = LoadText(keyId);
    // The test is on presence, not content: a key that KxConfig.ini holds with an empty value
    // still wins over the main settings file. Without a system folder ConfigFile() is empty,
    // ReadKey returns nullopt and the main file decides.
    if (auto value = ReadKey(ConfigFile(), section, key))
        return value;
    return ReadKey(Settings().settingsFile, section, key);
}

std::wstring SystemFolder()
{
    // Must read the main settings file only. Going through ReadEnvironmentValue would call
    // ConfigFile, which calls back here, and never end.
    return ReadSetting(res::kEnvironmentSection, res::kSystemFolderKey);
}

std::wstring GetDrawManagerCsvPath()
{
    return JoinPath(SystemFolder(), L"DrawManager.csv");
}

std::wstring ConfigFile()
{
    const std::wstring folder = SystemFolder();
    // The empty folder is caught here because JoinPath would turn it into "\KxConfig.ini", which
    // ReadKey would no longer recognise as no file.
    return folder.empty() ? std::wstring() : JoinPath(folder, L"KxConfig.ini");
}

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name)
{
    std::wstring path(folder);
    // The empty test comes first because back() on an empty string is undefined. A trailing "/"
    // also counts as a separator and is kept.
    if (path.empty() || (path.back() != L'\\' && path.back() != L'/'))
        path += L'\\';
    return path + std::wstring(name);
}

std::vector<std::wstring> ReadAllFields(const std::wstring& path)
{
    std::vector<std::wstring> fields;
    auto rows = kxcomn::ReadTable(path, 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return fields;
    for (auto& row : *rows)
        for (auto& field : row)
            fields.push_back(std::move(field));
    return fields;
}

bool BeginsWith(std::wstring_view value, std::wstring_view prefix)
{
    // substr stops at the end of value, so a value shorter than the prefix simply compares
    // unequal, and an empty prefix matches everything.
    return value.substr(0, prefix.size()) == prefix;
}

bool Contains(std::wstring_view value, std::wstring_view part)
{
    return value.find(part) != std::wstring_view::npos;
}

}  // namespace tarvo
