#include "AddIn/KXToolAddIn/controls/modal_frame_lock.h"

#include "host/base/result.h"
#include "host/editor/drag_wait_hook.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"
#include "host/ui/window_actions.h"

#include <string>
#include <variant>

namespace {

// Main thread only: set for the length of one run.
bool gRunning = false;

class RunningMark {
public:
    RunningMark() { gRunning = true; }
    ~RunningMark() { gRunning = false; }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;
};

// Disables the owner for the run and gives it back enabled, as a modal dialog does.
class DisabledOwner {
public:
    explicit DisabledOwner(host::WindowHandle owner)
        : m_owner(owner), m_wasEnabled(!owner.IsNull() && owner.IsEnabled())
    {
        if (m_wasEnabled)
            (void)m_owner.Enable(false);
    }
    ~DisabledOwner()
    {
        if (m_wasEnabled && m_owner.Exists())
            (void)m_owner.Enable(true);
    }
    DisabledOwner(const DisabledOwner&) = delete;
    DisabledOwner& operator=(const DisabledOwner&) = delete;

private:
    host::WindowHandle m_owner;
    bool m_wasEnabled;
};

// Pumps until the frame is gone (true). When nothing is due, the frame waits as a modal dialog
// does for whoever feeds the input queue (a script): it may picture the frame meanwhile, and a
// window action at the queue's front goes to the frame's controls as a user's would. Input that
// runs out first, or a window action no shown window takes, ends the run as a cancel.
bool RunFrameLoop(host::WindowHandle frame)
{
    for (;;) {
        if (!frame.Exists())
            return true;
        if (host::IsQuitPending())
            return false;
        if (host::PumpOne())
            continue;
        host::OfferDragWait();
        const host::InputEvent* front = host::InputQueue::Get().Peek();
        if (front == nullptr || !std::holds_alternative<host::UiAction>(*front))
            return !frame.Exists();
        const host::UiAction action = std::get<host::UiAction>(*host::InputQueue::Get().Take());
        std::wstring problem;
        if (host::ActOnShownWindow(action, &problem) != host::Status::Ok) {
            host::LogLine(problem.empty() ? L"no window \"" + action.windowCaption + L"\" to act on"
                                          : problem);
            return !frame.Exists();
        }
    }
}

}  // namespace

bool CModalFrameLock::IsRunning()
{
    return gRunning;
}

bool CModalFrameLock::Run(const FrameMaker& makeFrame, int resourceId, unsigned flags,
                          host::WindowHandle parent, bool copyPlacement)
{
    if (gRunning || (flags & kRefusedFlag) != 0 || !makeFrame)
        return false;
    const RunningMark running;
    const host::WindowHandle owner = parent.IsNull() ? parent : parent.TopLevel();
    const DisabledOwner disabled(owner);
    const host::WindowHandle frame = makeFrame(parent, resourceId);
    if (frame.IsNull() || !frame.Exists())
        return false;
    (void)frame.SetText(kCaption);
    if (copyPlacement && !owner.IsNull())
        (void)frame.Place(owner.PlacedRect());
    (void)frame.Show(host::ShowCommand::Normal);
    (void)frame.Activate();
    if (RunFrameLoop(frame))
        return true;
    if (frame.Exists())
        (void)frame.Destroy();
    return false;
}
