// The report list's rows reordered by dragging, deleted with Delete and edited cell by cell, its
// off-screen painting, and the messages it handles itself.
#include "kxcomn/ui/list_ctrl_ext.h"

#include "kxcomn/ui/grid/in_place_edit.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/header_bar.h"
#include "host/ui/input_messages.h"
#include "host/ui/key_state.h"
#include "host/ui/messages.h"
#include "host/ui/paint_scope.h"
#include "host/ui/pump.h"
#include "host/ui/system_colors.h"
#include "host/ui/window_handle.h"

#include <algorithm>

namespace {

constexpr int kExtKeyDelete = 0x2E;
constexpr int kExtNarrowestColumn = 5;
constexpr int kExtEditIndent = 4, kExtEditRightGap = 3;
// How far right of the list's left edge the drop target is looked for.
constexpr int kExtDropProbeInset = 8;
constexpr std::uintptr_t kExtScrollTimerId = 1;
constexpr std::uint32_t kExtScrollTimerMs = 100;
// The longest text of a moved row's first cell.
constexpr std::size_t kExtMovedTextMax = 511;
// The drag image's transparent colour.
constexpr host::Rgb kExtDragMask{0, 255, 0};
// The states MoveRow carries from a row to its copy. It serves as the mask for both reading and
// writing, so a state the source lacks is also cleared in the copy.
constexpr unsigned kExtMovedStates = host::kListStateImageMask | host::kListStateSelected |
                                     host::kListStateFocused | host::kListStateDropHilited;

// Makes the cell editor line up its text as the column does; a format other than right or center
// gives left.
unsigned ListExtEditorAlignment(int format)
{
    if (format == host::kListColumnRight)
        return host::style::kEditRight;
    if (format == host::kListColumnCenter)
        return host::style::kEditCenter;
    return host::style::kEditLeft;
}

}  // namespace

CListCtrlExt::~CListCtrlExt()
{
    // The drag has to end here, while the image still exists: members are destroyed only after
    // this body.
    if (m_dragImage)
        (void)host::ImageList::EndDrag();
    StopScrollTimer();
}

int CListCtrlExt::SetCell(int row, int column, const std::wstring& text, bool replace,
                          host::LParam data, int image)
{
    // For a column other than 0, replace makes no difference, since only column 0 can insert a
    // row.
    if (column == 0 && !replace)
        return AddItem(row, 0, text, data, image);
    const bool set = SetItemText(row, column, text);
    if (image != -1)
        (void)SetItemImage(row, image);
    return set ? 1 : 0;
}

int CListCtrlExt::HitTestWithColumn(host::PointPx point, int* column) const
{
    if (column != nullptr)
        *column = 0;
    if ((Handle().Style() & host::style::kListViewTypeMask) != host::style::kListViewReport)
        return HitTest(point);
    const int top = TopIndex();
    // Reaches one row past the full page, so a row cut off at the bottom edge is found too. In an
    // empty list last is -1 and the loop does not run.
    const int last = std::min(top + CountPerPage(), Count() - 1);
    for (int row = top; row <= last; ++row) {
        const std::optional<host::RectPx> bounds = ItemRect(row);
        if (!bounds || point.y < bounds->top || point.y >= bounds->bottom)
            continue;
        int left = bounds->left;
        for (int c = 0; c < ColumnCount(); ++c) {
            const int width = ColumnWidth(c);
            // The first match wins, so a shared edge belongs to the left column: with widths 100
            // and 50 and the row starting at 0, x = 100 is column 0 and x = 101 is column 1.
            if (point.x >= left && point.x <= left + width) {
                if (column != nullptr)
                    *column = c;
                return row;
            }
            left += width;
        }
    }
    return -1;
}

// Works in two steps: the first click gives the row the focus, a later one on the focused row
// opens the editor. With firstEditable 1, a click in column 0 only selects the row. On an editable
// column without the edit-labels style, a click on the focused row changes nothing.
void CListCtrlExt::EditAt(host::PointPx point, int firstEditable)
{
    int column = 0;
    const int row = HitTestWithColumn(point, &column);
    if (row < 0)
        return;
    if (ItemState(row, host::kListStateFocused) != 0 && column >= firstEditable) {
        if (Handle().Style() & host::style::kListViewEditLabels)
            (void)StartCellEditor(row, column);
        return;
    }
    const unsigned both = host::kListStateSelected | host::kListStateFocused;
    (void)SetItemState(row, both, both);
}

