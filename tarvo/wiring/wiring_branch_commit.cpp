// The branch block of a wiring route and the junction marks added into one.
#include "tarvo/wiring/wiring_branch_commit.h"

#include "tarvo/wiring/wiring_commit.h"
#include "tarvo/wiring/wiring_commit_geometry.h"
#include "tarvo/wiring/wiring_equipment_end.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"
#include "tarvo/wiring/wiring_piece_records.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/duct/connect/even_conn_points.h"

#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/matrix.h"

#include <memory>
#include <optional>
#include <vector>

namespace {

using tarvo::wiring::GetWiringPartKind;

// Route kind passed to the group lookups and the connected-piece query here, and to the rebuild of
// the wire that an arc branch leaves.
constexpr int kBranchRouteKind = 3;
constexpr int kBranchNameWidth = 4;
// Distance in drawing units below which a junction end counts as an existing connection point:
// ends 0.8 apart are one connection, ends exactly 1.0 apart are two.
constexpr double kSameConnection = 1.0;


void JoinBranchGroup(host::ObjectId group, host::ObjectId part)
{
    if (group.IsNull() || part.IsNull())
        return;
    // The name stays empty; membership alone is wanted here.
    std::wstring name;
    (void)RootComn_AddGroupMember(group, part, name);
}

void BranchTakesDisplayOf(const host::Entity& preview, host::ObjectId part)
{
    KxComn_ExChangeProperties(part, preview.Layer().c_str(), preview.Linetype().c_str(),
                              static_cast<int>(preview.GetLineWeight()), preview.ColorIndex(), 0, 0);
}

// The entity takes colour, linetype and line weight from the block reference that shows it, so
// changing the reference's display reaches the entities inside the definition too.
void DrawnByBlock(host::Entity& entity)
{
    (void)entity.SetColorIndex(0);
    (void)entity.SetLinetype(L"ByBlock");
    (void)entity.SetLineWeight(host::LineWeight::ByBlock);
}

// The mark goes on the definition, not on the reference, so references to the same definition
// share it.
void MarkBranchDefinition(host::ObjectId reference)
{
    auto insert = host::OpenForRead<host::BlockReference>(reference);
    if (!insert)
        return;
    (void)hostutil::WriteXDataStrings(insert->BlockRecordId(), L"KX_ELEMENT",
                                      {tarvo::wiring::kBranchElement});
}

// Appends the entities (definition coordinates) to the reference's definition.
bool AppendToDefinition(host::ObjectId reference,
                        std::vector<std::unique_ptr<host::Entity>> entities)
{
    auto insert = host::OpenForRead<host::BlockReference>(reference);
    if (!insert)
        return false;
    auto block = host::OpenForWrite<host::BlockRecord>(insert->BlockRecordId());
    if (!block)
        return false;
    // Each entity is handed over to the block as it is appended. The loop stops at the first one
    // refused, and those appended before it stay in the definition.
    for (auto& entity : entities)
        if (!block->AppendEntity(std::move(entity)))
            return false;
    return true;
}

// The one-sided branch arc as an arc block at the base: its definition names it a branch
// symbol and holds the branch centre as a connection point with a stub to the connection point
// that lies on the wire it leaves.
host::ObjectId ArcBranchBlock(host::Arc& arc, const std::optional<host::Point3d>& base,
                              host::ObjectId wire)
{
    // Without a "Tees0" mark there is no base, and the block is placed at the arc's own centre.
    const host::Point3d at = base ? *base : arc.Center();
    host::ObjectId block;
    if (RuleComn_createArcBlock(&arc, at, &block) != 0 || block.IsNull())
        return {};
    MarkBranchDefinition(block);
    // Both lists are read before the centre point is appended, so they hold only the connection
    // points the new arc block came with. The index chosen from the world list is used in the
    // local one, so the two must keep the same order.
    const std::vector<host::Point3d> world = tarvo::wiring::ConnectPointsOfPart(block);
    const auto local = tarvo::wiring::GetBlockConnectPointsLocal(block, KXCONECT_LAYER);
    std::vector<std::unique_ptr<host::Entity>> added;
    // A default point is the definition's origin, which is where the branch centre lies in block
    // coordinates.
    auto centre = std::make_unique<host::PointEntity>(host::Point3d());
    (void)centre->SetLayer(KXCONECT_LAYER);
    added.push_back(std::move(centre));
    if (local && local->size() >= 2 && world.size() >= 2) {
        host::Point3d a, b;
        // Index 1 is the fallback, also when the wire's end points cannot be read. For a wire from
        // (0,0) to (100,0), a first point at (50,0) lies on it and gives index 0; a first point at
        // (50,20) leaves index 1.
        std::size_t onWire = 1;
        if (RuleComn_rootPoint(wire, a, b, false) == 0 &&
            tarvo::wiring::IsPointOnSegment(a, b, world[0]))
            onWire = 0;
        auto stub = std::make_unique<host::Line>((*local)[onWire], host::Point3d());
        DrawnByBlock(*stub);
        added.push_back(std::move(stub));
    }
    (void)AppendToDefinition(block, std::move(added));
    return block;
}

}  // namespace

