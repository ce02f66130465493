// The leader and note previews of a riser-note drag: blocks made for them whose lines the drag
// rewrites, and the leader points taken from them.
#include "tarvo/annotation/riser_note_placement.h"

#include "tarvo/annotation/riser_note_state.h"
#include "tarvo/common/resources.h"

#include "hostutil/blocks_core.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <optional>

namespace {

// Counter width handed to FreeBlockName for the names of the preview blocks.
constexpr int kRiserPreviewCounterWidth = 4;

// Adds an empty definition under an unused name. The block table is closed on return, and callers
// open the new definition by its id when they have lines to add.
std::optional<host::ObjectId> NewPreviewBlock(const wchar_t* prefix)
{
    const std::optional<std::wstring> name =
        hostutil::FreeBlockName(prefix, kRiserPreviewCounterWidth);
    host::Database* db = host::WorkingDatabase();
    if (!name || db == nullptr)
        return std::nullopt;
    auto blocks = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!blocks)
        return std::nullopt;
    auto added = blocks->Add(std::make_unique<host::BlockRecord>(*name));
    if (!added)
        return std::nullopt;
    return *added;
}

// Gives every preview segment the note layer and its line weight and linetype, so segments added
// later in the drag look like the first one.
std::unique_ptr<host::Line> LeaderLine(const host::Point3d& start, const host::Point3d& end)
{
    auto line = std::make_unique<host::Line>(start, end);
    (void)line->SetLayer(tarvo::LoadText(tarvo::res::kRiserNoteLayer));
    (void)line->SetLinetype(L"ByLayer");
    (void)line->SetLineWeight(host::LineWeight::ByLayer);
    (void)line->SetColorIndex(256);
    return line;
}

// The inverse of the shift in RiserNote_CollectLeaderPoints, except that z is kept here and
// flattened there.
host::Point3d Relative(const host::BlockReference& reference, const host::Point3d& point)
{
    const host::Point3d& at = reference.Position();
    return {point.x - at.x, point.y - at.y, point.z - at.z};
}

// The lines of the block in order.
std::vector<host::ObjectId> LeaderLines(const host::BlockRecord& block)
{
    // Entities that do not open as lines are passed over, so back() is the most recent segment, on
    // which adding and moving both depend.
    std::vector<host::ObjectId> lines;
    for (const host::ObjectId id : block.EntityIds())
        if (host::OpenForRead<host::Line>(id))
            lines.push_back(id);
    return lines;
}

}  // namespace

// Leaves reference untouched on failure. The first segment starts at the block's origin: start
// (10,10) and end (30,10) give a line from (0,0) to (20,0) in a reference placed at (10,10).
int RiserNote_CreateLeaderPreview(std::unique_ptr<host::BlockReference>& reference,
                                  const host::Point3d& start, const host::Point3d& end)
{
    const std::optional<host::ObjectId> block = NewPreviewBlock(L"ANPL");
    if (!block)
        return -1;
    auto record = host::OpenForWrite<host::BlockRecord>(*block);
    if (!record ||
        !record->AppendEntity(LeaderLine(host::Point3d(0, 0, 0),
                                         {end.x - start.x, end.y - start.y, end.z - start.z})))
        return -1;
    reference = std::make_unique<host::BlockReference>(start, *block);
    return 0;
}

// The block is still empty here; only its insertion point is set.
int RiserNote_CreateNotePreview(std::unique_ptr<host::BlockReference>& reference,
                                const host::Point3d& point)
{
    const std::optional<host::ObjectId> block = NewPreviewBlock(L"ANDY");
    if (!block)
        return -1;
    reference = std::make_unique<host::BlockReference>(point, *block);
    return 0;
}

// Keeps the leader connected by starting each segment where the last one ends. point is in drawing
// coordinates and is converted to the block's.
int RiserNote_AddLeaderSegment(host::BlockReference& reference, const host::Point3d& point)
{
    auto record = host::OpenForWrite<host::BlockRecord>(reference.ReferencedBlockId());
    if (!record)
        return -1;
    const std::vector<host::ObjectId> lines = LeaderLines(*record);
    // With no line in the block the segment begins at the origin, which is the reference's own
    // position.
    host::Point3d from(0, 0, 0);
    if (!lines.empty())
        if (auto last = host::OpenForRead<host::Line>(lines.back()))
            from = last->End();
    return record->AppendEntity(LeaderLine(from, Relative(reference, point))) ? 0 : -1;
}

