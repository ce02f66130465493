// Polyline3d: vertex editing, straight-segment geometry, transformation, and the DXF fields of
// the POLYLINE record and of each VERTEX record.
#include "host/db/entities/polyline3d.h"

#include <algorithm>
#include <cmath>

#include "host/db/dxf_fields.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/curve_support.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/line.h"

namespace host {

namespace {

// Treats the vertices as a chain of straight segments and answers curve queries from that chain.
// DrawnPoints builds it by leaving out control vertices and repeating the first point when closed;
// lengths, parameters, nearest points, explode and split work on its result, so a parameter counts
// drawn points, not positions in m_vertices. The DXF side rests on two field tables, one for the
// POLYLINE record and one for a VERTEX record, used both to write and to read. Vertices are read
// one record per call and appended, so the calls must follow the order of the records.
constexpr int kPoly3dClosed = 1;
constexpr int kPoly3dSplineFit = 4;
constexpr int kPoly3d = 8;
// Vertex flags are a separate set from the polyline's: 8 marks a 3D polyline in the POLYLINE
// record's group 70 but a spline-fit vertex in a VERTEX record's.
constexpr int kVertex3dSplineFit = 8;
constexpr int kVertex3dSplineControl = 16;
constexpr int kVertex3d = 32;

// The nearest point of segment a-b to p, as a fraction of the segment.
double SegmentFraction(const Point3d& a, const Point3d& b, const Point3d& p)
{
    const Vector3d d = b - a;
    const double len2 = d.LengthSqrd();
    // Projects p onto the segment and clamps to its ends. From (0,0,0) to (10,0,0) with p at
    // (4,3,0) this is 40 / 100 = 0.4. Coincident ends give 0, which avoids dividing by zero.
    return len2 == 0.0 ? 0.0 : std::clamp((p - a).DotProduct(d) / len2, 0.0, 1.0);
}

// The fraction of segment a-b nearest to the line through p along unit dir.
double SegmentFractionToLine(const Point3d& a, const Point3d& b, const Point3d& p,
                             const Vector3d& dir)
{
    // Distances measured across dir: drop the component along it and solve in that plane.
    auto flat = [&](const Vector3d& v) { return v - dir * v.DotProduct(dir); };
    const Vector3d d = flat(b - a);
    const double len2 = d.LengthSqrd();
    // A segment parallel to dir flattens to nothing; all its points are then equally far from the
    // line, and its start is taken.
    return len2 == 0.0 ? 0.0 : std::clamp(flat(p - a).DotProduct(d) / len2, 0.0, 1.0);
}

}  // namespace

Polyline3d::Polyline3d(const std::vector<Point3d>& points, bool closed)
{
    m_closed = closed;
    for (const Point3d& p : points)
        m_vertices.push_back(Vertex3d{p, Vertex3dKind::Simple, {}});
}

Polyline3d::~Polyline3d() = default;

const ClassInfo& Polyline3d::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDb3dPolyline", L"POLYLINE", &Curve::Type(), &CreateInstance<Polyline3d>});
    return info;
}

std::unique_ptr<DbObject> Polyline3d::Clone() const
{
    // The copy constructor is private, so std::make_unique cannot reach it.
    auto copy = std::unique_ptr<Polyline3d>(new Polyline3d(*this));
    // The copied vertices still carry the source's VERTEX handles, which must not name the records
    // of two polylines.
    copy->ForgetRecordHandles();
    return copy;
}

Status Polyline3d::SetPolyType(PolyType3d type)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_polyType = type;
    return Status::Ok;
}

// The single source of the segment chain: points[i] to points[i + 1] is segment i. Three drawn
// vertices give two segments when open, and three when closed because the first point is repeated
// at the end. The result is a fresh vector, so callers keep it in a local while looping.
std::vector<Point3d> Polyline3d::DrawnPoints() const
{
    std::vector<Point3d> points;
    for (const Vertex3d& v : m_vertices) {
        if (v.kind != Vertex3dKind::Control)
            points.push_back(v.position);
    }
    // A lone point is not repeated, so it yields no segment even when the polyline is closed.
    if (m_closed && points.size() > 1)
        points.push_back(points.front());
    return points;
}

int Polyline3d::SegmentCount() const
{
    return std::max(0, static_cast<int>(DrawnPoints().size()) - 1);
}

