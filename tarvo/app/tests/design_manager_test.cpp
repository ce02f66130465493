// The design manager through KX_DRAW_MANAGER and the parts commands: the tab layout from
// DrawManager.csv and the plain one, the tab kinds, the docking by DRAWING_MANAGER and
// MANAGER_WIDTH, the project refresh, the move switch and the attribute grid's filter.
#include "tarvo/app/parts_palettes.h"

#include "route_drawing_fixture.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/app/command_handlers.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/windows/design_manager.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/common/windows/part_attr_pane.h"

#include "kxcomn/ui/shell_tree.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/data_warnings.h"

#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/palette_set.h"
#include "host/ui/tab_strip.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Each test gets a small parts tree under Installation(), no palette options and no
// DrawManager.csv written here. A test writes its tabs and options first and then runs the
// command, since the frame is built from what is on disk at that moment.
class DesignManagerTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // 立管 lies one level deeper than its neighbours. Folders() reads only the direct children
        // of the root, so a pipe tab is expected to give 給水 and 排水 but not 立管.
        for (const char* folder : {"機器/A", "機器/B", "機器/C", "経路/配管/給水/立管",
                                   "経路/配管/排水"})
            fs::create_directories(Installation() / "Parts" / fs::u8path(folder));
        // The order file has its folder's name and lies inside that folder. It puts C before A and
        // leaves out B, so the expected list C, A checks both the order and the hiding of unlisted
        // folders.
        WriteBytes(Installation() / "Parts" / fs::u8path("機器/機器.odr"), "C\nA\n");
        UseSettingsText("");
    }
    void TearDown() override
    {
        // The palettes go before the base fixture is torn down. The main dialog bar is among them
        // because KX_DRAW_MANAGER makes it as well as the design manager.
        DestroyPalette(PaletteKind::DesignManager);
        DestroyPalette(PaletteKind::PipeParts);
        DestroyPalette(PaletteKind::MainDialogBar);
        RouteDrawingTest::TearDown();
    }
    // A row is title|folder|kind|attribute ids, and the last field may be missing. In
    // 機器|機器|0|S120,S121,- the ids limit the attribute grid to S120 and S121, and the - adds no
    // row.
    void WriteTabs(const std::string& rows)
    {
        WriteBytes(SystemDir() / "DrawManager.csv", rows);
    }
    static void Run(const wchar_t* command) { HandlerOf(command)(); }
    // The texts under the tree's first root, in tree order.
    static std::vector<std::wstring> Folders(const CShellTree* tree)
    {
        // A null tree gives an empty list, the same result as a root without children. Tests that
        // must tell the two apart check the pointer first.
        std::vector<std::wstring> texts;
        if (tree == nullptr)
            return texts;
        for (host::TreeItem item = tree->Child(tree->Root()); item != 0;
             item = tree->NextSibling(item))
            texts.push_back(tree->ItemText(item));
        return texts;
    }
};

