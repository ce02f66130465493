// Viewport: window, view, frozen layers and the VIEWPORT groups.
#include "host/db/entities/viewport.h"

#include "host/db/detail/assign_member.h"
#include "host/db/dxf_fields.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <algorithm>

namespace host {

namespace {

constexpr std::int32_t kClippedFlag = 0x10000;  // DXF group 90: non-rectangular clipping
}  // namespace

Viewport::Viewport(const Point3d& centerPoint, double width, double height)
    : m_center(centerPoint),
      m_width(width > 0.0 ? width : 297.0),
      m_height(height > 0.0 ? height : 210.0),
      m_viewHeight(m_height)
{
}

Viewport::~Viewport() = default;

const ClassInfo& Viewport::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbViewport", L"VIEWPORT", &Entity::Type(), &CreateInstance<Viewport>});
    return info;
}

std::unique_ptr<DbObject> Viewport::Clone() const
{
    return std::unique_ptr<DbObject>(new Viewport(*this));
}

Status Viewport::SetCenterPoint(const Point3d& p)
{
    return detail::AssignIfReady(m_center, p, PrepareToModify());
}

Status Viewport::SetWidth(double width)
{
    if (!(width > 0.0))
        return Status::InvalidInput;
    return detail::AssignIfReady(m_width, width, PrepareToModify());
}

Status Viewport::SetHeight(double height)
{
    if (!(height > 0.0))
        return Status::InvalidInput;
    return detail::AssignIfReady(m_height, height, PrepareToModify());
}

Status Viewport::SetViewCenter(const Point2d& p)
{
    return detail::AssignIfReady(m_viewCenter, p, PrepareToModify());
}

Status Viewport::SetViewHeight(double height)
{
    if (!(height > 0.0))
        return Status::InvalidInput;
    return detail::AssignIfReady(m_viewHeight, height, PrepareToModify());
}

Status Viewport::SetViewDirection(const Vector3d& direction)
{
    if (direction.IsZeroLength())
        return Status::InvalidInput;
    return detail::AssignIfReady(m_viewDirection, direction, PrepareToModify());
}

Status Viewport::SetViewTarget(const Point3d& target)
{
    return detail::AssignIfReady(m_viewTarget, target, PrepareToModify());
}
Status Viewport::SetTwistRad(double angleRad)
{
    return detail::AssignIfReady(m_twistRad, angleRad, PrepareToModify());
}

Status Viewport::SetLensLength(double length)
{
    if (!(length > 0.0))
        return Status::InvalidInput;
    return detail::AssignIfReady(m_lensLength, length, PrepareToModify());
}

Status Viewport::SetNumber(std::int16_t number)
{
    if (number < 0)
        return Status::InvalidInput;
    return detail::AssignIfReady(m_number, number, PrepareToModify());
}

Status Viewport::SetOn(bool on)
{
    return detail::AssignIfReady(m_on, on, PrepareToModify());
}

bool Viewport::IsLayerFrozen(ObjectId layer) const
{
    return std::find(m_frozenLayers.begin(), m_frozenLayers.end(), layer) != m_frozenLayers.end();
}

Status Viewport::FreezeLayers(const ObjectIdList& layers)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    for (ObjectId layer : layers) {
        if (!layer.IsNull() && !IsLayerFrozen(layer))
            m_frozenLayers.push_back(layer);
    }
    return Status::Ok;
}

Status Viewport::ThawLayers(const ObjectIdList& layers)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    std::erase_if(m_frozenLayers, [&](ObjectId id) {
        return std::find(layers.begin(), layers.end(), id) != layers.end();
    });
    return Status::Ok;
}

Status Viewport::ThawAllLayers()
{
    return detail::AssignIfReady(m_frozenLayers, ObjectIdList{}, PrepareToModify());
}

Status Viewport::SetClipEntityId(ObjectId entity)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_clipEntityId = entity;
    m_flags = entity.IsNull() ? (m_flags & ~kClippedFlag) : (m_flags | kClippedFlag);
    return Status::Ok;
}

