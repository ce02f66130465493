/*
 * Builds the table window and keeps its grid, its title box and the session's row table in step.
 * The grid asks for cell texts and reports edits by notification, and both are answered from the
 * session's rows by index, so the grid's row count has to follow theirs. Moving a row swaps it in
 * the session and then repaints. Making the table takes title and cell texts back into the
 * session, hides the window and starts the placement.
 */
#include "AddIn/KXLGTList/common/symboltable/symbol_table_dialog.h"

#include "AddIn/KXLGTList/common/symboltable/detail_settings_dialog.h"
#include "AddIn/KXLGTList/common/symboltable/table_session.h"
#include "hostutil/commands_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/edit_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_centring.h"

namespace symboltable {

namespace {

using namespace host::style;
namespace ids = dialog_ids;

constexpr int kColumnWidths[] = {130, 290, 40, 140};
constexpr const wchar_t* kSectionCaptions[] = {L"分類", L"器具名称", L"個数", L"備考"};
constexpr int kAlignLeft = 0, kAlignRight = 1, kAlignCentre = 2;
constexpr unsigned kGridOptions = 43;

std::wstring CellOf(const SymbolRow& row, int column)
{
    switch (column) {
        case 0:
            return row.category;
        case 1:
            return row.fixtureName;
        case 2:
            return host::Format(L"%d", row.count);
        case 3:
            return row.remark;
        default:
            return {};
    }
}

// Takes an edited cell text into its field. It is the reverse of CellOf, so both must keep the
// column order of kSectionCaptions. A count typed as "12" is stored as 12 and shown as "12" again.
void SetCellOf(SymbolRow& row, int column, const std::wstring& text)
{
    switch (column) {
        case 0:
            row.category = text;
            break;
        case 1:
            row.fixtureName = text;
            break;
        case 2:
            row.count = host::WtoI(text);  // not a number: 0
            break;
        case 3:
            row.remark = text;
            break;
        default:
            break;
    }
}

}  // namespace

host::DialogTemplate SymbolTableTemplate(const TableKind& kind)
{
    host::DialogTemplate t{.id = ids::kTemplate,
                           .caption = kind.caption,
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 371, 211}};
    // Items are given by position and size, but RectPx takes edges: at(7, 27, 357, 161) gives 7,
    // 27, 364, 188.
    auto at = [](int x, int y, int w, int h) { return host::RectPx{x, y, x + w, y + h}; };
    t.items = {
        {host::kIdOk, L"Button", L"OK", at(101, 194, 21, 14), kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", at(315, 194, 49, 14), kTabStop},
        {ids::kMakeTable, L"Button", L"表作成", at(259, 194, 49, 14), kTabStop},
        {ids::kGrid, std::wstring(kVirtualGridClassName), L"", at(7, 27, 357, 161),
         kTabStop | kBorder},
        {-1, L"Static", L"タイトル", at(7, 9, 24, 9), 0},
        {ids::kTitle, L"Edit", L"", at(34, 7, 141, 12), kBorder | kEditAutoHScroll | kTabStop},
        {ids::kUp, L"Button", L"↑", at(7, 193, 17, 14), kTabStop},
        {ids::kDown, L"Button", L"↓", at(29, 193, 17, 14), kTabStop},
        {ids::kDetail, L"Button", L"詳細設定", at(315, 7, 49, 14), kTabStop},
    };
    return t;
}

// kind is kept as a reference, so it has to outlive the dialog.
SymbolTableDialog::SymbolTableDialog(const TableKind& kind)
    : host::Dialog(SymbolTableTemplate(kind), &host::MainFrame()), m_kind(kind)
{
}

SymbolTableDialog::~SymbolTableDialog() = default;

// Ties m_title to the edit box and m_grid to its control; TransferData(true) reads the title in,
// TransferData(false) shows it.
void SymbolTableDialog::ExchangeData(host::DataExchange& exchange)
{
    exchange.Text(ids::kTitle, m_title);
    exchange.Control(ids::kGrid, m_grid);
}

bool SymbolTableDialog::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)Item(host::kIdOk).Show(host::ShowCommand::Hide);
    for (int k = 0; k < 4; ++k) {
        (void)m_grid.AddColumn(L"", kColumnWidths[k], k == 2 ? kAlignRight : kAlignLeft);
        if (CGridColumn* column = m_grid.GetColumn(k); column != nullptr && k == 2)
            column->SetEditOption(1);
        CGridHeaderSections& sections = m_grid.GetHeader().GetSections();
        // A header section already present at k is reused; one is added only when the header has
        // fewer than k + 1.
        CGridHeaderSection& section = k < sections.GetCount() ? sections.GetAt(k) : sections.Add();
        section.SetCaption(kSectionCaptions[k]);
        section.SetAlignment(kAlignCentre);
    }
    m_grid.SetRowCount(Session().rows.Count());
    m_grid.SetAllowEdit(true);
    m_grid.SetAlwaysShowFocus(false);
    m_grid.SetNavigationFlags(kGridOptions);
    // Set before TransferData(false), which writes m_title into the edit box.
    m_title = m_kind.title;
    (void)host::CentreWindowOver(Handle(), host::MainFrame().Handle());
    (void)TransferData(false);
    return true;
}

