// The search bar's keyword history: a table of "keyword|mode" lines, newest first, offered again
// in the keyword box with the mode each keyword was sought in. Main thread only.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>

namespace tarvo::ui {

// The keywords of the history file in file order; empty when it cannot be read.
host::StringList SearchHistoryKeywords(const std::wstring& file);

// The mode a keyword was saved with (first match, caseless); nullopt when the file cannot be read
// or holds no such keyword. A line without its mode field (edited by hand) counts as folder search.
std::optional<int> SearchHistoryMode(const std::wstring& file, const std::wstring& keyword);

// Puts keyword with its mode on top of the history when the file does not hold it yet (caseless):
// a file that cannot be read gets the line appended (created when missing); otherwise the file is
// replaced by the new line and all old ones. True when the keyword was new (the keyword box then
// lists it on top, whether or not the file could be written).
bool AddToSearchHistory(const std::wstring& file, const std::wstring& keyword, int mode);

}  // namespace tarvo::ui
