/*
 * Draws a picture pixel by pixel into a small transparent bitmap and turns that into an icon.
 * Later shapes paint over earlier ones, so the order of the calls within a case decides what stays
 * visible.
 */
#include "AddIn/KxXrefCommands/layerdialog/button_pictures.h"

#include "host/ui/image.h"

namespace kxxref {

namespace {

constexpr int kSidePx = 16;
constexpr host::Rgba kInk{0, 0, 0, 255};
constexpr host::Rgba kFolder{230, 180, 40, 255};
constexpr host::Rgba kDisk{40, 70, 160, 255};
constexpr host::Rgba kLabel{255, 255, 255, 255};

// Both corners are inclusive: 1, 1 to 14, 14 covers 14 by 14 pixels and leaves a one-pixel margin.
void Fill(host::Bitmap& image, int left, int top, int right, int bottom, host::Rgba colour)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            image.Set(x, y, colour);
}

void Outline(host::Bitmap& image, int left, int top, int right, int bottom)
{
    for (int x = left; x <= right; ++x) {
        image.Set(x, top, kInk);
        image.Set(x, bottom, kInk);
    }
    for (int y = top; y <= bottom; ++y) {
        image.Set(left, y, kInk);
        image.Set(right, y, kInk);
    }
}

}  // namespace

host::IconHandle MakeButtonPicture(ButtonPicture picture)
{
    host::Bitmap image(kSidePx, kSidePx);  // transparent where nothing is drawn
    switch (picture) {
        case ButtonPicture::OpenFolder:
            Fill(image, 1, 3, 6, 4, kFolder);
            Fill(image, 1, 5, 14, 13, kFolder);
            Outline(image, 1, 5, 14, 13);
            // The tab's lower edge falls on row 5, the body's top edge, so the two outlines join.
            Outline(image, 1, 3, 6, 5);
            break;
        case ButtonPicture::Diskette:
            Fill(image, 1, 1, 14, 14, kDisk);
            Outline(image, 1, 1, 14, 14);
            Fill(image, 4, 2, 11, 6, kLabel);
            // Drawn after the outline and down to row 14, so it replaces the bottom edge between
            // columns 4 and 11.
            Fill(image, 4, 10, 11, 14, kLabel);
            break;
        case ButtonPicture::TwoFrames:
            Outline(image, 1, 1, 9, 9);
            Outline(image, 6, 6, 14, 14);
            break;
    }
    return host::CreateIconFromImage(image);
}

}  // namespace kxxref
