// Starting a placement drag: the part built for the placement type, styled with the palette's
// layer, colour and linetype, dragged with the palette receiving the drag messages, and the
// tidying up afterwards; and the line properties the engine sets on placed parts.
#include "tarvo/equipment/palette/kiki_placement_drag.h"

#include "hostutil/drag/drag.h"
#include "hostutil/entities.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/equipment/palette/kiki_selection_scope.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/folder_routines.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/common/routines/explode_hatches.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_fitting_code_block.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_part_builders.h"
#include "tarvo/equipment/palette/kiki_part_entity.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_riser_centre_menu.h"
#include "tarvo/equipment/palette/kiki_through_hole_mode.h"
#include "tarvo/equipment/palette/kiki_values.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

namespace ids = tarvo::equipment::kiki;
namespace ctl = tarvo::duct::controls;
using tarvo::equipment::KikiPlacement;

constexpr wchar_t kDragPrompt[] = L"部品配置位置";
constexpr wchar_t kHeightOptionKey[] = L"FL";
constexpr wchar_t kHeightOptionText[] = L"高さ選択(FL)";
constexpr int kSectionDocumentRole = 2;
constexpr int kPlacementBatchMoveType = 7;
constexpr wchar_t kLayerLockedMessage[] = L"\n画層 %s がﾛｯｸされています、確認してください。";

// Deletes the "\temp" folder below the system folder, when that folder is set.
void DeleteSystemTemp()
{
    std::wstring system;
    if (!KxComn_GetSystemPath(system))
        return;
    (void)KxceComn_DeleteFolder(host::NormalizePath(system + L"\\temp"));
}

// The off and frozen states of a layer, so that they can be given back.
struct LayerState {
    std::wstring name;
    // off and frozen mean something only when found is true; a layer that could not be read stays
    // all false and RestoreLayer passes it over.
    bool found = false, off = false, frozen = false;
};

// Turns the layer on and thaws it, returning the state it had before. A missing layer is not
// created.
LayerState ShowLayer(host::Database& db, const std::wstring& name)
{
    LayerState state{name};
    auto table = host::OpenForRead<host::SymbolTable>(db.LayerTableId());
    if (!table)
        return state;
    const auto id = table->GetId(name);
    table = {};
    if (!id)
        return state;
    auto layer = host::OpenForWrite<host::LayerRecord>(*id);
    if (!layer)
        return state;
    state.found = true;
    state.off = layer->IsOff();
    state.frozen = layer->IsFrozen();
    if (state.off)
        (void)layer->SetOff(false);
    if (state.frozen)
        (void)layer->SetFrozen(false);
    return state;
}

void RestoreLayer(host::Database& db, const LayerState& state)
{
    // A layer that was on and thawed was not changed by ShowLayer, so there is nothing to give
    // back.
    if (!state.found || (!state.off && !state.frozen))
        return;
    auto table = host::OpenForRead<host::SymbolTable>(db.LayerTableId());
    if (!table)
        return;
    const auto id = table->GetId(state.name);
    table = {};
    if (!id)
        return;
    if (auto layer = host::OpenForWrite<host::LayerRecord>(*id)) {
        (void)layer->SetOff(state.off);
        (void)layer->SetFrozen(state.frozen);
    }
}

// The entity of the placement type; null when the type has no builder or the builder fails.
std::unique_ptr<host::Entity> BuildForType(CKikiDlg& palette, int type)
{
    std::unique_ptr<host::Entity> entity;
    // Stays -1 for a type without a case, such as 3, which then ends as null like a failed
    // builder.
    int built = -1;
    switch (type) {
        case 0:
            built = KikiDlg_MakePartEntity(palette, entity, palette.m_mode);
            break;
        case 1:
            built = BuildFromExistingPart(palette, entity, 0);
            break;
        case 2:
            built = BuildRouteRiserPart(palette, entity);
            break;
        case 5:
            built = BuildPartBlockForView(palette, entity, L"KK");
            break;
        case 6:
            built = KikiDlg_MakeFittingCodeBlock(palette, entity);
            palette.m_contactKind = 22;
            break;
        case 7:
            built = BuildFromExistingPart(palette, entity, 2);
            break;
        case 8:
            // This builder hands back a bare pointer; the unique_ptr takes it over, and null
            // counts as failure.
            entity.reset(MakeRackSectionInsert(palette));
            built = entity ? 0 : -1;
            break;
        case 10:
            built = BuildFlexibleRiserPart(palette, entity);
            break;
        default:
            break;
    }
    // Drops anything a failing builder left behind, so callers need to test only for null.
    if (built != 0)
        entity.reset();
    return entity;
}

