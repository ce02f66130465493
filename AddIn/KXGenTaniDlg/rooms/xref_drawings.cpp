#include "AddIn/KXGenTaniDlg/rooms/xref_drawings.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <map>
#include <memory>
#include <string>

namespace gentani {

namespace {

struct XrefDrawing {
    host::ObjectId blockId;  // the reference's block in the drawing that refers to it
    std::unique_ptr<host::Database> database;
};

std::map<std::wstring, XrefDrawing>& XrefDrawingCache()
{
    static std::map<std::wstring, XrefDrawing> cache;
    return cache;
}

}  // namespace

host::ObjectId XrefModelSpace(host::ObjectId xrefBlockId)
{
    auto block = host::OpenForRead<host::BlockRecord>(xrefBlockId);
    host::Database* owner = xrefBlockId.GetDatabase();
    if (!block || owner == nullptr || !block->IsFromExternalReference())
        return {};
    const auto file = host::FindXrefFile(block->PathName(), owner->FileName());
    if (!file)
        return {};
    const std::wstring key = host::PathToText(*file);
    auto& cache = XrefDrawingCache();
    auto found = cache.find(key);
    if (found == cache.end()) {
        auto read = host::dxf::Read(*file);
        if (!read)
            return {};
        XrefDrawing drawing{xrefBlockId, std::make_unique<host::Database>(std::move(read->db))};
        found = cache.emplace(key, std::move(drawing)).first;
    }
    found->second.blockId = xrefBlockId;
    return found->second.database->ModelSpaceId();
}

host::ObjectIdList EntitiesShownByBlock(host::ObjectId blockId)
{
    const host::ObjectId xrefSpace = XrefModelSpace(blockId);
    auto block = host::OpenForRead<host::BlockRecord>(xrefSpace.IsNull() ? blockId : xrefSpace);
    return block ? block->EntityIds() : host::ObjectIdList{};
}

host::ObjectId XrefBlockOfDatabase(const host::Database* database)
{
    if (database == nullptr)
        return {};
    for (const auto& [path, drawing] : XrefDrawingCache())
        if (drawing.database.get() == database)
            return drawing.blockId;
    return {};
}

void ResetXrefDrawings()
{
    XrefDrawingCache().clear();
}

}  // namespace gentani
