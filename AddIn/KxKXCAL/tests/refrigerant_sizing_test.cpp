// The building-multi steps per element on element tables built in the test: the row of the
// refrigerant size table chosen for a capacity, unit capacities and their sums, and the pipe
// list of one entry per symbol text.
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"

namespace {

using kxcal_test::Attributes;

// The two tables differ only in the row for capacity 0, which decides what a load below 5.6 gets:
// 記号Z from the first, the largest pipe from the second.
constexpr wchar_t kThreePipeTable[] = L"冷媒3管T.csv";
constexpr wchar_t kNoZeroRowTable[] = L"冷媒3管N.csv";

// Tests build a small tree of elements by hand: AddElement takes the piece and its parent, with a
// null parent for the root, and a parent is added before its children.
class RefrigerantSizingTest : public kxcal_test::CalTablesFixture {
protected:
    void SetUp() override
    {
        CalTablesFixture::SetUp();
        const auto folder = OwnSystemFolder() / "Addin" / "計算機能";
        // After the heading, a row starts with its capacity; fields three to five are the pipe
        // sizes, followed by the symbol text and the symbol's drawing. The tests read these back
        // from the elements and the pipe list.
        WriteTable(folder / host::ToUtf8(kThreePipeTable),
                   L"3管式\n"
                   L"0|1|6.35|9.52|12.7|記号Z|A01.dxf\n"
                   L"5.6|1|9.52|15.88|19.05|記号A|A01.dxf\n"
                   L"11.2|1|12.7|19.05|22.22|記号B|A01.dxf\n");
        WriteTable(folder / host::ToUtf8(kNoZeroRowTable),
                   L"3管式\n"
                   L"5.6|1|9.52|15.88|19.05|記号A|A01.dxf\n"
                   L"11.2|1|12.7|19.05|22.22|記号B|A01.dxf\n");
        // The text size is found by the drawing's name without its extension: A01.dxf gives 2.5.
        WriteTable(folder / "記号文字サイズ.csv", L"A01|2.5\n");
        m_settings.unitKind = 1;
        // A pipe's branch mark selects one of the three names. They are the same here, so the mark
        // matters only in tests that replace one.
        m_settings.tableTexts = {kThreePipeTable, kThreePipeTable, kThreePipeTable};
    }
    // A refrigerant pipe piece, the n-th of the case.
    host::ObjectId RefrigerantPipe(int n) { return Run(n, L"CU"); }

    CalRefrigerantSettings m_settings;
};

// A load equal to a row's capacity takes that row, 7.0 falls back to 5.6 and 20.0 stays at 11.2.
// When every row is above the load the choice jumps to the largest row, not the nearest.
TEST_F(RefrigerantSizingTest, TheRowIsTheLargestCapacityNotAboveTheLoadElseTheLargest)
{
    struct Case {
        const wchar_t* table;
        double capacity;
        double chosen;
    };
    const Case cases[] =
        {
            {kThreePipeTable, 7.0, 5.6},   {kThreePipeTable, 11.2, 11.2},
            {kThreePipeTable, 20.0, 11.2}, {kThreePipeTable, 0.0, 0.0},
            {kNoZeroRowTable, 0.0, 11.2},  // no row at or below 0: the largest pipe
            {kNoZeroRowTable, 5.6, 5.6},
        };
    cKXCAL_ComFunc calc(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.table) + " " + std::to_string(c.capacity));
        CalPipeSymbolRow row;
        ASSERT_TRUE(calc.SelectRefrigerantSizeRow(1, c.table, c.capacity, row));
        EXPECT_EQ(row.capacity, c.chosen);
        EXPECT_EQ(row.tableName, c.table);
    }
    CalPipeSymbolRow row;
    // A stale value, so that the check below can tell a cleared row from an untouched one.
    row.capacity = 3;
    EXPECT_FALSE(calc.SelectRefrigerantSizeRow(1, L"無い表.csv", 5.0, row));
    EXPECT_EQ(row.capacity, 0.0) << "cleared";
}

