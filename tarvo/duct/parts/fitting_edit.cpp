// The fitting edit: choosing the fitting, the parts dialog on it, and the rebuild that puts a new
// block under the fitting's own id so that its records, groups and the handles others keep of
// it stay right.
#include "tarvo/duct/parts/fitting_edit.h"

#include "tarvo/annotation/part_picks.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/pick_first.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/core/flex_duct_part.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/fitting_block.h"
#include "tarvo/duct/parts/para_strings.h"
#include "tarvo/duct/parts/parts_dialog.h"
#include "tarvo/duct/parts/route_insertion.h"
#include "tarvo/duct/piece/piece_rebuild.h"

#include "hostutil/blocks.h"
#include "hostutil/commands.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_replacement.h"

#include "host/base/numbers.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"
#include "host/editor/sysvars.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>

namespace tarvo::duct {
namespace {

constexpr int kPicked = 5100;
constexpr int kDuctRouteKind = 2;
constexpr int kRoutePieceClass = 1;  // RT

// The position a rebuild moves the new fitting to; set only while DuctFitting_RebuildAt runs.
std::optional<host::Point3d>& PendingFittingPosition()
{
    static std::optional<host::Point3d> position;
    return position;
}
constexpr wchar_t kHopperCode[] = L"LJD110";

bool HasParaList(host::ObjectId id)
{
    return hostutil::HasXData(id, kDuctParaRecordApp);
}

// Asks until an object with a parameter list is picked or the user gives up (null).
host::ObjectId PickedFitting()
{
    for (;;) {
        host::ObjectId picked;
        host::Point3d at;
        if (PickEntityWithPrompt(picked, at, nullptr) != kPicked)
            return {};
        (void)host::Redraw(picked, static_cast<int>(host::RedrawMode::Unhighlight));
        if (HasParaList(picked))
            return picked;
    }
}

void KeepHopperItems(host::ObjectId fitting, DuctPartState& state)
{
    host::StringList list;
    (void)ReadDuctParaRecord(fitting, list);
    for (std::size_t i = 0; i < kSavedHopperKeys.size(); ++i) {
        const std::wstring_view key = kSavedHopperKeys[i];
        const auto found = FindParaItem(list, key, KeyCase::Ignored);
        state.savedHopperItems[i] = found ? list[*found].substr(key.size()) : std::wstring();
    }
}

// The route pieces (class RT) of the fitting's first duct route group that touch it; read before
// the new block replaces the old one, whose connection points the pieces meet.
host::ObjectIdList JoinedRoutePieces(host::ObjectId fitting)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(fitting, count, groups, names, kinds, kDuctRouteKind, 0);
    host::ObjectIdList pieces;
    if (!groups.empty())
        (void)RootComn_GetConnectBlock3(groups.front(), fitting, pieces, nullptr,
                                        kRoutePieceClass, kDuctRouteKind);
    return pieces;
}

void GiveLineStyle(host::ObjectId entity, const kxcomn::route::LineStyle& style)
{
    auto opened = host::OpenForWrite<host::Entity>(entity);
    if (!opened)
        return;
    (void)opened->SetLayer(style.layer);
    (void)opened->SetLinetype(style.linetype);
    (void)opened->SetLineWeight(static_cast<host::LineWeight>(style.lineWeight));
    (void)opened->SetColorIndex(style.colour);
}

// Each joined piece rebuilt against the rebuilt fitting, in the style it had; the new pieces are
// told to the 3D view.
void RebuildJoinedPieces(host::ObjectId fitting, const host::ObjectIdList& pieces)
{
    for (const host::ObjectId piece : pieces) {
        const std::optional<kxcomn::route::LineStyle> style = kxcomn::route::ReadLineStyle(piece);
        host::ObjectIdList rebuilt;
        if (RuleComn_rootReplace(&DuctCore_RebuildPieceAlongLine, piece, fitting, rebuilt, nullptr,
                                 kDuctRouteKind, false, true, false) != 0)
            continue;
        if (style)
            for (const host::ObjectId made : rebuilt)
                GiveLineStyle(made, *style);
        KxceComn_Draw3DList(rebuilt, kDuctRouteKind, 1);
    }
}

// What the rebuild takes over from the old reference.
struct OldPlacement {
    std::wstring blockName;
    host::Point3d position;
    double rotationRad = 0.0;
    std::wstring layer;
    std::wstring linetype;
    host::LineWeight lineWeight{};
    int colour = 0;
};

bool ReadPlacement(host::ObjectId fitting, OldPlacement& out)
{
    auto reference = host::OpenForRead<host::BlockReference>(fitting);
    if (!reference)
        return false;
    out.blockName = PartNameOf(fitting);
    out.position = reference->Position();
    out.rotationRad = reference->RotationRad();
    out.layer = reference->Layer();
    out.linetype = reference->Linetype();
    out.lineWeight = reference->GetLineWeight();
    out.colour = reference->ColorIndex();
    return !out.blockName.empty();
}

std::unique_ptr<host::BlockReference> NewReference(host::ObjectId block, const OldPlacement& old)
{
    auto reference = std::make_unique<host::BlockReference>(old.position, block);
    (void)reference->SetRotationRad(old.rotationRad);
    (void)reference->SetLayer(old.layer);
    (void)reference->SetLinetype(old.linetype);
    (void)reference->SetLineWeight(old.lineWeight);
    (void)reference->SetColorIndex(old.colour);
    return reference;
}

bool HandOver(host::ObjectId fitting, std::unique_ptr<host::BlockReference> next)
{
    auto old = host::OpenForWrite<host::BlockReference>(fitting);
    return old && old->HandOverTo(std::move(next)) == host::Status::Ok;
}

void SendReconstruction()
{
    const bool busy = host::GetVarInt(L"CMDACTIVE") != 0;
    (void)ApiComn_sendCommand(L"KX_DUCT_RECONST", busy, true, false);
}

// The dialog on the fitting; true when it was closed with "OK".
bool EditedInDialog(host::ObjectId fitting)
{
    host::ScopedResourceModule resources(ResourceModule());
    CDuctParts dialog(&host::MainFrame());
    dialog.SetFitting(fitting);
    if (dialog.DoModal() != host::kIdOk || dialog.ResultKind() != CDuctParts::kEditAccepted)
        return false;
    PartState().representationType = dialog.RepresentationType();
    return true;
}

}  // namespace

