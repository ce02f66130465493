// Part heights read for the rework comparisons.
#include "tarvo/routeedit/rework/part_heights.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/plane_accessors.h"
#include "tarvo/routeedit/edit/fitting_offset_height.h"
#include "tarvo/routeedit/rework/route_search_switches.h"

#include "host/base/numbers.h"

#include <cmath>
#include <cwctype>
#include <string>

namespace {

// Reads part heights and brings them to a comparable precision. The single height comes from the
// part's level or, in one switch setting, from its plan origin; the pair of end heights is rounded
// to the configured number of decimals.
constexpr int kDefaultRealDecimals = 8;

double RoundedToPrecision(double value, int decimals)
{
    // Zero decimals cut the fraction off instead of rounding, so 2.9 becomes 2; otherwise the
    // value goes through text and back.
    if (decimals == 0)
        return std::trunc(value);
    return host::WtoF(KxComn_RealFormat(value, decimals, 1));
}

}  // namespace

int RealPrecisionDecimals()
{
    std::wstring value;
    // A failed read and an empty setting both fall back to the default.
    if (KxComn_readEnvConfig(value, L"実数精度桁数") < 0 || value.empty())
        return kDefaultRealDecimals;
    return host::WtoI(value);
}

void GetPartHeightValue(host::ObjectId part, double& height)
{
    height = DuctCore_GetLevelS401(part);
    if (gSectionSizeChange == 0)
        return;
    std::wstring side;
    (void)DuctCore_GetPlaneItemText(part, side);
    const wchar_t letter = side.empty() ? L'\0' : static_cast<wchar_t>(std::towupper(side[0]));
    // Without a plane letter A to D the level read above stands.
    if (letter != L'A' && letter != L'B' && letter != L'C' && letter != L'D')
        return;
    host::Point3d planOrigin{};
    (void)DuctCore_GetPlaneOriginPoint(part, planOrigin);
    // A and C take y, B and D take x.
    const double coordinate = letter == L'A' || letter == L'C' ? planOrigin.y : planOrigin.x;
    height = KxComn_C4O5I(coordinate);
}

void GetPartHeightInt(host::ObjectId part, int& height)
{
    double value = 0.0;
    GetPartHeightValue(part, value);
    // Cuts toward zero, so -2.7 gives -2.
    height = static_cast<int>(std::trunc(value));
}

int GetPartEndHeights(host::ObjectId part, double& first, double& second)
{
    int kind = 0;
    GetPartHeightWithFittingOffset(part, kind, first, second);
    const int decimals = RealPrecisionDecimals();
    first = RoundedToPrecision(first, decimals);
    second = RoundedToPrecision(second, decimals);
    return kind;
}
