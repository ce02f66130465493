/*
 * Runs the command from choosing beams to replacing their drawn ranges. A selection is tried
 * first; if it yields no beams, the user is asked whether to take the girders of the structural
 * drawing or, without one, of the current drawing. Both ways fill the same beam list and the same
 * list of side drawings, which has to outlive the drawing loop.
 */
#include "AddIn/KXTA/sleeves/beam_ranges.h"

#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/checks/route_selection.h"
#include "AddIn/KXTA/members/girders.h"
#include "AddIn/KXTA/members/route_collections.h"
#include "AddIn/KXTA/sleeves/beam_range_blocks.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

#include <string>

namespace kxta {

namespace {

// The transform of the first model-space reference of an external drawing stored under exactly
// that path; identity when there is none.
host::Matrix3d StructureReferenceTransform(host::Database& db, const std::wstring& path)
{
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return host::Matrix3d::Identity();
    for (const host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        // The stored path is compared as text, so another spelling of the same file does not match
        // and the identity is used.
        if (block && block->IsFromExternalReference() && block->PathName() == path)
            return reference->BlockTransform();
    }
    return host::Matrix3d::Identity();
}

// Every girder of the frame's structural drawing, else of the current drawing.
void CollectGirdersForRanges(std::vector<BeamInfo>& beams, SideDatabases& sides)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    const kxcomn::CurrentDocumentWriteLock lock;
    std::wstring path;
    GetFrameStructureFile(path);
    // No structural drawing is set for the frame: the girders are read from the current drawing,
    // in its own coordinates.
    if (path.empty()) {
        (void)KxTa_CollectGirders(*db, host::Matrix3d::Identity(), false, beams, sides);
        return;
    }
    const host::Matrix3d transform = StructureReferenceTransform(*db, path);
    std::unique_ptr<host::Database> structure = ReadReferencedDrawing(*db, path);
    // An unreadable structural drawing leaves the list empty, and nothing is drawn; there is no
    // fallback to the current drawing.
    if (!structure)
        return;
    // Ownership moves to the caller's list before collecting, so the drawing stays open for the
    // records gathered from it.
    sides.push_back(std::move(structure));
    (void)KxTa_CollectGirders(*sides.back(), transform, true, beams, sides);
}

}  // namespace

void DrawBeamThroughRanges(const std::vector<BeamInfo>& beams, double textHeight)
{
    for (const BeamInfo& beam : beams) {
        host::ObjectIdList earlier;
        // The corners go round the beam: along edge 1, across, and back along edge 2. The search
        // must come before the drawing, as the new blocks are also inserted within this outline
        // and would be erased with the old ones. That also makes a beam listed twice end up with
        // one set.
        KxTa_FindBeamThroughBlocks(beam.edge1Start, beam.edge1End, beam.edge2End, beam.edge2Start,
                                   earlier);
        (void)EraseObjects(earlier);
        host::ObjectId range;
        KxTa_DrawBeamRange(beam, range);
        (void)KxTa_DrawBeamLevelTexts(beam, textHeight, range);
    }
}

bool KxTa_MakeBeamThroughRanges(KXTagParam tags)
{
    // The records point into these drawings; they go when the command ends.
    SideDatabases sides;
    std::vector<BeamInfo> beams;
    {
        // This lock ends with the block, before the question is shown; collecting the girders
        // afterwards takes its own.
        const kxcomn::CurrentDocumentWriteLock lock;
        if (!KxTa_SelectGirders(beams, sides))
            return false;
    }
    if (beams.empty()) {
        const int answer = host::ShowMessageBox(
            host::MainWindow(), LoadText(res::kAskBeamThrough), LoadText(res::kModuleName),
            host::MessageBoxButtons::OkCancel, host::MessageBoxIcon::Information);
        if (answer != host::kIdOk)
            return true;
        CollectGirdersForRanges(beams, sides);
    }
    DrawBeamThroughRanges(beams, tags.textHeight);
    return true;
}

}  // namespace kxta
