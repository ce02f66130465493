// Paint scopes: the canvas a paint goes to, the part that needs paint, and validation.
#include "host/ui/paint_scope.h"

#include "host/ui/canvas.h"
#include "host/ui/tests/ui_test_support.h"
#include "host/ui/view.h"

namespace host::test {
namespace {

// Fills what it is asked to paint and writes down where.
class Painter : public View {
public:
    std::vector<RectPx> invalid;
    std::vector<Canvas*> targets;
    // Handles the paint message without passing it on, so View's own white fill never mixes with
    // the red. The scope lives until the return, and the tests look at the validated window and
    // the restored clip after that.
    LResult OnMessage(Message& m) override
    {
        if (m.id != msg::kPaint)
            return View::OnMessage(m);
        PaintScope scope(m);
        invalid.push_back(scope.Invalid());
        targets.push_back(&scope.Target());
        // The fill asks for the whole canvas; holding it to the invalid part is left to the clip.
        scope.Target().FillSolid(scope.Target().Bounds(), {255, 0, 0});
        return 0;
    }
};

using PaintScopeTest = UiTest;

TEST_F(PaintScopeTest, PumpedPaintGoesToTheBackingCanvasClippedAndValidates)
{
    Painter painter;
    ASSERT_TRUE(painter.Create({.style = style::kPopup | style::kVisible, .rect = {0, 0, 40, 30}}));
    PumpUntilIdle();
    ASSERT_EQ(painter.invalid.size(), 1u);
    EXPECT_EQ(painter.invalid[0], (RectPx{0, 0, 40, 30}));
    EXPECT_EQ(painter.targets[0], BackingCanvas(painter.Handle()));
    EXPECT_FALSE(painter.Handle().NeedsPaint()) << "validated";

    const RectPx part{5, 5, 10, 10};
    painter.Handle().Invalidate(&part);
    PumpUntilIdle();
    ASSERT_EQ(painter.invalid.size(), 2u);
    EXPECT_EQ(painter.invalid[1], part);
    EXPECT_FALSE(painter.Handle().NeedsPaint());
    // Pixel (7, 7) lies in the repainted part and (20, 20) outside it, so the second shows that
    // the backing canvas keeps its picture from one paint to the next.
    const Bitmap picture = BackingCanvas(painter.Handle())->RenderToBitmap();
    EXPECT_EQ(picture.ColorAt(7, 7), (Rgb{255, 0, 0}));
    EXPECT_EQ(picture.ColorAt(20, 20), (Rgb{255, 0, 0})) << "from the first paint";
    // Had the clip of the second paint stayed in place, this would be {5, 5, 10, 10}.
    EXPECT_EQ(BackingCanvas(painter.Handle())->ClipBox(), (RectPx{0, 0, 40, 30}))
        << "the scope gave the clip back";
}

TEST_F(PaintScopeTest, CanvasInTheMessageWinsAndGetsEverything)
{
    Painter painter;
    ASSERT_TRUE(painter.Create({.style = style::kPopup, .rect = {0, 0, 40, 30}}));
    const RectPx part{1, 1, 2, 2};
    painter.Handle().Invalidate(&part);
    Canvas mine(40, 30);
    // The window is not visible and nothing is pumped, so the one paint recorded is this one, with
    // the canvas pointer travelling in wParam.
    Send(painter.Handle(), msg::kPaint, WParamFromPointer(&mine));
    ASSERT_EQ(painter.targets.size(), 1u);
    EXPECT_EQ(painter.targets[0], &mine);
    // Although just {1, 1, 2, 2} was invalid, a canvas brought by the caller is painted over the
    // full 40 by 30 client area.
    EXPECT_EQ(painter.invalid[0], (RectPx{0, 0, 40, 30}));
    EXPECT_FALSE(painter.Handle().NeedsPaint());
}

TEST_F(PaintScopeTest, BackingCanvasFollowsTheClientSizeAndGoesWithTheWindow)
{
    const WindowHandle w = MakeTop(style::kPopup, {0, 0, 50, 20});
    ASSERT_NE(BackingCanvas(w), nullptr);
    EXPECT_EQ(BackingCanvas(w)->Size(), (SizePx{50, 20}));
    w.Place({0, 0, 60, 25});
    EXPECT_EQ(BackingCanvas(w)->Size(), (SizePx{60, 25}));
    w.Destroy();
    EXPECT_EQ(BackingCanvas(w), nullptr);
}

TEST_F(PaintScopeTest, DestroyingAWindowDropsTheBackingCanvasesOfItsWholeTree)
{
    // Counts are compared with this starting value, so canvases already alive do not disturb the
    // test.
    const std::size_t before = BackingCanvasCount();
    const WindowHandle top = MakeTop(style::kPopup, {0, 0, 50, 20});
    const WindowHandle child =
        NewWindow({L"HostWindow", L"", style::kChild, 0, {0, 0, 10, 10}, top, 1, 0});
    const WindowHandle other = MakeTop(style::kPopup, {0, 0, 30, 30});
    ASSERT_NE(BackingCanvas(top), nullptr);
    ASSERT_NE(BackingCanvas(child), nullptr);
    ASSERT_NE(BackingCanvas(other), nullptr);
    EXPECT_EQ(BackingCanvasCount(), before + 3);

    top.Destroy();
    // Three canvases were added; the top window takes its own and its child's with it, leaving the
    // one of the unrelated window.
    EXPECT_EQ(BackingCanvasCount(), before + 1) << "dropped as the windows go, no look-up needed";
    other.Destroy();
    EXPECT_EQ(BackingCanvasCount(), before);
}

TEST_F(PaintScopeTest, ViewFillsWhiteAndDrawsItsContentOnFirstShow)
{
    struct Dot : View {
        int firstShows = 0;
        void DrawContent(Canvas& c) override { c.FillSolid({2, 2, 4, 4}, {0, 0, 255}); }
        void OnFirstShow() override { ++firstShows; }
    } view;
    ASSERT_TRUE(view.Create({.style = style::kPopup, .rect = {0, 0, 10, 10}}));
    // The view is created without the visible style, so the first show is still to come.
    EXPECT_EQ(view.firstShows, 0);
    view.Handle().Show(ShowCommand::Show);
    view.Handle().Show(ShowCommand::Hide);
    view.Handle().Show(ShowCommand::Show);
    EXPECT_EQ(view.firstShows, 1);
    // Starts black, so the white corner checked below must come from the view and not from the
    // canvas.
    Canvas canvas(10, 10, {0, 0, 0});
    Send(view.Handle(), msg::kPaint, WParamFromPointer(&canvas));
    const Bitmap picture = canvas.RenderToBitmap();
    EXPECT_EQ(picture.ColorAt(0, 0), (Rgb{255, 255, 255}));
    // Right and bottom edges are exclusive: {2, 2, 4, 4} covers pixels 2 and 3, so (3, 3) is its
    // last one.
    EXPECT_EQ(picture.ColorAt(3, 3), (Rgb{0, 0, 255}));
}

}  // namespace
}  // namespace host::test
