#include "AddIn/KxAinReport/takeoff/error_log.h"

#include "AddIn/KxAinReport/takeoff/work_record.h"
#include "hostutil/code_page_text_file.h"

#include "host/ui/clock.h"

#include <ctime>

namespace kxreport {

// File-local helpers, named so that the unity build keeps them apart from other files'.
namespace error_log_local {
constexpr std::time_t kJapanOffsetSeconds = 9 * 60 * 60;
constexpr int kQuietOutputClass = 2;  // with モルヴァン, the output class that logs nothing
}  // namespace error_log_local

std::wstring ErrorLogPathFor(const std::wstring& documentPath)
{
    const std::size_t nameStart = documentPath.find_last_of(L"\\/") + 1;  // npos + 1 is 0
    const std::size_t dot = documentPath.rfind(L'.');
    std::wstring base = documentPath;
    if (dot != std::wstring::npos && dot > nameStart) {
        const std::size_t cut = std::min<std::size_t>(4, documentPath.size() - dot);
        base.erase(dot, cut);
    }
    return base + L".log";
}

void UseErrorLogOf(const std::wstring& documentPath)
{
    TakeOffWork().errorLogPath = ErrorLogPathFor(documentPath);
}

std::wstring ErrorLogStamp()
{
    // Japan has no summer time: the stamp is the UTC calendar moved by nine hours, so the date
    // carries over at 15:00 UTC.
    const std::time_t japan = host::WallClockTime() + error_log_local::kJapanOffsetSeconds;
    std::tm parts{};
    (void)gmtime_r(&japan, &parts);
    return host::Format(L"ERROR-[%04d/%02d/%02d %d:%02d:%02d]- ", parts.tm_year + 1900,
                        parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
}

int WriteErrorLine(std::wstring_view message)
{
    TakeOffWorkRecord& work = TakeOffWork();
    work.elementProblem = message;
    while (!work.elementProblem.empty() && work.elementProblem.back() == L'\n')
        work.elementProblem.pop_back();
    if (work.morvanCustomer && work.outputClass == error_log_local::kQuietOutputClass)
        return 0;
    if (work.errorLogPath.empty())
        return -1;
    CArxFile log;
    if (!log.fopen(work.errorLogPath.c_str(), L"a"))
        return -1;
    const std::wstring line = ErrorLogStamp() + std::wstring(message);
    const int written = log.fprintf(L"%s", line.c_str());
    log.fclose();
    return written;
}

}  // namespace kxreport
