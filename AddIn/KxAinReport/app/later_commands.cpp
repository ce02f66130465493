#include "AddIn/KxAinReport/app/later_commands.h"

#include "hostutil/stand_in_line.h"

#include "host/base/text.h"
#include "host/editor/command_line.h"

namespace kxreport {

namespace {

struct ReportStandInRow {
    const char* kind;
    const wchar_t* name;
    const wchar_t* owner;  // the work that replaces the stand-in with the real body
    const char* where;     // the file that calls the stand-in, for the suite's listing
};

constexpr ReportStandInRow kReportStandIns[] = {
    {"routine", L"ファイル出力", L"Take-off report files and CI-NET code output",
     "AddIn/KxAinReport/ui/takeoff_dialog.cpp"},
};

}  // namespace

std::wstring StandInNote(const std::wstring& name)
{
    for (const ReportStandInRow& row : kReportStandIns) {
        if (host::CompareCaseless(row.name, name) == 0)
            return L"\n" + std::wstring(row.owner) + L": " + row.name + L" is not available yet\n";
    }
    return {};
}

std::vector<std::string> StandInLines()
{
    std::vector<std::string> lines;
    for (const ReportStandInRow& row : kReportStandIns)
        lines.push_back(hostutil::StandInLine(row.kind, host::ToUtf8(row.name), row.where,
                                              host::ToUtf8(row.owner)));
    return lines;
}

void ReportWriterStandIn()
{
    host::Print(StandInNote(L"ファイル出力"));
}

}  // namespace kxreport
