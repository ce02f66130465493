// Settings reads with the launcher's "error" default.
#include "launcher/settings_values.h"

#include "launcher/launcher_strings.h"

#include "host/base/profile.h"
#include "host/base/text.h"

namespace kxce {
namespace {
constexpr wchar_t kMissing[] = L"error";
constexpr std::size_t kValueBufferChars = 512;
}  // namespace

std::optional<std::wstring> ReadIniValue(const std::wstring& settingsFile, unsigned sectionId,
                                         const std::wstring& key)
{
    std::wstring value = host::ReadProfileString(settingsFile, LauncherText(sectionId), key,
                                                 kMissing, kValueBufferChars);
    if (host::EqualCaseless(value, kMissing))
        return std::nullopt;
    return value;
}

std::optional<std::wstring> ReadIniValue(const std::wstring& settingsFile, unsigned sectionId,
                                         unsigned keyId)
{
    return ReadIniValue(settingsFile, sectionId, LauncherText(keyId));
}

std::optional<std::wstring> ReadProgramFolder(const std::wstring& settingsFile)
{
    if (auto program = ReadIniValue(settingsFile, res::kEnvironmentSection, res::kProgramKey))
        return program;
    return ReadIniValue(settingsFile, res::kEnvironmentSection, res::kSystemKey);
}

}  // namespace kxce
