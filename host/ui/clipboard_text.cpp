// The session's clipboard text and who holds it open.
#include "host/ui/clipboard_text.h"

#include "host/base/process_state.h"

namespace {

// Keeps one shared record of the stored text, an open flag and the window that opened it.
// Emptying, storing and reading check only that flag, so a caller opens first and closes when
// done. The text outlives a close, so a later opener can read it.
struct ClipboardTextState {
    std::optional<std::wstring> text;
    bool open = false;
    host::WindowHandle owner;
};

ClipboardTextState& ClipboardTextStore()
{
    static ClipboardTextState state;
    return state;
}

constexpr unsigned kDoubleClickTimeMs = 500;

}  // namespace

bool host::OpenClipboard(WindowHandle owner)
{
    ClipboardTextState& state = ClipboardTextStore();
    // The holder may open it again. No count is kept, so a single close ends both.
    if (state.open && state.owner != owner)
        return false;
    state.open = true;
    state.owner = owner;
    return true;
}

void host::CloseClipboard()
{
    ClipboardTextStore().open = false;
    ClipboardTextStore().owner = {};
}

bool host::EmptyClipboard()
{
    ClipboardTextState& state = ClipboardTextStore();
    if (!state.open)
        return false;
    state.text.reset();
    return true;
}

bool host::SetClipboardUnicodeText(std::wstring_view text)
{
    ClipboardTextState& state = ClipboardTextStore();
    if (!state.open)
        return false;
    state.text = std::wstring(text);
    return true;
}

std::optional<std::wstring> host::ClipboardUnicodeText()
{
    const ClipboardTextState& state = ClipboardTextStore();
    if (!state.open)
        return std::nullopt;
    return state.text;
}

unsigned host::DoubleClickTimeMs()
{
    return kDoubleClickTimeMs;
}

void host::state::ResetClipboardText()
{
    // Assigning a fresh state drops the text, the flag and the owner together.
    ClipboardTextStore() = {};
}
