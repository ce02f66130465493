// The plot-to-image preparation and the raster plot, called directly: the list keys of
// KXPLOTIMAGE.INI, the printer folders, the page-setup states, the save dialog's proposal and
// filter, the dots per millimetre of the papers, the image names of chosen layouts, the layout
// plot's refusals (each leaving no page-setup copy) and the per-layout pick-up rows.
#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/pickup/layout_lists.h"
#include "AddIn/KXPlotImage/pickup/layout_utilities.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/plot/layout_plot.h"
#include "AddIn/KXPlotImage/plot/page_setup_check.h"
#include "AddIn/KXPlotImage/plot/plot_image_state.h"
#include "AddIn/KXPlotImage/plot/plot_settings_file.h"
#include "AddIn/KXPlotImage/plot/printer_setup.h"
#include "AddIn/KXPlotImage/ui/plot_image_dialog.h"

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/layout.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/layout_manager.h"
#include "host/editor/plot_devices.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kxplot::test {
namespace {

namespace fs = std::filesystem;

// Each media line holds the stored name, the name shown to the user, then width and height. A
// layout stores the first name, while PlotLayout is given the second, so the two must not be mixed
// up. The value 2 for plot-to-file lets a device write files; the paper printer below has 1.
constexpr char kRaster[] =
    "format = TIFF\nplot-to-file = 2\n"
    "media = Raster A1 200 | A1 200dpi (6622.05 X 4677.16 ピクセル) | 6622.05 | 4677.16\n"
    "media = Raster A1 10 | A1 10dpi (331.10 X 233.86 ピクセル) | 331.10 | 233.86\n";

// A host root of its own with the printer folders and a current drawing.
class PlotImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProcessState();
        host::Transcript::Get().Clear();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Each test gets a folder under its own name, emptied first, so an image left by an
        // earlier run cannot satisfy a check that a file exists.
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "plot_image" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        // The old root is kept before it is replaced, since TearDown has to give it back to the
        // tests that follow.
        m_oldRoot = host::HostRoot();
        host::SetHostRoot(m_root);
        // The order matters: the profile keys are made under the new root, and Write needs them to
        // find the printer folders. The device files follow, and the drawing comes last.
        ASSERT_EQ(host::EnsurePrinterProfileKeys(), host::Status::Ok);
        Write(L"PrinterConfigDir", "Raster.pc3", kRaster);
        Write(L"PrinterConfigDir", "Paper.pc3", "format = PAPER\nplot-to-file = 1\nmedia = A4 | A4 | 210 | 297\n");
        Write(L"PrinterStyleSheetDir", "mono.ctb", "# table\n");
        ASSERT_TRUE(host::DocumentManager::Get().New());
    }
    void TearDown() override
    {
        host::DocumentManager::Get().CloseAll();
        host::SetHostRoot(m_oldRoot);
        ResetProcessState();
    }
    void Write(const wchar_t* folder, const std::string& name, const std::string& text)
    {
        const fs::path dir = host::NormalizePath(*host::PrinterFolder(folder));
        fs::create_directories(dir);
        // Binary mode keeps the UTF-8 bytes and line ends as given. The stream is a temporary, so
        // the file is complete and closed when the statement ends.
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    host::Database& Db() { return host::DocumentManager::Get().Current()->GetDatabase(); }
    // Gives the current layout (the model tab) the page setup.
    void SetModelPageSetup(const wchar_t* device, const wchar_t* media, const wchar_t* style)
    {
        auto layout = host::OpenForWrite<host::Layout>(host::FindLayout(Db(), L"Model"));
        ASSERT_TRUE(layout);
        // A fresh settings object replaces the layout's whole page setup, so nothing from a
        // previous case carries over. The layout is closed when the helper returns, before
        // CheckPageSetup reads it.
        host::PlotSettings plot;
        plot.deviceName = device;
        plot.mediaName = media;
        plot.styleSheet = style;
        ASSERT_EQ(layout->SetPlot(plot), host::Status::Ok);
    }
    fs::path m_root, m_oldRoot;
};

