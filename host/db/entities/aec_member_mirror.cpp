// What a structural member keeps of the edits made to it: the planes its ends were cut at and
// whether it lies mirrored, with the plane of its last reflection, written to and read from its
// drawing-file record.
#include "host/db/dxf_record.h"
#include "host/db/entities/aec_member.h"
#include "host/geom/matrix.h"

namespace host {

namespace {

Point3d AsPoint(const Vector3d& v)
{
    return {v.x, v.y, v.z};
}

std::optional<Plane> ReadPlane(const DxfSection& section, int pointCode, int normalCode)
{
    const auto point = section.Point(pointCode);
    const auto normal = section.Point(normalCode);
    if (!point || !normal)
        return std::nullopt;
    return Plane{*point, {normal->x, normal->y, normal->z}};
}

}  // namespace

Status AecMember::MirrorAcross(const Plane& plane)
{
    if (plane.normal.Length() == 0.0)
        return Status::InvalidInput;
    if (Status s = TransformBy(Matrix3d::Mirroring(plane)); s != Status::Ok)
        return s;
    m_mirrored = !m_mirrored;
    m_mirrorPlane = plane;
    return Status::Ok;
}

void AecMember::AppendCutAndMirrorFields(CodedList& out) const
{
    const std::pair<const std::optional<Plane>*, int> cuts[] = {{&m_startCut, 13}, {&m_endCut, 15}};
    for (const auto& [cut, code] : cuts) {
        if (!*cut)
            continue;
        out.push_back({code, (*cut)->origin});
        out.push_back({code + 1, AsPoint((*cut)->normal)});
    }
    if (!m_mirrored)
        return;
    out.push_back({291, static_cast<std::int16_t>(1)});
    out.push_back({17, m_mirrorPlane.origin});
    out.push_back({18, AsPoint(m_mirrorPlane.normal)});
}

void AecMember::ReadCutAndMirrorFields(const DxfSection& section)
{
    m_startCut = ReadPlane(section, 13, 14);
    m_endCut = ReadPlane(section, 15, 16);
    m_mirrored = section.Int(291).value_or(0) != 0;
    m_mirrorPlane = ReadPlane(section, 17, 18).value_or(Plane{});
}

}  // namespace host
