// Adding and erasing the extended connection points of an equipment part.
#include "tarvo/duct/connect/extended_connect_points.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/connect/even_conn_points.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

// Keeps the marked points in an equipment's block definition in step with the branches that end at
// it. Adding and erasing both start from a snapshot of the definition's point entities (world
// position, layer, colour, mark) and decide on that snapshot; the objects are reopened for write
// only to change them. UpdateExtendedConnectPoints adds first, then hands the previously marked
// positions to the removal, which asks the equipment's groups what still ends there. Pruning feeds
// the removal from a fresh snapshot, while clearing erases without asking the groups.
constexpr const wchar_t* kMarkApp = L"KX_EXTEND_CPOINT";
constexpr int kColourWhenNone = 1;

// One point entity of an equipment's definition.
struct DefinitionPoint {
    host::ObjectId id;
    // The entity stores block coordinates; this is the position after the reference's transform,
    // comparable with the ends of route pieces.
    host::Point3d world;
    int colourIndex = 0;
    bool onConnectLayer = false;
    bool hasMark = false;     // carries the record, whatever it holds
    bool markHolds = false;   // the record has at least one element
};

// The two values needed from the reference, copied out so that it need not stay open while its
// definition is read or changed.
struct EquipmentBlock {
    host::ObjectId definition;
    host::Matrix3d toWorld;
};

std::optional<EquipmentBlock> BlockOf(host::ObjectId equipment)
{
    auto reference = host::OpenForRead<host::BlockReference>(equipment, true);
    if (!reference)
        return std::nullopt;
    return EquipmentBlock{reference->BlockRecordId(), reference->BlockTransform()};
}

// The point entities of the definition in its order; none when it cannot be read.
std::optional<std::vector<DefinitionPoint>> PointsOf(const EquipmentBlock& block)
{
    // Ids are copied out in an inner scope, so the definition is closed again before its entities
    // are opened.
    host::ObjectIdList ids;
    {
        auto definition = host::OpenForRead<host::BlockRecord>(block.definition);
        if (!definition)
            return std::nullopt;
        ids = definition->EntityIds();
    }
    std::vector<DefinitionPoint> points;
    for (const host::ObjectId id : ids) {
        // The typed open doubles as the filter: an entity that is not a point, or does not open,
        // is passed over without failing the whole read.
        auto point = host::OpenForRead<host::PointEntity>(id);
        if (!point)
            continue;
        DefinitionPoint p;
        p.id = id;
        p.world = block.toWorld.Apply(point->Position());
        p.colourIndex = point->ColorIndex();
        p.onConnectLayer = host::CompareCaseless(point->Layer(), KXCONECT_LAYER) == 0;
        host::StringList items;
        // Two grades of mark: a record without elements sets hasMark alone, a record holding "1"
        // sets markHolds as well. Clearing goes by hasMark, the removal by markHolds.
        p.hasMark = hostutil::ReadXDataStrings(*point, kMarkApp, items);
        p.markHolds = p.hasMark && !items.empty();
        points.push_back(p);
    }
    return points;
}

// The point entities of the equipment's definition; none when it is no block reference or the
// definition cannot be read.
std::optional<std::vector<DefinitionPoint>> PointsOfEquipment(host::ObjectId equipment)
{
    const auto block = BlockOf(equipment);
    return block ? PointsOf(*block) : std::nullopt;
}

// Both sides must be world coordinates. Callers pass DefinitionPoint::world or a part's connection
// point, not the converted position that goes into the definition.
bool Listed(const std::vector<host::Point3d>& points, const host::Point3d& p)
{
    return std::any_of(points.begin(), points.end(),
                       [&](const host::Point3d& q) { return q.IsEqualTo(p); });
}

// False when the object does not open for write as well as when the erase is refused, so a refresh
// follows real removals only.
bool Erase(host::ObjectId id)
{
    auto object = host::OpenForWrite<host::DbObject>(id);
    return object && object->Erase() == host::Status::Ok;
}

