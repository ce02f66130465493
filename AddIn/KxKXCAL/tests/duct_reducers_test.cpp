// Reducers at round duct size changes on branching fittings drawn in the test, with the real
// Tarvo.arx building them: the reducer's length, its point 500 from the fitting, the cases that
// build none, and the order of a fitting's connection points.
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/tests/cal_route_fixture.h"
#include "AddIn/KxKXCAL/toolbox/connect_points.h"

namespace {

using kxcal_test::Attributes;

// Draws a feeding duct, a tee, a straight run and a branch, enters them in a calculation table
// with parent links and widths, and checks the reducers inserted where the width changes. Widths
// are set directly on the records, so no sizing has to run first. The tests go from the reducer's
// length to the point where the run is cut and then to the table and drawing after the cut. The
// cases without a reducer are recognised by a table that stays at four records.
class DuctReducersTest : public kxcal_test::CalRouteFixture {
protected:
    host::ObjectId RoundDuct(host::Point3d a, host::Point3d b, double diameter)
    {
        return Pipe(L"RD-" + std::to_wstring(++m_count), a, b, 2,
                    {{L"S016", L"MARU"},
                     {L"S120", std::to_wstring(static_cast<int>(diameter))},
                     {L"S304", L"1000"}});
    }
    host::ObjectId RectDuct(host::Point3d a, host::Point3d b)
    {
        return Pipe(L"RD-" + std::to_wstring(++m_count), a, b, 2,
                    {{L"S016", L"KAKU"}, {L"S121", L"300"}, {L"S122", L"200"}});
    }
    // A tee at the origin's right: marks at the given points, inserted at the first.
    host::ObjectId Tee(const std::vector<host::Point3d>& marks)
    {
        return Builder().PartAt(L"RBT-" + std::to_wstring(++m_count), marks.front(), marks, 2,
                                {{L"S016", L"MARU"}});
    }
    void Enter(cKXCAL_ComFunc& calc, host::ObjectId id, host::ObjectId parent, double width)
    {
        // A failed ASSERT returns from this helper only, before the missing record would be
        // dereferenced.
        ASSERT_TRUE(calc.AddElement(id, parent));
        calc.ElementOf(id)->width = width;
    }
    // A feeding piece of 200 from x 0 to 100, a tee there, a straight-on piece of 150 to
    // runEnd and a branch of 100 upwards; the route group in the given order of its members.
    struct Branching {
        host::ObjectId feed, tee, run, branch;
    };
    Branching Build(cKXCAL_ComFunc& calc, double runEnd, bool rectBeforeRun)
    {
        Branching b;
        b.feed = MadeRoundDuct({0, 0, 0}, {100, 0, 0}, 200);
        // The marks lie 0.03 apart, which keeps them distinct points while the tee stays
        // practically at x 100, where the feed ends and the run and branch begin.
        b.tee = Tee({{100, 0, 0}, {100.03, 0, 0}, {100.06, 0, 0}});
        b.branch = rectBeforeRun ? RectDuct({100, 0, 0}, {100, 300, 0})
                                 : MadeRoundDuct({100, 0, 0}, {100, 300, 0}, 100);
        b.run = MadeRoundDuct({100, 0, 0}, {runEnd, 0, 0}, 150);
        // The branch stands before the run in the group for both values of the flag; the flag only
        // makes that earlier piece rectangular instead of round.
        RouteGroup({b.feed, b.tee, b.branch, b.run});
        // Parents are entered before their children, so each parent id already has a record when
        // it is named.
        Enter(calc, b.feed, {}, 200);
        Enter(calc, b.tee, b.feed, 200);
        Enter(calc, b.run, b.tee, 150);
        Enter(calc, b.branch, b.tee, 100);
        return b;
    }

