#include "AddIn/KXIsoPipe/settings/iso_dim_settings.h"

#include "kxcomn/data/settings.h"

#include <cstdio>
#include <cwchar>
#include <string>

namespace kxisopipe {

namespace {

constexpr wchar_t kDimSection[] = L"寸法線";

enum class Form { Length, Color, Factor, Whole, Flag };

// One key: where its value lives in the record and how it is written.
struct DimKey {
    const wchar_t* name;
    Form form;
    double IsoDimSettings::*real;
    int IsoDimSettings::*whole;
};

// In the reading order.
const DimKey kKeys[] = {
    {L"重ね寸法はなれ量", Form::Length, &IsoDimSettings::stackGap, nullptr},
    {L"文字高さ", Form::Length, &IsoDimSettings::textHeight, nullptr},
    {L"黒丸サイズ", Form::Length, &IsoDimSettings::dotSize, nullptr},
    {L"文字はなれ量", Form::Length, &IsoDimSettings::textGap, nullptr},
    {L"補助線はなれ量", Form::Length, &IsoDimSettings::extensionGap, nullptr},
    {L"寸法線色", Form::Color, nullptr, &IsoDimSettings::lineColor},
    {L"寸法補助線色", Form::Color, nullptr, &IsoDimSettings::extensionColor},
    {L"寸法文字色", Form::Color, nullptr, &IsoDimSettings::textColor},
    {L"文字縦横比", Form::Factor, &IsoDimSettings::widthFactor, nullptr},
    {L"矢印タイプ", Form::Whole, nullptr, &IsoDimSettings::arrowType},
    {L"文字方向", Form::Whole, nullptr, &IsoDimSettings::textDirection},
    {L"補助線長さ", Form::Factor, &IsoDimSettings::extensionLength, nullptr},
    {L"補助線固定", Form::Flag, nullptr, &IsoDimSettings::fixedExtension},
};

std::wstring Formatted(const DimKey& key, const IsoDimSettings& settings)
{
    wchar_t text[64] = {};
    switch (key.form) {
    case Form::Length:
        (void)std::swprintf(text, 64, L"%.*g", 15, settings.*key.real);
        break;
    case Form::Factor:
        (void)std::swprintf(text, 64, L"%.1f", settings.*key.real);
        break;
    case Form::Color:
    case Form::Whole:
        (void)std::swprintf(text, 64, L"%d", settings.*key.whole);
        break;
    case Form::Flag:
        return settings.*key.whole == 1 ? L"1" : L"0";
    }
    return text;
}

// A number's leading part, 0 when there is none; whole numbers are cut towards zero.
void Take(const DimKey& key, const std::wstring& value, IsoDimSettings& settings)
{
    const double number = std::wcstod(value.c_str(), nullptr);
    if (key.real != nullptr)
        settings.*key.real = number;
    else
        settings.*key.whole = static_cast<int>(number);
}

bool Write(const DimKey& key, const IsoDimSettings& settings)
{
    return KxComn_writeConfig(kDimSection, key.name, Formatted(key, settings).c_str(), nullptr) != 0;
}

}  // namespace

IsoDimSettings LoadIsoDimSettings(double scale, bool* present)
{
    IsoDimSettings settings;
    bool all = true;
    for (const DimKey& key : kKeys) {
        const std::wstring value = KxComn_readConfig(nullptr, kDimSection, key.name);
        if (value.empty()) {
            all = false;
            (void)Write(key, settings);  // the default, into this key only
            continue;
        }
        Take(key, value, settings);
    }
    ScaleIsoDimLengths(settings, scale);
    if (present != nullptr)
        *present = all;
    return settings;
}

void ScaleIsoDimLengths(IsoDimSettings& settings, double scale)
{
    for (const DimKey& key : kKeys)
        if (key.form == Form::Length || key.real == &IsoDimSettings::extensionLength)
            settings.*key.real *= scale;
}

bool WriteIsoDimSettings(const IsoDimSettings& settings)
{
    bool written = true;
    for (const DimKey& key : kKeys)
        written = Write(key, settings) && written;
    return written;
}

}  // namespace kxisopipe
