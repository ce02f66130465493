// The modeless dialogs that are up, their look-up by caption and window actions carried out on
// them: the command prompt's way to a palette's controls.
#include "host/ui/modeless_dialogs.h"

#include "host/base/text.h"
#include "host/ui/control_bar.h"
#include "host/ui/detail/dialog_actions.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <algorithm>

namespace host {

namespace {

// In the order made. Entries go when the object goes or runs modal; a destroyed window is
// skipped where the list is read, as nothing tells the dialog object about it.
std::vector<Dialog*>& Registry()
{
    static std::vector<Dialog*> dialogs;
    return dialogs;
}

bool IsUp(const Dialog& dialog)
{
    return dialog.Handle().Exists();
}

bool IsFrameWindow(WindowHandle window)
{
    return dynamic_cast<FrameWindow*>(Window::FromHandle(window)) != nullptr;
}

// The dialog's caption, or that of a window hosting it below any frame window: the page and
// palette set it sits in and the tool frame the set floats in.
bool CaptionMatches(const Dialog& dialog, const std::wstring& caption)
{
    if (EqualCaseless(dialog.Template().caption, caption) ||
        EqualCaseless(dialog.Handle().Text(), caption))
        return true;
    for (WindowHandle w = dialog.Handle().Parent(); w.Exists() && !IsFrameWindow(w); w = w.Parent())
        if (EqualCaseless(w.Text(), caption))
            return true;
    return false;
}

// The window whose close box closes the dialog for a user: the outermost control bar or tool
// frame hosting it, else the dialog itself. A view or frame it sits in is never closed for it.
WindowHandle CloseBoxWindow(const Dialog& dialog)
{
    WindowHandle closing = dialog.Handle();
    for (WindowHandle w = closing.Parent(); w.Exists() && !IsFrameWindow(w); w = w.Parent()) {
        Window* object = Window::FromHandle(w);
        if (dynamic_cast<ControlBar*>(object) != nullptr ||
            dynamic_cast<MiniFrame*>(object) != nullptr)
            closing = w;
    }
    return closing;
}

}  // namespace

void detail::NoteModelessDialog(Dialog& dialog, bool up)
{
    auto& dialogs = Registry();
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), &dialog), dialogs.end());
    if (up)
        dialogs.push_back(&dialog);
}

std::vector<Dialog*> ModelessDialogs()
{
    std::vector<Dialog*> up;
    for (Dialog* dialog : Registry())
        if (IsUp(*dialog))
            up.push_back(dialog);
    return up;
}

Dialog* FindModelessDialog(const UiAction& action)
{
    const auto& dialogs = Registry();
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
        Dialog& dialog = **it;
        if (!IsUp(dialog) || !dialog.Handle().IsVisible())
            continue;
        if (action.windowId != 0 && dialog.Template().id != action.windowId)
            continue;
        if (!action.windowCaption.empty() && !CaptionMatches(dialog, action.windowCaption))
            continue;
        return &dialog;
    }
    return nullptr;
}

WindowHandle HostingWindow(const Dialog& dialog)
{
    return CloseBoxWindow(dialog);
}

Status ActOnModelessDialog(const UiAction& action, std::wstring* problem)
{
    Dialog* dialog = FindModelessDialog(action);
    if (dialog == nullptr)
        return Status::KeyNotFound;
    std::wstring failed;
    const int* answer = std::get_if<int>(&action.value);
    if (action.verb == UiVerb::Close && (answer == nullptr || *answer != kIdOk))
        Send(CloseBoxWindow(*dialog), msg::kClose);
    else
        failed = detail::CarryOutDialogAction(*dialog, action);
    // What the action posted (a palette's cancel to its dialog, say) arrives before the next input.
    DispatchPosted();
    if (failed.empty())
        return Status::Ok;
    if (problem != nullptr)
        *problem = std::move(failed);
    return Status::Refused;
}

}  // namespace host
