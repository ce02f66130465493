// Window creation and the top-level window list.
#include <algorithm>
#include <memory>
#include <utility>

#include "host/base/text.h"
#include "host/ui/detail/window_registry.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

namespace host {

WindowHandle NewWindow(const WindowSpec& spec)
{
    auto& registry = detail::WindowRegistry::Get();
    Window* const pendingObject = std::exchange(registry.pendingBind, nullptr);
    auto& classes = registry.Classes();
    const auto found = classes.find(spec.className);
    if (found == classes.end())
        return {};
    if (registry.createHook != nullptr && !registry.createHook(spec))
        return {};
    const bool child = (spec.style & style::kChild) != 0;
    if (child) {
        const detail::WindowRecord* parent = registry.Find(spec.parent);
        if (parent == nullptr || parent->destroying)
            return {};
    }

    auto record = std::make_unique<detail::WindowRecord>();
    record->className = found->second.windowClass.name;
    record->procedure = found->second.windowClass.proc;
    record->text = spec.text;
    record->id = spec.id;
    // Visible comes with the show step below, after create, size and move.
    record->style = spec.style & ~style::kVisible;
    record->exStyle = spec.exStyle;
    record->rect = spec.rect;
    if (child)
        record->parent = spec.parent;
    else
        record->owner = spec.parent.TopLevel();  // a pop-up is owned by a top-level window

    WindowSpec created = spec;
    created.className = record->className;
    created.parent = child ? record->parent : record->owner;

    const WindowHandle window = registry.Add(std::move(record));
    if (child)
        registry.LinkAtBottom(window);
    else
        registry.LinkAtTop(window);
    if (pendingObject != nullptr)
        detail::WindowBinding::BindPending(pendingObject, window);

    if (Send(window, msg::kCreate, 0, LParamFromPointer(&created)) == -1) {
        window.Destroy();
        return {};
    }
    if (!window.Exists())
        return {};
    const RectPx client = window.ClientRect();
    Send(window, msg::kSize, 0, MakeLParam(client.Width(), client.Height()));
    if (const detail::WindowRecord* r = registry.Find(window)) {
        const detail::FrameInsets insets = detail::InsetsFor(*r);
        Send(window, msg::kMove, 0,
             MakeLParam(r->rect.left + insets.left, r->rect.top + insets.top));
    }
    if ((spec.style & style::kVisible) != 0)
        window.Show(ShowCommand::Show);
    return window.Exists() ? window : WindowHandle();
}

WindowCreateHook SetWindowCreateHook(WindowCreateHook hook)
{
    return std::exchange(detail::WindowRegistry::Get().createHook, hook);
}

std::vector<WindowHandle> TopWindows()
{
    return detail::WindowRegistry::Get().TopLevel();
}

WindowHandle FindTopWindow(std::wstring_view className, std::wstring_view text)
{
    for (WindowHandle window : TopWindows()) {
        if (!className.empty() && !EqualCaseless(window.ClassName(), className))
            continue;
        if (!text.empty() && !EqualCaseless(window.Text(), text))
            continue;
        return window;
    }
    return {};
}

void DestroyAllWindows()
{
    std::vector<WindowHandle> windows = TopWindows();
    std::sort(windows.begin(), windows.end(),
              [](WindowHandle a, WindowHandle b) { return a.Value() > b.Value(); });
    for (WindowHandle window : windows)
        window.Destroy();
}

}  // namespace host
