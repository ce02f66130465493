// The order of the report list's rows by one column: numbers as numbers, dates as points in
// time, anything else character by character.
#pragma once

#include "host/base/text.h"

#include <cstdint>
#include <optional>
#include <string_view>

// One row's record: the text of every column and the caller's item data.
struct ReportRowData {
    host::StringList texts;
    std::intptr_t itemData = 0;
};

namespace kxextract {

// Whether the text counts as a number: digits and "+" only, with a "-" allowed first in a text
// longer than one character ("-" alone is text).
bool IsReportNumber(std::wstring_view text);

// The seconds since the epoch of a date written as the user's locale writes them here: year,
// month and day separated by "/" or "-", then optionally hours and minutes (and seconds) after a
// blank; nullopt for anything else.
std::optional<long long> ReportDateSeconds(std::wstring_view text);

// -1, 0 or 1: the two rows' texts of the column (trimmed) as numbers when the first is one, as
// dates when both read as dates, else as texts; descending order swaps them. A column past a
// record's texts reads as empty.
int CompareReportTexts(std::wstring_view first, std::wstring_view second, bool ascending);

}  // namespace kxextract