TEST_F(PlotImageTest, ListKeysGiveFormatPairsPapersAndStylesOrTheirDefaults)
{
    struct Case {
        const char* section;
        std::size_t formats, papers, styles;
        bool scaling;
    };
    // Missing keys give the defaults: 3 formats, 8 papers, 5 styles and no scaling. A plotter list
    // with an odd number of parts, as in A|TIF|B, gives no formats at all and does not fall back
    // to the 3; four parts make 2 pairs. The scaling switch needs the full word "on", so "O"
    // leaves it off.
    const Case cases[] = {
        {"", 3, 8, 5, false},
        {"プロッタ名=A|TIF|B\n", 0, 8, 5, false},
        {"プロッタ名=A |TIF|B|JPG\n用紙サイズ=P1|P2\n印刷スタイルテーブル=default\n"
         "印刷時の線太さの尺度有効=on\n", 2, 2, 1, true},
        {"印刷時の線太さの尺度有効=O\n", 3, 8, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        const fs::path ini = m_root / "KXPLOTIMAGE.INI";
        std::ofstream(ini, std::ios::binary) << "[環境設定]\n" << c.section;
        // A new state for each case, so that counts from the previous file cannot show through.
        PlotImageState state;
        ReadPlotListSettings(host::PathToText(ini), state);
        EXPECT_EQ(state.formatNames.size(), c.formats);
        // Names and extensions must have equal length, since they are matched by index.
        EXPECT_EQ(state.formatExtensions.size(), c.formats);
        EXPECT_EQ(state.paperSizes.size(), c.papers);
        EXPECT_EQ(state.plotStyles.size(), c.styles);
        EXPECT_EQ(state.scaleLineweights, c.scaling);
    }
    PlotImageState state;
    std::ofstream(m_root / "KXPLOTIMAGE.INI", std::ios::binary)
        << "[環境設定]\nプロッタ名=A |TIF|B|JPG\n";
    ReadPlotListSettings(host::PathToText(m_root / "KXPLOTIMAGE.INI"), state);
    EXPECT_EQ(state.formatNames, (host::StringList{L"A", L"B"})) << "trailing blanks trimmed";
    EXPECT_EQ(state.formatExtensions, (host::StringList{L"TIF", L"JPG"}));
}

TEST_F(PlotImageTest, PrinterFoldersComeFromTheProfileWithTheUsersFolderPutIn)
{
    // The second argument takes the place of %USERPROFILE%. The result ends in exactly one
    // backslash, added where it is missing and not doubled where it is there, so a file name can
    // be appended directly.
    EXPECT_EQ(ExpandPrinterFolder(L"%USERPROFILE%\\Plotters", L"C:\\Users\\kx"),
              L"C:\\Users\\kx\\Plotters\\");
    EXPECT_EQ(ExpandPrinterFolder(L"D:\\Plot\\", L"C:\\Users\\kx"), L"D:\\Plot\\");
    EXPECT_EQ(ExpandPrinterFolder(L"D:\\Plot", L"C:\\Users\\kx"), L"D:\\Plot\\");
    // Reads the profile keys that SetUp made, so this covers the look-up and the expansion
    // together.
    const auto folders = ReadPrinterFolders();
    ASSERT_TRUE(folders);
    EXPECT_EQ(folders->config, L"C:\\Users\\kx\\Plotters\\");
    EXPECT_EQ(folders->styles, L"C:\\Users\\kx\\Plot Styles\\");
}

TEST_F(PlotImageTest, PageSetupStatesTellWhetherTheLayoutsOwnSettingsCanPlot)
{
    struct Case {
        const wchar_t* device;
        const wchar_t* media;
        const wchar_t* style;
        int state;
    };
    // Each row after the first spoils one thing. Gone.pc3 is no file in the printer folder and
    // counts as no device, just like なし. Paper.pc3 has valid media and a valid style, so its file
    // setting alone decides. A0 is not among the raster media, and acad.ctb was not put in the
    // style folder.
    const Case cases[] = {
        {L"Raster.pc3", L"Raster A1 200", L"mono.ctb", kPageSetupUsable},
        {L"なし", L"", L"", kNoDevice},
        {L"Paper.pc3", L"A4", L"mono.ctb", kDeviceNotToFile},
        {L"Gone.pc3", L"A4", L"", kNoDevice},
        {L"Raster.pc3", L"A0", L"mono.ctb", kNoPaperSize},
        {L"Raster.pc3", L"Raster A1 10", L"acad.ctb", kStyleTableMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.device) + " " + host::ToUtf8(c.media));
        SetModelPageSetup(c.device, c.media, c.style);
        PlotImageState state;
        // True means that the check ran, not that the page setup can plot; that answer is in
        // pageSetupState.
        ASSERT_TRUE(CheckPageSetup(Db(), state));
        EXPECT_EQ(state.pageSetupState, c.state);
        EXPECT_TRUE(state.pageSetup) << "the copy is made in every state";
    }
    PlotImageState paper;
    SetModelPageSetup(L"Paper.pc3", L"A4", L"mono.ctb");
    ASSERT_TRUE(CheckPageSetup(Db(), paper));
    // The message names the device, so the state has to carry that name along with its code.
    EXPECT_EQ(PageSetupStateMessage(paper),
              L"ページ設定に指定されているデバイス (Paper.pc3) はファイルに出力できません。　");
}

