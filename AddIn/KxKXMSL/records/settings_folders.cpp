/*
 * Asks the main plug-in for a configured folder and appends the given parts to it, giving a full
 * path or an empty string.
 */
#include "AddIn/KxKXMSL/records/settings_folders.h"

#include "AddIn/shared/main_plugin_binder.h"

namespace kxmsl {

std::wstring FileBelowSettingsFolder(const wchar_t* key,
                                     std::initializer_list<const wchar_t*> parts)
{
    std::wstring path;
    if (!kxaddin::MainConfigData(L"環境設定", key, path))
        return {};
    for (const wchar_t* part : parts) {
        if (!path.empty() && path.back() != L'\\')
            path += L'\\';
        path += part;
    }
    return path;
}

}  // namespace kxmsl
