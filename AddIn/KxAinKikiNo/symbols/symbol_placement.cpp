/*
 * Places an equipment-number symbol by dragging it. SetSymbolCommand makes a block reference from
 * the selected shape's drawing and starts the drag; its messages come through the palette window
 * to OnSymbolDragMessage, which moves the symbol, rebuilds it when another shape is selected, and
 * on acceptance writes the texts and adds it to the drawing. KikiNoState::draggedShape remembers
 * which shape the dragged block was made from. Until acceptance the block definition is already in
 * the drawing but its reference is not, so each abandoned symbol goes through DiscardSymbols,
 * which removes both.
 */
#include "AddIn/KxAinKikiNo/symbols/symbol_placement.h"

#include "AddIn/KxAinKikiNo/app/kikino_texts.h"
#include "AddIn/KxAinKikiNo/palette/kikino_palette.h"
#include "AddIn/KxAinKikiNo/symbols/symbol_texts.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/main_plugin_text.h"
#include "AddIn/shared/main_plugin_exports.h"
#include "hostutil/blocks_core.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"

#include <memory>

namespace kikino {

namespace {

// Leaves linetype, weight and colour to the layer (colour index 256 means ByLayer), so a change to
// the layer restyles the whole symbol.
void OnSymbolLayer(host::Entity& entity)
{
    (void)entity.SetLinetype(L"ByLayer");
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
    (void)entity.SetColorIndex(256);
    (void)entity.SetLayer(kSymbolLayer);
}

std::filesystem::path ShapePath(const host::StringList& row)
{
    std::wstring system;
    (void)kxaddin::MainConfigData(L"環境設定", L"ｼｽﾃﾑ", system);
    return NumberTablesFolder(host::ToPath(system)) / host::ToPath(row.empty() ? L"" : row[0]);
}

// The reference to a new block of the selected shape, at the origin and not yet in the drawing;
// null (told) when no shape is selected or its drawing makes no block.
std::unique_ptr<host::BlockReference> MakeSymbolReference(const CAinKikiNo& palette)
{
    KikiNoState& state = KikiNoState::Get();
    const std::optional<int> shape = palette.SelectedShape();
    host::Entity* made = nullptr;
    if (shape) {
        const std::wstring path = host::PathToText(ShapePath(state.tables.shapes[*shape]));
        const std::wstring prefix = KikiNoText(text::kBlockName);
        if (KxComn_makeDxfEntity(&made, path.c_str(), prefix.c_str(), host::Point3d(0, 0, 0), false,
                                 0) != 0) {
            // A failed call may still have produced an entity; it is deleted, and the null pointer
            // leads to the same message as a missing selection.
            delete made;
            made = nullptr;
        }
    }
    if (made == nullptr) {
        host::Print(KikiNoText(text::kNoShape));
        return nullptr;
    }
    // Owns the entity through the steps below, so the early return for something other than a
    // block reference deletes it. At the end ownership passes to the returned pointer, which is
    // the same object.
    std::unique_ptr<host::Entity> entity(made);
    (void)KxComn_createLayer(kSymbolLayer, nullptr);
    auto* reference = host::Cast<host::BlockReference>(entity.get());
    if (reference != nullptr)
        if (auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId()))
            for (const host::ObjectId id : block->EntityIds())
                if (auto part = host::OpenForWrite<host::Entity>(id))
                    OnSymbolLayer(*part);
    // Recorded so that the following move messages see the shape as unchanged and do not rebuild
    // the symbol. The shape is set here, since nothing is made without one.
    state.draggedShape = *shape;
    if (reference == nullptr)
        return nullptr;
    // The symbol follows the drawing scale in X and Y; a scale that is unavailable or not positive
    // counts as 1.
    double scale = 1.0;
    if (KxComn_GetScale(&scale) != 0 || scale <= 0.0)
        scale = 1.0;
    (void)reference->SetScaleFactors(host::Scale3d(scale, scale, 1.0));
    OnSymbolLayer(*reference);
    (void)entity.release();
    return std::unique_ptr<host::BlockReference>(reference);
}

// The symbol's texts in its block definition; none when the main plug-in cannot make one of them.
void WriteSymbolTexts(CAinKikiNo& palette, host::BlockRecord& block, const host::StringList& row)
{
    (void)palette.TransferData(true);
    if (!kxaddin::MainPlugInMakesTexts())
        return;
    // Texts are collected first and appended only when all were made; a failure halfway leaves the
    // block without a partial set.
    std::vector<std::unique_ptr<host::Entity>> texts;
    for (const SymbolText& text : SymbolTexts(row, palette.m_symbol, palette.m_number)) {
        std::unique_ptr<host::Entity> made =
            kxaddin::MainPlugInText(host::Point3d(text.x, text.y, 0.0), text.text, 0.0,
                                    text.justification, text.height, text.widthFactor);
        if (!made)
            return;
        texts.push_back(std::move(made));
        OnSymbolLayer(*texts.back());
    }
    for (auto& text : texts)
        (void)block.AppendEntity(std::move(text));
}

// Deletes the drag's symbols with their block definitions, so that nothing of them stays.
void DiscardSymbols(CDrag& drag)
{
    // The block ids are noted before RemoveAll, after which the references can no longer be asked.
    // References already in the drawing are passed over, so their blocks stay.
    std::vector<host::ObjectId> blocks;
    for (int i = 0; i < drag.Length(); ++i)
        if (auto* reference = host::Cast<host::BlockReference>(drag.At(i));
            reference != nullptr && !reference->IsDatabaseResident())
            blocks.push_back(reference->BlockRecordId());
    drag.locateClear();
    drag.RemoveAll(1);
    for (const host::ObjectId block : blocks)
        if (auto record = host::OpenForRead<host::BlockRecord>(block);
            record && !record->IsErased()) {
            // Closed before the erase, which has to open the same record itself.
            record.Close();
            hostutil::EraseBlockIfUnreferenced(block);
        }
}

int OnAccepted(CAinKikiNo& palette, dragdata& data)
{
    CDrag* drag = data.drag;
    if (drag != nullptr && drag->Length() > 0) {
        host::Entity* first = drag->At(0);
        const KikiNoState& state = KikiNoState::Get();
        const std::optional<int> shape = palette.SelectedShape();
        const host::StringList row = shape ? state.tables.shapes[*shape] : host::StringList{};
        // Texts are written only when the shape row has a non-empty second field; otherwise the
        // symbol is placed without them.
        if (row.size() > 1 && !row[1].empty()) {
            auto* reference = host::Cast<host::BlockReference>(first);
            auto block = reference != nullptr
                             ? host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId())
                             : host::Opened<host::BlockRecord>{};
            if (!block) {
                DiscardSymbols(*drag);
                return 0;
            }
            // The texts join the block definition before its reference enters the drawing, and the
            // opened record goes out of scope ahead of that step.
            WriteSymbolTexts(palette, *block, row);
        }
        // The drawing owns the reference from here on: the drag only forgets it.
        if (KxComn_addEntity(first, nullptr) != 0) {
            DiscardSymbols(*drag);
            return 0;
        }
    }
    if (drag != nullptr) {
        drag->locateClear();
        drag->RemoveAll(0);
    }
    (void)ApiComn_sendCommand(L"KX_AIN_KIKINO_SETATT", true, false, true);
    return 0;
}

}  // namespace

