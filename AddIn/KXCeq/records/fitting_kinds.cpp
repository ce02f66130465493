/*
 * Sorts duct-fitting codes into numbered families, tells branch fittings apart by a second list,
 * and turns a family into the text lines of an imported fitting. The family number is the only
 * link between the code table and the name table, so a family added to the first needs a row in
 * the second, or the writer falls back to the hopper's names. The writer takes the family from its
 * caller, reads the shape from the import list's cursor and appends to the shared DXF text, so the
 * order of calls is the order of the output.
 */
#include "AddIn/KXCeq/records/fitting_kinds.h"

#include "AddIn/KXCeq/exchange_state.h"

#include "host/base/text.h"

#include <array>
#include <initializer_list>

namespace kxceq {
namespace {

struct FamilyCodes {
    int family;
    std::initializer_list<const wchar_t*> codes;
};

// Families are explicit numbers, not positions: 11 has no row, so family 12 sits at index 11 and
// must be found by search.
const FamilyCodes kFamilyCodes[] = {
    {0, {L"LJD120", L"LJD121", L"LJD12B", L"LJD126", L"LMJD12A", L"LMJD12D", L"LJD127", L"LJD420",
         L"LJD421"}},
    {1, {L"LJD140", L"LJD141", L"LJD14A", L"LJD150", L"LJD151", L"LJD440", L"LJD461", L"LJD450"}},
    {2, {L"LJD170", L"LJD470"}},
    {3, {L"LJD110", L"LJD410"}},
    {4, {L"LJD111", L"LJD411"}},
    {5, {L"LJD113", L"LJD113D", L"LJD11C"}},
    {6, {L"LMDP011", L"LMDP011S"}},
    {7, {L"LMDP001", L"LMDP001S", L"LMDP001SS"}},
    {8, {L"LJD116", L"LJD117", L"LJD118", L"LJD119", L"LJD11A", L"LJD11B"}},
    {9, {L"LJD11T"}},
    {10, {L"D001"}},
    {12, {L"LJD112", L"LJD11E"}},
};
// The name table must keep a row with this number, because unlisted codes and unlisted families
// both end here.
constexpr int kHopperFamily = 3;

// Not the whole of families 1 and 2: LJD141 and LJD461 belong to family 1 but do not count as
// branches.
const std::array kBranchFittings = {L"LJD140", L"LJD14A", L"LJD150", L"LJD151",
                                    L"LJD440", L"LJD450", L"LJD170", L"LJD470"};

struct FamilyNames {
    int family;
    const wchar_t* rectangular;
    const wchar_t* round;
    const wchar_t* singleLineProgram;
};

const FamilyNames kFamilyNames[] = {
    {0, L"角ｴﾙﾎﾞｰ", L"丸ｴﾙﾎﾞｰ", L"Elbow"},
    {1, L"角ﾁｰｽﾞ", L"丸ﾁｰｽﾞ", L"Cheese"},
    {2, L"角ｸﾛｽ", L"丸ｸﾛｽ", L"Cross"},
    {3, L"角ﾎｯﾊﾟｰ", L"丸ﾎｯﾊﾟｰ", L"Hopper"},
    {4, L"角丸変換", L"丸角変換", L"SquareCircle"},
    {5, L"角梁巻", L"丸梁巻", L"Beam"},
    {6, L"角ｷｬﾝﾊﾞｽ", L"丸ｷｬﾝﾊﾞｽ", L"Canvas"},
    {7, L"角ﾀﾞﾝﾊﾟ", L"丸ﾀﾞﾝﾊﾟ", L"Damper"},
    {8, L"角ｽﾘｰﾌﾞ", L"丸ｽﾘｰﾌﾞ", L"Sleeve"},
    {9, L"角ﾀｲｺ", L"丸ﾀｲｺ", L"Drum"},
    {10, L"角防虫金網", L"丸防虫金網", L"Boucyuu"},
    {12, L"角S型", L"丸S型", L"SModel"},
};

const FamilyNames& NamesOfFamily(int family)
{
    for (const auto& names : kFamilyNames) {
        if (names.family == family)
            return names;
    }
    for (const auto& names : kFamilyNames) {
        if (names.family == kHopperFamily)
            return names;
    }
    return kFamilyNames[0];
}

void AppendItem(std::wstring& out, std::wstring_view value)
{
    // Group code 1000 marks an extended-data string in DXF. Code and value take one line each, so
    // a value with a line break would shift the pairs after it.
    out += L"1000\n";
    out += value;
    out += L"\n";
}

}  // namespace

int FittingFamilyOfCode(std::wstring_view fittingCode)
{
    for (const auto& entry : kFamilyCodes) {
        for (const wchar_t* code : entry.codes) {
            if (host::EqualCaseless(fittingCode, code))
                return entry.family;
        }
    }
    return kHopperFamily;
}

int IsBranchFitting(std::wstring_view fittingCode)
{
    for (const wchar_t* code : kBranchFittings) {
        if (host::EqualCaseless(fittingCode, code))
            return 1;
    }
    return 0;
}

int WriteFittingKindLines(ExchangeState& state, int family, std::wstring fittingCode)
{
    const FamilyNames& names = NamesOfFamily(family);
    const ImportElementRecord* element = state.importList.cursor;
    // Without a current element the fitting counts as round.
    const bool rectangular = element != nullptr && element->shapeWord == L"角ダクト";
    std::wstring& out = state.importDxfText;
    AppendItem(out, rectangular ? names.rectangular : names.round);
    AppendItem(out, std::wstring(L"単線PG:") + names.singleLineProgram);
    AppendItem(out, L"単線角度:0.0");
    AppendItem(out, L"単線倍率:1.0");
    AppendItem(out, IsBranchFitting(fittingCode) ? L"直付二又:二又" : L"直付二又:直付");
    AppendItem(out, L"髭有無:無");
    return 0;
}

}  // namespace kxceq
