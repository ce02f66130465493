/*
 * Collects the model-space inserts that carry KX_LINK extended data, either from a drawing and
 * those it references or from the current drawing alone. Ids from a referenced drawing need its
 * database alive, so such databases are handed back together with the insertion points of their
 * references. A collected list can then be thinned of stacked copies.
 */
#include "AddIn/KXTA/members/route_collections.h"

#include "kxcomn/data/route/stacked_copies.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

namespace kxta {

namespace {

constexpr wchar_t kLinkApp[] = L"KX_LINK";

}  // namespace

std::unique_ptr<host::Database> ReadReferencedDrawing(const host::Database& parent,
                                                      const std::wstring& path)
{
    if (path.empty())
        return nullptr;
    const auto file = host::FindXrefFile(path, parent.FileName());
    if (!file)
        return nullptr;
    auto read = host::dxf::Read(*file);
    if (!read)
        return nullptr;
    return std::make_unique<host::Database>(std::move(read->db));
}

// Appends to ids and returns the number of pieces lying directly in db, or -1 when it cannot be
// read; pieces of referenced drawings are not in the count.
int CollectRoutePieces(host::Database& db, host::ObjectIdList& ids, SideDrawings& sides)
{
    if (!host::OpenForRead<host::BlockTable>(db.BlockTableId()))
        return -1;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return -1;
    const host::ObjectIdList entities = space->EntityIds();
    space.Close();
    int count = 0;
    for (const host::ObjectId id : entities) {
        host::ObjectId blockId;
        host::Point3d insertion;
        bool hasLink = false;
        {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference || reference->IsErased())
                continue;
            blockId = reference->BlockRecordId();
            insertion = reference->Position();
            hasLink = hostutil::HasXData(*reference, kLinkApp);
        }
        std::wstring xrefPath;
        bool external = false;
        if (auto block = host::OpenForRead<host::BlockRecord>(blockId)) {
            external = block->IsFromExternalReference();
            xrefPath = block->PathName();
        }
        // An external insert is followed and not taken as a piece itself, even if it carries the
        // link data.
        if (external) {
            std::unique_ptr<host::Database> side = ReadReferencedDrawing(db, xrefPath);
            // Only a drawing with pieces of its own is kept, as the ids need it alive. Database
            // and insertion are pushed together, so equal indexes belong together, and nested
            // drawings come before the one that references them.
            if (side && CollectRoutePieces(*side, ids, sides) > 0) {
                sides.databases.push_back(std::move(side));
                sides.insertions.push_back(insertion);
            }
            continue;
        }
        if (hasLink) {
            ids.push_back(id);
            ++count;
        }
    }
    return count;
}

// Unlike CollectRoutePieces this empties the list first and does not follow references; the answer
// is 1 even when nothing could be opened.
int CollectDrawingRoutePieces(host::ObjectIdList& ids)
{
    ids.clear();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return 1;
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return 1;
    for (const host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (reference && !reference->IsErased() && hostutil::HasXData(*reference, kLinkApp))
            ids.push_back(id);
    }
    return 1;
}

void LeaveOutStackedPieces(host::ObjectIdList& ids)
{
    // The message is given only when the depth is not 0.
    if (const std::size_t deepest = kxcomn::route::LeaveOutDeepCopies(ids))
        kxcomn::route::SayDeepCopiesLeftOut(deepest, L"the interference check");
}

}  // namespace kxta
