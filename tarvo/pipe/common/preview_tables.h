// The small readers the preview pane's listing and hand-over share: "|" tables as one field list
// or as rows, attribute values, text lines, files of a folder, and the path rules of part files.
#pragma once

#include "host/base/text.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvo::pipe::preview {

// Every field of a "|" table in one list; empty when it cannot be read.
host::StringList TableFields(const std::wstring& path);
// The rows of a "|" table; none when it cannot be read.
std::vector<host::StringList> TableRows(const std::wstring& path);
// The value after the field name in a field list; empty when none (or "-").
std::wstring AttributeValue(const host::StringList& fields, const std::wstring& name);
// The non-blank lines of a text file, trimmed.
host::StringList TextLines(const std::wstring& path);
// The part file names a sort file lists, in its order and each once (caseless): a file grown by
// copies of itself lists its parts once in one pass. A line that names no file of the folder
// ("..", a path, a drive) is passed over; it and the first repeat are said with the file and line.
host::StringList SortFileNames(const std::wstring& path);
// The paths of folder's files (folder ends in "\") that match pattern, caseless, by name.
host::StringList FilesOf(const std::wstring& folder, std::wstring_view pattern);
// Whether the file exists and can be read.
bool FileThere(const std::wstring& path);
// The path without its extension (the text before its last "."), and with another.
std::wstring WithoutExtension(const std::wstring& path);
std::wstring WithExtension(const std::wstring& path, std::wstring_view extension);
// Whether the part of table (its fields given) with this symbol name is a parametric equipment
// part: the name begins with "P" and the part has what such a part is drawn from, its parameter
// table name SPRM, its drawing name SPNM or its parameter set (the table's name followed by
// "1.csw"). A plain part whose name only happens to begin with "P" (the pump PUMP-A) is drawn
// from its own drawings.
bool IsParametricPart(const std::wstring& table, const host::StringList& fields,
                      const std::wstring& symbol);
// The parameter set of a parametric part's table.
std::wstring ParameterSetOf(const std::wstring& table);

}  // namespace tarvo::pipe::preview
