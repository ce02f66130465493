// Undoing hidden-line cuts from the recover layer, and mending the gaps that cutting left in the
// lines of single-line route pieces.
#include "tarvo/common/hide/hide_undo.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/edit_geometry.h"

#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/extents.h"
#include "host/geom/lines.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvo {
namespace {

// Holds the function set by SetDuctHatchRedraw. It is null until then, so MendBreakAtLine tests it
// before calling.
DuctHatchRedraw& RegisteredHatchRedraw()
{
    static DuctHatchRedraw redraw = nullptr;
    return redraw;
}

// Null until SetJointKeepingUndo is called; KxceComn_UndoHideKeepingJoints then falls back to the
// plain undo.
JointKeepingUndo& RegisteredJointKeepingUndo()
{
    static JointKeepingUndo undo = nullptr;
    return undo;
}

// Lines closer than this to one straight line count as lying on it; the gap of a route sign and
// the mending search use the same slack.
constexpr double kCollinearTolerance = 0.5;
// Length of the cutting line laid across a gap to mend it.
constexpr double kMendLineLength = 1000.0;

// A reference with its definition's members and its block transform.
struct PartBlock {
    std::wstring layer;
    host::Point3d position;
    host::Matrix3d transform;
    host::ObjectIdList members;
};

// Copies out what the callers need, so neither the reference nor its definition stays open while
// they open members for writing. The list is a snapshot: members erased later keep their ids in
// it, which is why the loops over it test IsErased.
std::optional<PartBlock> OpenPartBlock(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return std::nullopt;
    PartBlock block{reference->Layer(), reference->Position(), reference->BlockTransform(), {}};
    auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!record)
        return std::nullopt;
    block.members = record->EntityIds();
    return block;
}

bool IsRouteOption(std::wstring_view key)
{
    // A prefix test: option text that goes on after "ON" counts as on too.
    return BeginsWith(ReadOption(key), L"ON");
}

// The kind is the number before the first "|" in the first KX_LINK string, so "3|7" gives 3. A
// part without that data gives -1, which matches no route kind.
int UndoRouteKind(host::ObjectId part)
{
    const auto link = hostutil::XDataStrings(part, L"KX_LINK");
    if (!link || link->empty())
        return -1;
    return host::WtoI(host::Split(link->front(), L"|").front());
}

// The box of an extents widened by 1 on every side and truncated to whole units.
struct WholeBox {
    long long minX, minY, maxX, maxY;
};

WholeBox WidenedWholeBox(const host::Point3d& a, const host::Point3d& b)
{
    // The cast drops the fraction after widening: x from 10.6 to 20.4 becomes 9.6 and 21.4, stored
    // as 9 and 21.
    return {static_cast<long long>(std::min(a.x, b.x) - 1.0),
            static_cast<long long>(std::min(a.y, b.y) - 1.0),
            static_cast<long long>(std::max(a.x, b.x) + 1.0),
            static_cast<long long>(std::max(a.y, b.y) + 1.0)};
}

bool Overlap(const WholeBox& a, const WholeBox& b)
{
    // Boxes that merely touch count as overlapping: a maximum of 21 against a minimum of 21 is a
    // hit.
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// A line of a part in drawing coordinates, with its id.
struct PartLine {
    host::ObjectId id;
    host::Point3d start, end;
};

// The lines of the part on its own layer or on "0", in drawing coordinates, in stored order.
std::vector<PartLine> BodyLines(const PartBlock& block)
{
    std::vector<PartLine> lines;
    for (const host::ObjectId id : block.members) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line || line->IsErased())
            continue;
        if (!IsLayerName(line->Layer(), block.layer) && line->Layer() != L"0")
            continue;
        lines.push_back({id, block.transform * line->Start(), block.transform * line->End()});
    }
    return lines;
}

// Nearest start point to the insertion point first; equal distances keep their stored order.
void OrderFromInsertion(std::vector<PartLine>& lines, const host::Point3d& insertion)
{
    // Sorting looks at start points alone. KxceComn_MendHiddenGaps then reads a gap as one line's
    // end to the next line's start, so the order matters to it as much as the direction in which
    // the lines are stored.
    std::stable_sort(lines.begin(), lines.end(), [&](const PartLine& a, const PartLine& b) {
        return a.start.DistanceTo(insertion) < b.start.DistanceTo(insertion);
    });
}

// Whether p lies within tolerance of the line through a and b.
bool NearLine(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b,
              double tolerance)
{
    double distance = 0.0;
    // A non-zero result means no distance was obtained, and the point then counts as not near.
    return DistanceToLine(a, b, p, distance) == 0 && distance <= tolerance;
}

