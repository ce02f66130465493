// The state a standard control keeps per window, and the one class procedure template that
// creates it on the create message, hands every message to its OnMessage switch and drops it
// after the final destroy. Only the control files include this.
#pragma once

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/framework.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace host::detail {

// Every state type keeps one map of its windows; the map lives in the control's .cpp through
// ControlProcedure's instantiation there.
template <class State>
std::unordered_map<std::uintptr_t, std::unique_ptr<State>>& StatesOf()
{
    static std::unordered_map<std::uintptr_t, std::unique_ptr<State>> states;
    return states;
}

template <class State>
State* FindState(WindowHandle window)
{
    auto& states = StatesOf<State>();
    const auto it = states.find(window.Value());
    return it == states.end() ? nullptr : it->second.get();
}

// State types have: std::optional<LResult> OnMessage(WindowHandle, MessageId, WParam, LParam);
// nullopt passes the message on to the default procedure.
template <class State>
LResult ControlProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    auto& states = StatesOf<State>();
    if (id == msg::kCreate && states.find(window.Value()) == states.end())
        states[window.Value()] = std::make_unique<State>();
    State* state = FindState<State>(window);
    std::optional<LResult> answer;
    if (state != nullptr)
        answer = state->OnMessage(window, id, wParam, lParam);
    const LResult result = answer ? *answer : DefaultProcedure(window, id, wParam, lParam);
    if (id == msg::kNcDestroy)
        states.erase(window.Value());
    return result;
}

// Sends kCommand with MakeWParam(id, code) to the control's parent.
inline void NotifyParentCommand(WindowHandle control, int code)
{
    const WindowHandle parent = control.Parent();
    if (!parent.IsNull())
        Send(parent, msg::kCommand,
             MakeWParam(static_cast<unsigned>(control.Id()), static_cast<unsigned>(code)),
             control.AsLParam());
}

// A text field's focus-loss notification (code) to its parent: sent when the field loses the
// focus, or earlier when a user leaves it (kUserLeave), and then not again until the field had
// the focus again or was typed into (Rearm).
struct FocusLossNotice {
    bool announced = false;

    void Rearm() { announced = false; }
    // The answer to kUserLeave, kSetFocus and kKillFocus; nullopt for every other message and
    // for the focus messages, which go on to the default procedure.
    std::optional<LResult> OnMessage(WindowHandle w, MessageId id, int code)
    {
        switch (id) {
            case msg::kUserLeave:
                if (!announced)
                    NotifyParentCommand(w, code);
                announced = true;
                return 1;
            case msg::kSetFocus:
                announced = false;
                return std::nullopt;
            case msg::kKillFocus: {
                const bool announce = !announced;
                announced = false;
                // Last: the parent may end an in-place edit and destroy the field on hearing it.
                if (announce)
                    NotifyParentCommand(w, code);
                return std::nullopt;
            }
            default:
                return std::nullopt;
        }
    }
};

// Fills the header of a notify record and sends kNotify to the control's parent.
template <class Record>
LResult NotifyParent(WindowHandle control, int code, Record& record)
{
    record.header.from = control;
    record.header.id = static_cast<std::uintptr_t>(control.Id());
    record.header.code = code;
    const WindowHandle parent = control.Parent();
    if (parent.IsNull())
        return 0;
    return Send(parent, msg::kNotify, static_cast<WParam>(control.Id()),
                reinterpret_cast<LParam>(&record));
}

// Sends kDrawItem for an owner-drawn control to its parent; the canvas state is kept around it.
inline void AskParentToDraw(WindowHandle control, DrawItemRecord record)
{
    record.controlId = control.Id();
    record.control = control;
    record.action = kOwnerDrawEntire;
    if (!control.IsEnabled())
        record.state |= kOwnerDrawDisabled;
    if (FocusedWindow() == control)
        record.state |= kOwnerDrawFocus;
    const WindowHandle parent = control.Parent();
    if (record.canvas == nullptr)
        return;
    const int level = record.canvas->PushState();
    // A control object that draws its own items (a colour combo box) is asked before the parent.
    Message drawItem{control, msg::kDrawItem, static_cast<WParam>(control.Id()),
                     reinterpret_cast<LParam>(&record), 0, {}};
    LResult handled = 0;
    Window* self = Window::FromHandle(control);
    if ((self == nullptr || !self->OnReflected(drawItem, handled)) && !parent.IsNull())
        Send(parent, msg::kDrawItem, drawItem.wParam, drawItem.lParam);
    record.canvas->PopState(level);
}

// Sets the control's own text colour on the canvas, then asks the parent for its colours (see
// ControlColorRecord); the parent's brush when it answered. The text colour it set stays.
inline std::optional<Brush> AskParentForColors(WindowHandle control, MessageId request,
                                               Canvas& canvas, Rgb ownTextRgb)
{
    canvas.SetTextRgb(ownTextRgb);
    const WindowHandle parent = control.Parent();
    if (parent.IsNull())
        return std::nullopt;
    ControlColorRecord record;
    record.control = control;
    record.controlId = control.Id();
    record.brush = SolidBrush(classic_color::kFace);
    if (Send(parent, request, reinterpret_cast<WParam>(&canvas), reinterpret_cast<LParam>(&record)) ==
        0)
        return std::nullopt;
    return record.brush;
}

// The window's stored text, read without going back through its own procedure.
inline std::wstring StoredText(WindowHandle window)
{
    const auto length = DefaultProcedure(window, msg::kGetTextLength, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied =
        DefaultProcedure(window, msg::kGetText, text.size(), reinterpret_cast<LParam>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

inline void StoreText(WindowHandle window, const std::wstring& text)
{
    DefaultProcedure(window, msg::kSetText, 0, reinterpret_cast<LParam>(text.c_str()));
}

}  // namespace host::detail
