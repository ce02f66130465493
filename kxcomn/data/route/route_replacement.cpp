// RuleComn_rootReplace: the pieces of a route line at a part, their making, and the carry-over
// of the old line's records and memberships.
#include "kxcomn/data/route/route_replacement.h"

#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/detail/part_blocks_state.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/group_access.h"
#include "kxcomn/data/route/group_edits.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/replace_reactors.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_part_support.h"
#include "kxcomn/data/route/route_text_calls.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <cmath>
#include <memory>
#include <optional>

namespace {

using namespace kxcomn::route;

constexpr double kDegenerate = 0.1;
constexpr double kSameEnd = 0.5;
constexpr double kSameAngle = 1e-5;

struct Piece {
    host::Point3d from, to;
    host::Point3d m1, m2;  // measure points of from and to
};

struct Style {
    std::wstring layer, linetype;
    int colour = 0;
    host::LineWeight weight = host::LineWeight::ByLayer;
};

std::wstring RecordName(host::ObjectId id)
{
    auto record = host::OpenForRead<host::SymbolRecord>(id);
    return record ? record->Name() : std::wstring();
}

std::optional<Style> StyleOf(host::ObjectId line)
{
    const std::optional<DisplayProperties> properties = DisplayPropertiesOf(line);
    if (!properties)
        return std::nullopt;
    return Style{RecordName(properties->layer), RecordName(properties->linetype),
                 properties->colourIndex, properties->weight};
}

// The extents of the part's reference (identity transform, every member).
host::Extents3d PartExtents(host::ObjectId part)
{
    return kxcomn::ReferenceExtents(part, host::Matrix3d::Identity(), 0);
}

host::StringList Record(host::ObjectId id, const wchar_t* app)
{
    return hostutil::XDataStrings(id, app).value_or(host::StringList());
}

bool HasRecord(host::ObjectId id, const wchar_t* app)
{
    return hostutil::HasXData(id, app);
}

void DropRouteLines(host::ObjectIdList& ids, bool stopAtOne)
{
    for (std::size_t i = ids.size(); i-- > 0;) {
        if (PartClass(ids[i]) != 1)
            continue;
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
        if (stopAtOne && ids.size() == 1)
            break;
    }
}

// The parts touching points of the route line (every class), each point asked once: the parts
// of the route do not change while the rule runs, and new lines join its group only at the end.
class TouchingParts {
public:
    TouchingParts(host::ObjectId line, int kind) : m_line(line), m_kind(kind) {}

    const host::ObjectIdList& At(const host::Point3d& p)
    {
        for (const auto& [point, ids] : m_known)
            if (point.IsEqualTo(p))
                return ids;
        return m_known.emplace_back(p, PartsTouchingAt(p, m_line, 0, m_kind)).second;
    }

private:
    host::ObjectId m_line;
    int m_kind;
    std::vector<std::pair<host::Point3d, host::ObjectIdList>> m_known;
};

class Replacement {
public:
    Replacement(RouteLineMaker maker, host::ObjectId r, host::ObjectId q, int kind)
        : m_maker(maker),
          m_r(r),
          m_q(q),
          m_kind(kind),
          m_qPosition(InsertionPoint(q).value_or(host::Point3d())),
          m_touching(r, kind)
    {
    }

    int Run(host::ObjectIdList& newIds, host::ObjectIdList* groups, bool split,
            bool skipAttachCheck, bool endMode);

private:
    host::Point3d FacingPoint(host::Point3d p) const
    {
        const std::optional<FacingEnd> facing = FacingConnectPoint(m_r, m_q, p, m_kind);
        return facing ? facing->point : p;
    }
    host::Point3d Measure(const host::ObjectIdList& attached, const host::Point3d& p) const
    {
        return attached.empty() ? p : MeasurePoint(attached.front(), p, m_r);
    }
    // Fills the pieces; a result other than 0 ends the call with it.
    int MakePieces(bool split, bool skipAttachCheck, bool endMode);
    void MakeLines(host::ObjectIdList& newIds);
    void CarryOver(host::ObjectIdList& newIds, host::ObjectIdList* groups);

