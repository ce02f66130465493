// Polyline2d: vertex editing, geometry along the drawn vertices, transformation, and the DXF
// fields of the POLYLINE record and of each VERTEX record.
#include "host/db/entities/polyline2d.h"

#include <algorithm>
#include <cmath>

#include "host/db/dxf_fields.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/bulge_path.h"
#include "host/db/entities/curve_support.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/polyline.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace host {

namespace {

// DXF POLYLINE flags (group 70) and VERTEX flags.
constexpr int kPolyClosed = 1;
constexpr int kPolyCurveFit = 2;
constexpr int kPolySplineFit = 4;
constexpr int kPolyLinetypeGenerated = 128;
constexpr int kVertexCurveFitExtra = 1;
constexpr int kVertexTangent = 2;
constexpr int kVertexSplineFit = 8;
constexpr int kVertexSplineControl = 16;

bool IsDrawn(const Vertex2d& v)
{
    return v.kind != Vertex2dKind::SplineControl;
}

bool ValidWidths(const Vertex2d& v)
{
    return v.startWidth >= 0.0 && v.endWidth >= 0.0 && std::isfinite(v.bulge);
}

}  // namespace

Polyline2d::Polyline2d(const std::vector<Point3d>& points, const std::vector<double>& bulges,
                       bool closed, double elevation)
    : m_elevation(elevation)
{
    m_closed = closed;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vertex2d v;
        v.position = points[i];
        v.bulge = bulges.size() == points.size() ? bulges[i] : 0.0;
        m_vertices.push_back(v);
    }
}

Polyline2d::~Polyline2d() = default;

const ClassInfo& Polyline2d::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDb2dPolyline", L"POLYLINE", &Curve::Type(), &CreateInstance<Polyline2d>});
    return info;
}

std::unique_ptr<DbObject> Polyline2d::Clone() const
{
    auto copy = std::unique_ptr<Polyline2d>(new Polyline2d(*this));
    copy->ForgetRecordHandles();
    return copy;
}

bool Polyline2d::IsVertexAcceptable(const Vertex2d& vertex) const
{
    return ValidWidths(vertex);
}

Result<Point3d> Polyline2d::VertexPosition(int index) const
{
    if (!IsIndexValid(index))
        return Status::InvalidInput;
    const Point3d& p = m_vertices[index].position;
    return Matrix3d::PlaneToWorld(m_normal) * Point3d(p.x, p.y, m_elevation);
}

Status Polyline2d::SetPolyType(PolyType2d type)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_polyType = type;
    return Status::Ok;
}

Status Polyline2d::SetElevation(double elevation)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_elevation = elevation;
    return Status::Ok;
}

Status Polyline2d::SetNormal(const Vector3d& normal)
{
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_normal = normal.Normal();
    return Status::Ok;
}

Status Polyline2d::SetThickness(double thickness)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_thickness = thickness;
    return Status::Ok;
}

Status Polyline2d::SetDefaultWidths(double startWidth, double endWidth)
{
    if (!(startWidth >= 0.0) || !(endWidth >= 0.0))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_defaultStartWidth = startWidth;
    m_defaultEndWidth = endWidth;
    return Status::Ok;
}

Status Polyline2d::SetLinetypeGenerated(bool on)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_linetypeGenerated = on;
    return Status::Ok;
}

geometry::BulgePath Polyline2d::MakePath() const
{
    std::vector<geometry::PathVertex> path;
    for (const Vertex2d& v : m_vertices) {
        if (IsDrawn(v))
            path.push_back({Point2d(v.position.x, v.position.y), v.bulge});
    }
    return geometry::BulgePath(std::move(path), m_closed, m_elevation, m_normal);
}

double Polyline2d::Length() const
{
    return MakePath().Length();
}

Result<Extents3d> Polyline2d::GeomExtents() const
{
    if (std::none_of(m_vertices.begin(), m_vertices.end(), IsDrawn))
        return Status::NullExtents;
    Extents3d box = MakePath().Extents();
    if (m_thickness != 0.0) {
        const Vector3d lift = m_normal * m_thickness;
        box.AddExtents(Extents3d(box.Min() + lift, box.Max() + lift));
    }
    return box;
}

