#include "AddIn/KXIsoPipe/settings/iso_files.h"

#include "AddIn/shared/frame_state.h"
#include "kxcomn/data/settings.h"

namespace kxisopipe {

std::wstring IsoSystemFolder()
{
    const std::wstring& main = kxaddin::State().settingsFile;
    if (main.empty())
        return {};
    return KxComn_GetEnv(main.c_str(), L"環境設定", L"ｼｽﾃﾑ");
}

std::wstring IsoSettingsFile()
{
    const std::wstring folder = IsoSystemFolder();
    return folder.empty() ? std::wstring() : folder + L"\\KXISO.ini";
}

std::wstring RoutePartsFolder()
{
    const std::wstring& main = kxaddin::State().settingsFile;
    if (main.empty())
        return {};
    const std::wstring folder = KxComn_GetEnv(main.c_str(), L"環境設定", L"経路部品索引");
    return folder.empty() ? std::wstring() : folder + L"\\";
}

}  // namespace kxisopipe
