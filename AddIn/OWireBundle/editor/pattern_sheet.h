// The pattern editor's working copy of one pattern: the stored pattern's fields plus, per row,
// the check flag that chooses the row for the setting commands. The check flag lives only in
// the editor; the project file keeps the rows without it.
#pragma once

#include "AddIn/WireBundle/common/files/pattern_project.h"

#include <array>
#include <string>

namespace owirebundle {

inline constexpr int kPageRows = 10;  // rows shown per page; ten pages make the 100 rows
inline constexpr wchar_t kRackMark[] = L"○";  // a row on a rack, as lists and imports show it

struct SheetRow {
    wirebundle::PatternRow fields;
    bool checked = false;
    bool Empty() const { return fields.Empty(); }
};

struct PatternSheet {
    std::wstring name;
    bool trunk = true;
    int pipeSel = 0;
    std::array<SheetRow, wirebundle::kMaxPatternRows> rows{};

    // The search result is never saved, and its edits leave the changed mark clear.
    bool IsSearchResult() const { return name == wirebundle::kSearchPattern; }
};

// The file's pattern as a sheet, all check flags clear; rows past 100 are dropped.
PatternSheet SheetFromPattern(const wirebundle::Pattern& pattern);
// The sheet's rows up to its last non-empty row, for the project file.
wirebundle::Pattern PatternFromSheet(const PatternSheet& sheet);

}  // namespace owirebundle
