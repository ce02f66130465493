// The message pump of each UI thread (the main thread and any thread of its own, ui_thread.h): posted messages, paint, timers on the host clock,
// get-message hooks, modal loops and quitting. Nothing here waits: when there is nothing to do
// the pump says so, which is how a modal loop fed by scripts ends instead of hanging.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "host/export.h"
#include "host/ui/fwd.h"
#include "host/ui/message.h"
#include "host/ui/window_handle.h"

namespace host {

// Takes out and dispatches one thing, in this order: the oldest posted message; paint for a
// visible window that needs it; the earliest due timer (one timer message per timer and pass,
// however far the clock moved); a clock-advance event at the front of the input queue (the clock
// moves, nothing is dispatched); else the front-event handler, when one is set. Each message
// taken out goes through the get-message hooks, then the accelerator tables (a key-down an
// accelerator takes becomes a command to its owner; see accelerators.h), then to PreTranslate of
// the bound Window objects from the target up to its top-level window (any of them may consume it),
// then, for Enter and Escape inside a modeless dialog, to the dialog's keys (dialog.h), then to the
// window. False when there was nothing to do, or while a quit is pending.
HOST_API bool PumpOne();
// PumpOne until it returns false.
HOST_API void PumpUntilIdle();
// Dispatches the posted messages, oldest first, with those they post in turn, until none is
// left; no paint, timers or input events. For the loop that carries out one input event at a
// time and delivers its consequences before taking the next. False when none was posted.
HOST_API bool DispatchPosted();
// Dispatches one timer message for each timer due on the clock now, earliest first, with the
// messages each posts in turn; no paint or input events. For a wait that lets the clock run
// while a prompt waits. False when no timer was due.
HOST_API bool DispatchDueTimers();

// Looks for the oldest posted message, or else a due timer, for filter (null: any window; else
// the window or its descendants) with an id in [first, last] (both 0: any). With remove it is
// taken out (a timer starts its next interval). The hooks see it either way. Not dispatched.
HOST_API bool PeekNext(Message& out, WindowHandle filter = {}, MessageId first = 0,
                       MessageId last = 0, bool remove = true);

// Pumps while keepRunning() says so. Returns 0 when keepRunning ended the loop (the caller keeps
// its own result), or kIdCancel when the queue ran dry, window (when not null) was destroyed, or
// a quit is pending (it stays pending for the outer loop).
HOST_API int RunModalLoop(WindowHandle window, const std::function<bool()>& keepRunning);

// The message loop of a UI thread of its own: pumps until a quit is posted on this thread and
// returns its code. When nothing is due it waits for this thread's earliest timer: in real time
// it sleeps until then, on the virtual clock it moves the clock there, as the time the thread
// waits is the only time that passes for it. 0 when it has no timer left to wait for.
HOST_API int RunThreadLoop();

// Asks the loops to end: messages posted before are still dispatched, then PumpOne answers false
// until the quit is taken.
HOST_API void PostQuit(int code);
HOST_API bool IsQuitPending();
// The pending quit's code, clearing it; nullopt when none is pending.
HOST_API std::optional<int> TakeQuit();

// Timers. Starting an existing (window, id) restarts it with the new interval; 0 ms counts as 10,
// the platform's minimum. The timer message (wParam: id) comes when the clock has reached the
// due time and nothing is posted. False for a dead window; StopTimer false when no such timer.
HOST_API bool StartTimer(WindowHandle window, std::uintptr_t id, std::uint32_t ms);
HOST_API bool StopTimer(WindowHandle window, std::uintptr_t id);

// Carries out one UI event at the front of the input queue (a dialog action, a key, a mouse
// action) and returns true when it did; asked by PumpOne when nothing else is due. Set by the
// layer that knows controls and dialogs; an empty function removes it.
HOST_API void SetFrontEventHandler(std::function<bool()> handler);

// Get-message hooks: called for every message the pump or PeekNext takes out, newest hook first,
// with code kHookAction and removeFlag kMessageRemoved or kMessageKept. A hook may change the
// message; it passes the call on with CallNextHook. The answer is not used.
using HookId = std::uint32_t;
using GetMessageHook = LResult (*)(int code, WParam removeFlag, Message* message);
constexpr int kHookAction = 0;
constexpr WParam kMessageKept = 0;
constexpr WParam kMessageRemoved = 1;

// Installs the hook in front of the others; 0 for a null hook.
HOST_API HookId AddGetMessageHook(GetMessageHook hook);
// False when no such hook is installed.
HOST_API bool RemoveHook(HookId hook);
// Calls the hook installed before current; 0 when there is none (or current is not installed).
HOST_API LResult CallNextHook(HookId current, int code, WParam removeFlag, Message* message);

}  // namespace host
