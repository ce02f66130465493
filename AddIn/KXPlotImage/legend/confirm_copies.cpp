/*
 * Marks wiring by laying a coloured copy over each piece. Every copy gets its own block, filled
 * with clones of the piece's entities, so colour and layer can be changed inside it without
 * touching the original. DrawLegendConfirmMarks makes the copy, recolours it and moves it to the
 * check layer, and only then adds it to model space. The TEMP start of the block names is what
 * EraseConfirmMarks later looks for.
 */
#include "AddIn/KXPlotImage/legend/confirm_copies.h"

#include "AddIn/KXPlotImage/legend/check_layer.h"
#include "AddIn/KXPlotImage/util/library_calls.h"
#include "AddIn/KXPlotImage/util/pickup_utilities.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/status_progress.h"
#include "hostutil/blocks_core.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"

#include <cwchar>
#include <string>

namespace kxplot {

namespace {

// Entities on these layers keep their colour and their layer.
bool KeepsColourAndLayer(const std::wstring& layer)
{
    for (const std::wstring* kept :
         {&KXHIDE_LAYER, &KXCONECT_LAYER, &KXLENGTH_LAYER, &KXBASIS_LAYER, &KXSERVICESPACE_LAYER,
          &KXSNAP_LAYER, &KXSUBHIDE_LAYER, &KXCENTERLINE_LAYER, &KXANNOSIZE_LAYER, &KXANNOFL_LAYER,
          &KXARRANGE_LAYER, &KXANNOVARIOUS_LAYER})
        if (host::EqualCaseless(layer, *kept))
            return true;
    return false;
}

// Entities on these layers take the colour but keep their layer.
bool KeepsLayer(const std::wstring& layer)
{
    // Asked only for entities that KeepsColourAndLayer has let through. The name must match here
    // in case as well.
    for (const std::wstring* kept : {&KXANNO_LAYER, &KXUNDRAW_LAYER, &KXSLENDER_LAYER,
                                     &KXPRIMARY_LAYER, &KXSHELTER_LAYER, &STANDPIPE_LAYER})
        if (layer == *kept)
            return true;
    return false;
}

int ConfirmColourIndex(std::wstring_view text)
{
    const std::wstring copy(text);
    // The view need not end in a null, hence the copy. Leading digits count and the rest is
    // ignored: "12" gives 12, and a text without a number gives 0.
    return static_cast<int>(std::wcstol(copy.c_str(), nullptr, 10));
}

}  // namespace

int MakeConfirmCopy(std::unique_ptr<host::BlockReference>& copy, host::ObjectId wiring)
{
    copy.reset();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    auto piece = host::OpenForRead<host::BlockReference>(wiring);
    if (!piece)
        return -1;
    // Everything needed from the piece is read into locals, so it can be closed before the
    // drawing's block table is opened for write.
    const std::wstring linetype = piece->Linetype();
    const host::LineWeight lineweight = piece->GetLineWeight();
    const host::Point3d position = piece->Position();
    const double rotation = piece->RotationRad();
    const host::Scale3d scale = piece->ScaleFactors();
    const host::ObjectId definition = piece->BlockRecordId();
    piece.Close();

    const std::optional<std::wstring> name = hostutil::FreeBlockName(L"TEMP", 4);
    if (!name)
        return -1;
    // The inner scope closes the block table before the clones are added and the insert is made.
    host::ObjectId record{};
    {
        auto blocks = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!blocks)
            return -1;
        auto added = blocks->Add(std::make_unique<host::BlockRecord>(*name));
        if (!added)
            return -1;
        record = *added;
    }
    host::ObjectIdList members;
    if (auto source = host::OpenForRead<host::BlockRecord>(definition))
        members = source->EntityIds();
    for (host::ObjectId member : members) {
        std::unique_ptr<host::DbObject> clone;
        if (auto entity = host::OpenForRead<host::Entity>(member))
            clone = entity->Clone();
        // The cast gives null both when the member could not be opened and when the clone is no
        // entity. In the second case the smart pointer still owns the clone and frees it.
        auto* asEntity = dynamic_cast<host::Entity*>(clone.get());
        if (asEntity == nullptr)
            continue;
        (void)clone.release();
        // From the release above on, the raw pointer is the only owner, so each branch must either
        // hand it to the block or delete it.
        auto target = host::OpenForWrite<host::BlockRecord>(record);
        if (target)
            (void)target->AppendEntity(std::unique_ptr<host::Entity>(asEntity));
        else
            delete asEntity;
    }
    if (hostutil::MakeInsert(copy, *name, position, rotation, scale) !=
        hostutil::InsertMaking::Made) {
        // Nothing refers to the new block yet, so it is removed again rather than left unused in
        // the drawing.
        hostutil::EraseBlockIfUnreferenced(record);
        return -1;
    }
    (void)copy->SetLinetype(linetype);
    (void)copy->SetLineWeight(lineweight);
    return 0;
}

