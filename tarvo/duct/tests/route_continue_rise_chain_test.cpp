// The 2D repair of a route that follows a 3D rise: the straight piece at the chain's end laid
// over the fitting beside it, and the first straight piece the route group reaches beyond the
// fittings rebuilt between its connection points.
#include "drag_update_fixture.h"
#include "route_preview_fixture.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/route/route_continue_steps.h"
#include "tarvo/duct/route/route_rise_chain.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Both the option and the stored rotation steer the repair and outlive a test body. Each test here
// builds its own parts far below the origin on negative y, and the checks compare part ids and
// connection points.
class RouteRiseChainTest : public RoutePreviewTest {
protected:
    void TearDown() override
    {
        // The walk test sets both values per row and an ASSERT can leave it mid-table, so they are
        // reset here, where a fatal failure still arrives, and not at the end of the test body.
        duct::DuctOptions().special3dAdjust2d = false;
        Palette().m_stored3dRotation[0] = 0.0;
        RoutePreviewTest::TearDown();
    }
    host::ObjectId Straight(const std::wstring& name, Point3d a, Point3d b)
    {
        // The insertion point is the midpoint, so a piece from (0, y) to (1000, y) sits at (500,
        // y).
        const Point3d middle{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
        return duct->Fitting(name, middle, {a, b}, {}, 400, 300, 2500);
    }
    // The part's connection points in either order are a and b.
    static bool RunsBetween(host::ObjectId part, const Point3d& a, const Point3d& b)
    {
        const std::vector<Point3d> points = duct::PartPointsOn(part);
        // The count is checked before indexing; a part with no points or a single one simply does
        // not match.
        if (points.size() != 2)
            return false;
        return (NearPoint(points[0], a, 0.5) && NearPoint(points[1], b, 0.5)) ||
               (NearPoint(points[0], b, 0.5) && NearPoint(points[1], a, 0.5));
    }
};

TEST_F(RouteRiseChainTest, TheChainsEndPieceIsLaidOverTheFittingToItsFarPoint)
{
    struct Case {
        const char* name;
        // Selects which argument holds the straight piece, as the repair must find it in either
        // slot.
        bool pieceFirst;
        bool secondStraight;  // two straight pieces: nothing to repair
        int result;
    };
    const Case cases[] = {
        {"piece in the first slot", true, false, 1},
        {"piece in the second slot", false, false, 1},
        {"two straight pieces", true, true, 0},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the index before the next line increments it, so row 0 lies at -30000, row 1 at
        // -31000, and parts left by earlier rows stay clear.
        const double y = -30000.0 - 1000.0 * index;
        const std::wstring n = std::to_wstring(index++);
        const host::ObjectId piece = Straight(L"RT-F" + n, {0, y, 0}, {1000, y, 0});
        // Both variants meet the piece at (1000, y), so the kind of the neighbour decides the
        // outcome. The fitting's points are 500 and about 608 from the piece's midpoint, which
        // makes (1100, y + 100) the far one.
        const host::ObjectId other =
            c.secondStraight
                ? Straight(L"RT-G" + n, {1000, y, 0}, {1000, y + 500, 0})
                : duct->Fitting(L"RBL-F" + n, {1100, y, 0}, {{1000, y, 0}, {1100, y + 100, 0}}, {},
                                400, 300, 2500);
        host::ObjectId first = c.pieceFirst ? piece : other;
        host::ObjectId second = c.pieceFirst ? other : piece;
        EXPECT_EQ(DuctCore_FixRiseChainEnd(first, second), c.result);
        // A reference to the variable passed in, so it shows the id the call left there; the
        // repair reports a new piece by overwriting its argument.
        host::ObjectId& slot = c.pieceFirst ? first : second;
        EXPECT_EQ(c.pieceFirst ? second : first, other) << "the fitting's slot keeps it";
        if (c.result == 0) {
            EXPECT_EQ(slot, piece);
            EXPECT_TRUE(RunsBetween(piece, {0, y, 0}, {1000, y, 0}));
            continue;
        }
        EXPECT_NE(slot, piece);
        EXPECT_EQ(DuctCore_GetPartKind(slot), 1);
        // The fitting's far point from the piece's midpoint (500, y) is (1100, y + 100).
        EXPECT_TRUE(RunsBetween(slot, {0, y, 0}, {1100, y + 100, 0}));
    }
}

TEST_F(RouteRiseChainTest, TheRepairWalksThroughTheFittingsToTheFirstStraightPiece)
{
    struct Case {
        const char* name;
        bool option;
        double riseAngle;
        bool reachedHas3D;  // the piece the walk reaches carries a KX_ROTATE3D record
        // Kept apart from reachedRebuilt because the second row repairs the end while leaving the
        // reached piece alone.
        bool endRepaired;
        bool reachedRebuilt;
    };
    const Case cases[] = {
        {"repaired", true, 0.5, false, true, true},
        {"the reached piece turned in 3D stays", true, 0.5, true, true, false},
        {"without the option", false, 0.5, false, false, false},
        {"without a 3D rise", true, 0.0, false, false, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A chain extends 2000 upward from y, so steps of 5000 keep the rows from touching.
        const double y = -40000.0 - 5000.0 * index;
        const std::wstring n = std::to_wstring(index++);
        const host::ObjectId reached =
            c.reachedHas3D ? duct->DuctPiece(L"RT-W" + n, {0, y, 0}, {1000, y, 0}, 400, 300, 2500)
                           : Straight(L"RT-W" + n, {0, y, 0}, {1000, y, 0});
        if (c.reachedHas3D)
            duct->TurnIn3D(reached);
        const host::ObjectId elbow = duct->Fitting(
            L"RBL-W" + n, {1200, y, 0}, {{1000, y, 0}, {1200, y + 200, 0}}, {}, 400, 300, 2500);
        // The middle is (1200, y + 1100): the shared joint is 900 away and the elbow's other point
        // (1000, y) about 1118, so the end is laid to the latter.
        const host::ObjectId end = Straight(L"RT-V" + n, {1200, y + 200, 0}, {1200, y + 2000, 0});
        (void)duct->Group(L"*", {reached, elbow, end});
        // Rows three and four each switch off one of the two conditions, showing that neither
        // suffices alone.
        duct::DuctOptions().special3dAdjust2d = c.option;
        Palette().m_stored3dRotation[0] = c.riseAngle;

        // The chain's end comes last; replaced pieces keep their index, which the checks below
        // rely on.
        host::ObjectIdList pieces = {reached, elbow, end};
        duct::RepairRiseChain(pieces, Palette());
        ASSERT_EQ(pieces.size(), 3u);
        EXPECT_EQ(pieces[1], elbow);
        EXPECT_EQ(pieces[2] != end, c.endRepaired);
        EXPECT_EQ(pieces[0] != reached, c.reachedRebuilt);
        if (c.endRepaired) {
            // Laid from its far end over the elbow to the elbow's far point from its middle.
            EXPECT_TRUE(RunsBetween(pieces[2], {1200, y + 2000, 0}, {1000, y, 0}));
        }
        EXPECT_EQ(DuctCore_GetPartKind(pieces[0]), 1);
        // Holds in every row, since a rebuilt piece keeps the connection points of the one it
        // replaces.
        EXPECT_TRUE(RunsBetween(pieces[0], {0, y, 0}, {1000, y, 0}));
    }
}

TEST_F(RouteRiseChainTest, RebuildingChainPiecesSkipsWhatIsNoStraightPiece)
{
    const host::ObjectId piece = Straight(L"RT-P1", {0, -60000, 0}, {800, -60000, 0});
    const host::ObjectId elbow = duct->Fitting(
        L"RBL-P1", {1000, -60000, 0}, {{800, -60000, 0}, {1000, -59800, 0}}, {}, 400, 300, 2500);
    // The elbow comes first, so the call has to pass over it and carry on to the piece.
    host::ObjectIdList pieces = {elbow, piece};
    // Seeded with an unrelated part: the size of 1 afterwards shows that the list is emptied and
    // not appended to.
    host::ObjectIdList rebuilt = {run.fan};
    EXPECT_EQ(DuctCore_FixRiseChainPiece(pieces, rebuilt), 1);
    ASSERT_EQ(rebuilt.size(), 1u);
    EXPECT_EQ(pieces[0], elbow);
    EXPECT_EQ(pieces[1], rebuilt[0]);
    EXPECT_NE(rebuilt[0], piece);
    EXPECT_TRUE(RunsBetween(rebuilt[0], {0, -60000, 0}, {800, -60000, 0}));
}

}  // namespace
}  // namespace tarvo::testing
