// Symbol-code tests over part lists, the first pair a rework may start from, and the ordering and
// classification of a part's connection points.
#include "tarvo/routeedit/rework/symbol_code_lists.h"

#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/connect_blocks.h"
#include "tarvo/routeedit/rework/two_point_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The functions under test take parts by the symbol code in their names or by the places of their
// connection points. Where the name decides, Symbol supplies parts without connection points;
// where geometry counts, Tee supplies two run points and a branch. The lookups report through
// return codes and output arguments, and the tests preset those outputs to show which ones a call
// writes and which it leaves alone.
class SymbolCodeListsTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Symbol(const wchar_t* name) { return builder->PartAt(name, {0, 0, 0}, {}, 2); }
    // A tee at the origin: run points 0 and 1 on the x axis, branch 2 up the y axis.
    host::ObjectId Tee(const wchar_t* name = L"RBT-001")
    {
        return builder->PartAt(name, {0, 0, 0}, {{-100, 0, 0}, {100, 0, 0}, {0, 100, 0}}, 2);
    }
};

TEST_F(SymbolCodeListsTest, StandAndBendFoundAlongTheList)
{
    const host::ObjectId stand = Symbol(L"RBS-001");
    const host::ObjectId tee = Symbol(L"RBT-001");
    const host::ObjectId incline = Symbol(L"RBSLU-001");
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2);
    // Start values that the call must replace: 7 is no valid flag here, and the piece is no bend.
    int found = 7;
    host::ObjectId bend = piece;
    host::ObjectId standOut;
    // The tee counts as a bend too, but the incline comes later in the list and takes its place.
    EXPECT_EQ(FindStandAndBendParts({tee, stand, incline, piece}, found, bend, standOut), 1);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(bend, incline) << "the later bend replaces the earlier";
    EXPECT_EQ(standOut, stand);

    standOut = piece;
    // The result is 1 even without a stand, so a caller has to look at the found flag before using
    // the stand id. The flag and the bend are reset, the stand id is not.
    EXPECT_EQ(FindStandAndBendParts({piece}, found, bend, standOut), 1);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(bend, host::ObjectId());
    EXPECT_EQ(standOut, piece) << "left as passed without a stand";
    EXPECT_EQ(FindStandAndBendParts({}, found, bend, standOut), -1);
}

TEST_F(SymbolCodeListsTest, FortyFiveDegreeSymbolsAndCrosses)
{
    const host::ObjectId tee45 = Symbol(L"RB45T-001");
    const host::ObjectId elbow45 = Symbol(L"RB45L-001");
    const host::ObjectId cross = Symbol(L"RBC-001");
    const host::ObjectId elbow = Symbol(L"RBL-001");
    // The first argument chooses what counts: with 1 the 45 degree tee does and the 45 degree
    // elbow does not, with 0 the elbow does.
    EXPECT_TRUE(Contains45DegreeSymbol(1, {elbow, tee45}));
    EXPECT_FALSE(Contains45DegreeSymbol(1, {elbow, elbow45}));
    EXPECT_TRUE(Contains45DegreeSymbol(0, {elbow, elbow45}));
    EXPECT_FALSE(Contains45DegreeSymbol(0, {elbow, cross}));
    EXPECT_TRUE(ContainsCross({elbow, cross}));
    EXPECT_FALSE(ContainsCross({elbow, tee45}));
    EXPECT_FALSE(ContainsCross({}));
}

TEST_F(SymbolCodeListsTest, TheFirstPairOfAReworkList)
{
    const host::ObjectId tee = Tee();
    // Starts at the tee's branch point (0, 100), while the next piece starts at its run point
    // (100, 0). This difference alone turns the result from 0 to -1.
    const host::ObjectId onBranch = builder->Piece(L"RT-001", {0, 100, 0}, {0, 1000, 0}, 2);
    const host::ObjectId onRun = builder->Piece(L"RT-001", {100, 0, 0}, {1000, 0, 0}, 2);
    const host::ObjectId riserTee = builder->PartAt(L"RBSTU-001", {0, 0, 0}, {}, 2);
    const host::ObjectId riserTeeNine = builder->PartAt(L"RBST9-001", {0, 0, 0}, {}, 2);
    const host::ObjectId elbow = Symbol(L"RBL-001");
    struct Case {
        const char* what;
        host::ObjectIdList ids;
        int result;
    };
    // The first two entries decide, so the elbow in third place of the branch case changes
    // nothing. An elbow after a tee passes although it has no connection points: the demand to sit
    // at the branch falls on pieces.
    const Case cases[] = {
        {"one part", {tee}, -1},
        {"none", {}, -1},
        {"a tee and the piece at its branch", {tee, onBranch, elbow}, 0},
        {"a tee and a piece on its run", {tee, onRun}, -1},
        {"a riser tee and a piece", {riserTee, onBranch}, -1},
        {"a section riser tee and a piece", {riserTeeNine, onBranch}, -1},
        {"a piece and an RBRD", {onRun, Symbol(L"RBRD-001")}, -1},
        {"a piece and a hopper", {onRun, Symbol(L"RBHPRR-001")}, -1},
        {"a piece and a shape transition", {onRun, Symbol(L"RBV-001")}, -1},
        {"a piece and an elbow", {onRun, elbow}, 0},
        {"a tee and an elbow", {tee, elbow}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CheckReworkStartPair(c.ids), c.result);
    }
}

