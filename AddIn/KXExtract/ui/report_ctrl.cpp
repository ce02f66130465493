/*
 * Keeps a heap record beside each row of a report list view, holding the row's column texts and
 * the caller's item data; the list view's own item data stores the pointer to it. Inserting a row
 * creates the record, cell and column changes keep its texts in step with the control, sorting and
 * swapping move records between rows, and deleting a row or destroying the window frees them.
 * Sorting works on the records alone. Rows therefore have to be added, edited and deleted through
 * these methods: writing the list view's item data directly would lose the record.
 */
#include "AddIn/KXExtract/ui/report_ctrl.h"

#include "host/base/format.h"
#include "host/base/resources.h"
#include "host/ui/controls.h"
#include "host/ui/header_bar.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <string>

namespace {

// The list's column format of an alignment field: 1 centre, 2 right, else left.
int FormatOfAlignment(int alignment)
{
    return alignment == 1 ? host::kListColumnCenter
                          : (alignment == 2 ? host::kListColumnRight : host::kListColumnLeft);
}

int NumberOf(std::wstring_view text)
{
    // wcstol needs a terminated string, which a view into the middle of the format does not give.
    // Text without a number yields 0.
    const std::wstring copy(text);
    return static_cast<int>(std::wcstol(copy.c_str(), nullptr, 10));
}

}  // namespace

CReportCtrl::~CReportCtrl()
{
    // Covers an object that goes while its rows still hold records. Rows already handled at
    // kDestroy have item data 0, so nothing is freed twice.
    FreeRecords();
}

void CReportCtrl::OnBound()
{
    // A list without columns may have no header yet; InsertReportColumn then tries the binding
    // again.
    BindHeader();
    ShowFullRowSelect(true);
}

void CReportCtrl::BindHeader()
{
    if (!m_header.Handle().IsNull())
        return;
    // The list makes its header with its first column.
    for (const host::WindowHandle child : Handle().Children())
        if (child.ClassName() == host::kHeaderBarClass) {
            (void)m_header.Bind(child);
            return;
        }
}

// Reads entries separated by ";", each "title,width" or "title,alignment,width".
// "Name,120;Count,2,40" adds a left-aligned column 120 wide and a right-aligned one 40 wide. New
// columns go after those already there, and a failed insertion leaves the earlier ones in place.
bool CReportCtrl::SetColumns(std::wstring_view columnFormat)
{
    std::size_t at = 0;
    while (at <= columnFormat.size()) {
        // Without a further ";" find returns npos, and min turns that into the end of the text.
        const std::size_t end = std::min(columnFormat.find(L';', at), columnFormat.size());
        const std::wstring_view entry = columnFormat.substr(at, end - at);
        const std::size_t firstComma = entry.find(L',');
        // An entry without a comma ends the parse as a success, so an empty format or a trailing
        // ";" is accepted.
        if (firstComma == std::wstring_view::npos)
            return true;
        const std::wstring_view title = entry.substr(0, firstComma);
        const std::wstring_view rest = entry.substr(firstComma + 1);
        const std::size_t secondComma = rest.find(L',');
        int alignment = 0;
        int widthPx = 0;
        if (secondComma == std::wstring_view::npos) {
            widthPx = NumberOf(rest);
        } else {
            alignment = NumberOf(rest.substr(0, secondComma));
            widthPx = NumberOf(rest.substr(secondComma + 1));
        }
        if (InsertReportColumn(ColumnCount(), title, alignment, widthPx) < 0)
            return false;
        at = end + 1;
    }
    return true;
}

bool CReportCtrl::SetColumnsFromString(unsigned stringId)
{
    const auto columnFormat = host::LoadResourceString(stringId);
    return columnFormat && SetColumns(*columnFormat);
}

void CReportCtrl::ShowCheckboxes(bool on)
{
    SetExtendedBit(host::style::kListViewExCheckBoxes, on);
}

void CReportCtrl::ShowFullRowSelect(bool on)
{
    SetExtendedBit(host::style::kListViewExFullRowSelect, on);
}

void CReportCtrl::ShowGridLines(bool on)
{
    SetExtendedBit(host::style::kListViewExGridLines, on);
}