Result<Extents3d> Viewport::GeomExtents() const
{
    const Vector3d half(m_width / 2.0, m_height / 2.0, 0.0);
    return Extents3d(m_center - half, m_center + half);
}

Status Viewport::TransformBy(const Matrix3d& m)
{
    if (!m.IsUniScaledOrtho())
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_center = m * m_center;
    m_width *= m.ScaleFactor();
    m_height *= m.ScaleFactor();
    return Status::Ok;
}

// Values a viewport cannot take (a zero view direction, a lens or view height not above zero)
// are ignored on read; negative sizes fail it.
template <>
struct DxfFields<Viewport> {
    static constexpr auto kTable = dxf_fields::Table<Viewport>(
        L"AcDbViewport", dxf_fields::Point(10, &Viewport::m_center),
        dxf_fields::Real(
            40, [](const Viewport& v) { return v.m_width; },
            [](Viewport& v, double width) {
                if (!(width >= 0.0))
                    return false;
                v.m_width = width;
                return true;
            }),
        dxf_fields::Real(
            41, [](const Viewport& v) { return v.m_height; },
            [](Viewport& v, double height) {
                if (!(height >= 0.0))
                    return false;
                v.m_height = height;
                return true;
            }),
        // Status: on viewports have a positive stacking number, off ones -1 (0: not active).
        dxf_fields::Int16(
            68, [](const Viewport& v) { return v.m_on ? std::max<int>(v.m_number, 1) : -1; },
            [](Viewport& v, std::int32_t state) {
                v.m_on = state > 0;
                return true;
            }),
        dxf_fields::Int16(69, &Viewport::m_number),
        dxf_fields::Point(
            12,
            [](const Viewport& v) { return Point3d(v.m_viewCenter.x, v.m_viewCenter.y, 0.0); },
            [](Viewport& v, const Point3d& p) {
                v.m_viewCenter = Point2d(p.x, p.y);
                return true;
            }),
        dxf_fields::Vector(
            16, [](const Viewport& v) { return v.m_viewDirection; },
            [](Viewport& v, const Vector3d& direction) {
                if (!direction.IsZeroLength())
                    v.m_viewDirection = direction;
                return true;
            }),
        dxf_fields::Point(17, &Viewport::m_viewTarget),
        dxf_fields::Real(
            42, [](const Viewport& v) { return v.m_lensLength; },
            [](Viewport& v, double lens) {
                if (lens > 0.0)
                    v.m_lensLength = lens;
                return true;
            }),
        dxf_fields::Real(
            45, [](const Viewport& v) { return v.m_viewHeight; },
            [](Viewport& v, double height) {
                if (height > 0.0)
                    v.m_viewHeight = height;
                return true;
            }),
        dxf_fields::AngleDeg(51, &Viewport::m_twistRad),
        // Frozen layers: one group per layer.
        dxf_fields::Groups(
            [](const Viewport& v, CodedList& out) {
                for (ObjectId layer : v.m_frozenLayers)
                    out.push_back({331, layer});
            },
            [](Viewport& v, const DxfSection& section) {
                if (section.Find(331) == nullptr)
                    return Status::Ok;
                v.m_frozenLayers.clear();
                for (const CodedValue& g : section) {
                    if (g.code == 331) {
                        if (auto id = IdOf(g.value); id && !id->IsNull())
                            v.m_frozenLayers.push_back(*id);
                    }
                }
                return Status::Ok;
            }),
        dxf_fields::Id(340, &Viewport::m_clipEntityId).WrittenWhen([](const Viewport& v) {
            return !v.m_clipEntityId.IsNull();
        }),
        dxf_fields::Int32(90, &Viewport::m_flags));
};

// GCC 12 at -O3 sees the moves of the frozen-layer groups into the list reach the byte-array
// alternative of values that hold ids, and calls it uninitialized (a false positive).
#pragma GCC diagnostic push
#if !defined(__clang__)  // a GCC-only warning
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
void Viewport::AppendDxfFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    DxfFields<Viewport>::kTable.Append(*this, out);
}
#pragma GCC diagnostic pop

Status Viewport::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    return DxfFields<Viewport>::kTable.Read(*this, record);
}

}  // namespace host
