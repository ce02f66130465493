// The box-route palette's values without a window: its fixed lists, the kind paths, the .pro
// row, the pit drawing of a pit size table (never outside the pits folder) and the pit's
// connection descriptor.
#include "tarvo/rack/box/box_palette_values.h"
#include "tarvo/rack/box/box_view_ids.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::rack::box {
namespace {

// Checks the palette's value functions with literal inputs; the tests share no state and can run
// in any order. Names become a kind folder and the file paths below it, and a slope's list
// position becomes a ratio that moves a level along a route. Other tests cover pit descriptors,
// inverts, angles, height notes and the choice of parts and controls. Many cases pin what happens
// at the edges: refused names, short rows, halves in rounding and positions outside the list.
TEST(BoxPaletteValuesTest, TheSlopeListHasTheCustomersFurtherSlopesOnlyForThatCustomer)
{
    const host::StringList plain = BoxSlopes(L"");
    EXPECT_EQ(plain, (host::StringList{L"0", L"1/1", L"1/50", L"1/75", L"1/100", L"1/150",
                                       L"1/200"}));
    EXPECT_EQ(BoxSlopes(L"RVM"), plain);
    // The six further slopes come after the seven plain ones, so positions 0 to 6 mean the same
    // for either list. Position 12, "1/200+", is the one BoxSlopeRatio turns into 0.005.
    const host::StringList customer = BoxSlopes(kPlusSlopeCustomer);
    ASSERT_EQ(customer.size(), 13u);
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), customer.begin()));
    EXPECT_EQ(customer.back(), L"1/200+");
    const host::StringList levels = BoxLevels();
    ASSERT_EQ(levels.size(), 24u);
    EXPECT_EQ(levels[2], L"-350");
    EXPECT_EQ(levels.back(), L"-2000");
}

TEST(BoxPaletteValuesTest, KindPathsNeedPlainNames)
{
    EXPECT_EQ(BoxKindFolder(L"C:\\kx\\Parts", L"雨水", L"雨水桝"), L"C:\\kx\\Parts\\経路\\桝\\雨水\\雨水桝");
    EXPECT_EQ(BoxKindTablePath(L"C:\\p\\雨水\\雨水桝"), L"C:\\p\\雨水\\雨水桝\\雨水桝.csv");
    EXPECT_EQ(BoxProductPath(L"C:\\p\\雨水\\雨水桝"), L"C:\\p\\雨水\\雨水桝\\雨水桝.pro");
    // Each pair has one name that is no plain folder name: a step upwards, a separator inside, an
    // empty name, a drive. The refusal is an empty path, as it is for an empty parts folder.
    for (const auto& [division, use] : {std::pair{L"..", L"a"}, std::pair{L"a", L"b\\c"},
                                        std::pair{L"", L"a"}, std::pair{L"C:", L"a"}})
        EXPECT_EQ(BoxKindFolder(L"C:\\kx\\Parts", division, use), L"") << division << L"|" << use;
    EXPECT_EQ(BoxKindFolder(L"", L"雨水", L"雨水桝"), L"");
}

TEST(BoxPaletteValuesTest, TheProductRowAndItsUseColumn)
{
    const auto product = BoxProductOf({L"雨水桝", L"13", L"CONTINUOUS", L"角", L""});
    ASSERT_TRUE(product);
    EXPECT_EQ(product->name, L"雨水桝");
    EXPECT_EQ(product->lineWeight, L"13");
    EXPECT_EQ(product->lineType, L"CONTINUOUS");
    EXPECT_EQ(product->shape, L"角");
    // A row may stop early and its absent columns read as empty; only a row without any field
    // gives no product.
    const auto shortRow = BoxProductOf({L"X"});
    ASSERT_TRUE(shortRow);
    EXPECT_EQ(shortRow->shape, L"");
    EXPECT_FALSE(BoxProductOf({}));
    // Short text is padded with blanks to four characters, longer text is not cut, and text
    // starting with a percent sign shows as nothing.
    EXPECT_EQ(UseColumnText(L"AB"), L"AB  ");
    EXPECT_EQ(UseColumnText(L"雨水桝です"), L"雨水桝です");
    EXPECT_EQ(UseColumnText(L"%hidden"), L"");
}

TEST(BoxPaletteValuesTest, KindTableValues)
{
    const host::StringList fields{L"雨水桝", L"雨水", L"S501", L"P01", L"0", L"S401", L"-"};
    // The value is the field right after its code: S501 at index 2 gives P01 at index 3. A dash
    // and an absent code both give empty text, so a caller cannot tell them apart.
    EXPECT_EQ(KindTableValue(fields, L"S501"), L"P01");
    EXPECT_EQ(KindTableValue(fields, L"S401"), L"") << "a dash is no value";
    EXPECT_EQ(KindTableValue(fields, L"S999"), L"");
}

