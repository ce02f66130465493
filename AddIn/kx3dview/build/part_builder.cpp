// The route-part 3D builder's steps: names, the block build, the reference's transform, scale,
// offset and 3D placement, colour and the append.
#include "AddIn/kx3dview/build/part_builder.h"

#include "AddIn/kx3dview/app/exports_state.h"
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/blocks/part_blocks.h"
#include "AddIn/kx3dview/build/placement_inputs.h"
#include "AddIn/kx3dview/build/rotation_placement.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/symbol_table.h"

namespace kx3d {

namespace {

constexpr wchar_t k3dPrefix[] = L"_KX_3D";

// The two pointers travel in a local array that ends with this call, so a callback may use them
// only while it runs. Build3dPart calls it twice: mode 1 with the plan id and the still unappended
// reference, mode 2 with the plan id and the appended reference's id.
void CallBuildReactor(int mode, const void* first, const void* second)
{
    const ChangeCallback callback = ReactorSlot();
    if (callback == nullptr)
        return;
    const void* items[2] = {first, second};
    callback(mode, items);
}

// The block built for the part, or none.
host::ObjectId BuiltPartBlock(C3dPartContext& context, const std::wstring& name)
{
    // An id already in the context wins; the lookup by name serves a build that left none there.
    if (!context.blockDefinition.IsNull())
        return context.blockDefinition;
    auto record = blockRecordByName(*context.database, name, host::OpenMode::Read);
    return record ? record->Id() : host::ObjectId{};
}

// Step 7: the block from the model file or the XML definition. On failure the block made so far
// is emptied and forgotten.
bool BuildPartBlock(C3dPartContext& context, Ckx2dparts& part, const std::wstring& blockName)
{
    // A model file name takes precedence; the XML definition is used only when that name is empty.
    const bool built = !part.modelFileName.empty()
                           ? blockFromPartDrawing(context, part.modelFileName)
                           : blockFromXmlDefinition(context, part.shapeParameters, part.colour,
                                                    part.handleText());
    // Looked up even after a failed build, because a half-filled definition may already exist
    // under the name and has to be emptied below.
    context.blockDefinition = BuiltPartBlock(context, blockName);
    if (built && !context.blockDefinition.IsNull())
        return true;
    if (!context.blockDefinition.IsNull())
        EmptyBlockDefinition(context, context.blockDefinition);
    context.blockDefinition = {};
    context.blockName.clear();
    return false;
}

// Step 13: the varied colour, or the part's own.
void ColourPartReference(C3dPartContext& context, host::BlockReference& reference,
                     const Ckx2dparts& part)
{
    // The part's own colour is also the fallback when fittingColour answers false.
    if (!part.usesVariedColour() || !fittingColour(context, reference, part))
        (void)reference.SetColor(part.colour);
    (void)reference.SetLinetype(L"ByLayer");
    (void)reference.SetLineWeight(host::LineWeight::ByLayer);
}

}  // namespace

Part3dNames Part3dNamesOf(const std::wstring& handle, const std::wstring& planLayer)
{
    // For handle "1A2", mode 2 gives "_KX_3D1A2_IH" or "_KX_3D1A2_IO" on a fixed layer, ignoring
    // planLayer and secondPass. Mode 1 gives "_KX_3D1A2_H" in its second pass, and otherwise the
    // same plain "_KX_3D1A2" as mode 0.
    const Mode& mode = ModeState();
    const std::wstring block = k3dPrefix + handle;
    if (mode.conversionMode == 2)
        return mode.insulationPass != 0
                   ? Part3dNames{block + L"_IH", L"_KX_干渉チェック_部材保温", false}
                   : Part3dNames{block + L"_IO", L"_KX_干渉チェック_部材", false};
    if (mode.conversionMode == 1 && mode.secondPass != 0)
        return {block + L"_H", k3dPrefix + planLayer + L"_保温材", true};
    return {block, k3dPrefix + planLayer, true};
}

bool Build3dPart(C3dPartContext& context, Ckx2dparts& part)
{
    // Cleared first because BuiltPartBlock trusts a non-null id: one left by the previous part
    // would be taken for this part's block.
    context.blockDefinition = {};
    if (context.database == nullptr)
        return false;
    const Mode& mode = ModeState();
    // Only mode 0 skips a part that already has its block or erases the old one; the other modes
    // go straight to building.
    if (mode.conversionMode == 0) {
        if (Has3dBlock(context, part.handleText()))
            return false;
        // With the 3D document open a referenced block is rebuilt too: the old one goes first.
        EraseBuilt3dBlock(context, part.handleText());
    }
    const Part3dNames names = Part3dNamesOf(part.handleText(), part.layer);
    context.shapeDefinition = Env().parts3ddir + part.shapeName;
    context.blockName = names.block;
    context.layerName = names.layer;
    if (!Ensure3dLayer(context, names.layer, mode.conversionMode != 2))
        return false;
    const PlanPartRecords records = ReadPlanPartRecords(part);
    context.planPart = records.id;
    // Tested before the block is built, so leaving here needs no clean-up of a definition.
    if (IsTargetLayerFrozen(context, names.layer))
        return false;
    if (!BuildPartBlock(context, part, names.block))
        return false;
    const host::ObjectId block = context.blockDefinition;

    // Steps 8 to 11: placed by the part's transform, scale, offset and 3D records.
    auto reference = std::make_unique<host::BlockReference>(host::Point3d::kOrigin, block);
    // The reference is not in the database yet and is freed by its unique_ptr; only the block's
    // contents need explicit removal.
    const auto transform = part.placementTransform();
    if (!transform || reference->TransformBy(*transform) != host::Status::Ok) {
        EmptyBlockDefinition(context, block);
        context.blockDefinition = {};
        return false;
    }
    // Set after the transform, so the part's own factors are the ones that stay. For an "SE" part
    // a negative $P04 flips the Z factor: sz 1 becomes -1.
    host::Scale3d scale = part.scale;
    if (part.attribute(L"$P03") == L"SE" && part.attributeNumber(L"$P04") < 0)
        scale.sz = -scale.sz;
    (void)reference->SetScaleFactors(scale);
    // Added to the position the transform gave, and before the rotation step, which uses the
    // reference's position as pivot for some parts.
    if (const auto offset = ReadOffset3d(records.offset3d))
        (void)reference->SetPosition(reference->Position() + *offset);
    // Without a rotation record the part keeps its plan transform, and the air terminal placement,
    // reached only through this call, is skipped too.
    if (!records.rotation.empty())
        PlaceByRotation(context, part, records, *reference);

    const host::ObjectId planId = records.id;
    // Must come before the std::move below, while the pointer is still valid. Colour, linetype and
    // line weight are set afterwards, so they override what a callback chose for them.
    CallBuildReactor(1, &planId, reference.get());
    ColourPartReference(context, *reference, part);
    if (!Append3dReference(context, std::move(reference), part.layer, part.handleText())) {
        EmptyBlockDefinition(context, block);
        context.blockDefinition = {};
        return false;
    }
    // The append returns only a success flag; the new reference's id comes from the context.
    const host::ObjectId made = context.lastResult;
    CallBuildReactor(2, &planId, &made);
    return true;
}

bool Has3dBlock(C3dPartContext& context, const std::wstring& handle)
{
    if (context.database == nullptr)
        return false;
    // The layer argument is empty because only the block name is used, and that depends on the
    // handle and the run's mode alone.
    const std::wstring name = Part3dNamesOf(handle, L"").block;
    auto block = blockRecordByName(*context.database, name, host::OpenMode::Write);
    if (!block)
        return false;
    if (!block->HasReferences()) {
        EmptyBlockDefinition(context, block->Id());
        (void)block->Erase();
        return false;
    }
    block.Close();
    // With the 3D document open this gives false, so Build3dPart goes on to erase and rebuild.
    // With it closed the answer is true and the part is skipped.
    return !Erase3dCopyWithoutReferences(context, name);
}

void EmptyBlockDefinition(C3dPartContext& /*context*/, host::ObjectId blockId)
{
    auto block = openBlockRecord(blockId, host::OpenMode::Read);
    if (!block)
        return;
    // The ids are collected and the block closed before erasing, so the loop does not walk a list
    // it is changing. The block record itself stays.
    const host::ObjectIdList ids = block->EntityIds();
    block.Close();
    for (host::ObjectId id : ids)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->Erase();
}

}  // namespace kx3d
