// Printing to the command line. What is printed goes to the transcript, where hostcad shows it and
// tests read it.
#pragma once

#include "host/base/format.h"
#include "host/export.h"

#include <cstdarg>
#include <string_view>

namespace host {

// Adds text to the transcript, one transcript line per line of text. A line break at the very start
// or end only separates this text from what was printed before or after ("\nCommand: " is one
// line); empty lines between two breaks are kept.
HOST_API void Print(std::wstring_view text);

// Print with host::Format's rules (%s is a wide string).
template <class... A>
void PrintF(std::wstring_view fmt, const A&... args)
{
    Print(Format(fmt, args...));
}

// Print for C callers with "...", with FormatV's rules. A null fmt prints nothing.
HOST_API void PrintV(const wchar_t* fmt, std::va_list args);

}  // namespace host
