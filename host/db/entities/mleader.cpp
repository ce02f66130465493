// MLeader: leaders and lines, content, dogleg, transformation and explosion. The MULTILEADER
// groups are in mleader_dxf.cpp.
#include "host/db/entities/mleader.h"

#include "host/db/detail/assign_member.h"
#include "host/db/entities/arrowhead.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/polyline.h"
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

Status MLeader::SetLastVertex(int leaderIndex, int lineIndex, const Point3d& point)
{
    if (leaderIndex < 0 || leaderIndex >= static_cast<int>(m_leaders.size()))
        return Status::InvalidInput;
    MLeaderBranch& leader = m_leaders[static_cast<std::size_t>(leaderIndex)];
    if (lineIndex < 0 || lineIndex >= static_cast<int>(leader.lines.size()))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // A line ends at its leader's landing point, so moving one line's end moves the landing.
    leader.landingPoint = point;
    return ArrangeContent();
}

Status MLeader::SetDoglegDirection(int leaderIndex, const Vector3d& direction)
{
    if (leaderIndex < 0 || leaderIndex >= static_cast<int>(m_leaders.size()) ||
        direction.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_leaders[static_cast<std::size_t>(leaderIndex)].doglegDirection = direction.Normal();
    return Status::Ok;
}

namespace {

// How far below the top of a text of lineCount lines of height h its attachment sits.
double AttachmentDepth(int attachment, double h, int lineCount)
{
    const double pitch = h * 5.0 / 3.0;  // the default line spacing of multiline texts
    const double total = h + (lineCount - 1) * pitch;
    switch (attachment) {
        case 0: return 0.0;              // top of the top line
        case 1: return h / 2.0;          // middle of the top line
        case 6:                          // underline of the top line
        case 7: return h;                // bottom of the top line
        case 3: return total - h / 2.0;  // middle of the bottom line
        case 4:                          // bottom of the bottom line
        case 5:                          // underline of the bottom line
        case 8: return total;            // underline of all lines
        default: return total / 2.0;     // middle of the text
    }
}

int LineCount(const std::wstring& contents)
{
    int lines = 1;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        if (contents[i] == L'\n')
            ++lines;
        else if (contents[i] == L'\\' && i + 1 < contents.size() &&
                 (contents[i + 1] == L'P' || contents[i + 1] == L'p')) {
            ++lines;
            ++i;
        }
    }
    return lines;
}

}  // namespace

Status MLeader::ArrangeContent()
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    if (m_leaders.empty())
        return Status::Ok;
    const MLeaderBranch& leader = m_leaders.front();
    Point3d end = leader.landingPoint;
    if (m_dogleg)
        end = end + leader.doglegDirection * m_doglegLength;
    if (m_contentKind != MLeaderContent::MText) {
        m_contentLocation = end;
        return Status::Ok;
    }
    // The text's location is its top corner on the side it is aligned to, in its own rotated
    // frame: past the landing gap, raised so the attachment line meets the landing.
    const bool right = m_textAlignment == MLeaderTextAlignment::Right;
    const int attachment = right ? m_rightAttachment : m_leftAttachment;
    const double depth = AttachmentDepth(attachment, m_textHeight, LineCount(m_mtextContents));
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(m_normal);
    const Vector3d along = toWorld * Vector3d(std::cos(m_rotationRad), std::sin(m_rotationRad), 0.0);
    const Vector3d up = toWorld * Vector3d(-std::sin(m_rotationRad), std::cos(m_rotationRad), 0.0);
    m_contentLocation = end + along * (right ? -m_landingGap : m_landingGap) + up * depth;
    return Status::Ok;
}

Status MLeader::SetArrowBlockId(ObjectId block)
{
    return detail::AssignIfReady(m_arrowBlockId, block, PrepareToModify());
}

Status MLeader::SetArrowSize(double size)
{
    if (!(size > 0.0))
        return Status::InvalidInput;
    return detail::AssignIfReady(m_arrowSize, size, PrepareToModify());
}

Status MLeader::SetContentKind(MLeaderContent kind)
{
    if (static_cast<int>(kind) < 0 || static_cast<int>(kind) > 2)
        return Status::InvalidInput;
    return detail::AssignIfReady(m_contentKind, kind, PrepareToModify());
}

