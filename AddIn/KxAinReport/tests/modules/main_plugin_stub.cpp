// Tarvo.arx for the take-off add-in's tests, loaded as a plain module beside it: the settings-file
// query over a settings file the test names, the settings look-up over it, a route piece's
// line kind (every piece plain) and a text maker (a single-line text centred on its point).
#include "host/base/profile.h"
#include "host/db/entities/text.h"
#include "host/db/ids.h"

#include <string>

namespace {
std::wstring& SettingsFile()
{
    static std::wstring file;
    return file;
}
}  // namespace

extern "C" {

[[gnu::visibility("default")]] void MainStubUseSettings(const wchar_t* settingsFile)
{
    SettingsFile() = settingsFile != nullptr ? settingsFile : L"";
}

[[gnu::visibility("default")]] const wchar_t* KXAddinGetIniFile() noexcept
{
    return SettingsFile().c_str();
}

// The status form of the settings look-up: 0 with the value, -1 when the key is missing.
[[gnu::visibility("default")]] int KXAddinGetConfigData(const wchar_t* section, const wchar_t* key,
                                                        std::wstring& value) noexcept
{
    if (section == nullptr || key == nullptr)
        return -1;
    constexpr wchar_t kMissing[] = L"\x01missing";
    std::wstring found = host::ReadProfileString(SettingsFile(), section, key, kMissing);
    if (found == kMissing)
        return -1;
    value = std::move(found);
    return 0;
}

[[gnu::visibility("default")]] int KXAddinIsRootSD(host::ObjectId) noexcept
{
    return 0;
}

[[gnu::visibility("default")]] void KXAddinCreateText(host::Entity** out, host::Point3d at,
                                                     const wchar_t* text, double rotationRad, int,
                                                     double height, double widthFactor,
                                                     bool) noexcept
{
    auto* made = new host::Text();
    (void)made->SetPosition(at);
    (void)made->SetTextString(text != nullptr ? text : L"");
    (void)made->SetHeight(height);
    (void)made->SetWidthFactor(widthFactor);
    (void)made->SetRotationRad(rotationRad);
    *out = made;
}

}  // extern "C"
