// Frames: docked bars take their side of the client area, the view area gets the rest; bars
// float into tool frames and dock again; the main frame.
#include "host/ui/frame_window.h"

#include "host/ui/dialog.h"
#include "host/ui/tests/ui_test_support.h"
#include "host/ui/view.h"

#include <memory>

namespace host::test {
namespace {

constexpr RectPx kFrameRect{0, 0, 400, 300};  // a frameless pop-up: the client area is all of it

struct Docked {
    DockSide side;
    SizePx size;
    bool shown = true;
};

class FrameLayoutTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(frame.Create({.style = style::kPopup | style::kVisible, .rect = kFrameRect}));
        ASSERT_TRUE(view.Create({.style = style::kChild | style::kVisible,
                                 .rect = {0, 0, 10, 10},
                                 .parent = frame.Handle(),
                                 .id = kFirstPaneId}));
        frame.AllowDocking(dock_side::kAny);
    }

    DockControlBar& AddBar(const Docked& d)
    {
        auto& bar = bars.emplace_back(std::make_unique<DockControlBar>());
        EXPECT_TRUE(bar->CreateBar(frame, L"bar", style::kVisible, MakeRectPx({0, 0}, d.size),
                                   100 + static_cast<int>(bars.size())));
        EXPECT_TRUE(frame.DockBar(*bar, d.side));
        if (!d.shown)
            frame.ShowBar(*bar, false, false);
        return *bar;
    }

    FrameWindow frame;
    View view;
    std::vector<std::unique_ptr<DockControlBar>> bars;
};

