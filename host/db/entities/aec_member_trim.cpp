// A structural member's end offsets and its cut by a plane: the two edits the steel plug-ins make
// to members already drawn.
#include "host/db/entities/aec_member.h"

#include <cmath>

namespace host {

namespace {

constexpr double kParallelToPlane = 1e-12;

}  // namespace

Status AecMember::SetStartOffset(double offset)
{
    if (!std::isfinite(offset))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_startOffset = offset;
    return Status::Ok;
}

Status AecMember::SetEndOffset(double offset)
{
    if (!std::isfinite(offset))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_endOffset = offset;
    return Status::Ok;
}

Status AecMember::TrimByPlane(const Point3d& point, const Vector3d& normal, int endSelector)
{
    if (m_damaged)
        return Status::NotApplicable;
    if (normal.Length() == 0.0 || !std::isfinite(normal.Length()))
        return Status::InvalidInput;
    if (endSelector != kTrimStart && endSelector != kTrimEnd && endSelector != kTrimNearerEnd)
        return Status::InvalidInput;
    const Vector3d axis(m_end.x - m_start.x, m_end.y - m_start.y, m_end.z - m_start.z);
    const double across = axis.DotProduct(normal);
    if (std::abs(across) <= kParallelToPlane * axis.Length() * normal.Length())
        return Status::NotApplicable;
    const Vector3d toPlane(point.x - m_start.x, point.y - m_start.y, point.z - m_start.z);
    const double t = toPlane.DotProduct(normal) / across;
    const Point3d hit(m_start.x + axis.x * t, m_start.y + axis.y * t, m_start.z + axis.z * t);
    // The nearer end is the one the axis reaches the plane closer to: t near 0 is the start.
    const bool cutStart = endSelector == kTrimStart ||
                          (endSelector == kTrimNearerEnd && std::abs(t) <= std::abs(1.0 - t));
    // The body keeps its other end; it must still run from the cut towards it.
    const Point3d kept = cutStart ? BodyEnd() : BodyStart();
    const Vector3d left = cutStart ? kept - hit : hit - kept;
    if (left.DotProduct(axis) <= 0.0)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    (cutStart ? m_start : m_end) = hit;
    (cutStart ? m_startOffset : m_endOffset) = 0.0;
    (cutStart ? m_startCut : m_endCut) = Plane{point, normal};
    return Status::Ok;
}

}  // namespace host
