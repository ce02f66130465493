/*
 * Reads the legend's settings from one section of the configuration file, first as texts and then
 * converted to numbers and flags, and writes them back under the same keys. The defaults live in
 * LegendSettingTexts, so the numeric form gets them through the same conversion. The keys are
 * spelled out in both the reader and the writer and must stay identical.
 */
#include "AddIn/WireMark/placement/legend_settings.h"

#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"

namespace wiremark {

namespace {

constexpr std::size_t kValueRoom = 128;  // 127 characters and the terminator

std::wstring Read(const std::wstring& file, const wchar_t* key, const std::wstring& otherwise)
{
    return host::ReadProfileString(file, kLegendSection, key, otherwise, kValueRoom);
}

}  // namespace

std::wstring LegendSettingsFile()
{
    return kxcomn::ConfigFilePath();
}

// Each member is passed as its own fallback, so a missing key keeps the default; without a file
// path all defaults are returned.
LegendSettingTexts ReadLegendSettingTexts()
{
    LegendSettingTexts texts;
    const std::wstring file = LegendSettingsFile();
    if (file.empty())
        return texts;
    texts.routeLength = Read(file, L"経路長", texts.routeLength);
    texts.textHeight = Read(file, L"文字高さ", texts.textHeight);
    texts.textWidth = Read(file, L"文字幅", texts.textWidth);
    texts.lineSpacing = Read(file, L"行間隔", texts.lineSpacing);
    texts.header = Read(file, L"付加文字列", texts.header);
    texts.withPatternName = Read(file, L"パターン名記入", texts.withPatternName);
    texts.usedOnly = Read(file, L"使用条数のみ記入", texts.usedOnly);
    return texts;
}

LegendSettings ReadLegendSettings()
{
    const LegendSettingTexts texts = ReadLegendSettingTexts();
    LegendSettings settings;
    settings.routeLength = host::WtoF(texts.routeLength);
    settings.textHeight = host::WtoF(texts.textHeight);
    settings.textWidth = host::WtoF(texts.textWidth);
    settings.lineSpacing = host::WtoF(texts.lineSpacing);
    settings.header = texts.header;
    // For both flags, any non-zero number means on.
    settings.withPatternName = host::WtoI(texts.withPatternName) != 0;
    settings.usedOnly = host::WtoI(texts.usedOnly) != 0;
    return settings;
}

bool WriteLegendSettings(const LegendSettings& settings)
{
    const std::wstring file = LegendSettingsFile();
    if (file.empty())
        return false;
    // Numbers are stored with one decimal, so a text width of 2.44 comes back as 2.4.
    const std::pair<const wchar_t*, std::wstring> values[] = {
        {L"経路長", host::Format(L"%.1f", settings.routeLength)},
        {L"文字高さ", host::Format(L"%.1f", settings.textHeight)},
        {L"文字幅", host::Format(L"%.1f", settings.textWidth)},
        {L"行間隔", host::Format(L"%.1f", settings.lineSpacing)},
        {L"付加文字列", settings.header},
        {L"パターン名記入", settings.withPatternName ? L"1" : L"0"},
        {L"使用条数のみ記入", settings.usedOnly ? L"1" : L"0"},
    };
    // Stops at the first failed write; keys already written keep their new values.
    for (const auto& [key, value] : values)
        if (!host::WriteProfileString(file, kLegendSection, key, value))
            return false;
    return true;
}

}  // namespace wiremark
