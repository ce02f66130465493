/*
 * Turns block references of the model space into the flat records that the circuit walk works on.
 * Candidates are filtered by their extended data and layer, then BuildWiringRecords sorts them by
 * route kind into a piece list and a part list, which live in one static object shared by all
 * callers. Circuit starts are gathered separately and do not touch those lists. Objects are joined
 * by position alone: two points meet when SamePlanPoint says so, whatever their heights. A rebuild
 * empties both lists, so record indices hold only until the next one.
 */
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "AddIn/KXPlotImage/legend/legend_lookups.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/util/library_calls.h"
#include "AddIn/KXPlotImage/util/pickup_utilities.h"
#include "AddIn/KXPlotImage/wiring/wire_count_text.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace kxplot {

namespace {

constexpr wchar_t kLinkApp[] = L"KX_LINK";
constexpr wchar_t kAttributeApp[] = L"KX_ATTR";
constexpr wchar_t kReportApp[] = L"KX_REPORT";
constexpr wchar_t kLegendApp[] = L"KX_WIREHANREI";

bool Contains(const std::wstring& text, const wchar_t* what)
{
    return text.find(what) != std::wstring::npos;
}

// The two spellings differ in the size of one kana, so a search for one would miss the other.
bool NamesRaceway(const std::wstring& text)
{
    return Contains(text, L"レースウエイ") || Contains(text, L"レースウェイ");
}

// Field 1 of the KX_LINK record (a route part's folder); nullopt with fewer than two fields.
std::optional<std::wstring> LinkFolder(host::ObjectId id)
{
    const auto link = hostutil::XDataStrings(id, kLinkApp);
    if (!link || link->empty())
        return std::nullopt;
    const host::StringList fields = host::Split(link->front(), L"|");
    if (fields.size() < 2)
        return std::nullopt;
    return fields[1];
}

// The -1 matches none of the kinds tested below, so an object whose kind is not filled in is
// neither counted nor given a record.
int KindOf(host::ObjectId id)
{
    int kind = -1;
    (void)RootComn_GetBlockRootKind(id, kind);
    return kind;
}

// An object that cannot be opened counts as not visible, as does one on a layer for which
// LayerVisibility gives anything but 1.
bool OnVisibleLayer(const host::Database& db, host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    return entity && LayerVisibility(db, entity->Layer()) == 1;
}

// Opening as a BlockReference serves as the type test: lines, texts and other entities fail it and
// are left out. An unreadable model space gives an empty list.
host::ObjectIdList ModelSpaceReferences(const host::Database& db)
{
    host::ObjectIdList ids;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return ids;
    for (host::ObjectId id : space->EntityIds())
        if (host::OpenForRead<host::BlockReference>(id))
            ids.push_back(id);
    return ids;
}

std::vector<host::Point3d> LayerMarks(host::ObjectId id, const std::wstring& layer)
{
    return MarksOnLayer(id, layer);
}

bool IsRiserOrStub(const std::wstring& partKindName)
{
    return Contains(partKindName, L"突き出し配管") || Contains(partKindName, L"立上り引下げ");
}

bool TouchesAny(const std::vector<host::Point3d>& points, const std::vector<host::Point3d>& list)
{
    for (const host::Point3d& p : points)
        for (const host::Point3d& q : list)
            if (SamePlanPoint(p, q))
                return true;
    return false;
}

// The angle is measured in the arc's own frame. For centre (0, 0), radius 100 and angle 0, the
// point is (100, 0) with the normal up and (-100, 0) with it down.
host::Point3d OnArc(const host::Arc& arc, double angleRad)
{
    // The arc's own frame: a normal pointing down mirrors the x axis.
    const double sense = arc.Normal().z < 0.0 ? -1.0 : 1.0;
    return {arc.Center().x + sense * arc.Radius() * std::cos(angleRad),
            arc.Center().y + arc.Radius() * std::sin(angleRad), 0.0};
}

// A second point of the tangent at p: 1000 units along the angle plus 90 degrees.
host::Point3d AlongTangent(const host::Point3d& p, double angleRad)
{
    const double direction = angleRad + std::numbers::pi / 2.0;
    return {p.x + 1000.0 * std::cos(direction), p.y + 1000.0 * std::sin(direction), 0.0};
}

// Plan length in metres from coordinates in millimetres: a step of 3000 in x and 4000 in y gives
// 5.0. Heights do not count.
double Length(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y) / 1000.0;
}

