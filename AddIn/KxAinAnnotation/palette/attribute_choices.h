// The choices of the palette's five item lists, read from the attribute list file
// 経路属性表記.csv: rows "ID|display text" under the section rows "%1" to "%5", each list ending
// in the blank entry (a single space, whose id is a single space too), and the rule that picks a
// list's entry for a stored value.
#pragma once

#include "host/base/text.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace kxannotation {

inline constexpr int kItemCount = 5;
inline constexpr wchar_t kBlankEntry[] = L" ";

struct AttributeChoices {
    std::array<host::StringList, kItemCount> ids;    // parallel to texts
    std::array<host::StringList, kItemCount> texts;  // the entries the lists show
};

// The choices of the file's rows (fields already cut at "|"): a row whose first field begins with
// "%" starts the section it names; rows of "%1" to "%4", and of "%5" when the fifth item is on,
// add one choice; rows before any section, of other sections, or with fewer than two fields add
// nothing. Every list ends with the blank entry.
AttributeChoices ChoicesFromRows(const std::vector<host::StringList>& rows, bool fifthItem);
// The file read with "|" as separator; a missing or empty file leaves only the blank entries.
AttributeChoices ReadAttributeChoices(const std::filesystem::path& file, bool fifthItem);

// The entry a stored value selects: an empty value or one beginning with "BLANK" the blank entry,
// otherwise the entry equal to it ignoring case; -1 when none is (the caller keeps its own
// selection, or shows the value as typed text in an editable list).
int EntryForStoredValue(const host::StringList& entries, std::wstring_view stored);

}  // namespace kxannotation