TEST_F(FrameLayoutTest, DockedBarsTakeTheirSidesAndTheViewGetsTheRest)
{
    struct Case {
        const char* name;
        std::vector<Docked> bars;
        std::vector<RectPx> barRects;
        RectPx viewRect;
    };
    const Case cases[] = {
        {"no bars", {}, {}, kFrameRect},
        {"top and left: the top bar spans the width, the left one what is below it",
         {{DockSide::Top, {100, 30}}, {DockSide::Left, {50, 100}}},
         {{0, 0, 400, 30}, {0, 30, 50, 300}},
         {50, 30, 400, 300}},
        {"bottom and right",
         {{DockSide::Bottom, {10, 20}}, {DockSide::Right, {60, 10}}},
         {{0, 280, 400, 300}, {340, 0, 400, 280}},
         {0, 0, 340, 280}},
        {"two top bars stack, the first outermost",
         {{DockSide::Top, {10, 30}}, {DockSide::Top, {10, 25}}},
         {{0, 0, 400, 30}, {0, 30, 400, 55}},
         {0, 55, 400, 300}},
        {"a hidden bar takes no room",
         {{DockSide::Left, {70, 10}, false}, {DockSide::Right, {30, 10}}},
         {{}, {370, 0, 400, 300}},
         {0, 0, 370, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bars.clear();
        for (const Docked& d : c.bars)
            AddBar(d);
        frame.RecalcLayout();
        for (std::size_t i = 0; i < bars.size(); ++i) {
            if (c.bars[i].shown) {
                EXPECT_EQ(bars[i]->Handle().PlacedRect(), c.barRects[i]) << "bar " << i;
            }
            EXPECT_EQ(bars[i]->DockedSide(), c.bars[i].side);
        }
        EXPECT_EQ(view.Handle().PlacedRect(), c.viewRect);
        EXPECT_EQ(frame.ViewAreaRect(), c.viewRect);
        EXPECT_EQ(frame.ActiveView(), &view);
    }
}

TEST_F(FrameLayoutTest, ResizingTheFrameLaysItOutAgain)
{
    AddBar({DockSide::Top, {10, 40}});
    frame.Handle().Place({0, 0, 200, 100});
    EXPECT_EQ(bars[0]->Handle().PlacedRect(), (RectPx{0, 0, 200, 40}));
    EXPECT_EQ(view.Handle().PlacedRect(), (RectPx{0, 40, 200, 100}));
}

TEST_F(FrameLayoutTest, DelayedShowLaysOutWhenThePumpRuns)
{
    DockControlBar& bar = AddBar({DockSide::Top, {10, 40}});
    frame.ShowBar(bar, false, true);
    EXPECT_EQ(view.Handle().PlacedRect(), (RectPx{0, 40, 400, 300})) << "not yet";
    PumpUntilIdle();
    EXPECT_EQ(view.Handle().PlacedRect(), kFrameRect);
}

TEST_F(FrameLayoutTest, BarsFloatIntoToolFramesAndDockAgain)
{
    DockControlBar& bar = AddBar({DockSide::Left, {50, 10}});
    ASSERT_TRUE(frame.FloatBar(bar, {500, 400}));
    ASSERT_TRUE(bar.IsFloating());
    ASSERT_NE(bar.FloatingFrame(), nullptr);
    const WindowHandle tool = bar.FloatingFrame()->Handle();
    EXPECT_EQ(bar.Handle().Parent(), tool);
    EXPECT_EQ(tool.Owner(), frame.Handle());
    EXPECT_EQ(bar.Handle().ScreenRect(), (RectPx{500, 400, 550, 410})) << "keeps its size";
    EXPECT_EQ(bar.FloatingRect(), (RectPx{500, 400, 550, 410}));
    EXPECT_EQ(bar.FloatingFrame()->Bar(), &bar);
    EXPECT_EQ(view.Handle().PlacedRect(), kFrameRect) << "a floating bar takes no room";
    EXPECT_TRUE(frame.DockedBars(DockSide::Left).empty());

    ASSERT_TRUE(bar.ToggleDocking());
    EXPECT_EQ(bar.DockedSide(), DockSide::Left) << "back on the side it had";
    EXPECT_EQ(bar.FloatingFrame(), nullptr);
    EXPECT_FALSE(tool.Exists()) << "the empty tool frame goes";
    EXPECT_EQ(bar.Handle().Parent(), frame.Handle());
    EXPECT_EQ(view.Handle().PlacedRect(), (RectPx{50, 0, 400, 300}));

    ASSERT_TRUE(bar.ToggleDocking());
    EXPECT_EQ(bar.FloatingRect(), (RectPx{500, 400, 550, 410})) << "floats where it floated";
}

TEST_F(FrameLayoutTest, SidesMustBeAllowedByBothBarAndFrame)
{
    DockControlBar bar;
    ASSERT_TRUE(bar.CreateBar(frame, L"bar", style::kVisible, {0, 0, 20, 20}, 7));
    frame.AllowDocking(dock_side::kTop | dock_side::kBottom);
    EXPECT_FALSE(frame.DockBar(bar, DockSide::Left)) << "the frame refuses";
    bar.SetDockSides(dock_side::kBottom);
    EXPECT_FALSE(frame.DockBar(bar, DockSide::Top)) << "the bar refuses";
    EXPECT_TRUE(frame.DockBar(bar, DockSide::Bottom));

    bar.SetDockSides(dock_side::kNone);
    ASSERT_TRUE(bar.ToggleDocking()) << "floating needs no side";
    EXPECT_FALSE(bar.ToggleDocking()) << "no side to dock on: it stays floating";
    EXPECT_TRUE(bar.IsFloating());

    FrameWindow other;
    ASSERT_TRUE(other.Create({.style = style::kPopup, .rect = kFrameRect}));
    other.AllowDocking(dock_side::kAny);
    bar.SetDockSides(dock_side::kAny);
    EXPECT_FALSE(other.DockBar(bar, DockSide::Top)) << "another frame's bar";
}

TEST_F(FrameLayoutTest, ClosingTheToolFrameHidesItsBar)
{
    DockControlBar& bar = AddBar({DockSide::Top, {10, 40}});
    ASSERT_TRUE(frame.FloatBar(bar, {10, 10}));
    const WindowHandle tool = bar.FloatingFrame()->Handle();
    Send(tool, msg::kClose);
    EXPECT_TRUE(tool.Exists()) << "the tool frame is hidden, not destroyed";
    EXPECT_FALSE(bar.IsShown());
    frame.ShowBar(bar, true, false);
    EXPECT_TRUE(bar.IsShown());
}

// A bar that answers the host's question about taking the focus.
class FocusAnsweringBar : public DockControlBar {
public:
    explicit FocusAnsweringBar(bool agrees) : m_agrees(agrees) {}
    bool CanFrameworkTakeFocus() override { return m_agrees; }

private:
    bool m_agrees;
};

TEST_F(FrameLayoutTest, FloatingBarTakesTheFocusOnlyWhenItAgrees)
{
    struct Case {
        bool agrees;
        bool focusInToolFrame;  // after the bar floats and after it is shown again
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.agrees ? "agrees" : "refuses");
        FocusAnsweringBar bar(c.agrees);
        ASSERT_TRUE(bar.CreateBar(frame, L"bar", style::kVisible, {0, 0, 60, 30}, 9));
        view.Handle().TakeFocus();
        ASSERT_EQ(FocusedWindow(), view.Handle());

        ASSERT_TRUE(frame.FloatBar(bar, {200, 200}));
        const WindowHandle tool = bar.FloatingFrame()->Handle();
        EXPECT_EQ(FocusedWindow() == tool, c.focusInToolFrame);
        EXPECT_EQ(FocusedWindow() == view.Handle(), !c.focusInToolFrame);

        frame.ShowBar(bar, false, false);
        view.Handle().TakeFocus();
        frame.ShowBar(bar, true, false);
        EXPECT_TRUE(bar.IsShown());
        EXPECT_EQ(FocusedWindow() == tool, c.focusInToolFrame) << "shown again";
        EXPECT_EQ(FocusedWindow() == view.Handle(), !c.focusInToolFrame) << "shown again";

        // Given the focus itself, a refusing bar hands it back; a control the user clicks in it
        // still takes it.
        view.Handle().TakeFocus();
        bar.Handle().TakeFocus();
        EXPECT_EQ(FocusedWindow(), c.agrees ? bar.Handle() : view.Handle());
        const WindowHandle field = MakeChild(bar.Handle(), 5);
        field.TakeFocus();
        EXPECT_EQ(FocusedWindow(), field);
    }
}

TEST_F(FrameLayoutTest, DialogBarKeepsItsContentFillingIt)
{
    DialogBar bar;
    ASSERT_TRUE(bar.CreateBar(frame, L"dialog bar", style::kVisible, {0, 0, 120, 60}, 9));
    const WindowHandle content = NewWindow({kRecorderClass,
                                            L"content",
                                            style::kPopup | style::kCaption,
                                            0,
                                            {300, 300, 400, 400},
                                            {},
                                            0,
                                            0});
    ASSERT_TRUE(bar.SetContent(content));
    EXPECT_EQ(content.Parent(), bar.Handle());
    EXPECT_EQ(content.Style() & (style::kPopup | style::kCaption | style::kChild), style::kChild);
    EXPECT_EQ(content.PlacedRect(), (RectPx{0, 0, 120, 60}));
    ASSERT_TRUE(frame.DockBar(bar, DockSide::Top));
    EXPECT_EQ(content.PlacedRect(), (RectPx{0, 0, 400, 60}));
    EXPECT_FALSE(bar.SetContent({}));
}

TEST_F(FrameLayoutTest, DialogBarHostsADialogsControls)
{
    Dialog dialog(
        {.caption = L"Options",
         .style = style::kPopup | style::kCaption,
         .rectDlu = {0, 0, 100, 40},
         .items = {
             {.id = 1001, .className = L"Button", .text = L"Snap", .rectDlu = {4, 4, 60, 16}}}});
    DialogBar bar;
    ASSERT_TRUE(bar.CreateWithDialog(frame, dialog, L"Options", 12));
    EXPECT_EQ(bar.Content(), dialog.Handle());
    EXPECT_EQ(dialog.Handle().Parent(), bar.Handle());
    EXPECT_EQ(bar.Handle().ClientRect().Size(), (SizePx{150, 85})) << "100 x 40 units at 8 pt";
    ASSERT_FALSE(dialog.Item(1001).IsNull());
    EXPECT_TRUE(dialog.Item(1001).IsDescendantOf(bar.Handle()));
    ASSERT_TRUE(frame.DockBar(bar, DockSide::Bottom));
    EXPECT_EQ(bar.Handle().PlacedRect(), (RectPx{0, 215, 400, 300}));
}

TEST_F(FrameLayoutTest, MainFrameIsMadeOnFirstUseAndAgainAfterItsWindowWent)
{
    FrameWindow& main = MainFrame();
    ASSERT_TRUE(main.Handle().Exists());
    EXPECT_EQ(MainWindow(), main.Handle());
    ASSERT_NE(main.ActiveView(), nullptr);
    EXPECT_EQ(main.ActiveView()->Handle().PlacedRect(), main.Handle().ClientRect());
    main.Handle().Destroy();
    EXPECT_TRUE(MainWindow().Exists());
    EXPECT_EQ(&MainFrame(), &main);
}

}  // namespace
}  // namespace host::test
