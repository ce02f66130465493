// CPaletteDialog: a small dialog hosted in a floating palette of fixed size; closing and Escape
// go through the close query and the dialog's cancel; the context menu loses size and move.
#include "hostutil/palette_dialog.h"

#include "hostutil/tests/ui_fixture.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_loop.h"
#include "host/editor/sysvars.h"
#include "host/ui/button.h"
#include "host/ui/control_bar.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/image.h"
#include "host/ui/input_events.h"
#include "host/ui/menu.h"
#include "host/ui/view.h"
#include "host/ui/window_render.h"

#include <memory>

namespace hostutil_test {
namespace {

constexpr int kCheck = 1001;

// A modeless dialog that counts its cancels instead of ending, as the suite's palettes do.
class SmallDialog : public host::Dialog {
public:
    SmallDialog()
        : Dialog({.id = 300,
                  .caption = L"配管",
                  .style = host::style::kPopup | host::style::kCaption,
                  .rectDlu = {0, 0, 200, 120},
                  .items = {
                      {0, L"Static", L"口径:", {8, 8, 60, 18}},
                      {kCheck, L"Button", L"保温あり", {8, 30, 120, 42},
                       host::style::kButtonAutoCheckBox},
                      {host::kIdCancel, L"Button", L"閉じる", {140, 96, 192, 110}},
                  }})
    {
    }
    int cancels = 0;
    void OnDismiss() override { ++cancels; }
};

bool g_mayClose = true;
int g_queries = 0;
bool AskToClose()
{
    ++g_queries;
    return g_mayClose;
}

class PaletteDialogTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        previousRoot = host::HostRoot();
        host::SetHostRoot(OutputDir() / "root");  // positions are kept per test
        host::ResetSysVars();
        g_mayClose = true;
        g_queries = 0;
        ASSERT_TRUE(dialog.CreateModeless());
        // A client area of exactly 300 x 200 pixels.
        const host::WindowHandle d = dialog.Handle();
        d.Place(host::OuterRectForClient({0, 0, 300, 200}, d.Style(), d.ExStyle()));
        ASSERT_EQ(d.ClientRect().Size(), (host::SizePx{300, 200}));
    }
    void TearDown() override
    {
        palette.reset();
        UiFixture::TearDown();
        host::SetHostRoot(previousRoot);
    }

    CPaletteDialog& MakePalette(bool destroyOnClose, bool withQuery = false)
    {
        palette = std::make_unique<CPaletteDialog>(&dialog, destroyOnClose);
        if (withQuery)
            palette->setQueryCloseFunc(&AskToClose);
        EXPECT_TRUE(palette->Create(L"配管パレット", host::style::kVisible, {}, host::MainFrame(),
                                    4000));
        return *palette;
    }
    CPaletteDialog& ShowPalette(bool destroyOnClose, bool withQuery = false)
    {
        CPaletteDialog& p = MakePalette(destroyOnClose, withQuery);
        p.DoModeless();
        host::PumpUntilIdle();
        return p;
    }
    void PressEscapeInDialog()
    {
        host::Post(dialog.Item(kCheck), host::msg::kKeyDown, 0x1B);
        host::PumpUntilIdle();
    }

    SmallDialog dialog;
    std::unique_ptr<CPaletteDialog> palette;
    std::filesystem::path previousRoot;
};

TEST_F(PaletteDialogTest, TakesTheDialogsSizeAndFloatsAFrameFourPixelsTaller)
{
    CPaletteDialog& p = MakePalette(false);
    EXPECT_EQ(p.Handle().PlacedRect().Size(), (host::SizePx{309, 200}));
    EXPECT_EQ(dialog.Handle().Parent(), p.Page().Handle());
    EXPECT_EQ(p.Page().Handle().Parent(), p.Handle());
    EXPECT_EQ(dialog.Handle().Style() & (host::style::kPopup | host::style::kCaption), 0u);
    EXPECT_NE(dialog.Handle().Style() & host::style::kChild, 0u);
    EXPECT_EQ(p.DockSides(), host::dock_side::kNone);

    p.DoModeless();
    ASSERT_TRUE(p.IsFloating());
    const host::WindowHandle frame = p.FloatingFrame()->Handle();
    const host::RectPx plain = host::OuterRectForClient(
        host::MakeRectPx(frame.ScreenRect().TopLeft(), {309, 200}), frame.Style(),
        frame.ExStyle());
    EXPECT_EQ(frame.ScreenRect().Width(), plain.Width());
    EXPECT_EQ(frame.ScreenRect().Height(), plain.Height() + 4);
    EXPECT_EQ(frame.Style() & host::style::kThickFrame, 0u) << "no sizing border";
    const host::PointPx viewCorner =
        host::MainFrame().ActiveView()->Handle().ScreenRect().TopLeft();
    EXPECT_EQ(p.Handle().ScreenRect().TopLeft(), viewCorner);
    EXPECT_TRUE(p.IsShown());
    EXPECT_TRUE(dialog.Handle().IsVisible());
}

