/*
 * Moves the tower values between the settings and the editable texts of the grid, driven by one
 * table that ties each row to a settings field. BuildSettingRows formats the fields into texts;
 * ConfirmSettingRows parses the texts, checks them in row order and writes the fields only when
 * all have passed. The parsed numbers live in the shared row table, so a failed check can leave
 * some rows with new numbers while the settings are untouched. The switches and placement values
 * are derived last, from the fields just copied.
 */
#include "AddIn/3DMast/dialog/setting_rows.h"

#include "AddIn/3DMast/settings/tower_settings.h"

#include <cstdio>
#include <cwchar>

namespace mast {

namespace {

// A row's setting: a length (real) or a count (intValue), and the message of a failed check
// (none for the rows that are never checked).
struct RowSpec {
    // Exactly one of length and count is set in each entry; the code tests count and otherwise
    // dereferences length.
    const wchar_t* caption;
    double TowerSettings::*length;
    int TowerSettings::*count;
    const wchar_t* message;
};

// The order is fixed by position: the row constants below and the numbers in IsPlateRow index this
// table, so inserting or moving an entry means changing them too.
constexpr RowSpec kRowSpecs[kSettingRowCount] = {
    {L"ステージ内側の半径", &TowerSettings::stageInnerRadius, nullptr,
     L"ステージ内側の半径を正しく入力して下さい。　"},
    {L"ステージ外側の半径", &TowerSettings::stageOuterRadius, nullptr,
     L"ステージ外側の半径を正しく入力して下さい。　"},
    {L"ステージ厚", &TowerSettings::stageThickness, nullptr,
     L"ステージ厚を正しく入力して下さい。　"},
    {L"ステージ取付高さ", &TowerSettings::stageHeight, nullptr,
     L"ステージ取付高さを正しく入力して下さい。　"},
    {L"手摺上段・中段間の高さ", &TowerSettings::handrailHeight1, nullptr,
     L"手摺上段・中段間の高さを正しく入力して下さい。　"},
    {L"手摺中段・下段間の高さ", &TowerSettings::handrailHeight2, nullptr,
     L"手摺中段・下段間の高さを正しく入力して下さい。　"},
    {L"手摺下段・ｽﾃｰｼﾞ間の高さ", &TowerSettings::handrailHeight3, nullptr,
     L"手摺下段・ステージ間の高さを正しく入力して下さい。　"},
    {L"ステージ土台鋼・幅", &TowerSettings::baseWidth, nullptr,
     L"ステージ土台鋼・幅を正しく入力して下さい。　"},
    {L"ステージ土台鋼・厚み", &TowerSettings::baseThickness, nullptr,
     L"ステージ土台鋼・厚みを正しく入力して下さい。　"},
    {L"梯子支持材の最下段の取付高さ", &TowerSettings::bottomSupportSpacing, nullptr,
     L"梯子支持材の最下段の取付高さを正しく入力して下さい。　"},
    {L"梯子支持材数", nullptr, &TowerSettings::ladderSupportCount, nullptr},
    {L"梯子上部幅", &TowerSettings::ladderTopWidth, nullptr, nullptr},
    {L"カゴ取付高さ", &TowerSettings::cageMountingHeight, nullptr,
     L"カゴ取付高さを正しく入力して下さい。　"},
    {L"カゴ支持材数", nullptr, &TowerSettings::cageSupportCount, nullptr},
    {L"カゴ支持材間高さ", &TowerSettings::cageSupportSpacing, nullptr,
     L"カゴ支持材間高さを正しく入力して下さい。　"},
    {L"プレート取付高さ", &TowerSettings::plateMountingHeight, nullptr,
     L"プレート取付高さを正しく入力して下さい。　"},
    {L"プレート数", nullptr, &TowerSettings::plateCount, nullptr},
    {L"プレート間高さ", &TowerSettings::plateSpacing, nullptr,
     L"プレート間高さを正しく入力して下さい。　"},
    {L"プレートＷ", &TowerSettings::plateW, nullptr, L"プレートＷを正しく入力して下さい。　"},
    {L"プレートＨ", &TowerSettings::plateH, nullptr, L"プレートＨを正しく入力して下さい。　"},
    {L"プレートＤ", &TowerSettings::plateD, nullptr, L"プレートＤを正しく入力して下さい。　"},
};

constexpr int kLadderTopRow = 11;
constexpr int kCageCountRow = 13;
constexpr int kCageSpacingRow = 14;
constexpr int kPlateCountRow = 16;

std::vector<SettingRow>& RowHolder()
{
    static std::vector<SettingRow> rows;
    return rows;
}

int TextToInt(const std::wstring& text)
{
    // Parsing stops at the first character that is no digit, so "3.7" gives 3 and an empty or
    // non-numeric text gives 0.
    return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

bool IsPlateRow(int row)
{
    // Rows 15 and 17 to 20 are the plate's mounting height, spacing and three sizes; row 16
    // between them is the plate count itself.
    return row == 15 || (row >= 17 && row <= 20);
}

// Whether the row's length is checked, given what the rows before it (and the plate count's
// text) say.
bool IsChecked(int row, const std::vector<SettingRow>& rows)
{
    if (kRowSpecs[row].message == nullptr)
        return false;
    // The cage count is row 13, so the loop in ConfirmSettingRows has already parsed it when row
    // 14 is checked.
    if (row == kCageSpacingRow && rows[kCageCountRow].intValue == 0)
        return false;
    // The plate count in row 16 comes after row 15, whose check would see an old intValue; its
    // text is parsed here instead. With count "0" all five plate rows may be 0, with "2" a plate
    // spacing of "0" fails.
    if (IsPlateRow(row) && TextToInt(rows[kPlateCountRow].valueText) == 0)
        return false;
    return true;
}

int Clamp(int count, int low, int high, int fallback)
{
    // An outside count takes the fallback, not the nearest limit: 25 ladder supports become 4, not
    // 20.
    return count < low || count > high ? fallback : count;
}

}  // namespace

std::vector<SettingRow>& SettingRows()
{
    return RowHolder();
}

void BuildSettingRows()
{
    const TowerSettings& s = Tower();
    std::vector<SettingRow>& rows = RowHolder();
    // Assigning fresh rows discards earlier edits and resets the number that a row does not use to
    // 0.
    rows.assign(kSettingRowCount, SettingRow{});
    for (int i = 0; i < kSettingRowCount; ++i) {
        const RowSpec& spec = kRowSpecs[i];
        SettingRow& row = rows[i];
        row.caption = spec.caption;
        wchar_t text[64];
        if (spec.count != nullptr) {
            row.intValue = s.*spec.count;
            std::swprintf(text, 64, L"%d", row.intValue);
        } else {
            row.realValue = s.*spec.length;
            // The text is what gets read back on confirming, so a length is rounded to two
            // decimals: 0.126 returns as 0.13.
            std::swprintf(text, 64, L"%.2lf", row.realValue);
        }
        row.valueText = text;
    }
}

void ClampDialogCounts()
{
    TowerSettings& s = Tower();
    s.ladderSupportCount = Clamp(s.ladderSupportCount, 2, 20, 4);
    s.cageSupportCount = Clamp(s.cageSupportCount, 0, 10, 0);
    s.plateCount = Clamp(s.plateCount, 0, 10, 0);
}

bool ConfirmSettingRows(std::wstring& message)
{
    std::vector<SettingRow>& rows = RowHolder();
    // A table of the wrong size, such as one never built, is rebuilt from the settings so that the
    // indexing below is valid.
    if (rows.size() != static_cast<std::size_t>(kSettingRowCount))
        BuildSettingRows();
    for (int i = 0; i < kSettingRowCount; ++i) {
        SettingRow& row = rows[i];
        if (kRowSpecs[i].count != nullptr) {
            row.intValue = TextToInt(row.valueText);
            continue;
        }
        row.realValue = std::wcstod(row.valueText.c_str(), nullptr);
        // 0.49 fails and 0.5 passes. An empty or non-numeric text parses as 0 and so fails as
        // well, if its row is checked.
        if (row.realValue < 0.5 && IsChecked(i, rows)) {
            message = kRowSpecs[i].message;
            return false;
        }
    }
    // Copying starts only after the whole loop has passed, so a rejected row never leaves the
    // settings half updated.
    TowerSettings& s = Tower();
    for (int i = 0; i < kSettingRowCount; ++i) {
        const RowSpec& spec = kRowSpecs[i];
        if (spec.count != nullptr)
            s.*spec.count = rows[i].intValue;
        else
            s.*spec.length = rows[i].realValue;
    }
    // The switches follow from the counts just copied: 3 cage supports give 1, none gives 0.
    s.cageSwitch = s.cageSupportCount > 0 ? 1 : 0;
    s.plateSwitch = s.plateCount > 0 ? 1 : 0;
    s.ladderTopSwitch = rows[kLadderTopRow].realValue >= 0.5 ? 1 : 0;
    s.placementWidth = s.ladderWidth;
    // A ladder top width below 0.5, which its unchecked row allows, still needs a usable offset
    // for the placement outline, so 100 takes its place.
    s.placementTopOffset = s.ladderTopWidth >= 0.5 ? s.ladderTopWidth : 100;
    return true;
}

}  // namespace mast
