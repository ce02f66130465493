// Point entities.
#pragma once

#include "host/db/entity.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

class HOST_API PointEntity final : public Entity {
public:
    PointEntity() = default;
    explicit PointEntity(const Point3d& position);
    ~PointEntity() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const Point3d& Position() const { return m_position; }
    Status SetPosition(const Point3d& p);
    double Thickness() const { return m_thickness; }
    Status SetThickness(double thickness);
    const Vector3d& Normal() const { return m_normal; }
    // A zero vector is InvalidInput.
    Status SetNormal(const Vector3d& normal);
    // The angle of the X axis of the coordinate system the point was drawn in (DXF group 50,
    // which holds degrees).
    double EcsRotationRad() const { return m_ecsRotationRad; }
    Status SetEcsRotationRad(double angleRad);

    // A box of no size at the position (and its lifted copy with thickness).
    Result<Extents3d> GeomExtents() const override;
    Status TransformBy(const Matrix3d& m) override;
    // The mark a view shows about the position, by the drawing's PDMODE: an upright cross for 2,
    // a diagonal one for 3, PDSIZE wide (a PDSIZE of 0 or below, relative to the view: eight
    // pixels); nothing more for the other figures. (Draw gives the dot itself.)
    void DrawInViewport(ViewportDraw& draw) const override;

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    template <class T>
    friend struct DxfFields;
    PointEntity(const PointEntity&) = default;

    Point3d m_position;
    double m_thickness = 0.0;
    Vector3d m_normal = Vector3d::kZAxis;
    double m_ecsRotationRad = 0.0;
};

}  // namespace host
