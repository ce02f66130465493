/*
 * Reads the standard-drawing settings in two steps: the main settings file names the data folder,
 * and the ini file in that folder holds the values. The small key readers share one rule, that a
 * missing or empty key leaves the default in force. The frame grid and the layer names go into the
 * shared state behind Settings(), so their readers have to run before that state reflects the
 * files; the text sizes and the colour are returned directly.
 */
#include "AddIn/KXOStdInfo/settings/std_settings.h"

#include "AddIn/shared/frame_state.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/editor/command_line.h"

#include <optional>

namespace kxostd {

namespace {

constexpr std::size_t kBufferChars = 512;

// A key read with an empty default: empty counts as missing.
std::optional<std::wstring> ReadKey(const std::wstring& file, const wchar_t* section,
                                    const wchar_t* key)
{
    if (file.empty())
        return std::nullopt;
    std::wstring value = host::ReadProfileString(file, section, key, L"", kBufferChars);
    if (value.empty())
        return std::nullopt;
    return value;
}

// The caller sets value to its default first, because nothing is assigned when the key is missing.
void ReadReal(const std::wstring& file, const wchar_t* key, double& value)
{
    if (const auto text = ReadKey(file, kSettingsSection, key))
        value = host::WtoF(*text);
}

void ReadInt(const std::wstring& file, const wchar_t* key, int& value)
{
    if (const auto text = ReadKey(file, kSettingsSection, key))
        value = host::WtoI(*text);
}

std::wstring ReadText(const std::wstring& file, const wchar_t* key, const wchar_t* fallback)
{
    return ReadKey(file, kSettingsSection, key).value_or(fallback);
}

}  // namespace

StdSettingsState& Settings()
{
    static StdSettingsState state;
    return state;
}

void ResetSettings()
{
    // Assigning into the one object keeps references obtained from Settings() valid; they then see
    // the reset values.
    Settings() = StdSettingsState{};
}

std::wstring MainSettingsFile()
{
    return kxaddin::State().settingsFile;
}

std::wstring StdDwg_DataFolder()
{
    return ReadKey(MainSettingsFile(), L"Custom", L"標準図ﾃﾞｰﾀ").value_or(L"");
}

std::wstring StdDwg_SettingsFile(const std::wstring& folder)
{
    if (folder.empty())
        return {};
    std::wstring path = folder;
    // "D:\std" and "D:\std\" thus lead to the same file path.
    if (path.back() != L'\\')
        path += L'\\';
    return path + L"標準図設定.ini";
}

void StdDwg_ReadFrameSettings()
{
    // The state outlives the call, so the defaults are set again each time; otherwise a key since
    // removed from the file would keep its earlier value.
    FrameGrid& grid = Settings().grid;
    grid.rows = 3;
    grid.columns = 3;
    grid.widthMm = 28000.0;
    grid.heightMm = 19800.0;
    const std::wstring folder = StdDwg_DataFolder();
    if (folder.empty()) {
        host::PrintF(L"\nWARNING:ﾌﾚｰﾑ情報が取得出来ません.\n");
        return;
    }
    const std::wstring file = StdDwg_SettingsFile(folder);
    grid.originX = 0.0;
    grid.originY = 0.0;
    ReadReal(file, L"ﾌﾚｰﾑ原点X", grid.originX);
    ReadReal(file, L"ﾌﾚｰﾑ原点Y", grid.originY);
    ReadInt(file, L"縦ﾌﾚｰﾑ数", grid.rows);
    ReadInt(file, L"横ﾌﾚｰﾑ数", grid.columns);
    ReadReal(file, L"ﾌﾚｰﾑ高さ", grid.heightMm);
    ReadReal(file, L"ﾌﾚｰﾑ幅", grid.widthMm);
}

TextSettings StdDwg_ReadTextSettings(const std::wstring& settingsFile)
{
    TextSettings values;
    ReadReal(settingsFile, L"文字高さ", values.heightMm);
    ReadReal(settingsFile, L"文字幅", values.widthMm);
    ReadReal(settingsFile, L"行間隔", values.lineSpacingMm);
    return values;
}

bool StdDwg_ReadLayerSettings()
{
    const std::wstring folder = StdDwg_DataFolder();
    if (folder.empty())
        return false;
    const std::wstring file = StdDwg_SettingsFile(folder);
    // A missing key brings back the default name, not the name from an earlier read.
    Settings().sheetNoLayer = ReadText(file, L"標準図番号ﾚｲﾔ", L"5");
    Settings().placementLayer = ReadText(file, L"配置基準点ﾚｲﾔ", L"4");
    return true;
}

int StdDwg_ReadHighlightColor()
{
    int color = 1;
    const std::wstring folder = StdDwg_DataFolder();
    if (!folder.empty())
        ReadInt(StdDwg_SettingsFile(folder), L"変更色", color);
    return color;
}

}  // namespace kxostd
