// The route pick of the count marks, the opening of their dialog and the loop of passes.
#include "tarvo/annotation/count_mark_commands.h"

#include "tarvo/annotation/count_mark_dialog.h"
#include "tarvo/annotation/count_marks.h"
#include "tarvo/annotation/part_picks.h"
#include "tarvo/common/resources.h"

#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"

#include "hostutil/commands.h"

#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/redraw.h"
#include "host/ui/frame_window.h"
#include "host/ui/view.h"

#include <memory>

namespace {

constexpr int kCountRoutePicked = 5100;
constexpr int kCountPickEnded = 5000;
constexpr int kCountPickCancelled = -5002;
constexpr int kCountWiringKind = 3;

std::unique_ptr<AnnotationJosu>& CountDialogSlot()
{
    static std::unique_ptr<AnnotationJosu> dialog;
    return dialog;
}

// Focuses the open dialog, or creates and shows a new one; false when it cannot be created.
bool OpenCountDialogWindow()
{
    std::unique_ptr<AnnotationJosu>& dialog = CountDialogSlot();
    if (dialog && dialog->Handle().Exists()) {
        (void)dialog->Handle().TakeFocus();
        return true;
    }
    dialog = std::make_unique<AnnotationJosu>(&host::MainFrame());
    if (!dialog->CreateModeless(&host::MainFrame())) {
        dialog.reset();
        return false;
    }
    (void)dialog->Handle().Show(host::ShowCommand::Normal);
    return true;
}

// Queued as this command ends: an Esc sent first would reach the next pass's prompt instead.
void QueueNextCountPass()
{
    (void)ApiComn_sendCommand(L"KX_ANNO_JOSUROCATE", false, true, false);
}

void SetCountRouteHighlight(const host::ObjectIdList& ids, host::RedrawMode mode)
{
    for (const host::ObjectId id : ids)
        (void)host::Redraw(id, static_cast<int>(mode));
}

// The members of the picked piece's first wiring group; none (and the error line) when the piece
// has no group.
std::optional<host::ObjectIdList> WiringGroupMembers(host::ObjectId piece)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    if (RootComn_GetRootGroups(piece, count, groups, names, kinds, kCountWiringKind, 0) != 0 ||
        groups.empty())
        return std::nullopt;
    auto group = host::OpenForRead<host::Group>(groups.front());
    return group ? group->AllEntityIds() : host::ObjectIdList{};
}

// One drag along the picked wiring piece's route.
void DragAlongRoute(AnnotationJosu& dialog, host::ObjectId piece)
{
    const std::optional<host::ObjectIdList> members = WiringGroupMembers(piece);
    if (!members) {
        host::Print(L"Korvex Group error\n");
        (void)host::Redraw(piece, static_cast<int>(host::RedrawMode::Unhighlight));
        return;
    }
    if (members->empty()) {
        host::Print(tarvo::LoadText(tarvo::res::kCountEmptyGroup));
        return;
    }
    CountRoute() = *members;
    SetCountRouteHighlight(CountRoute(), host::RedrawMode::Highlight);
    CountDragRunning() = true;
    (void)dialog.StartDrag();
    CountDragRunning() = false;
    SetCountRouteHighlight(CountRoute(), host::RedrawMode::Unhighlight);
    CountRoute().clear();
}

}  // namespace

AnnotationJosu* CountDialog()
{
    AnnotationJosu* dialog = CountDialogSlot().get();
    return dialog != nullptr && dialog->Handle().Exists() ? dialog : nullptr;
}

void AnnoJosu_Command()
{
    if (!OpenCountDialogWindow())
        return;
    tarvo::annotation::CountMarkSizesInUse() = tarvo::annotation::CountMarkSizesOfDrawing();
    QueueNextCountPass();
}

void AnnoJosuRocate_Command()
{
    if (CountDialog() == nullptr && !OpenCountDialogWindow())
        return;
    AnnotationJosu& dialog = *CountDialogSlot();
    if (host::View* view = host::MainFrame().ActiveView())
        (void)view->Handle().TakeFocus();
    CountDragRunning() = false;
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kCountPickWiring);
    host::ObjectId picked;
    host::Point3d point;
    const int answer = PickEntityWithPrompt(picked, point, prompt.c_str());
    if (answer == kCountPickEnded || answer == kCountPickCancelled) {
        (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
        (void)dialog.Handle().Destroy();
        return;
    }
    if (answer == kCountRoutePicked && !picked.IsNull()) {
        int kind = -1;
        if (RootComn_GetBlockRootKind(picked, kind) == 0 && kind == kCountWiringKind)
            DragAlongRoute(dialog, picked);
        else
            (void)host::Redraw(picked, static_cast<int>(host::RedrawMode::Unhighlight));
    }
    QueueNextCountPass();
}

void ResetCountMarks()
{
    CountDialogSlot().reset();
    AnnotationJosu::ForgetPosition();
    tarvo::annotation::CountMarkSizesInUse().reset();
    CountRoute().clear();
    CountDragRunning() = false;
}
