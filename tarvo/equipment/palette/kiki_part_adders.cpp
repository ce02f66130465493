// Adding a placed part's block reference to the drawing, for equipment and for route parts.
#include "tarvo/equipment/palette/kiki_part_adders.h"

#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route_block_display.h"
#include "tarvo/common/routines/explode_hatches.h"
#include "tarvo/equipment/palette/kiki_part_finish.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <string>

namespace tarvo::equipment {
namespace {

// Adds a part to the drawing through one shared step that explodes the hatches in its block and
// hands over ownership, followed by a finish that depends on the entry point. Equipment has its
// properties exchanged, route parts are restyled on their own layer, finished parts go through
// FinishPartBlock, and plain parts get nothing more. The finishing steps work from the new id, so
// they run after a successful add.
constexpr int kLineWeightByBlock = -2;

// Hatches exploded in the part's block, then the part added; the drawing owns it on 0.
int AddExplodingHatches(std::unique_ptr<host::Entity>& part, host::ObjectId& added)
{
    if (!part)
        return -1;
    // The hatches are exploded in the block definition, not in the reference; an entity that is
    // not a block reference is added as it is.
    if (const auto* reference = host::Cast<host::BlockReference>(part.get()))
        (void)ExplodeHatchesInDefinition(reference->BlockRecordId());
    const int result = KxComn_addEntity(part.get(), &added);
    // The pointer is released on success alone, so after a failed add the caller still owns the
    // part and it is freed normally.
    if (result == 0)
        (void)part.release();
    return result;
}

}  // namespace

int AddPartEntity(std::unique_ptr<host::Entity>& part, host::ObjectId& added)
{
    const int result = AddExplodingHatches(part, added);
    if (result == 0)
        KxComn_ExChangeProperties(added, 0);
    return result;
}

// A result of 1 from the reopening steps comes after the add: the part is already in the drawing,
// the caller's pointer is empty and added holds its id.
int AddRoutePartEntity(std::unique_ptr<host::Entity>& part, host::ObjectId& added)
{
    const int result = AddExplodingHatches(part, added);
    if (result != 0)
        return result;
    std::wstring layer;
    // The layer is read first because the restyling takes it as an argument; the reader goes out
    // of scope before the part is opened for writing.
    if (auto entity = host::OpenForRead<host::Entity>(added))
        layer = entity->Layer();
    else
        return 1;
    host::DbObject* object = nullptr;
    if (host::OpenObject(object, added, host::OpenMode::Write) != host::Status::Ok)
        return 1;
    // The restyling closes the reference it is given.
    (void)RootComn_SetRootPartsElement(static_cast<host::Entity*>(object), layer.c_str(), L"",
                                       kLineWeightByBlock, 0, 0);
    return result;
}

int AddFinishedPartEntity(std::unique_ptr<host::Entity>& part, host::ObjectId& added)
{
    const int result = AddExplodingHatches(part, added);
    if (result == 0)
        (void)FinishPartBlock(added);
    return result;
}

int AddPlainPartEntity(std::unique_ptr<host::Entity>& part, host::ObjectId& added)
{
    return AddExplodingHatches(part, added);
}

}  // namespace tarvo::equipment
