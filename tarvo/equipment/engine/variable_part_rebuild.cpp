// A placed variable part rebuilt with new parameters.
#include "tarvo/equipment/engine/variable_part_rebuild.h"

#include "kxcomn/data/part_blocks.h"
#include "hostutil/commands.h"
#include "tarvo/common/progparts/param_part_draw.h"
#include "tarvo/pipe/common/part_variables.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/equipment/palette/kiki_part_style.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"

#include <memory>
#include <vector>

namespace tarvo::equipment {
namespace {

// Returns the scale the part is drawn at. When KxComn_GetScale reports a failure, or answers zero
// or a negative number, the drawing goes on at 1.
double RebuildDrawingScale()
{
    double scale = 1;
    if (KxComn_GetScale(&scale) != 0 || scale <= 0)
        scale = 1;
    return scale;
}

// Does nothing when the record cannot be opened; the caller isn't told.
void EraseScratchRecord(host::ObjectId scratch)
{
    if (auto record = host::OpenForWrite<host::BlockRecord>(scratch))
        (void)record->Erase();
}

// A new unnamed-looking record for the drawing, outside every reference; null on failure.
host::ObjectId AddScratchRecord(host::Database& db)
{
    // The block table stays open for writing through the whole search, so the name found free is
    // still free when the record is added under it.
    auto blocks = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
    if (!blocks)
        return {};
    // Takes the first free name: with _KX_REBUILD1 left in the drawing, the new record becomes
    // _KX_REBUILD2. If all 9999 names are taken, or adding the record fails, the result is null.
    for (int n = 1; n < 10000; ++n) {
        const std::wstring name = host::Format(L"_KX_REBUILD%d", n);
        if (blocks->Has(name))
            continue;
        auto added = blocks->Add(std::make_unique<host::BlockRecord>(name));
        return added ? *added : host::ObjectId{};
    }
    return {};
}

// The scratch record's entities, copied and styled for the reference's layer.
std::vector<std::unique_ptr<host::Entity>> StyledCopies(host::ObjectId scratch,
                                                        const std::wstring& layer)
{
    std::vector<std::unique_ptr<host::Entity>> copies;
    auto record = host::OpenForRead<host::BlockRecord>(scratch);
    if (!record)
        return copies;
    for (const host::ObjectId id : record->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        // The clone is held as a plain database object until the cast shows it is an entity. One
        // that isn't is freed by the pointer, and from the release on the list owns the copy. The
        // copies don't depend on the scratch record, so the caller can erase it before using them.
        std::unique_ptr<host::DbObject> copy = entity->Clone();
        auto* member = dynamic_cast<host::Entity*>(copy.get());
        if (member == nullptr)
            continue;
        NormaliseDefinitionEntity(layer, member->Layer(), *member);
        (void)copy.release();
        copies.emplace_back(member);
    }
    return copies;
}

void WriteParameterItems(host::ObjectId part)
{
    const host::StringList& ids = KikiPlacement().variablePart.paramIds;
    const tarvo::ParamValues& values = KikiPlacement().parametricPart.values;
    // Ids and values are paired by position, and the shorter list ends the loop. "%f" gives six
    // decimals, so 12.5 is stored as "12.500000".
    for (std::size_t i = 0; i < ids.size() && i < values.size(); ++i) {
        std::wstring current;
        DuctCore_GetAttrValue(part, ids[i], current);
        DuctCore_SetAttrValue(part, ids[i], host::Format(L"%f", values[i]));
    }
}

void AskSectionsToFollow()
{
    host::Document* document = host::DocumentManager::Get().Current();
    if (CSecCtrl::GetLinkedRole(document) != CSecCtrl::kPlanWithSectionsRole)
        return;
    const bool busy = host::GetVarInt(L"CMDACTIVE") != 0;
    // The pipe palette is asked first and ends the function, so at most one of the two commands is
    // sent even when both palettes are open.
    if (tarvo::pipe::LivePipePalette() != nullptr) {
        (void)ApiComn_sendCommand(L"KX_PIPE_RECONST", busy, true, false);
        return;
    }
    // The duct palette object can exist without a window, so the window is tested as well.
    const CDuctView* duct = tarvo::duct::DuctPalette();
    if (duct != nullptr && duct->Handle().Exists())
        (void)ApiComn_sendCommand(L"KX_DUCT_RECONST", busy, true, false);
}

}  // namespace

int RebuildVariablePart(host::ObjectId part, const std::wstring& code, int view)
{
    const double scale = RebuildDrawingScale();
    host::ObjectId definition;
    std::wstring layer;
    {
        // The reference is open only inside this block. Its definition id and layer are copied
        // out, and it is closed before anything is opened for writing.
        auto entity = host::OpenForRead<host::Entity>(part);
        if (!entity)
            return kRebuildNotOpened;
        const auto* reference = host::Cast<host::BlockReference>(entity.get());
        if (reference == nullptr)
            return kRebuildNotReference;
        definition = reference->BlockRecordId();
        layer = reference->Layer();
    }
    // A trial opening, closed again at once: a locked definition is found out before any scratch
    // record or drawing is made.
    if (!host::OpenForWrite<host::BlockRecord>(definition))
        return kRebuildDefinitionLocked;
    host::Database* db = host::WorkingDatabase();
    const host::ObjectId scratch = db != nullptr ? AddScratchRecord(*db) : host::ObjectId{};
    if (scratch.IsNull())
        return kRebuildScratchFailed;
    // The new contents are drawn aside: a failed drawing leaves the old ones.
    tarvo::ParamValues values = KikiPlacement().parametricPart.values;
    // Drawing gets its own copy of the values, while WriteParameterItems reads the palette's
    // again, so a change made to the copy here would not reach the part's items.
    if (tarvo::progparts::DrawParamPartCounted(code.c_str(), scratch, values.data(),
                                               static_cast<int>(values.size()),
                                               tarvo::kUnsetParamValue, scale, view) != 0) {
        EraseScratchRecord(scratch);
        return kRebuildDrawFailed;
    }
    // Must come before the copying, so that the copies are made from the broken-up pieces.
    tarvo::ExplodeBlockPolylines(scratch);
    std::vector<std::unique_ptr<host::Entity>> copies = StyledCopies(scratch, layer);
    // The scratch record goes before the definition is opened, so the return below leaves nothing
    // of it behind.
    EraseScratchRecord(scratch);
    {
        auto record = host::OpenForWrite<host::BlockRecord>(definition);
        if (!record)
            return kRebuildDefinitionLocked;
        // The ids are taken as a list first, since the record's members are erased while the loop
        // runs.
        const host::ObjectIdList old = record->EntityIds();
        for (const host::ObjectId id : old)
            if (auto member = host::OpenForWrite<host::Entity>(id))
                (void)member->Erase();
        for (auto& copy : copies)
            (void)record->AppendEntity(std::move(copy));
    }
    // Reached only after the contents were swapped, so the items never hold values of a drawing
    // that failed.
    WriteParameterItems(part);
    KxceComn_Draw3D(part, 2, 1);
    AskSectionsToFollow();
    return 0;
}

}  // namespace tarvo::equipment
