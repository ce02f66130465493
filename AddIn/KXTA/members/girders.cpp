/*
 * Gathers beams from model space or from a user's pick, following external references by reading
 * each referenced drawing into a side database. One walker visits the entities and passes a short
 * description of each to a callback, which descends into a reference or tries to make a beam of
 * the entity. Girder objects become records whose edges are already in the coordinates of the
 * outermost drawing, while beam lines and symbols are only shifted by insertion points. Girder
 * records from referenced drawings point to their side database, so the caller must keep the side
 * list as long as the records.
 */
#include "AddIn/KXTA/members/girders.h"

#include "AddIn/KXTA/app/main_plugin.h"
#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/util/block_and_style.h"

#include "hostutil/commands_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/editor/selection.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

namespace kxta {

namespace {

constexpr int kGirderKind = 1;
constexpr double kStraight = 1e-9;
constexpr double kWidening = 50.0;
constexpr wchar_t kOtherBeamLayer[] = L"A21";
constexpr wchar_t kSymbolBlock[] = L"B_SYMBOL1";
constexpr double kQuarterTurn = std::numbers::pi / 2.0;

// Lets through the wanted kind and also every INSERT, since an external reference is picked as an
// insert; inserts of ordinary blocks have to be sorted out after the pick.
host::CodedList MemberFilter(const wchar_t* kind)
{
    return {{-4, std::wstring(L"<AND")}, {-4, std::wstring(L"<OR")},
            {0, std::wstring(L"INSERT")}, {0, std::wstring(kind)},
            {-4, std::wstring(L"OR>")},  {-4, std::wstring(L"AND>")}};
}

// What a model-space entity is to the walks.
struct WalkedEntity {
    host::ObjectId id;
    bool isReference = false;
    bool external = false;
    std::wstring xrefPath;
    host::Matrix3d transform;
    host::Point3d insertion;
    std::wstring blockName;
};

// Empty when the entity cannot be opened. Anything but a plain block reference comes back with
// just its id, and an insert whose block record cannot be opened counts as not external.
std::optional<WalkedEntity> Walked(host::ObjectId id)
{
    WalkedEntity walked;
    walked.id = id;
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return std::nullopt;
    // Exactly a block reference: not a kind derived from it.
    if (entity->Class().Name() != L"AcDbBlockReference")
        return walked;
    auto reference = host::OpenForRead<host::BlockReference>(id);
    walked.isReference = true;
    walked.transform = reference->BlockTransform();
    walked.insertion = reference->Position();
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (block) {
        walked.external = block->IsFromExternalReference();
        walked.xrefPath = block->PathName();
        walked.blockName = block->Name();
    }
    return walked;
}

// The referenced drawing read into a side database kept in sides; null when it cannot be.
host::Database* ReadReference(const host::Database& parent, const WalkedEntity& reference,
                              SideDatabases& sides)
{
    if (reference.xrefPath.empty())
        return nullptr;
    const auto file = host::FindXrefFile(reference.xrefPath, parent.FileName());
    if (!file)
        return nullptr;
    auto read = host::dxf::Read(*file);
    if (!read)
        return nullptr;
    // The list holds pointers, so the address returned here stays good when nested references make
    // the list grow.
    sides.push_back(std::make_unique<host::Database>(std::move(read->db)));
    return sides.back().get();
}

// Model space of db in order; false, with message 148, when its block table cannot be read.
bool WalkModelSpace(host::Database& db, const std::function<bool(const WalkedEntity&)>& visit)
{
    if (!host::OpenForRead<host::BlockTable>(db.BlockTableId())) {
        host::Print(LoadText(res::kSymbolTableFailed));
        return false;
    }
    // The ids are copied and the space is closed again before the visits. A space that cannot be
    // opened is walked as empty, and a visit that answers false ends the walk, but the result is
    // still true.
    host::ObjectIdList entities;
    if (auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId()))
        entities = space->EntityIds();
    for (const host::ObjectId id : entities)
        if (const auto walked = Walked(id))
            if (!visit(*walked))
                break;
    return true;
}

// The girder record of a girder object, when the module gives its attributes and outline.
bool GirderRecord(host::ObjectId id, const host::Matrix3d& transform, bool referenced,
                  host::Database* source, BeamInfo& girder)
{
    // Everything is built in a local record and copied out at the end, so girder is untouched on a
    // false return.
    int kind = 0, material = 0;
    if (!KxTa_CheckCustomObject(id, kind, material) || kind != kGirderKind)
        return false;
    GirderAttributes attributes;
    GirderOutline outline;
    if (!GetGirderAttributes(id, attributes) || !GetGirderOutline(id, outline))
        return false;
    BeamInfo record;
    record.id = id;
    record.width = attributes.values[0];
    record.depth = attributes.values[1];
    // Level -50, floor height 3000 and depth 600 give -50 + 3000 - 600 = 2350 for the underside.
    record.bottomLevel = attributes.values[4] + attributes.floorHeight - record.depth;
    record.outwardAngle = 0.0;
    record.edgeKind = 1;
    record.material = material;
    record.aec = 0;
    record.placement = referenced ? transform : host::Matrix3d::Identity();
    if (!SetGirderEdges(outline, record.placement, record.width, record))
        return false;
    // Null for girders picked directly in the current drawing, whose source fields then keep their
    // defaults.
    if (source != nullptr) {
        record.sourceName = source->FileName();
        record.sourceDatabase = source;
    }
    girder = record;
    return true;
}

// Appends without clearing, because the recursion for nested references fills the same list. A
// reference that cannot be read is passed over and the walk goes on.
bool CollectGirdersInto(host::Database& db, const host::Matrix3d& transform, bool referenced,
                        std::vector<BeamInfo>& girders, SideDatabases& sides)
{
    return WalkModelSpace(db, [&](const WalkedEntity& e) {
        if (e.isReference && e.external) {
            if (host::Database* side = ReadReference(db, e, sides))
                // Nested references: the inner insert's transform inside the outer one's.
                (void)CollectGirdersInto(*side, transform * e.transform, true, girders, sides);
            return true;
        }
        BeamInfo girder;
        if (GirderRecord(e.id, transform, referenced, &db, girder))
            girders.push_back(girder);
        return true;
    });
}

// Takes only plain lines on the two beam layers and stores shifted copies of their ends, so the
// lists do not depend on the drawing afterwards.
void AddBeamLine(host::ObjectId id, const host::Point3d& offset, BeamLineLists& lists)
{
    auto line = host::OpenForRead<host::Line>(id);
    if (!line || line->Class().Name() != L"AcDbLine")
        return;
    const BeamLine beam{KxTa_AddPoints(*line->StartPoint(), offset),
                        KxTa_AddPoints(*line->EndPoint(), offset), 0};
    if (line->Layer() == kBeamLineLayer)
        lists.b32.push_back(beam);
    else if (line->Layer() == kOtherBeamLayer)
        lists.a21.push_back(beam);
}

// The user's selection through the filter; nullopt when cancelled.
std::optional<host::ObjectIdList> SelectMembers(const wchar_t* kind)
{
    const host::CodedList filter = MemberFilter(kind);
    host::SelectionSetName set{};
    const host::Status status = host::SelectionGet(L"", nullptr, nullptr, &filter, set);
    // Cancel must stay apart from an empty pick: the callers give up on the first and carry on
    // with an empty list on the second.
    if (status == host::Status::Cancel)
        return std::nullopt;
    host::ObjectIdList ids;
    if (status != host::Status::Normal)
        return ids;  // nothing selected
    std::int32_t length = 0;
    (void)host::SelectionLength(set, length);
    for (std::int32_t i = 0; i < length; ++i) {
        host::ObjectId id;
        (void)host::SelectionMember(set, i, id);
        if (!id.IsNull())
            ids.push_back(id);
    }
    (void)host::SelectionFree(set);
    return ids;
}

}  // namespace

