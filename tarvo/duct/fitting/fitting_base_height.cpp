// The base height table: per code, what the reference line lies above the base in each view.
#include "tarvo/duct/fitting/fitting_base_height.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/duct/core/real_precision.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <initializer_list>
#include <string_view>

namespace {

using tarvo::duct::FittingSizeRecord;
using Offset = double (*)(const FittingSizeRecord&);

// One row: the codes it serves and the offset for types 1-2, 3, 4 and 5-6 (other types 0).
struct BaseHeightRow {
    // An initializer_list does not own its elements. This is sound because kRows is a
    // namespace-scope array whose initialiser keeps the lists' storage alive as long as the table;
    // a row copied out of a local variable would be left pointing at dead storage.
    std::initializer_list<std::wstring_view> codes;
    Offset plan;
    Offset along;    // type 3
    Offset against;  // type 4
    Offset side;
};

// A real function returning 0 rather than a null pointer, so the result of OffsetFor can be called
// without a check.
constexpr Offset kNone = [](const FittingSizeRecord&) { return 0.0; };
constexpr Offset kHalfM1 = [](const FittingSizeRecord& m) { return m[1] / 2; };
constexpr Offset kHalfM0 = [](const FittingSizeRecord& m) { return m[0] / 2; };
constexpr Offset kHalfM2 = [](const FittingSizeRecord& m) { return m[2] / 2; };

// Offsets are signed. For LJD110 with m[5] = 200, type 3 gives -100 and type 4 gives 100, so a
// reference height of 2500 becomes a base of 2600 or 2400. The LJD461 row has no offset at all but
// still matters: its text is parsed and formatted anew, while the text of an unlisted code is not.
const BaseHeightRow kRows[] = {
    {{L"LMDP001"}, kHalfM1, [](const FittingSizeRecord& m) { return m[2] / 2 - m[4] / 2; },
     [](const FittingSizeRecord& m) { return m[4] / 2 - m[2] / 2; }, kHalfM0},
    {{L"LJD120", L"LJD120T", L"LJD121", L"LMJD12A", L"LJD126", L"LJD141", L"LJD150", L"LJD151",
      L"LJD140", L"LJD170"},
     kHalfM1, kHalfM2, kHalfM2, kHalfM0},
    {{L"LJD461"}, kNone, kNone, kNone, kNone},
    {{L"LJD110"}, kHalfM1, [](const FittingSizeRecord& m) { return -m[5] / 2; },
     [](const FittingSizeRecord& m) { return m[5] / 2; }, kHalfM0},
    {{L"LJD111"}, kHalfM1, [](const FittingSizeRecord& m) { return m[1] / 2 - m[3] / 2; },
     [](const FittingSizeRecord& m) { return m[1] / 2 + m[3] / 2; }, kHalfM0},
    {{L"LJD11T"}, kHalfM1, [](const FittingSizeRecord& m) { return -m[3] / 2; },
     [](const FittingSizeRecord& m) { return m[5] - m[3] / 2; }, kHalfM0},
    {{L"LMDP011"}, kHalfM1, [](const FittingSizeRecord& m) { return -m[1] / 2; },
     [](const FittingSizeRecord& m) { return m[4] - m[1] / 2; }, kHalfM0},
    {{L"LJD11E", L"LJD112"}, kHalfM1,
     [](const FittingSizeRecord& m) { return m[2] / 2 - m[8] / 2; },
     [](const FittingSizeRecord& m) { return m[2] / 2 + m[8] / 2; }, kHalfM0},
    {{L"LJD113"}, kHalfM1, [](const FittingSizeRecord& m) { return m[2] / 2 - m[5] / 2; },
     [](const FittingSizeRecord& m) { return m[2] / 2 + m[5] / 2; }, kHalfM0},
    {{L"LJD113D"}, kHalfM1, [](const FittingSizeRecord& m) { return m[2] / 2 - m[15] / 2; },
     [](const FittingSizeRecord& m) { return m[2] / 2 + m[15] / 2; }, kHalfM0},
};

// Compares whole codes, not prefixes, so LJD113 and LJD113D reach their own rows. The first match
// wins; a code entered in two rows would only ever use the upper one.
const BaseHeightRow* RowOf(const std::wstring& code)
{
    for (const BaseHeightRow& row : kRows)
        for (const std::wstring_view member : row.codes)
            if (host::EqualCaseless(code, member))
                return &row;
    return nullptr;
}

Offset OffsetFor(const BaseHeightRow& row, int type)
{
    switch (type) {
    case 1:
    case 2: return row.plan;
    case 3: return row.along;
    case 4: return row.against;
    case 5:
    case 6: return row.side;
    // An unknown type of a listed code leaves the height's value as it is, yet the text still goes
    // through the formatting.
    default: return kNone;
    }
}

}  // namespace

std::wstring DuctCore_GetFittingBaseHeightText(const std::wstring& code, int type,
                                               const std::wstring& heightText,
                                               const tarvo::duct::FittingSizeRecord& record)
{
    const BaseHeightRow* row = RowOf(code);
    if (row == nullptr)
        return heightText;
    // For LJD120 in type 1 with m[1] = 300, the text 2500 gives 2500 - 150 = 2350.
    const double base = host::WtoF(heightText) - OffsetFor(*row, type)(record);
    return KxComn_RealFormat(base, tarvo::duct::RealPrecision(), 1);
}
