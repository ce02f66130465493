/*
 * Locates Kxwater.ini through the main settings file and reads single values from it. The path is
 * worked out again on each read, so a changed main settings path takes effect at the next one.
 */
#include "AddIn/KXWater/app/water_settings.h"

#include "AddIn/shared/frame_state.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"

namespace kxwater {

std::wstring WaterIniFile()
{
    const std::wstring& mainFile = kxaddin::State().settingsFile;
    const std::wstring system =
        mainFile.empty() ? std::wstring() : KxComn_GetEnv(mainFile.c_str(), L"環境設定", L"ｼｽﾃﾑ");
    return system + L"\\Custom\\Kxwater.ini";
}

std::wstring WaterSetting(const wchar_t* section, const wchar_t* key)
{
    return KxComn_GetEnv(WaterIniFile().c_str(), section, key);
}

bool WaterSetting(const wchar_t* section, const wchar_t* key, std::wstring& value)
{
    return KxComn_GetEnv(value, WaterIniFile().c_str(), section, key) == 0;
}

host::StringList ClassIdsOf(const std::wstring& value)
{
    host::StringList ids;
    if (!value.empty())
        (void)KxComn_GetSplitString(value.c_str(), ids, nullptr, L",");
    return ids;
}

std::wstring ViewportLayerName(const std::wstring& baseName, const std::wstring& handleText)
{
    // Layers are looked up by this exact name when they are frozen or thawed, so whatever creates
    // one must join the parts the same way: base B and handle 2F give B_2F.
    return baseName + L"_" + handleText;
}

}  // namespace kxwater
