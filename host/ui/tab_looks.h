// The looks of a tab strip, numbered as the platform's tab-control styles 0 to 7, and where each
// look puts its tabs and scroll buttons in a strip of a given width.
#pragma once

#include "host/export.h"
#include "host/ui/geometry_px.h"

#include <vector>

namespace host {

enum class TabLook : int {
    Raised = 0,           // 3D tabs
    Flat = 1,             // flat tabs, outlined
    FlatScrolled = 2,     // flat, scroll buttons at the left of the row
    RaisedScrolled = 3,   // 3D, scroll buttons at the right of the row
    Notebook = 4,         // 3D, each tab in a colour of its own, slanted at the left
    Slanted = 5,          // 3D, slanted at the right
    Rounded = 6,          // 3D with rounded corners
    RoundedScrolled = 7,  // rounded, scroll buttons at the right
};
inline constexpr int kTabLookCount = 8;
inline constexpr TabLook kDefaultTabLook = TabLook::Slanted;

// Whether a look scrolls a row of tabs too long for the strip (the others narrow every tab).
HOST_API bool TabLookScrolls(TabLook look);

// The row of tabs of a strip: each tab's box (empty for a tab scrolled out of sight), the two
// scroll buttons (empty when the tabs fit) and the first tab shown.
struct TabRowLayout {
    std::vector<RectPx> tabs;
    RectPx scrollBack{};
    RectPx scrollOn{};
    int firstShown = 0;
};

// Lays out tabs of the given text widths in a strip stripWidthPx wide, rowHeightPx high. A
// scrolling look starts at firstShown, moved so that the current tab is in sight.
HOST_API TabRowLayout LayOutTabRow(TabLook look, const std::vector<int>& textWidthsPx,
                                   int stripWidthPx, int rowHeightPx, int current, int firstShown);

}  // namespace host
