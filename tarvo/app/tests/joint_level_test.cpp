// The level change at a route joint: what it decides, and that without the add-in interface's
// route search nothing is marked or sent.
#include "tarvo/app/shared/joint_level.h"

#include "route_drawing_fixture.h"

#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using host::Point3d;

class JointLevelTest : public RouteDrawingTest {
protected:
    // J at (0, y) between P1 on the left and P2 on the right.
    void Build(const wchar_t* j, const wchar_t* p1, const wchar_t* p2, double y = 0)
    {
        joint = builder->PartAt(L"RBL-J", {0, y, 0}, {{0, y, 0}, {10, y, 0}}, 1,
                                {{L"S401", j}});
        piece1 = builder->Piece(L"RT-1", {-100, y, 0}, {0, y, 0}, 1, {{L"S401", p1}});
        piece2 = builder->Piece(L"RT-2", {10, y, 0}, {110, y, 0}, 1, {{L"S401", p2}});
    }
    host::ObjectId joint, piece1, piece2;
};

TEST_F(JointLevelTest, ThreeDifferentLevelsChangeTheRouteFromTheJointToP1sLevel)
{
    Build(L"2500", L"2800", L"3000");
    const auto plan = PlanJointLevel(joint, piece1, piece2, {});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->start, joint);
    EXPECT_TRUE(plan->stop.IsNull());
    EXPECT_DOUBLE_EQ(plan->level, 2800);
}

TEST_F(JointLevelTest, OneFilteredRootAtP1StartsThereAndStopsAtP2)
{
    struct Case {
        const char* what;
        bool excluded;  // the joint, the one route symbol beside P1, is among the excluded ids
        bool decided;
    };
    const Case cases[] = {
        {"the joint is the one root at P1", false, true},
        {"the root excluded: nothing decided", true, false},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(L"2500", L"2500", L"3000", y += 1000);
        builder->Group(L"*", {piece1, joint, piece2});
        const host::ObjectIdList excluded =
            c.excluded ? host::ObjectIdList{joint} : host::ObjectIdList{};
        const auto plan = PlanJointLevel(joint, piece1, piece2, excluded);
        ASSERT_EQ(plan.has_value(), c.decided);
        if (!plan)
            continue;
        // The root's level 2500 equals P1's, so P2's 3000 is applied.
        EXPECT_EQ(plan->start, piece1);
        EXPECT_EQ(plan->stop, piece2);
        EXPECT_DOUBLE_EQ(plan->level, 3000);
    }
}

TEST_F(JointLevelTest, OtherCountsAndAMissingSearchChangeNothing)
{
    Build(L"2500", L"2800", L"3000");
    for (const host::ObjectIdList& parts :
         {host::ObjectIdList{joint, piece1}, host::ObjectIdList{joint, piece1, piece2, piece2},
          host::ObjectIdList{joint, piece1, piece2}}) {
        SCOPED_TRACE(parts.size());
        KxceComn_ChangeJointLevel(parts, {});
        EXPECT_FALSE(hostutil::HasXData(joint, L"ELCHANGE"));
        EXPECT_FALSE(doc->HasPendingStrings());
    }
}

}  // namespace
}  // namespace tarvo::testing
