// Part drawings inserted as blocks: straight from the file, or through the side database that
// keeps one copy of each file read.
#include "tarvo/pipe/common/part_file_insert.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_tooltips.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/settings.h"
#include "tarvo/pipe/common/prog_part_insert.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/common/side_database.h"
#include "tarvo/pipe/common/part_members.h"

#include "host/base/format.h"
#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/clone.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

#include <optional>

namespace tarvo::pipe {
namespace {

constexpr int kNoFreeName = -1;
constexpr int kNoBlock = -2;
constexpr int kNoReference = -3;

// A reference (not in the drawing) at point to a new block under a free name from prefix holding
// the drawing's file; the status of the common library's part-block maker.
int InsertFromFile(std::unique_ptr<host::BlockReference>& reference, const std::wstring& path,
                   const std::wstring& prefix, const host::Point3d& point, bool flag, int mode)
{
    host::Entity* made = nullptr;
    const int status = KxComn_makeDxfEntity(&made, path.c_str(), prefix.c_str(), point, flag, mode);
    std::unique_ptr<host::Entity> owned(made);
    if (status != 0)
        return status;
    auto* block = host::Cast<host::BlockReference>(owned.get());
    if (block == nullptr)
        return kNoReference;
    (void)owned.release();
    reference.reset(block);
    return 0;
}

// Adds the layer when missing, frozen when freezeNew says so.
void MakeLayer(host::Database& db, const std::wstring& name, bool freezeNew)
{
    bool created = false;
    auto layer = host::FindOrAddLayer(db, name, &created);
    if (!layer || !created || !freezeNew)
        return;
    if (auto record = host::OpenForWrite<host::LayerRecord>(*layer))
        (void)record->SetFrozen(true);
}

// The part drawing read once into the cache under its key and copied out from there: a free name
// first, the block made from the file (or copied from the cache) under it, then the reference.
int InsertThroughCache(host::Database& cache, std::unique_ptr<host::BlockReference>& reference,
                       const std::wstring& path, const std::wstring& prefix,
                       const host::Point3d& point, bool flag, int mode)
{
    host::Database* db = host::WorkingDatabase();
    const std::optional<std::wstring> name = hostutil::FreeBlockName(prefix, 4);
    // The common library's error box shows nothing: the result code is what callers learn.
    if (db == nullptr || !name) {
        (void)KxComn_ErrorBox(L"BLK_ERROR_001", path.c_str(), 0);
        return kNoFreeName;
    }
    if (const auto cached = CachedDrawingBlock(cache, path)) {
        if (!CopyBlockInto(cache, *cached, *db, *name))
            return kNoBlock;
    } else {
        if (PipeComn_MakeBlockFromDxf(*name, path, flag, mode) != 0) {
            (void)KxComn_ErrorBox(L"DXF_ERROR_001", path.c_str(), 0);
            return kNoBlock;
        }
        // A key too long for a block name leaves the part uncached: it is read again next time.
        if (const auto made = BlockIn(*db, *name))
            (void)CopyBlockInto(*db, *made, cache, PartCacheBlockName(PartCacheKey(path)));
    }
    if (hostutil::MakeInsert(reference, *name, point, 0.0, host::Scale3d(1.0, 1.0, 1.0)) !=
        hostutil::InsertMaking::Made) {
        reference.reset();
        (void)KxComn_ErrorBox(L"ENT_ERROR_001", L"", 0);
        return kNoReference;
    }
    (void)reference->SetLinetype(L"CONTINUOUS");
    TakeCurrentProperties(*reference, *db, mode);
    return 0;
}

}  // namespace

int HeaderInt(const host::Database& db, const wchar_t* name, int fallback)
{
    if (auto value = db.HeaderVar(name))
        return host::IntOf(value->value).value_or(fallback);
    return fallback;
}

// The members of the reference's block take the current layer, CONTINUOUS, the current colour
// and the route line weight (mode not 0) or the drawing's current one.
void TakeCurrentProperties(host::BlockReference& reference, const host::Database& db, int mode)
{
    std::wstring layer;
    if (auto record = host::OpenForRead<host::LayerRecord>(db.CurrentLayer()))
        layer = record->Name();
    const int weight =
        mode != 0 ? static_cast<int>(gblComn_lineWeight) : HeaderInt(db, L"CELWEIGHT", -1);
    (void)RootComn_SetRootPartsElement(&reference, layer.c_str(), L"CONTINUOUS", weight,
                                       HeaderInt(db, L"CECOLOR", 256), 0);
}

std::optional<host::ObjectId> CopyBlockInto(const host::Database& from, host::ObjectId block,
                                            host::Database& to, const std::wstring& name)
{
    host::ObjectIdList entities;
    host::Point3d origin;
    {
        auto source = host::OpenForRead<host::BlockRecord>(block);
        if (!source)
            return std::nullopt;
        entities = source->EntityIds();
        origin = source->Origin();
    }
    const auto made = AddBlockTo(to, name);
    if (!made)
        return std::nullopt;
    if (auto record = host::OpenForWrite<host::BlockRecord>(*made))
        (void)record->SetOrigin(origin);
    host::IdMapping mapping;
    if (from.WblockCloneObjects(entities, *made, mapping, host::DuplicateRecords::Ignore) !=
        host::Status::Ok)
        return std::nullopt;
    return made;
}

std::wstring PartCacheKey(const std::wstring& path)
{
    std::wstring key = path;
    for (wchar_t& c : key) {
        if (c == L'\\')
            c = L'/';
        else if ((c >= L'A' && c <= L'Z') || (c >= 0xFF21 && c <= 0xFF3A))
            c = static_cast<wchar_t>(c + 0x20);
    }
    return key;
}

std::wstring PartCacheBlockName(const std::wstring& key)
{
    constexpr std::wstring_view kEscaped = L"%<>/\\\":;?*|,=`";
    std::wstring name;
    name.reserve(key.size());
    for (const wchar_t c : key) {
        if (c < 0x20 || kEscaped.find(c) != std::wstring_view::npos)
            name += host::Format(L"%%%02X", static_cast<unsigned>(c));
        else
            name += c;
    }
    return name;
}

std::optional<host::ObjectId> CachedDrawingBlock(const host::Database& cache,
                                                 const std::wstring& path)
{
    return BlockIn(cache, PartCacheBlockName(PartCacheKey(path)));
}

}  // namespace tarvo::pipe

