// The shell folder tree over the parts-library fixture: roots, lazy expansion, opening along a
// path, the messages to the associated window, the combo box, file mode and the callbacks.
#include "kxcomn/ui/tests/shell_tree_fixture.h"

#include "host/base/current_folder.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/image_list.h"

namespace kxcomn::test {
namespace {

using ShellTreeTest = ShellTreeTestBase;

// PopulateTree with keep false also selects and opens the new root, so this one call already
// yields the first level, both owner messages and a changed current folder. Deeper levels wait for
// their own expansion.
TEST_F(ShellTreeTest, ARootShowsItsFoldersAfterALazyFirstExpansion)
{
    EXPECT_EQ(tree.GetImageList(), host::ShellSmallIconList(L"C:\\")) << "system icons";
    tree.PopulateTree(L"D:\\Lib\\Parts", /*keep=*/false, nullptr);
    EXPECT_EQ(tree.RootList(), (host::StringList{L"D:\\Lib\\"}));
    const host::TreeItem parts = tree.Root();
    ASSERT_NE(parts, 0u);
    EXPECT_EQ(tree.NextSibling(parts), 0u) << "one top-level item";
    EXPECT_EQ(tree.ItemText(parts), L"Parts");
    EXPECT_EQ(tree.ItemDataOf(parts)->rootIndex, 0);
    EXPECT_EQ(tree.Selection(), parts);
    EXPECT_TRUE(tree.IsExpanded(parts));
    // Folders only, hidden ones left out, in the shell's order.
    EXPECT_EQ(ChildTexts(parts), (std::vector<std::wstring>{L"Ducts", L"Fittings", L"Pipes"}));
    // The order counts: the folder message comes before the chosen one. Both are sent because
    // SetUp leaves DRAWING_MANAGER empty; with DCLK=ON there the second would be missing.
    EXPECT_EQ(owner.heard,
              (std::vector<Heard>{FolderChanged(L"D:\\Lib\\Parts"), Chosen(L"D:\\Lib\\Parts")}));
    EXPECT_EQ(host::CurrentFolder(), L"D:\\Lib\\Parts");

    // Children are read on the first expansion only.
    const host::TreeItem ducts = Find({L"Parts", L"Ducts"});
    // The item has no child items yet but its children field is already 1, which is what gives it
    // an expand button before anything is read.
    EXPECT_EQ(tree.Child(ducts), 0u);
    EXPECT_EQ(tree.Item(ducts)->children, 1);
    ASSERT_TRUE(tree.Expand(ducts));
    EXPECT_EQ(ChildTexts(ducts), (std::vector<std::wstring>{L"Elbows", L"Tees"}));
    // A second reading would append Elbows and Tees again and make four children, so the count of
    // 2 after reopening shows that the first result is reused.
    tree.Expand(ducts, host::kTreeCollapse);
    tree.Expand(ducts);
    EXPECT_EQ(ChildTexts(ducts).size(), 2u) << "not read twice";

    // The two numbers are the item's children field before and after expanding, a has-children
    // flag and not a count of child items.
    struct Case {
        const wchar_t* what;
        std::vector<const wchar_t*> item;
        int childrenBefore, childrenAfter;
    };
    // Find sees only items already inserted and expands nothing, so the rows for Elbows and Tees
    // rely on Ducts having been expanded above. Fittings goes from 1 to 0 because its only folder,
    // .archive, is hidden: the expansion inserts nothing and the button is withdrawn.
    const Case cases[] = {
        {L"reported with subfolders, holding only a hidden one", {L"Parts", L"Fittings"}, 1, 0},
        {L"with subfolders", {L"Parts", L"Ducts", L"Elbows"}, 1, 1},
        {L"without subfolders", {L"Parts", L"Ducts", L"Tees"}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.what));
        const host::TreeItem item = Find(c.item);
        ASSERT_NE(item, 0u);
        EXPECT_EQ(tree.Item(item)->children, c.childrenBefore);
        tree.Expand(item);
        EXPECT_EQ(tree.Item(item)->children, c.childrenAfter);
    }

