#include "AddIn/KxXrefCommands/app/xref_settings.h"

#include "AddIn/shared/main_plugin_binder.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/profile.h"

#include <filesystem>
#include <system_error>

namespace kxxref {

namespace {

constexpr wchar_t kLayerFolder[] = L"\\Custom\\画層\\";
constexpr wchar_t kSettingsName[] = L"画層.ini";
constexpr wchar_t kLayerSetName[] = L"画層表示.csv";
constexpr std::size_t kSettingsBufferChars = 515;

std::wstring InLayerFolder(const wchar_t* name)
{
    const std::wstring system = XrefSystemFolder();
    return system.empty() ? std::wstring() : system + kLayerFolder + name;
}

}  // namespace

std::wstring XrefSystemFolder()
{
    std::wstring folder;
    (void)kxaddin::MainConfigData(L"環境設定", L"ｼｽﾃﾑ", folder);
    return folder;
}

std::wstring XrefSettingsPath()
{
    const std::wstring path = InLayerFolder(kSettingsName);
    if (path.empty())
        return {};
    if (host::IsRegularFile(path))
        return path;
    // The folders are made too: a first save must not fail because "Custom\画層" is missing.
    std::error_code error;
    std::filesystem::create_directories(host::PathArg(path).Resolve().parent_path(), error);
    if (host::WriteTextFile(path, L"", host::TextEncoding::Cp932) != host::Status::Ok)
        return {};
    return path;
}

std::wstring ReadXrefSetting(std::wstring_view section, std::wstring_view key)
{
    const std::wstring path = XrefSettingsPath();
    if (path.empty())
        return {};
    return host::ReadProfileString(path, section, key, L"", kSettingsBufferChars);
}

bool WriteXrefSetting(std::wstring_view section, std::wstring_view key, std::wstring_view value)
{
    const std::wstring path = XrefSettingsPath();
    return !path.empty() && host::WriteProfileString(path, section, key, value);
}

std::wstring DefaultLayerSetFile()
{
    return InLayerFolder(kLayerSetName);
}

}  // namespace kxxref
