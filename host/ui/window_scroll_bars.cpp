// The state of windows' own scroll bars, kept beside the window registry: one entry per window
// that ever set a bar, dropped once its window is gone. Main thread only.
#include "host/ui/window_scroll_bars.h"

#include "host/ui/messages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

namespace host {

namespace {

using BarPair = std::array<std::optional<ScrollBarState>, 2>;

struct ScrollBarRegistry {
    std::unordered_map<std::uintptr_t, BarPair> bars;

    static ScrollBarRegistry& Get()
    {
        static ScrollBarRegistry registry;
        return registry;
    }
    // Forgets the bars of windows that are gone, so a handle value used again starts bare.
    void DropDeadWindows()
    {
        std::erase_if(bars, [](const auto& entry) {
            return !WindowHandle::FromValue(entry.first).Exists();
        });
    }
};

bool IsBar(int bar)
{
    return bar == scroll_bar::kHorizontal || bar == scroll_bar::kVertical;
}

unsigned StyleBit(int bar)
{
    return bar == scroll_bar::kVertical ? style::kVScroll : style::kHScroll;
}

int ClampedPosition(const ScrollBarState& s)
{
    const int last = std::max(s.min, s.max - std::max(s.page, 1) + 1);
    return std::clamp(s.position, s.min, last);
}

}  // namespace

bool ShowWindowScrollBar(WindowHandle window, int bar, bool show)
{
    if (!window.Exists() || !IsBar(bar))
        return false;
    const unsigned bit = StyleBit(bar);
    window.ModifyStyle(show ? 0 : bit, show ? bit : 0,
                       place::kNoMove | place::kNoSize | place::kNoZOrder | place::kFrameChanged);
    return true;
}

bool IsWindowScrollBarShown(WindowHandle window, int bar)
{
    return window.Exists() && IsBar(bar) && (window.Style() & StyleBit(bar)) != 0;
}

bool SetWindowScrollBar(WindowHandle window, int bar, const ScrollBarState& state, unsigned mask)
{
    if (!window.Exists() || !IsBar(bar))
        return false;
    auto& registry = ScrollBarRegistry::Get();
    if (registry.bars.find(window.Value()) == registry.bars.end())
        registry.DropDeadWindows();
    std::optional<ScrollBarState>& slot = registry.bars[window.Value()][bar];
    ScrollBarState s = slot.value_or(ScrollBarState{});
    if (mask & scroll_info::kRange) {
        s.min = state.min;
        s.max = std::max(state.min, state.max);
    }
    if (mask & scroll_info::kPage)
        s.page = std::max(state.page, 0);
    if (mask & scroll_info::kPosition)
        s.position = state.position;
    s.position = ClampedPosition(s);
    if (mask & (scroll_info::kRange | scroll_info::kPage)) {
        // An empty range needs no bar, whatever the page.
        const bool needed = s.max > s.min && s.page <= s.max - s.min;
        if ((mask & scroll_info::kDisableNoScroll) && IsWindowScrollBarShown(window, bar))
            s.enabled = needed;
        else if (!(mask & scroll_info::kDisableNoScroll))
            ShowWindowScrollBar(window, bar, needed);
    }
    slot = s;
    return true;
}

std::optional<ScrollBarState> WindowScrollBar(WindowHandle window, int bar)
{
    if (!window.Exists() || !IsBar(bar))
        return std::nullopt;
    const auto& bars = ScrollBarRegistry::Get().bars;
    const auto it = bars.find(window.Value());
    return it == bars.end() ? std::nullopt : it->second[bar];
}

}  // namespace host
