// The route-part 3D builder's 3D layers, the plan part's records it reads, and the append of the
// finished reference with the insulation drop.
#include "AddIn/kx3dview/build/part_builder.h"

#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/blocks/part_blocks.h"
#include "AddIn/kx3dview/build/placement_inputs.h"
#include "AddIn/kx3dview/build/rotation_placement.h"
#include "AddIn/kx3dview/context/document_blocks.h"
#include "AddIn/kx3dview/context/layer_routines.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/separate_document.h"
#include "AddIn/kx3dview/convert/conversion_state.h"
#include "AddIn/kx3dview/parts/part_record.h"

#include "kxcomn/data/route/part_lookups.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <cmath>

namespace kx3d {

namespace {

// An empty name counts as missing without a lookup.
bool TargetHasLayer(host::Database& db, const std::wstring& name)
{
    return !name.empty() && static_cast<bool>(LayerRecordByName(name, host::OpenMode::Read, db));
}

// The layer of the finished reference by the run.
std::wstring Finished3dReferenceLayer(C3dPartContext& context, const std::wstring& planLayer)
{
    // Plan layer "A" becomes "_KX_3DA" in mode 0; the other modes use the builder's layer. Nothing
    // is created here, so a layer that Ensure3dLayer has not made beforehand sends the reference
    // to layer "0", which every drawing has.
    const int mode = ModeState().conversionMode;
    const std::wstring wanted = mode == 0 ? L"_KX_3D" + planLayer : context.layerName;
    return TargetHasLayer(*context.database, wanted) ? wanted : L"0";
}

// Whether the plan part's reference is lowered by half the insulation allowance.
bool DropsByInsulation(const Ckx2dparts& plan)
{
    // The tests narrow step by step: a duct part, of rectangular shape, with a readable block
    // name, and then the exceptions by name prefix.
    if (!plan.isDuctPart())
        return false;
    std::wstring shape = plan.attribute(L"S016");
    if (shape.empty())
        shape = plan.attribute(L"S041");
    if (shape != L"KAKU")
        return false;
    std::wstring name;
    if (auto reference = plan.openReference())
        name = reference->BlockName();
    if (name.empty())
        return false;
    // "RBSL" and "RBST" names go on to be lowered; a bare "RBS" or any other fourth letter is not.
    // The length test comes first so that the fourth letter exists.
    if (name.starts_with(L"RBS") && !(name.size() > 3 && (name[3] == L'L' || name[3] == L'T')))
        return false;
    // S402 is compared with a tolerance of 0.5, so it acts as a whole-number flag: 0 lowers the
    // part, 1 does not.
    if (name.starts_with(L"RT"))
        return std::fabs(plan.attributeNumber(L"S402")) < 0.5;
    return true;
}

}  // namespace

PlanPartRecords ReadPlanPartRecords(const Ckx2dparts& part)
{
    // A part without an object returns with found false and the other fields at their defaults, so
    // callers should test found before relying on the rest.
    PlanPartRecords records;
    records.id = part.objectId();
    records.found = !records.id.IsNull();
    if (!records.found)
        return records;
    // By the part name, not the block name: a piece drawn from a material drawing is an
    // anonymous block whose part name its KX_ELEMENT gives.
    if (auto reference = part.openReference())
        records.partType = KxComn_GetRootType(records.id, reference.get()) == 1 ? 1 : 0;
    const host::StringList rotate3d = ReadPlacementRecord(records.id, kRotate3dApp);
    const host::StringList seikiko = ReadPlacementRecord(records.id, kRotate3dSeikikoApp);
    records.rotation = EffectiveRotationRecord(rotate3d, seikiko);
    // The flag is the eighth string; a shorter record, or one whose eighth string is no number,
    // leaves it 0, which selects the corrected placement in PlaceAirTerminal.
    if (records.rotation.size() >= 8)
        records.terminalFlag = static_cast<int>(RecordNumber(records.rotation[7]).value_or(0));
    const host::StringList planConnect = ReadPlacementRecord(records.id, kPlanConnectDuctApp);
    // A record of fewer than seven strings leaves planConnect unset, and PlaceAirTerminal must not
    // be called then.
    if (planConnect.size() >= 7)
        records.planConnect = ReadPlanConnectDuct(planConnect);
    records.zDirection = ReadZDir3d(ReadPlacementRecord(records.id, kZDir3dApp));
    records.rotate2d = ReadRotate2d(ReadPlacementRecord(records.id, kRotate2dApp));
    records.connect3dAngle = ReadConnect3dPlanAngle(ReadPlacementRecord(records.id, kConnect3dApp));
    // Kept as raw strings: PlaceAirTerminal asks only whether this list is empty and leaves out
    // its tilt when it is not.
    records.slope3d = ReadPlacementRecord(records.id, kSlope3dApp);
    records.center3d = ReadPlacementRecord(records.id, kCenter3dApp);
    records.sp3d = ReadPlacementRecord(records.id, kSp3dApp);
    records.offset3d = ReadPlacementRecord(records.id, kOffset3dApp);
    return records;
}

bool Ensure3dLayer(C3dPartContext& context, const std::wstring& name, bool createOff)
{
    if (context.database == nullptr)
        return false;
    // An existing layer is accepted as it stands; createOff affects only a layer made here.
    if (TargetHasLayer(*context.database, name))
        return true;
    auto table = host::OpenForWrite<host::LayerTable>(context.database->LayerTableId());
    if (!table)
        return false;
    auto layer = std::make_unique<host::LayerRecord>(name);
    (void)layer->SetOff(createOff && !ShowDisp3dKeepsLayerOn());
    return static_cast<bool>(table->Add(std::move(layer)));
}

// A missing layer, an empty name or no database all count as not frozen.
bool IsTargetLayerFrozen(const C3dPartContext& context, const std::wstring& name)
{
    if (context.database == nullptr || name.empty())
        return false;
    auto layer = LayerRecordByName(name, host::OpenMode::Read, *context.database);
    return layer && layer->IsFrozen();
}

// Layer and insulation drop are set while the reference is still owned here; the append takes
// ownership, so the colour is set afterwards through the id. On a failed append lastResult keeps
// its earlier value, though the pending block name is already cleared.
bool Append3dReference(C3dPartContext& context, std::unique_ptr<host::BlockReference> reference,
                       const std::wstring& planLayer, const std::wstring& planHandle)
{
    if (context.database == nullptr || reference == nullptr)
        return false;
    const Mode& mode = ModeState();
    (void)reference->SetLayer(Finished3dReferenceLayer(context, planLayer));
    if (mode.conversionMode != 0 && mode.insulationPass != 0) {
        Ckx2dparts plan(context.database, planHandle);
        const double s = InsulationAllowance();
        // Only an allowance strictly between 0.5 and 1000 moves the part, and by half of it: 50
        // lowers the reference by 25. A plan part that cannot be loaded is appended at its
        // original height.
        if (plan.load() && DropsByInsulation(plan) && s > 0.5 && s < 1000)
            (void)reference->SetPosition(reference->Position() - host::Vector3d(0, 0, s / 2));
    }
    context.blockName.clear();  // appends go to model space
    // The reference is the entity appended last to model space: its id is taken as the append
    // gives it, not by listing the whole of model space for every part of a rebuild.
    host::ObjectId appended;
    if (!AppendToBuildTarget(context, std::move(reference), nullptr, &appended))
        return false;
    context.lastResult = appended;
    // Only indexes 1 to 255 are real colours; 0 and 256 stand for ByBlock and ByLayer, so such
    // values leave the reference's colour alone.
    const int hoonColour = CurrentInsulationLook().colourIndex;
    if ((mode.conversionMode == 1 || mode.conversionMode == 2) && mode.insulationPass != 0 &&
        hoonColour >= 1 && hoonColour <= 255)
        if (auto appended = host::OpenForWrite<host::Entity>(context.lastResult))
            (void)appended->SetColorIndex(hoonColour);
    return true;
}

// Works from the outside in: the references go first, then the definition's content, then the
// definition itself, so no reference is left pointing to an erased block.
void EraseBuilt3dBlock(C3dPartContext& context, const std::wstring& handle)
{
    if (context.database == nullptr)
        return;
    const std::wstring name = Part3dNamesOf(handle, L"").block;
    (void)Erase3dBlockReferences(context, name);
    auto block = blockRecordByName(*context.database, name, host::OpenMode::Write);
    if (!block)
        return;
    // Catches the references the definition still lists after the call above.
    for (host::ObjectId id : block->BlockReferenceIds())
        if (auto reference = host::OpenForWrite<host::Entity>(id))
            (void)reference->Erase();
    const host::ObjectId id = block->Id();
    // The write open must end here because the definition is opened for writing again below; the
    // id is taken beforehand, as the record cannot be asked once closed.
    block.Close();
    EmptyBlockDefinition(context, id);
    if (auto erased = blockRecordByName(*context.database, name, host::OpenMode::Write))
        (void)erased->Erase();
}

// False means only that no separate 3D document is open. A copy that does not exist, or is kept
// because it still has references, also answers true.
bool Erase3dCopyWithoutReferences(C3dPartContext& context, const std::wstring& blockName)
{
    host::Document* separate = OpenSeparate3dDocument();
    if (separate == nullptr)
        return false;
    host::DocumentManager& documents = host::DocumentManager::Get();
    host::Document* plan = context.database != nullptr ? documents.Of(*context.database) : nullptr;
    if (plan == nullptr)
        plan = documents.Current();
    // When the plan drawing is itself the 3D document there is no second copy to erase.
    if (plan == nullptr || plan == separate)
        return true;
    // The copy lives in another document, which must be locked before it is written. The lock is
    // declared before the opened record, so the record closes first on return.
    const host::DocumentLock lock(*separate);
    auto copy = blockRecordByName(separate->GetDatabase(), CopyBlockName(blockName, *plan),
                                  host::OpenMode::Write);
    if (copy && !copy->HasReferences())
        (void)copy->Erase();
    return true;
}

}  // namespace kx3d