double Polyline3d::Length() const
{
    const std::vector<Point3d> points = DrawnPoints();
    double total = 0.0;
    // Written as i + 1 < size because size() - 1 would wrap around to a huge unsigned value for an
    // empty list.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        total += points[i].DistanceTo(points[i + 1]);
    return total;
}

Result<Extents3d> Polyline3d::GeomExtents() const
{
    return geometry::PointsExtents(DrawnPoints());
}

Status Polyline3d::TransformBy(const Matrix3d& m)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Control vertices move too, so the spline frame stays with the drawn vertices.
    for (Vertex3d& v : m_vertices)
        v.position = m * v.position;
    return Status::Ok;
}

Status Polyline3d::Explode(std::vector<std::unique_ptr<Entity>>& parts) const
{
    const std::vector<Point3d> points = DrawnPoints();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Coincident neighbours produce no line, so there can be fewer parts than segments.
        if (points[i].IsEqualTo(points[i + 1]))
            continue;
        auto line = std::make_unique<Line>(points[i], points[i + 1]);
        geometry::CopyEntityProperties(*this, *line);
        parts.push_back(std::move(line));
    }
    return Status::Ok;
}

Result<double> Polyline3d::StartParam() const
{
    if (SegmentCount() == 0)
        return Status::InvalidInput;
    return 0.0;
}

Result<double> Polyline3d::EndParam() const
{
    if (SegmentCount() == 0)
        return Status::InvalidInput;
    // Each segment spans one unit of parameter whatever its length, so the end parameter equals
    // the segment count.
    return static_cast<double>(SegmentCount());
}

Result<Point3d> Polyline3d::StartPoint() const
{
    if (SegmentCount() == 0)
        return Status::InvalidInput;
    return DrawnPoints().front();
}

Result<Point3d> Polyline3d::EndPoint() const
{
    if (SegmentCount() == 0)
        return Status::InvalidInput;
    return DrawnPoints().back();
}

Result<Point3d> Polyline3d::PointAtParam(double param) const
{
    const int count = SegmentCount();
    if (count == 0 || !geometry::IsParamWithin(param, 0.0, count))
        return Status::InvalidInput;
    const std::vector<Point3d> points = DrawnPoints();
    // The end parameter belongs to the last segment: with three segments, 3.0 floors to 3, is
    // clamped to 2, and the fraction 1 then gives points[3].
    const int i = std::clamp(static_cast<int>(std::floor(param)), 0, count - 1);
    return points[i] + (points[i + 1] - points[i]) * std::clamp(param - i, 0.0, 1.0);
}

Result<double> Polyline3d::ParamAtPoint(const Point3d& point) const
{
    const std::vector<Point3d> points = DrawnPoints();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double f = SegmentFraction(points[i], points[i + 1], point);
        // The first match wins, so the start point of a closed polyline gives 0 rather than the
        // end parameter, and a crossing gives its lower parameter.
        if ((points[i] + (points[i + 1] - points[i]) * f).IsEqualTo(point))
            return i + f;
    }
    return Status::InvalidInput;
}

Result<double> Polyline3d::DistAtParam(double param) const
{
    const int count = SegmentCount();
    if (count == 0 || !geometry::IsParamWithin(param, 0.0, count))
        return Status::InvalidInput;
    const std::vector<Point3d> points = DrawnPoints();
    double total = 0.0;
    for (int i = 0; i < count; ++i) {
        const double length = points[i].DistanceTo(points[i + 1]);
        // With lengths 3 and 4, parameter 1.5 passes the first segment and returns 3 + 4 * 0.5 =
        // 5. The last segment also takes the end parameter itself, which is not below i + 1.
        if (param < i + 1 || i == count - 1)
            return total + length * std::clamp(param - i, 0.0, 1.0);
        total += length;
    }
    return total;
}

Result<double> Polyline3d::ParamAtDist(double dist) const
{
    const int count = SegmentCount();
    if (count == 0 || !geometry::IsParamWithin(dist, 0.0, Length()))
        return Status::InvalidInput;
    const std::vector<Point3d> points = DrawnPoints();
    double walked = 0.0;
    for (int i = 0; i < count; ++i) {
        const double length = points[i].DistanceTo(points[i + 1]);
        // The inverse of DistAtParam: with lengths 3 and 4, distance 5 gives 1 + (5 - 3) / 4 =
        // 1.5. Taking the last segment regardless absorbs rounding in the summed lengths, and a
        // zero-length segment gives fraction 0 instead of a division by zero.
        if (dist <= walked + length || i == count - 1)
            return i + (length > 0.0 ? std::clamp((dist - walked) / length, 0.0, 1.0) : 0.0);
        walked += length;
    }
    return static_cast<double>(count);
}

