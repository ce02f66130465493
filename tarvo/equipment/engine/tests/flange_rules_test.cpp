// The rules of a flanged route part: the flange drawing of a view, the flanged pair of connection
// points, and the second flange's view with both flanges' turns.
#include "tarvo/equipment/engine/flange_rules.h"

#include "host/base/encoding.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Views 07 to 12 fold onto 01 to 06 by taking 6 off, so 08 gives 02 and 11 gives 05. Folder and
// extension case don't matter, and the result is always spelled ".dxf" in these cases; a name
// without a view number gives an empty suffix.
TEST(FlangeRules, ViewsOfTheSecondRowShareTheFlangeOfTheFirst)
{
    const struct {
        const wchar_t* part;
        const wchar_t* flange;
    } cases[] = {
        {L"C:\\kx\\経路部品\\GV-08.dxf", L"-02.dxf"}, {L"GV-07.DXF", L"-01.dxf"},
        {L"GV-11.dxf", L"-05.dxf"},                  {L"GV-12.dxf", L"-06.dxf"},
        {L"GV-01.dxf", L"-01.dxf"},                  {L"GV-06.dxf", L"-06.dxf"},
        {L"GV.dxf", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(equipment::FlangeViewSuffix(equipment::PartViewSuffix(c.part)), c.flange)
            << host::ToUtf8(c.part);
}

// The views pair up as 1-2, 3-4 and 5-6, and the second flange takes the other of the pair. Turns
// are not shared by a pair: view 5 has none, while view 6 turns both flanges by 180. Higher views
// are folded first, so 12 counts as 6 and gets 5.
TEST(FlangeRules, TheSecondFlangeTakesThePairedViewAndTheTurnsOfItsView)
{
    const struct {
        int partView, secondView;
        double first, second;
    } cases[] = {
        {1, 2, 0, 180},  {2, 1, 0, 180}, {3, 4, 0, 0},   {4, 3, 0, 0},
        {5, 6, 0, 0},    {6, 5, 180, 180},
        {8, 1, 0, 180},  // view 08 counts as 2
        {12, 5, 180, 180},
    };
    for (const auto& c : cases) {
        const equipment::SecondFlange second = equipment::SecondFlangeFor(c.partView);
        EXPECT_EQ(second.view, c.secondView) << c.partView;
        EXPECT_EQ(second.firstTurn, c.first) << c.partView;
        EXPECT_EQ(second.secondTurn, c.second) << c.partView;
    }
    // Only the view number is replaced; folder and base name stay.
    EXPECT_EQ(equipment::SecondFlangeFile(L"C:\\kx\\索引\\FL10K-02.dxf", 1),
              L"C:\\kx\\索引\\FL10K-01.dxf");
    EXPECT_EQ(equipment::SecondFlangeFile(L"FL10K", 1), L"FL10K") << "no view to replace";
}

// Ends are ordered by the direction from the first point to the second: 0 and 90 are kept, 180 and
// 270 swapped. Among three points the level pair is chosen, and a height difference of 0.05 still
// counts as level.
TEST(FlangeRules, FlangesGoOnTheHorizontalPairLeftEndFirst)
{
    const struct {
        const char* name;
        std::vector<host::Point3d> points;
        host::Point3d a, b;
    } cases[] = {
        {"left to right", {{-100, 0, 0}, {100, 0, 0}}, {-100, 0, 0}, {100, 0, 0}},
        {"right to left swapped", {{100, 0, 0}, {-100, 0, 0}}, {-100, 0, 0}, {100, 0, 0}},
        {"three points: the horizontal pair",
         {{-100, 0, 0}, {0, 150, 0}, {100, 0.05, 0}},
         {-100, 0, 0},
         {100, 0.05, 0}},
        {"three points, right to left",
         {{100, 20, 0}, {100, -200, 0}, {-100, 20, 0}},
         {-100, 20, 0},
         {100, 20, 0}},
        {"straight up (90) kept", {{0, -100, 0}, {0, 100, 0}}, {0, -100, 0}, {0, 100, 0}},
        {"straight down (270) swapped", {{0, 100, 0}, {0, -100, 0}}, {0, -100, 0}, {0, 100, 0}},
    };
    for (const auto& c : cases) {
        const auto ends = equipment::FlangeEndPoints(c.points);
        // Must be fatal, because the lines below dereference the optional.
        ASSERT_TRUE(ends.has_value()) << c.name;
        EXPECT_TRUE(ends->a.IsEqualTo(c.a)) << c.name;
        EXPECT_TRUE(ends->b.IsEqualTo(c.b)) << c.name;
    }
    EXPECT_FALSE(equipment::FlangeEndPoints({{0, 0, 0}}).has_value()) << "one point: no flanges";
}

}  // namespace
}  // namespace tarvo::testing