bool OnOneStraightLine(const host::Point3d& a0, const host::Point3d& a1, const host::Point3d& b0,
                       const host::Point3d& b1)
{
    // Tests both ends of the second line against the first, however far apart the two are. With
    // the first from (0,0) to (100,0), a second from (150,0.3) to (200,0.4) passes, while an end
    // at (200,0.6) fails the 0.5 limit.
    return NearLine(b0, a0, a1, kCollinearTolerance) && NearLine(b1, a0, a1, kCollinearTolerance);
}

// Which side of the line through a and b p lies on: the sign of the cross product.
bool IsLeftOf(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p)
{
    // For a (0,0), b (10,0) and p (5,3) the product is 30, so p is left. A point exactly on the
    // line gives 0 and counts as not left.
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) > 0.0;
}

// A line of the part beside the cutting line, as the mending sees it.
struct GapEnd {
    host::ObjectId id;
    host::Point3d start, end;  // drawing coordinates
    bool nearIsStart = false;  // which end faces the crossing
    double distance = 0.0;     // of the facing end from the crossing
};

struct Crossing {
    host::Point3d point;
    host::Point3d cutFrom, cutTo;  // the cutting line, drawing coordinates
};

std::optional<Crossing> CrossAxis(host::ObjectId part, host::ObjectId cuttingLine, int mode)
{
    host::Point3d start, end;
    // Without both end points of the route there is no axis to cross, so the mending stops here.
    if (RuleComn_rootPoint(part, start, end, false) != 0)
        return std::nullopt;
    auto cutting = host::OpenForRead<host::Line>(cuttingLine);
    if (!cutting)
        return std::nullopt;
    const host::Line axis(start, end);
    std::vector<host::Point3d> points;
    // Exactly one crossing is needed, since all distances to the facing ends are measured from it.
    // Whether the cutting line or the axis may be extended to reach it depends on mode.
    if (host::IntersectWith(*cutting, axis, static_cast<host::Intersect>(mode), points) !=
            host::Status::Ok ||
        points.size() != 1)
        return std::nullopt;
    return Crossing{points.front(), cutting->Start(), cutting->End()};
}

// The gap ends on the part's own layer by side of the cutting line (side 0 holds the route's
// start), one per straight line: the one nearest to the crossing.
struct Sides {
    std::vector<GapEnd> side[2];
};

bool IsHideMark(const host::Entity& member)
{
    // Either sign is enough: the mark layer, or the extended data on a member that lies on another
    // layer.
    return IsLayerName(member.Layer(), KXHIDEMARK_LAYER) ||
           hostutil::HasXData(member, kHideMarkApp);
}

void KeepNearest(std::vector<GapEnd>& entries, const GapEnd& entry)
{
    for (GapEnd& kept : entries) {
        if (!OnOneStraightLine(kept.start, kept.end, entry.start, entry.end))
            continue;
        // Strictly nearer, so at equal distances the entry stored first stays.
        if (entry.distance < kept.distance)
            kept = entry;
        // Leaves even when the new entry was not nearer; otherwise the farther piece of the same
        // straight line would be added as a second entry. Pieces at distances 12 and 5 leave the
        // one at 5.
        return;
    }
    entries.push_back(entry);
}

// The facing end of a gap end in block coordinates, and its far end.
host::Point3d Near(const host::Line& line, bool nearIsStart)
{
    return nearIsStart ? line.Start() : line.End();
}
host::Point3d Far(const host::Line& line, bool nearIsStart)
{
    return nearIsStart ? line.End() : line.Start();
}

// Whether a mark's extents centre lies between the lines square to the first line through the
// midpoints of both lines (block coordinates).
bool LiesInGap(const host::Entity& mark, const host::Line& first, const host::Line& second)
{
    const auto extents = mark.GeomExtents();
    // A mark without a valid box is treated as outside the gap, so it is neither erased nor able
    // to keep the two lines apart.
    if (!extents || !extents->IsValid())
        return false;
    const host::Point3d centre((extents->Min().x + extents->Max().x) / 2.0,
                               (extents->Min().y + extents->Max().y) / 2.0, 0.0);
    host::Point3d firstMid, secondMid;
    KxceComn_MidPoint(firstMid, first.Start(), first.End());
    KxceComn_MidPoint(secondMid, second.Start(), second.End());
    const double dx = first.End().x - first.Start().x;
    const double dy = first.End().y - first.Start().y;
    // Projects a point onto the direction of the first line. The value is scaled by that line's
    // length, which does no harm because the values are only compared with each other.
    auto along = [&](const host::Point3d& p) { return p.x * dx + p.y * dy; };
    const double lo = std::min(along(firstMid), along(secondMid));
    const double hi = std::max(along(firstMid), along(secondMid));
    const double at = along(centre);
    // With lines from x 0 to 10 and 20 to 40, dx is 10 and the midpoints 5 and 30 give 50 and 300;
    // a mark centred at x 15 gives 150 and lies in the gap. How far the mark sits to the side
    // plays no part.
    return at > lo && at < hi;
}

