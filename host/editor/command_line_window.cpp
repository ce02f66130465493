// Command-line windows: hidden windows whose character messages become text at the command prompt.
#include "host/editor/command_line_window.h"

#include "host/base/process_state.h"
#include "host/editor/command_loop.h"
#include "host/editor/input_points.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <array>
#include <string>

namespace host {
namespace {

constexpr wchar_t kClassName[] = L"HostCommandLine";
constexpr wchar_t kEscape = 27;
constexpr wchar_t kBackspace = 8;

struct LineState {
    WindowHandle window{};
    std::wstring typed{};
};

std::array<LineState, 2>& Lines()
{
    static std::array<LineState, 2> lines;
    return lines;
}

LineState* StateOf(WindowHandle window)
{
    for (auto& line : Lines())
        if (line.window == window)
            return &line;
    return nullptr;
}

bool IsSeparator(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
}

void TakeCharacter(LineState& line, wchar_t c)
{
    if (c == kEscape) {
        line.typed.clear();
        // A drag takes the Esc as its user's answer and ends as cancelled; its command goes on.
        // At a prompt or with no drag the running commands are asked to stop.
        if (InputPoints().IsDragging())
            InputQueue::Get().PushFront({InputEvent{EscapeKey{}}}, SourceLine{}, TypedEscapeOwner());
        else
            (void)CancelRunningCommands();
        return;
    }
    if (c == kBackspace) {
        if (!line.typed.empty())
            line.typed.pop_back();
        return;
    }
    if (!IsSeparator(c)) {
        line.typed.push_back(c);
        return;
    }
    // Typed keys join the input queue behind what is already there, as the keyboard's would;
    // the prompt or the command prompt that is waiting takes them.
    std::wstring text = line.typed + (c == L'\r' ? L'\n' : c);
    line.typed.clear();
    for (auto& event : SplitSentText(text))
        InputQueue::Get().Push(std::move(event));
}

LResult CommandLineProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    if (id == msg::kChar) {
        if (LineState* line = StateOf(window))
            TakeCharacter(*line, static_cast<wchar_t>(wParam));
        return 0;
    }
    return DefaultProcedure(window, id, wParam, lParam);
}

}  // namespace

std::uint64_t TypedEscapeOwner()
{
    static const InputQueue::Owner owner = InputQueue::Get().NewOwner();
    return owner;
}

WindowHandle CommandLineWindow(CommandLineKind kind)
{
    LineState& line = Lines()[kind == CommandLineKind::Docked ? 0 : 1];
    if (line.window.Exists())
        return line.window;
    if (!FindWindowClass(kClassName))
        (void)RegisterWindowClass(WindowClass{kClassName, &CommandLineProc});
    WindowSpec spec;
    spec.className = kClassName;
    spec.text = kind == CommandLineKind::Docked ? L"Command Line" : L"Text Window";
    line.typed.clear();
    line.window = NewWindow(spec);
    return line.window;
}

std::wstring CommandLinePendingText(CommandLineKind kind)
{
    const LineState& line = Lines()[kind == CommandLineKind::Docked ? 0 : 1];
    return line.window.Exists() ? line.typed : std::wstring();
}

}  // namespace host

void host::state::ResetCommandLineWindows()
{
    Lines() = {};
}
