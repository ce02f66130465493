// The level regeneration of the fittings at a moved piece.
#include "tarvo/duct/rework/fitting_height_loop.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "tarvo/duct/rework/adjoining_pieces.h"
#include "tarvo/duct/rework/fitting_height_regen.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/db/group.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Walks the connection points of a moved piece and, at each, regenerates first the listA fitting
// there and then the group members sitting on the piece. Both passes gather the adjoining pieces
// before the regeneration and refit them after it. The two id lists are shared by reference with
// the caller, and listB can grow during the walk, so later steps may search a longer list.
constexpr int kDuctGroupKind = 2;

host::ObjectIdList GroupMembersOf(host::ObjectId part)
{
    const host::ObjectId group = RootComn_GetRootGroups2(part, kDuctGroupKind);
    auto open = host::OpenForRead<host::Group>(group);
    return open ? open->AllEntityIds() : host::ObjectIdList();
}

// Bundles the arguments that stay the same for the whole walk. It holds references, so ids
// appended to listB are seen by the next regeneration, and the lists and texts must outlive it.
struct LevelChange {
    host::ObjectId piece;
    host::ObjectIdList& listA;
    host::ObjectIdList& listB;
    const std::wstring& oldLevel;
    const std::wstring& newLevel;
    double width;
    double pieceHeight;

    void RegenAndRefit(host::ObjectId fitting, const host::Point3d& point,
                       const host::ObjectIdList& adjoining) const
    {
        // The fitting is regenerated first, so the refit of its neighbours runs after its new
        // records are stored.
        DuctCore_RegenFittingForHeight(piece, fitting, point, listA, listB, oldLevel, newLevel,
                                       width, pieceHeight);
        DuctCore_RefitAdjoiningPieces(adjoining, fitting);
    }
};

}  // namespace

void DuctCore_RegenFittingsForHeight(host::ObjectId piece, host::ObjectIdList& listA,
                                     host::ObjectIdList& listB, const std::wstring& oldLevel,
                                     const std::wstring& newLevel, double width, double pieceHeight)
{
    namespace rework = tarvo::duct::rework;
    const LevelChange change{piece, listA, listB, oldLevel, newLevel, width, pieceHeight};
    const host::ObjectIdList members = GroupMembersOf(piece);
    for (const host::Point3d& point : tarvo::ConnectPointsOf(piece)) {
        const host::ObjectId fitting = rework::FirstFittingAt(listA, piece, point);
        if (!fitting.IsNull()) {
            host::ObjectIdList adjoining;
            DuctCore_CollectAdjoiningPieces({fitting}, listA, listB, adjoining);
            change.RegenAndRefit(fitting, point, adjoining);
        }
        host::ObjectIdList onPiece;
        int count = 0;
        (void)RootComn_GetConnectBlock4EX(0, members, piece, onPiece, &count, nullptr);
        // Starts empty at each point: a member is regenerated once per connection point, even if
        // the search returns it twice.
        host::ObjectIdList handled;
        for (const host::ObjectId member : onPiece) {
            if (member == piece ||
                std::find(handled.begin(), handled.end(), member) != handled.end())
                continue;
            handled.push_back(member);
            host::ObjectIdList adjoining;
            DuctCore_CollectAdjoiningPieces({member}, listA, members, adjoining);
            // Appended before the regeneration, because the vertical elbow case looks for its
            // riser in listB.
            IdArray_AppendUnique(listB, adjoining);
            change.RegenAndRefit(member, point, adjoining);
        }
    }
}
