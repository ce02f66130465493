// The parts library's folder lists: divisions, kinds and materials in the order of their order
// files, the file and folder searches under them, and the display names of material tables.
#include "kxcomn/data/route/folder_lists.h"
#include "kxcomn/data/tests/settings_fixture.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/encoding.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using host::StringList;

// Gives each test its own standard-parts folder on disk and points the setting at it, so the
// functions under test find their files by the same route as in the program.
class FolderListsTest : public kxcomn_test::SettingsFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, since the folder and the settings used below come from the
        // base fixture.
        SettingsFixture::SetUp();
        m_parts = Folder() / "Parts";
        fs::create_directories(m_parts);
        SetMainKey(L"環境設定", L"標準部品", PartsText().c_str());
    }

    std::wstring PartsText() const { return host::PathToText(m_parts); }

    // A folder (and its parents) below the standard-parts folder.
    fs::path MakeFolder(const std::wstring& relative) const
    {
        const fs::path folder = m_parts / host::ToPath(relative);
        fs::create_directories(folder);
        return folder;
    }
    // Creates missing parent folders and writes in binary mode, so the \r\n in the test texts
    // reaches the file unchanged. Text that cannot be encoded in code page 932 would give an empty
    // file rather than an error.
    static void WriteFile(const fs::path& path, std::wstring_view text)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            << host::Encode(text, host::TextEncoding::Cp932).ValueOr({});
    }

    fs::path m_parts;
};

TEST_F(FolderListsTest, DivisionsFollowTheKindFoldersOrderFile)
{
    const fs::path kind = MakeFolder(L"経路/配管");
    for (const wchar_t* division : {L"給水", L"排水", L"給湯", L"通気"})
        fs::create_directories(kind / host::ToPath(division));
    // This file carries the name of a real division folder, to show that only folders count. 給湯 is
    // listed once, for its folder.
    WriteFile(kind / host::ToPath(L"給湯.csv"), L"a file is no division");
    WriteFile(kind / host::ToPath(L"配管.odr"), L"給水|2\r\n排水|1\r\n給湯|3\r\n");

    StringList names{L"old"};
    std::wstring first;
    ASSERT_TRUE(RootComn_DivisionComboboxDataSetting(L"\\経路\\配管", names, first));
    EXPECT_EQ(names, (StringList{L"排水", L"給水", L"給湯"})) << "通気 is not in the order file";
    // The path belongs to the first entry after ordering. 排水 has position 1 in the order file
    // although its row comes second.
    EXPECT_EQ(first, PartsText() + L"\\経路\\配管\\排水");
}

