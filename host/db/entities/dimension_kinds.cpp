// The dimension kinds: their points, measurements, geometry and DXF sections.
#include "host/db/entities/dimension_kinds.h"

#include "host/db/dxf_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/text_metrics.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <cmath>

namespace host {

namespace {

// Gives each dimension kind its points, its measured value, its drawing and its DXF groups. The
// group 10 point lives in the base and means something else per kind: a point on the dimension
// line, a centre, a far chord point, an arc point or an origin. The base calls BuildGeometry to
// draw and TransformPoints to move the kind's other points. Rotated and aligned dimensions share
// their fields through LinearDimension, radial and diametric ones through ChordDimension. Writers
// and readers run the base's part first, then their own section, and angles are radians in memory
// but degrees in the file.
constexpr int kOrdinateXFlag = 64;

// Every kind registers under the same DXF name, DIMENSION, so the marker is what tells them apart.
// The callers keep the result in a function static, so registration runs once per kind, on the
// first call of its Type().
const ClassInfo& RegisterKind(const wchar_t* marker, std::unique_ptr<TypedObject> (*create)())
{
    return ClassInfo::Register({marker, L"DIMENSION", &Dimension::Type(), create});
}

// A missing group leaves the point as it was, so a sparse record is not an error.
void ReadPoint(const DxfSection& section, int code, Point3d& into)
{
    if (auto p = section.Point(code))
        into = *p;
}

}  // namespace

// ---- LinearDimension

LinearDimension::LinearDimension(const Point3d& xLine1Point, const Point3d& xLine2Point,
                                 const Point3d& dimLinePoint, std::wstring_view text,
                                 ObjectId dimStyle)
    : Dimension(dimLinePoint, text, dimStyle), m_xLine1(xLine1Point), m_xLine2(xLine2Point)
{
}

LinearDimension::~LinearDimension() = default;

// Like the other setters here, this goes through Change: the write check comes first and a refusal
// leaves the member untouched. Nothing is redrawn; a block built earlier keeps the old geometry
// until RecomputeBlock runs.
Status LinearDimension::SetXLine1Point(const Point3d& p)
{
    return Change(m_xLine1, p);
}
Status LinearDimension::SetXLine2Point(const Point3d& p)
{
    return Change(m_xLine2, p);
}
Status LinearDimension::SetObliqueRad(double angleRad)
{
    return Change(m_obliqueRad, angleRad);
}

// Leaves out the dimension line point, because that is the base's definition point and the caller
// moves it: SetElevation does so right after this call. Moving it here as well would apply the
// matrix twice.
void LinearDimension::TransformPoints(const Matrix3d& m)
{
    m_xLine1 = m * m_xLine1;
    m_xLine2 = m * m_xLine2;
}

std::vector<Point3d> LinearDimension::DefiningPoints() const
{
    return {m_xLine1, m_xLine2, DimLinePoint()};
}

// The caller passes its angle to get group 50, or null to leave the group out. The group has to go
// out here, before the next subclass marker, since RotatedDimension looks for it in the aligned
// section.
void LinearDimension::AppendAlignedFields(CodedList& out, const double* rotationRad) const
{
    Dimension::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbAlignedDimension")});
    out.push_back({13, m_xLine1});
    out.push_back({14, m_xLine2});
    if (rotationRad)
        out.push_back({50, RadToDeg(*rotationRad)});
    // Zero is left out of the file, and the reader keeps the member's present value when group 52
    // is absent.
    if (m_obliqueRad != 0.0)
        out.push_back({52, RadToDeg(m_obliqueRad)});
}

Status LinearDimension::ReadAlignedFields(const DxfRecord& record)
{
    if (Status s = Dimension::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbAlignedDimension");
    ReadPoint(section, 13, m_xLine1);
    ReadPoint(section, 14, m_xLine2);
    if (auto o = section.Real(52))
        m_obliqueRad = DegToRad(*o);
    return Status::Ok;
}

// ---- RotatedDimension

RotatedDimension::RotatedDimension(double rotationRad, const Point3d& xLine1Point,
                                   const Point3d& xLine2Point, const Point3d& dimLinePoint,
                                   std::wstring_view text, ObjectId dimStyle)
    : LinearDimension(xLine1Point, xLine2Point, dimLinePoint, text, dimStyle),
      m_rotationRad(rotationRad)
{
}

RotatedDimension::~RotatedDimension() = default;

const ClassInfo& RotatedDimension::Type()
{
    static const ClassInfo& info =
        RegisterKind(L"AcDbRotatedDimension", &CreateInstance<RotatedDimension>);
    return info;
}

std::unique_ptr<DbObject> RotatedDimension::Clone() const
{
    return std::unique_ptr<DbObject>(new RotatedDimension(*this));
}

Status RotatedDimension::SetRotationRad(double angleRad)
{
    return Change(m_rotationRad, angleRad);
}

double RotatedDimension::Measurement() const
{
    // Projects the span between the two points onto the dimension line's direction. For (0,0) and
    // (3,4), rotation 0 measures 3 and rotation 90 degrees measures 4. The absolute value makes
    // the order of the points irrelevant.
    return std::abs((m_xLine2 - m_xLine1).DotProduct(DirectionAt(m_rotationRad)));
}

void RotatedDimension::TransformPoints(const Matrix3d& m)
{
    // The angle is turned into a world direction while the old normal still holds, since
    // DirectionAt depends on that normal. The matrix then acts on the direction, and the angle is
    // read back below.
    const Vector3d direction = m * DirectionAt(m_rotationRad);
    LinearDimension::TransformPoints(m);
    // The angle is taken in the plane the dimension is carried into: a turn out of its plane
    // changes the normal (after this), and the old plane would measure the direction wrongly.
    Vector3d normal = Normal();
    // The thickness is there because the helper takes one; its result is not used. The normal is a
    // local copy too, so this method does not change the entity's own normal.
    double thickness = 0.0;
    geometry::TransformNormalAndThickness(m, normal, thickness);
    const Vector3d inPlane = Matrix3d::WorldToPlane(normal) * direction;
    // Only the direction's angle counts, so a scale in the matrix does no harm: a rotation of 30
    // degrees under a quarter turn about the normal becomes 120, whether or not the matrix also
    // enlarges evenly.
    m_rotationRad = NormalizeAngle(std::atan2(inPlane.y, inPlane.x));
}

void RotatedDimension::BuildGeometry(Geometry& g) const
{
    BuildLinearGeometry(g, m_xLine1, m_xLine2, DirectionAt(m_rotationRad));
}

void RotatedDimension::AppendDxfFields(CodedList& out) const
{
    AppendAlignedFields(out, &m_rotationRad);
    out.push_back({100, std::wstring(L"AcDbRotatedDimension")});
}

Status RotatedDimension::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = ReadAlignedFields(record); s != Status::Ok)
        return s;
    // Read from the aligned section, where AppendAlignedFields writes it; this kind's own section
    // is an empty marker.
    if (auto r = record.Section(L"AcDbAlignedDimension").Real(50))
        m_rotationRad = DegToRad(*r);
    return Status::Ok;
}