TEST_F(DesignManagerTest, TheTabLayoutNeedsTheTableAndTheDesignManagersCommand)
{
    struct Case {
        const char* what;
        bool table;
        const wchar_t* command;
        bool designManager;  // the frame is the design manager's
        bool tabs;
    };
    // The first two cases differ only in the command and the first and third only in the table, so
    // each condition is seen to matter by itself.
    const Case cases[] = {
        {"the design manager with its table", true, L"KX_DRAW_MANAGER", true, true},
        {"a parts palette with the table", true, L"KX_PIPE_PARTS", false, false},
        {"the design manager without its table", false, L"KX_DRAW_MANAGER", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table of the case before must be gone, or the third case would get tabs. Removing a
        // file that does not exist is no error here.
        fs::remove(SystemDir() / "DrawManager.csv");
        if (c.table)
            WriteTabs("機器|機器|0|S120,S121,-\n配管|配管|2\n");
        Run(c.command);
        CKFrameWnd* frame = DesignManagerFrame();
        // This stops the test on a mismatch, so the branch below can rely on the frame being there
        // exactly when the case expects the design manager.
        ASSERT_EQ(frame != nullptr, c.designManager);
        if (frame != nullptr) {
            EXPECT_EQ(frame->IsTabLayout(), c.tabs);
            // The plain layout has no tabs, which shows as a count of 0, a selected number of -1
            // and no row or grid for tab -1, the active one. The tree and the right view exist in
            // both layouts.
            EXPECT_EQ(frame->TabCount(), c.tabs ? 2 : 0);
            EXPECT_EQ(frame->GetSelectedNumber(), c.tabs ? 0 : -1);
            EXPECT_EQ(frame->GetTabRow(-1) != nullptr, c.tabs);
            ASSERT_NE(frame->GetLeftView(), nullptr);
            ASSERT_NE(frame->GetRightView(), nullptr);
            EXPECT_EQ(frame->GetAttGridView(-1) != nullptr, c.tabs);
        } else {
            EXPECT_NE(PartsPalettePane(c.command), nullptr);
        }
        // A set that is still open would be shown again instead of built anew, so each case has to
        // close what it opened before the next one changes the table.
        DestroyPalette(PaletteKind::DesignManager);
        DestroyPalette(PaletteKind::PipeParts);
    }
}

TEST_F(DesignManagerTest, EachTabKindHasItsFolderTreeRulesAndRows)
{
    WriteTabs("機器|機器|0|S120,S121,-\n古い機器|機器|10\n配管|配管|2\n複合図|複合図|6\n"
              "お気に入り|お気に入り|20\n");
    Run(L"KX_DRAW_MANAGER");
    CKFrameWnd* frame = DesignManagerFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->TabCount(), 5);
    EXPECT_EQ(frame->ActiveTab(), 0) << "the first tab, whatever tab was built last";
    EXPECT_EQ(frame->TabStyle(), 5) << "no ,TAB= option";
    const std::wstring parts = L"C:\\kx\\Parts\\";
    struct Case {
        int tab;
        int kind;
        std::wstring folder;
        // One of the splitter's three rows is hidden: row 1 for kind 6 and row 2 for the other
        // kinds tried here. The loop below checks all three rows, so a second hidden row would
        // fail too.
        int hiddenRow;
        std::vector<std::wstring> folders;
    };
    // The kind decides where the row's folder is looked for. 配管 with kind 2 becomes
    // C:\kx\Parts\経路\配管\, 機器 with kind 0 lies directly under Parts, and kind 20 goes to the System
    // folder. The last two tabs expect no folders, as SetUp makes none for them.
    const Case cases[] = {
        {0, 0, parts + L"機器\\", 2, {L"C", L"A"}},
        {1, 0, parts + L"機器\\", 2, {L"C", L"A"}},  // kind 10 counts as 0
        {2, 2, parts + L"経路\\配管\\", 2, {L"排水", L"給水"}},
        {3, 6, parts + L"複合図\\", 1, {}},
        {4, 20, L"C:\\kx\\System\\お気に入り\\", 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // The tab must be active before the checks, because GetSelectedNumber() and every call
        // with -1 answer for the active tab.
        frame->SetActiveTab(c.tab);
        EXPECT_EQ(frame->GetSelectedNumber(), c.kind);
        const host::StringList* row = frame->GetTabRow(-1);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ((*row)[1], c.folder);
        // The stored row carries the kind after conversion: for the second tab the file says 10
        // and the row says 0. That is also why the search for kind 10 further down finds no tab.
        EXPECT_EQ((*row)[2], std::to_wstring(c.kind));
        host::Splitter* splitter = frame->GetTabSplitter(-1);
        ASSERT_NE(splitter, nullptr);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(splitter->IsRowHidden(r), r == c.hiddenRow) << r;
        std::vector<std::wstring> folders = Folders(frame->GetLeftView(-1));
        if (c.kind == 2)
            std::sort(folders.begin(), folders.end());  // no order file: the shell's order
        EXPECT_EQ(folders, c.folders);
    }
    EXPECT_EQ(frame->FindTabOfKind(2), 2);
    EXPECT_EQ(frame->FindTabOfKind(10), -1);
    EXPECT_EQ(frame->GetTabRow(7), nullptr);
    // The loop left tab 4 of kind 20 active, so the 2 read next can come only from the override
    // and not from the active tab.
    frame->SetTabOverride(2);
    EXPECT_EQ(frame->GetSelectedNumber(), 2);
    frame->SetTabOverride(-1);
}

TEST_F(DesignManagerTest, TheDesignManagerDocksByItsOptionsAndIsMadeOnce)
{
    WriteTabs("機器|機器|0\n");
    struct Case {
        std::string options;
        host::DockSide side;
        int width;
        bool rollUp;
        int tabStyle;
        host::TabLook look;  // of the tab strip: the style, or the default one for a number past 7
    };
    using host::TabLook;
    // An option ,TAB=n sets both the look and the default width, and MANAGER_WIDTH replaces that
    // width: TAB=3 gives 270, or 300 with MANAGER_WIDTH=300. TAB=2 takes its own width of 245 but
    // reports style 5. TAB=12 keeps 12 as its style, with the default width and look. ROLLUP=ONR
    // rolls up like ON and docks on the right.
    const Case cases[] = {
        {"", host::DockSide::Left, 280, false, 5, TabLook::Slanted},
        {"DRAWING_MANAGER=,TAB=3", host::DockSide::Left, 270, false, 3, TabLook::RaisedScrolled},
        {"DRAWING_MANAGER=,TAB=3\nMANAGER_WIDTH=300", host::DockSide::Left, 300, false, 3,
         TabLook::RaisedScrolled},
        {"DRAWING_MANAGER=,TAB=2", host::DockSide::Left, 245, false, 5, TabLook::Slanted},
        {"DRAWING_MANAGER=,TAB=0", host::DockSide::Left, 280, false, 0, TabLook::Raised},
        {"DRAWING_MANAGER=,TAB=1", host::DockSide::Left, 265, false, 1, TabLook::Flat},
        {"DRAWING_MANAGER=,TAB=4", host::DockSide::Left, 245, false, 4, TabLook::Notebook},
        {"DRAWING_MANAGER=,TAB=6", host::DockSide::Left, 245, false, 6, TabLook::Rounded},
        {"DRAWING_MANAGER=,TAB=7", host::DockSide::Left, 230, false, 7, TabLook::RoundedScrolled},
        {"DRAWING_MANAGER=,TAB=12", host::DockSide::Left, 280, false, 12, TabLook::Slanted},
        {"DRAWING_MANAGER=,ROLLUP=ON", host::DockSide::Left, 280, true, 5, TabLook::Slanted},
        {"DRAWING_MANAGER=,ROLLUP=ONR", host::DockSide::Right, 280, true, 5, TabLook::Slanted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        UseSettingsText("", c.options);
        // Emptied so that the check below proves this run stored the command, not the run of an
        // earlier case.
        ChosenPart().PartsBrowserCommand.clear();
        Run(L"KX_DRAW_MANAGER");
        host::PaletteSet* set = DesignManagerPalette();
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->DockedSide(), c.side);
        EXPECT_EQ(set->Handle().PlacedRect().Width(), c.width);
        EXPECT_EQ(set->GetAutoRollup(), c.rollUp);
        EXPECT_EQ(set->Name(), L"Tarvo Design Manager");
        EXPECT_EQ(DesignManagerFrame()->TabStyle(), c.tabStyle);
        ASSERT_NE(DesignManagerFrame()->Tabs(), nullptr);
        EXPECT_EQ(DesignManagerFrame()->Tabs()->Look(), c.look);
        EXPECT_EQ(ChosenPart().PartsBrowserCommand, L"KX_DRAW_MANAGER");
        CTarvoDlgBar* bar = bar::ExistingMainDialogBar();
        ASSERT_NE(bar, nullptr) << "the first run makes the main dialog bar";

        // A second run shows the same set and makes no second bar.
        set->ShowBar(false);
        Run(L"KX_DRAW_MANAGER");
        EXPECT_EQ(DesignManagerPalette(), set);
        EXPECT_TRUE(set->IsShown());
        EXPECT_EQ(bar::ExistingMainDialogBar(), bar);
        // Docking, width and style are taken when the set is made, so the next case needs a new
        // one. The main dialog bar is left to TearDown.
        DestroyPalette(PaletteKind::DesignManager);
    }
}

TEST_F(DesignManagerTest, AProjectChangeReloadsOnlyTheRouteTabsAndTheMoveSwitchHides)
{
    WriteTabs("機器|機器|0\n配管|配管|2\n");
    Run(L"KX_DRAW_MANAGER");
    CKFrameWnd* frame = DesignManagerFrame();
    ASSERT_NE(frame, nullptr);
    fs::create_directories(Installation() / "Parts" / fs::u8path("機器/D"));
    // D has to be in the order file as well. Without the entry a reload would hide it anyway, and
    // the check that the equipment tab stays at C, A would pass even if the tab were reloaded.
    WriteBytes(Installation() / "Parts" / fs::u8path("機器/機器.odr"), "C\nA\nD\n");
    fs::create_directories(Installation() / "Parts" / fs::u8path("経路/配管/通気"));
    (void)host::Send(frame->Handle(), kProjectChangedMessage, 0, 0);
    EXPECT_EQ(Folders(frame->GetLeftView(0)), (std::vector<std::wstring>{L"C", L"A"}))
        << "the equipment tab is not reloaded";
    // The pipe folder has no order file, so the new 通気 needs no entry to appear, and the texts are
    // sorted because their order is the shell's.
    std::vector<std::wstring> pipe = Folders(frame->GetLeftView(1));
    std::sort(pipe.begin(), pipe.end());
    EXPECT_EQ(pipe, (std::vector<std::wstring>{L"排水", L"給水", L"通気"}));

    (void)TakeSentCommands();
    (void)host::Send(frame->Handle(), host::msg::kCommand, kFrameMoveCommand, 0);
    EXPECT_FALSE(DesignManagerPalette()->IsShown());
    // The list was emptied just before the move message, so the one command counted here belongs
    // to the move switch and not to the opening of the palette.
    const std::vector<std::wstring> sent = TakeSentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(L"KX_KIKI_MOVE"), std::wstring::npos);
}