    tree.Select(ducts);
    std::wstring path;
    ASSERT_EQ(tree.GetSelectedFolderPath(path), 1);
    EXPECT_EQ(path, L"D:\\Lib\\Parts\\Ducts");
}

// Adding a root with keep true must not disturb a user's place in the tree: the selection stays,
// the owner hears nothing and the new root stays closed.
TEST_F(ShellTreeTest, AKeptSecondRootIsAddedWithoutSortingOrSelecting)
{
    tree.PopulateTree(L"D:\\Lib\\Parts", false, nullptr);
    // Drops the two messages of the first PopulateTree, so that the empty check below speaks for
    // the second call alone.
    owner.heard.clear();
    tree.PopulateTree(L"D:\\Lib\\Extra", /*keep=*/true, nullptr);
    // Sorting would put Extra before Parts; the order of the calls is kept instead.
    EXPECT_EQ(ChildTexts(host::kTreeRoot), (std::vector<std::wstring>{L"Parts", L"Extra"}));
    // Each call adds its own entry, even when the parent is the same. An item's rootIndex is a
    // position in this list, so Extra has index 1 although entry 0 has the same text.
    EXPECT_EQ(tree.RootList(), (host::StringList{L"D:\\Lib\\", L"D:\\Lib\\"}));
    EXPECT_EQ(tree.Selection(), tree.Root());
    EXPECT_TRUE(owner.heard.empty());
    const host::TreeItem extra = Find({L"Extra"});
    EXPECT_EQ(tree.ItemDataOf(extra)->rootIndex, 1);
    EXPECT_FALSE(tree.IsExpanded(extra));

    // Without keeping, the tree and the root list start again.
    tree.PopulateTree(L"D:\\Lib\\Extra", false, nullptr);
    EXPECT_EQ(ChildTexts(host::kTreeRoot), (std::vector<std::wstring>{L"Extra"}));
    EXPECT_EQ(tree.RootList(), (host::StringList{L"D:\\Lib\\"}));
    EXPECT_EQ(ChildTexts(tree.Root()), (std::vector<std::wstring>{L"Hoods"}));
}

// TunnelTree matches the path one label at a time from the top level, expanding as it goes, and
// leaves the selection on the last item it could match.
TEST_F(ShellTreeTest, TunnelTreeOpensAlongAPathAsFarAsItGoes)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* selected;  // the tree path of the selection afterwards
        const wchar_t* folderPath;
    };
    // The second row shows that case and a trailing backslash don't matter, and that the resulting
    // path takes the items' own spelling. In the third, Nothing has no item, so the walk ends at
    // Ducts and Long is not looked for elsewhere. The last ends at Fittings because a hidden
    // folder has no item to match.
    const Case cases[] = {
        {L"Parts\\Ducts\\Elbows\\Long", L"Parts\\Ducts\\Elbows\\Long",
         L"D:\\Lib\\Parts\\Ducts\\Elbows\\Long"},
        {L"parts\\PIPES\\valves\\", L"Parts\\Pipes\\Valves", L"D:\\Lib\\Parts\\Pipes\\Valves"},
        {L"Parts\\Ducts\\Nothing\\Long", L"Parts\\Ducts", L"D:\\Lib\\Parts\\Ducts"},
        // Not relative to the root's parent path: nothing changes.
        {L"Lib\\Parts\\Ducts", L"Parts", L"D:\\Lib\\Parts"},
        {L"Parts\\Fittings\\.archive", L"Parts\\Fittings", L"D:\\Lib\\Parts\\Fittings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        // Every row starts from a fresh tree with Parts selected. The row that changes nothing
        // needs this, since it would otherwise report the selection left by the row before it.
        tree.PopulateTree(L"D:\\Lib\\Parts", false, nullptr);
        tree.TunnelTree(c.path);
        EXPECT_EQ(tree.GetCurrentTreePath(), c.selected);
        std::wstring folder;
        ASSERT_EQ(tree.GetSelectedFolderPath(folder), 1);
        EXPECT_EQ(folder, c.folderPath);
        // The selection's path, the tree's own folder text and the process's current folder must
        // agree after each walk, including one that stopped early.
        EXPECT_EQ(tree.CurrentFolderText(), c.folderPath);
        EXPECT_EQ(host::CurrentFolder(), c.folderPath);
    }
}

