/*
 * Reads an equipment worksheet top down into PidEquipmentRow values, one cell at a time.
 * ReadEquipmentSheet opens the book and then the sheet, settles the row count, and loops over the
 * rows while the progress window shows where it is. Rows go straight into the caller's vector, so
 * whatever was read before a stop or a failed close stays there beside the error result.
 * PidReadEquipmentSheet runs the same reading with the shared definition and Esc.
 */
#include "AddIn/KXPid/equipment/equipment_sheet.h"

#include "AddIn/KXPid/equipment/progress_window.h"
#include "sheetlink/sheet_link.h"

#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

namespace kxpid {

namespace {

// The text of one cell; each cell is read alone, so that a cell holding a separator stays one
// value.
std::wstring Cell(CSheetLink& book, const std::wstring& column, int row)
{
    std::wstring text;
    // A failed read counts as an empty cell; in the equipment number column that ends the reading.
    if (!book.GetData(column + std::to_wstring(row), &text))
        text.clear();
    return text;
}

// The workbook layer gives an empty sheet the used range A1, as Excel does: one row whose cells
// are all empty is a sheet without rows.
bool HasNoCells(CSheetLink& book, int rowCount)
{
    if (rowCount < 1)
        return true;
    std::wstring firstRow;
    // A one-row sheet with any text in its first row still counts as having data.
    return rowCount == 1 && book.GetData(1, &firstRow, 1, L'\t') && firstRow.empty();
}

}  // namespace

int ReadEquipmentSheet(const std::wstring& bookPath, const PidDefinition& definition,
                       std::vector<PidEquipmentRow>& rows, const std::function<bool()>& userBreak)
{
    CSheetLink book;
    if (!book.Init() || !book.Open(bookPath))
        return kSheetUnreadable;
    if (!book.OpenSheet(definition.sheetName))
        return kSheetMissing;
    const int count = book.GetRowCount();
    if (HasNoCells(book, count))
        return kSheetEmpty;
    const std::wstring total = std::to_wstring(count);
    CPIDProcessigDlg progress(&host::MainFrame());
    (void)progress.Open();
    bool stopped = false;
    // The loop starts at row 1, not at startRow, so an empty number in the heading rows ends the
    // reading as well: with startRow 3 and no number in row 2, nothing is appended and the result
    // is 0.
    for (int r = 1; r <= count; ++r) {
        PidEquipmentRow row;
        row.equipNo = host::Trim(Cell(book, definition.equipNoColumn, r), L" \t");
        row.key1 = Cell(book, definition.key1Column, r);
        row.key2 = Cell(book, definition.key2Column, r);
        row.key3 = Cell(book, definition.key3Column, r);
        row.classCode = Cell(book, definition.classCodeColumn, r);
        if (row.equipNo.empty())
            break;
        progress.ShowRow(definition.sheetName, r, total);
        if (r >= definition.startRow)
            rows.push_back(std::move(row));
        // The break is not asked after the last row, as a stop there would report a complete
        // reading as cancelled.
        if (r < count && userBreak && userBreak()) {
            stopped = true;
            break;
        }
    }
    progress.End(host::kIdCancel);
    if (stopped) {
        host::Print(L"キャンセル\n");
        (void)host::ShowMessageBox(host::MainWindow(),
                                   L"Ｅｘｃｅｌデータ読込み処理を中止しました。　", L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return kSheetUnreadable;
    }
    // A failed close is reported as unreadable although the rows are already appended.
    if (!book.CloseSheet() || !book.Close())
        return kSheetUnreadable;
    return 0;
}

int PidReadEquipmentSheet(const std::wstring& bookPath, std::vector<PidEquipmentRow>& rows)
{
    return ReadEquipmentSheet(bookPath, PidState::Get().definition, rows,
                              [] { return host::UserBreak(); });
}

}  // namespace kxpid