TEST_F(DesignManagerTest, TheAttributeGridShowsTheTabsIdsAndReadsTheFileAgainOnTheThirdCall)
{
    WriteTabs("機器|機器|0|S120,S121,-\n");
    Run(L"KX_DRAW_MANAGER");
    CKFrameWnd* frame = DesignManagerFrame();
    ASSERT_NE(frame, nullptr);
    const fs::path table = Installation() / "Parts" / fs::u8path("機器/A/A.csv");
    // The third field of a row is the attribute id and the fourth its value. S122 is in the table
    // but not among the tab's ids, so it must not reach the grid.
    WriteBytes(table, "a|b|S120|200|0|1|1|1|x\na|b|S121|300|0|1|1|1|x\n"
                      "a|b|S122|400|0|1|1|1|x\n");
    // The same file as the path above, written the way the program sees it: the test's
    // Installation() folder stands for C:\kx.
    const std::wstring path = L"C:\\kx\\Parts\\機器\\A\\A.csv";
    host::Window* grid = frame->GetAttGridView(-1);
    ASSERT_NE(grid, nullptr);
    const auto values = [&] {
        std::vector<std::pair<std::wstring, std::wstring>> pairs;
        (void)frame->GetAttributesAndNumber(pairs);
        std::wstring text;
        for (const auto& [id, value] : pairs)
            text += id + L"=" + value + L";";
        return text;
    };
    ShowPartAttributesInGrid(grid, path, -1);
    EXPECT_EQ(values(), L"S120=200;S121=300;");
    EXPECT_EQ(frame->GetGridFile(), path);

    // The file now differs from the grid in the value of S120 and in the missing S121. The old
    // text after the second call therefore shows that the file was not read, and S120=900 alone
    // after the third that it was.
    WriteBytes(table, "a|b|S120|900|0|1|1|1|x\n");
    ShowPartAttributesInGrid(grid, path, -1);
    EXPECT_EQ(values(), L"S120=200;S121=300;") << "the same part twice: unchanged";
    ShowPartAttributesInGrid(grid, path, -1);
    EXPECT_EQ(values(), L"S120=900;") << "the third call reads the file again";
    // An empty path makes the grid forget its file, which the next test uses to start each case
    // without a stored table.
    ShowPartAttributesInGrid(grid, L"", -1);
    EXPECT_EQ(frame->GetGridFile(), L"");
}

