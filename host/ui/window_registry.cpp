// The window registry: records of live windows, z-order lists and the paint list.
#include "host/ui/detail/window_registry.h"

#include <algorithm>

#include "host/base/text.h"
#include "host/ui/controls.h"
#include "host/ui/messages.h"

namespace host::detail {

bool ClassNameLess::operator()(const std::wstring& a, const std::wstring& b) const
{
    return CompareCaseless(a, b) < 0;
}

WindowRegistry& WindowRegistry::Get()
{
    static WindowRegistry registry;
    return registry;
}

WindowRecord* WindowRegistry::Find(WindowHandle window)
{
    auto it = m_records.find(window.Value());
    return it == m_records.end() ? nullptr : it->second.get();
}

WindowHandle WindowRegistry::Add(std::unique_ptr<WindowRecord> record)
{
    const auto window = WindowHandle::FromValue(m_nextValue++);
    m_records.emplace(window.Value(), std::move(record));
    return window;
}

void WindowRegistry::Remove(WindowHandle window)
{
    Unlink(window);
    m_needPaint.erase(window.Value());
    m_records.erase(window.Value());
}

std::vector<WindowHandle>& WindowRegistry::SiblingsOf(const WindowRecord& record)
{
    if (WindowRecord* parent = Find(record.parent))
        return parent->children;
    return m_topLevel;
}

void WindowRegistry::Unlink(WindowHandle window)
{
    WindowRecord* record = Find(window);
    if (record == nullptr)
        return;
    auto& siblings = SiblingsOf(*record);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
}

void WindowRegistry::LinkAtBottom(WindowHandle window)
{
    if (WindowRecord* record = Find(window))
        SiblingsOf(*record).push_back(window);
}

void WindowRegistry::LinkAtTop(WindowHandle window)
{
    WindowRecord* record = Find(window);
    if (record == nullptr)
        return;
    auto& siblings = SiblingsOf(*record);
    auto at = siblings.begin();
    // Among top-level windows the topmost ones stay above all others.
    if (record->parent.IsNull() && (record->exStyle & style::kExTopmost) == 0) {
        at = std::find_if(siblings.begin(), siblings.end(), [this](WindowHandle h) {
            const WindowRecord* r = Find(h);
            return r == nullptr || (r->exStyle & style::kExTopmost) == 0;
        });
    }
    siblings.insert(at, window);
}

WindowHandle WindowRegistry::NextToPaint()
{
    const std::thread::id self = std::this_thread::get_id();
    for (std::uintptr_t value : m_needPaint) {
        const auto window = WindowHandle::FromValue(value);
        const WindowRecord* record = Find(window);
        if (record != nullptr && record->thread == self && window.IsVisible())
            return window;
    }
    return {};
}

std::size_t WindowRegistry::CountOfClass(std::wstring_view className) const
{
    return static_cast<std::size_t>(
        std::count_if(m_records.begin(), m_records.end(), [&](const auto& entry) {
            return EqualCaseless(entry.second->className, className);
        }));
}

std::map<std::wstring, RegisteredClass, ClassNameLess>& WindowRegistry::Classes()
{
    // Filled on first use rather than in a global constructor, so that nothing runs at load.
    if (!m_builtInsAdded) {
        m_builtInsAdded = true;
        for (const BuiltInClass& c : BuiltInClasses()) {
            WindowClass windowClass;
            windowClass.name = c.name;
            windowClass.proc = c.proc;
            windowClass.style = c.style;
            m_classes[windowClass.name] = RegisteredClass{windowClass, true};
        }
    }
    return m_classes;
}

FrameInsets InsetsFor(unsigned style, unsigned exStyle)
{
    int frame = 0;
    if ((style & style::kThickFrame) != 0)
        frame = kThickFramePx;
    else if ((style & style::kDialogFrame) != 0)
        frame = kDialogFramePx;
    else if ((style & style::kBorder) != 0)
        frame = kBorderPx;
    const int edge = (exStyle & style::kExClientEdge) != 0 ? kClientEdgePx : 0;
    FrameInsets insets{frame + edge, frame + edge, frame + edge, frame + edge};
    if ((style & style::kCaption) == style::kCaption)
        insets.top += kCaptionPx;
    if ((style & style::kVScroll) != 0)
        insets.right += kScrollBarPx;
    if ((style & style::kHScroll) != 0)
        insets.bottom += kScrollBarPx;
    return insets;
}

FrameInsets InsetsFor(const WindowRecord& record)
{
    const bool comboBox = EqualCaseless(record.className, kComboBoxClass) ||
                          EqualCaseless(record.className, kComboBoxExClass);
    return InsetsFor(comboBox ? record.style & ~style::kVScroll : record.style, record.exStyle);
}

}  // namespace host::detail

namespace host {

RectPx OuterRectForClient(const RectPx& client, unsigned style, unsigned exStyle)
{
    const detail::FrameInsets insets = detail::InsetsFor(style, exStyle);
    return {client.left - insets.left, client.top - insets.top, client.right + insets.right,
            client.bottom + insets.bottom};
}

}  // namespace host
