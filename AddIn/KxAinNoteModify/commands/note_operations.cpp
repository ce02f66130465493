/*
 * Runs the drag that adds notes to an equipment or changes one of them, and writes the accepted
 * result into the equipment's block definition. A command finds its target, captures it in one
 * static record and starts the drag on temporary blocks. The drag's messages come in through the
 * palette: a move restyles and shifts the previews, an accept edits the definition and then the
 * note list. Capture must precede the drag, because both handlers read that record and the shared
 * note state. Afterwards the command is sent again unless the palette has asked to stop.
 */
#include "AddIn/KxAinNoteModify/commands/note_operations.h"

#include "AddIn/KxAinNoteModify/commands/drawing_scale.h"
#include "AddIn/KxAinNoteModify/palette/note_palette.h"
#include "AddIn/KxAinNoteModify/picking/mirror_normalize.h"
#include "AddIn/KxAinNoteModify/picking/note_picks.h"
#include "AddIn/KxAinNoteModify/picking/recover_twin.h"
#include "AddIn/KxAinNoteModify/rules/apply_note_settings.h"
#include "AddIn/KxAinNoteModify/rules/note_layout.h"
#include "AddIn/KxAinNoteModify/rules/note_list.h"
#include "AddIn/KxAinNoteModify/rules/note_list_item.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/main_plugin_text.h"
#include "AddIn/shared/main_plugin_exports.h"
#include "hostutil/blocks_core.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"

#include <memory>
#include <string>
#include <vector>