// The first letter alone decides. The empty test must come first, because front() on an empty
// string is undefined.
std::wstring SystemCodeOf(const std::wstring& s501)
{
    if (s501.empty())
        return {};
    switch (s501.front()) {
        case L'P': return L"1";
        case L'A': return L"3";
        case L'E': return L"5";
        default: return {};
    }
}

// Writes the ends and their separate plan coordinates together, so that the two copies in the
// record cannot drift apart.
void SetEnds(WiringWalkRecord& record, const host::Point3d& start, const host::Point3d& end)
{
    record.start = start;
    record.end = end;
    record.planStartX = start.x;
    record.planStartY = start.y;
    record.planEndX = end.x;
    record.planEndY = end.y;
}

// What GeometryOf hands to AppendPieceRecords. A set bend marks an arc, which becomes three
// records instead of one; lengthMarks may then hold any number of points, while a straight piece
// has exactly two.
struct PieceGeometry {
    host::Point3d start, end, drawnStart, drawnEnd;
    std::vector<host::Point3d> lengthMarks;
    std::optional<std::array<host::Point3d, 5>> bend;
    double lengthM = 0.0;
};

// The ends of a straight "RT" piece or an arc "RB" piece; nullopt for a piece to skip.
std::optional<PieceGeometry> GeometryOf(host::ObjectId id, const std::wstring& partName,
                                        double lengthMm)
{
    PieceGeometry piece;
    if (partName.starts_with(L"RT")) {
        (void)RuleComn_rootPoint(id, piece.drawnStart, piece.drawnEnd, false);
        piece.lengthMarks = LayerMarks(id, KXLENGTH_LAYER);
        // The two marks become the piece's ends below, so any other number leaves the ends
        // undecided and the piece gets no record.
        if (piece.lengthMarks.size() != 2)
            return std::nullopt;
        const host::Point3d& a = piece.lengthMarks[0];
        const host::Point3d& b = piece.lengthMarks[1];
        if (SamePlanPoint(a, b))
            return std::nullopt;
        // A vertical piece: its drawn ends coincide; a length mark on them makes no piece.
        if (SamePlanPoint(piece.drawnStart, piece.drawnEnd) &&
            (SamePlanPoint(a, piece.drawnStart) || SamePlanPoint(b, piece.drawnStart)))
            return std::nullopt;
        piece.start = a;
        piece.end = b;
        // The length comes from the attribute, not from the distance between the marks; an arc
        // below measures its own instead.
        piece.lengthM = lengthMm / 1000.0;
        return piece;
    }
    if (partName.starts_with(L"RB")) {
        if (CAttributeData().GetValueAttID(id, L"$PAW").empty())
            return std::nullopt;
        std::array<host::Point3d, 5> points;
        if (GetBendSymbolPoints(id, points) != 0)
            return std::nullopt;
        piece.bend = points;
        // The middle record of an arc runs from Q1 to Q2, the corners where the tangents cross.
        // The stretches out to A1 and A2 are added later as records of their own.
        piece.start = piece.drawnStart = points[1];
        piece.end = piece.drawnEnd = points[2];
        piece.lengthMarks = LayerMarks(id, KXLENGTH_LAYER);
        piece.lengthM = Length(points[1], points[2]);
        return piece;
    }
    // Neither: no ends are taken; the record keeps the origin.
    return piece;
}

