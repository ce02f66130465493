/*
 * Takes kernel shapes apart into what a drawing can hold: planar faces into regions, region
 * boundaries into lines and circles, and a plain cylinder into a centre, an axis and a radius.
 * Faces pass through FaceRegion, which has WireRegion rebuild each wire as a disc or as an outline
 * of WireChain's points. TransformedRegion sends its moved face the same way, so its result is a
 * newly built region. The helpers let kernel exceptions through; the solid_kernel functions catch
 * them.
 */
#include "host/solid/solid_faces.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/geom/matrix.h"
#include "host/solid/detail/kernel_shapes.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>
#include <cmath>
#include <algorithm>
#include <gp_Circ.hxx>
#include <gp_Cylinder.hxx>
#include <numbers>
#include <optional>

namespace host {

namespace solid_face_steps {

// Chords per curved edge that is no line or circle, and per arc of a chained outline.
constexpr int kChordsPerEdge = 16;

Point3d FromKernel(const gp_Pnt& p)
{
    return Point3d(p.X(), p.Y(), p.Z());
}

// Meaningful only for circles, whose parameter is the angle in radians. A line's parameter is a
// length, so callers check the curve type first.
bool IsFullTurn(const BRepAdaptor_Curve& curve)
{
    return std::abs(curve.LastParameter() - curve.FirstParameter() - 2 * std::numbers::pi) < 1e-9;
}

// The wire as a closed chain of points in its order round the face.
std::vector<Point3d> WireChain(const TopoDS_Wire& wire, const TopoDS_Face& face)
{
    std::vector<Point3d> chain;
    // BRepTools_WireExplorer follows the edges as they connect, which the chain needs and
    // TopExp_Explorer does not promise.
    for (BRepTools_WireExplorer it(wire, face); it.More(); it.Next()) {
        const TopoDS_Edge& edge = it.Current();
        BRepAdaptor_Curve curve(edge);
        const double first = curve.FirstParameter();
        const double last = curve.LastParameter();
        const bool reversed = edge.Orientation() == TopAbs_REVERSED;
        const int steps = curve.GetType() == GeomAbs_Line ? 1 : kChordsPerEdge;
        for (int i = 0; i < steps; ++i) {
            const double t =
                reversed ? last - (last - first) * i / steps : first + (last - first) * i / steps;
            chain.push_back(FromKernel(curve.Value(t)));
        }
    }
    return chain;
}

// A wire of one full circle is a disc; any other an outline through its points.
std::optional<SolidRegion> WireRegion(const TopoDS_Wire& wire, const TopoDS_Face& face)
{
    int edges = 0;
    std::optional<gp_Circ> circle;
    for (TopExp_Explorer it(wire, TopAbs_EDGE); it.More(); it.Next()) {
        ++edges;
        BRepAdaptor_Curve curve(TopoDS::Edge(it.Current()));
        if (curve.GetType() == GeomAbs_Circle && IsFullTurn(curve))
            circle = curve.Circle();
    }
    // The edge must itself be the full circle: one cut into two half arcs goes on as a chain of 2
    // * 16 = 32 points.
    if (edges == 1 && circle) {
        const gp_Pnt c = circle->Location();
        const gp_Dir n = circle->Axis().Direction();
        auto disc =
            SolidRegion::FromCircle(FromKernel(c), Vector3d(n.X(), n.Y(), n.Z()), circle->Radius());
        if (disc)
            return std::move(*disc);
        return std::nullopt;
    }
    auto outline = SolidRegion::FromClosedChain(WireChain(wire, face));
    if (outline)
        return std::move(*outline);
    return std::nullopt;
}

// The region of a planar face: its outer wire, the other wires holes in it.
std::optional<SolidRegion> FaceRegion(const TopoDS_Face& face)
{
    const TopoDS_Wire outer = BRepTools::OuterWire(face);
    std::optional<SolidRegion> outline = WireRegion(outer, face);
    if (!outline)
        return std::nullopt;
    std::vector<SolidRegion> outlines{std::move(*outline)};
    for (TopExp_Explorer it(face, TopAbs_WIRE); it.More(); it.Next()) {
        const TopoDS_Wire& wire = TopoDS::Wire(it.Current());
        // IsSame ignores orientation, so the outer wire is recognised whichever way the explorer
        // hands it out. Without this test it would be added again as a hole in itself.
        if (wire.IsSame(outer))
            continue;
        if (auto hole = WireRegion(wire, face))
            outlines.push_back(std::move(*hole));
    }
    if (outlines.size() == 1)
        return std::move(outlines.front());
    auto joined = SolidRegion::FromOutlines(outlines);
    if (joined)
        return std::move(*joined);
    return std::move(outlines.front());
}

void AppendEdgeCurves(const TopoDS_Edge& edge, std::vector<std::unique_ptr<Entity>>& out)
{
    BRepAdaptor_Curve curve(edge);
    const double first = curve.FirstParameter();
    const double last = curve.LastParameter();
    if (curve.GetType() == GeomAbs_Line) {
        out.push_back(
            std::make_unique<Line>(FromKernel(curve.Value(first)), FromKernel(curve.Value(last))));
        return;
    }
    if (curve.GetType() == GeomAbs_Circle) {
        const gp_Circ circle = curve.Circle();
        const Point3d centre = FromKernel(circle.Location());
        const gp_Dir d = circle.Axis().Direction();
        const Vector3d normal(d.X(), d.Y(), d.Z());
        if (IsFullTurn(curve)) {
            out.push_back(std::make_unique<Circle>(centre, normal, circle.Radius()));
            return;
        }
    }
    // Partial arcs and other curves get here. Chord i ends at the parameter where chord i + 1
    // starts, so no gaps open; a quarter circle gets chords of 90 / 16 = 5.625 degrees each.
    for (int i = 0; i < kChordsPerEdge; ++i)
        out.push_back(std::make_unique<Line>(
            FromKernel(curve.Value(first + (last - first) * i / kChordsPerEdge)),
            FromKernel(curve.Value(first + (last - first) * (i + 1) / kChordsPerEdge))));
}

}  // namespace solid_face_steps

namespace solid_kernel {

std::vector<SolidRegion> PlanarFaceRegions(const SolidModel& model)
{
    std::vector<SolidRegion> regions;
    try {
        for (TopExp_Explorer it(model.Internals().shape, TopAbs_FACE); it.More(); it.Next()) {
            const TopoDS_Face& face = TopoDS::Face(it.Current());
            if (BRepAdaptor_Surface(face).GetType() != GeomAbs_Plane)
                continue;
            if (auto region = solid_face_steps::FaceRegion(face))
                regions.push_back(std::move(*region));
        }
    } catch (const Standard_Failure&) {
        // A face the kernel cannot walk ends the list where it stands.
    }
    return regions;
}

std::optional<SolidCylinder> CylinderOf(const SolidModel& model)
{
    constexpr double kTolerance = 1e-7;
    try {
        std::optional<gp_Cylinder> side;
        int faces = 0, planes = 0;
        for (TopExp_Explorer it(model.Internals().shape, TopAbs_FACE); it.More(); it.Next()) {
            const BRepAdaptor_Surface surface(TopoDS::Face(it.Current()));
            ++faces;
            if (surface.GetType() == GeomAbs_Plane)
                ++planes;
            else if (surface.GetType() == GeomAbs_Cylinder && !side)
                side = surface.Cylinder();
        }
        // With two planes among three faces and side set, the third face must be the cylinder. A
        // cylinder drilled through along its axis has four faces and fails here.
        if (!side || faces != 3 || planes != 2)
            return std::nullopt;
        // The ends must be whole circles of the side's radius, square to its axis: a slanted or
        // notched end makes another solid.
        std::vector<gp_Circ> ends;
        for (TopExp_Explorer it(model.Internals().shape, TopAbs_EDGE); it.More(); it.Next()) {
            const BRepAdaptor_Curve curve(TopoDS::Edge(it.Current()));
            if (curve.GetType() == GeomAbs_Line)
                continue;  // the seam of the side
            if (curve.GetType() != GeomAbs_Circle || !solid_face_steps::IsFullTurn(curve))
                return std::nullopt;
            const gp_Circ circle = curve.Circle();
            // IsParallel accepts opposite directions too, so the end circles may face either way.
            // Here kTolerance is a length for the radius and an angle in radians for the axis.
            if (std::abs(circle.Radius() - side->Radius()) > kTolerance ||
                !circle.Axis().IsParallel(side->Axis(), kTolerance))
                return std::nullopt;
            // The explorer meets an edge once for each face that uses it, so an end circle comes
            // up from its cap and again from the side. Comparing centres keeps one of each.
            if (std::none_of(ends.begin(), ends.end(), [&](const gp_Circ& c) {
                    return c.Location().Distance(circle.Location()) < kTolerance;
                }))
                ends.push_back(circle);
        }
        if (ends.size() != 2)
            return std::nullopt;
        const Point3d first = solid_face_steps::FromKernel(ends[0].Location());
        const Point3d second = solid_face_steps::FromKernel(ends[1].Location());
        // Ends met as (0, 0, 0) then (0, 0, 10) give the axis (0, 0, 1); met the other way round,
        // the cap centre is (0, 0, 10) and the axis (0, 0, -1). Both describe the same cylinder.
        return SolidCylinder{first, (second - first).Normal(), side->Radius()};
    } catch (const Standard_Failure&) {
        return std::nullopt;
    }
}

std::vector<std::unique_ptr<Entity>> RegionCurves(const SolidRegion& region)
{
    std::vector<std::unique_ptr<Entity>> curves;
    try {
        for (TopExp_Explorer it(region.Internals().face, TopAbs_EDGE); it.More(); it.Next())
            solid_face_steps::AppendEdgeCurves(TopoDS::Edge(it.Current()), curves);
    } catch (const Standard_Failure&) {
        // Unlike PlanarFaceRegions, which keeps what it has, a failure here drops the curves
        // already collected, so no partial boundary is returned.
        curves.clear();
    }
    return curves;
}

Result<SolidRegion> TransformedRegion(const SolidRegion& region, const Matrix3d& m)
{
    try {
        gp_Trsf trsf;
        trsf.SetValues(m(0, 0), m(0, 1), m(0, 2), m(0, 3), m(1, 0), m(1, 1), m(1, 2), m(1, 3),
                       m(2, 0), m(2, 1), m(2, 2), m(2, 3));
        // The last argument asks for the geometry to be copied, so the moved face does not share
        // it with the input region.
        const TopoDS_Shape moved =
            BRepBuilderAPI_Transform(region.Internals().face, trsf, true).Shape();
        if (auto result = solid_face_steps::FaceRegion(TopoDS::Face(moved)))
            return std::move(*result);
    } catch (const Standard_Failure&) {
    }
    return Error{Status::InvalidInput, L"the region cannot follow the matrix"};
}

}  // namespace solid_kernel
}  // namespace host