// ---- AlignedDimension

AlignedDimension::AlignedDimension(const Point3d& xLine1Point, const Point3d& xLine2Point,
                                   const Point3d& dimLinePoint, std::wstring_view text,
                                   ObjectId dimStyle)
    : LinearDimension(xLine1Point, xLine2Point, dimLinePoint, text, dimStyle)
{
}

AlignedDimension::~AlignedDimension() = default;

const ClassInfo& AlignedDimension::Type()
{
    static const ClassInfo& info =
        RegisterKind(L"AcDbAlignedDimension", &CreateInstance<AlignedDimension>);
    return info;
}

std::unique_ptr<DbObject> AlignedDimension::Clone() const
{
    return std::unique_ptr<DbObject>(new AlignedDimension(*this));
}

double AlignedDimension::Measurement() const
{
    // In the plane: a height difference along the normal is not measured.
    const Vector3d d = m_xLine2 - m_xLine1;
    // Subtracts the part of the span that runs along the normal. With normal Z, (0,0,0) to
    // (3,4,12) measures 5, not 13. BuildGeometry uses the same projection, so the number matches
    // the line drawn.
    return (d - Normal() * d.DotProduct(Normal())).Length();
}

void AlignedDimension::BuildGeometry(Geometry& g) const
{
    const Vector3d d = m_xLine2 - m_xLine1;
    const Vector3d inPlane = d - Normal() * d.DotProduct(Normal());
    // Points that coincide in the plane give no direction to normalize, so the plane's X axis
    // stands in and the dimension can still be drawn.
    BuildLinearGeometry(g, m_xLine1, m_xLine2, inPlane.IsZeroLength() ? DirectionAt(0.0) : inPlane);
}