// Works in two steps: first a definition is added under a free name and filled, then a reference
// to it is placed. The marks are moved out of the vector, so on success the caller's vector keeps
// its size but holds null pointers.
host::ObjectId tarvo::wiring::BlockOfBranchMarks(std::vector<std::unique_ptr<host::Entity>>& marks,
                                                 const host::Point3d& base)
{
    const std::optional<std::wstring> name = hostutil::FreeBlockName(L"RBT", kBranchNameWidth);
    host::Database* db = host::WorkingDatabase();
    if (!name || db == nullptr)
        return {};
    {
        // The table and the new definition are open for writing only inside this scope; both are
        // closed before the table is opened again for reading below.
        auto blocks = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!blocks)
            return {};
        auto added = blocks->Add(std::make_unique<host::BlockRecord>(*name));
        if (!added)
            return {};
        auto block = host::OpenForWrite<host::BlockRecord>(*added);
        if (!block)
            return {};
        // Shifts world coordinates so that the base becomes the origin: with a base of (100,50), a
        // mark at (120,50) lands at (20,0). Placing the reference at the base puts it back where
        // it was drawn.
        const host::Matrix3d back = host::Matrix3d::Translation(host::Point3d() - base);
        for (auto& mark : marks) {
            (void)mark->TransformBy(back);
            DrawnByBlock(*mark);
            (void)block->AppendEntity(std::move(mark));
        }
    }
    auto reference = std::make_unique<host::BlockReference>();
    {
        auto blocks = db->OpenForRead<host::BlockTable>(db->BlockTableId());
        if (!blocks)
            return {};
        const auto id = blocks->GetId(*name);
        if (!id)
            return {};
        (void)reference->SetBlockRecordId(*id);
    }
    (void)reference->SetPosition(base);
    reference->SetDatabaseDefaults();
    host::ObjectId made;
    // The database takes the reference only when the call succeeds, so the pointer is released
    // after that; on failure the unique_ptr still deletes it.
    if (RuleComn_addEntity(reference.get(), &made) != 0)
        return {};
    (void)reference.release();
    return made;
}

namespace {

// The wire rebuilt to meet the branch; the replacements, empty when nothing was rebuilt.
host::ObjectIdList RebuildToMeet(host::ObjectId wire, host::ObjectId branch, CWiringView& palette,
                                 int kind, bool split)
{
    host::ObjectIdList made;
    // A failed replacement clears whatever was collected, so callers need to test only for an
    // empty list.
    if (RuleComn_rootReplace(&RebuildWiringPiece, wire, branch, made, &palette.m_groupIds, kind,
                             split, false, false) != 0)
        made.clear();
    // The equipment records must name the new pieces instead of the replaced wire, so they are
    // updated right after a rebuild that made any.
    if (!made.empty())
        UpdateEquipmentWiringRecord(made);
    return made;
}

// The route pieces joined to the symbol.
host::ObjectIdList PiecesAtSymbol(host::ObjectId symbol)
{
    host::ObjectIdList pieces;
    const host::ObjectId group = RuleComn_getGroupID(symbol, kBranchRouteKind);
    int count = 0;
    // A symbol without a group gives an empty list, and the caller then rebuilds nothing.
    if (!group.IsNull())
        (void)RootComn_GetConnectBlock3(group, symbol, pieces, &count, 1, kBranchRouteKind);
    return pieces;
}

}  // namespace

