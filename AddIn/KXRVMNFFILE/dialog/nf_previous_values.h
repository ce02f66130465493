// The previous-values file of the export dialog ("<system folder>\Custom\NF前回値.ini"), section
// ＮＦファイル: per category the keys <category name>項目1 to 項目18 with the field texts, and one
// トレランス for every category, written as "%9.3lf" by categories 1, 3 and 7 only.
#pragma once

#include "host/base/text.h"

#include <string>

namespace kxrvmnf {

struct NfPreviousValues {
    host::StringList fields;  // 18 texts, empty when missing
    double tolerance = 0.0;   // 0 when missing or not a number
};

// The values of the category from the file. A line of the file without "=" outside a section
// heading or comment, and a tolerance that is no number, each get one log line naming the file,
// the line or key and the default taken.
NfPreviousValues ReadPreviousValues(const std::wstring& file, const std::wstring& categoryName);
// Writes the 18 texts and, with writeTolerance, the tolerance; the result of the last write
// (non-zero when it succeeded).
int WritePreviousValues(const std::wstring& file, const std::wstring& categoryName,
                        const host::StringList& fields, double tolerance, bool writeTolerance);

}  // namespace kxrvmnf
