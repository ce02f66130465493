// The shell namespace stand-in over a small drive tree under the host root.
#include "host/ui/shell_folders.h"

#include "host/base/current_folder.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/image_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace host::test {
namespace {

namespace fs = std::filesystem;

// D:\Lib\Parts with folders A (holding Deep), B (empty), OnlyHidden (holding only .cache), the
// hidden .cache and a file readme.txt; and an empty drive C:.
class ShellFoldersTest : public ::testing::Test {
protected:
    // Every test works in its own folder, named after the test. It is emptied at the start and not
    // at the end, so files that a test adds, such as loop.dxf or a.txt, cannot show up in the next
    // run's listings. The host root is set last, when the whole tree is there.
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::path(KX_TEST_OUTPUT_DIR) / (std::string("shell.") + info->name());
        fs::remove_all(root);
        const fs::path parts = root / "drive-d/Lib/Parts";
        // "drive-c" goes straight under the root and stays empty; the other names go under Parts,
        // and create_directories makes drive-d and Lib on the way. The name is wrapped in a
        // std::string so that == compares the text and not two pointers.
        for (const char* folder : {"A/Deep", "B", "OnlyHidden/.cache", ".cache", "drive-c"})
            fs::create_directories(std::string(folder) == "drive-c" ? root / folder
                                                                    : parts / folder);
        // The unnamed streams are closed at the end of their statements, so both files are written
        // before a test looks at them.
        std::ofstream(parts / "readme.txt") << "parts";
        std::ofstream(parts / "A/elbow.dxf") << "0";
        SetHostRoot(root);
    }

    // Builds an id list straight from names, with no lookup on disk. Expected values therefore do
    // not depend on the parsing under test, and a list can name an entry that does not exist.
    static ShellIdList Ids(std::initializer_list<const wchar_t*> ids)
    {
        std::vector<std::wstring> list;
        for (const wchar_t* id : ids)
            list.emplace_back(id);
        return ShellIdList(std::move(list));
    }

    // Binds from the desktop through D: and Lib in one step. A failed bind gives null, which is
    // why the tests assert the result before they use it.
    std::shared_ptr<ShellFolder> Parts()
    {
        return ShellFolder::Desktop()->BindToFolder(Ids({L"D:", L"Lib", L"Parts"}));
    }

    fs::path root;
};

TEST_F(ShellFoldersTest, NamesParseIntoTheIdsOfExistingEntries)
{
    const auto desktop = ShellFolder::Desktop();
    struct Case {
        const wchar_t* name;
        std::optional<ShellIdList> expected;
    };
    // An empty name succeeds with an empty list, which is not the same as nullopt for a name that
    // cannot be resolved. The last case is refused for its ".." alone: D:\Lib is there.
    const Case cases[] = {
        {L"D:\\Lib\\Parts", Ids({L"D:", L"Lib", L"Parts"})},
        {L"d:/lib/PARTS/", Ids({L"D:", L"Lib", L"Parts"})},  // the entries' own spelling
        {L"D:\\", Ids({L"D:"})},
        {L"", ShellIdList()},
        {L"D:\\Lib\\Missing", std::nullopt},
        {L"Q:\\Lib", std::nullopt},  // no such drive
        {L"Lib", std::nullopt},      // the desktop holds drives only
        {L"D:\\Lib\\..\\Lib", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name));
        EXPECT_EQ(desktop->ParseDisplayName(c.name), c.expected);
    }
    const auto lib = desktop->BindToFolder(Ids({L"D:", L"Lib"}));
    ASSERT_NE(lib, nullptr);
    // A folder parses names from itself on: "parts\a\" under D:\Lib gives Parts, A, with neither
    // D: nor Lib in front. AbsoluteIds is what gives the way from the desktop.
    EXPECT_EQ(lib->ParseDisplayName(L"parts\\a\\"), Ids({L"Parts", L"A"}));
    EXPECT_EQ(lib->AbsoluteIds(), Ids({L"D:", L"Lib"}));
}

