/*
 * Finds, reads and writes the two text sizes used for the tables. The system folder from the main
 * settings file gives the path of the ini file, which callers pass back in for reading and
 * writing. Numbers are stored as text, shortened by TrimmedNumberText.
 */
#include "AddIn/KxAinSeikiList/palette/text_settings.h"

#include "AddIn/KxAinSeikiList/app/seiki_state.h"
#include "hostutil/files.h"

#include "host/base/format.h"
#include "host/base/profile.h"

#include <algorithm>

namespace seikilist {

namespace {

constexpr wchar_t kSection[] = L"制気口ﾘｽﾄ";
constexpr wchar_t kHeightKey[] = L"文字高さ";
constexpr wchar_t kWidthFactorKey[] = L"文字縦横比";

// Two defaults cover two cases: defaultText replaces a missing file or key, and fallback replaces
// a value that is not above 0, so a stored "0" or "-2" gives fallback.
double StoredOr(const std::wstring& file, const wchar_t* key, const wchar_t* defaultText,
                double fallback)
{
    std::wstring text = defaultText;
    if (!file.empty())
        text = hostutil::ReadEnvText(file, kSection, key).value_or(defaultText);
    const double value = ApiComn_atof(text.c_str());
    return value > 0 ? value : fallback;
}

}  // namespace

std::wstring SettingsFileOf(const std::wstring& mainSettingsFile)
{
    if (mainSettingsFile.empty())
        return {};
    const std::optional<std::wstring> system =
        hostutil::ReadEnvText(mainSettingsFile, L"環境設定", L"ｼｽﾃﾑ");
    if (!system || system->empty())
        return {};
    return *system + L"\\KxConfig.ini";
}

TextSettings ReadTextSettings(const std::wstring& settingsFile)
{
    return {StoredOr(settingsFile, kHeightKey, L"1.5", kDefaultTextHeight),
            StoredOr(settingsFile, kWidthFactorKey, L"0.8", kDefaultWidthFactor)};
}

bool WriteTextSettings(const std::wstring& settingsFile, const TextSettings& settings)
{
    if (settingsFile.empty())
        return false;
    // Both writes are done before the results are combined, so a failure of the first does not
    // skip the second.
    const bool height = host::WriteProfileString(settingsFile, kSection, kHeightKey,
                                                 TrimmedNumberText(settings.height));
    const bool factor = host::WriteProfileString(settingsFile, kSection, kWidthFactorKey,
                                                 TrimmedNumberText(settings.widthFactor));
    return height && factor;
}

std::wstring TrimmedNumberText(double value)
{
    std::wstring text = host::Format(L"%f", value);
    const std::size_t point = text.find(L'.');
    if (point == std::wstring::npos)
        return text;
    const std::size_t last = text.find_last_not_of(L'0');
    // The max keeps one digit after the point. "1.500000" has its last non-zero digit at 2 and is
    // cut from 3 to "1.5"; "2.000000" has the point itself at 1, so point + 1 = 2 wins and "2.0"
    // remains.
    text.erase(std::max(last, point + 1) + 1);
    return text;
}

}  // namespace seikilist
