// A part's hatches exploded at line weight 0: the equipment explode, then the weight on the
// pieces it added.
#include "tarvo/duct/parts/part_hatch_explode.h"

#include "tarvo/common/routines/explode_hatches.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>

namespace {

// Tells the pieces an explode added from what was already in the block by comparing two id lists,
// one taken before the explode and one after it. The first list has to be read before the explode
// runs, since the new pieces are known only by being absent from it.
host::ObjectIdList PartBlockMembers(host::ObjectId part)
{
    host::ObjectId blockId;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return {};
        blockId = reference->BlockRecordId();
    }
    auto block = host::OpenForRead<host::BlockRecord>(blockId);
    return block ? block->EntityIds() : host::ObjectIdList{};
}

}  // namespace

int ExplodePartHatches(host::ObjectId part)
{
    const host::ObjectIdList before = PartBlockMembers(part);
    const int replaced = ExplodeHatchesInBlock(part);
    // Zero and -1 go back unchanged, before any line weight is touched.
    if (replaced <= 0)
        return replaced;
    for (const host::ObjectId id : PartBlockMembers(part)) {
        if (std::find(before.begin(), before.end(), id) != before.end())
            continue;
        if (auto piece = host::OpenForWrite<host::Entity>(id))
            (void)piece->SetLineWeight(host::LineWeight::W000);
    }
    return replaced;
}