void AlignedDimension::AppendDxfFields(CodedList& out) const
{
    // No further marker follows, because the section the shared writer opens is already this
    // kind's own.
    AppendAlignedFields(out, nullptr);
}

Status AlignedDimension::ReadDxfFields(const DxfRecord& record)
{
    return ReadAlignedFields(record);
}

// ---- ChordDimension

ChordDimension::ChordDimension(const Point3d& definitionPoint, const Point3d& chordPoint,
                               double leaderLength, std::wstring_view text, ObjectId dimStyle)
    : Dimension(definitionPoint, text, dimStyle),
      m_chordPoint(chordPoint),
      m_leaderLength(leaderLength)
{
}

ChordDimension::~ChordDimension() = default;

Status ChordDimension::SetChordPoint(const Point3d& p)
{
    return Change(m_chordPoint, p);
}
Status ChordDimension::SetLeaderLength(double length)
{
    return Change(m_leaderLength, length);
}

// The distance between the base's definition point and the chord point: the radius when the kind
// stores a centre there, the diameter when it stores the far chord point.
double ChordDimension::Measurement() const
{
    return DefinitionPoint().DistanceTo(m_chordPoint);
}

void ChordDimension::TransformPoints(const Matrix3d& m)
{
    // The leader is a plain length, so the matrix cannot act on it as on a point; a scale of 2
    // makes 3 into 6.
    m_leaderLength *= m.ScaleFactor();
    m_chordPoint = m * m_chordPoint;
}

void ChordDimension::AppendDxfFields(CodedList& out) const
{
    Dimension::AppendDxfFields(out);
    // The marker comes from the object's class, so one writer serves both chord kinds.
    // ReadDxfFields asks for its section by the same name, and the two must stay in step.
    out.push_back({100, std::wstring(Class().Name())});
    out.push_back({15, m_chordPoint});
    out.push_back({40, m_leaderLength});
}

Status ChordDimension::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Dimension::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(Class().Name());
    ReadPoint(section, 15, m_chordPoint);
    if (auto l = section.Real(40))
        m_leaderLength = *l;
    return Status::Ok;
}

// ---- RadialDimension

RadialDimension::RadialDimension(const Point3d& center, const Point3d& chordPoint,
                                 double leaderLength, std::wstring_view text, ObjectId dimStyle)
    : ChordDimension(center, chordPoint, leaderLength, text, dimStyle)
{
}

RadialDimension::~RadialDimension() = default;

const ClassInfo& RadialDimension::Type()
{
    static const ClassInfo& info =
        RegisterKind(L"AcDbRadialDimension", &CreateInstance<RadialDimension>);
    return info;
}

std::unique_ptr<DbObject> RadialDimension::Clone() const
{
    return std::unique_ptr<DbObject>(new RadialDimension(*this));
}

std::vector<Point3d> RadialDimension::DefiningPoints() const
{
    return {Center(), m_chordPoint};
}