    int m_count = 0;
};

TEST_F(DuctReducersTest, TheReducerLengthFollowsTheShapeAndTheWidths)
{
    cKXCAL_ComFunc calc(3);
    const host::ObjectId round = RoundDuct({0, 0, 0}, {100, 0, 0}, 200);
    const host::ObjectId rect = RectDuct({0, 100, 0}, {100, 100, 0});
    const host::ObjectId pipe = Pipe(L"RT-1", {0, 200, 0}, {100, 200, 0}, 1);
    struct Case {
        host::ObjectId piece;
        double w1, w2;
        int result;
        double length;
    };
    // For round pieces the length is 0.7 times the difference of the widths plus an allowance that
    // varies with the sizes. The difference counts without its sign, as 100 to 125 shows: 0.7 × 25
    // = 17.5, plus 75. Rectangular pieces get 225 whatever the widths, even equal ones.
    const Case cases[] = {
        {round, 200, 150, 1, 130.0},  // 0.5 × 1.4 × 50 + 95
        {round, 100, 125, 1, 92.5},   // 17.5 + 75
        {round, 400, 300, 1, 185.0},  // 70 + 115
        {rect, 400, 300, 1, 225.0},  {rect, 100, 100, 1, 225.0}, {pipe, 200, 150, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w1) + " " + std::to_string(c.w2));
        // Starting at -1 shows that the length is written even for the pipe, where the result is
        // 0.
        double length = -1;
        EXPECT_EQ(calc.GetReducerLength(c.piece, c.w1, 7, c.w2, 9, length), c.result);
        EXPECT_DOUBLE_EQ(length, c.length);
    }
}

TEST_F(DuctReducersTest, TheSmallerPieceIsCutFiveHundredFromTheFittingAndEnteredInTheTable)
{
    cKXCAL_ComFunc calc(3);
    const Branching b = Build(calc, 1000, false);
    host::Point3d point;
    // Without the last flag the point is simply 500 past the tee: 100 + 500 = 600. With it, half
    // the branch width and the reducer's own 130 for 200 to 150 are added, giving 780.
    ASSERT_TRUE(calc.GetReducerPoint(b.run, b.tee, 200, 200, 150, 150, 0, point, false));
    EXPECT_NEAR(point.x, 600, 1e-6);
    EXPECT_NEAR(point.y, 0, 1e-6);
    ASSERT_TRUE(calc.GetReducerPoint(b.run, b.tee, 200, 200, 150, 150, 0, point, true));
    EXPECT_NEAR(point.x, 100 + 50 + 500 + 130, 1e-6) << "half the branch, 500 and the reducer";

    const std::size_t before = calc.Elements().size();
    calc.InsertReducersAtBranchFittings();
    ASSERT_EQ(calc.Elements().size(), before + 2) << "the two parts of the cut piece";
    // The far part is appended first and the part at the fitting second, so their indices run
    // against the direction of the air.
    const CalElement& nearPart = calc.Elements()[before + 1];
    const CalElement& farPart = calc.Elements()[before];
    EXPECT_EQ(farPart.width, 150);
    EXPECT_EQ(nearPart.width, 200) << "the part at the fitting keeps the feeding size";
    ASSERT_EQ(nearPart.children.size(), 1u);
    // The table grew by the two parts only. The reducer has no record of its own and is known just
    // as the child of one part and the parent of the other.
    const host::ObjectId reducer = nearPart.children.front();
    EXPECT_EQ(farPart.parent, reducer);
    EXPECT_FALSE(reducer.IsNull());
    host::Point3d nearStart, nearEnd, farStart, farEnd;
    ASSERT_TRUE(CalComn_GetPieceEndsWorld(nearPart.id, nearStart, nearEnd));
    ASSERT_TRUE(CalComn_GetPieceEndsWorld(farPart.id, farStart, farEnd));
    EXPECT_NEAR(nearStart.x, 100, 1e-6);
    EXPECT_NEAR(farEnd.x, 1000, 1e-6);
    EXPECT_LT(nearEnd.x, farStart.x) << "the reducer between them";
    EXPECT_EQ(kxcal::PartAttribute(farPart.id, L"S120"), L"150");
    // The record of the cut piece stays in the table, but without parent or children it no longer
    // belongs to the tree.
    EXPECT_TRUE(calc.ElementOf(b.run)->children.empty());
    EXPECT_TRUE(calc.ElementOf(b.run)->parent.IsNull());
}

