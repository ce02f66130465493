// The grouping of isometric parts: categories kept apart, key values compared without regard to
// case, empty keys giving one group per category, stored balloon numbers taken while the running
// number still advances, a route's reference point between its first two joints, and programmed
// parts left out unless the take-off asks for them.
#include "AddIn/KXIsoPipe/sheet/buhin_list.h"

#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/profile.h"

namespace {

using host::ObjectId;
using host::Point3d;

// Fixture for the grouping. m_list carries the groups and the running number from one Add to the
// next, so the order of the Add calls decides the numbers. The test framework builds a new fixture
// for each test, which gives each a fresh list.
class IsoBuhinList : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        m_builder.emplace();
        // One key, S120, in each category. A test that needs other keys replaces the whole list,
        // which also puts the running number back to its start.
        m_list.routeKeys = {L"S120"};
        m_list.partKeys = {L"S120"};
        m_list.equipmentKeys = {L"S120"};
    }
    void TearDown() override
    {
        m_builder.reset();
        FrameFixture::TearDown();
    }
    ObjectId Part(const wchar_t* name,
                  std::vector<std::pair<std::wstring, std::wstring>> attributes,
                  const Point3d& at = {}, std::vector<Point3d> joints = {})
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = at;
        spec.connectMarks = std::move(joints);
        spec.attributes = std::move(attributes);
        return m_builder->Place(spec);
    }
    // With stored left false the balloon number on the part is not asked for, and groups are
    // numbered in the order they are opened.
    void Add(ObjectId id, bool stored = false) { kxisopipe::AddBuhinEntity(m_list, id, stored); }
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
    CBuhinList m_list;
};

TEST_F(IsoBuhinList, EqualKeysInTwoCategoriesMakeTwoGroupsAndCaseAloneMakesNone)
{
    const ObjectId pipe = Part(L"RT-001", {{L"S120", L"50a"}});
    const ObjectId elbow = Part(L"RBL-01", {{L"S120", L"50A"}});
    const ObjectId otherPipe = Part(L"RT-002", {{L"S120", L"50A"}});
    const ObjectId pump = Part(L"KK-01", {{L"S120", L"50A"}});
    // The pipe opens group 1 and the elbow group 2. The second pipe's 50A matches 50a, so it joins
    // group 1 and uses up no number. The pump opens group 3, which leaves 4 as the next.
    for (ObjectId id : {pipe, elbow, otherPipe, pump})
        Add(id);
    ASSERT_EQ(m_list.routes.size(), 1u);
    EXPECT_EQ(m_list.routes[0]->members, (host::ObjectIdList{pipe, otherPipe}));
    EXPECT_EQ(m_list.routes[0]->values, std::vector<std::wstring>{L"50a"}) << "the first met";
    ASSERT_EQ(m_list.parts.size(), 1u);
    ASSERT_EQ(m_list.equipment.size(), 1u);
    EXPECT_EQ(m_list.routes[0]->number, 1);
    EXPECT_EQ(m_list.parts[0]->number, 2);
    EXPECT_EQ(m_list.equipment[0]->number, 3);
    EXPECT_EQ(m_list.nextNumber, 4);
}

TEST_F(IsoBuhinList, EmptyKeysGiveOneGroupPerCategoryAndAStoredNumberStillAdvancesTheCount)
{
    // A new list has no keys at all, so 50A and 80A no longer separate the two fittings.
    m_list = CBuhinList{};
    const ObjectId first = Part(L"RBL-01", {{L"S120", L"50A"}});
    const ObjectId second = Part(L"RBT-01", {{L"S120", L"80A"}});
    const ObjectId pipe = Part(L"RT-001", {});
    (void)hostutil::WriteXDataStrings(first, L"KX_BALLOON", {L"7"});
    // The first fitting opens its group with the stored 7 while the running number still moves
    // from 1 to 2. The second joins that group, and the pipe, which has no stored number, takes 2.
    for (ObjectId id : {first, second, pipe})
        Add(id, true);
    ASSERT_EQ(m_list.parts.size(), 1u);
    EXPECT_EQ(m_list.parts[0]->members, (host::ObjectIdList{first, second}));
    EXPECT_EQ(m_list.parts[0]->number, 7) << "the stored number";
    ASSERT_EQ(m_list.routes.size(), 1u);
    EXPECT_EQ(m_list.routes[0]->number, 2) << "the running number went on past the stored one";
}

TEST_F(IsoBuhinList, ARouteIsReferredToBetweenItsFirstTwoJointsAPartAtItsInsertionPoint)
{
    // Joints are relative to the insertion point, so the first two lie at x 100 and 1100 and the
    // middle is 600. The third joint, at 2100, has no say.
    const ObjectId pipe = Part(L"RT-001", {}, {100, 0, 0}, {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}});
    const ObjectId elbow = Part(L"RBL-01", {}, {300, 400, 0}, {{0, 0, 0}, {100, 0, 0}});
    Add(pipe);
    Add(elbow);
    ASSERT_EQ(m_list.routes.size(), 1u);
    EXPECT_TRUE(m_list.routes[0]->points.at(0).IsEqualTo({600, 0, 0}));
    ASSERT_EQ(m_list.parts.size(), 1u);
    // The middle of the elbow's joints would be (350, 400), so (300, 400) can come from the
    // insertion point alone.
    EXPECT_TRUE(m_list.parts[0]->points.at(0).IsEqualTo({300, 400, 0}));
}

TEST_F(IsoBuhinList, ProgrammedPartsAreTakenOnlyWhenTheTakeOffAsksAndOtherBlocksNever)
{
    struct Case {
        const char* what;
        const wchar_t* pickup;
        std::size_t parts;
    };
    const Case cases[] = {{"REPORT_PICKUP_R OFF", L"OFF", 1}, {"REPORT_PICKUP_R ON", L"ON", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the drawing and the list start anew for each case, since groups kept from the first
        // case would be counted in the second.
        m_builder.emplace();
        m_list = CBuhinList{};
        m_list.partKeys = {L"S120"};
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"REPORT_PICKUP_R", c.pickup));
        Add(Part(L"RBL-01", {{L"S120", L"50A"}}));
        // Its key of 80A differs from the elbow's 50A, so once taken it opens a second group and
        // shows up in the count.
        Add(Part(L"RBT-01", {{L"S120", L"80A"}, {L"PROG", L"1"}}));
        Add(Part(L"XX-01", {{L"S120", L"50A"}}));  // no part kind
        EXPECT_EQ(m_list.parts.size(), c.parts);
        EXPECT_TRUE(m_list.routes.empty());
        EXPECT_TRUE(m_list.equipment.empty());
    }
}

}  // namespace
