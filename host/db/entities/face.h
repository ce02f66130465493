// 3D faces: three or four corners in world coordinates, each edge visible or not.
#pragma once

#include "host/db/entities/four_corner_entity.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

class HOST_API Face final : public FourCornerEntity {
    template <class T>
    friend struct DxfFields;
public:
    Face() = default;
    // Equal third and fourth corners make a triangle. All edges visible.
    Face(const Point3d& p0, const Point3d& p1, const Point3d& p2, const Point3d& p3);
    ~Face() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // Edge i runs from corner i to corner i + 1 (the last back to corner 0). An index outside
    // 0-3 answers false or InvalidInput.
    bool IsEdgeVisibleAt(int index) const;
    Status SetEdgeVisibleAt(int index, bool visible);

    Result<Extents3d> GeomExtents() const override;
    // Any matrix.
    Status TransformBy(const Matrix3d& m) override;

    // 3DFACE: corners 10-13, invisible edges as flags 1, 2, 4, 8 in group 70.
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    Face(const Face&) = default;

    int m_invisibleEdges = 0;  // bit i: edge i hidden
};

}  // namespace host
