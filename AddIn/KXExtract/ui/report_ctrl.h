// CReportCtrl: the extraction dialog's list in report mode. Its columns come from a short
// column format ("title, width" or "title, alignment, width", ";" between columns), each row
// keeps a record of its own (ReportRowData: every column's text and the caller's item data) as
// its item data, freed with the row and with the window, and the rows can be checked, selected,
// sorted by a column, swapped, moved and deleted with a veto per row.
#pragma once

#include "AddIn/KXExtract/ui/report_compare.h"
#include "AddIn/KXExtract/ui/report_header_ctrl.h"

#include "host/ui/list_view.h"

#include <string_view>
#include <vector>

class CReportCtrl : public host::ListView {
public:
    // Asked before a row goes, with the row's item data and the caller's parameter; false keeps
    // the row and ends the deletion.
    using DeleteVeto = bool (*)(std::intptr_t itemData, std::intptr_t param);

    ~CReportCtrl() override;

    // Appends the column format's columns; false when the list refuses one. An entry without ","
    // (or the end of the text) ends the work with true.
    bool SetColumns(std::wstring_view columnFormat);
    // The column format from the current resource module's string table; false without the text.
    bool SetColumnsFromString(unsigned stringId);
    void ShowCheckboxes(bool on);
    void ShowFullRowSelect(bool on);
    void ShowGridLines(bool on);

    // Inserts a row with one text per column (a missing one empty); its index, or -1.
    int AddRow(int index, const host::StringList& texts);
    // A row with a text, an image and the caller's item data; its index, or -1.
    int InsertRow(int index, std::wstring_view text, int image = -1, std::intptr_t itemData = 0);
    // A row from a whole item description at item.item; its param becomes the record's item data.
    int InsertRow(const host::ListViewItem& item);
    // False when the list refuses the text; the record follows the list.
    bool SetCellText(int row, int column, std::wstring_view text);
    bool SetCellNumber(int row, int column, int value);
    bool SetCellReal(int row, int column, double value, int decimals);
    bool SetCellChar(int row, int column, wchar_t value);
    // The row's record; null for a missing row.
    const ReportRowData* Record(int row) const;
    std::intptr_t GetRowData(int row) const;  // 0 for a missing row
    bool SetRowData(int row, std::intptr_t itemData);

    // Columns: each change brings every record to the column count, refilled from the list.
    int InsertReportColumn(int index, std::wstring_view title, int alignment, int widthPx);
    int InsertReportColumn(int index, const host::ListViewColumn& column);
    bool DeleteReportColumn(int index);
    void DeleteAllColumns();

    // The selected rows from the last to the first; their number.
    int GetSelectedRows(std::vector<int>& rows) const;
    bool IsRowSelected(int row) const;
    // With clamp an index below 0 selects row 0 and one at or past the end the last row.
    bool SelectRow(int row, bool clamp = false);
    bool UnselectRow(int row);
    void SelectAll();
    void UnselectAll();
    void InvertSelection();
    int CountUnselected() const;
    int NextSelected(int after) const;  // a negative index starts at row 0; -1 when none
    int NextUnselected(int after) const;

    bool CheckRow(int row);
    bool UncheckRow(int row);
    void CheckAll();
    void UncheckAll();
    void InvertChecks();
    int CountChecked() const;
    int CountUnchecked() const;
    int NextChecked(int after) const;
    int NextUnchecked(int after) const;

    // Sorts by the column (ignored outside the header) and keeps it for Resort.
    void SortRows(int column, bool ascending);
    void Resort();
    // -1, 0 or 1 for two records by a column.
    static int CompareRows(const ReportRowData& a, const ReportRowData& b, int column,
                           bool ascending);
    // Exchanges texts, records, check and selection states; false for an invalid index.
    bool SwapRows(int a, int b);
    // The row's new index after moving it by places (negative: up), to the top or the bottom.
    int MoveRow(int row, int places);
    int MoveToTop(int row);
    int MoveToBottom(int row);

    // False when the veto keeps the row or it is missing; selectNext selects the row that takes
    // its place.
    bool DeleteRow(int row, bool selectNext = false, DeleteVeto veto = nullptr,
                   std::intptr_t param = 0);
    // The rows deleted; the first refusal ends the loop.
    int DeleteAllRows(DeleteVeto veto = nullptr, std::intptr_t param = 0);
    int DeleteChecked(DeleteVeto veto = nullptr, std::intptr_t param = 0);
    int DeleteUnchecked(DeleteVeto veto = nullptr, std::intptr_t param = 0);
    int DeleteSelected(DeleteVeto veto = nullptr, std::intptr_t param = 0);
    int DeleteUnselected(DeleteVeto veto = nullptr, std::intptr_t param = 0);

    const CReportHeaderCtrl& Header() const { return m_header; }

    host::LResult OnMessage(host::Message& m) override;
    bool OnReflected(host::Message& m, host::LResult& result) override;
    void OnBound() override;

private:
    ReportRowData* RecordAt(int row) const;
    void SetExtendedBit(unsigned bit, bool on);
    void BindHeader();
    void FreeRecords();
    void RefillRecords();
    void WriteRow(int row, ReportRowData* record, bool checked, bool selected);
    template <class Keep>
    int DeleteWhere(Keep keep, DeleteVeto veto, std::intptr_t param);

    CReportHeaderCtrl m_header;
};