void RadialDimension::BuildGeometry(Geometry& g) const
{
    const Vector3d out = m_chordPoint - Center();
    AddLine(g, Center(), m_chordPoint);
    AddArrow(g, m_chordPoint, out, 2);
    const Vector3d along = out.IsZeroLength() ? DirectionAt(0.0) : out.Normal();
    // The text hangs from its middle, so half its estimated width is added to clear the leader or
    // the arrowhead, whichever is longer. With no leader, an arrow size of 2 and a text 6 wide,
    // the middle sits 5 beyond the chord point and the text starts at 2.
    const double reach = std::max(m_leaderLength, DimVarReal(L"DIMASZ") * DimVarReal(L"DIMSCALE")) +
                         textmetrics::ApproxWidth(DisplayedText(), TextHeight(), 1.0) / 2.0;
    g.textPosition = m_chordPoint + along * reach;
    // A direction towards negative world X is reversed so the text is not upside down; 150 degrees
    // becomes -30. The small tolerance keeps a vertical direction from flipping on rounding noise.
    g.textDirection = along.x < -1e-9 ? -along : along;
}

// ---- DiametricDimension

DiametricDimension::DiametricDimension(const Point3d& chordPoint, const Point3d& farChordPoint,
                                       double leaderLength, std::wstring_view text,
                                       ObjectId dimStyle)
    : ChordDimension(farChordPoint, chordPoint, leaderLength, text, dimStyle)
{
}

DiametricDimension::~DiametricDimension() = default;

const ClassInfo& DiametricDimension::Type()
{
    static const ClassInfo& info =
        RegisterKind(L"AcDbDiametricDimension", &CreateInstance<DiametricDimension>);
    return info;
}

std::unique_ptr<DbObject> DiametricDimension::Clone() const
{
    return std::unique_ptr<DbObject>(new DiametricDimension(*this));
}

std::vector<Point3d> DiametricDimension::DefiningPoints() const
{
    return {m_chordPoint, FarChordPoint()};
}

void DiametricDimension::BuildGeometry(Geometry& g) const
{
    const Vector3d across = m_chordPoint - FarChordPoint();
    AddLine(g, FarChordPoint(), m_chordPoint);
    // Both arrowheads point outward, away from the middle of the line, hence the opposite signs.
    AddArrow(g, m_chordPoint, across, 1);
    AddArrow(g, FarChordPoint(), -across, 2);
    const Vector3d along = across.IsZeroLength() ? DirectionAt(0.0) : across.Normal();
    const Vector3d readable = along.x < -1e-9 ? -along : along;
    const double lift = DimVarReal(L"DIMGAP") * DimVarReal(L"DIMSCALE") + TextHeight() / 2.0;
    // The lift follows the readable direction, not the chord, so the text sits above the line
    // whichever way the chord was given. From far point (0,0) to chord point (-10,0) with normal
    // Z, readable is +X and the text goes to (-5, lift).
    g.textPosition = FarChordPoint() + across * 0.5 + Normal().CrossProduct(readable) * lift;
    g.textDirection = readable;
}

// ---- Angular3PointDimension

Angular3PointDimension::Angular3PointDimension(const Point3d& center, const Point3d& xLine1Point,
                                               const Point3d& xLine2Point, const Point3d& arcPoint,
                                               std::wstring_view text, ObjectId dimStyle)
    : Dimension(arcPoint, text, dimStyle),
      m_center(center),
      m_xLine1(xLine1Point),
      m_xLine2(xLine2Point)
{
}

Angular3PointDimension::~Angular3PointDimension() = default;

const ClassInfo& Angular3PointDimension::Type()
{
    static const ClassInfo& info =
        RegisterKind(L"AcDb3PointAngularDimension", &CreateInstance<Angular3PointDimension>);
    return info;
}

std::unique_ptr<DbObject> Angular3PointDimension::Clone() const
{
    return std::unique_ptr<DbObject>(new Angular3PointDimension(*this));
}

Status Angular3PointDimension::SetCenterPoint(const Point3d& p)
{
    return Change(m_center, p);
}
Status Angular3PointDimension::SetXLine1Point(const Point3d& p)
{
    return Change(m_xLine1, p);
}
Status Angular3PointDimension::SetXLine2Point(const Point3d& p)
{
    return Change(m_xLine2, p);
}

