// CSubClassAcad: the get-message hook, the subclass procedure and the module-wide record.
#include "hostutil/window_hook.h"

#include "host/base/text.h"
#include "host/ui/framework.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace {

host::WindowHandle HandleOf(const host::Window* window)
{
    return window != nullptr ? window->Handle() : host::WindowHandle{};
}

bool IsKept(const CSubClassData& data, host::WindowHandle window)
{
    return std::find(data.keptWindows.begin(), data.keptWindows.end(), window) !=
           data.keptWindows.end();
}

// The focus sits in a window of our own or in the host's dynamic-input field: leave it there.
bool FocusMayStay(const CSubClassData& data, host::WindowHandle focus)
{
    if (IsKept(data, focus))
        return true;
    return host::CompareCaseless(focus.Parent().Text(), kDynamicInputParentText) == 0;
}

host::LResult SubclassProcedure(host::WindowHandle window, host::MessageId id, host::WParam wParam,
                                host::LParam lParam)
{
    CSubClassData& data = CSubClassAcad::GetHookData();
    const host::WindowProc previous = data.previousProcedure;
    if (data.watched.Exists()) {
        data.cursorInside = data.watched.ScreenRect().Contains(host::LastMessagePos()) ? 1 : 0;
        const host::WindowHandle focus = host::FocusedWindow();
        if (id == host::msg::kMouseMove && !focus.IsNull() && focus != window &&
            !FocusMayStay(data, focus)) {
            host::Post(data.watched, kDrawingTookFocusMessage, kDrawingTookFocusMessage, 0);
            host::Post(window, host::msg::kActivate, 1, 0);
        }
    }
    if (id == host::msg::kCommand && host::HighWord(wParam) == kRestoreProcedureCommand) {
        window.ReplaceProcedure(previous);
        data.subclassed = 0;
    }
    return host::CallProcedure(previous, window, id, wParam, lParam);
}

host::LResult HookProcedure(int code, host::WParam removeFlag, host::Message* message)
{
    CSubClassData& data = CSubClassAcad::GetHookData();
    if (code >= 0 && data.subclassed == 0 && message != nullptr &&
        message->window == data.target && message->id == host::msg::kNull) {
        if (const host::WindowProc previous = data.target.ReplaceProcedure(&SubclassProcedure)) {
            data.previousProcedure = previous;
            data.subclassed = 1;
        }
    }
    return host::CallNextHook(data.hook, code, removeFlag, message);
}

}  // namespace

CSubClassAcad::~CSubClassAcad() = default;

const host::ClassInfo& CSubClassAcad::Type()
{
    static const host::ClassInfo& info = host::ClassInfo::Register(
        {L"CSubClassAcad", L"", &host::TypedObject::Type(), &host::CreateInstance<CSubClassAcad>});
    return info;
}

const host::ClassInfo& CSubClassAcad::Class() const
{
    return Type();
}

CSubClassData& CSubClassAcad::GetHookData()
{
    static CSubClassData data;
    return data;
}

int CSubClassAcad::Install(host::ModuleHandle, host::Window* watched, host::WindowHandle target)
{
    Type();
    CSubClassData& data = GetHookData();
    if (data.hook != 0)
        Uninstall();
    data.keptWindows.clear();
    data.subclassed = 0;
    data.watched = HandleOf(watched);
    data.target = target;
    if (!target.Exists())
        return 0;
    data.hook = host::AddGetMessageHook(&HookProcedure);
    if (data.hook == 0)
        return 0;
    host::Post(target, host::msg::kNull);
    return 1;
}

int CSubClassAcad::Uninstall()
{
    CSubClassData& data = GetHookData();
    data.keptWindows.clear();
    // Only a subclassed window is sent the restore command: its own procedure has no use for it.
    if (data.subclassed != 0)
        host::Send(data.target, host::msg::kCommand, host::MakeWParam(0, kRestoreProcedureCommand));
    const bool removed = host::RemoveHook(data.hook);
    data.hook = 0;
    return removed ? 1 : 0;
}

void CSubClassAcad::SetReSearchWnd(host::Window* watched)
{
    GetHookData().watched = HandleOf(watched);
}

void CSubClassAcad::AddWnd(host::Window* window)
{
    const host::WindowHandle handle = HandleOf(window);
    CSubClassData& data = GetHookData();
    if (!handle.IsNull() && !IsKept(data, handle))
        data.keptWindows.push_back(handle);
}

void CSubClassAcad::RemoveWnd(host::Window* window)
{
    CSubClassData& data = GetHookData();
    const auto it =
        std::find(data.keptWindows.begin(), data.keptWindows.end(), HandleOf(window));
    if (it != data.keptWindows.end())
        data.keptWindows.erase(it);
}
