/*
 * Erases one picked note from its block definition, or applies the palette's ticked properties to
 * the texts of a whole selection of equipment. Both commands bring up the palette first and lock
 * the document before they touch the database. The delete command queues itself again after a note
 * until a pick fails or the shared note state asks it to stop. The package change reads the
 * palette once, before the selection, and then takes one equipment at a time: mirror normalising,
 * outline, texts. Outlines and text positions are compared in block coordinates.
 */
#include "AddIn/KxAinNoteModify/commands/delete_package.h"

#include "AddIn/KxAinNoteModify/commands/drawing_scale.h"
#include "AddIn/KxAinNoteModify/commands/outline_inside.h"
#include "AddIn/KxAinNoteModify/palette/note_palette.h"
#include "AddIn/KxAinNoteModify/picking/mirror_normalize.h"
#include "AddIn/KxAinNoteModify/picking/note_picks.h"
#include "AddIn/KxAinNoteModify/picking/recover_twin.h"
#include "AddIn/KxAinNoteModify/rules/apply_note_settings.h"
#include "AddIn/KxAinNoteModify/rules/note_list.h"
#include "AddIn/KxAinNoteModify/rules/note_list_item.h"
#include "hostutil/commands.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/geom/extents.h"

#include <cwctype>

namespace kxnotemodify {

namespace {

// Layer names are compared without regard to letter case; names of unequal length are ruled out
// before the first character is folded.
bool IsLayer(const std::wstring& layer, const std::wstring& name)
{
    if (layer.size() != name.size())
        return false;
    for (std::size_t i = 0; i < layer.size(); ++i)
        if (std::towupper(layer[i]) != std::towupper(name[i]))
            return false;
    return true;
}

void Refresh()
{
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        doc->QueueGraphicsFlush();
        doc->FlushGraphics();
        doc->UpdateDisplay();
    }
}

// The package change of one equipment; false when the reference or its definition does not open.
bool ChangeEquipmentTexts(host::ObjectId equipment, const NoteSettings& settings,
                          const std::wstring& angleText, int target)
{
    // The reference is read after the mirror normalising has run on it, so rotation and scale
    // factors are those the texts will really be shown with.
    NoteApplyContext context;
    context.angleText = angleText;
    context.drawingScale = NoteDrawingScale();
    context.inDatabase = true;
    host::ObjectId definitionId;
    {
        // The inner scope ends the reading of the reference before its texts are written and its
        // graphics refreshed; only copied values are carried on.
        auto reference = host::OpenForRead<host::BlockReference>(equipment);
        if (!reference)
            return false;
        context.refRotationRad = reference->RotationRad();
        context.refScaleX = reference->ScaleFactors().sx;
        context.refScaleY = reference->ScaleFactors().sy;
        context.refPosition = reference->Position();
        definitionId = reference->BlockRecordId();
    }
    // Target 0 takes every text, so the definition is searched for an outline only for inside (1)
    // and outside (2).
    const auto outline = target != 0 ? CollectOutline(definitionId)
                                     : std::vector<std::vector<host::Point2d>>{};
    auto definition = host::OpenForRead<host::BlockRecord>(definitionId);
    if (!definition)
        return false;
    // The ids are copied and the definition closed before its entities are opened for writing one
    // by one.
    const host::ObjectIdList ids = definition->EntityIds();
    definition.Close();
    for (host::ObjectId id : ids) {
        auto text = host::OpenForWrite<host::Text>(id);
        if (!text)
            continue;
        const host::Point2d at{text->Position().x, text->Position().y};
        // For target 1 the middle term is true and keeps texts inside; for target 2 it is false
        // and keeps those not inside. With no outline nothing is inside, so target 1 changes no
        // text and target 2 changes them all.
        const bool selected = target == 0 || (target == 1) == IsInsideOutline(at, outline);
        if (selected)
            (void)ApplyNoteSettings(settings, L"", context, -1, *text, context.refRotationRad);
    }
    (void)hostutil::RefreshGraphics(equipment);
    return true;
}

}  // namespace

