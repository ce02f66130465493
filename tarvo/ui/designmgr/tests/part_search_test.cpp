// The search bar's search on small libraries: its masks, half-width and full-width names, the
// order files, the part-name search's list file and the keyword history.
#include "tarvo/ui/designmgr/part_search.h"

#include "library_fixture.h"
#include "tarvo/ui/designmgr/list_file.h"
#include "tarvo/ui/designmgr/search_history.h"

#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::ui::testing {
namespace {

// Records what the search shows on the bar.
class RecordingSearchHost : public PartSearchHost {
public:
    // The counter is handed out by reference, so the search can advance a value that the host
    // keeps.
    int& ProgressCount() override { return m_count; }
    void ShowSearchText(const std::wstring& text) override { shown.push_back(text); }
    std::vector<std::wstring> shown;

private:
    int m_count = 0;
};

// Searches run over C:\lib\Parts, while the result list and the keyword history live under
// C:\lib\System. Both places come from the ini file written in SetUp, so a test may only ask for
// SearchResultsListFile or SearchHistoryFile once that has run.
class PartSearchTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        // The base set-up comes first because it moves the host root to this test's folder.
        std::ofstream(host::WindowsFolder() / "Search.ini", std::ios::binary)
            << "[環境設定]\nｼｽﾃﾑ=C:\\lib\\System\n標準部品=C:\\lib\\Parts\n";
        KxComn_SetIniFile(L"Search.ini");
        MakeFolder(L"System\\検索結果");
    }
    void TearDown() override
    {
        // The ini file's name is withdrawn so that a later test in the same process does not start
        // with it.
        KxComn_SetIniFile(nullptr);
        LibraryTest::TearDown();
    }
    std::vector<std::wstring> Search(const std::wstring& keyword, int mode)
    {
        PartSearchRequest request{Lib(L"Parts"), keyword, mode, Lib(L"Parts"),
                                  SearchResultsListFile()};
        std::vector<std::wstring> results;
        RunPartSearch(request, m_host, results);
        return results;
    }
    // The found paths below the library, sorted, with "/" for easier reading.
    std::vector<std::wstring> Below(std::vector<std::wstring> paths)
    {
        // Cutting off the library's root leaves a path with a leading separator, such as
        // \機器\ポンプ類\. The sort that follows frees the comparisons from the order in which the
        // search met the folders.
        for (std::wstring& path : paths)
            path = PathBelowPartsFolder(path, Lib(L"Parts"));
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    std::string Bytes(const std::wstring& file)
    {
        // Binary mode keeps \r\n visible to the comparisons; a file that cannot be opened reads as
        // an empty string.
        std::ifstream in(host::PathArg(file).Resolve(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    RecordingSearchHost m_host;
};

TEST_F(PartSearchTest, TheMaskHasBothWidthFormsOnlyWhenTheyDiffer)
{
    struct Case {
        const char* what;
        const wchar_t* keyword;
        int mode;
        const wchar_t* mask;
    };
    // The keyword is turned into both widths whichever was typed, and the two masks are joined by
    // ";". 機器 is the same in both, so a second mask would only repeat the first. A part-name
    // search adds .csv because it looks for tables, not folders.
    const Case cases[] = {
        {"katakana: half-width form first, then full-width", L"ポンプ", kFolderSearch,
         L"*ﾎﾟﾝﾌﾟ*;*ポンプ*"},
        {"half-width katakana typed give the same two forms", L"ﾎﾟﾝﾌﾟ", kPartNameSearch,
         L"*ﾎﾟﾝﾌﾟ*.csv;*ポンプ*.csv"},
        {"kanji have one form", L"機器", kPartNameSearch, L"*機器*.csv"},
        {"latin letters have a full-width form too", L"AB", kFolderSearch, L"*AB*;*ＡＢ*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SearchMask(c.keyword, c.mode), c.mask);
    }
}

TEST_F(PartSearchTest, AKatakanaKeywordFindsHalfWidthAndFullWidthFolders)
{
    // The first two folders differ in the width of their katakana, so each needs its own half of
    // the mask; 送風機 is there to be left out.
    MakeFolder(L"Parts\\機器\\ポンプ類");
    MakeFolder(L"Parts\\機器\\ﾎﾟﾝﾌﾟ小型");
    MakeFolder(L"Parts\\機器\\送風機");
    const std::vector<std::wstring> found = Search(L"ポンプ", kFolderSearch);
    EXPECT_EQ(Below(found),
              (std::vector<std::wstring>{L"\\機器\\ポンプ類\\", L"\\機器\\ﾎﾟﾝﾌﾟ小型\\"}));
    ASSERT_FALSE(m_host.shown.empty()) << "the bar shows the search's progress";
    // The bar is cleared first, and the next text is a single mark.
    EXPECT_EQ(m_host.shown.front(), L"");
    EXPECT_EQ(m_host.shown[1], L"■");
}

TEST_F(PartSearchTest, AFolderTheOrderFileDoesNotNameIsNoResult)
{
    MakeFolder(L"Parts\\機器\\ポンプ");
    MakeFolder(L"Parts\\機器\\ポンプ予備");
    // Both folders match *ポンプ*, but the order file names only one, so a search does not return
    // what the tree would hide.
    MakeFile(L"Parts\\機器\\機器.odr", "ポンプ|1\n");
    EXPECT_EQ(Below(Search(L"ポンプ", kFolderSearch)),
              (std::vector<std::wstring>{L"\\機器\\ポンプ\\"}));
}

TEST_F(PartSearchTest, APartNameSearchListsTablesThatNameAPartFromTheLibraryOn)
{
    // This is the one table that passes both tests: its file name matches and its SSNM row has a
    // name in the second field. FAN-A.csv names a part too, but its file name does not match.
    MakeFile(L"Parts\\機器\\ポンプ\\PUMP-A.csv", "SSNM|PUMP-A|1|0|1|1|\nSDNM|PUMP-A|1|0|1|1|\n");
    MakeFile(L"Parts\\機器\\ポンプ\\PUMP-B.csv", "SSNM||1|0|1|1|\n");  // no part name
    MakeFile(L"Parts\\機器\\ポンプ\\PUMP-C.csv", "S401|1200|1|0|1|1|\n");  // none at all
    MakeFile(L"Parts\\機器\\送風機\\FAN-A.csv", "SSNM|FAN-A|1|0|1|1|\n");
    // An empty result list does not mean that nothing was found in this mode; the hits go to the
    // list file, as paths below the parts folder.
    EXPECT_TRUE(Search(L"pump", kPartNameSearch).empty()) << "the folder is the frame's result";
    EXPECT_EQ(Bytes(SearchResultsListFile()), "\\機器\\ポンプ\\PUMP-A.csv\r\n");
    // A second search finds the table again but lists it once.
    (void)Search(L"PUMP-A", kPartNameSearch);
    // The list file carries over from one search to the next, so a path has to be looked up in it
    // before it is added.
    EXPECT_EQ(Bytes(SearchResultsListFile()), "\\機器\\ポンプ\\PUMP-A.csv\r\n");
}

TEST_F(PartSearchTest, TheHistoryTakesANewKeywordOnTopAndKeepsARepeatedOne)
{
    const std::wstring file = SearchHistoryFile();
    EXPECT_TRUE(AddToSearchHistory(file, L"ポンプ", 0)) << "a missing file is made";
    EXPECT_TRUE(AddToSearchHistory(file, L"PUMP", 1));
    EXPECT_FALSE(AddToSearchHistory(file, L"pump", 0)) << "compared without regard to case";
    // The refused "pump" changed neither the order nor the mode: PUMP keeps its 1 although the
    // repeat came with 0.
    EXPECT_EQ(Bytes(file), "PUMP|1\r\nポンプ|0\r\n");
    EXPECT_EQ(SearchHistoryKeywords(file), (host::StringList{L"PUMP", L"ポンプ"}));
    EXPECT_EQ(SearchHistoryMode(file, L"pump"), 1);
    EXPECT_EQ(SearchHistoryMode(file, L"ポンプ"), 0);
    // A keyword that is not in the history gives nullopt, since 0 is a real mode and could not
    // stand for "unknown".
    EXPECT_EQ(SearchHistoryMode(file, L"送風機"), std::nullopt);
}

TEST_F(PartSearchTest, ListFilesAreRewrittenInTheirOwnEncoding)
{
    // A CP932 history stays CP932 with its line ends; a character CP932 lacks is written as the
    // host writes such characters.
    const std::wstring file = SearchHistoryFile();
    auto cp932 = host::Encode(L"機器|0\n", host::TextEncoding::Cp932);
    ASSERT_TRUE(cp932);
    MakeFile(L"System\\検索結果\\履歴.csv", *cp932);
    EXPECT_TRUE(AddToSearchHistory(file, L"ポンプ\u00E9", 1));
    auto decoded = host::ReadTextFile(file);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->encoding, host::TextEncoding::Cp932);
    // CP932 has no é, so it becomes "?", and that one character does not stop the keyword from
    // being saved.
    EXPECT_EQ(decoded->text, L"ポンプ?|1\n機器|0\n");
    // A hand-edited line without its mode is carried over as a folder search.
    MakeFile(L"System\\検索結果\\履歴.csv", "送風機\n");
    EXPECT_TRUE(AddToSearchHistory(file, L"FAN", 1));
    // The old line gains "|0", and both lines end in \n as the existing file's did, whereas a
    // history made from nothing uses \r\n.
    EXPECT_EQ(Bytes(file), "FAN|1\n送風機|0\n");
    // The answer is a row number counted from 0, so 0 means found at the top; a missing file gives
    // -1.
    EXPECT_EQ(FindInListFile(file, L"fan", 0), 0);
    EXPECT_EQ(FindInListFile(Lib(L"none.csv"), L"fan", 0), -1);
}

}  // namespace
}  // namespace tarvo::ui::testing