namespace kxnotemodify {

namespace {

constexpr wchar_t kPreviewPrefix[] = L"tmp";
constexpr int kCounterWidth = 4;
constexpr int kHighlight = 3, kUnhighlight = 4;

// What one operation knows besides the module state: the equipment and note as captured, the
// palette as read when the drag started and again at each step.
struct Operation {
    // Filled at capture. The drag handlers copy it and set angle, point and flags on the copy, so
    // the captured values stay the same from one sample to the next.
    NoteApplyContext context;
    host::ObjectId definition;  // the equipment's block definition
    // When set, an accepted addition writes a line from a preview twice, the second copy on
    // KXPRIMARY_LAYER.
    bool hasRecoverLayer = false;
    // Finds the entry to replace in the note list once the change is accepted; an addition leaves
    // it empty.
    std::wstring oldText;  // the picked note's text before the change
};

// The drag handlers get nothing but the message, so they reach the running operation through this
// one record. The commands reset it before each capture, which keeps values of the previous
// equipment out.
Operation& Current()
{
    static Operation operation;
    return operation;
}

// The equipment reference's place, rotation and scale; false when it is no block reference.
bool CaptureEquipment(host::ObjectId equipment, Operation& op)
{
    auto reference = host::OpenForRead<host::BlockReference>(equipment);
    if (!reference)
        return false;
    op.context.refPosition = reference->Position();
    op.context.refRotationRad = reference->RotationRad();
    // The signs are kept here for the note rules; MakePreview takes the magnitudes.
    op.context.refScaleX = reference->ScaleFactors().sx;
    op.context.refScaleY = reference->ScaleFactors().sy;
    op.definition = reference->BlockRecordId();
    return true;
}

// Reads the note as it stands before the palette's settings touch it. Height, rotation and the
// rest are the stored values, in the block's coordinates.
bool CaptureNoteText(host::ObjectId note, Operation& op)
{
    auto text = host::OpenForRead<host::Text>(note);
    if (!text)
        return false;
    op.context.noteHMode = text->HorizontalMode();
    op.context.noteVMode = text->VerticalMode();
    op.context.noteHeight = text->Height();
    op.context.noteWidthFactor = text->WidthFactor();
    op.context.noteRotationRad = text->RotationRad();
    op.oldText = text->TextString();
    return true;
}

// A text made by the main plug-in at (0, y) with the palette's colour; null without Tarvo.arx.
std::unique_ptr<host::Text> CreateNoteText(const std::wstring& line, double y,
                                           const NoteSettings& palette, double height)
{
    std::unique_ptr<host::Entity> owned =
        kxaddin::MainPlugInText(host::Point3d(0.0, y, 0.0), line, 0.0, 1, height, palette.aspect);
    // Ownership changes hands only after the cast has succeeded; if it fails, the entity is still
    // held by owned and freed on return.
    auto* text = dynamic_cast<host::Text*>(owned.get());
    if (text == nullptr)
        return nullptr;
    (void)owned.release();
    return std::unique_ptr<host::Text>(text);
}

// A definition "tmpNNNN" holding the text and a reference to it at the origin with the
// equipment's scale factors, outside the drawing; null when either cannot be made.
host::BlockReference* MakePreview(std::unique_ptr<host::Text> text, const Operation& op)
{
    // Both checks come before anything is added to the drawing, so a null text leaves no empty
    // definition behind.
    const std::optional<std::wstring> name = hostutil::FreeBlockName(kPreviewPrefix, kCounterWidth);
    if (!name || text == nullptr)
        return nullptr;
    auto record = std::make_unique<host::BlockRecord>(*name);
    (void)record->AppendEntity(std::move(text));
    if (hostutil::AddBlockRecord(std::move(record)) != hostutil::BlockAdding::Added)
        return nullptr;
    std::unique_ptr<host::BlockReference> reference;
    // Factors of -2 and 1 become 2 and 1: a negative factor would show the preview's text
    // mirrored.
    const host::Scale3d scale(std::fabs(op.context.refScaleX), std::fabs(op.context.refScaleY), 1.0);
    if (hostutil::MakeInsert(reference, *name, host::Point3d(0, 0, 0), 0.0, scale) !=
        hostutil::InsertMaking::Made) {
        (void)hostutil::EraseBlockIfUnused(*name);
        // The definition was added before the insert failed and nothing refers to it, so it has
        // been taken out again above.
        return nullptr;
    }
    // The caller takes over the bare pointer and appends it to the drag.
    return reference.release();
}

// The first text of a preview's definition, open for writing.
host::Opened<host::Text> PreviewText(const host::Entity* preview, host::ObjectId& definition)
{
    const auto* reference = dynamic_cast<const host::BlockReference*>(preview);
    if (reference == nullptr)
        return {};
    definition = reference->BlockRecordId();
    auto record = host::OpenForRead<host::BlockRecord>(definition);
    if (!record)
        return {};
    // MakePreview puts a single text into the definition, so the first id is that text.
    const host::ObjectIdList ids = record->EntityIds();
    return ids.empty() ? host::Opened<host::Text>{} : host::OpenForWrite<host::Text>(ids.front());
}

void Redraw(host::ObjectId equipment)
{
    (void)hostutil::RefreshGraphics(equipment);
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        doc->QueueGraphicsFlush();
        doc->FlushGraphics();
        doc->UpdateDisplay();
    }
}

// Builds the previews for the current mode, runs the drag and returns its status, or -1 when the
// note to be changed does not open. An individual change drags a clone of the note; an addition
// drags one preview for each line of text.
int StartNotePreview(CKxAinNoteModify& palette)
{
    NoteEditState& state = NoteState();
    Operation& op = Current();
    // An Enter left over from an earlier drag would otherwise be taken by OnDragAccept as the
    // answer to this one.
    palette.SetEnterPressed(false);
    const NoteSettings settings = palette.ShownSettings();
    const std::wstring text = palette.ShownText();
    const auto height = NoteHeight(settings.size, op.context.drawingScale, op.context.refScaleY);
    std::vector<host::BlockReference*> previews;
    if (settings.mode == kModeIndividual) {
        auto note = host::OpenForRead<host::Text>(state.noteId);
        if (!note)
            return -1;
        // The drag works on a clone, so a cancel leaves the real note as it was. Closing the note
        // frees it to be opened for writing on accept.
        std::unique_ptr<host::Text> clone(static_cast<host::Text*>(note->Clone().release()));
        note.Close();
        // The block transform carries the note's place from block to drawing coordinates. It must
        // be taken before the clone is moved to the origin below; the Enter key later sends this
        // point.
        if (auto reference = host::OpenForRead<host::BlockReference>(state.equipmentId))
            state.noteWorldPosition = reference->BlockTransform() * clone->Position();
        // From here on the palette shows the text and colour of the picked note, which the drag
        // handlers then read back.
        palette.LoadNoteIntoPalette(*clone);
        (void)clone->SetPosition(host::Point3d(0, 0, 0));
        (void)clone->SetAlignmentPoint(host::Point3d(0, 0, 0));
        (void)clone->SetRotationRad(0.0);
        if (host::BlockReference* preview = MakePreview(std::move(clone), op))
            previews.push_back(preview);
    } else if (settings.mode == kModeAddition) {
        const std::vector<std::wstring> lines = SplitNoteLines(text);
        // Line i stands i pitches up from the origin: with a pitch of p, three lines start at 0, p
        // and 2p. A size that yields no height counts as 1, so the preview can still be made.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double h = height.value_or(1.0);
            if (host::BlockReference* preview = MakePreview(
                    CreateNoteText(lines[i], static_cast<double>(i) * NoteLinePitch(h), settings, h),
                    op))
                previews.push_back(preview);
        }
    }
    CDrag drag(0);
    drag.Data().drag = &drag;
    for (host::BlockReference* preview : previews)
        (void)drag.Append(preview, nullptr, 1);
    drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    state.dragActive = true;
    // The mode decides how previews are indexed and what an accept writes, so it must not change
    // while the drag runs.
    palette.EnableModeRadios(false);
    // The call lasts as long as the drag; in the meantime moves and the accept arrive as messages
    // at the palette window.
    const int status = drag.Dynamic(&palette, L"傍記編集", true, nullptr, 0.0, 1.0, 1.0, 1.0);
    // Whatever ended the drag, the previews and their definitions go.
    drag.RemoveAll(1);
    state.dragActive = false;
    // Looked up again, because the user may have closed the palette during the drag; the result is
    // then null.
    if (CKxAinNoteModify* shown = NotePalette())
        shown->EnableModeRadios(true);
    return status;
}

