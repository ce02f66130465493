#include "AddIn/KXExtract/ui/report_header_ctrl.h"

CReportHeaderCtrl::~CReportHeaderCtrl() = default;

void CReportHeaderCtrl::SetSort(int column, bool ascending)
{
    m_sortColumn = column;
    m_ascending = ascending;
}
