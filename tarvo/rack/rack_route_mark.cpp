// The route-mark block of a straight rack run.
#include "tarvo/rack/rack_route_mark.h"

#include "kxcomn/data/layer_names.h"
#include "hostutil/blocks_core.h"
#include "hostutil/entities.h"
#include "tarvo/common/routines/named_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <memory>
#include <string>

namespace tarvo::rack {

namespace {

// Builds a block of four points and three lines, all at the origin, and hands back a reference to
// it. The steps build on one another: a free name, an empty block record under it, the layers, the
// entities, and last the insert, which finds the block by that name.
constexpr int kRouteMarkCounterWidth = 4;
constexpr int kRouteMarkPointColour = 2;
constexpr int kRouteMarkLines = 3;

}  // namespace

int MakeRouteMarkBlock(host::BlockReference*& reference)
{
    // Cleared first, so each early -1 return leaves the caller with null.
    reference = nullptr;
    host::Database* db = host::WorkingDatabase();
    const auto name = hostutil::FreeBlockName(L"RTM", kRouteMarkCounterWidth);
    if (db == nullptr || !name)
        return -1;
    const auto blockId = tarvo::AddBlockTo(*db, *name);
    if (!blockId)
        return -1;
    {
        auto block = host::OpenForWrite<host::BlockRecord>(*blockId);
        if (!block)
            return -1;
        (void)block->SetOrigin(host::Point3d{});
        (void)host::FindOrAddLayer(*db, KXCONECT_LAYER);
        (void)host::FindOrAddLayer(*db, KXLENGTH_LAYER);
        // The order gives two connection points, then two length points; both layers are ensured
        // above because SetLayer refers to them by name.
        for (const std::wstring* layer :
             {&KXCONECT_LAYER, &KXCONECT_LAYER, &KXLENGTH_LAYER, &KXLENGTH_LAYER}) {
            auto point = std::make_unique<host::PointEntity>(host::Point3d{});
            (void)point->SetLayer(*layer);
            (void)point->SetColorIndex(kRouteMarkPointColour);
            // The move hands the point over to the block, so it must not be used afterwards.
            if (!block->AppendEntity(std::move(point)))
                return -1;
        }
        for (int i = 0; i < kRouteMarkLines; ++i)
            if (!block->AppendEntity(std::make_unique<host::Line>(host::Point3d{}, host::Point3d{})))
                return -1;
    }
    // The record opened for writing is released at the end of the scope above, before the block is
    // inserted.
    if (ApiComn_CreateInsert(&reference, name->c_str(), host::Point3d{}, 0.0, 1.0, 1.0, 1.0) != 0) {
        reference = nullptr;
        return -1;
    }
    // A success answer without a reference still counts as failure, so 0 guarantees a non-null
    // pointer.
    return reference != nullptr ? 0 : -1;
}

}  // namespace tarvo::rack
