// The opening of the number dialog and the two placing commands it queues.
#include "tarvo/annotation/mark_commands.h"

#include "tarvo/annotation/mark_dialog.h"
#include "tarvo/annotation/part_picks.h"
#include "tarvo/common/resources.h"

#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_groups.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"
#include "host/ui/frame_window.h"
#include "host/ui/view.h"

#include <array>
#include <memory>
#include <optional>

namespace {

// Opens the modeless number dialog and runs the commands that place new marks or copy picked ones.
// MarkDialogSlot owns the dialog, while MarkState().dialog is a plain pointer to it, read through
// MarkDialog. The copy command handles one pick per run and queues itself again; a pick that does
// not return this code ends the chain.
constexpr int kMarkPicked = 5100;

std::unique_ptr<AnnotationMark>& MarkDialogSlot()
{
    static std::unique_ptr<AnnotationMark> dialog;
    return dialog;
}

void FocusDrawingForMarks()
{
    if (host::View* view = host::MainFrame().ActiveView())
        (void)view->Handle().TakeFocus();
}

// A failed query or a scale that is not positive gives 1, so the stored scale is above 0.
double MarkDrawingScale()
{
    double scale = 0.0;
    return KxComn_GetScale(&scale) == 0 && scale > 0.0 ? scale : 1.0;
}

// A new dialog, shown and made the current one; null when it cannot be created.
AnnotationMark* CreateMarkDialog(bool toViewCorner)
{
    std::unique_ptr<AnnotationMark>& slot = MarkDialogSlot();
    // The assignment destroys the dialog object held before, so pointers to it must not be used
    // from here on.
    slot = std::make_unique<AnnotationMark>(&host::MainFrame());
    if (!slot->CreateModeless(&host::MainFrame())) {
        slot.reset();
        return nullptr;
    }
    (void)slot->Handle().Show(host::ShowCommand::Normal);
    if (host::View* view = host::MainFrame().ActiveView(); view != nullptr && toViewCorner) {
        const host::RectPx area = view->Handle().ScreenRect();
        (void)slot->Handle().PlaceEx({}, {area.left, area.top, 0, 0},
                                     host::place::kNoSize | host::place::kNoZOrder);
    }
    MarkState().dialog = slot.get();
    slot->RefreshSymbols();
    return slot.get();
}

// Queued as this command ends: an Esc sent first would reach the next pick's prompt instead.
void QueueNextCopy()
{
    (void)ApiComn_sendCommand(L"KX_ANNO_MARKCOPY", false, true, false);
}

bool IsMarkPart(host::ObjectId id)
{
    // Filters out entities that are not block references before the name is looked up; the
    // temporary handle is closed again at the end of this test.
    if (!host::OpenForRead<host::BlockReference>(id))
        return false;
    std::array<wchar_t, 1024> name{};
    if (KxComn_GetIDByBlockName(id, name.data()) != 0)
        return false;
    const std::wstring part(name.data());
    return part.starts_with(L"MKB") || part.starts_with(L"MKT");
}

std::optional<host::ObjectId> FirstGroupOf(host::ObjectId part)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    if (RootComn_GetRootGroups(part, count, groups, names, kinds, 0, 0) != 0 || groups.empty())
        return std::nullopt;
    return groups.front();
}

}  // namespace

AnnotationMark* MarkDialog()
{
    AnnotationMark* dialog = MarkState().dialog;
    // The object stays in the slot after its window is closed, so the window has to be asked for
    // as well.
    return dialog != nullptr && dialog->Handle().Exists() ? dialog : nullptr;
}

void AnnoMark_Command()
{
    // A dialog opened before has been sent Cancel as this command started; it is not used again.
    MarkState().dialog = nullptr;
    // The old window is destroyed while its object still exists; CreateMarkDialog then replaces
    // the object.
    if (MarkDialogSlot() && MarkDialogSlot()->Handle().Exists())
        (void)MarkDialogSlot()->Handle().Destroy();
    MarkState().drawingScale = MarkDrawingScale();
    (void)CreateMarkDialog(true);
}

void AnnoMarkWrite_Command()
{
    AnnotationMark* dialog = MarkDialog();
    if (dialog == nullptr)
        return;
    (void)dialog->TransferData(true);
    MarkPlacementState& state = MarkState();
    // Fills the template and text count in the shared state before the drag starts; without a
    // selection the command ends here.
    if (!dialog->SelectedTemplate(state.currentTemplate, state.textCount))
        return;
    dialog->SetDragRunning(true);
    {
        // The inner block releases the document lock before the dialog's running flag is cleared.
        std::optional<host::DocumentLock> lock;
        if (host::Document* doc = host::DocumentManager::Get().Current())
            lock.emplace(*doc);
        FocusDrawingForMarks();
        dialog->WriteDrag();
    }
    // Looked up again because the dialog may have been closed during the drag, which makes the
    // earlier pointer unfit for use.
    if (AnnotationMark* still = MarkDialog())
        still->SetDragRunning(false);
}

void AnnoMarkCopy_Command()
{
    FocusDrawingForMarks();
    AnnotationMark* dialog = MarkDialog();
    // Without a dialog this run only opens one and queues a cancel; nothing is picked or copied.
    if (dialog == nullptr) {
        (void)CreateMarkDialog(false);
        (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
        return;
    }
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kMarkPickPrompt);
    host::ObjectId picked;
    host::Point3d point;
    // Returns without queueing, which is how the user leaves the repeated copying.
    if (PickEntityWithPrompt(picked, point, prompt.c_str()) != kMarkPicked)
        return;
    CDrag drag(0);
    drag.Data().drag = &drag;
    bool loaded = false;
    if (IsMarkPart(picked)) {
        const std::optional<host::ObjectId> group = FirstGroupOf(picked);
        if (!group) {
            (void)host::Redraw(picked, static_cast<int>(host::RedrawMode::Unhighlight));
            QueueNextCopy();
            return;
        }
        loaded = dialog->LoadMark(drag, *group);
    }
    (void)host::Redraw(picked, static_cast<int>(host::RedrawMode::Unhighlight));
    // A pick that is not a mark, or a mark that does not load, only empties the drag; the command
    // is queued again either way.
    if (loaded) {
        dialog->CopyDrag(drag);
    } else {
        drag.RemoveAll(1);
    }
    QueueNextCopy();
}

void ResetNumberMarks()
{
    MarkDialogSlot().reset();
    ResetMarkState();
}
