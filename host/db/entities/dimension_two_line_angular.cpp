// The two-line angular dimension: its points, the sector it measures, its geometry and its DXF
// section.
#include "host/db/entities/dimension_kinds.h"

#include "host/db/dxf_record.h"
#include "host/db/entities/arc.h"
#include "host/geom/angles.h"
#include "host/geom/lines.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>

namespace host {

// Turns two lines and an arc point into a measured angle and the arc drawn for it. ArcSector is
// the core: it finds where the lines cross and which of the four sectors holds the arc point.
// Measurement and BuildGeometry both start from its result, so the number and the drawing agree,
// and both have a fallback for an empty one. It is worked out anew on each call, so there is no
// cached angle to refresh when a point moves. The second line's end is kept in the base as the
// definition point, not in a member of this class.
Angular2LineDimension::Angular2LineDimension(const Point3d& line1Start, const Point3d& line1End,
                                             const Point3d& line2Start, const Point3d& line2End,
                                             const Point3d& arcPoint, std::wstring_view text,
                                             ObjectId dimStyle)
    : Dimension(line2End, text, dimStyle),
      m_line1Start(line1Start),
      m_line1End(line1End),
      m_line2Start(line2Start),
      m_arcPoint(arcPoint)
{
}

Angular2LineDimension::~Angular2LineDimension() = default;

const ClassInfo& Angular2LineDimension::Type()
{
    // A local static registers the class once, on the first call. The parent's Type() is an
    // argument here, so the parent is registered first.
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDb2LineAngularDimension", L"DIMENSION", &Dimension::Type(),
                             &CreateInstance<Angular2LineDimension>});
    return info;
}

std::unique_ptr<DbObject> Angular2LineDimension::Clone() const
{
    // The copy constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<DbObject>(new Angular2LineDimension(*this));
}

Status Angular2LineDimension::SetLine1Start(const Point3d& p)
{
    return Change(m_line1Start, p);
}
Status Angular2LineDimension::SetLine1End(const Point3d& p)
{
    return Change(m_line1End, p);
}
Status Angular2LineDimension::SetLine2Start(const Point3d& p)
{
    return Change(m_line2Start, p);
}
Status Angular2LineDimension::SetArcPoint(const Point3d& p)
{
    return Change(m_arcPoint, p);
}

std::optional<Angular2LineDimension::Sector> Angular2LineDimension::ArcSector() const
{
    // The crossing is found in the plane, where the lines are seen along the normal.
    const Matrix3d toPlane = Matrix3d::WorldToPlane(Normal());
    const auto crossing = IntersectLines2d(toPlane * m_line1Start, toPlane * m_line1End,
                                           toPlane * m_line2Start, toPlane * Line2End(), true);
    if (!crossing)
        return std::nullopt;
    Point3d center = Matrix3d::PlaneToWorld(Normal()) * *crossing;
    // Back to the height of the arc point: the crossing's height follows the first line.
    center = center + Normal() * (m_arcPoint - center).DotProduct(Normal());
    const double a1 = AngleOf(m_line1End - m_line1Start);
    const double a2 = AngleOf(Line2End() - m_line2Start);
    const double wanted = AngleOf(m_arcPoint - center);
    // The two lines cut the plane into four sectors; the arc point lies in one of them.
    for (const double r1 : {a1, a1 + kPi}) {
        for (const double r2 : {a2, a2 + kPi}) {
            double start = r1;
            // With lines at 0 and 60 degrees and the arc point at 100, the pair (180, 60) gives a
            // sweep of 240. That exceeds 180, so the sector is taken from the other side: start
            // 60, sweep 120. The arc point is 40 past that start, so this sector is the one
            // returned.
            double sweep = NormalizeAngle(r2 - r1);
            if (sweep > kPi) {
                start = r2;
                sweep = kTwoPi - sweep;
            }
            // The slack admits an arc point that rounding puts just past the sector's end. One
            // just before the start wraps to nearly a full turn and fails here, but it falls in
            // the neighbouring sector.
            if (NormalizeAngle(wanted - start) <= sweep + 1e-12)
                return Sector{center, NormalizeAngle(start), sweep};
        }
    }
    return std::nullopt;
}

double Angular2LineDimension::Measurement() const
{
    const auto sector = ArcSector();
    return sector ? sector->sweepRad : 0.0;
}

// The second line's end is not touched here because it is the base's definition point.
void Angular2LineDimension::TransformPoints(const Matrix3d& m)
{
    m_line1Start = m * m_line1Start;
    m_line1End = m * m_line1End;
    m_line2Start = m * m_line2Start;
    m_arcPoint = m * m_arcPoint;
}

