// The in-place editing list: its hit test, the click that opens an editor, the editors' placing
// and the end of an edit.
#include "AddIn/KXPlant/ui/ex_list_ctrl.h"

#include "AddIn/KXPlant/ui/ex_editors.h"
#include "AddIn/KXPlant/ui/ex_list_messages.h"

#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/input_messages.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <memory>

namespace kxplant {

namespace {

// The edit box keeps its selection shown and scrolls both ways automatically.
constexpr unsigned kEditNoHideSel = 0x100, kEditAutoVScroll = 0x40;
constexpr unsigned kDefaultEditStyle =
    kEditNoHideSel | host::style::kEditAutoHScroll | kEditAutoVScroll;
// The drop-down scrolls its field horizontally, converts to the OEM set and always shows its
// list's scroll bar.
constexpr unsigned kComboAutoHScroll = 0x40, kComboOemConvert = 0x80;
constexpr unsigned kDefaultComboStyle = host::style::kChild | host::style::kVisible |
                                        host::style::kBorder | host::style::kComboDropList |
                                        kComboAutoHScroll | kComboOemConvert |
                                        host::style::kComboDisableNoScroll;
// Below the cell the drop-down's list takes (choices + 10) cell heights, 11 from ten choices on.
constexpr int kFewChoices = 10, kExtraDropRows = 10, kManyChoiceRows = 11;

// Keeps a column in the list at most once: switching on one that is present, or off one that is
// absent, changes nothing.
void SetInList(std::vector<int>& columns, int column, bool on)
{
    const auto found = std::find(columns.begin(), columns.end(), column);
    if (on && found == columns.end())
        columns.push_back(column);
    else if (!on && found != columns.end())
        columns.erase(found);
}

bool IsReportView(host::WindowHandle list)
{
    return (list.Style() & host::style::kListViewTypeMask) == host::style::kListViewReport;
}

}  // namespace

CExListCtrl::CExListCtrl() : m_editStyle(kDefaultEditStyle), m_comboStyle(kDefaultComboStyle) {}

CExListCtrl::~CExListCtrl() = default;

int CExListCtrl::InsertListItem(int row, int column, const std::wstring& text, bool checked,
                                host::LParam itemData, int image)
{
    // The row must already exist here. checked and itemData are not used, and row is returned
    // whatever the set calls answer.
    if (column != 0) {
        (void)SetItemText(row, column, text);
        if (image != -1) {
            host::ListViewItem item{.mask = host::kListItemImage, .item = row, .subItem = column};
            item.image = image;
            (void)host::Send(Handle(), host::msg::kListViewSetItem, 0,
                             host::LParamFromPointer(&item));
        }
        return row;
    }
    const int inserted = InsertItem(row, text, image, itemData);
    if (inserted < 0)
        return inserted;
    // State images count from 1: image 1 is the empty box and image 2 the ticked one.
    if ((ExtendedStyle() & host::style::kListViewExCheckBoxes) != 0)
        (void)SetItemState(inserted, host::ListStateImage(checked ? 2 : 1),
                           host::kListStateImageMask);
    return inserted;
}

int CExListCtrl::SetListItemText(int row, int column, const std::wstring& text,
                                 host::LParam itemData)
{
    return CListCtrlEx::InsertItem(row, column, text, itemData);
}

void CExListCtrl::SetComboColumn(int column, bool on)
{
    SetInList(m_comboColumns, column, on);
}

void CExListCtrl::SetReadOnlyColumn(int column, bool on)
{
    SetInList(m_readOnlyColumns, column, on);
}

bool CExListCtrl::IsComboColumn(int column) const
{
    return std::find(m_comboColumns.begin(), m_comboColumns.end(), column) != m_comboColumns.end();
}

bool CExListCtrl::IsReadOnlyColumn(int column) const
{
    return std::find(m_readOnlyColumns.begin(), m_readOnlyColumns.end(), column) !=
           m_readOnlyColumns.end();
}

void CExListCtrl::SetComboHScroll(bool on)
{
    // Takes effect with the next drop-down, as ShowComboBox reads the style when it opens one.
    m_comboStyle =
        on ? m_comboStyle | host::style::kHScroll : m_comboStyle & ~host::style::kHScroll;
}

void CExListCtrl::SetComboVScroll(bool on)
{
    m_comboStyle =
        on ? m_comboStyle | host::style::kVScroll : m_comboStyle & ~host::style::kVScroll;
}

ExListCell CExListCtrl::HitCell(host::PointPx client) const
{
    if (!IsReportView(Handle()))
        return {};
    // Rows lie from top to bottom, so the search starts at the first one in view and stops at a
    // row that begins below the point.
    for (int row = TopIndex(); row < Count(); ++row) {
        const std::optional<host::RectPx> bounds = ItemRect(row);
        if (!bounds || bounds->top > client.y)
            break;
        if (!bounds->Contains(client))
            continue;
        // This edge is negative once the list is scrolled to the right, which keeps the added
        // widths in step with the columns on screen. With the edge at 0 and widths 50 and 80, x =
        // 49 is column 0, x = 50 is column 1, and x = 130 is in no column.
        int left = bounds->left;
        for (int column = 0; column < ColumnCount(); ++column) {
            const int right = left + ColumnWidth(column);
            if (client.x >= left && client.x < right)
                return {row, column};
            left = right;
        }
        return {};
    }
    return {};
}

std::optional<host::RectPx> CExListCtrl::CellRect(int row, int column)
{
    // EnsureVisible may scroll the list vertically, so it has to run before any rectangle is read.
    if (!EnsureVisible(row) || column < 0 || column >= ColumnCount())
        return std::nullopt;
    int offset = 0;
    for (int before = 0; before < column; ++before)
        offset += ColumnWidth(before);
    std::optional<host::RectPx> bounds = ItemRect(row);
    if (!bounds)
        return std::nullopt;
    const host::RectPx client = Handle().ClientRect();
    const int left = bounds->left + offset;
    // A cell sticking out on either side is scrolled by its own left offset, to bring it towards
    // the list's left edge: -30 for a cell starting at -30, 400 for one starting at 400. Scrolling
    // moves the row, so its bounds are read again afterwards.
    if (left < 0 || left + ColumnWidth(column) > client.right) {
        (void)Scroll(left);
        bounds = ItemRect(row);
        if (!bounds)
            return std::nullopt;
    }
    host::RectPx cell = *bounds;
    cell.left = bounds->left + offset;
    // The nearest of three edges wins: a column 120 wide starting at 200, in a client area 280
    // wide, ends at 280 rather than 320.
    cell.right = std::min({cell.left + ColumnWidth(column), bounds->right, client.right});
    return cell;
}

CExComboBox* CExListCtrl::ShowComboBox(int row, int column, const host::StringList& choices)
{
    // The column's range is tested before its width is asked for.
    if (column < 0 || column >= ColumnCount() || ColumnWidth(column) < kExNarrowestComboColumnPx)
        return nullptr;
    std::optional<host::RectPx> rect = CellRect(row, column);
    if (!rect)
        return nullptr;
    const int cellHeight = rect->Height();
    const int count = static_cast<int>(choices.size());
    // With cells 20 high, 3 choices add 13 * 20 = 260 below the cell, and 12 choices add 11 * 20 =
    // 220. The cell's own height stays on top of that.
    rect->bottom += (count < kFewChoices ? count + kExtraDropRows : kManyChoiceRows) * cellHeight;
    auto combo = std::make_unique<CExComboBox>(row, column, ItemText(row, column), choices);
    return ExEditors::Get().OpenCombo(std::move(combo), Handle(), *rect, m_comboStyle);
}

CExEdit* CExListCtrl::ShowEditBox(int row, int column)
{
    const std::optional<host::RectPx> rect = CellRect(row, column);
    if (!rect)
        return nullptr;
    auto edit = std::make_unique<CExEdit>(row, column, ItemText(row, column), m_allowed);
    // The child and visible bits are added here because m_editStyle lacks them, while m_comboStyle
    // already holds them.
    return ExEditors::Get().OpenEdit(std::move(edit), Handle(), *rect,
                                     m_editStyle | host::style::kChild | host::style::kVisible);
}

void CExListCtrl::OpenEditorAt(const ExListCell& cell)
{
    const host::WindowHandle parent = Handle().Parent();
    // Tested first and left by a return, so a column that is both combo and read-only still opens
    // its drop-down.
    if (IsComboColumn(cell.column)) {
        // The parent fills choices while the message is being sent. Both objects are locals, so it
        // must not keep the pointers. If it adds nothing, the drop-down opens empty.
        ExListCellRef ref{Handle().Id(), cell.row, cell.column};
        host::StringList choices;
        (void)host::Send(parent, kListChoicesMessage, host::WParamFromPointer(&ref),
                         host::LParamFromPointer(&choices));
        const std::wstring text = ItemText(cell.row, cell.column);
        if (CExComboBox* combo = ShowComboBox(cell.row, cell.column, choices)) {
            // The drop-down opens with nothing selected, so the first choice that begins with the
            // cell's text is selected here. For the text 10 and the choices 5, 100 and 10 that is
            // 100; an empty cell matches the first choice.
            const auto first =
                std::find_if(choices.begin(), choices.end(),
                             [&](const std::wstring& c) { return c.starts_with(text); });
            if (first != choices.end())
                (void)combo->SetSelection(static_cast<int>(first - choices.begin()));
        }
        return;
    }
    const std::optional<host::RectPx> icon = ItemRect(cell.row, host::kListRectIcon);
    // The check box lies to the left of the icon in column 0. The last message position is in
    // screen coordinates, so the icon's corner is converted before the two are compared.
    if (cell.column == 0 && (ExtendedStyle() & host::style::kListViewExCheckBoxes) != 0 && icon &&
        host::LastMessagePos().x < Handle().ToScreen(icon->TopLeft()).x) {
        ExListCellRef ref{Handle().Id(), cell.row, 0};
        // The parent decides the new state through this value; if it leaves it alone, the row ends
        // up unchecked.
        int checked = 0;
        (void)host::Send(parent, kListCheckClickMessage, host::WParamFromPointer(&ref),
                         host::LParamFromPointer(&checked));
        (void)SetCheck(cell.row, checked != 0);
        return;
    }
    if (!IsReadOnlyColumn(cell.column))
        (void)ShowEditBox(cell.row, cell.column);
}

host::LResult CExListCtrl::OnLeftButtonDown(host::Message& m)
{
    const ExListCell cell = HitCell(host::PointFromLParam(m.lParam));
    if (cell.row < 0) {
        ExEditors::Get().DeleteAll();
        return 0;  // a click beside every cell is swallowed
    }
    // The base class handles the click first, because it moves the focus and the selection, and
    // the focus test below needs the state after the click.
    const host::LResult result = CListCtrlEx::OnMessage(m);
    if ((m.wParam & (host::mouse_keys::kShift | host::mouse_keys::kControl)) != 0)
        return result;  // the selection changes, nothing opens
    // Compared before m_currentRow is updated, so another click in the same row sends nothing.
    // While the parent handles this message, GetCurrentRow still gives the previous row.
    if (cell.row != m_currentRow)
        (void)host::Send(Handle().Parent(), kListRowChangedMessage,
                         static_cast<host::WParam>(Handle().Id()), cell.row);
    m_currentRow = cell.row;
    m_currentColumn = cell.column;
    if (ItemState(cell.row, host::kListStateFocused) != 0)
        OpenEditorAt(cell);
    return result;
}

// The cell takes the text before the parent is told, so a parent that reads the list finds the new
// value. A cancelled edit comes this way too, carrying the starting text.
void CExListCtrl::OnEndEdit(const ExListEditRecord& record)
{
    (void)SetItemText(record.row, record.column, record.text);
    (void)host::Send(Handle().Parent(), kListCellEditedMessage,
                     static_cast<host::WParam>(Handle().Id()), host::LParamFromPointer(&record));
}

void CExListCtrl::RepaintFocusedAndSelected()
{
    if (!IsReportView(Handle()))
        return;
    const bool selectionAlwaysShown = (Handle().Style() & host::style::kListViewShowSelAlways) != 0;
    for (int row = 0; row < Count(); ++row) {
        const unsigned state = ItemState(row, host::kListStateFocused | host::kListStateSelected);
        // A list that always shows its selection needs only the focused row repainted on a focus
        // change; otherwise the selected rows change their look as well.
        const bool repaint = (state & host::kListStateFocused) != 0 ||
                             (!selectionAlwaysShown && (state & host::kListStateSelected) != 0);
        const std::optional<host::RectPx> bounds = ItemRect(row);
        const std::optional<host::RectPx> label = ItemRect(row, host::kListRectLabel);
        if (!repaint || !bounds || !label)
            continue;
        host::RectPx area = *bounds;
        // Starting at the label leaves the check box and the icon out of the repaint.
        area.left = label->left;
        Handle().Invalidate(&area, false);
    }
    Handle().PaintNow();
}

host::LResult CExListCtrl::OnMessage(host::Message& m)
{
    using namespace host::msg;
    switch (m.id) {
        case kLeftButtonDown:
            return OnLeftButtonDown(m);
        case kNotify: {
            const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
            if (header != nullptr && header->from == Handle() &&
                header->code == host::notify::kListEndLabelEdit) {
                // Only the sender and code tested above make this cast valid, as other
                // notifications carry other records. It also relies on the header lying at the
                // start of ExListEditRecord.
                OnEndEdit(*host::PointerFromParam<const ExListEditRecord>(m.lParam));
                return 0;
            }
            return CListCtrlEx::OnMessage(m);
        }
        case kSetFocus:
        case kKillFocus: {
            const host::LResult result = CListCtrlEx::OnMessage(m);
            // The editors taking or giving back the focus leave the rows as they are.
            const host::WindowHandle other = host::WindowHandle::FromValue(m.wParam);
            // The message names the window on the other side of the focus change. It is null when
            // there is none in this thread, and that counts as leaving or entering the list.
            if (other.IsNull() || other.Parent() != Handle())
                RepaintFocusedAndSelected();
            return result;
        }
        // Taking the focus first ends an open editor, which would otherwise stay in place over
        // cells that scroll away beneath it.
        case kHScroll:
        case kVScroll:
        case kMouseWheel:
            (void)Handle().TakeFocus();
            return CListCtrlEx::OnMessage(m);
        case kUserSelect:
        case kUserDoubleClick: {
            // A row chosen (or double-clicked) by a script or a tool counts as a click on it: the
            // parent hears of the changed row, and no editor opens.
            const host::LResult result = CListCtrlEx::OnMessage(m);
            const int row = GetNextItem(-1, host::kListNextFocused);
            if (result != 0 && row >= 0 && row != m_currentRow) {
                // Updated before the send, unlike in OnLeftButtonDown, so the parent already reads
                // the new row from GetCurrentRow.
                m_currentRow = row;
                (void)host::Send(Handle().Parent(), kListRowChangedMessage,
                                 static_cast<host::WParam>(Handle().Id()), row);
            }
            return result;
        }
        case kDestroy:
            // The editors are child windows of the list, so they are deleted before the base class
            // handles the destruction.
            ExEditors::Get().DeleteAll();
            return CListCtrlEx::OnMessage(m);
        default:
            return CListCtrlEx::OnMessage(m);
    }
}

bool CExListCtrl::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kDrawItem && m.lParam != 0) {
        const auto* record = host::PointerFromParam<const host::DrawItemRecord>(m.lParam);
        // A draw request for another type of control falls through to the base class below.
        if (record->controlType == host::kOwnerDrawListView) {
            DrawRow(*record);
            result = 1;
            return true;
        }
    }
    if (m.id != host::msg::kNotify || m.lParam == 0)
        return CListCtrlEx::OnReflected(m, result);
    const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
    if (header->code == host::notify::kDoubleClick) {
        const auto* click = host::PointerFromParam<const host::ListViewNotify>(m.lParam);
        // This form of the message carries 0 and the notification record, while a row change
        // carries the list's id and the row. The parent has to tell the two apart before it reads
        // the last parameter.
        if (click->item >= 0 && click->item < Count()) {
            result = host::Send(Handle().Parent(), kListRowChangedMessage, 0, m.lParam);
        } else {
            // With no current row, the next plain click on any row counts as a change and is
            // reported to the parent.
            m_currentRow = -1;
            result = 0;
        }
        return true;
    }
    if (header->code == host::notify::kListBeginLabelEdit) {
        result = IsReadOnlyColumn(0) ? 1 : 0;  // labels are the cells of column 0
        return true;
    }
    return CListCtrlEx::OnReflected(m, result);
}

}  // namespace kxplant
