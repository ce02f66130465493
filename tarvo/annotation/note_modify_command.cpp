// KX_ANNO_NOTEMOD: the pick of a part, the taking of its nearest side note into the dialog and
// the drag that places it, pass after pass.
#include "tarvo/annotation/note_modify_dialog.h"

#include "tarvo/annotation/part_picks.h"
#include "tarvo/common/resources.h"

#include "kxcomn/data/part_blocks.h"

#include "hostutil/commands.h"

#include "host/editor/redraw.h"
#include "host/ui/frame_window.h"
#include "host/ui/view.h"

#include <memory>

namespace {

namespace annotation = tarvo::annotation;

// Runs side-note editing as a chain of single passes: each makes sure the dialog exists, takes one
// pick and, when a part with a note was hit, lets the dialog place that note. A pass then queues
// the command again, so the loop lives in the command queue and not in this code. It stops when
// the pick is ended or cancelled, or when the dialog cannot be created. The dialog is owned by one
// slot here, while the values that outlast it are kept in NoteState.
constexpr int kNotePicked = 5100;
constexpr int kNotePickEnded = 5000;
constexpr int kNotePickCancelled = -5002;

std::unique_ptr<NoteModify>& NoteDialogSlot()
{
    static std::unique_ptr<NoteModify> dialog;
    return dialog;
}

void FocusDrawingForNotePick()
{
    if (host::View* view = host::MainFrame().ActiveView())
        (void)view->Handle().TakeFocus();
}

}  // namespace

NoteModify* SideNoteDialog()
{
    NoteModify* dialog = NoteDialogSlot().get();
    // OnDismiss destroys the window without clearing the slot, so an object may be left whose
    // window is gone; it counts as no dialog.
    return dialog != nullptr && dialog->Handle().Exists() ? dialog : nullptr;
}

void AnnoNoteMod_Command()
{
    if (SideNoteDialog() == nullptr) {
        std::unique_ptr<NoteModify>& slot = NoteDialogSlot();
        // Replaces such a leftover object; the new one starts from the values kept in NoteState.
        slot = std::make_unique<NoteModify>(&host::MainFrame());
        if (!slot->CreateModeless(&host::MainFrame())) {
            slot.reset();
            return;
        }
        (void)slot->Handle().Show(host::ShowCommand::Normal);
    }
    NoteModify& dialog = *NoteDialogSlot();
    NoteModifyState& state = NoteState();
    double scale = 0.0;
    // A failed call or a scale of zero or less gives 1.0, since ShowNote divides by this value.
    state.drawingScale = KxComn_GetScale(&scale) == 0 && scale > 0.0 ? scale : 1.0;
    FocusDrawingForNotePick();
    state.busy = false;
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kNotePickPart);
    host::ObjectId picked;
    host::Point3d point;
    const int answer = PickEntityWithPrompt(picked, point, prompt.c_str());
    // Returning here queues no further pass; other answers fall through to the next one.
    if (answer == kNotePickEnded || answer == kNotePickCancelled) {
        (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
        NoteDialogSlot().reset();
        return;
    }
    if (answer == kNotePicked) {
        if (annotation::IsSideNotePart(picked)) {
            if (const auto note = annotation::FindNearestSideNote(picked, point)) {
                dialog.EnableModeChoice(false);
                // Makes OnDismiss refuse to close the window while the drag is using it.
                state.busy = true;
                state.note = *note;
                dialog.ShowNote(*note);
                (void)dialog.PlaceNote();
                // Looked up afresh after the drag, as the reference is good only while the slot
                // holds a live dialog.
                if (SideNoteDialog() != nullptr)
                    dialog.EnableModeChoice(true);
                state.busy = false;
                state.note.linetype.clear();
            }
        }
        (void)host::Redraw(picked, static_cast<int>(host::RedrawMode::Unhighlight));
    }
    // Queued as this pass ends: an Esc sent first would reach the next pass's prompt instead.
    (void)ApiComn_sendCommand(L"KX_ANNO_NOTEMOD", false, false, true);
}

void ResetSideNoteEditing()
{
    // The dialog goes first: its kDestroy handler writes its values and position into NoteState
    // and would refill a state cleared before it.
    NoteDialogSlot().reset();
    NoteState() = {};
}
