// The close slots of the palette hand-over, showing or hiding a palette with its frame, and the
// hand-over itself when a command starts.
#include "kxcomn/data/palette_handover.h"

#include "hostutil/commands_core.h"

#include "host/base/result.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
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

void CloseSlot(host::WindowHandle window, bool hide, host::MessageId message, host::WParam wParam,
               host::LParam lParam)
{
    if (hide)
        kxcomn::ShowPalette(window, 0);
    else
        host::Send(window, message, wParam, lParam);
}

}  // namespace

void kxcomn::ShowPalette(host::WindowHandle window, int showCommand)
{
    if (!window.Exists() || showCommand < kFirstShowCommand || showCommand > kLastShowCommand)
        return;
    // A floating palette hides and shows with its tool frame; a docked one, or a dialog without a
    // frame of its own, by itself.
    host::WindowHandle target = host::ParentFrame(window);
    if (target.IsNull() || target == host::MainWindow())
        target = window;
    if (target.IsVisible())
        target.Show(static_cast<host::ShowCommand>(showCommand));
}

void kxcomn::OnPaletteCommandStart(bool singleWindow, bool paletteCommand)
{
    if (!singleWindow) {
        close_pLastWnd = {};
        close_pLastWnd2 = {};
        return;
    }
    if (!paletteCommand)
        return;
    if (close_pLastWnd.Exists()) {
        CloseSlot(close_pLastWnd, close_bDoHide, close_Msg, close_wParam, close_lParam);
        if (!close_SendCommand.empty()) {
            (void)hostutil::SendCommandLine(close_SendCommand, true, false, true);
            close_SendCommand.clear();
        }
    }
    close_pLastWnd = {};
    if (close_pLastWnd2.Exists())
        CloseSlot(close_pLastWnd2, close_bDoHide2, close_Msg2, close_wParam2, close_lParam2);
    close_pLastWnd2 = {};
}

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
        kxcomn::ShowPalette(window, showCommand);
        return 0;
    });
}