TEST_F(ShellFoldersTest, FoldersBindAndEnumerateWithoutHiddenItems)
{
    const auto parts = Parts();
    ASSERT_NE(parts, nullptr);
    // Both a file and a missing name give null, so a null result does not tell which of the two it
    // was.
    EXPECT_EQ(parts->BindToFolder(Ids({L"readme.txt"})), nullptr) << "a file";
    EXPECT_EQ(parts->BindToFolder(Ids({L"Z"})), nullptr) << "nothing";
    struct Case {
        const char* what;
        unsigned flags;
        std::vector<std::wstring> expected;
    };
    // The vectors are compared in order, so the cases also fix the sorting: folders come before
    // files, and .cache before A. Hidden entries appear only when kIncludeHidden is added to the
    // kind asked for.
    const Case cases[] = {
        {"folders", shell_enum::kFolders, {L"A", L"B", L"OnlyHidden"}},
        {"files", shell_enum::kNonFolders, {L"readme.txt"}},
        {"both",
         shell_enum::kFolders | shell_enum::kNonFolders,
         {L"A", L"B", L"OnlyHidden", L"readme.txt"}},
        {"with hidden",
         shell_enum::kFolders | shell_enum::kIncludeHidden,
         {L".cache", L"A", L"B", L"OnlyHidden"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto items = parts->Enumerate(c.flags);
        ASSERT_TRUE(items.has_value());
        std::vector<std::wstring> names;
        for (const ShellIdList& item : *items) {
            // An enumerated item is relative to the folder it was listed from: a single id, never
            // the whole path.
            EXPECT_EQ(item.Count(), 1);
            names.push_back(item.Ids().front());
        }
        EXPECT_EQ(names, c.expected);
    }
    const auto drives = ShellFolder::Desktop()->Enumerate(shell_enum::kFolders);
    ASSERT_TRUE(drives.has_value());
    EXPECT_EQ(*drives, (std::vector<ShellIdList>{Ids({L"C:"}), Ids({L"D:"})}));

    // The folder object was bound while Parts existed and is still held here. Enumerating then
    // gives no value, which callers can tell from the empty list of a folder without matching
    // items. This step comes last because it destroys the tree that the checks above read.
    fs::remove_all(root / "drive-d/Lib/Parts");
    EXPECT_FALSE(parts->Enumerate(shell_enum::kFolders).has_value()) << "the folder went away";
}

TEST_F(ShellFoldersTest, ALinkThatLeadsNowhereIsAFileAndLeavesTheOtherEntries)
{
    // A link to itself cannot be told a folder or a file: opening it fails for every user.
    fs::create_symlink("loop.dxf", root / "drive-d/Lib/Parts/loop.dxf");
    const auto parts = Parts();
    ASSERT_NE(parts, nullptr);
    const auto folders = parts->Enumerate(shell_enum::kFolders);
    ASSERT_TRUE(folders.has_value());
    // The unreadable link must not end the listing early: A, B and OnlyHidden come out just as
    // they do without it, and the link itself is found among the files below.
    EXPECT_EQ(*folders, (std::vector<ShellIdList>{Ids({L"A"}), Ids({L"B"}), Ids({L"OnlyHidden"})}));
    const auto files = parts->Enumerate(shell_enum::kNonFolders);
    ASSERT_TRUE(files.has_value());
    EXPECT_EQ(*files, (std::vector<ShellIdList>{Ids({L"loop.dxf"}), Ids({L"readme.txt"})}));
}

TEST_F(ShellFoldersTest, AttributesAnswerOnlyWhatWasAsked)
{
    const auto parts = Parts();
    ASSERT_NE(parts, nullptr);
    constexpr unsigned kAll = shell_attr::kFolder | shell_attr::kHasSubfolder |
                              shell_attr::kFileSystem | shell_attr::kHidden;
    struct Case {
        const wchar_t* item;
        unsigned asked;
        unsigned expected;
    };
    // The answer is masked by what was asked: A has a subfolder, but asked for kFolder alone it
    // reports kFolder alone. A missing item answers 0 and not an error, so 0 can also mean that
    // there is no such entry.
    const Case cases[] = {
        {L"A", kAll, shell_attr::kFolder | shell_attr::kHasSubfolder | shell_attr::kFileSystem},
        {L"B", kAll, shell_attr::kFolder | shell_attr::kFileSystem},
        // Reported with subfolders, though an enumeration shows none.
        {L"OnlyHidden", kAll,
         shell_attr::kFolder | shell_attr::kHasSubfolder | shell_attr::kFileSystem},
        {L".cache", kAll, shell_attr::kFolder | shell_attr::kFileSystem | shell_attr::kHidden},
        {L"readme.txt", kAll, shell_attr::kFileSystem},
        {L"A", shell_attr::kFolder, shell_attr::kFolder},
        {L"missing", kAll, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.item));
        EXPECT_EQ(parts->Attributes(Ids({c.item}), c.asked), c.expected);
    }
    EXPECT_EQ(ShellFolder::Desktop()->Attributes(Ids({L"D:"}), kAll),
              shell_attr::kFolder | shell_attr::kHasSubfolder | shell_attr::kFileSystem);
    // An empty list stands for the folder that is asked, here the desktop itself.
    EXPECT_EQ(ShellFolder::Desktop()->Attributes(ShellIdList(), kAll),
              shell_attr::kFolder | shell_attr::kHasSubfolder)
        << "the desktop holds drives and is no file-system item";
}

TEST_F(ShellFoldersTest, DisplayNamesAndJoins)
{
    const auto desktop = ShellFolder::Desktop();
    const auto parts = Parts();
    ASSERT_NE(parts, nullptr);
    struct Case {
        // Borrowed from the shared pointers above, which stay alive until the loop is done.
        const ShellFolder* folder;
        ShellIdList item;
        unsigned kind;
        std::optional<std::wstring> expected;
    };
    // kNormal gives the last name alone and kForParsing the full path. A drive differs between the
    // two by its backslash, "D:" against "D:\". An empty item names the folder itself, and an item
    // of two ids reaches an entry further down.
    const Case cases[] = {
        {parts.get(), Ids({L"A"}), shell_name::kNormal, L"A"},
        {parts.get(), Ids({L"A"}), shell_name::kForParsing, L"D:\\Lib\\Parts\\A"},
        {parts.get(), Ids({L"A", L"elbow.dxf"}), shell_name::kForParsing,
         L"D:\\Lib\\Parts\\A\\elbow.dxf"},
        {parts.get(), ShellIdList(), shell_name::kNormal, L"Parts"},
        {desktop.get(), Ids({L"D:"}), shell_name::kNormal, L"D:"},
        {desktop.get(), Ids({L"D:"}), shell_name::kForParsing, L"D:\\"},
        {desktop.get(), ShellIdList(), shell_name::kNormal, L"Desktop"},
        {parts.get(), Ids({L"missing"}), shell_name::kNormal, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(Join(c.item.Ids(), L"\\")));
        EXPECT_EQ(c.folder->DisplayName(c.item, c.kind), c.expected);
    }
    EXPECT_EQ(JoinIdLists(parts->AbsoluteIds(), Ids({L"A"})), Ids({L"D:", L"Lib", L"Parts", L"A"}));
    // Last keeps only the final id, still as a list, and an empty list has an empty last part
    // instead of failing.
    EXPECT_EQ(Ids({L"D:", L"Lib"}).Last(), Ids({L"Lib"}));
    EXPECT_EQ(ShellIdList().Last(), ShellIdList());
}

TEST_F(ShellFoldersTest, ComparisonPutsFoldersFirstThenNamesIgnoringCase)
{
    // These two entries make the rules visible. By name alone a.txt would come before B, so its
    // result of 1 shows that being a file decides first. By character code "apple" would come
    // after "B", so its -1 shows that case is ignored.
    std::ofstream(root / "drive-d/Lib/Parts/a.txt") << "a";
    fs::create_directories(root / "drive-d/Lib/Parts/apple");
    const auto parts = Parts();
    ASSERT_NE(parts, nullptr);
    struct Case {
        const wchar_t* first;
        const wchar_t* second;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {L"A", L"B", -1},
        {L"B", L"A", 1},
        {L"A", L"A", 0},
        {L"apple", L"B", -1},       // ignoring case, "apple" comes before "B"
        {L"readme.txt", L"B", 1},   // a file after a folder
        {L"a.txt", L"B", 1},        // whatever its name
        {L"A", L"missing", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.first) + " " + ToUtf8(c.second));
        EXPECT_EQ(parts->CompareIds(0, Ids({c.first}), Ids({c.second})), c.expected);
    }
    // Both items exist, so it is the first argument that is refused: 0 is answered, 1 gives no
    // value.
    EXPECT_EQ(parts->CompareIds(1, Ids({L"A"}), Ids({L"B"})), std::nullopt);
    // When one list is the beginning of the other, the shorter one comes first: A before A\Deep.
    EXPECT_EQ(parts->CompareIds(0, Ids({L"A"}), Ids({L"A", L"Deep"})), -1);
}

