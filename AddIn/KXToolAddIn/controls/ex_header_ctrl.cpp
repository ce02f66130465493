/*
 * Adds hidden columns, a sort mark and its own divider dragging to the header of a list view. The
 * records hold visibility, flag and initial width by column number, while the list itself is asked
 * for current widths and display order, so positions and column numbers must be kept apart. Hidden
 * columns stay in the list at width 0 and are gathered at the end of the order. A drag runs from
 * ButtonDown through mouse moves to EndTracking, with m_trackedColumn at 0 or above for as long as
 * it lasts.
 */
#include "AddIn/KXToolAddIn/controls/ex_header_ctrl.h"

#include "host/ui/canvas.h"
#include "host/ui/header_bar.h"
#include "host/ui/list_view.h"
#include "host/ui/painting.h"

#include <algorithm>
#include <cstdlib>

namespace {

// One setting for all headers; ButtonDown copies it, so a change during a drag takes effect at the
// next one.
bool g_fullWindowDrag = false;

// The cast to short keeps the sign: while the mouse is captured it can be left of the header, and
// 0xFFFE must read as -2, not 65534.
host::PointPx PointOf(const host::Message& m)
{
    const auto packed = static_cast<host::WParam>(m.lParam);
    return {static_cast<short>(host::LowWord(packed)), static_cast<short>(host::HighWord(packed))};
}

}  // namespace

CExHeaderCtrl::~CExHeaderCtrl() = default;

void CExHeaderCtrl::SetFullWindowDrag(bool on)
{
    g_fullWindowDrag = on;
}

bool CExHeaderCtrl::FullWindowDrag()
{
    return g_fullWindowDrag;
}

// Adds only the record, not the list's column. An out-of-range number is clamped: -1 inserts in
// front, one past the end appends. A sort mark on column 2 moves to 3 when a column goes in at 1.
void CExHeaderCtrl::InsertColumnRecord(int column, int widthPx)
{
    const int at = std::clamp(column, 0, ColumnCount());
    m_records.insert(m_records.begin() + at, ColumnRecord{widthPx, 1, 1});
    if (m_sortColumn >= at)
        ++m_sortColumn;
}

void CExHeaderCtrl::DeleteColumnRecord(int column)
{
    if (column < 0 || column >= ColumnCount())
        return;
    m_records.erase(m_records.begin() + column);
    // The mark is forgotten with its column; a mark further right follows its column down by one.
    if (m_sortColumn == column)
        m_sortColumn = -1;
    else if (m_sortColumn > column)
        --m_sortColumn;
}

// The header is a child window of its list. Before the window exists the result is null, which
// callers test before using it.
host::WindowHandle CExHeaderCtrl::List() const
{
    return Handle().IsNull() ? host::WindowHandle{} : Handle().Parent();
}

// Element p is the column shown at position p. The array starts as 0, 1, 2 and so on, so without a
// list the natural order comes back. The list fills as many entries as there are records, so
// records and list columns must be kept equal in number.
std::vector<int> CExHeaderCtrl::Order() const
{
    std::vector<int> order(m_records.size());
    for (int i = 0; i < ColumnCount(); ++i)
        order[static_cast<std::size_t>(i)] = i;
    if (!List().IsNull() && !order.empty())
        (void)host::Send(List(), host::msg::kListViewGetColumnOrderArray,
                         static_cast<host::WParam>(order.size()),
                         host::LParamFromPointer(order.data()));
    return order;
}