TEST_F(SymbolCodeListsTest, TwoEndsOrderedByDistance)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2);
    host::Point3d nearer, other;
    // (90, 0, 0) is 10 from point 1 and 90 from point 0, so the ends come back swapped.
    EXPECT_EQ(OrderTwoConnectPoints(piece, {90, 0, 0}, nearer, other), 0);
    EXPECT_TRUE(nearer.IsEqualTo(host::Point3d(100, 0, 0)));
    EXPECT_TRUE(other.IsEqualTo(host::Point3d(0, 0, 0)));
    // Both ends are the square root of 2600 away, about 51, and a tie keeps the piece's own order.
    EXPECT_EQ(OrderTwoConnectPoints(piece, {50, 10, 0}, nearer, other), 0);
    EXPECT_TRUE(nearer.IsEqualTo(host::Point3d(0, 0, 0))) << "equally far: point 0 first";
    const host::ObjectId onePoint = builder->PartAt(L"RBE-001", {0, 0, 0}, {{5, 0, 0}}, 2);
    nearer = other = host::Point3d(7, 7, 7);
    // One connection point cannot be ordered: the call gives -2 and both outputs keep what the
    // caller put in.
    EXPECT_EQ(OrderTwoConnectPoints(onePoint, {0, 0, 0}, nearer, other), -2);
    EXPECT_TRUE(nearer.IsEqualTo(host::Point3d(7, 7, 7)));
}

TEST_F(SymbolCodeListsTest, TeePointsClassifiedByTheirRunAndBranch)
{
    const host::ObjectId tee = Tee();
    struct Case {
        const char* what;
        host::Point3d at;
        int result, run, otherRun, branch;
    };
    // The result is the index of the point that was hit. At the branch there is no run end to
    // prefer, so the run comes back in its stored order, 0 then 1.
    const Case cases[] = {
        {"at point 0", {-100, 0, 0}, 0, 0, 1, 2},
        {"at point 1: the run the other way round", {100, 0, 0}, 1, 1, 0, 2},
        {"at the branch", {0, 100, 0}, 2, 0, 1, 2},
        {"0.1 away still lies on it", {100.1, 0, 0}, 1, 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<host::Point3d> points;
        int run = -1, otherRun = -1, branch = -1;
        EXPECT_EQ(ClassifyTeeConnectPoints(tee, c.at, points, run, otherRun, branch), c.result);
        EXPECT_EQ(points.size(), 3u);
        EXPECT_EQ(run, c.run);
        EXPECT_EQ(otherRun, c.otherRun);
        EXPECT_EQ(branch, c.branch);
    }
    std::vector<host::Point3d> points;
    int run = 9, otherRun = 9, branch = 9;
    // Just past the 0.1 allowed in the last case above, the point lies on no connection point.
    EXPECT_EQ(ClassifyTeeConnectPoints(tee, {100.10001, 0, 0}, points, run, otherRun, branch), -1);
    EXPECT_EQ(run, 9) << "outputs untouched";

    // Branch first: the run is found as points 1-2.
    const host::ObjectId turned =
        builder->PartAt(L"RBT-002", {0, 0, 0}, {{0, 100, 0}, {-100, 0, 0}, {100, 0, 0}}, 2);
    // Point 1 is hit and run comes back as 2, so run must not be taken for the index of the hit
    // point; that is the return value.
    EXPECT_EQ(ClassifyTeeConnectPoints(turned, {-100, 0, 0}, points, run, otherRun, branch), 1);
    EXPECT_EQ(run, 2);
    EXPECT_EQ(otherRun, 1);
    EXPECT_EQ(branch, 0);
    // No two points on one line.
    const host::ObjectId bent =
        builder->PartAt(L"RBT-003", {0, 0, 0}, {{100, 0, 0}, {0, 100, 0}, {-70, -70, 0}}, 2);
    // The place does lie on point 0, but without a straight pair there is no run, and -2 is
    // returned instead of the index.
    EXPECT_EQ(ClassifyTeeConnectPoints(bent, {100, 0, 0}, points, run, otherRun, branch), -2);
    // The call before left 2, 1 and 0, a sum of 3, so here the outputs are rewritten, unlike on
    // -1.
    EXPECT_EQ(run + otherRun + branch, 0);
}

}  // namespace