TEST_F(ShellFoldersTest, SmallIconsForFoldersOpenFoldersAndFiles)
{
    struct Case {
        ShellIdList item;
        bool open;
        int expected;
    };
    // The items are absolute lists, starting at a drive. The open flag changes the icon of a
    // folder only: readme.txt asked for as open still gets the file icon. An entry that does not
    // exist gives -1, which is no index into the list.
    const Case cases[] = {
        {Ids({L"D:", L"Lib"}), false, shell_icon::kFolder},
        {Ids({L"D:", L"Lib"}), true, shell_icon::kOpenFolder},
        {Ids({L"D:"}), false, shell_icon::kFolder},
        {Ids({L"D:", L"Lib", L"Parts", L"readme.txt"}), true, shell_icon::kFile},
        {Ids({L"D:", L"Nothing"}), false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(Join(c.item.Ids(), L"\\")));
        EXPECT_EQ(ShellSmallIconIndex(c.item, c.open), c.expected);
    }
    EXPECT_EQ(ShellSmallIconList(L"Q:\\"), nullptr);
    const ImageList* icons = ShellSmallIconList(L"C:\\");
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->Count(), 3);
    EXPECT_EQ(icons->ImageSize(), (SizePx{16, 16}));
    // Each icon covers its middle and leaves its corner transparent; no two are alike.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Bitmap image = icons->Image(i);
        // Pixels are stored row by row, 16 to a row, so 8 * 16 + 8 = 136 is the pixel at (8, 8),
        // and index 0 is the top left corner.
        EXPECT_EQ(image.Pixels()[8 * 16 + 8].a, 255);
        EXPECT_EQ(image.Pixels()[0].a, 0);
    }
    EXPECT_NE(icons->Image(0).Pixels(), icons->Image(1).Pixels());
    EXPECT_NE(icons->Image(1).Pixels(), icons->Image(2).Pixels());
    EXPECT_EQ(ShellSmallIconList(L"D:\\Lib"), icons) << "one list for the process";
}

