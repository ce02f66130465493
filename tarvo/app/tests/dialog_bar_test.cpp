// The main dialog bar's window: docking, the default section page, run-time controls made once,
// the colour swatch painted through its parent's colour and draw requests, pictures of the page.
#include "tarvo/app/bar/dialog_bar.h"

#include "tarvo/common/windows/color_swatch.h"
#include "tarvo/app/process_state.h"
#include "tarvo/common/routines/rack_bend_style.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo_fixture.h"

#include "host/base/paths.h"
#include "host/ui/canvas.h"
#include "host/ui/draw_op.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/window_render.h"

#include <algorithm>

namespace tarvo::testing {
namespace {

// Every test builds the bar through bar::MainDialogBar() and leaves its removal to TearDown, so a
// test that fails an ASSERT halfway still gives its bar back.
class DialogBarTest : public TarvoTest {
protected:
    void TearDown() override
    {
        // The bar goes before the base fixture is torn down, so its windows are not left over once
        // the base begins its own clean-up.
        DestroyPalette(PaletteKind::MainDialogBar);
        TarvoTest::TearDown();
    }

    static int CountChildren(host::WindowHandle parent, int id)
    {
        // A lookup by id gives one handle even when two windows share the id, so only a count over
        // the parent's children can show that a control was made twice.
        const auto children = parent.Children();
        return static_cast<int>(std::count_if(children.begin(), children.end(),
                                              [id](host::WindowHandle w) { return w.Id() == id; }));
    }
};

TEST_F(DialogBarTest, TheBarDocksAlongTheTopAndShowsTheSectionPage)
{
    CTarvoDlgBar* bar = bar::MainDialogBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar::MainDialogBar(), bar);  // one bar for the life of the plug-in
    EXPECT_EQ(bar->DockedSide(), host::DockSide::Top);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->PageName(), bar::kSectionPageName);
    // Created with every page control hidden.
    for (int id : {12102, 12106, 12146, 12170, 13000, 12101, 12024})
        EXPECT_FALSE(bar->Control(id).IsVisible()) << id;

    bar->ShowSectionPage();
    const host::WindowHandle kind = bar->Control(13003);
    ASSERT_TRUE(kind.Exists());
    EXPECT_TRUE(kind.IsVisible());
    EXPECT_EQ(kind.Text(), L"経路");
    // The four numbers are left, top, right and bottom edges, so this label is 32 wide and 18
    // high. It is the one control on the page pinned by number; the others are compared with the
    // bar's own Places().
    EXPECT_EQ(kind.PlacedRect(), (host::RectPx{0, 2, 32, 20}));
    for (int id : {12016, 13000, 12018}) {
        const host::WindowHandle control = bar->Control(id);
        ASSERT_TRUE(control.Exists()) << id;
        EXPECT_TRUE(control.IsVisible()) << id;
        EXPECT_EQ(control.PlacedRect(), bar->Places().at(id)) << id;
    }
    EXPECT_EQ(bar->Control(12016).Text(), L"断面");
    EXPECT_EQ(bar->Control(12018).Text(), L"再構");
    EXPECT_FALSE(bar->Control(12106).IsVisible());

    // Shown again: the same controls, moved, not made anew.
    const host::WindowHandle section = bar->Control(12016);
    bar->ShowSectionPage();
    EXPECT_EQ(bar->Control(12016), section);
    EXPECT_EQ(CountChildren(bar->PageWindow(), 12016), 1);
    EXPECT_EQ(CountChildren(bar->PageWindow(), 12018), 1);

    // Hiding the page first gives the registry call below something to prove: 12016 can be visible
    // again only if showSectionPage brought it back.
    bar->HidePages();
    for (int id : {13003, 12016, 13000, 12018})
        EXPECT_FALSE(bar->Control(id).IsVisible()) << id;

    // The registry's page call reaches the bar.
    const PaletteCalls* calls = FindPaletteCalls(PaletteKind::MainDialogBar);
    ASSERT_NE(calls, nullptr);
    // The entry is a callable that may be unset, so it is tested before the call rather than
    // letting an empty one end the run.
    ASSERT_TRUE(calls->showSectionPage);
    calls->showSectionPage();
    EXPECT_TRUE(bar->Control(12016).IsVisible());

    // The picture is taken while the registry call above still has the section page showing, so it
    // holds the section controls and not an empty bar.
    const fs::path picture = Root() / "dialog_bar_section.png";
    EXPECT_EQ(host::RenderWindowToPng(bar->PageWindow(), host::PathToText(picture)), host::Status::Ok);
    EXPECT_TRUE(fs::exists(picture));
}