TEST_F(PaletteDialogTest, TheSetFollowsItsDialogWhenARowIsShownOrHidden)
{
    CPaletteDialog& p = ShowPalette(false);
    EXPECT_EQ(CPaletteDialog::HostOf(dialog.Handle()), &p);
    EXPECT_EQ(CPaletteDialog::HostOf(p.Handle()), nullptr);
    const host::WindowHandle frame = p.FloatingFrame()->Handle();
    const host::SizePx frameBefore = frame.ScreenRect().Size();
    const host::SizePx setBefore = p.Handle().PlacedRect().Size();
    const host::SizePx stored = p.StoredSize();
    // A row of 85 pixels shown, then hidden again; then a column.
    const struct {
        int dx, dy;  // the dialog's change
        int totalX, totalY;
    } steps[] = {{0, 85, 0, 85}, {0, -85, 0, 0}, {85, 0, 85, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.dy);
        const host::WindowHandle d = dialog.Handle();
        const host::RectPx rect = d.PlacedRect();
        d.Place({rect.left, rect.top, rect.right + step.dx, rect.bottom + step.dy});
        p.FitToDialog();
        host::PumpUntilIdle();
        EXPECT_EQ(p.StoredSize(), (host::SizePx{stored.cx + step.totalX, stored.cy + step.totalY}));
        EXPECT_EQ(p.Handle().PlacedRect().Size(),
                  (host::SizePx{setBefore.cx + step.totalX, setBefore.cy + step.totalY}));
        EXPECT_EQ(frame.ScreenRect().Size(),
                  (host::SizePx{frameBefore.cx + step.totalX, frameBefore.cy + step.totalY}));
        EXPECT_EQ(d.ClientRect().Size(), p.StoredSize()) << "the dialog fills the set";
    }
}

TEST_F(PaletteDialogTest, LockUiKeepsItsValueThroughDoModeless)
{
    for (int lockUi : {0, 5, 0x7FFF}) {
        SCOPED_TRACE(lockUi);
        ASSERT_EQ(host::SetVarInt(L"LOCKUI", lockUi), host::Status::Normal);
        palette.reset();
        ShowPalette(false);
        EXPECT_EQ(host::GetVarInt(L"LOCKUI"), lockUi);
    }
}

