// Drainage sizing by fixture units on element tables built in the test: fixture units, water
// closets, the sums towards the outlet and the drain size for them, worked out here from the
// sample unit table as the test writes it down.
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"

#include <utility>

namespace {

using kxcal_test::Attributes;

// The tests' 排水単位テーブル.csv: drain size and the units it may carry.
const std::vector<std::pair<double, double>> kUnitTable = {{40, 3},  {50, 6},    {65, 12},
                                                           {75, 20}, {100, 160}, {125, 360}};

// The rows are in ascending order, so the first limit that is not below the units gives the
// smallest size. For example, 6 units still fit 50, while 7 need 65.
double SizeFor(double units)
{
    for (const auto& [size, permitted] : kUnitTable)
        if (permitted >= units)
            return size;
    // Beyond the last limit of 360 there is no size, shown as 0.
    return 0;
}

class DrainageSizingTest : public kxcal_test::CalTablesFixture {
protected:
    // The two steps belong together: the sums over the children are the input for sizing the pipe.
    // If the summing fails, the && keeps the pipe from being sized with them.
    static bool SizeJunction(cKXCAL_ComFunc& calc, host::ObjectId pipe)
    {
        double units = 0;
        int fixtures = 0, closets = 0;
        return calc.SumChildDrainUnits(pipe, units, fixtures, closets) &&
               calc.SizeDrainPipe(pipe, units, fixtures, closets);
    }
};

TEST_F(DrainageSizingTest, AFixtureCountsItsUnitsAndExactlyFourMakeAWaterCloset)
{
    struct Case {
        const char* name;
        Attributes attributes;
        double units, size;
        int closets;
    };
    // The connection size comes from SP32, then SP33, and an empty text or "-" counts as missing.
    // With neither, the unit table decides, and 2 units give 40. Units missing in SP34 count as 1.
    // The value is compared as a number, so "4.0" is a water closet like "4", while 8 is not.
    const Case cases[] = {
        {"SP34 empty: 1 unit", {{L"SP32", L"50"}, {L"SP34", L""}}, 1, 50, 0},
        {"SP34 '-': 1 unit", {{L"SP32", L"50"}, {L"SP34", L"-"}}, 1, 50, 0},
        {"no SP34 at all", {{L"SP32", L"50"}}, 1, 50, 0},
        {"4: a water closet", {{L"SP32", L"75"}, {L"SP34", L"4"}}, 4, 75, 1},
        {"4.0: a water closet", {{L"SP32", L"75"}, {L"SP34", L"4.0"}}, 4, 75, 1},
        {"8: no water closet", {{L"SP32", L"75"}, {L"SP34", L"8"}}, 8, 75, 0},
        {"no connection size: the table's for 2 units",
         {{L"SP32", L"-"}, {L"SP33", L""}, {L"SP34", L"2"}},
         2,
         SizeFor(2),
         0},
        {"SP33 when SP32 is empty", {{L"SP33", L"65"}, {L"SP34", L"2"}}, 2, 65, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new calculation for each case keeps elements of earlier cases out of the result.
        cKXCAL_ComFunc calc(2);
        ASSERT_TRUE(calc.LoadDrainUnitTable());
        // The running number gives each fixture its own name and place in the drawing.
        const host::ObjectId fixture = Equipment(++n, c.attributes);
        ASSERT_TRUE(calc.AddElement(fixture, {}));
        ASSERT_TRUE(calc.SetDrainFixtureUnits(fixture));
        const CalElement& e = *calc.ElementOf(fixture);
        EXPECT_EQ(e.drainageUnits, c.units);
        EXPECT_EQ(e.width, c.size);
        // The first count is the fixtures, the second the water closets among them.
        EXPECT_EQ(e.counts, (std::array<int, 2>{1, c.closets}));
    }
    cKXCAL_ComFunc calc(2);
    double units = 0;
    EXPECT_FALSE(calc.GetDrainUnits(host::ObjectId{}, units)) << "nothing to read";
    // Even when the read fails, the output is set to the default of 1 unit, so the return value is
    // the only sign of failure.
    EXPECT_EQ(units, 1.0);
}

TEST_F(DrainageSizingTest, ThreeWaterClosetsMakeADrainOfAtLeast100)
{
    struct Case {
        const char* name;
        int closets;
        const wchar_t* connection;
        double size;
    };
    // Each closet has 4 units, so the table alone gives 65 for two or three closets and 75 for
    // four. The first and last pipes are held up by the connection size of their children, and the
    // middle one by the rule of 100 for three closets.
    const Case cases[] = {
        {"two closets under 75 stay 75", 2, L"75", 75},
        {"three make it 100", 3, L"75", 100},
        {"four under 125 stay 125", 4, L"125", 125},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cKXCAL_ComFunc calc(2);
        ASSERT_TRUE(calc.LoadDrainUnitTable());
        const host::ObjectId pipe = Run(++n, L"VP");
        ASSERT_TRUE(calc.AddElement(pipe, {}));
        for (int i = 0; i < c.closets; ++i) {
            const host::ObjectId closet =
                Equipment(++n, {{L"SP32", c.connection}, {L"SP34", L"4"}});
            // The closets are added as children of the pipe and get their units before the
            // junction is sized, because the sum reads the values stored on the children.
            ASSERT_TRUE(calc.AddElement(closet, pipe));
            ASSERT_TRUE(calc.SetDrainFixtureUnits(closet));
        }
        ASSERT_TRUE(SizeJunction(calc, pipe));
        const CalElement& e = *calc.ElementOf(pipe);
        EXPECT_LT(SizeFor(4.0 * c.closets), c.size) << "the units alone ask for less";
        EXPECT_EQ(e.width, c.size);
        EXPECT_EQ(e.drainageUnits, 4.0 * c.closets);
        EXPECT_EQ(e.counts, (std::array<int, 2>{c.closets, c.closets}));
    }
}

TEST_F(DrainageSizingTest, AnOpenEndCountsOneUnitAndAPieceWithoutKindForwards)
{
    cKXCAL_ComFunc calc(2);
    ASSERT_TRUE(calc.LoadDrainUnitTable());
    // The tree has the outlet as root with the fitting and the sibling under it, and the open end
    // and the fixture under the fitting.
    const host::ObjectId outlet = Run(1, L"VP"), fitting = Run(2, L""), sibling = Run(3, L"VP");
    const host::ObjectId end = Run(4, L"VP");
    const host::ObjectId fixture = Equipment(1, {{L"SP32", L"50"}, {L"SP34", L"5"}});
    ASSERT_TRUE(calc.AddElement(outlet, {}));
    ASSERT_TRUE(calc.AddElement(fitting, outlet));
    ASSERT_TRUE(calc.AddElement(sibling, outlet));
    ASSERT_TRUE(calc.AddElement(end, fitting));
    ASSERT_TRUE(calc.AddElement(fixture, fitting));
    // A pipe without children is treated as an open end: one unit, but neither a fixture nor a
    // closet in the counts.
    ASSERT_TRUE(calc.SetDrainFixtureUnits(end));
    EXPECT_EQ(calc.ElementOf(end)->drainageUnits, 1.0);
    EXPECT_EQ(calc.ElementOf(end)->counts, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(calc.ElementOf(end)->width, SizeFor(1));
    ASSERT_TRUE(calc.SetDrainFixtureUnits(fixture));
    ASSERT_TRUE(SizeJunction(calc, fitting));
    EXPECT_EQ(calc.ElementOf(fitting)->width, 0.0) << "a piece without kind keeps its size";
    // The sum is 1 from the open end plus 5 from the fixture. The fitting passes it on although it
    // gets no size itself.
    EXPECT_EQ(calc.ElementOf(fitting)->drainageUnits, 6.0);
    // With the sibling's 100 the sum would be 106 and the outlet 100 wide. The expected 6 units
    // give 50.
    calc.ElementOf(sibling)->drainageUnits = 100;
    ASSERT_TRUE(SizeJunction(calc, outlet));
    EXPECT_EQ(calc.ElementOf(outlet)->drainageUnits, 6.0) << "the sibling is not looked at";
    EXPECT_EQ(calc.ElementOf(outlet)->counts, (std::array<int, 2>{1, 0}));
    EXPECT_EQ(calc.ElementOf(outlet)->width, SizeFor(6));
}

TEST_F(DrainageSizingTest, ASumBeyondTheTableFailsThePipe)
{
    cKXCAL_ComFunc calc(2);
    const host::ObjectId pipe = Run(1, L"VP"), child = Run(2, L"VP");
    ASSERT_TRUE(calc.AddElement(pipe, {}));
    ASSERT_TRUE(calc.AddElement(child, pipe));
    // 361 units are one more than the last row of the table carries.
    calc.ElementOf(child)->drainageUnits = kUnitTable.back().second + 1;
    // No walk has run over the child, so its units, processed mark and width are set by hand as if
    // it were finished.
    calc.ElementOf(child)->processed = 1;
    calc.ElementOf(child)->width = 125;
    ASSERT_TRUE(calc.LoadDrainUnitTable());
    EXPECT_FALSE(SizeJunction(calc, pipe));
    // The child's width is preset so that a pipe merely taking over its child's size would show up
    // here.
    EXPECT_EQ(calc.ElementOf(pipe)->width, 0.0) << "not the child's 125";

    // At exactly 360 units the limit still holds, so the last row applies.
    calc.ElementOf(child)->drainageUnits = kUnitTable.back().second;
    ASSERT_TRUE(SizeJunction(calc, pipe));
    EXPECT_EQ(calc.ElementOf(pipe)->width, 125.0) << "the last row itself carries";
}

TEST_F(DrainageSizingTest, TheWalkStopsAtThePipeThatCannotBeSizedAndNeedsItsTable)
{
    cKXCAL_ComFunc calc(2);
    const host::ObjectId pipe = Run(1, L"VP");
    // The fixture has its own connection size of 100, so its 400 units do not stop it. They only
    // fail at the pipe, where the table ends at 360.
    const host::ObjectId fixture = Equipment(1, {{L"SP32", L"100"}, {L"SP34", L"400"}});
    ASSERT_TRUE(calc.AddElement(pipe, {}));
    ASSERT_TRUE(calc.AddElement(fixture, pipe));
    host::ObjectId stopped;
    EXPECT_FALSE(calc.WalkDrainageBranch(fixture, stopped));
    EXPECT_EQ(stopped, pipe);

    // The new system folder has the expected directories but no table file. It has to be in the
    // settings before the second calculation looks for its table.
    OwnSystemFolder();
    cKXCAL_ComFunc without(2);
    ASSERT_TRUE(without.AddElement(fixture, {}));
    EXPECT_FALSE(without.WalkDrainageBranch(fixture, stopped)) << "no unit table";
    // Here the walk fails at its very first element, which stays unprocessed.
    EXPECT_EQ(stopped, fixture);
    EXPECT_EQ(without.ElementOf(fixture)->processed, 0);
}

}  // namespace
