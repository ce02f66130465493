// The resolution an image file records for its pixels (BMP pixels per metre, PNG pHYs, JPEG JFIF
// density), which gives a picture its physical size, as a picture loader reports it in 0.01 mm.
#pragma once

#include "host/export.h"
#include "host/ui/geometry_px.h"

#include <cstddef>
#include <span>

namespace host {

inline constexpr int kScreenDotsPerInch = 96;

// Dots per inch across (cx) and down (cy), each rounded; kScreenDotsPerInch for a direction the
// file leaves unset (0, no such field, an aspect-ratio-only density) and for data that is no BMP,
// PNG or JPEG.
HOST_API SizePx ImageDotsPerInch(std::span<const std::byte> bytes);

}  // namespace host