TEST_F(ShellTreeTest, TheDoubleClickSettingLeavesSelectionsToTheFolderMessage)
{
    struct Case {
        const wchar_t* setting;
        bool chosenOnSelection;
    };
    // The option is found at the end of the value or between other options. Only the exact
    // capitals ON switch the chosen message off for plain selections.
    const Case cases[] = {
        {L"", true},          {L",DCLK=ON", false}, {L"MODE=2,DCLK=ON,X=1", false},
        {L",DCLK=OFF", true}, {L",dclk=on", true},  // the test is case-sensitive
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.setting));
        WriteDrawingManager(c.setting);
        tree.PopulateTree(L"D:\\Lib\\Parts", false, nullptr);
        // PopulateTree selects Parts and so sends messages of its own; they are cleared to leave
        // only those of the selection below.
        owner.heard.clear();
        tree.Select(Find({L"Parts", L"Pipes"}));
        // The folder message is expected for every setting; DCLK=ON takes away only the chosen
        // message that would follow it.
        std::vector<Heard> expected{FolderChanged(L"D:\\Lib\\Parts\\Pipes")};
        if (c.chosenOnSelection)
            expected.push_back(Chosen(L"D:\\Lib\\Parts\\Pipes"));
        EXPECT_EQ(owner.heard, expected);
    }
}

