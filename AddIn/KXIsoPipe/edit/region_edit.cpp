/*
 * Runs a region stretch in two ways that share their preparation. StretchCommand feeds STRETCH as
 * tokens and finishes before it returns; EditCommand queues the same input, parks the record in
 * Iso().pendingEdit and returns, and the callbacks for the end of STRETCH lead to
 * FinishPendingEdit. PrepareRegionEdit fills the record, and then either RebuildBlocks followed by
 * Reannotate, or Abandon, works from it. Hidden entities and exploded pieces are remembered by
 * handle. The drafting modes and the length layer are changed before the stretch and have to be
 * put back afterwards, also on a cancel.
 */
#include "AddIn/KXIsoPipe/edit/region_edit.h"

#include "AddIn/KXIsoPipe/app/edit_record.h"
#include "AddIn/KXIsoPipe/app/iso_state.h"
#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/commands/creation_commands.h"
#include "AddIn/KXIsoPipe/shared/area_drag.h"
#include "AddIn/KXIsoPipe/shared/attribute_value.h"
#include "AddIn/KXIsoPipe/shared/handle_text.h"
#include "AddIn/KXIsoPipe/shared/part_kind.h"
#include "hostutil/command_state.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/entities.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

#include <cwchar>

namespace kxisopipe {

namespace {

constexpr double kMarkerTolerance = 0.1;
constexpr wchar_t kMarkerLayer[] = L"0";

// Handles are read as hexadecimal: "2F" is 47. Empty text, no working drawing or an unknown handle
// gives a null id.
host::ObjectId IdOfHandle(const std::wstring& text)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || text.empty())
        return {};
    const std::uint64_t value = std::wcstoull(text.c_str(), nullptr, 16);
    return db->IdFromHandle(host::Handle(value)).ValueOr(host::ObjectId{});
}

// The object the part's record names, hidden; false when it does not resolve or open.
bool HideLinked(host::ObjectId part, const wchar_t* app, host::StringList& hidden)
{
    host::StringList record;
    if (ApiComn_extractAttributesArrayID(part, app, &record, false) != 0 || record.empty())
        return false;
    const host::ObjectId linked = IdOfHandle(record.front());
    auto entity = host::OpenForWrite<host::Entity>(linked);
    if (!entity)
        return false;
    (void)entity->SetVisible(false);
    // Noted after the hiding has succeeded, so the list names just the entities this edit hid and
    // ShowOrErase leaves others alone.
    hidden.push_back(record.front());
    return true;
}

void ShowOrErase(const host::StringList& handles, bool erase)
{
    for (const std::wstring& handle : handles)
        if (auto entity = host::OpenForWrite<host::Entity>(IdOfHandle(handle))) {
            if (erase)
                (void)entity->Erase();
            else
                (void)entity->SetVisible(true);
        }
}

void Explode(host::ObjectId pipe, EditedBlock& edited)
{
    std::vector<std::unique_ptr<host::Entity>> parts;
    {
        auto reference = host::OpenForWrite<host::BlockReference>(pipe);
        if (!reference)
            return;
        // The inverse takes drawing coordinates back to the block's. It is read here, before the
        // stretch, because RebuildBlocks must undo the same placement the pieces were exploded
        // with.
        edited.transform =
            reference->BlockTransform().Inverse().value_or(host::Matrix3d::Identity());
        edited.definition = reference->BlockRecordId();
        edited.basePoint = reference->Position();
        if (reference->Explode(parts) != host::Status::Ok)
            return;
        (void)reference->SetVisible(false);
        edited.reference = pipe;
    }
    // The reference is closed by now. The connection point at the insertion point moves to layer
    // "0" so that RebuildBlocks can tell it from the pipe's other connection points after STRETCH,
    // when its position may no longer tell.
    for (std::unique_ptr<host::Entity>& part : parts) {
        if (auto* point = host::Cast<host::PointEntity>(part.get());
            point != nullptr && host::EqualCaseless(point->Layer(), KXCONECT_LAYER) &&
            point->Position().DistanceTo(edited.basePoint) <= kMarkerTolerance)
            (void)point->SetLayer(kMarkerLayer);
        host::ObjectId id;
        if (ApiComn_AddEntity(part.release(), &id) == 0)
            edited.explodedHandles.push_back(IdHandleText(id));
    }
}

bool IsIsometric()
{
    host::Database* db = host::WorkingDatabase();
    return db != nullptr && host::EqualCaseless(db->GetSummaryInfo().revisionNumber, L"アイソメ図");
}

// The length points go with the pipes while an edit runs.
void SetLengthLayerFrozen(bool frozen)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    host::ObjectId layer;
    if (auto table = db->OpenForRead<host::LayerTable>(db->LayerTableId()))
        layer = table->GetId(KXLENGTH_LAYER).ValueOr(host::ObjectId{});
    if (auto record = host::OpenForWrite<host::LayerRecord>(layer))
        (void)record->SetFrozen(frozen);
}

