// The height checks of a duct drag against the part it reaches: the level comparison by shape
// and height reference, and in a section drawing the comparison of the plan positions across the
// view direction, with the plan counterpart of a fitting taken away.
#include "tarvo/duct/core/join_level_checks.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Checks two comparisons that answer 1 for a difference and 0 for none. The level comparison takes
// the route's side from the shared duct engine state, which its test fills and resets before and
// after, and the target's side from the arguments. The section comparison works on two linked
// parts: the fixture draws plan and section pieces, joins them by plane links, and the tests make
// the section drawing current before the call, because the same call made in the plan answers 0.
TEST(TargetLevel, WithoutAPaletteTheLevelsOrCentresAreCompared)
{
    duct::ResetDuctEngineState();
    duct::DuctEngineState& engine = duct::DuctEngine();
    // Round against rectangular goes by centres: a target 200 high at 2400 has its centre at 2400
    // + 200 / 2 = 2500, the round route's height. With a rectangular route its own 200 counts,
    // 2500 + 200 / 2 = 2600. Two rectangular ducts compare their levels directly, so the 300
    // changes nothing.
    engine.route.StartHeight = 2500;
    engine.fittingSizeSet.heightB = 200;
    const struct {
        const char* what;
        int routeRectangular;
        int shape;
        double height, level;
        int expected;
    } cases[] = {
        {"two rectangular ducts at one level", 1, 1, 300, 2500, 0},
        {"two rectangular ducts at two levels", 1, 1, 300, 2650, 1},
        {"two round ducts at one level", 0, 0, 0, 2500, 0},
        {"a rectangular target's centre at a round route's level", 0, 1, 200, 2400, 0},
        {"a rectangular target's bottom at a round route's level", 0, 1, 200, 2500, 1},
        {"a round target half the route's height above its bottom", 1, 0, 0, 2600, 0},
        {"a round target at a rectangular route's level", 1, 0, 0, 2500, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine.route.RectangularShape = c.routeRectangular;
        EXPECT_EQ(DuctCore_IsTargetLevelDifferent(host::ObjectId(), c.shape, c.height, c.level),
                  c.expected);
    }
    duct::ResetDuctEngineState();
}

class SectionDirectionTest : public LinkedDrawingsTest {
protected:
    // Two section parts in "A" linked to plan parts at the plan points given; the first plan
    // part is named firstName.
    void Build(double firstX, double secondX, const std::wstring& firstName = L"RT-001")
    {
        const EditLocks locks(*this);
        firstPlan = planParts->Piece(firstName, {firstX, 0, 0}, {firstX, 0, 0}, 2);
        secondPlan = planParts->Piece(L"RT-002", {secondX, 0, 0}, {secondX, 0, 0}, 2);
        // The section pieces have the same ends in each Build, so differing answers can come only
        // from the plan points.
        first = partsA->Piece(L"RT-101", {0, 0, 0}, {100, 0, 0}, 2);
        second = partsA->Piece(L"RT-102", {200, 0, 0}, {300, 0, 0}, 2);
        ASSERT_EQ(KxceComn_SetPlane(firstPlan, first, nullptr, kPlaneLinkApp), 0);
        ASSERT_EQ(KxceComn_SetPlane(secondPlan, second, nullptr, kPlaneLinkApp), 0);
    }

    // Overwritten by each Build, so a looping test checks the pair of its latest call.
    host::ObjectId firstPlan, secondPlan, first, second;
};

TEST_F(SectionDirectionTest, PlanPositionsAcrossTheViewDecideAndSetTheSide)
{
    const struct {
        const char* what;
        double firstX, secondX;
        int expected, side;
    } cases[] = {
        {"decimals only: coaxial", 10.2, 10.9, 0, 7},
        {"the first at the smaller x: for the free direction side 0", 10, 500, 1, 0},
        {"the first at the larger x", 500, 10, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.firstX, c.secondX);
        MakeCurrent(*sectionA);
        // 7 is neither side, so finding it afterwards shows the argument was left alone. That
        // happens for 10.2 and 10.9: both drop to 10, where rounding would give 10 and 11.
        int side = 7;
        EXPECT_EQ(DuctCore_GetSectionDirection(first, second, side), c.expected);
        EXPECT_EQ(side, c.side);
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
        EXPECT_TRUE(host::OpenForRead<host::Entity>(firstPlan)) << "a straight piece stays";
        MakeCurrent(*plan);
    }
    // The ids are still those of the last case, 500 and 10, which answered 1 in the section; only
    // the current drawing has changed.
    int side = 7;
    EXPECT_EQ(DuctCore_GetSectionDirection(first, second, side), 0) << "in the plan";
    EXPECT_EQ(side, 7);
}

TEST_F(SectionDirectionTest, TheFirstPartsPlanFittingIsTakenAway)
{
    Build(10, 500, L"RBL-001");
    MakeCurrent(*sectionA);
    int side = 7;
    // The fitting's position still counts, although the fitting itself is gone after the call.
    EXPECT_EQ(DuctCore_GetSectionDirection(first, second, side), 1);
    EXPECT_FALSE(host::OpenForRead<host::Entity>(firstPlan));
    EXPECT_TRUE(host::OpenForRead<host::Entity>(secondPlan));
    MakeCurrent(*plan);
}

}  // namespace
}  // namespace tarvo::testing
