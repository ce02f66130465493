#include "AddIn/KXCeq/tables/option_files.h"

#include "AddIn/KXCeq/tests/ceq_test_support.h"

#include "host/ui/transcript.h"

#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace kxceq;
using kxceq_test::CeqFixture;
namespace fs = std::filesystem;
using kxceq_test::WriteCp932;

namespace {

class OptionFiles : public CeqFixture {
protected:
    void SetUp() override
    {
        CeqFixture::SetUp();
        state.optionPaths = StartingOptionPaths();
        // The material definitions of the pipe kind 給水 and use item 鋼管.
        WriteCp932(root / "Parts/経路/配管/給水/鋼管/材質定義.mtl", L"SGP|VLP|\n");
    }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    OptionPages Defaults()
    {
        OptionPages pages;
        FillDefaultDuctRows(state.optionPaths, pages);
        EXPECT_TRUE(FillDefaultPipeRows(state.optionPaths, pages));
        return pages;
    }
};

}  // namespace

// The sample material files list the CEQ uses 給気|還気|排気 (ducts) and 給水|給湯|排水 (pipes).
TEST_F(OptionFiles, DefaultRowsTakeTheFirstChoiceOfEachList)
{
    const OptionPages pages = Defaults();
    ASSERT_EQ(pages.ductRows.size(), kDuctRows);
    EXPECT_EQ(pages.ductRows[0], (host::StringList{L"給気", L"角ダクト", L"給気", L"一般", L"亜鉛鉄板"}));
    EXPECT_EQ(pages.ductRows[1], (host::StringList{L"", L"丸ダクト", L"給気", L"スパイラル", L"亜鉛鉄板"}));
    EXPECT_EQ(pages.ductRows[5], (host::StringList{L"", L"丸ダクト", L"排気", L"スパイラル", L"ステンレス"}));
    // The third use item serves every further pair and row.
    for (std::size_t use = 2; use < kDuctUseCount; ++use)
        EXPECT_EQ(pages.ductRows[2 * use][0], L"排気") << use;
    ASSERT_EQ(pages.pipeRows.size(), kPipeRows);
    EXPECT_EQ(pages.pipeRows[1], (host::StringList{L"給湯", L"給水", L"鋼管", L"SGP"}));
    for (std::size_t row = 2; row < kPipeRows; ++row)
        EXPECT_EQ(pages.pipeRows[row][0], L"排水") << row;
}

TEST_F(OptionFiles, AMissingMaterialFileGivesEmptyLists)
{
    state.optionPaths.ductMaterialIniPath = Folder("none.ini");
    OptionPages pages;
    FillDefaultDuctRows(state.optionPaths, pages);
    EXPECT_EQ(pages.ductRows[0], (host::StringList{L"", L"角ダクト", L"", L"", L""}));
    EXPECT_TRUE(OptionList(Folder("none.ini"), L"KX用途項目", L"給気").empty());
}

TEST_F(OptionFiles, AMissingMaterialDefinitionStopsThePipeRows)
{
    fs::remove(root / "Parts/経路/配管/給水/鋼管/材質定義.mtl");
    OptionPages pages;
    EXPECT_FALSE(FillDefaultPipeRows(state.optionPaths, pages));
    EXPECT_EQ(pages.pipeRows, (std::vector<host::StringList>{{L"給水", L"給水", L"鋼管", L""}}));
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"材質を取得することが失敗でした！"});
}

TEST_F(OptionFiles, SavedThenLoadedGivesTheSameCellsInCp932WithCrLf)
{
    OptionPages pages = Defaults();
    pages.ductRows[8][4] = L"";  // an empty field is written as it is
    const std::wstring file = Folder("saved.ini");
    ASSERT_TRUE(WriteOptionFile(file, pages));
    OptionPages loaded;
    ASSERT_TRUE(FillRowsFromOptionFile(file, loaded));
    EXPECT_EQ(loaded.ductRows, pages.ductRows);
    EXPECT_EQ(loaded.pipeRows, pages.pipeRows);

    const auto listing = root / "saved.txt";
    ASSERT_EQ(host::test::RunReaderScript(host::test::DataFile("check_option_file.py"),
                                          {host::ToPath(file).string()}, listing),
              0);
    std::ifstream in(listing);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u + 8 + 8 + 30);
    EXPECT_EQ(lines[0], "[角ダクト]");
    EXPECT_EQ(lines[1], "用途0=給気|角ダクト|給気|一般|亜鉛鉄板");
    EXPECT_EQ(lines[5], "用途4=排気|角ダクト|排気|一般|");
    EXPECT_EQ(lines[9], "[丸ダクト]");
    EXPECT_EQ(lines[10], "用途0=給気|丸ダクト|給気|スパイラル|亜鉛鉄板");  // with its CEQ use item
    EXPECT_EQ(lines[18], "[配管]");
    EXPECT_EQ(lines[48], "用途29=排水|給水|鋼管|SGP");
    EXPECT_NE(host::test::ReadBytes(host::ToPath(file)).find("\r\n\r\n[\x8A\xDB\x83\x5F\x83\x4E\x83\x67]\r\n"),
              std::string::npos);  // an empty line before [丸ダクト], in CP932
}