// Erases the signs across the gap line from a to b (block coordinates): those that cross it and
// sign lines lying on it.
void EraseSignsInGap(const host::ObjectIdList& signs, const host::Point3d& a, const host::Point3d& b)
{
    const host::Line gap(a, b);
    for (const host::ObjectId id : signs) {
        auto sign = host::OpenForWrite<host::Entity>(id);
        if (!sign || sign->IsErased())
            continue;
        bool inGap = false;
        // A sign line lying along the gap is found here, apart from the crossing test below. Both
        // ends must be on the line through a and b, and the closest-point checks also demand that
        // they lie between a and b, so a sign further along the same line is left alone.
        if (const auto* line = host::Cast<host::Line>(sign.get()))
            inGap = NearLine(line->Start(), a, b, host::GetTolerance().equalPoint) &&
                    NearLine(line->End(), a, b, host::GetTolerance().equalPoint) &&
                    host::ClosestPointOnSegment(line->Start(), a, b).DistanceTo(line->Start()) <=
                        host::GetTolerance().equalPoint &&
                    host::ClosestPointOnSegment(line->End(), a, b).DistanceTo(line->End()) <=
                        host::GetTolerance().equalPoint;
        if (!inGap) {
            std::vector<host::Point3d> points;
            inGap = host::IntersectWith(gap, *sign, host::Intersect::OnBothOperands, points) ==
                        host::Status::Ok &&
                    !points.empty();
        }
        if (inGap)
            (void)sign->Erase();
    }
}

// Joins the pair of lines across the gap: the first takes the second's far end, the second
// goes. Marks in the gap are erased when allowed, else they keep the pair apart.
void JoinAcross(const GapEnd& first, const GapEnd& second, const host::ObjectIdList& signs,
                const host::ObjectIdList& marks, bool removeMarks)
{
    // These points are gathered in the inner scope so that the read access to both lines has ended
    // before they are opened for writing.
    host::Point3d firstNear, secondNear, secondFar;
    {
        auto a = host::OpenForRead<host::Line>(first.id);
        auto b = host::OpenForRead<host::Line>(second.id);
        if (!a || !b)
            return;
        firstNear = Near(*a, first.nearIsStart);
        secondNear = Near(*b, second.nearIsStart);
        secondFar = Far(*b, second.nearIsStart);
        // Signs go before the marks are looked at, so they are erased even if a mark then keeps
        // the pair apart. The list is empty unless the caller asked for sign removal.
        if (!signs.empty())
            EraseSignsInGap(signs, firstNear, secondNear);
        host::ObjectIdList inGap;
        for (const host::ObjectId id : marks)
            if (auto mark = host::OpenForRead<host::Entity>(id); mark && !mark->IsErased())
                if (LiesInGap(*mark, *a, *b))
                    inGap.push_back(id);
        // Both lines stay as they are when a mark lies between them and may not be removed.
        if (!inGap.empty() && !removeMarks)
            return;
        for (const host::ObjectId id : inGap)
            if (auto mark = host::OpenForWrite<host::Entity>(id))
                (void)mark->Erase();
    }
    // The facing end is the one that moves. A first line from 0 to 40 and a second from 60 to 100
    // become one from 0 to 100: 40 is replaced by the second's far end, and the second line is
    // erased.
    if (auto line = host::OpenForWrite<host::Line>(first.id))
        (void)(first.nearIsStart ? line->SetStart(secondFar) : line->SetEnd(secondFar));
    if (auto line = host::OpenForWrite<host::Line>(second.id))
        (void)line->Erase();
}

void RefreshPart(host::ObjectId part)
{
    (void)ApiComn_BlockRefresh(part);
    PipeComn_UpdateDisplay();
}

}  // namespace

void SetDuctHatchRedraw(DuctHatchRedraw redraw)
{
    RegisteredHatchRedraw() = redraw;
}

