// Grip offsets of duct fittings by code group, grip and view.
#include "tarvo/equipment/palette/kiki_grip_offsets.h"

#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/duct/parts/size_rules.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <optional>

namespace tarvo::equipment {
namespace {

// Which grips a code group knows and how it reads the port offset.
enum class GripGroup { None, Elbows, ThreeWay, Offsets, FourWay };

// Codes are matched whole, ignoring case, so a variant with a suffix needs an entry of its own,
// and a code in no list has no offset.
constexpr const wchar_t* kElbowCodes[] = {
    L"LJD120", L"LJD127", L"LMJD12A", L"LJD126", L"LJD12B", L"LJD121",  L"LJD121K", L"LJD12BK",
    L"LJD127K", L"LJD120T", L"LJD110", L"LJD11E", L"LJD112", L"LJD111", L"LJD116",  L"LJD117",
    L"LJD118", L"LJD119",  L"LJD11A", L"LJD11B", L"LJD11T", L"LMDP011", L"LMDP001"};
constexpr const wchar_t* kThreeWayCodes[] = {L"LJD140", L"LJD14A", L"LJD141", L"LJD150",
                                             L"LJD151"};
constexpr const wchar_t* kOffsetCodes[] = {L"LJD113", L"LJD11C", L"LJD113D"};

template <std::size_t N>
bool IsOneOf(const std::wstring& code, const wchar_t* const (&codes)[N])
{
    for (const wchar_t* known : codes)
        if (host::EqualCaseless(code, known))
            return true;
    return false;
}

// The lists share no code; if one were put in two of them, the first tested here would win.
GripGroup GroupOf(const std::wstring& code)
{
    if (IsOneOf(code, kElbowCodes))
        return GripGroup::Elbows;
    if (IsOneOf(code, kThreeWayCodes))
        return GripGroup::ThreeWay;
    if (IsOneOf(code, kOffsetCodes))
        return GripGroup::Offsets;
    if (host::EqualCaseless(code, L"LJD170"))
        return GripGroup::FourWay;
    return GripGroup::None;
}

// The highest grip the group knows; the offset fittings know only the plan and bottom views.
int HighestGrip(GripGroup group)
{
    switch (group) {
    case GripGroup::Elbows:
    case GripGroup::Offsets:
        return 2;
    case GripGroup::ThreeWay:
        return 3;
    case GripGroup::FourWay:
        return 4;
    case GripGroup::None:
        break;
    }
    return 0;
}

// Gives no value for a grip or view the group does not know. Grip 1 is measured from port 1 and
// higher grips from the port of the same number; signMode changes the result in views 1 and 2
// alone.
std::optional<double> OffsetOf(GripGroup group, int signMode, int grip, int view,
                               const FittingGripSizes& sizes)
{
    // This check also keeps the array indexes below in range: with grip at most 4, grip - 2
    // reaches at most 2, the last element of offsetZ.
    if (grip < 1 || grip > HighestGrip(group) || view < 1 || view > 6)
        return std::nullopt;
    if (group == GripGroup::Offsets && view > 2)
        return std::nullopt;
    const double half = sizes.height[0] * 0.5;  // h = H1 x 0.5
    if (grip == 1) {
        // With H1 = 300 the palette's own part gives 150 and a placed fitting -150, the same in
        // both views.
        if (view <= 2)
            return signMode == 0 ? half : -half;
        // radius[0] is R2, as radii start at port 2. With W1 = 400 and R2 = 100, views 3 and 6
        // give -100, views 4 and 5 give 500.
        if (view == 3 || view == 6)
            return -sizes.radius[0];
        return sizes.width[0] + sizes.radius[0];
    }
    // The offset fittings read Z3 where the others read the held port's Z.
    const double z = group == GripGroup::Offsets ? sizes.offsetZ[1] : sizes.offsetZ[grip - 2];
    // With H1 = 300 and Z = 50, view 1 gives 200 for the palette's part and -100 for a placed
    // fitting; view 2, seen from below, turns the sign of Z and gives 100 and -200.
    if (view == 1)
        return signMode == 0 ? half + z : z - half;
    if (view == 2)
        return signMode == 0 ? half - z : -half - z;
    // In the side views the held port counts with half its own width, whatever the sign mode.
    return sizes.width[grip - 1] * 0.5;
}

// "%f" without the zeros after the point; the point stays.
std::wstring OffsetText(double value)
{
    std::wstring text = host::Format(L"%f", value);
    // The point stops the stripping, so 0 becomes "0." and 12.5 stays "12.5"; without a point,
    // zeros belong to the number and are kept.
    if (text.find(L'.') != std::wstring::npos)
        while (!text.empty() && text.back() == L'0')
            text.pop_back();
    return text;
}

using SizeReader = double (*)(const std::wstring& key, const void* source);

// Builds the keys as letter, port number and suffix, so the one loop serves both sources: "W1" for
// the parameter list, "W1:" for an entity. The reader interprets source.
FittingGripSizes ReadSizes(SizeReader read, const void* source, const wchar_t* suffix)
{
    FittingGripSizes sizes;
    for (int port = 1; port <= 4; ++port) {
        const std::wstring number = std::to_wstring(port) + suffix;
        sizes.width[port - 1] = read(L"W" + number, source);
        sizes.height[port - 1] = read(L"H" + number, source);
        // Port 1 has no Z, S or R, hence the index shifted by 2.
        if (port >= 2) {
            sizes.offsetZ[port - 2] = read(L"Z" + number, source);
            sizes.offsetS[port - 2] = read(L"S" + number, source);
            sizes.radius[port - 2] = read(L"R" + number, source);
        }
    }
    return sizes;
}

double ParamValue(const std::wstring& key, const void*)
{
    std::wstring text;
    return DuctParts_GetTableSize(key, text) == 0 ? host::WtoF(text) : 0.0;
}

// source must point to a host::ObjectId that lives through the call; as in ParamValue, a status
// other than 0 reads as 0.
double EntityValue(const std::wstring& key, const void* source)
{
    std::wstring text;
    const auto entity = *static_cast<const host::ObjectId*>(source);
    return DuctParts_GetDuctParaValue(entity, text, key) == 0 ? host::WtoF(text) : 0.0;
}

}  // namespace

int GripOffset(int signMode, const std::wstring& code, int grip, int view,
               const FittingGripSizes& sizes, double& value, std::wstring& text)
{
    // For an unknown case value keeps what the caller put in, and the text below then shows that
    // number.
    if (auto offset = OffsetOf(GroupOf(code), signMode, grip, view, sizes))
        value = *offset;
    text = OffsetText(value);
    return view;
}

int GripOffsetFromParams(const std::wstring& code, int grip, double& value, std::wstring& text)
{
    return GripOffset(0, code, grip, KikiPlacement().currentViewNumber,
                      ReadSizes(ParamValue, nullptr, L""), value, text);
}

// A view number outside 1 to 6 in the record leaves value as preset and is still returned, so the
// return value does not tell whether an offset was found.
int GripOffsetFromEntity(host::ObjectId entity, int grip, double& value, std::wstring& text)
{
    std::wstring code, view;
    (void)DuctParts_GetDuctParaValue(entity, code, L"複線PG:");
    (void)DuctParts_GetDuctParaValue(entity, view, L"VsNo:");
    return GripOffset(1, code, grip, host::WtoI(view), ReadSizes(EntityValue, &entity, L":"),
                      value, text);
}

bool GetDoubleLineProgram(host::ObjectId entity, std::wstring& code)
{
    (void)DuctParts_GetDuctParaValue(entity, code, L"複線PG:");
    return code.empty();
}

}  // namespace tarvo::equipment
