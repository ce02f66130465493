/*
 * Works out where a route runs and how far its annotation stands from the centre line.
 * PrepareRouteGeometry reads the route's attributes, asks the main module's exports for the
 * double-line flag and the pipe material, and hands the numbers to RouteOffset. Results gather in
 * a copy of the state that is stored only when all of them are known.
 */
#include "AddIn/KxAinAnnotation/text/route_geometry.h"

#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/files.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/text.h"

namespace kxannotation {

namespace {

using kxcomn::route::kDuctRouteKind;
using kxcomn::route::kPipeRouteKind;

// The duct's shape: S016, or S041 when that is empty; other texts leave the flag as it was.
void ReadDuctShape(CAttributeData& data, host::ObjectId route, int& rectangular)
{
    std::wstring shape = data.GetValueAttID(route, L"S016");
    if (shape.empty())
        shape = data.GetValueAttID(route, L"S041");
    if (host::EqualCaseless(shape, L"KAKU"))
        rectangular = 1;
    else if (host::EqualCaseless(shape, L"MARU"))
        rectangular = 0;
}

// A double-line pipe's outer diameter: the third field of its material row.
std::optional<double> OuterDiameter(CAttributeData& data, host::ObjectId route)
{
    // A missing export, a non-zero result or a row of fewer than three fields all end as no
    // diameter, and the route is then refused.
    const auto read = kxaddin::MainExportAs<kxaddin::exports::ReadMaterialFn>(L"KXAddinreadMaterial");
    if (read == nullptr)
        return std::nullopt;
    host::StringList row;
    const std::wstring material = data.GetValueAttID(route, L"S040");
    const std::wstring size = data.GetValueAttID(route, L"S120");
    if (read(row, material.c_str(), size.c_str()) != 0 || row.size() < 3)
        return std::nullopt;
    return ApiComn_atof(row[2].c_str());
}

}  // namespace

std::optional<double> RouteOffset(const OffsetInputs& in)
{
    const double gap = in.drawingScale * in.distance;
    // A single-line route of whatever kind needs only the gap, as it has no drawn width to clear.
    if (in.doubleLine != 1)
        return gap;
    if (in.routeKind == kPipeRouteKind)
        return in.outerDiameter / 2.0 + gap;
    // The rectangular duct's size is left out: PlaceAlongRoute centres its text on the route.
    if (in.routeKind == kDuctRouteKind)
        return in.rectangular == 1 ? gap : in.size / 2.0 + gap;
    return std::nullopt;
}

bool PrepareRouteGeometry(AnnotationState& state, host::ObjectId route, double distance)
{
    // The call's result is ignored, so the -1 must survive a failed read for the check below to
    // catch it.
    int kind = -1;
    (void)RootComn_GetBlockRootKind(route, kind);
    if (kind < 0)
        return false;
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(route, start, end, false) != 0)
        return false;
    // Fields not set below keep their earlier values, such as doubleLine when its export is absent
    // or rectangular for a pipe.
    AnnotationState next = state;
    next.routeKind = kind;
    next.drawingScale = KxComn_GetGlobalScale();
    next.start = start;
    next.end = end;
    // The end goes first to get the angle from start to end; AnnotateRoute replaces it with the
    // folded one.
    next.direction = RootComn_Get2PointAngle(end, start);
    if (const auto isDoubleLine = kxaddin::MainExportAs<kxaddin::exports::IsRootSDFn>(L"KXAddinIsRootSD"))
        next.doubleLine = isDoubleLine(route) == 1 ? 1 : 0;
    CAttributeData data;
    if (kind == kDuctRouteKind)
        ReadDuctShape(data, route, next.rectangular);
    OffsetInputs in{.routeKind = kind, .doubleLine = next.doubleLine,
                    .rectangular = next.rectangular, .drawingScale = next.drawingScale,
                    .distance = distance};
    // Without the diameter the offset would lack the pipe's half width, so the route is given up
    // instead.
    if (next.doubleLine == 1 && kind == kPipeRouteKind) {
        const auto outer = OuterDiameter(data, route);
        if (!outer)
            return false;
        in.outerDiameter = *outer;
    }
    if (next.doubleLine == 1 && kind == kDuctRouteKind)
        in.size = ApiComn_atof(data.GetValueAttID(route, L"S120").c_str());
    const auto offset = RouteOffset(in);
    if (!offset)
        return false;
    next.offset = *offset;
    next.route = route;
    // Stored after the last refusal, so a false return leaves the caller's state as it was.
    state = next;
    return true;
}

}  // namespace kxannotation
