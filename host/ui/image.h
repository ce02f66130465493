// Pixel images: what canvases render to, what image files decode into, and what blits copy.
#pragma once

#include "host/base/result.h"
#include "host/export.h"
#include "host/ui/geometry_px.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace host {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend constexpr bool operator==(Rgba, Rgba) = default;
};

// Width x height pixels, rows top-down, straight (not premultiplied) alpha.
class HOST_API Bitmap {
public:
    Bitmap() = default;
    // Negative sizes count as 0.
    Bitmap(int widthPx, int heightPx, Rgba fill = {0, 0, 0, 0});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    SizePx Size() const { return {m_width, m_height}; }
    bool IsEmpty() const { return m_width == 0 || m_height == 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    // The pixel at (x, y); outside the image a fully transparent black.
    Rgba At(int x, int y) const;
    void Set(int x, int y, Rgba pixel);  // ignored outside the image
    Rgb ColorAt(int x, int y) const;

    const std::vector<Rgba>& Pixels() const { return m_pixels; }
    std::vector<Rgba>& Pixels() { return m_pixels; }

    // A copy of the box (may reach outside: those pixels are transparent).
    Bitmap Crop(const RectPx& box) const;

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Rgba> m_pixels;
};

// Decodes PNG (any kind cairo reads), BMP (24 and 32 bits per pixel, uncompressed or with bit
// fields, with or without the file header, bottom-up or top-down). A 32-bit BMP whose alpha bytes
// are all zero is opaque. JPEG (baseline and progressive, grey or colour) and GIF (the first
// frame; its transparent colour is transparent). Bad or unsupported data gives an error naming
// the field.
HOST_API Result<Bitmap> DecodeImage(std::span<const std::byte> bytes);

// Reads and decodes an image file; errors name the file.
HOST_API Result<Bitmap> ReadImageFile(const std::wstring& path);

// The image as PNG bytes (8-bit RGBA).
HOST_API Result<std::vector<std::byte>> EncodePng(const Bitmap& image);

// Writes the image as a PNG file through a temporary file in the same folder and a rename, so an
// existing file survives a failed write. Returns the number of bytes written.
HOST_API Result<std::size_t> WritePngFile(const Bitmap& image, const std::wstring& path);

}  // namespace host
