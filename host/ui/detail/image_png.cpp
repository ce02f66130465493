// PNG decoding through cairo's stream functions, plus the cairo surface conversions (the encoder
// is png_encode.cpp).
#include "host/ui/detail/image_png.h"

#include "host/base/text.h"
#include "host/ui/detail/cairo_util.h"

#include <cstring>
#include <string>

namespace host::detail {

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
        auto* row =
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba p = image.At(x, y);
            auto premultiply = [&](std::uint8_t c) {
                return static_cast<std::uint32_t>((c * p.a + 127) / 255);
            };
            row[x] = (std::uint32_t{p.a} << 24) | (premultiply(p.r) << 16) |
                     (premultiply(p.g) << 8) | premultiply(p.b);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

Bitmap BitmapFromSurface(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Bitmap image(width, height);
    if (data == nullptr || (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24))
        return image;
    Rgba* out = image.Pixels().data();
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x, ++out) {
            const std::uint32_t v = row[x];
            const std::uint32_t a = format == CAIRO_FORMAT_RGB24 ? 255 : v >> 24;
            if (a == 255) {  // most of a picture: nothing to divide
                *out = {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                        static_cast<std::uint8_t>(v), 255};
                continue;
            }
            auto unpremultiply = [&](std::uint32_t c) {
                return static_cast<std::uint8_t>(
                    a == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
            };
            *out = {unpremultiply((v >> 16) & 0xFF), unpremultiply((v >> 8) & 0xFF),
                    unpremultiply(v & 0xFF), static_cast<std::uint8_t>(a)};
        }
    }
    return image;
}

namespace {

struct ReadCursor {
    std::span<const std::byte> bytes;
    std::size_t offset = 0;
};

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
    const cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS)
        return Error{Status::InvalidInput, L"PNG: " + FromUtf8(cairo_status_to_string(status))};
    return BitmapFromSurface(surface.get());
}

}  // namespace host::detail