void AppendPieceRecords(host::ObjectId id, int racewayKind, const PieceGeometry& piece,
                        double height, const std::vector<host::Point3d>& riserPoints)
{
    WiringRecordLists& lists = WiringRecords();
    WiringWalkRecord record;
    record.object = id;
    record.racewayKind = racewayKind;
    // Both ends take the S401 height, replacing whatever z the marks carried.
    SetEnds(record, {piece.start.x, piece.start.y, height}, {piece.end.x, piece.end.y, height});
    record.drawnStart = piece.drawnStart;
    record.drawnEnd = piece.drawnEnd;
    record.lengthM = piece.lengthM;
    record.startHeight = record.endHeight = record.heightA = record.heightB = height;
    record.systemCode = L"5";
    bool emptyConduit = false;
    (void)MakeWireCountText(id, piece.start, piece.end, record.wireCountText, record.linetype,
                            emptyConduit);
    // An arc may have fewer than two length marks, and a piece that is neither RT nor RB has none,
    // hence the lower bound on the count.
    std::vector<host::Point3d> firstTwo(piece.lengthMarks.begin(),
                                        piece.lengthMarks.begin() +
                                            std::min<std::size_t>(2, piece.lengthMarks.size()));
    // The prefix has to be set before the legend lookup below, which searches by this text: a
    // count text "X" on a riser is looked up as "U-X".
    if (!riserPoints.empty() && TouchesAny(firstTwo, riserPoints)) {
        record.wireCountText = L"U-" + record.wireCountText;
        record.riserEnd = 1;
    }
    std::wstring wireSpec;
    // Without a legend match the count stays 0, which leaves the record open for the specs handed
    // along the circuits.
    if (FindLegendSpecification(record.wireCountText, record.linetype, wireSpec) == 0) {
        record.wireSpecs[0] = wireSpec;
        record.wireSpecCount = 1;
    }
    if (racewayKind != 0)
        record.constructionCategory = L"ろしゅつ";
    else
        (void)FindConstructionCategory(record.linetype, record.constructionCategory);
    record.recordClass = 1;
    // Taken before the push, so the index equals the record's position in the list. The first
    // piece gets 0.
    record.index = static_cast<int>(lists.pieces.size());
    if (piece.bend) {
        const auto& p = *piece.bend;
        record.shape = 2;
        record.arcMiddle = 1;
        // HasSpecificationAt finds arcs by this insertion point. The two end records copied from
        // this one below carry it too.
        record.extraPoints[0] = {p[4].x, p[4].y, 0.0};
    }
    lists.pieces.push_back(record);
    if (!piece.bend)
        return;
    const auto& p = *piece.bend;
    // The end segments A1-Q1 and Q2-A2. With the middle at index n they follow at n+1 and n+2, and
    // together the three form the path A1, Q1, Q2, A2.
    const std::pair<host::Point3d, host::Point3d> ends[] = {{p[0], p[1]}, {p[2], p[3]}};
    for (const auto& [from, to] : ends) {
        WiringWalkRecord segment = record;
        segment.shape = 3;
        segment.arcMiddle = 0;
        segment.index = static_cast<int>(lists.pieces.size());
        SetEnds(segment, from, to);
        segment.drawnStart = from;
        segment.drawnEnd = to;
        segment.startHeight = from.z;
        segment.endHeight = to.z;
        segment.lengthM = Length(from, to);
        lists.pieces.push_back(segment);
    }
}

// A part without connection marks gets no record, as nothing could join it. Start and end both lie
// on its origin, and the connection points go to extraPoints.
void AppendPartRecord(host::ObjectId id, double height, const std::wstring& systemCode)
{
    WiringRecordLists& lists = WiringRecords();
    const std::vector<host::Point3d> connects = MarksOnLayer(id, KXCONECT_LAYER);
    if (connects.empty())
        return;
    WiringWalkRecord record;
    record.object = id;
    record.recordClass = 2;
    record.index = static_cast<int>(lists.parts.size());
    host::Point3d origin;
    (void)RootComn_GetOriginPoint(id, origin);
    SetEnds(record, origin, origin);
    // extraPoints has a fixed size of 50, so the copy must stop there: with 60 marks the first 50
    // are kept and connectPointCount is 50.
    const std::size_t count = std::min(connects.size(), kMaxExtraPoints);
    std::copy_n(connects.begin(), count, record.extraPoints.begin());
    record.connectPointCount = static_cast<int>(count);
    record.riserEnd = IsRiserOrStub(CAttributeData().GetValueAttID(id, L"SBNM")) ? 1 : 0;
    record.startHeight = record.endHeight = record.heightA = record.heightB = height;
    record.systemCode = systemCode;
    lists.parts.push_back(record);
}

}  // namespace

// The limit is strict and applies to each axis: 0.4 apart matches, 0.5 does not. The relation does
// not chain: x values 0, 0.4 and 0.8 match pairwise as neighbours, but the first and last do not.
bool SamePlanPoint(const host::Point3d& a, const host::Point3d& b)
{
    return std::abs(a.x - b.x) < 0.5 && std::abs(a.y - b.y) < 0.5;
}

// Created on the first call and kept until the program ends. References to single records become
// invalid when a list grows or is cleared; the reference to the lists themselves stays good.
WiringRecordLists& WiringRecords()  // main thread only
{
    static WiringRecordLists lists;
    return lists;
}

int CollectWiringCandidates(const host::Database& db, host::ObjectIdList& ids)
{
    // Set before the filters run, so the result can be 0 while no id was added, for instance when
    // all linked objects are on frozen layers.
    bool anyLinked = false;
    for (host::ObjectId id : ModelSpaceReferences(db)) {
        if (!hostutil::HasXData(id, kLinkApp))
            continue;
        anyLinked = true;
        const int kind = KindOf(id);
        if (kind != 3 && hostutil::HasXData(id, kReportApp))
            continue;
        if (kind == 3 && hostutil::HasXData(id, kLegendApp))
            continue;  // a legend
        if (!OnVisibleLayer(db, id))
            continue;
        ids.push_back(id);
    }
    return anyLinked ? 0 : 1;
}

