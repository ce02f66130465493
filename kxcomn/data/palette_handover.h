// The hand-over between the suite's palettes in single-window mode: a palette that opens records
// itself in the close slots below (how it wants to be closed, and optionally a command to run
// afterwards); when the user starts another palette command, the main plug-in closes the
// recorded windows and runs the queued command. The slots are exported data so that every module
// of the process shares one set. Main thread only; no function here throws.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/fwd.h"
#include "host/ui/window_handle.h"

#include <string>

// Slot 1: the recorded window (null: none); hide it (true) or send it close_Msg with
// close_wParam and close_lParam (false).
KXCOMN_API extern host::WindowHandle close_pLastWnd;
KXCOMN_API extern bool close_bDoHide;
KXCOMN_API extern host::MessageId close_Msg;
KXCOMN_API extern host::WParam close_wParam;
KXCOMN_API extern host::LParam close_lParam;
// Slot 2: a second, dependent window, closed the same way.
KXCOMN_API extern host::WindowHandle close_pLastWnd2;
KXCOMN_API extern bool close_bDoHide2;
KXCOMN_API extern host::MessageId close_Msg2;
KXCOMN_API extern host::WParam close_wParam2;
KXCOMN_API extern host::LParam close_lParam2;
// The command to run once slot 1's window is closed; empty: none.
KXCOMN_API extern std::wstring close_SendCommand;

extern "C" {

// Fills slot 1 and empties close_SendCommand. The usual closing message is the command message
// with the cancel command (first parameter 2, second 0); hide true ignores the message.
KXCOMN_API void KxComn_SetCurrentWindow(host::WindowHandle window, bool hide,
                                        host::MessageId message, host::WParam wParam,
                                        host::LParam lParam) noexcept;
// Fills slot 2; the queued command stays.
KXCOMN_API void KxComn_SetCurrentWindow2(host::WindowHandle window, bool hide,
                                         host::MessageId message, host::WParam wParam,
                                         host::LParam lParam) noexcept;
// close_SendCommand = command (null: empty). Call after KxComn_SetCurrentWindow, which clears it.
KXCOMN_API void KxComn_SetSendCueCommand(const wchar_t* command) noexcept;
KXCOMN_API void KxComn_ClearSendCueCommand() noexcept;
// Forgets slot 1's window, and slot 2's when both; empties close_SendCommand. A palette that
// closes by itself calls it so that no stale window is acted on.
KXCOMN_API void KxceComn_ClearCurrentWindow(bool both) noexcept;

// Applies the show command (host::ShowCommand numbers; 0 hides) to the window's frame, or to the
// window itself when that frame is the host's main frame or there is none, and only when that
// target is visible: a hidden palette is never shown by this. A null or dead window, and a show
// command outside 0 to 11, are ignored.
KXCOMN_API void KxComn_ShowWindow(host::WindowHandle window, int showCommand) noexcept;

}  // extern "C"

namespace kxcomn {

// Applies the show command to the palette's frame or to the palette, as KxComn_ShowWindow
// describes.
KXCOMN_API void ShowPalette(host::WindowHandle window, int showCommand);

// What the main plug-in does when a command starts. In single-window mode, for one of the suite's
// palette commands, it closes slot 1's window (hiding it or sending it its message) and then
// queues close_SendCommand when one is set, closes slot 2's window the same way, and forgets both
// slots; a window gone meanwhile is skipped. Outside that mode it forgets the windows; for other
// commands it does nothing.
KXCOMN_API void OnPaletteCommandStart(bool singleWindow, bool paletteCommand);

}  // namespace kxcomn