Status MLeader::SetMTextContents(std::wstring_view contents)
{
    return detail::AssignIfReady(m_mtextContents, std::wstring(contents), PrepareToModify());
}

Status MLeader::SetTextHeight(double height)
{
    if (!(height > 0.0))
        return Status::InvalidInput;
    return detail::AssignIfReady(m_textHeight, height, PrepareToModify());
}

Status MLeader::SetTextStyleId(ObjectId style)
{
    return detail::AssignIfReady(m_textStyleId, style, PrepareToModify());
}
Status MLeader::SetBlockContentId(ObjectId block)
{
    return detail::AssignIfReady(m_blockContentId, block, PrepareToModify());
}

Status MLeader::SetTextLeftAttachment(int attachment)
{
    if (attachment < 0 || attachment > 8)
        return Status::InvalidInput;
    return detail::AssignIfReady(m_leftAttachment, attachment, PrepareToModify());
}

Status MLeader::SetTextRightAttachment(int attachment)
{
    if (attachment < 0 || attachment > 8)
        return Status::InvalidInput;
    return detail::AssignIfReady(m_rightAttachment, attachment, PrepareToModify());
}

Status MLeader::SetTextAlignment(MLeaderTextAlignment alignment)
{
    const int value = static_cast<int>(alignment);
    if (value < 0 || value > 2)
        return Status::InvalidInput;
    return detail::AssignIfReady(m_textAlignment, alignment, PrepareToModify());
}

Status MLeader::SetDogleg(bool on)
{
    return detail::AssignIfReady(m_dogleg, on, PrepareToModify());
}

Status MLeader::SetDoglegLength(double length)
{
    if (!(length >= 0.0))
        return Status::InvalidInput;
    return detail::AssignIfReady(m_doglegLength, length, PrepareToModify());
}

Status MLeader::SetLandingGap(double gap)
{
    if (!(gap >= 0.0))
        return Status::InvalidInput;
    return detail::AssignIfReady(m_landingGap, gap, PrepareToModify());
}

Status MLeader::SetContentLocation(const Point3d& p)
{
    return detail::AssignIfReady(m_contentLocation, p, PrepareToModify());
}
Status MLeader::SetRotationRad(double angleRad)
{
    return detail::AssignIfReady(m_rotationRad, angleRad, PrepareToModify());
}

Status MLeader::SetNormal(const Vector3d& normal)
{
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    return detail::AssignIfReady(m_normal, normal.Normal(), PrepareToModify());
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
    const Matrix3d toPlane = Matrix3d::WorldToPlane(m_normal);
    for (const MLeaderBranch& leader : m_leaders) {
        for (const MLeaderLine& line : leader.lines) {
            std::vector<Point3d> path = line.vertices;
            if (!path.back().IsEqualTo(leader.landingPoint))
                path.push_back(leader.landingPoint);
            if (path.size() < 2)
                continue;
            arrowhead::Append(pieces, GetDatabase(), Value(m_arrowBlockId), path[0],
                              path[0] - path[1], m_normal, m_arrowSize);
            // The line starts where the arrowhead ends.
            const Vector3d first = path[1] - path[0];
            if (first.Length() > m_arrowSize)
                path[0] = path[0] + first.Normal() * m_arrowSize;
            auto polyline = std::make_unique<Polyline>();
            (void)polyline->SetNormal(m_normal);
            (void)polyline->SetElevation((toPlane * path[0]).z);
            for (const Point3d& p : path) {
                const Point3d inPlane = toPlane * p;
                (void)polyline->AddVertexAt(polyline->NumVerts(), Point2d(inPlane.x, inPlane.y));
            }
            pieces.push_back(std::move(polyline));
        }
        if (m_dogleg && m_doglegLength > 0.0)
            addLine(leader.landingPoint,
                    leader.landingPoint + leader.doglegDirection * m_doglegLength);
    }
    if (m_contentKind == MLeaderContent::MText && !m_mtextContents.empty()) {
        auto text = std::make_unique<MText>(m_contentLocation, m_mtextContents, m_textHeight);
        (void)text->SetNormal(m_normal);
        (void)text->SetRotationRad(m_rotationRad);
        (void)text->SetAttachment(m_textAlignment == MLeaderTextAlignment::Right
                                      ? MTextAttachment::TopRight
                                  : m_textAlignment == MLeaderTextAlignment::Center
                                      ? MTextAttachment::TopCenter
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