struct SavedModes {
    int osmode = 0;
    int autosnap = 0;
    int orthomode = 0;
};

SavedModes SaveModes()
{
    return {host::GetVarInt(L"OSMODE"), host::GetVarInt(L"AUTOSNAP"),
            host::GetVarInt(L"ORTHOMODE")};
}

void RestoreModes(const SavedModes& modes)
{
    (void)host::SetVarInt(L"AUTOSNAP", modes.autosnap);
    (void)host::SetVarInt(L"OSMODE", modes.osmode);
    (void)host::SetVarInt(L"ORTHOMODE", modes.orthomode);
}

// The four corners the user shows; nothing on a cancel.
std::optional<std::array<host::Point3d, 4>> ShowRegion()
{
    (void)host::SetVarInt(L"ORTHOMODE", 0);
    // ORTHOMODE is off so that the corners need not line up with the axes. It is left off here,
    // and the callers' RestoreModes brings it back, after a cancel too.
    AreaDrag area;
    CDrag drag;
    auto outline = std::make_unique<host::Polyline>();
    for (int i = 0; i < 5; ++i)
        (void)outline->AddVertexAt(i, {0, 0});
    (void)drag.Append(outline.release(), nullptr, 1);
    drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    Iso().dragRunning = true;
    const int result = drag.Dynamic(L"領域を指示", &IsoPipe_WindowPickCallback, nullptr,
                                    &IsoPipe_WindowPreviewCallback, &IsoPipe_WindowStepBackCallback,
                                    &area, nullptr, true);
    Iso().dragRunning = false;
    if (result != 0 || area.points.size() < 4)
        return std::nullopt;
    return std::array<host::Point3d, 4>{area.points[0], area.points[1], area.points[2],
                                        area.points[3]};
}

host::ObjectIdList CrossingChoice(const std::array<host::Point3d, 4>& corners)
{
    host::SelectionSetName set{};
    const std::vector<host::Point3d> polygon(corners.begin(), corners.end());
    if (host::SelectionGetPolygon(true, polygon, nullptr, set) != host::Status::Normal)
        return {};
    host::ObjectIdList ids = host::SelectionSet(set).Ids();
    (void)host::SelectionFree(set);
    return ids;
}

void RunAutomatic(const host::StringList& parts, const wchar_t* command)
{
    if (parts.empty())
        return;
    host::ObjectIdList ids;
    for (const std::wstring& handle : parts)
        if (const host::ObjectId id = IdOfHandle(handle); !id.IsNull())
            ids.push_back(id);
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->SetPickFirst(ids);
    // Raised just around the call, so that a command started by hand later does not find it set.
    RunState().automatic = true;
    (void)host::RunCommand(command);
    RunState().automatic = false;
}

std::wstring PointText(const host::Point3d& p)
{
    return host::Format(L"%lf,%lf,%lf", p.x, p.y, p.z);
}

}  // namespace

void FinishPendingEdit(bool rebuild)
{
    // Moved out first, so pendingEdit is already empty while the commands below run, and a second
    // call returns at once without touching the drawing.
    std::unique_ptr<CIsoSSGetFilter> record = std::move(Iso().pendingEdit);
    if (!record)
        return;
    if (rebuild) {
        RebuildBlocks(*record);
        Reannotate(*record);
    } else {
        Abandon(*record);
    }
    SetLengthLayerFrozen(true);
    RestoreModes(
        {record->savedOsmodeBits, record->savedAutosnapBits, record->savedOrthomode ? 1 : 0});
}

