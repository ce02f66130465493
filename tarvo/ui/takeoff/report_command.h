// KX_REPORT: the options dialog CReport (template 6000 "集計": floor height and joint counting),
// the save dialog for the report, the take-off run and the message that tells how it ended.
// Main thread only.
#pragma once

#include "host/ui/dialog.h"

#include <string>

namespace report_dialog {
inline constexpr int kResource = 6000;
inline constexpr int kJointCounting = 6001;
inline constexpr int kFloorHeight = 6003;
}  // namespace report_dialog

host::DialogTemplate ReportTemplate();

class CReport : public host::Dialog {
public:
    explicit CReport(host::Window* parent = nullptr);
    ~CReport() override;

    // The floor height of the drawing's KX_FLOOR and the joint switch of KxConfig.ini shown.
    bool OnInit() override;
    // Hands the options to the run and keeps the joint switch in KxConfig.ini ("%d").
    void OnAccept() override;
    void ExchangeData(host::DataExchange& exchange) override;

    int m_check = 0;
    std::wstring m_floorHeight;
};

// The registry through which the dialog reads the drawing's KX_FLOOR (floor name, floor height),
// filled by the shared routines at load: 0 read, -1 none.
using ReportFloorReader = int (*)(std::wstring* floor, std::wstring* height);
void SetReportFloorReader(ReportFloorReader reader);

// The report name the save dialog proposes: the drawing's path without its file name's extension.
std::wstring Report_DefaultReportName(const std::wstring& drawingPath);
// The KX_REPORT handler.
void Report_Command();