Status Polyline2d::TransformBy(const Matrix3d& m)
{
    auto mapping = geometry::MapPlane(m, m_normal);
    if (!mapping)
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(m_normal);
    const Matrix3d toPlane = Matrix3d::WorldToPlane(mapping->normal);
    const Point3d origin = toPlane * (m * (toWorld * Point3d(0, 0, m_elevation)));
    for (Vertex2d& v : m_vertices) {
        const Point3d moved =
            toPlane * (m * (toWorld * Point3d(v.position.x, v.position.y, m_elevation)));
        v.position = Point3d(moved.x, moved.y, 0.0);
        if (v.tangentRad) {
            const Vector3d t = toPlane * (m * (toWorld * Vector3d(std::cos(*v.tangentRad),
                                                                  std::sin(*v.tangentRad), 0)));
            v.tangentRad = NormalizeAngle(std::atan2(t.y, t.x));
        }
        if (mapping->mirrored)
            v.bulge = -v.bulge;
        v.startWidth *= mapping->scale;
        v.endWidth *= mapping->scale;
    }
    m_thickness *= (m * m_normal).DotProduct(mapping->normal);
    m_defaultStartWidth *= mapping->scale;
    m_defaultEndWidth *= mapping->scale;
    m_elevation = origin.z;
    m_normal = mapping->normal;
    return Status::Ok;
}

Status Polyline2d::Explode(std::vector<std::unique_ptr<Entity>>& parts) const
{
    MakePath().Explode(*this, m_thickness, parts);
    return Status::Ok;
}

Result<double> Polyline2d::StartParam() const
{
    if (MakePath().SegmentCount() == 0)
        return Status::InvalidInput;
    return 0.0;
}

Result<double> Polyline2d::EndParam() const
{
    const geometry::BulgePath path = MakePath();
    if (path.SegmentCount() == 0)
        return Status::InvalidInput;
    return path.EndParam();
}

Result<Point3d> Polyline2d::StartPoint() const
{
    auto end = EndParam();
    if (!end)
        return end.status();
    return MakePath().PointAtParam(0.0);
}

Result<Point3d> Polyline2d::EndPoint() const
{
    auto end = EndParam();
    if (!end)
        return end.status();
    return MakePath().PointAtParam(*end);
}

Result<Point3d> Polyline2d::PointAtParam(double param) const
{
    auto end = EndParam();
    if (!end || !geometry::IsParamWithin(param, 0.0, *end))
        return Status::InvalidInput;
    return MakePath().PointAtParam(param);
}

Result<double> Polyline2d::ParamAtPoint(const Point3d& point) const
{
    auto end = EndParam();
    if (!end)
        return end.status();
    const geometry::BulgePath path = MakePath();
    const double param = path.ClosestParam(point);
    if (!path.PointAtParam(param).IsEqualTo(point))
        return Status::InvalidInput;
    return param;
}

Result<double> Polyline2d::DistAtParam(double param) const
{
    auto end = EndParam();
    if (!end || !geometry::IsParamWithin(param, 0.0, *end))
        return Status::InvalidInput;
    return MakePath().DistAtParam(param);
}

Result<double> Polyline2d::ParamAtDist(double dist) const
{
    auto end = EndParam();
    const geometry::BulgePath path = MakePath();
    if (!end || !geometry::IsParamWithin(dist, 0.0, path.Length()))
        return Status::InvalidInput;
    return path.ParamAtDist(dist);
}

Result<Vector3d> Polyline2d::FirstDeriv(double param) const
{
    auto end = EndParam();
    if (!end || !geometry::IsParamWithin(param, 0.0, *end))
        return Status::InvalidInput;
    return MakePath().DerivAt(param);
}

Result<Point3d> Polyline2d::ClosestPointTo(const Point3d& point, bool) const
{
    auto end = EndParam();
    if (!end)
        return end.status();
    const geometry::BulgePath path = MakePath();
    return path.PointAtParam(path.ClosestParam(point));
}

Result<Point3d> Polyline2d::ClosestPointTo(const Point3d& point, const Vector3d& along,
                                           bool extend) const
{
    auto projected = geometry::ProjectAlongToElevation(point, m_normal, m_elevation, along);
    if (!projected)
        return projected.status();
    return ClosestPointTo(*projected, extend);
}