TEST(ChooseImageFile, TheProposalAndFilterFollowTheFormatAndTheTab)
{
    const host::StringList names = {L"TIFF Version 6 (CCITT G4 2D 圧縮) カスタム",
                                    L"Independent JPEG Group JFIF (JPEG 圧縮) カスタム", L"Other"};
    const host::StringList extensions = {L"TIF", L"JPG", L"PNG"};
    struct Case {
        bool defaultSettings;
        const wchar_t* device;
        int format;
        bool model;
        const wchar_t* proposal;
        const wchar_t* filter;
        int filterIndex;
    };
    // The image takes the drawing's folder and name, with "-Model" before the extension on the
    // model tab. Format 1 gives JPG and filter 2, since filters count from 1. With no format
    // chosen (-1) the name has no extension and the first filter is used. With the default
    // settings the format index is ignored and the device name decides: "My TIFF.pc3" gives TIF
    // although the index says JPG, while "Laser 5" gives no extension and a filter for all files.
    const Case cases[] = {
        {false, L"", 0, true, L"C:\\a\\plan-Model.TIF",
         L"TIFF Files (*.tif)|*.TIF|JPG Files (*.jpg)|*.JPG||*.PNG||", 1},
        {false, L"", 0, false, L"C:\\a\\plan.TIF",
         L"TIFF Files (*.tif)|*.TIF|JPG Files (*.jpg)|*.JPG||*.PNG||", 1},
        {false, L"", 1, false, L"C:\\a\\plan.JPG",
         L"TIFF Files (*.tif)|*.TIF|JPG Files (*.jpg)|*.JPG||*.PNG||", 2},
        {false, L"", -1, true, L"C:\\a\\plan-Model",
         L"TIFF Files (*.tif)|*.TIF|JPG Files (*.jpg)|*.JPG||*.PNG||", 1},
        {true, L"My TIFF.pc3", 1, false, L"C:\\a\\plan.TIF", L"TIFF Files (*.tif)|*.tif||", 1},
        {true, L"Laser 5", 0, true, L"C:\\a\\plan-Model", L"Laser 5|*.*||", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.proposal));
        const ImageFileChoice choice = ChooseImageFile(c.defaultSettings, c.device, names,
                                                       extensions, c.format, L"C:\\a\\plan.dxf",
                                                       c.model, L"Model");
        EXPECT_EQ(choice.proposal, c.proposal);
        EXPECT_EQ(choice.filter, c.filter);
        EXPECT_EQ(choice.filterIndex, c.filterIndex);
    }
}

