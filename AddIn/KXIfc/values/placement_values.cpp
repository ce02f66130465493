/*
 * Works out where a pipe or duct piece sits, which way its 3D model points and how long its legs
 * are, all as text. Common_setting_basis_point has to run first for a piece: it fills the route
 * points in PieceState(), and Common_connecting_point only formats what it finds there, without
 * checking which piece the points belong to. Directions come from sending a point of the model's
 * own axes through its block transform. Leg lengths are measured from the piece's origin on their
 * own, without the recorded points.
 */
#include "AddIn/KXIfc/values/placement_values.h"

#include "AddIn/KXIfc/routines/entity_records.h"
#include "AddIn/KXIfc/values/export_piece_state.h"
#include "AddIn/KXIfc/values/outlet_pipe_values.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "AddIn/KXIfc/values/route_points.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <cmath>

namespace kxifc {

namespace placement_steps {

std::wstring PointText(const host::Point3d& p, bool withZeroAfter)
{
    return host::Format(withZeroAfter ? L"%lf,%lf,%lf,0" : L"%lf,%lf,%lf", p.x, p.y, p.z);
}

// The unit direction of the model point after the model's transform, from the model's position.
std::wstring ModelDirection(host::ObjectId piece, host::Point3d modelPoint)
{
    host::Point3d position;
    if (!GetBlockTransformedPoint(piece, modelPoint, position))
        return L"0";
    // Subtracting the position removes the shift and dividing by the length removes the scale,
    // leaving only the turn. A model at (500,0,0) turned by 90 degrees sends (1000,0,0) to
    // (500,1000,0); less the position that is (0,1000,0), and over 1000 it is (0,1,0).
    const double length = modelPoint.DistanceTo(position);
    if (length == 0)
        return L"0";
    return PointText(
        host::Point3d((modelPoint.x - position.x) / length, (modelPoint.y - position.y) / length,
                      (modelPoint.z - position.z) / length),
        false);
}

// The distance functions report a missing point as -1, which becomes an empty text here; a true
// distance of 0 is still written.
std::wstring LegText(double distance)
{
    return distance >= 0 ? NumberText(distance) : L"";
}

}  // namespace placement_steps

std::wstring FormatRecordedConnectPoint(host::ObjectId piece, int n)
{
    const int kind = RouteKind(piece);
    const PointList& points = PieceState().routePoints;
    if ((kind != 1 && kind != 2) || n < 1 || static_cast<int>(points.size()) < n)
        return {};
    return placement_steps::PointText(points[static_cast<std::size_t>(n - 1)], true);
}

bool GetBlockTransformedPoint(host::ObjectId piece, host::Point3d& point, host::Point3d& position)
{
    host::ObjectId modelId;
    if (FindModelReference(piece, modelId) != 0)
        return false;
    auto model = host::OpenForRead<host::BlockReference>(modelId);
    if (!model)
        return false;
    // Both outputs are written only after the model has been found and opened, which keeps the
    // caller's point intact on failure. The point is replaced in place, so a caller that needs the
    // block coordinates afterwards must keep a copy.
    point = model->BlockTransform().Apply(point);
    position = model->Position();
    return true;
}

double DistanceToConnectPoint(host::ObjectId piece, int n)
{
    host::Point3d origin;
    if (RootComn_GetOriginPoint(piece, origin) != 0)
        return -1;
    PointList points;
    (void)KxComn_GetConnectPoint(piece, points, KXCONECT_LAYER.c_str(), nullptr);
    if (n < 0 || n >= static_cast<int>(points.size()))
        return -1;
    return std::abs(origin.DistanceTo(points[static_cast<std::size_t>(n)]));
}

double DistanceToRoutePoint(host::ObjectId piece, int n)
{
    host::Point3d origin;
    if (RootComn_GetOriginPoint(piece, origin) != 0)
        return -1;
    // A local list keeps this extra measurement out of the recorded route points, to which it
    // would otherwise append.
    PointList points;
    (void)CollectRoutePoints(piece, points);
    if (n < 0 || n >= static_cast<int>(points.size()))
        return -1;
    host::Point3d at = points[static_cast<std::size_t>(n)];
    // The height is dropped so that it does not lengthen the leg: from an origin at (0,0,0), a
    // route point (300,400,2500) gives 500.
    at.z = 0;
    return origin.DistanceTo(at);
}

}  // namespace kxifc