Result<Vector3d> Polyline3d::FirstDeriv(double param) const
{
    const int count = SegmentCount();
    if (count == 0 || !geometry::IsParamWithin(param, 0.0, count))
        return Status::InvalidInput;
    const std::vector<Point3d> points = DrawnPoints();
    const int i = std::clamp(static_cast<int>(std::floor(param)), 0, count - 1);
    // The derivative is per unit of parameter, so its length is the segment's length. At an inner
    // vertex it is that of the segment that starts there; at the end parameter, that of the last
    // segment.
    return points[i + 1] - points[i];
}

Result<Point3d> Polyline3d::ClosestPointTo(const Point3d& point, bool) const
{
    const std::vector<Point3d> points = DrawnPoints();
    if (points.empty())
        return Status::InvalidInput;
    // Starting from the first point lets a polyline with one drawn vertex return that vertex. The
    // extend argument has no effect here.
    Point3d best = points.front();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point3d candidate = points[i] + (points[i + 1] - points[i]) *
                                                  SegmentFraction(points[i], points[i + 1], point);
        if (point.DistanceTo(candidate) < point.DistanceTo(best))
            best = candidate;
    }
    return best;
}

Result<Point3d> Polyline3d::ClosestPointTo(const Point3d& point, const Vector3d& along,
                                           bool) const
{
    const std::vector<Point3d> points = DrawnPoints();
    if (points.empty())
        return Status::InvalidInput;
    if (along.IsZeroLength())
        return Status::InvalidInput;
    const Vector3d dir = along.Normal();
    // The distance from q to the line through point along dir; candidates are compared by this,
    // not by their distance to point.
    auto across = [&](const Point3d& q) {
        const Vector3d v = q - point;
        return (v - dir * v.DotProduct(dir)).Length();
    };
    Point3d best = points.front();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double f = SegmentFractionToLine(points[i], points[i + 1], point, dir);
        const Point3d candidate = points[i] + (points[i + 1] - points[i]) * f;
        if (across(candidate) < across(best))
            best = candidate;
    }
    return best;
}

Status Polyline3d::SplitAtParams(const std::vector<double>& params,
                                 std::vector<std::unique_ptr<Entity>>& parts) const
{
    const int count = SegmentCount();
    if (count == 0)
        return Status::InvalidInput;
    const double end = count;
    const double tol = 1e-10;
    const std::vector<double> cuts = geometry::SplitBounds(params, 0.0, end, tol, m_closed);
    const std::vector<Point3d> points = DrawnPoints();
    auto at = [&](double p) {
        // On a closed polyline a cut may lie past the end and wraps to the start: with four
        // segments, 5.5 is read as 1.5. The end itself is not wrapped, as it already maps to the
        // repeated first point.
        if (p > end + tol)
            p -= end;
        const int i = std::clamp(static_cast<int>(std::floor(p)), 0, count - 1);
        return points[i] + (points[i + 1] - points[i]) * std::clamp(p - i, 0.0, 1.0);
    };
    for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
        // Cloning carries over the entity's properties; the vertices, closed flag and fit kind are
        // then replaced, since a piece is an open, simple polyline.
        auto piece = geometry::CloneAs(*this);
        piece->m_vertices.clear();
        piece->m_closed = false;
        piece->m_polyType = PolyType3d::Simple;
        piece->m_vertices.push_back(Vertex3d{at(cuts[c]), Vertex3dKind::Simple, {}});
        // Adds the vertices strictly between the two cuts. For cuts 1.5 and 3, k starts at 2 and
        // stops before 3, giving points at 1.5, 2 and 3. The tolerance keeps a cut that falls on a
        // vertex from adding that vertex twice.
        for (double k = std::floor(cuts[c] + tol) + 1; k < cuts[c + 1] - tol; k += 1.0)
            piece->m_vertices.push_back(Vertex3d{at(k), Vertex3dKind::Simple, {}});
        piece->m_vertices.push_back(Vertex3d{at(cuts[c + 1]), Vertex3dKind::Simple, {}});
        parts.push_back(std::move(piece));
    }
    return Status::Ok;
}

template <>
struct DxfFields<Polyline3d> {
    using PolyType3d = Polyline3d::PolyType3d;

