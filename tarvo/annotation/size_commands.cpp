// The picking of the size and elevation notes, the opening of their dialog and its drag.
#include "tarvo/annotation/size_commands.h"

#include "tarvo/annotation/part_picks.h"
#include "tarvo/annotation/size_dialogs.h"
#include "tarvo/annotation/size_items.h"
#include "tarvo/common/resources.h"

#include "kxcomn/data/part_blocks.h"

#include "hostutil/annotation_core.h"

#include "host/editor/redraw.h"
#include "host/ui/frame_window.h"
#include "host/ui/framework.h"
#include "host/ui/view.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kRoutePicked = 5100;
constexpr int kPickingEnded = 5000;

void Unhighlight(host::ObjectId id)
{
    (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Unhighlight));
}

void GiveDrawingTheFocus()
{
    if (host::View* view = host::MainFrame().ActiveView())
        (void)view->Handle().TakeFocus();
}

// Picks until Enter or a cancel; false after a cancel.
bool PickItems(bool elevation)
{
    GiveDrawingTheFocus();
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kPickRoute);
    for (;;) {
        host::ObjectId id;
        host::Point3d point;
        const int answer = PickEntityWithPrompt(id, point, prompt.c_str());
        if (answer == kPickingEnded)
            return true;
        if (answer != kRoutePicked)
            return false;
        if (AnnoPlace_TakePick(id, elevation) != AnnoPick::Added)
            Unhighlight(id);
    }
}

// The dialog of a kind; a dialog of the class still open from before goes first.
std::unique_ptr<AnnoSizeDialog>& OpenDialog(int kind)
{
    static std::unique_ptr<AnnoSizeDialog> dialogs[kAnnoElevationItem + 1];
    std::unique_ptr<AnnoSizeDialog>& slot = dialogs[kind];
    slot.reset();
    host::Window* parent = &host::MainFrame();
    switch (kind) {
        case kAnnoPipeItem: slot = std::make_unique<AnnotationSize1>(parent); break;
        case kAnnoRectDuctItem: slot = std::make_unique<AnnotationSize2>(parent); break;
        case kAnnoRoundDuctItem: slot = std::make_unique<AnnotationSize3>(parent); break;
        case kAnnoWiringItem: slot = std::make_unique<AnnotationSize4>(parent); break;
        default: slot = std::make_unique<AnnotationElev>(parent); break;
    }
    return slot;
}

int RunCommand(bool elevation)
{
    AnnoPlacementState& state = AnnoPlace_State();
    state.items.clear();
    const bool picked = PickItems(elevation);
    for (const AnnoSizeItem& item : state.items)
        Unhighlight(item.part);
    if (!picked || state.items.empty()) {
        state.items.clear();
        return 1;
    }
    state.drawingScale = KxComn_GetGlobalScale();
    state.widthFactor =
        hostutil::annotation::CurrentTextStyleValues().value_or(
            hostutil::annotation::TextStyleValues{}).widthFactor;
    state.leader.clear();
    const int kind = elevation ? kAnnoElevationItem : state.items.front().kind;
    std::unique_ptr<AnnoSizeDialog>& dialog = OpenDialog(kind);
    if (!dialog->CreateModeless(&host::MainFrame())) {
        dialog.reset();
        state.items.clear();
        return 0;
    }
    (void)dialog->Handle().Show(host::ShowCommand::Normal);
    if (kind == kAnnoPipeItem || kind == kAnnoElevationItem)
        dialog->ResetColumns();
    const std::size_t shown = std::min(state.items.size(), kAnnoColumnCount);
    for (std::size_t i = 0; i < shown; ++i)
        dialog->SetColumn(static_cast<int>(i), state.items[i]);
    (void)dialog->StartDrag();
    dialog.reset();
    state.items.clear();
    return 0;
}

}  // namespace

int AnnoPlace_SizeCommand()
{
    return RunCommand(false);
}

int AnnoPlace_ElevCommand()
{
    return RunCommand(true);
}

void AnnoPlace_RunSizeCommand()
{
    AnnoPlace_State().target = kAnnoSizeTarget;
    (void)AnnoPlace_SizeCommand();
}

void AnnoPlace_RunElevCommand()
{
    AnnoPlace_State().target = kAnnoElevationTarget;
    (void)AnnoPlace_ElevCommand();
}
