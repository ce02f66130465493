// The default procedure: what every window does with a message its own procedure passes on.
#include <algorithm>

#include "host/ui/detail/window_registry.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace host {

namespace {

LResult CopyTextOut(const std::wstring& text, WParam bufferSize, LParam buffer)
{
    auto* out = PointerFromParam<wchar_t>(buffer);
    if (out == nullptr || bufferSize == 0)
        return 0;
    const std::size_t count = std::min<std::size_t>(text.size(), bufferSize - 1);
    std::copy_n(text.data(), count, out);
    out[count] = L'\0';
    return static_cast<LResult>(count);
}

bool ClassHasBackground(const std::wstring& className)
{
    const auto windowClass = FindWindowClass(className);
    return windowClass && windowClass->background.has_value();
}

}  // namespace

LResult DefaultProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    detail::WindowRecord* record = detail::WindowRegistry::Get().Find(window);
    if (record == nullptr)
        return 0;
    switch (id) {
    case msg::kSetText: {
        const auto* text = PointerFromParam<const wchar_t>(lParam);
        record->text = text == nullptr ? std::wstring() : std::wstring(text);
        return 1;
    }
    case msg::kGetText: return CopyTextOut(record->text, wParam, lParam);
    case msg::kGetTextLength: return static_cast<LResult>(record->text.size());
    case msg::kSetFont:
        record->font = wParam;
        if (LowWord(static_cast<WParam>(lParam)) != 0)
            window.Invalidate();
        return 0;
    case msg::kGetFont: return static_cast<LResult>(record->font);
    case msg::kClose: window.Destroy(); return 0;
    case msg::kPaint: window.Validate(); return 0;
    case msg::kEraseBackground: return ClassHasBackground(record->className) ? 1 : 0;
    case msg::kActivate: {
        // A window that becomes active keeps a focus already inside it (one its deactivated
        // pop-up handed back to a child, say); otherwise it takes the focus itself.
        const WindowHandle focus = FocusedWindow();
        if (LowWord(wParam) != 0 && focus != window && !focus.IsDescendantOf(window))
            window.TakeFocus();
        return 0;
    }
    case msg::kNcHitTest: {
        // lParam: the screen point. The client area answers 1 (the platform's HTCLIENT), the
        // frame 0 (nowhere), so a window forwarding a point knows which message to post.
        const RectPx client = MapRect(window, {}, window.ClientRect());
        return client.Contains(PointFromLParam(lParam)) ? 1 : 0;
    }
    case msg::kCancelMode:
        if (MouseCaptureWindow() == window)
            ReleaseMouse();
        return 0;
    case msg::kContextMenu:
    case msg::kMouseWheel:
        // A child leaves these to its parent.
        if ((record->style & style::kChild) != 0 && !record->parent.IsNull())
            return Send(record->parent, id, wParam, lParam);
        return 0;
    default: return 0;
    }
}

}  // namespace host
