/*
 * Finds the points at which a pipe or duct piece joins its neighbours. MeasureRoutePoints chooses
 * the method by route kind and piece kind: straight and vertical pieces are computed from their
 * connection points and attributes, the rest are rebuilt by MeasureFittingPoints, with a level
 * fallback for pipes. The methods append to the caller's list and never empty it.
 * CollectRoutePoints is the entry that also notes the temporary block of a successful measurement,
 * which a direct caller of MeasureRoutePoints has to handle itself.
 */
#include "AddIn/KXIfc/values/route_points.h"

#include "AddIn/KXIfc/values/export_piece_state.h"
#include "AddIn/KXIfc/values/parameter_list.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "AddIn/KXIfc/values/route_point_parts.h"
#include "hostutil/entities.h"
#include "hostutil/files.h"
#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/text.h"

#include <cmath>

namespace kxifc {

namespace route_parts {

PointList PieceConnectPoints(host::ObjectId piece)
{
    PointList points;
    (void)KxComn_GetConnectPoint(piece, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

double DuctParaValue(host::ObjectId piece, const std::wstring& keyWithoutColon)
{
    return ApiComn_atof(GetDuctParaText(piece, keyWithoutColon).c_str());
}

bool OnConnectLayer(const std::wstring& layer)
{
    return host::EqualCaseless(layer, KXCONECT_LAYER);
}

}  // namespace route_parts

namespace route_point_steps {

PointList LengthPoints(host::ObjectId piece)
{
    PointList points;
    (void)KxComn_GetConnectPoint(piece, points, KXLENGTH_LAYER.c_str(), nullptr);
    return points;
}

double PlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Straight piece: the connection points at the piece's height, or along its slope.
int StraightPoints(host::ObjectId piece, int kind, const std::wstring& shape, PointList& points)
{
    const bool rectangular = kind == 2 && shape == L"KAKU";
    double h = AttrNumber(piece, L"S401");
    // With S401 at 2500 and S122 at 300, the points of a level rectangular duct lie at 2650.
    if (rectangular)
        h += AttrNumber(piece, L"S122") / 2;
    PointList c = route_parts::PieceConnectPoints(piece);
    const double slope = AttrNumber(piece, L"S402");
    if (slope != 0) {
        // Only the first two points get a height from the slope. When the slope cannot be worked
        // out, SlopeHeightAtPoint still sets S401, so the ignored result leaves a usable height.
        for (std::size_t i = 0; i < 2 && i < c.size(); ++i)
            (void)SlopeHeightAtPoint(piece, c[i], c[i].z);
    } else {
        for (host::Point3d& p : c)
            p.z = h;
    }
    points.insert(points.end(), c.begin(), c.end());
    if (!(rectangular && slope == 0))
        (void)SnapToModelPorts(piece, points, &points);
    return 0;
}

// Vertical piece: its bottom and top, from the heights and the length "S304".
int VerticalPoints(host::ObjectId piece, int kind, const std::wstring& shape, PointList& points)
{
    PointList c = route_parts::PieceConnectPoints(piece);
    if (c.size() < 2)
        return -1;
    double h = AttrNumber(piece, L"S401");
    const std::wstring lengthText = AttrText(piece, L"S304");
    double e = ApiComn_atof(lengthText.c_str());
    if (kind == 2 && shape == L"KAKU") {
        host::Point3d p0 = c[0], p1 = c[1];
        // The text is tested, not the number, so that a height of 0 is told apart from a missing
        // one.
        if (!AttrText(piece, L"S401").empty()) {
            // The signs "+" and "-" carry no number, so they are looked at only when the length
            // reads as 0. With h at 500, "+" gives e = 3500 and a second point at 4000; "-" gives
            // e = -1700 and a second point at -1200.
            if (e == 0) {
                if (lengthText == L"+")
                    e = 4000 - h;
                else if (lengthText == L"-")
                    e = -1200 - h;
                else
                    h = -1200;
            }
            p0.z = h;
            // When e is still 0 because the length had neither number nor sign, h was set to -1200
            // and the second point lands at 4000, the same span as without S401.
            p1.z = e != 0 ? h + e : h + 5200;
        } else {
            p0.z = -1200;
            p1.z = 4000;
        }
        points.push_back(p0);
        points.push_back(p1);
        return 0;
    }
    c[0].z = h;
    // A negative S304 puts the second point below the first: 3000 with -800 gives 2200.
    c[1].z = h + e;
    points.push_back(c[0]);
    points.push_back(c[1]);
    (void)SnapToModelPorts(piece, points, &points);
    return 0;
}
// A pipe fitting whose part drawing cannot be rebuilt (the drawing lies in another folder of the
// parts, or the part has no 3D model yet): its plan connection points at its height S401, the
// pipe's centre, so that the fitting is still written with the points it joins its pipes at.
int LevelPipePartPoints(host::ObjectId piece, PointList& points)
{
    PointList c = route_parts::PieceConnectPoints(piece);
    // Without an S401 text the fallback fails with nothing appended, instead of placing the
    // fitting at height 0.
    if (c.empty() || AttrText(piece, L"S401").empty())
        return -1;
    const double h = AttrNumber(piece, L"S401");
    for (host::Point3d& p : c)
        p.z = h;
    points.insert(points.end(), c.begin(), c.end());
    return 0;
}
}  // namespace route_point_steps

int MeasureRoutePoints(host::ObjectId piece, PointList& points, host::ObjectId& tempBlock)
{
    using namespace route_point_steps;
    // Cleared before any return, so a caller never sees an id left from an earlier piece.
    tempBlock = host::ObjectId();
    const int kind = RouteKind(piece);
    if (kind != 1 && kind != 2)
        return -1;
    const std::wstring shape = kind == 1 ? L"PIPE" : AttrText(piece, L"S016");
    const int pieceKind = PieceKind(piece);
    if (pieceKind == 1)
        return StraightPoints(piece, kind, shape, points);
    if (pieceKind == 7)
        return VerticalPoints(piece, kind, shape, points);
    // The list may already hold points, so success is judged by whether it grew, not by whether it
    // is empty.
    const std::size_t before = points.size();
    const int measured = route_parts::MeasureFittingPoints(piece, kind, shape, points, tempBlock);
    // Only pipes have this fallback; a duct fitting that cannot be rebuilt returns its failure to
    // the caller.
    if (kind == 1 && (measured != 0 || points.size() == before))
        return LevelPipePartPoints(piece, points);
    return measured;
}

int CollectRoutePoints(host::ObjectId piece, PointList& points)
{
    host::ObjectId tempBlock;
    const int result = MeasureRoutePoints(piece, points, tempBlock);
    if (result == 0)
        NoteTempBlock(tempBlock);
    return result;
}
int SlopeHeightAtPoint(host::ObjectId piece, const host::Point3d& point, double& height)
{
    using namespace route_point_steps;
    const double start = AttrNumber(piece, L"S401");
    // Set before anything can fail, so the caller gets S401 even with -1. StraightPoints passes a
    // point and its own z as the output, so this line can also change point.z; the probe copies
    // that z and stays level with the point.
    height = start;
    const double slope = AttrNumber(piece, L"S402");
    const PointList length = LengthPoints(piece);
    if (length.size() < 2)
        return -1;
    const host::Point3d& l0 = length[0];
    const host::Point3d& l1 = length[1];
    const double half = PlanDistance(l0, l1) / 2;
    const double across = RootComn_Get2PointRadian(l0, l1) + ApiComn_ConvToRadian(90);
    // The probe lies square to the length line as seen from the point, so the crossing is the foot
    // of the point on that line, and points beside the line get the height of their foot.
    const host::Point3d probe(point.x + 100 * std::cos(across), point.y + 100 * std::sin(across),
                              point.z);
    host::Point3d crossing;
    if (RootComn_IntersectionLineAndLine(l0, l1, point, probe, crossing) != 0)
        return -1;
    const double x = PlanDistance(l0, crossing);
    // S401 is the height at the middle of the length line. For a line of 4000, a slope of 0.01 and
    // S401 at 2500, the start lies at 2500 - 20 = 2480 and the far end at 2520.
    const double at = start - half * slope + x * slope;
    // Rounds to a whole number, going away from zero from a fraction of about 0.3: 2480.2 gives
    // 2480, 2480.4 gives 2481 and -10.4 gives -11.
    height = std::trunc(at + (at > 0 ? 0.7 : -0.7));
    return 0;
}
}  // namespace kxifc
