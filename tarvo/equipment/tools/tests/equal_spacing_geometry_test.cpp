// Where evenly spaced routes go: at an equipment face, around a base piece, between the outermost
// pieces of a run, and the smallest spacing of two pipes from the minimum-pitch table.
#include "tarvo/equipment/tools/equal_spacing_geometry.h"

#include "tarvo/equipment/tools/tests/equipment_tools_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using namespace tarvo::equipment::tools;

TEST(EqualSpacingGeometryTest, RoutesAtAFaceSpreadOverItsLength)
{
    ExpectPointsNear(EqualFaceTargets({0, 0, 5}, {300, 0, 5}, 1), {{150, 0, 0}});
    ExpectPointsNear(EqualFaceTargets({0, 0, 0}, {300, 0, 0}, 3),
                     {{75, 0, 0}, {150, 0, 0}, {225, 0, 0}});
    ExpectPointsNear(EqualFaceTargets({0, 300, 0}, {0, 0, 0}, 2), {{0, 200, 0}, {0, 100, 0}});
    EXPECT_TRUE(EqualFaceTargets({0, 0, 0}, {300, 0, 0}, 0).empty());

    std::vector<host::Point3d> segment{{0, 0, 0}, {10, 0, 0}};
    ExtendSegment(segment);
    ExpectPointsNear(segment, {{-0.1, 0, 0}, {10.1, 0, 0}});
    std::vector<host::Point3d> one{{1, 1, 0}};
    ExtendSegment(one);
    ExpectPointsNear(one, {{1, 1, 0}});
}

TEST(EqualSpacingGeometryTest, PiecesAroundAMiddleBaseAndEvenlyBetweenTheOutermost)
{
    // Five horizontal pieces, the base the third, 300 apart across them.
    const std::vector<host::Point3d> around = SpacedAroundBase({2000, 1000, 0}, 0, 2, 5, 300);
    ExpectPointsNear(around, {{2000, 400, 0}, {2000, 700, 0}, {2000, 1000, 0}, {2000, 1300, 0},
                              {2000, 1600, 0}});
    // Vertical pieces: across them runs along x (90 + 90 taken below 180: 0 degrees).
    ExpectPointsNear(SpacedAroundBase({0, 0, 0}, 90, 1, 3, -200),
                     {{-200, 0, 0}, {0, 0, 0}, {200, 0, 0}});
    // Five pieces, the lowest at 0 and the highest at 1000: steps of 250.
    ExpectPointsNear(EvenlyBetween({500, 0, 0}, {0, 0, 0}, {0, 1000, 0}, 5),
                     {{500, 0, 0}, {500, 250, 0}, {500, 500, 0}, {500, 750, 0}, {500, 1000, 0}});
    EXPECT_TRUE(EvenlyBetween({0, 0, 0}, {0, 0, 0}, {0, 1, 0}, 1).empty());
}

// Header diameters 50, 100 and 150; keys 50 and 100; the plain-line row "D" between them when
// asked.
std::vector<host::StringList> PitchRows(const wchar_t* cell50x100, bool lineRowInside = false)
{
    std::vector<host::StringList> rows = {{L"", L"", L"50", L"100", L"150"}, {L"unused"}};
    rows.push_back({L"50", L"", L"120", cell50x100, L"170"});
    if (lineRowInside)
        rows.push_back({L" d ", L"", L"80", L"90", L"95"});
    rows.push_back({L"100", L"", L"140", L"160", L"210"});
    if (!lineRowInside)
        rows.push_back({L"D", L"", L"80", L"90", L"95"});
    return rows;
}

TEST(EqualSpacingGeometryTest, TheSmallestSpacingTakesTheLargestOfItsThreeTerms)
{
    const SpacingSize a{50, 20, false}, b{100, 25, false};
    EXPECT_DOUBLE_EQ(SmallestSpacing(0, a, b, PitchRows(L"150")), 195) << "150 + 20 + 25";
    EXPECT_DOUBLE_EQ(SmallestSpacing(0, a, b, PitchRows(L"100")), 145) << "either term";
    EXPECT_DOUBLE_EQ(SmallestSpacing(0, b, a, PitchRows(L"150")), 195) << "in either order";
    EXPECT_DOUBLE_EQ(SmallestSpacing(500, a, b, PitchRows(L"150")), 500) << "the least given";
    // A plain line first: the "D" row at the pipe's column, no size of its own.
    EXPECT_DOUBLE_EQ(SmallestSpacing(0, {0, 0, true}, {100, 0, false}, PitchRows(L"150")),
                     std::max(90.0, 50.0 + 25));
    // Above every header: the last column; above every key: the largest key's row, even with
    // the line row not last.
    const SpacingSize huge{300, 0, false};
    EXPECT_DOUBLE_EQ(SmallestSpacing(0, huge, huge, PitchRows(L"150", true)), 325)
        << "300 + 25 beats the cell";
    EXPECT_DOUBLE_EQ(SmallestSpacing(0, {200, 0, false}, {140, 0, false}, PitchRows(L"150", true)),
                     210) << "the row of key 100, column 150";
    EXPECT_DOUBLE_EQ(SmallestSpacing(0, a, b, {}), 145) << "no table: the diameters alone";
}

}  // namespace
}  // namespace tarvo::testing
