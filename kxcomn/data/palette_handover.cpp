// The close slots of the palette hand-over and showing or hiding a palette with its frame.
#include "kxcomn/data/palette_handover.h"

#include "host/base/result.h"
#include "host/ui/frame_window.h"
#include "host/ui/parent_frame.h"

host::WindowHandle close_pLastWnd;
bool close_bDoHide = false;
host::MessageId close_Msg = 0;
host::WParam close_wParam = 0;
host::LParam close_lParam = 0;
host::WindowHandle close_pLastWnd2;
bool close_bDoHide2 = false;
host::MessageId close_Msg2 = 0;
host::WParam close_wParam2 = 0;
host::LParam close_lParam2 = 0;
std::wstring close_SendCommand;

namespace {

// The platform's show commands are numbered 0 (hide) to 11; others are refused.
constexpr int kFirstShowCommand = 0;
constexpr int kLastShowCommand = 11;

}  // namespace

void KxComn_SetCurrentWindow(host::WindowHandle window, bool hide, host::MessageId message,
                             host::WParam wParam, host::LParam lParam) noexcept
{
    close_pLastWnd = window;
    close_bDoHide = hide;
    close_Msg = message;
    close_wParam = wParam;
    close_lParam = lParam;
    close_SendCommand.clear();
}

void KxComn_SetCurrentWindow2(host::WindowHandle window, bool hide, host::MessageId message,
                              host::WParam wParam, host::LParam lParam) noexcept
{
    close_pLastWnd2 = window;
    close_bDoHide2 = hide;
    close_Msg2 = message;
    close_wParam2 = wParam;
    close_lParam2 = lParam;
}

void KxComn_SetSendCueCommand(const wchar_t* command) noexcept
{
    host::Guarded(0, [command] {
        close_SendCommand = command != nullptr ? command : L"";
        return 0;
    });
}

void KxComn_ClearSendCueCommand() noexcept
{
    close_SendCommand.clear();
}

void KxceComn_ClearCurrentWindow(bool both) noexcept
{
    close_pLastWnd = {};
    if (both)
        close_pLastWnd2 = {};
    close_SendCommand.clear();
}

void KxComn_ShowWindow(host::WindowHandle window, int showCommand) noexcept
{
    host::Guarded(0, [&] {
        if (!window.Exists() || showCommand < kFirstShowCommand || showCommand > kLastShowCommand)
            return 0;
        // A floating palette hides and shows with its tool frame; a docked one, or a dialog
        // without a frame of its own, by itself.
        host::WindowHandle target = host::ParentFrame(window);
        if (target.IsNull() || target == host::MainWindow())
            target = window;
        if (target.IsVisible())
            target.Show(static_cast<host::ShowCommand>(showCommand));
        return 0;
    });
}
