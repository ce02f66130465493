/*
 * Brings a drag into 3D drawing and lets a part or equipment command ask for its next 3D step.
 * SwitchTo3dDrawing picks the way by command row: part and equipment rows commit a step, while the
 * others go through Enter3dDrawing, which records layer and linetype in step3d and sets the 3D
 * mode on both drag and companion. For a route, the newest piece must first have a 3D block, so
 * the 3D view is asked for missing ones before the mode changes. RequestStep works apart from this
 * and compares the drag's entities with a snapshot kept in step3d.
 */
#include "AddIn/KXDrag3D/companion/drawing_3d.h"

#include "AddIn/KXDrag3D/app/module_bindings.h"
#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/step_sets.h"
#include "AddIn/KXDrag3D/display/model_blocks.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_lookups.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/sysvars.h"
#include "host/ui/key_state.h"

#include <algorithm>
#include <memory>
#include <string>

namespace kxdrag3d {
namespace drawing_3d {

// Starts two kinds of names: a 3D layer is this plus the current layer's name, a piece's 3D block
// is this plus the piece's handle.
constexpr wchar_t kModelLayerPrefix[] = L"_KX_3D";
constexpr wchar_t kPlanKeyword[] = L"2";
constexpr int kRiserSymbolKind = 7;

bool Offers(const CDrag& drag, const wchar_t* keyword)
{
    for (const DragOption& option : drag.Options())
        if (host::EqualCaseless(option.keyword, keyword))
            return true;
    return false;
}

bool Held(int virtualKey)
{
    // A negative state means the key is down, as the sign bit carries the pressed flag.
    return host::KeyState(virtualKey) < 0;
}

// The 3D layer of the current layer, added with default properties when missing.
host::ObjectId ModelLayerOfCurrent(std::wstring& name)
{
    // Set before anything can fail, so the caller has the layer name even when the returned id is
    // null.
    name = kModelLayerPrefix + host::GetVarString(L"CLAYER");
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    // Opened for write from the start, since a missing layer is added through the same table.
    auto table = host::OpenForWrite<host::LayerTable>(db->LayerTableId());
    if (!table)
        return {};
    if (const auto id = table->GetId(name))
        return *id;
    const auto added = table->Add(std::make_unique<host::LayerRecord>(name));
    return added ? *added : host::ObjectId{};
}

bool IsPartRow(int row)
{
    return row >= 6 && row <= 8;
}

bool IsEquipmentRow(int row)
{
    return row == 10 || row == 11;
}

host::ObjectId CurrentLayerId()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    auto table = host::OpenForRead<host::LayerTable>(db->LayerTableId());
    if (!table)
        return {};
    const auto id = table->GetId(host::GetVarString(L"CLAYER"));
    return id ? *id : host::ObjectId{};
}

// The 3D block's definition of piece and its references; null when it has none.
host::ObjectId ModelBlock(host::ObjectId piece, host::ObjectIdList& references)
{
    // Emptied first so that no early return leaves references of an earlier piece in a list the
    // caller reuses.
    references.clear();
    host::Database* db = host::WorkingDatabase();
    const std::wstring handle = KXComn_GetHandleName(piece);
    if (db == nullptr || handle.empty())
        return {};
    auto blocks = host::OpenForRead<host::BlockTable>(db->BlockTableId());
    if (!blocks)
        return {};
    // A piece with handle 2A has its 3D block under the name _KX_3D2A.
    const auto id = blocks->GetId(kModelLayerPrefix + handle);
    if (!id)
        return {};
    if (auto block = host::OpenForRead<host::BlockRecord>(*id))
        references = block->BlockReferenceIds(true);
    // The id is returned even if the definition could not be opened; references is then empty.
    return *id;
}

// Asks the 3D view for the 3D blocks of pieces from the first without one on.
void ReportMissingBlocks(const host::ObjectIdList& pieces)
{
    ViewChangeList changes;
    bool missing = false;
    host::ObjectIdList references;
    for (const host::ObjectId piece : pieces) {
        // Once set, missing stays set: if A has a block, B has none and C has one, both B and C
        // are reported. ModelBlock is no longer called after the first gap.
        missing = missing || ModelBlock(piece, references).IsNull();
        if (!missing)
            continue;
        KX3DParam change;
        change.id = piece;
        if (auto reference = host::OpenForRead<host::BlockReference>(piece))
            change.blockName = reference->BlockName();
        changes.push_back(std::move(change));
    }
    if (!changes.empty())
        (void)ReportViewChanges(changes);
}

// The route group kind a command row draws: pipe, duct, cable rack, else any.
int RouteGroupKind(int row)
{
    if (row == 0 || row == 1)
        return 1;
    if (row == 2 || row == 3)
        return 2;
    if (row == 4 || row == 5)
        return 4;
    return 0;
}

// The 3D view makes the 3D blocks its route still lacks, leaving the pieces of this drag.
void ReportRouteWithout3dBlocks(int row, const host::ObjectIdList& drawn)
{
    // Needs a non-empty list, which EnterFromNewestPiece checks before calling. The group is found
    // from the first drawn piece.
    const host::ObjectId group = RootComn_GetRootGroups2(drawn.front(), RouteGroupKind(row));
    host::ObjectIdList members;
    if (auto opened = host::OpenForRead<host::Group>(group))
        members = opened->AllEntityIds();
    ViewChangeList changes;
    host::ObjectIdList references;
    for (const host::ObjectId member : members) {
        // Pieces of this drag are skipped because EnterFromNewestPiece has ReportMissingBlocks
        // deal with them afterwards.
        if (std::find(drawn.begin(), drawn.end(), member) != drawn.end() ||
            !ModelBlock(member, references).IsNull())
            continue;
        KX3DParam change;
        change.id = member;
        if (auto reference = host::OpenForRead<host::BlockReference>(member))
            change.blockName = reference->BlockName();
        changes.push_back(std::move(change));
    }
    if (!changes.empty())
        (void)ReportViewChanges(changes);
}

// A route goes on in 3D from the 3D block of its newest piece, made when missing.
void EnterFromNewestPiece(CKxDrag3D& companion, dragdata& data)
{
    const host::ObjectIdList& parts = companion.Palette().parts;
    // With no piece drawn there is no block to take a layer from, so null ids make Enter3dDrawing
    // use the 3D layer of the current layer.
    if (parts.empty()) {
        Enter3dDrawing(companion, {}, {}, data);
        return;
    }
    ReportRouteWithout3dBlocks(companion.Row(), parts);
    host::ObjectIdList references;
    if (ModelBlock(parts.back(), references).IsNull()) {
        ReportMissingBlocks(parts);
        // Looked up again because the request may not have produced a block; without one the 3D
        // mode is not set.
        if (ModelBlock(parts.back(), references).IsNull())
            return;
    }
    // The layer comes from the block's reference, so there must be exactly one; with none or
    // several the 3D mode is not set.
    if (references.size() == 1)
        Enter3dDrawing(companion, parts.back(), references.front(), data);
}

void MakeLayerAndPair(CKxDrag3D& companion, host::ObjectId layer)
{
    // A null layer skips the layer step alone; the viewport pair is built either way.
    if (!layer.IsNull())
        (void)Make3dLayer(layer);
    companion.Steps().BuildViewportPair(companion);
}

}  // namespace drawing_3d

