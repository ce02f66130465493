// The parts library as the palettes list it: below the standard-parts folder a kind folder holds
// division sub-folders, and a division folder holds the part tables of its kinds or materials as
// ".csv" files. Lists come in the display order of the listed folder's order file.
//
// Order file: "<folder>\<last name of the folder>.odr", a "|" table (see tables.h) whose rows
// name an entry (a sub-folder's name, or a file's name without folder and extension, compared
// ignoring case) and its display position from 1. The first row naming an entry places it;
// a later entry placed at the same position replaces an earlier one; entries no row places at a
// position from 1 to the number of entries are left out. Without a readable order file with a
// data row, entries keep the order they were found in (names sorted ignoring case).
//
// Paths are Windows-style text ("\" or "/" between names) and are returned in the caller's form:
// the folder as given, then "\" and the name found. Main thread only; nothing here throws.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"

#include <string>
#include <string_view>

extern "C" {

// Appends the full path of every file below pattern whose name ends with extension (ignoring
// case), searching sub-folders depth first in the order found, and adds one to count per file.
// pattern is a folder followed by "\" and a name pattern with "*" and "?", or names a folder (or
// a file) itself. A missing folder, or a null argument, adds nothing. Linked folders are not
// entered, so a link back up the tree cannot make the search endless.
KXCOMN_API void RootComn_FileFind(const wchar_t* pattern, const wchar_t* extension,
                                  host::StringList& paths, int& count) noexcept;

// Appends the name and the full path of every sub-folder that pattern (a folder followed by "\"
// and a name pattern, e.g. "\*") matches, "." and ".." excluded, without entering them, and adds
// one to count per folder.
KXCOMN_API void RootComn_DirectoryFind(const wchar_t* pattern, host::StringList& names,
                                       host::StringList& paths, int& count) noexcept;

// The divisions of kindFolder, a folder below the standard-parts folder (key 標準部品 of section
// 環境設定 of the main settings file) given with a leading "\" (e.g. "\経路\配管"): names gets
// the division sub-folders in display order and firstPath the full path of the first. True when
// at least one division is listed; false when none is (names emptied), or when the
// standard-parts setting is missing or empty (names untouched).
KXCOMN_API bool RootComn_DivisionComboboxDataSetting(const wchar_t* kindFolder,
                                                     host::StringList& names,
                                                     std::wstring& firstPath) noexcept;

// Empties files, then lists the full paths of all ".csv" files below folder (a full path) in
// display order, matching the order file's rows against each file's name without extension.
// unused is accepted and left as it is.
KXCOMN_API void RootComn_KindComboboxDataSetting(const wchar_t* folder, host::StringList& files,
                                                 std::wstring& unused) noexcept;

// The same listing, for the material tables below a type folder.
KXCOMN_API void RootComn_MaterialComboboxDataSetting(const wchar_t* folder, host::StringList& files,
                                                     std::wstring& unused) noexcept;

// Empties names, then appends the display name of every path in order
// (RootComn_ChangeComboboxDataFromCsv).
KXCOMN_API void RootComn_MaterialComboboxDataChange(const host::StringList& paths,
                                                    host::StringList& names) noexcept;

// Replaces text by its part after the last "\" (or "/"), in upper case (ASCII and full-width
// Latin letters), with every ".CSV" removed: "...\sus304.csv" gives "SUS304". A text without a
// separator becomes empty.
KXCOMN_API void RootComn_ChangeComboboxDataFromCsv(std::wstring& text) noexcept;

}  // extern "C"

namespace kxcomn::route {

// The sub-folders a pattern matches, as RootComn_DirectoryFind lists them: names[i] is found at
// paths[i].
struct FoundFolders {
    host::StringList names;
    host::StringList paths;
};
FoundFolders SubFolders(std::wstring_view pattern);

// The full paths of the ".csv" files below folder in display order, as
// RootComn_KindComboboxDataSetting lists them.
host::StringList PartTables(std::wstring_view folder);

// The display name of a table path (RootComn_ChangeComboboxDataFromCsv): "...\sus304.csv" gives
// "SUS304"; empty without a separator.
std::wstring TableDisplayName(std::wstring_view path);

}  // namespace kxcomn::route
