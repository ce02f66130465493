// The names a part drawing's path gives the palette, and the prefix of the route-end symbol
// block of the current part.
#pragma once

#include <string>
#include <string_view>

// A ".csv" path is its own table; another non-".dxf" path gives the table of its name in its
// folder. A ".dxf" path also gives its folder (with "\"), the folder below the standard-parts
// folder, and, when its name ends in "-" and two digits, the view suffix ("-03") and the table of
// the name before it ("ポンプ-03.dxf" gives "ポンプ.csv"); otherwise the view suffix stays.
void SplitPartFilePath(const std::wstring& path, std::wstring& table, std::wstring& viewSuffix,
                       std::wstring& folder, std::wstring& relativeFolder);

// A folder (with its "\\") below the standard-parts folder, as a part's link records it; a folder
// elsewhere is kept whole.
std::wstring RelativePartFolder(const std::wstring& folder);

// The prefix chosen by the number after the last "/" of the current part table's SSCL value
// (1 "RBRD", 2 "RBL9", 3 "RBL4", 4 "RBT9", 5 and 7 "RBC", 6 "RBT4"); any other case leaves it.
void GetRouteEndSymbolPrefix(std::wstring& prefix);

// Whether a name read back from a drawing or a table (a link's part folder, an SSNM or SDNM
// drawing name, a size text) stays below the folder it is joined to: no ":" (a drive), no ".."
// between separators and no leading "\\" or "//" (a network path).
bool StaysBelowFolder(std::wstring_view name);

// The path with "/" written as "\", repeated separators as one (a leading "\\" kept) and "."
// components dropped, so that folders compare by their text.
std::wstring NormalisedFolderPath(std::wstring_view path);