int RebuildEditedFitting(host::ObjectId fitting, host::ObjectIdList* joinedPieces)
{
    DuctPartState& state = PartState();
    host::Database* db = host::WorkingDatabase();
    OldPlacement old;
    if (db == nullptr || state.sizeTable.empty() || state.programCode.empty() ||
        !ReadPlacement(fitting, old))
        return 1;
    const std::wstring code = state.programCode;
    if (host::EqualCaseless(code, kHopperCode))
        KeepHopperItems(fitting, state);
    const std::wstring given = old.blockName.substr(0, old.blockName.find(L'-'));
    const std::wstring name = NewFittingBlockName(code, given.c_str());
    const host::ObjectId block = name.empty() ? host::ObjectId() : AddFittingBlock(*db, name, code);
    if (block.IsNull()) {
        state.savedHopperItems.fill(std::wstring());
        return 1;
    }
    // The list of the old fitting, read while its items are still those it was placed with.
    host::StringList items;
    (void)DuctParts_GetArmAngles(items, fitting, old.rotationRad * 180.0 / std::numbers::pi,
                                 nullptr);
    state.savedHopperItems.fill(std::wstring());
    if (joinedPieces != nullptr)
        *joinedPieces = JoinedRoutePieces(fitting);
    if (!HandOver(fitting, NewReference(block, old))) {
        (void)ApiComn_BlockErase(name.c_str());
        return 1;
    }
    if (!items.empty())
        (void)StoreDuctParaRecord(fitting, items);
    // Erasing keeps a block another reference still uses.
    (void)ApiComn_BlockErase(old.blockName.c_str());
    return 0;
}

void RunDuctFittingEditCommand()
{
    // The command always asks for its fitting, whatever was selected before it.
    ClearImpliedSelection();
    const host::ObjectId fitting = PickedFitting();
    if (fitting.IsNull())
        return;
    const std::wstring partName = CAttributeData().GetValueAttID(fitting, L"SPNM");
    if (partName.empty() || !IsPartNameInsideLibrary(partName))
        return;
    if (IsFlexibleDuctPart(fitting) == 1) {
        host::Print(LoadText(res::kPickDuct));
        return;
    }
    DuctPartState& state = PartState();
    // A size file the dialog cannot read must not leave an earlier part's sizes to be drawn.
    state.sizeTable.clear();
    if (EditedInDialog(fitting)) {
        if (GetLinkKindById(fitting) != 0)
            (void)DuctFitting_Rebuild(fitting);
        else
            (void)DuctFitting_UpdateParaList(fitting);
        // A fitting whose new block could not be made stays as it was; the routes are still
        // reconstructed, as after any edit.
        SendReconstruction();
    }
    state.sizeTable.clear();
}

