// The route-edit search between two parts on the builder's sample run (fan, piece1, elbow,
// piece2, tee, branch in one route group), and the route-edit flags.
#include "tarvo/routeedit/route_search.h"

#include "duct_run_fixture.h"
#include "tarvo/app/process_state.h"
#include "tarvo/routeedit/edit/route_edit_state.h"

#include <gtest/gtest.h>

namespace {

using tarvo::testing::DuctRunTest;

class RouteSearchTest : public DuctRunTest {
protected:
    int Search(host::ObjectId first, host::ObjectId second, const host::Point3d& start)
    {
        path = {run.fan};
        others = {run.fan};
        return RouteEdit_SearchPathBetween(1, 2, 2, first, second, start, 0, path, others, 0, 1);
    }
    host::ObjectIdList path, others;
};

TEST_F(RouteSearchTest, FindsThePathInOrderLeavingAtTheGivenPoint)
{
    struct Case {
        const char* what;
        host::ObjectId first, second;
        host::Point3d start;
        int result;
        host::ObjectIdList path;
    };
    const Case cases[] = {
        {"piece1 to the branch through the elbow and the tee",
         run.piece1,
         run.branch,
         {2000, 0, 0},
         0,
         {run.piece1, run.elbow, run.piece2, run.tee, run.branch}},
        {"the other way",
         run.branch,
         run.piece1,
         {2000, 2200, 0},
         0,
         {run.branch, run.tee, run.piece2, run.elbow, run.piece1}},
        {"leaving at the fan's end the branch is never reached",
         run.piece1,
         run.branch,
         {500, 0, 0},
         -1,
         {}},
        {"a point where nothing joins", run.tee, run.branch, {2200, 2400, 0}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Search(c.first, c.second, c.start), c.result);
        EXPECT_EQ(path, c.path);
        if (c.result != 0) {
            EXPECT_TRUE(others.empty());
        }
    }
}

TEST_F(RouteSearchTest, APartWithoutARouteGroupFindsNothing)
{
    const host::ObjectId loose =
        duct->DuctPiece(L"RT-L01", {9000, 0, 0}, {9500, 0, 0}, 400, 300, 2500);
    EXPECT_EQ(Search(loose, run.branch, {9500, 0, 0}), -1);
    EXPECT_TRUE(path.empty());
}

TEST(RouteEditFlags, AScopedFlagIsClearedOnTheWayOutAndByTheReset)
{
    tarvo::routeedit::RouteEditFlags& flags = tarvo::routeedit::RouteEditFlagValues();
    {
        tarvo::routeedit::ScopedRouteEditFlag twoParts(flags.twoPartSearch);
        EXPECT_TRUE(flags.twoPartSearch);
        EXPECT_FALSE(flags.sizeChangeRework);
    }
    EXPECT_FALSE(flags.twoPartSearch);
    flags.sizeChangeRework = true;
    RouteEditStartValue() = 1;
    tarvo::ResetProcessState();
    EXPECT_FALSE(tarvo::routeedit::RouteEditFlagValues().sizeChangeRework);
    EXPECT_EQ(RouteEditStartValue(), 0);
}

}  // namespace