void SetJointKeepingUndo(JointKeepingUndo undo)
{
    RegisteredJointKeepingUndo() = undo;
}

}  // namespace tarvo

int KxceComn_UndoHide(host::ObjectId part)
{
    using namespace tarvo;
    // When the mending takes the part, the recover layer is not touched. When it returns false it
    // has changed nothing, because its false results come before the first join, so the normal
    // undo can start from the same state.
    if (IsRouteOption(L"ROUTE_SUCCESSION") && KxceComn_MendHiddenGaps(part))
        return 0;
    if (KxceComn_CheckEntityLayerLock(part, false) != 0)
        return -1;
    const std::optional<PartBlock> block = OpenPartBlock(part);
    if (!block)
        return -1;
    // Collects the layers that recovered entities return to, beginning with the part's own. The
    // second loop uses the list to find the cut pieces; duplicates in it do no harm.
    std::vector<std::wstring> restoreLayers{block->layer};
    host::ObjectIdList restored;
    for (const host::ObjectId id : block->members) {
        // Read in a scope of its own, so the member is no longer open when its data is removed and
        // its layer set below.
        std::optional<host::StringList> primary;
        {
            auto member = host::OpenForRead<host::Entity>(id);
            if (!member || member->IsErased() || !IsLayerName(member->Layer(), KXPRIMARY_LAYER))
                continue;
            primary = hostutil::XDataStrings(*member, kHidePrimaryApp);
        }
        // A recovered entity without a recorded layer goes to the part's own layer; with one, say
        // "_KX_1_200", it goes back there.
        std::wstring layer = block->layer;
        if (primary && !primary->empty() && !primary->front().empty()) {
            layer = primary->front();
            restoreLayers.push_back(layer);
            // The record only says where a recovered entity came from; back there it has none.
            (void)hostutil::RemoveXData(id, kHidePrimaryApp);
        }
        if (auto member = host::OpenForWrite<host::Entity>(id)) {
            (void)member->SetLayer(layer);
            // Remembered because the entity now lies on one of the restore layers and the next
            // loop would otherwise erase it with the cut pieces.
            restored.push_back(id);
        }
    }
    // Nothing was on the recover layer, so there is no cut to undo. This has to come before the
    // erasing loop: the part's own layer is already in restoreLayers, and an uncut part would lose
    // its body there.
    if (restored.empty())
        return 1;
    for (const host::ObjectId id : block->members) {
        if (std::find(restored.begin(), restored.end(), id) != restored.end())
            continue;
        // Pieces on a restored layer would lie double with the recovered entities, and hide marks
        // and route signs belong to the cut state, so all of these go. Members on other layers
        // stay.
        bool goes = false;
        if (auto member = host::OpenForRead<host::Entity>(id); member && !member->IsErased()) {
            const std::wstring& layer = member->Layer();
            goes = std::find(restoreLayers.begin(), restoreLayers.end(), layer) !=
                       restoreLayers.end() ||
                   IsLayerName(layer, KXHIDEMARK_LAYER) || IsLayerName(layer, KXRTSIGN_LAYER);
        }
        if (goes)
            if (auto member = host::OpenForWrite<host::Entity>(id))
                (void)member->Erase();
    }
    // A wire goes straight back under the equipment it is joined to.
    if (PipeComn_PgetPartsType(part) == 1 && UndoRouteKind(part) == 3) {
        host::ObjectIdList equipment;
        (void)RuleComn_getGroupRootIDs(part, equipment, 5, 3);
        for (const host::ObjectId id : equipment)
            KxceComn_HidePair(part, id, nullptr);
    }
    RefreshPart(part);
    return 0;
}

int KxceComn_UndoHideKeepingJoints(host::ObjectId part)
{
    // A registered undo takes over completely, result included; nothing of the plain undo runs
    // after it.
    if (const auto undo = tarvo::RegisteredJointKeepingUndo())
        return undo(part);
    return KxceComn_UndoHide(part);
}

