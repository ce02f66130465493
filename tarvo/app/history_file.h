// The history bar's list of recent steps and its file beside the drawing: "<drawing>.box", one
// entry a line, written when the drawing is saved and read when it is opened. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>
#include <string_view>

namespace tarvo {

// The history file of a drawing file: its extension replaced by ".box", or ".box" added when the
// file name has none. A dot inside a folder name does not count. Empty for an empty name.
std::wstring HistoryFileName(std::wstring_view drawingFile);

// The history bar's entries, oldest first.
host::StringList& HistoryEntries();

// Writes the entries to the file, one a line, in UTF-8. False when it cannot be written.
bool WriteHistoryFile(const std::wstring& path);
// Replaces the entries by the lines of the file; a missing or unreadable file empties them.
// False when it could not be read.
bool ReadHistoryFile(const std::wstring& path);

}  // namespace tarvo
