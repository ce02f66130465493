// The tee, cross and elbow entries of the route drag preview and the tee preview along a branch
// segment: the preview block redrawn with its arms toward the given points, and the parts table
// each names for the fitting kind.
#include "tarvo/duct/plan/tee_cross_elbow_preview.h"

#include "redrawn_fitting_fixture.h"
#include "tarvo/duct/plan/preview_redraw_seams.h"
#include "tarvo/duct/plan/tee_preview_by_segment.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Holds the state the preview tests share. A tee test describes its arms by points, calls DrawTee,
// and compares the returned status, arm ends and table name with what the block then holds. Ends
// are in drawing units around the reference's position, while Ports gives block units around the
// origin.
class TeeCrossElbowPreview : public RedrawnFittingTest {
protected:
    void SetUp() override
    {
        // The macro also ends this SetUp when the base one fails fatally. A plain call would run
        // on and use fake before it had been installed.
        ASSERT_NO_FATAL_FAILURE(RedrawnFittingTest::SetUp());
        // The single-line symbols: every generator refuses.
        fake->fallback.answer = tarvo_test::FakeFittingGenerators::Answer::Refused;
        // With a factor of 1 an arm end lies as far from the fitting's position as its port lies
        // from the block's origin, so the tests can expect a plain 200.
        UseDisplayFactor(1.0);
        // The engine and option states are reached through global accessors and outlive a test.
        // The elbow tests write both, so each test starts from no bus duct route and no elbow
        // program.
        duct::DuctEngine().busDuctRoute = 0;
        duct::DuctOptions().elbowCode.clear();
    }

    // The three arm-end outputs and the table of one tee preview.
    struct TeeRun {
        // The tests expect 0 or -1, so 99 shows a status that was not filled in. The text in table
        // likewise shows a missing table name.
        int status = 99;
        Point3d outs[3];
        std::wstring table = L"(none)";
    };

    // Takes the points in the order arm 1, centre, arm 2, branch, and fixes the three arguments
    // behind the outputs at 0. It asks for the table name each time, so the case without one has
    // to call the preview directly.
    TeeRun DrawTee(host::BlockReference& reference, const DuctRedrawPalette& palette,
                   const Point3d& arm1, const Point3d& centre, const Point3d& arm2,
                   const Point3d& branch, int branchMode, int collar)
    {
        TeeRun run;
        run.status = DuctCore_DrawTeePreview(&reference, palette, arm1, centre, arm2, branch,
                                             run.outs[0], run.outs[1], run.outs[2], 0, 0, 0,
                                             branchMode, &run.table, collar);
        return run;
    }
};

// The reference starts at the origin and has to be moved to the centre. The given points lie 1000,
// 2000 and 1000 away, yet the arms come out equally long, because the points give directions and
// not lengths.
TEST_F(TeeCrossElbowPreview, TeeArmsPointFromTheCentreTowardItsPoints)
{
    // A symbol arm of 200 becomes 200 * 1.25 = 250 in the drawing, so arm 1 ends at 1000 - 250 =
    // 750. The ports inside the block stay at 200.
    UseDisplayFactor(1.25);
    const Point3d centre{1000, 500, 0};
    auto reference = Reference({0, 0, 0});
    const TeeRun run = DrawTee(*reference, {1, 1, 0}, {0, 500, 0}, centre, {3000, 500, 0},
                               {1000, 1500, 0}, 0, 0);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Near(reference->Position(), centre));
    const std::vector<Point3d> ports = Ports();
    EXPECT_TRUE(HoldsPort(ports, {-200, 0, 0}));
    EXPECT_TRUE(HoldsPort(ports, {200, 0, 0}));
    EXPECT_TRUE(HoldsPort(ports, {0, 200, 0}));
    EXPECT_TRUE(Near(run.outs[0], 750, 500));
    EXPECT_TRUE(Near(run.outs[1], 1250, 500));
    EXPECT_TRUE(Near(run.outs[2], 1000, 750));
    EXPECT_EQ(run.table, L"片側分岐.csv");
}

