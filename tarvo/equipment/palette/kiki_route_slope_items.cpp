// How a placed air terminal sits on its duct route.
#include "tarvo/equipment/palette/kiki_route_slope_items.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/equipment/palette/kiki_record_items.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/geom/angles.h"

#include <cmath>

namespace tarvo::equipment {

namespace {

// Slopes this small are taken as level.
constexpr double kLevelSlope = 0.1;

// The precision is passed at run time: 2650 with 1 decimal gives "2650.0".
std::wstring Fixed(double value, int decimals)
{
    return host::Format(L"%.*f", decimals, value);
}

// Adds without searching, so running WriteSlopeItems twice on one list would leave these records
// twice.
void Append(host::StringList& list, const wchar_t* id, const std::wstring& value)
{
    list.push_back(host::Format(L"%s|%s|1|0|99|0|", id, value.c_str()));
}

// The terminal's height on the route: at the route's middle height beside it, under the
// bottom face or on the top face, along the slope when the route is sloped.
double HeightOnRoute(const KikiSlopeItemSource& source)
{
    const KikiRouteSlope& route = source.route;
    const bool level = std::fabs(route.slopeAngle) <= kLevelSlope;
    // Beside a sloped route the base height is used as it is. On a level one, base 2500 and duct
    // height 300 give 2650, unless the customer variant keeps the palette's height.
    if (source.sidePlacement) {
        if (!level)
            return route.baseHeight;
        return source.customerVariant ? source.paletteHeight
                                      : route.baseHeight + route.ductHeight * 0.5;
    }
    // A sloped duct measured vertically is thicker than its height: at 60 degrees the cosine is
    // 0.5, so a duct height of 300 puts the top face 600 above the base.
    const double cosine = std::cos(host::DegToRad(route.slopeAngle));
    if (source.arrowBottom != 0)
        return level ? route.baseHeight - source.terminalHeight
                     : route.baseHeight - cosine * source.terminalHeight;
    return level ? route.baseHeight + route.ductHeight : route.baseHeight + route.ductHeight / cosine;
}

}  // namespace

// Works only on a list that has S401. The lookup comes before any write, so a false result means
// the list is unchanged.
bool WriteSlopeItems(const KikiSlopeItemSource& source, host::StringList& list)
{
    std::wstring item;
    if (CAttributeData().GetAtAtt(&list, L"S401", item) != 0)
        return false;
    const KikiRouteSlope& route = source.route;
    if (source.locationCode == 1 || source.locationCode == 2) {
        Append(list, L"DLOC", std::to_wstring(source.locationCode));
        Append(list, L"PMSS", Fixed(route.slopeAngle, source.decimals));
        Append(list, L"PMSA", Fixed(route.planAngle, source.decimals));
        // Any nonzero arrowBottom gives "0" here, in line with the test in HeightOnRoute, so the
        // record and the computed height agree.
        if (source.sidePlacement)
            Append(list, L"PMSK", L"-1");
        else
            Append(list, L"PMSK", source.arrowBottom != 0 ? L"0" : L"1");
        const double height = HeightOnRoute(source);
        if (source.sidePlacement) {
            Append(list, L"PMSD", std::to_wstring(route.sideCode));
            Append(list, L"PMST", source.gripNo == 1 ? L"1" : L"0");
        }
        (void)CAttributeData().SetAtAtt(&list, L"S401", Fixed(height, source.decimals));
        // The elevation is the height on the route plus the floor level: 2650 with a level text of
        // "200" gives 2850. S401 keeps the height without the level.
        SetOrAppendItem(list, L"SELV",
                        Fixed(height + host::WtoF(route.levelText), source.decimals),
                        L"SELV|%s|6|1|99|1|");
        SetOrAppendItem(list, L"SFLN", route.floorText, L"SFLN|%s|2|1|99|1|");
        SetOrAppendItem(list, L"SELD", route.levelText, L"SELD|%s|6|1|99|1|");
        return true;
    }
    // For other location codes no route geometry is used. S401 takes the palette's height with six
    // decimals, whatever source.decimals says, and the elevation and floor items stay as they
    // were.
    if (source.sidePlacement) {
        Append(list, L"PMSK", L"-1");
        Append(list, L"PMSD", L"-1");
        Append(list, L"PMST", L"0");
        Append(list, L"PMSS", L"0");
    } else {
        Append(list, L"DLOC", L"0");
        // Here arrowBottom has three outcomes: 0 gives "1", 1 gives "0" and any other value gives
        // "-1".
        Append(list, L"PMSK", source.arrowBottom == 0   ? L"1"
                              : source.arrowBottom == 1 ? L"0"
                                                        : L"-1");
    }
    (void)CAttributeData().SetAtAtt(&list, L"S401", host::Format(L"%f", source.paletteHeight));
    return true;
}

// Builds seven texts: the piece handle, the point, and a second point at the distance width along
// the route's direction in space.
host::StringList SlopeRecordOf(const std::wstring& pieceHandle, const host::Point3d& at,
                               double planAngleDeg, double slopeAngleDeg, double width)
{
    const double plan = host::DegToRad(planAngleDeg);
    const double slope = host::DegToRad(slopeAngleDeg);
    // The slope's cosine shortens the plan part so that the two points stay exactly width apart.
    // From the origin with plan angle 0, slope 30 and width 100, the second point is about (86.60,
    // 0, 50).
    const host::Point3d along{at.x + std::cos(plan) * std::cos(slope) * width,
                              at.y + std::sin(plan) * std::cos(slope) * width,
                              at.z + std::sin(slope) * width};
    host::StringList record{pieceHandle};
    for (const double value : {at.x, at.y, at.z, along.x, along.y, along.z})
        record.push_back(host::Format(L"%.8lf", value));
    return record;
}

}  // namespace tarvo::equipment
