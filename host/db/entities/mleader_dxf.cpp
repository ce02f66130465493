// MLeader: the MULTILEADER groups. Only what the leader holds is written, with fixed values for
// the properties it does not model; a reader takes the context data (content, leaders, lines) and
// the leader's own properties and skips the rest.
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/dxf_fields.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/mleader.h"
#include "host/db/entities/record_names.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// The writer and ReadContext share these exact texts, so a change here alters both what is written
// and what is recognised.
const std::wstring kContextStart = L"CONTEXT_DATA{";
const std::wstring kLeaderStart = L"LEADER{";
const std::wstring kLineStart = L"LEADER_LINE{";
constexpr std::int32_t kByBlockColor = -1056964608;  // the raw colour value "by block"

// Directions travel in the group list as points; ReadContext turns the dogleg's back with
// AsVector.
Point3d AsPoint(const Vector3d& v)
{
    return Point3d(v.x, v.y, v.z);
}

// The code alone is not enough: 304 carries the text contents in the content part but opens a line
// inside a leader.
bool IsMarker(const CodedValue& g, int code, const std::wstring& text)
{
    return g.code == code && TextOf(g.value) == text;
}

// The drawing's multileader style "Standard", which readers expect every multileader to name;
// null when the drawing has none.
ObjectId StandardStyleOf(const Database* db)
{
    // A leader outside a database has no dictionaries to search; the null id makes the table leave
    // the style group out.
    if (db == nullptr)
        return {};
    auto named = db->OpenForRead<Dictionary>(db->NamedObjectsDictionaryId());
    // A dictionary that does not open is turned into KeyNotFound, so the one test below covers
    // both a failed open and a missing entry. The inner lookup does the same.
    auto styles = named ? named->GetAt(L"ACAD_MLEADERSTYLE") : Result<ObjectId>(Status::KeyNotFound);
    if (!styles)
        return {};
    auto dictionary = db->OpenForRead<Dictionary>(*styles);
    auto standard = dictionary ? dictionary->GetAt(L"Standard") : Result<ObjectId>(Status::KeyNotFound);
    return standard ? *standard : ObjectId{};
}

// A content normal; a zero vector leaves the normal as it is.
void ReadNormal(const CodedValue& g, Vector3d& normal)
{
    // A value that is no point is skipped, so the normal stays as it was then too.
    if (auto p = PointOf(g.value))
        (void)geometry::ReadNormal(*p, normal);
}

}  // namespace