TEST_F(OptionFiles, ADamagedOptionFileIsNamedAndLeftAsItWas)
{
    struct Case {
        const char* what;
        std::string bytes;
        const wchar_t* message;  // the end of the message after the file name
    };
    const Case cases[] = {
        {"bytes that are no text", std::string("[\x81\xFF]\r\n", 6), L"not valid CP932"},
        {"an entry without bars", "[\x8A\x70\x83\x5F\x83\x4E\x83\x67]\r\n\x97\x70\x93\x72\x30=x\r\n",
         L"値が「|」で区切られていません"},
        {"a missing section", "", L"がありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::Transcript::Get().Clear();
        const auto file = root / "damaged.ini";
        host::test::WriteBytes(file, c.bytes);
        OptionPages pages = Defaults();
        const OptionPages before = pages;
        EXPECT_FALSE(FillRowsFromOptionFile(host::PathToText(file), pages));
        EXPECT_EQ(pages.ductRows, before.ductRows);
        EXPECT_EQ(host::test::ReadBytes(file), c.bytes);
        const auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].rfind(host::PathToText(file), 0), 0u) << host::ToUtf8(boxes[0]);
        EXPECT_NE(boxes[0].find(c.message), std::wstring::npos) << host::ToUtf8(boxes[0]);
    }
}

TEST_F(OptionFiles, StoringStopsAtTheFirstFailedCellAndKeepsWhatWasStored)
{
    OptionPages pages = Defaults();
    pages.ductRows[5][3] = L"鋳鉄";  // row 5: a type its use does not allow
    EXPECT_FALSE(StoreOptionPages(state, pages));
    EXPECT_EQ(Boxes(),
              std::vector<std::wstring>{L"ダクトリストの5行目の「タイプ」に誤りを見つけました！"});
    for (std::size_t row = 0; row < 5; ++row) {
        const auto& table = row % 2 == 0 ? state.RectDuctOptions : state.RoundDuctOptions;
        const host::StringList expected(pages.ductRows[row].begin() + 1, pages.ductRows[row].end());
        EXPECT_EQ(table[row / 2], expected) << row;
    }
    EXPECT_EQ(state.RoundDuctOptions[2], (host::StringList{L"丸ダクト", L"排気", L"", L""}));
    EXPECT_TRUE(state.PipeOptions[0].empty());

    host::Transcript::Get().Clear();
    EXPECT_TRUE(StoreOptionPages(state, Defaults()));
    EXPECT_EQ(state.PipeOptions[29], (host::StringList{L"給水", L"鋼管", L"SGP"}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(OptionFiles, EachColumnHasItsRule)
{
    struct Case {
        bool duct;
        std::size_t row, column;
        const wchar_t* value;
        const wchar_t* message;
    };
    const Case cases[] = {
        {true, 0, 1, L"ダクト", L"ダクトリストの0行目の「区分」に誤りを見つけました！"},
        {true, 2, 2, L"給気", L"ダクトリストの2行目の「KX用途項目」に誤りを見つけました！"},
        {true, 1, 4, L"鋼板", L"ダクトリストの1行目の「材質」に誤りを見つけました！"},
        {false, 3, 1, L"給湯", L"配管リストの3行目の「区分」に誤りを見つけました！"},
        {false, 0, 2, L"VP", L"配管リストの0行目の「KX用途項目」に誤りを見つけました！"},
        {false, 7, 3, L"PVC", L"配管リストの7行目の「管材」に誤りを見つけました！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.message));
        host::Transcript::Get().Clear();
        OptionPages pages = Defaults();
        (c.duct ? pages.ductRows : pages.pipeRows)[c.row][c.column] = c.value;
        EXPECT_FALSE(StoreOptionPages(state, pages));
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{c.message});
    }
}