TEST_F(ShellTreeTest, ClicksChooseItemsAndAClickOnTheSelectionActsAsADoubleClick)
{
    // With DCLK=ON a mere selection sends no chosen message, so any chosen message in the rows
    // below must come from the click itself.
    WriteDrawingManager(L",DCLK=ON");
    tree.PopulateTree(L"D:\\Lib\\Parts", false, nullptr);
    const host::TreeItem ducts = Find({L"Parts", L"Ducts"});
    const host::TreeItem pipes = Find({L"Parts", L"Pipes"});
    struct Case {
        const char* what;
        host::TreeItem item;
        bool doubleClick;
        std::vector<Heard> expected;
    };
    // The rows depend on their order: the first leaves Ducts selected, and only because of that
    // does the same single click in the second row count as choosing. The third starts from Ducts,
    // so its double click first changes the selection and then chooses.
    const Case cases[] = {
        {"a click on another folder selects it",
         ducts,
         false,
         {FolderChanged(L"D:\\Lib\\Parts\\Ducts")}},
        {"a click on the selection chooses it", ducts, false, {Chosen(L"D:\\Lib\\Parts\\Ducts")}},
        {"a double click selects and chooses",
         pipes,
         true,
         {FolderChanged(L"D:\\Lib\\Parts\\Pipes"), Chosen(L"D:\\Lib\\Parts\\Pipes")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        owner.heard.clear();
        // ClickItem pumps the input queue until it is idle, so whatever the click causes has
        // reached the owner before the next line compares.
        ClickItem(c.item, c.doubleClick);
        EXPECT_EQ(owner.heard, c.expected);
        EXPECT_EQ(tree.Selection(), c.item);
    }

    owner.heard.clear();
    tree.SetSelectionHandlingOff(true);
    tree.Select(ducts);
    EXPECT_TRUE(owner.heard.empty()) << "selection handling is off";
    tree.SetSelectionHandlingOff(false);
    // Pipes was selected when the loop ended, and the silent selection of Ducts lies in between,
    // so this is a real change and its message shows that handling is back on.
    tree.Select(pipes);
    EXPECT_EQ(owner.heard, (std::vector<Heard>{FolderChanged(L"D:\\Lib\\Parts\\Pipes")}));
}

TEST_F(ShellTreeTest, TheAssociatedComboBoxFollowsTheSelectedFolder)
{
    host::ComboBox combo;
    ASSERT_TRUE(combo.Create({.className = std::wstring(host::kComboBoxClass),
                              .style = host::style::kChild | host::style::kVisible,
                              .rect = {0, 0, 200, 100},
                              .parent = owner.Handle(),
                              .id = 101}));
    combo.AddString(L"C:\\Temp");
    combo.AddString(L"d:\\lib\\parts\\pipes\\valves");
    // The combo box is associated before the tree is filled because the selection made by
    // PopulateTree is the first one it has to follow.
    tree.AssociateCombo(&combo);
    tree.PopulateTree(L"D:\\Lib\\Parts", false, nullptr);
    // Parts, selected by PopulateTree: the first entry that begins with its path, any case.
    EXPECT_EQ(combo.Selection(), 1);
    EXPECT_EQ(combo.Count(), 2);
    struct Case {
        std::vector<const wchar_t*> item;
        int selection;
        int count;
    };
    // An entry matches when it begins with the folder's path, not the other way round. For Pipes,
    // the lower-case valves entry at index 1 begins with D:\Lib\Parts\Pipes and is taken. For
    // Ducts nothing matches, so its path is appended at index 2 and the count goes from 2 to 3;
    // the last row finds that entry and adds no duplicate.
    const Case cases[] = {
        {{L"Parts", L"Ducts"}, 2, 3},  // none begins with it: added
        {{L"Parts", L"Pipes"}, 1, 3},
        {{L"Parts", L"Ducts"}, 2, 3},  // found again
    };
    for (const auto& c : cases) {
        tree.Select(Find(c.item));
        SCOPED_TRACE(host::ToUtf8(tree.GetCurrentTreePath()));
        EXPECT_EQ(combo.Selection(), c.selection);
        EXPECT_EQ(combo.Count(), c.count);
    }
    EXPECT_EQ(combo.ItemText(2), L"D:\\Lib\\Parts\\Ducts");
}

TEST_F(ShellTreeTest, FileModeHandsFilesToTheFileCallbackOnly)
{
    struct Received {
        std::wstring name, path;
        host::TreeItem parent;
    };
    std::vector<Received> files;
    bool insertFiles = false;
    // The mode and the callback have to be in place before PopulateTree, which already reads the
    // root's files while opening it.
    tree.FillTreeMode(1);
    // The callback gets the files of one folder as a batch and decides their fate: an entry
    // becomes an item only through InsertPrepared. The flag is captured by reference, so the same
    // callback only records at first and inserts later.
    tree.SetCallfile(
        [&](CShellTree& t, const wchar_t*, host::TreeItem parent, std::vector<TreeInfo>& items) {
            for (TreeInfo& info : items) {
                files.push_back({info.displayName, info.parsingName, parent});
                if (insertFiles)
                    t.InsertPrepared(info);
            }
        });
    tree.PopulateTree(L"D:\\Lib\\Parts", false, nullptr);
    // The root's own folder gave catalog.txt; Parts' children all have buttons in file mode.
    EXPECT_EQ(ChildTexts(tree.Root()),
              (std::vector<std::wstring>{L"Ducts", L"Fittings", L"Pipes"}));
    EXPECT_EQ(tree.Item(Find({L"Parts", L"Ducts"}))->children, 1);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].path, L"D:\\Lib\\Parts\\catalog.txt");
    EXPECT_EQ(files[0].parent, tree.Root());

    files.clear();
    // Ducts holds folders only and adds nothing to the list; the single file comes from expanding
    // Tees.
    tree.Expand(Find({L"Parts", L"Ducts"}));
    tree.Expand(Find({L"Parts", L"Ducts", L"Tees"}));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].name, L"tee.dwg");
    EXPECT_EQ(ChildTexts(Find({L"Parts", L"Ducts", L"Tees"})), std::vector<std::wstring>{})
        << "the tree never inserts files itself";

    // Files the callback inserts are chosen with their folder made current.
    insertFiles = true;
    // Pipes has not been expanded so far. Its files are handed over on the first expansion, so the
    // flag had to be set before this point for readme.txt to be inserted.
    const host::TreeItem pipes = Find({L"Parts", L"Pipes"});
    tree.Expand(pipes);
    const host::TreeItem readme = Find({L"Parts", L"Pipes", L"readme.txt"});
    ASSERT_NE(readme, 0u);
    owner.heard.clear();
    tree.Select(readme);
    // For a file the two messages carry different paths: the folder message names the folder that
    // holds it, the chosen message the file itself.
    EXPECT_EQ(owner.heard, (std::vector<Heard>{FolderChanged(L"D:\\Lib\\Parts\\Pipes"),
                                               Chosen(L"D:\\Lib\\Parts\\Pipes\\readme.txt")}));
    EXPECT_EQ(host::CurrentFolder(), L"D:\\Lib\\Parts\\Pipes");
}

