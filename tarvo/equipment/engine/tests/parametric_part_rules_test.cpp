// The rules of parametric parts placed from the palette: where a part's parameter table lies and
// which names are refused, the values its model's row gives, which parts are towers and what each
// of a tower's three blocks is drawn with and how high it stands, and where an air terminal's
// arrows go.
#include "tarvo/equipment/engine/air_terminal_arrows.h"
#include "tarvo/equipment/engine/part_parameter_rows.h"
#include "tarvo/equipment/engine/tower_parts.h"

#include "kxcomn/data/settings.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvo::testing {
namespace {

using equipment::TowerPiece;

class ParametricPartFilesTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // The tables these tests write divide their fields with "|", so the separator must be set
        // before the first one is read.
        UseSettingsText("区切り記号=|");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
    void TearDown() override
    {
        // The ini path outlives the fixture, so it is cleared to keep later tests off this test's
        // settings.
        KxComn_SetIniFile(L"");
        TarvoTest::TearDown();
    }
    // Writes a file below the standard-parts folder (C:\kx\Parts).
    void WritePartsFile(const char* relative, const std::string& text) const
    {
        WriteBytes(Installation() / "Parts" / fs::u8path(relative), text);
    }
};

TEST(ParametricPartRules, ParameterTablePathStaysInTheParameterFolder)
{
    // An empty result means the name is refused. "塔\TW" may go down into a subfolder, but
    // "a\..\..\x" goes down one folder and up two, which would end beside Paramcsv instead of
    // inside it.
    const struct {
        const wchar_t* folder;
        const wchar_t* setName;
        const wchar_t* path;
    } cases[] = {
        {L"C:\\kx\\Parts", L"TW", L"C:\\kx\\Parts\\Paramcsv\\TW.csv"},
        {L"C:\\kx\\Parts\\", L"VP-1", L"C:\\kx\\Parts\\Paramcsv\\VP-1.csv"},
        {L"C:\\kx\\Parts", L"塔\\TW", L"C:\\kx\\Parts\\Paramcsv\\塔\\TW.csv"},
        {L"C:\\kx\\Parts", L"..\\x", L""},
        {L"C:\\kx\\Parts", L"a\\..\\..\\x", L""},
        {L"C:\\kx\\Parts", L"C:\\x", L""},
        {L"C:\\kx\\Parts", L"\\x", L""},
        {L"C:\\kx\\Parts", L"//server/x", L""},
        {L"C:\\kx\\Parts", L"", L""},
        {L"", L"TW", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(equipment::ParameterTablePath(c.folder, c.setName), c.path)
            << host::ToUtf8(c.setName);
}

TEST_F(ParametricPartFilesTest, ModelRowGivesItsValuesAndLeavesTheRestAtOneThousand)
{
    // The blank line, the padded A-10 and 3, the CR LF and the second A-10 row all matter: 1, 2, 3
    // comes out only if blank lines are passed over, cells are trimmed, the name column is skipped
    // and the first matching row wins.
    WritePartsFile("Paramcsv/TW.csv",
                   "\n  A-10 | name | 1 | 2 | 3  \r\nA-10|second|7|8|9\nB-20|x|"
                   "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22\n");
    const std::wstring table = L"C:\\kx\\Parts\\Paramcsv\\TW.csv";
    ParamValues values{};
    // -5 is neither a table value nor kUnsetParamValue, so a slot the reader left untouched would
    // show.
    values.fill(-5);
    ASSERT_EQ(equipment::ReadPartParameterRow(table, L"A-10", values),
              equipment::kParameterRowFound);
    EXPECT_EQ(values[0], 1);
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(values[2], 3);
    for (std::size_t i = 3; i < values.size(); ++i)
        EXPECT_EQ(values[i], kUnsetParamValue) << i;

    // The array still holds A-10's result, so every slot must be overwritten; of B-20's 22 values
    // the last two are dropped.
    ASSERT_EQ(equipment::ReadPartParameterRow(table, L"B-20", values),
              equipment::kParameterRowFound);
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(values[i], static_cast<double>(i + 1)) << "only 20 values are taken";
}

TEST_F(ParametricPartFilesTest, MissingRowOrTableLeavesEveryValueAtOneThousand)
{
    WritePartsFile("Paramcsv/TW.csv", "A-10|name|1|2|3\n");
    // Models match whole and by case, so neither "a-10" nor "A-1" finds A-10. An unreadable table
    // is reported apart from a missing row, yet both reset the whole array.
    const struct {
        const wchar_t* table;
        const wchar_t* model;
        int result;
    } cases[] = {
        {L"C:\\kx\\Parts\\Paramcsv\\TW.csv", L"a-10", equipment::kParameterRowMissing},
        {L"C:\\kx\\Parts\\Paramcsv\\TW.csv", L"A-1", equipment::kParameterRowMissing},
        {L"C:\\kx\\Parts\\Paramcsv\\none.csv", L"A-10", equipment::kParameterTableUnreadable},
        {L"", L"A-10", equipment::kParameterTableUnreadable},
    };
    for (const auto& c : cases) {
        ParamValues values{};
        values.fill(-5);
        EXPECT_EQ(equipment::ReadPartParameterRow(c.table, c.model, values), c.result)
            << host::ToUtf8(c.model);
        for (const double value : values)
            EXPECT_EQ(value, kUnsetParamValue);
    }
}

TEST_F(ParametricPartFilesTest, TowerDefinitionTableNamesTheTowers)
{
    // TW050.csv and TW100.csv are never written: being a tower depends on the name listed here,
    // not on the table's existence.
    WritePartsFile("塔/塔配置定義.csv", "TW050|TW100\n");
    WritePartsFile("ポンプ/P.csv", "SPRM|TW\n");
    // TW10 is only the start of a listed name and must not match. ポンプ has no definition table, and
    // the TW in its P.csv does not count, so TW100.csv is no tower there.
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"C:\\kx\\Parts\\塔\\TW100.csv", true},
        {L"C:\\kx\\Parts\\塔\\TW050.csv", true},
        {L"C:\\kx\\Parts\\塔\\TW10.csv", false},
        {L"C:\\kx\\Parts\\塔\\TW100", false},
        {L"C:\\kx\\Parts\\塔\\.csv", false},
        {L"TW100.csv", false},
        {L"C:\\kx\\Parts\\ポンプ\\TW100.csv", false},
    };
    for (const auto& [table, tower] : cases)
        EXPECT_EQ(equipment::IsTowerTable(table), tower) << host::ToUtf8(table);
}

