// Window actions on the top-level windows a plug-in makes over the main frame.
#include "host/ui/window_actions.h"

#include "host/base/text.h"
#include "host/ui/control_bar.h"
#include "host/ui/detail/dialog_actions.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <vector>

namespace host {

WindowHandle FindShownOwnedWindow(std::wstring_view caption)
{
    const WindowHandle main = MainWindow();
    for (const WindowHandle top : TopWindows())
        if (top.Owner() == main && top.IsVisible() && EqualCaseless(top.Text(), caption))
            return top;
    return {};
}

WindowHandle FindShownControlBar(int id, std::wstring_view caption)
{
    // Docked bars are children of the main frame; floating ones of their tool frames.
    std::vector<WindowHandle> candidates = MainWindow().Children();
    for (const WindowHandle top : TopWindows())
        if (top.Owner() == MainWindow())
            for (const WindowHandle child : top.Children())
                candidates.push_back(child);
    for (const WindowHandle candidate : candidates) {
        const auto* bar = dynamic_cast<const ControlBar*>(Window::FromHandle(candidate));
        if (bar == nullptr || !bar->IsShown())
            continue;
        if (id != 0 ? candidate.Id() == id : EqualCaseless(candidate.Text(), caption))
            return candidate;
    }
    return {};
}

Status ActOnShownWindow(const UiAction& action, std::wstring* problem)
{
    if (action.windowId == 0 && action.windowCaption.empty())
        return Status::KeyNotFound;
    WindowHandle window;
    if (action.windowId == 0)
        window = FindShownOwnedWindow(action.windowCaption);
    if (window.IsNull())
        window = FindShownControlBar(action.windowId, action.windowCaption);
    if (window.IsNull())
        return Status::KeyNotFound;
    std::wstring failed;
    if (action.verb == UiVerb::Close) {
        (void)Send(window, msg::kClose);
    } else {
        const std::wstring name = action.controlId != 0 ? std::to_wstring(action.controlId)
                                                        : L"\"" + action.controlText + L"\"";
        const WindowHandle control = detail::FindWindowControl(window, action);
        if (control.IsNull())
            failed = L"no control " + name;
        else if (!detail::ActOnControl(control, action))
            failed = L"control " + name + L" refused the action";
    }
    // What the action posted arrives before the next input, as after a click on a dialog.
    (void)DispatchPosted();
    if (failed.empty())
        return Status::Ok;
    if (problem != nullptr)
        *problem = (action.windowId != 0 ? L"window #" + std::to_wstring(action.windowId)
                                         : L"window \"" + action.windowCaption + L"\"") +
                   L": " + failed;
    return Status::Refused;
}

}  // namespace host
