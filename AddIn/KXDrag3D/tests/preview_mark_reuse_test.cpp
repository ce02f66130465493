// When a kept interference mark still stands for a piece that was lengthened or shortened.
#include "AddIn/KXDrag3D/companion/preview_interference.h"

#include <gtest/gtest.h>

namespace {

using host::Extents3d;
using host::Point3d;

// keptEnd is where the piece ended when its mark was made and end is where it ends now; both are
// measured from the one start set in the test.
struct ReuseCase {
    const char* what;
    Point3d keptEnd;
    Point3d end;
    Extents3d box;
    bool same;
};

TEST(PreviewMarkReuse, AMarkStandsWhileNeitherEndOfThePieceReachesItsObstacle)
{
    const Point3d start(1000, 0, 2000);
    // The box covers x 1400 to 1600 on the line of the piece, which runs from x 1000 to the kept
    // end at 2000. An end at x 1601 clears the far face by one unit and the mark stands, while
    // 1600 touches that face and already counts as reaching the obstacle.
    const Extents3d box(Point3d(1400, -100, 1900), Point3d(1600, 100, 2100));
    const ReuseCase cases[] = {
        {"lengthened past the obstacle", {2000, 0, 2000}, {2500, 0, 2000}, box, true},
        {"shortened but still past it", {2000, 0, 2000}, {1601, 0, 2000}, box, true},
        {"shortened into the obstacle", {2000, 0, 2000}, {1500, 0, 2000}, box, false},
        {"shortened to its far side", {2000, 0, 2000}, {1600, 0, 2000}, box, false},
        {"turned by a little", {2000, 0, 2000}, {2000, 1, 2000}, box, false},
        {"turned back", {2000, 0, 2000}, {0, 0, 2000}, box, false},
        {"the obstacle behind the start",
         {2000, 0, 2000},
         {2500, 0, 2000},
         Extents3d(Point3d(900, -100, 1900), Point3d(1100, 100, 2100)),
         false},
        {"an empty piece", {1000, 0, 2000}, {2500, 0, 2000}, box, false},
    };
    for (const ReuseCase& c : cases)
        EXPECT_EQ(kxdrag3d::SameMarkAlongThePiece(start, c.keptEnd, c.end, c.box), c.same)
            << c.what;
}

}  // namespace