int DuctFitting_Rebuild(host::ObjectId fitting)
{
    host::ObjectIdList joined;
    if (RebuildEditedFitting(fitting, &joined) != 0)
        return 1;
    DuctFitting_TakeReferenceLayer(fitting);
    // The fitting goes to its new place before the pieces are rebuilt against it.
    if (const std::optional<host::Point3d>& at = PendingFittingPosition(); at) {
        if (auto reference = host::OpenForWrite<host::BlockReference>(fitting))
            (void)reference->SetPosition(*at);
    }
    RebuildJoinedPieces(fitting, joined);
    return 0;
}

int DuctFitting_RebuildAt(host::ObjectId& fitting, std::optional<host::Point3d> at)
{
    PendingFittingPosition() = at;
    const int result = DuctFitting_Rebuild(fitting);
    PendingFittingPosition().reset();
    return result;
}

int DuctFitting_UpdateParaList(host::ObjectId fitting)
{
    double rotationRad = 0.0;
    if (auto reference = host::OpenForRead<host::BlockReference>(fitting))
        rotationRad = reference->RotationRad();
    host::StringList items;
    (void)DuctParts_GetArmAngles(items, fitting, rotationRad * 180.0 / std::numbers::pi, nullptr);
    if (!items.empty())
        (void)StoreDuctParaRecord(fitting, items);
    return 0;
}

void DuctFitting_LeaveRouteGroups(host::ObjectId entity)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(entity, count, groups, names, kinds, 2, 0);
    for (const host::ObjectId group : groups)
        (void)RootComn_DelGroupMember(group, entity);
}

void DuctFitting_TakeReferenceLayer(host::ObjectId reference)
{
    std::wstring layer;
    if (auto opened = host::OpenForRead<host::BlockReference>(reference))
        layer = opened->Layer();
    else
        return;
    (void)DuctFitting_SetBlockLayerColour(reference, layer, -1);
}

int DuctFitting_SetBlockLayerColour(host::ObjectId reference, const std::wstring& layer,
                                    int colour)
{
    host::ObjectId block;
    if (auto opened = host::OpenForRead<host::BlockReference>(reference))
        block = opened->BlockRecordId();
    else
        return -1;
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    if (!record)
        return -1;
    const auto on = [](const std::wstring& entityLayer,
                       std::initializer_list<const std::wstring*> layers) {
        for (const std::wstring* name : layers)
            if (host::EqualCaseless(entityLayer, *name))
                return true;
        return false;
    };
    for (const host::ObjectId id : record->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        const std::wstring current = entity->Layer();
        if (on(current, {&KXHIDE_LAYER, &KXCONECT_LAYER, &KXLENGTH_LAYER, &KXBASIS_LAYER,
                         &KXSERVICESPACE_LAYER, &KXSNAP_LAYER, &KXSUBHIDE_LAYER,
                         &KXCENTERLINE_LAYER, &KXANNOSIZE_LAYER, &KXANNOFL_LAYER,
                         &KXARRANGE_LAYER, &KXANNOVARIOUS_LAYER})) {
            if (colour >= 0 &&
                on(current, {&KXHIDE_LAYER, &KXCONECT_LAYER, &KXSNAP_LAYER, &KXARRANGE_LAYER}))
                (void)entity->SetColorIndex(colour);
            continue;
        }
        if (colour >= 0)
            (void)entity->SetColorIndex(colour);
        if (!layer.empty() && !on(current, {&KXANNO_LAYER, &KXUNDRAW_LAYER, &KXSLENDER_LAYER,
                                            &KXPRIMARY_LAYER, &KXSHELTER_LAYER, &STANDPIPE_LAYER}))
            (void)entity->SetLayer(layer);
    }
    return 0;
}

}  // namespace tarvo::duct
