// Log lines: the time stamp and the append.
#include "tarvo/ui/log_line.h"

#include "host/base/text_file.h"
#include "host/ui/clock.h"

#include <cwchar>
#include <iterator>

std::wstring FormatTime(std::time_t time, const wchar_t* format)
{
    if (format == nullptr)
        return {};
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr)
        return {};
    // The terminating null takes one place, so at most 127 characters fit; wcsftime returns 0 for
    // a longer result, which becomes an empty string.
    wchar_t text[128];
    const std::size_t length = std::wcsftime(text, std::size(text), format, &local);
    return length == 0 ? std::wstring() : std::wstring(text, length);
}

int WriteLogLine(const std::wstring& logFile, std::wstring_view text, int type)
{
    host::TextFile file;
    // Append mode keeps the earlier lines, so a caller wanting a fresh log must empty the file
    // first, as WriteSetupLog does.
    if (file.Open(logFile, L"a") != host::Status::Ok)
        return 1;
    // Without a marker the text goes out as given, with neither stamp nor line end.
    const wchar_t* marker = type == 1 ? L"-Warning-" : type == 2 ? L"-Error-" : nullptr;
    if (marker != nullptr)
        (void)file.Write(FormatTime(host::WallClockTime(), L"%c") + L" " + marker + L" " +
                         std::wstring(text) + L"\n");
    else
        (void)file.Write(text);
    (void)file.Close();
    return 0;
}