CInPlaceEdit* CListCtrlExt::StartCellEditor(int row, int column)
{
    // The row is scrolled into view first, because the editor is placed from the row's rectangle
    // read below.
    if (!EnsureVisible(row, true) || column < 0 || column >= ColumnCount() ||
        ColumnWidth(column) < kExtNarrowestColumn)
        return nullptr;
    std::optional<host::RectPx> rowRect = ItemRect(row);
    if (!rowRect)
        return nullptr;
    // The cell's distance from the row's left edge, with the columns taken to stand in index
    // order, as in HitTestWithColumn.
    int offset = 0;
    for (int c = 0; c < column; ++c)
        offset += ColumnWidth(c);
    const host::RectPx client = Handle().ClientRect();
    if (rowRect->left + offset < 0 || rowRect->left + offset > client.right) {
        (void)Scroll(rowRect->left + offset);
        // Shifts the rectangle by the distance passed to Scroll, so the cell's left edge is
        // counted from 0. With the row at 0, an offset of 300 and a client width of 250, the
        // rectangle moves to -300 and the editor starts at 4.
        rowRect->Offset(-(rowRect->left + offset), 0);
    }
    host::RectPx rect = *rowRect;
    rect.left = rowRect->left + offset + kExtEditIndent;
    rect.right = std::min(client.right, rect.left + ColumnWidth(column) - kExtEditRightGap);
    const std::optional<host::ListViewColumn> heading = Column(column);
    // The editor carries its row and column with it. They come back in the end-edit notification,
    // where OnReflected uses them to store the text.
    auto* editor = new CInPlaceEdit(row, column, ItemText(row, column));
    if (!editor->CreateOver(Handle(), rect, ListExtEditorAlignment(heading ? heading->format : 0),
                            kxcomn::kListCellEditorId, true))
        return nullptr;
    return editor;
}

void CListCtrlExt::OnPaint(host::Message& paint)
{
    // A paint without a canvas draws nothing of a list (only a render draws it): the default.
    if (paint.wParam == 0) {
        (void)CListCtrlEx::OnMessage(paint);
        return;
    }
    host::PaintScope scope(paint);
    host::Canvas& target = scope.Target();
    const host::RectPx client = Handle().ClientRect();
    const host::RectPx clip = host::IntersectionOf(target.ClipBox(), client);
    // As large as the client area, so client coordinates hold in both canvases and the finished
    // part is copied to the same place.
    host::Canvas memory(client.Width(), client.Height(),
                        host::SystemColor(host::sys_color::kWindow));
    memory.SetClip(&clip);
    // The base class paints into the memory canvas through a message of its own. It is called by
    // its class name, since a virtual call would come back to OnPaint and never end.
    host::Message own{Handle(), host::msg::kPaint, host::WParamFromPointer(&memory), 0, 0, {}};
    (void)CListCtrlEx::OnMessage(own);
    (void)target.Blit(clip, memory, clip.TopLeft());
}

std::unique_ptr<host::ImageList> CListCtrlExt::DragImageOf(const host::RectPx& rows) const
{
    // The list as it shows, then each dragged row copied to its place within their union.
    const host::RectPx client = Handle().ClientRect();
    host::Canvas shown(client.Width(), client.Height(),
                       host::SystemColor(host::sys_color::kWindow));
    host::Message paint{Handle(), host::msg::kPaint, host::WParamFromPointer(&shown), 0, 0, {}};
    (void)const_cast<CListCtrlExt*>(this)->CListCtrlEx::OnMessage(paint);
    // Starts filled with the mask colour, so gaps between dragged rows stay transparent. With rows
    // 20 high at y 40 and y 80, the union runs from 40 to 100; the second row lands at y 40 of the
    // image and the band between them shows through.
    host::Canvas image(rows.Width(), rows.Height(), kExtDragMask);
    for (const unsigned row : m_dragList) {
        const std::optional<host::RectPx> rect = ItemRect(static_cast<int>(row));
        if (!rect)
            continue;
        const host::RectPx at{rect->left - rows.left, rect->top - rows.top, rect->right - rows.left,
                              rect->bottom - rows.top};
        (void)image.Blit(at, shown, rect->TopLeft());
    }
    auto list = std::make_unique<host::ImageList>();
    (void)list->Create(rows.Width(), rows.Height(), 0);
    (void)list->Add(image.RenderToBitmap(), kExtDragMask);
    return list;
}

