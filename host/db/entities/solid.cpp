// Solid: corners, extents, transformation and DXF fields.
#include "host/db/entities/solid.h"

#include "host/db/dxf_fields.h"
#include "host/db/entities/entity_geometry.h"
#include "host/geom/matrix.h"

namespace host {

// Keeps a filled shape as four world corners, with a normal and a thickness that extrudes them
// along it. The setters and TransformBy call PrepareToModify before the first member changes, so a
// refused call leaves the solid as it was. DXF output turns the corners into plane coordinates
// with a matrix built from the normal.
Solid::Solid(const Point3d& p0, const Point3d& p1, const Point3d& p2, const Point3d& p3)
    : FourCornerEntity(p0, p1, p2, p3)
{
}

Solid::~Solid() = default;

const ClassInfo& Solid::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbSolid", L"SOLID", &Entity::Type(), &CreateInstance<Solid>});
    return info;
}

std::unique_ptr<DbObject> Solid::Clone() const
{
    return std::unique_ptr<DbObject>(new Solid(*this));
}

Status Solid::SetNormal(const Vector3d& normal)
{
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Unit length matters: GeomExtents multiplies the normal by the thickness to reach the
    // extruded corners.
    m_normal = normal.Normal();
    return Status::Ok;
}

Status Solid::SetThickness(double thickness)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_thickness = thickness;
    return Status::Ok;
}

Result<Extents3d> Solid::GeomExtents() const
{
    Extents3d box;
    for (const Point3d& p : m_corners) {
        box.AddPoint(p);
        // A negative thickness extrudes against the normal and is covered in the same way.
        if (m_thickness != 0.0)
            box.AddPoint(p + m_normal * m_thickness);
    }
    return box;
}

Status Solid::TransformBy(const Matrix3d& m)
{
    // The plane's new normal comes from its transformed axes, not from the transformed normal,
    // which a non-uniform scale tilts.
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(m_normal);
    Vector3d n =
        (m * (toWorld * Vector3d::kXAxis)).CrossProduct(m * (toWorld * Vector3d::kYAxis));
    if (n.IsZeroLength())
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    const Vector3d side = m * m_normal;
    n = n.Normal();
    // A mirror can leave the cross product on the wrong side. With normal Z and a mirror in z, the
    // axes still give +Z while side is -Z, so n is flipped to -Z.
    if (n.DotProduct(side) < 0.0)
        n = -n;
    for (Point3d& p : m_corners)
        p = m * p;
    // The thickness becomes the part of the moved extrusion that runs along the new normal. The
    // flip above made the dot product non-negative, so the sign survives: scaling z by 2 with
    // normal Z turns 3 into 6.
    m_thickness *= side.DotProduct(n);
    m_normal = n;
    return Status::Ok;
}

// The corners are kept in the coordinates of the solid's plane.
template <>
struct DxfFields<Solid> {
    static constexpr auto kTable = dxf_fields::Table<Solid>(
        L"AcDbTrace",
        dxf_fields::Groups(
            [](const Solid& s, CodedList& out) {
                const Matrix3d toPlane = Matrix3d::WorldToPlane(s.m_normal);
                s.AppendCorners(out, &toPlane);
            },
            [](Solid& s, const DxfSection& section) {
                const Matrix3d toWorld = Matrix3d::PlaneToWorld(s.m_normal);
                s.ReadCorners(section, &toWorld);
                return Status::Ok;
            }),
        dxf_fields::Real(39, &Solid::m_thickness).WrittenUnless(0.0),
        dxf_fields::Normal(210, &Solid::m_normal));
};

void Solid::AppendDxfFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    DxfFields<Solid>::kTable.Append(*this, out);
}

Status Solid::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    return DxfFields<Solid>::kTable.Read(*this, record);
}

}  // namespace host