TEST(BoxPaletteValuesTest, ThePitDrawingStaysInThePitsFolder)
{
    EXPECT_EQ(PitDrawingOf(L"角桝300W", L"C:\\pits\\"), L"C:\\pits\\角桝300W-01.dxf");
    EXPECT_EQ(PitDrawingOf(L"角桝300S", L"C:\\pits"), L"C:\\pits\\角桝300S-01.dxf");
    // A subfolder is allowed in a drawing name as long as the path stays below the pits folder.
    EXPECT_EQ(PitDrawingOf(L"sub\\角桝", L"C:\\pits\\"), L"C:\\pits\\sub\\角桝-01.dxf");
    // The third name enters a folder first but climbs two levels, so it would still end above the
    // pits folder.
    for (const wchar_t* bad : {L"", L"..\\x", L"a\\..\\..\\x", L"\\x", L"C:x", L"a\\\\b"})
        EXPECT_FALSE(PitDrawingOf(bad, L"C:\\pits\\")) << bad;
    EXPECT_EQ(PitSizeTablePath(L"C:\\pits\\", L"角", L"300x300"), L"C:\\pits\\角300x300.csv");
    EXPECT_EQ(PitSizeTablePath(L"C:\\pits\\", L"..", L"300"), L"");
    // Shape and size together form one file name, so a separator is refused here although a
    // drawing name may hold one.
    EXPECT_EQ(PitSizeTablePath(L"C:\\pits\\", L"角", L"a\\b"), L"");
}

TEST(BoxPaletteValuesTest, OnlyAPDescriptorHandsItsRouteOver)
{
    const auto full = ParsePitDescriptor(L"P,角,雨水,雨水桝,VU,100");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->shape, L"角");
    EXPECT_EQ(full->division, L"雨水");
    EXPECT_EQ(full->use, L"雨水桝");
    EXPECT_EQ(full->material, L"VU");
    EXPECT_EQ(full->diameter, L"100");
    // An empty field keeps its place and missing ones at the end read as empty, so 汚水 is still the
    // division.
    const auto partial = ParsePitDescriptor(L"P,,汚水");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->shape, L"");
    EXPECT_EQ(partial->division, L"汚水");
    EXPECT_EQ(partial->diameter, L"");
    // The first field must be exactly a capital P; a longer word or a small p gives no descriptor.
    for (const wchar_t* other : {L"Q,角,雨水", L"PP,角", L"", L"p,角"})
        EXPECT_FALSE(ParsePitDescriptor(other)) << other;
    EXPECT_EQ(PitSizeText(300, 300), L"300x300");
    // A second size of 0 marks a round pit, written with its diameter alone.
    EXPECT_EQ(PitSizeText(300, 0), L"300φ");
}

