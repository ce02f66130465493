// The merge of the aggregate file: code lines equal in every field but the quantity are summed
// into the first such line, the others kept in the order first met.
#pragma once

#include <string>
#include <vector>

namespace kxreport {

// The sum of two quantity fields written in the form of the incoming one: quotes kept when it is
// quoted; "%ld" of (sum + 0.01) when it has no "." or no digit after it; else one, two or three
// (and more) digits as it has.
std::wstring AddQuantityFields(const std::wstring& kept, const std::wstring& incoming);

// Adds line (fields joined with separator) to retained: summed into the first retained line of
// the same field count whose fields all equal except the one at quantityField (0-based), else
// appended.
void MergeCodeLine(std::vector<std::wstring>& retained, const std::wstring& line,
                   const std::wstring& separator, int quantityField);

}  // namespace kxreport
