// Splitting and joining of table lines: fields cut at a separator, double-quoted fields kept
// whole with their quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// fields is emptied, then receives the fields of text (tabs removed, blanks trimmed): a piece
// beginning with a double quote and not ending with one opens a quoted field that takes the
// following pieces, separators included, up to a piece ending with a quote (or to the end). An
// empty separator gives the whole trimmed text. The number of fields.
int CalComn_SplitQuoted(std::wstring_view text, std::wstring_view separator,
                        std::vector<std::wstring>& fields);
// The texts in order, the separator put before each only once the text built is not empty.
std::wstring CalComn_JoinTexts(const std::vector<std::wstring>& texts, std::wstring_view separator);