namespace {

void OnStretchEnded()
{
    // The rebuild is not done in this callback: Reannotate runs commands, so the work is left to
    // KX_ISO_EDIT_DONE, which is sent as a command of its own.
    ApiComn_CommandStateEnd();
    (void)ApiComn_sendCommand(L"KX_ISO_EDIT_DONE", false, true, true);
}

// A failed STRETCH ends the edit as a cancel does, so that no pipe stays hidden.
void OnStretchCancelled()
{
    ApiComn_CommandStateEnd();
    // This can be finished on the spot, since abandoning erases and shows entities but runs no
    // command.
    FinishPendingEdit(false);
}

// Asks for the region and chooses the entities before any pipe is touched, so a null result leaves
// the callers just the modes and the length layer to put back. The corners are set once the region
// is shown, even when nothing is chosen in it.
std::unique_ptr<CIsoSSGetFilter> Prepared(const SavedModes& modes,
                                          std::array<host::Point3d, 4>& corners)
{
    const std::optional<std::array<host::Point3d, 4>> region = ShowRegion();
    if (!region)
        return nullptr;
    corners = *region;
    const host::ObjectIdList chosen = CrossingChoice(corners);
    if (chosen.empty())
        return nullptr;
    auto record = std::make_unique<CIsoSSGetFilter>();
    // These are the modes read before ShowRegion turned ORTHOMODE off, not the present ones. They
    // travel in the record because EditCommand has returned by the time they are needed.
    record->savedOsmodeBits = modes.osmode;
    record->savedAutosnapBits = modes.autosnap;
    record->savedOrthomode = modes.orthomode != 0;
    (void)PrepareRegionEdit(chosen, *record);
    (void)host::SetVarInt(L"OSMODE", host::GetVarInt(L"OSMODE") & ~0x4000);
    (void)host::SetVarInt(L"ORTHOMODE", 1);
    // The record is returned even when no pipe was exploded, so a region of plain entities is
    // stretched too.
    return record;
}

void RefuseNonIsometric()
{
    (void)host::ShowMessageBox(host::MainWindow(), IsoText(text::kNotIsometric),
                               IsoText(text::kPaletteCaption), host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

}  // namespace

bool PrepareRegionEdit(const host::ObjectIdList& chosen, CIsoSSGetFilter& record)
{
    // Pipes are gathered first and exploded in a second pass, when editedBlocks has its final size
    // and each pipe its slot. A piece of kind 1 or 7 without $ISO "1" is not exploded but may
    // still have its sign hidden, like other parts with a kind above 0.
    host::ObjectIdList pipes;
    for (host::ObjectId id : chosen) {
        const int kind = PartKindOfName(PartNameOf(id));
        if ((kind == kRoutePieceKind || kind == kVerticalPieceKind) &&
            PartAttribute(id, L"$ISO") == L"1") {
            pipes.push_back(id);
        } else if (kind > 0 && HideLinked(id, L"KX_ISO_45SIGN", record.hiddenEntities)) {
            record.partsWithHiddenSigns.push_back(IdHandleText(id));
        }
    }
    record.editedBlocks.assign(pipes.size(), {});
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        if (HideLinked(pipes[i], L"KX_ISO_DIMLINK", record.hiddenEntities))
            record.partsWithHiddenDims.push_back(IdHandleText(pipes[i]));
        Explode(pipes[i], record.editedBlocks[i]);
    }
    return !pipes.empty() || !record.hiddenEntities.empty();
}

void RebuildBlocks(CIsoSSGetFilter& record)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    for (EditedBlock& edited : record.editedBlocks) {
        host::Matrix3d toBlock;
        host::StringList element, group;
        {
            // Open just for this scope, as the same record is opened for writing and erased at the
            // end of the loop.
            auto old = host::OpenForRead<host::BlockRecord>(edited.definition);
            if (!old)
                continue;
            // A drawing point goes through the inverted placement first and is then shifted by the
            // old origin: with a placement that moves by (100,0,0) and an origin of (10,0,0), x
            // 130 becomes 30 and then 40.
            toBlock = host::Matrix3d::Translation(old->Origin() - host::Point3d::kOrigin) *
                      edited.transform;
            (void)ApiComn_extractAttributesArray(old.get(), L"KX_ELEMENT", &element);
            (void)ApiComn_extractAttributesArray(old.get(), L"KX_GROUP", &group);
        }
        auto fresh = std::make_unique<host::BlockRecord>(L"*U");
        bool markerFound = false;
        std::vector<std::unique_ptr<host::Entity>> clones;
        for (const std::wstring& handle : edited.explodedHandles) {
            auto piece = host::OpenForWrite<host::Entity>(IdOfHandle(handle));
            if (!piece)
                continue;
            std::unique_ptr<host::Entity> clone(
                static_cast<host::Entity*>(piece->Clone().release()));
            (void)piece->Erase();
            if (auto* point = host::Cast<host::PointEntity>(clone.get());
                point != nullptr && host::EqualCaseless(point->Layer(), kMarkerLayer)) {
                (void)point->SetLayer(KXCONECT_LAYER);
                // The marker's stretched place becomes the insertion point and, in block
                // coordinates, the origin, so the other pieces stay where STRETCH left them. With
                // an old origin of 0 and an unturned, unscaled pipe at x 100, a marker moved to
                // 150 gives origin 50; a piece at 170 is stored at 70 and drawn at 150 + 70 - 50 =
                // 170.
                edited.basePoint = point->Position();
                (void)point->TransformBy(toBlock);
                (void)fresh->SetOrigin(point->Position());
                markerFound = true;
            } else {
                (void)clone->TransformBy(toBlock);
            }
            clones.push_back(std::move(clone));
        }
        host::ObjectId block;
        // The new record is given away here, so its origin had to be set before; the clones can
        // follow once the block has an id.
        if (auto table = db->OpenForWrite<host::BlockTable>(db->BlockTableId()))
            block = table->Add(std::move(fresh)).ValueOr(host::ObjectId{});
        if (block.IsNull())
            continue;
        if (auto owner = db->OpenForWrite<host::BlockRecord>(block))
            for (auto& clone : clones)
                (void)owner->AppendEntity(std::move(clone));
        (void)ApiComn_appendAttributesArray(block, L"KX_ELEMENT", &element, false);
        if (!group.empty())
            (void)ApiComn_appendAttributesArray(block, L"KX_GROUP", &group, false);
        // The reference itself is kept and given the new block, so the pipe's handle stays valid
        // for Reannotate. Without a marker it stays at its old position.
        if (auto reference = host::OpenForWrite<host::BlockReference>(edited.reference)) {
            if (markerFound)
                (void)reference->SetPosition(edited.basePoint);
            (void)reference->SetVisible(true);
            (void)reference->SetBlockRecordId(block);
        }
        // Comes after the switch above, so that the reference does not point at an erased
        // definition in between.
        if (auto old = host::OpenForWrite<host::BlockRecord>(edited.definition))
            (void)old->Erase();
        (void)RuleComn_blockRefresh(edited.reference);
    }
    record.editedBlocks.clear();
    // The old dimensions and signs go for good; the lists of their parts stay in the record, for
    // Reannotate to have new ones drawn.
    ShowOrErase(record.hiddenEntities, true);
}

