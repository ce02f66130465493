/*
 * Looks up named records in the working drawing and places block references in its model space. An
 * insertion first asks FindBlock for the name, reads the drawing file only if that finds nothing,
 * and then appends a reference to the block it found or made. Nothing is cached between calls: the
 * drawing's own block table is what spares a second read of the file.
 */
#include "AddIn/KXTA/util/block_and_style.h"

#include "kxcomn/ui/attribute_items.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <memory>
#include <optional>

namespace kxta {

namespace {

std::optional<host::ObjectId> FindBlock(host::Database& db, std::wstring_view name)
{
    auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
    if (!table)
        return std::nullopt;
    auto id = table->GetId(name);
    if (!id)
        return std::nullopt;
    return *id;
}

}  // namespace

int KxTa_FindTextStyle(std::wstring name, host::ObjectId& id)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return 0;
    auto table = host::OpenForRead<host::TextStyleTable>(db->TextStyleTableId());
    if (!table)
        return 0;
    const std::wstring wanted = host::ToUpperWide(name);
    for (const host::ObjectId record : table->Records()) {
        auto style = host::OpenForRead<host::SymbolRecord>(record);
        // A record that cannot be opened is passed over and the search goes on; id is written only
        // on a match, so after a 0 it still holds what the caller put there.
        if (style && host::ToUpperWide(style->Name()) == wanted) {
            id = record;
            return 1;
        }
    }
    return 0;
}

bool KxTa_InsertBlockFromDwg(std::filesystem::path drawingFile, std::wstring blockName,
                             const host::Point3d& position, const std::wstring& layer,
                             host::ObjectId& blockId, double rotation)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || blockName.empty())
        return false;
    std::optional<host::ObjectId> block = FindBlock(*db, blockName);
    if (!block) {
        // This lock covers only the import and ends with the branch; the append further down takes
        // its own.
        const kxcomn::CurrentDocumentWriteLock lock;
        auto read = host::dxf::Read(drawingFile);
        if (!read)
            return false;
        auto made = db->Insert(blockName, read->db);
        if (!made)
            return false;
        block = *made;
    }
    // Set before the append, so the caller can receive a valid block id together with a false
    // answer when model space does not open. An imported block stays in the drawing then, and the
    // next call finds it by name.
    blockId = *block;
    auto reference = std::make_unique<host::BlockReference>(position, *block);
    (void)reference->SetRotationRad(rotation);
    (void)reference->SetNormal(host::Vector3d{0, 0, 1});
    (void)reference->SetLayer(layer);
    const kxcomn::CurrentDocumentWriteLock lock;
    auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return false;
    return static_cast<bool>(space->AppendEntity(std::move(reference)));
}

host::Point3d KxTa_AddPoints(const host::Point3d& a, const host::Point3d& b)
{
    return host::Point3d{a.x + b.x, a.y + b.y, a.z + b.z};
}

}  // namespace kxta
