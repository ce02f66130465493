// KX_ANNO_REVERSEARROW: the selected riser-note arrows (picked themselves or through the line or
// route piece they are linked to) turn round and move to the other end of their segment. The
// command repeats until the selection is empty or cancelled. Main thread only.
#pragma once

#include <string>
#include <vector>

// The fields of text split at every separator, blanks trimmed; a text without the separator is
// one field, untrimmed. The number of fields.
int SplitTrimmed(const std::wstring& text, std::vector<std::wstring>& fields, wchar_t separator);

// The command table's entry.
void RiserNote_ReverseArrowsCommand();
