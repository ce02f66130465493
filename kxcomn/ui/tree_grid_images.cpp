// The pictures of the tree grid's image strip, drawn pixel by pixel.
#include "kxcomn/ui/tree_grid_images.h"

#include "kxcomn/module.h"

#include "host/ui/module_bitmaps.h"

#include <array>
#include <cstdlib>

namespace kxcomn {

namespace {

constexpr host::Rgba kMask{255, 0, 255, 255};
constexpr host::Rgba kOutline{64, 64, 64, 255};
constexpr host::Rgba kFolder{240, 200, 64, 255};
constexpr host::Rgba kFolderShade{192, 144, 32, 255};
constexpr host::Rgba kPaper{255, 255, 255, 255};
constexpr host::Rgba kInk{128, 128, 128, 255};

// Colours of the marks 3 to 27: supply, return, exhaust, water and so on, cycled.
constexpr std::array<host::Rgba, 8> kMarkColours{{{0, 96, 224, 255},
                                                  {224, 48, 48, 255},
                                                  {48, 160, 48, 255},
                                                  {160, 64, 192, 255},
                                                  {0, 160, 176, 255},
                                                  {224, 128, 0, 255},
                                                  {96, 96, 96, 255},
                                                  {176, 128, 64, 255}}};

void Fill(host::Bitmap& strip, int origin, int left, int top, int right, int bottom,
          host::Rgba colour)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            strip.Set(origin + x, y, colour);
}

void Frame(host::Bitmap& strip, int origin, int left, int top, int right, int bottom,
           host::Rgba colour)
{
    for (int x = left; x < right; ++x) {
        strip.Set(origin + x, top, colour);
        strip.Set(origin + x, bottom - 1, colour);
    }
    for (int y = top; y < bottom; ++y) {
        strip.Set(origin + left, y, colour);
        strip.Set(origin + right - 1, y, colour);
    }
}

void DrawFolder(host::Bitmap& strip, int origin, bool open)
{
    Fill(strip, origin, 1, 3, 7, 5, kFolderShade);  // the tab
    Fill(strip, origin, 1, 5, 15, 14, kFolder);
    Frame(strip, origin, 1, 5, 15, 14, kOutline);
    if (open) {  // the front flap falls forward
        Fill(strip, origin, 3, 8, 16, 14, kFolderShade);
        Frame(strip, origin, 3, 8, 16, 14, kOutline);
    }
}

void DrawPage(host::Bitmap& strip, int origin)
{
    Fill(strip, origin, 3, 1, 13, 15, kPaper);
    Frame(strip, origin, 3, 1, 13, 15, kOutline);
    for (int y = 4; y < 13; y += 3)
        Fill(strip, origin, 5, y, 11, y + 1, kInk);
}

// Marks: a square, a disc and a diamond in turn, in the cycled colours.
void DrawMark(host::Bitmap& strip, int origin, int index)
{
    const host::Rgba colour = kMarkColours[static_cast<std::size_t>(index) % kMarkColours.size()];
    const int shape = index % 3;
    for (int y = 0; y < kTreeGridImagePx; ++y) {
        for (int x = 0; x < kTreeGridImagePx; ++x) {
            const int dx = 2 * x - 15;
            const int dy = 2 * y - 15;
            const bool inside = shape == 0   ? std::abs(dx) <= 11 && std::abs(dy) <= 11
                                : shape == 1 ? dx * dx + dy * dy <= 144
                                             : std::abs(dx) + std::abs(dy) <= 14;
            const bool edge = shape == 0   ? std::abs(dx) >= 10 || std::abs(dy) >= 10
                              : shape == 1 ? dx * dx + dy * dy >= 100
                                           : std::abs(dx) + std::abs(dy) >= 12;
            if (inside)
                strip.Set(origin + x, y, edge ? kOutline : colour);
        }
    }
}

}  // namespace

host::Bitmap DrawTreeGridImageStrip()
{
    host::Bitmap strip(kTreeGridImageCount * kTreeGridImagePx, kTreeGridImagePx, kMask);
    DrawFolder(strip, 0, true);
    DrawFolder(strip, kTreeGridImagePx, false);
    DrawPage(strip, 2 * kTreeGridImagePx);
    for (int i = 3; i < kTreeGridImageCount; ++i)
        DrawMark(strip, i * kTreeGridImagePx, i - 3);
    return strip;
}

void RegisterTreeGridImages()
{
    if (!host::LoadModuleBitmap(LibraryModule(), kTreeGridBitmapId))
        host::RegisterModuleBitmap(LibraryModule(), kTreeGridBitmapId, DrawTreeGridImageStrip());
}

}  // namespace kxcomn
