// The NF categories as the export dialog shows them: the key prefix of the previous-values file,
// the caption, the header fields with their labels and input limits, and whether the tolerance
// is shown. Categories: 1 duct, 2 support, 3 pipe, 4 embedded hardware, 5 penetration, 6 hanging
// piece, 7 equipment, 8 instrument, 9 stand.
#pragma once

#include <span>
#include <string>

namespace kxrvmnf {

struct NfHeaderField {
    const wchar_t* label;
    int maxChars;
};

struct NfCategory {
    int kind;
    unsigned nameId;   // string of the category name, the prefix of its keys
    unsigned titleId;  // string of the dialog's caption
    bool toleranceShown;
    std::span<const NfHeaderField> fields;  // in field order; the record writers rely on it
};

inline constexpr int kHeaderFieldSlots = 18;

// The category with that number; null for a number outside 1-9.
const NfCategory* FindCategory(int kind);

}  // namespace kxrvmnf