// Adds to both counters without resetting them, so the caller sets their starting values. Objects
// without a part name are not counted.
void CountRouteKinds(host::ObjectIdList& ids, int& other, int& wiring)
{
    for (host::ObjectId id : ids) {
        if (PartName(id).empty())
            continue;
        switch (KindOf(id)) {
            case 3:
                ++wiring;
                break;
            case 2:
                ++other;
                break;
            case 1:
                // A kind-1 object whose link record has fewer than two fields has no folder to
                // judge by and enters neither count.
                if (const auto folder = LinkFolder(id))
                    ++(NamesRaceway(*folder) || Contains(*folder, L"フロアダクト") ? wiring : other);
                break;
            default:
                break;
        }
    }
    ids.clear();
}

int GetSingleConnectPoint(host::ObjectId blockDefinition, host::Point3d& point)
{
    auto block = host::OpenForRead<host::BlockRecord>(blockDefinition);
    if (!block)
        return -1;
    int found = 0;
    host::Point3d position;
    for (host::ObjectId id : block->EntityIds()) {
        auto mark = host::OpenForRead<host::PointEntity>(id);
        if (mark && mark->Layer() == L"_KX_CONNECT") {
            ++found;
            position = mark->Position();
        }
    }
    // With several marks the connection point would be ambiguous, so two count as a failure just
    // like none. The output point is left untouched then.
    if (found != 1)
        return -1;
    point = position;
    return 0;
}

int CollectCircuitStarts(const host::Database& db, std::vector<CircuitStart>& starts)
{
    // The list may already hold entries; success is judged by growth over this size, not by the
    // list being non-empty.
    const std::size_t before = starts.size();
    const host::ObjectIdList references = ModelSpaceReferences(db);
    bool anyProgramBlock = false;
    for (host::ObjectId id : references) {
        if (!PartName(id).starts_with(L"RB") || !OnVisibleLayer(db, id))
            continue;
        auto reference = host::OpenForRead<host::BlockReference>(id);
        host::Point3d connect;
        if (!reference || GetSingleConnectPoint(reference->BlockRecordId(), connect) != 0)
            continue;
        // The block's rotation and scale are not applied; the height is 0.
        starts.push_back({id, {connect.x + reference->Position().x,
                               connect.y + reference->Position().y, 0.0}});
    }
    const host::StringList& boards = LegendState().boardPartNames;
    // Checks against everything in the list, including the route-end symbols above and entries the
    // caller brought along. A board point that coincides with one of them is not added again.
    auto listed = [&](const host::Point3d& p) {
        for (const CircuitStart& start : starts)
            if (SamePlanPoint(start.point, p))
                return true;
        return false;
    };
    for (host::ObjectId id : references) {
        if (!hostutil::HasXData(id, kLinkApp) && !hostutil::HasXData(id, kAttributeApp))
            continue;
        anyProgramBlock = true;
        if (!OnVisibleLayer(db, id) || !PartName(id).starts_with(L"KK"))
            continue;
        const std::wstring name = CAttributeData().GetValueAttID(id, L"SBNM");
        const bool isBoard = std::any_of(boards.begin(), boards.end(), [&](const std::wstring& b) {
            return host::CompareCaseless(b, name) == 0;
        });
        if (!isBoard)
            continue;
        const std::vector<host::Point3d> connects = LayerMarks(id, KXCONECT_LAYER);
        // A board without connection marks is passed over entirely: its origin is not used as a
        // start either.
        if (connects.empty())
            continue;
        for (const host::Point3d& p : connects)
            if (!listed(p))
                starts.push_back({id, p});
        // The origin comes after the connection points, so when it coincides with one of them it
        // is left out.
        host::Point3d origin;
        if (RootComn_GetOriginPoint(id, origin) == 0 && !listed(origin))
            starts.push_back({id, origin});
    }
    if (!anyProgramBlock)
        return 1;
    return starts.size() > before ? 0 : 1;
}

