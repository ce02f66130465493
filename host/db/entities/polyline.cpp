// Polyline: vertex editing, geometry through its bulge path, transformation, splitting and DXF
// fields (LWPOLYLINE: one group 10 per vertex followed by its 40, 41 and 42).
#include "host/db/entities/polyline.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/db/dxf_fields.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/bulge_path.h"
#include "host/db/entities/curve_support.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/polyline2d.h"
#include "host/geom/matrix.h"

namespace host {

// Stores 2D vertices with bulges in a plane given by a normal and an elevation, and answers curve
// questions by building a BulgePath from them. Widths sit in a second list that is either empty or
// exactly as long as the vertex list; InsertVertex, PutWidths and RemoveVertexAt keep it so.
// Public editing methods test their arguments first, ask PrepareToModify next and write last.
// Curve parameters count segments, so the whole part selects a segment and the fraction a place
// along it; SplitAtParams depends on this.
Polyline::~Polyline() = default;

const ClassInfo& Polyline::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbPolyline", L"LWPOLYLINE", &Curve::Type(), &CreateInstance<Polyline>});
    return info;
}

std::unique_ptr<DbObject> Polyline::Clone() const
{
    return std::unique_ptr<DbObject>(new Polyline(*this));
}

// Keeps m_widths empty while there are no widths to record. The first pair that is not zero
// creates an entry for every vertex, so the vertex at index must already be in m_vertices when
// this is called.
void Polyline::PutWidths(std::size_t index, Widths widths)
{
    if (m_widths.empty()) {
        if (widths.start == 0.0 && widths.end == 0.0)
            return;
        m_widths.resize(m_vertices.size());
    }
    m_widths[index] = widths;
}

// Does the insertion without checking the index or calling PrepareToModify; that is left to the
// callers. SplitAtParams uses it on pieces that are still being built.
void Polyline::InsertVertex(std::size_t index, const Vertex& vertex, Widths widths)
{
    m_vertices.insert(m_vertices.begin() + static_cast<std::ptrdiff_t>(index), vertex);
    // A placeholder goes in first. Without it PutWidths would overwrite the widths of the vertex
    // that just moved up by one.
    if (!m_widths.empty())
        m_widths.insert(m_widths.begin() + static_cast<std::ptrdiff_t>(index), Widths{});
    PutWidths(index, widths);
}

Status Polyline::AddVertexAt(int index, const Point2d& point, double bulge, double startWidth,
                             double endWidth)
{
    // An index equal to the vertex count appends, so three vertices accept 0 to 3. A bulge is the
    // tangent of a quarter of the arc's angle, and an infinite one would describe no usable arc.
    if (index < 0 || index > NumVerts() || startWidth < 0.0 || endWidth < 0.0 ||
        !std::isfinite(bulge))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    InsertVertex(static_cast<std::size_t>(index), Vertex{point, bulge}, {startWidth, endWidth});
    return Status::Ok;
}

Status Polyline::RemoveVertexAt(int index)
{
    if (!IsIndexValid(index))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_vertices.erase(m_vertices.begin() + index);
    // The entry goes with its vertex; otherwise later vertices would take over their neighbours'
    // widths.
    if (!m_widths.empty())
        m_widths.erase(m_widths.begin() + index);
    return Status::Ok;
}

Result<Point3d> Polyline::PointAt(int index) const
{
    if (!IsIndexValid(index))
        return Status::InvalidInput;
    const Point2d& p = m_vertices[index].point;
    // The elevation is the height along the normal, so it serves as z in plane coordinates before
    // the point is turned into world space.
    return Matrix3d::PlaneToWorld(m_normal) * Point3d(p.x, p.y, m_elevation);
}

Result<Point2d> Polyline::Point2dAt(int index) const
{
    if (!IsIndexValid(index))
        return Status::InvalidInput;
    return m_vertices[index].point;
}

Status Polyline::SetPointAt(int index, const Point2d& point)
{
    if (!IsIndexValid(index))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_vertices[index].point = point;
    return Status::Ok;
}

Result<double> Polyline::BulgeAt(int index) const
{
    if (!IsIndexValid(index))
        return Status::InvalidInput;
    return m_vertices[index].bulge;
}

