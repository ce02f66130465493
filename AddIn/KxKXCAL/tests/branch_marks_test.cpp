// The branch marks of refrigerant routes drawn in the test (no rotation, marks in world
// coordinates): a route to one unit, a route split into two units, and a route through a BS
// branch block to three units.
#include "AddIn/KxKXCAL/tests/cal_route_fixture.h"

namespace {

using kxcal_test::Attributes;

class BranchMarksTest : public kxcal_test::CalRouteFixture {
protected:
    host::ObjectId Piece(host::Point3d a, host::Point3d b)
    {
        return Enter(Pipe(L"RT-" + std::to_wstring(++m_count), a, b, 1, {{L"S040", L"CU"}}));
    }
    host::ObjectId Unit(host::Point3d at)
    {
        return Enter(Builder().PartAt(L"KK-" + std::to_wstring(++m_count), at, {at}, 0));
    }
    // A branch block with its marks at the points, inserted at the first.
    host::ObjectId Branch(const std::wstring& name, const std::vector<host::Point3d>& marks,
                          Attributes attributes = {})
    {
        return Enter(Builder().PartAt(name, marks.front(), marks, 1, std::move(attributes)));
    }
    // Entered in drawing order, each under the one before: the marks do not read the tree.
    host::ObjectId Enter(host::ObjectId id)
    {
        EXPECT_TRUE(m_calc.AddElement(id, m_last));
        m_last = id;
        return id;
    }
    const CalElement& Of(host::ObjectId id) { return *m_calc.ElementOf(id); }

    cKXCAL_ComFunc m_calc{5};
    host::ObjectId m_last{};
    int m_count = 0;
};

TEST_F(BranchMarksTest, ARouteToOneUnitGetsNoMark)
{
    const host::ObjectId start = Piece({0, 0, 0}, {100, 0, 0});
    const host::ObjectId next = Piece({100, 0, 0}, {200, 0, 0});
    Unit({200, 0, 0});
    m_calc.ElementOf(next)->branchFlag = 1;  // a mark of an earlier run goes
    m_calc.MarkBranchKits();
    for (const CalElement& element : m_calc.Elements()) {
        EXPECT_EQ(element.branchFlag, 0);
        EXPECT_EQ(element.threePipe, 0);
    }
    EXPECT_EQ(Of(start).branchFlag, 0);
}

TEST_F(BranchMarksTest, ASplitMarksTheWayToItWithOneAndLeavesTheWaysBeyondIt)
{
    const host::ObjectId start = Piece({0, 0, 0}, {100, 0, 0});
    const host::ObjectId tee = Branch(L"RBT-1", {{100, 0, 0}, {120, 0, 0}, {110, 10, 0}});
    const host::ObjectId run = Piece({120, 0, 0}, {200, 0, 0});
    Unit({200, 0, 0});
    const host::ObjectId branch = Piece({110, 10, 0}, {110, 100, 0});
    Unit({110, 100, 0});
    m_calc.MarkBranchKits();
    EXPECT_EQ(Of(start).branchFlag, 1);
    EXPECT_EQ(Of(tee).branchFlag, 1);
    EXPECT_EQ(Of(run).branchFlag, 0);
    EXPECT_EQ(Of(branch).branchFlag, 0);
    EXPECT_EQ(Of(start).threePipe, 0);
}

TEST_F(BranchMarksTest, TheWayToABranchKitGetsMarkTwoAndTheThreePipeFlagWhichTheCountKeeps)
{
    struct Case {
        const wchar_t* blockName;
        const wchar_t* kitName;
        bool kit;
    };
    const Case cases[] = {
        {L"RB-BS", L"BS-1", true},
        {L"RB-BS", L"B", false},     // one character
        {L"RB-BS", L"XBS", false},   // does not begin with BS
        {L"TB-BS", L"BS-1", false},  // no RB block
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.blockName) + L" " + c.kitName));
        m_calc.ResetTables();
        m_last = {};
        const double y = 1000.0 * m_count;
        const host::ObjectId start = Piece({0, y, 0}, {100, y, 0});
        const host::ObjectId kit =
            Branch(c.blockName, {{100, y, 0}, {120, y, 0}, {110, y + 10, 0}, {110, y - 10, 0}},
                   {{L"SBNM", c.kitName}});
        EXPECT_EQ(m_calc.IsBranchKitBlock(kit), c.kit);
        const host::ObjectId beyond = Piece({120, y, 0}, {200, y, 0});
        Unit({200, y, 0});
        Piece({110, y + 10, 0}, {110, y + 100, 0});
        Unit({110, y + 100, 0});
        Piece({110, y - 10, 0}, {110, y - 100, 0});
        Unit({110, y - 100, 0});
        m_calc.MarkBranchKits();
        EXPECT_EQ(Of(start).branchFlag, c.kit ? 2 : 1);
        EXPECT_EQ(Of(start).threePipe, c.kit ? 1 : 0);
        EXPECT_EQ(Of(kit).branchFlag, c.kit ? 2 : 1);
        EXPECT_EQ(Of(kit).threePipe, c.kit ? 1 : 0);
        EXPECT_EQ(Of(beyond).branchFlag, 0);
        EXPECT_EQ(Of(beyond).threePipe, 0);
    }
}

TEST_F(BranchMarksTest, AMarkNearTheArrivalPointIsNotFollowed)
{
    // The tee's marks: the arrival, one 0.3 from it (beyond the kit walk's 0.2, within the
    // count's 0.5) and one far off. The piece at the near mark leads to a unit.
    const host::ObjectId start = Piece({0, 0, 0}, {100, 0, 0});
    const host::ObjectId tee =
        Branch(L"RB-BS", {{100, 0, 0}, {100.3, 0, 0}, {110, 10, 0}}, {{L"SBNM", L"XX"}});
    Piece({100.3, 0, 0}, {200, 0, 0});
    Unit({200, 0, 0});
    Piece({110, 10, 0}, {110, 100, 0});
    Unit({110, 100, 0});
    m_calc.MarkBranchKits();
    EXPECT_EQ(Of(tee).branchFlag, 0) << "the count reaches one unit only";
    EXPECT_EQ(Of(start).branchFlag, 0);
}

}  // namespace