TEST_F(RefrigerantSizingTest, UnitsCarryTheirCapacityAndOpenEndsTheSmallestRow)
{
    cKXCAL_ComFunc calc(5);
    const host::ObjectId pipe = RefrigerantPipe(1);
    // SA02 holds a different number, so reading the wrong attribute would show as 20.
    const host::ObjectId unit = Equipment(1, {{L"SA01", L"7.1"}, {L"SA02", L"20"}});
    const host::ObjectId bare = Equipment(2, {{L"SA01", L"-"}});
    const host::ObjectId openEnd = RefrigerantPipe(2);
    // The pipe is the root and has to be recorded first, since the three children name it as their
    // parent.
    ASSERT_TRUE(calc.AddElement(pipe, {}));
    for (const host::ObjectId child : {unit, bare, openEnd})
        ASSERT_TRUE(calc.AddElement(child, pipe));

    ASSERT_TRUE(calc.SetUnitCapacity(unit, m_settings));
    EXPECT_EQ(calc.ElementOf(unit)->capacity, 7.1) << "SA01 for indoor units";
    EXPECT_EQ(calc.ElementOf(unit)->counts[0], 1);
    EXPECT_FALSE(calc.SetUnitCapacity(bare, m_settings)) << "no capacity";
    EXPECT_FALSE(calc.SetUnitCapacity(RefrigerantPipe(3), m_settings)) << "no record";

    // A pipe without children counts as an open end: load 0 and no units, but still sized from the
    // table.
    ASSERT_TRUE(calc.SetUnitCapacity(openEnd, m_settings));
    const CalElement& end = *calc.ElementOf(openEnd);
    EXPECT_EQ(end.capacity, 0.0);
    EXPECT_EQ(end.counts[0], 0);
    EXPECT_EQ(end.text, L"記号Z") << "the 0 row";
    EXPECT_EQ(end.threePipe, 1);
    // The array has ten places, so this also requires the seven after the three sizes to be empty.
    EXPECT_EQ(end.texts, (std::array<std::wstring, 10>{L"6.35", L"9.52", L"12.7"}));
}

// The sum 4.5 + 2.8 = 7.3 and the sizing are separate steps: SumChildCapacity only reports, and
// SizeRefrigerantPipe uses the load it is given.
TEST_F(RefrigerantSizingTest, APipeIsSizedForTheSumOfItsChildrenFromTheTableOfItsMark)
{
    cKXCAL_ComFunc calc(5);
    const host::ObjectId pipe = RefrigerantPipe(1);
    const host::ObjectId first = Equipment(1, {{L"SA01", L"4.5"}});
    const host::ObjectId second = Equipment(2, {{L"SA01", L"2.8"}});
    ASSERT_TRUE(calc.AddElement(pipe, {}));
    ASSERT_TRUE(calc.AddElement(first, pipe));
    ASSERT_TRUE(calc.AddElement(second, pipe));
    ASSERT_TRUE(calc.SetUnitCapacity(first, m_settings));
    ASSERT_TRUE(calc.SetUnitCapacity(second, m_settings));
    double capacity = 0;
    int units = 0;
    ASSERT_TRUE(calc.SumChildCapacity(pipe, m_settings, capacity, units));
    EXPECT_DOUBLE_EQ(capacity, 7.3);
    EXPECT_EQ(units, 2);
    // Mark 2 takes the third table name: here the one without a 0 row.
    m_settings.tableTexts[2] = kNoZeroRowTable;
    calc.ElementOf(pipe)->branchFlag = 2;
    // The load passed is 4.0, not the sum. The table with a 0 row would give 記号Z, so 記号B proves
    // that the third name was used.
    ASSERT_TRUE(calc.SizeRefrigerantPipe(pipe, m_settings, 4.0, units));
    EXPECT_EQ(calc.ElementOf(pipe)->text, L"記号B") << "nothing at or below 4: the largest row";
    // The element keeps the load it was sized for, not the 11.2 of the chosen row.
    EXPECT_EQ(calc.ElementOf(pipe)->capacity, 4.0);
    EXPECT_FALSE(calc.SumChildCapacity(RefrigerantPipe(9), m_settings, capacity, units));
}