// One backward pass over the preview collects the "Tees" marks and looks for the branch arc. An
// arc is built and joined inside the loop, which then ends; the collected marks become a block
// only when no arc was met. Marks are taken out of the preview as they are read, so the later
// steps of CommitWiringDrag do not place them again.
int CommitWiringBranch(dragdata& drag, host::ObjectIdList& route, CWiringView& palette,
                       host::ObjectId& branch, host::ObjectIdList& replaced)
{
    branch = {};
    replaced.clear();
    CDrag* preview = drag.drag;
    if (preview == nullptr)
        return 0;
    // Counted before entries are removed, because this is the result for an arc branch when no
    // rebuild succeeds.
    const int held = preview->Length();
    std::optional<host::Point3d> base;
    std::vector<std::unique_ptr<host::Entity>> marks;
    int lastRebuilt = -1;
    bool arcEnded = false;
    // CommitWiringDrag puts the picked start part into the route first, so the wire being left is
    // its last entry. With an empty route the branch block is still made, but nothing is rebuilt.
    const host::ObjectId wire = route.empty() ? host::ObjectId() : route.back();
    // Runs from the end so that removing entry i does not shift the entries still to be visited.
    for (int i = preview->Length(); i-- > 0;) {
        int enabled = 0;
        std::wstring text;
        host::Entity* entity = preview->At(i, &enabled, &text);
        // Disabled entries are left in place; TakeJunctionMarks drops disabled "Tees" marks
        // afterwards.
        if (entity == nullptr || enabled == 0)
            continue;
        if (text.find(L"Tees") != std::wstring::npos) {
            // "Tees0" only supplies the base point and is not drawn; the other "Tees" entries are
            // cloned as the shapes of the block.
            if (text == L"Tees0") {
                if (auto* point = dynamic_cast<host::PointEntity*>(entity))
                    base = point->Position();
            } else {
                marks.emplace_back(static_cast<host::Entity*>(entity->Clone().release()));
            }
            preview->Remove(i, 0);
            continue;
        }
        auto* arc = dynamic_cast<host::Arc*>(entity);
        if (arc == nullptr || text.find(L"RBT") == std::wstring::npos)
            continue;
        arcEnded = true;
        // The arc is copied before its preview entry goes, since the block and its display are
        // taken from it afterwards.
        std::unique_ptr<host::Arc> arcCopy(static_cast<host::Arc*>(arc->Clone().release()));
        preview->Remove(i, 0);
        host::ObjectId part;
        int patternAt = -1;
        // Searched after the arc is removed, so the index fits the shortened preview. With several
        // enabled patterns the last one wins.
        for (int j = 0; j < preview->Length(); ++j) {
            int on = 0;
            std::wstring tag;
            if (preview->At(j, &on, &tag) != nullptr && on != 0 && tag == L"pattern")
                patternAt = j;
        }
        if (patternAt >= 0) {
            std::unique_ptr<host::Entity> pattern(
                static_cast<host::Entity*>(preview->At(patternAt)->Clone().release()));
            if (RuleComn_addEntity(pattern.get(), &part) == 0)
                (void)pattern.release();
            preview->Remove(patternAt, 0);
        } else {
            part = ArcBranchBlock(*arcCopy, base, wire);
        }
        // Leaves with arcEnded set and branch null, so the result is still nonzero; the caller has
        // to test branch as well.
        if (part.IsNull())
            break;
        BranchTakesDisplayOf(*arcCopy, part);
        if (!wire.IsNull()) {
            const host::ObjectIdList made = RebuildToMeet(wire, part, palette, kBranchRouteKind, true);
            if (!made.empty()) {
                lastRebuilt = static_cast<int>(made.size());
                replaced = made;
                // The wire's id gives way to its replacements, and the branch goes last so that
                // the next segment continues from it.
                std::erase(route, wire);
                route.insert(route.end(), made.begin(), made.end());
                route.push_back(part);
                JoinBranchGroup(RuleComn_getGroupID(made.front(), kBranchRouteKind), part);
            }
        }
        WriteWiringPieceRecords(part, &palette);
        branch = part;
        break;
    }
    if (!arcEnded && !marks.empty() && base) {
        const int taken = static_cast<int>(marks.size());
        // The marks are used only together with a base.
        const host::ObjectId part = tarvo::wiring::BlockOfBranchMarks(marks, *base);
        if (part.IsNull())
            return taken;
        WriteWiringPieceRecords(part, &palette);
        if (!wire.IsNull())
            JoinBranchGroup(RuleComn_getGroupID(wire, kBranchRouteKind), part);
        branch = part;
        const int kind = GetWiringPartKind(wire);
        // A null wire has kind -1 and matches neither case, so the block then stands alone.
        if (kind == 1) {
            const host::ObjectIdList made = RebuildToMeet(wire, part, palette, 0, true);
            if (!made.empty()) {
                lastRebuilt = static_cast<int>(made.size());
                replaced = made;
                // Here the wire only leaves the route; the pieces made from it reach the caller
                // through replaced.
                std::erase(route, wire);
            }
        } else if (kind == 2 || kind == 3) {
            // The new block takes the old symbol's place. Its pieces must be collected before the
            // symbol is erased, because the query starts from the symbol and its group.
            const host::ObjectIdList pieces = PiecesAtSymbol(wire);
            std::erase(route, wire);
            (void)RuleComn_eraseAll(wire);
            for (const host::ObjectId piece : pieces) {
                const host::ObjectIdList made = RebuildToMeet(piece, part, palette, 0, false);
                if (!made.empty()) {
                    // Holds the last successful rebuild, not a sum: two pieces giving 2 and then 1
                    // replacements return 1, while replaced holds 3 parts.
                    lastRebuilt = static_cast<int>(made.size());
                    replaced.insert(replaced.end(), made.begin(), made.end());
                }
            }
        }
        return lastRebuilt >= 0 ? lastRebuilt : taken;
    }
    if (!arcEnded)
        return 0;
    return lastRebuilt >= 0 ? lastRebuilt : held;
}