// The inverse of Order: with the order {2, 0, 1}, column 0 is at position 1.
int CExHeaderCtrl::PositionOf(int column) const
{
    const std::vector<int> order = Order();
    const auto it = std::find(order.begin(), order.end(), column);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

int CExHeaderCtrl::WidthOf(int column) const
{
    if (List().IsNull())
        return 0;
    return static_cast<int>(
        host::Send(List(), host::msg::kListViewGetColumnWidth, static_cast<host::WParam>(column)));
}

void CExHeaderCtrl::SetWidth(int column, int widthPx)
{
    if (!List().IsNull())
        (void)host::Send(List(), host::msg::kListViewSetColumnWidth,
                         static_cast<host::WParam>(column), static_cast<host::LParam>(widthPx));
}

// Returns the visibility before the call, and false for a number out of range as well. With no
// change of visibility it still reapplies the order.
bool CExHeaderCtrl::ShowColumn(int column, bool show)
{
    if (column < 0 || column >= ColumnCount())
        return false;
    ColumnRecord& record = m_records[static_cast<std::size_t>(column)];
    const bool wasVisible = record.visible != 0;
    if (wasVisible != show) {
        record.visible = show ? 1 : 0;
        if (show) {
            // This is the width given to InsertColumnRecord; a width dragged since then is not
            // restored.
            SetWidth(column, record.widthPx);
            std::vector<int> order = Order();
            const int from = PositionOf(column);
            // The count already includes this column. With the order {0, 2, 3, 1} and column 1
            // being shown, from is 3 and to is min(3, 1) = 1, giving {0, 1, 2, 3}. The cap keeps
            // the column ahead of those still hidden.
            const int to = std::min(VisibleColumnCount() - 1, column);
            if (from >= 0 && to >= 0 && from != to) {
                order.erase(order.begin() + from);
                order.insert(order.begin() + to, column);
                (void)host::Send(List(), host::msg::kListViewSetColumnOrderArray,
                                 static_cast<host::WParam>(order.size()),
                                 host::LParamFromPointer(order.data()));
            }
        } else {
            SetWidth(column, 0);
        }
    }
    ReapplyOrder();
    return wasVisible;
}

// Visible columns keep their relative order at the front, and hidden ones fill from the back: {0,
// 1, 2, 3} with 1 and 2 hidden becomes {0, 3, 2, 1}. The hidden ones end up reversed, so a second
// pass swaps them again.
void CExHeaderCtrl::ReapplyOrder()
{
    const std::vector<int> order = Order();
    std::vector<int> result(order.size(), -1);
    std::size_t front = 0;
    std::size_t back = order.size();
    for (const int column : order) {
        if (IsColumnVisible(column))
            result[front++] = column;
        else
            result[--back] = column;  // hidden ones from the end
    }
    if (List().IsNull() || result.empty())
        return;
    (void)host::Send(List(), host::msg::kListViewSetColumnOrderArray,
                     static_cast<host::WParam>(result.size()),
                     host::LParamFromPointer(result.data()));
    List().Invalidate();
}

void CExHeaderCtrl::SetSortMark(int column, bool descending)
{
    if (List().IsNull() || column < 0 || column >= ColumnCount())
        return;
    // The list carries one arrow at a time, so setting it removes the previous column's mark.
    (void)host::Send(List(), host::msg::kListViewSetSortArrow, static_cast<host::WParam>(column),
                     static_cast<host::LParam>(descending ? host::kListSortDescending
                                                          : host::kListSortAscending));
    m_sortColumn = column;
}

// The list is told which column to clear, so m_sortColumn must still hold it at that point.
void CExHeaderCtrl::ClearSortMark()
{
    if (!List().IsNull() && m_sortColumn >= 0)
        (void)host::Send(List(), host::msg::kListViewSetSortArrow,
                         static_cast<host::WParam>(m_sortColumn),
                         static_cast<host::LParam>(host::kListSortNone));
    m_sortColumn = -1;
}

// Searches leftwards by position, not by column number. With the order {0, 2, 1, 3} and 1 and 2
// hidden, column 1 yields 0. If nothing visible lies to the left the answer is -1.
int CExHeaderCtrl::NearestVisibleColumn(int column) const
{
    if (column < 0 || column >= ColumnCount())
        return -1;
    if (IsColumnVisible(column))
        return column;
    const std::vector<int> order = Order();
    for (int position = PositionOf(column) - 1; position >= 0; --position) {
        const int left = order[static_cast<std::size_t>(position)];
        if (IsColumnVisible(left))
            return left;
    }
    return -1;
}

int CExHeaderCtrl::GetColumnFlag(int column) const
{
    if (column < 0 || column >= ColumnCount())
        return 0;
    return m_records[static_cast<std::size_t>(column)].flag;
}

void CExHeaderCtrl::SetColumnFlag(int column, int flag)
{
    if (column >= 0 && column < ColumnCount())
        m_records[static_cast<std::size_t>(column)].flag = flag;
}

bool CExHeaderCtrl::IsColumnVisible(int column) const
{
    return column >= 0 && column < ColumnCount() &&
           m_records[static_cast<std::size_t>(column)].visible != 0;
}

// Indexed by column number, not position. The values come from the list, so a column hidden by
// ShowColumn reports 0.
std::vector<int> CExHeaderCtrl::ColumnWidths() const
{
    std::vector<int> widths;
    for (int column = 0; column < ColumnCount(); ++column)
        widths.push_back(WidthOf(column));
    return widths;
}

std::vector<int> CExHeaderCtrl::ColumnVisibilities() const
{
    std::vector<int> visible;
    for (const ColumnRecord& record : m_records)
        visible.push_back(record.visible);
    return visible;
}

// A shorter vector leaves the remaining columns alone, and surplus entries are ignored.
void CExHeaderCtrl::SetColumnWidths(const std::vector<int>& widthsPx)
{
    for (int column = 0; column < ColumnCount() && column < static_cast<int>(widthsPx.size());
         ++column)
        SetWidth(column, widthsPx[static_cast<std::size_t>(column)]);
}

// Changes the records and the order but no width, so hidden columns need their 0 from
// SetColumnWidths, as ColumnWidths reports it.
void CExHeaderCtrl::SetColumnVisibilities(const std::vector<int>& visible)
{
    for (int column = 0; column < ColumnCount() && column < static_cast<int>(visible.size());
         ++column)
        m_records[static_cast<std::size_t>(column)].visible =
            visible[static_cast<std::size_t>(column)] != 0 ? 1 : 0;
    ReapplyOrder();
}

int CExHeaderCtrl::VisibleColumnCount() const
{
    return static_cast<int>(std::count_if(m_records.begin(), m_records.end(),
                                          [](const ColumnRecord& r) { return r.visible != 0; }));
}

CExHeaderCtrl::Hit CExHeaderCtrl::HitTest(int x) const
{
    // Where a hidden column's zero-width item ends at the same divider as a visible one, the
    // side right of the divider belongs to the hidden one.
    Hit hit;
    const int count = Handle().IsNull()
                          ? 0
                          : static_cast<int>(host::Send(Handle(), host::msg::kHeaderGetItemCount));
    for (int position = 0; position < count; ++position) {
        host::RectPx rect;
        if (host::Send(Handle(), host::msg::kHeaderGetItemRect, static_cast<host::WParam>(position),
                       host::LParamFromPointer(&rect)) == 0)
            continue;
        if (std::abs(x - rect.right) <= host::kHeaderDividerGripPx) {
            // Take a visible item from 0 to 100 and a hidden one at 100. Within the grip, x = 98
            // stays with the visible item, while x = 102 passes to the hidden one.
            if (hit.onDivider && rect.Width() == 0 && x <= rect.right)
                continue;  // left of the divider: the visible column keeps it
            hit = {position, true};
            continue;
        }
        // A divider found earlier outranks the inside of a later item, so the first pixels of the
        // next column still grab the divider before it.
        if (!hit.onDivider && x >= rect.left && x < rect.right)
            hit = {position, false};
    }
    return hit;
}

// A zero-width column hands its divider to the nearest visible column on its left, so a drag there
// resizes that one instead of pulling the hidden column open. Gives -1 when there is nothing to
// resize.
int CExHeaderCtrl::DividerColumn(const Hit& hit) const
{
    if (!hit.onDivider)
        return -1;
    const std::vector<int> order = Order();
    if (hit.position < 0 || hit.position >= static_cast<int>(order.size()))
        return -1;
    const int column = order[static_cast<std::size_t>(hit.position)];
    return WidthOf(column) == 0 ? NearestVisibleColumn(column) : column;
}

int CExHeaderCtrl::ColumnAt(host::PointPx point) const
{
    const Hit hit = HitTest(point.x);
    const std::vector<int> order = Order();
    if (hit.position < 0 || hit.position >= static_cast<int>(order.size()))
        return -1;
    return order[static_cast<std::size_t>(hit.position)];
}

// With an item from 100 to 180 grabbed at 182, the pointer at 150 puts the line at 180 - 32 = 148;
// at 60 it stops at the item's left edge, 100. The grab offset is kept, so the line does not jump
// to the pointer.
std::optional<int> CExHeaderCtrl::TrackingLineX() const
{
    if (!m_lineDrawn || m_trackedColumn < 0)
        return std::nullopt;
    host::RectPx item;
    if (host::Send(Handle(), host::msg::kHeaderGetItemRect,
                   static_cast<host::WParam>(PositionOf(m_trackedColumn)),
                   host::LParamFromPointer(&item)) == 0)
        return std::nullopt;
    const int left = Handle().PlacedRect().left;  // the header scrolls with the list
    return left + std::max(item.left, item.right + (m_lastPoint.x - m_startPoint.x));
}

void CExHeaderCtrl::DrawTrackingLine(host::Canvas& canvas, int heightPx) const
{
    const std::optional<int> x = TrackingLineX();
    if (x)
        canvas.FillSolid({*x, 0, *x + 1, heightPx}, host::classic_color::kWindowText);
}

void CExHeaderCtrl::ButtonDown(host::Message& m)
{
    const host::PointPx point = PointOf(m);
    const int column = DividerColumn(HitTest(point.x));
    // Off a divider the header's normal handling runs, and no drag begins.
    if (column < 0) {
        (void)Default(m);
        return;
    }
    // Done before the drag is recorded, so a capture change it causes is not taken for the end of
    // the new drag.
    if (!host::MouseCaptureWindow().IsNull())
        (void)host::ReleaseMouse();
    m_trackedColumn = column;
    m_startPoint = point;
    (void)host::Send(List(), kTrackingStarts);
    (void)Handle().CaptureMouse();
    m_startWidthPx = WidthOf(column);
    m_fullWindowDrag = FullWindowDrag() ? 1 : 0;
    m_lastPoint = m_startPoint;
    if (m_fullWindowDrag == 0) {
        m_lineDrawn = true;
        List().Invalidate();
    }
}

// Moves only the line; the column keeps its width until the button is released.
void CExHeaderCtrl::MoveLine(int x)
{
    m_lastPoint.x = x;
    List().Invalidate();
}

void CExHeaderCtrl::EndTracking()
{
    // Cleared before the mouse is released: releasing brings kCaptureChanged, which would
    // otherwise look like an abandoned drag and put the old width back.
    m_trackedColumn = -1;
    if (m_lineDrawn) {
        m_lineDrawn = false;
        List().Invalidate();
    }
    if (host::MouseCaptureWindow() == Handle())
        (void)host::ReleaseMouse();
}

host::LResult CExHeaderCtrl::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kLeftButtonDown:
            if (Handle().IsEnabled())
                ButtonDown(m);
            // A disabled header swallows the press.
            return 0;
        case host::msg::kMouseMove:
            if (m_trackedColumn < 0)
                return Default(m);
            // The width is always reckoned from the start of the drag: 120 px grabbed at 300 is 70
            // at 250 and 0 at 150. Coming back from beyond the left edge therefore restores the
            // width without drift.
            if (m_fullWindowDrag != 0)
                SetWidth(m_trackedColumn,
                         std::max(0, m_startWidthPx + PointOf(m).x - m_startPoint.x));
            else
                MoveLine(PointOf(m).x);
            return 0;
        case host::msg::kLeftButtonUp:
            if (m_trackedColumn < 0)
                return Default(m);
            m_endPoint = PointOf(m);
            // With full window drag the moves have set the width already, so only line mode
            // applies it here.
            if (m_fullWindowDrag == 0)
                SetWidth(m_trackedColumn,
                         std::max(0, m_startWidthPx + m_endPoint.x - m_startPoint.x));
            EndTracking();
            return 0;
        case host::msg::kCaptureChanged:
            if (m_trackedColumn >= 0) {
                // Another window took the capture: the drag is abandoned.
                if (m_fullWindowDrag != 0)
                    SetWidth(m_trackedColumn, m_startWidthPx);
                EndTracking();
            }
            return Default(m);
        case host::msg::kLeftButtonDoubleClick: {
            const Hit hit = HitTest(PointOf(m).x);
            const std::vector<int> order = Order();
            // On a hidden column's divider the default handling would act on that column. The list
            // is told of the visible column to its left instead.
            if (hit.onDivider && hit.position >= 0 &&
                hit.position < static_cast<int>(order.size()) &&
                WidthOf(order[static_cast<std::size_t>(hit.position)]) == 0) {
                const int column =
                    NearestVisibleColumn(order[static_cast<std::size_t>(hit.position)]);
                if (column >= 0 && WidthOf(column) > 0) {
                    host::HeaderNotify n;
                    n.header = {Handle(), static_cast<std::uintptr_t>(Handle().Id()),
                                host::notify::kHeaderDividerDblClick};
                    n.item = PositionOf(column);
                    n.button = 0;
                    (void)host::Send(List(), host::msg::kNotify,
                                     static_cast<host::WParam>(Handle().Id()),
                                     host::LParamFromPointer(&n));
                }
                // Swallowed even when no visible column was found, so the hidden column stays
                // closed.
                return 0;
            }
            return Default(m);
        }
        case kReapplyOrder:
            ReapplyOrder();
            return 0;
        case host::msg::kDestroy:
            // With the records gone Order returns an empty array, and later hits resolve to no
            // column.
            m_records.clear();
            return Default(m);
        default:
            return Default(m);
    }
}