// The units get no SetUnitCapacity call here; the walk fills them in itself, then climbs only as
// far as pipes whose children are all done, and reports the last element reached.
TEST_F(RefrigerantSizingTest, TheWalkSizesAPipeOnceBothItsUnitsAreDone)
{
    cKXCAL_ComFunc calc(5);
    const host::ObjectId trunk = RefrigerantPipe(1);
    const host::ObjectId first = Equipment(1, {{L"SA01", L"5.6"}});
    const host::ObjectId second = Equipment(2, {{L"SA01", L"5.6"}});
    ASSERT_TRUE(calc.AddElement(trunk, {}));
    ASSERT_TRUE(calc.AddElement(first, trunk));
    ASSERT_TRUE(calc.AddElement(second, trunk));
    host::ObjectId stopped;
    ASSERT_TRUE(calc.WalkRefrigerantBranch(first, m_settings, stopped));
    // The trunk still has an unfinished child, so the walk ends on the unit it started from.
    EXPECT_EQ(stopped, first);
    EXPECT_EQ(calc.ElementOf(trunk)->text, L"") << "waits for the second unit";
    ASSERT_TRUE(calc.WalkRefrigerantBranch(second, m_settings, stopped));
    EXPECT_EQ(stopped, trunk);
    // 5.6 + 5.6 gives 11.2, which meets the largest row exactly and so takes 記号B.
    EXPECT_EQ(calc.ElementOf(trunk)->capacity, 11.2);
    EXPECT_EQ(calc.ElementOf(trunk)->counts[0], 2);
    EXPECT_EQ(calc.ElementOf(trunk)->text, L"記号B");

    // A copy, so the fixture's settings stay usable. One missing table name among the three is
    // enough to make this walk fail, even though the trunk was sized before.
    CalRefrigerantSettings missing = m_settings;
    missing.tableTexts[1] = L"無い表.csv";
    EXPECT_FALSE(calc.WalkRefrigerantBranch(second, missing, stopped)) << "a table that is missing";
}

// The pieces form a chain, with the unit at its end. Loads 11.2 and 12.0 both take the 11.2 row
// and share 記号B, while 5.6 takes 記号A. The unit has a record too but adds no entry.
TEST_F(RefrigerantSizingTest, ThePipeListHoldsOneEntryPerSymbolTextSortedByCapacity)
{
    cKXCAL_ComFunc calc(5);
    const host::ObjectId big = RefrigerantPipe(1);
    const host::ObjectId sameAsBig = RefrigerantPipe(2);
    const host::ObjectId small = RefrigerantPipe(3);
    const host::ObjectId unit = Equipment(1, {{L"SA01", L"5.6"}});
    ASSERT_TRUE(calc.AddElement(big, {}));
    ASSERT_TRUE(calc.AddElement(sameAsBig, big));
    ASSERT_TRUE(calc.AddElement(small, sameAsBig));
    ASSERT_TRUE(calc.AddElement(unit, small));
    ASSERT_TRUE(calc.SizeRefrigerantPipe(big, m_settings, 11.2, 2));
    ASSERT_TRUE(calc.SizeRefrigerantPipe(sameAsBig, m_settings, 12.0, 2));
    ASSERT_TRUE(calc.SizeRefrigerantPipe(small, m_settings, 5.6, 1));

    ASSERT_TRUE(calc.BuildRefrigerantPipeList(m_settings));
    const std::vector<CalPipeListEntry>& list = calc.PipeList();
    ASSERT_EQ(list.size(), 2u) << "the two 記号B pieces give one entry";
    // Numbers follow the sorted order, not the order in which pieces were added: 記号A was sized
    // last and still gets 0.
    EXPECT_EQ(list[0].symbolText, L"記号A");
    EXPECT_EQ(list[0].number, 0);
    EXPECT_EQ(list[0].textSize, 2.5);
    EXPECT_EQ(list[1].symbolText, L"記号B");
    // The entry shows the load of the first piece, 11.2, and not the 12.0 of the second.
    EXPECT_EQ(list[1].capacity, 11.2) << "the first piece in table order";
    EXPECT_EQ(list[1].number, 1);
    EXPECT_EQ(list[1].sizes, (std::array<std::wstring, 3>{L"12.7", L"19.05", L"22.22"}));
    calc.ResetTables();
    EXPECT_TRUE(calc.PipeList().empty());
}

TEST_F(RefrigerantSizingTest, AnEntryWhoseTextSizeIsMissingIsLeftOutWithAMessage)
{
    // Replaces the table from SetUp with one whose drawing Q09 has no row in the text sizes, which
    // list only A01.
    WriteTable(OwnSystemFolder() / "Addin" / "計算機能" / host::ToUtf8(kThreePipeTable),
               L"3管式\n5.6|1|9.52|15.88|19.05|記号A|Q09.dxf\n");
    cKXCAL_ComFunc calc(5);
    const host::ObjectId pipe = RefrigerantPipe(1);
    ASSERT_TRUE(calc.AddElement(pipe, {}));
    ASSERT_TRUE(calc.SizeRefrigerantPipe(pipe, m_settings, 5.6, 1));
    host::Transcript::Get().Clear();
    // A missing text size drops the entry but does not fail the build, so a caller has to look at
    // the list as well as the return value.
    EXPECT_TRUE(calc.BuildRefrigerantPipeList(m_settings));
    EXPECT_TRUE(calc.PipeList().empty());
    EXPECT_NE(Said().find("文字サイズの取得に失敗しました。"), std::string::npos);
}

}  // namespace
