#include "AddIn/KxAinReport/app/later_commands.h"

#include "hostutil/stand_in_line.h"

#include "host/base/text.h"
#include "host/editor/command_line.h"

namespace kxreport {

namespace {

struct ReportStandInRow {
    const wchar_t* globalName;
    const wchar_t* owner;  // the work that replaces the stand-in with the real body
    unsigned line;         // where the row stands, for the suite's listing
};

constexpr ReportStandInRow kReportStandIns[] = {
    {L"KX_AIN_REPORT_REPORT", L"The take-off list and its palette", __LINE__},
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

std::vector<std::string> StandInLines()
{
    std::vector<std::string> lines;
    for (const ReportStandInRow& row : kReportStandIns)
        lines.push_back(hostutil::StandInLine(
            "command", host::ToUtf8(row.globalName),
            "AddIn/KxAinReport/app/later_commands.cpp:" + std::to_string(row.line),
            host::ToUtf8(row.owner)));
    return lines;
}

void TakeOffListStandIn() { PrintReportNote(L"KX_AIN_REPORT_REPORT"); }

}  // namespace kxreport