Status Polyline::SetBulgeAt(int index, double bulge)
{
    if (!IsIndexValid(index) || !std::isfinite(bulge))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_vertices[index].bulge = bulge;
    return Status::Ok;
}

Result<double> Polyline::StartWidthAt(int index) const
{
    if (!IsIndexValid(index))
        return Status::InvalidInput;
    return WidthsOf(static_cast<std::size_t>(index)).start;
}

Result<double> Polyline::EndWidthAt(int index) const
{
    if (!IsIndexValid(index))
        return Status::InvalidInput;
    return WidthsOf(static_cast<std::size_t>(index)).end;
}

Status Polyline::SetWidthsAt(int index, double startWidth, double endWidth)
{
    if (!IsIndexValid(index) || startWidth < 0.0 || endWidth < 0.0)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    PutWidths(static_cast<std::size_t>(index), {startWidth, endWidth});
    return Status::Ok;
}

Polyline::SegType Polyline::SegmentType(int index) const
{
    if (!IsIndexValid(index))
        return SegType::Empty;
    if (NumVerts() == 1)
        return SegType::Point;
    // The last vertex of an open polyline starts no segment.
    if (index == NumVerts() - 1 && !m_closed)
        return SegType::Empty;
    const Vertex& a = m_vertices[index];
    // The remainder joins the last vertex of a closed polyline to the first: with four vertices,
    // index 3 pairs with 0.
    const Vertex& b = m_vertices[(index + 1) % NumVerts()];
    // Tested before the bulge, so a segment whose ends meet is Coincident even when its bulge is
    // not zero.
    if (a.point.IsEqualTo(b.point))
        return SegType::Coincident;
    return a.bulge != 0.0 ? SegType::Arc : SegType::Line;
}

Status Polyline::SetClosed(bool closed)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_closed = closed;
    return Status::Ok;
}

Status Polyline::SetElevation(double elevation)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_elevation = elevation;
    return Status::Ok;
}

Status Polyline::SetNormal(const Vector3d& normal)
{
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_normal = normal.Normal();
    return Status::Ok;
}

Status Polyline::SetThickness(double thickness)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_thickness = thickness;
    return Status::Ok;
}

Status Polyline::SetConstantWidth(double width)
{
    // Written as a negation so that NaN is refused too; width < 0.0 would let it through.
    if (!(width >= 0.0))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_constantWidth = width;
    // Individual widths give way to the constant one, and the list returns to its empty form.
    m_widths.clear();
    return Status::Ok;
}

// Copies the vertices into a new path on every call and caches nothing, so no edit can leave a
// stale path behind. Methods that need several answers should hold on to one path, as ParamAtPoint
// does.
geometry::BulgePath Polyline::MakePath() const
{
    std::vector<geometry::PathVertex> path;
    path.reserve(m_vertices.size());
    for (const Vertex& v : m_vertices)
        path.push_back({v.point, v.bulge});
    return geometry::BulgePath(std::move(path), m_closed, m_elevation, m_normal);
}

double Polyline::Length() const
{
    return MakePath().Length();
}

Status Polyline::ConvertFrom(const Polyline2d& source)
{
    // Other kinds are turned away before the present vertices are cleared.
    if (source.PolyType() != Polyline2d::PolyType2d::Simple)
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_vertices.clear();
    m_widths.clear();
    // Only x and y are taken from a vertex; the height of the whole polyline comes from the
    // source's elevation below.
    for (const Vertex2d& v : source.Vertices())
        InsertVertex(m_vertices.size(), Vertex{Point2d(v.position.x, v.position.y), v.bulge},
                     {v.startWidth, v.endWidth});
    m_closed = source.IsClosed();
    m_elevation = source.Elevation();
    m_normal = source.Normal();
    m_thickness = source.Thickness();
    // One number can stand for the default widths if start and end agree: 2 and 2 give 2, while 2
    // and 3 give 0.
    m_constantWidth = source.DefaultStartWidth() == source.DefaultEndWidth()
                          ? source.DefaultStartWidth()
                          : 0.0;
    geometry::CopyEntityProperties(source, *this);
    return Status::Ok;
}

