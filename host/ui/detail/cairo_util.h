// Conversions between our bitmaps and cairo image surfaces, and an owning handle for both cairo
// objects. Private to host/ui: the only header that brings in cairo.
#pragma once

#include "host/base/result.h"
#include "host/ui/image.h"

#include <cairo.h>

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace host::detail {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

// A new ARGB32 surface holding the bitmap (premultiplied, as cairo wants). Null on failure.
SurfacePtr SurfaceFromBitmap(const Bitmap& image);

// The pixels of an image surface with straight alpha; RGB24 surfaces come out opaque.
Bitmap BitmapFromSurface(cairo_surface_t* surface);

// Row y (top-down) of a flushed image surface as BitmapFromSurface's bitmap holds it, copied into
// row (the surface's width long). False for a row outside the surface or a surface without
// pixels.
bool SurfaceRow(cairo_surface_t* surface, int y, std::span<Rgba> row);

// The PNG of an image surface, pixel for pixel the one of BitmapFromSurface's bitmap, encoded a
// row at a time without that bitmap. An error for an empty surface.
Result<std::vector<std::byte>> EncodeSurfacePng(cairo_surface_t* surface);

}  // namespace host::detail
