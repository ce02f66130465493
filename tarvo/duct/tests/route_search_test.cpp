// The route network search as the duct batch change runs it between two picks (rework mode, the
// target given, the two-part search switch on) on the builder's sample run (fan, piece1, elbow,
// piece2, tee, branch in one route group), and the route-edit flags.
#include "tarvo/routeedit/rework/route_network_search.h"

#include "duct_run_fixture.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/route_edit_state.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using tarvo::testing::DuctRunTest;

class RouteSearchTest : public DuctRunTest {
protected:
    int Search(host::ObjectId first, host::ObjectId second, const host::Point3d& start)
    {
        path = {run.fan};
        others = {run.fan};
        tarvo::routeedit::ScopedRouteEditFlag searching(
            tarvo::routeedit::RouteEditFlagValues().twoPartSearch);
        return RouteEdit_SearchRoute(1, 2, 2, first, second, start, 0, path, others, 0, 1);
    }
    host::ObjectIdList path, others;
};

// The run goes straight through the tee (its far run port is open) and leaves the branch beside
// it; the fan at its other end is met beside it, never on it. Once the target is passed the walk
// ends at the next elbow.
TEST_F(RouteSearchTest, TheRunComesInOrderFromTheEndBeyondTheStartPoint)
{
    struct Case {
        const char* what;
        host::ObjectId target;
        host::Point3d start;
        host::ObjectIdList path;
        bool fanBeside;
    };
    const Case cases[] = {
        {"leaving towards the elbow, the target off the run",
         run.branch,
         {2000, 0, 0},
         {run.tee, run.piece2, run.elbow, run.piece1},
         true},
        {"leaving towards the fan, the target off the run",
         run.branch,
         {500, 0, 0},
         {run.piece1, run.elbow, run.piece2, run.tee},
         true},
        {"the target passed before the elbow",
         run.piece2,
         {2000, 0, 0},
         {run.tee, run.piece2, run.elbow},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Search(run.piece1, c.target, c.start), 0);
        EXPECT_EQ(path, c.path);
        EXPECT_NE(std::find(others.begin(), others.end(), run.branch), others.end());
        EXPECT_EQ(std::find(others.begin(), others.end(), run.fan) != others.end(), c.fanBeside);
    }
}

TEST_F(RouteSearchTest, ARunEnteredAtTheTeesBranchEndsAtTheTee)
{
    EXPECT_EQ(Search(run.branch, run.piece1, {2000, 2200, 0}), 0);
    EXPECT_EQ(path, (host::ObjectIdList{run.tee, run.branch}));
    EXPECT_NE(std::find(others.begin(), others.end(), run.piece2), others.end());
    EXPECT_EQ(std::find(others.begin(), others.end(), run.fan), others.end());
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