TEST(BoxPaletteValuesTest, SlopePositionsGiveTheirRatiosAndLevelsFollowThem)
{
    struct Case {
        int position;
        double ratio;
    };
    // Positions 1 to 6 fall and those from 7 to 12 rise: 4 is 1/100 down, 10 the same slope up.
    // Positions beyond either end count as level.
    const Case cases[] = {{0, 0.0},          {1, -1.0},         {2, -0.02},  {3, -1.0 / 75},
                          {4, -0.01},        {5, -1.0 / 150},   {6, -0.005}, {7, 1.0},
                          {8, 0.02},         {10, 0.01},        {12, 0.005}, {13, 0.0},
                          {-1, 0.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(BoxSlopeRatio(c.position), c.ratio) << c.position;
    // 1234 at 1/100 lowers the level by 12.34, rounded half away from zero.
    EXPECT_EQ(AdvanceBoxLevel(-350, 1234, -0.01), -362);
    EXPECT_EQ(AdvanceBoxLevel(-350, -1234, -0.01), -362) << "the length counts unsigned";
    EXPECT_EQ(AdvanceBoxLevel(-350, 1250, -0.01), -363) << "a half goes away from zero";
    // The new level is rounded, not the change: rounding 12.5 to 13 first would give -337.
    EXPECT_EQ(AdvanceBoxLevel(-350, 1250, 0.01), -338) << "-337.5, away from zero as well";
    EXPECT_EQ(AdvanceBoxLevel(0, 1250, 0.01), 13);
    EXPECT_EQ(AdvanceBoxLevel(-350, 99999, 0.0), -350);
}

TEST(BoxPaletteValuesTest, InvertsAndAllowanceFollowTheReferenceAndTheCustomer)
{
    EXPECT_EQ(BoxInvertOf(-300, L"BOP", 114), -300);
    // The level is taken at the pipe's centre, so half the diameter comes off: -300 - 57. For TOP
    // it is the whole diameter, -300 - 114.
    EXPECT_EQ(BoxInvertOf(-300, L"COP", 114), -357);
    EXPECT_EQ(BoxInvertOf(-300, L"COP", 115), -357) << "the integer half";
    EXPECT_EQ(BoxInvertOf(-300, L"TOP", 114), -414);
    // Without the special customer the setting's 40 is ignored; with that customer it counts, and
    // 170 stands in when it is empty.
    EXPECT_EQ(BoxLevelAllowance(L"", L"40"), 150);
    EXPECT_EQ(BoxLevelAllowance(kPlusSlopeCustomer, L"40"), 40);
    EXPECT_EQ(BoxLevelAllowance(kPlusSlopeCustomer, L""), 170);
}

TEST(BoxPaletteValuesTest, TheAngleALocatedPartGivesByItsType)
{
    // Four different values, so each result shows which field it came from.
    BoxLocatedAngles angles;
    angles.rotation = 30.0;
    angles.pipeDirection = 90.0;
    angles.routeAngle = 45.0;
    angles.segmentDirection = -60.0;
    EXPECT_DOUBLE_EQ(BoxLocatedPartAngle(0, angles), 30.0);
    EXPECT_DOUBLE_EQ(BoxLocatedPartAngle(1, angles), 90.0);
    EXPECT_DOUBLE_EQ(BoxLocatedPartAngle(7, angles), 45.0);
    // Another kind of part: the direction of the segment being drawn, else the route angle.
    EXPECT_DOUBLE_EQ(BoxLocatedPartAngle(12, angles), -60.0);
    EXPECT_DOUBLE_EQ(BoxLocatedPartAngle(-1, angles), -60.0);
    angles.segmentDirection.reset();
    EXPECT_DOUBLE_EQ(BoxLocatedPartAngle(12, angles), 45.0);
    // Rounded to a tenth, 89.96 is 90.0, and the zero decimal is not written.
    EXPECT_EQ(BoxAngleText(89.96), L"90");
    EXPECT_EQ(BoxAngleText(12.34), L"12.3");
}

TEST(BoxPaletteValuesTest, APickedLinesDirectionToATenthOfADegree)
{
    struct Case {
        double x0, y0, x1, y1;
        double angle;
    };
    // Angles run from 0 up to but not including 360. A fall of 1 in 1000 is 359.94 and gives
    // 359.9; 1 in 100000 would round to 360.0 and becomes 0.
    const Case cases[] = {
        {0, 0, 100, 0, 0.0},       {0, 0, 0, 100, 90.0},     {100, 0, 0, 0, 180.0},
        {0, 100, 0, 0, 270.0},     {0, 0, 100, 100, 45.0},   {0, 0, 1000, 123, 7.0},
        {0, 0, 1000, 126, 7.2},    {0, 0, 1000, -1, 359.9},  {0, 0, 100000, -1, 0.0},
        {5, 5, 5 - 1000, 5 + 577.35, 150.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_NEAR(BoxPickedLineAngle(c.x0, c.y0, c.x1, c.y1), c.angle, 1e-9);
    }
}

TEST(BoxPaletteValuesTest, TheHeightNoteFollowsTheFixedReference)
{
    struct Case {
        int centre;
        int reference;
        std::wstring note;
    };
    // Half the diameter of 114 is 57: reference 2 takes it off the centre, 3 adds it, and the
    // others shown leave the centre as it is. Heights above zero get a plus sign and zero is
    // written ±0.
    const Case cases[] = {
        {-243, 0, L"-243"},  {-243, 1, L"-243"}, {-243, 2, L"-300"},
        {-243, 3, L"-186"},  {57, 2, L"±0"},     {100, 3, L"+157"},
        {-243, 4, L"-243"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(BoxNoteHeightText(c.centre, c.reference, 114.0), c.note);
    }
}

TEST(BoxPaletteValuesTest, TheLocateFilterTakesKindZeroPipesAndVerticalPipes)
{
    // Kind "0" is taken whatever the second value, even -1; kind "1" needs 1 or 7 there. A part
    // without a kind is refused.
    EXPECT_TRUE(BoxLocateTakes(L"0", 0));
    EXPECT_TRUE(BoxLocateTakes(L"0", -1));
    EXPECT_TRUE(BoxLocateTakes(L"1", 1));
    EXPECT_TRUE(BoxLocateTakes(L"1", 7));
    EXPECT_FALSE(BoxLocateTakes(L"1", 2));
    EXPECT_FALSE(BoxLocateTakes(L"1", 0));
    EXPECT_FALSE(BoxLocateTakes(L"2", 1));
    EXPECT_FALSE(BoxLocateTakes(std::nullopt, 0));
}

TEST(BoxPaletteValuesTest, OnlyTheListsThePreviewsAreMadeFromRebuildThem)
{
    struct Case {
        int id;
        bool rebuilds;
    };
    namespace ids = view_ids;
    // The last row is an id that belongs to none of the lists and must not cause a rebuild.
    const Case cases[] = {
        {ids::kDivisionList, true},   {ids::kUseList, true},         {ids::kShapeList, true},
        {ids::kDiameterList, true},   {ids::kMaterialList, true},    {ids::kPitSizeList, true},
        {ids::kSlopeList, false},     {ids::kLevelList, false},      {ids::kReferenceList, false},
        {ids::kRouteAngle, false},    {ids::kLineSwitch, false},     {0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangesBoxPreview(c.id), c.rebuilds) << c.id;
}

}  // namespace
}  // namespace tarvo::rack::box
