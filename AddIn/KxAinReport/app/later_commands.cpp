#include "AddIn/KxAinReport/app/later_commands.h"

#include "host/base/text.h"
#include "host/editor/command_line.h"

namespace kxreport {

namespace {

struct ReportStandInRow {
    const wchar_t* globalName;
    const wchar_t* owner;  // the work that replaces the stand-in with the real body
};

constexpr ReportStandInRow kReportStandIns[] = {
    {L"KX_AIN_REPORT_PARTSCHECK", L"The take-off parts check marks"},
    {L"KX_AIN_REPORT_INFOCHECK", L"The take-off information check dialog and texts"},
    {L"KX_AIN_REPORT_AREA_PROCOFAREA", L"The take-off area information setting"},
    {L"KX_AIN_REPORT_REPORT", L"The take-off dialog and run"},
    {L"KX_AIN_REPORT_AUTOAREA", L"The take-off automatic areas from rooms"},
    {L"KX_AIN_REPORT_AUTOAREA_GO", L"The take-off automatic areas from rooms"},
};

void PrintReportNote(const wchar_t* globalName)
{
    host::Print(StandInNote(globalName));
}

}  // namespace

std::wstring StandInNote(const std::wstring& globalName)
{
    for (const ReportStandInRow& row : kReportStandIns) {
        if (host::CompareCaseless(row.globalName, globalName) == 0)
            return L"\n" + std::wstring(row.owner) + L": " + row.globalName +
                   L" is not available yet\n";
    }
    return {};
}

void PartsCheckCommand() { PrintReportNote(L"KX_AIN_REPORT_PARTSCHECK"); }
void InfoCheckCommand() { PrintReportNote(L"KX_AIN_REPORT_INFOCHECK"); }
void AreaInformationCommand() { PrintReportNote(L"KX_AIN_REPORT_AREA_PROCOFAREA"); }
void TakeOffCommand() { PrintReportNote(L"KX_AIN_REPORT_REPORT"); }
void AutoAreaCommand() { PrintReportNote(L"KX_AIN_REPORT_AUTOAREA"); }
void AutoAreaGoCommand() { PrintReportNote(L"KX_AIN_REPORT_AUTOAREA_GO"); }

}  // namespace kxreport
