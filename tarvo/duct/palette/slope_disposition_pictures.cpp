// Dialog 585's pictures, drawn as simple line figures on the dialog's face colour.
#include "tarvo/duct/palette/slope_disposition_pictures.h"

#include "host/ui/canvas.h"
#include "host/ui/painting.h"

#include <algorithm>
#include <array>

namespace {

constexpr host::Rgb kPictureInk{0, 0, 0};
constexpr host::Rgb kPictureFill{255, 255, 255};
constexpr host::Rgb kMeasureInk{0, 0, 192};

// x and y as shares of the picture's size.
host::PointPx At(host::SizePx size, double x, double y)
{
    return {static_cast<int>(size.cx * x), static_cast<int>(size.cy * y)};
}

}  // namespace

namespace tarvo::routeedit {

host::Bitmap DrawSlopeRunPicture(bool round, host::SizePx size)
{
    host::Canvas canvas(std::max(size.cx, 1), std::max(size.cy, 1), kPictureFill);
    (void)canvas.Use(host::Pen{host::kPenSolid, 1, kPictureInk});
    (void)canvas.Use(host::SolidBrush(kPictureFill));
    constexpr double kThick = 0.14;  // the duct's depth as a share of the height
    // Low duct, sloped straight duct, high duct: the lower edge first, then the upper one back.
    const std::array<host::PointPx, 8> run = {
        At(size, 0.05, 0.80), At(size, 0.32, 0.80), At(size, 0.62, 0.40), At(size, 0.80, 0.40),
        At(size, 0.80, 0.40 - kThick), At(size, 0.62, 0.40 - kThick),
        At(size, 0.32, 0.80 - kThick), At(size, 0.05, 0.80 - kThick)};
    canvas.DrawPolygon(run);
    // The hoppers where the slope starts and ends.
    canvas.DrawLine(At(size, 0.32, 0.80), At(size, 0.32, 0.80 - kThick));
    canvas.DrawLine(At(size, 0.62, 0.40), At(size, 0.62, 0.40 - kThick));
    if (round) {
        const int depth = static_cast<int>(size.cy * kThick);
        const host::PointPx low = At(size, 0.05, 0.80 - kThick);
        const host::PointPx high = At(size, 0.80, 0.40 - kThick);
        canvas.DrawOval({low.x - depth / 4, low.y, low.x + depth / 4, low.y + depth});
        canvas.DrawOval({high.x - depth / 4, high.y, high.x + depth / 4, high.y + depth});
    }
    // The height difference between the two lower faces.
    (void)canvas.Use(host::Pen{host::kPenDot, 1, kMeasureInk});
    canvas.DrawLine(At(size, 0.80, 0.40), At(size, 0.95, 0.40));
    canvas.DrawLine(At(size, 0.32, 0.80), At(size, 0.95, 0.80));
    (void)canvas.Use(host::Pen{host::kPenSolid, 1, kMeasureInk});
    canvas.DrawLine(At(size, 0.90, 0.40), At(size, 0.90, 0.80));
    for (const double y : {0.40, 0.80}) {
        const double tip = y < 0.5 ? 0.06 : -0.06;
        canvas.DrawLine(At(size, 0.90, y), At(size, 0.87, y + tip));
        canvas.DrawLine(At(size, 0.90, y), At(size, 0.93, y + tip));
    }
    return canvas.RenderToBitmap();
}

host::Bitmap DrawAlignmentPicture(int alignment, host::SizePx size)
{
    host::Canvas canvas(std::max(size.cx, 1), std::max(size.cy, 1), kPictureFill);
    (void)canvas.Use(host::Pen{host::kPenSolid, 1, kPictureInk});
    (void)canvas.Use(host::SolidBrush(kPictureFill));
    constexpr double kLargeTop = 0.15, kLargeBottom = 0.85, kSmallDepth = 0.40;
    const double smallTop = alignment == 1   ? kLargeTop
                            : alignment == 2 ? kLargeBottom - kSmallDepth
                                             : 0.5 - kSmallDepth / 2;
    const host::PointPx largeCorner = At(size, 0.10, kLargeTop);
    const host::PointPx largeEnd = At(size, 0.50, kLargeBottom);
    canvas.DrawRect({largeCorner.x, largeCorner.y, largeEnd.x, largeEnd.y});
    const host::PointPx smallCorner = At(size, 0.50, smallTop);
    const host::PointPx smallEnd = At(size, 0.90, smallTop + kSmallDepth);
    canvas.DrawRect({smallCorner.x - 1, smallCorner.y, smallEnd.x, smallEnd.y});
    return canvas.RenderToBitmap();
}

}  // namespace tarvo::routeedit
