// Reading a project's cable list: the columns the definition file names, "〃" resolved from the
// lines above, the wire size joined from its columns and a length taken from a trailing
// one-decimal field.
#pragma once

#include "AddIn/KXSetCableInfo/lists/cable_project.h"

#include <string>
#include <string_view>

namespace cableinfo {

// Results of ReadCableList.
inline constexpr int kListRead = 0;
inline constexpr int kNoDefinition = -1;
inline constexpr int kDefinitionIncomplete = -2;  // NO, FROM_MARK or TO_MARK missing
inline constexpr int kNoRows = -3;

// Fills project.rows from the file at project.listPath (CP932 or UTF-8), skipping the lines
// before the start row. -1 and -2 leave the rows as they were; -3 leaves them empty (also for a
// list that cannot be read).
int ReadCableList(const std::wstring& rootFolder, CableProject& project);

// Whether a field is a length as the output list writes it: at least three characters, digits
// and exactly one ".", with exactly one digit after it ("12.3"; not "12.30" or "12").
bool IsOneDecimalNumber(std::wstring_view field);

// Whether a list line is a comment by its first character ("#" or the full-width "＃").
bool IsCommentText(std::wstring_view text);

}  // namespace cableinfo