TEST(DotsPerMm, ThePapersInPixelsGiveTheirResolution)
{
    // The result is dpi / 25.4: 200 gives 7.874, 10 gives 0.3937 and 600 gives 23.622. The exact
    // comparison matters: dividing 6622.05 pixels by the 841 mm of an A1 sheet would come out
    // slightly different and fail.
    EXPECT_DOUBLE_EQ(DotsPerMm(6622.05, 4677.16), 7.874015748031496);
    EXPECT_DOUBLE_EQ(DotsPerMm(331.10, 233.86), 0.3937007874015748);
    EXPECT_DOUBLE_EQ(DotsPerMm(19866.14, 14031.50), 23.62204724409449);
    EXPECT_DOUBLE_EQ(DotsPerMm(13244.0, 9354.0), 15.748031496062993) << "400 dpi";
    // A size that is not recognised gets the value for 400 dpi, 400 / 25.4 = 15.748, whatever its
    // pixel count.
    EXPECT_DOUBLE_EQ(DotsPerMm(1280.0, 1024.0), 15.748031496062993) << "any other";
}

TEST(LayoutImagePath, TheLayoutNameGoesBeforeTheExtensionAndUnsafeNamesAreRefused)
{
    EXPECT_EQ(LayoutImagePath(L"C:\\dwg\\A-1.tif", L"S1"), std::optional<std::wstring>(L"C:\\dwg\\A-1-S1.tif"));
    EXPECT_EQ(LayoutImagePath(L"C:\\dwg\\A-1.tif", L"S2"), std::optional<std::wstring>(L"C:\\dwg\\A-1-S2.tif"));
    // Without an extension the layout name simply goes at the end.
    EXPECT_EQ(LayoutImagePath(L"C:\\dwg\\A", L"S1"), std::optional<std::wstring>(L"C:\\dwg\\A-S1"));
    // A plain TEST has no SetUp to clear the transcript, and the search below must not find an
    // older message.
    host::Transcript::Get().Clear();
    // A layout name becomes part of a file name, so separators, ".." and a colon are refused:
    // "..\x" could otherwise lead out of C:\dwg. The caller gets an empty optional and must not
    // plot.
    for (const wchar_t* unsafe : {L"..\\x", L"a/b", L"..", L"C:x"})
        EXPECT_EQ(LayoutImagePath(L"C:\\dwg\\A.tif", unsafe), std::nullopt) << host::ToUtf8(unsafe);
    EXPECT_NE(host::Transcript::Get().Text().find(L"ファイル名に使えない"), std::wstring::npos);
}

TEST_F(PlotImageTest, AMakeImageWithoutPreparedSettingsPlotsNothingAndSaysSo)
{
    // CheckPageSetup has not run, so there is no page-setup copy to plot with. The call gives up
    // before a file is made and names the command that prepares one.
    EXPECT_EQ(PlotLayout(L"Raster", L"A1 10dpi (331.10 X 233.86 ピクセル)",
                         host::PathToText(m_root / "a.tif"), L""),
              -1);
    EXPECT_NE(host::Transcript::Get().Text().find(L"KX_PLOTIMAGE を実行して下さい"), std::wstring::npos);
    EXPECT_FALSE(fs::exists(m_root / "a.tif"));
}

TEST_F(PlotImageTest, ARefusedPlotShowsItsMessageAndLeavesNoPageSetupCopy)
{
    struct Case {
        const wchar_t* format;
        const wchar_t* paper;
        const wchar_t* style;
        const wchar_t* message;
    };
    // Each row asks for one thing that is not there: a device without a file, a paper that
    // Raster.pc3 does not list, and a style table missing from its folder. Each has its own
    // message, so the three checks can be told apart.
    const Case cases[] = {
        {L"Missing", L"A1 10dpi (331.10 X 233.86 ピクセル)", L"default",
         L"指定したラスター形式が設定できませんでした。　"},
        {L"Raster", L"B0 1dpi", L"default", L"指定した用紙サイズを設定できませんでした。　"},
        {L"Raster", L"A1 10dpi (331.10 X 233.86 ピクセル)", L"acad.ctb",
         L"指定した印刷スタイルテーブルを設定できませんでした。　"},
    };
    // The page setup itself is usable, so each refusal comes from the values passed in or chosen.
    SetModelPageSetup(L"Raster.pc3", L"Raster A1 10", L"mono.ctb");
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.message));
        host::Transcript::Get().Clear();
        PlotImageState& state = PlotImage();
        state.modelTab = true;
        state.chosenStyle = c.style;
        // Prepared again in every pass, because each refused plot deletes the copy and the next
        // case would otherwise stop for lack of one.
        ASSERT_TRUE(CheckPageSetup(Db(), state));
        EXPECT_EQ(PlotLayout(c.format, c.paper, host::PathToText(m_root / "a.tif"), L""), -1);
        // Exactly one box: the first failing step ends the plot, and no later step adds a message.
        ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
        EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text, c.message);
        EXPECT_FALSE(state.pageSetup) << "the refused copy is deleted";
        EXPECT_FALSE(fs::exists(m_root / "a.tif"));
    }
}

