// Part heights read for the rework comparisons.
#include "tarvo/duct/core/part_heights.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/plane_accessors.h"
#include "tarvo/duct/core/fitting_offset_height.h"
#include "tarvo/duct/core/route_search_switches.h"
#include "tarvo/duct/core/search_part_record.h"

#include "host/base/numbers.h"

#include <cmath>
#include <cwctype>
#include <optional>
#include <string>

namespace {

constexpr int kDefaultRealDecimals = 8;

// Zero decimals cuts instead of rounding: 2.9 becomes 2 and -2.9 becomes -2, whereas with one
// decimal 2.96 is rounded to 3.0. Heights compared with each other must therefore go through the
// same setting.
double RoundedToPrecision(double value, int decimals)
{
    if (decimals == 0)
        return std::trunc(value);
    return host::WtoF(KxComn_RealFormat(value, decimals, 1));
}

// One end height read with 0 and with 1 passed in: a fixed value when both reads agree, the
// passed value plus an offset when the read moved it by that offset; none otherwise.
bool ClassifyEndHeight(double fromZero, double fromOne, bool& followsInput, double& value)
{
    // Both probes gave the same height, so the part sets it itself: 2500 and 2500 mean a fixed
    // 2500.
    if (fromZero == fromOne) {
        followsInput = false;
        value = fromZero;
        return true;
    }
    // The result moved along with the input: reads of 150 and 151 mean an offset of 150, so a
    // passed height of 2700 later becomes 2850. The comparison is exact, and a read that does
    // anything but add an offset falls through to false.
    if (fromOne == 1.0 + fromZero) {
        followsInput = true;
        value = fromZero;
        return true;
    }
    return false;
}

// The end heights before rounding; during a search each part's way of reading them is learnt
// once (two reads) and then applied to whatever heights are passed in.
int RawEndHeights(host::ObjectId part, double& first, double& second)
{
    int kind = 0;
    // Outside a search nothing is kept and the part is read on each call. The caller's heights go
    // in as input, since some parts leave or shift them.
    if (!search_part_record::IsOpen()) {
        GetPartHeightWithFittingOffset(part, kind, first, second);
        return kind;
    }
    // While an entry is kept the part itself is not read again, so a height changed after the
    // first read does not show up here.
    std::optional<search_part_record::EndHeightRead> read = search_part_record::EndHeights(part);
    if (!read) {
        int kindZero = 0, kindOne = 0;
        // These start values are the two probes ClassifyEndHeight expects, 0 for the first read
        // and 1 for the second. Other values would break its test for an offset.
        double firstZero = 0.0, secondZero = 0.0, firstOne = 1.0, secondOne = 1.0;
        GetPartHeightWithFittingOffset(part, kindZero, firstZero, secondZero);
        GetPartHeightWithFittingOffset(part, kindOne, firstOne, secondOne);
        search_part_record::EndHeightRead learnt;
        learnt.kind = kindZero;
        // When the kinds differ or an end fits neither pattern, the part is read directly with the
        // caller's heights. Nothing is kept for it, so the probes are repeated at the next call.
        if (kindZero != kindOne ||
            !ClassifyEndHeight(firstZero, firstOne, learnt.firstFollowsInput, learnt.first) ||
            !ClassifyEndHeight(secondZero, secondOne, learnt.secondFollowsInput, learnt.second)) {
            GetPartHeightWithFittingOffset(part, kind, first, second);
            return kind;
        }
        search_part_record::KeepEndHeights(part, learnt);
        read = learnt;
    }
    // Each end is handled on its own, so one may be fixed while the other follows the passed
    // height.
    first = read->firstFollowsInput ? first + read->first : read->first;
    second = read->secondFollowsInput ? second + read->second : read->second;
    return read->kind;
}

}  // namespace

int GetPartRawEndHeights(host::ObjectId part, double& first, double& second)
{
    return RawEndHeights(part, first, second);
}

int RealPrecisionDecimals()
{
    if (const std::optional<int> kept = search_part_record::RealDecimals())
        return *kept;
    std::wstring value;
    // Only a missing or empty setting falls back to the default. An explicit 0 is kept as 0 and
    // makes RoundedToPrecision cut to whole numbers.
    const int decimals = KxComn_readEnvConfig(value, L"実数精度桁数") < 0 || value.empty()
                             ? kDefaultRealDecimals
                             : host::WtoI(value);
    search_part_record::KeepRealDecimals(decimals);
    return decimals;
}

void GetPartHeightValue(host::ObjectId part, double& height)
{
    // S401 is stored first, so the early returns below leave it as the result.
    height = DuctCore_GetLevelS401(part);
    if (gSectionSizeChange == 0)
        return;
    std::wstring side;
    (void)DuctCore_GetPlaneItemText(part, side);
    // Only the first character of the side counts, and an empty side becomes a null character that
    // fails the letter test below.
    const wchar_t letter = side.empty() ? L'\0' : static_cast<wchar_t>(std::towupper(side[0]));
    if (letter != L'A' && letter != L'B' && letter != L'C' && letter != L'D')
        return;
    host::Point3d planOrigin{};
    (void)DuctCore_GetPlaneOriginPoint(part, planOrigin);
    const double coordinate = letter == L'A' || letter == L'C' ? planOrigin.y : planOrigin.x;
    height = KxComn_C4O5I(coordinate);
}

void GetPartHeightInt(host::ObjectId part, int& height)
{
    double value = 0.0;
    GetPartHeightValue(part, value);
    height = static_cast<int>(std::trunc(value));
}

int GetPartEndHeights(host::ObjectId part, double& first, double& second)
{
    // This call has to come before the lookup below, because it is what creates the kept entry
    // during a search.
    const int kind = RawEndHeights(part, first, second);
    std::optional<search_part_record::EndHeightRead> read = search_part_record::EndHeights(part);
    // The rounded pair can be reused only when neither end depends on the heights passed in;
    // otherwise another caller's input would show up in the result.
    const bool fixed = read && !read->firstFollowsInput && !read->secondFollowsInput;
    if (fixed && read->hasRounded) {
        first = read->roundedFirst;
        second = read->roundedSecond;
        return kind;
    }
    const int decimals = RealPrecisionDecimals();
    first = RoundedToPrecision(first, decimals);
    second = RoundedToPrecision(second, decimals);
    if (fixed) {
        read->hasRounded = true;
        read->roundedFirst = first;
        read->roundedSecond = second;
        // The entry was changed in a local copy, so it has to be stored again for the next call to
        // find the rounded pair.
        search_part_record::KeepEndHeights(part, *read);
    }
    return kind;
}