// A relative path, as an installation's settings may name their folders, starts at a folder of
// the current folder; the desktop itself still lists only the drives.
TEST_F(ShellFoldersTest, ARelativePathStartsInTheCurrentFolder)
{
    // The current folder belongs to the whole process, so it is kept here and put back at the end
    // for the tests that run afterwards.
    const fs::path saved = fs::current_path();
    fs::current_path(root / "drive-d");
    const auto desktop = ShellFolder::Desktop();
    // "lib" is looked up in drive-d, the current folder, and comes back in the entry's own
    // spelling, Lib. The list holds no drive, and so the parsing name further down is the relative
    // Lib\Parts.
    const auto ids = desktop->ParseDisplayName(L"lib\\Parts");
    ASSERT_TRUE(ids.has_value());
    EXPECT_EQ(*ids, Ids({L"Lib", L"Parts"}));
    const auto parts = desktop->BindToFolder(*ids);
    ASSERT_NE(parts, nullptr);
    const auto folders = parts->Enumerate(shell_enum::kFolders);
    ASSERT_TRUE(folders.has_value());
    EXPECT_EQ(folders->size(), 3u) << "A, B and OnlyHidden";
    EXPECT_EQ(desktop->DisplayName(*ids, shell_name::kForParsing), L"Lib\\Parts");
    EXPECT_FALSE(desktop->ParseDisplayName(L"Missing\\Parts").has_value());
    const auto drives = desktop->Enumerate(shell_enum::kFolders);
    ASSERT_TRUE(drives.has_value());
    EXPECT_EQ(drives->size(), 2u) << "C: and D:";
    fs::current_path(saved);
}

TEST_F(ShellFoldersTest, ARelativeListOfTheStartFolderKeepsItsFolderWhenAnotherIsMadeCurrent)
{
    // The start folder and the current folder are separate settings of the process; both are
    // changed here and both are put back at the end.
    const fs::path saved = fs::current_path();
    const fs::path savedStart = StartFolder();
    SetStartFolder(root / "drive-d");
    fs::current_path(root / "drive-d");
    const auto desktop = ShellFolder::Desktop();
    const auto ids = desktop->ParseDisplayName(L"Lib\\Parts");
    ASSERT_TRUE(ids.has_value());
    // A folder of the list made current, as a folder tree does when one is chosen.
    fs::current_path(root / "drive-d/Lib/Parts/A");
    // The current folder is now Parts\A, which holds no Lib. The relative list can be bound only
    // because the lookup falls back to the start folder, drive-d.
    const auto parts = desktop->BindToFolder(*ids);
    ASSERT_NE(parts, nullptr);
    const auto folders = parts->Enumerate(shell_enum::kFolders);
    ASSERT_TRUE(folders.has_value());
    EXPECT_EQ(folders->size(), 3u) << "A, B and OnlyHidden";
    EXPECT_EQ(desktop->ParseDisplayName(L"lib\\Parts\\B"), Ids({L"Lib", L"Parts", L"B"}));
    // A name the current folder holds is still the current folder's.
    EXPECT_EQ(desktop->ParseDisplayName(L"Deep"), Ids({L"Deep"}));
    // Deep lies in Parts\A and not in drive-d, so the desktop's attributes must look in the
    // current folder too, as parsing does.
    EXPECT_EQ(desktop->Attributes(Ids({L"Deep"}), shell_attr::kFolder), shell_attr::kFolder);
    SetStartFolder(savedStart);
    fs::current_path(saved);
}

}  // namespace
}  // namespace host::test