TEST_F(DialogBarTest, TheBarTakesThePipePaletteContinuationsAndDoesNothing)
{
    CTarvoDlgBar* bar = bar::MainDialogBar();
    ASSERT_NE(bar, nullptr);
    // Six messages, 0x510 to 0x515 inclusive, are answered with 1. The 0 for 0x516 fixes the upper
    // end of the range.
    for (host::MessageId id = 0x510; id <= 0x515; ++id)
        EXPECT_EQ(host::Send(bar->PageWindow(), id), 1) << id;
    EXPECT_EQ(host::Send(bar->PageWindow(), 0x516), 0);
}

TEST_F(DialogBarTest, TheSwatchIsPaintedOnItsColourRequestAndItsDrawRequest)
{
    CTarvoDlgBar* bar = bar::MainDialogBar();
    ASSERT_NE(bar, nullptr);
    const host::WindowHandle swatch =
        bar->CreateOrMoveControl(bar::kColorSwatchId, L"", {900, 2, 918, 20});
    ASSERT_TRUE(swatch.Exists());
    EXPECT_EQ(bar->SwatchColor(), (host::Rgb{192, 192, 192}));
    bar->SetSwatchColor({255, 0, 0});
    host::Canvas canvas(18, 18);
    canvas.SetTextRgb({1, 2, 3});
    // The canvas travels in the message's first parameter, so the painting lands in its recording
    // and can be read back although the swatch window is never shown.
    host::Send(swatch, host::msg::kPaint, host::WParamFromPointer(&canvas));
    int faces = 0;
    for (const host::DrawOp& op : canvas.Recording()) {
        // Other drawing on the canvas is passed over; only rectangles in the new red count. Each
        // must cover the whole swatch: 918 - 900 = 18 wide and 20 - 2 = 18 high, measured from the
        // swatch's own corner.
        if (op.kind == host::DrawOpKind::Rect && op.brush.color == host::Rgb{255, 0, 0}) {
            ++faces;
            EXPECT_EQ(op.rect, (host::RectPx{0, 0, 18, 18}));
        }
    }
    // Once for the colour request before painting, once for the owner's drawing.
    EXPECT_EQ(faces, 2);
    // Moving it again keeps the one window.
    EXPECT_EQ(bar->CreateOrMoveControl(bar::kColorSwatchId, L"", {800, 2, 818, 20}), swatch);
    EXPECT_EQ(swatch.PlacedRect(), (host::RectPx{800, 2, 818, 20}));
    // Neither creating nor moving a control shows it; that is left to the page calls.
    EXPECT_FALSE(swatch.IsVisible());
}

TEST_F(DialogBarTest, RisersShowTheFloorHeightsInPlaceOfTheMountingHeights)
{
    CTarvoDlgBar* bar = bar::MainDialogBar();
    ASSERT_NE(bar, nullptr);
    // Control 12014 is made up front, so that the case of mode 0 with action 1 has a window to
    // find visible and the first case one to find hidden.
    bar->CreateOrMoveControl(12014, L"FL:", {0, 0, 28, 18});
    struct Case {
        int mode, action;
        std::vector<int> shown, hidden;
    };
    // Mode 2 with action 0 shows 12170 and 12171 and hides 12146 and 12014, while mode 0 with
    // action 1 does the reverse. An id in neither list is not checked for that case.
    const Case cases[] = {
        {2, 0, {12207, 12208, 12170, 12171}, {12146, 12147, 12014, 12149, 12206}},
        {0, 1, {12146, 12014, 12149, 12148, 12150, 12153, 12154}, {12170, 12171, 12151, 12155}},
        {0, 2, {12148, 12151, 12154, 12155}, {12153, 12206}},
        {1, 2, {12206, 12146}, {12149, 12148, 12151, 12153}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " action " << c.action);
        // Everything is hidden first, so a control left visible by the previous case cannot pass
        // for one shown by this case. The mode is set before the action, since the controls shown
        // depend on both.
        bar->HideAllControls();
        bar->SetEquipmentMode(c.mode);
        bar->ShowEquipmentControls(c.action);
        for (int id : c.shown)
            EXPECT_TRUE(bar->Control(id).IsVisible()) << id;
        for (int id : c.hidden)
            EXPECT_FALSE(bar->Control(id).IsVisible()) << id;
    }
}

TEST_F(DialogBarTest, TheRackBendStyleLastsUntilThePlugInIsLoadedAgain)
{
    EXPECT_EQ(gblRackBendStyle, 0);
    // A value other than the starting 0 is needed here, or neither the page call nor the reset
    // could be seen to keep or clear it.
    gblRackBendStyle = 1;
    CTarvoDlgBar* bar = bar::MainDialogBar();
    ASSERT_NE(bar, nullptr);
    bar->ShowSectionPage();
    EXPECT_EQ(gblRackBendStyle, 1);
    tarvo::ResetProcessState();
    EXPECT_EQ(gblRackBendStyle, 0);
}

}  // namespace
}  // namespace tarvo::testing
