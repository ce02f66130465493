// MLeader: leaders and lines, content, dogleg, transformation and explosion. The MULTILEADER
// groups are in mleader_dxf.cpp.
#include "host/db/entities/mleader.h"

#include "host/db/entities/arrowhead.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/geom/matrix.h"

#include <cmath>

namespace host {

MLeader::~MLeader() = default;

const ClassInfo& MLeader::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbMLeader", L"MULTILEADER", &Entity::Type(), &CreateInstance<MLeader>});
    return info;
}

std::unique_ptr<DbObject> MLeader::Clone() const
{
    return std::unique_ptr<DbObject>(new MLeader(*this));
}

Result<int> MLeader::AddLeader(const Point3d& landingPoint, const Vector3d& doglegDirection)
{
    if (doglegDirection.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_leaders.push_back({landingPoint, doglegDirection.Normal(), {}});
    return static_cast<int>(m_leaders.size()) - 1;
}

Result<int> MLeader::AddLeaderLine(int leaderIndex, std::vector<Point3d> vertices)
{
    if (leaderIndex < 0 || leaderIndex >= static_cast<int>(m_leaders.size()) || vertices.empty())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    auto& lines = m_leaders[static_cast<std::size_t>(leaderIndex)].lines;
    lines.push_back({std::move(vertices)});
    return static_cast<int>(lines.size()) - 1;
}

Status MLeader::RemoveLeader(int leaderIndex)
{
    if (leaderIndex < 0 || leaderIndex >= static_cast<int>(m_leaders.size()))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_leaders.erase(m_leaders.begin() + leaderIndex);
    return Status::Ok;
}

template <class T>
static Status Assign(T& member, const T& value, Status ready)
{
    if (ready == Status::Ok)
        member = value;
    return ready;
}

Status MLeader::SetArrowBlockId(ObjectId block)
{
    return Assign(m_arrowBlockId, block, PrepareToModify());
}

Status MLeader::SetArrowSize(double size)
{
    if (!(size > 0.0))
        return Status::InvalidInput;
    return Assign(m_arrowSize, size, PrepareToModify());
}

Status MLeader::SetContentKind(MLeaderContent kind)
{
    if (static_cast<int>(kind) < 0 || static_cast<int>(kind) > 2)
        return Status::InvalidInput;
    return Assign(m_contentKind, kind, PrepareToModify());
}

Status MLeader::SetMTextContents(std::wstring_view contents)
{
    return Assign(m_mtextContents, std::wstring(contents), PrepareToModify());
}

Status MLeader::SetTextHeight(double height)
{
    if (!(height > 0.0))
        return Status::InvalidInput;
    return Assign(m_textHeight, height, PrepareToModify());
}

Status MLeader::SetTextStyleId(ObjectId style)
{
    return Assign(m_textStyleId, style, PrepareToModify());
}
Status MLeader::SetBlockContentId(ObjectId block)
{
    return Assign(m_blockContentId, block, PrepareToModify());
}

Status MLeader::SetTextLeftAttachment(int attachment)
{
    if (attachment < 0 || attachment > 8)
        return Status::InvalidInput;
    return Assign(m_leftAttachment, attachment, PrepareToModify());
}

Status MLeader::SetTextRightAttachment(int attachment)
{
    if (attachment < 0 || attachment > 8)
        return Status::InvalidInput;
    return Assign(m_rightAttachment, attachment, PrepareToModify());
}

Status MLeader::SetDogleg(bool on)
{
    return Assign(m_dogleg, on, PrepareToModify());
}

Status MLeader::SetDoglegLength(double length)
{
    if (!(length >= 0.0))
        return Status::InvalidInput;
    return Assign(m_doglegLength, length, PrepareToModify());
}

Status MLeader::SetLandingGap(double gap)
{
    if (!(gap >= 0.0))
        return Status::InvalidInput;
    return Assign(m_landingGap, gap, PrepareToModify());
}

Status MLeader::SetContentLocation(const Point3d& p)
{
    return Assign(m_contentLocation, p, PrepareToModify());
}
Status MLeader::SetRotationRad(double angleRad)
{
    return Assign(m_rotationRad, angleRad, PrepareToModify());
}

Status MLeader::SetNormal(const Vector3d& normal)
{
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    return Assign(m_normal, normal.Normal(), PrepareToModify());
}

Result<Extents3d> MLeader::GeomExtents() const
{
    std::vector<std::unique_ptr<Entity>> parts;
    (void)Explode(parts);
    Extents3d box;
    for (const auto& part : parts) {
        if (auto extents = part->GeomExtents())
            box.AddExtents(*extents);
    }
    if (!box.IsValid())
        return Status::NullExtents;
    return box;
}

Status MLeader::TransformBy(const Matrix3d& m)
{
    if (!m.IsUniScaledOrtho())
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    const double scale = m.ScaleFactor();
    const Vector3d direction =
        m * (Matrix3d::PlaneToWorld(m_normal) *
             Vector3d(std::cos(m_rotationRad), std::sin(m_rotationRad), 0.0));
    for (MLeaderBranch& leader : m_leaders) {
        leader.landingPoint = m * leader.landingPoint;
        leader.doglegDirection = (m * leader.doglegDirection).Normal();
        for (MLeaderLine& line : leader.lines) {
            for (Point3d& p : line.vertices)
                p = m * p;
        }
    }
    m_contentLocation = m * m_contentLocation;
    double thickness = 0.0;
    geometry::TransformNormalAndThickness(m, m_normal, thickness);
    const Vector3d inPlane = Matrix3d::WorldToPlane(m_normal) * direction;
    m_rotationRad = std::atan2(inPlane.y, inPlane.x);
    m_arrowSize *= scale;
    m_textHeight *= scale;
    m_doglegLength *= scale;
    m_landingGap *= scale;
    return Status::Ok;
}

Status MLeader::Explode(std::vector<std::unique_ptr<Entity>>& parts) const
{
    std::vector<std::unique_ptr<Entity>> pieces;
    auto addLine = [&](const Point3d& a, const Point3d& b) {
        if (!a.IsEqualTo(b))
            pieces.push_back(std::make_unique<Line>(a, b));
    };
    bool doglegPointsLeft = false;
    for (const MLeaderBranch& leader : m_leaders) {
        for (const MLeaderLine& line : leader.lines) {
            std::vector<Point3d> path = line.vertices;
            path.push_back(leader.landingPoint);
            for (std::size_t i = 1; i < path.size(); ++i)
                addLine(path[i - 1], path[i]);
            if (path.size() >= 2)
                arrowhead::Append(pieces, GetDatabase(), Value(m_arrowBlockId), path[0],
                                  path[0] - path[1], m_normal, m_arrowSize);
        }
        if (m_dogleg && m_doglegLength > 0.0)
            addLine(leader.landingPoint,
                    leader.landingPoint + leader.doglegDirection * m_doglegLength);
        doglegPointsLeft = leader.doglegDirection.x < 0.0;
    }
    if (m_contentKind == MLeaderContent::MText && !m_mtextContents.empty()) {
        auto text = std::make_unique<MText>(m_contentLocation, m_mtextContents, m_textHeight);
        (void)text->SetNormal(m_normal);
        (void)text->SetRotationRad(m_rotationRad);
        (void)text->SetAttachment(doglegPointsLeft ? MTextAttachment::TopRight
                                                   : MTextAttachment::TopLeft);
        (void)text->SetTextStyleId(m_textStyleId);
        pieces.push_back(std::move(text));
    } else if (m_contentKind == MLeaderContent::Block && !m_blockContentId.IsNull()) {
        auto block = std::make_unique<BlockReference>(m_contentLocation, m_blockContentId);
        (void)block->SetNormal(m_normal);
        (void)block->SetRotationRad(m_rotationRad);
        pieces.push_back(std::move(block));
    }
    for (auto& piece : pieces) {
        (void)piece->SetLayer(Layer());
        (void)piece->SetColor(GetColor());
        parts.push_back(std::move(piece));
    }
    return Status::Ok;
}

}  // namespace host
