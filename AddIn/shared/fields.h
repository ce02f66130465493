// Fields of the separated texts the add-ins' tables and records hold: cut at a separator into
// trimmed fields, a run in double quotes kept as one field with its quotes, and joined back so
// that a split and a join give the text again.
#pragma once

#include "host/base/text.h"

#include <string>
#include <string_view>

namespace kxaddin {

// Fills fields with the trimmed fields of text (tabs removed) and returns their number. A piece
// that begins with a double quote and does not end with one opens a run that the next piece
// ending with one closes; the separator and the quotes stay in that field. An empty separator
// gives the whole text trimmed as one field; an empty text one empty field.
int SplitFields(std::wstring_view text, std::wstring_view separator, host::StringList& fields);

// The fields with the separator between each two, empty ones included: "", "a" gives "|a".
std::wstring JoinFields(const host::StringList& fields, std::wstring_view separator);

}  // namespace kxaddin