void SwitchTo3dDrawing(CKxDrag3D& companion, dragdata& data)
{
    using namespace drawing_3d;
    // Done here for all rows, since the part and equipment branches return without passing through
    // Enter3dDrawing, which removes it too.
    if (data.drag != nullptr)
        data.drag->RemoveOption(kLink3dKeyword);
    const int row = companion.Row();
    if (IsPartRow(row)) {
        // A list of located parts is reduced to its first entry before the commit: ids {A, B} with
        // points {P, Q} become id A at point P, and both lists are emptied. If there are ids but
        // no points, data.point stays as it was.
        if (!data.locate.ids.empty()) {
            if (!data.locate.points.empty())
                data.point = data.locate.points.front();
            data.locate.id = data.locate.ids.front();
            data.locate.ids.clear();
            data.locate.points.clear();
        }
        CommitPartStep(companion, data);
        return;
    }
    if (IsEquipmentRow(row)) {
        CommitEquipmentStep(companion, data);
        host::ObjectId layer = CurrentLayerId();
        // The first previewed entity decides the layer; the current layer serves when there is
        // none.
        if (!data.entities.empty() && data.entities.front() != nullptr)
            layer = data.entities.front()->LayerId();
        MakeLayerAndPair(companion, layer);
        return;
    }
    if (!IsRouteRow(row)) {
        Enter3dDrawing(companion, {}, {}, data);
        MakeLayerAndPair(companion, {});
        return;
    }
    // Must come before EnterFromNewestPiece, which takes the drawn pieces from the palette.
    companion.ReadOwnerPalette();
    EnterFromNewestPiece(companion, data);
    MakeLayerAndPair(companion, CurrentLayerId());
}