void CListCtrlExt::BeginDrag(const host::ListViewDragNotify& drag)
{
    m_dropHighlight = -1;
    m_scrollDirection = 0;
    m_dragList.clear();
    // Collected in ascending order; DropRows moves the rows in this order and adjusts the later
    // entries as it goes.
    for (int row = 0; row < Count(); ++row)
        if (ItemState(row, host::kListStateSelected) != 0)
            m_dragList.push_back(static_cast<unsigned>(row));
    // Single selection is lifted during the drag, because HighlightDropRow shows the target by
    // selecting it beside the dragged row. EndDragAndDrop puts the style back from m_savedStyle.
    if (Handle().Style() & host::style::kListViewSingleSel) {
        m_savedStyle = host::style::kListViewSingleSel;
        (void)Handle().ModifyStyle(host::style::kListViewSingleSel, 0);
    }
    if (m_dragList.empty())
        return;
    host::RectPx all{};
    for (const unsigned row : m_dragList)
        if (const auto rect = ItemRect(static_cast<int>(row)))
            all = all.IsEmpty() ? *rect : host::Union(all, *rect);
    if (all.IsEmpty())
        return;
    // From here on a non-null m_dragImage means that a drag is running; mouse, timer and destroy
    // handling test it. The hot spot is the cursor relative to the union: a drag begun at (50, 85)
    // over a union at (0, 40) holds the image at (50, 45). The capture keeps mouse messages coming
    // when the cursor leaves the list.
    m_dragImage = DragImageOf(all);
    (void)m_dragImage->BeginDrag(0, {drag.point.x - all.left, drag.point.y - all.top});
    (void)host::ImageList::DragEnter({}, Handle().ToScreen(drag.point));
    (void)Handle().CaptureMouse();
}

void CListCtrlExt::DragTo(host::PointPx client)
{
    const host::PointPx screen = Handle().ToScreen(client);
    (void)host::ImageList::DragMove(screen);
    // Looks for the row near the list's left edge at the cursor's height, so a target is also
    // found when the cursor is beside the list. If another window covers that spot, the previous
    // target stays.
    const host::PointPx probe{Handle().ScreenRect().left + kExtDropProbeInset, screen.y};
    if (host::WindowUnderPoint(probe) == Handle()) {
        const int row = HitTest(Handle().ToClient(probe));
        if (row >= 0)
            HighlightDropRow(row);
    }
    // The top of the first visible row, so the header above it counts as the zone that scrolls up.
    const int rowsTop = Count() > 0 ? ItemRect(TopIndex()).value_or(host::RectPx{}).top : 0;
    if (client.y < rowsTop)
        m_scrollDirection = 1;
    else if (client.y > Handle().ClientRect().bottom)
        m_scrollDirection = 2;
    else {
        m_scrollDirection = 0;
        StopScrollTimer();
        return;
    }
    // Started once and left running while the cursor stays outside; further mouse moves do not
    // restart it, which would delay the next step.
    if (m_scrollTimer == 0 && host::StartTimer(Handle(), kExtScrollTimerId, kExtScrollTimerMs))
        m_scrollTimer = kExtScrollTimerId;
}

// One timer step: the list scrolls by the height of a row and the target moves one row the same
// way, so the highlight keeps its place on the screen. At either end HighlightDropRow refuses the
// row outside the list and the last target stays.
void CListCtrlExt::ScrollOneRow()
{
    if (m_scrollDirection == 0)
        return;
    const int row = m_dropIndex + (m_scrollDirection == 1 ? -1 : 1);
    const host::PointPx cursor = host::CursorPos();
    (void)host::ImageList::DragLeave(Handle());
    const int rowHeight = Count() > 0 ? ItemRect(0).value_or(host::RectPx{}).Height() : 0;
    (void)host::Send(Handle(), host::msg::kListViewScroll, 0,
                     static_cast<host::LParam>(m_scrollDirection == 1 ? -rowHeight : rowHeight));
    HighlightDropRow(row);
    (void)host::ImageList::DragEnter({}, cursor);
}