// One pass gathers both answers, the closed polylines and the box around the layer's entities; the
// box is used only if no closed polyline turned up.
std::vector<std::vector<host::Point2d>> CollectOutline(host::ObjectId definitionId)
{
    std::vector<std::vector<host::Point2d>> closed;
    host::Extents3d extents;
    auto definition = host::OpenForRead<host::BlockRecord>(definitionId);
    if (!definition)
        return closed;
    for (host::ObjectId id : definition->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || !IsLayer(entity->Layer(), KXHIDE_LAYER))
            continue;
        // Open lines and other shapes widen the box too, since a closed polyline may or may not
        // follow later in the definition.
        if (const auto geometry = entity->GeomExtents())
            extents.AddExtents(*geometry);
        auto* polyline = dynamic_cast<const host::Polyline*>(entity.get());
        if (polyline == nullptr || !polyline->Closed())
            continue;
        std::vector<host::Point2d> vertices;
        for (int i = 0; i < polyline->NumVerts(); ++i)
            if (const auto point = polyline->PointAt(i))
                vertices.push_back({point->x, point->y});
        closed.push_back(std::move(vertices));
    }
    // IsValid is false when no entity of the layer gave extents. A box from (0,0) to (4,2) becomes
    // the ring (0,0), (0,2), (4,2), (4,0), which the inside test closes back to its first corner.
    if (closed.empty() && extents.IsValid()) {
        const host::Point3d& lo = extents.Min();
        const host::Point3d& hi = extents.Max();
        closed.push_back({{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}});
    }
    return closed;
}

// The outlines add up: a ring lying within another one cuts no hole, as the first outline that
// holds the point decides.
bool IsInsideOutline(const host::Point2d& point,
                     const std::vector<std::vector<host::Point2d>>& outlines)
{
    for (const auto& outline : outlines)
        if (IsInsideClosedOutline(point, outline))
            return true;
    return false;
}

void DeleteNoteCommand()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr || !ShowNotePalette())
        return;
    const host::DocumentLock lock(*doc);
    NoteEditState& state = NoteState();
    // Set for the whole pick, because the palette's dismissal looks at this flag to learn that a
    // command has to be cancelled.
    state.dragActive = true;
    state.twinId = {};
    PickedNote picked;
    // A failed or cancelled pick ends the chain: the function returns before the command is sent
    // again.
    if (PickNoteText(picked) != host::Status::Normal) {
        state.dragActive = false;
        return;
    }
    host::ObjectId definition;
    if (auto reference = host::OpenForRead<host::BlockReference>(picked.equipment))
        definition = reference->BlockRecordId();
    const bool hasRecoverLayer = HasRecoverLayer(definition);
    // The twin is searched by way of the picked note, so this has to come before the note is
    // erased.
    state.twinId = hasRecoverLayer ? FindRecoverTwin(definition, picked.note) : host::ObjectId{};
    // Holds the text from before the erase, needed to find the list entry. It is optional so that
    // a note with blank text still differs from one that did not open, for which twin and list
    // stay untouched.
    std::optional<std::wstring> erased;
    if (auto note = host::OpenForWrite<host::Text>(picked.note)) {
        erased = note->TextString();
        (void)note->Erase();
    }
    if (erased) {
        if (!state.twinId.IsNull())
            if (auto twin = host::OpenForWrite<host::Text>(state.twinId))
                (void)twin->Erase();
        if (const auto list = ReadNoteList(picked.equipment))
            if (const auto rest = RemoveNoteFromList(*list, *erased))
                (void)WriteNoteList(picked.equipment, *rest);
        (void)hostutil::RefreshGraphics(picked.equipment);
    }
    state.dragActive = false;
    if (!state.stopRepeat)
        (void)ApiComn_sendCommand(L"KX_AIN_NOTEMODIFY_DELETE", true, false, true);
}

void PackageChangeCommand()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr || !ShowNotePalette())
        return;
    CKxAinNoteModify* palette = NotePalette();
    // Settings, angle and target are fixed here, so later edits in the palette do not split one
    // run into differently treated equipment.
    const NoteSettings settings = palette->ShownSettings();
    const std::wstring angle = palette->ShownAngle();
    const int target = GetTargetPosition();
    const host::DocumentLock lock(*doc);
    // Group -3 opens the extended-data part of the filter and 1001 names the application; the
    // comma separates alternatives, so data of either name is enough.
    const host::CodedList filter{{-3, host::Value{}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    auto selected = host::SelectionSet::Select(L"", &filter);
    if (!selected)
        return;
    // Esc stops the run between two equipment; the ones done keep their changes.
    for (host::ObjectId equipment : selected->Ids()) {
        (void)NormalizeMirroredEquipment(equipment);
        (void)ChangeEquipmentTexts(equipment, settings, angle, target);
        if (host::UserBreak())
            break;
    }
    Refresh();
}

}  // namespace kxnotemodify