Result<Extents3d> Polyline::GeomExtents() const
{
    if (m_vertices.empty())
        return Status::NullExtents;
    Extents3d box = MakePath().Extents();
    if (m_thickness != 0.0) {
        // The second box is the flat one shifted along the normal. With normal Z, elevation 0 and
        // thickness 5, the result reaches from z = 0 to z = 5.
        const Vector3d lift = m_normal * m_thickness;
        box.AddExtents(Extents3d(box.Min() + lift, box.Max() + lift));
    }
    return box;
}

// Works out the new plane first, then carries each vertex from the old plane through world space
// into the new one. Everything that can refuse the matrix comes before the first write.
Status Polyline::TransformBy(const Matrix3d& m)
{
    auto mapping = geometry::MapPlane(m, m_normal);
    // Bulges stand for circular arcs and a width has a single scale, so neither survives a matrix
    // that stretches the plane unevenly. This decides whether the fallback for straight segments
    // may be used.
    bool hasCurvesOrWidths = m_constantWidth != 0.0;
    for (const Vertex& v : m_vertices)
        hasCurvesOrWidths = hasCurvesOrWidths || v.bulge != 0.0;
    for (const Widths& w : m_widths)
        hasCurvesOrWidths = hasCurvesOrWidths || w.start != 0.0 || w.end != 0.0;
    // Built from the old normal, and needed until every vertex has been moved.
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(m_normal);
    Vector3d newNormal;
    double widthScale = 1.0;
    bool mirrored = false;
    if (mapping) {
        newNormal = mapping->normal;
        widthScale = mapping->scale;
        mirrored = mapping->mirrored;
    } else {
        // Straight segments survive any matrix that keeps the plane a plane.
        const Vector3d n = (m * (toWorld * Vector3d::kXAxis))
                               .CrossProduct(m * (toWorld * Vector3d::kYAxis));
        // The cross product has no length when the matrix squashes the plane into a line or a
        // point, which leaves no normal to compute.
        if (hasCurvesOrWidths || n.IsZeroLength())
            return Status::NotApplicable;
        newNormal = n.Normal();
        // Puts the new normal on the side to which the matrix sends the old one. Scaling by (2,
        // -1, 1) with normal Z gives the cross product (0, 0, -2), while Z itself stays Z; the
        // product is negative, so the normal is turned back to Z.
        if (newNormal.DotProduct(m * m_normal) < 0.0) {
            newNormal = -newNormal;
            mirrored = true;
        }
    }
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    const Matrix3d toPlane = Matrix3d::WorldToPlane(newNormal);
    // Collected in a local because the loop still needs the old m_elevation for each remaining
    // vertex.
    double elevation = m_elevation;
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        Vertex& v = m_vertices[i];
        const Point3d moved =
            toPlane * (m * (toWorld * Point3d(v.point.x, v.point.y, m_elevation)));
        v.point = Point2d(moved.x, moved.y);
        // All vertices lie in one plane, so they share the same height in the new one and the
        // first can supply it.
        if (i == 0)
            elevation = moved.z;
        // Mirroring reverses the direction in which an arc turns: a half circle with bulge 1
        // becomes one with bulge -1.
        if (mirrored)
            v.bulge = -v.bulge;
    }
    for (Widths& w : m_widths) {
        w.start *= widthScale;
        w.end *= widthScale;
    }
    // With no vertex to measure, the plane's own origin is carried through the same steps.
    if (m_vertices.empty())
        elevation = (toPlane * (m * (toWorld * Point3d(0, 0, m_elevation)))).z;
    // Uses the old normal and therefore has to run before m_normal is replaced. Scaling everything
    // by 3 turns thickness 2 into 6, and a matrix that sends the normal to the far side of the new
    // one changes the sign.
    m_thickness *= (m * m_normal).DotProduct(newNormal);
    m_constantWidth *= widthScale;
    m_elevation = elevation;
    m_normal = newNormal;
    return Status::Ok;
}

Status Polyline::Explode(std::vector<std::unique_ptr<Entity>>& parts) const
{
    MakePath().Explode(*this, m_thickness, parts);
    return Status::Ok;
}

bool Polyline::IsClosed() const { return m_closed; }

Result<double> Polyline::StartParam() const
{
    if (m_vertices.empty())
        return Status::InvalidInput;
    return 0.0;
}