void CListCtrlExt::HighlightDropRow(int row)
{
    if (row < 0 || row >= Count())
        return;
    // The old target gets its state back before the new one's is read. The order matters when both
    // are the same row, as on small mouse moves: read first, the highlight itself would be saved
    // as the row's selection and the row would stay selected.
    if (m_dropHighlight >= 0 && m_dropHighlight < Count())
        (void)SetItemState(m_dropHighlight, m_dropHighlightState, host::kListStateSelected);
    m_dropHighlight = row;
    m_dropHighlightState = ItemState(row, host::kListStateSelected);
    (void)SetItemState(row, host::kListStateSelected, host::kListStateSelected);
    m_dropIndex = row;
    (void)RedrawItems(row, row);
    // Paints at once, so the highlight keeps up with the drag.
    Handle().PaintNow();
}

void CListCtrlExt::StopScrollTimer()
{
    // An id of 0 means no timer is running, so this may be called at any time.
    if (m_scrollTimer != 0) {
        (void)host::StopTimer(Handle(), m_scrollTimer);
        m_scrollTimer = 0;
    }
}

void CListCtrlExt::EndDragAndDrop()
{
    StopScrollTimer();
    if (host::MouseCaptureWindow() == Handle())
        (void)host::ReleaseMouse();
    (void)host::ImageList::EndDrag();
    // Cleared before the rows move, so a message that arrives meanwhile finds no drag in progress.
    m_dragImage.reset();
    DropRows();
    if (m_savedStyle != 0) {
        (void)Handle().ModifyStyle(0, m_savedStyle);
        m_savedStyle = 0;
    }
}

// Inserts a copy, fills it from the source and then deletes the source, so the count is one higher
// in between. If the insertion fails, the source row stays.
void CListCtrlExt::MoveRow(int source, int at)
{
    const unsigned state = ItemState(source, kExtMovedStates);
    const bool checked = IsChecked(source);
    std::wstring text = ItemText(source, 0);
    if (text.size() > kExtMovedTextMax)
        text.resize(kExtMovedTextMax);
    const int image = ItemImage(source);
    const host::LParam data = ItemData(source);
    (void)SetItemState(source, 0, host::kListStateSelected);
    const int copy = InsertItem(at, text, image, data);
    if (copy < 0)
        return;
    (void)SetItemState(copy, state, kExtMovedStates);
    (void)SetCheck(copy, checked);
    // A copy placed at or above the source pushes it down by one. Moving row 5 to 2 puts the copy
    // at 2 and the source at 6; moving row 2 to 5 leaves the source at 2, and its deletion brings
    // the copy to 4.
    const int from = copy <= source ? source + 1 : source;
    const int columns = std::max(ColumnCount(), 1);
    for (int column = 1; column < columns; ++column)
        (void)SetItemText(copy, column, ItemText(from, column));
    (void)DeleteItem(from);
}

void CListCtrlExt::DropRows()
{
    // A drag that never showed a drop target moves nothing.
    if (m_dropHighlight < 0 || m_dropHighlight >= Count())
        return;
    (void)SetItemState(m_dropHighlight, m_dropHighlightState, host::kListStateSelected);
    // The insertion point: the target itself with Shift, else the row after it. With the last row
    // as target and no Shift this equals the count, which appends.
    int drop = m_shiftHeld ? m_dropIndex : m_dropIndex + 1;
    if (drop < 0 || drop >= Count())
        drop = Count();
    for (std::size_t i = 0; i < m_dragList.size(); ++i) {
        const int source = static_cast<int>(m_dragList[i]);
        MoveRow(source, drop);
        // A move shifts the rows between source and drop, so the entries still waiting are
        // corrected. With rows A to E, B and D dragged and drop 5, moving B gives A C D E B; D's
        // entry goes from 3 to 2, and its move gives A C E B D.
        for (std::size_t j = i + 1; j < m_dragList.size(); ++j) {
            const int row = static_cast<int>(m_dragList[j]);
            if (drop < source && row >= drop && row < source)
                m_dragList[j] = static_cast<unsigned>(row + 1);
            else if (drop > source && row > source && row < drop)
                m_dragList[j] = static_cast<unsigned>(row - 1);
        }
        // After a move upwards the next row has to go below the one just placed. After a move
        // downwards drop stays, because deleting the source has already closed the gap.
        if (drop < source)
            ++drop;
    }
    m_dropHighlight = -1;
}

bool CListCtrlExt::DeleteSelectedRows()
{
    bool deleted = false;
    // Runs from the end, so a deletion does not shift the rows still to be checked.
    for (int row = Count() - 1; row >= 0; --row)
        if (ItemState(row, host::kListStateSelected) != 0)
            deleted = DeleteItem(row) || deleted;
    return deleted;
}