TEST(ParametricPartRules, TowerPiecesReadTheirTablesBesideTheBody)
{
    const std::wstring body = L"C:\\kx\\Parts\\塔\\TW100.csv";
    EXPECT_EQ(equipment::TowerPieceTable(body, TowerPiece::Body), body);
    // Skirt and base swap the file name for a fixed one in the body's folder, which is why a path
    // without a folder gives an empty result.
    EXPECT_EQ(equipment::TowerPieceTable(body, TowerPiece::Skirt),
              L"C:\\kx\\Parts\\塔\\スカート.csv");
    EXPECT_EQ(equipment::TowerPieceTable(body, TowerPiece::Base),
              L"C:\\kx\\Parts\\塔\\基礎(八角形).csv");
    EXPECT_EQ(equipment::TowerPieceTable(L"TW100.csv", TowerPiece::Skirt), L"");
    EXPECT_EQ(equipment::TowerPieceCode(L"P391", TowerPiece::Body), L"P391");
    EXPECT_EQ(equipment::TowerPieceCode(L"P391", TowerPiece::Skirt), L"P394");
    EXPECT_EQ(equipment::TowerPieceCode(L"P392", TowerPiece::Base), L"P393");
}

// Body values 1, 2, ... 20, so that a piece's value names the body's value it was taken from.
ParamValues CountingValues()
{
    ParamValues values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<double>(i + 1);
    return values;
}

TEST(ParametricPartRules, SkirtAndBaseTakeTwoOfTheBodysValues)
{
    // Each expected number is the body's index plus one: P391's skirt takes body[0] and body[2],
    // its base body[3] and body[4].
    const struct {
        const wchar_t* code;
        TowerPiece piece;
        double first, second;
    } cases[] = {
        {L"P391", TowerPiece::Skirt, 1, 3},
        {L"P391", TowerPiece::Base, 4, 5},
        {L"P392", TowerPiece::Skirt, 2, 6},
        {L"P392", TowerPiece::Base, 7, 8},
    };
    const ParamValues body = CountingValues();
    for (const auto& c : cases) {
        const auto values = equipment::TowerPieceValues(c.code, body, c.piece);
        ASSERT_TRUE(values.has_value()) << host::ToUtf8(c.code);
        EXPECT_EQ((*values)[0], c.first) << host::ToUtf8(c.code);
        EXPECT_EQ((*values)[1], c.second) << host::ToUtf8(c.code);
        for (std::size_t i = 2; i < values->size(); ++i)
            EXPECT_EQ((*values)[i], kUnsetParamValue) << i;
    }
    EXPECT_EQ(equipment::TowerPieceValues(L"P391", body, TowerPiece::Body), body);
    // P390 has no slots for a skirt or a base, so nothing is returned instead of a piece with
    // unset values.
    EXPECT_FALSE(equipment::TowerPieceValues(L"P390", body, TowerPiece::Skirt).has_value());
    EXPECT_FALSE(equipment::TowerPieceValues(L"P390", body, TowerPiece::Base).has_value());
}