Status Polyline2d::SplitAtParams(const std::vector<double>& params,
                                 std::vector<std::unique_ptr<Entity>>& parts) const
{
    if (m_polyType != PolyType2d::Simple)
        return Status::NotApplicable;
    // The light-weight form splits the same path; each piece comes back in this form.
    Polyline flat;
    if (Status s = flat.ConvertFrom(*this); s != Status::Ok)
        return s;
    std::vector<std::unique_ptr<Entity>> flatParts;
    if (Status s = flat.SplitAtParams(params, flatParts); s != Status::Ok)
        return s;
    for (const auto& part : flatParts) {
        const auto* piece = static_cast<const Polyline*>(part.get());
        auto out = geometry::CloneAs(*this);
        out->m_vertices.clear();
        out->m_closed = false;
        for (int i = 0; i < piece->NumVerts(); ++i) {
            Vertex2d v;
            const Point2d p = *piece->Point2dAt(i);
            v.position = Point3d(p.x, p.y, 0.0);
            v.bulge = *piece->BulgeAt(i);
            v.startWidth = *piece->StartWidthAt(i);
            v.endWidth = *piece->EndWidthAt(i);
            out->m_vertices.push_back(v);
        }
        parts.push_back(std::move(out));
    }
    return Status::Ok;
}

Result<double> Polyline2d::Area() const
{
    if (MakePath().SegmentCount() == 0)
        return Status::InvalidInput;
    return std::abs(MakePath().SignedArea());
}

template <>
struct DxfFields<Polyline2d> {
    using PolyType2d = Polyline2d::PolyType2d;

    static bool IsSplineFit(const Polyline2d& p)
    {
        return p.m_polyType == PolyType2d::QuadSpline || p.m_polyType == PolyType2d::CubicSpline;
    }

    static constexpr auto kTable = dxf_fields::Table<Polyline2d>(
        L"AcDb2dPolyline",
        // Announces the VERTEX records that follow (older readers need it).
        dxf_fields::Fixed16(66, 1),
        // The elevation, as the Z of a point whose X and Y mean nothing.
        dxf_fields::Point(
            10, [](const Polyline2d& p) { return Point3d(0.0, 0.0, p.m_elevation); },
            [](Polyline2d& p, const Point3d& at) {
                p.m_elevation = at.z;
                return true;
            }),
        dxf_fields::Real(39, &Polyline2d::m_thickness).WrittenUnless(0.0),
        // A spline fit reads as cubic until group 75 says otherwise.
        dxf_fields::Int16(
            70,
            [](const Polyline2d& p) {
                int flags = p.m_closed ? kPolyClosed : 0;
                if (p.m_polyType == PolyType2d::FitCurve)
                    flags |= kPolyCurveFit;
                if (IsSplineFit(p))
                    flags |= kPolySplineFit;
                if (p.m_linetypeGenerated)
                    flags |= kPolyLinetypeGenerated;
                return flags;
            },
            [](Polyline2d& p, std::int32_t flags) {
                p.m_closed = (flags & kPolyClosed) != 0;
                p.m_linetypeGenerated = (flags & kPolyLinetypeGenerated) != 0;
                p.m_polyType = PolyType2d::Simple;
                if (flags & kPolyCurveFit)
                    p.m_polyType = PolyType2d::FitCurve;
                if (flags & kPolySplineFit)
                    p.m_polyType = PolyType2d::CubicSpline;
                return true;
            }),
        dxf_fields::Real(40, &Polyline2d::m_defaultStartWidth).WrittenUnless(0.0),
        dxf_fields::Real(41, &Polyline2d::m_defaultEndWidth).WrittenUnless(0.0),
        // The spline's kind: 5 quadratic, 6 cubic.
        dxf_fields::Int16(
            75,
            [](const Polyline2d& p) { return p.m_polyType == PolyType2d::QuadSpline ? 5 : 6; },
            [](Polyline2d& p, std::int32_t kind) {
                if (IsSplineFit(p))
                    p.m_polyType = kind == 5 ? PolyType2d::QuadSpline : PolyType2d::CubicSpline;
                return true;
            })
            .WrittenWhen(&IsSplineFit),
        dxf_fields::Normal(210, &Polyline2d::m_normal));
};

void Polyline2d::AppendDxfFields(CodedList& out) const
{
    Curve::AppendDxfFields(out);
    DxfFields<Polyline2d>::kTable.Append(*this, out);
}

Status Polyline2d::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Curve::ReadDxfFields(record); s != Status::Ok)
        return s;
    return DxfFields<Polyline2d>::kTable.Read(*this, record);
}

