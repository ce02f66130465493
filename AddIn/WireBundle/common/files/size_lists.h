// The size lists of the wire-size detail dialogs ("group|size" tables: 配線サイズ.dat,
// アースサイズ.dat, 管路材サイズ.dat), the size texts the two builds compose from the choices, the
// customer build's matching of a field's text back onto the lists, and the rule for a project
// name typed by the user.
#pragma once

#include "host/base/text.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wirebundle {

// The rows of a size list file; none when it is missing or holds no row.
std::vector<host::StringList> ReadSizeRows(const std::filesystem::path& file);
// Field 1 of the rows, a row dropped when its group equals the last one taken (A, A, B, A gives
// A, B, A).
host::StringList SizeGroups(const std::vector<host::StringList>& rows);
// Field 2 of every row of the group, in file order; rows with one field are skipped.
host::StringList SizesOfGroup(const std::vector<host::StringList>& rows, const std::wstring& group);

// The general build's text: group and size, a blank and the earth (only the blank for "-"), the
// conduit "(group size)" unless its group is "-" or both are empty, "x" and the free text;
// trailing blanks removed.
std::wstring GeneralSizeText(const std::wstring& wireGroup, const std::wstring& wireSize,
                             const std::wstring& earth, const std::wstring& conduitGroup,
                             const std::wstring& conduitSize, const std::wstring& freeText);
// The customer build's text: group and size, and a blank and the earth unless it is "" or "-".
std::wstring CustomerSizeText(const std::wstring& wireGroup, const std::wstring& wireSize,
                              const std::wstring& earth);

// The index of the longest entry text begins with (the first on equal length); none when none.
std::optional<std::size_t> LongestPrefixEntry(const host::StringList& entries,
                                              std::wstring_view text);

// What a field's text selects in the customer build's dialog: each step from the left, a step
// that finds nothing leaving its list and skipping the rest.
struct SizeSelection {
    std::optional<std::size_t> group, size, earth;
};
SizeSelection MatchSizeText(const std::wstring& text, const std::vector<host::StringList>& wireRows,
                            const host::StringList& earths);

// A project name is one path component: not empty, no "\" or "/", not "." or "..".
bool ProjectNameValid(const std::wstring& name);

}  // namespace wirebundle