TEST_F(ShellTreeTest, FileModeWithoutAFileCallbackShowsNoFiles)
{
    tree.FillTreeMode(2);
    tree.PopulateTree(L"D:\\Lib\\Parts", false, nullptr);
    const host::TreeItem pipes = Find({L"Parts", L"Pipes"});
    tree.Expand(pipes);
    EXPECT_EQ(ChildTexts(pipes), (std::vector<std::wstring>{L"Valves"}));
    const host::TreeItem valves = Find({L"Parts", L"Pipes", L"Valves"});
    tree.Expand(valves);
    EXPECT_TRUE(ChildTexts(valves).empty());
    // The button stays although no child item was inserted. In folder mode an expansion that finds
    // nothing sets the field to 0, as Fittings shows in the first test.
    EXPECT_EQ(tree.Item(valves)->children, 1) << "the enumeration gave an item: gate.dwg";
}

TEST_F(ShellTreeTest, CallbacksVetoAdjustOrTakeOverTheFolders)
{
    // The filter runs before an item is inserted, with its data already filled in. Returning false
    // leaves the folder out, and a changed insert text changes the label only. It is asked for the
    // root too, which is why Parts later appears as PARTS.
    ShellTreeFilter upperButFittings = [](const std::wstring& name, const std::wstring& path,
                                          ShellTreeItemData* data, host::TreeViewInsert& insert) {
        EXPECT_EQ(path,
                  data->parentFolder->DisplayName(data->relative, host::shell_name::kForParsing));
        insert.item.text = host::ToUpperAscii(name);
        return name != L"Fittings";
    };
    tree.SetCallback(upperButFittings);
    tree.PopulateTree(L"D:\\Lib\\Parts", false, nullptr);
    EXPECT_EQ(ChildTexts(tree.Root()), (std::vector<std::wstring>{L"DUCTS", L"PIPES"}));

    // A filter given to PopulateTree stands in for the stored one there.
    const ShellTreeFilter onlyExtra = [](const std::wstring& name, const std::wstring&,
                                         ShellTreeItemData*,
                                         host::TreeViewInsert&) { return name == L"Extra"; };
    // Extra keeps its mixed case because the stored filter, which would have made it EXTRA, is not
    // run for it. PARTS stays from the earlier call since the tree is kept.
    tree.PopulateTree(L"D:\\Lib\\Extra", true, &onlyExtra);
    EXPECT_EQ(ChildTexts(host::kTreeRoot), (std::vector<std::wstring>{L"PARTS", L"Extra"}));

    // A folder callback takes the folders instead, and the filter is not asked.
    std::vector<std::wstring> offered;
    // The 7 registered with the callback comes back as param in each entry. As with files, a
    // folder that is not passed to InsertPrepared gets no item.
    tree.SetCallFolder(
        [&](CShellTree& t, const wchar_t* filter, host::TreeItem, std::vector<TreeInfo>& items) {
            offered.push_back(filter == nullptr ? L"(all)" : filter);
            for (TreeInfo& info : items) {
                EXPECT_EQ(info.param, 7);
                offered.push_back(info.displayName);
                if (info.displayName == L"Parts" || info.displayName == L"Pipes")
                    t.InsertPrepared(info);
            }
        },
        7);
    tree.PopulateTree(L"D:\\Lib\\Parts", false, nullptr);
    // Two calls are recorded. The first, for the root, has the filter text Parts and offers Parts;
    // the second, for its expansion, has a null filter and offers all three subfolders.
    EXPECT_EQ(offered, (std::vector<std::wstring>{L"Parts", L"Parts", L"(all)", L"Ducts",
                                                  L"Fittings", L"Pipes"}));
    EXPECT_EQ(ChildTexts(host::kTreeRoot), (std::vector<std::wstring>{L"Parts"}));
    // Ducts and Fittings were offered but not inserted. The label is Pipes and not PIPES although
    // the upper-casing filter is still stored, so it was not asked.
    EXPECT_EQ(ChildTexts(tree.Root()), (std::vector<std::wstring>{L"Pipes"}));
}

