// The number marks' rules without a drawing: counting on by digits (of any length) and through
// the count-up table, the table file, the places of the texts in a symbol, the template lists and
// the dialog's settings in KxConfig.ini.
#include "tarvo/annotation/mark_numbers.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tarvo::testing {
namespace {

namespace annotation = tarvo::annotation;

// Calls the counting, placing and template functions directly with tables of inputs and expected
// results, then lets the settings functions work on real files. The direct checks need no fixture,
// because everything they use is passed as an argument. The file checks share a fixture that
// starts each test from an empty settings text, and they read back through the annotation
// functions what the test or a save has written.
TEST(MarkNumberTest, CountingByDigitsCarriesAtAnyLength)
{
    struct Row {
        const wchar_t* number;
        const wchar_t* next;
    };
    // Leading zeros are dropped rather than kept as padding, so 0099 gives 100. The twenty nines
    // do not fit 64 bits and grow by a digit, so the carry has to run over the text itself.
    const Row rows[] = {
        {L"9", L"10"},
        {L"1", L"2"},
        {L"", L"1"},
        {L"A1", L"A1"},  // not all digits: it stays
        {L"1.5", L"1.5"},
        {L"0", L"1"},
        {L"007", L"8"},  // as its integer value
        {L"0099", L"100"},
        {L"99999999999999999999", L"100000000000000000000"},  // beyond any integer type
        {L"12345678901234567890123", L"12345678901234567890124"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(host::ToUtf8(row.number));
        EXPECT_EQ(annotation::CountUpDigits(row.number), row.next);
    }
}

TEST(MarkNumberTest, CountingThroughTheTableWrapsAndLeavesOthers)
{
    const std::vector<std::wstring> table = {L"イ", L"ロ", L"ハ"};
    struct Row {
        const wchar_t* number;
        const wchar_t* next;
        int index;
    };
    // The index is that of the following entry, not of the one found: ロ stands at 1 and gives 2.
    // With no match the index is -1 and the number comes back unchanged, an empty one included.
    const Row rows[] = {
        {L"イ", L"ロ", 1},
        {L"ロ", L"ハ", 2},
        {L"ハ", L"イ", 0},  // after the last, the first
        {L"ニ", L"ニ", -1},
        {L"", L"", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(host::ToUtf8(row.number));
        EXPECT_EQ(annotation::NextCountUpIndex(table, row.number), row.index);
        EXPECT_EQ(annotation::CountUpThroughTable(table, row.number), row.next);
    }
}

// The places as "x,y" for comparison.
std::vector<std::string> MarkPlaceTexts(int textCount, double top, double bottom)
{
    std::vector<std::string> places;
    // Rounding to whole units hides floating-point noise, and the integer result cannot print a
    // negative zero. The z value is not compared.
    for (const host::Point3d& p : annotation::MarkTextPlaces(textCount, top, bottom))
        places.push_back(std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y)));
    return places;
}

TEST(MarkNumberTest, TextsStandByTheSymbolsUpperAndLowerExtent)
{
    using Places = std::vector<std::string>;
    EXPECT_EQ(MarkPlaceTexts(1, 600, -300), (Places{"0,0"}));
    // The number comes first in the list and the notes after it, so the order is checked too: -300
    // / 2 = -150 and 600 / 2 = 300.
    EXPECT_EQ(MarkPlaceTexts(2, 600, -300), (Places{"0,-150", "0,300"}))
        << "the number at half the lower extent, note 1 at half the upper";
    EXPECT_EQ(MarkPlaceTexts(3, 600, -300), (Places{"0,0", "0,400", "0,-200"}))
        << "note 1 at two thirds up, the number at the centre, note 2 at two thirds down";
    // A count without a layout gives no places at all.
    EXPECT_TRUE(MarkPlaceTexts(4, 600, -300).empty());
}

TEST(MarkNumberTest, EachKindListsItsTemplatesWithTheirTextCounts)
{
    EXPECT_EQ(annotation::MarkTemplates(0).size(), 8u);
    EXPECT_EQ(annotation::MarkTemplates(0)[1].file, L"Mark102_2.dxf");
    EXPECT_EQ(annotation::MarkTemplates(0)[1].textCount, 2);
    EXPECT_EQ(annotation::MarkTemplates(0)[4].textCount, 3);
    // The size has to hold before entry 5 is read, so a wrong one stops the test here.
    ASSERT_EQ(annotation::MarkTemplates(1).size(), 10u);
    EXPECT_EQ(annotation::MarkTemplates(1)[5].file, L"Mark207_1.dxf") << "206 is not offered";
    ASSERT_EQ(annotation::MarkTemplates(2).size(), 16u);
    EXPECT_EQ(annotation::MarkTemplates(2).back().file, L"Mark316_1.dxf");
    EXPECT_TRUE(annotation::MarkTemplates(3).empty());
}

class MarkSettingsTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
    }
    fs::path Config() const { return SystemDir() / "KxConfig.ini"; }
};