double Angular3PointDimension::Measurement() const
{
    // AngleOf jumps at the negative X axis, so the plain difference can be off by a full turn.
    // Rays at 170 and -170 degrees differ by -340, which normalizes to 20. The sweep runs from the
    // first point to the second, so their order matters.
    return NormalizeAngle(AngleOf(m_xLine2 - m_center) - AngleOf(m_xLine1 - m_center));
}

void Angular3PointDimension::TransformPoints(const Matrix3d& m)
{
    m_center = m * m_center;
    m_xLine1 = m * m_xLine1;
    m_xLine2 = m * m_xLine2;
}

std::vector<Point3d> Angular3PointDimension::DefiningPoints() const
{
    return {m_center, m_xLine1, m_xLine2, ArcPoint()};
}

void Angular3PointDimension::BuildGeometry(Geometry& g) const
{
    const double radius = m_center.DistanceTo(ArcPoint());
    const double start = AngleOf(m_xLine1 - m_center);
    // The drawn arc takes its sweep from the measurement, so the two cannot disagree.
    const double sweep = Measurement();
    const double offset = DimVarReal(L"DIMEXO") * DimVarReal(L"DIMSCALE");
    const double beyond = DimVarReal(L"DIMEXE") * DimVarReal(L"DIMSCALE");
    const Point3d* feet[2] = {&m_xLine1, &m_xLine2};
    for (const Point3d* foot : feet) {
        const Vector3d u = (*foot - m_center).Normal();
        const double from = m_center.DistanceTo(*foot) + offset;
        // The extension line starts past the measured point by the offset and ends past the arc.
        // With radius 10, overshoot 1 and offset 0.5, a point 4 from the centre gets a line from
        // 4.5 to 11; one at 12 would start at 12.5, beyond the end, and gets none.
        if (radius + beyond > from)
            AddLine(g, m_center + u * from, m_center + u * (radius + beyond));
    }
    // An arc point on the centre leaves no radius, and so no arc to draw.
    if (radius > 0.0) {
        g.parts.push_back(std::make_unique<Arc>(m_center, Normal(), radius, NormalizeAngle(start),
                                                NormalizeAngle(start + sweep)));
    }
    const Vector3d u1 = DirectionAt(start);
    const Vector3d u2 = DirectionAt(start + sweep);
    // Arrowheads point along the arc, outward from its middle.
    AddArrow(g, m_center + u1 * radius, -Normal().CrossProduct(u1), 1);
    AddArrow(g, m_center + u2 * radius, Normal().CrossProduct(u2), 2);
    const Vector3d middle = DirectionAt(start + sweep / 2.0);
    const double lift = DimVarReal(L"DIMGAP") * DimVarReal(L"DIMSCALE") + TextHeight() / 2.0;
    g.textPosition = m_center + middle * (radius + lift);
    const Vector3d tangent = Normal().CrossProduct(middle);
    // At the top of a circle with normal Z the tangent is (-1,0), which would put the text upside
    // down, so it is reversed to (1,0).
    g.textDirection = tangent.x < -1e-9 ? -tangent : tangent;
}

void Angular3PointDimension::AppendDxfFields(CodedList& out) const
{
    Dimension::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDb3PointAngularDimension")});
    out.push_back({13, m_xLine1});
    out.push_back({14, m_xLine2});
    out.push_back({15, m_center});
}

Status Angular3PointDimension::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Dimension::ReadDxfFields(record); s != Status::Ok)
        return s;
    // The arc point is not read here: it is the base's group 10 and has been handled by the call
    // above.
    DxfSection section = record.Section(L"AcDb3PointAngularDimension");
    ReadPoint(section, 13, m_xLine1);
    ReadPoint(section, 14, m_xLine2);
    ReadPoint(section, 15, m_center);
    return Status::Ok;
}

// ---- OrdinateDimension