// Erases the points that doomed picks and refreshes the equipment when any went.
template <class Doomed>
void ErasePoints(host::ObjectId equipment, const std::vector<DefinitionPoint>& points,
                 Doomed doomed)
{
    bool erased = false;
    // Erase stands left of the || on purpose: the other way round, short-circuit evaluation would
    // skip every erase after the first success.
    for (const DefinitionPoint& p : points)
        if (doomed(p))
            erased = Erase(p.id) || erased;
    if (erased)
        (void)RuleComn_blockRefresh(equipment);
}

// A marked point on the connection layer at p in block coordinates; true when it went in.
bool AppendMarkedPoint(host::ObjectId definitionId, const host::Point3d& p, int colourIndex)
{
    // Outlives the inner scope, which gives up write access to the definition before the mark is
    // written through this id.
    host::ObjectId added;
    {
        auto definition = host::OpenForWrite<host::BlockRecord>(definitionId);
        if (!definition)
            return false;
        // The unique_ptr owns the point until AppendEntity takes it over, so a refused layer or
        // colour frees it and leaves the definition unchanged.
        auto point = std::make_unique<host::PointEntity>(p);
        if (point->SetLayer(KXCONECT_LAYER) != host::Status::Ok ||
            point->SetColorIndex(colourIndex) != host::Status::Ok)
            return false;
        auto appended = definition->AppendEntity(std::move(point));
        if (!appended.HasValue())
            return false;
        added = *appended;
    }
    // The single element "1" makes the record non-empty, which PointsOf reads as markHolds;
    // without it the removal would not recognise the point later.
    return hostutil::WriteXDataStrings(added, kMarkApp, {L"1"}) == hostutil::XDataWrite::Written;
}

host::ObjectIdList GroupMembersOf(const host::ObjectIdList& groups)
{
    host::ObjectIdList members;
    for (const host::ObjectId group : groups) {
        auto opened = host::OpenForRead<host::Group>(group);
        if (!opened)
            continue;
        // A part in several groups is listed once, at its first appearance: groups {A, B} and {B,
        // C} give A, B, C.
        for (const host::ObjectId member : opened->AllEntityIds())
            if (std::find(members.begin(), members.end(), member) == members.end())
                members.push_back(member);
    }
    return members;
}

// Whether something other than the equipment still ends at the position.
bool StillUsed(const host::ObjectIdList& members, host::ObjectId equipment,
               const host::Point3d& position, const host::ObjectIdList* excluded)
{
    host::ObjectIdList users;
    (void)RootComn_GetConnectBlock7(members, equipment, position, users, nullptr, 0, 0);
    if (users.empty())
        return false;
    if (excluded == nullptr)
        return true;
    // One user outside the excluded list is enough to keep the point: users A and B with A
    // excluded still hold it through B, with both excluded they do not.
    return std::any_of(users.begin(), users.end(), [&](host::ObjectId user) {
        return std::find(excluded->begin(), excluded->end(), user) == excluded->end();
    });
}

}  // namespace

bool EvenConn_AddExtendedConnectPoints(host::ObjectId equipment, const host::ObjectIdList& pieces,
                                       const std::vector<unsigned>& endIndexes,
                                       const host::Matrix3d& worldToBlock,
                                       std::vector<host::Point3d>& before)
{
    // Emptied before the first possible return, so a false result does not leave positions from an
    // earlier call.
    before.clear();
    const auto block = BlockOf(equipment);
    const auto points = block ? PointsOf(*block) : std::nullopt;
    if (!points)
        return false;
    // World positions already occupied on the connection layer, marked or not; an ordinary
    // connection point therefore also keeps a marked one from being added on top of it.
    std::vector<host::Point3d> taken;
    int colourIndex = kColourWhenNone;
    for (const DefinitionPoint& p : *points) {
        if (!p.onConnectLayer)
            continue;
        taken.push_back(p.world);
        // Overwritten on each pass, so the last connection point in definition order sets the
        // colour of the new ones.
        colourIndex = p.colourIndex;
        if (p.markHolds)
            before.push_back(p.world);
    }
    // Pieces and end indexes belong together by position; when the lists differ in length, the
    // surplus of the longer one is ignored.
    for (std::size_t i = 0; i < pieces.size() && i < endIndexes.size(); ++i) {
        const auto ends = tarvo::wiring::ConnectPointsOfPart(pieces[i]);
        const unsigned e = endIndexes[i];
        // The range test must come first because it guards ends[e]: a piece with two connection
        // points accepts 0 and 1, and index 2 is skipped.
        if (e >= ends.size() || Listed(taken, ends[e]))
            continue;
        // Points added here count as taken too: two branches ending together get one point.
        if (AppendMarkedPoint(block->definition, worldToBlock.Apply(ends[e]), colourIndex))
            taken.push_back(ends[e]);
    }
    return true;
}

