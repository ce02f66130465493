/*
 * Computes the plan points of a support's 2D symbol and writes them into the placement record by
 * index. LayoutSymbol picks the path: the final one starts at the placed origin and faces the
 * direction point, the preview one starts at the route's own first end. Both work out the reach to
 * each side first, then step that far at right angles to the facing angle.
 */
#include "AddIn/KxSupport/draw2d/support_layout.h"

#include "AddIn/KxSupport/defs/formula.h"
#include "AddIn/KxSupport/defs/text_fields.h"
#include "AddIn/KxSupport/geom/plan_geometry.h"
#include "AddIn/KxSupport/route/route_end_points.h"
#include "AddIn/KxSupport/route/route_queries.h"

#include "host/base/text.h"

namespace kxsupport {

namespace {

constexpr double kSideClearance = 100.0;
constexpr double kArrowLength = 200.0;
constexpr double kBarbLength = 50.0;

using P = PlacementRecord;

// Overwrites every parameter whose trimmed name matches, ignoring case. A name that is not in the
// list is not added.
void SetValue(SupportParameters& parameters, std::wstring_view name, double value)
{
    for (SupportParameter& parameter : parameters)
        if (host::EqualCaseless(Trimmed(parameter.name), name))
            parameter.value = ShortNumberText(value);
}

bool LayoutFinal(host::ObjectId route, SupportDefinition& definition, PlacementRecord& placement,
                 int& symbolDirection)
{
    const int kind = RouteSize(route, definition.routeWidth, definition.routeHeight);
    if (kind == -1)
        return false;
    if (kind == 2)
        definition.routeHeight = definition.routeWidth;
    // RouteSize has to run before this, because FinalReach starts from half of the routeWidth it
    // fills in.
    const SupportReach reach = FinalReach(definition, placement);
    symbolDirection = reach.symbolDirection;
    double angle = 0.0;
    (void)PlanAngle(placement.points[P::kOrigin], placement.points[P::kDirection], angle);
    const host::Point3d& origin = placement.points[P::kOrigin];
    // Facing along +x with reaches right 300 and left 550, end A lies 300 below the origin and end
    // B 550 above it. In the preview A is the left end and B the right one.
    placement.points[P::kLineEndA] = PolarPoint(origin, angle - kHalfPi, reach.right);
    placement.points[P::kLineEndB] = PolarPoint(origin, angle + kHalfPi, reach.left);
    return true;
}

bool LayoutPreview(host::ObjectId route, const SupportDefinition& definition,
                   PlacementRecord& placement)
{
    host::Point3d a, b;
    if (!RouteEndPoints(route, a, b))
        return false;
    const PreviewReach reach = PreviewReachOf(route, definition);
    double angle = 0.0;
    (void)PlanAngle(a, b, angle);
    auto& p = placement.points;
    p[P::kLineEndA] = PolarPoint(a, angle + kHalfPi, reach.left);
    p[P::kLineEndB] = PolarPoint(a, angle - kHalfPi, reach.right + reach.wallGap);
    // The wall gap lengthens the right side only: with left 270, right 270 and gap 100 the middle
    // lies 50 to the right of the route's end.
    p[P::kDirection] = MidPoint(p[P::kLineEndA], p[P::kLineEndB]);
    p[P::kDirection].z = 0.0;
    p[P::kArrowTip] = PolarPoint(p[P::kDirection], angle, kArrowLength);
    // Turned 135 degrees from the arrow's heading, each barb runs back from the tip, ending about
    // 35 behind it and 35 to the side.
    p[P::kArrowLeft] = PolarPoint(p[P::kArrowTip], angle + kHalfPi + kPi / 4, kBarbLength);
    p[P::kArrowRight] = PolarPoint(p[P::kArrowTip], angle - kHalfPi - kPi / 4, kBarbLength);
    return true;
}

}  // namespace

SupportReach FinalReach(const SupportDefinition& definition, const PlacementRecord& placement)
{
    const double l = EvalParameter(definition.parameters, L"L");
    const double n = EvalParameter(definition.parameters, L"N");
    SupportReach reach;
    reach.right = reach.left = definition.routeWidth / 2.0;
    double right = kSideClearance;
    double left = kSideClearance;
    if (definition.direction == 2) {
        reach.symbolDirection = PointSide(placement.points[P::kOrigin],
                                          placement.points[P::kDirection],
                                          placement.points[P::kWallPoint]);
        // With route width 400, N 50, L 300 and side -1, left becomes 200 + 350 = 550 and right
        // 200 + 100 = 300.
        if (reach.symbolDirection == -1)
            left = n + l;
        else if (reach.symbolDirection == 1)
            right = n + l;
    }
    reach.right += right;
    reach.left += left;
    return reach;
}

PreviewReach PreviewReachOf(host::ObjectId route, SupportDefinition definition)
{
    double w = 0.0;
    double h = 0.0;
    const int kind = RouteSize(route, w, h);
    if (kind == -1)
        return {};
    if (kind == 2)
        h = w;
    // W and H go into the by-value copy before any formula is evaluated, since CA to L may refer
    // to them; the caller's definition is unchanged.
    SetValue(definition.parameters, L"W", w);
    SetValue(definition.parameters, L"H", h);
    const double ca = EvalParameter(definition.parameters, L"CA");
    const double cb = EvalParameter(definition.parameters, L"CB");
    const double cc = EvalParameter(definition.parameters, L"CC");
    const double l = EvalParameter(definition.parameters, L"L");
    return {.right = w / 2 + cb + cc,
            .left = w / 2 + ca + cc,
            .wallGap = l,
            .total = ca + w + cb + 2 * cc + l};
}

bool LayoutSymbol(host::ObjectId route, SupportDefinition& definition, PlacementRecord& placement,
                  bool preview, int& symbolDirection)
{
    symbolDirection = 0;
    return preview ? LayoutPreview(route, definition, placement)
                   : LayoutFinal(route, definition, placement, symbolDirection);
}

}  // namespace kxsupport
