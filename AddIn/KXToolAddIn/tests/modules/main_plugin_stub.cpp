// Tarvo.arx for the editing-tools add-in's tests, loaded as a plain module beside it: the
// settings-file query over a settings file the test names, and a menu-control query that only
// counts its calls (it has no menu palette).
#include <string>

class CBarMenuCtrl;

namespace {
std::wstring& SettingsFile()
{
    static std::wstring file;
    return file;
}
int menuCtrlCalls = 0;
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

[[gnu::visibility("default")]] CBarMenuCtrl* KXAddinGetMenuCtrl() noexcept
{
    ++menuCtrlCalls;
    return nullptr;
}

[[gnu::visibility("default")]] int MainStubMenuCtrlCalls()
{
    return menuCtrlCalls;
}

}  // extern "C"
