#include "AddIn/KXToolAddIn/controls/modal_frame_lock.h"

#include "host/ui/pump.h"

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
    if (host::RunModalLoop({}, [frame] { return frame.Exists(); }) == 0)
        return true;
    if (frame.Exists())
        (void)frame.Destroy();
    return false;
}
