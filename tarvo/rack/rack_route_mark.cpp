// The route-mark block of a straight rack run.
#include "tarvo/rack/rack_route_mark.h"

#include "hostutil/blocks_core.h"
#include "hostutil/entities.h"
#include "tarvo/app/shared/named_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <memory>

namespace tarvo::rack {

namespace {

constexpr int kRouteMarkCounterWidth = 4;

}  // namespace

int MakeRouteMarkBlock(host::BlockReference*& reference)
{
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
        if (!block || !block->AppendEntity(std::make_unique<host::PointEntity>(host::Point3d{})))
            return -1;
    }
    if (ApiComn_CreateInsert(&reference, name->c_str(), host::Point3d{}, 0.0, 1.0, 1.0, 1.0) != 0) {
        reference = nullptr;
        return -1;
    }
    return reference != nullptr ? 0 : -1;
}

}  // namespace tarvo::rack
