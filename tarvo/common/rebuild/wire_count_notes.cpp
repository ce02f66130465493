// Wire-count notes copied out of a pipe piece's block and put back into its new block.
#include "tarvo/common/rebuild/wire_count_notes.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

int CollectWireCountNotes(host::ObjectId part, int /*flag*/,
                          std::vector<tarvo::routeedit::WireCountNote>& notes)
{
    // Cleared first, so notes left from an earlier part never mix with this one's, even on an
    // early return.
    notes.clear();
    std::vector<host::Point3d> connections;
    host::ObjectId id = part;
    if (KxComn_GetConnectPoint(id, connections, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        connections.size() != 2)
        return -1;
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return 1;
    auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!record)
        return 1;
    for (const host::ObjectId member : record->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(member);
        if (!entity)
            continue;
        // Three elements are required because the third is read as the note's number below.
        const auto index = hostutil::XDataStrings(*entity, L"KX_JOSU_INDEX");
        if (!index || index->size() < 3)
            continue;
        tarvo::routeedit::WireCountNote note;
        if (const auto* text = host::Cast<host::Text>(entity.get())) {
            note.kind = 2;
            note.text = text->TextString();
            note.height = text->Height();
            // As with the route symbols, an alignment point at the origin means the text's own
            // position counts. No insertion point is added, so the position stays in block
            // coordinates, like the copy.
            const host::Point3d& align = text->AlignmentPoint();
            note.position = align.x == 0.0 && align.y == 0.0 && align.z == 0.0 ? text->Position()
                                                                                : align;
        } else if (const auto* line = host::Cast<host::Line>(entity.get())) {
            note.kind = 1;
            const host::Point3d a = line->Start(), b = line->End();
            note.position = host::Point3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
        } else if (const auto* ellipse = host::Cast<host::Ellipse>(entity.get())) {
            note.kind = 1;
            note.position = ellipse->Center();
        } else {
            continue;
        }
        note.part = part;
        note.number = (*index)[2];
        // The note holds a clone because the original belongs to the block, which is to be
        // replaced.
        std::unique_ptr<host::DbObject> copy = entity->Clone();
        auto* asEntity = host::Cast<host::Entity>(copy.get());
        // The clone is still owned by copy here, so leaving the loop pass frees it.
        if (asEntity == nullptr)
            continue;
        (void)copy.release();
        // Ownership moves in two steps because the cast yields a plain pointer: copy lets go of
        // the object first, then the note takes the same object, so it has one owner at a time.
        note.copy.reset(asEntity);
        notes.push_back(std::move(note));
    }
    return 1;
}

int AppendWireCountNotes(host::ObjectId part, int /*flag*/,
                         std::vector<tarvo::routeedit::WireCountNote>& notes)
{
    host::ObjectId blockId;
    // The block is looked up at the time of the call, so the copies go into whichever definition
    // the part refers to now. The reference goes out of scope before the block record is opened
    // for writing.
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        blockId = reference->BlockRecordId();
    if (auto record = host::OpenForWrite<host::BlockRecord>(blockId))
        for (auto& note : notes)
            if (note.copy)
                (void)record->AppendEntity(std::move(note.copy));
    // Copies handed to the block have left their notes through the move; clearing frees those that
    // were not handed over. The list cannot be appended a second time.
    notes.clear();
    return 1;
}
