// The plug-in's log lines: a time stamp in local time and a line appended to a log file in the
// system's multibyte code page. Every layer of the plug-in writes its logs through these.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

// The time converted to local time and formatted with format (strftime's codes) into at most 128
// characters; empty for a null format or a result that does not fit.
std::wstring FormatTime(std::time_t time, const wchar_t* format);
// Appends to the log file (created when missing). Type 1: "%s %s %s\n" with the local time
// formatted "%c", "-Warning-" and the text; type 2 the same with "-Error-"; any other type the
// text unchanged, without a line end. 0; 1 when the file cannot be opened (nothing written).
int WriteLogLine(const std::wstring& logFile, std::wstring_view text, int type);
