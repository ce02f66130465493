// PNG decoding through cairo's stream functions, plus the cairo surface conversions and the PNG
// of a surface (the encoder is png_encode.cpp).
#include "host/ui/detail/image_png.h"

#include "host/base/text.h"
#include "host/ui/detail/cairo_util.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace host::detail {

// Converts between straight-alpha bitmaps and cairo's premultiplied surfaces, and moves PNG data
// in and out through them. SurfaceRows is the shared view of a surface's memory, and
// UnpremultiplyRow turns one of its rows into bitmap pixels. Whole-bitmap conversion, single-row
// reads and PNG encoding are built on that pair. Decoding lets cairo read the bytes through
// ReadChunk, then takes the whole-bitmap path. Surfaces must be flushed before their rows are
// read.
SurfacePtr SurfaceFromBitmap(const Bitmap& image)
{
    SurfacePtr surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.Width(), image.Height()));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < image.Height(); ++y) {
        // stride counts bytes, so the offset is added to the byte pointer before the cast to
        // 32-bit pixels.
        auto* row =
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba p = image.At(x, y);
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 =
            // 100.
            auto premultiply = [&](std::uint8_t c) {
                return static_cast<std::uint32_t>((c * p.a + 127) / 255);
            };
            // cairo defines an ARGB32 pixel as a native-endian 32-bit word with alpha in the top
            // byte, so shifts build it correctly on any byte order.
            row[x] = (std::uint32_t{p.a} << 24) | (premultiply(p.r) << 16) |
                     (premultiply(p.g) << 8) | premultiply(p.b);
        }
    }
    // Tells cairo that the pixels were changed behind its back, so it does not go on using
    // anything it cached of them.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

namespace {

// One row of an ARGB32 (premultiplied) or RGB24 surface as straight-alpha pixels.
void UnpremultiplyRow(const std::uint32_t* row, int width, bool opaque, Rgba* out)
{
    if (opaque) {  // a loop without branches, which the compiler vectorises
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = row[x];
            out[x] = {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                      static_cast<std::uint8_t>(v), 255};
        }
        return;
    }
    for (int x = 0; x < width; ++x, ++out) {
        const std::uint32_t v = row[x];
        const std::uint32_t a = opaque ? 255 : v >> 24;
        if (a == 255) {  // most of a picture: nothing to divide
            *out = {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                    static_cast<std::uint8_t>(v), 255};
            continue;
        }
        // Adding a / 2 rounds: 100 at alpha 128 gives (25500 + 64) / 128 = 199, so a colour of 200
        // that was premultiplied to 100 comes back one lower. The cap matters when a colour
        // exceeds its alpha, and alpha 0 must not reach the division.
        auto unpremultiply = [&](std::uint32_t c) {
            return static_cast<std::uint8_t>(
                a == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
        };
        *out = {unpremultiply((v >> 16) & 0xFF), unpremultiply((v >> 8) & 0xFF),
                unpremultiply(v & 0xFF), static_cast<std::uint8_t>(a)};
    }
}

// The pixel rows of a flushed image surface, or no data when it holds none or holds a format
// other than ARGB32 and RGB24.
struct SurfaceRows {
    const unsigned char* data = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
    bool opaque = false;  // RGB24: no alpha byte to read

    explicit SurfaceRows(cairo_surface_t* surface)
        : width(cairo_image_surface_get_width(surface)),
          height(cairo_image_surface_get_height(surface)),
          stride(cairo_image_surface_get_stride(surface))
    {
        const cairo_format_t format = cairo_image_surface_get_format(surface);
        // Other formats do not store pixels as these 32-bit words, so data stays null for them,
        // and callers test it before using Row or AllOpaque.
        if (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24)
            data = cairo_image_surface_get_data(surface);
        opaque = format == CAIRO_FORMAT_RGB24;
    }

    const std::uint32_t* Row(int y) const
    {
        return reinterpret_cast<const std::uint32_t*>(data +
                                                      static_cast<std::ptrdiff_t>(y) * stride);
    }

    bool AllOpaque() const
    {
        if (opaque)
            return true;
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* row = Row(y);
            if (!std::all_of(row, row + width, [](std::uint32_t v) { return v >> 24 == 255; }))
                return false;
        }
        return true;
    }
};

}  // namespace

Bitmap BitmapFromSurface(cairo_surface_t* surface)
{
    // Flushing first makes cairo finish pending drawing, so the memory read below is current.
    cairo_surface_flush(surface);
    const SurfaceRows rows(surface);
    Bitmap image(rows.width, rows.height);
    // The bitmap still has the surface's width and height, with its pixels left as constructed.
    if (rows.data == nullptr)
        return image;
    for (int y = 0; y < rows.height; ++y)
        UnpremultiplyRow(rows.Row(y), rows.width, rows.opaque,
                         image.Pixels().data() + static_cast<std::ptrdiff_t>(y) * rows.width);
    return image;
}

// Does not flush, unlike its neighbours: the caller flushes once after drawing and can then fetch
// many rows.
bool SurfaceRow(cairo_surface_t* surface, int y, std::span<Rgba> row)
{
    const SurfaceRows rows(surface);
    // UnpremultiplyRow writes width pixels without checking, so the span must match the width
    // exactly.
    if (rows.data == nullptr || y < 0 || y >= rows.height ||
        row.size() != static_cast<std::size_t>(rows.width))
        return false;
    UnpremultiplyRow(rows.Row(y), rows.width, rows.opaque, row.data());
    return true;
}

Result<std::vector<std::byte>> EncodeSurfacePng(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const SurfaceRows rows(surface);
    if (rows.data == nullptr)  // what the bitmap of such a surface holds: transparent black
        return EncodePngBytes(BitmapFromSurface(surface));
    // With every alpha 255 (a drawing on its opaque background) no pixel needs dividing.
    const bool opaque = rows.AllOpaque();
    // The scan's result serves twice: it selects RGB output, and it sends even an ARGB32 surface
    // through the branchless loop. For RGB24 the scan answers at once.
    return EncodePngRows(rows.width, rows.height, !opaque, [&](int y, std::span<Rgba> row) {
        UnpremultiplyRow(rows.Row(y), rows.width, opaque, row.data());
    });
}

namespace {

struct ReadCursor {
    std::span<const std::byte> bytes;
    std::size_t offset = 0;
};

// All or nothing: a request for more than is left copies nothing and fails the decode, since
// cairo's callback has no way to report a short count.
cairo_status_t ReadChunk(void* closure, unsigned char* data, unsigned int length)
{
    auto* cursor = static_cast<ReadCursor*>(closure);
    if (cursor->bytes.size() - cursor->offset < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, cursor->bytes.data() + cursor->offset, length);
    cursor->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Result<Bitmap> DecodePng(std::span<const std::byte> bytes)
{
    ReadCursor cursor{bytes, 0};
    SurfacePtr surface(cairo_image_surface_create_from_png_stream(&ReadChunk, &cursor));
    // cairo reports failure through the status of the surface it returns, not through a null
    // pointer, so this check must come before the pixels are read.
    const cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS)
        return Error{Status::InvalidInput, L"PNG: " + FromUtf8(cairo_status_to_string(status))};
    return BitmapFromSurface(surface.get());
}

}  // namespace host::detail
