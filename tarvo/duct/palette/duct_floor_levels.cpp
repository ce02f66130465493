// The floor-table walks and the palette's elevation text.
#include "tarvo/duct/palette/duct_floor_levels.h"

#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace {

// Gives a floor's height relative to a reference row by adding up storey heights in table order.
// DuctView_FindFloorLevel first finds the sum below the reference, the "EL" row or else "1F";
// DuctView_GetLevelAboveReference then sums up to the wanted floor and subtracts it.
// DuctView_GetFloorLevelByName runs the two in that order and carries the values between them.
constexpr const wchar_t* kReferenceRow = L"EL";
constexpr const wchar_t* kGroundFloorRow = L"1F";

double StoreyHeight(const host::StringList& heights, std::size_t row)
{
    // The height list may be shorter than the name list; a missing height counts as 0.
    return row < heights.size() ? host::WtoF(heights[row]) : 0.0;
}

// A level held to the decimals setting, or rounded half up to a whole number without decimals.
double HeldToDecimals(double level)
{
    const int decimals = tarvo::duct::DuctOptions().realDecimals;
    if (decimals == 0)
        return KxComn_C4O5I(level);
    return host::WtoF(KxComn_RealFormat(level, decimals, 1));
}

}  // namespace

// referenceSum is added to and foundEl is set only on a hit, so the caller must pass both in as 0.
void DuctView_FindFloorLevel(const std::wstring& /*floorName*/, const host::StringList& names,
                             const host::StringList& heights, int& foundEl,
                             std::wstring& nameBeforeEl, std::wstring& nameAfterEl,
                             double& referenceSum, double& elValue)
{
    nameBeforeEl.clear();
    nameAfterEl.clear();
    for (std::size_t row = 0; row < names.size(); ++row) {
        if (names[row] == kReferenceRow) {
            foundEl = 1;
            elValue = StoreyHeight(heights, row);
            if (row + 1 < names.size())
                nameAfterEl = names[row + 1];
            break;
        }
        referenceSum += StoreyHeight(heights, row);
        nameBeforeEl = names[row];
    }
    // Without an "EL" row the sum restarts and stops before "1F". If that is missing too, the
    // reference stays 0, the bottom of the table.
    if (foundEl == 0) {
        referenceSum = 0.0;
        nameBeforeEl.clear();
        double belowGround = 0.0;
        for (std::size_t row = 0; row < names.size(); ++row) {
            if (names[row] == kGroundFloorRow) {
                referenceSum = belowGround;
                break;
            }
            belowGround += StoreyHeight(heights, row);
        }
    }
    referenceSum = KxComn_C4O5I(referenceSum);
}

double DuctView_GetLevelAboveReference(const std::wstring& floorName, const host::StringList& names,
                                       const host::StringList& heights, int& foundEl,
                                       const std::wstring& /*nameBeforeEl*/,
                                       const std::wstring& /*nameAfterEl*/, double referenceSum,
                                       double elValue)
{
    double sum = 0.0;
    for (std::size_t row = 0; row < names.size(); ++row) {
        if (foundEl != 0 && names[row] == kReferenceRow)
            foundEl = 0;  // the reference row is passed
        // The first row with the name wins, and its own height is not added, so the result is the
        // floor's lower level. With B1F 4000, 1F 3500, 2F 3000 and no "EL" row the reference sum
        // is 4000: B1F gives -4000, 1F 0 and 2F 3500.
        if (names[row] != floorName) {
            sum += StoreyHeight(heights, row);
            continue;
        }
        // A floor below the reference row lies below it by the reference row's own height too.
        if (foundEl != 0)
            sum += elValue;
        return HeldToDecimals(sum - referenceSum);
    }
    // An unknown floor name gives 0, which a caller cannot tell from a floor lying at the
    // reference.
    return 0.0;
}

double DuctView_GetFloorLevelByName(const std::wstring& floorName, const host::StringList& names,
                                    const host::StringList& heights)
{
    int foundEl = 0;
    std::wstring before;
    std::wstring after;
    double referenceSum = 0.0;
    double elValue = 0.0;
    DuctView_FindFloorLevel(floorName, names, heights, foundEl, before, after, referenceSum,
                            elValue);
    return DuctView_GetLevelAboveReference(floorName, names, heights, foundEl, before, after,
                                           referenceSum, elValue);
}