// Replaces the first arc of the block by three straight segments. For centre (0, 0), radius 100,
// angles 0 to 90 degrees and insertion at the origin: A1 is (100, 0), Q1 about (100, 41.4), Q2
// about (41.4, 100) and A2 (0, 100). The block is only shifted by its insertion point, and the
// output array is written on success alone.
int GetBendSymbolPoints(host::ObjectId id, std::array<host::Point3d, 5>& points)
{
    if (!PartName(id).starts_with(L"RB"))
        return -1;
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return -1;
    const host::Point3d insertion = reference->Position();
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    reference.Close();
    if (!block)
        return -1;
    for (host::ObjectId entityId : block->EntityIds()) {
        auto arc = host::OpenForRead<host::Arc>(entityId);
        if (!arc)
            continue;
        const double first = arc->StartAngleRad();
        const double last = arc->EndAngleRad();
        double middle = (first + last) / 2.0;
        // An arc passing through angle 0 has its start angle above its end angle, and the plain
        // mean then lies on the opposite side. From 350 to 30 degrees the mean is 190; adding 180
        // gives 370, reduced to 10, the true middle.
        if (first > last) {
            middle += std::numbers::pi;
            if (middle >= 2.0 * std::numbers::pi)
                middle -= 2.0 * std::numbers::pi;
        }
        auto moved = [&](const host::Point3d& p) {
            return host::Point3d(p.x + insertion.x, p.y + insertion.y, 0.0);
        };
        const host::Point3d a1 = moved(OnArc(*arc, first));
        const host::Point3d m = moved(OnArc(*arc, middle));
        const host::Point3d a2 = moved(OnArc(*arc, last));
        // Each corner is where the tangent at an arc end meets the tangent at the arc's middle.
        // Parallel tangents have no crossing, and the whole call then fails without trying another
        // arc.
        const auto q1 = CrossInfiniteLines(a1, AlongTangent(a1, first), m, AlongTangent(m, middle));
        const auto q2 = CrossInfiniteLines(a2, AlongTangent(a2, last), m, AlongTangent(m, middle));
        if (!q1 || !q2)
            return -1;
        points = {a1, *q1, *q2, a2,
                  host::Point3d(insertion.x, insertion.y, 0.0)};
        return 0;
    }
    return -1;
}

int BuildWiringRecords(host::ObjectIdList& ids)
{
    WiringRecordLists& lists = WiringRecords();
    // An offset that is unset, zero or negative gets its default here. Larger values are kept,
    // also across rebuilds, as only the record lists are cleared.
    if (lists.pickupOffsetX < 0.01)
        lists.pickupOffsetX = 20.0;
    if (lists.pickupOffsetY < 0.01)
        lists.pickupOffsetY = 24.0;
    lists.pieces.clear();
    lists.parts.clear();

    CAttributeData attributes;
    // Riser points are gathered in a pass of their own because a piece may come before the riser
    // it touches in the list. In a single pass its "U-" prefix would depend on the drawing order.
    std::vector<host::Point3d> riserPoints;
    for (host::ObjectId id : ids) {
        if (KindOf(id) == 0 && IsRiserOrStub(attributes.GetValueAttID(id, L"SBNM")))
            for (const host::Point3d& p : LayerMarks(id, KXCONECT_LAYER))
                riserPoints.push_back(p);
    }
    for (host::ObjectId id : ids) {
        if (hostutil::HasXData(id, kLegendApp))
            continue;
        const std::wstring partName = PartName(id);
        if (partName.empty())
            continue;
        int kind = KindOf(id);
        int racewayKind = 0;
        // Raceways and floor ducts are treated as wiring from here on and differ only by
        // racewayKind; other kind-1 objects are dropped.
        if (kind == 1) {
            const std::wstring folder = LinkFolder(id).value_or(std::wstring());
            if (NamesRaceway(folder))
                racewayKind = 1;
            else if (Contains(folder, L"フロアダクト"))
                racewayKind = 2;
            else
                continue;
            kind = 3;
        }
        if (kind != 0 && kind != 3)
            continue;
        const double height = host::WtoF(attributes.GetValueAttID(id, L"S401"));
        const double lengthMm = host::WtoF(attributes.GetValueAttID(id, L"S304"));
        if (kind == 0) {
            AppendPartRecord(id, height, SystemCodeOf(attributes.GetValueAttID(id, L"S501")));
            continue;
        }
        // A piece without usable geometry is left out silently, so the piece list can be shorter
        // than the number of wiring candidates.
        if (const auto piece = GeometryOf(id, partName, lengthMm))
            AppendPieceRecords(id, racewayKind, *piece, height, riserPoints);
    }
    ids.clear();
    return 0;
}

}  // namespace kxplot