TEST_F(PlotImageTest, APlotWithTheDefaultSettingsUsesThePageSetupAndThenNeedsANewOne)
{
    SetModelPageSetup(L"Raster.pc3", L"Raster A1 10", L"mono.ctb");
    PlotImageState& state = PlotImage();
    state.modelTab = true;
    state.defaultSettings = true;
    ASSERT_TRUE(CheckPageSetup(Db(), state));
    // Set on the copy that will be plotted; the layout's own page setup stays as it is.
    state.pageSetup->useStandardScale = true;  // scale to fit, as the page setup says
    const std::wstring path = host::PathToText(m_root / "own.tif");
    // The format and paper do not exist on purpose: with the default settings they are not looked
    // at, so the plot still succeeds with 0.
    EXPECT_EQ(PlotLayout(L"Missing", L"no such paper", path, L""), 0)
        << "neither format nor paper is set";
    EXPECT_TRUE(fs::exists(m_root / "own.tif"));
    // A successful plot uses up the copy, as a refused one does. The next call therefore fails,
    // even with a valid format and paper, until CheckPageSetup runs again.
    EXPECT_FALSE(state.pageSetup);
    EXPECT_EQ(PlotLayout(L"Raster", L"A1 10dpi (331.10 X 233.86 ピクセル)", path, L""), -1)
        << "a second plot without KX_PLOTIMAGE";
}

TEST_F(PlotImageTest, AfterAPickUpThatFoundNothingTheNextPlotIsSkippedAndTheFlagCleared)
{
    SetModelPageSetup(L"Raster.pc3", L"Raster A1 10", L"mono.ctb");
    PlotImageState& state = PlotImage();
    state.modelTab = true;
    ASSERT_TRUE(CheckPageSetup(Db(), state));
    // All else is ready for a good plot, so the flag alone can be what stops it.
    Pickup().cancelled = true;
    EXPECT_EQ(PlotLayout(L"Raster", L"A1 10dpi (331.10 X 233.86 ピクセル)",
                         host::PathToText(m_root / "a.tif"), L""),
              -1);
    // The flag holds for one plot. It is cleared and the copy is dropped, so a later plot has to
    // be prepared anew but is not skipped.
    EXPECT_FALSE(Pickup().cancelled);
    EXPECT_FALSE(fs::exists(m_root / "a.tif"));
    EXPECT_FALSE(state.pageSetup);
}

TEST(ClipToView, PiecesAreCutAtTheViewportsEdgeInTheirOwnDirection)
{
    // The view spans x from 0 to 200 and y from 0 to 100, with y growing upwards, so the top left
    // corner has the larger y.
    const host::Point3d topLeft(0, 100, 0), bottomRight(200, 0, 0);
    struct Case {
        double x1, y1, x2, y2;
        bool in;
        double cx1, cy1, cx2, cy2;
    };
    // The last row is the tricky one: its box overlaps the view, but the line reaches x = 0 at y =
    // 110, above the top edge, so comparing boxes would wrongly keep it. In the row that passes
    // right through, the result runs from 200 to 0, because the start stays the start.
    const Case cases[] = {
        {10, 10, 50, 10, true, 10, 10, 50, 10},       // whole
        {150, 50, 250, 50, true, 150, 50, 200, 50},   // start inside: to the edge
        {-50, 50, 50, 50, true, 0, 50, 50, 50},       // end inside: from the edge
        {250, 50, -50, 50, true, 200, 50, 0, 50},     // through: both crossings, its direction
        {-50, 150, 250, 150, false, 0, 0, 0, 0},      // above
        {-20, 90, 10, 120, false, 0, 0, 0, 0},        // past the corner, outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1));
        PickupItem item;
        item.typeCode = L"0";
        item.startX = c.x1, item.startY = c.y1, item.endX = c.x2, item.endY = c.y2;
        const auto clipped = ClipToView(item, topLeft, bottomRight);
        ASSERT_EQ(clipped.has_value(), c.in);
        // There are no clipped points to compare when the piece lies outside; the zeros in those
        // rows are fillers.
        if (!clipped)
            continue;
        EXPECT_NEAR(clipped->start.x, c.cx1, 1e-9);
        EXPECT_NEAR(clipped->start.y, c.cy1, 1e-9);
        EXPECT_NEAR(clipped->end.x, c.cx2, 1e-9);
        EXPECT_NEAR(clipped->end.y, c.cy2, 1e-9);
    }
    PickupItem valve;
    // Items of this type are judged by a point and not as a line: the start at x = 250 lies beyond
    // the right edge at 200, so the item is dropped.
    valve.typeCode = L"1";
    valve.startX = 250, valve.startY = 50;
    EXPECT_FALSE(ClipToView(valve, topLeft, bottomRight)) << "a point item by its start";
}