void CReportCtrl::SetExtendedBit(unsigned bit, bool on)
{
    // Starts from the current bits so that switching one style leaves the others as they are.
    const unsigned bits = ExtendedStyle();
    (void)SetExtendedStyle(on ? bits | bit : bits & ~bit);
}

// Turns the list's item data back into the record. The result is null for a row out of range and
// for a row whose item data is 0, so callers test it before use.
ReportRowData* CReportCtrl::RecordAt(int row) const
{
    if (row < 0 || row >= Count())
        return nullptr;
    return reinterpret_cast<ReportRowData*>(ItemData(row));
}

// The record still belongs to the list: the pointer ends with the row's deletion, and after a sort
// it may belong to another row number.
const ReportRowData* CReportCtrl::Record(int row) const
{
    return RecordAt(row);
}

int CReportCtrl::InsertRow(int index, std::wstring_view text, int image, std::intptr_t itemData)
{
    const int row = InsertItem(index, text, image);
    if (row < 0)
        return -1;
    // The unique_ptr owns the record until release hands it to the list's item data; from then on
    // DeleteRow or FreeRecords must delete it.
    auto record = std::make_unique<ReportRowData>();
    // At least one text is kept even when the list has no columns yet, because texts[0] is written
    // next.
    record->texts.assign(static_cast<std::size_t>(std::max(ColumnCount(), 1)), L"");
    record->texts[0] = std::wstring(text);
    record->itemData = itemData;
    (void)SetItemData(row, reinterpret_cast<host::LParam>(record.release()));
    return row;
}

int CReportCtrl::InsertRow(const host::ListViewItem& item)
{
    // The mask says which fields of the item are filled in; the others get an empty text, image -1
    // and data 0. The item's param goes into the record, not into the list's own item data.
    const int row = InsertRow(item.item, (item.mask & host::kListItemText) != 0 ? item.text : L"",
                              (item.mask & host::kListItemImage) != 0 ? item.image : -1,
                              (item.mask & host::kListItemParam) != 0 ? item.param : 0);
    if (row >= 0 && (item.mask & host::kListItemState) != 0)
        (void)SetItemState(row, item.state, item.stateMask);
    return row;
}

int CReportCtrl::AddRow(int index, const host::StringList& texts)
{
    // Missing texts read as empty and surplus ones are ignored: two texts in a list of three
    // columns leave the third cell blank.
    const auto textOf = [&texts](int column) {
        return static_cast<std::size_t>(column) < texts.size()
                   ? texts[static_cast<std::size_t>(column)]
                   : std::wstring();
    };
    const int row = InsertRow(index, textOf(0));
    if (row < 0)
        return -1;
    for (int column = 1; column < ColumnCount(); ++column)
        (void)SetCellText(row, column, textOf(column));
    return row;
}

bool CReportCtrl::SetCellText(int row, int column, std::wstring_view text)
{
    if (!SetItemText(row, column, text))
        return false;
    // The record changes only after the control took the text, so the two cannot drift apart on a
    // failure. A row without a record still shows the new text.
    if (ReportRowData* record = RecordAt(row)) {
        if (record->texts.size() <= static_cast<std::size_t>(column))
            record->texts.resize(static_cast<std::size_t>(column) + 1);
        record->texts[static_cast<std::size_t>(column)] = std::wstring(text);
    }
    return true;
}

bool CReportCtrl::SetCellNumber(int row, int column, int value)
{
    return SetCellText(row, column, host::Format(L"%d", value));
}

bool CReportCtrl::SetCellReal(int row, int column, double value, int decimals)
{
    // The format is itself formatted: with 2 decimals "%%.%df" becomes "%.2f", and 3.14159 is then
    // shown as 3.14.
    const std::wstring format = host::Format(L"%%.%df", decimals);
    return SetCellText(row, column, host::Format(format, value));
}

bool CReportCtrl::SetCellChar(int row, int column, wchar_t value)
{
    return SetCellText(row, column, std::wstring(1, value));
}

std::intptr_t CReportCtrl::GetRowData(int row) const
{
    const ReportRowData* record = RecordAt(row);
    // A result of 0 can mean either stored data of 0 or no record; SetRowData's return value does
    // tell the two cases apart.
    return record != nullptr ? record->itemData : 0;
}