void SymbolTableDialog::OnDismiss()
{
    End(host::kIdCancel);
}

void SymbolTableDialog::ShowAgain()
{
    (void)Handle().Show(host::ShowCommand::Show);
}

void SymbolTableDialog::RowsChanged()
{
    m_grid.SetRowCount(Session().rows.Count());
    m_grid.InvalidateGrid();
}

// Both ends are checked against the grid's row count: on row 0 a step of -1 gives other = -1 and
// nothing moves. After the swap the focus goes to other, so repeated presses carry the same row
// on.
void SymbolTableDialog::MoveCurrentRow(int step)
{
    const int r = m_grid.GetFocusCell().row;
    const int other = r + step;
    if (r < 0 || other < 0 || r >= m_grid.GetRowCount() || other >= m_grid.GetRowCount())
        return;
    (void)Session().rows.Swap(r, other);
    m_grid.InvalidateGrid();
    m_grid.SetFocusCell({m_grid.GetFocusCell().column, other}, true, true);
}

void SymbolTableDialog::OnMakeTable()
{
    TableSession& s = Session();
    // While the session is busy the press is ignored and the window stays open.
    if (s.busy)
        return;
    (void)TransferData(true);
    m_grid.InvalidateGrid();
    // The loop stops at the shorter of grid and row table, so neither is indexed past its end.
    // Cells are addressed column first, and the count text passes through WtoI on its way back.
    for (int r = 0; r < m_grid.GetRowCount() && r < s.rows.Count(); ++r)
        for (int k = 0; k < 4; ++k)
            SetCellOf(s.rows[r], k, m_grid.GetCellText({k, r}));
    // The KX_MAKEEQP route carries nothing but the command's name, so row count and title have to
    // be in the session before it is sent.
    s.tableRows = s.rows.Count();
    s.title = m_title;
    (void)Handle().Show(host::ShowCommand::Hide);
    if (m_kind.rowOrderFile)
        PlaceTable();  // this dialog may be gone when it returns
    else
        (void)hostutil::SendCommandLine(L"KX_MAKEEQP", true, false, true);
}

void SymbolTableDialog::OnDetail()
{
    DetailSettingsDialog detail(m_kind, Session().settings, this);
    if (detail.RunModal() == host::kIdOk) {
        // The session takes the settings first, so they apply to the next table whether or not
        // writing them out succeeds.
        Session().settings = detail.Settings();
        (void)WriteTableSettings(m_kind, Session().settings);
    }
}

host::LResult SymbolTableDialog::OnGridNotify(NMVIRTUALGRID& record, host::Message& m)
{
    SymbolRowTable& rows = Session().rows;
    // For a row index outside the session's rows the record is left untouched, both when reading
    // and when editing.
    const bool ours = record.row >= 0 && record.row < rows.Count();
    switch (record.hdr.code) {
        case GVN_GETCELLDATA:
            if (ours)
                record.text = CellOf(rows[record.row], record.column);
            return 0;
        case GVN_SETCELLTEXT:
            if (ours)
                SetCellOf(rows[record.row], record.column, record.text);
            return 0;
        case GVN_GETCHECKSTATE:
        case GVN_HEADERCLICK:
        case GVN_CELLDBLCLICK:
            return 0;
        default:
            return host::Dialog::OnMessage(m);
    }
}

host::LResult SymbolTableDialog::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kNotify && m.lParam != 0) {
        auto* header = host::PointerFromParam<host::NotifyHeader>(m.lParam);
        // The null test keeps a notification without a sender from matching a grid that has no
        // window.
        if (header->from == m_grid.Handle() && !m_grid.Handle().IsNull())
            return OnGridNotify(*host::PointerFromParam<NMVIRTUALGRID>(m.lParam), m);
    }
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // The high word of a command tells what happened and the low word which control sent it; other
    // commands go on to the base class.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case ids::kMakeTable:
                OnMakeTable();
                return 0;
            case ids::kDetail:
                OnDetail();
                return 0;
            case ids::kUp:
                MoveCurrentRow(-1);
                return 0;
            case ids::kDown:
                MoveCurrentRow(+1);
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}

}  // namespace symboltable
