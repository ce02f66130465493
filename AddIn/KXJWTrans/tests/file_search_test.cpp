/*
 * Searches small folder trees made for each case and checks which files are found, in what order,
 * and how the search reports its end. SearchFiles takes the folder as text, the wanted types and a
 * flag for subfolders; SearchMessage turns the end it reports into the text for the user. The size
 * and time texts of a result row are checked on their own, without a search.
 */
#include "AddIn/KXJWTrans/app/file_search.h"

#include "host/base/paths.h"
#include "host/base/tests/test_files.h"

#include <gtest/gtest.h>

#include <set>

namespace {

namespace fs = std::filesystem;
using kxjwtrans::SearchEnd;

// Keeps bare file names only, so order and folder are lost and two files of one name in different
// folders would count once. Order is checked in a case of its own.
std::set<std::string> Names(const kxjwtrans::SearchResult& result)
{
    std::set<std::string> names;
    for (const fs::path& file : result.files)
        names.insert(file.filename().string());
    return names;
}

TEST(FileSearch, FindsTheWantedTypesInAnyCaseAndANameThatIsTheTypeItself)
{
    const fs::path folder = host::test::FreshFolder();
    // "DWG" has no extension and is found because the whole name is the type. "f.dwg.bak" is not
    // found, as only its last extension counts.
    for (const char* name : {"a.dwg", "B.DWG", "c.Dwg", "DWG", "d.dxf", "e.jww", "f.dwg.bak"})
        host::test::WriteBytes(folder / name, "x");
    fs::create_directories(folder / "sub");
    host::test::WriteBytes(folder / "sub" / "g.dwg", "x");
    const auto flat = kxjwtrans::SearchFiles(host::PathToText(folder), {L"DWG"}, false);
    EXPECT_EQ(flat.end, SearchEnd::Found);
    EXPECT_EQ(Names(flat), (std::set<std::string>{"a.dwg", "B.DWG", "c.Dwg", "DWG"}));
    const auto deep = kxjwtrans::SearchFiles(host::PathToText(folder), {L"DWG"}, true);
    EXPECT_EQ(Names(deep), (std::set<std::string>{"a.dwg", "B.DWG", "c.Dwg", "DWG", "g.dwg"}));
    const auto jw = kxjwtrans::SearchFiles(host::PathToText(folder), {L"JWW", L"JWC"}, false);
    EXPECT_EQ(Names(jw), std::set<std::string>{"e.jww"});
}

TEST(FileSearch, ListsEachFoldersFilesByNameWithASubfolderInItsPlace)
{
    const fs::path folder = host::test::FreshFolder();
    // Written out of order on purpose, so that the sorted result cannot come from the order of
    // creation.
    for (const char* name : {"c.jww", "a.jww", "m/b.jww", "m/a.jww", "z.jww"}) {
        fs::create_directories((folder / name).parent_path());
        host::test::WriteBytes(folder / name, "x");
    }
    const auto found = kxjwtrans::SearchFiles(host::PathToText(folder), {L"JWW"}, true);
    std::vector<fs::path> relative;
    for (const fs::path& file : found.files)
        relative.push_back(file.lexically_relative(folder));
    // The subfolder m is sorted among the files by its own name: its files come after c.jww and
    // before z.jww, not at either end.
    EXPECT_EQ(relative, (std::vector<fs::path>{"a.jww", "c.jww", "m/a.jww", "m/b.jww", "z.jww"}));
}

TEST(FileSearch, TakesAFolderWithATrailingSeparatorAndTellsWhatIsMissing)
{
    const fs::path folder = host::test::FreshFolder();
    host::test::WriteBytes(folder / "a.dwg", "x");
    for (const wchar_t* tail : {L"\\", L"/"}) {
        const auto result = kxjwtrans::SearchFiles(host::PathToText(folder) + tail, {L"DWG"}, false);
        EXPECT_EQ(Names(result), std::set<std::string>{"a.dwg"});
    }
    struct Case {
        std::wstring folder;
        std::vector<std::wstring> types;
        SearchEnd end;
        const wchar_t* message;
    };
    // Each row has a single thing missing, so each end is reached by its own check. The blank at
    // the end of each message is part of the text and is compared too.
    const Case cases[] = {
        {L"", {L"DWG"}, SearchEnd::NoFolderGiven, L"検索フォルダを指定して下さい。 "},
        {host::PathToText(folder / "missing") + L"\\", {L"DWG"}, SearchEnd::FolderMissing,
         L"検索フォルダが存在しません。 "},
        {host::PathToText(folder), {}, SearchEnd::NoTypeWanted, L"ファイルタイプを指定して下さい。 "},
    };
    for (const Case& c : cases) {
        const auto result = kxjwtrans::SearchFiles(c.folder, c.types, false);
        EXPECT_EQ(result.end, c.end);
        EXPECT_TRUE(result.files.empty());
        EXPECT_EQ(kxjwtrans::SearchMessage(result.end), c.message);
    }
}

TEST(FileSearch, RowTextsGiveTheSizeInWholeKilobytesPlusOneAndTheMinute)
{
    // The size is divided by 1024, rounded down, and one is added: 1023 gives 0 + 1, and 1048576
    // gives 1024 + 1. An exact multiple therefore still goes up, and an empty file shows 1 KB.
    const std::pair<std::uintmax_t, const wchar_t*> sizes[] = {
        {0, L"1 KB"}, {1023, L"1 KB"}, {1024, L"2 KB"}, {1048576, L"1025 KB"}};
    for (const auto& [bytes, text] : sizes)
        EXPECT_EQ(kxjwtrans::SizeText(bytes), text) << bytes;
    // Years count from 1900 and months from 0, so 109 and 2 mean March 2009. The -1 leaves it to
    // mktime to find out whether summer time applies.
    std::tm local{};
    local.tm_year = 109;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 14;
    local.tm_min = 7;
    local.tm_isdst = -1;
    EXPECT_EQ(kxjwtrans::ListTimeText(std::mktime(&local)), L"2009/03/05 14:07");
}

}  // namespace
