// The cut-end redraw of straight duct pieces: the cut modes taken from the neighbouring
// fittings, the cut angles relative to the piece, the corners of a cut outline and the pieces
// that are left as they are.
#include "kxcomn/data/layer_names.h"
#include "rework_piece_fixture.h"
#include "tarvo/duct/rework/cut_piece_redraw.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>

namespace tarvo::testing {
namespace {

using host::Point3d;

// The result joins an end bit, 1 for the first end and 2 for the second, with 8 for the view. A
// centre at x = 1100 is 100 from the second end and 1100 from the first, which gives 2, and view 3
// raises that to 10. Views 1 and 2 add nothing.
TEST(CutPieceModes, TheEndNearerTheFittingIsCutWithItsViewBit)
{
    struct Case {
        const char* what;
        Point3d centre;
        int vsNo;
        int expected;
    };
    // The half-way row fixes the tie: a centre at 500 is equally far from both ends, and the first
    // end must win.
    const Case cases[] = {
        {"fitting beyond the second end, view 1", {1100, 0, 0}, 1, 2},
        {"fitting beyond the second end, view 2", {1100, 0, 0}, 2, 2},
        {"fitting beyond the second end, view 3", {1100, 0, 0}, 3, 10},
        {"fitting beyond the first end, view 1", {-100, 0, 0}, 1, 1},
        {"fitting beyond the first end, view 5", {-100, 0, 0}, 5, 9},
        {"fitting half way: the first end", {500, 0, 0}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(duct::CutModeAtFitting({0, 0, 0}, {1000, 0, 0}, c.centre, c.vsNo), c.expected);
    }
}

// With a fitting at both ends the two end bits always make 3, and each end has a view bit of its
// own: 16 for the first, 32 for the second. This differs from the single-fitting mode, where 8
// serves either end.
TEST(CutPieceModes, BothEndsCarryTheViewBitsOfTheirFittings)
{
    struct Case {
        int first, second, expected;
    };
    // Views 5 and 1 give 3 + 16 = 19, views 1 and 6 give 3 + 32 = 35, and view 5 at both ends
    // gives 3 + 16 + 32 = 51.
    const Case cases[] = {{1, 2, 3}, {5, 1, 19}, {1, 6, 35}, {5, 5, 51}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << " and " << c.second);
        EXPECT_EQ(duct::CutModeAtFittings(c.first, c.second), c.expected);
    }
}

// A lone cut passes its angle as the first of the two, whichever end it belongs to. For the second
// end DrawerEndsFor must therefore move that angle to endDeg and leave startDeg at 0.
TEST(CutPieceModes, ASecondEndCutAloneIsHandedToTheDrawerAsItsEnd)
{
    struct Case {
        const char* what;
        int mode;
        unsigned flags;
        double startDeg, endDeg;
    };
    // The angles handed in are 30 and -45 throughout, so -45 shows up only where both ends are
    // cut. Mode 10 also trades its view bit 8 for 32, giving flags 34, while mode 9 keeps its 8.
    const Case cases[] = {
        {"first end", 1, 1, 30, 0},
        {"first end, other view", 9, 9, 30, 0},
        {"second end", 2, 2, 0, 30},
        {"second end, other view: no far end line", 10, 2 | 32, 0, 30},
        {"both ends", 3, 3, 30, -45},
        {"both ends, other views", 51, 51, 30, -45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const duct::DrawerEnds ends = duct::DrawerEndsFor(c.mode, 30, -45);
        EXPECT_EQ(ends.flags, c.flags);
        EXPECT_EQ(ends.startDeg, c.startDeg);
        EXPECT_EQ(ends.endDeg, c.endDeg);
    }
}

// The cut angle and the cross direction (axis + 90) are each folded into 0 to below 180 before
// they are subtracted, so a square cut gives 0.
TEST(CutPieceAngles, AreFoldedAndTakenRelativeToTheCrossDirection)
{
    struct Case {
        const char* what;
        double cutDeg, axisDeg, expected;
    };
    // For 225 on axis 0 the cut folds to 45 and the cross direction is 90, hence -45. For axis 100
    // the cross direction 190 folds to 10, and 30 - 10 leaves 20.
    const Case cases[] = {
        {"225 on the x axis", 225, 0, -45},
        {"square cut on the x axis", 90, 0, 0},
        {"180 folds to 0", 180, 0, -90},
        {"axis beyond 90 folds its cross direction", 45, 135, 0},
        {"steep axis: its cross direction folds to 10", 30, 100, 20},
        {"negative angle", -45, 0, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(duct::RelativeCutAngle(c.cutDeg, c.axisDeg), c.expected, 1e-9);
    }
}

TEST(CutPieceCorners, LieOnTheSidesWhereTheCutLinesCrossThem)
{
    // Both arrays are output arguments and their orders differ: sides go side by side, start
    // before end, while corners go cut by cut, first the +100 side and then the -100 side.
    std::array<Point3d, 4> sides;
    std::array<Point3d, 4> corners;
    // A piece 1000 long, 200 wide; the start cut at 45 degrees, the end square.
    DuctCore_CalcCutPieceCorners({500, 500, 0}, {1500, 500, 0}, 100, 100, -100, 45, 90, sides,
                                 corners);
    // Results are relative to the start point: the piece begins at (500, 500), yet its sides begin
    // at x = 0.
    const Point3d expectedSides[] = {{0, 100, 0}, {1000, 100, 0}, {0, -100, 0}, {1000, -100, 0}};
    // The 45-degree line through the origin meets y = 100 at x = 100 and y = -100 at x = -100. The
    // square end meets both sides at x = 1000.
    const Point3d expectedCorners[] = {
        {100, 100, 0}, {-100, -100, 0}, {1000, 100, 0}, {1000, -100, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SamePoint(sides[i], expectedSides[i], 1e-9));
        EXPECT_TRUE(SamePoint(corners[i], expectedCorners[i], 1e-9));
    }
}

class CutPieceRedrawTest : public ReworkPieceTest {
protected:
    // Counts everything in the piece's block definition, markers and drawn lines alike, so it
    // reacts to both kinds of change.
    static std::size_t EntityCount(host::ObjectId piece)
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        return block->EntityIds().size();
    }
};

TEST_F(CutPieceRedrawTest, APieceWithoutLengthPointsIsLeftAsItIs)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {1000, 0, 0});
    ASSERT_NO_FATAL_FAILURE(EraseMarks(piece, KXLENGTH_LAYER, 2));
    // Counted after the length marks are erased, so that a difference can come only from the cut
    // call.
    const std::size_t before = EntityCount(piece);
    const host::ObjectId fitting = Fitting({1100, 0, 0}, {{1000, 0, 0}}, {L"角エルボ", L"VsNo:1"});
    DuctCore_CutPieceEndAtFitting(piece, fitting, 45);
    EXPECT_EQ(EntityCount(piece), before);
    EXPECT_EQ(Marks(piece, KXCONECT_LAYER).size(), 2u);
}

TEST_F(CutPieceRedrawTest, TheRedrawnPieceKeepsItsEndsAndLengthPoints)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, {1000, 0, 0});
    // The centre lies beyond the second end and the view is 3, the combination for which
    // CutModeAtFitting gives 10.
    const host::ObjectId fitting = Fitting({1100, 0, 0}, {{1000, 0, 0}}, {L"角エルボ", L"VsNo:3"});
    DuctCore_CutPieceEndAtFitting(piece, fitting, 45);
    const auto ends = Marks(piece, KXCONECT_LAYER);
    // The count has to stop the test on failure, because the next lines index both entries.
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(SamePoint(ends[0], {0, 0, 0}, 1e-6));
    EXPECT_TRUE(SamePoint(ends[1], {1000, 0, 0}, 1e-6));
    EXPECT_EQ(Marks(piece, KXLENGTH_LAYER).size(), 2u);
    // The drawer put the piece's lines back beside the markers.
    EXPECT_GT(EntityCount(piece), static_cast<std::size_t>(duct::kPieceMarkerCount));
}

}  // namespace
}  // namespace tarvo::testing
