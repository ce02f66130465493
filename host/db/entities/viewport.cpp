// Viewport: window, view, frozen layers and the VIEWPORT groups.
#include "host/db/entities/viewport.h"

#include "host/db/detail/assign_member.h"
#include "host/db/dxf_record.h"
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

void Viewport::AppendDxfFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbViewport")});
    out.push_back({10, m_center});
    out.push_back({40, m_width});
    out.push_back({41, m_height});
    // Status: on viewports have a positive stacking number, off ones -1 (0: not active).
    out.push_back({68, static_cast<std::int16_t>(m_on ? std::max<int>(m_number, 1) : -1)});
    out.push_back({69, m_number});
    out.push_back({12, Point3d(m_viewCenter.x, m_viewCenter.y, 0.0)});
    out.push_back({16, Point3d(m_viewDirection.x, m_viewDirection.y, m_viewDirection.z)});
    out.push_back({17, m_viewTarget});
    out.push_back({42, m_lensLength});
    out.push_back({45, m_viewHeight});
    out.push_back({51, RadToDeg(m_twistRad)});
    for (ObjectId layer : m_frozenLayers)
        out.push_back({331, layer});
    if (!m_clipEntityId.IsNull())
        out.push_back({340, m_clipEntityId});
    out.push_back({90, m_flags});
}

Status Viewport::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbViewport");
    if (auto p = section.Point(10))
        m_center = *p;
    if (auto w = section.Real(40))
        m_width = *w;
    if (auto h = section.Real(41))
        m_height = *h;
    if (!(m_width >= 0.0) || !(m_height >= 0.0))
        return Status::InvalidInput;
    if (auto state = section.Int(68))
        m_on = *state > 0;
    if (auto number = section.Int(69))
        m_number = static_cast<std::int16_t>(*number);
    if (auto c = section.Point(12))
        m_viewCenter = Point2d(c->x, c->y);
    if (auto d = section.Point(16); d && !d->AsVector().IsZeroLength())
        m_viewDirection = d->AsVector();
    if (auto t = section.Point(17))
        m_viewTarget = *t;
    if (auto lens = section.Real(42); lens && *lens > 0.0)
        m_lensLength = *lens;
    if (auto height = section.Real(45); height && *height > 0.0)
        m_viewHeight = *height;
    if (auto twist = section.Real(51))
        m_twistRad = DegToRad(*twist);
    if (section.Find(331) != nullptr) {
        m_frozenLayers.clear();
        for (const CodedValue& g : section) {
            if (g.code == 331) {
                if (auto id = IdOf(g.value); id && !id->IsNull())
                    m_frozenLayers.push_back(*id);
            }
        }
    }
    if (auto clip = section.Id(340))
        m_clipEntityId = *clip;
    if (auto flags = section.Int(90))
        m_flags = *flags;
    return Status::Ok;
}

}  // namespace host
