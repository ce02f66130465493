// 2D solids (filled triangles and quadrilaterals) in the plane of their normal. The corners
// follow the DXF order: the outline runs 0, 1, 3, 2; equal third and fourth corners make a
// triangle.
#pragma once

#include "host/db/entities/four_corner_entity.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

class HOST_API Solid final : public FourCornerEntity {
    template <class T>
    friend struct DxfFields;
public:
    Solid() = default;
    // Corners in world coordinates.
    Solid(const Point3d& p0, const Point3d& p1, const Point3d& p2, const Point3d& p3);
    ~Solid() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const Vector3d& Normal() const { return m_normal; }
    // A zero vector is InvalidInput.
    Status SetNormal(const Vector3d& normal);
    double Thickness() const { return m_thickness; }
    Status SetThickness(double thickness);

    Result<Extents3d> GeomExtents() const override;
    // Any matrix that keeps the plane a plane; the normal stays on the transformed side.
    Status TransformBy(const Matrix3d& m) override;

    // DXF keeps the corners (10-13) in the plane's coordinates, under the marker AcDbTrace
    // (the class itself is named AcDbSolid).
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    Solid(const Solid&) = default;

    Vector3d m_normal = Vector3d::kZAxis;
    double m_thickness = 0.0;
};

}  // namespace host
