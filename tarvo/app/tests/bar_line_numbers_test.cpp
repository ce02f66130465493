// Pipe line numbers of the main dialog bar: taking them from texts, and their file.
#include "tarvo/app/bar/line_numbers.h"

#include "tarvo_fixture.h"

#include <vector>

namespace tarvo::testing {
namespace {

TEST(BarLineNumbers, TextsGiveTheFieldAtThePositionOnce)
{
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
    fs::create_directories(folder);
    const std::vector<std::wstring> list{L"101", L"A-7", L"ライン3"};
    EXPECT_EQ(WritePipeLineNoFile(nullptr, list), 1);
    EXPECT_TRUE(fs::exists(folder / "PipeLineNo.dat"));
    EXPECT_EQ(bar::ReadPipeLineNoFile(), list);
    // Written again, the file holds only the new list.
    EXPECT_EQ(WritePipeLineNoFile(nullptr, {L"9"}), 1);
    EXPECT_EQ(bar::ReadPipeLineNoFile(), (std::vector<std::wstring>{L"9"}));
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

}  // namespace
}  // namespace tarvo::testing