// The palette's layer check: true, with the layer message, when the layer is locked (the layer
// check itself says nothing).
bool TargetLayerLocked(const std::wstring& layer)
{
    if (layer.empty() || KxceComn_CheckLayerLock(layer.c_str(), false) != 1)
        return false;
    host::Print(host::Format(kLayerLockedMessage, layer));
    return true;
}

}  // namespace

// Runs the whole drag before returning. False means it did not begin: no document, a locked layer
// or no entity built. True means the drag ran, even if the user cancelled it, and only then is
// *result written with what Dynamic returned.
bool CKikiDlg::StartPlacementDrag(int type, host::Window* source, int* result)
{
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr)
        return false;
    host::DocumentLock lock(*document);
    m_handlers.placedParts.clear();
    m_handlers.pendingButton.clear();
    if (TargetLayerLocked(m_layer)) {
        tarvo::equipment::CloseKikiPalette();
        return false;
    }
    DeleteSystemTemp();
    CDrag drag;
    // Points at a local object, so m_drag is valid only during this call; AppendNextPreview tests
    // it before use.
    m_drag = &drag;
    // However the drag ends (placed, cancelled or failed), no preview and no preview block stays
    // behind, and the palette no longer points at the drag.
    struct PreviewsGone {
        CDrag& drag;
        CDrag*& current;
        // previewsGone is declared after drag and so destroyed before it: RemoveAll still works on
        // a live drag, and it does so under the document lock.
        ~PreviewsGone()
        {
            drag.RemoveAll(1);
            current = nullptr;
        }
    } const previewsGone{drag, m_drag};
    // Kept so that AppendNextPreview can build the same type again while the drag runs.
    m_work.placementType = type;
    m_work.sourcePalette = source != nullptr ? source : m_work.sourcePalette;
    (void)ComputeScaleFactor();
    std::unique_ptr<host::Entity> entity = BuildForType(*this, type);
    if (!entity) {
        // Cleared here so that closing the palette does not find a drag still current; the guard
        // would do it only on return.
        m_drag = nullptr;
        tarvo::equipment::CloseKikiPalette();
        return false;
    }
    RecordPartSize(*entity);
    // The folder of the part's drawing: C:\parts\fan\f1.dwg gives C:\parts\fan, and a name without
    // a backslash gives an empty folder.
    const std::size_t folderEnd = m_partRecord.drawing.rfind(L'\\');
    tarvo::equipment::ReadAirTerminalMode(
        folderEnd == std::wstring::npos ? std::wstring() : m_partRecord.drawing.substr(0, folderEnd),
        host::EqualCaseless(tarvo::ReadOption(L"KIKI_SEIKIKO"), L"ON"), m_update.airTerminal);
    if (m_update.airTerminal.on)
        tarvo::equipment::TakeArrowSettings(KikiPlacement().variablePart, m_update.airTerminal);
    m_update.throughHole = tarvo::equipment::ThroughHoleMode(m_mode);
    StylePreview(*entity);
    auto* reference = host::Cast<host::BlockReference>(entity.get());
    if (reference != nullptr)
        WritePreviewFigure(*reference, KikiPlacement().previewList);
    BuildViewList();
    ctl::Enable(Item(ids::kViewButton), false);
    m_view = m_prevView = KikiPlacement().currentViewNumber;
    // Modes 0, 4 and 5 place equipment, copies and variable equipment; in the others these two
    // buttons are switched off.
    if (m_mode != 0 && m_mode != 4 && m_mode != 5) {
        ctl::Enable(Item(ids::kPlaceButton), false);
        ctl::Enable(Item(ids::kEachButton), false);
    }
    (void)drag.Append(entity.release());
    // The method is remembered by its text, not its index. An empty or unknown text matches
    // nothing, and no method is set here.
    for (int i = 0; i < static_cast<int>(std::size(tarvo::equipment::kPlacementMethods)); ++i)
        if (!KikiPlacement().rememberedMethod.empty() &&
            KikiPlacement().rememberedMethod == tarvo::equipment::kPlacementMethods[i])
            SetPlacementMethod(i);
    // The batch move lays its parts out by the counts, pitches and angles it was given; the
    // method chosen above starts from one part without a pitch.
    if (type == kPlacementBatchMoveType) {
        // Counts below 1 are raised to 1, so a saved 0 still lays out one part in that direction,
        // while pitches and angles are taken as saved.
        m_countFront = std::max(1, m_handlers.savedCountFront);
        m_countDepth = std::max(1, m_handlers.savedCountDepth);
        m_pitchFront = m_handlers.savedPitchFront;
        m_pitchDepth = m_handlers.savedPitchDepth;
        m_angle = m_handlers.savedAngle;
        m_pickedAngle = m_handlers.savedPickedAngle;
        (void)TransferData(false);
    }
    drag.DistEnabled(1, 15.0, KikiPlacement().readoutMode, KikiPlacement().readoutStep,
                     KikiPlacement().readoutDistance, 0, nullptr, 1);
    if (!KikiPlacement().systemMode)
        drag.AddOption(kHeightOptionKey, kHeightOptionText);
    // May install a command menu hook that carries this palette's pointer; it is taken off again
    // after the drag.
    OfferRiserCentre();
    host::Database& db = document->GetDatabase();
    const LayerState mainte = ShowLayer(db, KXMAINTE_LAYER);
    const LayerState others = ShowLayer(db, KXOTHERS_LAYER);
    // The program's quick selection is set aside while equipment is placed.
    const bool quickSelection =
        (m_mode == 0 || m_mode == 4 || m_mode == 5) && tarvo::CurrentSelectionData() != nullptr;
    int dragged = 0;
    {
        const tarvo::equipment::SelectionSetAside setAside(quickSelection);
        m_work.selectionSetAside = quickSelection;
        // Does not return until the drag ends; m_drag stays set meanwhile, which is what lets
        // AppendNextPreview add further previews.
        dragged = drag.Dynamic(this, kDragPrompt);
        m_work.selectionSetAside = false;
    }
    if (result != nullptr)
        *result = dragged;
    RestoreLayer(db, mainte);
    RestoreLayer(db, others);
    m_drag = nullptr;
    // The window may already be gone by the time the drag ends, so its existence is tested before
    // closing it.
    if (Handle().Exists() && !m_handlers.staysOpen)
        tarvo::equipment::CloseKikiPalette();
    KikiPlacement().continuationText.clear();
    // The hook was given this palette's pointer, so it must not stay installed past the drag.
    SetCmdMenuHook(nullptr, nullptr, nullptr);
    if (tarvo::bar::MainBarPort* bar = tarvo::bar::ExistingMainBar())
        bar->ShowEquipmentPitches(m_pitchFront, m_pitchDepth, m_offset);
    DeleteSystemTemp();
    return true;
}

