// The parts connected to a plan part that lie at its height.
#include "tarvo/pipe/engine/section/section_height_filter.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_lookups.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Thins a list in place to the parts that meet a given part's height, reading kinds and attributes
// for the entries as it goes. The given part's kind picks the test: a riser is compared at both
// its ends, a level part at one reference height, and a sloped piece leaves the list as it was.
constexpr int kFilterRiserKind = 7;
constexpr int kFilterPieceKind = 1;

std::wstring FilterValueOf(host::ObjectId id, const wchar_t* key)
{
    CAttributeData attributes;
    return attributes.GetValueAttID(id, key);
}

double FilterNumberOf(host::ObjectId id, const wchar_t* key)
{
    return host::WtoF(FilterValueOf(id, key));
}

bool FilterMeets(double x, double y)
{
    // Truncation widens the tolerance to just under 2: a difference of 1.9 becomes 1 and meets,
    // 2.0 doesn't.
    return std::fabs(std::trunc(x - y)) <= 1.0;
}

}  // namespace

void PipeComn_FilterByHeight(host::ObjectId part, host::ObjectIdList& list)
{
    const std::wstring heightText = FilterValueOf(part, kxcomn::kHeightId);
    if (heightText.empty() || heightText == L"-")
        return;
    const double a = host::WtoF(heightText);
    const int kind = KxComn_GetRootType(part, nullptr);
    if (kind == kFilterRiserKind) {
        const double b = FilterNumberOf(part, kxcomn::kLengthId);
        std::erase_if(list, [&](host::ObjectId id) {
            const int other = KxComn_GetRootType(id, nullptr);
            if (other == 0)
                return false;
            const double h = FilterNumberOf(id, kxcomn::kHeightId);
            // With a = 100 and b = 500 the ends are 100 and 600, so a part at 601 stays and one at
            // 300 goes.
            return other == kFilterRiserKind || (!FilterMeets(h, a) && !FilterMeets(h, a + b));
        });
        return;
    }
    // A sloped piece has no single height to compare with.
    if (kind == kFilterPieceKind && FilterNumberOf(part, L"S402") != 0.0)
        return;
    // Both sides are reduced by their own $P04 before comparing: S401 250 with $P04 50 gives c =
    // 200.
    const double c = a - FilterNumberOf(part, L"$P04");
    std::erase_if(list, [&](host::ObjectId id) {
        const int other = KxComn_GetRootType(id, nullptr);
        const double h = FilterNumberOf(id, kxcomn::kHeightId);
        if (other == kFilterRiserKind)
            return !FilterMeets(h, c) && !FilterMeets(h + FilterNumberOf(id, kxcomn::kLengthId), c);
        if (other >= 2)
            return !FilterMeets(h - FilterNumberOf(id, L"$P04"), c);
        return false;
    });
}
