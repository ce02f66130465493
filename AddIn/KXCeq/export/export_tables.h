// The two small tables of the export in the exchange's folder: the duct shape table (a fitting's
// pairs of KX_DUCTPARA parameter and CEQ size key) and the use table for output (a route key's
// CEQ use text and use code). Both are read anew for each look-up.
#pragma once

#include <string>

namespace kxceq {

// "ダクト形状寸法データ対応表.csv": pairs is the pair list ("W1/WA|H1/HA") of the first row whose
// part name (before the first "|", trailing blanks removed) equals partName, or empty when none
// does. 0 when the table was read; -1 when it cannot be, pairs unchanged.
int DuctShapeRow(const std::wstring& partName, std::wstring& pairs);

inline constexpr int kUseByName = 1;  // A given: B and C found
inline constexpr int kUseByCode = 0;  // B given: A and C found

// "用途対応表(出力).csv", rows A|B|C split at the last two "|" (A may hold "|"). Mode kUseByName:
// the first row whose A (trailing blanks removed) equals a gives b and c, "0" and "0" without one.
// Mode kUseByCode: the first row whose B equals b gives a and c, both empty without one. 0 when
// the table was read; -1 when it cannot be, the outputs unchanged.
int UseTableLookup(std::wstring& a, std::wstring& b, std::wstring& c, int mode);

}  // namespace kxceq