TEST_F(MarkSettingsTest, TheCountUpTableSkipsBlanksAndComments)
{
    const fs::path table = SystemDir() / "番号記入" / "文字カウントアップテーブル.dat";
    // Without the file the result holds no value.
    EXPECT_FALSE(annotation::ReadCountUpTable(annotation::CountUpTablePath()));
    // Five rows give three entries: the blanks around the second are trimmed, and the comment row
    // and the empty row leave nothing behind.
    WriteBytes(table, "\xb2\r\n \xdb \r\n\x83n\r\n# x\r\n\r\n");  // ｲ, ﾛ, ハ in CP932
    EXPECT_TRUE(annotation::CountUpTablePath().ends_with(L"\\番号記入\\文字カウントアップテーブル.dat"));
    const auto read = annotation::ReadCountUpTable(annotation::CountUpTablePath());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (std::vector<std::wstring>{L"ｲ", L"ﾛ", L"ハ"}));
}

TEST_F(MarkSettingsTest, SettingsReadWithTheirDefaultsAndAnUnknownKindIsTheCircuitKind)
{
    const annotation::MarkSettings defaults = annotation::ReadMarkSettings();
    EXPECT_EQ(defaults.kind, 1);
    EXPECT_EQ(defaults.height, L"2.0");
    EXPECT_EQ(defaults.angle, L"0.0");
    // Values stay text, so 2 is not turned into 2.0. Each absent key falls back by itself, as the
    // width factor does to 0.8.
    WriteBytes(Config(), "[ENTRY_NUMBER]\r\nSYM_KIND=5\r\nTEXT_HEIGHT=3.5\r\nSCALE_X=2\r\n");
    const annotation::MarkSettings read = annotation::ReadMarkSettings();
    EXPECT_EQ(read.kind, 1) << "SYM_KIND 5 selects 回路番号";
    EXPECT_EQ(read.height, L"3.5");
    EXPECT_EQ(read.scaleX, L"2");
    EXPECT_EQ(read.widthFactor, L"0.8");
}

TEST_F(MarkSettingsTest, AValueWithALineBreakIsNotWrittenBackAndTheOthersAre)
{
    annotation::MarkSettings settings;
    settings.kind = 2;
    // Written as it stands, this value would fill three lines of the file: a height, a section
    // header and a key.
    settings.height = L"3.0\r\n[INJECTED]\r\nKEY=9";
    settings.angle = L"45";
    // False means that at least one value was refused, not that the file is untouched: kind and
    // angle are stored all the same.
    EXPECT_FALSE(annotation::SaveMarkSettings(settings));
    const std::string file = ReadBytes(Config());
    EXPECT_EQ(file.find("TEXT_HEIGHT=3.0"), std::string::npos);
    EXPECT_EQ(file.find("[INJECTED]"), std::string::npos) << "no section slips into the file";
    const annotation::MarkSettings read = annotation::ReadMarkSettings();
    EXPECT_EQ(read.kind, 2);
    EXPECT_EQ(read.angle, L"45");
    EXPECT_EQ(read.height, L"2.0");
    settings.height = L"3.0";
    EXPECT_TRUE(annotation::SaveMarkSettings(settings));
    EXPECT_EQ(annotation::ReadMarkSettings().height, L"3.0");
}

}  // namespace
}  // namespace tarvo::testing