void CKikiDlg::StylePreview(host::Entity& entity)
{
    (void)ResolveLayerColor(m_colourRgb, m_colourIndex);
    // Members come first: PrepareMembers compares their layers with the one the reference has now.
    // With the palette's layer already set on the reference, members on its old layer would no
    // longer match and would keep their layer and colour. Mode 6 passes no linetype, so ByBlock
    // members stay ByBlock.
    if (auto* reference = host::Cast<host::BlockReference>(&entity))
        PreparePartMembers(*reference, m_layer, m_colourIndex,
                           m_mode == 6 ? std::wstring() : m_linetype, false);
    AddLayerChoice(m_layer);
    if (!m_layer.empty())
        (void)ApiComn_SetLayer(&entity, m_layer.c_str());
    (void)ApiComn_SetColor(&entity, host::WtoI(m_colourIndex));
    (void)KikiDlg_SetPartLinetype(entity, m_linetype);
}

// Builds one more entity of the running drag's type. The angle kept by the drag update is in
// degrees, so 90 becomes pi/2 for SetRotationRad. False when no drag runs, nothing was built or
// the drag refused the entity.
bool CKikiDlg::AppendNextPreview()
{
    if (m_drag == nullptr)
        return false;
    std::unique_ptr<host::Entity> entity = BuildForType(*this, m_work.placementType);
    if (!entity)
        return false;
    StylePreview(*entity);
    // The next preview starts where the last one followed the cursor, not at the origin.
    if (m_update.styled)
        if (auto* reference = host::Cast<host::BlockReference>(entity.get())) {
            (void)reference->SetScaleFactors(
                host::Scale3d(m_update.lastScale, m_update.lastScale, m_update.lastScale));
            (void)reference->SetRotationRad(m_update.lastAngle * std::numbers::pi / 180.0);
            (void)reference->SetPosition(m_update.lastPosition);
        }
    // On 0 the unique_ptr still owns the entity and deletes it; ownership is given up only after
    // the drag took it.
    if (m_drag->Append(entity.get()) == 0)
        return false;
    (void)entity.release();  // the drag owns it now
    return true;
}