int RiserNote_MoveLeaderEnd(host::BlockReference& reference, const host::Point3d& point)
{
    // Reading is enough for the block: only the line is changed, and that is opened for writing
    // separately.
    auto record = host::OpenForRead<host::BlockRecord>(reference.ReferencedBlockId());
    if (!record)
        return -1;
    const std::vector<host::ObjectId> lines = LeaderLines(*record);
    if (lines.empty())
        return -1;
    auto last = host::OpenForWrite<host::Line>(lines.back());
    if (!last)
        return -1;
    // Only the end moves; the start stays joined to the segment before.
    return last->SetEnd(Relative(reference, point)) == host::Status::Ok ? 0 : -1;
}

int RiserNote_EraseLastLeaderSegment(host::BlockReference& reference)
{
    auto record = host::OpenForRead<host::BlockRecord>(reference.ReferencedBlockId());
    if (!record)
        return -1;
    // Takes the last entity of any type, without the filter for lines the other functions use.
    // This matches as long as only leader segments are put into the block.
    const host::ObjectIdList ids = record->EntityIds();
    if (ids.empty())
        return -1;
    auto last = host::OpenForWrite<host::Entity>(ids.back());
    if (!last)
        return -1;
    return last->Erase() == host::Status::Ok ? 0 : -1;
}

// Turns n connected lines into n + 1 points in drawing coordinates. With the reference at (10,10),
// the lines (0,0)-(20,0) and (20,0)-(20,15) give (10,10), (30,10), (30,25) and a length of 3. If
// the block cannot be read, the state keeps its former points.
int RiserNote_CollectLeaderPoints(const host::BlockReference& reference)
{
    auto record = host::OpenForRead<host::BlockRecord>(reference.ReferencedBlockId());
    if (!record)
        return -1;
    const host::Point3d& at = reference.Position();
    const auto placed = [&](const host::Point3d& p) {
        return host::Point3d(p.x + at.x, p.y + at.y, 0.0);
    };
    std::vector<host::Point3d> points;
    host::Point3d lastEnd;
    for (const host::ObjectId id : LeaderLines(*record))
        if (auto line = host::OpenForRead<host::Line>(id)) {
            points.push_back(placed(line->Start()));
            lastEnd = placed(line->End());
        }
    // A block without lines gives an empty list instead of a lone default point, and still counts
    // as success.
    if (!points.empty())
        points.push_back(lastEnd);
    RiserNoteState& state = RiserNote_State();
    state.leaderPoints = std::move(points);
    // leaderLength repeats the size of leaderPoints; every function here that changes the points
    // sets it again, and new code must do the same.
    state.leaderLength = static_cast<int>(state.leaderPoints.size());
    return 0;
}

void RiserNote_ClearLeaderPoints()
{
    RiserNoteState& state = RiserNote_State();
    state.leaderPoints.clear();
    state.leaderLength = 0;
}

// Takes the point as it is, in drawing coordinates like those collected from the preview.
void RiserNote_AppendLeaderPoint(const host::Point3d& point)
{
    RiserNoteState& state = RiserNote_State();
    state.leaderPoints.push_back(point);
    state.leaderLength = static_cast<int>(state.leaderPoints.size());
}

// An index outside the list is ignored. Points after the removed one move down by one, so indexes
// held by a caller have to be adjusted.
void RiserNote_RemoveLeaderPoint(int index)
{
    RiserNoteState& state = RiserNote_State();
    if (index < 0 || index >= static_cast<int>(state.leaderPoints.size()))
        return;
    state.leaderPoints.erase(state.leaderPoints.begin() + index);
    state.leaderLength = static_cast<int>(state.leaderPoints.size());
}

void RiserNote_ErasePreviewBlock(host::ObjectId block)
{
    hostutil::EraseBlockIfUnreferenced(block);
}