// The context data (its groups reuse the leader's own codes with other meanings) is written and
// read in order; the leader's own properties around it come from the table.
template <>
struct DxfFields<MLeader> {
    // GCC 12 at -O3 sees the moves of these groups into the list reach the string and byte-array
    // alternatives of values that hold numbers, and calls them uninitialized (a false positive).
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    // Emits the shared values, the text part behind 290, the block part behind 296, the plane,
    // then the leaders. Each flag must precede its part, because ReadContext interprets a code by
    // the last flag it met.
    static void AppendContext(const MLeader& m, CodedList& out)
    {
        const Matrix3d toWorld = Matrix3d::PlaneToWorld(m.m_normal);
        const Vector3d xAxis = toWorld * Vector3d::kXAxis;
        const Vector3d yAxis = toWorld * Vector3d(0.0, 1.0, 0.0);
        // The rotation is an angle within the content plane, counted from the plane's X axis: 0
        // gives xAxis, a quarter turn gives yAxis.
        const Vector3d direction =
            toWorld * Vector3d(std::cos(m.m_rotationRad), std::sin(m.m_rotationRad), 0.0);
        const bool hasText = m.m_contentKind == MLeaderContent::MText;
        const bool hasBlock = m.m_contentKind == MLeaderContent::Block;

        out.push_back({300, kContextStart});
        out.push_back({40, 1.0});
        // The location goes out here and again as 12 or 15 in the content part. The reader accepts
        // both, the later replacing the earlier; without content this copy is the one that
        // remains.
        out.push_back({10, m.m_contentLocation});
        out.push_back({41, m.m_textHeight});
        out.push_back({140, m.m_arrowSize});
        out.push_back({145, m.m_landingGap});
        out.push_back({174, static_cast<std::int16_t>(m.m_leftAttachment)});
        out.push_back({175, static_cast<std::int16_t>(m.m_rightAttachment)});
        out.push_back({176, static_cast<std::int16_t>(m.m_textAlignment)});
        out.push_back({177, std::int16_t{0}});
        out.push_back({290, static_cast<std::int16_t>(hasText)});
        if (hasText) {
            out.push_back({304, m.m_mtextContents});
            out.push_back({11, AsPoint(m.m_normal)});
            if (!m.m_textStyleId.IsNull())
                out.push_back({340, m.m_textStyleId});
            out.push_back({12, m.m_contentLocation});
            // This vector is derived from the angle in 42; ReadContext takes the angle and passes
            // over the vector.
            out.push_back({13, AsPoint(direction)});
            out.push_back({42, m.m_rotationRad});
            out.push_back({43, 0.0});
            out.push_back({44, 0.0});
            out.push_back({45, 1.0});
            out.push_back({170, std::int16_t{1}});
            out.push_back({90, kByBlockColor});
            out.push_back({171, std::int16_t{1}});
            out.push_back({172, std::int16_t{5}});
        }
        // A 0 matters here too, because it ends the text part for the reader: for a text leader,
        // 290 = 1 moves it to MText and 296 = 0 moves it back to Context.
        out.push_back({296, static_cast<std::int16_t>(hasBlock)});
        if (hasBlock) {
            out.push_back({341, m.m_blockContentId});
            out.push_back({14, AsPoint(m.m_normal)});
            out.push_back({15, m.m_contentLocation});
            out.push_back({16, Point3d(1, 1, 1)});
            out.push_back({46, m.m_rotationRad});
            out.push_back({93, kByBlockColor});
        }
        // The axes follow from the normal given in the content part, so ReadContext passes over
        // this plane.
        out.push_back({110, Point3d::kOrigin});
        out.push_back({111, AsPoint(xAxis)});
        out.push_back({112, AsPoint(yAxis)});
        out.push_back({297, std::int16_t{0}});
        for (std::size_t i = 0; i < m.m_leaders.size(); ++i) {
            const MLeaderBranch& leader = m.m_leaders[i];
            out.push_back({302, kLeaderStart});
            out.push_back({290, std::int16_t{1}});
            out.push_back({291, std::int16_t{1}});
            out.push_back({10, leader.landingPoint});
            out.push_back({11, AsPoint(leader.doglegDirection)});
            // Leader and line numbers (90 and 91) are positions in the vectors; reading ignores
            // them and rebuilds the order from the order of the groups.
            out.push_back({90, static_cast<std::int32_t>(i)});
            // The object holds one dogleg length, so each leader repeats it.
            out.push_back({40, m.m_doglegLength});
            for (std::size_t k = 0; k < leader.lines.size(); ++k) {
                out.push_back({304, kLineStart});
                for (const Point3d& p : leader.lines[k].vertices)
                    out.push_back({10, p});
                out.push_back({91, static_cast<std::int32_t>(k)});
                // ReadContext ends a line on code 305 and a leader on 303 whatever their text, so
                // the nesting of these codes must stay as it is here.
                out.push_back({305, std::wstring(L"}")});
            }
            out.push_back({271, std::int16_t{0}});
            out.push_back({303, std::wstring(L"}")});
        }
        out.push_back({301, std::wstring(L"}")});
    }
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

    static bool HasBlock(const MLeader& m) { return m.m_contentKind == MLeaderContent::Block; }

