// The import's route groups in the drawing: the piece list read from the database and the walk's
// groups made through the common library's route-group calls.
#include "AddIn/KXCeq/import/imported_route_groups.h"

#include "AddIn/KXCeq/import/piece_point_index.h"
#include "AddIn/KXCeq/import/route_group_walk.h"
#include "AddIn/KXCeq/records/duplicate_points.h"
#include "AddIn/KXCeq/records/imported_parts.h"

#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"

namespace kxceq {
namespace {

// The common library works on its work drawing: db while the grouping runs.
class WorkDrawingScope {
public:
    // Remembers the library's drawing to put it back at the end. When that is just the host's
    // working drawing, null is remembered and handed back instead.
    explicit WorkDrawingScope(host::Database& db)
    {
        host::Database* effective = KxComn_getWorkDatabase();
        m_previous = effective == host::WorkingDatabase() ? nullptr : effective;
        KxComn_workDatabase(&db);
    }
    ~WorkDrawingScope() { KxComn_workDatabase(m_previous); }
    // A copy would set the work drawing back a second time, possibly while another grouping still
    // needs it.
    WorkDrawingScope(const WorkDrawingScope&) = delete;
    WorkDrawingScope& operator=(const WorkDrawingScope&) = delete;

private:
    host::Database* m_previous = nullptr;
};

// Carries the walk's decisions into the drawing: the walk asks for a group with its first piece,
// adds the others one at a time and asks here whether the user wants to stop.
class DrawingGroupSink : public RouteGroupSink {
public:
    std::optional<host::ObjectId> NewGroup(host::ObjectId first) override
    {
        std::wstring name;
        RootComn_GetNewGroupName(name);
        host::ObjectId group;
        // An error code and a null group id both count as failure, so the walk never gets an id it
        // cannot add to.
        if (RootComn_CreateNewGroup(name, first, group, false) != 0 || group.IsNull())
            return std::nullopt;
        return group;
    }
    void AddMember(host::ObjectId group, host::ObjectId piece) override
    {
        std::wstring name;
        RootComn_AddGroupMember(group, piece, name);
    }
    bool BreakRequested() override { return host::UserBreak(); }
};

std::optional<RoutePieceRecord> ReadPiece(host::ObjectId id)
{
    RoutePieceRecord piece;
    piece.id = id;
    // Kinds the reader leaves unset stay at -1 and fall to the range check below.
    piece.linkKind = -1;
    piece.elementKind = -1;
    if (!ReadPieceKinds(id, piece.linkKind, piece.elementKind))
        return std::nullopt;
    if (piece.linkKind < 0 || piece.linkKind > 6 || piece.elementKind < 0)
        return std::nullopt;
    // A standing fitting also needs its insertion point, so one that cannot be opened as a block
    // reference is left out of the list. For other pieces the origin keeps its initial value.
    if (IsStandingFitting(piece)) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return std::nullopt;
        piece.origin = reference->Position();
    }
    host::ObjectId part = id;
    KxComn_GetConnectPoint(part, piece.points, L"_KX_CONNECT", nullptr);
    // Done before the index is built from these points, so that a piece does not offer the same
    // point twice.
    CeqImport_RemoveDuplicatePoints(piece.points);
    return piece;
}

}  // namespace

bool CeqImport_GroupConnectedPieces(host::Database& db, const host::ObjectIdList& candidates)
{
    // Must come before the pieces are read, since the library calls in ReadPiece already work on
    // db; it lasts until the walk has returned.
    WorkDrawingScope work(db);
    RoutePieceList pieces;
    pieces.reserve(candidates.size());
    for (host::ObjectId id : candidates)
        if (std::optional<RoutePieceRecord> piece = ReadPiece(id))
            pieces.push_back(std::move(*piece));
    DrawingGroupSink sink;
    // Built once the list is complete, so that it covers each piece the walk can meet.
    const PiecePointIndex index(pieces);
    return GroupPieceList(pieces, sink, &index);
}

void CeqImport_SetRouteGroups(host::Database& db)
{
    host::ObjectIdList linked;
    CollectLinkedModelSpaceIds(db, linked);
    host::ObjectIdList free;
    // Members of an existing group are left out, so importing into a drawing again does not
    // regroup them.
    for (host::ObjectId id : linked) {
        host::ObjectIdList groups;
        if (!IsGroupMember(id, groups))
            free.push_back(id);
    }
    for (host::ObjectId id : free) {
        // One piece of root type 1 is enough. The whole free list is handed over, not just this
        // piece, and the return keeps the grouping to a single run.
        if (KxComn_GetRootType(id, nullptr) == 1) {
            CeqImport_GroupConnectedPieces(db, free);
            return;
        }
    }
}

}  // namespace kxceq