TEST(ParametricPartRules, PlacedSkirtAndBaseCarryTwoParametersAsItems)
{
    // The slots are those used for drawing, but an unknown or empty code falls back to 1 and 1
    // here, where TowerPieceValues returns nothing.
    const struct {
        const wchar_t* code;
        TowerPiece piece;
        double first, second;
    } cases[] = {
        {L"P391", TowerPiece::Skirt, 1, 3}, {L"P391", TowerPiece::Base, 4, 5},
        {L"P392", TowerPiece::Skirt, 2, 6}, {L"P392", TowerPiece::Base, 7, 8},
        {L"P390", TowerPiece::Skirt, 1, 1}, {L"", TowerPiece::Base, 1, 1},
    };
    const ParamValues body = CountingValues();
    for (const auto& c : cases) {
        const auto values = equipment::TowerPieceItemValues(c.code, body, c.piece);
        ASSERT_TRUE(values.has_value()) << host::ToUtf8(c.code);
        EXPECT_EQ((*values)[0], c.first) << host::ToUtf8(c.code);
        EXPECT_EQ((*values)[1], c.second) << host::ToUtf8(c.code);
    }
    EXPECT_FALSE(equipment::TowerPieceItemValues(L"P392", body, TowerPiece::Body).has_value());
}

TEST(ParametricPartRules, TowerPiecesStandOnOneAnother)
{
    ParamValues p = CountingValues();
    // The second value of a skirt or base is its height, and each piece stands on the heights
    // below it. For P391 the base is p[4] = 500 high and the skirt p[2] = 300, so the skirt stands
    // at 500 and the body at 800; for P392, p[7] = 60 and p[5] = 40 give 60 and 100.
    p[2] = 300;
    p[4] = 500;
    p[5] = 40;
    p[7] = 60;
    const struct {
        const wchar_t* code;
        double body, skirt, base;
    } cases[] = {
        {L"P391", 800, 500, 0},
        {L"P392", 100, 60, 0},
        {L"P001", 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(equipment::TowerPieceOffset(c.code, p, TowerPiece::Body), c.body);
        EXPECT_EQ(equipment::TowerPieceOffset(c.code, p, TowerPiece::Skirt), c.skirt);
        EXPECT_EQ(equipment::TowerPieceOffset(c.code, p, TowerPiece::Base), c.base);
    }
}

TEST(ParametricPartRules, ArrowGapFollowsTheDrawingScaleAboveOneHalf)
{
    // Above 0.5 the gap is 1.5 times the scale, so 50 gives 75 and 200 gives 300. At 0.5 and below
    // it is 150, the same as at scale 100.
    const std::pair<double, double> cases[] = {{50, 75}, {0.5, 150}, {0.2, 150}, {100, 150},
                                               {200, 300}};
    for (const auto& [scale, gap] : cases)
        EXPECT_DOUBLE_EQ(equipment::AirTerminalArrowGap(scale), gap) << scale;
}

TEST(ParametricPartRules, ArrowsStandOutsideTheBodysCorners)
{
    constexpr double kDegree = std::numbers::pi / 180;
    // The body reaches 100 and 50 from its centre and the gap of 75 is added on both axes, giving
    // 175 and 125. The order is checked too: anticlockwise from the upper right corner.
    const auto four = equipment::AirTerminalArrowPlaces(100, 50, 75, false);
    const struct {
        double x, y, degrees;
    } corners[] = {{175, 125, 45}, {-175, 125, 135}, {-175, -125, 225}, {175, -125, 315}};
    ASSERT_EQ(four.size(), std::size(corners));
    for (std::size_t i = 0; i < four.size(); ++i) {
        EXPECT_DOUBLE_EQ(four[i].at.x, corners[i].x) << i;
        EXPECT_DOUBLE_EQ(four[i].at.y, corners[i].y) << i;
        EXPECT_EQ(four[i].at.z, 0) << i;
        EXPECT_NEAR(four[i].rotation, corners[i].degrees * kDegree, 1e-12) << i;
    }
    // The single arrow stands below the body, at y = -(50 + 75) = -125, turned by 270 degrees,
    // given below in radians.
    const auto one = equipment::AirTerminalArrowPlaces(100, 50, 75, true);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_DOUBLE_EQ(one[0].at.x, 0);
    EXPECT_DOUBLE_EQ(one[0].at.y, -125);
    EXPECT_NEAR(one[0].rotation, 4.71238898038469, 1e-12);
}

}  // namespace
}  // namespace tarvo::testing