    // ReadDxfFields applies this table to the groups before and after the context data, not to the
    // context itself, where the same codes differ: 172 is 5 in the text part, which the content
    // kind below would refuse, and 10 is a location or vertex instead of the block scale.
    static constexpr auto kTable = dxf_fields::Table<MLeader>(
        L"AcDbMLeader", dxf_fields::Fixed16(270, 2),
        // Read apart by ReadContext, before the properties that follow it.
        dxf_fields::Groups(&AppendContext, [](MLeader&, const DxfSection&) { return Status::Ok; }),
        // The style and the leader line's linetype, named for readers; the leader keeps neither.
        dxf_fields::Groups(
            [](const MLeader& m, CodedList& out) {
                // Here 340 names the leader style, while inside the context it is the text style.
                if (const ObjectId style = StandardStyleOf(m.GetDatabase()); !style.IsNull())
                    out.push_back({340, style});
            },
            [](MLeader&, const DxfSection&) { return Status::Ok; }),
        dxf_fields::Fixed16(170, 1),  // straight leader lines
        dxf_fields::Fixed32(91, kByBlockColor),
        dxf_fields::Groups(
            [](const MLeader& m, CodedList& out) {
                const ObjectId byBlock =
                    records::IdOf(m.GetDatabase(), DatabaseRoot::LinetypeTable, L"ByBlock");
                if (!byBlock.IsNull())
                    out.push_back({341, byBlock});
            },
            [](MLeader&, const DxfSection&) { return Status::Ok; }),
        dxf_fields::Fixed16(171, -2),  // line weight by block
        dxf_fields::Fixed16(290, 1),   // landing
        dxf_fields::Bool(291, &MLeader::m_dogleg),
        dxf_fields::Real(41, &MLeader::m_doglegLength),
        // Null: the default closed arrow.
        dxf_fields::Id(342, &MLeader::m_arrowBlockId)
            .WrittenWhen([](const MLeader& m) { return !m.m_arrowBlockId.IsNull(); }),
        dxf_fields::Real(42, &MLeader::m_arrowSize),
        // 3 (content from the style) reads as no content.
        dxf_fields::Int16(
            172, [](const MLeader& m) { return m.m_contentKind; },
            [](MLeader& m, std::int32_t kind) {
                // Refusing other numbers keeps the cast below within the enumerators.
                if (kind < 0 || kind > 3)
                    return false;
                // On reading, the kind is set here and not by the context: its flags 290 and 296
                // choose how groups are interpreted but leave m_contentKind alone.
                m.m_contentKind =
                    kind == 3 ? MLeaderContent::None : static_cast<MLeaderContent>(kind);
                return true;
            }),
        dxf_fields::Id(343, &MLeader::m_textStyleId)
            .WrittenWhen([](const MLeader& m) { return !m.m_textStyleId.IsNull(); }),
        dxf_fields::Int16(173, &MLeader::m_leftAttachment),
        dxf_fields::Int32(95, &MLeader::m_rightAttachment),
        dxf_fields::Fixed16(174, 1),  // horizontal text
        // An alignment out of range reads as left.
        dxf_fields::Int16(
            175, [](const MLeader& m) { return m.m_textAlignment; },
            [](MLeader& m, std::int32_t alignment) {
                // Out-of-range values are replaced, not refused as for the content kind: 2 becomes
                // Right, while 3 or -1 becomes Left.
                m.m_textAlignment = alignment >= 0 && alignment <= 2
                                        ? static_cast<MLeaderTextAlignment>(alignment)
                                        : MLeaderTextAlignment::Left;
                return true;
            }),
        dxf_fields::Fixed32(92, kByBlockColor),
        dxf_fields::Fixed16(292, 0),
        dxf_fields::Id(344, &MLeader::m_blockContentId).WrittenWhen([](const MLeader& m) {
            // The object can hold a block id while its content is text; the id is then left out.
            return HasBlock(m) && !m.m_blockContentId.IsNull();
        }),
        dxf_fields::Fixed32(93, kByBlockColor),
        dxf_fields::FixedPoint(10, Point3d(1, 1, 1)),  // block scale
        // The block's rotation repeats the content's, which the context data gives.
        dxf_fields::Real(43, &MLeader::m_rotationRad).NotRead(),
        dxf_fields::Fixed16(176, 1),  // blocks connect at their base point
        dxf_fields::Fixed16(293, 0));
};

void MLeader::AppendDxfFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    DxfFields<MLeader>::kTable.Append(*this, out);
}

