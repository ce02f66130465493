// The screen size setting behind the screen metrics. Main thread only.
#include "host/ui/screen_metrics.h"

#include "host/ui/windows.h"

#include <algorithm>

namespace host {

namespace {

// Read by both SystemMetric and ScreenSizePx, so a change shows in both at once.
SizePx g_screenSize = kDefaultScreenSizePx;

}  // namespace

int SystemMetric(int index)
{
    switch (index) {
        case metric::kScreenWidth:
            return g_screenSize.cx;
        case metric::kScreenHeight:
            return g_screenSize.cy;
        case metric::kVerticalScrollBarWidth:
            // Fixed, whatever the screen size is set to.
            return kScrollBarPx;
        default:
            return 0;
    }
}

SizePx ScreenSizePx()
{
    return g_screenSize;
}

SizePx SetScreenSizePx(SizePx size)
{
    // Copied before the overwrite, so a caller can put the old size back later.
    const SizePx previous = g_screenSize;
    // {0, -5} is stored as {1, 1}.
    g_screenSize = {std::max(1, size.cx), std::max(1, size.cy)};
    return previous;
}

}  // namespace host
