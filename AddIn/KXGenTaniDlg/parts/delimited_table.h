// The add-in's reader of "|"-separated tables (layer settings, part tables): rows of trimmed
// fields, with a column choice.
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

namespace gentani {

// True without a list (null), or when one of the list's ","-separated items reads as the column
// number (as the C runtime reads a whole number: a text not starting with digits reads 0, so an
// empty list lists column 0 only).
bool IsColumnListed(int column, const wchar_t* list);
// The same test under the name the table reader uses.
inline bool ColumnSelected(const wchar_t* columns, int columnNumber)
{
    return IsColumnListed(columnNumber, columns);
}
// Empties rows; when a separator is given and the file exists, skips skipLines lines and appends
// every further line that is not empty after its trailing blanks are trimmed, split at the
// separator, keeping the selected columns, each with its trailing blanks trimmed. 0 when at least
// one row was read, else -1.
int ReadDelimitedTable(const std::wstring& path, std::vector<host::StringList>& rows,
                       int skipLines, const wchar_t* columns, wchar_t separator);

}  // namespace gentani
