/*
 * Creates the modeless list windows and owns them in one function-local record, next to a plain
 * pointer to the window made last. LinkCommand adds a window and moves that pointer, LinkWindow
 * hands it out only while its handle exists, and ForgetLinkWindow clears it. A window object can
 * outlive its destroyed handle until a later LinkCommand or DestroyLinkWindows frees it.
 */
#include "AddIn/KxKXDSR/ui/link_window.h"

#include "AddIn/KxKXDSR/ui/link_dialog.h"
#include "AddIn/shared/frame_state.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/resources.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace kxdsr {

namespace {

struct LinkWindows {
    std::vector<std::unique_ptr<cKXDSR_LinkDlg>> all;  // destroyed ones freed at the next make
    cKXDSR_LinkDlg* remembered = nullptr;
};

LinkWindows& Windows()
{
    static LinkWindows windows;  // main thread only
    return windows;
}

}  // namespace

void LinkCommand()
{
    LinkWindows& windows = Windows();
    // The remembered window is spared even when its handle is gone, so that the plain pointer
    // never dangles.
    std::erase_if(windows.all, [&](const std::unique_ptr<cKXDSR_LinkDlg>& window) {
        return window.get() != windows.remembered && !window->Handle().Exists();
    });
    host::ScopedResourceModule resources(kxaddin::ResourceModule());
    auto window = std::make_unique<cKXDSR_LinkDlg>(&host::MainFrame());
    // On failure the new object is freed on return and the earlier window stays remembered.
    if (!window->CreateModeless(&host::MainFrame()))
        return;
    (void)window->Handle().Show(host::ShowCommand::Normal);
    windows.remembered = window.get();
    // The main plug-in hides the window when the next command starts.
    KxComn_SetCurrentWindow(window->Handle(), true, host::msg::kCommand, host::kIdCancel, 0);
    windows.all.push_back(std::move(window));
}

cKXDSR_LinkDlg* LinkWindow()
{
    cKXDSR_LinkDlg* window = Windows().remembered;
    return window != nullptr && window->Handle().Exists() ? window : nullptr;
}

void ForgetLinkWindow(const cKXDSR_LinkDlg* window)
{
    // An older window that goes must not clear the pointer to a newer one.
    if (Windows().remembered == window)
        Windows().remembered = nullptr;
}

void DestroyLinkWindows()
{
    LinkWindows& windows = Windows();
    windows.remembered = nullptr;
    for (const auto& window : windows.all)
        if (window->Handle().Exists())
            (void)window->Handle().Destroy();
    windows.all.clear();
}

}  // namespace kxdsr
