// Floor levels of the project's floor tables and the elevation texts of the duct palette.
#include "tarvo/duct/palette/duct_floor_levels.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "tarvo_fixture.h"

namespace tarvo::testing {
namespace {

// One floor table with the answers expected of it. names and heights run in parallel, row by row,
// and each height is the text the project would hold. levels may also name floors that are not in
// the table.
struct FloorTable {
    const char* what;
    host::StringList names;
    host::StringList heights;
    // Sum of the heights in the rows before the reference row: EL if the table has it, else 1F,
    // else nothing is summed and this is 0.
    double referenceSum;
    std::vector<std::pair<const wchar_t*, double>> levels;
};

// In the first table the rows below EL add up to 3000 and EL itself holds 500, so B1F lies at
// -3000 + 500 = -2500, 1F at 500 and 2F at 500 + 4000 = 4500. The EL row gives 0 rather than its
// own 500, and the unknown 3F gives 0 too.
const FloorTable kTables[] = {
    {"B1F 3000, EL 500, 1F 4000, 2F 3500",
     {L"B1F", L"EL", L"1F", L"2F"},
     {L"3000", L"500", L"4000", L"3500"},
     3000,
     {{L"B1F", -2500}, {L"EL", 0}, {L"1F", 500}, {L"2F", 4500}, {L"3F", 0}}},
    {"1F 4000, 2F 3500 without EL",
     {L"1F", L"2F"},
     {L"4000", L"3500"},
     0,
     {{L"1F", 0}, {L"2F", 4000}}},
    {"B1F 3000, 1F 4000, 2F 3500 without EL",
     {L"B1F", L"1F", L"2F"},
     {L"3000", L"4000", L"3500"},
     3000,
     {{L"B1F", -3000}, {L"1F", 0}, {L"2F", 4000}}},
    {"neither EL nor 1F",
     {L"A", L"B", L"C"},
     {L"1000", L"2000", L"abc"},
     0,
     {{L"A", 0}, {L"B", 1000}, {L"C", 3000}, {L"X", 0}}},
    {"el and \" EL\" are ordinary floors",
     {L"el", L" EL", L"1F", L"2F"},
     {L"1000", L"2000", L"4000", L"3500"},
     3000,
     {{L"el", -3000}, {L" EL", -2000}, {L"1F", 0}, {L"2F", 4000}}},
};

TEST(DuctFloorLevels, EachTableGivesItsReferenceAndLevels)
{
    for (const FloorTable& t : kTables) {
        SCOPED_TRACE(t.what);
        int foundEl = 0;
        std::wstring before = L"x";
        std::wstring after = L"x";
        double referenceSum = 0.0;
        double elValue = 0.0;
        DuctView_FindFloorLevel(L"", t.names, t.heights, foundEl, before, after, referenceSum,
                                elValue);
        EXPECT_DOUBLE_EQ(referenceSum, t.referenceSum);
        // A floor's own height counts only for the floors above it, which is why the "abc" of row
        // C does not disturb C's level of 1000 + 2000.
        for (const auto& [name, level] : t.levels) {
            SCOPED_TRACE(host::ToUtf8(name));
            EXPECT_DOUBLE_EQ(DuctView_GetFloorLevelByName(name, t.names, t.heights), level);
        }
    }
}

TEST(DuctFloorLevels, TheReferenceRowIsReportedWithItsNeighbours)
{
    const FloorTable& t = kTables[0];
    int foundEl = 0;
    std::wstring before;
    std::wstring after;
    double referenceSum = 0.0;
    double elValue = 0.0;
    DuctView_FindFloorLevel(L"unused", t.names, t.heights, foundEl, before, after, referenceSum,
                            elValue);
    // foundEl is handed on to the next call by reference together with the sum and the EL value,
    // so the two calls belong in this order.
    EXPECT_EQ(foundEl, 1);
    EXPECT_EQ(before, L"B1F");
    EXPECT_EQ(after, L"1F");
    EXPECT_DOUBLE_EQ(elValue, 500);
    // Passing the reference row clears the flag.
    EXPECT_DOUBLE_EQ(DuctView_GetLevelAboveReference(L"2F", t.names, t.heights, foundEl, before,
                                                     after, referenceSum, elValue),
                     4500);
    EXPECT_EQ(foundEl, 0);
}

class DuctElevationTextTest : public TarvoTest {};

TEST_F(DuctElevationTextTest, FollowsTheDecimalsSetting)
{
    CDuctView palette;
    struct Case {
        int decimals;
        double floorLevel;
        const wchar_t* height;
        const wchar_t* expected;
    };
    // The text is the height plus the floor level. With two decimals 2750.256 + 500 is rounded to
    // 3250.26, while 2750.9 gets no trailing zero.
    const Case cases[] = {
        {0, 0.0, L"2750.9", L"2750"},  // cut, not rounded
        {2, 0.0, L"2750.9", L"2750.9"},
        {2, 500.0, L"2750.256", L"3250.26"},
        {0, 3500.0, L"abc", L"3500"},  // no number counts as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.expected));
        // The decimals are read from shared options, not from the palette, so each case sets them
        // before asking for the text.
        duct::DuctOptions().realDecimals = c.decimals;
        palette.m_dFloorLevel = c.floorLevel;
        EXPECT_EQ(palette.GetElevationText(c.height), c.expected);
        EXPECT_DOUBLE_EQ(palette.GetFloorLevel(100.0), c.floorLevel + 100.0);
    }
}

}  // namespace
}  // namespace tarvo::testing
