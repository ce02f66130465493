// The bar's button pictures, drawn pixel by pixel.
#include "tarvo/common/windows/bar_bitmaps.h"

#include "host/base/modules.h"
#include "host/ui/module_bitmaps.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace tarvo::bar {

namespace {

constexpr host::Rgba kWhite{255, 255, 255, 255};
constexpr host::Rgba kOutline{32, 32, 32, 255};
constexpr host::Rgba kPipe{0, 64, 192, 255};
constexpr host::Rgba kDuct{96, 160, 96, 255};
constexpr host::Rgba kWire{160, 0, 0, 255};
constexpr host::Rgba kRail{128, 96, 32, 255};
constexpr host::Rgba kDevice{224, 224, 128, 255};

// One image of a strip: coordinates inside the image.
class Picture {
public:
    Picture(host::Bitmap& strip, int index) : m_strip(strip), m_origin(index * kBarImagePx) {}

    void Fill(int left, int top, int right, int bottom, host::Rgba colour)
    {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                Dot(x, y, colour);
    }
    void Frame(int left, int top, int right, int bottom, host::Rgba colour)
    {
        Fill(left, top, right, top + 1, colour);
        Fill(left, bottom - 1, right, bottom, colour);
        Fill(left, top, left + 1, bottom, colour);
        Fill(right - 1, top, right, bottom, colour);
    }
    void Dot(int x, int y, host::Rgba colour)
    {
        if (x >= 0 && x < kBarImagePx)
            m_strip.Set(m_origin + x, y, colour);
    }
    // A quarter of the circle about (cx, cy) towards the upper right, width pixels wide.
    void QuarterArc(int cx, int cy, int radius, int width, host::Rgba colour)
    {
        for (int y = cy - radius - width; y <= cy; ++y) {
            for (int x = cx; x <= cx + radius + width; ++x) {
                const double d = std::hypot(x - cx, y - cy);
                if (d >= radius && d < radius + width)
                    Dot(x, y, colour);
            }
        }
    }

private:
    host::Bitmap& m_strip;
    int m_origin;
};

host::Bitmap Strip(int images)
{
    return host::Bitmap(images * kBarImagePx, kBarImagePx, kWhite);
}

// A pipe along the bottom that turns upwards at the right, with a flange at its open end.
host::Bitmap DrawPipeRoute()
{
    host::Bitmap strip = Strip(1);
    Picture p(strip, 0);
    p.Fill(1, 10, 13, 13, kPipe);
    p.Fill(10, 3, 13, 13, kPipe);
    p.Fill(9, 1, 14, 3, kOutline);  // the flange
    p.Fill(0, 9, 1, 14, kOutline);
    return strip;
}

// A rectangular duct drawn by its outline, turning upwards at the right.
// An arrow head along an axis, pointing (dx, dy) (one of them 0) with its tip at (x, y).
void ArrowHead(Picture& p, int x, int y, int dx, int dy, host::Rgba colour)
{
    for (int step = 0; step < 4; ++step) {
        for (int side = -step; side <= step; ++side) {
            if (dx != 0)
                p.Dot(x - dx * step, y + side, colour);
            else
                p.Dot(x + side, y - dy * step, colour);
        }
    }
}

// The duct palette's button strip, one image per button in its order: 0 route drawing (a duct
// turning a corner), 1 vertical duct, 2 part direction change, 3 route part placement, 4 90° up,
// 5 45° up, 6 90° down, 7 45° down, 8 single/double line, 9 part shape change, 10 duct height
// change, 11 part dimension change.
host::Bitmap DrawDuctRoute()
{
    host::Bitmap strip = Strip(kDuctPaletteIcons);
    {
        Picture p(strip, 0);
        p.Fill(1, 8, 14, 14, kDuct);
        p.Fill(8, 1, 14, 14, kDuct);
        p.Fill(1, 8, 9, 9, kOutline);
        p.Fill(1, 13, 15, 14, kOutline);
        p.Fill(8, 1, 9, 9, kOutline);
        p.Fill(14, 1, 15, 14, kOutline);
        p.Fill(8, 1, 15, 2, kOutline);
        p.Fill(1, 8, 2, 14, kOutline);
    }
    {  // 1: an upright duct with its top face
        Picture p(strip, 1);
        p.Fill(5, 3, 11, 15, kDuct);
        p.Frame(5, 3, 11, 15, kOutline);
        p.Frame(4, 1, 12, 4, kOutline);
    }
    {  // 2: a part and the two arrows of its turn
        Picture p(strip, 2);
        p.Fill(5, 5, 11, 11, kDuct);
        p.Frame(5, 5, 11, 11, kOutline);
        p.Fill(2, 2, 13, 3, kOutline);
        ArrowHead(p, 13, 2, 1, 0, kOutline);
        p.Fill(3, 13, 14, 14, kOutline);
        ArrowHead(p, 2, 13, -1, 0, kOutline);
    }
    {  // 3: a straight duct with a part set into it
        Picture p(strip, 3);
        p.Fill(0, 6, 16, 10, kDuct);
        p.Fill(0, 6, 16, 7, kOutline);
        p.Fill(0, 9, 16, 10, kOutline);
        p.Fill(5, 3, 11, 13, kDevice);
        p.Frame(5, 3, 11, 13, kOutline);
    }
    {  // 4: up at a right angle
        Picture p(strip, 4);
        p.Fill(7, 3, 9, 15, kDuct);
        ArrowHead(p, 8, 1, 0, -1, kOutline);
        p.Fill(2, 14, 14, 15, kOutline);
    }
    {  // 5: up at 45 degrees
        Picture p(strip, 5);
        for (int i = 0; i < 11; ++i)
            p.Fill(2 + i, 13 - i, 4 + i, 15 - i, kDuct);
        p.Fill(9, 2, 14, 3, kOutline);
        p.Fill(13, 2, 14, 7, kOutline);
    }
    {  // 6: down at a right angle
        Picture p(strip, 6);
        p.Fill(7, 1, 9, 13, kDuct);
        ArrowHead(p, 8, 14, 0, 1, kOutline);
        p.Fill(2, 1, 14, 2, kOutline);
    }
    {  // 7: down at 45 degrees
        Picture p(strip, 7);
        for (int i = 0; i < 11; ++i)
            p.Fill(2 + i, 1 + i, 4 + i, 3 + i, kDuct);
        p.Fill(9, 13, 14, 14, kOutline);
        p.Fill(13, 9, 14, 14, kOutline);
    }
    {  // 8: one line above, a duct's two lines below
        Picture p(strip, 8);
        p.Fill(1, 3, 15, 5, kOutline);
        p.Fill(1, 9, 15, 10, kOutline);
        p.Fill(1, 13, 15, 14, kOutline);
        p.Fill(1, 10, 15, 13, kDuct);
    }
    {  // 9: a square part becoming a round one
        Picture p(strip, 9);
        p.Frame(1, 4, 7, 10, kOutline);
        p.QuarterArc(10, 10, 3, 2, kDuct);
        p.Fill(7, 12, 10, 13, kOutline);
        ArrowHead(p, 11, 12, 1, 0, kOutline);
    }
    {  // 10: a duct and the double arrow of its height
        Picture p(strip, 10);
        p.Fill(1, 5, 9, 11, kDuct);
        p.Frame(1, 5, 9, 11, kOutline);
        p.Fill(12, 3, 13, 13, kOutline);
        ArrowHead(p, 12, 1, 0, -1, kOutline);
        ArrowHead(p, 12, 14, 0, 1, kOutline);
    }
    {  // 11: a duct and the double arrow of its width
        Picture p(strip, 11);
        p.Fill(3, 1, 13, 8, kDuct);
        p.Frame(3, 1, 13, 8, kOutline);
        p.Fill(3, 12, 13, 13, kOutline);
        ArrowHead(p, 1, 12, -1, 0, kOutline);
        ArrowHead(p, 14, 12, 1, 0, kOutline);
    }
    return strip;
}

// A short ladder rack between rows top and top + 9.
void DrawRackLadder(Picture& p, int top)
{
    p.Fill(0, top, 16, top + 2, kRail);
    p.Fill(0, top + 7, 16, top + 9, kRail);
    for (int x = 1; x < 16; x += 4)
        p.Fill(x, top + 2, x + 2, top + 7, kOutline);
}

// The cable-rack palette's strip: 0 the route (also the bar's rack page), 1 a riser, 2 a tee,
// 3 a level change, 4 an upward and 5 a downward slope.
host::Bitmap DrawCableRackRoute()
{
    host::Bitmap strip = Strip(kCableRackBitmapImages);
    {
        Picture p(strip, 0);
        DrawRackLadder(p, 4);
    }
    {  // a vertical rack
        Picture p(strip, 1);
        p.Fill(4, 0, 6, 16, kRail);
        p.Fill(10, 0, 12, 16, kRail);
        for (int y = 1; y < 16; y += 4)
            p.Fill(6, y, 10, y + 2, kOutline);
    }
    {  // a rack with a branch downwards
        Picture p(strip, 2);
        DrawRackLadder(p, 1);
        p.Fill(5, 10, 7, 16, kRail);
        p.Fill(9, 10, 11, 16, kRail);
    }
    {  // two racks at different levels
        Picture p(strip, 3);
        p.Fill(0, 2, 8, 4, kRail);
        p.Fill(8, 12, 16, 14, kRail);
        p.Fill(7, 2, 9, 14, kOutline);
    }
    for (const int index : {4, 5}) {  // a rail climbing to the right, or falling
        Picture p(strip, index);
        for (int x = 0; x < 16; ++x) {
            const int y = index == 4 ? 14 - x * 12 / 15 : 2 + x * 12 / 15;
            p.Fill(x, y, x + 1, y + 2, kRail);
        }
    }
    return strip;
}

void DrawWireEnd(Picture& p, int x, int y)
{
    p.Fill(x - 1, y - 1, x + 2, y + 2, kOutline);
}

host::Bitmap DrawWiringTools()
{
    host::Bitmap strip = Strip(kWiringBitmapImages);
    {  // 0: a wire with a bend and its two ends
        Picture p(strip, 0);
        p.Fill(2, 12, 11, 13, kWire);
        p.Fill(10, 3, 11, 13, kWire);
        DrawWireEnd(p, 2, 12);
        DrawWireEnd(p, 10, 3);
    }
    {  // 1: a device with a standard wire leaving it
        Picture p(strip, 1);
        p.Fill(1, 2, 7, 8, kDevice);
        p.Frame(1, 2, 7, 8, kOutline);
        p.Fill(7, 4, 13, 5, kWire);
        p.Fill(12, 4, 13, 14, kWire);
        DrawWireEnd(p, 12, 13);
    }
    {  // 2: a wire ending in a mark
        Picture p(strip, 2);
        p.Fill(1, 8, 10, 9, kWire);
        p.Frame(10, 5, 15, 12, kOutline);
    }
    {  // 3: a branch
        Picture p(strip, 3);
        p.Fill(1, 5, 15, 6, kWire);
        p.Fill(8, 5, 9, 14, kWire);
        DrawWireEnd(p, 8, 5);
    }
    {  // 4: a crossing
        Picture p(strip, 4);
        p.Fill(1, 8, 15, 9, kWire);
        p.Fill(8, 1, 9, 15, kWire);
    }
    {  // 5: a wire drawn as an arc
        Picture p(strip, 5);
        p.QuarterArc(2, 13, 10, 1, kWire);
        DrawWireEnd(p, 2, 3);
        DrawWireEnd(p, 12, 13);
    }
    return strip;
}

}  // namespace

host::Bitmap DrawBarBitmap(unsigned id)
{
    switch (id) {
        case kDuctRouteBitmap:
            return DrawDuctRoute();
        case kPipeRouteBitmap:
            return DrawPipeRoute();
        case kWiringBitmap:
            return DrawWiringTools();
        case kCableRackRouteBitmap:
            return DrawCableRackRoute();
        default:
            return {};
    }
}

void RegisterBarBitmaps()
{
    const host::ModuleHandle module = host::ThisModule();
    for (unsigned id : {kDuctRouteBitmap, kPipeRouteBitmap, kWiringBitmap, kCableRackRouteBitmap}) {
        if (!host::LoadModuleBitmap(module, id))
            (void)host::RegisterModuleBitmap(module, id, DrawBarBitmap(id));
    }
}

}  // namespace tarvo::bar