bool CReportCtrl::SetRowData(int row, std::intptr_t itemData)
{
    ReportRowData* record = RecordAt(row);
    if (record == nullptr)
        return false;
    record->itemData = itemData;
    return true;
}

int CReportCtrl::InsertReportColumn(int index, std::wstring_view title, int alignment, int widthPx)
{
    return InsertReportColumn(index, {std::wstring(title), widthPx, FormatOfAlignment(alignment)});
}

int CReportCtrl::InsertReportColumn(int index, const host::ListViewColumn& column)
{
    const auto inserted = static_cast<int>(host::Send(Handle(), host::msg::kListViewInsertColumn,
                                                      static_cast<host::WParam>(index),
                                                      reinterpret_cast<host::LParam>(&column)));
    if (inserted >= 0) {
        // The first column brings the header into being, so this is the earliest point where
        // binding can succeed. The records are refilled because a column inserted in the middle
        // shifts the texts after it.
        BindHeader();
        RefillRecords();
    }
    return inserted;
}

bool CReportCtrl::DeleteReportColumn(int index)
{
    if (!DeleteColumn(index))
        return false;
    RefillRecords();
    return true;
}

void CReportCtrl::DeleteAllColumns()
{
    // Columns go from the last to the first, stopping if one is refused, and the records are
    // refilled once at the end instead of after each column.
    while (ColumnCount() > 0 && DeleteColumn(ColumnCount() - 1)) {
    }
    RefillRecords();
}

// Rereads each record's texts from the control, so that text index and column index agree again.
// The caller's item data stays untouched.
void CReportCtrl::RefillRecords()
{
    const int columns = ColumnCount();
    for (int row = 0; row < Count(); ++row) {
        ReportRowData* record = RecordAt(row);
        if (record == nullptr)
            continue;
        record->texts.resize(static_cast<std::size_t>(columns));
        for (int column = 0; column < columns; ++column)
            record->texts[static_cast<std::size_t>(column)] = ItemText(row, column);
    }
}

int CReportCtrl::GetSelectedRows(std::vector<int>& rows) const
{
    rows.clear();
    // Runs from the bottom up, so rows 1 and 4 come back as {4, 1}. A caller can delete them in
    // that order without the remaining numbers shifting.
    for (int row = Count() - 1; row >= 0; --row)
        if (IsRowSelected(row))
            rows.push_back(row);
    return static_cast<int>(rows.size());
}

bool CReportCtrl::IsRowSelected(int row) const
{
    return (ItemState(row, host::kListStateSelected) & host::kListStateSelected) != 0;
}

bool CReportCtrl::SelectRow(int row, bool clamp)
{
    // Clamping turns row 5 of a five-row list into row 4. An empty list has nothing to clamp to
    // and the call returns false.
    if (clamp && Count() > 0)
        row = std::clamp(row, 0, Count() - 1);
    return row >= 0 && row < Count() &&
           SetItemState(row, host::kListStateSelected, host::kListStateSelected);
}

bool CReportCtrl::UnselectRow(int row)
{
    return row >= 0 && row < Count() && SetItemState(row, 0, host::kListStateSelected);
}

void CReportCtrl::SelectAll()
{
    for (int row = 0; row < Count(); ++row)
        (void)SelectRow(row);
}

void CReportCtrl::UnselectAll()
{
    for (int row = 0; row < Count(); ++row)
        (void)UnselectRow(row);
}

void CReportCtrl::InvertSelection()
{
    for (int row = 0; row < Count(); ++row)
        (void)(IsRowSelected(row) ? UnselectRow(row) : SelectRow(row));
}

int CReportCtrl::CountUnselected() const
{
    int count = 0;
    for (int row = 0; row < Count(); ++row)
        count += IsRowSelected(row) ? 0 : 1;
    return count;
}

int CReportCtrl::NextSelected(int after) const
{
    // Start with -1 and pass each result back in to walk the rows; the search begins after the
    // given row, and -1 marks the end. The three sibling methods work alike.
    for (int row = after < 0 ? 0 : after + 1; row < Count(); ++row)
        if (IsRowSelected(row))
            return row;
    return -1;
}

int CReportCtrl::NextUnselected(int after) const
{
    for (int row = after < 0 ? 0 : after + 1; row < Count(); ++row)
        if (!IsRowSelected(row))
            return row;
    return -1;
}