    RouteLineMaker m_maker;
    host::ObjectId m_r, m_q;
    int m_kind;
    host::Point3d m_qPosition;
    host::Point3d m_p1, m_p2;
    int m_free = -1;  // K: R's ends with no non-route part attached
    std::optional<Piece> m_l1, m_l2;
    std::vector<double> m_lengths;
    host::ObjectIdList m_collected;
    ReactorSnapshot m_reactors;
    TouchingParts m_touching;
};

int Replacement::MakePieces(bool split, bool skipAttachCheck, bool endMode)
{
    host::ObjectIdList a = m_touching.At(m_p1);
    host::ObjectIdList b = m_touching.At(m_p2);
    DropRouteLines(a, true);
    DropRouteLines(b, true);
    const host::Extents3d x = PartExtents(m_q);

    if (endMode) {
        const std::vector<host::Point3d> lengthPoints = MarksOfPart(m_r, KXLENGTH_LAYER);
        const bool firstInside = !lengthPoints.empty() && StrictlyInside(x, lengthPoints[0]);
        const host::Point3d from = firstInside ? m_p2 : m_p1;
        m_l1 = Piece{from, FacingPoint(from), LengthPointNear(from, m_r).value_or(from), m_qPosition};
        return 0;
    }

    host::Point3d o, m;
    m_free = CountFreePoints(
        m_r, [&](const host::Point3d& p) { return m_touching.At(p); }, &o, &m, L"RT", nullptr,
        nullptr);
    if (m_free == 0) {
        m_l1 = Piece{m_p1, FacingPoint(m_p1), Measure(a, m_p1), m_qPosition};
        m_l2 = Piece{FacingPoint(m_p2), m_p2, m_qPosition, Measure(b, m_p2)};
        return 0;
    }
    if (m_free == 1) {
        host::ObjectIdList c = m_touching.At(m);
        if (!skipAttachCheck && std::find(c.begin(), c.end(), m_q) != c.end()) {
            m_reactors.Kept(m_r);
            return -2;
        }
        DropRouteLines(c, false);
        if (c.empty())
            return -4;
        auto facing = [&](host::Point3d p) {
            const std::optional<FacingEnd> facing = FacingConnectPoint(m_r, m_q, p, m_kind);
            if (facing && facing->inLine)
                return facing->point;
            if (const auto nearest = NearestConnectPoint(m_q, p))
                return nearest->point;
            return facing ? facing->point : p;
        };
        m_l1 = Piece{m, facing(m), Measure(c, m), m_qPosition};
        if (split && !StrictlyInside(x, o))
            m_l2 = Piece{facing(o), o, m_qPosition, o};
        if (m_l1 && m_l2 && m_p1.DistanceTo(m) > m_p1.DistanceTo(o))
            std::swap(m_l1, m_l2);
        return 0;
    }
    const host::Point3d t = EndOutsidePart(x, m_p1, m_p2, m_q);
    m_l1 = Piece{t, FacingPoint(t), t, m_qPosition};
    if (split) {
        const host::Point3d t2 = t.DistanceTo(m_p1) <= kSameEnd ? m_p2 : m_p1;
        if (!StrictlyInside(x, t2))
            m_l2 = Piece{FacingPoint(t2), t2, m_qPosition, t2};
    }
    return 0;
}

void Replacement::MakeLines(host::ObjectIdList& newIds)
{
    const std::optional<Style> style = StyleOf(m_r);
    const bool hasRotation = HasRecord(m_r, kxcomn::kRotation2dApp);
    // The new lines' texts stay hidden, and their ids collected, until the lines are in place;
    // the switch and the collector come back on every way out, a failing maker included.
    std::optional<texts::ScopedShown> hiddenTexts;
    std::optional<kxcomn::detail::ScopedObjIdCollector> collector;
    if ((m_l1 && m_l2) || (texts::Shown() && texts::Kept())) {
        hiddenTexts.emplace(false);
        collector.emplace(&m_collected);
    }
    for (int which = 0; which < 2; ++which) {
        std::optional<Piece>& piece = which == 0 ? m_l1 : m_l2;
        if (!piece || piece->from.DistanceTo(piece->to) <= kDegenerate)
            continue;
        auto line = std::make_unique<host::Line>(piece->from, piece->to);
        if (style) {
            line->SetLayer(style->layer);
            line->SetLinetype(style->linetype);
            line->SetColorIndex(style->colour);
            line->SetLineWeight(style->weight);
        }
        if (!SameDirection(piece->from, piece->to, m_p1, m_p2, false) && !hasRotation) {
            line->SetStart(piece->to);
            line->SetEnd(piece->from);
            std::swap(piece->m1, piece->m2);
        }
        host::ObjectId made;
        double length = 0;
        const int rc = m_maker(m_r, line.get(), piece->m1, piece->m2, &made, &length);
        if (!made.IsNull() && rc == 0) {
            newIds.push_back(made);
            if (which == 0)
                m_lengths.insert(m_lengths.begin(), length);
            else
                m_lengths.push_back(length);
        }
        if (which == 0 && made.IsNull() && rc >= 0)
            m_reactors.Kept(m_r);
        // A maker that put the line into the drawing gave it to the drawing.
        if (!line->Id().IsNull())
            line.release();
    }
}

void JoinGroup(host::ObjectId group, host::ObjectId member)
{
    auto opened = host::OpenForWrite<host::Group>(group);
    if (opened && !opened->Has(member))
        opened->Append(member);
}

void Replacement::CarryOver(host::ObjectIdList& newIds, host::ObjectIdList* groups)
{
    const std::size_t n = newIds.size();
    if (n == 2 && m_free >= 2) {
        const host::Point3d s0 = RouteLineEnds(newIds[0]).value_or(LineEnds()).start;
        const host::Point3d s1 = RouteLineEnds(newIds[1]).value_or(LineEnds()).start;
        if (m_p1.DistanceTo(s0) > m_p1.DistanceTo(s1)) {
            std::swap(newIds[0], newIds[1]);
            std::swap(m_lengths[0], m_lengths[1]);
        }
    }
    const host::StringList attributes = Record(m_r, kxcomn::kAttributeApp);
    const host::ObjectId group = RouteGroupOf(m_r, m_kind);
    if (!group.IsNull()) {
        RemoveFromGroup(group, m_r);
        if (groups != nullptr && std::find(groups->begin(), groups->end(), group) == groups->end())
            groups->push_back(group);
    }
    host::ObjectIdList owners;
    if (HasRecord(m_r, L"KX_TANNO_TLINK")) {
        owners = PartGroups(m_r, false).value_or(host::ObjectIdList());
        const host::StringList report = Record(m_r, L"KX_REPORT");
        if (!report.empty() && report.front() == L"0")
            (void)hostutil::WriteXDataStrings(m_q, L"KX_REPORT", report);
    }
    for (host::ObjectId id : newIds) {
        if (!group.IsNull()) {
            AddToGroup(group, id);
        }
        CopyAllXData(m_r, id);
    }
    for (host::ObjectId owner : owners) {
        JoinGroup(owner, m_q);
        for (host::ObjectId id : newIds)
            JoinGroup(owner, id);
    }
    for (host::ObjectId id : m_collected)
        texts::Show(id);
    m_reactors.Erase(m_r);
    for (std::size_t i = 0; i < n; ++i)
        WriteMeasuredLength(newIds[i], attributes, m_lengths[i]);
    m_reactors.Terminated(m_r, newIds);

    host::StringList rotation = Record(m_r, kxcomn::kRotation2dApp);
    if (!rotation.empty()) {
        const double d0 = PlanarAngle(m_p1, m_p2);
        for (host::ObjectId id : newIds) {
            const LineEnds ends = RouteLineEnds(id).value_or(LineEnds());
            const double d = PlanarAngle(ends.start, ends.end);
            if (std::abs(d0 - d) > kSameAngle) {
                rotation[0] = Digits15(d0 - d + host::WtoF(rotation[0].c_str()));
                (void)hostutil::WriteXDataStrings(id, kxcomn::kRotation2dApp, rotation);
            }
        }
    }
    if (n != 2)
        return;
    const host::StringList partRotation = Record(m_q, kxcomn::kRotation2dApp);
    if (partRotation.size() >= 2) {
        host::StringList second = Record(newIds[1], kxcomn::kAttributeApp);
        CAttributeData data;
        if (data.SetAtAtt(&second, kxcomn::kHeightId, partRotation[1]) == 0)
            (void)hostutil::WriteXDataStrings(newIds[1], kxcomn::kAttributeApp, second);
    }
    const host::StringList normal = Record(m_r, L"KX_ZDIR3D");
    if (normal.empty())
        return;
    host::StringList v = Record(m_r, kxcomn::kRotation3dApp);
    bool write = false;
    const std::vector<host::Point3d> oldLengths = MarksOfPart(m_r, KXLENGTH_LAYER);
    const std::vector<host::Point3d> newLengths = MarksOfPart(newIds[1], KXLENGTH_LAYER);
    if (v.size() >= 7 && normal.size() >= 3 && oldLengths.size() >= 2 && !newLengths.empty()) {
        const host::Point3d& l0 = oldLengths[0];
        const double d = l0.DistanceTo(newLengths[0]);
        const host::Point3d o(l0.x, l0.y,
                              host::WtoF(AttributeValue(m_r, kxcomn::kHeightId).c_str()));
        double theta = PlanarAngle(l0, oldLengths[1]);
        if (!rotation.empty())
            theta += host::WtoF(rotation[0].c_str());
        const host::Point3d p(o.x + d * std::cos(theta), o.y + d * std::sin(theta), o.z);
        const host::Vector3d n3(host::WtoF(normal[0].c_str()), host::WtoF(normal[1].c_str()),
                                host::WtoF(normal[2].c_str()));
        host::Point3d projected = p;
        if (std::abs(n3.z) > 1e-12)  // a vertical plane cannot be reached along Z
            projected.z = p.z - (p - o).DotProduct(n3) / n3.z;
        v[4] = Digits15(projected.x);
        v[5] = Digits15(projected.y);
        v[6] = Digits15(projected.z);
        write = true;
    }
    if (const host::StringList own = Record(m_q, kxcomn::kRotation3dApp); !own.empty()) {
        v = own;
        write = true;
    }
    if (write)
        (void)hostutil::WriteXDataStrings(newIds[1], kxcomn::kRotation3dApp, v);
}

int Replacement::Run(host::ObjectIdList& newIds, host::ObjectIdList* groups, bool split,
                     bool skipAttachCheck, bool endMode)
{
    newIds.clear();
    const std::optional<LineEnds> ends = RouteLineEnds(m_r);
    if (!ends)
        return -3;
    m_p1 = ends->start;
    m_p2 = ends->end;
    if (const int rc = MakePieces(split, skipAttachCheck, endMode); rc != 0)
        return rc;
    MakeLines(newIds);
    if (newIds.empty()) {
        newIds.push_back(m_r);
        m_reactors.Terminated(m_r, newIds);
        return -1;
    }
    CarryOver(newIds, groups);
    EraseRoutePart(m_r);
    return 0;
}

}  // namespace

int RuleComn_rootReplace(RouteLineMaker maker, host::ObjectId routeLine, host::ObjectId part,
                         host::ObjectIdList& newIds, host::ObjectIdList* groups, int kind,
                         bool split, bool skipAttachCheck, bool endMode) noexcept
{
    if (maker == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        Replacement replacement(maker, routeLine, part, kind);
        return replacement.Run(newIds, groups, split, skipAttachCheck, endMode);
    });
}