// One iterator runs through all nesting levels. Each inner loop stops on its closing group and the
// enclosing loop's increment steps over it, so no level may advance past its own end.
Status MLeader::ReadContext(CodedList::const_iterator& it, CodedList::const_iterator end)
{
    // it points just past "CONTEXT_DATA{"; on return, past its closing "}".
    enum class Part { Context, MText, Block } part = Part::Context;
    // Leaders are gathered apart and reach m_leaders only after the closing 301, so a truncated
    // context leaves the old ones in place. The other values are stored as they are met.
    std::vector<MLeaderBranch> leaders;
    for (; it != end; ++it) {
        const CodedValue& g = *it;
        if (g.code == 301)
            break;
        if (IsMarker(g, 302, kLeaderStart)) {
            MLeaderBranch leader;
            // For 302, 10, 11, 304, 10, 10, 305, 303 this yields one leader: the first 10 is its
            // landing point, and the two inside 304 to 305 are the vertices of its one line.
            for (++it; it != end && it->code != 303; ++it) {
                if (IsMarker(*it, 304, kLineStart)) {
                    MLeaderLine line;
                    for (++it; it != end && it->code != 305; ++it) {
                        // An unreadable vertex becomes a default point, so the line keeps its
                        // number of vertices.
                        if (it->code == 10)
                            line.vertices.push_back(PointOf(it->value).value_or(Point3d()));
                    }
                    // The check must come before the enclosing loop steps again, as an iterator
                    // may not be moved past the end.
                    if (it == end)
                        return Status::InvalidInput;
                    leader.lines.push_back(std::move(line));
                } else if (it->code == 10) {
                    leader.landingPoint = PointOf(it->value).value_or(Point3d());
                } else if (it->code == 11) {
                    // The direction is stored as a unit vector: (0, 2, 0) becomes (0, 1, 0). A
                    // zero or unreadable one falls back to the X axis, since a zero vector cannot
                    // be normalised.
                    const Vector3d d = PointOf(it->value).value_or(Point3d(1, 0, 0)).AsVector();
                    leader.doglegDirection = d.IsZeroLength() ? Vector3d::kXAxis : d.Normal();
                } else if (it->code == 40) {
                    // One member serves all leaders, so the last leader's length stays until a 41
                    // after the context replaces it.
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
        // Attachments and alignment (174 to 176) are passed over in each part; the table takes
        // them from 173, 95 and 175 outside the context.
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
    // The break leaves the iterator on 301, so being at the end means that group never came.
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
    const auto& table = DxfFields<MLeader>::kTable;
    const DxfSection section = record.Section(table.Marker());
    // A record without this subclass is accepted, and the leader's own fields keep their values.
    if (!section.IsPresent())
        return Status::Ok;
    // The leader's own groups come before and after the context data; each stretch is read on
    // its own, in file order, so that a later group overrides what the context set.
    const CodedList& groups = record.Groups();
    // A DxfSection is given positions in the record's whole group list, so offsets count from
    // groups.begin() and not from the section's start.
    const auto indexOf = [&](CodedList::const_iterator at) {
        return static_cast<std::size_t>(at - groups.begin());
    };
    const auto end = section.end();
    auto it = std::find_if(section.begin(), end,
                           [](const CodedValue& g) { return IsMarker(g, 300, kContextStart); });
    // With the section starting at 12 and the marker at 15, this covers 12 to 14. Without a marker
    // it covers the whole section, and the test below then finishes the read.
    const DxfSection before(&groups, indexOf(section.begin()), indexOf(it));
    if (Status s = table.ReadSection(*this, before); s != Status::Ok)
        return s;
    if (it == end)
        return Status::Ok;
    // ReadContext expects to start after the marker and leaves the iterator after the closing 301,
    // where the last stretch begins.
    ++it;
    if (Status s = ReadContext(it, end); s != Status::Ok)
        return s;
    return table.ReadSection(*this, DxfSection(&groups, indexOf(it), indexOf(end)));
}

}  // namespace host
