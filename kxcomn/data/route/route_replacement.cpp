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

// A new route line to make: its ends and their measure points.
struct Piece {
    host::Point3d from, to;
    host::Point3d measureFrom, measureTo;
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

// Rebuilds route line R at part Q: the pieces of R on either side of Q, their new lines, and the
// carry-over of R's records and memberships onto them.
class Replacement {
public:
    Replacement(RouteLineMaker maker, host::ObjectId routeLine, host::ObjectId part, int kind)
        : m_maker(maker),
          m_routeLine(routeLine),
          m_part(part),
          m_kind(kind),
          m_partPosition(InsertionPoint(part).value_or(host::Point3d())),
          m_touching(routeLine, kind)
    {
    }

    int Run(host::ObjectIdList& newIds, host::ObjectIdList* groups, bool split,
            bool skipAttachCheck, bool endMode);

private:
    host::Point3d FacingPoint(host::Point3d p) const
    {
        const std::optional<FacingEnd> facing = FacingConnectPoint(m_routeLine, m_part, p, m_kind);
        return facing ? facing->point : p;
    }
    // The facing point, or Q's connection point nearest p when none lies in line with R.
    host::Point3d FacingOrNearestPoint(host::Point3d p) const
    {
        const std::optional<FacingEnd> facing = FacingConnectPoint(m_routeLine, m_part, p, m_kind);
        if (facing && facing->inLine)
            return facing->point;
        if (const auto nearest = NearestConnectPoint(m_part, p))
            return nearest->point;
        return facing ? facing->point : p;
    }
    host::Point3d Measure(const host::ObjectIdList& attached, const host::Point3d& p) const
    {
        return attached.empty() ? p : MeasurePoint(attached.front(), p, m_routeLine);
    }
    // Fills the pieces; a result other than 0 ends the call with it.
    int MakePieces(bool split, bool skipAttachCheck, bool endMode);
    void MakeLines(host::ObjectIdList& newIds);
    void CarryOver(host::ObjectIdList& newIds, host::ObjectIdList* groups);

    // The steps of the carry-over.
    void PutInRouteOrder(host::ObjectIdList& newIds);
    host::ObjectId LeaveRouteGroup(host::ObjectIdList* groups);
    void HandReportToPart();
    void TakeOverRecords(host::ObjectId group, const host::ObjectIdList& newIds);
    void JoinOwnerGroups(const host::ObjectIdList& owners, const host::ObjectIdList& newIds);
    host::StringList CarryRotation(const host::ObjectIdList& newIds);
    void CarryPartHeight(host::ObjectId secondLine);
    void CarryRotation3d(host::ObjectId secondLine, const host::StringList& rotation);

