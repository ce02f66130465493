/*
 * Computes floor levels from a table of storey heights and converts between height and elevation
 * texts. FloorLevel supplies the level that ElevationText adds and HeightFromElevationText
 * subtracts, so the two fields can follow each other. All functions depend on their arguments
 * alone.
 */
#include "AddIn/3DBlockMake/floors/floor_levels.h"

#include "kxcomn/data/numeric_helpers.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace block3d {

namespace {

constexpr wchar_t kElRow[] = L"EL";
constexpr wchar_t kGroundFloor[] = L"1F";

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

}  // namespace

// For B1F 3000, 1F 4000, 2F 3500 the reference is 3000, so the levels are -3000, 0 and 4000. With
// an EL row of 200 between B1F and 1F they become -2800, 200 and 4200.
double FloorLevel(const std::wstring& floor, const host::StringList& names,
                  const host::StringList& heights)
{
    if (names.empty() || names.size() != heights.size())
        return 0.0;
    // The reference: the heights below the first EL row, else below the first 1F row.
    bool hasEl = false;
    double elValue = 0.0;
    double reference = 0.0;
    for (std::size_t row = 0; row < names.size(); ++row) {
        if (names[row] == kElRow) {
            hasEl = true;
            elValue = host::WtoF(heights[row]);
            break;
        }
        reference += host::WtoF(heights[row]);
    }
    if (!hasEl) {
        double below = 0.0;
        // The first loop has added up every height by now, so the sum is dropped; without a 1F row
        // it stays 0 and the first floor lies at 0.
        reference = 0.0;
        for (std::size_t row = 0; row < names.size(); ++row) {
            if (names[row] == kGroundFloor) {
                reference = below;
                break;
            }
            below += host::WtoF(heights[row]);
        }
    }
    reference = KxComn_C4O5I(reference);
    double sum = 0.0;
    for (std::size_t row = 0; row < names.size(); ++row) {
        // The EL value lifts only the floors listed before the EL row; the EL row itself is 0.
        if (names[row] == kElRow)
            hasEl = false;
        if (names[row] != floor) {
            sum += host::WtoF(heights[row]);
            continue;
        }
        // Still set only when no EL row has been passed; above that row the sum already contains
        // its value.
        if (hasEl)
            sum += elValue;
        return KxComn_C4O5I(sum - reference);
    }
    return 0.0;
}

// "-5" and "12abc" stay, while "", ".5" and " 12" become "0".
std::wstring CheckedHeightText(std::wstring_view height)
{
    const bool digitFirst = !height.empty() && IsDigit(height[0]);
    const bool signedDigit =
        height.size() > 1 && (height[0] == L'+' || height[0] == L'-') && IsDigit(height[1]);
    return digitFirst || signedDigit ? std::wstring(height) : std::wstring(L"0");
}

std::wstring ElevationText(std::wstring_view height, double floorLevel)
{
    const double elevation = KxComn_C4O5I(host::WtoF(height) + floorLevel);
    return host::Format(L"%.0f", elevation);
}

// Undoes ElevationText: 5000 over a floor at 4000 gives "1000".
std::wstring HeightFromElevationText(std::wstring_view elevation, double floorLevel)
{
    return host::Format(L"%.0f", host::WtoF(elevation) - floorLevel);
}

}  // namespace block3d