// The segment is taken as the girder's centre line. From (0,0) to (1000,0) with width 400, edge 1
// runs at y = 200 and edge 2 at y = -200. The width is not scaled by the transform, and the
// stretch from the last point back to the first is not tried.
bool SetGirderEdges(const GirderOutline& outline, const host::Matrix3d& transform, double width,
                    BeamInfo& girder)
{
    for (std::size_t i = 0; i + 1 < outline.points.size(); ++i) {
        // A segment without a bulge entry counts as straight.
        const double bulge = i < outline.bulges.size() ? outline.bulges[i] : 0.0;
        if (std::fabs(bulge) > kStraight)
            continue;
        const host::Point3d start = transform * outline.points[i];
        const host::Point3d end = transform * outline.points[i + 1];
        const double along = PlanDirection(start, end);  // a of the rule
        PolarPoint(start, along + kQuarterTurn, width / 2.0, girder.edge1Start);
        PolarPoint(end, along + kQuarterTurn, width / 2.0, girder.edge1End);
        PolarPoint(start, along - kQuarterTurn, width / 2.0, girder.edge2Start);
        PolarPoint(end, along - kQuarterTurn, width / 2.0, girder.edge2End);
        return true;
    }
    return false;
}

// The corners run along edge 1 and back along edge 2, so that the polygon does not cross itself.
// Edges at y = 200 and y = -200 move out to 250 and -250; the ends are not lengthened.
std::array<host::Point3d, 4> WidenedGirderOutline(const BeamInfo& girder)
{
    const double along = PlanDirection(girder.edge1Start, girder.edge1End);
    std::array<host::Point3d, 4> corners;
    PolarPoint(girder.edge1Start, along + kQuarterTurn, kWidening, corners[0]);
    PolarPoint(girder.edge1End, along + kQuarterTurn, kWidening, corners[1]);
    PolarPoint(girder.edge2End, along - kQuarterTurn, kWidening, corners[2]);
    PolarPoint(girder.edge2Start, along - kQuarterTurn, kWidening, corners[3]);
    return corners;
}

