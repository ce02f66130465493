// Checked fields of a table row: a reader takes a number or a row's width from here, and a field
// it cannot use is said once with the file, line and field (numbered from 1) and what the reader
// does instead, so that a word or an overflowing number never reads silently as 0 or infinity.
#pragma once

#include "kxcomn/data/tables.h"
#include "kxcomn/export.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kxcomn {

// What a reader says about one table.
struct TableSite {
    std::wstring file;     // as the reader opened it
    std::wstring_view left;  // what is done instead, e.g. L"; the row is passed over"
};

// Whether the row has at least needed fields; said otherwise ("N fields, M are needed (layout)").
KXCOMN_API bool HasFields(const TableSite& site, const NumberedRow& row, std::size_t needed,
                          std::wstring_view layout);
// The text as a whole number from low to high, nullopt otherwise; nothing is said (for a
// reader that says the first faults only).
KXCOMN_API std::optional<int> WholeIn(const std::wstring& text, int low, int high);
// The same for a finite real number from low to high ("1e999" is no number).
KXCOMN_API std::optional<double> RealIn(const std::wstring& text, double low, double high);
// Field number field (from 1) as a whole number from low to high; nullopt, said, when the row has
// no such field or it holds anything else.
KXCOMN_API std::optional<int> WholeField(const TableSite& site, const NumberedRow& row,
                                         std::size_t field, std::wstring_view name, int low,
                                         int high);
// The same for a finite real number from low to high.
KXCOMN_API std::optional<double> RealField(const TableSite& site, const NumberedRow& row,
                                           std::size_t field, std::wstring_view name, double low,
                                           double high);
// Says when the table's last row has no line end: the file looks cut short. True when it does.
KXCOMN_API bool SayIfCutShort(const TableSite& site, const std::vector<NumberedRow>& rows);

}  // namespace kxcomn
