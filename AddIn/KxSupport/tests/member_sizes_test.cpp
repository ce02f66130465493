// Profile sizes, duct clearances and member shifts, with styles of known sections in a new
// document's drawing.
#include "AddIn/KxSupport/members/member_sizes.h"

#include "AddIn/KxSupport/geom/plan_geometry.h"

#include "host/db/aec_member_styles.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

namespace {

using namespace kxsupport;

class MemberSizes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host::DocumentManager::Get().New());
        AddStyle(L"L50x60", 50.0, 60.0);
        AddStyle(L"C100x40", 100.0, 40.0);
        AddStyle(L"RB12", 12.0, 12.0);
        MemberSet set;
        set.members = {L"RB12", L"L50x60", L"", L"C100x40", L"L50x60"};
        m_definition.memberSets.push_back(set);
        m_definition.routeWidth = 400.0;
        for (const auto& [name, value] : {std::pair{L"CA", L"30"},
                                          {L"CB", L"20"},
                                          {L"CC", L"-5"},
                                          {L"CE", L"7"},
                                          {L"L", L"300"},
                                          {L"N", L"11"},
                                          {L"K", L"2"}})
            m_definition.parameters.push_back({.name = name, .value = value});
    }
    void TearDown() override { host::DocumentManager::Get().CloseAll(); }

    static void AddStyle(const wchar_t* name, double width, double depth)
    {
        auto id = host::EnsureAecMemberStyle(*host::WorkingDatabase(), name);
        ASSERT_TRUE(id);
        auto style = host::OpenForWrite<host::AecMemberStyle>(*id);
        ASSERT_EQ(style->SetSection(width, depth), host::Status::Ok);
    }
    static MemberSpec Spec(const wchar_t* role, const wchar_t* right = L"",
                           const wchar_t* left = L"")
    {
        MemberSpec spec;
        spec.role = role;
        spec.rightMember = right;
        spec.leftMember = left;
        return spec;
    }

    SupportDefinition m_definition;
};

TEST_F(MemberSizes, ExtentsComeFromTheDrawingsStyleOnly)
{
    double width = -1.0;
    double height = -1.0;
    ASSERT_TRUE(ProfileExtents(L"C100x40", width, height));
    EXPECT_EQ(width, 100.0);
    EXPECT_EQ(height, 40.0);
    EXPECT_FALSE(ProfileExtents(L"φ12", width, height));
    EXPECT_EQ(width, 0.0);
    EXPECT_EQ(height, 0.0);
}

TEST_F(MemberSizes, TheTurnOfTheSideChoosesWidthOrHeight)
{
    const struct {
        double turn;
        int side;
        bool swap;
        const wchar_t* factor;
        double size;
    } cases[] = {{90.0, 1, false, L"", 50.0},    {0.0, 1, false, L"", 60.0},
                 {270.0, 1, true, L"", 60.0},    {180.0, 1, true, L"", 50.0},
                 {0.0, 1, false, L" K ", 120.0}, {135.0, 2, false, L"", 100.0}};
    for (const auto& c : cases) {
        MemberSpec spec = Spec(L"主材", L"", L"副材");
        spec.rightRotation = c.side == 1 ? c.turn : 0.0;
        spec.leftRotation = c.side == 2 ? c.turn : 0.0;
        EXPECT_EQ(ProfileSize(m_definition, spec, c.factor, c.side, c.swap), c.size)
            << c.turn << " side " << c.side;
    }
    EXPECT_EQ(ProfileSize(m_definition, Spec(L""), L"", 1, false), 0.0) << "no member";
    EXPECT_EQ(ProfileSize(m_definition, Spec(L"流し材"), L"", 1, false), 0.0) << "no style";
}

TEST_F(MemberSizes, ClearancesFollowTheModeAndTheMembersAround)
{
    // W/2 = 200, CA 30, CB 20, |CC| 5, CE 7, L 300, N 11; L50x60 measures 60, C100x40 40.
    const struct {
        const wchar_t* name;
        int mode;
        MemberSpec spec;
        MemberSpec side;
        double first;
        double second;
    } cases[] = {
        {L"mode 3, the left member a hanging rod", 3, Spec(L"", L"", L"吊り棒"), Spec(L""), 220.0,
         230.0},
        {L"mode 1, no main member at the sides", 1, Spec(L"主材"), Spec(L"吊り棒"), 227.0, 237.0},
        {L"mode 1, main members at the sides", 1, Spec(L"主材"), Spec(L"", L"主材", L"副材"), 245.0,
         265.0},
        {L"mode 4 measures the spec's own sides", 4, Spec(L"副材"), Spec(L""), 260.0, 270.0},
        {L"mode 3 with both sides", 3, Spec(L"副材"), Spec(L""), 240.0, 250.0},
        {L"other mode, nothing framed", 0, Spec(L"副材"), Spec(L""), 215.0, 225.0},
        {L"other mode, a main member framed", 0, Spec(L"主材"), Spec(L"", L"主材"),
         200.0 + 5 + 30 + 60, 200.0 + 0 + 20 + 0},
    };
    for (const auto& c : cases) {
        SupportDefinition definition = m_definition;
        definition.specs[kSideSpec] = c.side;
        double first = -1.0;
        double second = -1.0;
        ASSERT_TRUE(HangerClearances({}, definition, c.spec, {}, first, second, c.mode))
            << host::ToUtf8(c.name);
        EXPECT_EQ(first, c.first) << host::ToUtf8(c.name);
        EXPECT_EQ(second, c.second) << host::ToUtf8(c.name);
    }
}

TEST_F(MemberSizes, AWallSupportWithoutItsRouteEndsRefusesAtHalfTheWidth)
{
    m_definition.direction = 2;
    double first = -1.0;
    double second = -1.0;
    EXPECT_FALSE(HangerClearances({}, m_definition, Spec(L"主材"), {}, first, second, 2));
    EXPECT_EQ(first, 200.0);
    EXPECT_EQ(second, 200.0);
}

TEST_F(MemberSizes, ShiftsMoveInThePlanByHalfTheSizes)
{
    host::Point3d point{10, 0, 500};
    ASSERT_TRUE(ShiftHalfWidth(point, false, 0.0, -200.0));
    EXPECT_NEAR(point.x, 110.0, 1e-9);
    EXPECT_EQ(point.z, 0.0);
    host::Point3d kept{1, 2, 3};
    ASSERT_TRUE(ShiftHalfWidth(kept, true, 0.0, 0.0));
    EXPECT_EQ(kept.z, 3.0) << "a zero width leaves the point";
    ASSERT_TRUE(ShiftHalfWidth(point, true, 0.0, 20.0));
    EXPECT_NEAR(point.x, 100.0, 1e-9);

    // The lower spec's main member is the first met: its width (swap set) 50; the spec's
    // secondary member on its left, side 0, is 100 wide.
    m_definition.specs[kLowerSpec] = Spec(L"", L"", L"主材");
    m_definition.specs[kUpperSpec] = Spec(L"主材");
    host::Point3d moved{0, 0, 0};
    ASSERT_TRUE(ShiftByMembers(moved, false, kPi / 2.0, m_definition, Spec(L"", L"", L"副材"), 0));
    EXPECT_NEAR(moved.y, 75.0, 1e-9);
    moved = {0, 0, 9};
    ASSERT_TRUE(ShiftByMembers(moved, true, 0.0, m_definition, Spec(L"吊り棒"), 0));
    EXPECT_NEAR(moved.x, -25.0, 1e-9);
    EXPECT_EQ(moved.z, 0.0);
}

}  // namespace
