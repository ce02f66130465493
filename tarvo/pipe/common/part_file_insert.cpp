// Part drawings inserted as blocks: straight from the file, or through the side database that
// keeps one copy of each file read.
#include "tarvo/pipe/common/part_file_insert.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/settings.h"
#include "tarvo/app/progparts/prog_part_insert.h"
#include "tarvo/app/shared/named_blocks.h"
#include "tarvo/app/shell.h"

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

#include <algorithm>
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

// A reference to a new block under a free name from prefix copied out of the cached drawing.
int InsertFromCache(host::Database& cache, host::ObjectId cached,
                    std::unique_ptr<host::BlockReference>& reference, const std::wstring& prefix,
                    const host::Point3d& point)
{
    host::Database* db = host::WorkingDatabase();
    const std::optional<std::wstring> name = hostutil::FreeBlockName(prefix, 4);
    if (db == nullptr || !name)
        return kNoFreeName;
    auto copy = cache.Wblock(cached);
    if (!copy || !db->Insert(*name, *copy))
        return kNoBlock;
    if (hostutil::MakeInsert(reference, *name, point, 0.0, host::Scale3d(1.0, 1.0, 1.0)) !=
        hostutil::InsertMaking::Made)
        return kNoReference;
    (void)reference->SetLinetype(L"CONTINUOUS");
    return 0;
}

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

// The part drawing read once into the cache under its key and copied out from there.
int InsertThroughCache(host::Database& cache, std::unique_ptr<host::BlockReference>& reference,
                       const std::wstring& path, const std::wstring& prefix,
                       const host::Point3d& point, bool flag, int mode)
{
    const std::wstring key = PartCacheKey(path);
    int status = 0;
    if (const auto cached = BlockIn(cache, key)) {
        status = InsertFromCache(cache, *cached, reference, prefix, point);
    } else {
        status = InsertFromFile(reference, path, prefix, point, flag, mode);
        if (status == 0)
            if (auto copy = host::WorkingDatabase()->Wblock(reference->BlockRecordId()))
                (void)cache.Insert(key, *copy);
    }
    if (status != 0) {
        reference.reset();
        return status;
    }
    if (host::Database* db = host::WorkingDatabase())
        TakeCurrentProperties(*reference, *db, mode);
    return 0;
}

}  // namespace

std::wstring PartCacheKey(const std::wstring& path)
{
    std::wstring key = path;
    std::erase_if(key, [](wchar_t c) {
        return c == L'\\' || c == L'/' || c == L'.' || c == L'-' || c == L':';
    });
    return key;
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
    if (host::Database* cache = tarvo::Shell().sideDatabase.get())
        return tarvo::pipe::InsertThroughCache(*cache, reference, path, prefix, point, flag, mode);
    return tarvo::pipe::InsertFromFile(reference, path, prefix, point, flag, mode);
}
