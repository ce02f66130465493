// The drawing preview: which files it reads and how, the fit to the pane and its reload on a
// resize, the palette hidden with no drawing open, the background menu by PVDWG_BKCOLOR and the
// placement on a double click.
#include "tarvo/ui/designmgr/gs_preview.h"

#include "drawing_panes_fixture.h"

#include "host/ui/button.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/palette_set.h"
#include "host/ui/pump.h"

namespace tarvo::ui::testing {
namespace {

// The preview pane is put into a test frame or a palette and driven by direct calls, sent messages
// and answers queued in advance. Its state is read back through its accessors, and a placement or
// registration through the commands sent to the host. SetUp writes the drawings the tests share,
// along with settings that allow the background menu. Work that follows a resize is checked after
// the message queue has been pumped.
class GsPreviewTest : public DrawingPanesTest {
protected:
    void SetUp() override
    {
        DrawingPanesTest::SetUp();
        UseSettings("", "PVDWG_BKCOLOR=ON,SELECT");
        // The two lines span 1000 by 100 units from the origin, which gives the fit test its
        // numbers.
        WriteDrawingFile(FolderPath() / "WIDE.DXF", {{{0, 0, 0}, {1000, 0, 0}}, {{0, 0, 0}, {0, 100, 0}}});
        WriteDrawingFile(FolderPath() / "BESIDE.dxf", {{{0, 0, 0}, {50, 50, 0}}});
        // The bytes of this .dwg cannot be read as a drawing, so a preview of it can only come
        // from BESIDE.dxf. ALONE.dwg has the same bytes and no such neighbour.
        WriteBytes(FolderPath() / "BESIDE.dwg", "not a drawing this host reads");
        WriteBytes(FolderPath() / "ALONE.dwg", "not a drawing this host reads");
        // Group code 10 of a LINE is its start point's x and needs a number, but gets the letter x
        // here.
        WriteBytes(FolderPath() / "BROKEN.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nx\n");
    }
};

TEST_F(GsPreviewTest, ReadsDxfOfAnyCaseAndDwgThroughTheDxfBesideIt)
{
    PaneFrame frame(DrawingPaneHost::Kind::DesignManager);
    ASSERT_TRUE(frame.Make());
    struct Case {
        const char* what;
        std::wstring file;
        int result;
        bool shown;
    };
    const Case cases[] = {
        {"an upper-case .DXF is read as DXF", L"WIDE.DXF", 0, true},
        {"a .dwg with a DXF of its base name beside it", L"BESIDE.dwg", 0, true},
        {"a .dwg alone cannot be read", L"ALONE.dwg", -1, false},
        {"a damaged DXF cannot be read", L"BROKEN.dxf", -1, false},
        {"a missing file", L"NONE.dxf", -1, false},
        {"no path empties the view", L"", 0, false},
    };
    for (const Case& c : cases) {
        // A good drawing is shown before every row, so the rows that expect an empty view prove
        // that the old drawing was dropped.
        SCOPED_TRACE(c.what);
        (void)frame.preview.ShowDrawing(Folder() + L"\\WIDE.DXF");
        const std::wstring path = c.file.empty() ? L"" : Folder() + L"\\" + c.file;
        // A result of 0 does not by itself mean that a drawing is shown: the empty path returns 0
        // and clears the view, while an unreadable file returns -1.
        EXPECT_EQ(frame.preview.ShowDrawing(path), c.result);
        EXPECT_EQ(frame.preview.ShownDrawing() != nullptr, c.shown);
        // For BESIDE.dwg the pane remembers the .dwg path it was asked for, not that of the DXF it
        // read.
        EXPECT_EQ(frame.preview.DrawingPath(), c.shown ? path : L"") << "an unreadable file is forgotten";
    }
}

TEST_F(GsPreviewTest, TheModelSpaceIsFittedAtNinetyFivePerCentAndAResizeReloadsIt)
{
    PaneFrame frame(DrawingPaneHost::Kind::DesignManager);
    ASSERT_TRUE(frame.Make());
    ASSERT_EQ(frame.preview.ShowDrawing(Folder() + L"\\WIDE.DXF"), 0);
    // Each side of the window is the drawing's extent divided by 0.95, about 1052.6 by 105.3
    // units. The margin is shared equally, so x runs from about -26.3 to 1026.3 around the centre
    // at 500.
    const host::Extents2d window = frame.preview.ShownWindow();
    EXPECT_NEAR(window.Max().x - window.Min().x, 1000 / 0.95, 1e-6);
    EXPECT_NEAR(window.Max().y - window.Min().y, 100 / 0.95, 1e-6);
    EXPECT_NEAR((window.Min().x + window.Max().x) / 2, 500, 1e-6);
    EXPECT_EQ(frame.preview.GraphicsSize(), (host::SizePx{400, 400 - CGsPreView::kCaptionPx}));

    // The file changes on disk, then the pane is resized: the reload shows the new drawing.
    WriteDrawingFile(FolderPath() / "WIDE.DXF", {{{0, 0, 0}, {200, 200, 0}}});
    ASSERT_TRUE(frame.preview.Handle().Place({200, 0, 500, 300}));
    // The new rectangle is 300 wide and 300 high, and the caption strip is taken off the height
    // only. The size is already right before the queue is pumped.
    EXPECT_EQ(frame.preview.GraphicsSize(), (host::SizePx{300, 300 - CGsPreView::kCaptionPx}));
    // Messages left by the resize are handled here, so the window is read only afterwards; its
    // width is now 200 / 0.95, about 210.5, from the rewritten file.
    host::PumpUntilIdle();
    EXPECT_NEAR(frame.preview.ShownWindow().Max().x - frame.preview.ShownWindow().Min().x,
                200 / 0.95, 1e-6);
}

TEST_F(GsPreviewTest, WithNoDrawingOpenAResizeHidesThePaletteHoldingThePane)
{
    host::PaletteSet set;
    ASSERT_TRUE(set.Create(L"配置テスト", host::style::kVisible, {0, 0, 400, 300},
                           host::MainFrame(), 77));
    CGsPreView preview;
    ASSERT_TRUE(preview.Create({.style = host::style::kChild | host::style::kVisible,
                                .rect = {0, 0, 300, 200},
                                .parent = set.Handle(),
                                .id = 3}));
    preview.OnFirstShow();
    // Without this check a palette that was never shown would pass the last expectation as well.
    ASSERT_TRUE(set.IsShown());
    // The drawings are closed before the resize because the resize is the moment at which the pane
    // acts on there being none.
    host::DocumentManager::Get().CloseAll();
    ASSERT_TRUE(preview.Handle().Place({0, 0, 250, 180}));
    host::PumpUntilIdle();
    EXPECT_FALSE(set.IsShown());
}

TEST_F(GsPreviewTest, TheBackgroundMenuIsOfferedOnlyWithSelectAfterTheFirstCharacter)
{
    struct Case {
        const char* option;
        bool offered;
    };
    // SELECT alone is not enough: in ",SELECT" nothing stands before the comma, and the menu is
    // not offered.
    const Case cases[] = {{"ON,SELECT", true}, {"OFF,SELECT", true}, {"ON", false},
                          {",SELECT", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // The setting is written before the frame is made, as the pane takes its starting
        // background from it; this replaces the value from SetUp.
        UseSettings("", std::string("PVDWG_BKCOLOR=") + c.option);
        EXPECT_EQ(CGsPreView::OffersBackgroundMenu(), c.offered);
        PaneFrame frame(DrawingPaneHost::Kind::DesignManager);
        ASSERT_TRUE(frame.Make());
        // The answer must be queued before the message, since the menu takes it while the message
        // is being handled. If no menu opens, the answer stays in the queue, and that is how the
        // next check tells the two apart.
        host::InputQueue::Get().Push(host::MenuAnswer{.commandId = CGsPreView::kBlack});
        (void)host::Send(frame.preview.Handle(), host::msg::kContextMenu, 0, 0);
        EXPECT_EQ(host::InputQueue::Get().IsEmpty(), c.offered) << "the menu took the answer";
        // Black has two sources, the menu's answer or a setting that starts with ON. "OFF,SELECT"
        // turns black through the menu, "ON" is black without one, and ",SELECT" and the empty
        // setting are not black.
        EXPECT_EQ(frame.preview.Background() == (host::Rgb{0, 0, 0}),
                  c.offered || std::string(c.option).starts_with("ON"));
        // An answer that no menu took would otherwise be waiting for the next row's menu.
        host::InputQueue::Get().Clear();
    }
}

TEST_F(GsPreviewTest, TheFourBackgroundsAndTheCancelledChoices)
{
    PaneFrame frame(DrawingPaneHost::Kind::DesignManager);
    ASSERT_TRUE(frame.Make());
    EXPECT_EQ(frame.preview.Background(), (host::Rgb{0, 0, 0})) << "ON keeps the device's black";
    EXPECT_TRUE(frame.preview.ApplyBackground(CGsPreView::kWhite));
    EXPECT_EQ(frame.preview.Background(), (host::Rgb{255, 255, 255}));
    // Colour index 1 is red, hence the 255, 0, 0 below.
    host::InputQueue::Get().Push(host::ColorAnswer{.colorIndex = 1});
    EXPECT_TRUE(frame.preview.ApplyBackground(CGsPreView::kOther));
    EXPECT_EQ(frame.preview.Background(), (host::Rgb{255, 0, 0}));
    // An answer without a colour index stands for a cancelled dialog: ApplyBackground returns
    // false and the red stays.
    host::InputQueue::Get().Push(host::ColorAnswer{});
    EXPECT_FALSE(frame.preview.ApplyBackground(CGsPreView::kOther)) << "a cancelled colour";
    EXPECT_EQ(frame.preview.Background(), (host::Rgb{255, 0, 0}));
    // kCurrent goes back to the black the pane began with, not to the last colour chosen.
    EXPECT_TRUE(frame.preview.ApplyBackground(CGsPreView::kCurrent));
    EXPECT_EQ(frame.preview.Background(), (host::Rgb{0, 0, 0}));
}

TEST_F(GsPreviewTest, ADoubleClickPlacesTheShownDrawingAsItsFrameDoes)
{
    const std::wstring path = Folder() + L"\\WIDE.DXF";
    PaneFrame manager(DrawingPaneHost::Kind::DesignManager);
    ASSERT_TRUE(manager.Make());
    (void)host::Send(manager.preview.Handle(), host::msg::kLeftButtonDoubleClick, 0, 0);
    EXPECT_TRUE(TakeSentCommands().empty()) << "nothing shown, nothing placed";
    ASSERT_EQ(manager.preview.ShowDrawing(path), 0);
    (void)host::Send(manager.preview.Handle(), host::msg::kLeftButtonDoubleClick, 0, 0);
    // The design manager's command carries the path itself, in quotes so that a path with spaces
    // stays in one piece.
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_PLACE_DWG \"" + path + L"\" "});

