// What a read got past, told in one line: a drawing repaired on the way in (a handle used twice,
// a pointer to nothing) is not the file as written, and the user should know which file it was.
#include "host/base/result.h"
#include "host/dxf/dxf_file.h"

namespace host::dxf {

std::wstring ReadWarningsLine(const std::vector<Diagnostic>& warnings)
{
    if (warnings.empty())
        return {};
    const Diagnostic& first = warnings.front();
    std::wstring line = first.file + L":" + std::to_wstring(first.line) + L": ";
    if (first.groupCode != 0)
        line += L"group " + std::to_wstring(first.groupCode) + L": ";
    line += first.message;
    if (warnings.size() > 1)
        line += L" (and " + std::to_wstring(warnings.size() - 1) + L" more in the file)";
    return line;
}

void LogReadWarnings(const std::vector<Diagnostic>& warnings)
{
    if (!warnings.empty())
        LogLine(ReadWarningsLine(warnings));
}

}  // namespace host::dxf