TEST_F(DesignManagerTest, APlacedPartsAttributesFillTheGridUnderTheActiveTabsFilter)
{
    // Both tabs show the same folder, so the id list is what separates them: the first lets S120
    // and SZAI through, the second has no list.
    WriteTabs("機器|機器|0|S120,-,SZAI\n予備|機器|1\n");
    Run(L"KX_DRAW_MANAGER");
    CKFrameWnd* frame = DesignManagerFrame();
    ASSERT_NE(frame, nullptr);
    kxcomn_test::PartSpec spec;
    spec.name = L"PUMP-A";
    spec.attributes = {{L"S120", L"50A"}, {L"S121", L"3.7"}, {L"SZAI", L"FC"}};
    const host::ObjectId pump = builder->Place(spec);
    host::StringList record;
    ASSERT_EQ(ApiComn_extractAttributesArrayID(pump, L"KX_ATTR", &record, false), 0);
    ASSERT_EQ(record.size(), 4u) << "the head and three attributes";
    // If this entry were taken, SUS would turn up in the expected texts, beside FC or in its
    // place.
    record.push_back(L"SZAI|SUS|6|0|");  // fewer than six fields: left out
    // This test writes no file at that path. The values come from the record, and the path is kept
    // for GetGridFile() to return.
    const std::wstring table = L"C:\\kx\\Parts\\機器\\ポンプ\\PUMP-A.csv";
    const auto shown = [&] {
        std::vector<std::pair<std::wstring, std::wstring>> pairs;
        (void)frame->GetAttributesAndNumber(pairs);
        std::wstring text;
        for (const auto& [id, value] : pairs)
            text += id + L"=" + value + L";";
        return text;
    };
    struct Case {
        const char* name;
        int tab;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {"the tab's filter", 0, L"S120=50A;SZAI=FC;"},
        {"a tab without a filter shows every attribute", 1, L"S120=50A;S121=3.7;SZAI=FC;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame->SetActiveTab(c.tab);
        // Clears the grid and its stored path, so the table found after ShowEntityAttributes() was
        // put there by that call. The grid is fetched after the tab switch because -1 means the
        // active tab.
        ShowPartAttributesInGrid(frame->GetAttGridView(-1), L"", -1);
        ASSERT_TRUE(frame->ShowEntityAttributes(record, table));
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(frame->GetGridFile(), table) << "the table the caller stored";
    }

    EXPECT_TRUE(frame->ShowEntityAttributes({}, table));
    EXPECT_EQ(shown(), L"S120=50A;S121=3.7;SZAI=FC;") << "an empty list changes nothing";
    EXPECT_TRUE(frame->SetGridValue(L"S121", L"5.5"));
    // An id without a row in the grid still returns true, but no row is added, as the next check
    // shows. The tab without a filter is active here, so a new S999 would be visible.
    EXPECT_TRUE(frame->SetGridValue(L"S999", L"1"));
    EXPECT_EQ(shown(), L"S120=50A;S121=5.5;SZAI=FC;");
}

TEST_F(DesignManagerTest, ATreeListsThePartTablesItsTabKindTakes)
{
    // The index folder must be set before the command runs, since the tab of kind 1 looks up its
    // parts there.
    UseSettingsText("経路部品索引=C:\\kx\\System\\索引");
    WriteTabs("機器|機器|0\n継手|継手|1\nお気に入り|お気に入り|20\n");
    const fs::path parts = Installation() / "Parts";
    // The tail that completes a row to nine fields: a|b|SBNM|ポンプ becomes a|b|SBNM|ポンプ|0|1|1|1|x.
    const std::string attribute = "|0|1|1|1|x\n";
    // Equipment: a table naming a part (SBNM) or a part code (S401) is a part.
    WriteBytes(parts / fs::u8path("機器/A/名前.csv"), "a|b|SBNM|ポンプ" + attribute);
    WriteBytes(parts / fs::u8path("機器/A/符号.csv"), "a|b|S401|1200" + attribute);
    // Three files that must stay out: a table with neither SBNM nor S401, an empty one, and one
    // whose row would do but whose extension is not csv.
    WriteBytes(parts / fs::u8path("機器/A/無印.csv"), "a|b|S120|1" + attribute);
    WriteBytes(parts / fs::u8path("機器/A/空.csv"), "");
    WriteBytes(parts / fs::u8path("機器/A/図.txt"), "a|b|SBNM|ポンプ" + attribute);
    // Route parts: the table names its entry of the route-parts index, or a combination.
    WriteBytes(parts / fs::u8path("継手/G/索引あり.csv"), "GV\n");
    WriteBytes(SystemDir() / fs::u8path("索引/GV.csv"), "a|b|SBNM|仕切弁" + attribute);
    WriteBytes(parts / fs::u8path("継手/G/組合せ.csv"), "GV+CV\n");
    // XX has no table in the index folder, so this file is left out. GV has one, and GV+CV is
    // taken although no CV table is written.
    WriteBytes(parts / fs::u8path("継手/G/索引なし.csv"), "XX\n");
    // Favourites: every table.
    WriteBytes(SystemDir() / fs::u8path("お気に入り/F/何でも.csv"), "a|b|S120|1" + attribute);
    Run(L"KX_DRAW_MANAGER");
    CKFrameWnd* frame = DesignManagerFrame();
    ASSERT_NE(frame, nullptr);
    struct Case {
        int tab;
        std::wstring folder;
        std::vector<std::wstring> tables;  // sorted
    };
    const Case cases[] = {
        {0, L"A", {L"名前", L"符号"}},
        {1, L"G", {L"索引あり", L"組合せ"}},
        {2, L"F", {L"何でも"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        frame->SetActiveTab(c.tab);  // the tables are judged by the active tab's kind
        CShellTree* tree = frame->GetLeftView(c.tab);
        ASSERT_NE(tree, nullptr);
        // The folder is found by its text, not by position, because the order file puts C before
        // A. The loop ends at 0 when no folder matches, and the assertion then names the missing
        // one.
        host::TreeItem folder = tree->Child(tree->Root());
        while (folder != 0 && tree->ItemText(folder) != c.folder)
            folder = tree->NextSibling(folder);
        ASSERT_NE(folder, 0u) << "no folder " << host::ToUtf8(c.folder);
        (void)tree->Expand(folder);
        std::vector<std::wstring> tables;
        for (host::TreeItem item = tree->Child(folder); item != 0; item = tree->NextSibling(item))
            tables.push_back(tree->ItemText(item));
        std::sort(tables.begin(), tables.end());
        std::vector<std::wstring> expected = c.tables;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(tables, expected);
    }
}

TEST_F(DesignManagerTest, ADuctTabOpensAtTheFirstEntryOfItsOrderFile)
{
    for (const char* folder : {"経路/ダクト/角ダクト", "経路/ダクト/丸ダクト"})
        fs::create_directories(Installation() / "Parts" / fs::u8path(folder));
    const fs::path order = Installation() / "Parts" / fs::u8path("経路/ダクト/ダクト.odr");
    // The duct tab is the second one and is never activated here, so its opening folder must
    // already be chosen while the palette is built.
    WriteTabs("機器|機器|0\nダクト|ダクト|4\n");
    struct Case {
        const char* what;
        const char* order;  // null: no order file
        std::wstring opened;
    };
    const Case cases[] = {
        {"the order file's first entry", "丸ダクト\n角ダクト\n", L"丸ダクト"},
        {"no order file", nullptr, L"角ダクト"},
        {"the second folder first", "角ダクト\n丸ダクト\n", L"角ダクト"},
        // An empty order file hides every sub-folder: the tab stays at its root.
        {"an empty order file", "", L"ダクト"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(order);
        // Null and an empty text are different cases: null leaves no file and a sub-folder is
        // opened, while an empty file lists nothing and the tab stays at its root.
        if (c.order != nullptr)
            WriteBytes(order, c.order);
        Run(L"KX_DRAW_MANAGER");
        CKFrameWnd* frame = DesignManagerFrame();
        ASSERT_NE(frame, nullptr);
        const CShellTree* tree = frame->GetLeftView(1);
        ASSERT_NE(tree, nullptr);
        ASSERT_NE(tree->Selection(), 0u);
        EXPECT_EQ(tree->ItemText(tree->Selection()), c.opened);
        DestroyPalette(PaletteKind::DesignManager);
    }
}

TEST_F(DesignManagerTest, ATableOfMoreTabsThanTheFrameHoldsGivesNoTabAndIsNamed)
{
    struct Case {
        int rows;
        int tabs;
        bool named;
    };
    // A kind of no folder: the tabs are cheap to build.
    const Case cases[] = {{64, 64, false}, {65, 0, true}, {100000, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        std::string rows;
        for (int i = 0; i < c.rows; ++i)
            rows += "t" + std::to_string(i) + "||99\n";
        WriteTabs(rows);
        // Cleared for each case, because 65 and 100000 rows must each name the table by themselves
        // and 64 rows must find no line left from before.
        host::Transcript::Get().Clear();
        kxcomn::ResetDataWarnings();
        Run(L"KX_DRAW_MANAGER");
        CKFrameWnd* frame = DesignManagerFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->IsTabLayout());
        EXPECT_EQ(frame->TabCount(), c.tabs);
        const auto& lines = host::Transcript::Get().Lines();
        const bool named = std::any_of(lines.begin(), lines.end(), [](const std::wstring& line) {
            return line.find(L"DrawManager.csv: ") != std::wstring::npos &&
                   line.find(L"more than the 64") != std::wstring::npos;
        });
        EXPECT_EQ(named, c.named);
        DestroyPalette(PaletteKind::DesignManager);
    }
    kxcomn::ResetDataWarnings();
}

}  // namespace
}  // namespace tarvo::testing
