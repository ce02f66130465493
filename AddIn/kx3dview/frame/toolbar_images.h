// The 3D frame window's toolbar pictures: bitmap resource 207 of the add-in, one strip of sixteen
// 16 x 16 images in button order (pan, zoom, window zoom, extents, orbit, the ten views, layers),
// drawn here when the module has none, cut into one image per button.
#pragma once

#include "host/ui/icon.h"

#include <vector>

namespace host {
class Bitmap;
struct ModuleHandle;
}  // namespace host

namespace kx3d {

inline constexpr unsigned kToolbarBitmap = 207;
inline constexpr int kToolbarImageSize = 16;
inline constexpr int kToolbarImageCount = 16;

// The strip as the add-in draws it.
host::Bitmap DrawToolbarStrip();

// The module's strip (registered from DrawToolbarStrip when it has none), cut into one icon per
// button in order; empty when the module has no strip of the expected size. The caller destroys
// the icons.
std::vector<host::IconHandle> LoadToolbarImages(host::ModuleHandle module);

}  // namespace kx3d