TEST(MergeRisers, TwoRisersAtOnePointBecomeOneCappedRiserWrittenOnlyWithFlagTwo)
{
    PickupItem riser;
    riser.className = L"配管項目";
    riser.riserMark = 1;
    riser.typeCode = L"0";
    riser.lengthM = 2.5;
    riser.lowerLevel = 0, riser.upperLevel = 2500;
    std::vector<PickupItem> rows = {riser, riser};
    // An offset of 0.05 still counts as the same point.
    rows[1].startX = 0.05;
    rows[1].lowerLevel = 2500, rows[1].upperLevel = 5000;
    MergeRisers(rows);
    EXPECT_EQ(rows[0].outputMark, 1);
    EXPECT_EQ(rows[1].outputMark, 0) << "collected by the first";
    EXPECT_DOUBLE_EQ(rows[0].lowerLevel, 0.0);
    // The lengths add up to 2.5 + 2.5 = 5 m, but a merged riser is held to 4 m and marked as
    // capped. The upper level is then the lowest level plus the length, 0 + 4000, and not the 5000
    // of the second riser.
    EXPECT_DOUBLE_EQ(rows[0].upperLevel, 4000.0);
    EXPECT_DOUBLE_EQ(rows[0].lengthM, 4.0);
    EXPECT_EQ(rows[0].cappedMark, 1);
    SheetView view;
    view.scaleDenominator = 100;
    view.topLeft = {-1000, 1000, 0};
    PickupSettings settings;
    settings.riserFlag = 1;
    // A riser is a point in plan, so both ends of its clipped piece are the same.
    const ClippedItem at{{0, 0, 0}, {0, 0, 0}};
    // An empty text means that no row is written for this riser.
    EXPECT_EQ(LayoutListRow(rows[0], at, view, settings), L"");
    settings.riserFlag = 2;
    // With no offsets the point lands at 0 + 1000 = 1000 in x and 1000 - 0 = 1000 in y. The end
    // coordinates stay blank, and the length of 4.000 comes from the item, as the clipped piece
    // has none.
    EXPECT_EQ(LayoutListRow(rows[0], at, view, settings),
              L"000,配管項目,,,,,,,,4.000,1,1,0,,,0,,1000.000,1000.000,,,,,,,0.000,4000.000,0,,,1/100\r\n");

    // Below the cap: 1.5 + 1.5 = 3 m. The upper level is again 0 + 3000, although both inputs end
    // at 2500, so it follows from the summed length and not from the given upper levels.
    std::vector<PickupItem> short_ = {riser, riser};
    short_[0].lengthM = short_[1].lengthM = 1.5;
    short_[1].lowerLevel = 1000;
    MergeRisers(short_);
    EXPECT_DOUBLE_EQ(short_[0].lengthM, 3.0);
    EXPECT_DOUBLE_EQ(short_[0].lowerLevel, 0.0);
    EXPECT_DOUBLE_EQ(short_[0].upperLevel, 3000.0);
    EXPECT_EQ(short_[0].cappedMark, 0);
}

