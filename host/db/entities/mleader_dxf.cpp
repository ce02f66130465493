// MLeader: the MULTILEADER groups. Only what the leader holds is written; a reader takes the
// context data (content, leaders, lines) and the leader's own properties and skips the rest.
#include "host/db/dxf_record.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/mleader.h"
#include "host/geom/matrix.h"

#include <cmath>

namespace host {

namespace {

const std::wstring kContextStart = L"CONTEXT_DATA{";
const std::wstring kLeaderStart = L"LEADER{";
const std::wstring kLineStart = L"LEADER_LINE{";
constexpr std::int32_t kByBlockColor = -1056964608;  // the raw colour value "by block"

Point3d AsPoint(const Vector3d& v)
{
    return Point3d(v.x, v.y, v.z);
}

bool IsMarker(const CodedValue& g, int code, const std::wstring& text)
{
    return g.code == code && TextOf(g.value) == text;
}

// A content normal; a zero vector leaves the normal as it is.
void ReadNormal(const CodedValue& g, Vector3d& normal)
{
    if (auto p = PointOf(g.value))
        (void)geometry::ReadNormal(*p, normal);
}

}  // namespace

void MLeader::AppendDxfFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(m_normal);
    const Vector3d xAxis = toWorld * Vector3d::kXAxis;
    const Vector3d yAxis = toWorld * Vector3d(0.0, 1.0, 0.0);
    const Vector3d direction =
        toWorld * Vector3d(std::cos(m_rotationRad), std::sin(m_rotationRad), 0.0);
    const bool hasText = m_contentKind == MLeaderContent::MText;
    const bool hasBlock = m_contentKind == MLeaderContent::Block;

    out.push_back({100, std::wstring(L"AcDbMLeader")});
    out.push_back({270, std::int16_t{2}});
    out.push_back({300, kContextStart});
    out.push_back({40, 1.0});
    out.push_back({10, m_contentLocation});
    out.push_back({41, m_textHeight});
    out.push_back({140, m_arrowSize});
    out.push_back({145, m_landingGap});
    out.push_back({174, static_cast<std::int16_t>(m_leftAttachment)});
    out.push_back({175, static_cast<std::int16_t>(m_rightAttachment)});
    out.push_back({176, static_cast<std::int16_t>(m_textAlignment)});
    out.push_back({177, std::int16_t{0}});
    out.push_back({290, static_cast<std::int16_t>(hasText)});
    if (hasText) {
        out.push_back({304, m_mtextContents});
        out.push_back({11, AsPoint(m_normal)});
        if (!m_textStyleId.IsNull())
            out.push_back({340, m_textStyleId});
        out.push_back({12, m_contentLocation});
        out.push_back({13, AsPoint(direction)});
        out.push_back({42, m_rotationRad});
        out.push_back({43, 0.0});
        out.push_back({44, 0.0});
        out.push_back({45, 1.0});
        out.push_back({170, std::int16_t{1}});
        out.push_back({90, kByBlockColor});
        out.push_back({171, std::int16_t{1}});
        out.push_back({172, std::int16_t{5}});
    }
    out.push_back({296, static_cast<std::int16_t>(hasBlock)});
    if (hasBlock) {
        out.push_back({341, m_blockContentId});
        out.push_back({14, AsPoint(m_normal)});
        out.push_back({15, m_contentLocation});
        out.push_back({16, Point3d(1, 1, 1)});
        out.push_back({46, m_rotationRad});
        out.push_back({93, kByBlockColor});
    }
    out.push_back({110, Point3d::kOrigin});
    out.push_back({111, AsPoint(xAxis)});
    out.push_back({112, AsPoint(yAxis)});
    out.push_back({297, std::int16_t{0}});
    for (std::size_t i = 0; i < m_leaders.size(); ++i) {
        const MLeaderBranch& leader = m_leaders[i];
        out.push_back({302, kLeaderStart});
        out.push_back({290, std::int16_t{1}});
        out.push_back({291, std::int16_t{1}});
        out.push_back({10, leader.landingPoint});
        out.push_back({11, AsPoint(leader.doglegDirection)});
        out.push_back({90, static_cast<std::int32_t>(i)});
        out.push_back({40, m_doglegLength});
        for (std::size_t k = 0; k < leader.lines.size(); ++k) {
            out.push_back({304, kLineStart});
            for (const Point3d& p : leader.lines[k].vertices)
                out.push_back({10, p});
            out.push_back({91, static_cast<std::int32_t>(k)});
            out.push_back({305, std::wstring(L"}")});
        }
        out.push_back({271, std::int16_t{0}});
        out.push_back({303, std::wstring(L"}")});
    }
    out.push_back({301, std::wstring(L"}")});
    out.push_back({170, std::int16_t{1}});  // straight leader lines
    out.push_back({91, kByBlockColor});
    out.push_back({171, std::int16_t{-2}});  // line weight by block
    out.push_back({290, std::int16_t{1}});   // landing
    out.push_back({291, static_cast<std::int16_t>(m_dogleg)});
    out.push_back({41, m_doglegLength});
    if (!m_arrowBlockId.IsNull())
        out.push_back({342, m_arrowBlockId});
    out.push_back({42, m_arrowSize});
    out.push_back({172, static_cast<std::int16_t>(m_contentKind)});
    if (!m_textStyleId.IsNull())
        out.push_back({343, m_textStyleId});
    out.push_back({173, static_cast<std::int16_t>(m_leftAttachment)});
    out.push_back({95, static_cast<std::int32_t>(m_rightAttachment)});
    out.push_back({174, std::int16_t{1}});  // horizontal text
    out.push_back({175, static_cast<std::int16_t>(m_textAlignment)});
    out.push_back({92, kByBlockColor});
    out.push_back({292, std::int16_t{0}});
    if (hasBlock && !m_blockContentId.IsNull())
        out.push_back({344, m_blockContentId});
    out.push_back({93, kByBlockColor});
    out.push_back({10, Point3d(1, 1, 1)});  // block scale
    out.push_back({43, m_rotationRad});
    // Blocks connect at their base point.
    out.push_back({176, std::int16_t{1}});
    out.push_back({293, std::int16_t{0}});
}

