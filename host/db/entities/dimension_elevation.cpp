// The elevation of a dimension: the height of its plane along its normal.
#include "host/db/detail/database_impl.h"
#include "host/db/entities/dimension.h"
#include "host/geom/matrix.h"

namespace host {

double Dimension::Elevation() const
{
    return (Matrix3d::WorldToPlane(m_normal) * m_definitionPoint).z;
}

Status Dimension::SetElevation(double elevation)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Into the plane's coordinates, the height replaced by the elevation, and back.
    Matrix3d flatten;
    flatten(2, 2) = 0.0;
    flatten(2, 3) = elevation;
    const Matrix3d onPlane =
        Matrix3d::PlaneToWorld(m_normal) * flatten * Matrix3d::WorldToPlane(m_normal);
    TransformPoints(onPlane);
    m_definitionPoint = onPlane * m_definitionPoint;
    m_textPosition = onPlane * m_textPosition;
    if (detail::PeekObject(m_dimBlockId) != nullptr && IsDatabaseResident())
        return RecomputeBlock();
    return Status::Ok;
}

}  // namespace host