// Reads the palette anew at each sample, so text and settings edited during the drag appear at the
// next move.
void OnDragMove(dragdata& drag)
{
    CKxAinNoteModify* palette = NotePalette();
    if (palette == nullptr)
        return;
    Operation& op = Current();
    const NoteSettings settings = palette->ShownSettings();
    const std::wstring text = palette->ShownText();
    NoteApplyContext context = op.context;
    context.angleText = palette->ShownAngle();
    const bool addition = settings.mode == kModeAddition;
    // Entry i of the result belongs to drag entity i, which is why the same index switches the
    // entity on or off.
    const std::vector<bool> shown =
        UpdateNotePreviews(drag.entities, settings, text, context, drag.point);
    if (drag.drag != nullptr)
        for (std::size_t i = 0; i < shown.size(); ++i)
            drag.drag->SetEntEnable(static_cast<int>(i), shown[i] ? 1 : 0);
    // Lines typed during the drag get previews of their own at once.
    if (addition && drag.drag != nullptr) {
        const std::vector<std::wstring> lines = SplitNoteLines(text);
        const double h =
            NoteHeight(settings.size, op.context.drawingScale, op.context.refScaleY).value_or(1.0);
        for (std::size_t i = drag.entities.size(); i < lines.size(); ++i) {
            host::BlockReference* preview = MakePreview(
                CreateNoteText(lines[i], static_cast<double>(i) * NoteLinePitch(h), settings, h), op);
            if (preview == nullptr)
                break;
            (void)preview->SetPosition(drag.point);
            (void)drag.drag->Append(preview, nullptr, 1);
        }
    }
}

