// The size rows of the size dialog as the registration takes them: each row's values in
// data-column order (symbol, sizes, unit count), and the check before a registration, which asks
// before rows without a symbol or with a size or count that is no number above zero are written.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kxostd {

// One dialog row's fields: 記号 and 番号, the size fields ①, ② ... in order, 台数.
struct SizeRowFields {
    std::wstring symbol;
    std::wstring number;
    std::vector<std::wstring> sizes;
    std::wstring count;
};

// The values: "記号-番号" when both are set, else the one that is, else empty; then the sizes;
// then the count.
std::vector<std::wstring> SizeRowValuesOf(const SizeRowFields& row);

// Whether the row writes no group: every value empty.
bool IsEmptySizeRow(const std::vector<std::wstring>& values);

// The question to ask before registering (yes to go on), or nullopt when every row has a symbol
// and every size and count is a number other than 0.
std::optional<std::wstring> SizeRowsQuestion(const std::vector<SizeRowFields>& rows);

}  // namespace kxostd
