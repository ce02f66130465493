// KxConfig.ini in the system folder, and the environment keys that fall back to the options of
// the main settings file.
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/settings_values.h"

#include "host/base/file_cache.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/result.h"
#include "host/base/text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

constexpr std::size_t kConfigValueChars = 512;
constexpr wchar_t kConfigFileName[] = L"KxConfig.ini";
constexpr wchar_t kEnvironmentSection[] = L"環境設定";
constexpr wchar_t kOptionSection[] = L"ｵﾌﾟｼｮﾝ";
constexpr wchar_t kAttributeSeparatorKey[] = L"属性値区切り記号";

struct EnvFallback {
    std::wstring_view key;
    std::wstring_view optionKey;
};

// Environment keys whose empty value falls back to a key of "ｵﾌﾟｼｮﾝ"; 属性値区切り記号 is composed
// separately.
constexpr std::array<EnvFallback, 9> kEnvFallbacks = {{
    {L"配管±", L"PLUSMINUS"},
    {L"ボス直付", L"直付"},
    {L"複線→単線時経路記号", L"SINGLEIZE_MARK"},
    {L"単線経路記号", L"AUTOROUTESIGN"},
    {L"経路記号強制保持", L"LEAVE_ACCESSORIES_ROUTE"},
    {L"実数精度桁数", L"REALACCURACY"},
    {L"取付高注記精度桁数", L"REALACCURACY_ANNO"},
    {L"線種尺度設定", L"LTSCALE"},
    {L"寸法尺度設定", L"DIMSCALE"},
}};

// A read with an empty default; empty as well when the file has no name.
std::wstring ReadOrEmpty(const std::wstring& file, std::wstring_view section, std::wstring_view key)
{
    if (file.empty())
        return {};
    return host::ReadProfileString(file, section, key, L"", kConfigValueChars);
}

// Said once: a settings file that cannot be read or holds nothing gives every key its default,
// one cut short the keys after the cut; the features go on with those.
void SayIfConfigUnusable(const std::wstring& file)
{
    const auto text = host::ReadTextFileCached(host::PathArg(file));
    const std::wstring left = L"; its settings take their defaults";
    if (!text) {
        kxcomn::WarnDataOnce(file + (text.status() == host::Status::FileNotFound
                                         ? std::wstring(L": not found")
                                         : L": cannot be read (" +
                                               std::wstring(host::StatusName(text.status())) + L")") +
                             left);
        return;
    }
    const std::wstring& body = (*text)->text;
    if (body.find_first_not_of(L" \t\r\n") == std::wstring::npos)
        kxcomn::WarnDataOnce(file + L": empty" + left);
    else if (body.back() != L'\n')
        kxcomn::WarnDataOnce(file + L": the last line has no line end; the file looks cut short");
}

std::wstring ReadMainOption(std::wstring_view section, std::wstring_view key)
{
    return ReadOrEmpty(KXCE_INIFILE, section, key);
}

// The composed attribute separator: "<separator>,<switch>". A stored separator that is itself a
// comma is kept between double quotes, which are removed here.
int ReadAttributeSeparator(std::wstring value, std::wstring& out)
{
    if (value.empty()) {
        const std::wstring entrySwitch = ReadMainOption(kOptionSection, L"EXATTRIBUTE");
        if (entrySwitch.empty())
            return -1;
        std::wstring separator = ReadMainOption(L"属性値記入", L"区切り記号");
        if (separator.empty())
            separator = L",";
        out = separator + L"," + entrySwitch;
        return 0;
    }
    const std::size_t comma = value.rfind(L',');
    if (comma != std::wstring::npos) {
        std::wstring head = value.substr(0, comma);
        if (head.size() >= 2 && head.front() == L'"' && head.back() == L'"')
            head = head.substr(1, head.size() - 2);
        value = head + value.substr(comma);
    }
    out = std::move(value);
    return 0;
}

}  // namespace