// Turns the settings shown at the moment of the accept into changes of the block definition.
// Additions clone the preview texts; an individual change applies the settings straight to the
// note and its twin.
void OnDragAccept(dragdata& drag)
{
    CKxAinNoteModify* palette = NotePalette();
    NoteEditState& state = NoteState();
    Operation& op = Current();
    if (palette == nullptr)
        return;
    const NoteSettings settings = palette->ShownSettings();
    const std::wstring text = palette->ShownText();
    NoteApplyContext context = op.context;
    context.angleText = palette->ShownAngle();
    context.acceptPoint = drag.point;
    context.enterPressed = palette->EnterPressed();
    context.dragActive = false;
    // Cleared before the writing starts, so a further Enter no longer counts as an answer to the
    // drag.
    state.dragActive = false;
    // If the definition does not open, neither the notes nor the list change, which keeps the two
    // in step.
    auto definition = host::OpenForWrite<host::BlockRecord>(op.definition);
    if (!definition)
        return;
    if (settings.mode == kModeIndividual) {
        // The note and its twin already belong to the drawing, whereas added notes are still loose
        // when the settings are applied to them.
        context.inDatabase = true;
        // The twin gets exactly the same settings as the note; its id is null when none was found.
        for (host::ObjectId id : {state.noteId, state.twinId}) {
            if (id.IsNull())
                continue;
            if (auto note = host::OpenForWrite<host::Text>(id))
                (void)ApplyNoteSettings(settings, text, context, -1, *note);
        }
    } else if (settings.mode == kModeAddition) {
        const std::vector<std::wstring> lines = SplitNoteLines(text);
        std::size_t i = 0;
        for (host::Entity* preview : drag.entities) {
            host::ObjectId previewDefinition;
            auto shown = PreviewText(preview, previewDefinition);
            if (!shown)
                continue;
            const int copies = op.hasRecoverLayer ? 2 : 1;
            for (int copy = 0; copy < copies; ++copy) {
                std::unique_ptr<host::Text> note(
                    static_cast<host::Text*>(shown->Clone().release()));
                // A refused line ends both copies at once, and the clone is freed by its pointer
                // since it was never appended.
                if (!ApplyNoteSettings(settings, text, context, static_cast<int>(i), *note))
                    break;
                if (copy == 1)
                    (void)note->SetLayer(KXPRIMARY_LAYER);
                (void)definition->AppendEntity(std::move(note));
            }
            // A refused line is counted as well, so the next preview still meets its own line
            // number.
            ++i;
        }
        const double h =
            NoteHeight(settings.size, op.context.drawingScale, op.context.refScaleY).value_or(1.0);
        // Lines for which no preview was there, for instance because MakePreview failed, are made
        // directly.
        for (; i < lines.size(); ++i)
            if (auto note = CreateNoteText(lines[i], 0.0, settings, h))
                if (ApplyNoteSettings(settings, text, context, static_cast<int>(i), *note))
                    (void)definition->AppendEntity(std::move(note));
    }
    // Closed before the equipment is redrawn and its list rewritten, so that the changed
    // definition is no longer held open for writing.
    definition.Close();
    Redraw(state.equipmentId);
    // An equipment without a list is left without one. An addition appends the new lines, while a
    // change swaps the old text for the new.
    if (const std::optional<std::wstring> list = ReadNoteList(state.equipmentId)) {
        std::wstring value;
        if (settings.mode == kModeAddition)
            value = AppendNotesToList(*list, text);
        else
            value = op.oldText.empty() ? text : ReplaceNoteInList(*list, op.oldText, text);
        (void)WriteNoteList(state.equipmentId, value);
    }
}

// The same command again for the next pick, unless the palette was closed meanwhile.
void Repeat(const wchar_t* command)
{
    if (!NoteState().stopRepeat)
        (void)ApiComn_sendCommand(command, true, false, true);
}

}  // namespace

std::vector<bool> UpdateNotePreviews(const std::vector<host::Entity*>& previews,
                                     const NoteSettings& settings, const std::wstring& text,
                                     NoteApplyContext context, const host::Point3d& at)
{
    // The context came by value, so marking it as a drag does not reach the caller's copy.
    context.dragActive = true;
    const bool addition = settings.mode == kModeAddition;
    std::vector<bool> shown(previews.size(), false);
    for (std::size_t i = 0; i < previews.size(); ++i) {
        host::ObjectId definition;
        // A preview shows only if its text opened, the settings were accepted and some text came
        // out. With a two-line text, the preview of index 2 has no line and is hidden. Index -1
        // stands for the whole text.
        if (auto note = PreviewText(previews[i], definition))
            shown[i] = ApplyNoteSettings(settings, text, context,
                                         addition ? static_cast<int>(i) : -1, *note) &&
                       !note->TextString().empty();
        // The reference moves even when its text is hidden, so it is already at the cursor if its
        // line comes back.
        if (auto* reference = dynamic_cast<host::BlockReference*>(previews[i]))
            (void)reference->SetPosition(at);
    }
    return shown;
}

