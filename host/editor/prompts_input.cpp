/*
 * Classifies the event at the front of the input queue for the prompts. Peeking and taking are two
 * steps: PeekPromptInput describes the front event and leaves it queued, and the prompt calls
 * TakePromptInput once it accepts the event as its own. Input meant for something else is
 * therefore still there for its real reader. Command-menu choices and transparent commands found
 * at the front are carried out during the peek, so a peek can run commands and change the queue.
 */
#include "host/editor/detail/prompts_input.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/context_menus.h"
#include "host/editor/drag_wait_hook.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/modeless_dialogs.h"

namespace host::detail {

namespace {

constexpr int kEscapeKey = 0x1B;
constexpr int kEnterKey = 0x0D;

// Visitor that fills a PromptInput from one queue event. An overload that returns without setting
// kind leaves it Foreign, which tells the prompt that the event is not for it.
struct ReadEvent {
    PromptInput& in;
    void operator()(const TypedText& e) const
    {
        in.kind = PromptInput::Kind::Text;
        in.text = e.text;
    }
    void operator()(const EnterKey&) const { in.kind = PromptInput::Kind::Enter; }
    void operator()(const EscapeKey&) const { in.kind = PromptInput::Kind::Escape; }
    void operator()(const PickByHandle& e) const
    {
        in.kind = PromptInput::Kind::Handles;
        in.handles = e.handles;
    }
    void operator()(const PickAtPoint& e) const
    {
        in.kind = PromptInput::Kind::Point;
        in.point = e.point;
        in.aperture = e.aperture;
    }
    void operator()(const AreaSelection& e) const
    {
        in.kind = PromptInput::Kind::Area;
        in.area = e.kind;
        in.points = e.points;
        in.dragMs = e.dragMs;
    }
    void operator()(const CursorMove& e) const
    {
        in.kind = PromptInput::Kind::Move;
        in.move = e;
    }
    void operator()(const MouseAction& e) const
    {
        if (e.doubleClick || e.button == MouseButton::Middle)
            return;  // Foreign: a double click edits, it does not answer
        if (e.button == MouseButton::Right) {
            // A right click answers like Enter; rightClick lets a caller tell the two apart.
            in.kind = PromptInput::Kind::Enter;
            in.rightClick = true;
            return;
        }
        // A click sets no aperture, so a selection falls back to DefaultAperture.
        in.kind = PromptInput::Kind::Point;
        in.point = e.point;
    }
    void operator()(const KeyPress& e) const
    {
        // A key press that names a window belongs to that window and stays Foreign.
        if (!e.window.empty())
            return;
        if (e.virtualKey == kEscapeKey)
            in.kind = PromptInput::Kind::Escape;
        else if (e.virtualKey == kEnterKey)
            in.kind = PromptInput::Kind::Enter;
    }
    // Overload resolution prefers the exact matches above, so this takes the remaining event types
    // and leaves them Foreign.
    template <class Other>
    void operator()(const Other&) const
    {
    }
};

// Carries out the command-menu choices at the front: the prompt that meets one waits on.
void ChooseFrontCommandMenuItems()
{
    auto& queue = InputQueue::Get();
    for (const InputEvent* front = queue.Peek();
         front != nullptr && std::holds_alternative<CommandMenuChoice>(*front);
         front = queue.Peek()) {
        // Taken before it is invoked, so a choice that fails is not met again.
        const CommandMenuChoice choice = std::get<CommandMenuChoice>(*queue.Take());
        const Status status = InvokeCommandContextMenu(choice.itemText, choice.commandId);
        const std::wstring item = choice.itemText.empty() ? Format(L"%u", choice.commandId)
                                                          : L"\"" + choice.itemText + L"\"";
        if (status == Status::NotApplicable)
            Print(L"No running command has a context menu for item " + item + L".");
        else if (status == Status::KeyNotFound)
            Print(L"The running command's context menu has no item " + item + L".");
    }
}

// "'NAME" naming a transparent command.
bool IsTransparentCommandWord(const InputEvent& event)
{
    // The size test rules out a lone apostrophe, which names no command.
    const auto* typed = std::get_if<TypedText>(&event);
    if (typed == nullptr || typed->text.size() < 2 || typed->text.front() != L'\'')
        return false;
    const CommandSpec* spec = CommandStack::Get().LookupTyped(typed->text);
    return spec != nullptr && HasFlag(spec->flags, CommandFlags::Transparent);
}

}  // namespace

std::optional<PromptInput> PeekPromptInput()
{
    ChooseFrontCommandMenuItems();
    const InputEvent* event = InputQueue::Get().Peek();
    // A transparent command typed (or sent) while a prompt or a drag waits runs there and then;
    // the prompt goes on waiting for its own answer, which a script feeds only once the command
    // is done: the wait is offered again.
    while (event != nullptr && IsTransparentCommandWord(*event)) {
        // Copied first, because event points into the queue and the Take below removes what it
        // refers to.
        const std::wstring word = std::get<TypedText>(*event).text;
        (void)InputQueue::Get().Take();
        (void)RunCommand(word);
        ChooseFrontCommandMenuItems();
        OfferDragWait();
        // The command and the offered wait may both have changed the queue, so the old pointer is
        // not reused.
        event = InputQueue::Get().Peek();
    }
    if (event == nullptr)
        return std::nullopt;
    PromptInput in;
    std::visit(ReadEvent{in}, *event);
    return in;
}

void TakePromptInput()
{
    // What a taken mouse event says of the modifier keys is what KeyState answers from now on.
    if (const InputEvent* event = InputQueue::Get().Peek()) {
        // Read before the Take below, while the event still exists.
        if (const auto* move = std::get_if<CursorMove>(event))
            SetHeldModifiers(move->modifiers);
        else if (const auto* click = std::get_if<MouseAction>(event))
            SetHeldModifiers(click->modifiers);
    }
    (void)InputQueue::Get().Take();
}

std::wstring NumberText(double value)
{
    // Six significant digits: 2.5 gives "2.5", 1234567 gives "1.23457e+06".
    return Format(L"%.6g", value);
}

std::wstring PointText(const Point3d& p)
{
    return NumberText(p.x) + L"," + NumberText(p.y) + L"," + NumberText(p.z);
}

// True means the front action was consumed, and refused then says whether the dialog turned it
// down. False leaves the queue as it was, for the caller to treat as foreign input.
bool ActOnShownModelessWindow(bool& refused)
{
    refused = false;
    InputQueue& queue = InputQueue::Get();
    const InputEvent* front = queue.Peek();
    if (front == nullptr || !std::holds_alternative<UiAction>(*front))
        return false;
    const UiAction action = std::get<UiAction>(*front);
    if (FindModelessDialog(action) == nullptr)
        return false;
    // The source position belongs to the front event, so it is read before the Take.
    const SourceLine where = queue.PeekWhere() ? *queue.PeekWhere() : SourceLine{};
    (void)queue.Take();
    std::wstring problem;
    refused = ActOnModelessDialog(action, &problem) != Status::Ok;
    if (refused)
        FailCommandWithProblem(std::move(problem), where);
    return true;
}

}  // namespace host::detail
