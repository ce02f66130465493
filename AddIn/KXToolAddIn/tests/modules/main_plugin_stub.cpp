// Tarvo.arx for the editing-tools add-in's tests, loaded as a plain module beside it: the
// settings-file query over a settings file the test names.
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

}  // extern "C"
