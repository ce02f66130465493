/*
 * Draws the toolbar's sixteen pictures in code and hands them out as icons. DrawToolbarStrip gives
 * each picture its own Pen, which turns picture coordinates into strip coordinates and drops dots
 * that leave the picture. LoadToolbarImages looks in the module first, registers the drawn strip
 * only when none is found, then loads again and cuts the result, so both sources pass the same
 * size check. The order of the drawing blocks is the order of the icons.
 */
#include "AddIn/kx3dview/frame/toolbar_images.h"

#include "host/ui/image.h"
#include "host/ui/module_bitmaps.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace kx3d {

namespace {

constexpr host::Rgba kInk{0, 0, 0, 255};
constexpr host::Rgba kFace{0, 96, 208, 255};
constexpr host::Rgba kPaper{255, 255, 255, 255};

// One 16 x 16 picture drawn with a few strokes, at its place in the strip.
class Pen {
public:
    // Keeps a reference, so the strip must outlive the pen. Picture 3 starts at column 48, which
    // puts its x 5 at strip column 53.
    Pen(host::Bitmap& strip, int index) : m_strip(strip), m_left(index * kToolbarImageSize) {}
    void Dot(int x, int y, host::Rgba c = kInk)
    {
        // Clipping keeps strokes out of the neighbouring picture: the window zoom magnifier's
        // handle runs to x 16, which would be column 0 of the next one.
        if (x >= 0 && y >= 0 && x < kToolbarImageSize && y < kToolbarImageSize)
            m_strip.Set(m_left + x, y, c);
    }
    void Line(int x0, int y0, int x1, int y1, host::Rgba c = kInk)
    {
        // Integer line stepping with both ends drawn; dy is held negative so that err weighs the
        // two axes in one number. From (13,2) to (10,3) it draws (13,2), (12,2), (11,3), (10,3);
        // equal ends give a single dot.
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        for (int err = dx + dy;;) {
            Dot(x0, y0, c);
            if (x0 == x1 && y0 == y1)
                return;
            // Both tests use the value from before either step, so one pass can move x and y
            // together on a diagonal.
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    void Box(int x0, int y0, int x1, int y1, host::Rgba c = kInk)
    {
        Line(x0, y0, x1, y0, c);
        Line(x1, y0, x1, y1, c);
        Line(x1, y1, x0, y1, c);
        Line(x0, y1, x0, y0, c);
    }
    void Fill(int x0, int y0, int x1, int y1, host::Rgba c)
    {
        // Both bounds are inclusive; with y0 greater than y1 nothing is drawn.
        for (int y = y0; y <= y1; ++y)
            Line(x0, y, x1, y, c);
    }
    void Ring(double cx, double cy, double r, host::Rgba c = kInk)
    {
        // Distances are taken from pixel centres, hence the 0.5, and pixels within 0.6 of the
        // radius form a band about one pixel wide.
        for (int y = 0; y < kToolbarImageSize; ++y)
            for (int x = 0; x < kToolbarImageSize; ++x)
                if (std::abs(std::hypot(x + 0.5 - cx, y + 0.5 - cy) - r) < 0.6)
                    Dot(x, y, c);
    }

private:
    host::Bitmap& m_strip;
    int m_left;
};

void DrawMagnifier(Pen& p, int cx, int cy)
{
    p.Ring(cx, cy, 4.5);
    p.Line(cx + 3, cy + 3, cx + 7, cy + 7);
    // A second stroke one column to the right thickens the handle.
    p.Line(cx + 4, cy + 3, cx + 8, cy + 7);
}

// The box seen in a view: its six faces as a plan square with the front below, the view's face
// filled; the isometric views as a cube drawn from their corner.
void DrawFaceView(Pen& p, int face)
{
    // 0 top, 1 bottom, 2 left, 3 right, 4 front, 5 back
    p.Box(4, 4, 11, 11);
    switch (face) {
        // The fill stops one pixel inside the square, so the outline stays visible; the bottom
        // view has the same fill and is told apart by its diagonals.
        case 0: p.Fill(5, 5, 10, 10, kFace); break;
        case 1: p.Fill(5, 5, 10, 10, kFace); p.Line(4, 4, 11, 11); p.Line(11, 4, 4, 11); break;
        case 2: p.Fill(1, 4, 3, 11, kFace); break;
        case 3: p.Fill(12, 4, 14, 11, kFace); break;
        case 4: p.Fill(4, 12, 11, 14, kFace); break;
        case 5: p.Fill(4, 1, 11, 3, kFace); break;
        default: break;
    }
}

void DrawIsoView(Pen& p, bool left, bool near)
{
    // A cube outline, the viewed corner marked: south (near) or north, west (left) or east.
    p.Box(2, 5, 10, 13);
    p.Line(2, 5, 5, 2);
    p.Line(10, 5, 13, 2);
    p.Line(10, 13, 13, 10);
    p.Line(5, 2, 13, 2);
    p.Line(13, 2, 13, 10);
    // The mark is a 3 x 3 block: left without near gives x 2, y 2 and fills 1 to 3 both ways.
    const int x = left ? 2 : 13, y = near ? 13 : 2;
    p.Fill(x - 1, y - 1, x + 1, y + 1, kFace);
}

}  // namespace

host::Bitmap DrawToolbarStrip()
{
    host::Bitmap strip(kToolbarImageSize * kToolbarImageCount, kToolbarImageSize, {0, 0, 0, 0});
    // Each picture takes the next index: five tools, six faces, four corners and the layers make
    // 16. A picture added here needs kToolbarImageCount raised with it, since the strip's width
    // comes from that count.
    int index = 0;
    {  // real-time pan: a four-way arrow
        Pen p(strip, index++);
        p.Line(7, 1, 7, 14);
        p.Line(1, 7, 14, 7);
        // Each pass adds one row or column to all four heads, a step further from the tip and two
        // pixels wider: the top head covers x 6 to 8 at y 2 and x 4 to 10 at y 4.
        for (int d = 1; d <= 3; ++d) {
            p.Line(7 - d, 1 + d, 7 + d, 1 + d);
            p.Line(7 - d, 14 - d, 7 + d, 14 - d);
            p.Line(1 + d, 7 - d, 1 + d, 7 + d);
            p.Line(14 - d, 7 - d, 14 - d, 7 + d);
        }
    }
    {  // real-time zoom: a magnifier with plus and minus
        Pen p(strip, index++);
        DrawMagnifier(p, 6, 6);
        p.Line(4, 6, 8, 6);
        p.Line(6, 4, 6, 8);
    }
    {  // window zoom: a dashed window and a magnifier
        Pen p(strip, index++);
        for (int i = 0; i < 14; i += 2) {
            p.Dot(1 + i, 1);
            p.Dot(1, 1 + i);
        }
        DrawMagnifier(p, 8, 8);
    }
    {  // extents: a frame with four corner arrows
        Pen p(strip, index++);
        p.Box(4, 4, 11, 11);
        p.Fill(6, 6, 9, 9, kFace);
        p.Line(0, 0, 3, 3);
        p.Line(15, 0, 12, 3);
        p.Line(0, 15, 3, 12);
        p.Line(15, 15, 12, 12);
    }
    {  // orbit: a ring with an arrow head
        Pen p(strip, index++);
        p.Ring(7.5, 7.5, 6);
        p.Fill(6, 6, 9, 9, kFace);
        p.Line(11, 0, 13, 2);
        p.Line(13, 2, 10, 3);
    }
    for (int face = 0; face < 6; ++face) {
        Pen p(strip, index++);
        DrawFaceView(p, face);
    }
    // South-west, south-east, north-east, north-west, the order of the isometric buttons.
    for (const auto& [left, near] : {std::pair{true, true}, std::pair{false, true},
                                     std::pair{false, false}, std::pair{true, false}}) {
        Pen p(strip, index++);
        DrawIsoView(p, left, near);
    }
    {  // layers: three stacked sheets
        Pen p(strip, index++);
        for (int i = 0; i < 3; ++i) {
            const int y = 3 + 4 * i;
            // Filled before outlined, or the fill would cover the border. The sheets start at rows
            // 3, 7 and 11 and are four rows high, so they do not overlap.
            p.Fill(3 + i, y, 12 + i, y + 3, i == 2 ? kFace : kPaper);
            p.Box(3 + i, y, 12 + i, y + 3);
        }
    }
    return strip;
}

std::vector<host::IconHandle> LoadToolbarImages(host::ModuleHandle module)
{
    if (!host::LoadModuleBitmap(module, kToolbarBitmap))
        (void)host::RegisterModuleBitmap(module, kToolbarBitmap, DrawToolbarStrip());
    // The registration result is ignored above because this second load shows whether a strip is
    // there.
    const auto strip = host::LoadModuleBitmap(module, kToolbarBitmap);
    std::vector<host::IconHandle> icons;
    // The cuts below are computed from the constants, so a strip of another size is refused rather
    // than cut in the wrong places.
    if (!strip || strip->Width() != kToolbarImageSize * kToolbarImageCount ||
        strip->Height() != kToolbarImageSize)
        return icons;
    for (int i = 0; i < kToolbarImageCount; ++i) {
        const host::IconHandle icon = host::CreateIconFromImage(
            strip->Crop({i * kToolbarImageSize, 0, (i + 1) * kToolbarImageSize, kToolbarImageSize}));
        if (icon == host::kNoIcon) {
            // All or nothing: the icons made so far have no owner yet, so they are destroyed
            // before the empty answer.
            for (const host::IconHandle made : icons)
                (void)host::DestroyIcon(made);
            return {};
        }
        icons.push_back(icon);
    }
    return icons;
}

}  // namespace kx3d
