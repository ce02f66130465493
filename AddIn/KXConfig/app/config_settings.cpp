#include "AddIn/KXConfig/app/config_settings.h"

#include "kxcomn/data/settings.h"

namespace kxconfig {

std::wstring OptionText(const std::wstring& mainFile, const wchar_t* key)
{
    if (mainFile.empty())
        return {};
    return KxComn_GetEnv(mainFile.c_str(), kOptionSection, key);
}

bool OptionHoldsOn(const std::wstring& mainFile, const wchar_t* key)
{
    return OptionText(mainFile, key).find(L"ON") != std::wstring::npos;
}

std::wstring EnvValue(const wchar_t* key)
{
    std::wstring out;
    (void)KxComn_readEnvConfig(out, key);
    return out;
}

std::wstring ConfigValue(const wchar_t* section, const wchar_t* key)
{
    return KxComn_readConfig(kConfigFileName, section, key);
}

bool WriteConfigValue(const wchar_t* section, const wchar_t* key, const std::wstring& text)
{
    return KxComn_writeConfig(section, key, text.c_str(), kConfigFileName) != 0;
}

std::wstring OnFlag(std::wstring_view text)
{
    return text == L"ON" ? L"1" : L"0";
}

std::wstring BeforeComma(std::wstring_view text, bool last)
{
    const std::size_t comma = last ? text.rfind(L',') : text.find(L',');
    return comma == std::wstring_view::npos ? std::wstring() : std::wstring(text.substr(0, comma));
}

std::wstring AfterComma(std::wstring_view text, bool last)
{
    const std::size_t comma = last ? text.rfind(L',') : text.find(L',');
    return std::wstring(comma == std::wstring_view::npos ? text : text.substr(comma + 1));
}

namespace {

// One on/off row of the list: its item, option and value key.
struct FlagRow {
    int item;
    const wchar_t* optionKey;
    const wchar_t* valueKey;
};

constexpr FlagRow kFlagRows[] = {
    {0, option::kPlusMinus, value::kPlusMinus},
    {3, option::kSingleizeMark, value::kSingleizeMark},
    {4, option::kAutoRouteSign, value::kAutoRouteSign},
    {10, option::kLtScale, value::kLtScale},
    {11, option::kDimScale, value::kDimScale},
};

// A "<text>,<ON|OFF>" row filling two items: the switch and the text.
struct PairRow {
    int switchItem;
    int textItem;
    const wchar_t* optionKey;
    const wchar_t* valueKey;
    bool lastComma;
};

constexpr PairRow kPairRows[] = {
    {1, 2, option::kBoss, value::kBoss, false},
    {6, 7, option::kExAttribute, value::kSeparator, true},
};

}  // namespace

HandOver LoadHandOver(const std::wstring& mainFile)
{
    HandOver list;
    auto offered = [&mainFile](const wchar_t* key) { return !OptionText(mainFile, key).empty(); };
    for (const FlagRow& row : kFlagRows)
        if (offered(row.optionKey))
            list.items[row.item] = OnFlag(EnvValue(row.valueKey));
    for (const PairRow& row : kPairRows) {
        if (!offered(row.optionKey))
            continue;
        const std::wstring text = EnvValue(row.valueKey);
        if (text.empty())
            continue;
        list.items[row.switchItem] = OnFlag(AfterComma(text, row.lastComma));
        list.items[row.textItem] = BeforeComma(text, row.lastComma);
    }
    if (offered(option::kRealAccuracy))
        list.items[8] = EnvValue(value::kRealAccuracy);
    if (offered(option::kRealAccuracyAnno)) {
        list.annoDecimals = EnvValue(value::kRealAccuracyAnno);
        list.items[9] = list.annoDecimals;
    }
    return list;
}

}  // namespace kxconfig
