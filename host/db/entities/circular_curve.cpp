// Circles and arcs: centre, radius, normal, thickness and the "AcDbCircle" DXF section.
#include "host/db/entities/circular_curve.h"

#include "host/db/dxf_fields.h"
#include "host/db/entities/entity_geometry.h"
#include "host/geom/matrix.h"

namespace host {

// Holds the centre, radius, unit normal and thickness of a circular curve, and maps them to and
// from DXF records. The setters check their value first, then call PrepareToModify, and assign
// once that returns Ok, so a failure leaves the curve as it was. DXF reading and writing go
// through one field table, run after the base class has handled its own fields.
CircularCurve::CircularCurve(const Point3d& center, const Vector3d& normal, double radius)
    : m_center(center),
      m_radius(radius),
      m_normal(normal.IsZeroLength() ? Vector3d::kZAxis : normal.Normal())
{
}

CircularCurve::~CircularCurve() = default;

Status CircularCurve::SetCenter(const Point3d& center)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_center = center;
    return Status::Ok;
}

Status CircularCurve::SetRadius(double radius)
{
    // Written as a negation so that NaN is refused as well.
    if (!(radius > 0.0))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_radius = radius;
    return Status::Ok;
}

Status CircularCurve::SetNormal(const Vector3d& normal)
{
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Kept at unit length because the extents and distance formulas of derived curves use it
    // without normalising.
    m_normal = normal.Normal();
    return Status::Ok;
}

Status CircularCurve::SetThickness(double thickness)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_thickness = thickness;
    return Status::Ok;
}

template <>
struct DxfFields<CircularCurve> {
    // A thickness of 0 is left out of the output.
    static constexpr auto kTable = dxf_fields::Table<CircularCurve>(
        L"AcDbCircle", dxf_fields::Real(39, &CircularCurve::m_thickness).WrittenUnless(0.0),
        // DXF keeps the centre in the coordinates of the curve's plane.
        dxf_fields::Point(
            10,
            [](const CircularCurve& c) { return Matrix3d::WorldToPlane(c.m_normal) * c.m_center; },
            [](CircularCurve& c, const Point3d& p) {
                // Uses the normal the curve holds at this moment, so the normal has to be set
                // before the centre is converted. With normal (0,0,-1) the plane's X axis is
                // (-1,0,0), and the stored (-5,2,0) becomes (5,2,0).
                c.m_center = Matrix3d::PlaneToWorld(c.m_normal) * p;
                return true;
            }),
        dxf_fields::Real(
            40, [](const CircularCurve& c) { return c.m_radius; },
            [](CircularCurve& c, double r) {
                // The same limit as SetRadius; false reports the value as refused and the old
                // radius stays.
                if (!(r > 0.0))
                    return false;
                c.m_radius = r;
                return true;
            }),
        dxf_fields::Normal(210, &CircularCurve::m_normal));
};

void CircularCurve::AppendDxfFields(CodedList& out) const
{
    // The base fields come first, ahead of the "AcDbCircle" section.
    Curve::AppendDxfFields(out);
    DxfFields<CircularCurve>::kTable.Append(*this, out);
}

Status CircularCurve::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Curve::ReadDxfFields(record); s != Status::Ok)
        return s;
    return DxfFields<CircularCurve>::kTable.Read(*this, record);
}

}  // namespace host
