// Section geometry: the angle of section blocks, extents under an angle, the placement rectangle
// and the three overlap tests.
#include "AddIn/KXGenTaniDlg/geometry/placement_frame.h"
#include "AddIn/KXGenTaniDlg/geometry/section_geometry.h"

#include "gentani_test_support.h"

#include <cmath>

namespace gentani_test {
namespace {

// The helpers supply the two kinds of section the geometry code accepts: a reference to a section
// block, and an outline drawn directly in model space.
class SectionGeometry : public DrawingTest {
protected:
    host::ObjectId Section(const std::vector<XY>& points, const XY& at = {}, double rotation = 0)
    {
        // The counter gives every section of a test its own block name (S1, S2 and so on), so that
        // two sections in a drawing do not share a definition.
        return AddSection(L"S" + std::to_wstring(++m_count), points, at, rotation);
    }
    host::ObjectId Polyline(const std::vector<XY>& points, bool closed = true)
    {
        return AddToModelSpace(Outline(points, closed));
    }
    int m_count = 0;
};

TEST_F(SectionGeometry, BlockCornersAndTheAngleOfTheFirstSide)
{
    // The angle comes from the side between the first two vertices and is folded into the half
    // turn. Only the order of drawing differs between the first three outlines, which are all
    // axis-parallel rectangles.
    struct Case {
        const char* what;
        std::vector<XY> outline;
        double angle;  // 99: left as it was
    };
    // In the second case the first side runs from (1000, 0) to (0, 0), which is 180 degrees and
    // becomes 0. In the third it runs from (0, 1000) to (0, 0), which is 270 and becomes 90.
    const Case cases[] = {
        {"drawn up first", {{0, 0}, {0, 1000}, {2000, 1000}, {2000, 0}}, 90},
        {"drawn leftwards first: 180 folds to 0", {{1000, 0}, {0, 0}, {0, 1000}, {1000, 1000}}, 0},
        {"drawn down first: 270 folds to 90", {{0, 1000}, {0, 0}, {2000, 0}, {2000, 1000}}, 90},
        {"five vertices keep the angle", {{0, 0}, {0, 1000}, {1000, 1000}, {2000, 500}, {2000, 0}},
         99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Point3d p1, p2, p3, p4;
        // 99 is no angle these outlines can give, so finding it afterwards shows that the angle
        // was left alone. The five-vertex case still returns true with its corners set.
        double angle = 99;
        ASSERT_TRUE(CGentaniJob01::GetSectionBlockCorners(Section(c.outline, {100, 200}), p1, p2,
                                                          p3, p4, angle));
        EXPECT_DOUBLE_EQ(angle, c.angle);
        // The first corner is the low corner of the extents, not the first vertex: the second
        // outline starts at (1000, 0), yet p1 is (100, 200), the insertion point. p2 lies
        // opposite, p3 shares its x and p4 its y.
        ExpectNear(p1, {100, 200});
        ExpectNear(p3, {p2.x, 200});
        ExpectNear(p4, {100, p2.y});
    }
    host::Point3d p1, p2, p3, p4;
    double angle = 7;
    // A bare polyline is not a block reference, so the call is refused and the caller's angle
    // keeps its value.
    EXPECT_FALSE(CGentaniJob01::GetSectionBlockCorners(Polyline({{0, 0}, {1, 0}, {1, 1}}), p1, p2,
                                                       p3, p4, angle));
    EXPECT_DOUBLE_EQ(angle, 7);
}

TEST_F(SectionGeometry, RotatedExtentsGiveTheTrueCornersUnderTheSectionsAngle)
{
    // With cosine 0.866 and sine 0.5 the corners below come to a (500, 500), b (3098, 2000), d (0,
    // 1366) and the opposite one (2598, 2866).
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    // A 3000 x 1000 rectangle turned by 30 degrees about (500, 500).
    const XY a{500, 500}, b{500 + 3000 * c, 500 + 3000 * s},
        d{500 - 1000 * s, 500 + 1000 * c}, opposite{b[0] + d[0] - 500, b[1] + d[1] - 500};
    for (const bool asBlock : {false, true}) {
        SCOPED_TRACE(asBlock ? "section block" : "polyline");
        const auto id = asBlock ? Section({a, b, opposite, d}) : Polyline({a, b, opposite, d});
        host::Point3d low, high;
        // Seen along 30 degrees the rectangle stands square, so its extents are its own corners,
        // given back in drawing coordinates.
        ASSERT_EQ(gentani::GetRotatedExtents(id, 30, low, high), 0);
        ExpectNear(low, a);
        ExpectNear(high, opposite);
        // Along the drawing axes the box is larger than the rectangle. It runs from (0, 500), the
        // x of d and the y of a, to (3098, 2866), the x of b and the y of the opposite corner, and
        // neither point is a corner of the outline.
        ASSERT_EQ(gentani::GetRotatedExtents(id, 0, low, high), 0);
        ExpectNear(low, {d[0], a[1]});
        ExpectNear(high, {b[0], opposite[1]});
        // 390 is 30.
        ASSERT_EQ(gentani::GetRotatedExtents(id, 390, low, high), 0);
        ExpectNear(high, opposite);
    }
    host::Point3d low, high;
    // A null id is answered with -1, where success is 0.
    EXPECT_EQ(gentani::GetRotatedExtents({}, 30, low, high), -1);
}

TEST_F(SectionGeometry, PlacementRectangleIsCompletedAndTurnedIntoTheHalfTurn)
{
    // P0 is the base corner and P1 the one opposite. P2 lies along the angle from P0, and P3
    // across it to the left.
    struct Case {
        const char* what;
        double angle;
        XY base, opposite;
        double angleAfter;
        std::array<XY, 4> corners;  // P0 to P3 afterwards
    };
    // In the second case completion gives P2 (4000, 2000) and P3 (0, 0). Reading P0 to P3
    // backwards then yields (0, 0), (4000, 2000), (4000, 0), (0, 2000), the same order as in the
    // first case, with the angle still 0.
    const Case cases[] = {
        {"axis-aligned", 0, {0, 0}, {4000, 2000}, 0,
         {XY{0, 0}, XY{4000, 2000}, XY{4000, 0}, XY{0, 2000}}},
        {"opposite below: reversed into the same order", 0, {0, 2000}, {4000, 0}, 0,
         {XY{0, 0}, XY{4000, 2000}, XY{4000, 0}, XY{0, 2000}}},
        // 200 degrees: the angle turns by 180 and the corners exchange in pairs.
        {"200 degrees", 200, {0, 0}, {-4000, -2000}, 20, {}},
        {"90 degrees stays", 90, {0, 0}, {-2000, 4000}, 90,
         {XY{0, 0}, XY{-2000, 4000}, XY{0, 4000}, XY{-2000, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only P0 and P1 are given. CompleteRectangle has to run before NormaliseRectangle, which
        // exchanges all four corners.
        gentani::Corners corners{At(c.base), At(c.opposite)};
        gentani::CompleteRectangle(c.angle, corners);
        // Normalising works in place, so the completed corners are copied for the comparison
        // below.
        const gentani::Corners completed = corners;
        double angle = c.angle;
        gentani::NormaliseRectangle(angle, corners);
        EXPECT_NEAR(angle, c.angleAfter, 1e-9);
        if (c.angle == 200) {
            // P2 lies along 200 degrees from P0, P3 across it.
            const double rad = 200 * M_PI / 180;
            // atan2 answers between -180 and 180 degrees, so a direction of 200 is read as -160.
            // Hence the full turn taken off.
            EXPECT_NEAR(std::atan2(completed[2].y, completed[2].x), rad - 2 * M_PI, 1e-9);
            const gentani::Corners pairs{completed[2], completed[3], completed[0], completed[1]};
            const gentani::Corners reversedPairs{completed[1], completed[0], completed[3],
                                                 completed[2]};
            // Called on the spot with the order expected. Completion puts P2 near (-4175, -1520)
            // and P3 near (175, -480), so P3 is the higher one and the reversed pairs P1, P0, P3,
            // P2 apply.
            const bool matches = [&](const gentani::Corners& expected) {
                for (int i = 0; i < 4; ++i)
                    if (std::hypot(corners[i].x - expected[i].x, corners[i].y - expected[i].y) >
                        1e-6)
                        return false;
                return true;
            }(completed[3].y > completed[2].y ? reversedPairs : pairs);
            EXPECT_TRUE(matches);
            continue;
        }
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            ExpectNear(corners[i], c.corners[i]);
        }
    }
}

TEST_F(SectionGeometry, GridOfPlacementPointsRunsRowByRowFromTheStart)
{
    // The frame is shared state, changed here through a reference. LayOutGrid takes no arguments:
    // it reads the angle, the opposite corner and the counts from the frame, and the start from
    // the bar's base corner.
    gentani::PlacementFrame& frame = gentani::Placement();
    frame.angleDeg = 0;
    frame.corners[1] = At({4000, 2000});
    frame.columns = 4;
    frame.rows = 2;
    gentani::GentaniBar().m_baseCorner = At({0, 0});
    gentani::GentaniBar().LayOutGrid();
    // Asserted, as the lines below index up to 7 and must not run past a shorter list. Points 0 to
    // 3 are the first row, and 4 starts the second.
    ASSERT_EQ(frame.gridPoints.size(), 8u);
    // Half a column (4000 / 8) along, 250 across; pitches of 500.
    ExpectNear(frame.gridPoints[0], {500, 250});
    ExpectNear(frame.gridPoints[3], {2000, 250});
    ExpectNear(frame.gridPoints[4], {500, 750});
    ExpectNear(frame.gridPoints[7], {2000, 750});
}

TEST_F(SectionGeometry, PointInOutlineOnATableOfOutlines)
{
    // The ell lacks the quarter where x and y both exceed 1000. Its bounding box still covers
    // (1500, 1500), so a test against the box alone would wrongly call the notch inside.
    const gentani::PointList square = {At({0, 0}), At({1000, 0}), At({1000, 1000}), At({0, 1000})};
    const gentani::PointList ell = {At({0, 0}),     At({2000, 0}),    At({2000, 1000}),
                                    At({1000, 1000}), At({1000, 2000}), At({0, 2000})};
    struct Case {
        const char* what;
        const gentani::PointList* outline;
        XY point;
        bool inside;
    };
    const Case cases[] = {
        {"centre of the square", &square, {500, 500}, true},
        {"right of the square", &square, {1500, 500}, false},
        {"inside the ell's foot", &ell, {1500, 500}, true},
        {"in the ell's notch", &ell, {1500, 1500}, false},
        {"on an edge counts inside", &square, {0, 500}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(gentani::IsPointInOutline(*c.outline, At(c.point)), c.inside);
    }
    // Two points enclose nothing. The answer is false even for a point lying on one of them,
    // although an edge of a real outline counts as inside.
    EXPECT_FALSE(gentani::IsPointInOutline({At({0, 0}), At({1, 1})}, At({0, 0})));
}

// Existing sections: a block section and a polyline section; new outlines nested in them,
// around them, crossing them or apart from them.
TEST_F(SectionGeometry, OverlapTestsOnNestedCrossingAndDisjointOutlines)
{
    // The null id stands in the middle on purpose: the search has to pass over it and still reach
    // the polyline, which the strip case needs.
    const host::ObjectIdList existing = {
        Section({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, {1000, 1000}),  // 1000..2000
        {},                                                                   // skipped
        Polyline({{5000, 0}, {6000, 0}, {6000, 1000}, {5000, 1000}}),
    };
    // The three tests complement each other, as no single one catches every overlap. Each case
    // gives the outline, one of its sides and one picked point, one input per test.
    struct Case {
        const char* what;
        std::vector<XY> outline;
        XY from, to;  // one side of the new outline
        XY point;     // a point picked
        bool encloses;
        int crossings;
        bool pointInside;
    };
    // The strip's side from (5200, -500) to (5200, 1500) cuts the polyline section at y = 0 and at
    // y = 1000, so it counts 2. The nested outline crosses and encloses nothing, and only its
    // picked point reveals it.
    const Case cases[] = {
        {"around the block section", {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}},
         {0, 0}, {3000, 0}, {500, 500}, true, 0, false},
        {"nested in the block section", {{1200, 1200}, {1800, 1200}, {1800, 1800}, {1200, 1800}},
         {1200, 1200}, {1800, 1200}, {1500, 1500}, false, 0, true},
        {"a strip across the polyline section",
         {{5200, -500}, {5800, -500}, {5800, 1500}, {5200, 1500}}, {5200, -500}, {5200, 1500},
         {5500, 500}, false, 2, true},
        {"apart from both", {{8000, 0}, {9000, 0}, {9000, 1000}, {8000, 1000}},
         {8000, 0}, {9000, 0}, {8500, 500}, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gentani::PointList outline;
        for (const XY& p : c.outline)
            outline.push_back(At(p));
        // The same list serves all cases, so it is checked that the three calls leave its ids and
        // their order alone.
        const host::ObjectIdList copy = existing;
        EXPECT_EQ(gentani::EnclosesOtherSection(existing, outline), c.encloses);
        EXPECT_EQ(gentani::CountCrossingsWithSections(existing, At(c.from), At(c.to)),
                  c.crossings);
        EXPECT_EQ(gentani::IsPointInOtherSection(existing, At(c.point)), c.pointInside);
        EXPECT_EQ(existing, copy);
    }
    // An open polyline is no section to be inside of.
    const host::ObjectIdList open = {Polyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, false)};
    // The corners would surround (50, 50) if the polyline were closed, so the open state alone
    // decides.
    EXPECT_FALSE(gentani::IsPointInOtherSection(open, At({50, 50})));
}

}  // namespace
}  // namespace gentani_test
