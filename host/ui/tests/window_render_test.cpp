// Window pictures: children at their places in z-order, frames and captions, PNG output.
#include "host/ui/window_render.h"

#include "host/ui/canvas.h"
#include "host/ui/input_queue.h"
#include "host/ui/menu.h"
#include "host/ui/tests/paint_test_support.h"
#include "host/ui/tests/ui_test_support.h"
#include "host/ui/view.h"

#include <algorithm>
#include <filesystem>

namespace host::test {
namespace {

class Solid : public View {
public:
    explicit Solid(Rgb color) : m_color(color) {}
    void DrawContent(Canvas& canvas) override { canvas.FillSolid(canvas.Bounds(), m_color); }

private:
    Rgb m_color;
};

constexpr Rgb kWindowRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

using WindowRenderTest = UiTest;

TEST_F(WindowRenderTest, PngHoldsEachChildAtItsPlaceTopmostInFront)
{
    struct Case {
        const char* name;
        unsigned topStyle;
        PointPx clientAt;  // where the frame puts the client area
    };
    const Case cases[] = {
        {"no frame", style::kPopup, {0, 0}},
        {"caption", style::kPopup | style::kCaption, {kDialogFramePx, kDialogFramePx + kCaptionPx}},
        {"border", style::kPopup | style::kBorder, {kBorderPx, kBorderPx}},
    };
    const auto dir = paint_test::OutputDir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window top;
        ASSERT_TRUE(top.Create(
            {.text = L"Picture", .style = c.topStyle | style::kVisible, .rect = {0, 0, 120, 100}}));
        Solid red(kWindowRed), blue(kBlue), hidden(kBlue);
        ASSERT_TRUE(red.Create({.style = style::kChild | style::kVisible,
                                .rect = {20, 10, 60, 40},
                                .parent = top.Handle()}));
        ASSERT_TRUE(blue.Create({.style = style::kChild | style::kVisible,
                                 .rect = {50, 30, 70, 50},
                                 .parent = top.Handle()}));
        ASSERT_TRUE(hidden.Create(
            {.style = style::kChild, .rect = {0, 60, 10, 70}, .parent = top.Handle()}));
        blue.Handle().PlaceEx(PlaceAtTop(), {}, place::kNoMove | place::kNoSize);

        const std::wstring path = paint_test::Wide(dir / (std::string(c.name) + ".png"));
        ASSERT_EQ(RenderWindowToPng(top.Handle(), path), Status::Ok);
        auto picture = ReadImageFile(path);
        ASSERT_TRUE(picture) << "the PNG reads back";
        EXPECT_EQ(picture->Size(), (SizePx{120, 100}));
        const int x = c.clientAt.x, y = c.clientAt.y;
        EXPECT_EQ(picture->ColorAt(x + 20, y + 10), kWindowRed) << "red child's corner";
        EXPECT_EQ(picture->ColorAt(x + 45, y + 35), kWindowRed);
        EXPECT_EQ(picture->ColorAt(x + 55, y + 35), kBlue) << "blue on top where they overlap";
        EXPECT_EQ(picture->ColorAt(x + 19, y + 10), classic_color::kFace) << "left of the child";
        EXPECT_EQ(picture->ColorAt(x + 5, y + 65), classic_color::kFace) << "hidden child left out";
        const RectPx client = MakeRectPx(c.clientAt, top.Handle().ClientRect().Size());
        EXPECT_EQ(paint_test::InkBounds(*picture, classic_color::kFace, &client),
                  (RectPx{x + 20, y + 10, x + 70, y + 50}));
        if ((c.topStyle & style::kCaption) == style::kCaption) {
            EXPECT_EQ(picture->ColorAt(110, kDialogFramePx + 2), frame_color::kCaption);
            const RectPx title{kDialogFramePx, kDialogFramePx, 60, kDialogFramePx + kCaptionPx};
            EXPECT_FALSE(paint_test::InkBounds(*picture, frame_color::kCaption, &title).IsEmpty())
                << "caption text drawn";
        }
        top.Handle().Destroy();
    }
}

TEST_F(WindowRenderTest, GrandchildrenLandInsideTheirParents)
{
    Window top;
    ASSERT_TRUE(top.Create({.style = style::kPopup, .rect = {0, 0, 100, 100}}));
    Window middle;
    ASSERT_TRUE(middle.Create({.style = style::kChild | style::kVisible | style::kBorder,
                               .rect = {10, 10, 90, 90},
                               .parent = top.Handle()}));
    Solid red(kWindowRed);
    ASSERT_TRUE(red.Create({.style = style::kChild | style::kVisible,
                            .rect = {5, 5, 15, 15},
                            .parent = middle.Handle()}));
    auto canvas = RenderWindow(top.Handle());
    ASSERT_TRUE(canvas) << "a hidden top window still renders";
    const Bitmap picture = canvas->RenderToBitmap();
    EXPECT_EQ(paint_test::InkBounds(picture, classic_color::kFace, nullptr),
              (RectPx{10, 10, 90, 90}))
        << "the middle window's border bounds the ink";
    const RectPx inside{11, 11, 89, 89};
    EXPECT_EQ(paint_test::InkBounds(picture, classic_color::kFace, &inside),
              (RectPx{16, 16, 26, 26}));
}

TEST_F(WindowRenderTest, PopupsOfTheSameTopWindowShowOverThePictureAtTheirScreenPlaces)
{
    // A plain top window at 100,100 holding a framed pane; pop-ups are placed in screen pixels.
    Window top;
    ASSERT_TRUE(
        top.Create({.style = style::kPopup | style::kVisible, .rect = {100, 100, 200, 200}}));
    Window pane;
    ASSERT_TRUE(pane.Create({.style = style::kChild | style::kVisible,
                             .rect = {20, 20, 80, 80},
                             .parent = top.Handle()}));
    Window stranger;
    ASSERT_TRUE(
        stranger.Create({.style = style::kPopup | style::kVisible, .rect = {0, 0, 10, 10}}));
    Solid list(kWindowRed), hiddenList(kBlue), strangersList(kBlue), farList(kBlue);
    const auto popup = [](Solid& w, unsigned shown, RectPx screen, WindowHandle owner) {
        return w.Create({.style = style::kPopup | shown, .rect = screen, .parent = owner});
    };
    // The list hangs out of the pane's bottom-right corner, beyond the top window too.
    ASSERT_TRUE(popup(list, style::kVisible, {150, 150, 230, 230}, pane.Handle()));
    ASSERT_TRUE(popup(hiddenList, 0, {125, 125, 135, 135}, top.Handle()));
    ASSERT_TRUE(popup(strangersList, style::kVisible, {130, 130, 140, 140}, stranger.Handle()));
    ASSERT_TRUE(popup(farList, style::kVisible, {300, 300, 310, 310}, top.Handle()));

    struct Case {
        const char* name;
        WindowHandle window;
        PointPx windowAt;  // the rendered window's top-left corner on the screen
    };
    const Case cases[] = {
        {"the top window", top.Handle(), {100, 100}},
        {"a pane inside it", pane.Handle(), {120, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RectPx outer = c.window.ScreenRect();
        ASSERT_EQ(outer.TopLeft(), c.windowAt);
        auto canvas = RenderWindowWithPopups(c.window);
        ASSERT_TRUE(canvas);
        const Bitmap picture = canvas->RenderToBitmap();
        EXPECT_EQ(picture.Size(), outer.Size()) << "the window's size, the pop-ups cut to it";
        const RectPx expected = IntersectionOf({150, 150, 230, 230}, outer);
        RectPx inPicture = expected;
        inPicture.Offset(-outer.left, -outer.top);
        EXPECT_EQ(paint_test::InkBounds(picture, classic_color::kFace, nullptr), inPicture)
            << "only the shown list of the same top window; hidden, foreign and far ones left out";
        EXPECT_EQ(picture.ColorAt(inPicture.left, inPicture.top), kWindowRed);

        auto plain = RenderWindow(c.window);
        ASSERT_TRUE(plain);
        EXPECT_TRUE(
            paint_test::InkBounds(plain->RenderToBitmap(), classic_color::kFace, nullptr).IsEmpty())
            << "the plain picture has no pop-ups";
    }
    EXPECT_EQ(RenderWindowWithPopups({}).status(), Status::InvalidInput);
    const auto dir = paint_test::OutputDir();
    EXPECT_EQ(RenderWindowWithPopupsToPng(top.Handle(), paint_test::Wide(dir / "popups.png")),
              Status::Ok);
    EXPECT_EQ(
        RenderWindowWithPopupsToPng(top.Handle(), paint_test::Wide(dir / "missing" / "x.png")),
        Status::WriteFailed);
}

TEST_F(WindowRenderTest, AMenuTrackedWithNoAnswerYetIsPicturedOverTheWindowAtItsScreenPlace)
{
    // A red top window at 100,100 (200 x 100); the menu's place decides the picture's extent.
    Solid top(kWindowRed);
    ASSERT_TRUE(
        top.Create({.style = style::kPopup | style::kVisible, .rect = {100, 100, 300, 200}}));
    Menu menu;
    ASSERT_TRUE(menu.AddItem(11, L"Steel"));
    ASSERT_TRUE(menu.AddItem(12, L"Copper"));
    const Bitmap drawnMenu = DrawMenu(menu).RenderToBitmap();
    const SizePx menuSize = drawnMenu.Size();
    ASSERT_TRUE(menuSize.cx > 0 && menuSize.cy > 0);

    struct Case {
        const char* name;
        PointPx menuAt;        // screen point the menu is tracked at
        bool answerQueued;     // the answer waits in the queue already: no picture is taken
        RectPx pictureScreen;  // the screen rectangle the picture covers
    };
    const Case cases[] = {
        {"inside the window", {110, 105}, false, {100, 100, 300, 200}},
        {"beside its right edge",
         {290, 120},
         false,
         {100, 100, std::max(300, 290 + menuSize.cx), std::max(200, 120 + menuSize.cy)}},
        {"above and left of it",
         {100 - menuSize.cx, 90},
         false,
         {100 - menuSize.cx, 90, 300, std::max(200, 90 + menuSize.cy)}},
        {"answer already queued", {110, 105}, true, {}},
    };
    const auto dir = paint_test::OutputDir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir / (std::string(c.name) + " menu.png");
        std::filesystem::remove(file);
        const std::wstring path = paint_test::Wide(file);
        int hookCalls = 0;
        SetMenuTrackingHook([&](const Menu& tracked, PointPx at) {
            ++hookCalls;
            EXPECT_EQ(&tracked, &menu);
            EXPECT_EQ(at, c.menuAt);
            EXPECT_EQ(RenderWindowWithMenuToPng(top.Handle(), tracked, at, path), Status::Ok);
            // What follows the picture answers the menu.
            InputQueue::Get().Push(MenuAnswer{.itemText = L"Copper"});
        });
        if (c.answerQueued)
            InputQueue::Get().Push(MenuAnswer{.itemText = L"Steel"});
        const int chosen = TrackPopup(menu, c.menuAt, top.Handle(), kTrackReturnCommand);
        SetMenuTrackingHook({});
        InputQueue::Get().Clear();
        if (c.answerQueued) {
            EXPECT_EQ(chosen, 11) << "the queued answer, taken without a picture";
            EXPECT_EQ(hookCalls, 0);
            continue;
        }
        EXPECT_EQ(hookCalls, 1);
        EXPECT_EQ(chosen, 12) << "tracking goes on with the input the hook queued";
        auto picture = ReadImageFile(path);
        ASSERT_TRUE(picture) << "the PNG reads back";
        ASSERT_EQ(picture->Size(), c.pictureScreen.Size());
        const PointPx origin = c.pictureScreen.TopLeft();
        const PointPx menuIn{c.menuAt.x - origin.x, c.menuAt.y - origin.y};
        int differing = 0;
        for (int y = 0; y < menuSize.cy; ++y)
            for (int x = 0; x < menuSize.cx; ++x)
                differing +=
                    picture->ColorAt(menuIn.x + x, menuIn.y + y) != drawnMenu.ColorAt(x, y);
        EXPECT_EQ(differing, 0) << "the menu's own pixels at its place";
        // The window's far corner is never under these menus; outside both lies the desktop.
        EXPECT_EQ(picture->ColorAt(299 - origin.x, 199 - origin.y), kWindowRed);
        const RectPx menuRect = MakeRectPx(menuIn, menuSize);
        const RectPx windowRect{100 - origin.x, 100 - origin.y, 300 - origin.x, 200 - origin.y};
        int outside = 0, outsideNotDesktop = 0;
        for (int y = 0; y < picture->Size().cy; ++y)
            for (int x = 0; x < picture->Size().cx; ++x)
                if (!menuRect.Contains({x, y}) && !windowRect.Contains({x, y})) {
                    ++outside;
                    outsideNotDesktop += picture->ColorAt(x, y) != kDesktop;
                }
        EXPECT_EQ(outsideNotDesktop, 0) << "around the window and the menu: the desktop";
        const RectPx windowScreen{100, 100, 300, 200};
        EXPECT_EQ(outside > 0, c.pictureScreen != windowScreen)
            << "the picture grows only for a menu reaching past the window";
    }

    EXPECT_EQ(TrackPopup(menu, {110, 105}, top.Handle(), kTrackReturnCommand), 0)
        << "with the hook removed an empty queue cancels";
    EXPECT_EQ(RenderWindowWithMenu({}, menu, {0, 0}).status(), Status::InvalidInput);
}

TEST_F(WindowRenderTest, DeadWindowsAndUnwritablePathsFailClearly)
{
    EXPECT_EQ(RenderWindowToPng({}, L"never.png"), Status::InvalidInput);
    Window top;
    ASSERT_TRUE(top.Create({.style = style::kPopup, .rect = {0, 0, 10, 10}}));
    const auto dir = paint_test::OutputDir();
    EXPECT_EQ(RenderWindowToPng(top.Handle(), paint_test::Wide(dir / "missing" / "x.png")),
              Status::WriteFailed);
}

}  // namespace
}  // namespace host::test