namespace kxifc::value {

std::wstring Common_setting_basis_point(host::ObjectId piece)
{
    const double h = AttrNumber(piece, L"S401");
    const int kind = RouteKind(piece);
    const int pieceKind = PieceKind(piece);
    const host::Point3d insert = RuleComn_getInsertPos(piece);
    const host::Point3d atHeight(insert.x, insert.y, h);
    host::Point3d base;
    // The base point depends on the kinds. Route kind 0 takes the insertion point at height S401,
    // as does route kind 1 unless the piece kind is 1. A piece of kind 1 takes its first route
    // point, or the origin when fewer than two were measured. Other pieces of route kind 2 take
    // the first route point, with the insertion point as fallback. A route kind outside 0 to 2
    // leaves the origin.
    if (kind == 0) {
        base = atHeight;
    } else if (kind == 1 || kind == 2) {
        // Measured even where the base point does not use the result, since the connection points
        // are read from this list later. Measuring appends, so the list must be empty when a new
        // piece begins, or front() would be an older piece's point.
        PointList& points = PieceState().routePoints;
        (void)CollectRoutePoints(piece, points);
        const bool measured = points.size() >= 2;
        if (pieceKind == 1)
            base = measured ? points.front() : host::Point3d();
        else if (kind == 1)
            base = atHeight;
        else
            base = measured ? points.front() : atHeight;
    }
    PieceState().basePoint = base;
    return placement_steps::PointText(base, false);
}

std::wstring Common_connecting_point(host::ObjectId piece, int n)
{
    return FormatRecordedConnectPoint(piece, n);
}

std::wstring Common_main_vecter(host::ObjectId piece)
{
    const int kind = RouteKind(piece);
    if (kind == 2)
        return placement_steps::ModelDirection(piece, host::Point3d(1000, 0, 0));
    // rfind with start 0 is a prefix test: only materials beginning with "C" give a pipe a
    // direction, the others get "0".
    if (kind == 1 && PipeComn_material(piece, 0).rfind(L"C", 0) == 0)
        return placement_steps::ModelDirection(piece, host::Point3d(1000, 0, 0));
    return L"0";
}

std::wstring Common_sub_vecter(host::ObjectId piece)
{
    const int kind = RouteKind(piece);
    if (kind == 2)
        return placement_steps::ModelDirection(piece, host::Point3d(0, -1000, 0));
    if (kind == 1 && PipeComn_material(piece, 0).rfind(L"C", 0) == 0)
        return placement_steps::ModelDirection(piece, host::Point3d(0, 0, 1000));
    return L"0";
}

std::wstring CircularDuctElbow_la(host::ObjectId piece)
{
    const int v = GetDuctParaVsNo(piece);
    const double a = DistanceToConnectPoint(piece, 0);
    if (v == 1 || v == 2)
        return placement_steps::LegText(a);
    // The longer of the two legs is taken. A missing point counts as -1, so the other leg wins,
    // and the text is empty only when both are missing.
    const double b = DistanceToConnectPoint(piece, 1);
    return placement_steps::LegText(a > b ? a : b);
}

std::wstring CircularDuctElbow_lb(host::ObjectId piece)
{
    const int v = GetDuctParaVsNo(piece);
    return placement_steps::LegText(v == 1 || v == 2 ? DistanceToConnectPoint(piece, 1)
                                                     : DistanceToRoutePoint(piece, 1));
}

namespace rectangular_leg_steps {

// For the values 3 to 6 connectIndex plays no part, so la and lb come out equal; only the other
// values measure each leg to its own connection point.
double RectangularLeg(host::ObjectId piece, int connectIndex)
{
    const int v = GetDuctParaVsNo(piece);
    if (v == 3 || v == 4)
        return DistanceToRoutePoint(piece, 1);
    if (v == 5 || v == 6)
        return DistanceToRoutePoint(piece, 0);
    return DistanceToConnectPoint(piece, connectIndex);
}

}  // namespace rectangular_leg_steps

std::wstring RectangularDuctElbow_la(host::ObjectId piece)
{
    return kxifc::placement_steps::LegText(rectangular_leg_steps::RectangularLeg(piece, 0));
}

std::wstring RectangularDuctElbow_lb(host::ObjectId piece)
{
    return kxifc::placement_steps::LegText(rectangular_leg_steps::RectangularLeg(piece, 1));
}

std::wstring RectangularDuctTwoWayJunction_ly(host::ObjectId piece)
{
    return NumberText(DistanceToConnectPoint(piece, 1));
}

}  // namespace kxifc::value