Result<double> Polyline::EndParam() const
{
    if (m_vertices.empty())
        return Status::InvalidInput;
    return MakePath().EndParam();
}

Result<Point3d> Polyline::StartPoint() const { return PointAt(0); }

Result<Point3d> Polyline::EndPoint() const
{
    if (m_vertices.empty())
        return Status::InvalidInput;
    // A closed curve ends where it began, at vertex 0 and not at the last vertex.
    return m_closed ? PointAt(0) : PointAt(NumVerts() - 1);
}

Result<Point3d> Polyline::PointAtParam(double param) const
{
    if (m_vertices.empty() || !geometry::IsParamWithin(param, 0.0, MakePath().EndParam()))
        return Status::InvalidInput;
    return MakePath().PointAtParam(param);
}

Result<double> Polyline::ParamAtPoint(const Point3d& point) const
{
    if (m_vertices.empty())
        return Status::InvalidInput;
    const geometry::BulgePath path = MakePath();
    const double param = path.ClosestParam(point);
    // ClosestParam finds the nearest place for any point, even one far from the curve. Comparing
    // that place with the given point turns the search into a test for lying on the curve.
    if (!path.PointAtParam(param).IsEqualTo(point))
        return Status::InvalidInput;
    return param;
}

Result<double> Polyline::DistAtParam(double param) const
{
    if (m_vertices.empty() || !geometry::IsParamWithin(param, 0.0, MakePath().EndParam()))
        return Status::InvalidInput;
    return MakePath().DistAtParam(param);
}

Result<double> Polyline::ParamAtDist(double dist) const
{
    if (m_vertices.empty())
        return Status::InvalidInput;
    const geometry::BulgePath path = MakePath();
    // The limit and the lookup use the same path, so the distance is checked against the length it
    // will be measured on.
    if (!geometry::IsParamWithin(dist, 0.0, path.Length()))
        return Status::InvalidInput;
    return path.ParamAtDist(dist);
}

Result<Vector3d> Polyline::FirstDeriv(double param) const
{
    if (m_vertices.empty() || !geometry::IsParamWithin(param, 0.0, MakePath().EndParam()))
        return Status::InvalidInput;
    return MakePath().DerivAt(param);
}

// The unnamed flag is ignored; the search covers the path as it stands.
Result<Point3d> Polyline::ClosestPointTo(const Point3d& point, bool) const
{
    if (m_vertices.empty())
        return Status::InvalidInput;
    const geometry::BulgePath path = MakePath();
    return path.PointAtParam(path.ClosestParam(point));
}

Result<Point3d> Polyline::ClosestPointTo(const Point3d& point, const Vector3d& along,
                                         bool extend) const
{
    if (m_vertices.empty())
        return Status::InvalidInput;
    // Moves the point along the given direction into the polyline's plane. The nearest place is
    // then measured from that projected point, not from the original one, and a failed projection
    // passes its status on.
    auto projected = geometry::ProjectAlongToElevation(point, m_normal, m_elevation, along);
    if (!projected)
        return projected.status();
    return ClosestPointTo(*projected, extend);
}

