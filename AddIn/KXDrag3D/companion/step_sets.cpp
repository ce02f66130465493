/*
 * Turns a palette placement into reusable 3D preview blocks. A commit function hides the flat
 * preview, counts the palette's parts, has the palette accept once and rereads it; the parts
 * beyond the old count are the new ones. If a view change report is available, the 3D view is told
 * of the pieces and CapturePieces keeps their model blocks in companion.step3d.sets while erasing
 * the pieces. A part step then merges the sets into one definition. The order matters, because
 * each stage reads what the one before left in the palette or the drawing.
 */
#include "AddIn/KXDrag3D/companion/step_sets.h"

#include "AddIn/KXDrag3D/app/module_bindings.h"
#include "AddIn/KXDrag3D/companion/companion.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/sysvars.h"
#include "host/geom/matrix.h"
#include "host/ui/message.h"

#include <cwchar>
#include <memory>
#include <string>

namespace kxdrag3d {
namespace step_sets {

constexpr wchar_t kModelBlockPrefix[] = L"_KX_3D";
constexpr host::WParam kPlaceOnce = 99;
constexpr int kRiserSymbolKind = 7;

// m with its translation replaced by where the reference stands.
host::Matrix3d PlacedAt(host::Matrix3d m, const host::Point3d& insertion)
{
    // Column 3 holds the translation; the rotation and scale parts of m are kept.
    m(0, 3) = insertion.x;
    m(1, 3) = insertion.y;
    m(2, 3) = insertion.z;
    return m;
}

// Finds the block by name, the prefix followed by the piece's handle text: a handle reading 2A
// gives _KX_3D2A. The piece must still exist, since both handle and database are read from it. A
// null id means the piece, the block table or the block was not found.
host::ObjectId ModelBlockOf(host::ObjectId piece)
{
    host::Database* db = nullptr;
    std::wstring name;
    if (auto object = host::OpenForRead(piece)) {
        db = object->GetDatabase();
        name = kModelBlockPrefix + object->GetHandle().ToText();
    }
    if (db == nullptr)
        return {};
    auto blocks = host::OpenForRead<host::BlockTable>(db->BlockTableId());
    if (!blocks)
        return {};
    const auto id = blocks->GetId(name);
    return id ? *id : host::ObjectId{};
}

// Changes the definition itself, so everything that refers to it changes too. The ids are copied
// first, so the block record is no longer held open while its entities are opened for writing.
void TransformDefinition(host::ObjectId definition, const host::Matrix3d& m)
{
    host::ObjectIdList entities;
    if (auto block = host::OpenForRead<host::BlockRecord>(definition))
        entities = block->EntityIds();
    for (const host::ObjectId id : entities)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->TransformBy(m);
}

void EraseObject(host::ObjectId id)
{
    if (auto object = host::OpenForWrite(id))
        (void)object->Erase();
}

host::Window* Owner(const dragdata& data)
{
    return data.drag != nullptr ? data.drag->GetWnd() : nullptr;
}

// The palette's own handling of a drag message, as if its drag had sent it.
void SendToPalette(dragdata& data, host::MessageId id, host::WParam wParam)
{
    // The palette receives the address of the caller's record, so changes it makes there are
    // visible to the steps that follow. Without an owner window nothing is sent.
    if (host::Window* owner = Owner(data))
        (void)host::Send(owner->Handle(), id, wParam, reinterpret_cast<host::LParam>(&data));
}

// Hides the drag's first preview block, keeping where it stood.
void HidePreviewBlock(CKxDrag3D& companion, dragdata& data)
{
    if (data.entities.empty())
        return;
    auto* block = host::Cast<host::BlockReference>(data.entities.front());
    if (block == nullptr)
        return;
    // The position must be saved before the block is moved to the origin below.
    companion.step3d.savedPreviewPosition = block->Position();
    (void)block->SetRotationRad(0.0);
    (void)block->SetPosition(host::Point3d::kOrigin);
    (void)block->SetVisible(false);
}

// The 3D view builds the 3D blocks of the palette's pieces now.
void Report3dBlocks(const host::ObjectIdList& pieces)
{
    ViewChangeList changes;
    for (const host::ObjectId id : pieces) {
        KX3DParam change;
        change.id = id;
        // A piece that is not a block reference is still reported, with an empty block name.
        if (auto reference = host::OpenForRead<host::BlockReference>(id))
            change.blockName = reference->BlockName();
        changes.push_back(std::move(change));
    }
    (void)ReportViewChanges(changes);
}

// Relies on new parts being appended: with n = 3 and five parts, the last two are returned. The
// result is a copy, which matters because CapturePieces removes entries from the palette's list
// while walking this one.
host::ObjectIdList PlacedSince(const PaletteRefs& palette, std::size_t n)
{
    if (palette.parts.size() <= n)
        return {};
    return host::ObjectIdList(palette.parts.begin() + static_cast<std::ptrdiff_t>(n),
                              palette.parts.end());
}

double NumberAttribute(host::ObjectId id, const wchar_t* tag, bool& found)
{
    CAttributeData attributes;
    const std::wstring text = attributes.GetValueAttID(id, tag);
    // Tells a missing value from a real zero: an attribute text of 0 returns 0.0 with found true,
    // an empty one returns 0.0 with found false.
    found = !text.empty();
    return std::wcstod(text.c_str(), nullptr);
}

}  // namespace step_sets

void ClearStepSets(StepSets& sets)
{
    sets.tiltDeg = 0.0;
    // The definitions are erased before the reset, which drops the only ids held here.
    for (const host::ObjectId id : sets.definitions)
        step_sets::EraseObject(id);
    sets = StepSets{};
}

int CapturePieces(CKxDrag3D& companion, const host::ObjectIdList& pieces, bool inWorld)
{
    using namespace step_sets;
    StepSets& sets = companion.step3d.sets;
    int captured = 0;
    for (const host::ObjectId piece : pieces) {
        // The lookup and the reference list must come before the piece is erased, as both start
        // from its handle.
        const host::ObjectId definition = ModelBlockOf(piece);
        host::ObjectIdList references;
        if (auto block = host::OpenForRead<host::BlockRecord>(definition))
            references = block->BlockReferenceIds(true);
        // With no reference or several, nothing is captured, yet the piece and any references
        // found are still erased. Two pieces with one and two references therefore return 1 and
        // leave neither piece behind.
        if (references.size() == 1) {
            if (auto reference = host::OpenForRead<host::BlockReference>(references.front())) {
                // Each capture overwrites the layer, so the last captured reference decides the
                // one the previews use.
                companion.step3d.layerName = reference->Layer();
                companion.step3d.layerId = reference->LayerId();
                const host::Matrix3d transform = reference->BlockTransform();
                auto copy = std::shared_ptr<host::BlockReference>(
                    static_cast<host::BlockReference*>(reference->Clone().release()));
                if (inWorld) {
                    // Only the first definition is moved, as it is the one the others are merged
                    // into. The test must precede the push below, after which the sets are no
                    // longer empty.
                    if (sets.Empty())
                        TransformDefinition(definition, PlacedAt(transform, reference->Position()));
                    // Undoes the reference's own placement on the copy, so the preview can place
                    // it afresh; a transform without an inverse leaves the copy where it was.
                    if (const auto back = transform.Inverse())
                        (void)copy->TransformBy(*back);
                }
                sets.definitions.push_back(definition);
                sets.insertions.push_back(reference->Position());
                sets.colours.push_back(reference->ColorIndex());
                sets.references.push_back(std::move(copy));
                ++captured;
            }
        }
        (void)RuleComn_eraseAll(piece);
        companion.RemovePalettePart(piece);
        // The 3D form lives on in the captured definition only: a reference left behind by
        // the erased piece would show it twice.
        for (const host::ObjectId reference : references)
            EraseObject(reference);
    }
    return captured;
}

// Takes index 1 each time round until one set remains. With three sets, the second is copied and
// removed, the third moves up to index 1, and the next round handles it. With none or one, nothing
// happens.
void MergeStepSets(StepSets& sets)
{
    using namespace step_sets;
    while (sets.definitions.size() > 1) {
        const host::ObjectId second = sets.definitions[1];
        const host::Matrix3d place = PlacedAt(
            sets.references[1] ? sets.references[1]->BlockTransform() : host::Matrix3d::Identity(),
            sets.insertions[1]);
        // The geometry is copied across before the second definition is erased, because the copies
        // are made from its live entities.
        host::ObjectIdList entities;
        if (auto block = host::OpenForRead<host::BlockRecord>(second))
            entities = block->EntityIds();
        if (auto first = host::OpenForWrite<host::BlockRecord>(sets.definitions.front())) {
            for (const host::ObjectId id : entities) {
                auto entity = host::OpenForRead<host::Entity>(id);
                if (!entity)
                    continue;
                auto copy = entity->TransformedCopy(place);
                if (copy)
                    (void)first->AppendEntity(std::move(*copy));
            }
        }
        EraseObject(second);
        // All four lists lose the same index, which keeps them parallel for readers that index
        // them together.
        sets.definitions.erase(sets.definitions.begin() + 1);
        sets.insertions.erase(sets.insertions.begin() + 1);
        sets.colours.erase(sets.colours.begin() + 1);
        sets.references.erase(sets.references.begin() + 1);
    }
}

void CommitEquipmentStep(CKxDrag3D& companion, dragdata& data)
{
    using namespace step_sets;
    HidePreviewBlock(companion, data);
    companion.ReadOwnerPalette();
    // Taken just before the accept, so that only parts placed by this step count as new.
    const std::size_t n = companion.Palette().parts.size();
    SendToPalette(data, DRAGMSG_ACCEPT, kPlaceOnce);
    companion.ReadOwnerPalette();
    if (HasViewChangeReport()) {
        // The whole palette list is reported, but only the parts placed since n are captured and
        // erased.
        Report3dBlocks(companion.Palette().parts);
        (void)CapturePieces(companion, PlacedSince(companion.Palette(), n), false);
    }
    if (data.drag != nullptr)
        data.drag->Set3DMode(1);
    companion.SetIn3dMode(true);
    // An emptied snapshot no longer matches the preview entities that this step was made from.
    companion.step3d.snapshot.clear();
}

void CommitPartStep(CKxDrag3D& companion, dragdata& data)
{
    using namespace step_sets;
    // An unlinked view ends the step before the drag, the palette or ELEVATION is touched.
    if (LinkState(companion.Option(), companion.viewport2d, companion.viewport3d,
                  host::GetVarInt(L"CVPORT")) == 0)
        return;
    const host::ObjectId target = data.locate.id;
    const bool onPart = !target.IsNull() && KxComn_GetRootType(target, nullptr) != -1;
    // Kept in a local because the located ids and points are emptied for the accept and rebuilt
    // from target and raw at the end.
    const host::Point3d raw = data.samplePoint;
    if (onPart) {
        bool found = false;
        const double height = NumberAttribute(target, L"S401", found);
        // ELEVATION changes only when the attribute has text; an empty one keeps the current
        // height instead of dropping it to 0.
        if (found)
            (void)host::SetVarReal(L"ELEVATION", height);
        data.locate.ids = {target};
        data.locate.points = {raw};
    }
    SendToPalette(data, DRAGMSG_MOVE, 0);
    SendToPalette(data, DRAGMSG_MOVE, 0);
    companion.ReadOwnerPalette();
    // For a kind 7 target the palette's height replaces the attribute's, and it is read only after
    // the moves, which may have changed it.
    if (onPart && KxComn_GetRootType(target, nullptr) == kRiserSymbolKind)
        (void)host::SetVarReal(L"ELEVATION", companion.Palette().height);
    HidePreviewBlock(companion, data);
    // The accept has to run with no located ids, unlike the moves above.
    if (!data.locate.ids.empty()) {
        data.locate.ids.clear();
        data.locate.points.clear();
    }
    const std::size_t n = companion.Palette().parts.size();
    SendToPalette(data, DRAGMSG_ACCEPT, kPlaceOnce);
    companion.ReadOwnerPalette();
    if (HasViewChangeReport()) {
        // Held as a copy for both calls, since the capture shortens the palette's own list.
        const host::ObjectIdList placed = PlacedSince(companion.Palette(), n);
        Report3dBlocks(placed);
        (void)CapturePieces(companion, placed, true);
    }
    // Leaves at most one definition, so the whole part is drawn as a single block from here on.
    MergeStepSets(companion.step3d.sets);
    if (data.drag != nullptr)
        data.drag->Set3DMode(1);
    companion.SetIn3dMode(true);
    // Off a part, ELEVATION ends at the palette's height; on a part it keeps the height set above
    // and the located target is put back for the rest of the drag.
    if (!onPart) {
        (void)host::SetVarReal(L"ELEVATION", companion.Palette().height);
    } else {
        data.locate.ids = {target};
        data.locate.points = {raw};
    }
    companion.step3d.snapshot.clear();
}

}  // namespace kxdrag3d