namespace {

// A vertex with what its VERTEX record needs from the polyline: the elevation for writing,
// and, while reading, whether the flags announced a tangent.
struct Vertex2dRecord {
    Vertex2d vertex;
    double elevation = 0.0;
    bool tangentFlagged = false;
};

}  // namespace

// A VERTEX record's own section; the {100 AcDbVertex} before it is written separately.
template <>
struct DxfFields<Vertex2dRecord> {
    static constexpr auto kTable = dxf_fields::Table<Vertex2dRecord>(
        L"AcDb2dVertex",
        dxf_fields::Point(
            10,
            [](const Vertex2dRecord& r) {
                return Point3d(r.vertex.position.x, r.vertex.position.y, r.elevation);
            },
            [](Vertex2dRecord& r, const Point3d& p) {
                r.vertex.position = Point3d(p.x, p.y, 0.0);
                return true;
            }),
        dxf_fields::Real(
            40, [](const Vertex2dRecord& r) { return r.vertex.startWidth; },
            [](Vertex2dRecord& r, double width) {
                r.vertex.startWidth = width;
                return true;
            })
            .WrittenUnless(0.0),
        dxf_fields::Real(
            41, [](const Vertex2dRecord& r) { return r.vertex.endWidth; },
            [](Vertex2dRecord& r, double width) {
                r.vertex.endWidth = width;
                return true;
            })
            .WrittenUnless(0.0),
        dxf_fields::Real(
            42, [](const Vertex2dRecord& r) { return r.vertex.bulge; },
            [](Vertex2dRecord& r, double bulge) {
                r.vertex.bulge = bulge;
                return true;
            })
            .WrittenUnless(0.0),
        dxf_fields::Int16(
            70,
            [](const Vertex2dRecord& r) {
                int flags = r.vertex.tangentRad ? kVertexTangent : 0;
                switch (r.vertex.kind) {
                case Vertex2dKind::SplineFit: flags |= kVertexSplineFit; break;
                case Vertex2dKind::SplineControl: flags |= kVertexSplineControl; break;
                case Vertex2dKind::CurveFit: flags |= kVertexCurveFitExtra; break;
                case Vertex2dKind::Simple: break;
                }
                return flags;
            },
            [](Vertex2dRecord& r, std::int32_t flags) {
                r.vertex.kind = Vertex2dKind::Simple;
                if (flags & kVertexSplineControl)
                    r.vertex.kind = Vertex2dKind::SplineControl;
                else if (flags & kVertexSplineFit)
                    r.vertex.kind = Vertex2dKind::SplineFit;
                else if (flags & kVertexCurveFitExtra)
                    r.vertex.kind = Vertex2dKind::CurveFit;
                r.tangentFlagged = (flags & kVertexTangent) != 0;
                return true;
            }),
        // A curve-fit tangent, kept only when the flags announce one.
        dxf_fields::AngleDeg(
            50, [](const Vertex2dRecord& r) { return *r.vertex.tangentRad; },
            [](Vertex2dRecord& r, double tangentRad) {
                if (r.tangentFlagged)
                    r.vertex.tangentRad = tangentRad;
                return true;
            })
            .WrittenWhen([](const Vertex2dRecord& r) { return r.vertex.tangentRad.has_value(); }));
};

Status Polyline2d::AppendVertexDxfFields(int index, CodedList& out) const
{
    if (!IsIndexValid(index))
        return Status::InvalidInput;
    out.push_back({100, std::wstring(L"AcDbVertex")});
    DxfFields<Vertex2dRecord>::kTable.Append({m_vertices[index], m_elevation}, out);
    return Status::Ok;
}

Status Polyline2d::ReadVertexDxfFields(const DxfRecord& record)
{
    DxfSection section = record.Section(DxfFields<Vertex2dRecord>::kTable.Marker());
    if (!section.IsPresent())
        section = record.Section(L"AcDbVertex");
    // Widths the record leaves out are the polyline's defaults.
    Vertex2dRecord read;
    read.vertex.startWidth = m_defaultStartWidth;
    read.vertex.endWidth = m_defaultEndWidth;
    if (Status s = DxfFields<Vertex2dRecord>::kTable.ReadSection(read, section); s != Status::Ok)
        return s;
    return AppendReadVertex(read.vertex, record);
}

}  // namespace host