    RouteLineMaker m_maker;
    host::ObjectId m_routeLine;  // R
    host::ObjectId m_part;       // Q
    int m_kind;
    host::Point3d m_partPosition;
    host::Point3d m_start, m_end;  // R's ends
    int m_freeEnds = -1;           // K: R's ends with no non-route part attached
    std::optional<Piece> m_firstPiece, m_secondPiece;
    std::vector<double> m_lengths;
    host::ObjectIdList m_collected;
    ReactorSnapshot m_reactors;
    TouchingParts m_touching;
};

int Replacement::MakePieces(bool split, bool skipAttachCheck, bool endMode)
{
    host::ObjectIdList atStart = m_touching.At(m_start);
    host::ObjectIdList atEnd = m_touching.At(m_end);
    DropRouteLines(atStart, true);
    DropRouteLines(atEnd, true);
    const host::Extents3d partBox = PartExtents(m_part);

    if (endMode) {
        const std::vector<host::Point3d> lengthPoints = MarksOfPart(m_routeLine, KXLENGTH_LAYER);
        const bool firstInside = !lengthPoints.empty() && StrictlyInside(partBox, lengthPoints[0]);
        const host::Point3d from = firstInside ? m_end : m_start;
        m_firstPiece = Piece{from, FacingPoint(from),
                             LengthPointNear(from, m_routeLine).value_or(from), m_partPosition};
        return 0;
    }

    host::Point3d freeEnd, attachedEnd;
    m_freeEnds = CountFreePoints(
        m_routeLine, [&](const host::Point3d& p) { return m_touching.At(p); }, &freeEnd,
        &attachedEnd, L"RT", nullptr, nullptr);
    if (m_freeEnds == 0) {
        m_firstPiece =
            Piece{m_start, FacingPoint(m_start), Measure(atStart, m_start), m_partPosition};
        m_secondPiece = Piece{FacingPoint(m_end), m_end, m_partPosition, Measure(atEnd, m_end)};
        return 0;
    }
    if (m_freeEnds == 1) {
        host::ObjectIdList attached = m_touching.At(attachedEnd);
        if (!skipAttachCheck &&
            std::find(attached.begin(), attached.end(), m_part) != attached.end()) {
            m_reactors.Kept(m_routeLine);
            return -2;
        }
        DropRouteLines(attached, false);
        if (attached.empty())
            return -4;
        m_firstPiece = Piece{attachedEnd, FacingOrNearestPoint(attachedEnd),
                             Measure(attached, attachedEnd), m_partPosition};
        if (split && !StrictlyInside(partBox, freeEnd))
            m_secondPiece = Piece{FacingOrNearestPoint(freeEnd), freeEnd, m_partPosition, freeEnd};
        if (m_firstPiece && m_secondPiece &&
            m_start.DistanceTo(attachedEnd) > m_start.DistanceTo(freeEnd))
            std::swap(m_firstPiece, m_secondPiece);
        return 0;
    }
    const host::Point3d outside = EndOutsidePart(partBox, m_start, m_end, m_part);
    m_firstPiece = Piece{outside, FacingPoint(outside), outside, m_partPosition};
    if (split) {
        const host::Point3d otherEnd = outside.DistanceTo(m_start) <= kSameEnd ? m_end : m_start;
        if (!StrictlyInside(partBox, otherEnd))
            m_secondPiece = Piece{FacingPoint(otherEnd), otherEnd, m_partPosition, otherEnd};
    }
    return 0;
}

void Replacement::MakeLines(host::ObjectIdList& newIds)
{
    const std::optional<Style> style = StyleOf(m_routeLine);
    const bool hasRotation = HasRecord(m_routeLine, kxcomn::kRotation2dApp);
    // The new lines' texts stay hidden, and their ids collected, until the lines are in place;
    // the switch and the collector come back on every way out, a failing maker included.
    std::optional<texts::ScopedShown> hiddenTexts;
    std::optional<kxcomn::detail::ScopedObjIdCollector> collector;
    if ((m_firstPiece && m_secondPiece) || (texts::Shown() && texts::Kept())) {
        hiddenTexts.emplace(false);
        collector.emplace(&m_collected);
    }
    for (int which = 0; which < 2; ++which) {
        std::optional<Piece>& piece = which == 0 ? m_firstPiece : m_secondPiece;
        if (!piece || piece->from.DistanceTo(piece->to) <= kDegenerate)
            continue;
        auto line = std::make_unique<host::Line>(piece->from, piece->to);
        if (style) {
            line->SetLayer(style->layer);
            line->SetLinetype(style->linetype);
            line->SetColorIndex(style->colour);
            line->SetLineWeight(style->weight);
        }
        if (!SameDirection(piece->from, piece->to, m_start, m_end, false) && !hasRotation) {
            line->SetStart(piece->to);
            line->SetEnd(piece->from);
            std::swap(piece->measureFrom, piece->measureTo);
        }
        host::ObjectId made;
        double length = 0;
        const int rc =
            m_maker(m_routeLine, line.get(), piece->measureFrom, piece->measureTo, &made, &length);
        if (!made.IsNull() && rc == 0) {
            newIds.push_back(made);
            if (which == 0)
                m_lengths.insert(m_lengths.begin(), length);
            else
                m_lengths.push_back(length);
        }
        if (which == 0 && made.IsNull() && rc >= 0)
            m_reactors.Kept(m_routeLine);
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

// Two new lines of a route line free at both ends: the one at R's start comes first.
void Replacement::PutInRouteOrder(host::ObjectIdList& newIds)
{
    if (newIds.size() != 2 || m_freeEnds < 2)
        return;
    const host::Point3d firstStart = RouteLineEnds(newIds[0]).value_or(LineEnds()).start;
    const host::Point3d secondStart = RouteLineEnds(newIds[1]).value_or(LineEnds()).start;
    if (m_start.DistanceTo(firstStart) > m_start.DistanceTo(secondStart)) {
        std::swap(newIds[0], newIds[1]);
        std::swap(m_lengths[0], m_lengths[1]);
    }
}

// Takes R out of its route group, which the caller's list gets once; the group, null when none.
host::ObjectId Replacement::LeaveRouteGroup(host::ObjectIdList* groups)
{
    const host::ObjectId group = RouteGroupOf(m_routeLine, m_kind);
    if (group.IsNull())
        return group;
    RemoveFromGroup(group, m_routeLine);
    if (groups != nullptr && std::find(groups->begin(), groups->end(), group) == groups->end())
        groups->push_back(group);
    return group;
}

// A report record of R that is switched off ("0") goes to Q.
void Replacement::HandReportToPart()
{
    const host::StringList report = Record(m_routeLine, L"KX_REPORT");
    if (!report.empty() && report.front() == L"0")
        (void)hostutil::WriteXDataStrings(m_part, L"KX_REPORT", report);
}

// Each new line joins R's route group and takes all of R's extended data.
void Replacement::TakeOverRecords(host::ObjectId group, const host::ObjectIdList& newIds)
{
    for (host::ObjectId id : newIds) {
        if (!group.IsNull())
            AddToGroup(group, id);
        CopyAllXData(m_routeLine, id);
    }
}

// Q and the new lines join the groups that owned R.
void Replacement::JoinOwnerGroups(const host::ObjectIdList& owners,
                                  const host::ObjectIdList& newIds)
{
    for (host::ObjectId owner : owners) {
        JoinGroup(owner, m_part);
        for (host::ObjectId id : newIds)
            JoinGroup(owner, id);
    }
}

// A new line turned against R adds the difference to R's 2D rotation record, written to that
// line. The record as last written (empty when R has none).
host::StringList Replacement::CarryRotation(const host::ObjectIdList& newIds)
{
    host::StringList rotation = Record(m_routeLine, kxcomn::kRotation2dApp);
    if (rotation.empty())
        return rotation;
    const double routeAngle = PlanarAngle(m_start, m_end);
    for (host::ObjectId id : newIds) {
        const LineEnds ends = RouteLineEnds(id).value_or(LineEnds());
        const double lineAngle = PlanarAngle(ends.start, ends.end);
        if (std::abs(routeAngle - lineAngle) > kSameAngle) {
            rotation[0] = Digits15(routeAngle - lineAngle + host::WtoF(rotation[0].c_str()));
            (void)hostutil::WriteXDataStrings(id, kxcomn::kRotation2dApp, rotation);
        }
    }
    return rotation;
}

// The height in Q's 2D rotation record becomes the second line's height (S401).
void Replacement::CarryPartHeight(host::ObjectId secondLine)
{
    const host::StringList partRotation = Record(m_part, kxcomn::kRotation2dApp);
    if (partRotation.size() < 2)
        return;
    host::StringList attributes = Record(secondLine, kxcomn::kAttributeApp);
    CAttributeData data;
    if (data.SetAtAtt(&attributes, kxcomn::kHeightId, partRotation[1]) == 0)
        (void)hostutil::WriteXDataStrings(secondLine, kxcomn::kAttributeApp, attributes);
}

// A route line in a tilted plane (with a 3D normal record): the second line's 3D rotation record
// gets the base point of its first length point, projected along Z onto the plane; Q's own
// record, when it has one, wins.
void Replacement::CarryRotation3d(host::ObjectId secondLine, const host::StringList& rotation)
{
    const host::StringList normal = Record(m_routeLine, L"KX_ZDIR3D");
    if (normal.empty())
        return;
    host::StringList rotation3d = Record(m_routeLine, kxcomn::kRotation3dApp);
    bool write = false;
    const std::vector<host::Point3d> oldLengths = MarksOfPart(m_routeLine, KXLENGTH_LAYER);
    const std::vector<host::Point3d> newLengths = MarksOfPart(secondLine, KXLENGTH_LAYER);
    if (rotation3d.size() >= 7 && normal.size() >= 3 && oldLengths.size() >= 2 &&
        !newLengths.empty()) {
        const host::Point3d& firstLength = oldLengths[0];
        const double distance = firstLength.DistanceTo(newLengths[0]);
        const host::Point3d planeOrigin(firstLength.x, firstLength.y,
                                        host::WtoF(AttributeValue(m_routeLine, kxcomn::kHeightId).c_str()));
        double theta = PlanarAngle(firstLength, oldLengths[1]);
        if (!rotation.empty())
            theta += host::WtoF(rotation[0].c_str());
        const host::Point3d along(planeOrigin.x + distance * std::cos(theta),
                                  planeOrigin.y + distance * std::sin(theta), planeOrigin.z);
        const host::Vector3d planeNormal(host::WtoF(normal[0].c_str()),
                                         host::WtoF(normal[1].c_str()),
                                         host::WtoF(normal[2].c_str()));
        host::Point3d projected = along;
        if (std::abs(planeNormal.z) > 1e-12)  // a vertical plane cannot be reached along Z
            projected.z = along.z - (along - planeOrigin).DotProduct(planeNormal) / planeNormal.z;
        rotation3d[4] = Digits15(projected.x);
        rotation3d[5] = Digits15(projected.y);
        rotation3d[6] = Digits15(projected.z);
        write = true;
    }
    if (const host::StringList own = Record(m_part, kxcomn::kRotation3dApp); !own.empty()) {
        rotation3d = own;
        write = true;
    }
    if (write)
        (void)hostutil::WriteXDataStrings(secondLine, kxcomn::kRotation3dApp, rotation3d);
}

void Replacement::CarryOver(host::ObjectIdList& newIds, host::ObjectIdList* groups)
{
    PutInRouteOrder(newIds);
    const host::StringList attributes = Record(m_routeLine, kxcomn::kAttributeApp);
    const host::ObjectId group = LeaveRouteGroup(groups);
    host::ObjectIdList owners;
    if (HasRecord(m_routeLine, L"KX_TANNO_TLINK")) {
        // The owners as they stand once R has left its route group.
        owners = PartGroups(m_routeLine, false).value_or(host::ObjectIdList());
        HandReportToPart();
    }
    TakeOverRecords(group, newIds);
    JoinOwnerGroups(owners, newIds);
    for (host::ObjectId id : m_collected)
        texts::Show(id);
    m_reactors.Erase(m_routeLine);
    for (std::size_t i = 0; i < newIds.size(); ++i)
        WriteMeasuredLength(newIds[i], attributes, m_lengths[i]);
    m_reactors.Terminated(m_routeLine, newIds);

    const host::StringList rotation = CarryRotation(newIds);
    if (newIds.size() != 2)
        return;
    CarryPartHeight(newIds[1]);
    CarryRotation3d(newIds[1], rotation);
}

int Replacement::Run(host::ObjectIdList& newIds, host::ObjectIdList* groups, bool split,
                     bool skipAttachCheck, bool endMode)
{
    newIds.clear();
    const std::optional<LineEnds> ends = RouteLineEnds(m_routeLine);
    if (!ends)
        return -3;
    m_start = ends->start;
    m_end = ends->end;
    if (const int rc = MakePieces(split, skipAttachCheck, endMode); rc != 0)
        return rc;
    MakeLines(newIds);
    if (newIds.empty()) {
        newIds.push_back(m_routeLine);
        m_reactors.Terminated(m_routeLine, newIds);
        return -1;
    }
    CarryOver(newIds, groups);
    EraseRoutePart(m_routeLine);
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