void AddNotesCommand()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr || !ShowNotePalette())
        return;
    const host::DocumentLock lock(*doc);
    NoteEditState& state = NoteState();
    // Set before the pick, so that closing the palette meanwhile cancels the command.
    state.dragActive = true;
    host::ObjectId equipment;
    if (PickEquipment(equipment) != host::Status::Normal) {
        state.dragActive = false;
        return;
    }
    Operation& op = Current();
    // The record and the note ids are wiped, or the accept could work with what the previous run
    // left behind.
    op = Operation{};
    op.context.drawingScale = NoteDrawingScale();
    state.noteId = {};
    state.twinId = {};
    state.equipmentId = equipment;
    // Without a readable equipment there is no drag, yet the command is still sent again, as it is
    // after a cancelled drag. Only the failed pick above returns without repeating.
    if (CaptureEquipment(equipment, op)) {
        op.hasRecoverLayer = HasRecoverLayer(op.definition);
        (void)host::Redraw(equipment, kHighlight);
        if (CKxAinNoteModify* palette = NotePalette())
            (void)StartNotePreview(*palette);
        (void)host::Redraw(equipment, kUnhighlight);
    }
    state.dragActive = false;
    Repeat(L"KX_AIN_NOTEMODIFY_ADDITION");
}

void ChangeNoteCommand()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr || !ShowNotePalette())
        return;
    const host::DocumentLock lock(*doc);
    NoteEditState& state = NoteState();
    state.dragActive = true;
    // Cleared before the early returns below, so no twin of an earlier note stays in the shared
    // state.
    state.twinId = {};
    PickedNote picked;
    // A handed-over request stands in for the pick only if it names both note and equipment; with
    // either id null the user is asked to pick.
    if (std::optional<NoteRequest> request = TakeNoteRequest();
        request && !request->noteId.IsNull() && !request->equipmentId.IsNull()) {
        picked = {request->noteId, request->equipmentId, request->point};
    } else if (PickNoteText(picked) != host::Status::Normal) {
        state.dragActive = false;
        return;
    }
    Operation& op = Current();
    op = Operation{};
    op.context.drawingScale = NoteDrawingScale();
    state.noteId = picked.note;
    state.equipmentId = picked.equipment;
    // A mirrored block is rebuilt first; the user then picks the note again in readable form.
    if (NormalizeMirroredEquipment(picked.equipment) == MirrorNormalizing::Rebuilt) {
        (void)hostutil::RefreshGraphics(picked.equipment);
        state.dragActive = false;
        Repeat(L"KX_AIN_NOTEMODIFY_INDIVIDUALCHANGE");
        return;
    }
    // Both captures must succeed before the drag starts. CaptureEquipment also fills
    // op.definition, which the recover-layer and twin searches below depend on.
    if (CaptureNoteText(picked.note, op) && CaptureEquipment(picked.equipment, op)) {
        op.hasRecoverLayer = HasRecoverLayer(op.definition);
        state.twinId = FindRecoverTwin(op.definition, picked.note);
        (void)host::Redraw(picked.equipment, kHighlight);
        if (CKxAinNoteModify* palette = NotePalette())
            (void)StartNotePreview(*palette);
        (void)host::Redraw(picked.equipment, kUnhighlight);
    }
    state.dragActive = false;
    Repeat(L"KX_AIN_NOTEMODIFY_INDIVIDUALCHANGE");
}

// A move is answered with 1 even without drag data, other messages with 0. The drag passes its
// data as a pointer in lParam.
host::LResult OnNoteDragMessage(const host::Message& m)
{
    dragdata* drag = host::PointerFromParam<dragdata>(m.lParam);
    if (drag == nullptr)
        return m.id == DRAGMSG_MOVE ? 1 : 0;
    switch (m.id) {
        case DRAGMSG_MOVE:
            OnDragMove(*drag);
            return 1;
        case DRAGMSG_ACCEPT:
            OnDragAccept(*drag);
            return 0;
        default:
            return 0;  // a cancel: the previews go when the drag returns
    }
}

}  // namespace kxnotemodify
