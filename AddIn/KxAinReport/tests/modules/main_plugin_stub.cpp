// Tarvo.arx for the take-off add-in's tests, loaded as a plain module beside it: the settings-file
// query over a settings file the test names, and a route piece's line kind (every piece plain).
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

[[gnu::visibility("default")]] int KXAddinIsRootSD(host::ObjectId) noexcept
{
    return 0;
}

}  // extern "C"
