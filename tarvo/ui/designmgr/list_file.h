// The design manager's list files: "|"-separated tables of which only field 0 counts (the list
// file of a favourites category and of the search results, the search history), looked up
// without regard to case, appended to and rewritten in the encoding they were found in (a new
// file in UTF-8). Main thread only.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::ui {

// The index of the first row of the table file whose field equals text without regard to case;
// -1 when none does, also when the file cannot be read.
int FindInListFile(const std::wstring& file, const std::wstring& text, int field);

// The rows of the table file ("|"-separated, "#" lines and what follows "END" left out);
// nullopt when it cannot be read.
std::optional<std::vector<host::StringList>> ReadListRows(const std::wstring& file);

// Appends line and a line end to the file, created when missing (never emptied), in the file's
// own encoding and with its own line ends (a new file: UTF-8, "\r\n"). False when it cannot be
// written (its folder missing above all); the file is then as it was.
bool AppendListLine(const std::wstring& file, const std::wstring& line);

// Replaces the file by the lines, each with a line end, in the encoding and line ends the file
// had (a new file: UTF-8, "\r\n"); the old file stays whole when the write fails. False then.
bool RewriteListFile(const std::wstring& file, const host::StringList& lines);

}  // namespace tarvo::ui