Status MLeader::ReadContext(CodedList::const_iterator& it, CodedList::const_iterator end)
{
    // it points just past "CONTEXT_DATA{"; on return, past its closing "}".
    enum class Part { Context, MText, Block } part = Part::Context;
    std::vector<MLeaderBranch> leaders;
    for (; it != end; ++it) {
        const CodedValue& g = *it;
        if (g.code == 301)
            break;
        if (IsMarker(g, 302, kLeaderStart)) {
            MLeaderBranch leader;
            for (++it; it != end && it->code != 303; ++it) {
                if (IsMarker(*it, 304, kLineStart)) {
                    MLeaderLine line;
                    for (++it; it != end && it->code != 305; ++it) {
                        if (it->code == 10)
                            line.vertices.push_back(PointOf(it->value).value_or(Point3d()));
                    }
                    if (it == end)
                        return Status::InvalidInput;
                    leader.lines.push_back(std::move(line));
                } else if (it->code == 10) {
                    leader.landingPoint = PointOf(it->value).value_or(Point3d());
                } else if (it->code == 11) {
                    const Vector3d d = PointOf(it->value).value_or(Point3d(1, 0, 0)).AsVector();
                    leader.doglegDirection = d.IsZeroLength() ? Vector3d::kXAxis : d.Normal();
                } else if (it->code == 40) {
                    m_doglegLength = RealOf(it->value).value_or(m_doglegLength);
                }
            }
            if (it == end)
                return Status::InvalidInput;
            leaders.push_back(std::move(leader));
            continue;
        }
        if (g.code == 290) {
            part = IntOf(g.value).value_or(0) != 0 ? Part::MText : Part::Context;
            continue;
        }
        if (g.code == 296) {
            part = IntOf(g.value).value_or(0) != 0 ? Part::Block : Part::Context;
            continue;
        }
        switch (part) {
            case Part::MText:
                if (g.code == 304)
                    m_mtextContents = TextOf(g.value).value_or(L"");
                else if (g.code == 12)
                    m_contentLocation = PointOf(g.value).value_or(m_contentLocation);
                else if (g.code == 340)
                    m_textStyleId = IdOf(g.value).value_or(ObjectId{});
                else if (g.code == 42)
                    m_rotationRad = RealOf(g.value).value_or(0.0);
                else if (g.code == 11)
                    ReadNormal(g, m_normal);
                break;
            case Part::Block:
                if (g.code == 341)
                    m_blockContentId = IdOf(g.value).value_or(ObjectId{});
                else if (g.code == 15)
                    m_contentLocation = PointOf(g.value).value_or(m_contentLocation);
                else if (g.code == 46)
                    m_rotationRad = RealOf(g.value).value_or(0.0);
                else if (g.code == 14)
                    ReadNormal(g, m_normal);
                break;
            case Part::Context:
                if (g.code == 41)
                    m_textHeight = RealOf(g.value).value_or(m_textHeight);
                else if (g.code == 140)
                    m_arrowSize = RealOf(g.value).value_or(m_arrowSize);
                else if (g.code == 145)
                    m_landingGap = RealOf(g.value).value_or(m_landingGap);
                else if (g.code == 10)
                    m_contentLocation = PointOf(g.value).value_or(m_contentLocation);
                break;
        }
    }
    if (it == end)
        return Status::InvalidInput;  // no closing "}"
    ++it;
    m_leaders = std::move(leaders);
    return Status::Ok;
}

Status MLeader::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbMLeader");
    auto it = section.begin();
    const auto end = section.end();
    // The leader's own groups come before and after the context data.
    while (it != end) {
        const CodedValue& g = *it;
        if (IsMarker(g, 300, kContextStart)) {
            ++it;
            if (Status s = ReadContext(it, end); s != Status::Ok)
                return s;
            continue;
        }
        switch (g.code) {
            case 291:
                m_dogleg = IntOf(g.value).value_or(1) != 0;
                break;
            case 41:
                m_doglegLength = RealOf(g.value).value_or(m_doglegLength);
                break;
            case 342:
                m_arrowBlockId = IdOf(g.value).value_or(ObjectId{});
                break;
            case 42:
                m_arrowSize = RealOf(g.value).value_or(m_arrowSize);
                break;
            case 172: {
                const int kind = IntOf(g.value).value_or(2);
                if (kind < 0 || kind > 3)
                    return Status::InvalidInput;
                m_contentKind =
                    kind == 3 ? MLeaderContent::None : static_cast<MLeaderContent>(kind);
                break;
            }
            case 343:
                m_textStyleId = IdOf(g.value).value_or(m_textStyleId);
                break;
            case 173:
                m_leftAttachment = IntOf(g.value).value_or(1);
                break;
            case 95:
                m_rightAttachment = IntOf(g.value).value_or(1);
                break;
            case 175: {
                const int alignment = IntOf(g.value).value_or(0);
                m_textAlignment = alignment >= 0 && alignment <= 2
                                      ? static_cast<MLeaderTextAlignment>(alignment)
                                      : MLeaderTextAlignment::Left;
                break;
            }
            case 344:
                m_blockContentId = IdOf(g.value).value_or(m_blockContentId);
                break;
            default:
                break;
        }
        ++it;
    }
    return Status::Ok;
}

}  // namespace host
