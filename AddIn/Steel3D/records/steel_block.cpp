/*
 * Places one assembly as a new block with a single reference to it, and erases the block again
 * when a later step fails. Steel3D_PlaceSteelBlock wraps a build that cannot refuse and passes it
 * to Steel3D_PlaceSteelBlockOrNothing, which makes the empty block and its reference, has the
 * block filled, adds the reference to the drawing and only then writes the records, since these
 * need the reference's id. Until it is added, the reference belongs to a unique_ptr, so an early
 * return deletes it.
 */
#include "AddIn/Steel3D/records/steel_block.h"

#include "AddIn/Steel3D/project_floors.h"
#include "AddIn/Steel3D/records/frame_attributes.h"
#include "hostutil/blocks.h"
#include "hostutil/entities.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <memory>

double Steel3D_StackedHeight(int count, double bottom, double middle, double top)
{
    if (count < 0)
        return 0;
    // With count 3, bottom 300, middle 250 and top 400 the loop adds 250, 400 and 250, giving
    // 1200. Count 0 gives bottom alone, and count 1 gives bottom plus middle, because i never
    // equals 0 and top is not used.
    double height = bottom;
    for (int i = 1; i <= count; ++i)
        height += i == count - 1 ? top : middle;
    return height;
}

std::wstring Steel3D_CurrentLayerName(host::Database& db)
{
    auto layer = host::OpenForRead<host::LayerRecord>(db.CurrentLayer());
    return layer ? layer->Name() : std::wstring(L"0");
}

std::unique_ptr<host::BlockReference> Steel3D_NewBlockWithReference(const wchar_t* prefix,
                                                                    int counterWidth,
                                                                    const host::Point3d& at,
                                                                    host::ObjectId* blockId)
{
    // The zero-filled buffer and the cut at 259 characters keep the prefix terminated.
    // ApiComn_SpaceBlockName works in this same buffer, and the block and its reference must both
    // use the name it leaves there.
    std::array<wchar_t, 260> name{};
    const std::size_t prefixLength = std::min(std::wcslen(prefix), name.size() - 1);
    std::copy_n(prefix, prefixLength, name.begin());
    if (ApiComn_SpaceBlockName(name.data(), counterWidth) != 0)
        return nullptr;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return nullptr;
    // The inner scope ends the write access to the block table before the reference is made; only
    // the id is carried out of it.
    host::ObjectId block;
    {
        auto blocks = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!blocks)
            return nullptr;
        auto added = blocks->Add(std::make_unique<host::BlockRecord>(name.data()));
        if (!added)
            return nullptr;
        block = *added;
    }
    host::BlockReference* made = nullptr;
    if (ApiComn_CreateInsert(&made, name.data(), at, 0.0, 1.0, 1.0, 1.0) != 0 || made == nullptr) {
        // No reference will show the new block: it goes rather than stay empty in the drawing.
        if (auto empty = db->OpenForWrite<host::BlockRecord>(block))
            (void)empty->Erase();
        return nullptr;
    }
    // The caller's id is set on success only; on a null result it keeps whatever it held before.
    if (blockId != nullptr)
        *blockId = block;
    return std::unique_ptr<host::BlockReference>(made);
}

namespace {

// A new block no reference shows goes rather than stay in the drawing.
void EraseSteelBlock(host::ObjectId blockId)
{
    if (auto block = host::OpenForWrite<host::BlockRecord>(blockId))
        (void)block->Erase();
}

}  // namespace

host::ObjectId Steel3D_PlaceSteelBlockOrNothing(
    const SteelBlockPlacement& placement, const std::function<bool(host::BlockRecord&)>& build,
    const std::function<void(host::ObjectId)>& writeRecords)
{
    constexpr int kByLayer = 256;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    host::ObjectId blockId;
    std::unique_ptr<host::BlockReference> reference = Steel3D_NewBlockWithReference(
        placement.blockPrefix, placement.counterWidth, placement.at, &blockId);
    if (!reference)
        return {};
    (void)reference->SetRotationRad(placement.angleRad);
    (void)reference->SetLayer(Steel3D_CurrentLayerName(*db));
    (void)reference->SetColorIndex(kByLayer);
    // A block that cannot be opened leaves built false and so takes the same exit as a build that
    // refuses. The write access ends with the if statement, before the reference is added or the
    // block is opened again to be erased.
    bool built = false;
    if (auto block = host::OpenForWrite<host::BlockRecord>(blockId))
        built = build(*block);
    host::ObjectId id;
    if (!built || KxComn_addEntity(reference.get(), &id) != 0) {
        EraseSteelBlock(blockId);
        return {};
    }
    (void)reference.release();  // the drawing owns it now
    writeRecords(id);
    return id;
}

host::ObjectId Steel3D_PlaceSteelBlock(const SteelBlockPlacement& placement,
                                       SteelRecordLines& record,
                                       const std::function<void(host::BlockRecord&)>& build)
{
    // The record is captured by reference because build adds the lines to it while the block is
    // being filled; they are read only afterwards, once the reference has its id.
    return Steel3D_PlaceSteelBlockOrNothing(
        placement,
        [&](host::BlockRecord& block) {
            build(block);
            return true;
        },
        [&](host::ObjectId id) {
            (void)ApiComn_appendAttributesArray(id, placement.recordApp, &record.Lines(), true);
            if (Steel3D_IsCustomerVariant())
                Steel3D_WriteFrameAttributes(id, placement.floorName);
        });
}