// Changes the entities inside the block definition, so every insert of that block would show it.
// Pass only a copy with a block of its own, as MakeConfirmCopy makes. A colour of -1 leaves
// colours as they are, and an empty layer name leaves layers as they are.
int SetInsertColorLayer(host::BlockReference& copy, int colourIndex, std::wstring_view layer)
{
    host::Database* db = host::WorkingDatabase();
    auto definition = host::OpenForRead<host::BlockRecord>(copy.BlockRecordId());
    if (!definition || db == nullptr)
        return -1;
    const host::ObjectIdList members = definition->EntityIds();
    // The ids are already copied, so the definition can be closed before its members are opened
    // for write.
    definition.Close();
    if (colourIndex != -1)
        (void)copy.SetColorIndex(colourIndex);
    if (!layer.empty()) {
        // The layer has to exist before anything is moved onto it. A failure here returns before
        // any member is changed.
        if (!EnsurePlainLayer(*db, layer, 0))
            return -1;
        (void)copy.SetLayer(layer);
    }
    for (host::ObjectId member : members) {
        auto entity = host::OpenForWrite<host::Entity>(member);
        if (!entity || KeepsColourAndLayer(entity->Layer()))
            continue;
        if (colourIndex != -1)
            (void)entity->SetColorIndex(colourIndex);
        // An entity on KXANNO_LAYER has taken the colour by now but stays on its layer; one on an
        // unlisted layer gets both.
        if (!layer.empty() && !KeepsLayer(entity->Layer()))
            (void)entity->SetLayer(layer);
    }
    return 0;
}

void DrawLegendConfirmMarks(const host::ObjectIdList& wiring, std::wstring_view colourIndexText)
{
    const int colour = ConfirmColourIndex(colourIndexText);
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(L"凡例確認実行中…", 0, static_cast<int>(wiring.size()));
    for (std::size_t i = 0; i < wiring.size(); ++i) {
        // Esc ends the loop only: copies already added stay, and the meter and display are still
        // put right below.
        if (host::UserBreak())
            break;
        (void)meter.SetPosition(static_cast<int>(i + 1));
        // Only parts whose name begins with RT are marked. The meter has already moved on, so
        // skipped pieces count as well.
        if (!PartName(wiring[i]).starts_with(L"RT"))
            continue;
        std::unique_ptr<host::BlockReference> copy;
        // The order matters: the copy may be dereferenced only after MakeConfirmCopy has returned
        // 0, since it is null or unfinished otherwise.
        if (MakeConfirmCopy(copy, wiring[i]) != 0 ||
            SetInsertColorLayer(*copy, colour, kCheckLayerName) != 0)
            continue;
        // The call below takes a pointer to the base type by reference, so ownership moves into a
        // variable of that type first.
        std::unique_ptr<host::Entity> entity = std::move(copy);
        host::ObjectId added{};
        (void)hostutil::AddToModelSpace(entity, added);
    }
    (void)meter.Restore();
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        doc->FlushGraphics();
        doc->UpdateDisplay();
    }
}

}  // namespace kxplot