// Turns the parameters into an ordered list of cuts and builds one open polyline between each
// neighbouring pair, so the list yields one piece fewer than it has entries. The original is not
// changed.
Status Polyline::SplitAtParams(const std::vector<double>& params,
                               std::vector<std::unique_ptr<Entity>>& parts) const
{
    if (m_vertices.empty())
        return Status::InvalidInput;
    const geometry::BulgePath path = MakePath();
    const double end = path.EndParam();
    const double tol = GetTolerance().equalVector * 100;
    const std::vector<double> cuts = geometry::SplitBounds(params, 0.0, end, tol, m_closed);
    const int count = path.SegmentCount();
    auto vertexAt = [&](double param) {
        // Parameters past the end of a closed path come round again.
        const double p = m_closed && param >= end - tol ? param - end : param;
        // At the end of an open path with three segments, parameter 3 would select segment 3,
        // which does not exist. The clamp gives segment 2, and 3 - 2 = 1 then addresses its far
        // end.
        const int index = std::clamp(static_cast<int>(std::floor(p)), 0, count - 1);
        const geometry::BulgeSegment seg = path.Segment(index);
        return std::pair{seg.At(p - index), index};
    };
    for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
        // Cloning brings along the normal, elevation, thickness and constant width; the vertices,
        // widths and closed flag are then reset for the piece.
        auto piece = geometry::CloneAs(*this);
        piece->m_vertices.clear();
        piece->m_widths.clear();
        piece->m_closed = false;
        const double from = cuts[c];
        const double to = cuts[c + 1];
        // Walk segment by segment from "from" to "to", trimming the bulge of partial arcs.
        double p = from;
        // The tolerance stops the walk once it is practically at the end, which avoids a last
        // segment of almost no length.
        while (p < to - tol) {
            // Adding the tolerance lets a parameter just short of a whole number count as the
            // start of the next segment. On a closed path the remainder wraps, so with four
            // segments 4.5 falls in segment 0.
            const int segIndex = static_cast<int>(std::floor(p + tol)) % count;
            // Left unwrapped so that fractions stay right: for 4.5 the start is 4 and the fraction
            // 0.5.
            const double segStartParam = std::floor(p + tol);
            // Stops at the next vertex or at the cut. Going from 0.5 to 2.25, the steps end at 1,
            // 2 and 2.25, and the fractions run 0.5 to 1, 0 to 1 and 0 to 0.25.
            const double stop = std::min(to, segStartParam + 1.0);
            const geometry::BulgeSegment seg = path.Segment(segIndex);
            const double f0 = std::clamp(p - segStartParam, 0.0, 1.0);
            const double f1 = std::clamp(stop - segStartParam, 0.0, 1.0);
            const Widths source = WidthsOf(static_cast<std::size_t>(segIndex));
            Vertex v;
            v.point = seg.At(f0);
            // Recomputed from the remaining angle because the tangent is not linear. Half of a
            // half circle sweeps 90 degrees and gets tan(22.5 degrees), about 0.414, not half of
            // the bulge 1.
            v.bulge = seg.isArc ? std::tan(seg.sweepRad * (f1 - f0) / 4.0) : 0.0;
            // Widths taper linearly along the segment.
            const double w0 = source.start;
            const double w1 = source.end;
            // For widths from 0 to 4, the stretch from 0.25 to 0.5 runs from 1 to 2.
            piece->InsertVertex(piece->m_vertices.size(), v,
                                {w0 + (w1 - w0) * f0, w0 + (w1 - w0) * f1});
            p = stop;
        }
        // The loop adds the start of each stretch, so the end of the last one is still missing. It
        // starts no segment in an open piece and needs neither bulge nor widths.
        Vertex last;
        last.point = vertexAt(to).first;
        piece->InsertVertex(piece->m_vertices.size(), last, {});
        parts.push_back(std::move(piece));
    }
    return Status::Ok;
}

Result<double> Polyline::Area() const
{
    if (m_vertices.size() < 2)
        return Status::InvalidInput;
    // The signed area depends on the direction in which the vertices run; the absolute value
    // removes that.
    return std::abs(MakePath().SignedArea());
}

namespace {

constexpr int kLwClosed = 1;
constexpr int kLwLinetypeGenerated = 128;

}  // namespace

template <>
struct DxfFields<Polyline> {
    // Vertex points are 2D (groups 10 and 20 only) in the plane's coordinates, each followed by
    // its widths (40, 41) and bulge (42) when they are not zero.
    static void AppendVertices(const Polyline& p, CodedList& out)
    {
        for (std::size_t i = 0; i < p.m_vertices.size(); ++i) {
            const Polyline::Vertex& v = p.m_vertices[i];
            out.push_back({10, Point3d(v.point.x, v.point.y, 0.0)});
            // If either width is set, both are written as a pair. Skipped zeros lose nothing,
            // since ReadVertices leaves the default entry in place.
            if (const Polyline::Widths w = p.WidthsOf(i); w.start != 0.0 || w.end != 0.0) {
                out.push_back({40, w.start});
                out.push_back({41, w.end});
            }
            if (v.bulge != 0.0)
                out.push_back({42, v.bulge});
        }
    }