int AddJunctionToBranchBlock(host::ObjectId branch, const host::Entity& mark)
{
    // The inverse transform turns world points into definition coordinates, so the mark shows
    // where it was drawn even when the reference is moved, turned or scaled.
    std::optional<host::Matrix3d> toDefinition;
    host::Point3d position;
    host::ObjectId definition;
    {
        auto insert = host::OpenForRead<host::BlockReference>(branch);
        if (!insert)
            return -1;
        toDefinition = insert->BlockTransform().Inverse();
        position = insert->Position();
        definition = insert->BlockRecordId();
    }
    if (!toDefinition)
        return -1;
    // An entity that is neither a line nor an arc gives no ends; it is still copied into the
    // block, without connection points.
    std::vector<host::Point3d> ends;
    if (const auto* line = dynamic_cast<const host::Line*>(&mark)) {
        ends = {line->Start(), line->End()};
    } else if (const auto* arc = dynamic_cast<const host::Arc*>(&mark)) {
        if (const auto s = arc->StartPoint())
            ends.push_back(*s);
        if (const auto e = arc->EndPoint())
            ends.push_back(*e);
    }
    std::vector<host::Point3d> existing = tarvo::wiring::ConnectPointsOfPart(branch);
    std::vector<std::unique_ptr<host::Entity>> added;
    for (host::Point3d end : ends) {
        // Ends are brought to the height of the block's position, so a difference in z does not
        // make a known point look new.
        end.z = position.z;
        bool known = false;
        for (const host::Point3d& point : existing)
            if (point.DistanceTo(end) < kSameConnection ||
                tarvo::wiring::ArePointsInLine(point, position, end, false))
                known = true;
        if (known)
            continue;
        // An accepted end counts for the next one: a line from (0,0) to (0.5,0) whose start is new
        // adds one connection point, not two.
        existing.push_back(end);
        auto point = std::make_unique<host::PointEntity>(end.TransformBy(*toDefinition));
        (void)point->SetLayer(KXCONECT_LAYER);
        added.push_back(std::move(point));
    }
    std::unique_ptr<host::Entity> copy(static_cast<host::Entity*>(mark.Clone().release()));
    (void)copy->TransformBy(*toDefinition);
    DrawnByBlock(*copy);
    added.push_back(std::move(copy));
    if (!AppendToDefinition(branch, std::move(added)))
        return -1;
    (void)hostutil::WriteXDataStrings(definition, L"KX_ELEMENT", {tarvo::wiring::kBranchElement});
    (void)RuleComn_blockRefresh(branch);
    return 0;
}
