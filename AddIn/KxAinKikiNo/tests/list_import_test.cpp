// The palette's リスト入力 beside the real Tarvo.arx: the workbook chosen in the file dialog read
// as the folder's definition says, its rows appended after the category's rows (twice for two
// imports), an imported symbol filling the spec, and the definition's and the sheet's failures.
#include "AddIn/KxAinKikiNo/import/list_import.h"

#include "AddIn/KxAinKikiNo/tests/kikino_fixture.h"

#include "host/base/encoding.h"

namespace {

namespace ids = kikino::palette_ids;

const fs::path kBook =
    fs::path(KX_SOURCE_ROOT) / "AddIn" / "KxAinKikiNo" / "tests" / "data" / "kikino.xls";

class ListImport : public kikino_test::KikiNoFixture {
protected:
    fs::path Definition() const
    {
        return Folder() / "drive-c" / "kx" / "System" / fs::u8path("機器番号設定") /
               fs::u8path("機器番号設定.csv");
    }
    // Clicks リスト入力 with the workbook answered; the message boxes' texts.
    std::vector<std::wstring> Import(const fs::path& book = kBook)
    {
        (void)Palette();
        host::InputQueue::Get().Push(host::FileDialogAnswer{{host::PathToText(book)}});
        host::Transcript::Get().Clear();
        Act(ids::kListImport, host::UiVerb::Click);
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(ListImport, TheRowsFollowTheCategoryRowsAndTwoImportsListThemTwice)
{
    EXPECT_TRUE(Import().empty());
    const std::vector<std::wstring> once = {L"PAC", L"P", L"FAN", L"PAC", L"P", L"", L"FAN"};
    EXPECT_EQ(Items(ids::kSymbol), once);
    const auto& list = kikino::KikiNoState::Get().currentList;
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[3], (std::vector<std::wstring>{L"PAC", L"空調機", L"10kW", L"空調"}));
    EXPECT_EQ(list[5], (std::vector<std::wstring>{L"", L"", L"", L""})) << "the all-empty row";
    // The comma in FAN's spec shifts the fields: the work category is lost.
    EXPECT_EQ(list[6], (std::vector<std::wstring>{L"FAN", L"送風機", L"φ300", L"300Pa"}));
    EXPECT_EQ(Shown(ids::kSpec), L"10kW") << "the palette's values stay";
    EXPECT_TRUE(Import().empty());
    EXPECT_EQ(Items(ids::kSymbol).size(), 11u);
    EXPECT_EQ(kikino::KikiNoState::Get().currentList.size(), 11u);
}

TEST_F(ListImport, TheDefinitionOrTheSheetFailingTellsWhy)
{
    fs::remove(Definition());
    EXPECT_EQ(Import(), (std::vector<std::wstring>{L"定義ファイルを読み込めません。",
                                                   L"定義ファイルが無効です。"}));
    ASSERT_EQ(host::WriteTextFile(Definition(), L"取得開始行,3\nシート名,無い\n記号,B\n",
                                  host::TextEncoding::Cp932),
              host::Status::Ok);
    host::InputQueue::Get().Clear();
    EXPECT_EQ(Import(), std::vector<std::wstring>{L"シート名が無効です。"});
    EXPECT_EQ(kikino::KikiNoState::Get().currentList.size(), 3u);
    ASSERT_EQ(
        host::WriteTextFile(Definition(), L"シート名,機器表\n記号,B\n", host::TextEncoding::Cp932),
        host::Status::Ok);
    EXPECT_EQ(Import(), std::vector<std::wstring>{L"定義ファイルが無効です。"});
    host::InputQueue::Get().Clear();
}

}  // namespace
