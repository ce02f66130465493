// The standard-drawing settings: where 標準図設定.ini lies (the data folder named by the main
// settings file), and its readers for the frame grid, the highlight colour, the two layer names
// and the size table's text sizes. Nothing is cached: every reader reads the files again.
// Main thread only.
#pragma once

#include <string>

namespace kxostd {

inline constexpr wchar_t kSettingsSection[] = L"標準図";
inline constexpr wchar_t kFolderNotSetMessage[] = L"Excelﾌｧｲﾙのﾊﾟｽが設定されていません.";

// The frame grid of the standard-drawing sheet: frame (c, r) has its bottom-left corner at
// (originX + c * widthMm, originY + r * heightMm); rows go upwards, columns to the right.
struct FrameGrid {
    double originX = 0.0;
    double originY = 0.0;
    int rows = 3;
    int columns = 3;
    double heightMm = 19800.0;
    double widthMm = 28000.0;
};

// The values the readers leave for the other functions of the add-in: the grid, the layer of the
// sheet-number texts and the layer of the size tables' placement points.
struct StdSettingsState {
    FrameGrid grid;
    std::wstring sheetNoLayer;
    std::wstring placementLayer;
};

// The add-in's one set of those values (main thread only).
StdSettingsState& Settings();
// Back to the state before the first read (the unload and the tests).
void ResetSettings();

// The main settings file as the add-in kept it at its load.
std::wstring MainSettingsFile();
// Key 標準図ﾃﾞｰﾀ of section CUSTOM of the main settings file; empty when not set.
std::wstring StdDwg_DataFolder();
// The folder, "\" unless it already ends with one, and "標準図設定.ini"; empty for no folder.
std::wstring StdDwg_SettingsFile(const std::wstring& folder);

// The grid: defaults first; with no data folder a warning on the command line and the defaults
// (the origin keeps its last value); otherwise each key present replaces its default.
void StdDwg_ReadFrameSettings();

struct TextSettings {
    double heightMm = 350.0;
    double widthMm = 280.0;
    double lineSpacingMm = 500.0;
};
// 文字高さ, 文字幅 and 行間隔 of the file, each defaulted when missing or empty.
TextSettings StdDwg_ReadTextSettings(const std::wstring& settingsFile);

// False, nothing changed, when the data folder is not set; otherwise the two layer names (default
// "5" and "4") and true.
bool StdDwg_ReadLayerSettings();

// 変更色 of the settings file; 1 when the data folder or the key is not set.
int StdDwg_ReadHighlightColor();

}  // namespace kxostd
