// The nozzle shape items of a placed part's attribute list, filled from the customer's nozzle
// shape table (the system folder's Custom\ノズル_形状テーブル.txt), and the through-hole items
// handed over by the variable-part dialog.
#pragma once

#include "host/base/text.h"

#include <array>
#include <string>
#include <vector>

class CKikiDlg;

namespace tarvo::equipment {

// One usable row of the nozzle shape table: the shape number and its four values.
struct NozzleShapeRow {
    int number = 0;
    std::array<std::wstring, 4> values{};
};

// The rows of the table at path with at least five fields, in file order; blank lines, lines
// beginning "#" and everything from a line "END" on left out. A missing table gives none.
std::vector<NozzleShapeRow> ReadNozzleShapeTable(const std::wstring& path);
// The table of the system folder; none without a system folder.
std::vector<NozzleShapeRow> ReadSystemNozzleShapeTable();

// For nozzles 1 to 5 whose item "NOZn" the list has: shape 0 sets NZAn to NZDn to "0"; another
// shape sets them from the last table row of that number (none: they keep their values). Items
// the list lacks are not added.
void ApplyNozzleShapes(host::StringList& attributes, const std::vector<NozzleShapeRow>& table);

// The four through-hole texts of the dialog (first, second, third, fourth) written as NKCA,
// NKSZ, NKTP and NKNO: changed in place, or appended when the list lacks them.
void SetThroughHoleItems(host::StringList& attributes, const std::array<std::wstring, 4>& texts);

// A placed part's items completed: in through-hole mode the variable part's four through-hole
// texts, then the nozzle shapes of the system folder's table (read anew for every part).
void CompletePlacedPartItems(const CKikiDlg& palette, host::StringList& attributes);
// Registers it with the placement drag; called when the plug-in loads.
void InstallPlacedPartItems();

}  // namespace tarvo::equipment
