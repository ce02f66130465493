// What 3D faces and 2D solids share: four corners in world coordinates (equal third and fourth
// corners make a triangle) and their DXF groups 10-13.
#pragma once

#include "host/db/entity.h"
#include "host/export.h"
#include "host/geom/fwd.h"
#include "host/geom/point_vector.h"

namespace host {

class DxfSection;

class HOST_API FourCornerEntity : public Entity {
public:
    ~FourCornerEntity() override;

    // Corner 0-3 in world coordinates; InvalidInput for another index.
    Result<Point3d> PointAt(int index) const;
    Status SetPointAt(int index, const Point3d& point);

protected:
    FourCornerEntity() = default;
    FourCornerEntity(const Point3d& p0, const Point3d& p1, const Point3d& p2, const Point3d& p3);
    FourCornerEntity(const FourCornerEntity&) = default;

    // Groups 10-13, each corner taken through toPlane when given (from world coordinates).
    void AppendCorners(CodedList& out, const Matrix3d* toPlane = nullptr) const;
    // The corners present as groups 10-13, taken through toWorld when given; a missing fourth
    // corner repeats the third (a triangle).
    void ReadCorners(const DxfSection& section, const Matrix3d* toWorld = nullptr);

    Point3d m_corners[4];
};

}  // namespace host
