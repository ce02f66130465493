// The walk of a catch-basin section over the selected parts: one pipe, the first of two, the
// straightest of three by the start basin's rotation, straight on at a side branch, a branch to
// no selected basin only when nothing else is left, and the walk's ends.
#include "tarvo/routeedit/section/basin_route_walk.h"

#include "tarvo/routeedit/section/tests/basin_route_fixture.h"

#include <gtest/gtest.h>

#include <map>

namespace tarvo::testing {
namespace {

// Each test draws basins and pipes once, files their ids in a shared map under short keys, and
// then runs the walk over several subsets of them. The cases of a test therefore differ only in
// which parts are candidates and in what order, never in the drawing. Keys are turned into ids
// before the walk and back into keys after it, so a failure prints readable part names. The angle
// test at the end needs no drawing.
class BasinRouteWalkTest : public BasinRouteTest {
protected:
    // The walk's parts by their names in the map.
    std::vector<std::string> Walk(const std::string& start, const std::vector<std::string>& among)
    {
        host::ObjectIdList candidates;
        // at() throws on a key the test never filled, where operator[] would quietly add an empty
        // id.
        for (const std::string& name : among)
            candidates.push_back(parts.at(name));
        host::ObjectIdList ordered;
        // The start basin is also among the candidates in every case, yet the expected walks list
        // it once, at the front.
        WalkBasinRoute(parts.at(start), candidates, ordered);
        std::vector<std::string> names;
        // The outer loop runs over the result, so the names keep the walk's order and not the
        // map's alphabetical one.
        for (const host::ObjectId id : ordered)
            for (const auto& [name, part] : parts)
                if (part == id)
                    names.push_back(name);
        return names;
    }
    std::map<std::string, host::ObjectId> parts;
};

TEST_F(BasinRouteWalkTest, AStartBasinFollowsItsPipesOneBasinAfterTheOther)
{
    parts["B0"] = Basin(L"1号桝", {0, 0, 0});
    parts["B1"] = Basin(L"2号桝", {5000, 0, 0});
    parts["B2"] = Basin(L"3号桝", {10000, 0, 0});
    // Pipe ends coincide with the basins' insertion points, where the fixture puts their
    // connection points; move both together.
    parts["P1"] = Pipe({0, 0, 0}, {5000, 0, 0});
    parts["P2"] = Pipe({5000, 0, 0}, {10000, 0, 0});
    struct Case {
        const char* name;
        std::vector<std::string> among;
        std::vector<std::string> walk;
    };
    // In the last case P2 still touches B2 in the drawing, but B2 is no candidate, so the walk
    // must stop at the pipe.
    const Case cases[] = {
        {"the whole run", {"B0", "P1", "B1", "P2", "B2"}, {"B0", "P1", "B1", "P2", "B2"}},
        {"the selection's order does not matter", {"P2", "B2", "B1", "P1", "B0"},
         {"B0", "P1", "B1", "P2", "B2"}},
        {"only the start basin", {"B0"}, {"B0"}},
        {"a run whose last part is a pipe", {"B0", "P1", "B1", "P2"}, {"B0", "P1", "B1", "P2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Walk("B0", c.among), c.walk);
    }
}

TEST_F(BasinRouteWalkTest, AtTheStartTwoPipesGiveTheFirstAndThreeTheStraightest)
{
    parts["B0"] = Basin(L"1号桝", {0, 0, 0}, L"0", 90.0);  // turned to +y
    parts["E"] = Basin(L"東", {5000, 0, 0});
    parts["N"] = Basin(L"北", {0, 5000, 0});
    parts["W"] = Basin(L"西", {-5000, 0, 0});
    parts["PE"] = Pipe({0, 0, 0}, {5000, 0, 0});
    parts["PN"] = Pipe({0, 0, 0}, {0, 5000, 0});
    parts["PW"] = Pipe({0, 0, 0}, {-5000, 0, 0});
    struct Case {
        const char* name;
        std::vector<std::string> among;
        std::vector<std::string> walk;
    };
    // With PW and PE both 90 degrees off the start's rotation, list order decides. With three, PN
    // at 0 degrees off wins although it is listed last.
    const Case cases[] = {
        {"one pipe", {"B0", "PE", "E"}, {"B0", "PE", "E"}},
        {"two pipes: the first found", {"B0", "PW", "W", "PE", "E"}, {"B0", "PW", "W"}},
        {"three pipes: the one along the rotation", {"B0", "PE", "E", "PW", "W", "PN", "N"},
         {"B0", "PN", "N"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Walk("B0", c.among), c.walk);
    }
}

TEST_F(BasinRouteWalkTest, AtASideBranchTheWalkKeepsStraightOn)
{
    parts["B0"] = Basin(L"1号桝", {0, 0, 0});
    parts["B1"] = Basin(L"2号桝", {5000, 0, 0});
    parts["B2"] = Basin(L"3号桝", {10000, 0, 0});
    parts["S"] = Basin(L"枝", {5000, 4000, 0});
    parts["P1"] = Pipe({0, 0, 0}, {5000, 0, 0});
    parts["P2"] = Pipe({5000, 0, 0}, {10000, 0, 0});
    parts["PS"] = Pipe({5000, 0, 0}, {5000, 4000, 0});
    struct Case {
        const char* name;
        std::vector<std::string> among;
        std::vector<std::string> walk;
    };
    // The walk reaches B1 heading +x, so P2 deviates by 0 degrees and PS by 90. PS is listed
    // before P2 in the first and last cases, so order alone would give the wrong branch.
    const Case cases[] = {
        {"both branches lead to a basin", {"B0", "P1", "B1", "PS", "S", "P2", "B2"},
         {"B0", "P1", "B1", "P2", "B2"}},
        {"only the side branch leads to one", {"B0", "P1", "B1", "P2", "PS", "S"},
         {"B0", "P1", "B1", "PS", "S"}},
        {"neither does: the straightest, and the walk ends", {"B0", "P1", "B1", "PS", "P2"},
         {"B0", "P1", "B1", "P2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Walk("B0", c.among), c.walk);
    }
}

TEST(BasinAngleTest, TheAngleBetweenTwoDirectionsIsAtMostHalfATurn)
{
    struct Case {
        double a, b, angle;
    };
    // 350 and 10 differ by 340, and the short way round is 360 - 340 = 20. 720 and 45 differ by
    // 675, which is 315 after one full turn, hence 45.
    const Case cases[] = {{0, 90, 90}, {350, 10, 20}, {-90, 90, 180}, {720, 45, 45}, {30, 30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        EXPECT_DOUBLE_EQ(AngleBetween(c.a, c.b), c.angle);
    }
}

}  // namespace
}  // namespace tarvo::testing
