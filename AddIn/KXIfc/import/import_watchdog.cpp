/*
 * Runs a one-shot wait on a timer of a hidden window. StartImportWatchdog makes the window and its
 * timer; when the timer message arrives, the window procedure ends the wait and calls
 * WatchdogExpired. The static window handle is the whole state: a non-null handle means a wait is
 * running, and starting, stopping and releasing all go through it.
 */
#include "AddIn/KXIfc/import/import_watchdog.h"

#include "AddIn/KXIfc/import/import_chain.h"

#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

namespace kxifc {

namespace import_watchdog_detail {

constexpr wchar_t kClassName[] = L"KxIfcImportWatchdog";
constexpr std::uintptr_t kTimerId = 1;

host::WindowHandle& Window()
{
    static host::WindowHandle window;
    return window;
}

host::LResult WatchdogProc(host::WindowHandle window, host::MessageId id, host::WParam wParam,
                           host::LParam lParam)
{
    if (id == host::msg::kTimer && wParam == kTimerId) {
        // A window timer keeps firing until it is stopped. Stopping comes before the follow-up, so
        // no wait is running when WatchdogExpired is entered.
        StopImportWatchdog();
        WatchdogExpired();
        return 0;
    }
    return host::DefaultProcedure(window, id, wParam, lParam);
}

}  // namespace import_watchdog_detail

bool StartImportWatchdog(int waitMs)
{
    using namespace import_watchdog_detail;
    StopImportWatchdog();
    if (!host::FindWindowClass(kClassName))
        (void)host::RegisterWindowClass({kClassName, WatchdogProc});
    host::WindowSpec spec;
    spec.className = kClassName;
    Window() = host::NewWindow(spec);  // hidden: not visible in the spec
    if (Window().IsNull())
        return false;
    if (!host::StartTimer(Window(), kTimerId, static_cast<std::uint32_t>(waitMs))) {
        // Without a timer the wait would never end, so the new window is destroyed and the handle
        // cleared.
        StopImportWatchdog();
        return false;
    }
    return true;
}

void StopImportWatchdog()
{
    using namespace import_watchdog_detail;
    host::WindowHandle window = Window();
    // The shared handle is cleared before the window is destroyed, so ImportWatchdogRunning
    // already answers false to code reached during the destruction.
    Window() = {};
    if (window.IsNull())
        return;
    (void)host::StopTimer(window, kTimerId);
    (void)window.Destroy();
}

bool ImportWatchdogRunning()
{
    return !import_watchdog_detail::Window().IsNull();
}

void ReleaseImportWatchdog()
{
    // A window class cannot be unregistered while a window of it exists, so the wait is stopped
    // first.
    StopImportWatchdog();
    (void)host::UnregisterWindowClass(import_watchdog_detail::kClassName);
}

}  // namespace kxifc