host::LResult CListCtrlExt::OnMessage(host::Message& m)
{
    using namespace host::msg;
    // Without its own handling the control's messages skip CListCtrlEx as well, including its
    // repaint after scrolling.
    if (!m_ownHandling)
        return Default(m);
    switch (m.id) {
        case kPaint:
            if (!(m_modeFlags & kxcomn::kListPaintOffScreen))
                return CListCtrlEx::OnMessage(m);
            OnPaint(m);
            return 0;
        case kKeyDown:
        case kKeyUp: {
            const bool down = m.id == kKeyDown;
            // DropRows reads this to choose between before and after the target. For Shift itself
            // the message tells the new state; for other keys the key state is asked, where a
            // negative value means held down.
            m_shiftHeld = static_cast<int>(m.wParam) == host::kVirtualKeyShift
                              ? down
                              : host::KeyState(host::kVirtualKeyShift) < 0;
            // The parent hears of it only if at least one row went. The key then still goes on to
            // the base class.
            if (down && static_cast<int>(m.wParam) == kExtKeyDelete &&
                (m_modeFlags & kxcomn::kListDeleteRows) && DeleteSelectedRows())
                (void)host::Send(Handle().Parent(), kxcomn::kListRowsDeletedMessage, 0, 0);
            return CListCtrlEx::OnMessage(m);
        }
        case kMouseMove:
            if (m_dragImage) {
                DragTo(host::PointFromLParam(m.lParam));
                return 0;
            }
            StopScrollTimer();
            return CListCtrlEx::OnMessage(m);
        case kTimer:
            // The timer id alone is not enough: a tick that arrives after the drag has ended is
            // passed on and scrolls nothing.
            if (static_cast<std::uintptr_t>(m.wParam) == kExtScrollTimerId && m_dragImage) {
                ScrollOneRow();
                return 0;
            }
            return CListCtrlEx::OnMessage(m);
        case kLeftButtonUp:
            if (m_dragImage) {
                EndDragAndDrop();
                return 0;
            }
            return CListCtrlEx::OnMessage(m);
        case kDestroy:
            // Destroying the list in the middle of a drag drops the image without calling
            // DropRows, so no rows are moved.
            if (m_dragImage) {
                (void)host::ImageList::EndDrag();
                m_dragImage.reset();
            }
            StopScrollTimer();
            m_dragList.clear();
            return CListCtrlEx::OnMessage(m);
        default:
            return CListCtrlEx::OnMessage(m);
    }
}

bool CListCtrlExt::OnReflected(host::Message& m, host::LResult& result)
{
    if (!m_ownHandling)
        return false;
    if (m.id == host::msg::kDrawItem) {
        const auto* record = reinterpret_cast<const host::DrawItemRecord*>(m.lParam);
        if (record == nullptr || record->controlType != host::kOwnerDrawListView)
            return false;
        DrawItem(*record);
        result = 1;
        return true;
    }
    if (m.id == host::msg::kNotify && m.lParam != 0) {
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        // The control id tells the end of a cell edit from that of the list's own label edit,
        // which is passed on to the base class.
        if (header->code == host::notify::kListEndLabelEdit &&
            header->id == static_cast<std::uintptr_t>(kxcomn::kListCellEditorId)) {
            const auto* record = host::PointerFromParam<const GridEndEditNotify>(m.lParam);
            // A null text leaves the cell as it is. The parent is told in either case, after the
            // text has been stored.
            if (record->text != nullptr)
                (void)SetItemText(record->item, record->subItem, record->text);
            (void)host::Send(Handle().Parent(), kxcomn::kListEditEndedMessage, 0, 0);
            result = 0;
            return true;
        }
        if (header->code == host::notify::kListBeginDrag) {
            // Without the drag flag the notification still counts as handled, but no drag begins.
            if (m_modeFlags & kxcomn::kListDragRows)
                BeginDrag(*host::PointerFromParam<const host::ListViewDragNotify>(m.lParam));
            result = 0;
            return true;
        }
        if (header->code == host::notify::kListColumnClick &&
            (m_modeFlags & kxcomn::kListSortByHeader)) {
            result = 0;
            return OnHeaderClick(m);
        }
    }
    return CListCtrlEx::OnReflected(m, result);
}
