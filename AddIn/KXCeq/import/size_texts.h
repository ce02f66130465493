// Values taken from the size text of an imported piece, its CEQ parameter lines each followed by
// ";" ("WA=300;HA=200;" for ducts, "50,40;25;" for pipes), in the attribute form of numbers
// (trailing zeros and a bare point removed). A missing "=" or ";" gives nullopt or empty texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kxceq {

// The text between the first "=" and the first ";" after it.
std::optional<std::wstring> FirstSizeValue(const std::wstring& sizeText);
// The text between the last "=" and the last ";".
std::optional<std::wstring> LastSizeValue(const std::wstring& sizeText);
// The text between the "=" after key's first occurrence (a plain text search) and the next ";".
std::optional<std::wstring> KeySizeValue(const std::wstring& sizeText, const std::wstring& key);

// Pipe end sizes: for each of ends, the text before the first "," of what is left (before its
// first ";" when what is left has no ","); the next end starts after that ";". Joined with "x".
std::wstring PipeEndSizes(const std::wstring& sizeText, int ends);

// The two numbers of a straight pipe: "25,34.0;" gives 25 and 34; "25;" gives 25 twice; a text
// that starts with ";", has no ";" or whose first "," follows its first ";" gives two empty texts.
struct PipeSizePair {
    std::wstring first, second;
};
PipeSizePair PipeSizeValues(const std::wstring& sizeText);

// The value of the entry "KEY=value" whose key is exactly key (not a plain text search), in the
// attribute form; nullopt when no entry has that key.
std::optional<std::wstring> EntryValue(const std::wstring& sizeText, const std::wstring& key);

// A pipe's end sizes, one per entry: each entry's text before its first "," (its whole text
// without one), in the attribute form. "50,;40,;" gives 50 and 40.
std::vector<std::wstring> EntryEndSizes(const std::wstring& sizeText);

// The attribute form of a number text.
std::wstring AttributeNumber(std::wstring text);

}  // namespace kxceq