void Abandon(CIsoSSGetFilter& record)
{
    // STRETCH moved the exploded pieces and not the block definition, so showing the reference is
    // enough to bring the pipe's old shape back.
    for (const EditedBlock& edited : record.editedBlocks) {
        ShowOrErase(edited.explodedHandles, true);
        if (auto reference = host::OpenForWrite<host::BlockReference>(edited.reference))
            (void)reference->SetVisible(true);
    }
    record.editedBlocks.clear();
    ShowOrErase(record.hiddenEntities, false);
}

void Reannotate(const CIsoSSGetFilter& record)
{
    RunAutomatic(record.partsWithHiddenDims, L"KX_ISO_AUTO_DIM");
    RunAutomatic(record.partsWithHiddenSigns, L"KX_ISO_45SIGN");
}

void StretchCommand()
{
    if (!IsIsometric()) {
        RefuseNonIsometric();
        return;
    }
    const SavedModes modes = SaveModes();
    SetLengthLayerFrozen(false);
    std::array<host::Point3d, 4> c{};
    if (std::unique_ptr<CIsoSSGetFilter> record = Prepared(modes, c)) {
        // The polygon and the end of the choice are answered here; the base and second points
        // are the user's, asked by STRETCH itself once these answers are used up.
        std::vector<std::wstring> tokens{L"_STRETCH", L"CP"};
        for (const host::Point3d& p : c)
            tokens.push_back(PointText(p));
        tokens.push_back(L"");
        tokens.push_back(L"");
        // The rebuild follows directly on this call, so STRETCH must be over when it returns, with
        // the user's base and second points already applied to the pieces.
        if (host::Succeeded(host::RunCommandTokens(tokens))) {
            RebuildBlocks(*record);
            Reannotate(*record);
        } else {
            Abandon(*record);
        }
    }
    SetLengthLayerFrozen(true);
    RestoreModes(modes);
}

void EditCommand()
{
    if (!IsIsometric()) {
        RefuseNonIsometric();
        return;
    }
    const SavedModes modes = SaveModes();
    SetLengthLayerFrozen(false);
    std::array<host::Point3d, 4> c{};
    std::unique_ptr<CIsoSSGetFilter> record = Prepared(modes, c);
    if (!record) {
        SetLengthLayerFrozen(true);
        RestoreModes(modes);
        return;
    }
    // Stored before anything is queued, so that the callbacks and EditDoneCommand find it. From
    // here the length layer stays thawed and the modes stay changed until FinishPendingEdit.
    Iso().pendingEdit = std::move(record);
    (void)ApiComn_sendCommand(L"STRETCH CP", true, true, true);
    // The fourth corner is sent apart from these three because of its trailing space, which the
    // command line reads as one more Enter.
    for (int i = 0; i < 3; ++i)
        (void)ApiComn_sendCommand(PointText(c[i]).c_str(), false, true, true);
    (void)ApiComn_sendCommand((PointText(c[3]) + L" ").c_str(), false, true, true);
    ApiComn_CommandStateBegin(L"STRETCH", &OnStretchEnded, &OnStretchCancelled, &OnStretchCancelled,
                              nullptr, nullptr);
}

void EditDoneCommand()
{
    FinishPendingEdit(true);
}

}  // namespace kxisopipe