bool KxTa_HasGirders()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    const host::CodedList filter = MemberFilter(L"ZLMXGIRDER");
    host::SelectionSetName set{};
    if (host::SelectionGet(L"_X", nullptr, nullptr, &filter, set) != host::Status::Normal)
        return false;
    std::int32_t length = 0;
    (void)host::SelectionLength(set, length);
    std::vector<BeamInfo> scratch;
    SideDatabases sides;  // deleted when the search ends
    bool found = false;
    for (std::int32_t i = 0; i < length && !found; ++i) {
        host::ObjectId id;
        (void)host::SelectionMember(set, i, id);
        const auto walked = Walked(id);
        if (!walked)
            continue;
        // A referenced drawing counts through the records collected from it, an object of this
        // drawing through its kind alone.
        if (walked->isReference && walked->external) {
            if (host::Database* side = ReadReference(*db, *walked, sides))
                (void)CollectGirdersInto(*side, walked->transform, true, scratch, sides);
            continue;
        }
        int kind = 0, material = 0;
        found = KxTa_CheckCustomObject(id, kind, material) && kind == kGirderKind;
    }
    (void)host::SelectionFree(set);
    return found || !scratch.empty();
}

// Clearing is done here and not in the recursive helper, where it would drop the girders found
// before a nested reference.
bool KxTa_CollectGirders(host::Database& db, const host::Matrix3d& transform, bool referenced,
                         std::vector<BeamInfo>& girders, SideDatabases& sides)
{
    girders.clear();
    return CollectGirdersInto(db, transform, referenced, girders, sides);
}

