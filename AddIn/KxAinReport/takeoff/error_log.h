// The take-off's error log beside the take-off document: one dated line per problem (codes
// without a name, items without a take-off name). Main thread only.
#pragma once

#include "host/base/format.h"

#include <string>
#include <string_view>

namespace kxreport {

// The log of a take-off document: its name without the last "." of its file name and the three
// characters after that "." (unless the "." begins the file name), followed by ".log";
// "site.rev.dwg" logs to "site.rev.log".
std::wstring ErrorLogPathFor(const std::wstring& documentPath);
// Makes the work record's error log the one of documentPath.
void UseErrorLogOf(const std::wstring& documentPath);

// "ERROR-[yyyy/mm/dd h:mm:ss]- " in Japan Standard Time (UTC+9) from the host clock.
std::wstring ErrorLogStamp();

// Appends one line, the stamp followed by message (which carries its own line end), to the work
// record's error log: the number of characters written; 0 when the customer モルヴァン with
// output class 2 logs nothing; -1 when the log cannot be opened (the line is lost). The
// message is kept as the problem of the element being collected, logged or not.
int WriteErrorLine(std::wstring_view message);

// WriteErrorLine with a message formatted from fmt and args (host::Format's rules).
template <class... A>
int WriteErrorLog(std::wstring_view fmt, const A&... args)
{
    return WriteErrorLine(host::Format(fmt, args...));
}

}  // namespace kxreport
