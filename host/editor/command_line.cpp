// Printing to the command line: text split into transcript lines.
#include "host/editor/command_line.h"

#include "host/ui/transcript.h"

#include <string>

namespace host {

void Print(std::wstring_view text)
{
    if (!text.empty() && text.front() == L'\n')
        text.remove_prefix(1);
    // The emptiness test is repeated because a lone break was already taken from the front. Three
    // breaks in a row lose the outer two and print two empty lines.
    if (!text.empty() && text.back() == L'\n')
        text.remove_suffix(1);
    if (text.empty())
        return;
    auto& transcript = Transcript::Get();
    for (;;) {
        const auto lineEnd = text.find(L'\n');
        auto line = text.substr(0, lineEnd);
        // Text with CR LF breaks loses its CR here, including the one left when the final LF was
        // trimmed above.
        if (!line.empty() && line.back() == L'\r')
            line.remove_suffix(1);
        transcript.AddLine(std::wstring(line));
        if (lineEnd == std::wstring_view::npos)
            break;
        text.remove_prefix(lineEnd + 1);
    }
}

void PrintV(const wchar_t* fmt, std::va_list args)
{
    if (fmt == nullptr)
        return;
    Print(FormatV(fmt, args));
}

}  // namespace host
