/*
 * Carries data from the picked route into the working definition and into the record handed to the
 * builders. FillRouteSize has to run before FillRouteLevels, because the levels of a round route
 * are corrected with the width it stores and the kind it returns. MemberRecordTemplate needs only
 * the two ids and can run at any point.
 */
#include "AddIn/KxSupport/draw/route_fill.h"

#include "AddIn/KxSupport/defs/text_fields.h"
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/route/member_list_writer.h"
#include "AddIn/KxSupport/route/route_end_points.h"
#include "AddIn/KxSupport/route/route_queries.h"

#include <cwctype>

namespace kxsupport {

namespace {

// Only the name is upper-cased, so letter must be passed as a capital.
bool NamedCaseless(const std::wstring& name, wchar_t letter)
{
    const std::wstring trimmed = Trimmed(name);
    return trimmed.size() == 1 &&
           std::towupper(static_cast<wint_t>(trimmed[0])) == static_cast<wint_t>(letter);
}

double AttributeNumber(host::ObjectId route, const wchar_t* attribute)
{
    std::wstring text;
    (void)RouteAttribute(route, attribute, text);
    return ToNumber(text);
}

}  // namespace

MemberRecord MemberRecordTemplate(host::ObjectId symbol, host::ObjectId route)
{
    MemberRecord record;
    if (!symbol.IsNull())
        record.slots[0] = HandleText(symbol);
    record.slots[1] = HandleText(route);
    record.routeBottom = RouteHeight(route, false);
    record.routeTop = RouteHeight(route, true);
    return record;
}

int FillRouteSize(host::ObjectId route, SupportDefinition& definition)
{
    double width = 0.0;
    double height = 0.0;
    const int kind = RouteSize(route, width, height);
    // Leaving before the first assignment is what keeps the definition untouched on failure.
    if (kind == -1)
        return -1;
    if (kind == 2)
        height = width;
    definition.routeWidth = width;
    definition.routeHeight = height;
    // The loop does not stop at a match, so every parameter named W or H gets the size, replacing
    // any formula in its value text. The text is rounded by "%g", while routeWidth and routeHeight
    // keep full precision.
    for (SupportParameter& parameter : definition.parameters) {
        if (NamedCaseless(parameter.name, L'W'))
            parameter.value = ShortNumberText(width);
        else if (NamedCaseless(parameter.name, L'H'))
            parameter.value = ShortNumberText(height);
    }
    return kind;
}

void FillRouteLevels(host::ObjectId route, int kind, SupportDefinition& definition)
{
    definition.routeElevation = AttributeNumber(route, L"S401");
    definition.routeTopElevation = AttributeNumber(route, L"SELV");
    // For a round route of width 200, an S401 of 3000 becomes an elevation of 2900; a rectangular
    // route keeps 3000.
    if (kind == 2) {
        definition.routeElevation -= definition.routeWidth / 2.0;
        definition.routeTopElevation -= definition.routeWidth / 2.0;
    }
    host::Point3d first;
    host::Point3d second;
    double angle = 0.0;
    // The angle is computed only when both end points were found. The explicit 0 replaces whatever
    // angle the definition came in with.
    if (RouteEndPoints(route, first, second) && PlanAngle(first, second, angle))
        definition.routeAngle = angle;
    else
        definition.routeAngle = 0.0;
}

}  // namespace kxsupport
