// The corner point of a drag from a straight piece and the far end of the piece.
#include "tarvo/duct/core/piece_end_points.h"

#include "duct_palette_drawing_fixture.h"
#include "hostutil/drag/drag_data.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// The cursor is projected at right angles onto the endless line through the two piece ends, and
// the far-end tests below then decide which of a piece's ends a route runs from. The far end
// depends on the distances passed in and, once route pieces are picked, on which end is connected.
TEST(CornerIntersection, IsTheFootOfThePerpendicularFromTheCursor)
{
    struct Case {
        const char* what;
        host::Point3d a, b, cursor, expected;
    };
    // For the diagonal piece the cursor (0, 1000) projects at 1000 x 1000 / 2000000 = 0.5 of the
    // piece, giving (500, 500). Coinciding ends have no direction to project on, so the cursor
    // itself comes back, still with return value 0.
    const Case cases[] = {
        {"beside a horizontal piece", {0, 0, 0}, {1000, 0, 0}, {300, 200, 0}, {300, 0, 0}},
        {"the piece's direction does not matter",
         {1000, 0, 0},
         {0, 0, 0},
         {300, -200, 0},
         {300, 0, 0}},
        {"beyond the piece's end: the line has no end",
         {0, 0, 0},
         {1000, 0, 0},
         {1500, -40, 0},
         {1500, 0, 0}},
        {"a diagonal piece", {0, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}, {500, 500, 0}},
        {"a vertical piece", {200, 0, 0}, {200, 900, 0}, {-50, 450, 0}, {200, 450, 0}},
        {"cursor on the piece's line", {0, 0, 0}, {1000, 500, 0}, {400, 200, 0}, {400, 200, 0}},
        {"cursor on an end", {0, 0, 0}, {1000, 500, 0}, {1000, 500, 0}, {1000, 500, 0}},
        {"coinciding ends: no crossing, the cursor",
         {70, 70, 0},
         {70, 70, 0},
         {10, 20, 0},
         {10, 20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dragdata drag;
        drag.point = c.cursor;
        drag.samplePoint = {-9999, -9999, 0};  // the point after snaps is the one that counts
        // No case expects -1 in x or y, so a call that writes nothing fails the comparison.
        host::Point3d result(-1, -1, -1);
        EXPECT_EQ(DuctCore_GetCornerIntersection(result, &drag, c.a, c.b), 0);
        EXPECT_NEAR(result.x, c.expected.x, 1e-9);
        EXPECT_NEAR(result.y, c.expected.y, 1e-9);
    }
}

// A null record returns -1 before any of the three coordinates is touched, so a caller's earlier
// point survives.
TEST(CornerIntersection, WithoutADragRecordLeavesTheResult)
{
    host::Point3d result(5, 6, 7);
    EXPECT_EQ(DuctCore_GetCornerIntersection(result, nullptr, {0, 0, 0}, {1, 0, 0}), -1);
    EXPECT_TRUE(result.IsEqualTo({5, 6, 7}));
}

class PieceFarEndTest : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        // The base set-up must succeed first, since the sample run is drawn through the duct
        // pointer dereferenced on the next line.
        ASSERT_NO_FATAL_FAILURE(DuctPaletteDrawingTest::SetUp());
        run = tarvo_test::BuildSampleDuctRun(*duct);
    }
    tarvo_test::SampleDuctRun run;
};

// The first end is far only when its distance is strictly greater: 800 against 700 picks it, while
// the tie 700 against 700 picks the second.
TEST_F(PieceFarEndTest, WithoutPickedPiecesTheNearerEndIsTheStart)
{
    const host::Point3d first(500, 0, 0);
    const host::Point3d second(2000, 0, 0);
    struct Case {
        double firstDistance, secondDistance;
        bool farIsFirst;
    } const cases[] = {{800, 700, true}, {700, 700, false}, {0, 1500, false}, {1500, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstDistance - c.secondDistance);
        host::Point3d farEnd(-1, -1, -1);
        DuctCore_GetPieceFarEnd(run.piece1, first, second, c.firstDistance, c.secondDistance,
                                farEnd);
        EXPECT_TRUE(farEnd.IsEqualTo(c.farIsFirst ? first : second));
    }
}

// A connected end wins over the distances; only when neither end is connected does the nearer-end
// rule apply again.
TEST_F(PieceFarEndTest, WithPickedPiecesAConnectedEndIsTheFarEnd)
{
    // A non-empty list of picked pieces is what switches the connection rule on.
    Palette().m_routePieceIds = {run.piece2};
    const host::Point3d tee(2000, 2200, 0);  // the branch's end at the tee
    const host::Point3d open(500, 2200, 0);  // its free end
    const host::ObjectId lone =
        duct->DuctPiece(L"RT-D09", {5000, 0, 0}, {6000, 0, 0}, 400, 300, 2500);
    // The branch is passed with its ends in both orders, so the answer has to follow the connected
    // tee end and not the argument position. In both cases the tee is at 10 and the free end at
    // 1000, where distance alone would choose the free end.
    struct Case {
        const char* what;
        host::ObjectId piece;
        host::Point3d first, second;
        double firstDistance, secondDistance;
        host::Point3d expected;
    } const cases[] = {
        {"connected first end stays, though nearer", run.branch, tee, open, 10, 1000, tee},
        {"connected second end, though nearer", run.branch, open, tee, 1000, 10, tee},
        {"no end connected: the nearer end is the start",
         lone,
         {5000, 0, 0},
         {6000, 0, 0},
         10,
         900,
         {6000, 0, 0}},
        {"no end connected, first farther",
         lone,
         {5000, 0, 0},
         {6000, 0, 0},
         900,
         10,
         {5000, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Point3d farEnd(-1, -1, -1);
        DuctCore_GetPieceFarEnd(c.piece, c.first, c.second, c.firstDistance, c.secondDistance,
                                farEnd);
        EXPECT_TRUE(farEnd.IsEqualTo(c.expected)) << farEnd.x << "," << farEnd.y;
    }
}

}  // namespace
}  // namespace tarvo::testing