std::vector<Point3d> Angular2LineDimension::DefiningPoints() const
{
    return {m_line1Start, m_line1End, m_line2Start, Line2End(), m_arcPoint};
}

void Angular2LineDimension::BuildGeometry(Geometry& g) const
{
    const auto sector = ArcSector();
    if (!sector) {
        g.textPosition = m_arcPoint;  // parallel lines: no arc, the text where the arc would be
        return;
    }
    const Point3d& c = sector->center;
    // ArcSector has already moved the centre to the arc point's height, so this distance lies in
    // the dimension's plane and the arc passes through the arc point.
    const double radius = c.DistanceTo(m_arcPoint);
    const double offset = DimVarReal(L"DIMEXO") * DimVarReal(L"DIMSCALE");
    const double beyond = DimVarReal(L"DIMEXE") * DimVarReal(L"DIMSCALE");
    const Vector3d u1 = DirectionAt(sector->startRad);
    const Vector3d u2 = DirectionAt(sector->startRad + sector->sweepRad);
    // An extension line only where the arc lies beyond the line's own end along its ray.
    const std::pair<Vector3d, const Point3d*> rays[2] = {{u1, &m_line1Start},
                                                         {u2, &m_line2Start}};
    const Point3d* otherEnds[2] = {&m_line1End, &Line2End()};
    for (int i = 0; i < 2; ++i) {
        const Vector3d& u = rays[i].first;
        const double reach = std::max({0.0, (*rays[i].second - c).DotProduct(u),
                                       (*otherEnds[i] - c).DotProduct(u)});
        if (radius + beyond > reach + offset)
            AddLine(g, c + u * (reach + offset), c + u * (radius + beyond));
    }
    // An arc point on the crossing itself gives radius 0, and then no arc is added.
    if (radius > 0.0) {
        // Start plus sweep can pass a full turn: 300 and 120 degrees make 420, stored as 60.
        g.parts.push_back(std::make_unique<Arc>(c, Normal(), radius, sector->startRad,
                                                NormalizeAngle(sector->startRad + sector->sweepRad)));
    }
    // Arrowheads point along the arc, outward from its middle.
    AddArrow(g, c + u1 * radius, -Normal().CrossProduct(u1), 1);
    // The normal crossed with a radial direction is the counter-clockwise tangent, so it is used
    // as it stands at the arc's end and negated at its start.
    AddArrow(g, c + u2 * radius, Normal().CrossProduct(u2), 2);
    const Vector3d middle = DirectionAt(sector->startRad + sector->sweepRad / 2.0);
    // With a scaled gap of 0.1 and a text height of 0.2, the text position lies 0.2 outside the
    // arc.
    const double lift = DimVarReal(L"DIMGAP") * DimVarReal(L"DIMSCALE") + TextHeight() / 2.0;
    g.textPosition = c + middle * (radius + lift);
    const Vector3d tangent = Normal().CrossProduct(middle);
    // Text whose direction would run towards negative X is turned round: a sector centred on 90
    // degrees has the tangent (-1, 0, 0), which becomes (1, 0, 0). The small threshold keeps
    // rounding from flipping vertical text.
    g.textDirection = tangent.x < -1e-9 ? -tangent : tangent;
}

void Angular2LineDimension::AppendDxfFields(CodedList& out) const
{
    Dimension::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDb2LineAngularDimension")});
    out.push_back({13, m_line1Start});
    out.push_back({14, m_line1End});
    out.push_back({15, m_line2Start});
    // Unlike the three points before it, this one is written in plane coordinates, so
    // ReadDxfFields has to convert it back.
    out.push_back({16, Matrix3d::WorldToPlane(Normal()) * m_arcPoint});
}

Status Angular2LineDimension::ReadDxfFields(const DxfRecord& record)
{
    // The base groups come first because the conversion of group 16 below uses Normal().
    if (Status s = Dimension::ReadDxfFields(record); s != Status::Ok)
        return s;
    const DxfSection section = record.Section(L"AcDb2LineAngularDimension");
    // A group absent from the section leaves its point as it was.
    if (auto p = section.Point(13))
        m_line1Start = *p;
    if (auto p = section.Point(14))
        m_line1End = *p;
    if (auto p = section.Point(15))
        m_line2Start = *p;
    if (auto p = section.Point(16))
        m_arcPoint = Matrix3d::PlaneToWorld(Normal()) * *p;
    return Status::Ok;
}

}  // namespace host
