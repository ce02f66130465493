// The levels of the project's floors with and without an EL row, and the height and elevation
// fields as the user leaves them.
#include "AddIn/3DBlockMake/floors/floor_levels.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace block3d::test {
namespace {

struct LevelCase {
    const char* what;
    host::StringList names;
    host::StringList heights;
    std::vector<double> levels;  // one per name, in order
};

TEST(FloorLevels, EachFloorLiesItsLowerNeighboursHeightAboveIt)
{
    const LevelCase cases[] = {
        {"without EL, 1F is level 0",
         {L"B1", L"1F", L"2F"},
         {L"4000", L"4500", L"4000"},
         {-4000, 0, 4500}},
        {"with EL, the floor after it lies at the EL height and EL itself at 0",
         {L"B1", L"EL", L"1F", L"2F"},
         {L"4000", L"3000", L"4500", L"4000"},
         {-1000, 0, 3000, 7500}},
        {"without EL and 1F, the first floor is level 0",
         {L"A", L"B"},
         {L"3000", L"abc"},
         {0, 3000}},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(FloorLevel(c.names[i], c.names, c.heights), c.levels[i])
                << host::ToUtf8(c.names[i]);
    }
}

TEST(FloorLevels, AnUnknownFloorAndUnequalListsGiveLevelZero)
{
    const host::StringList names = {L"B1", L"1F", L"2F"};
    EXPECT_EQ(FloorLevel(L"3F", names, {L"4000", L"4500", L"4000"}), 0.0);
    EXPECT_EQ(FloorLevel(L"2F", names, {L"4000", L"4500"}), 0.0);
    EXPECT_EQ(FloorLevel(L"2F", {}, {}), 0.0);
}

TEST(FloorLevels, TheHeightFieldKeepsNumbersAndPutsZeroForAnythingElse)
{
    const struct {
        const wchar_t* typed;
        const wchar_t* kept;
    } cases[] = {
        {L"abc", L"0"},     {L"", L"0"},    {L"-", L"0"},         {L"+x", L"0"},
        {L"-250", L"-250"}, {L"+5", L"+5"}, {L"12abc", L"12abc"}, {L"0", L"0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckedHeightText(c.typed), c.kept) << host::ToUtf8(c.typed);
}

TEST(FloorLevels, ElevationAndHeightFollowEachOtherOverTheFloorLevel)
{
    EXPECT_EQ(ElevationText(L"500", 4500.0), L"5000");
    EXPECT_EQ(ElevationText(L"-250", 0.0), L"-250");
    EXPECT_EQ(ElevationText(L"0.5", 0.0), L"1");  // rounded half away from zero
    EXPECT_EQ(HeightFromElevationText(L"5000", 4500.0), L"500");
    EXPECT_EQ(HeightFromElevationText(L"abc", 4500.0), L"-4500");
}

}  // namespace
}  // namespace block3d::test