bool CReportCtrl::CheckRow(int row)
{
    return row >= 0 && row < Count() && SetCheck(row, true);
}

bool CReportCtrl::UncheckRow(int row)
{
    return row >= 0 && row < Count() && SetCheck(row, false);
}

void CReportCtrl::CheckAll()
{
    for (int row = 0; row < Count(); ++row)
        (void)CheckRow(row);
}

void CReportCtrl::UncheckAll()
{
    for (int row = 0; row < Count(); ++row)
        (void)UncheckRow(row);
}

void CReportCtrl::InvertChecks()
{
    for (int row = 0; row < Count(); ++row)
        (void)SetCheck(row, !IsChecked(row));
}

int CReportCtrl::CountChecked() const
{
    int count = 0;
    for (int row = 0; row < Count(); ++row)
        count += IsChecked(row) ? 1 : 0;
    return count;
}

int CReportCtrl::CountUnchecked() const
{
    return Count() - CountChecked();
}

int CReportCtrl::NextChecked(int after) const
{
    for (int row = after < 0 ? 0 : after + 1; row < Count(); ++row)
        if (IsChecked(row))
            return row;
    return -1;
}

int CReportCtrl::NextUnchecked(int after) const
{
    for (int row = after < 0 ? 0 : after + 1; row < Count(); ++row)
        if (!IsChecked(row))
            return row;
    return -1;
}

int CReportCtrl::CompareRows(const ReportRowData& a, const ReportRowData& b, int column,
                             bool ascending)
{
    const auto textOf = [column](const ReportRowData& record) {
        return column >= 0 && static_cast<std::size_t>(column) < record.texts.size()
                   ? std::wstring_view(record.texts[static_cast<std::size_t>(column)])
                   : std::wstring_view();
    };
    return kxextract::CompareReportTexts(textOf(a), textOf(b), ascending);
}

// Puts a record into a row and redraws the row from it. The pointer that was there is overwritten,
// not deleted, so the caller must place that record in another row. Check and selection are set
// both ways because the row still carries those of its former record.
void CReportCtrl::WriteRow(int row, ReportRowData* record, bool checked, bool selected)
{
    (void)SetItemData(row, reinterpret_cast<host::LParam>(record));
    for (int column = 0; column < ColumnCount(); ++column)
        (void)SetItemText(row, column,
                          static_cast<std::size_t>(column) < record->texts.size()
                              ? record->texts[static_cast<std::size_t>(column)]
                              : std::wstring());
    (void)SetCheck(row, checked);
    (void)(selected ? SelectRow(row) : UnselectRow(row));
}

void CReportCtrl::SortRows(int column, bool ascending)
{
    if (column < 0 || column >= ColumnCount())
        return;
    // The header remembers column and direction, which is what Resort later reads back.
    m_header.SetSort(column, ascending);
    struct Row {
        ReportRowData* record;
        bool checked;
        bool selected;
    };
    // Records, checks and selection are all collected before the first write, since WriteRow
    // overwrites them row by row.
    std::vector<Row> rows;
    for (int row = 0; row < Count(); ++row)
        if (ReportRowData* record = RecordAt(row))
            rows.push_back({record, IsChecked(row), IsRowSelected(row)});
    if (static_cast<int>(rows.size()) != Count())
        return;  // a row without its record cannot be moved safely
    // The stable sort leaves rows with equal texts in their present order, so sorting by one
    // column and then another keeps the first order within ties.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        return CompareRows(*a.record, *b.record, column, ascending) < 0;
    });
    for (std::size_t i = 0; i < rows.size(); ++i)
        WriteRow(static_cast<int>(i), rows[i].record, rows[i].checked, rows[i].selected);
}

void CReportCtrl::Resort()
{
    // A remembered column outside the present columns makes SortRows return without a change.
    SortRows(m_header.SortColumn(), m_header.IsAscending());
}

bool CReportCtrl::SwapRows(int a, int b)
{
    ReportRowData* first = RecordAt(a);
    ReportRowData* second = RecordAt(b);
    if (first == nullptr || second == nullptr)
        return false;
    // Row a's check and selection must be saved first, because the first WriteRow replaces them
    // with those of row b.
    const bool firstChecked = IsChecked(a);
    const bool firstSelected = IsRowSelected(a);
    WriteRow(a, second, IsChecked(b), IsRowSelected(b));
    WriteRow(b, first, firstChecked, firstSelected);
    return true;
}

