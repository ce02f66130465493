// The nozzle list dialog: its start (columns, initial rows, last values, the pending request),
// the in-place editors a double-click opens, and its buttons.
#include "AddIn/KxArgNozzle/ui/arg_nozzle_dlg.h"

#include "AddIn/KxArgNozzle/app/main_calls.h"
#include "AddIn/KxArgNozzle/app/nozzle_settings.h"
#include "AddIn/KxArgNozzle/app/nozzle_work.h"
#include "AddIn/KxArgNozzle/records/last_values_file.h"
#include "AddIn/KxArgNozzle/ui/nozzle_choices.h"
#include "AddIn/KxArgNozzle/ui/nozzle_combo.h"
#include "hostutil/commands.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/ui/grid/in_place_edit.h"

#include "host/base/paths.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <filesystem>
#include <variant>

namespace {

using namespace kxnozzle;

struct ColumnSpec {
    const wchar_t* title;
    int widthPx;
    bool dropDown;
};

constexpr ColumnSpec kColumns[kNozzleColumns] = {
    {L"No", 50, false},           {L"種類", 80, true},         {L"規格", 80, true},
    {L"サイズ", 55, true},        {L"突出距離", 70, false},    {L"角度", 55, false},
    {L"視方向", 55, true},        {L"取付高/位置", 80, false}, {L"スペック", 90, true},
    {L"平行移動距離", 90, false},
};

constexpr int kNarrowestColumnPx = 5;
constexpr int kEditIndentPx = 6;
constexpr unsigned kDropDownHeightPx = 200;

NozzleCells CellsOf(const NozzleRow& row)
{
    return {row.number,
            row.kind,
            row.standard,
            row.size,
            row.projection,
            row.angle,
            ViewLetterOf(row.viewCode),
            row.mounting,
            row.spec,
            row.offset};
}

}  // namespace

CArgNozzleDlg::CArgNozzleDlg() : host::Dialog(kxnozzle::dlg::ArgNozzleTemplate()) {}

CArgNozzleDlg::~CArgNozzleDlg() = default;

std::wstring CArgNozzleDlg::EquipmentNumber() const
{
    return Item(dlg::kEquipmentNumber).Text();
}

bool CArgNozzleDlg::OnInit()
{
    const bool result = host::Dialog::OnInit();
    if (!m_list.Bind(Item(dlg::kRows)))
        return result;
    SetUpList();
    for (int i = 0; i < Settings().initialRows; ++i)
        InsertRow(m_list.Count(), {});
    InsertLastValues();
    if (const auto request = TakeNozzleRequest())
        (void)Item(dlg::kEquipmentNumber).SetText(*request);
    return result;
}

void CArgNozzleDlg::SetUpList()
{
    (void)m_list.SetExtendedStyle(host::style::kListViewExFullRowSelect |
                                  host::style::kListViewExGridLines);
    for (int c = 0; c < kNozzleColumns; ++c)
        (void)m_list.InsertColumn(c, kColumns[c].title, host::kListColumnLeft, kColumns[c].widthPx);
}

void CArgNozzleDlg::InsertRow(int at, const NozzleCells& cells)
{
    const int row = m_list.AddItem(at, 0, cells[0]);
    for (int c = 1; c < kNozzleColumns; ++c)
        (void)m_list.AddItem(row, c, cells[c]);
}

void CArgNozzleDlg::InsertLastValues()
{
    const std::wstring& file = Settings().lastValuesFile;
    if (file.empty() || !std::filesystem::exists(host::NormalizePath(file)))
        return;
    LastValues values;
    if (ReadLastValues(host::NormalizePath(file), values) == 0)
        return;
    (void)Item(dlg::kEquipmentNumber).SetText(values.equipmentNumber);
    for (std::size_t i = 0; i < values.rows.size(); ++i)
        InsertRow(static_cast<int>(i), CellsOf(values.rows[i]));
}

NozzleCells CArgNozzleDlg::RowCells(int row) const
{
    NozzleCells cells;
    for (int c = 0; c < kNozzleColumns; ++c)
        cells[c] = m_list.ItemText(row, c);
    return cells;
}

int CArgNozzleDlg::ColumnUnderCursor(int row) const
{
    const std::optional<host::RectPx> rowRect = m_list.ItemRect(row);
    if (!rowRect ||
        (m_list.Handle().Style() & host::style::kListViewTypeMask) != host::style::kListViewReport)
        return -1;
    const int x = m_list.Handle().ToClient(host::CursorPos()).x;
    int left = rowRect->left;
    for (int c = 0; c < m_list.ColumnCount(); ++c) {
        const int width = m_list.ColumnWidth(c);
        if (x >= left && x <= left + width)
            return c;
        left += width;
    }
    return -1;
}

