// The re-join of a split pipe piece when a route edit is accepted.
#include "tarvo/routeedit/edit/accept_split_rejoin.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/routeedit/edit/rebuild/block_realign.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <optional>
#include <vector>

namespace tarvo::routeedit {
namespace {

constexpr int kRejoinPipeRoute = 1;
constexpr int kRejoinSymbolClass = 2;

// The object the entity's KX_PLANE record names (its plane object); null when none.
host::ObjectId PlaneObjectOf(host::ObjectId id)
{
    // The first string of the record is read as a handle. A missing record, text that is no
    // handle, an unknown or erased object and a record naming the entity itself all give null.
    const auto plane = hostutil::XDataStrings(id, L"KX_PLANE");
    host::Database* db = host::WorkingDatabase();
    if (!plane || plane->empty() || db == nullptr)
        return {};
    const std::optional<host::Handle> handle = host::Handle::FromText(plane->front());
    if (!handle)
        return {};
    const auto found = db->IdFromHandle(*handle);
    return found && !found->IsErased() && *found != id ? *found : host::ObjectId();
}

void EraseWithPlaneObject(host::ObjectId id)
{
    // Looked up before the erase, because the link is stored on the entity that is about to go.
    const host::ObjectId plane = PlaneObjectOf(id);
    EraseFromRouteGroups(id);
    if (!plane.IsNull())
        EraseFromRouteGroups(plane);
}

// The middle of the entity's first two connection points; none with fewer.
std::optional<host::Point3d> ConnectMidpoint(host::ObjectId id)
{
    const std::vector<host::Point3d> points = tarvo::ConnectPointsOf(id);
    if (points.size() < 2)
        return std::nullopt;
    return host::Point3d((points[0].x + points[1].x) / 2.0, (points[0].y + points[1].y) / 2.0,
                         (points[0].z + points[1].z) / 2.0);
}

// The piece rebuilt from the first split block's connection point to its far end (the end
// farther from the split centre).
void RunFromSplitBlock(host::ObjectId piece, host::ObjectId splitBlock, const host::Point3d& centre,
                       host::ObjectIdList& changed)
{
    // Relies on the split blocks having been realigned already, since the new near end is taken
    // from where the block stands now.
    const host::Point3d splitAt = tarvo::InsertionPointOf(splitBlock);
    const auto blockPoint = tarvo::NearestConnection(splitBlock, splitAt);
    const std::vector<host::Point3d> ends = tarvo::ConnectPointsOf(piece);
    if (!blockPoint || ends.size() < 2)
        return;
    // With the centre at x = 400 and ends at 0 and 1000 the distances are 400 and 600, so the end
    // at 1000 is kept. Equal distances keep the first end.
    const host::Point3d farEnd =
        ends[0].DistanceTo(centre) >= ends[1].DistanceTo(centre) ? ends[0] : ends[1];
    // The far end is its own target unless a fitting or symbol of the split group is joined there;
    // then the insertion point of the first such member is used. The piece itself and the split
    // block do not count.
    host::Point3d farTarget = farEnd;
    const RouteEditState& state = RouteEditStateValue();
    host::ObjectIdList touching;
    int count = 0;
    if (!state.splitGroup.IsNull() &&
        RootComn_GetConnectBlock5(state.splitGroup, piece, farEnd, touching, &count, kRejoinSymbolClass,
                                  0) >= 0)
        for (const host::ObjectId member : touching)
            if (member != piece && member != splitBlock && !member.IsErased()) {
                farTarget = tarvo::InsertionPointOf(member);
                break;
            }
    (void)RootReplaceBlockByKind(kRejoinPipeRoute, piece, blockPoint->point, farEnd, splitAt, farTarget);
    // Added whatever the replacement returned, so a piece split at both ends is listed twice.
    changed.push_back(piece);
}

}  // namespace

// Takes the entity out of its groups, erases it and then drops its block definition if nothing
// else uses it. Null or already erased ids are ignored, so a repeated call does no harm.
void EraseFromRouteGroups(host::ObjectId id)
{
    if (id.IsNull() || id.IsErased())
        return;
    host::ObjectIdList groups;
    (void)KxceComn_GetObjectGroups(id, groups, false);
    for (const host::ObjectId group : groups)
        if (auto opened = host::OpenForWrite<host::Group>(group))
            (void)opened->Remove(id);
    // The definition's id is noted while the entity is open, and the clean-up waits until the
    // entity is erased and closed, so that this reference no longer counts. It stays null for
    // anything but a block reference.
    host::ObjectId block;
    if (auto entity = host::OpenForWrite<host::Entity>(id)) {
        if (const auto* reference = host::Cast<host::BlockReference>(entity.get()))
            block = reference->BlockRecordId();
        (void)entity->Erase();
    }
    if (!block.IsNull())
        hostutil::EraseBlockIfUnreferenced(block);
}

// Returns -1 when index is not the segment the split belongs to. Returns 0 otherwise, also when
// there was nothing to rejoin, so the caller learns what was touched from changed.
int RejoinSplitPiece(RouteEditModel& model, int index, host::ObjectIdList& changed)
{
    RouteEditState& state = RouteEditStateValue();
    if (index != state.snapSegmentIndex)
        return -1;
    if (index < 0 || static_cast<std::size_t>(index) >= model.pieces.size() ||
        !model.pieces[index] || model.pieces[index]->type != 1)
        return 0;
    RouteEditPiece& record = *model.pieces[index];
    // The lists and centres are references into the edit state and the piece record, so this is
    // only valid while both stay in place; the other members are copies.
    struct SplitEnd {
        int flag;
        const host::ObjectIdList& blocks;
        const host::Point3d& centre;
        double angle, turn;
        host::ObjectId temporary;
    };
    const SplitEnd splitEnds[] = {
        {record.startRiserFlag, state.splitFittingsFirst, record.startRiserPoint,
         record.startRiserAngle, record.startRiserTurn, record.startRiserElbow},
        {record.endRiserFlag, state.splitFittingsSecond, record.endRiserPoint,
         record.endRiserAngle, record.endRiserTurn, record.endRiserElbow},
    };
    bool split = false;
    host::Point3d temporaryAt;
    for (const SplitEnd& end : splitEnds) {
        if (end.flag == 0)
            continue;
        split = true;
        std::vector<host::Point3d> positions;
        std::vector<double> rotations;
        // Must come before the piece is rebuilt below, which reads the position of the first block
        // in this list.
        RealignBlocksAroundCentre(end.blocks, end.centre, end.angle, end.turn, positions,
                                  rotations, false);
        changed.insert(changed.end(), end.blocks.begin(), end.blocks.end());
        if (!end.temporary.IsNull() && !end.temporary.IsErased()) {
            // The place is read before the object is erased, as it is needed later to choose the
            // left-over piece. When both ends have a temporary object, the second one's place
            // counts.
            temporaryAt = tarvo::InsertionPointOf(end.temporary);
            EraseWithPlaneObject(end.temporary);
        }
        if (!end.blocks.empty())
            RunFromSplitBlock(record.piece, end.blocks.front(), end.centre, changed);
    }
    if (!split)
        return 0;
    // The piece the split left over goes: the one entry, or of two the nearer the split.
    host::ObjectId leftOver;
    // With no entries, or more than two, nothing is chosen and nothing is erased.
    if (state.splitPieces.size() == 1) {
        leftOver = state.splitPieces.front();
    } else if (state.splitPieces.size() == 2) {
        // With midpoints at x = 200 and x = 700 and the temporary object at 300, the distances are
        // 100 and 400 and the first piece goes. A tie also takes the first, and if either piece
        // lacks two connection points both stay.
        const auto first = ConnectMidpoint(state.splitPieces[0]);
        const auto second = ConnectMidpoint(state.splitPieces[1]);
        if (first && second)
            leftOver = first->DistanceTo(temporaryAt) <= second->DistanceTo(temporaryAt)
                           ? state.splitPieces[0]
                           : state.splitPieces[1];
    }
    // The rebuilt piece may itself be one of the split entries and must survive, so it is excluded
    // here.
    if (!leftOver.IsNull() && leftOver != record.piece)
        EraseWithPlaneObject(leftOver);
    return 0;
}

}  // namespace tarvo::routeedit
