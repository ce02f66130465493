// CExHeaderCtrl: the header of the add-in's report lists. The owner hides and shows columns (a
// hidden column has width 0 and stands after the visible ones in the column order), puts a sort
// mark on one column, and drags dividers: the header tracks the width itself, with a tracking
// line while the system's full-window drag is off, and sends a drag or double click on a hidden
// column's divider to the visible column on its left.
#pragma once

#include "host/ui/framework.h"
#include "host/ui/geometry_px.h"
#include "host/ui/messages.h"

#include <optional>
#include <vector>

namespace host {
class Canvas;
}

class CExHeaderCtrl : public host::Window {
public:
    // Sent to the list when divider tracking starts: the list closes its cell editors.
    static constexpr host::MessageId kTrackingStarts = host::msg::kUser + 2000;
    // Posted to the header (by the list when a column drag ends): re-apply the column order.
    static constexpr host::MessageId kReapplyOrder = host::msg::kUser + 2001;

    // One per column: the width it was inserted with (given back when it is shown again), the
    // owner's flag, and whether it is shown.
    struct ColumnRecord {
        int widthPx = 0;
        int flag = 1;
        int visible = 1;
    };

    ~CExHeaderCtrl() override;

    // The system setting "show window contents while dragging", read at each drag start; off
    // unless set.
    static void SetFullWindowDrag(bool on);
    static bool FullWindowDrag();

    // Records of the list's columns, kept as the list inserts and deletes them.
    void InsertColumnRecord(int column, int widthPx);
    void DeleteColumnRecord(int column);
    int ColumnCount() const { return static_cast<int>(m_records.size()); }

    // Shows or hides the column; answers whether it was shown before (false for a bad column).
    // Shown again, it takes its insertion width and goes back to position min(visible - 1,
    // column) of the order.
    bool ShowColumn(int column, bool show);
    // Visible columns first in their present order, hidden ones after them filled in from the
    // end; sets the list's order and repaints it.
    void ReapplyOrder();

    // The sort mark (the list's header arrow, descending or not) on one column at a time.
    void SetSortMark(int column, bool descending);
    void ClearSortMark();
    int SortMarkColumn() const { return m_sortColumn; }

    // The column itself when visible, else the first visible one left of it in the column
    // order; -1 when none.
    int NearestVisibleColumn(int column) const;

    int GetColumnFlag(int column) const;  // 0 for a bad column
    void SetColumnFlag(int column, int flag);
    bool IsColumnVisible(int column) const;
    std::vector<int> ColumnWidths() const;  // the list's present widths
    std::vector<int> ColumnVisibilities() const;
    void SetColumnWidths(const std::vector<int>& widthsPx);
    void SetColumnVisibilities(const std::vector<int>& visible);
    int VisibleColumnCount() const;
    // The column under a header point; -1 outside every item.
    int ColumnAt(host::PointPx point) const;

    // The column whose divider is dragged (-1 none), and the tracking line's x in list
    // coordinates while one is drawn.
    int TrackedColumn() const { return m_trackedColumn; }
    std::optional<int> TrackingLineX() const;
    // Draws the tracking line, when one is drawn, over the list's painting (its post-paint).
    void DrawTrackingLine(host::Canvas& canvas, int heightPx) const;

    host::LResult OnMessage(host::Message& m) override;

private:
    struct Hit {
        int position = -1;  // header item (column order position)
        bool onDivider = false;
    };
    Hit HitTest(int x) const;
    host::WindowHandle List() const;
    std::vector<int> Order() const;
    int PositionOf(int column) const;
    int WidthOf(int column) const;
    void SetWidth(int column, int widthPx);
    // The column whose divider a hit names: the hit one, or for a hidden one its nearest
    // visible column; -1 when none.
    int DividerColumn(const Hit& hit) const;
    void ButtonDown(host::Message& m);
    void EndTracking();
    void MoveLine(int x);

    std::vector<ColumnRecord> m_records;
    int m_sortColumn = -1;
    int m_trackedColumn = -1;
    host::PointPx m_startPoint{};
    host::PointPx m_lastPoint{};
    host::PointPx m_endPoint{};
    int m_startWidthPx = 0;
    int m_fullWindowDrag = 0;
    bool m_lineDrawn = false;
};
