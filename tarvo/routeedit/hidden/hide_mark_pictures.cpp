// The mark-type pictures drawn pixel by pixel.
#include "tarvo/routeedit/hidden/hide_mark_pictures.h"

#include "host/ui/image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Paints small pictures of a line with a mark into a bitmap, pixel by pixel. HideMarkPicture draws
// the base line first and then adds the strokes for the type, through MarkPictureLine or, for the
// curve, by setting pixels directly.
constexpr int kMarkPictureWidth = 28, kMarkPictureHeight = 14;
constexpr host::Rgba kMarkPictureFace{236, 233, 216, 255};
constexpr host::Rgba kMarkPictureInk{0, 0, 0, 255};

void MarkPictureLine(host::Bitmap& image, int x0, int y0, int x1, int y1)
{
    // One step per pixel of the longer side leaves no gaps in a slanted line; equal end points
    // still set one pixel.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
        image.Set(static_cast<int>(std::lround(x0 + t * (x1 - x0))),
                  static_cast<int>(std::lround(y0 + t * (y1 - y0))), kMarkPictureInk);
    }
}

}  // namespace

namespace tarvo {

// A face-coloured picture with the line at mid-height and the mark drawn at its end.
host::Bitmap HideMarkPicture(int markType)
{
    host::Bitmap image(kMarkPictureWidth, kMarkPictureHeight, kMarkPictureFace);
    // With mid = 7 and end = 16 the marks reach column 23 and rows 1 to 12, inside the 28 by 14
    // picture.
    const int mid = kMarkPictureHeight / 2, end = 16;
    MarkPictureLine(image, 2, mid, end, mid);
    switch (markType) {
        case 1:
            MarkPictureLine(image, end - 3, mid + 5, end + 3, mid - 5);
            break;
        case 2:
            MarkPictureLine(image, end, mid - 5, end, mid + 5);
            break;
        case 3:
            // Eleven rows span one full sine wave: k = -2 lands on column 14, k = 0 on 16 and k =
            // 2 on 18.
            for (int k = -5; k <= 5; ++k) {
                const double x = end + 2.5 * std::sin(k * 3.14159265358979 / 5.0);
                image.Set(static_cast<int>(std::lround(x)), mid + k, kMarkPictureInk);
            }
            break;
        case 4:
            MarkPictureLine(image, end, mid, end, mid - 6);
            MarkPictureLine(image, end, mid - 6, end + 7, mid - 6);
            MarkPictureLine(image, end + 7, mid - 6, end + 7, mid);
            break;
        default:
            break;
    }
    return image;
}

}  // namespace tarvo