bool KxceComn_MendHiddenGaps(host::ObjectId part)
{
    using namespace tarvo;
    // Other parts return false, which sends KxceComn_UndoHide on to the recover layer.
    if (!host::StartsWithCaseless(HidePartName(part), L"RT-"))
        return false;
    const std::optional<PartBlock> block = OpenPartBlock(part);
    if (!block)
        return false;
    // Boxes of the route signs in drawing coordinates. They tell gaps left open for a sign from
    // gaps left by a cut.
    std::vector<WholeBox> signs;
    for (const host::ObjectId id : block->members) {
        auto member = host::OpenForRead<host::Entity>(id);
        if (!member || member->IsErased() || !IsLayerName(member->Layer(), KXRTSIGN_LAYER))
            continue;
        auto extents = member->GeomExtents();
        if (!extents || !extents->IsValid())
            continue;
        host::Extents3d world = *extents;
        // The extents come in block coordinates, while BodyLines gives drawing coordinates;
        // without this step the two could not be compared.
        world.TransformBy(block->transform);
        signs.push_back(WidenedWholeBox(world.Min(), world.Max()));
    }
    std::vector<PartLine> lines = BodyLines(*block);
    // With one line there is no gap between neighbours, and without a sign the part is left to the
    // caller's other way of undoing.
    if (signs.empty() || lines.size() < 2)
        return false;
    host::Point3d start, end;
    if (RuleComn_rootPoint(part, start, end, false) != 0)
        return false;
    // The cutting line runs square to the route: for a horizontal route the angle is 90 degrees
    // and across is (0, 1000).
    const double squareRad = std::atan2(end.y - start.y, end.x - start.x) + host::kHalfPi;
    const host::Vector3d across(std::cos(squareRad) * kMendLineLength,
                                std::sin(squareRad) * kMendLineLength, 0.0);
    OrderFromInsertion(lines, block->position);
    // Looks at neighbours in the sorted order. The coordinates are copies made before any joining,
    // so the middle of a later gap stays right although an earlier join may already have
    // lengthened or erased a line; the break routine reads the definition afresh.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const host::Point3d& from = lines[i].end;
        const host::Point3d& to = lines[i + 1].start;
        const WholeBox gap = WidenedWholeBox(from, to);
        // A gap touching a sign's box belongs to the sign and stays open. A gap from x 100 to 110
        // has the box 99 to 111, so a sign box starting at 111 still protects it if the y ranges
        // meet as well.
        if (std::any_of(signs.begin(), signs.end(),
                        [&](const WholeBox& sign) { return Overlap(gap, sign); }))
            continue;
        host::Point3d middle;
        // The cutting line starts in the middle of the gap and runs to one side, so it relies on
        // ExtendBoth to meet the route's axis when the middle is slightly off it. The two equal
        // empty points allow hide marks to be erased, and the final 0 keeps the signs.
        KxceComn_MidPoint(middle, from, to);
        (void)KxceComn_BreakByLine(part, middle, middle + across, {}, {},
                                   static_cast<int>(host::Intersect::ExtendBoth), 0);
    }
    // True means the part was handled here, even if all its gaps were kept for signs and nothing
    // was joined.
    return true;
}

bool KxceComn_BreakByLine(host::ObjectId part, const host::Point3d& from, const host::Point3d& to,
                          const host::Point3d& a, const host::Point3d& b, int extension,
                          int removeSigns)
{
    host::Database* db = part.GetDatabase();
    if (db == nullptr)
        return false;
    // The mending takes its cutting line by object id, so a temporary line is added to model
    // space. The inner scope ends the write access to model space before the mending starts.
    host::ObjectId cutting;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
        if (!space)
            return false;
        auto added = space->AppendEntity(std::make_unique<host::Line>(from, to));
        if (!added)
            return false;
        cutting = *added;
    }
    const bool mended = KxceComn_MendBreakAtLine(part, cutting, a, b, extension, removeSigns);
    // Erased whether or not the mending succeeded, so the helper line does not stay in the
    // drawing.
    if (auto line = host::OpenForWrite<host::Entity>(cutting))
        (void)line->Erase();
    return mended;
}

