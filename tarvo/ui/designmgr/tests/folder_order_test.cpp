// The rules of the design manager's trees on small libraries: order files, the wiring tab's cable
// racks, standpipe folders, the project's route folders, sort-order files and IsPathVisible.
#include "tarvo/ui/designmgr/folder_order.h"

#include "library_fixture.h"

#include "host/base/paths.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvo::ui::testing {
namespace {

// These tests hand made-up tree entries to the functions that choose and order what a design
// manager tree shows, and compare the outcome by name. Entries gives each entry a path inside the
// test library, but it creates nothing on disk, so a test makes the folders and order files a rule
// looks at. Shown turns the chosen entries back into names and marks a missing expand button.
// IsPathVisible is asked directly, with a full path in place of entries.
class FolderOrderTest : public LibraryTest {
protected:
    // The entries a shell tree hands over for the folders (or files) of folder, named as listed.
    std::vector<TreeInfo> Entries(const std::wstring& folder, const std::vector<std::wstring>& names,
                                  int kind)
    {
        std::vector<TreeInfo> entries;
        for (const std::wstring& name : names) {
            TreeInfo entry;
            entry.param = kind;
            entry.displayName = name;
            entry.parsingName = Lib(folder) + L"\\" + name;
            entries.push_back(std::move(entry));
        }
        return entries;
    }
    // The shown entries as "name" or "name-" (no expand button).
    static std::vector<std::wstring> Shown(const std::vector<TreeInfo>& entries, int kind,
                                           const std::wstring& searchResults = L"")
    {
        std::vector<std::wstring> out;
        // The chosen entries come back as indexes into the list passed in, in the order they are
        // to be shown, so the names are looked up in that same list.
        for (const ShownEntry& shown : ChooseFolderEntries(entries, kind, searchResults))
            out.push_back(entries[shown.index].displayName + (shown.noExpandButton ? L"-" : L""));
        return out;
    }
};

TEST_F(FolderOrderTest, AnOrderFileShowsTheFoldersItNamesInItsOrder)
{
    for (const wchar_t* sub : {L"A", L"B", L"C"})
        MakeFolder(std::wstring(L"機器\\") + sub);
    // The same entries serve all three checks; only the file on disk changes between them, so a
    // call has to take the order file as it is at that moment.
    const std::vector<TreeInfo> entries = Entries(L"機器", {L"A", L"B", L"C"}, 0);
    EXPECT_EQ(Shown(entries, 0), (std::vector<std::wstring>{L"A", L"B", L"C"}))
        << "without an order file every folder in the given order";

    // A row naming a folder that is not there is passed by, not shown empty.
    MakeFile(L"機器\\機器.odr", "C|1\nなし|2\nA|3\n");
    // The rows' order replaces the given one, and B disappears because no row names it.
    EXPECT_EQ(Shown(entries, 0), (std::vector<std::wstring>{L"C", L"A"}));

    MakeFile(L"機器\\機器.odr", "");
    // An order file without rows differs from a missing one: the first hides every folder, the
    // second hides none.
    EXPECT_EQ(Shown(entries, 0), std::vector<std::wstring>{}) << "an empty order file hides all";
}

TEST_F(FolderOrderTest, TheRulesOfEachTabKind)
{
    // The sub-folder 器具 is what keeps the expand button on 照明; 空 and the cable rack folder have
    // nothing below them and lose it.
    MakeFolder(L"配線\\照明\\器具");
    MakeFolder(L"配線\\ｹｰﾌﾞﾙﾗｯｸ");
    MakeFolder(L"配線\\立管");
    MakeFolder(L"配線\\空");
    // The order file leaves out the cable rack folder, which is shown all the same, and names 立管,
    // which the wiring tab hides all the same.
    MakeFile(L"配線\\配線.odr", "空|1\n照明|2\n立管|3\n");
    MakeFolder(L"配管\\給水\\立管");
    MakeFolder(L"配管\\排水\\系統");
    MakeFolder(L"配管\\立管");
    MakeFolder(L"検索結果");
    MakeFolder(L"部品");

    struct Case {
        const char* what;
        std::wstring folder;
        std::vector<std::wstring> names;
        int kind;
        std::vector<std::wstring> shown;
    };
    // In the wiring row the file's order puts 空 before 照明, and the cable racks move from first to
    // last. In the pipe row 給水 holds a 立管 and loses its button, while 排水 holds only 系統 and keeps
    // it. Kind 3 applies none of this, so even 立管 is listed, in the given order.
    const Case cases[] = {
        {"wiring: cable racks last, standpipes hidden, folders without sub-folders closed",
         L"配線", {L"ｹｰﾌﾞﾙﾗｯｸ", L"照明", L"空", L"立管"}, kWiringTab,
         {L"空-", L"照明", L"ｹｰﾌﾞﾙﾗｯｸ-"}},
        {"pipe route: a folder with a standpipe has no button, the standpipe is hidden",
         L"配管", {L"給水", L"排水", L"立管"}, kPipeRouteTab, {L"給水-", L"排水"}},
        {"duct route: the same rules", L"配管", {L"給水", L"立管"}, kDuctRouteTab, {L"給水-"}},
        {"equipment: the search results have no button", L"", {L"検索結果", L"部品"},
         kEquipmentTab, {L"検索結果-", L"部品"}},
        {"another kind: no rule", L"配管", {L"立管", L"給水"}, 3, {L"立管", L"給水"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TreeInfo> entries;
        for (TreeInfo& entry : Entries(c.folder, c.names, c.kind)) {
            if (c.folder.empty())
                entry.parsingName = Lib(entry.displayName);
            entries.push_back(std::move(entry));
        }
        // The search results folder is passed with a trailing separator while the entry's path has
        // none; the two must still be recognised as the same folder.
        EXPECT_EQ(Shown(entries, c.kind, Lib(L"検索結果\\")), c.shown);
    }
}

TEST_F(FolderOrderTest, TheProjectsRouteFoldersNarrowTheRouteTabsOnly)
{
    MakeFolder(L"配管\\給水");
    MakeFolder(L"配管\\排水");
    const std::vector<TreeInfo> pipe = Entries(L"配管", {L"給水", L"排水"}, kPipeRouteTab);
    EXPECT_EQ(Shown(pipe, kPipeRouteTab), (std::vector<std::wstring>{L"給水", L"排水"}))
        << "no project: every folder";
    // The project's list holds upper-case paths, so C:\LIB\配管\排水 has to match an entry whose path
    // begins with C:\lib.
    ProjectRouteFolders().pipe = {host::ToUpperWide(Lib(L"配管\\排水"))};
    EXPECT_EQ(Shown(pipe, kPipeRouteTab), std::vector<std::wstring>{L"排水"});
    // An empty list sets no limit; it does not mean that no folder belongs to the project.
    EXPECT_EQ(Shown(pipe, kDuctRouteTab), (std::vector<std::wstring>{L"給水", L"排水"}))
        << "the duct list is empty";
    ResetProjectRouteFolders();
    EXPECT_EQ(Shown(pipe, kPipeRouteTab), (std::vector<std::wstring>{L"給水", L"排水"}));
}

TEST_F(FolderOrderTest, ASortOrderFileOrdersAndHidesPartTables)
{
    const std::vector<TreeInfo> without = Entries(L"表", {L"A.csv", L"B.csv", L"C.csv"}, 0);
    EXPECT_EQ(PartTableSortOrder(without), std::vector<std::wstring>{});

    MakeFile(L"表\\部品ソート順.csv", "C.csv|A\n");
    const std::vector<TreeInfo> with =
        Entries(L"表", {L"A.csv", L"B.csv", L"C.csv", L"部品ソート順.csv"}, 0);
    // The row "C.csv|A" gives C and A: names are split at the bar and lose their extension. B is
    // not named, so it is missing from the order.
    EXPECT_EQ(PartTableSortOrder(with), (std::vector<std::wstring>{L"C", L"A"}));
}

TEST_F(FolderOrderTest, IsPathVisibleAsksTheOrderFileOfEveryFolderBelowTheDrive)
{
    MakeFile(L"x\\y\\z.csv");
    // An order file lies in the folder it governs and bears its name, so C:\lib\lib.odr decides
    // about x and x\x.odr about y. Folder y has no order file yet and hides nothing.
    MakeFile(L"lib.odr", "x\n");
    MakeFile(L"x\\x.odr", "Y\n");
    const std::wstring path = Lib(L"x\\y\\z.csv");  // C:, lib, x, y, z.csv
    EXPECT_TRUE(IsPathVisible(path)) << "names compared without case";

    struct Case {
        const char* what;
        std::wstring file;
        std::string rows;
    };
    const Case hiding[] = {
        {"the first folder's order file", L"lib.odr", "w\n"},
        {"the second folder's order file", L"x\\x.odr", "w\n"},
        {"the third folder's order file, naming the file without extension", L"x\\y\\y.odr",
         "z.csv\n"},
    };
    for (const Case& c : hiding) {
        SCOPED_TRACE(c.what);
        // Both upper order files are put back and the one in y is removed, so the row's own file
        // is the only one that can hide the path.
        MakeFile(L"lib.odr", "x\n");
        MakeFile(L"x\\x.odr", "Y\n");
        std::filesystem::remove(host::PathArg(Lib(L"x\\y\\y.odr")).Resolve());
        MakeFile(c.file, c.rows);
        EXPECT_FALSE(IsPathVisible(path));
    }
    // All three levels now have an order file that names the next step. The last one lists z,
    // without the extension that hid the file in the third row above.
    MakeFile(L"x\\y\\y.odr", "z\n");
    MakeFile(L"x\\x.odr", "Y\n");
    MakeFile(L"lib.odr", "x\n");
    EXPECT_TRUE(IsPathVisible(path));
    // A path ending in a separator asks about the folder y itself; y.odr, which names only z, must
    // not hide it.
    EXPECT_TRUE(IsPathVisible(Lib(L"x\\y\\")));
}

}  // namespace
}  // namespace tarvo::ui::testing