OrdinateDimension::OrdinateDimension(bool useXAxis, const Point3d& definingPoint,
                                     const Point3d& leaderEndPoint, std::wstring_view text,
                                     ObjectId dimStyle)
    : Dimension(Point3d(), text, dimStyle),
      m_definingPoint(definingPoint),
      m_leaderEnd(leaderEndPoint),
      m_useXAxis(useXAxis)
{
}

OrdinateDimension::~OrdinateDimension() = default;

const ClassInfo& OrdinateDimension::Type()
{
    static const ClassInfo& info =
        RegisterKind(L"AcDbOrdinateDimension", &CreateInstance<OrdinateDimension>);
    return info;
}

std::unique_ptr<DbObject> OrdinateDimension::Clone() const
{
    return std::unique_ptr<DbObject>(new OrdinateDimension(*this));
}

Status OrdinateDimension::SetDefiningPoint(const Point3d& p)
{
    return Change(m_definingPoint, p);
}
Status OrdinateDimension::SetLeaderEndPoint(const Point3d& p)
{
    return Change(m_leaderEnd, p);
}
Status OrdinateDimension::SetUsingXAxis(bool on)
{
    return Change(m_useXAxis, on);
}

double OrdinateDimension::Measurement() const
{
    // Measures along the plane's X or Y axis from the origin. With origin (1,1) and feature point
    // (4,6), the X kind gives 3 and the Y kind 5. The sign is dropped, so a point on the other
    // side of the origin reads the same.
    const Vector3d axis = DirectionAt(m_useXAxis ? 0.0 : kPi / 2.0);
    return std::abs((m_definingPoint - Origin()).DotProduct(axis));
}

void OrdinateDimension::TransformPoints(const Matrix3d& m)
{
    m_definingPoint = m * m_definingPoint;
    m_leaderEnd = m * m_leaderEnd;
}

std::vector<Point3d> OrdinateDimension::DefiningPoints() const
{
    return {Origin(), m_definingPoint, m_leaderEnd};
}

void OrdinateDimension::BuildGeometry(Geometry& g) const
{
    const Vector3d lead = m_leaderEnd - m_definingPoint;
    const double offset = DimVarReal(L"DIMEXO") * DimVarReal(L"DIMSCALE");
    const Vector3d along = lead.IsZeroLength() ? DirectionAt(0.0) : lead.Normal();
    AddLine(g, m_definingPoint + along * offset, m_leaderEnd);
    // The gap keeps the text off the leader's end, and half the estimated width is needed because
    // the position is the text's middle.
    const double reach = DimVarReal(L"DIMGAP") * DimVarReal(L"DIMSCALE") +
                         textmetrics::ApproxWidth(DisplayedText(), TextHeight(), 1.0) / 2.0;
    g.textPosition = m_leaderEnd + along * reach;
    g.textDirection = along.x < -1e-9 ? -along : along;
}

void OrdinateDimension::AppendDxfFields(CodedList& out) const
{
    Dimension::AppendDxfFields(out);
    if (m_useXAxis) {
        for (CodedValue& group : out) {
            // The base has already written group 70, so the axis flag is merged into that value
            // instead of a second group being added. A kind of 6 with the block and user text bits
            // is 6 + 32 + 128 = 166, and becomes 230.
            if (group.code == 70)
                group.value = static_cast<std::int16_t>(*IntOf(group.value) | kOrdinateXFlag);
        }
    }
    out.push_back({100, std::wstring(L"AcDbOrdinateDimension")});
    out.push_back({13, m_definingPoint});
    out.push_back({14, m_leaderEnd});
}

Status OrdinateDimension::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Dimension::ReadDxfFields(record); s != Status::Ok)
        return s;
    // The flag sits in the base's section, not in the ordinate one. Without group 70 the present
    // axis is kept.
    if (auto kind = record.Section(L"AcDbDimension").Int(70))
        m_useXAxis = (*kind & kOrdinateXFlag) != 0;
    DxfSection section = record.Section(L"AcDbOrdinateDimension");
    ReadPoint(section, 13, m_definingPoint);
    ReadPoint(section, 14, m_leaderEnd);
    return Status::Ok;
}

}  // namespace host