TEST_F(ShellTreeTest, DeletingItemsReleasesTheirFolders)
{
    tree.PopulateTree(L"D:\\Lib\\Parts", false, nullptr);
    const host::TreeItem ducts = Find({L"Parts", L"Ducts"});
    tree.Expand(ducts);
    // Elbows' data shares ownership of its parent's folder object, here that of Ducts. A weak
    // pointer watches the object without keeping it alive.
    const std::weak_ptr<host::ShellFolder> ductsFolder =
        tree.ItemDataOf(Find({L"Parts", L"Ducts", L"Elbows"}))->parentFolder;
    ASSERT_FALSE(ductsFolder.expired());
    // Deleting Ducts must also free the data of the items below it; if the data of Elbows or Tees
    // survived, their shared pointers would keep the folder object alive.
    tree.DeleteItem(ducts);
    EXPECT_TRUE(ductsFolder.expired());

    const std::weak_ptr<host::ShellFolder> partsFolder =
        tree.ItemDataOf(Find({L"Parts", L"Pipes"}))->parentFolder;
    tree.Handle().Destroy();
    EXPECT_TRUE(partsFolder.expired()) << "destroying the window frees every item";
}

TEST_F(ShellTreeTest, SearchesPathsAndTheDesktopTree)
{
    tree.PopulateTree(L"D:\\Lib\\Parts", false, nullptr);
    tree.Expand(Find({L"Parts", L"Pipes"}));
    const host::TreeItem pipesChild = tree.Child(Find({L"Parts", L"Pipes"}));
    struct Case {
        host::TreeItem first;
        const wchar_t* text;
        int kind;
        int expected;
        const wchar_t* selected;
    };
    // A hit returns 1 and selects the item; a miss returns 0 and leaves the selection alone, so
    // the last two rows still show Ducts from the second. Kind 1 compares labels regardless of
    // case. The last row starts at Valves, the only child of Pipes, and the search does not climb
    // to the level where Ducts is.
    const Case cases[] = {
        {tree.Child(tree.Root()), L"pipes", 1, 1, L"Parts\\Pipes"},
        {tree.Child(tree.Root()), L"d:", 0, 1, L"Parts\\Ducts"},  // the first on drive D:
        {tree.Child(tree.Root()), L"C:", 0, 0, L"Parts\\Ducts"},
        {pipesChild, L"Ducts", 1, 0, L"Parts\\Ducts"},  // only following siblings
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_EQ(tree.SearchTree(c.first, c.text, c.kind), c.expected);
        EXPECT_EQ(tree.GetCurrentTreePath(), c.selected);
    }
    EXPECT_EQ(tree.GetItemIDList(L"D:\\Lib\\Parts\\"),
              host::ShellIdList({L"D:", L"Lib", L"Parts"}));
    EXPECT_FALSE(tree.GetItemIDList(L"D:\\Nowhere").has_value());
    std::wstring path = L"unchanged";
    // Without an item the function returns 0 and does not touch the caller's string.
    EXPECT_EQ(tree.GetFolderItemPath(0, path), 0);
    EXPECT_EQ(path, L"unchanged");

    // The desktop tree: drives first level, sorted, the first opened; folders act as files.
    owner.heard.clear();
    tree.FillTree(/*desktopMode=*/true);
    EXPECT_EQ(ChildTexts(host::kTreeRoot), (std::vector<std::wstring>{L"C:", L"D:"}));
    EXPECT_TRUE(tree.IsExpanded(tree.Root()));
    // Index -1 means that the item belongs to no entry of the root list, so its path can't be put
    // together from one and is taken from the folder itself.
    EXPECT_EQ(tree.ItemDataOf(Find({L"D:"}))->rootIndex, -1);
    tree.Expand(Find({L"D:"}));
    tree.Select(Find({L"D:", L"Lib"}));
    EXPECT_TRUE(owner.heard.empty()) << "folder mode sends nothing for a folder in desktop mode";
    ASSERT_EQ(tree.GetSelectedFolderPath(path), 1);
    EXPECT_EQ(path, L"D:\\Lib") << "outside the roots: the folder's own path";
}