    PaneFrame composite(DrawingPaneHost::Kind::CompositeDrawings);
    ASSERT_TRUE(composite.Make());
    ASSERT_EQ(composite.preview.ShowDrawing(path), 0);
    (void)host::Send(composite.preview.Handle(), host::msg::kLeftButtonDoubleClick, 0, 0);
    // Here the command has no path; the frame receives it separately, as the check of chosen
    // shows.
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_DWG_DRAW "});
    EXPECT_EQ(composite.chosen, path);
}

TEST_F(GsPreviewTest, TheRegistrationButtonIsMadeWhereTheFrameOffersItAndSendsKxRegDwg)
{
    PaneFrame plain(DrawingPaneHost::Kind::CompositeDrawings);
    ASSERT_TRUE(plain.Make());
    // The first show is when the button is made, so the call is needed in both halves: here it
    // proves that a frame which does not offer registration gets no button.
    plain.preview.OnFirstShow();
    EXPECT_EQ(plain.preview.RegisterButton(), nullptr);

    PaneFrame manager(DrawingPaneHost::Kind::DesignManager, true);
    ASSERT_TRUE(manager.Make());
    manager.preview.OnFirstShow();
    ASSERT_NE(manager.preview.RegisterButton(), nullptr);
    // The button is 17 pixels square, from 379 to 396 across a pane 400 wide, 4 from the right
    // edge and 1 from the top.
    EXPECT_EQ(manager.preview.RegisterButton()->Handle().PlacedRect(),
              (host::RectPx{400 - 21, 1, 400 - 4, 18}));
    (void)host::Send(manager.preview.Handle(), host::msg::kCommand, CGsPreView::kRegisterButtonId, 0);
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_REG_DWG "});
    // The addresses are compared: the registration source is this very pane, not the plain one
    // made earlier.
    EXPECT_EQ(RegistrationSource(), &manager.preview);
}

}  // namespace
}  // namespace tarvo::ui::testing
