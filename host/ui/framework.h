// Window: a C++ object bound to one window. Messages to the window reach OnMessage, one switch per
// class; what a class does not handle goes on with Default to the procedure the binding replaced.
#pragma once

#include "host/export.h"
#include "host/ui/fwd.h"
#include "host/ui/message.h"
#include "host/ui/window_handle.h"
#include "host/ui/windows.h"

namespace host {

namespace detail {
struct WindowBinding;
}

class HOST_API Window {
public:
    Window() = default;
    // Destroys the window if it is still there (after unbinding, so OnMessage and OnFinalDestroy
    // of this object are not called from here).
    virtual ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Null until bound, and again after the window's final destroy or Unbind.
    WindowHandle Handle() const { return m_handle; }

    // Creates a window bound to this object from its first message on (create included). An empty
    // class name means kFrameworkWindowClass. False when this object is already bound or the
    // window cannot be created (NewWindow's reasons); on a refused create OnFinalDestroy has run.
    bool Create(const WindowSpec& spec);
    // Binds an existing window (subclasses it). False when this object is bound, or the window
    // is dead, being destroyed, or bound to another object.
    bool Bind(WindowHandle window);
    // Gives the window its replaced procedure back and returns it; null when not bound, or when
    // another procedure was installed over ours since (the binding then stays).
    WindowHandle Unbind();
    // The object bound to the window; null when none.
    static Window* FromHandle(WindowHandle window);

    // Every message to the window. Unhandled: return Default(m).
    virtual LResult OnMessage(Message& m);
    // Asked by the pump for each message taken out for this window or one of its descendants
    // (from the target up to its top-level window) before it is dispatched; true consumes it.
    virtual bool PreTranslate(Message& m);
    // A command, notification or colour request the parent received from this window (command's
    // lParam, the notify header's from, the ControlColorRecord's control), offered here first;
    // true with result handles it for the parent.
    virtual bool OnReflected(Message& m, LResult& result);
    // Just after binding, before any message reaches OnMessage.
    virtual void OnBound();
    // After the window's non-client destroy; the handle is already null. May delete this.
    virtual void OnFinalDestroy();

protected:
    // The procedure the binding replaced (the class procedure for windows made by Create).
    LResult Default(const Message& m);

private:
    friend struct detail::WindowBinding;
    WindowHandle m_handle;
};

}  // namespace host