TEST(LayoutListRow, APieceIsShiftedIntoTheSheetFrameWithTheViewportsScale)
{
    PickupItem pipe;
    pipe.className = L"配管項目";
    pipe.constructionClass = L"給水";
    pipe.size1 = L"50";
    pipe.lengthM = 4.0;
    pipe.routeCode = 10;
    pipe.typeCode = L"0";
    pipe.lowerLevel = pipe.upperLevel = 2500;
    SheetView view;
    view.scaleDenominator = 100;
    view.leftOffset = 20.0;
    view.topOffset = 10.0;
    view.topLeft = {-1000, 5000, 0};
    PickupSettings settings;
    settings.correctionX = 1.0;
    const ClippedItem clipped{{0, 0, 0}, {4000, 0, 0}};
    // x' = (1 + 20) x 100 + (x + 1000), y' = (0 + 10) x 100 + (5000 - y).
    EXPECT_EQ(LayoutListRow(pipe, clipped, view, settings),
              L"000,配管項目,,給水,,50,,,,4.000,1,0,0,,,10,,3100.000,6000.000,7100.000,6000.000,,,,,"
              L"2500.000,2500.000,0,,,1/100\r\n");
    settings.debugDrawing = 1;
    EXPECT_NE(LayoutListRow(pipe, clipped, view, settings).find(L",0.000,0.000,4000.000,0.000,"),
              std::wstring::npos)
        << "model coordinates with the debug switch";
}

}  // namespace
}  // namespace kxplot::test

namespace kxplot::test {
namespace {

TEST_F(PlotImageTest, WithPickUpALayoutPlotsAtTheMediumsDotsPerMillimetreFromItsOwnOrigin)
{
    {
        auto layout = host::OpenForWrite<host::Layout>(host::FindLayout(Db(), L"Layout1"));
        ASSERT_TRUE(layout);
        host::PlotSettings own;
        own.originX = 10, own.originY = 5;
        own.leftMargin = 2, own.bottomMargin = 3;
        own.customDenominator = 1.0;
        ASSERT_EQ(layout->SetPlot(own), host::Status::Ok);
    }
    ASSERT_EQ(host::SetCurrentLayout(L"Layout1"), host::Status::Ok);
    PlotImageState& state = PlotImage();
    ASSERT_TRUE(CheckPageSetup(Db(), state));
    state.modelTab = false;
    state.pickupFlag = true;
    state.chosenStyle = L"mono.ctb";
    Pickup().imageMode = true;
    host::PlotSettings copy = *state.pageSetup;
    ASSERT_EQ(EditPageSetupCopy(Db(), state, copy, L"Raster", L"A1 200dpi (6622.05 X 4677.16 ピクセル)"),
              nullptr);
    EXPECT_EQ(copy.deviceName, L"Raster.pc3");
    EXPECT_EQ(copy.mediaName, L"Raster A1 200");
    EXPECT_EQ(copy.plotType, host::PlotType::Layout);
    EXPECT_FALSE(copy.useStandardScale);
    EXPECT_DOUBLE_EQ(copy.customNumerator / copy.customDenominator, 7.874015748031496);
    EXPECT_DOUBLE_EQ(copy.originX, 12 * 7.874015748031496) << "origin x + left margin";
    EXPECT_DOUBLE_EQ(copy.originY, 8 * 7.874015748031496) << "origin y + bottom margin";
    EXPECT_EQ(copy.rotation, 0);
    EXPECT_EQ(copy.styleSheet, L"mono.ctb");

    // Without PICK-UP the sheet is fitted to the medium and centred.
    state.pickupFlag = false;
    state.plotStyleTable = false;
    copy = *state.pageSetup;
    copy.paperWidth = 841, copy.paperHeight = 594;
    ASSERT_EQ(EditPageSetupCopy(Db(), state, copy, L"Raster", L"A1 10dpi (331.10 X 233.86 ピクセル)"),
              nullptr);
    EXPECT_TRUE(copy.centred);
    EXPECT_EQ(copy.styleSheet, L"") << "no table with the switch off";
}

}  // namespace
}  // namespace kxplot::test
