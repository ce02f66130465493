// Binding C++ objects to windows: the framework procedure, creation, subclassing and the end of a
// bound window's life.
#include "host/ui/framework.h"

#include <utility>

#include "host/ui/controls.h"
#include "host/ui/detail/window_registry.h"
#include "host/ui/messages.h"

namespace host {

namespace detail {

namespace {

// The child a command, notification or colour request came from, when the message names one.
WindowHandle ReflectionSource(MessageId id, LParam lParam)
{
    if (lParam == 0)
        return {};
    switch (id) {
        case msg::kCommand: return WindowHandle::FromValue(static_cast<std::uintptr_t>(lParam));
        case msg::kNotify: return PointerFromParam<const NotifyHeader>(lParam)->from;
        case msg::kControlColorEdit:
        case msg::kControlColorListBox:
        case msg::kControlColorButton:
        case msg::kControlColorStatic:
            // A control object that keeps its own colours answers before its parent.
            return PointerFromParam<const ControlColorRecord>(lParam)->control;
        default: return {};
    }
}

void Attach(Window* object, WindowRecord& record)
{
    record.bound = object;
    record.boundPrevious = record.procedure;
    record.procedure = &WindowBinding::Procedure;
}

}  // namespace

LResult WindowBinding::Procedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    const WindowRecord* record = WindowRegistry::Get().Find(window);
    if (record == nullptr)
        return 0;
    Window* object = record->bound;
    if (object == nullptr)  // unbound while another procedure still chains to us
        return CallProcedure(record->boundPrevious, window, id, wParam, lParam);

    Message m{window, id, wParam, lParam, LastMessageTime(), LastMessagePos()};
    if (const WindowHandle source = ReflectionSource(id, lParam); source != window) {
        if (Window* child = Window::FromHandle(source)) {
            LResult result = 0;
            if (child->OnReflected(m, result))
                return result;
        }
    }
    return object->OnMessage(m);
}

void WindowBinding::BindPending(Window* object, WindowHandle window)
{
    WindowRecord* record = WindowRegistry::Get().Find(window);
    if (record == nullptr)
        return;
    Attach(object, *record);
    object->m_handle = window;
    object->OnBound();
}

void WindowBinding::Finish(Window* object)
{
    object->m_handle = {};
    object->OnFinalDestroy();
}

}  // namespace detail

Window::~Window()
{
    const WindowHandle window = m_handle;
    if (window.IsNull())
        return;
    if (auto* record = detail::WindowRegistry::Get().Find(window)) {
        // Leave any procedure installed over ours in place; ours then passes messages through.
        if (record->procedure == &detail::WindowBinding::Procedure)
            record->procedure = record->boundPrevious;
        record->bound = nullptr;
    }
    m_handle = {};
    window.Destroy();
}

bool Window::Create(const WindowSpec& spec)
{
    if (!m_handle.IsNull())
        return false;
    WindowSpec framed = spec;
    if (framed.className.empty())
        framed.className = kFrameworkWindowClass;
    detail::WindowRegistry::Get().pendingBind = this;
    // On a refused create OnFinalDestroy may have deleted this object: touch no member after.
    return !NewWindow(framed).IsNull();
}

bool Window::Bind(WindowHandle window)
{
    detail::WindowRecord* record = detail::WindowRegistry::Get().Find(window);
    if (!m_handle.IsNull() || record == nullptr || record->destroying || record->bound != nullptr)
        return false;
    detail::WindowBinding::BindPending(this, window);
    return true;
}

WindowHandle Window::Unbind()
{
    detail::WindowRecord* record = detail::WindowRegistry::Get().Find(m_handle);
    if (record == nullptr || record->procedure != &detail::WindowBinding::Procedure)
        return {};
    record->procedure = record->boundPrevious;
    record->bound = nullptr;
    record->boundPrevious = nullptr;
    return std::exchange(m_handle, WindowHandle());
}

Window* Window::FromHandle(WindowHandle window)
{
    const detail::WindowRecord* record = detail::WindowRegistry::Get().Find(window);
    return record == nullptr ? nullptr : record->bound;
}

LResult Window::OnMessage(Message& m)
{
    return Default(m);
}

bool Window::PreTranslate(Message&)
{
    return false;
}

bool Window::OnReflected(Message&, LResult&)
{
    return false;
}

void Window::OnBound() {}

void Window::OnFinalDestroy() {}

LResult Window::Default(const Message& m)
{
    const detail::WindowRecord* record = detail::WindowRegistry::Get().Find(m.window);
    if (record == nullptr)
        return 0;
    return CallProcedure(record->boundPrevious, m.window, m.id, m.wParam, m.lParam);
}

}  // namespace host