host::LResult OnSymbolDragMessage(CAinKikiNo& palette, const host::Message& m)
{
    auto* data = host::PointerFromParam<dragdata>(m.lParam);
    if (data == nullptr)
        return 0;
    CDrag* drag = data->drag;
    switch (m.id) {
        case DRAGMSG_MOVE: {
            const std::optional<int> shape = palette.SelectedShape();
            if (!shape) {
                host::Print(KikiNoText(text::kNoShape));
                return 0;
            }
            // Reacts to a new selection during the drag: with shape 2 dragged and 4 now selected,
            // the old symbol and its block are discarded, a new one is made, and draggedShape
            // becomes 4. Later moves then only set the position.
            if (*shape != KikiNoState::Get().draggedShape && drag != nullptr) {
                DiscardSymbols(*drag);
                auto reference = MakeSymbolReference(palette);
                if (!reference)
                    return 0;
                (void)drag->Append(reference.release(), nullptr, 1);
            }
            if (drag != nullptr && drag->Length() > 0)
                if (auto* reference = host::Cast<host::BlockReference>(drag->At(0)))
                    (void)reference->SetPosition(data->point);
            return 1;
        }
        case DRAGMSG_CANCEL:
            // The symbol's block goes with its reference, so Esc leaves nothing.
            if (drag != nullptr)
                DiscardSymbols(*drag);
            return 0;
        case DRAGMSG_ACCEPT:
            return OnAccepted(palette, *data);
        default:
            return 1;
    }
}

void SetSymbolCommand()
{
    if (!ShowKikiNoPalette())
        return;
    CAinKikiNo* palette = KikiNoPalette();
    host::Document* doc = host::DocumentManager::Get().Current();
    if (palette == nullptr || doc == nullptr)
        return;
    // Held until the command ends, as making, adding and discarding symbols all change the
    // drawing.
    host::DocumentLock lock(*doc);
    auto reference = MakeSymbolReference(*palette);
    if (!reference)
        return;
    CDrag drag(0);
    // Lets the message handler find this drag again through the dragdata it receives.
    drag.Data().drag = &drag;
    (void)drag.Append(reference.release(), nullptr, 1);
    // While the drag runs, the palette ignores Esc and its close box; otherwise the window
    // receiving the drag messages could vanish.
    const BusyMark busy;
    const std::wstring prompt = KikiNoText(text::kBlockName);
    (void)drag.Dynamic(palette, prompt.c_str(), true, nullptr, 0.0, 1.0, 1.0, 1.0);
    // Clears up whatever a drag left behind. After acceptance or cancellation the drag is already
    // empty and this does nothing.
    DiscardSymbols(drag);
}

}  // namespace kikino
