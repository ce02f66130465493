// The table settings of section "電気シンボル表" or "衛生器具表" of KxConfig.ini: text height,
// width factor, line spacing and the column widths in characters, read at every table command and
// written back after the detail dialog. Also the checks that dialog makes before it stores them.
#pragma once

#include "AddIn/KXLGTList/common/symboltable/table_kind.h"

#include <string>
#include <vector>

namespace symboltable {

struct TableSettings {
    double textHeightMm = 2.5;
    double aspect = 0.8;
    double lineSpacingMm = 7.0;
    double symbolWidth = 10;  // characters; the electrical table only
    double categoryWidth = 16;
    double nameWidth = 32;
    double countWidth = 4;
    double remarkWidth = 10;
};

// The settings of kind's section; a missing file or key gives its default.
TableSettings ReadTableSettings(const TableKind& kind);
// Writes every key of kind's section as "%.1f" (16 becomes "16.0"); false when a key cannot be
// written (no system folder among them).
bool WriteTableSettings(const TableKind& kind, const TableSettings& settings);

// One failed check of the detail dialog: its message and the edit that gets the focus.
struct SettingsProblem {
    std::wstring message;
    unsigned editId;
};
// The failed checks of the values typed in the detail dialog, in the dialog's order: heights
// below 0.1 and widths below 1. Empty when the values may be stored.
std::vector<SettingsProblem> CheckTableSettings(const TableSettings& settings);

}  // namespace symboltable