// Fixes which table name goes with which tee. Round tees are told apart by whether the branch is
// square to the run. Rectangular ones with shape code 0 go by the collar, and with the other shape
// codes by gap mode together with the arm gaps.
TEST_F(TeeCrossElbowPreview, TeeTablesFollowShapeShapeCodeGapModeAndArmGaps)
{
    const Point3d centre{0, 0, 0}, west{-100, 0, 0}, east{100, 0, 0}, north{0, 100, 0},
        northEast{100, 100, 0}, nearlyNorth{-0.7, 100, 0};  // 90.4 degrees rounds to 90
    // The gapMode of a row is handed to DrawTee as branchMode. In the palette the first number is
    // 1 for a rectangular duct and the second is the shape code.
    struct Case {
        const char* name;
        DuctRedrawPalette palette;
        Point3d arm1, arm2, branch;
        int gapMode;
        int collar;
        const wchar_t* table;
    };
    // In the second row the run lies between arm 2 and the branch point, west and east, with arm 1
    // square to it. The gaps are still 90, 90 and 180, so the name must not depend on which
    // argument holds the branch. In gap mode 2 the square row has those same gaps, while the
    // 45-degree row has 45, 135 and 180 and falls back to the one-sided table.
    const Case cases[] = {
        {"round branch square to the run", {0, 0, 0}, west, east, north, 0, 0, L"Ｔ字管.csv"},
        {"round, the arms in another order", {0, 1, 0}, north, west, east, 1, 0, L"Ｔ字管.csv"},
        {"round branch a degree short of square", {0, 0, 0}, west, east, nearlyNorth, 0, 0,
         L"Ｔ字管.csv"},
        {"round branch at 45 degrees", {0, 0, 0}, west, east, northEast, 0, 0, L"Ｙ字管.csv"},
        {"rectangular shape code 0 without the collar", {1, 0, 0}, west, east, north, 2, 0,
         L"直付分岐（ヒョットコ）.csv"},
        {"rectangular shape code 0 with the collar", {1, 0, 0}, west, east, north, 0, 1,
         L"Ｔカラー（ドン付）.csv"},
        {"rectangular in gap mode 2, square", {1, 1, 0}, west, east, north, 2, 0, L"両側分岐.csv"},
        {"rectangular in gap mode 2, at 45", {1, 1, 0}, west, east, northEast, 2, 0,
         L"片側分岐.csv"},
        {"rectangular in gap mode 1, square", {1, 2, 0}, west, east, north, 1, 0, L"片側分岐.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        auto reference = Reference(centre);
        const TeeRun run =
            DrawTee(*reference, c.palette, c.arm1, centre, c.arm2, c.branch, c.gapMode, c.collar);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.table, c.table);
    }
}

// Passing null for the table name is allowed and must not stop the redraw. The arm toward (0, 100)
// ends at (0, 200), the symbol length, not at the point given.
TEST_F(TeeCrossElbowPreview, ATeeWithoutALabelOutputIsRedrawnAndNotLabelled)
{
    auto reference = Reference({0, 0, 0});
    Point3d o1, o2, o3;
    EXPECT_EQ(DuctCore_DrawTeePreview(reference.get(), {0, 0, 0}, {-100, 0, 0}, {0, 0, 0},
                                      {100, 0, 0}, {0, 100, 0}, o1, o2, o3, 0, 0, 0, 0, nullptr,
                                      0),
              0);
    EXPECT_TRUE(Near(o3, 0, 200));
    host::Line line({0, 0, 0}, {1, 0, 0});
    std::wstring table = L"untouched";
    // A preview entity that is no block reference is not redrawn but still labelled.
    EXPECT_EQ(DuctCore_DrawTeePreview(&line, {0, 0, 0}, {-100, 0, 0}, {0, 0, 0}, {100, 0, 0},
                                      {0, 100, 0}, o1, o2, o3, 0, 0, 0, 0, &table, 0),
              -1);
    // The name is written although the call returned -1, so a filled table does not tell a caller
    // that the block was redrawn.
    EXPECT_EQ(table, L"Ｔ字管.csv");
}

