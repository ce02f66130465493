// CReportHeaderCtrl: the header of the report list. It remembers the column the rows were last
// sorted by and in which direction, and paints its titles itself: each on a button face, on one
// line with an ellipsis, aligned as its column, the sorted one with a triangle at its right end
// (apex up when ascending).
#pragma once

#include "host/ui/framework.h"
#include "host/ui/geometry_px.h"

#include <string_view>

namespace host {
class Canvas;
}

class CReportHeaderCtrl : public host::Window {
public:
    ~CReportHeaderCtrl() override;

    int SortColumn() const { return m_sortColumn; }
    bool IsAscending() const { return m_ascending; }
    // Keeps column and direction (-1: no sorted column) and repaints.
    void SetSort(int column, bool ascending);

    host::LResult OnMessage(host::Message& m) override;

private:
    void DrawItem(host::Canvas& canvas, int index, const host::RectPx& cell,
                  std::wstring_view title, int format) const;

    int m_sortColumn = -1;
    bool m_ascending = true;
};
