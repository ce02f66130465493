#include "AddIn/3DBlockMake/app/settings_files.h"

#include "AddIn/3DBlockMake/app/block_state.h"
#include "AddIn/3DBlockMake/app/block_texts.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/files_core.h"

#include "host/ui/dialogs.h"

namespace block3d {

std::optional<std::wstring> SettingIn(unsigned sectionId, unsigned keyTextId)
{
    const std::wstring& file = MainSettingsFile();
    if (file.empty())
        return std::nullopt;
    return hostutil::ReadEnvText(file, BlockText(sectionId), BlockText(keyTextId));
}

std::optional<std::wstring> MainSetting(unsigned keyTextId)
{
    return SettingIn(text::kSettingsSection, keyTextId);
}

std::optional<std::wstring> PartsFolder()
{
    return SettingIn(text::kSharedSection, text::kPartsKey);
}

std::wstring SystemFolder()
{
    return MainSetting(text::kSystemKey).value_or(L"");
}

std::wstring SharedSettingsFile()
{
    std::wstring& kept = State().sharedSettingsFile;
    if (!kept.empty())
        return kept;
    std::wstring folder = SettingIn(text::kSharedSection, text::kSharedSystemKey).value_or(L"");
    if (folder.empty()) {
        (void)host::ShowMessageBox({}, BlockText(text::kNoSystemPath), L"");
        return {};
    }
    if (folder.back() != L'\\')
        folder += L'\\';
    kept = folder + L"KxConfig.ini";
    return kept;
}

std::wstring LastPathPart(const std::wstring& path)
{
    const std::size_t slash = path.rfind(L'\\');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring MainOption(const wchar_t* section, const wchar_t* key)
{
    std::wstring answer;
    std::wstring value;
    if (kxaddin::MainConfigData(section, key, value) && !value.empty())
        answer = value;
    return answer;
}

}  // namespace block3d