int CReportCtrl::MoveRow(int row, int places)
{
    if (RecordAt(row) == nullptr)
        return row;
    const int step = places < 0 ? -1 : 1;
    // Moves by swapping neighbours, so the rows passed over keep their order. A swap past either
    // end fails and stops the move: row 1 of three rows moved by 3 ends at row 2, which is
    // returned.
    for (int moved = 0; moved != places; moved += step) {
        if (!SwapRows(row, row + step))
            break;
        row += step;
    }
    return row;
}

int CReportCtrl::MoveToTop(int row)
{
    return MoveRow(row, -row);
}

int CReportCtrl::MoveToBottom(int row)
{
    return MoveRow(row, Count() - 1 - row);
}

bool CReportCtrl::DeleteRow(int row, bool selectNext, DeleteVeto veto, std::intptr_t param)
{
    // The pointer is fetched before DeleteItem, as the row number means another row afterwards.
    ReportRowData* record = RecordAt(row);
    if (row < 0 || row >= Count())
        return false;
    // The callback gets the caller's item data and param; true lets the deletion go on, false
    // refuses it.
    if (veto != nullptr && !veto(record != nullptr ? record->itemData : 0, param))
        return false;
    if (!DeleteItem(row))
        return false;
    // Freed only once the list has dropped the row, so a failed deletion leaves the row with its
    // record.
    delete record;
    // The row that moved up now has this number; after deleting the last row, clamping selects the
    // new last one.
    if (selectNext && Count() > 0)
        (void)SelectRow(row, true);
    return true;
}

template <class Keep>
int CReportCtrl::DeleteWhere(Keep keep, DeleteVeto veto, std::intptr_t param)
{
    int deleted = 0;
    for (int row = 0; row < Count();) {
        // The row number advances only past kept rows, because a deletion moves the next row into
        // the same place.
        if (keep(row)) {
            ++row;
            continue;
        }
        if (!DeleteRow(row, false, veto, param))
            break;  // the first refusal ends the loop
        ++deleted;
    }
    // Rows deleted before a refusal stay deleted, and the count covers just those.
    return deleted;
}

int CReportCtrl::DeleteAllRows(DeleteVeto veto, std::intptr_t param)
{
    return DeleteWhere([](int) { return false; }, veto, param);
}

int CReportCtrl::DeleteChecked(DeleteVeto veto, std::intptr_t param)
{
    // The test is what to keep, hence the negation; it reads the control afresh at the row's
    // current number.
    return DeleteWhere([this](int row) { return !IsChecked(row); }, veto, param);
}

int CReportCtrl::DeleteUnchecked(DeleteVeto veto, std::intptr_t param)
{
    return DeleteWhere([this](int row) { return IsChecked(row); }, veto, param);
}

int CReportCtrl::DeleteSelected(DeleteVeto veto, std::intptr_t param)
{
    return DeleteWhere([this](int row) { return !IsRowSelected(row); }, veto, param);
}

int CReportCtrl::DeleteUnselected(DeleteVeto veto, std::intptr_t param)
{
    return DeleteWhere([this](int row) { return IsRowSelected(row); }, veto, param);
}

void CReportCtrl::FreeRecords()
{
    if (Handle().IsNull())
        return;
    for (int row = 0; row < Count(); ++row) {
        // Resetting the item data to 0 makes a second call find no record, which the destructor
        // relies on after kDestroy.
        delete RecordAt(row);
        (void)SetItemData(row, 0);
    }
}

host::LResult CReportCtrl::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kDestroy)
        FreeRecords();  // before the list view's items go
    return host::ListView::OnMessage(m);
}

bool CReportCtrl::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kNotify) {
        // lParam is read as a notification header only once the id is known to be kNotify, since
        // other messages use it differently.
        const auto* header = reinterpret_cast<const host::NotifyHeader*>(m.lParam);
        if (header != nullptr && header->code == host::notify::kListColumnClick) {
            result = 0;  // no sorting by a click on a title
            return true;
        }
    }
    return host::ListView::OnReflected(m, result);
}