    // Groups 40, 41 and 42 belong to the vertex whose group 10 came last; a group 90 must count
    // the vertices.
    static Status ReadVertices(Polyline& p, const DxfSection& section)
    {
        // Sized once from the points: grown a vertex at a time, a drawing's many short
        // polylines would each allocate several times over.
        std::size_t points = 0;
        for (const CodedValue& g : section)
            points += g.code == 10 ? 1 : 0;
        std::vector<Polyline::Vertex> vertices;
        vertices.reserve(points);
        std::vector<Polyline::Widths> widths;  // one per vertex once any is not zero
        std::optional<std::int32_t> count;
        for (const CodedValue& g : section) {
            switch (g.code) {
            case 10:
                if (auto at = PointOf(g.value))
                    vertices.push_back(Polyline::Vertex{Point2d(at->x, at->y)});
                else
                    return Status::InvalidInput;
                // Once the width list exists it grows with every vertex, so that back() in both
                // lists refers to the same one.
                if (!widths.empty())
                    widths.emplace_back();
                break;
            case 40:
            case 41:
            case 42: {
                auto value = RealOf(g.value);
                // A width or bulge before the first group 10 has no vertex to belong to, and
                // back() on an empty list would be undefined.
                if (!value || vertices.empty())
                    return Status::InvalidInput;
                if (g.code == 42) {
                    vertices.back().bulge = *value;
                    break;
                }
                // Zero widths do not create the list. If the third vertex brings the first width
                // that counts, three entries are made at once, the earlier two with default
                // values.
                if (widths.empty() && *value != 0.0) {
                    widths.reserve(points);
                    widths.resize(vertices.size());
                }
                if (!widths.empty())
                    (g.code == 40 ? widths.back().start : widths.back().end) = *value;
                break;
            }
            case 90:
                // Once a count is held, further groups 90 are ignored.
                if (!count)
                    count = IntOf(g.value);
                break;
            default:
                break;
            }
        }
        // A missing count is accepted; one that disagrees with the points refuses the record.
        if (count && *count != static_cast<int>(vertices.size()))
            return Status::InvalidInput;
        // Both lists were built in locals, so a refusal above leaves the polyline's previous
        // vertices and widths in place.
        p.m_vertices = std::move(vertices);
        p.m_widths = std::move(widths);
        return Status::Ok;
    }

    static constexpr auto kTable = dxf_fields::Table<Polyline>(
        L"AcDbPolyline",
        // The vertex count, checked against the vertices when those are read.
        dxf_fields::Groups(
            [](const Polyline& p, CodedList& out) {
                out.push_back({90, static_cast<std::int32_t>(p.m_vertices.size())});
            },
            [](Polyline&, const DxfSection&) { return Status::Ok; }),
        dxf_fields::Int16(
            70,
            [](const Polyline& p) {
                // A closed polyline with m_plinegen set writes 1 + 128 = 129; other bits are not
                // kept when reading.
                return (p.m_closed ? kLwClosed : 0) | (p.m_plinegen ? kLwLinetypeGenerated : 0);
            },
            [](Polyline& p, std::int32_t flags) {
                p.m_closed = (flags & kLwClosed) != 0;
                p.m_plinegen = (flags & kLwLinetypeGenerated) != 0;
                return true;
            }),
        dxf_fields::Real(43, &Polyline::m_constantWidth),
        dxf_fields::Real(38, &Polyline::m_elevation).WrittenUnless(0.0),
        dxf_fields::Real(39, &Polyline::m_thickness).WrittenUnless(0.0),
        dxf_fields::Groups(&AppendVertices, &ReadVertices),
        dxf_fields::Normal(210, &Polyline::m_normal));
};

void Polyline::AppendDxfFields(CodedList& out) const
{
    Curve::AppendDxfFields(out);
    DxfFields<Polyline>::kTable.Append(*this, out);
}

Status Polyline::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Curve::ReadDxfFields(record); s != Status::Ok)
        return s;
    // Without the section the polyline stays as it is.
    const DxfSection section = record.Section(DxfFields<Polyline>::kTable.Marker());
    if (!section.IsPresent())
        return Status::Ok;
    return DxfFields<Polyline>::kTable.ReadSection(*this, section);
}

}  // namespace host
