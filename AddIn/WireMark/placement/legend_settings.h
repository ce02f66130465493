// The wiring legend's settings: section 配線特記凡例設定 of KxConfig.ini in the system folder,
// read anew for every legend and written by the legend settings dialog. The dialog owns the
// section; 列間隔, which the plot add-in keeps there, is never touched.
#pragma once

#include <optional>
#include <string>

namespace wiremark {

inline constexpr wchar_t kLegendSection[] = L"配線特記凡例設定";

// The section's values as texts, each read with room for 127 characters, the defaults where a
// key is missing.
struct LegendSettingTexts {
    std::wstring routeLength = L"2000.0";                 // 経路長
    std::wstring textHeight = L"3.0";                     // 文字高さ
    std::wstring textWidth = L"2.4";                      // 文字幅
    std::wstring lineSpacing = L"4.0";                    // 行間隔
    std::wstring header = L"特記なき配線は下記による。";  // 付加文字列
    std::wstring withPatternName = L"0";                  // パターン名記入
    std::wstring usedOnly = L"1";                         // 使用条数のみ記入
};

// The legend's numbers: H, W, L, S in millimetres on paper (L in hundredths of the drawn
// length), the header and the two switches (a leading integer other than 0 is on).
struct LegendSettings {
    double textHeight = 3.0;
    double textWidth = 2.4;
    double routeLength = 2000.0;
    double lineSpacing = 4.0;
    std::wstring header;
    bool withPatternName = false;
    bool usedOnly = true;
};

// The settings file, "<system folder>\KxConfig.ini"; empty without a system folder.
std::wstring LegendSettingsFile();

LegendSettingTexts ReadLegendSettingTexts();
LegendSettings ReadLegendSettings();

// Writes the four numbers with one decimal, the header as given and the switches as "0"/"1".
// False when a key cannot be written (no system folder, a file that cannot be written).
bool WriteLegendSettings(const LegendSettings& settings);

}  // namespace wiremark