TEST_F(DuctReducersTest, NoReducerForEqualWidthsAShortPieceOrARectangularPieceFirst)
{
    {
        SCOPED_TRACE("equal widths");
        cKXCAL_ComFunc calc(3);
        const Branching b = Build(calc, 1000, false);
        calc.ElementOf(b.run)->width = 200;
        // Having nothing to do counts as success; false is kept for a piece that has no record, as
        // in the next block.
        EXPECT_TRUE(calc.InsertReducer(b.feed, b.run, b.tee));
        EXPECT_EQ(calc.Elements().size(), 4u);
    }
    {
        SCOPED_TRACE("a smaller piece shorter than 500 beyond the crossing");
        cKXCAL_ComFunc calc(3);
        // The run goes from x 100 to 400, so a cut 500 from the fitting would fall beyond its end.
        const Branching b = Build(calc, 400, false);
        EXPECT_TRUE(calc.InsertReducer(b.feed, b.run, b.tee));
        EXPECT_EQ(calc.Elements().size(), 4u);
        EXPECT_FALSE(calc.InsertReducer(b.feed, RoundDuct({0, 9, 0}, {9, 9, 0}, 50), b.tee))
            << "no record";
    }
    {
        SCOPED_TRACE("a rectangular piece before the straight run in link order");
        cKXCAL_ComFunc calc(3);
        Build(calc, 1000, true);
        // The result 1 is not a number of reducers: the run is as long as in the successful case,
        // yet none is inserted.
        EXPECT_EQ(calc.InsertReducersAtBranchFittings(), 1);
        EXPECT_EQ(calc.Elements().size(), 4u);
    }
}

TEST_F(DuctReducersTest, ConnectionPointsComeRunBranchRun)
{
    const host::ObjectId runA = RoundDuct({0, 0, 0}, {90, 0, 0}, 200);
    const host::ObjectId runB = RoundDuct({110, 0, 0}, {200, 0, 0}, 200);
    const host::ObjectId branch = RoundDuct({100, 10, 0}, {100, 100, 0}, 100);
    // The branch mark is drawn first, so the expected order differs from the drawn one and a call
    // that does nothing would fail.
    const host::ObjectId tee = Tee({{100, 10, 0}, {90, 0, 0}, {110, 0, 0}});
    cKXCAL_ComFunc calc(3);
    host::ObjectIdList points;
    ASSERT_TRUE(CalComn_GetConnectPointIds(tee, points));
    ASSERT_EQ(points.size(), 3u);
    const host::ObjectIdList drawn = points;
    EXPECT_EQ(calc.OrderConnectionPoints(tee, points, {branch, runA, runB}), 1);
    // Mark 1 at x 90 meets runA, mark 0 meets the branch and mark 2 at x 110 meets runB.
    EXPECT_EQ(points, (host::ObjectIdList{drawn[1], drawn[0], drawn[2]}));

    points = drawn;
    EXPECT_EQ(calc.OrderConnectionPoints(tee, points, {branch, runA}), 1) << "two pieces";
    EXPECT_EQ(points, drawn);
    // This piece runs at 45 degrees, parallel neither to runA along x nor to the branch along y,
    // so no pair can be taken as the run.
    const host::ObjectId other = RoundDuct({0, 50, 0}, {50, 100, 0}, 100);
    EXPECT_EQ(calc.OrderConnectionPoints(tee, points, {branch, runA, other}), 0)
        << "no parallel pair";
    EXPECT_EQ(points, drawn);
}

}  // namespace
