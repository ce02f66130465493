#include "tarvo/equipment/palette/kiki_pictures.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tarvo::equipment {

namespace {

constexpr host::Rgba kKikiInk{32, 32, 32, 255};
constexpr host::Rgba kKikiRoute{0, 64, 192, 255};
constexpr host::Rgba kKikiArrow{192, 0, 0, 255};

void KikiPictureFill(host::Bitmap& b, int left, int top, int right, int bottom, host::Rgba c)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (x >= 0 && y >= 0 && x < kKikiPicturePx && y < kKikiPicturePx)
                b.Set(x, y, c);
}

// Three quarters of a circle about the centre with an arrow head at its end, turning the
// given way (clockwise when right).
void DrawKikiTurn(host::Bitmap& b, bool right)
{
    constexpr double kCentre = 7.5;
    for (int y = 0; y < kKikiPicturePx; ++y) {
        for (int x = 0; x < kKikiPicturePx; ++x) {
            const double dx = x - kCentre;
            const double dy = y - kCentre;
            const double d = std::hypot(dx, dy);
            // The gap sits at the top right (right turn) or the top left (left turn).
            const bool inGap = dy < 0 && (right ? dx > 0 : dx < 0);
            if (d >= 4.5 && d < 6.5 && !inGap)
                b.Set(x, y, kKikiRoute);
        }
    }
    // The head: a small triangle at the arc's end pointing along the turn.
    const int tipX = right ? 13 : 2;
    for (int row = 0; row < 4; ++row)
        KikiPictureFill(b, right ? tipX - 3 + row : tipX, 4 + row, right ? tipX + 1 : tipX + 4 - row,
                        5 + row, kKikiArrow);
}

}  // namespace

host::Bitmap DrawKikiPicture(KikiPicture which)
{
    host::Bitmap b(kKikiPicturePx, kKikiPicturePx, host::Rgba{0, 0, 0, 0});
    switch (which) {
        case KikiPicture::PickAngle:
            // Two legs from the lower left and the arc of the angle between them.
            KikiPictureFill(b, 2, 13, 15, 14, kKikiInk);
            for (int i = 0; i < 11; ++i)
                KikiPictureFill(b, 2 + i, 13 - i, 3 + i, 14 - i, kKikiInk);
            for (int a = 0; a <= 45; a += 3) {
                const double r = a * std::numbers::pi / 180.0;
                KikiPictureFill(b, 2 + static_cast<int>(std::lround(7 * std::cos(r))),
                                13 - static_cast<int>(std::lround(7 * std::sin(r))),
                                3 + static_cast<int>(std::lround(7 * std::cos(r))),
                                14 - static_cast<int>(std::lround(7 * std::sin(r))), kKikiArrow);
            }
            break;
        case KikiPicture::DoubleLine:
            // One line above, two below: single or double line.
            KikiPictureFill(b, 1, 3, 15, 5, kKikiRoute);
            KikiPictureFill(b, 1, 8, 15, 9, kKikiInk);
            KikiPictureFill(b, 1, 12, 15, 13, kKikiInk);
            break;
        case KikiPicture::TurnLeft:
            DrawKikiTurn(b, false);
            break;
        case KikiPicture::TurnRight:
            DrawKikiTurn(b, true);
            break;
    }
    return b;
}

namespace {

std::array<host::IconHandle, 4>& PictureIcons()
{
    static std::array<host::IconHandle, 4> icons{};
    return icons;
}

}  // namespace

host::IconHandle KikiPictureIcon(KikiPicture which)
{
    host::IconHandle& icon = PictureIcons()[static_cast<std::size_t>(which)];
    if (host::IconImage(icon) == nullptr)
        icon = host::CreateIconFromImage(DrawKikiPicture(which));
    return icon;
}

void ReleaseKikiPictureIcons()
{
    for (host::IconHandle& icon : PictureIcons()) {
        if (host::IconImage(icon) != nullptr)
            (void)host::DestroyIcon(icon);
        icon = host::kNoIcon;
    }
}

}  // namespace tarvo::equipment