// An order file works as a set of numbered slots, one per folder found. With three folders,
// positions 1 to 3 are usable and 4 is ignored. Two names on slot 2 leave only the later found
// one, empty slots close up, and a name without a usable row is left out. If a has rows 3 and then
// 1, it goes to slot 3 and leaves slot 1 to c.
TEST_F(FolderListsTest, OrderFilesPlaceEntriesByTheirFirstRow)
{
    struct Case {
        const char* what;
        const wchar_t* orderFile;  // null: none
        StringList expected;
    };
    const Case cases[] = {
        {"no order file: the found order", nullptr, {L"a", L"b", L"c"}},
        {"comments only: the found order", L"# nothing\r\n", {L"a", L"b", L"c"}},
        {"reordered, names ignoring case", L"A|3\r\nb|1\r\nc|2\r\n", {L"b", L"c", L"a"}},
        {"the same position: the one found later", L"a|2\r\nb|2\r\n", {L"b"}},
        {"a gap closes", L"a|1\r\nc|3\r\n", {L"a", L"c"}},
        {"one field, 0 and too far are ignored", L"a|1\r\nb\r\nc|4\r\nb|0\r\n", {L"a"}},
        {"a name's first row counts", L"a|3\r\na|1\r\nb|2\r\nc|1\r\n", {L"c", L"b", L"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the order file of the previous case would still be there, since MakeFolder
        // keeps what it finds.
        fs::remove_all(m_parts / "k");
        const fs::path kind = MakeFolder(L"k");
        // Created out of order on purpose, so that a, b, c in the cases without order rows is not
        // just the order of creation.
        for (const char* name : {"c", "a", "b"})
            fs::create_directories(kind / name);
        if (c.orderFile != nullptr)
            WriteFile(kind / "k.odr", c.orderFile);
        StringList names;
        std::wstring first;
        EXPECT_EQ(RootComn_DivisionComboboxDataSetting(L"\\k", names, first), !c.expected.empty());
        EXPECT_EQ(names, c.expected);
    }
}

// A damaged order file: each row whose position does not read is said with the file, its line
// and the field, once however often the list is read; an unreadable or empty file is said and
// the found order stands, as it does without one, which is said too.
TEST_F(FolderListsTest, ABadOrderFileIsNamedWithItsLineAndField)
{
    // Only the part of each message from the file name onward is compared, because the folder
    // before it changes with the test's location.
    struct Case {
        const char* what;
        const wchar_t* orderFile;  // null: a link to itself, which no one can open; "-": none
        StringList expected;
        std::vector<std::wstring> said;  // after the order file's path
    };
    const Case cases[] = {
        {"a word and an overflow as positions",
         L"a|1\r\n# kept\r\nb|abc\r\nc|1e999\r\n",
         {L"a"},
         {L":3: field 2 (position) of b: \"abc\"", L":4: field 2 (position) of c: \"1e999\""}},
        {"a row cut short", L"a|2\r\nb\r\nc|1\r\n", {L"c", L"a"},
         {L":2: field 2 (position) of b: \"\""}},
        {"empty", L"", {L"a", L"b", L"c"}, {L": no order row"}},
        {"unreadable", nullptr, {L"a", L"b", L"c"}, {L": cannot open"}},
        {"missing", L"-", {L"a", L"b", L"c"}, {L": not found; the found order is kept"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_parts / "k");
        const fs::path kind = MakeFolder(L"k");
        for (const char* name : {"c", "a", "b"})
            fs::create_directories(kind / name);
        // The relative target resolves to the link itself. The entry exists, yet opening it fails,
        // which keeps this case apart from the missing file.
        if (c.orderFile == nullptr)
            fs::create_symlink("k.odr", kind / "k.odr");
        else if (std::wstring_view(c.orderFile) != L"-")
            WriteFile(kind / "k.odr", c.orderFile);
        host::Transcript::Get().Clear();
        StringList names;
        std::wstring first;
        // The second reading must give the same list without repeating any message.
        for (int twice = 0; twice < 2; ++twice)
            EXPECT_TRUE(RootComn_DivisionComboboxDataSetting(L"\\k", names, first));
        EXPECT_EQ(names, c.expected);
        std::vector<std::wstring> said;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(L"k.odr") != std::wstring::npos)
                said.push_back(line);
        // Stops here if the counts differ, as the loop below uses one index for both lists.
        ASSERT_EQ(said.size(), c.said.size()) << "each once";
        for (std::size_t i = 0; i < said.size(); ++i)
            EXPECT_NE(said[i].find(L"k.odr" + c.said[i]), std::wstring::npos) << host::ToUtf8(said[i]);
        // Messages are given once per file, and every case uses the same path. Without the reset a
        // later case could stay silent because an earlier one had already spoken.
        kxcomn::ResetDataWarnings();
    }
}

TEST_F(FolderListsTest, DivisionsNeedTheStandardPartsSettingAndAtLeastOneFolder)
{
    MakeFolder(L"empty");
    StringList names{L"old"};
    std::wstring first = L"kept";
    host::Transcript::Get().Clear();
    // Once the folder has been looked up, the old names are cleared even if nothing is found, but
    // the first path keeps its value. A folder that does not exist behaves like one without
    // subfolders.
    EXPECT_FALSE(RootComn_DivisionComboboxDataSetting(L"\\empty", names, first));
    EXPECT_TRUE(names.empty());
    EXPECT_FALSE(RootComn_DivisionComboboxDataSetting(L"\\missing", names, first));
    EXPECT_EQ(first, L"kept");
    for (const std::wstring& line : host::Transcript::Get().Lines())
        EXPECT_EQ(line.find(L".odr"), std::wstring::npos)
            << "nothing found needs no order file: " << host::ToUtf8(line);

    names = {L"old"};
    // The cast gives both items one type, which a loop over a braced list needs. In both cases the
    // call gives up before it touches the list, unlike the empty folder above.
    for (const wchar_t* value : {static_cast<const wchar_t*>(nullptr), L""}) {
        SetMainKey(L"環境設定", L"標準部品", value);
        EXPECT_FALSE(RootComn_DivisionComboboxDataSetting(L"\\empty", names, first));
        EXPECT_EQ(names, StringList{L"old"}) << "untouched";
    }
    EXPECT_FALSE(RootComn_DivisionComboboxDataSetting(nullptr, names, first));
}

// Both functions must give the same lists, so one set of expectations runs over the two of them.
// The third argument is left as it was.
TEST_F(FolderListsTest, KindAndMaterialListsAreTheTablesBelowAFolderInItsOrder)
{
    const fs::path division = MakeFolder(L"経路/配管/給水");
    WriteFile(division / host::ToPath(L"鋼管.csv"), L"");
    WriteFile(division / "VP.CSV", L"");
    WriteFile(division / "sub" / host::ToPath(L"銅管.csv"), L"");
    WriteFile(division / "readme.txt", L"");
    const std::wstring folder = PartsText() + L"\\経路\\配管\\給水";
    const std::wstring steel = folder + L"\\鋼管.csv";
    const std::wstring vp = folder + L"\\VP.CSV";
    const std::wstring copper = folder + L"\\sub\\銅管.csv";

    using Lister = void (*)(const wchar_t*, StringList&, std::wstring&) noexcept;
    for (const Lister list :
         {&RootComn_KindComboboxDataSetting, &RootComn_MaterialComboboxDataSetting}) {
        // The first pass leaves its order file behind. Removing it lets the second function start
        // from the found order too; on the first pass there is nothing to remove, which is no
        // error.
        fs::remove(division / host::ToPath(L"給水.odr"));
        StringList files{L"old"};
        std::wstring unused = L"kept";
        list(folder.c_str(), files, unused);
        // The names at the top level sort as sub, VP, 鋼管, so the table inside sub comes first.
        EXPECT_EQ(files, (StringList{copper, vp, steel})) << "depth first, names sorted";
        EXPECT_EQ(unused, L"kept");

        // Rows name the tables without folder or extension: "vp" finds VP.CSV, and 銅管 finds the
        // table down in sub.
        WriteFile(division / host::ToPath(L"給水.odr"), L"vp|1\r\n銅管|2\r\n鋼管|3\r\n");
        // The order file takes its name from the last folder of the path, and a trailing backslash
        // must not hide that name.
        list((folder + L"\\").c_str(), files, unused);
        EXPECT_EQ(files, (StringList{vp, copper, steel}));
    }
    StringList files{L"old"};
    std::wstring unused;
    RootComn_KindComboboxDataSetting(nullptr, files, unused);
    EXPECT_TRUE(files.empty());
}

// A material folder whose size table is gone, or is a folder, gives no material: said, naming
// the table, once. An empty table is listed, and said.
TEST_F(FolderListsTest, AMaterialFolderWithoutItsTableIsNamed)
{
    // Four materials cover the four states of a table: GI has a row, CU has only a line break, SUS
    // has no table, and AL has a folder where the table should be. Only GI and CU are listed.
    const fs::path type = MakeFolder(L"経路/ダクト/角ダクト/給気/低圧");
    WriteFile(type / "GI" / "GI.csv", L"GI|x|S121|400|6|1|2|1|\r\n");
    WriteFile(type / "CU" / "CU.csv", L"\r\n");
    fs::create_directories(type / "SUS");
    fs::create_directories(type / "AL" / "AL.csv");
    const std::wstring folder = PartsText() + L"\\経路\\ダクト\\角ダクト\\給気\\低圧";
    // Clears what earlier calls have already reported, so that every message expected here can
    // appear.
    kxcomn::ResetDataWarnings();
    host::Transcript::Get().Clear();
    for (int pass = 0; pass < 2; ++pass) {
        StringList files;
        std::wstring unused;
        RootComn_MaterialComboboxDataSetting(folder.c_str(), files, unused);
        EXPECT_EQ(files, (StringList{folder + L"\\CU\\CU.csv", folder + L"\\GI\\GI.csv"}));
    }
    StringList said;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        if (line.find(L".csv: ") != std::wstring::npos)
            said.push_back(line);
    // Sorting makes the comparison independent of the order in which the materials were looked at.
    std::sort(said.begin(), said.end());
    EXPECT_EQ(said, (StringList{folder + L"\\AL\\AL.csv: is no readable file; the material AL "
                                         L"is not listed",
                                folder + L"\\CU\\CU.csv: empty; the material CU has no sizes",
                                folder + L"\\SUS\\SUS.csv: not found; the material SUS is not "
                                         L"listed"}))
        << "each once, though listed twice";
}

TEST_F(FolderListsTest, FileFindSearchesSubFoldersAndMatchesTheExtensionIgnoringCase)
{
    const fs::path root = MakeFolder(L"find");
    WriteFile(root / "a.csv", L"");
    WriteFile(root / "B.CSV", L"");
    WriteFile(root / "c.csvx", L"");
    WriteFile(root / "x" / "y" / "d.Csv", L"");
    // This link leads back to the root. If it were followed, the search would find the same files
    // again below it.
    fs::create_directory_symlink(root, root / "x" / "loop");
    const std::wstring base = host::PathToText(root);

    StringList paths{L"before"};
    int count = 1;
    // Results are added to the list and to the count: one entry and a count of 1 become four and
    // 4. c.csvx is passed over, as the whole extension has to match.
    RootComn_FileFind(base.c_str(), L".csv", paths, count);
    const StringList expected{L"before", base + L"\\a.csv", base + L"\\B.CSV",
                              base + L"\\x\\y\\d.Csv"};
    EXPECT_EQ(paths, expected) << "a linked folder is not entered";
    EXPECT_EQ(count, 4);

    paths.clear();
    count = 0;
    // The last part of the path may be a pattern. It ignores case, so b* finds B.CSV.
    RootComn_FileFind((base + L"\\b*").c_str(), L".csv", paths, count);
    EXPECT_EQ(paths, StringList{base + L"\\B.CSV"});
    RootComn_FileFind((base + L"\\a.csv").c_str(), L".CSV", paths, count);
    EXPECT_EQ(paths.back(), base + L"\\a.csv") << "a pattern naming a file";
    // A missing folder and a null path add nothing, so the count stays at the 2 files found by the
    // two calls before.
    RootComn_FileFind((base + L"\\missing").c_str(), L".csv", paths, count);
    RootComn_FileFind(nullptr, L".csv", paths, count);
    EXPECT_EQ(count, 2);
}

TEST_F(FolderListsTest, DirectoryFindListsMatchingFoldersWithoutEnteringThem)
{
    const fs::path root = MakeFolder(L"dirs");
    for (const char* name : {"gas", "Gate", "water", "gx/ginner"})
        fs::create_directories(root / name);
    WriteFile(root / "guide.csv", L"");
    const std::wstring base = host::PathToText(root);

    StringList names;
    StringList paths;
    // Starts at 2 although both lists are empty: the three folders found are added to the count,
    // giving 5, so it is not simply the size of a list.
    int count = 2;
    RootComn_DirectoryFind((base + L"\\g*").c_str(), names, paths, count);
    EXPECT_EQ(names, (StringList{L"gas", L"Gate", L"gx"}));
    EXPECT_EQ(paths, (StringList{base + L"\\gas", base + L"\\Gate", base + L"\\gx"}));
    EXPECT_EQ(count, 5);
}

TEST_F(FolderListsTest, MaterialTablesShowAsUpperCaseNamesWithoutCsv)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* expected;
    };
    // A name is given only for text that has a folder part: sus304.csv on its own gives nothing,
    // and neither does a path ending in a backslash. Repeated endings all go, so a.csv.CSV becomes
    // A, and full-width letters are raised to upper case too.
    const Case cases[] = {
        {L"C:\\KX\\Parts\\sus304.csv", L"SUS304"},
        {L"sus304.csv", L""},
        {L"C:\\x\\a.csv.CSV", L"A"},
        {L"C:\\x\\ｓｕｓ配管.csv", L"ＳＵＳ配管"},
        {L"C:\\x\\", L""},
    };
    StringList paths;
    StringList expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        // The function rewrites its argument in place, so it gets a copy and the case keeps its
        // original text.
        std::wstring text = c.text;
        RootComn_ChangeComboboxDataFromCsv(text);
        EXPECT_EQ(text, c.expected);
        paths.push_back(c.text);
        expected.push_back(c.expected);
    }
    StringList names{L"old"};
    // The list version must agree with the single one entry by entry. Entries that come out empty
    // are kept, so each name stays at the index of its path, and the old contents are replaced.
    RootComn_MaterialComboboxDataChange(paths, names);
    EXPECT_EQ(names, expected);
}

}  // namespace
