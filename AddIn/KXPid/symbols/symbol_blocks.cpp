/*
 * Defines the symbol block in the working drawing and builds references to it or to new empty
 * blocks. Every lookup goes through one helper that tells an unopenable table from a missing name,
 * and the callers turn that difference into their result codes. References are returned without
 * being added to the drawing. Changes to entities on a closed layer are made under
 * LayerOpenedForChange.
 */
#include "AddIn/KXPid/symbols/symbol_blocks.h"

#include "AddIn/KXPid/definitions/pid_definition.h"
#include "AddIn/KXPid/symbols/pid_layers.h"
#include "hostutil/blocks.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/scale3d.h"

#include <array>
#include <cwchar>

namespace kxpid {

namespace {

constexpr int kSymbolNameDigits = 6;

// The id of the block of that name (ignoring case); null when none. False when the block table
// cannot be opened.
bool FindBlock(const std::wstring& name, host::ObjectId& id)
{
    // Cleared first, so the caller never sees an old id after a failure.
    id = {};
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    auto table = host::OpenForRead<host::BlockTable>(db->BlockTableId());
    if (!table)
        return false;
    if (auto found = table->GetId(name))
        id = *found;
    return true;
}

// Every entity of the definition on layer "0", ByBlock, so each reference draws it in its own
// layer, linetype, lineweight and colour.
void MakeEntitiesByBlock(host::ObjectId block)
{
    // Declared before the definition and entity handles, so layer "0" gets its states back only
    // after those are closed.
    const LayerOpenedForChange layerZero(L"0");
    auto definition = host::OpenForRead<host::BlockRecord>(block);
    if (!definition)
        return;
    for (const host::ObjectId id : definition->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        // An entity that cannot be opened for write keeps the properties it was imported with.
        if (!entity)
            continue;
        (void)entity->SetLayer(L"0");
        (void)entity->SetLinetype(L"ByBlock");
        (void)entity->SetLineWeight(host::LineWeight::ByBlock);
        (void)entity->SetColorIndex(0);
    }
}

std::unique_ptr<host::BlockReference> ReferenceTo(host::ObjectId block,
                                                  const host::Point3d& position, double rotationRad,
                                                  const host::Scale3d& scale)
{
    auto reference = std::make_unique<host::BlockReference>(position, block);
    (void)reference->SetNormal(host::Vector3d{0, 0, 1});
    (void)reference->SetRotationRad(rotationRad);
    (void)reference->SetScaleFactors(scale);
    return reference;
}

}  // namespace

int PidImportSymbolBlock(host::ObjectId& block)
{
    if (!FindBlock(kSymbolBlockName, block))
        return -1;
    // A block already in the drawing is used as it is; the symbol drawing is not read again and
    // the entities are not changed.
    if (!block.IsNull())
        return 0;
    // Not null here: FindBlock has already returned true, which it does only with a working
    // database.
    host::Database* db = host::WorkingDatabase();
    auto side = host::dxf::Read(host::PathArg(PidState::Get().symbolDwgPath).Resolve());
    if (!side)
        return 0;
    auto made = db->Insert(kSymbolBlockName, side->db, true);
    if (!made)
        return 0;
    // Done once, right after the insert, so that references set to ByLayer, as PlacePointSymbol
    // makes them, draw with their own layer's properties.
    MakeEntitiesByBlock(*made);
    block = *made;
    return 0;
}

int PidCreateBlockRef(std::unique_ptr<host::BlockReference>& reference, const std::wstring& name,
                      const host::Point3d& position, double rotationRad, double scaleX,
                      double scaleY, double scaleZ)
{
    // Emptied before anything can fail, so a nonzero result always comes with a null reference.
    reference.reset();
    host::ObjectId block;
    if (!FindBlock(name, block))
        return 1;
    if (block.IsNull())
        return 2;
    reference = ReferenceTo(block, position, rotationRad, host::Scale3d(scaleX, scaleY, scaleZ));
    return 0;
}

int PidCreateSymbolBlockRef(std::unique_ptr<host::BlockReference>& reference,
                            const host::Point3d& position)
{
    reference.reset();
    std::array<wchar_t, 256> name{};
    // Copies at most 255 characters into the zeroed buffer, which keeps the terminating null.
    std::wcsncpy(name.data(), kSymbolBlockName, name.size() - 1);
    // The buffer carries the base name in and is read afterwards as the name of the new block.
    if (ApiComn_SpaceBlockName(name.data(), kSymbolNameDigits) != 0)
        return -1;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    {
        // The inner scope closes the table's write handle before FindBlock opens the table for
        // read.
        auto table = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table || !table->Add(std::make_unique<host::BlockRecord>(name.data())))
            return -1;
    }
    host::ObjectId block;
    if (!FindBlock(name.data(), block))
        return 1;
    if (block.IsNull())
        return 2;
    // The block is still empty at this point; the reference can be made because it needs only the
    // block's id.
    reference = ReferenceTo(block, position, 0.0, host::Scale3d(1.0));
    return 0;
}

int PidEraseEntity(host::ObjectId id)
{
    if (id.IsNull())
        return 0;
    std::wstring layer;
    {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            return 0;
        // The name is copied out and the read handle closed at the end of this scope, before the
        // entity is opened for write below.
        layer = entity->Layer();
    }
    // Has to come before the open for write, which a locked layer would refuse.
    const LayerOpenedForChange opened(layer);
    if (auto entity = host::OpenForWrite<host::Entity>(id))
        (void)entity->Erase();
    return 0;
}

}  // namespace kxpid