bool EvenConn_RemoveUnusedExtendedPoints(host::ObjectId equipment,
                                         std::vector<host::Point3d>& positions,
                                         const host::ObjectIdList* excluded)
{
    // Answered before the group lookup, so equipment without a group still gets true when there is
    // nothing to remove.
    if (positions.empty())
        return true;
    host::ObjectIdList groups;
    if (!KxceComn_GetObjectGroups(equipment, groups, true))
        return false;
    const host::ObjectIdList members = GroupMembersOf(groups);
    // Runs from the back because erasing shifts the later elements: with three positions it visits
    // 2, 1, 0, and no unvisited index moves. Positions still in use drop out, leaving the
    // candidates for erasing.
    for (std::size_t i = positions.size(); i-- > 0;)
        if (StillUsed(members, equipment, positions[i], excluded))
            positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(i));
    if (positions.empty())
        return true;
    // Tells equipment that is no block reference (false) from a definition that cannot be read,
    // which erases nothing and still ends in true.
    if (!BlockOf(equipment))
        return false;
    if (const auto points = PointsOfEquipment(equipment)) {
        // Position alone does not decide: the layer and mark tests spare an ordinary connection
        // point that lies at one of the positions.
        ErasePoints(equipment, *points, [&](const DefinitionPoint& p) {
            return p.onConnectLayer && p.markHolds && Listed(positions, p.world);
        });
    }
    return true;
}

bool EvenConn_PruneExtendedPoints(host::ObjectId equipment, const host::ObjectIdList& excluded)
{
    const auto points = PointsOfEquipment(equipment);
    if (!points)
        return false;
    std::vector<host::Point3d> marked;
    // Collects by the wider hasMark; the removal narrows this to points on the connection layer
    // whose record has an element.
    for (const DefinitionPoint& p : *points)
        if (p.hasMark)
            marked.push_back(p.world);
    // The result is dropped, so equipment that belongs to no group still yields true here.
    if (!marked.empty())
        (void)EvenConn_RemoveUnusedExtendedPoints(equipment, marked, &excluded);
    return true;
}

void EvenConn_ClearExtendedPoints(host::ObjectId equipment)
{
    // Neither the layer nor the record's content matters here, and points where a branch still
    // ends go too.
    if (const auto points = PointsOfEquipment(equipment))
        ErasePoints(equipment, *points, [](const DefinitionPoint& p) { return p.hasMark; });
}

namespace tarvo::wiring {

void UpdateExtendedConnectPoints(host::ObjectId equipment, const host::ObjectIdList& pieces,
                                 const std::vector<unsigned>& endIndexes,
                                 const host::Matrix3d& worldToBlock)
{
    std::vector<host::Point3d> before;
    // The list is taken before anything is added, so the removal looks only at older points. A
    // failed add leaves it empty and the removal is skipped.
    if (EvenConn_AddExtendedConnectPoints(equipment, pieces, endIndexes, worldToBlock, before))
        (void)EvenConn_RemoveUnusedExtendedPoints(equipment, before, nullptr);
}

}  // namespace tarvo::wiring