TEST_F(ShellTreeTest, TheFolderOrderPutsFoldersFirstAndARightClickAsksForAMenu)
{
    tree.FillTreeMode(1);
    tree.SetCallfile(
        [](CShellTree& t, const wchar_t*, host::TreeItem, std::vector<TreeInfo>& items) {
            for (TreeInfo& info : items) {
                // Puts each file ahead of the folders, so that the sort below starts from an order
                // it has to change.
                info.insert.after = host::kTreeFirst;
                t.InsertPrepared(info);
            }
        });
    tree.PopulateTree(L"D:\\Lib\\Parts", false, nullptr);
    const host::TreeItem parts = tree.Root();
    EXPECT_EQ(ChildTexts(parts),
              (std::vector<std::wstring>{L"catalog.txt", L"Ducts", L"Fittings", L"Pipes"}));
    tree.SortChildrenBy(parts, &CShellTree::TreeViewCompareProc, 0);
    EXPECT_EQ(ChildTexts(parts),
              (std::vector<std::wstring>{L"Ducts", L"Fittings", L"Pipes", L"catalog.txt"}));
    // The comparison works on the items' data values, not on item handles, so these are what a
    // direct call has to pass.
    const host::LParam ducts = tree.ItemData(Find({L"Parts", L"Ducts"}));
    const host::LParam catalog = tree.ItemData(Find({L"Parts", L"catalog.txt"}));
    EXPECT_LT(CShellTree::TreeViewCompareProc(ducts, catalog, 0), 0);
    EXPECT_GT(CShellTree::TreeViewCompareProc(catalog, ducts, 0), 0);
    // Null data compares as equal instead of being read.
    EXPECT_EQ(CShellTree::TreeViewCompareProc(ducts, 0, 0), 0) << "a failed comparison";

    std::vector<host::PointPx> asked;
    tree.SetContMenu([&](CShellTree&, host::WindowHandle window, host::PointPx at) {
        EXPECT_EQ(window, tree.Handle());
        asked.push_back(at);
    });
    const auto rect = tree.ItemRect(Find({L"Parts", L"Pipes"}), true);
    ASSERT_TRUE(rect.has_value());
    host::MouseAction right;
    right.button = host::MouseButton::Right;
    // The click is posted in screen coordinates, but the callback must receive the point relative
    // to the tree's window, exactly the one computed here.
    const host::PointPx at{rect->left + 3, rect->top + 5};
    ASSERT_TRUE(host::PostMouseClick(tree.Handle(), tree.Handle().ToScreen(at), right));
    host::PumpUntilIdle();
    EXPECT_EQ(asked, (std::vector<host::PointPx>{at}));
}

TEST_F(ShellTreeTest, WithoutADriveCTheShellGivesNoIcons)
{
    // The system icon list is obtained through drive C:, and the tree asks for it when it is
    // created. The folder therefore has to go before the new tree is made; the fixture's own tree
    // already has its list.
    std::filesystem::remove_all(root / "drive-c");
    CShellTree plain;
    ASSERT_TRUE(plain.Create(
        {.style = host::style::kChild, .rect = {0, 0, 100, 100}, .parent = owner.Handle()}));
    EXPECT_EQ(plain.GetImageList(), nullptr);
    EXPECT_EQ(plain.InitSystemImageLists(), 0);
    // The caller asked for the child style only; the tree adds these two itself, even when there
    // are no icons.
    EXPECT_NE(plain.Handle().Style() & host::style::kTreeHasButtons, 0u);
    EXPECT_NE(plain.Handle().Style() & host::style::kTreeShowSelectionAlways, 0u);

    CShellTree noImages;
    noImages.SetEnableImage(false);
    // Drive C: is back, so the missing image list after Create is due to the switch alone.
    std::filesystem::create_directories(root / "drive-c");
    ASSERT_TRUE(noImages.Create(
        {.style = host::style::kChild, .rect = {0, 0, 100, 100}, .parent = owner.Handle()}));
    EXPECT_EQ(noImages.GetImageList(), nullptr);
    // The switch affects creation only: an explicit call still fetches the icons and returns 1.
    EXPECT_EQ(noImages.InitSystemImageLists(), 1);
    EXPECT_NE(noImages.GetImageList(), nullptr);
}

}  // namespace
}  // namespace kxcomn::test
