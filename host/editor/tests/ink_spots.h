// Checks of a rendered drawing picture: whether ink lies at chosen drawing points.
#pragma once

#include "host/geom/matrix.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

namespace host::test {

// A drawing point and whether the picture should show ink there.
struct InkSpot {
    const char* what;
    Point3d at;
    bool inked;
};

// True when a pixel other than white lies within one pixel of the point's place.
inline bool InkNear(const Bitmap& image, const Matrix3d& toPixel, const Point3d& world)
{
    const Point3d px = toPixel * world;
    const int cx = static_cast<int>(std::lround(px.x));
    const int cy = static_cast<int>(std::lround(px.y));
    for (int y = cy - 1; y <= cy + 1; ++y)
        for (int x = cx - 1; x <= cx + 1; ++x)
            if (image.Contains(x, y) && !(image.ColorAt(x, y) == Rgb{255, 255, 255}))
                return true;
    return false;
}

inline void ExpectInk(const Bitmap& image, const Matrix3d& toPixel, std::span<const InkSpot> spots)
{
    for (const InkSpot& spot : spots) {
        SCOPED_TRACE(spot.what);
        EXPECT_EQ(InkNear(image, toPixel, spot.at), spot.inked);
    }
}

}  // namespace host::test