int PipeComn_InsertPartFile(std::unique_ptr<host::BlockReference>& reference,
                            const std::wstring& path, const std::wstring& prefix,
                            const host::Point3d& point, bool flag, int mode,
                            const host::ObjectId* progPart)
{
    reference.reset();
    if (progPart != nullptr)
        return KxceComn_InsertProgPartDxf(*progPart, reference, path, prefix, point, flag,
                                          mode != 0);
    if (host::Database* cache = tarvo::SideDatabase().get())
        return tarvo::pipe::InsertThroughCache(*cache, reference, path, prefix, point, flag, mode);
    return tarvo::pipe::InsertFromFile(reference, path, prefix, point, flag, mode);
}

int PipeComn_MakeBlockFromDxf(const std::wstring& blockName, const std::wstring& path, bool flag,
                              int mode)
{
    std::wstring figure;
    KXComn_GetKxfNameFromDxfName(path.c_str(), &figure);
    const int found = KXComn_DxfOrKxfFileExistOrNot(path.c_str(), figure.c_str());
    if (found != 1 && found != 2)
        return 1;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return 1;
    tarvo::pipe::MakeLayer(*db, KXCONECT_LAYER, false);
    tarvo::pipe::MakeLayer(*db, KXHIDE_LAYER, true);
    tarvo::pipe::MakeLayer(*db, STANDPIPE_LAYER, true);
    CAcadDxf dxf(path, 1, 0, 0);
    return dxf.MakeBlock(blockName, flag, mode, false);
}