bool KxceComn_MendBreakAtLine(host::ObjectId part, host::ObjectId cuttingLine,
                              const host::Point3d& a, const host::Point3d& b, int extension,
                              int removeSigns)
{
    using namespace tarvo;
    // The number is cast to host::Intersect further on, so anything outside 0 to 3 is turned away
    // first.
    if (extension < 0 || extension > 3)
        return false;
    const std::optional<Crossing> crossing = CrossAxis(part, cuttingLine, extension);
    if (!crossing)
        return false;
    const std::optional<PartBlock> block = OpenPartBlock(part);
    if (!block)
        return false;
    host::Point3d routeStart, routeEnd;
    (void)RuleComn_rootPoint(part, routeStart, routeEnd, false);
    // Which side is left depends on the direction of the cutting line, so the side of the route's
    // start is taken as the reference for sorting the pieces.
    const bool startSide = IsLeftOf(crossing->cutFrom, crossing->cutTo, routeStart);
    const host::Line cutting(crossing->cutFrom, crossing->cutTo);

    host::ObjectIdList signs, marks;
    Sides sides;
    for (const host::ObjectId id : block->members) {
        auto member = host::OpenForRead<host::Entity>(id);
        if (!member || member->IsErased())
            continue;
        // With removeSigns 0 a sign is not collected and passes on to the tests below, where a
        // sign line is dropped for not being on the part's own layer.
        if (removeSigns != 0 && IsLayerName(member->Layer(), KXRTSIGN_LAYER)) {
            signs.push_back(id);
            continue;
        }
        // Marks are set aside before the line tests, so a mark drawn as a line is never taken for
        // a piece of the body.
        if (IsHideMark(*member)) {
            marks.push_back(id);
            continue;
        }
        const auto* line = host::Cast<host::Line>(member.get());
        if (line == nullptr)
            continue;
        GapEnd entry{id, block->transform * line->Start(), block->transform * line->End()};
        // A line without length has no direction to compare, and lines that do not follow the
        // route cannot be pieces of it to join.
        if (entry.start.IsEqualTo(entry.end) ||
            !RuleComn_isDirection(routeStart, routeEnd, entry.start, entry.end, true))
            continue;
        const bool onBody = IsLayerName(line->Layer(), block->layer);
        const host::Line placed(entry.start, entry.end);
        std::vector<host::Point3d> points;
        if (host::IntersectWith(placed, cutting, host::Intersect::OnBothOperands, points) ==
                host::Status::Ok &&
            !points.empty()) {
            // Leaving here is harmless to the part, since this loop only gathers and no member has
            // been changed yet.
            if (onBody)
                return false;  // the line runs on across the crossing: there is no gap
            continue;
        }
        if (!onBody)
            continue;
        const double toStart = entry.start.DistanceTo(crossing->point);
        const double toEnd = entry.end.DistanceTo(crossing->point);
        // The end nearer to the crossing faces the gap; at equal distances the start is taken.
        entry.nearIsStart = toStart <= toEnd;
        entry.distance = std::min(toStart, toEnd);
        // The far end decides the side, because the facing end may lie close to the cutting line.
        // For a crossing at x 50 and a piece from 0 to 40, the point at 0 is tested.
        const bool side = IsLeftOf(crossing->cutFrom, crossing->cutTo,
                                   entry.nearIsStart ? entry.end : entry.start);
        KeepNearest(sides.side[side == startSide ? 0 : 1], entry);
    }
    // Equal points stand for permission to erase hide marks. Two different points make a mark in
    // the gap keep its pair of lines apart.
    const bool removeMarks = a.DistanceTo(b) <= host::GetTolerance().equalPoint;
    for (const GapEnd& first : sides.side[0]) {
        for (const GapEnd& second : sides.side[1]) {
            // A second line already taken by an earlier pair has been erased and must not be
            // joined again.
            if (second.id.IsErased() ||
                !OnOneStraightLine(first.start, first.end, second.start, second.end))
                continue;
            JoinAcross(first, second, signs, marks, removeMarks);
            // One partner is enough. The first line's stored ends are out of date after the join,
            // so it is not compared any further.
            break;
        }
    }
    // Kind 2 is a duct. Its hatch is redrawn after the joins, so that it is drawn from the joined
    // lines, and before the refresh.
    if (UndoRouteKind(part) == 2)
        if (const auto redraw = tarvo::RegisteredHatchRedraw())
            redraw(part);
    RefreshPart(part);
    // Also true when no pair was found or a mark kept the lines apart; false means the mending
    // stopped before joining anything.
    return true;
}

bool KxceComn_GetRouteLinesInOrder(host::ObjectId part, std::vector<host::ObjectId>& lines)
{
    using namespace tarvo;
    if (PipeComn_PgetPartsType(part) != 1)
        return false;
    (void)KxceComn_MendHiddenGaps(part);
    // Read after the mending on purpose: an earlier copy would still hold lines that were joined
    // away and the old end points of those that grew.
    const std::optional<PartBlock> block = OpenPartBlock(part);
    if (!block)
        return false;
    std::vector<PartLine> body = BodyLines(*block);
    if (body.size() >= 2)
        OrderFromInsertion(body, block->position);
    // The ids are added behind whatever the caller's list already holds; it is not emptied here.
    for (const PartLine& line : body)
        lines.push_back(line.id);
    // True even when the part has no body lines, so callers have to look at the list itself.
    return true;
}
