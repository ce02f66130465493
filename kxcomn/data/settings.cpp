// The main settings file: its name, the line weights read from it and plain key reads.
#include "kxcomn/data/settings.h"

#include "hostutil/files.h"
#include "kxcomn/data/resources.h"
#include "kxcomn/data/settings_values.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/result.h"
#include "host/base/text.h"

#include <optional>

std::wstring KXCE_INIFILE;
host::LineWeight gblComn_lineWeight = host::LineWeight::W000;
host::LineWeight gblComn_ductLineWeight = host::LineWeight::W000;
host::LineWeight gblComn_kikiLineWeight = host::LineWeight::W000;
host::LineWeight gblComn_SlenderLineWeight = host::LineWeight::W000;

namespace {

constexpr wchar_t kMissing[] = L"error";
constexpr std::size_t kValueChars = 512;

host::LineWeight ReadLineWeight(const std::wstring& section, unsigned keyId)
{
    const std::wstring key = kxcomn::LoadText(keyId);
    const std::optional<std::wstring> text = hostutil::ReadEnvText(KXCE_INIFILE, section, key);
    return static_cast<host::LineWeight>(text ? host::WtoI(*text) : 0);
}

}  // namespace

namespace kxcomn {

std::optional<std::wstring> ReadSetting(std::wstring_view file, std::wstring_view section,
                                        std::wstring_view key)
{
    if (file.empty())
        return std::nullopt;
    std::wstring value = host::ReadProfileString(file, section, key, kMissing, kValueChars);
    if (host::EqualCaseless(value, kMissing))
        return std::nullopt;
    return value;
}

std::optional<std::wstring> ReadMainSetting(std::wstring_view section, std::wstring_view key)
{
    return ReadSetting(KXCE_INIFILE, section, key);
}

}  // namespace kxcomn

void KxComn_SetIniFile(const wchar_t* fileName) noexcept
{
    host::Guarded(0, [fileName] {
        host::ScopedResourceModule scope(kxcomn::ResourceModule());
        KXCE_INIFILE = fileName != nullptr ? fileName : L"";
        const std::wstring section = kxcomn::LoadText(kxcomn::res::kEnvironmentSection);
        gblComn_lineWeight = ReadLineWeight(section, kxcomn::res::kRouteLineWeightKey);
        gblComn_ductLineWeight = ReadLineWeight(section, kxcomn::res::kRouteLineWeightKey);
        gblComn_kikiLineWeight = ReadLineWeight(section, kxcomn::res::kEquipmentLineWeightKey);
        gblComn_SlenderLineWeight = ReadLineWeight(section, kxcomn::res::kFineLineWeightKey);
        return 0;
    });
}

std::wstring KxComn_GetEnv(const wchar_t* file, const wchar_t* section, const wchar_t* key) noexcept
{
    if (file == nullptr || section == nullptr || key == nullptr)
        return {};
    return host::Guarded(std::wstring(), [&] {
        return kxcomn::ReadSetting(file, section, key).value_or(std::wstring());
    });
}

int KxComn_GetEnv(std::wstring& out, const wchar_t* file, const wchar_t* section,
                  const wchar_t* key) noexcept
{
    if (file == nullptr || section == nullptr || key == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        std::optional<std::wstring> value = kxcomn::ReadSetting(file, section, key);
        if (!value)
            return -1;
        out = std::move(*value);
        return 0;
    });
}

bool KxComn_GetSystemPath(std::wstring& out) noexcept
{
    return host::Guarded(false, [&] {
        out = kxcomn::ReadSystemFolder();
        return !out.empty();
    });
}
