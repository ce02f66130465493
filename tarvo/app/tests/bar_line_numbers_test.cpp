// Pipe line numbers of the main dialog bar: taking them from texts, and their file.
#include "tarvo/app/bar/line_numbers.h"

#include "route_drawing_fixture.h"
#include "tarvo/app/bar/bar_buttons.h"
#include "tarvo_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <vector>

namespace tarvo::testing {
namespace {

// One list passes through the whole table, so the order of the rows counts: B-101-X is refused
// because the first row already stored 101. Comparing the full list after a refused row also shows
// that the refusal left it untouched.
TEST(BarLineNumbers, TextsGiveTheFieldAtThePositionOnce)
{
    // Positions count from zero over the fields between hyphens: A-101-S at 1 gives 101, and E-404
    // at 0 gives E. Refused rows carry a null number.
    struct Case {
        const wchar_t* text;
        int position;
        bool added;
        const wchar_t* number;
    };
    const Case cases[] = {
        {L"A-101-S", 1, true, L"101"},  // the second of three fields
        {L"A-101", 2, false, nullptr},  // no third field
        {L"A101", 0, false, nullptr},   // no "-"
        {L"B-101-X", 1, false, nullptr},  // already in the list
        {L"C-202", 1, true, L"202"},
        {L"D-303", -1, false, nullptr},  // no line-number item among the notation items
        {L"E-404", 0, true, L"E"},
    };
    std::vector<std::wstring> list;
    std::vector<std::wstring> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.position);
        EXPECT_EQ(bar::AddLineNumberFromText(c.text, c.position, list), c.added);
        // A null number must not reach push_back, which would build a string from a null pointer.
        if (c.added)
            expected.push_back(c.number);
        EXPECT_EQ(list, expected);
    }
}

class BarLineNumberFileTest : public TarvoTest {};

TEST_F(BarLineNumberFileTest, TheListIsWrittenReadBackAndCleared)
{
    UseSettingsText("");
    const fs::path folder = Installation() / "System" / "経路作図";
    // Writing does not create this folder: once it is removed further down, the same call returns
    // 0.
    fs::create_directories(folder);
    // The entries cover plain digits, a hyphen inside a number and non-ASCII text, which must come
    // back unchanged.
    const std::vector<std::wstring> list{L"101", L"A-7", L"ライン3"};
    EXPECT_EQ(WritePipeLineNoFile(nullptr, list), 1);
    EXPECT_TRUE(fs::exists(folder / "PipeLineNo.dat"));
    EXPECT_EQ(bar::ReadPipeLineNoFile(), list);
    // Written again, the file holds only the new list.
    EXPECT_EQ(WritePipeLineNoFile(nullptr, {L"9"}), 1);
    EXPECT_EQ(bar::ReadPipeLineNoFile(), (std::vector<std::wstring>{L"9"}));
    // Clearing empties the file but leaves it in place, so its size can still be asked for and
    // reading gives an empty list.
    EXPECT_EQ(ClearPipeLineNoFile(nullptr), 1);
    EXPECT_EQ(fs::file_size(folder / "PipeLineNo.dat"), 0u);
    EXPECT_TRUE(bar::ReadPipeLineNoFile().empty());

    // Without its folder the file cannot be opened; without a system folder nothing is tried.
    fs::remove_all(folder);
    EXPECT_EQ(WritePipeLineNoFile(nullptr, list), 0);
    WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini", "[環境設定]\n標準部品=C:\\kx\\Parts\n");
    EXPECT_EQ(WritePipeLineNoFile(nullptr, list), -1);
    EXPECT_TRUE(bar::ReadPipeLineNoFile().empty());
}

TEST_F(BarLineNumberFileTest, TheSlotIsTheNotationItemHoldingTheLineNumberTitle)
{
    struct Case {
        const char* name;
        // The title to look for is the field that follows SLNO; with SLNO as the last field there
        // is no title, and the result is -1.
        std::string notation;  // 経路属性表記.csv
        std::string items;     // section 経路属性表記 of KxConfig.ini
        // The slot is the item's number less one, so 項目2 gives 1. When 項目1 and 項目5 both hold the
        // title, the first one wins and the slot is 0.
        int slot;
    };
    const Case cases[] = {
        {"the second item", "SNAME|系統\nSLNO|ﾗｲﾝ№\n", "項目1=系統\n項目2=ﾗｲﾝ№\n", 1},
        {"fields count across rows and columns", "SNAME|系統|SLNO|ﾗｲﾝ№|\n",
         "項目1=ﾗｲﾝ№\n項目5=ﾗｲﾝ№\n", 0},
        {"empty items hold no title", "SLNO|\nX|Y\n", "項目1=\n項目4=\n", -1},
        {"a title no item holds", "SLNO|ﾗｲﾝ№\n", "項目1=系統\n項目2=ﾗｲﾝ番号\n", -1},
        {"no line-number row", "SNAME|系統\n", "項目1=系統\n", -1},
        {"SLNO as the last field", "SNAME|系統\nSLNO\n", "項目1=SLNO\n", -1},
    };
    UseSettingsText("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files change from row to row while the process keeps running, so the slot has to
        // follow their present content.
        WriteBytes(SystemDir() / "経路属性表記.csv", c.notation);
        WriteBytes(SystemDir() / "KxConfig.ini", "[経路属性表記]\n" + c.items);
        EXPECT_EQ(bar::LineNumberSlot(), c.slot);
    }
    WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini", "[環境設定]\n標準部品=C:\\kx\\Parts\n");
    EXPECT_EQ(bar::LineNumberSlot(), -1);  // no system folder
}

using BarLineNumberTextTest = RouteDrawingTest;

TEST_F(BarLineNumberTextTest, TheDrawingsTextsGiveTheirLineNumbers)
{
    {
        // The inner block ends the write access to model space before the texts are collected.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        for (const wchar_t* text : {L"A-101-S", L"C303", L"D-101-T"})
            ASSERT_TRUE(space->AppendEntity(std::make_unique<host::Text>(host::Point3d{}, text, 2.5)));
        // Multi-line texts count as well: 202 in the expected lists comes from here. The line
        // added next has no text and must be passed over.
        ASSERT_TRUE(space->AppendEntity(std::make_unique<host::MText>(host::Point3d{}, L"B-202", 2.5)));
        ASSERT_TRUE(space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{}, host::Point3d{1, 0, 0})));
    }
    struct Case {
        int position;
        // Numbers already present keep their place: starting from 202, position 1 appends 101 and
        // does not add 202 again.
        std::vector<std::wstring> before, after;
    };
    const Case cases[] = {
        {1, {}, {L"101", L"202"}},
        {2, {}, {L"S", L"T"}},  // "B-202" has no third field
        {1, {L"202"}, {L"202", L"101"}},
        {-1, {L"9"}, {L"9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        std::vector<std::wstring> list = c.before;
        CollectLineNumbersFromTexts(nullptr, c.position, list);
        EXPECT_EQ(list, c.after);
    }
}

}  // namespace
}  // namespace tarvo::testing
