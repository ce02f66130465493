// CReportHeaderCtrl: the header of the report list, which remembers the column the rows were last
// sorted by and in which direction, and shows it with the header's sort arrow.
#pragma once

#include "host/ui/framework.h"

class CReportHeaderCtrl : public host::Window {
public:
    ~CReportHeaderCtrl() override;

    int SortColumn() const { return m_sortColumn; }
    bool IsAscending() const { return m_ascending; }
    // Keeps column and direction; -1 clears the sorted column.
    void SetSort(int column, bool ascending);

private:
    int m_sortColumn = -1;
    bool m_ascending = true;
};
