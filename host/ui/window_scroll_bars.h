// The scroll bars a window carries in its own frame (style::kHScroll, style::kVScroll): their
// range, page, position and enabled state, which a control keeps up to date and its scroll
// messages read back. Showing a bar is its style bit, so the client area shrinks by the bar.
#pragma once

#include "host/export.h"
#include "host/ui/window_handle.h"

#include <optional>

namespace host {

namespace scroll_bar {
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;
}  // namespace scroll_bar

// Which fields SetWindowScrollBar takes, with the platform's numbers.
namespace scroll_info {
constexpr unsigned kRange = 0x1, kPage = 0x2, kPosition = 0x4;
// A bar whose range fits its page stays shown, disabled, instead of being taken away.
constexpr unsigned kDisableNoScroll = 0x8;
}  // namespace scroll_info

struct ScrollBarState {
    int min = 0;
    int max = 0;
    int page = 0;
    int position = 0;
    bool enabled = true;
    friend bool operator==(const ScrollBarState&, const ScrollBarState&) = default;
};

// Stores the fields named by mask; the position is kept within min .. max - page + 1 (min when
// the page covers the range). Setting the range or page shows the bar when the range is longer
// than the page and hides it otherwise (also for an empty range, max = min); with kDisableNoScroll a shown bar stays and is only
// enabled or disabled. False for a dead window or a bar other than the two.
HOST_API bool SetWindowScrollBar(WindowHandle window, int bar, const ScrollBarState& state,
                                 unsigned mask);
// The bar's state; none when the window is dead or nothing was ever set for the bar (the
// platform's "no scroll information").
HOST_API std::optional<ScrollBarState> WindowScrollBar(WindowHandle window, int bar);
// Shows or hides the bar (its style bit, with the frame recomputed); false for a dead window.
HOST_API bool ShowWindowScrollBar(WindowHandle window, int bar, bool show);
HOST_API bool IsWindowScrollBarShown(WindowHandle window, int bar);

}  // namespace host
