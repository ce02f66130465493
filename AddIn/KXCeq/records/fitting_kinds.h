// Duct-fitting families and the kind lines an imported duct fitting carries in its KX_DUCTPARA
// record: the kind name by family and duct shape, and the single-line drawing style.
#pragma once

#include <string>
#include <string_view>

namespace kxceq {

struct ExchangeState;

// The family of a duct-fitting code (case ignored): 0 to 10 and 12; every code not listed,
// the empty one included, is family 3 (the hopper).
int FittingFamilyOfCode(std::wstring_view fittingCode);

// 1 for the branch fittings LJD140, LJD14A, LJD150, LJD151, LJD440, LJD450, LJD170, LJD470
// (case ignored), else 0.
int IsBranchFitting(std::wstring_view fittingCode);

// Appends to the import's DXF text the six "1000" lines of the current import element's fitting:
// kind name (rectangular when its shape word is exactly "角ダクト", else round), "単線PG:",
// "単線角度:0.0", "単線倍率:1.0", "直付二又:" and "髭有無:無". A family outside the table (the
// family table gives none) writes the hopper's names. Result 0.
int WriteFittingKindLines(ExchangeState& state, int family, std::wstring fittingCode);

// The same lines under the name the import's record writers use.
inline void WriteDuctParaHead(ExchangeState& state, int family, std::wstring fittingCode)
{
    WriteFittingKindLines(state, family, std::move(fittingCode));
}

}  // namespace kxceq