// Adds to the list without emptying it. With no working database references are skipped, while
// picked objects are still read.
bool KxTa_SelectGirders(std::vector<BeamInfo>& girders, SideDatabases& sides)
{
    const auto ids = SelectMembers(L"ZLMXGIRDER");
    if (!ids)
        return false;
    host::Database* db = host::WorkingDatabase();
    for (const host::ObjectId id : *ids) {
        const auto walked = Walked(id);
        if (!walked)
            continue;
        if (walked->isReference && walked->external) {
            if (db != nullptr)
                if (host::Database* side = ReadReference(*db, *walked, sides))
                    (void)CollectGirdersInto(*side, walked->transform, true, girders, sides);
            continue;
        }
        BeamInfo girder;
        if (GirderRecord(id, host::Matrix3d::Identity(), false, nullptr, girder))
            girders.push_back(girder);
    }
    return true;
}

bool KxTa_CollectBeamLines(host::Database& db, const host::Point3d& offset, BeamLineLists& lists)
{
    SideDatabases sides;  // the lines are copied out; the drawings go when the walk ends
    // A std::function, because the lambda must call itself for nested references. Offsets add up:
    // an insert at (200,0) inside one at (1000,0) shifts its lines by (1200,0).
    std::function<bool(host::Database&, const host::Point3d&)> collect =
        [&](host::Database& walkedDb, const host::Point3d& at) {
            return WalkModelSpace(walkedDb, [&](const WalkedEntity& e) {
                if (!e.isReference) {
                    AddBeamLine(e.id, at, lists);
                    return true;
                }
                if (e.external) {
                    if (host::Database* side = ReadReference(walkedDb, e, sides))
                        (void)collect(*side, KxTa_AddPoints(at, e.insertion));
                    return true;
                }
                GirderSymbol symbol;
                if (e.blockName == kSymbolBlock && ReadGirderSymbol(e.id, symbol)) {
                    // Only the position moves; the direction stays as it is in the symbol's own
                    // drawing.
                    symbol.position = KxTa_AddPoints(symbol.position, at);
                    lists.symbols.push_back(symbol);
                }
                return true;
            });
        };
    return collect(db, offset);
}

// The symbols are gathered before the user is asked, so they stay in the lists even when the pick
// is cancelled.
bool KxTa_SelectBeamLines(BeamLineLists& lists)
{
    (void)CollectGirderSymbols(lists.symbols);
    const auto ids = SelectMembers(L"LINE");
    if (!ids)
        return false;
    host::Database* db = host::WorkingDatabase();
    SideDatabases sides;
    for (const host::ObjectId id : *ids) {
        const auto walked = Walked(id);
        if (!walked)
            continue;
        if (!walked->isReference) {
            AddBeamLine(id, {0, 0, 0}, lists);
            continue;
        }
        if (walked->external && db != nullptr)
            if (host::Database* side = ReadReference(*db, *walked, sides))
                (void)KxTa_CollectBeamLines(*side, walked->insertion, lists);
    }
    return true;
}

// The point is in the coordinates of the outermost drawing, as the edges of referenced girders
// have passed through the composed transform. The side list also keeps the drawings searched
// without a hit.
int KxTa_FindGirderAt(host::Database& db, const host::Point3d& point,
                      const host::Matrix3d& transform, bool referenced, BeamInfo& girder,
                      SideDatabases& sides)
{
    int found = 0;
    (void)WalkModelSpace(db, [&](const WalkedEntity& e) {
        if (e.isReference && e.external) {
            // A hit in a reference must stop this walk too, or the next reference would overwrite
            // found with its own answer.
            if (host::Database* side = ReadReference(db, e, sides))
                found = KxTa_FindGirderAt(*side, point, transform * e.transform, true, girder,
                                          sides);
            return found == 0;
        }
        BeamInfo candidate;
        if (!GirderRecord(e.id, transform, referenced, &db, candidate))
            return true;
        const std::array<host::Point3d, 4> outline = WidenedGirderOutline(candidate);
        // Any answer but -1 is taken as a hit, and girder is written only then.
        if (PointInPolygon(outline, point) == -1)
            return true;
        girder = candidate;
        found = 1;
        return false;
    });
    return found;
}

}  // namespace kxta
