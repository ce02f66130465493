// Faces and solids: their corners and the corners' DXF groups.
#include "host/db/entities/four_corner_entity.h"

#include "host/db/dxf_record.h"
#include "host/geom/matrix.h"

namespace host {

FourCornerEntity::FourCornerEntity(const Point3d& p0, const Point3d& p1, const Point3d& p2,
                                   const Point3d& p3)
    : m_corners{p0, p1, p2, p3}
{
}

FourCornerEntity::~FourCornerEntity() = default;

Result<Point3d> FourCornerEntity::PointAt(int index) const
{
    if (index < 0 || index > 3)
        return Status::InvalidInput;
    return m_corners[index];
}

Status FourCornerEntity::SetPointAt(int index, const Point3d& point)
{
    if (index < 0 || index > 3)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_corners[index] = point;
    return Status::Ok;
}

void FourCornerEntity::AppendCorners(CodedList& out, const Matrix3d* toPlane) const
{
    for (int i = 0; i < 4; ++i)
        out.push_back({10 + i, toPlane ? *toPlane * m_corners[i] : m_corners[i]});
}

void FourCornerEntity::ReadCorners(const DxfSection& section, const Matrix3d* toWorld)
{
    for (int i = 0; i < 4; ++i) {
        if (auto p = section.Point(10 + i))
            m_corners[i] = toWorld ? *toWorld * *p : *p;
    }
    if (!section.Point(13) && section.Point(12))
        m_corners[3] = m_corners[2];
}

}  // namespace host