void CKikiDlg::RecordPartSize(const host::Entity& entity)
{
    host::Extents3d extents;
    const auto* reference = host::Cast<host::BlockReference>(&entity);
    if (reference == nullptr)
        return;
    (void)KxComn_getBlockRefGeomExtents(reference, extents, host::Matrix3d::Identity(), 0);
    // Without valid extents, or for anything but a block reference, the sizes from before stay.
    if (!extents.IsValid())
        return;
    // Extents from -300.0002 to 300.0002 give 600.0004, recorded as 600.
    const double width =
        tarvo::equipment::RoundedToThousandths(std::fabs(extents.Max().x - extents.Min().x));
    const double depth =
        tarvo::equipment::RoundedToThousandths(std::fabs(extents.Max().y - extents.Min().y));
    m_handlers.width = {width, width};
    m_handlers.depth = {depth, depth};
}

void CKikiDlg::OfferRiserCentre()
{
    // Reset before the early returns, so a riser chosen in an earlier drag does not carry over. -1
    // stays when no riser-centre entry is offered; the 0 set below means it is on offer.
    m_work.riserCentreState = -1;
    m_work.chosenRiser = {};
    if (m_mode != 1 && m_mode != 2 && m_mode != 6)
        return;
    if (host::StartsWithCaseless(m_work.blockNameText, L"RBL"))
        return;
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) == kSectionDocumentRole)
        return;
    if (!host::StartsWithCaseless(tarvo::ReadOption(L"PVERT"), L"ON")) {
        // A pipe-side part without the riser-centre entry offers its shape and sizes instead.
        if (m_mode == 1)
            SetCmdMenuHook(&BuildShapeSizeMenu, &OnRiserCentreMenu, this);
        return;
    }
    m_work.riserCentreState = 0;
    SetCmdMenuHook(&BuildRiserCentreMenu, &OnRiserCentreMenu, this);
}

int KikiDlg_SetPartLinetype(host::Entity& entity, const std::wstring& linetype)
{
    std::wstring system;
    // Checked first, so a missing system folder gives -1 even for an empty linetype.
    if (!KxComn_GetSystemPath(system))
        return -1;
    if (linetype.empty())
        return 0;
    host::Database* db = host::WorkingDatabase();
    if (db != nullptr) {
        bool present = false;
        if (auto table = host::OpenForRead<host::SymbolTable>(db->LinetypeTableId()))
            present = table->Has(linetype);
        // Loaded only when the drawing lacks it: from KikiLineTable.lin if that file exists,
        // otherwise from Kxce.lin. The table was closed at the end of the if above, before the
        // load adds to it.
        if (!present) {
            std::wstring file = system + L"\\KikiLineTable.lin";
            if (!host::PathExists(host::NormalizePath(file)))
                file = system + L"\\Kxce.lin";
            (void)db->LoadLinetypes(linetype, host::NormalizePath(file));
        }
    }
    if (host::Cast<host::BlockReference>(&entity) != nullptr)
        (void)entity.SetLinetype(linetype);
    return 0;
}

host::ObjectId AddPartExplodingHatches(host::Entity* entity, host::ObjectId* id)
{
    host::ObjectId added;
    if (entity == nullptr)
        return added;
    if (auto* reference = host::Cast<host::BlockReference>(entity))
        (void)ExplodeHatchesInDefinition(reference->BlockRecordId());
    // On failure the caller gets a null id and *id is left as it was.
    if (KxComn_addEntity(entity, &added) != 0)
        return {};
    if (id != nullptr)
        *id = added;
    return added;
}

void SetPartProperties(host::ObjectId part, const std::wstring& layer, const std::wstring& linetype,
                       host::LineWeight weight, int colourIndex)
{
    // Changes only this entity. For a block reference, members show the new colour, linetype and
    // weight where they are set ByBlock.
    auto entity = host::OpenForWrite<host::Entity>(part);
    if (!entity)
        return;
    (void)entity->SetColorIndex(colourIndex);
    (void)entity->SetLayer(layer);
    (void)entity->SetLinetype(linetype);
    (void)entity->SetLineWeight(weight);
}

void SetNestedPartProperties(host::ObjectId part, const std::wstring& layer,
                             const std::wstring& linetype, host::LineWeight weight, int colourIndex)
{
    // Ids are gathered first and written later: the reference and its definition are open for
    // reading only inside the braces, and are released before SetPartProperties opens anything for
    // writing. One level is covered; references inside nested ones are not.
    host::ObjectIdList nested;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        // If the definition cannot be opened the list stays empty and the part alone is set; an
        // unreadable part ends the method with nothing set.
        if (block)
            for (const host::ObjectId id : block->EntityIds())
                if (auto entity = host::OpenForRead<host::BlockReference>(id))
                    nested.push_back(id);
    }
    for (const host::ObjectId id : nested)
        SetPartProperties(id, layer, linetype, weight, colourIndex);
    SetPartProperties(part, layer, linetype, weight, colourIndex);
}
