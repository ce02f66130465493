// The plain route-mark block.
#include "tarvo/pipe/engine/route_mark_block.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/routines/named_blocks.h"

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/scale3d.h"

#include <memory>

namespace {

// Builds a new block definition in the working database, fills it with marks and lines, then adds
// one reference to it at the origin. The order matters: the layers are found or added before any
// entity is put on them, and the definition is filled in its own scope before the insert looks it
// up by name.
constexpr double kLength = 100.0;

void Append(host::BlockRecord& block, std::unique_ptr<host::Entity> entity,
            const std::wstring& layer, int colour, const wchar_t* linetype)
{
    (void)entity->SetLayer(layer);
    (void)entity->SetColorIndex(colour);
    // Null leaves the entity's linetype as it was made, which is how the point marks are added.
    if (linetype != nullptr)
        (void)entity->SetLinetype(linetype);
    (void)block.AppendEntity(std::move(entity));
}

}  // namespace

int PipeComn_MakeRouteMarkBlock(host::ObjectId* id, double width)
{
    host::Database* db = host::WorkingDatabase();
    const auto name = hostutil::FreeBlockName(L"RTM", 4);
    if (db == nullptr || !name)
        return -1;
    const auto blockId = tarvo::AddBlockTo(*db, *name);
    if (!blockId)
        return -1;
    // The side lines go on the current layer; "0" stands in when its record cannot be opened.
    std::wstring current = L"0";
    if (auto layer = host::OpenForRead<host::LayerRecord>(db->CurrentLayer()))
        current = layer->Name();
    // Append drops the result of SetLayer, so a layer missing here would go unnoticed there.
    for (const std::wstring* layer : {&KXCONECT_LAYER, &KXLENGTH_LAYER, &KXCENTERLINE_LAYER})
        (void)host::FindOrAddLayer(*db, *layer, nullptr);
    {
        auto block = host::OpenForWrite<host::BlockRecord>(*blockId);
        if (!block)
            return -1;
        const host::Point3d start(0, 0, 0), end(kLength, 0, 0);
        for (const std::wstring* layer : {&KXCONECT_LAYER, &KXLENGTH_LAYER})
            for (const host::Point3d& at : {start, end})
                Append(*block, std::make_unique<host::PointEntity>(at), *layer, 2, nullptr);
        Append(*block, std::make_unique<host::Line>(start, end), KXCENTERLINE_LAYER, 1, L"ByLayer");
        // A width of 50 puts the side lines at y = 25 and y = -25.
        for (const double side : {width / 2, -width / 2})
            Append(*block,
                   std::make_unique<host::Line>(host::Point3d(0, side, 0),
                                                host::Point3d(kLength, side, 0)),
                   current, 0, L"ByBlock");
    }
    std::unique_ptr<host::BlockReference> reference;
    if (hostutil::MakeInsert(reference, *name, host::Point3d(0, 0, 0), 0.0,
                             host::Scale3d(1.0, 1.0, 1.0)) != hostutil::InsertMaking::Made)
        return -1;
    host::ObjectId made;
    // Until the add succeeds the unique_ptr still owns the reference and deletes it on the early
    // return; afterwards the drawing owns it, hence the release.
    if (KxComn_addEntity(reference.get(), &made) != 0)
        return -1;
    (void)reference.release();
    if (id != nullptr)
        *id = made;
    return 0;
}
