// What rays and construction lines share: a base point, a unit direction, no finite box, and
// the DXF section (named as the class) holding them as groups 10 and 11.
#pragma once

#include "host/db/curve.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

class HOST_API InfiniteLine : public Curve {
    template <class T>
    friend struct DxfFields;
public:
    ~InfiniteLine() override;

    const Point3d& BasePoint() const { return m_basePoint; }
    Status SetBasePoint(const Point3d& p);
    // Unit length; a zero vector is InvalidInput.
    const Vector3d& UnitDir() const { return m_direction; }
    Status SetUnitDir(const Vector3d& direction);

    // NullExtents: the line has no finite box.
    Result<Extents3d> GeomExtents() const override;
    // NotApplicable when the matrix flattens the direction.
    Status TransformBy(const Matrix3d& m) override;

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    InfiniteLine() = default;
    // A zero direction is kept as the X axis.
    InfiniteLine(const Point3d& basePoint, const Vector3d& direction);
    InfiniteLine(const InfiniteLine&) = default;

    Point3d m_basePoint;
    Vector3d m_direction = Vector3d::kXAxis;
};

}  // namespace host
