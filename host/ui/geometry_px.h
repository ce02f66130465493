// Pixel geometry and colours shared by windows and painting: points, sizes and rectangles in device
// pixels (right and bottom are exclusive), and 8-bit RGB colours.
#pragma once

#include <algorithm>
#include <cstdint>

namespace host {

struct PointPx {
    int x = 0, y = 0;
    friend constexpr bool operator==(PointPx, PointPx) = default;
};

struct SizePx {
    int cx = 0, cy = 0;
    friend constexpr bool operator==(SizePx, SizePx) = default;
};

// A half-open box: a point is inside when left <= x < right and top <= y < bottom.
struct RectPx {
    int left = 0, top = 0, right = 0, bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr SizePx Size() const { return {Width(), Height()}; }
    constexpr PointPx TopLeft() const { return {left, top}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(PointPx p) const
    {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    constexpr void Offset(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    // Grows each side outwards by dx / dy; negative values shrink.
    constexpr void Inflate(int dx, int dy)
    {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
    }
    friend constexpr bool operator==(const RectPx&, const RectPx&) = default;
};

constexpr RectPx MakeRectPx(PointPx topLeft, SizePx size)
{
    return {topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy};
}

// The common part of two boxes; an all-zero box when they do not overlap.
constexpr RectPx IntersectRects(const RectPx& a, const RectPx& b)
{
    RectPx r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
             std::min(a.bottom, b.bottom)};
    return r.IsEmpty() ? RectPx{} : r;
}

// The smallest box holding both; an empty box does not count.
constexpr RectPx Union(const RectPx& a, const RectPx& b)
{
    if (a.IsEmpty())
        return b.IsEmpty() ? RectPx{} : b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// The packed form callers store and pass around as a number: 0x00BBGGRR.
constexpr std::uint32_t RgbValue(Rgb c)
{
    return std::uint32_t{c.r} | (std::uint32_t{c.g} << 8) | (std::uint32_t{c.b} << 16);
}
constexpr Rgb RgbFromValue(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF),
            static_cast<std::uint8_t>((value >> 16) & 0xFF)};
}

}  // namespace host