TEST_F(PaletteDialogTest, TheUserCannotResizeIt)
{
    CPaletteDialog& p = ShowPalette(false);
    const struct {
        unsigned edge;
        host::RectPx dragged;
    } cases[] = {
        {host::resize_edge::kBottomRight, {100, 100, 900, 700}},
        {host::resize_edge::kLeft, {150, 100, 200, 120}},
        {host::resize_edge::kTop, {100, 40, 420, 330}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        const host::RectPx taken = p.FloatingFrame()->UserResize(c.edge, c.dragged);
        EXPECT_EQ(taken.TopLeft(), c.dragged.TopLeft());
        EXPECT_EQ(taken.Size(), (host::SizePx{309 + 16, 200 + 10}));
    }
    ASSERT_NE(p.EnableReSize(), nullptr);
    EXPECT_NE(p.FloatingFrame()->Handle().Style() & host::style::kThickFrame, 0u);
    EXPECT_TRUE(p.MayTakeFocus());
    EXPECT_EQ(p.FloatingFrame()->Handle().Style() & host::style::kThickFrame, 0u)
        << "taking the focus switches resizing off again";
}

TEST_F(PaletteDialogTest, ContentMovesWithTheSizeChangeFlags)
{
    CPaletteDialog& p = ShowPalette(false);
    const struct {
        int flags;
        host::PointPx expected;
    } cases[] = {
        {host::palette_size::kFloating, {-2, -6}},  // the same flags as the last change
        {host::palette_size::kDocked, {-1, 0}},     // other flags
        {host::palette_size::kDocked, {-2, -6}},    // floating title bar: at the top
        {0, {-2, -6}},                              // 0 only stored, nothing moves
        {host::palette_size::kFloating, {-1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        p.OnSizeChanged(p.Handle().ClientRect(), true, c.flags);
        const host::SizePx grown{309 - c.expected.x, 200 - c.expected.y};
        EXPECT_EQ(p.Page().Handle().PlacedRect(), host::MakeRectPx(c.expected, grown));
        // The dialog stays at the set's client corner, never under the frame's caption.
        EXPECT_EQ(dialog.Handle().ScreenRect(),
                  host::MakeRectPx(p.Handle().ToScreen({0, 0}), {309, 200}));
    }
}

TEST_F(PaletteDialogTest, ClosingAsksTheQueryThenCancelsTheDialog)
{
    const struct {
        const char* name;
        bool destroyOnClose, withQuery, mayClose;
        bool shown, exists;
        int cancels;
    } cases[] = {
        {"query says no", false, true, false, true, true, 0},
        {"query says no, destroy on close", true, true, false, true, true, 0},
        {"query says yes", false, true, true, false, true, 1},
        {"no query", false, false, true, false, true, 1},
        {"no query, destroy on close", true, false, true, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        palette.reset();
        Reset();
        SetUp();
        g_mayClose = c.mayClose;
        CPaletteDialog& p = ShowPalette(c.destroyOnClose, c.withQuery);
        dialog.cancels = 0;
        // The close button, as a script presses it at the command prompt.
        host::InputQueue::Get().Push(host::UiAction{.windowCaption = L"配管パレット",
                                                    .verb = host::UiVerb::Close,
                                                    .value = host::kIdCancel});
        const host::PromptStep step = host::StepCommandPrompt();
        EXPECT_TRUE(step.problem.empty()) << host::ToUtf8(step.problem);
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
        host::PumpUntilIdle();
        EXPECT_EQ(p.Handle().Exists(), c.exists);
        EXPECT_EQ(c.exists && p.IsShown(), c.shown);
        EXPECT_EQ(dialog.cancels, c.cancels);
        EXPECT_EQ(g_queries, c.withQuery ? 1 : 0);
        if (!c.exists) {
            EXPECT_EQ(host::FindTopWindow({}, L"配管パレット"), host::WindowHandle{})
                << "no empty tool frame is left";
        }
    }
}

TEST_F(PaletteDialogTest, EscapeAsksTheQueryThenCancelsTheDialog)
{
    const struct {
        const char* name;
        bool destroyOnClose, withQuery, mayClose;
        bool exists;
        int cancels;
    } cases[] = {
        {"query says no", true, true, false, true, 0},
        {"query says yes", false, true, true, true, 1},
        {"query says yes, destroy on close", true, true, true, false, 0},
        {"no query", false, false, true, true, 1},
        {"no query, destroy on close", true, false, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        palette.reset();
        Reset();
        SetUp();
        g_mayClose = c.mayClose;
        CPaletteDialog& p = ShowPalette(c.destroyOnClose, c.withQuery);
        dialog.cancels = 0;
        PressEscapeInDialog();
        EXPECT_EQ(p.Handle().Exists(), c.exists);
        EXPECT_EQ(dialog.cancels, c.cancels);
        EXPECT_EQ(g_queries, c.withQuery ? 1 : 0);
        if (c.exists) {
            EXPECT_TRUE(p.IsShown()) << "Escape hides nothing itself";
        }
    }
}

TEST_F(PaletteDialogTest, ContextMenuOffersNeitherSizeNorMove)
{
    CPaletteDialog& p = ShowPalette(false);
    const struct {
        host::MenuAnswer answer;
        int chosen;
    } cases[] = {
        {{.commandId = host::palette_command::kSize}, 0},
        {{.commandId = host::palette_command::kMove}, 0},
        {{.itemText = L"サイズ(S)"}, 0},
        {{.commandId = host::palette_command::kAllowDocking},
         host::palette_command::kAllowDocking},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        host::InputQueue::Get().Push(c.answer);
        EXPECT_EQ(p.ShowContextMenu({700, 200}), c.chosen);
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the answer was taken";
    }

    host::Menu menu;
    menu.AddItem(host::palette_command::kMove, L"移動(&M)");
    menu.AddItem(host::palette_command::kSize, L"サイズ(&S)");
    menu.AddItem(host::palette_command::kClose, L"閉じる(&C)");
    menu.AddItem(0, L"", host::kMenuSeparator);
    menu.AddItem(host::palette_command::kAllowDocking, L"ドッキングを許可(&D)");
    menu.AddItem(0x1000, L"サイズ変更なし");
    EXPECT_TRUE(p.ExtendContextMenu(menu, 0x1000, 0x1FFF));
    ASSERT_EQ(menu.Count(), 2);
    EXPECT_EQ(menu.ItemId(0), host::palette_command::kClose);
    EXPECT_EQ(menu.ItemId(1), host::palette_command::kAllowDocking);
}

TEST_F(PaletteDialogTest, APaletteHostingASmallDialogRenders)
{
    CPaletteDialog& p = ShowPalette(false);
    host::Send(dialog.Item(kCheck), host::msg::kButtonSetCheck, 1);
    const host::WindowHandle frame = p.FloatingFrame()->Handle();
    const auto png = OutputDir() / "palette.png";
    ASSERT_EQ(host::RenderWindowToPng(frame, host::PathToText(png)), host::Status::Ok);

    auto image = host::ReadImageFile(host::PathToText(png));
    ASSERT_TRUE(image) << image.error().message;
    EXPECT_EQ(image->Width(), frame.ScreenRect().Width());
    EXPECT_EQ(image->Height(), frame.ScreenRect().Height());
    EXPECT_EQ(image->ColorAt(image->Width() / 2, 8), host::frame_color::kCaption) << "caption bar";
    int dark = 0;  // the dialog's labels show inside the palette
    for (int y = host::kCaptionPx + 4; y < image->Height(); ++y)
        for (int x = 0; x < image->Width(); ++x)
            dark += image->ColorAt(x, y).r < 64 ? 1 : 0;
    EXPECT_GT(dark, 50);
}

}  // namespace
}  // namespace hostutil_test