namespace kxcomn {

std::wstring ReadSystemFolder()
{
    host::ScopedResourceModule scope(ResourceModule());
    const std::wstring section = LoadText(res::kEnvironmentSection);
    const std::wstring key = LoadText(res::kSystemFolderKey);
    if (section.empty() || key.empty())
        return {};
    return ReadOrEmpty(KXCE_INIFILE, section, key);
}

std::wstring ConfigFilePath()
{
    // Without a folder the name would fall to the root of the drive; nobody's file is there.
    std::wstring folder = ReadSystemFolder();
    if (folder.empty())
        return {};
    if (folder.back() != L'\\' && folder.back() != L'/')
        folder += L'\\';
    return folder + kConfigFileName;
}

std::optional<std::wstring> ReadConfigValue(std::wstring_view section, std::wstring_view key)
{
    const std::wstring file = ConfigFilePath();
    if (file.empty())
        return std::nullopt;
    SayIfConfigUnusable(file);
    return ReadSetting(file, section, key);
}

std::optional<std::wstring> ReadEnvConfigValue(std::wstring_view key)
{
    const std::wstring file = ConfigFilePath();
    if (!file.empty())
        SayIfConfigUnusable(file);
    std::wstring value = ReadOrEmpty(file, kEnvironmentSection, key);
    std::wstring out;
    if (key == kAttributeSeparatorKey) {
        if (ReadAttributeSeparator(std::move(value), out) != 0)
            return std::nullopt;
        return out;
    }
    const auto fallback = std::find_if(kEnvFallbacks.begin(), kEnvFallbacks.end(),
                                       [key](const EnvFallback& f) { return f.key == key; });
    if (fallback != kEnvFallbacks.end() && value.empty()) {
        value = ReadMainOption(kOptionSection, fallback->optionKey);
        if (value.empty())
            return std::nullopt;
    }
    return value;
}

}  // namespace kxcomn

std::wstring KxComn_readConfig(const wchar_t* /*fileName*/, const wchar_t* section,
                               const wchar_t* key) noexcept
{
    if (section == nullptr || key == nullptr)
        return {};
    return host::Guarded(std::wstring(), [&] {
        return kxcomn::ReadConfigValue(section, key).value_or(std::wstring());
    });
}

int KxComn_readConfig(std::wstring& out, const wchar_t* /*fileName*/, const wchar_t* section,
                      const wchar_t* key) noexcept
{
    if (section == nullptr || key == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        auto value = kxcomn::ReadConfigValue(section, key);
        if (!value)
            return -1;
        out = std::move(*value);
        return 0;
    });
}

int KxComn_readConfig(wchar_t* out, const wchar_t* /*fileName*/, const wchar_t* section,
                      const wchar_t* key) noexcept
{
    if (section == nullptr || key == nullptr) {
        if (out != nullptr)
            *out = L'\0';
        return -1;
    }
    return host::Guarded(-1, [&] {
        const auto value = kxcomn::ReadConfigValue(section, key);
        if (out != nullptr) {
            // The caller's buffer holds kConfigValueChars characters, as the profile read does.
            const std::wstring_view text = value ? std::wstring_view(*value) : std::wstring_view();
            const std::size_t count = std::min(text.size(), kConfigValueChars - 1);
            std::copy_n(text.data(), count, out);
            out[count] = L'\0';
        }
        return value ? 0 : -1;
    });
}

int KxComn_writeConfig(const wchar_t* section, const wchar_t* key, const wchar_t* value,
                       const wchar_t* /*fileName*/) noexcept
{
    if (section == nullptr || *section == L'\0')
        return 0;
    return host::Guarded(0, [&] {
        const std::wstring file = kxcomn::ConfigFilePath();
        if (file.empty()) {
            host::LogLine(
                L"KxComn: no system folder in the main settings file; KxConfig.ini "
                L"is not written");
            return 0;
        }
        std::optional<std::wstring_view> keyArg;
        std::optional<std::wstring_view> valueArg;
        if (key != nullptr)
            keyArg = key;
        if (value != nullptr)
            valueArg = value;
        return host::WriteProfileString(file, section, keyArg, valueArg) ? 1 : 0;
    });
}

int KxComn_readEnvConfig(std::wstring& out, const wchar_t* key) noexcept
{
    return host::Guarded(-1, [&] {
        out.clear();
        if (key == nullptr)
            return -1;
        auto value = kxcomn::ReadEnvConfigValue(key);
        if (!value)
            return -1;
        out = std::move(*value);
        return 0;
    });
}