    static bool IsSplineFit(const Polyline3d& p) { return p.m_polyType != PolyType3d::Simple; }

    static constexpr auto kTable = dxf_fields::Table<Polyline3d>(
        L"AcDb3dPolyline",
        // Announces the VERTEX records that follow (older readers need it).
        dxf_fields::Fixed16(66, 1), dxf_fields::FixedPoint(10, Point3d()),
        // A spline fit reads as cubic until group 75 says otherwise.
        dxf_fields::Int16(
            70,
            [](const Polyline3d& p) {
                // A closed quadratic spline fit is written as 8 + 1 + 4 = 13; the quadratic part
                // is told only by group 75.
                return kPoly3d | (p.m_closed ? kPoly3dClosed : 0) |
                       (IsSplineFit(p) ? kPoly3dSplineFit : 0);
            },
            [](Polyline3d& p, std::int32_t flags) {
                p.m_closed = (flags & kPoly3dClosed) != 0;
                p.m_polyType =
                    (flags & kPoly3dSplineFit) ? PolyType3d::CubicSpline : PolyType3d::Simple;
                return true;
            }),
        // The spline's kind: 5 quadratic, 6 cubic.
        dxf_fields::Int16(
            75,
            [](const Polyline3d& p) { return p.m_polyType == PolyType3d::QuadSpline ? 5 : 6; },
            [](Polyline3d& p, std::int32_t kind) {
                // Depends on group 70 having been applied already: that setter overwrites
                // m_polyType, and without its spline flag the kind is ignored. Any value other
                // than 5 counts as cubic.
                if (IsSplineFit(p))
                    p.m_polyType = kind == 5 ? PolyType3d::QuadSpline : PolyType3d::CubicSpline;
                return true;
            })
            .WrittenWhen(&IsSplineFit));
};

void Polyline3d::AppendDxfFields(CodedList& out) const
{
    Curve::AppendDxfFields(out);
    DxfFields<Polyline3d>::kTable.Append(*this, out);
}

Status Polyline3d::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Curve::ReadDxfFields(record); s != Status::Ok)
        return s;
    return DxfFields<Polyline3d>::kTable.Read(*this, record);
}

// A VERTEX record's own section; the {100 AcDbVertex} before it is written separately.
template <>
struct DxfFields<Vertex3d> {
    static constexpr auto kTable = dxf_fields::Table<Vertex3d>(
        L"AcDb3dPolylineVertex", dxf_fields::Point(10, &Vertex3d::position),
        dxf_fields::Int16(
            70,
            [](const Vertex3d& v) {
                // Gives 32 for a simple vertex, 40 for a fit one and 48 for a control one.
                int flags = kVertex3d;
                if (v.kind == Vertex3dKind::Fit)
                    flags |= kVertex3dSplineFit;
                if (v.kind == Vertex3dKind::Control)
                    flags |= kVertex3dSplineControl;
                return flags;
            },
            [](Vertex3d& v, std::int32_t flags) {
                v.kind = Vertex3dKind::Simple;
                // When both bits are set, control wins and the vertex is not drawn.
                if (flags & kVertex3dSplineControl)
                    v.kind = Vertex3dKind::Control;
                else if (flags & kVertex3dSplineFit)
                    v.kind = Vertex3dKind::Fit;
                return true;
            }));
};

Status Polyline3d::AppendVertexDxfFields(int index, CodedList& out) const
{
    if (!IsIndexValid(index))
        return Status::InvalidInput;
    // The table supplies only the AcDb3dPolylineVertex section, so the parent class marker has to
    // go out ahead of it.
    out.push_back({100, std::wstring(L"AcDbVertex")});
    DxfFields<Vertex3d>::kTable.Append(m_vertices[index], out);
    return Status::Ok;
}

Status Polyline3d::ReadVertexDxfFields(const DxfRecord& record)
{
    DxfSection section = record.Section(DxfFields<Vertex3d>::kTable.Marker());
    // Falls back to the parent section when a record has no AcDb3dPolylineVertex marker.
    if (!section.IsPresent())
        section = record.Section(L"AcDbVertex");
    Vertex3d v;
    if (Status s = DxfFields<Vertex3d>::kTable.ReadSection(v, section); s != Status::Ok)
        return s;
    // Reached only once the fields have been read, so a failed record leaves the vertex list as it
    // was. The record is passed along because the handle is not among the table's fields.
    return AppendReadVertex(v, record);
}

}  // namespace host
