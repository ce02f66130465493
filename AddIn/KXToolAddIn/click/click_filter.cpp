/*
 * Sorts mouse messages into those that start an edit and those the host keeps. A message must be a
 * left press or release over the current document's view and hit a program block; the block is
 * then described and offered to the Alt edit, the quick edit and the plain dispatch, in that
 * order. In hold mode the press merely stores a time in gLongPress, and the release measures
 * against it.
 */
#include "AddIn/KXToolAddIn/click/click_filter.h"

#include "AddIn/KXToolAddIn/click/click_choice.h"
#include "AddIn/KXToolAddIn/click/click_dispatch.h"
#include "AddIn/KXToolAddIn/click/click_options.h"
#include "AddIn/KXToolAddIn/click/click_target.h"
#include "AddIn/KXToolAddIn/quickedit/quick_edit_start.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/key_state.h"
#include "host/ui/messages.h"

#include <cmath>
#include <optional>

namespace kxtool {

namespace {

constexpr long long kLongPressMs = 250;
constexpr double kMsPerDay = 86400000.0;

// The press that SPA_EDIT holds back until its release; main thread only.
struct LongPress {
    bool armed = false;
    double startDays = 0;  // TDUSRTIMER at the press
} gLongPress;

double NowDays()
{
    return host::GetVarReal(L"TDUSRTIMER");
}

}  // namespace

bool FilterClick(const host::Message& message, const std::wstring& settingsFile)
{
    const bool down = message.id == host::msg::kLeftButtonDown;
    if (!down && message.id != host::msg::kLeftButtonUp)
        return false;
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr || message.window != doc->ViewHandle())
        return false;
    const bool holdToEdit = CurrentClickOptions(settingsFile).holdToEdit;
    // Without hold mode the press has already dispatched, so its release must not do so again.
    if (!down && !holdToEdit)
        return false;
    const std::optional<ClickTarget> target = TargetAt(message, *doc);
    if (!target) {
        // A press or release off a block disarms, so a later release cannot be paired with an old
        // press.
        gLongPress.armed = false;
        return false;
    }
    if (down && holdToEdit) {
        gLongPress = {true, NowDays()};
        return false;
    }
    if (!down) {
        // A release counts only after a press on a block; its own position, not that of the press,
        // supplies the target.
        if (!gLongPress.armed)
            return false;
        gLongPress.armed = false;
        // TDUSRTIMER counts in days: a difference of 0.000003 is 259 ms and opens the hub,
        // 0.000002 is 173 ms and goes on as a click.
        const long long heldMs = std::llround((NowDays() - gLongPress.startDays) * kMsPerDay);
        if (heldMs >= kLongPressMs)
            return StartRouteEdit(target->id, target->point);
        doc->SetPickFirst({});
    }
    const ClickedBlock block = DescribeTarget(*target, *doc);
    if (host::KeyState(host::kVirtualKeyAlt) < 0)
        return DispatchAltClick(target->id, target->point, block.kind, block.sectionDrawing);
    // A route's size or height text, or the piece with Ctrl or Shift, opens the quick edit.
    if (StartQuickEdit(target->id, block.kind, target->point, message.pos,
                       host::KeyState(host::kVirtualKeyControl) < 0,
                       host::KeyState(host::kVirtualKeyShift) < 0))
        return true;
    return DispatchClick(target->id, target->point, ChooseClick(block));
}

}  // namespace kxtool
