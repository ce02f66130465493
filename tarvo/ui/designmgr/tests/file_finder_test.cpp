// The file finder on a small library: the base folder's separator, depth-first order, masks,
// the attribute filter and a callback that refuses entries.
#include "tarvo/ui/designmgr/file_finder.h"

#include "library_fixture.h"

#include <string>
#include <vector>

namespace tarvo::ui::testing {
namespace {

// The fixture lays out two files at the top of a fresh library, a nested folder a and an empty
// folder b, and the tests run finders over that tree. Found reads a finder back through its count
// and index calls, so a comparison covers the order of the list as well as its contents. The
// callback test also records what the finder reports while it searches, then runs a second search
// on the same finder. The separator test at the end works on plain strings and needs no library.
class FileFinderTest : public LibraryTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first: it empties the test's folder and sets the host root
        // against which MakeFile and MakeFolder resolve their paths.
        LibraryTest::SetUp();
        MakeFile(L"top.dxf");
        MakeFile(L"top.csv");
        // MakeFile creates missing parents, so a and a\deep come into being with these two files;
        // b stays empty and therefore needs MakeFolder.
        MakeFile(L"a\\one.dxf");
        MakeFile(L"a\\deep\\two.dxf");
        MakeFolder(L"b");
    }
    static std::vector<std::wstring> Found(const CFileFinder& finder)
    {
        std::vector<std::wstring> paths;
        for (int i = 0; i < finder.GetFileCount(); ++i)
            paths.push_back(finder.GetFilePath(i));
        return paths;
    }
};

TEST_F(FileFinderTest, FindsByMasksAndAttributesInDepthFirstOrder)
{
    struct Case {
        const char* what;
        FinderOptions options;
        std::vector<std::wstring> found;
    };
    const Case cases[] = {
        {"one folder, every entry, folders ending with a separator",
         {.baseFolder = Lib(), .masks = L"*.*"},
         {Lib(L"a\\"), Lib(L"b\\"), Lib(L"top.csv"), Lib(L"top.dxf")}},
        {"sub-folders first, depth first, then the folder's own matches",
         {.baseFolder = Lib(), .masks = L"*.dxf", .subFolders = 1},
         {Lib(L"a\\deep\\two.dxf"), Lib(L"a\\one.dxf"), Lib(L"top.dxf")}},
        {"two masks in their order",
         {.baseFolder = Lib(), .masks = L"*.csv;*.dxf"},
         {Lib(L"top.csv"), Lib(L"top.dxf")}},
        {"the folder attribute keeps folders only",
         {.baseFolder = Lib(), .masks = L"*.*", .flags = kAttributeFilterFlag,
          .attributeMask = kFolderAttribute},
         {Lib(L"a\\"), Lib(L"b\\")}},
        {"the archive attribute keeps files only",
         {.baseFolder = Lib(), .masks = L"*.*", .flags = kAttributeFilterFlag,
          .attributeMask = kArchiveAttribute},
         {Lib(L"top.csv"), Lib(L"top.dxf")}},
        {"a missing folder finds nothing", {.baseFolder = Lib(L"none"), .masks = L"*.*"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A finder keeps its list between searches and FindFiles returns the size of the whole
        // list, so one shared by the rows would carry earlier paths into later comparisons.
        CFileFinder finder;
        EXPECT_EQ(finder.FindFiles(c.options), static_cast<int>(c.found.size()));
        EXPECT_EQ(Found(finder), c.found);
    }
}

TEST_F(FileFinderTest, TheBaseFolderWithOrWithoutItsSeparatorSearchesTheSameFolder)
{
    CFileFinder bare;
    CFileFinder withSeparator;
    (void)bare.FindFiles({.baseFolder = Lib(L"a"), .masks = L"*.*", .subFolders = 1});
    (void)withSeparator.FindFiles({.baseFolder = Lib(L"a\\"), .masks = L"*.*", .subFolders = 1});
    EXPECT_EQ(Found(bare), Found(withSeparator));
    EXPECT_EQ(Found(bare),
              (std::vector<std::wstring>{Lib(L"a\\deep\\two.dxf"), Lib(L"a\\deep\\"),
                                         Lib(L"a\\one.dxf")}));
}

TEST_F(FileFinderTest, ARefusedEntryIsExaminedButNotKeptAndSearchesAppend)
{
    struct Seen {
        std::vector<std::wstring> examined;
        std::vector<std::wstring> folders;
    } seen;
    CFileFinder finder;
    // The lambda captures nothing and reaches the record through the user pointer; seen is
    // declared before the finder and so outlives it.
    finder.SetCallback(
        [](CFileFinder& self, FinderEvent event, void* user, FinderOptions& options) {
            auto& record = *static_cast<Seen*>(user);
            if (event == FinderEvent::FolderSearched) {
                record.folders.push_back(self.CurrentFolder());
                return;
            }
            record.examined.push_back(options.currentEntry);
            // Clearing take refuses the entry after it has been recorded, so one.dxf appears in
            // examined but not in the finder's list.
            if (options.currentEntry.ends_with(L"one.dxf"))
                options.take = 0;
        },
        &seen);
    EXPECT_EQ(finder.FindFiles({.baseFolder = Lib(L"a"), .masks = L"*.dxf", .subFolders = 1}), 1);
    EXPECT_EQ(Found(finder), std::vector<std::wstring>{Lib(L"a\\deep\\two.dxf")});
    EXPECT_EQ(seen.examined,
              (std::vector<std::wstring>{Lib(L"a\\deep\\two.dxf"), Lib(L"a\\one.dxf")}));
    // A folder is reported after those below it, and CurrentFolder ends with a separator even
    // though the base folder was given without one.
    EXPECT_EQ(seen.folders, (std::vector<std::wstring>{Lib(L"a\\deep\\"), Lib(L"a\\")}));

    // The list is not emptied by a second search; out-of-range indexes are harmless.
    EXPECT_EQ(finder.FindFiles({.baseFolder = Lib(), .masks = L"top.csv"}), 2);
    // The list holds two paths, the kept two.dxf and the appended top.csv, so index 2 is the first
    // one past the end.
    EXPECT_EQ(finder.GetFilePath(2), L"");
    finder.RemoveAt(5);
    finder.RemoveAt(0);
    // RemoveAt(5) changed nothing and RemoveAt(0) dropped two.dxf, which leaves top.csv alone.
    EXPECT_EQ(Found(finder), std::vector<std::wstring>{Lib(L"top.csv")});
}

// The second argument selects "/" as the separator to add. Either kind already at the end counts,
// so "C:\a/" gets no backslash, and an empty path stays empty instead of turning into a bare
// separator.
TEST(TrailingSeparator, IsAddedOnlyWhereMissing)
{
    EXPECT_EQ(AddTrailingSeparator(L"C:\\a"), L"C:\\a\\");
    EXPECT_EQ(AddTrailingSeparator(L"C:\\a", true), L"C:\\a/");
    EXPECT_EQ(AddTrailingSeparator(L"C:\\a\\"), L"C:\\a\\");
    EXPECT_EQ(AddTrailingSeparator(L"C:\\a/"), L"C:\\a/");
    EXPECT_EQ(AddTrailingSeparator(L""), L"");
}

}  // namespace
}  // namespace tarvo::ui::testing