// Compares the segment form with the point form of the tee preview. The branch direction is
// branchEnd - branchStart, carried over to the centre: (150, 940) - (150, 40) = (0, 900), which
// points the same way as the twin's (0, 300).
TEST_F(TeeCrossElbowPreview, ABranchSegmentGivesTheTeeOfTheBranchPointItPointsAt)
{
    const Point3d run1{-500, 0, 0}, centre{0, 0, 0}, run2{800, 0, 0};
    struct Case {
        const char* name;
        DuctRedrawPalette palette;
        Point3d branchStart, branchEnd;
        Point3d twinBranch;  // the branch point of the twin with the same direction
        const wchar_t* table;
    };
    // The second row's direction, (6.9812, 999.9756), is 89.6 degrees from one run arm and 90.4
    // from the other. Both round to 90, so the tee counts as square. The third gives (300, 50) -
    // (200, -50) = (100, 100), which is 45 degrees.
    const Case cases[] = {
        {"a square branch starting off the centre", {0, 0, 0}, {150, 40, 0}, {150, 940, 0},
         {0, 300, 0}, L"Ｔ字管.csv"},
        {"a round branch at 89.6 degrees is square in whole degrees", {0, 0, 0}, {30, 10, 0},
         {30 + 1000 * 0.0069812, 10 + 1000 * 0.9999756, 0}, {6.9812, 999.9756, 0}, L"Ｔ字管.csv"},
        {"a rectangular branch at 45 degrees in gap mode 2", {1, 1, 0}, {200, -50, 0},
         {300, 50, 0}, {100, 100, 0}, L"片側分岐.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        auto twin = Reference(centre);
        // The twin is drawn first and its drawing kept, because NewBlock replaces the block that
        // Drawn reads before the segment form gets its turn.
        const TeeRun expected = DrawTee(*twin, c.palette, run1, centre, run2, c.twinBranch, 2, 0);
        const auto twinDrawing = Drawn();

        ASSERT_NO_FATAL_FAILURE(NewBlock());
        auto reference = Reference(centre);
        TeeRun run;
        // The order differs from DrawTee: the branch start stands between the centre and the
        // second run point, and the branch end comes last. All five are of the same type, so the
        // compiler does not notice two that are swapped.
        run.status = DuctCore_DrawTeePreviewBySegment(
            reference.get(), c.palette, run1, centre, c.branchStart, run2, c.branchEnd,
            run.outs[0], run.outs[1], run.outs[2], 0, 0, 0, 2, &run.table, 0);
        EXPECT_EQ(run.status, expected.status);
        EXPECT_EQ(run.table, c.table);
        EXPECT_EQ(run.table, expected.table);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(Near(run.outs[i], expected.outs[i], 1e-3)) << "end " << i + 1;
        ExpectSameDrawing(Drawn(), twinDrawing);

        // The second call redraws the block that already holds this tee, now without a table name,
        // and has to give the same branch end.
        Point3d o1, o2, o3;
        EXPECT_EQ(DuctCore_DrawTeePreviewBySegment(reference.get(), c.palette, run1, centre,
                                                   c.branchStart, run2, c.branchEnd, o1, o2, o3,
                                                   0, 0, 0, 2, nullptr, 0),
                  0);
        EXPECT_TRUE(Near(o3, expected.outs[2], 1e-3));
    }
}

// The outputs follow the order of the four points given. They lie 400 or 500 from the corner, but
// each arm is 200 long: 400 - 200 = 200 for the first and 300 - 200 = 100 for the last.
TEST_F(TeeCrossElbowPreview, CrossArmsPointFromTheCornerTowardItsFourPoints)
{
    const Point3d corner{400, 300, 0};
    auto reference = Reference({0, 0, 0});
    Point3d outs[4];
    DuctCore_DrawCrossPreview(reference.get(), {1, 0, 0}, {0, 300, 0}, corner, {900, 300, 0},
                              {400, 800, 0}, {400, -100, 0}, outs, 0, 0);
    EXPECT_TRUE(Near(reference->Position(), corner));
    const Point3d expected[4] = {{200, 300, 0}, {600, 300, 0}, {400, 500, 0}, {400, 100, 0}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Near(outs[i], expected[i])) << "end " << i + 1;
    const std::vector<Point3d> ports = Ports();
    EXPECT_EQ(ports.size(), 4u);
    EXPECT_TRUE(HoldsPort(ports, {0, -200, 0}));
}

// The rows also fix which condition wins. A bus duct route outweighs the trapezoid program, and
// that program outweighs the 135-degree turn. The turn in its place outweighs any other program,
// which counts at 270 but not at 135.
TEST_F(TeeCrossElbowPreview, ElbowTablesFollowTheTurnTheShapeTheRoundKindAndTheElbowProgram)
{
    struct Case {
        const char* name;
        int rectangular;
        int roundKind;
        double turnDeg;
        int busDuct;
        const wchar_t* program;
        const wchar_t* table;
    };
    // A turn of 225 is the 135-degree elbow seen from the other side, 360 - 225 = 135, and takes
    // the same table. The match is much finer than whole degrees: 135.0004 passes as 135, whereas
    // 135.4 does not.
    const Case cases[] = {
        {"round flexible", 0, 1, 90, 0, L"", L"エルボ.csv"},
        {"round sound-absorbing flexible", 0, 2, 135, 0, L"", L"エルボ.csv"},
        {"round at 135", 0, 0, 135, 0, L"", L"エルボ４５゜.csv"},
        {"round at 225", 0, 0, 225, 0, L"", L"エルボ４５゜.csv"},
        {"round at 90", 0, 0, 90, 0, L"", L"エルボ９０゜.csv"},
        {"rectangular without a program at 90", 1, 0, 90, 0, L"", L"エルボ９０゜.csv"},
        {"rectangular without a program at 135", 1, 0, 135, 0, L"", L"エルボ４５゜.csv"},
        {"rectangular, a 135.0004 turn is 135", 1, 0, 135.0004, 0, L"", L"エルボ４５゜.csv"},
        {"rectangular, 135.4 is no 45-degree elbow", 1, 0, 135.4, 0, L"", L"エルボ９０゜.csv"},
        {"the trapezoid elbow program in any case", 1, 0, 135, 0, L"ljd120t", L"台形ダクト.csv"},
        {"another program at 270", 1, 0, 270, 0, L"LJD121", L"内角エルボ.csv"},
        {"another program at 135", 1, 0, 135, 0, L"LJD121", L"エルボ４５゜.csv"},
        {"a bus duct route at 90, whatever the program", 1, 0, 90, 1, L"LJD120T",
         L"内角エルボ.csv"},
        {"a bus duct route at 225", 1, 0, 225, 1, L"", L"エルボ４５゜.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both globals are set for each row, so a program or a bus duct route from the row before
        // cannot decide this one.
        duct::DuctEngine().busDuctRoute = c.busDuct;
        duct::DuctOptions().elbowCode = c.program;
        EXPECT_EQ(DuctCore_ElbowTableName(c.rectangular, c.roundKind, c.turnDeg), c.table);
    }
}

// The turn is the angle between the two legs as seen from the corner, not the change of direction
// along the route. West is 180 and south-east 315, so the legs are 135 apart and the 45-degree
// table is expected.
TEST_F(TeeCrossElbowPreview, ElbowPreviewTurnsBetweenTheLegsSeenFromTheCorner)
{
    struct Case {
        const char* name;
        Point3d farPoint, endPoint;
        int busDuct;
        const wchar_t* table;
        Point3d end2;  // the second arm's end, the reference at the origin
    };
    // The south-east arm ends at 200 * cos 45 = 141.421356 on each axis. The last two rows share
    // one geometry, so the bus duct route changes the table but not the drawing.
    const Case cases[] = {
        {"legs west and south-east: 135 apart", {-100, 0, 0}, {100, -100, 0}, 0,
         L"エルボ４５゜.csv", {141.421356, -141.421356, 0}},
        {"legs west and north", {-100, 0, 0}, {0, 100, 0}, 0, L"エルボ９０゜.csv", {0, 200, 0}},
        {"legs west and north on a bus duct route", {-100, 0, 0}, {0, 100, 0}, 1,
         L"内角エルボ.csv", {0, 200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        duct::DuctEngine().busDuctRoute = c.busDuct;
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        auto reference = Reference({0, 0, 0});
        Point3d o1, o2;
        std::wstring table;
        EXPECT_EQ(DuctCore_DrawElbowPreview(reference.get(), {1, 0, 0}, c.farPoint, {0, 0, 0},
                                            c.endPoint, o1, o2, 0, 0, &table),
                  0);
        EXPECT_EQ(table, c.table);
        EXPECT_TRUE(Near(o1, -200, 0));
        EXPECT_TRUE(Near(o2, c.end2, 1e-4));
    }
}

}  // namespace
}  // namespace tarvo::testing
