/*
 * Each lookup runs from the section and key through the settings file's path, which is asked from
 * the main plug-in, to the shared reader. Nothing is cached, so every call asks for the path
 * again.
 */
#include "AddIn/Steel3D/addin_settings.h"

#include "AddIn/shared/main_plugin_binder.h"
#include "kxcomn/data/settings.h"

namespace {

using SteelGetIniFileFn = const wchar_t* (*)() noexcept;

}  // namespace

std::wstring CAddinSettings::GetIniFile() const
{
    const auto getIniFile = kxaddin::MainExportAs<SteelGetIniFileFn>(L"KXAddinGetIniFile");
    if (getIniFile == nullptr)
        return L"0";
    // A null text gives an empty path, distinct from the "0" of a missing export.
    const wchar_t* text = getIniFile();
    return text != nullptr ? std::wstring(text) : std::wstring();
}

std::wstring CAddinSettings::GetSystemFolder() const
{
    return GetEnv(L"環境設定", L"ｼｽﾃﾑ");
}

std::wstring CAddinSettings::GetEnv(const std::wstring& section, const std::wstring& key) const
{
    const std::wstring file = GetIniFile();
    return KxComn_GetEnv(file.c_str(), section.c_str(), key.c_str());
}
