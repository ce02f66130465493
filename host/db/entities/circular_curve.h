// What circles and arcs share: centre, radius, plane normal and thickness, and the "AcDbCircle"
// DXF section that holds them.
#pragma once

#include "host/db/curve.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

class HOST_API CircularCurve : public Curve {
    template <class T>
    friend struct DxfFields;
public:
    ~CircularCurve() override;

    // In world coordinates (DXF files hold it in the normal's plane coordinates).
    const Point3d& Center() const { return m_center; }
    Status SetCenter(const Point3d& center);
    double Radius() const { return m_radius; }
    // Greater than 0 (InvalidInput otherwise).
    Status SetRadius(double radius);
    const Vector3d& Normal() const { return m_normal; }
    // A zero vector is InvalidInput.
    Status SetNormal(const Vector3d& normal);
    double Thickness() const { return m_thickness; }
    Status SetThickness(double thickness);

    // Subclass "AcDbCircle": 39 thickness, 10 centre (plane coordinates), 40 radius, 210 normal.
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    CircularCurve() = default;
    // A radius of 0 or less is kept as given; a zero normal is kept as the Z axis.
    CircularCurve(const Point3d& center, const Vector3d& normal, double radius);
    CircularCurve(const CircularCurve&) = default;

    Point3d m_center;
    double m_radius = 1.0;
    Vector3d m_normal = Vector3d::kZAxis;
    double m_thickness = 0.0;
};

}  // namespace host
