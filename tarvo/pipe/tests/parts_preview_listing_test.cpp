// The parts preview pane's listing of a folder: the sort file's order, the folder scan without
// one, the line-mode names of route parts in a parts palette and in the design manager, the
// route-part previews of missing single-line drawings, the single-line-only folders, the view
// direction of equipment drawings and the last folder remembered.
#include "parts_preview_fixture.h"

#include "kxcomn/ui/shell_tree.h"

#include "host/base/profile.h"

namespace tarvo::testing {
namespace {

using Names = std::vector<std::wstring>;

// Checks which files the pane lists for a folder, under which labels and in which order. The tests
// put files and settings below the fixture's installation, open a pane with OpenPane and compare
// m_partPaths, through ItemNames, with the rows. A listing is made when a folder is shown, so
// files and settings must be in place before OpenPane or a further OnShowFolder. A host number
// selects the design manager's rules, no number those of a parts palette. Another OpenPane
// replaces the frame, so a pane reference from before it must not be used again.
TEST_F(PartsPreviewTest, RoutePartsFollowTheSortFileWithADrawingOrItsFigure)
{
    CPreView& pane = OpenPane(1, false, kRoutePartsFolder);
    // VALVE.csv becomes VALVE + D + -01.dxf in double-line mode. CHECK has no such drawing, so its
    // .kxf figure is taken. VALVE before CHECK is the sort file's order; by name they would be the
    // other way round.
    EXPECT_EQ(ItemNames(pane), (Names{L"VALVED-01.dxf", L"CHECKD-01.kxf"}));
    EXPECT_EQ(Labels(pane), (Names{L"VALVE", L"CHECK"}));
    EXPECT_EQ(pane.List().ItemImage(1), 1) << "each row its own preview";
    EXPECT_EQ(pane.m_currentFolder, kRoutePartsFolder);
    EXPECT_EQ(pane.m_caption, L"   複線 部品一覧");
}

TEST_F(PartsPreviewTest, AFolderWithoutASortFileIsScanned)
{
    fs::remove(RouteParts() / "部品ソート順.csv");
    WriteBytes(RouteParts() / "GLOBED-01.kxf", "H 0 0 10 10\n");
    // GLOBE now has a drawing and a figure of the same stem; the drawing wins and the part is
    // listed once.
    WriteBytes(RouteParts() / "GLOBED-01.dxf", "0\nEOF\n");
    CPreView& pane = OpenPane(1, false, kRoutePartsFolder);
    // The drawings first, then the figures without a drawing beside them.
    EXPECT_EQ(ItemNames(pane), (Names{L"GLOBED-01.dxf", L"VALVED-01.dxf", L"CHECKD-01.kxf"}));
    // Switching the style lists the folder again, this time from the .csv tables. GLOBE has
    // drawings but no table, so it drops out.
    pane.ToggleListStyle();
    EXPECT_EQ(ItemNames(pane), (Names{L"CHECK.csv", L"VALVE.csv"})) << "report view: the tables";
    EXPECT_EQ(Labels(pane), (Names{L"CHECK", L"VALVE"}));
}

// A sort-file line ABC.csv in a single-line duct-parts pane, by what the folder holds.
TEST_F(PartsPreviewTest, ASingleLineDuctPaneTakesTheSingleLineDrawingElseThePaletteListsNothing)
{
    struct Case {
        const char* name;
        std::vector<const char*> files;
        bool designManager;
        Names listed;
    };
    const Case cases[] = {
        {"the drawing", {"ABCS-01.dxf", "ABCS-01.kxf"}, false, {L"ABCS-01.dxf"}},
        {"the figure without the drawing", {"ABCS-01.kxf"}, false, {L"ABCS-01.kxf"}},
        {"a palette lists nothing without either", {"ABCD-01.dxf"}, false, {}},
        {"the design manager takes the double-line drawing", {"ABCD-01.dxf"}, true,
         {L"ABCD-01.dxf"}},
        {"or its figure", {"ABCD-01.kxf"}, true, {L"ABCD-01.kxf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = Installation() / "Parts" / "経路部品" / "ダクト部材";
        // The cases share one folder, so files of the case before would otherwise change the
        // result.
        fs::remove_all(folder);
        WriteBytes(folder / "部品ソート順.csv", "ABC.csv\n");
        for (const char* file : c.files)
            WriteBytes(folder / file, "0\nEOF\n");
        // Host number 3 makes the frame a design manager, which falls back from ABCS to ABCD; the
        // plain palette does not.
        CPreView& pane = OpenPane(2, true, WindowsPath("Parts\\経路部品\\ダクト部材\\"),
                                  c.designManager ? std::optional<int>(3) : std::nullopt);
        EXPECT_EQ(ItemNames(pane), c.listed);
    }
}

// A single-line pipe-parts pane with a preview root: a line whose single-line drawing is missing
// is listed; its row shows the route-part preview when one is found, else the row is left out.
TEST_F(PartsPreviewTest, AMissingSingleLineDrawingShowsTheRoutePartPreviewOrNoRow)
{
    UseEnvironment("部品ﾌﾟﾚﾋﾞｭｰ=C:\\kx\\Parts\\ﾌﾟﾚﾋﾞｭｰ\n");
    // The index table leads from VALVE to GATE, whose single-line figure is GATES-01.kxf. CHECK
    // gets no index entry.
    WriteBytes(Installation() / "Parts" / "索引" / "VALVE.csv", "KBPP|GATE|\n");
    WriteBytes(Installation() / "Parts" / "ﾌﾟﾚﾋﾞｭｰ" / "GATES-01.kxf", "H 0 0 10 10\n");
    CPreView& pane = OpenPane(1, true, kRoutePartsFolder);
    // m_partPaths keeps both items although one gets a row, so the number of rows can be smaller
    // than the number of paths.
    EXPECT_EQ(ItemNames(pane), (Names{L"VALVES-01.dxf", L"CHECKS-01.dxf"}))
        << "both tables listed with their missing drawings";
    EXPECT_EQ(Labels(pane), (Names{L"VALVE"})) << "CHECK has no preview: no row";
    // Taking S-01 off VALVES-01 leaves VALVE, the index gives GATE, and the suffix put back gives
    // GATES-01.kxf.
    EXPECT_EQ(pane.FindRoutePartPreview(L"C:\\kx\\Parts\\経路部品\\配管部材\\VALVES-01.kxf", L"S-01"),
              L"C:\\kx\\Parts\\ﾌﾟﾚﾋﾞｭｰ\\GATES-01.kxf");

    UseEnvironment("");
    CPreView& without = OpenPane(1, true, kRoutePartsFolder);
    EXPECT_TRUE(ItemNames(without).empty()) << "no preview root: nothing but the drawings there";
}

TEST_F(PartsPreviewTest, ASingleLineOnlyFolderSwitchesTheDoubleLinePaneOnceUnlessExcepted)
{
    struct Case {
        const char* name;
        const char* setting;
        bool singleLineOnly;
    };
    // Semicolons separate the folders of the entry. Angle brackets hold the sub-folders excepted
    // from it, separated by commas, so ファン excepts the folder shown here while ポンプ alone does not.
    const Case cases[] = {
        {"the folder's entry", "単線機器=空調機器;衛生機器\n", true},
        {"an exception in angle brackets", "単線機器=空調機器<ファン,ポンプ>\n", false},
        {"an exception of another folder", "単線機器=空調機器<ポンプ>\n", true},
        {"no entry", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseEnvironment(c.setting);
        CPreView& pane = OpenPane(0, false, kFanFolder, std::nullopt, L"KX_KIKI_DESIGN");
        EXPECT_EQ(pane.m_singleLineOnly, c.singleLineOnly);
        EXPECT_EQ(pane.m_doubleLine, !c.singleLineOnly);
        // Equipment drawings carry no D or S in their names, so the list reads the same in both
        // line modes.
        EXPECT_EQ(ItemNames(pane), (Names{L"FAN-01.dxf", L"PDAMPER-01.dxf"})) << "listed again";
        // OpenPane has already shown this folder once; showing it again must not flip the line
        // mode back.
        pane.OnShowFolder(kFanFolder.c_str());
        EXPECT_EQ(pane.m_doubleLine, !c.singleLineOnly) << "switched once only";
    }
}

TEST_F(PartsPreviewTest, TheRightSideViewListsTheThirdViewDrawings)
{
    CPreView& pane = OpenPane(0, false, kFanFolder, std::nullopt, L"KX_KIKI_DESIGN");
    EXPECT_EQ(ItemNames(pane), (Names{L"FAN-01.dxf", L"PDAMPER-01.dxf"}));
    pane.OnCommand(pipe::preview::kFirstViewCommand + 3);  // 右側面
    EXPECT_EQ(pane.m_viewIndex, 3);
    EXPECT_EQ(ItemNames(pane), (Names{L"FAN-03.dxf", L"PDAMPER-03.dxf"}));
    EXPECT_EQ(pane.GetViewSuffix(L"右側面"), L"-03");
    // An unknown view name gives an empty suffix, not that of the current view.
    EXPECT_EQ(pane.GetViewSuffix(L"斜め"), L"");
    // Command offsets count the separators too, so offset 2 names no view and the index stays at
    // 3.
    pane.OnCommand(pipe::preview::kFirstViewCommand + 2);  // a separator's place: nothing
    EXPECT_EQ(pane.m_viewIndex, 3);
}

TEST_F(PartsPreviewTest, EquipmentTakesTheColourOfItsSortRow)
{
    WriteBytes(SystemDir() / "ｶﾗｰﾃｰﾌﾞﾙ.txt", "255|0|0\n0|128|255\n");
    CPreView& pane = OpenPane(0, false, kFanFolder, std::nullopt, L"KX_KIKI_DESIGN");
    // FAN takes the first colour line and PDAMPER the second. Red is the low byte: 0|128|255 gives
    // 128 * 256 + 255 * 65536 = 16744448.
    EXPECT_EQ(pane.GetPartColor(kFanFolder + L"FAN.csv"), 255u);
    EXPECT_EQ(pane.GetPartColor(kFanFolder + L"PDAMPER.csv"), 128u * 256 + 255u * 65536);
    EXPECT_EQ(pane.GetPartColor(kFanFolder + L"OTHER.csv"), 0u) << "no sort row";
}

TEST_F(PartsPreviewTest, TheLastFolderIsRememberedWholeHoweverLong)
{
    std::string deep = "Parts\\経路部品\\配管部材";
    fs::path folder = RouteParts();
    while (host::FromUtf8(deep).size() < 300) {
        deep += "\\abcdefghijklmnopqrstuvwxyz0123456789";
        folder /= "abcdefghijklmnopqrstuvwxyz0123456789";
    }
    fs::create_directories(folder);
    fs::copy(RouteParts() / "部品ソート順.csv", folder);
    const std::wstring path = WindowsPath(deep) + L"\\";
    ASSERT_GT(path.size(), 300u);
    (void)OpenPane(1, false, path);
    EXPECT_EQ(host::ReadProfileString(L"C:\\kx\\Temp\\last.ini", L"最終フォルダ", L"配管経路部品",
                                      L"", 2048),
              path);
}

TEST_F(PartsPreviewTest, IconsGoThreeToARowOfAThreeHundredPixelPane)
{
    CPreView& pane = OpenPane(1, false, kRoutePartsFolder);
    ListValveCopies(4);
    // The copies were written after the pane had listed the folder, so it has to be shown again.
    pane.OnShowFolder(kRoutePartsFolder.c_str());
    (void)pane.Handle().Place({0, 0, 300, 300});
    pane.m_iconSize = 64;
    // With 64-pixel icons the columns are 97 apart, at 8, 105 and 202. Three fit into 300 pixels,
    // and the fourth icon starts the next row at y 104.
    ASSERT_EQ(pane.ArrangeIcons(), 4);
    EXPECT_EQ(pane.List().ItemPosition(0), (host::PointPx{8, 0}));
    EXPECT_EQ(pane.List().ItemPosition(1), (host::PointPx{105, 0}));
    EXPECT_EQ(pane.List().ItemPosition(2), (host::PointPx{202, 0}));
    EXPECT_EQ(pane.List().ItemPosition(3), (host::PointPx{8, 104}));
    (void)pane.Handle().Place({0, 0, 80, 300});
    // A width of 80 is less than one 97-pixel column, so zero icons would fit; all then stay in
    // the first row.
    pane.ArrangeIcons();
    EXPECT_EQ(pane.List().ItemPosition(3)->y, 0) << "no whole icon a row: one row";
}

TEST_F(PartsPreviewTest, AFindRequestSelectsTheRowOfTheNameIgnoringCaseAndExtension)
{
    CPreView& pane = OpenPane(1, false, kRoutePartsFolder);
    // The folder in the request is not the one listed; the bare name Valve decides.
    pane.OnFindPart(L"C:\\Parts\\Valve.CSV", false);
    EXPECT_EQ(pane.List().GetNextItem(-1, host::kListNextSelected), 0);
    EXPECT_TRUE(TakeSentCommands().empty()) << "found, not used";
    // The item is CHECKD-01.kxf, so the request matches the part's name and not its file name. The
    // true flag also uses the part.
    pane.OnFindPart(L"CHECK.dxf", true);
    EXPECT_EQ(pane.List().GetNextItem(-1, host::kListNextSelected), 1);
    EXPECT_EQ(TakeSentCommands().back(), L"KX_PARTS_SELECT ");
}

// In the design manager a picture beside a sub-folder of its name stands for that folder (an
// item without a table); a picture of a listed part is not listed again. Using the folder item
// opens its folder in the tree and lists it.
TEST_F(PartsPreviewTest, TheDesignManagerListsAPictureBesideASubFolderAsThatFolder)
{
    fs::create_directories(FanFolder() / "大型");
    WriteBytes(FanFolder() / "大型" / "BIG.csv", "SSNM|BIG|\nSDNM|BIG|\n");
    fs::copy(FanFolder() / "FAN-01.dxf", FanFolder() / "大型" / "BIG-01.dxf");
    WriteBytes(FanFolder() / "大型.jpg", "not read here");
    WriteBytes(FanFolder() / "FAN-01.jpg", "the picture of a listed part");
    CPreView& pane = OpenPane(0, false, kFanFolder, 0);
    EXPECT_EQ(ItemNames(pane), (Names{L"FAN-01.dxf", L"PDAMPER-01.dxf", L"大型.jpg"}));
    ASSERT_EQ(pane.m_attrFiles.size(), 3u);
    EXPECT_EQ(pane.m_attrFiles[2], L"") << "a folder item";
    EXPECT_EQ(Labels(pane), (Names{L"FAN", L"PDAMPER", L"大型"}));

    // Index -1 addresses all rows. UseRow adds a selection without clearing an earlier one, so the
    // list is cleared first.
    pane.List().SetItemState(-1, 0, host::kListStateSelected);
    UseRow(pane, 2);
    EXPECT_EQ(pane.m_currentFolder, kFanFolder + L"大型\\");
    EXPECT_EQ(ItemNames(pane), (Names{L"BIG-01.dxf"}));
    EXPECT_TRUE(ChosenPart().ChosenPartTable.empty()) << "nothing handed over";
}

TEST_F(PartsPreviewTest, ADesignManagerFolderWithoutDrawingsShowsItsPartTablesWithTheGenericPicture)
{
    const fs::path folder = Installation() / "Parts" / "機器" / "表";
    WriteBytes(folder / "A.csv", "SBNM|A|\n");
    WriteBytes(folder / "B.csv", "S999|B|\n");
    const std::wstring windowsFolder = WindowsPath("Parts\\機器\\表\\");
    // Neither table has a drawing. Host number 0 takes A.csv for its SBNM line and leaves out
    // B.csv, and the item's path is the generic picture.
    CPreView& pane = OpenPane(0, false, windowsFolder, 0);
    EXPECT_EQ(pane.m_attrFiles, (Names{windowsFolder + L"A.csv"})) << "the table holding SBNM";
    EXPECT_EQ(ItemNames(pane), (Names{L"Tarvo.jpg"}));
    CPreView& anyTable = OpenPane(0, false, windowsFolder, 4);
    EXPECT_EQ(anyTable.m_attrFiles.size(), 2u) << "host number 4: any table";
    CPreView& palette = OpenPane(0, false, windowsFolder);
    EXPECT_TRUE(palette.m_partPaths.empty()) << "a parts palette lists nothing";
}

TEST_F(PartsPreviewTest, AFolderChosenInTheTreeIsListedInThePane)
{
    WriteBytes(FanFolder() / "大型" / "BIG.csv", "SSNM|BIG|\nSDNM|BIG|\n");
    fs::copy(FanFolder() / "FAN-01.dxf", FanFolder() / "大型" / "BIG-01.dxf");
    CPreView& pane = OpenPane(0, false, kFanFolder, std::nullopt, L"KX_KIKI_DESIGN");
    CShellTree* tree = m_frame->GetLeftView();
    ASSERT_NE(tree, nullptr);
    // The tree path starts with the name of the root folder, here ファン, the folder OpenPane gave
    // the frame.
    tree->TunnelTree(L"ファン\\大型");
    EXPECT_EQ(pane.m_currentFolder, kFanFolder + L"大型\\");
    EXPECT_EQ(ItemNames(pane), (Names{L"BIG-01.dxf"}));
    EXPECT_TRUE(TakeSentCommands().empty()) << "choosing a folder uses no part";
}

}  // namespace
}  // namespace tarvo::testing
