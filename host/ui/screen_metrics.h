// The screen a window may use, as system metrics with the platform's index numbers. The host has
// no real display: the size is a setting, so tests can put windows
// near its edges.
#pragma once

#include "host/export.h"
#include "host/ui/geometry_px.h"

namespace host {

namespace metric {
constexpr int kScreenWidth = 0;
constexpr int kScreenHeight = 1;
constexpr int kVerticalScrollBarWidth = 2;  // the width of a window's vertical scroll bar
}  // namespace metric

// The metric's value in pixels; 0 for an index the host does not keep.
// The size the screen has until SetScreenSizePx changes it (and again after a host reset).
constexpr SizePx kDefaultScreenSizePx{1280, 1024};

HOST_API int SystemMetric(int index);
HOST_API SizePx ScreenSizePx();
// Sets the screen size (each side at least 1); returns the previous size.
HOST_API SizePx SetScreenSizePx(SizePx size);

}  // namespace host
