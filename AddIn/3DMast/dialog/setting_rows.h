// The tower settings dialog's value rows: 21 captions with their value texts, built from the
// tower settings when the dialog is made, edited as texts in the value grid, and checked and
// copied back into the settings on 配置. One module-wide table; main thread only.
#pragma once

#include <string>
#include <vector>

namespace mast {

inline constexpr int kSettingRowCount = 21;

struct SettingRow {
    std::wstring caption;
    std::wstring valueText;
    int intValue = 0;
    double realValue = 0;
};

std::vector<SettingRow>& SettingRows();
// Rebuilds the 21 rows from the tower settings: counts "%d", lengths "%.2lf".
void BuildSettingRows();
// Before the dialog shows: a ladder support count outside 2-20 becomes 4, a cage support or
// plate count outside 0-10 becomes 0 (the rows keep their texts).
void ClampDialogCounts();
// 配置's check and copy: reads every row's value from its text; the first length below 0.5 in
// a checked row gives its message (false, nothing copied). Otherwise copies the rows into the
// tower settings with the switches and the placement width and top offset; true.
bool ConfirmSettingRows(std::wstring& message);

}  // namespace mast
