/*
 * Turns the insulation and skirt options from text into checked values. The insulation options go
 * into one process-wide object that stays as read until the next read or reset; the skirt values
 * go straight to the caller's variables.
 */
#include "AddIn/kx3dview/blocks/display_settings.h"

#include "AddIn/kx3dview/app/main_plugin.h"

#include "kxcomn/data/settings.h"

#include "host/base/text.h"

#include <cwchar>

namespace kx3d {

TransparencyOptions& InsulationTransparency()
{
    static TransparencyOptions options;
    return options;
}

int SettingInRange(const std::wstring& text, int low, int high, int fallback)
{
    const std::wstring trimmed = host::Trim(text);
    // Without this test an empty text would pass as a valid 0, since wcstol then stops at the
    // terminator.
    if (trimmed.empty())
        return fallback;
    wchar_t* end = nullptr;
    const long value = std::wcstol(trimmed.c_str(), &end, 10);
    // The whole text must be a number: "12a" gives the fallback. So does a value out of range,
    // which is not clamped: 150 with limits 0 to 99 and fallback 0 gives 0.
    if (end == nullptr || *end != L'\0' || value < low || value > high)
        return fallback;
    return static_cast<int>(value);
}

void ReadInsulationTransparency()
{
    TransparencyOptions& options = InsulationTransparency();
    // Starts from the defaults, so a key missing now does not keep its value from an earlier run.
    options = TransparencyOptions();
    const auto on = ConfigData(L"ｵﾌﾟｼｮﾝ", L"3DHOON_TRANS");
    options.on = on && host::EqualCaseless(host::Trim(*on), L"ON");
    if (const auto rate = ConfigData(L"ｵﾌﾟｼｮﾝ", L"3DHOON_TRANS_RATE"))
        options.rate = SettingInRange(*rate, 0, 99, 0);
    if (const auto colour = ConfigData(L"ｵﾌﾟｼｮﾝ", L"3DHOON_TRANS_COLOR"))
        options.colour = SettingInRange(*colour, 0, 255, 0);
}

void readSkirtSettings(bool& flag, int& rate, int& colour)
{
    constexpr wchar_t kSection[] = L"スカート透過";
    std::wstring text;
    flag = KxComn_readConfig(text, L"KxConfig.ini", kSection, L"FLAG") == 0 &&
           host::EqualCaseless(host::Trim(text), L"ON");
    text.clear();
    rate = KxComn_readConfig(text, L"KxConfig.ini", kSection, L"RATE") == 0
               ? SettingInRange(text, 0, 99, 0)
               : 0;
    text.clear();
    colour = KxComn_readConfig(text, L"KxConfig.ini", kSection, L"COLOR") == 0
                 ? SettingInRange(text, 0, 255, 1)
                 : 0;
}

}  // namespace kx3d
