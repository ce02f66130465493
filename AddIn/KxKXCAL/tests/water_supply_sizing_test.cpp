// Water supply sizing by fixture units on element tables built in the test: fixture loads from
// connection sizes, the sums towards the source, the simultaneous-use rates and the pipe size
// for the reduced load, worked out here from the sample tables as the test writes them down.
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"

#include <utility>

namespace {

using kxcal_test::Attributes;

// The tests' WT-RT.csv: size and pipe-equivalent number.
const std::vector<std::pair<double, double>> kWtTable = {{20, 2}, {25, 3},  {30, 5},
                                                         {40, 8}, {50, 16}, {75, 40}};

// The smallest WT size whose equivalent carries load; 0 when none does.
double WtSizeFor(double load)
{
    // The rows are in rising order, so the first that carries the load is the smallest. A load
    // equal to an equivalent still fits: 3 gives 25, while 4 goes on to 30.
    for (const auto& [size, equivalent] : kWtTable)
        if (equivalent >= load)
            return size;
    // Reached for a load above 40, the last equivalent in the table.
    return 0;
}

// The tests build a small tree with AddElement, parent before child, give the fixtures their loads
// and then size the pipes above them. The elements and the loaded tables live in the calc object,
// so a fresh one starts without either.
class WaterSupplySizingTest : public kxcal_test::CalTablesFixture {
protected:
    // Needed where a test calls the single steps itself. It loads the sizes of both pipe kinds and
    // the two simultaneous-use tables; a failed ASSERT leaves only this helper.
    void LoadTables(cKXCAL_ComFunc& calc)
    {
        ASSERT_TRUE(calc.LoadPipeSizeTable(L"WT"));
        ASSERT_TRUE(calc.LoadPipeSizeTable(L"SGP"));
        ASSERT_TRUE(calc.LoadSimultaneousUseTable(1));
        ASSERT_TRUE(calc.LoadSimultaneousUseTable(2));
    }
    // The pipe's junction step: its children's sums, then its size.
    static bool SizeJunction(cKXCAL_ComFunc& calc, host::ObjectId pipe)
    {
        // The four values are filled from the children and passed straight on. If the sum fails,
        // the && skips the sizing and the pipe is left as it was.
        double general = 0, flush = 0;
        int generalCount = 0, flushCount = 0;
        return calc.SumChildLoads(pipe, general, flush, generalCount, flushCount) &&
               calc.SizeWaterPipe(pipe, general, flush, generalCount, flushCount);
    }
};

TEST_F(WaterSupplySizingTest, AFixtureTakesTheEquivalentOfItsConnectionSize)
{
    struct Case {
        const char* name;
        Attributes attributes;
        double size, generalLoad, flushLoad;
        int generalCount, flushCount;
    };
    // The expected loads are the WT equivalents of the parent pipe's kind. Size 22 has no row and
    // takes the load of the next larger one, 3 from 25, while the width stays at 22.
    const Case cases[] = {
        {"SP12 20", {{L"SP12", L"20"}}, 20, 2, 0, 1, 0},
        {"SP12 '-': SP13 25", {{L"SP12", L"-"}, {L"SP13", L"25"}}, 25, 3, 0, 1, 0},
        {"flush valve", {{L"SP12", L"30"}, {L"SKND", L"1"}}, 30, 0, 5, 0, 1},
        {"another class is ordinary; 22 takes the 25 row",
         {{L"SP12", L"22"}, {L"SKND", L"2"}},
         22,
         3,
         0,
         1,
         0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cKXCAL_ComFunc calc(1);
        LoadTables(calc);
        const host::ObjectId pipe = Run(++n, L"WT");
        const host::ObjectId fixture = Equipment(n, c.attributes);
        ASSERT_TRUE(calc.AddElement(pipe, {}));
        // The pipe goes in first, because the fixture names it as its parent.
        ASSERT_TRUE(calc.AddElement(fixture, pipe));
        ASSERT_TRUE(calc.SetFixtureLoad(fixture));
        const CalElement& e = *calc.ElementOf(fixture);
        EXPECT_EQ(e.width, c.size);
        // The first slot holds ordinary fixtures and the second flush valves, in the sums and in
        // the counts alike. A fixture fills only one of the two.
        EXPECT_EQ(e.sums, (std::array<double, 2>{c.generalLoad, c.flushLoad}));
        EXPECT_EQ(e.counts, (std::array<int, 2>{c.generalCount, c.flushCount}));
    }
    cKXCAL_ComFunc calc(1);
    LoadTables(calc);
    const host::ObjectId pipe = Run(9, L"WT");
    // A dash stands for no size in SP12, and there is no SP13 to fall back on, so the load cannot
    // be set.
    const host::ObjectId bare = Equipment(9, {{L"SP12", L"-"}});
    ASSERT_TRUE(calc.AddElement(pipe, {}));
    ASSERT_TRUE(calc.AddElement(bare, pipe));
    EXPECT_FALSE(calc.SetFixtureLoad(bare)) << "no connection size";
    EXPECT_FALSE(calc.SetFixtureLoad(Run(10, L"WT"))) << "not in the table";
}

TEST_F(WaterSupplySizingTest, APipeCarriesTheReducedSumOfItsFixturesAndNoLessThanTheirSizes)
{
    struct Case {
        const char* name;
        const wchar_t* first;
        const wchar_t* second;
        double load;  // the rate of two fixtures, 80 %, times their equivalents
        double size;
    };
    // In the first case 0.8 x 5 = 4, which needs size 30. In the second the load is only 1.6,
    // which 20 would carry, but the pipe may not be smaller than the connection of 100 it feeds.
    const Case cases[] = {
        {"2 + 3 equivalents", L"20", L"25", 0.8 * (2 + 3), WtSizeFor(0.8 * (2 + 3))},
        {"a connection beyond the table counts no load but its size", L"20", L"100", 0.8 * 2, 100},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cKXCAL_ComFunc calc(1);
        LoadTables(calc);
        const host::ObjectId pipe = Run(++n, L"WT");
        ASSERT_TRUE(calc.AddElement(pipe, {}));
        for (const wchar_t* size : {c.first, c.second}) {
            const host::ObjectId fixture = Equipment(++n, {{L"SP12", size}});
            ASSERT_TRUE(calc.AddElement(fixture, pipe));
            ASSERT_TRUE(calc.SetFixtureLoad(fixture));
        }
        // The junction step comes after the loop because it reads the loads and sizes that both
        // fixtures must already have.
        ASSERT_TRUE(SizeJunction(calc, pipe));
        const CalElement& e = *calc.ElementOf(pipe);
        EXPECT_EQ(e.width, c.size);
        // The fixture of size 100 adds no load but still counts, and so the rate for two applies
        // to the 2 equivalents of the other one.
        EXPECT_EQ(e.counts, (std::array<int, 2>{2, 0}));
        EXPECT_NEAR(e.sums[0] * 0.8, c.load, 1e-12) << "the sums are kept unreduced";
    }
    // Checks the test's own helper against the table by hand: 25 carries only 3, 30 carries 5.
    EXPECT_EQ(WtSizeFor(4), 30.0);
}

TEST_F(WaterSupplySizingTest, AChildWithoutPipeKindReplacesTheSumsAndEndsThem)
{
    cKXCAL_ComFunc calc(1);
    LoadTables(calc);
    // Only the fitting has no pipe kind. It is added between the other two children, so one stands
    // before it and one after it.
    const host::ObjectId pipe = Run(1, L"WT"), fitting = Run(2, L""), later = Run(3, L"WT");
    const host::ObjectId before = Equipment(1, {{L"SP12", L"20"}});
    ASSERT_TRUE(calc.AddElement(pipe, {}));
    ASSERT_TRUE(calc.AddElement(before, pipe));
    ASSERT_TRUE(calc.AddElement(fitting, pipe));
    ASSERT_TRUE(calc.AddElement(later, pipe));
    ASSERT_TRUE(calc.SetFixtureLoad(before));
    // Without a kind there is no size to choose, so the call only stores the given sums and counts
    // for the next piece to pick up.
    ASSERT_TRUE(calc.SizeWaterPipe(fitting, 7, 1.5, 3, 1)) << "a piece without kind forwards";
    EXPECT_EQ(calc.ElementOf(fitting)->width, 0.0) << "and keeps its size";
    // Loads large enough to show at once if the summing went on past the fitting.
    calc.ElementOf(later)->sums = {100, 100};
    // Starting values that no sum would give, so each result must have been written by the call.
    double general = -1, flush = -1;
    int generalCount = -1, flushCount = -1;
    ASSERT_TRUE(calc.SumChildLoads(pipe, general, flush, generalCount, flushCount));
    // The 7 is the fitting's alone. Adding the earlier fixture's 2 would give 9, and adding the
    // later pipe would give 109.
    EXPECT_EQ(general, 7.0);
    EXPECT_EQ(flush, 1.5);
    EXPECT_EQ(generalCount, 3);
    EXPECT_EQ(flushCount, 1);
    // This pipe was not added to the calculation, so there is no element whose children could be
    // summed.
    EXPECT_FALSE(calc.SumChildLoads(Run(4, L"WT"), general, flush, generalCount, flushCount));
}

TEST_F(WaterSupplySizingTest, AnOpenEndTakesTheSmallestSizeOfItsKindAndCountsNoFixture)
{
    cKXCAL_ComFunc calc(1);
    LoadTables(calc);
    const host::ObjectId end = Run(1, L"WT"), bare = Run(2, L"");
    ASSERT_TRUE(calc.AddElement(end, {}));
    ASSERT_TRUE(calc.AddElement(bare, {}));
    // The pipe has no children and is treated as an open end: it takes size 20 and its equivalent
    // of 2, which loads the pipes above it, but the count stays 0 and so does not change the rate.
    ASSERT_TRUE(calc.SetFixtureLoad(end));
    const CalElement& e = *calc.ElementOf(end);
    EXPECT_EQ(e.width, kWtTable.front().first);
    EXPECT_EQ(e.counts, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(e.sums[0], kWtTable.front().second);
    EXPECT_FALSE(calc.SetFixtureLoad(bare)) << "an open end without pipe kind";
    double size = 0;
    EXPECT_FALSE(calc.GetSmallestSize(L"NONE", size));
    // On failure the size is set to -1, so the 0 it held before does not survive the call.
    EXPECT_EQ(size, -1.0);
}

TEST_F(WaterSupplySizingTest, AChosenSizeTheKindLacksIsSubstitutedAndOneTooLargeFails)
{
    struct Case {
        const char* name;
        const wchar_t* kind;
        double childWidth, childLoad;
        int childCount;
        bool sized;
        double size;
    };
    // A count of 1 is taken at 100 %, so the child's load is compared unreduced: 40 just fits 75,
    // and 40.5 fits nothing. In the first two rows a load of 2 would need only 20, and the size
    // comes from the child's 32 instead.
    const Case cases[] = {
        {"32 from downstream, no 32 row: 30", L"WT", 32, 2, 1, true, 30},
        {"32 from downstream with a 32 row", L"SGP", 32, 2, 1, true, 32},
        {"a load beyond the largest equivalent", L"WT", 20, 40.5, 1, false, 0},
        {"the largest equivalent itself", L"WT", 20, 40, 1, true, 75},
        {"a count beyond the rate table", L"WT", 20, 2, 11, false, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cKXCAL_ComFunc calc(1);
        LoadTables(calc);
        const host::ObjectId pipe = Run(++n, c.kind), child = Run(++n, c.kind);
        ASSERT_TRUE(calc.AddElement(pipe, {}));
        ASSERT_TRUE(calc.AddElement(child, pipe));
        // The child's values are written directly in place of a fixture load, which allows
        // combinations such as a count of 11 without building eleven fixtures.
        CalElement& e = *calc.ElementOf(child);
        e.width = c.childWidth;
        e.sums = {c.childLoad, 0};
        e.counts = {c.childCount, 0};
        EXPECT_EQ(SizeJunction(calc, pipe), c.sized);
        // A pipe that could not be sized keeps the width of 0 it started with.
        EXPECT_EQ(calc.ElementOf(pipe)->width, c.size);
    }
}

TEST_F(WaterSupplySizingTest, AnEmptyFlushValveTableFailsEveryPipe)
{
    // A system folder of the test's own, so that one table can be replaced while the others are
    // copied from the sample data.
    const std::filesystem::path system = OwnSystemFolder();
    const std::filesystem::path sample = std::filesystem::path(KX_TEST_DATA_DIR) / "cal_system";
    std::filesystem::copy(sample / "材質" / "WT-RT.csv", system / "材質" / "WT-RT.csv");
    std::filesystem::copy(sample / "Addin" / "計算機能" / "同時使用率テーブル（一般）.csv",
                          system / "Addin" / "計算機能" / "同時使用率テーブル（一般）.csv");
    // The file exists but holds only a comment line, so it gives no rows. The one fixture below is
    // an ordinary one, and its pipe fails all the same.
    WriteTable(system / "Addin" / "計算機能" / "同時使用率テーブル（大便器）.csv", L"# none\r\n");
    cKXCAL_ComFunc calc(1);
    const host::ObjectId pipe = Run(1, L"WT");
    const host::ObjectId fixture = Equipment(1, {{L"SP12", L"20"}});
    ASSERT_TRUE(calc.AddElement(pipe, {}));
    ASSERT_TRUE(calc.AddElement(fixture, pipe));
    host::ObjectId stopped;
    // The walk climbs from the fixture towards the source and fails at the pipe, where the rates
    // are first needed.
    EXPECT_FALSE(calc.WalkWaterSupplyBranch(fixture, stopped));
    EXPECT_EQ(stopped, pipe) << "the fixture is sized, its pipe is not";
    EXPECT_EQ(calc.ElementOf(fixture)->processed, 1);
    EXPECT_EQ(calc.ElementOf(pipe)->processed, 0);
    EXPECT_EQ(calc.GetSimultaneousUseRate(1, 0), 0.0);
}

TEST_F(WaterSupplySizingTest, TheWalkSizesATreeFromItsFixturesToTheSource)
{
    // source(WT) - tee(no kind) - two branches (WT), each with fixtures 20 and 25.
    cKXCAL_ComFunc calc(1);
    // The tables are not loaded beforehand here; the walk reads what it needs on its own.
    const host::ObjectId source = Run(1, L"WT"), tee = Run(2, L"");
    ASSERT_TRUE(calc.AddElement(source, {}));
    ASSERT_TRUE(calc.AddElement(tee, source));
    host::ObjectIdList branches;
    int n = 2;
    for (int b = 0; b < 2; ++b) {
        branches.push_back(Run(++n, L"WT"));
        ASSERT_TRUE(calc.AddElement(branches.back(), tee));
        for (const wchar_t* size : {L"20", L"25"})
            ASSERT_TRUE(calc.AddElement(Equipment(++n, {{L"SP12", size}}), branches.back()));
    }
    host::ObjectId start, stopped;
    int walks = 0;
    // Each round asks for the next starting element until none is left. The limit of ten walks
    // ends the loop if one kept coming back.
    while (calc.GetNextStartElement(start) && walks++ < 10)
        ASSERT_TRUE(calc.WalkWaterSupplyBranch(start, stopped));
    // 0.8 x 5 = 4, so each branch needs size 30.
    EXPECT_EQ(calc.ElementOf(branches[0])->width, WtSizeFor(0.8 * (2 + 3)));
    // The tee adds both branches and forwards them: four fixtures at 60 %.
    EXPECT_EQ(calc.ElementOf(tee)->counts, (std::array<int, 2>{4, 0}));
    // The tee has no pipe kind, so it passes on the sums without a size of its own.
    EXPECT_EQ(calc.ElementOf(tee)->width, 0.0);
    // The rate for four applies to the unreduced sum: 0.6 x 10 = 6, more than the 5 that 30
    // carries, so size 40. Reducing the branches' 4 + 4 again would give 4.8 and wrongly 30.
    EXPECT_EQ(calc.ElementOf(source)->width, WtSizeFor(0.6 * 2 * (2 + 3)));
    EXPECT_EQ(calc.ElementOf(source)->processed, 1);
    // One read for the WT sizes and one for each of the two rate tables, however many walks the
    // tree takes.
    EXPECT_EQ(calc.Tables().fileReads, 3u) << "the tables are read once for all the walks";
}

}  // namespace
