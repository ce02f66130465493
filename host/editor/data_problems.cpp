// The session's record of product-data problems.
#include "host/editor/data_problems.h"

#include "host/base/process_state.h"
#include "host/editor/command_line.h"

namespace host {
namespace {

std::vector<std::wstring>& ReportedDataProblems()
{
    static std::vector<std::wstring> reported;
    return reported;
}

}  // namespace

void ReportDataProblem(std::wstring_view reason)
{
    if (reason.empty())
        return;
    ReportedDataProblems().emplace_back(reason);
    Print(L"\n" + std::wstring(reason) + L"\n");
}

std::vector<std::wstring> DataProblemsReported()
{
    return ReportedDataProblems();
}

namespace state {
void ResetDataProblems()
{
    ReportedDataProblems().clear();
}
}  // namespace state

}  // namespace host