void Offer3dDrawing(CKxDrag3D& /*companion*/, dragdata& data)
{
    CDrag* drag = data.drag;
    if (drag == nullptr || drag->Get3DMode() != 0)
        return;
    (void)host::SetVarReal(L"ELEVATION", 0.0);
    drag->RemoveOption(drawing_3d::kPlanKeyword);
    drag->AddOption(kLink3dKeyword, L"");
}

void Enter3dDrawing(CKxDrag3D& companion, host::ObjectId start, host::ObjectId layerEntity,
                    dragdata& data)
{
    CDrag* drag = data.drag;
    if (drag != nullptr)
        drag->RemoveOption(kLink3dKeyword);
    // This row changes the mode flags alone; the layer, linetype and start flag in the companion
    // stay as they are.
    if (companion.Row() == kReworkRow) {
        if (drag != nullptr)
            drag->Set3DMode(1);
        companion.SetIn3dMode(true);
        return;
    }
    Drag3dStepState& state = companion.step3d;
    if (layerEntity.IsNull()) {
        state.layerId = drawing_3d::ModelLayerOfCurrent(state.layerName);
    } else if (auto entity = host::OpenForRead<host::Entity>(layerEntity)) {
        // If the entity cannot be opened, the layer name and id of an earlier entry remain.
        state.layerName = entity->Layer();
        state.layerId = entity->LayerId();
    }
    state.linetype = kPreviewLinetype;
    if (drag != nullptr)
        drag->Set3DMode(1);
    companion.SetIn3dMode(true);
    // The null test comes first, so the kind is looked up for a real start only. The flag later
    // sends HeightStepByMouse to HeightFromPickedPart.
    companion.SetStartOnSymbol(!start.IsNull() &&
                               KxComn_GetRootType(start, nullptr) == drawing_3d::kRiserSymbolKind);
}

bool RequestStep(CKxDrag3D& companion, dragdata& data, const wchar_t* keyword)
{
    using namespace drawing_3d;
    CDrag* drag = data.drag;
    // An offered keyword counts as a request already made, which keeps every further sample from
    // sending it again.
    if (drag == nullptr || Offers(*drag, keyword))
        return false;
    // Returns before the snapshot is touched, so a change made while a key is held is still
    // noticed after its release.
    if (Held(host::kVirtualKeyShift) || Held(host::kVirtualKeyAlt) || Held(host::kVirtualKeyTab))
        return false;
    std::vector<const host::Entity*>& snapshot = companion.step3d.snapshot;
    // Compares entity addresses, not contents: an entity altered in place does not count as a
    // change. The stored pointers are not dereferenced here.
    const std::vector<const host::Entity*> now(data.entities.begin(), data.entities.end());
    // An empty preview leaves the snapshot empty too, so the first preview with entities becomes
    // the one to compare with. This function does not replace a filled snapshot.
    if (snapshot.empty()) {
        snapshot = now;
        return false;
    }
    if (now.empty() || now == snapshot)
        return false;
    // Offered before it is sent, and the offer also makes the next call stop at the test above.
    drag->AddOption(keyword, L"");
    return ApiComn_sendCommand(keyword, false, true, false);
}

}  // namespace kxdrag3d
