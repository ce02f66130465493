// The side-note list kept in an equipment's SN01 item: its texts joined by ",", "-" when empty.
// These routines split a typed text into note lines and edit the list entry by entry.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace kxnotemodify {

// The non-empty pieces of text cut at every ",", unchanged and in order; empty when none.
std::vector<std::wstring> SplitNoteLines(const std::wstring& text);

// True when the list value holds no note: empty or "-".
bool IsEmptyNoteList(const std::wstring& list);

// The list without the first entry equal to note (whole entries only, so removing "A" from
// "AB,A" keeps "AB"); nullopt when no entry equals it. Empty pieces of the list are dropped.
std::optional<std::wstring> RemoveNoteFromList(const std::wstring& list, const std::wstring& note);

// The list with the first entry equal to oldText replaced by newText; an empty newText removes
// the entry. When no entry equals oldText, newText is appended: the texts of the list are
// still drawn, so dropping them would lose them. "-" reads as an empty list.
std::wstring ReplaceNoteInList(const std::wstring& list, const std::wstring& oldText,
                               const std::wstring& newText);

// The list after an addition of the palette text as typed: the text alone for an empty list,
// else the old value, "," and the text.
std::wstring AppendNotesToList(const std::wstring& list, const std::wstring& typed);

// The value field of one attribute item "NAME|value|...": between the first and second "|";
// empty when the item has no "|".
std::wstring GetAttributeValueField(const std::wstring& item);

}  // namespace kxnotemodify