host::WindowHandle CArgNozzleDlg::OpenEditor(int row, int column)
{
    if (row < 0 || row >= m_list.Count() || column < 0 || column >= m_list.ColumnCount() ||
        m_list.ColumnWidth(column) < kNarrowestColumnPx || !m_list.EnsureVisible(row))
        return {};
    if (!kColumns[column].dropDown) {
        // The edit is begun once the editor stands: no end of an edit comes before its focus goes.
        CInPlaceEdit* editor = m_list.EditSubLabel(row, column);
        if (editor == nullptr)
            return {};
        m_list.BeginCellEdit(row, column, CEditListCtrlEx::Editor::EditBox);
        return editor->Handle();
    }
    std::optional<host::RectPx> rect = m_list.ItemRect(row);
    if (!rect)
        return {};
    int left = rect->left;
    for (int c = 0; c < column; ++c)
        left += m_list.ColumnWidth(c);
    const host::RectPx client = m_list.Handle().ClientRect();
    const host::RectPx cell{left, rect->top,
                            std::min(client.right, left + m_list.ColumnWidth(column)),
                            rect->bottom + static_cast<int>(kDropDownHeightPx)};
    const std::vector<std::wstring> items =
        ChoicesOf(column, RowCells(row), Settings(),
                  column == column::kSpec ? PipeSystems() : std::vector<std::wstring>{});
    auto* combo = new CNozzleComboInListView(row, column, items);
    // The combo box deletes itself as its window goes, a failed creation included.
    if (!combo->Create({.className = std::wstring(host::kComboBoxClass),
                        .style = host::style::kChild | host::style::kVisible |
                                 host::style::kVScroll | host::style::kHScroll |
                                 host::style::kComboDropList,
                        .rect = cell,
                        .parent = m_list.Handle(),
                        .id = kInPlaceEditorId}))
        return {};
    m_list.BeginCellEdit(row, column, CEditListCtrlEx::Editor::DropDown);
    const auto same = std::find(items.begin(), items.end(), m_list.ItemText(row, column));
    (void)combo->SetSelection(same == items.end() ? -1 : static_cast<int>(same - items.begin()));
    return combo->Handle();
}

void CArgNozzleDlg::AddRow()
{
    InsertRow(m_list.Count(), {});
}

void CArgNozzleDlg::DeleteSelectedRows()
{
    std::vector<int> selected;
    (void)m_list.GetSelected(selected);
    for (const int row : DeletionOrder(selected))
        (void)m_list.DeleteItem(row);
}

void CArgNozzleDlg::Warn(const std::wstring& text) const
{
    (void)host::ShowMessageBox(Handle(), text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
}

void CArgNozzleDlg::Place()
{
    NozzleWork& work = Work();
    work.pendingRows.clear();
    std::vector<NozzleCells> rows;
    for (int row = 0; row < m_list.Count(); ++row)
        rows.push_back(RowCells(row));
    const auto checked =
        CheckPlacement(EquipmentNumber(), rows, SpecItems(PipeSystems(), Settings().specFolder));
    if (const auto* refusal = std::get_if<std::wstring>(&checked)) {
        Warn(*refusal);
        if (EquipmentNumber().empty())
            (void)Item(dlg::kEquipmentNumber).TakeFocus();
        return;
    }
    const auto& placement = std::get<Placement>(checked);
    work.equipmentNumber = placement.equipmentNumber;
    work.pendingRows = placement.rows;
    (void)ApiComn_sendCommand(L"ARRANGE_NOZZLE", true, false, true);
}

void CArgNozzleDlg::HidePalette()
{
    if (CPaletteDialog* palette = CPaletteDialog::HostOf(Handle()))
        palette->ShowBar(false);
}

host::LResult CArgNozzleDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kNotify && m.lParam != 0) {
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        if (header->id == static_cast<std::uintptr_t>(dlg::kRows) &&
            header->code == host::notify::kDoubleClick) {
            std::vector<int> selected;
            (void)m_list.GetSelected(selected);
            // The first selected row: GetSelected lists them last to first.
            if (!selected.empty()) {
                const int row = selected.back();
                (void)OpenEditor(row, ColumnUnderCursor(row));
            }
            return 0;
        }
    }
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case dlg::kAddRow:
                AddRow();
                return 0;
            case dlg::kDeleteRows:
                DeleteSelectedRows();
                return 0;
            case dlg::kPlace:
                Place();
                return 0;
            case dlg::kHide:
                HidePalette();
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}
