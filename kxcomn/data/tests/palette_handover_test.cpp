// The palette hand-over: the close slots, showing and hiding palettes with their frames, and the
// whole protocol as the main plug-in's command-start handling carries it out.
#include "kxcomn/data/palette_handover.h"

#include "hostutil/commands_core.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/control_bar.h"
#include "host/ui/frame_window.h"
#include "host/ui/framework.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The tests fill two close slots, queue a command text for them, and then start a command through
// kxcomn::OnPaletteCommandStart to see which windows are closed or hidden and what reaches the
// document. The slots and the queued text are globals, so the fixture clears them on both sides of
// a test. Order matters: recording the first window empties the queued text and recording the
// second keeps it, so a caller records the first window, queues the command, then records the
// second. KxComn_ShowWindow is also tested alone, on floating, docked and frameless windows.
constexpr host::WParam kCancelCommand = 2;

// A modeless palette page: writes down the messages it gets and destroys itself on cancel.
class RecordingPalette : public host::Window {
public:
    // A command is written down before the cancel check, so the cancel itself is in the list after
    // the window has destroyed itself. The test can still read that list because the C++ object
    // outlives its window. Messages other than commands go on to the default handling.
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == host::msg::kCommand) {
            commands.push_back(m.wParam);
            if (m.wParam == kCancelCommand)
                Handle().Destroy();
            return 0;
        }
        return Default(m);
    }
    std::vector<host::WParam> commands;
};

class PaletteHandoverTest : public ::testing::Test {
protected:
    // Documents, queued input, the transcript and the slots outlive a single test, so they are
    // reset here; a leftover slot or pending string would change what the next command start does.
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
        hostutil::EnableCommands(true);
        KxceComn_ClearCurrentWindow(true);
    }
    void TearDown() override
    {
        // The slots are emptied before the windows go, so no slot keeps the handle of a destroyed
        // window. The bar objects in m_bars are still alive at this point, because the fixture's
        // members are destroyed only after TearDown.
        KxceComn_ClearCurrentWindow(true);
        host::DestroyAllWindows();
        host::DocumentManager::Get().CloseAll();
    }

    // The popup gets no parent, so it stands for a palette that no frame holds.
    static host::WindowHandle MakePopup(bool visible)
    {
        return host::NewWindow({std::wstring(host::kFrameworkWindowClass),
                                L"dialog",
                                host::style::kPopup | (visible ? host::style::kVisible : 0u),
                                0,
                                {0, 0, 80, 60}});
    }
    // A bar of frame holding a page, docked on the left.
    host::WindowHandle DockedPage(host::FrameWindow& frame)
    {
        frame.AllowDocking(host::dock_side::kAny);
        // The bar is held by pointer, so its address stays the same when the vector grows while
        // the frame still refers to it.
        auto& bar = m_bars.emplace_back(std::make_unique<host::DockControlBar>());
        EXPECT_TRUE(bar->CreateBar(frame, L"palette", host::style::kVisible, {0, 0, 60, 40}, 7));
        EXPECT_TRUE(frame.DockBar(*bar, host::DockSide::Left));
        // The page is a child of the bar and not of the frame, so the code under test is given a
        // window that lies below both of them.
        return host::NewWindow({std::wstring(host::kFrameworkWindowClass),
                                L"page",
                                host::style::kChild | host::style::kVisible,
                                0,
                                {0, 0, 60, 40},
                                bar->Handle(),
                                8});
    }

    // Owns the bars until the test is over. The newest one is last, which is why tests reach the
    // bar of their latest DockedPage call through back().
    std::vector<std::unique_ptr<host::DockControlBar>> m_bars;
};

TEST_F(PaletteHandoverTest, RecordingAWindowEmptiesTheQueuedCommandAndTheSecondKeepsIt)
{
    const host::WindowHandle first = MakePopup(true);
    const host::WindowHandle second = MakePopup(true);
    // Queued too early on purpose: the recording of the first window that follows has to drop this
    // text.
    KxComn_SetSendCueCommand(L"KXNEXT");
    KxComn_SetCurrentWindow(first, false, host::msg::kCommand, kCancelCommand, 0);
    EXPECT_EQ(close_pLastWnd, first);
    EXPECT_FALSE(close_bDoHide);
    EXPECT_EQ(close_Msg, host::msg::kCommand);
    EXPECT_EQ(close_wParam, kCancelCommand);
    EXPECT_EQ(close_SendCommand, L"") << "no queued command left";

    KxComn_SetSendCueCommand(L"KXNEXT");
    KxComn_SetCurrentWindow2(second, true, 0, 0, 0);
    EXPECT_EQ(close_pLastWnd2, second);
    EXPECT_TRUE(close_bDoHide2);
    EXPECT_EQ(close_SendCommand, L"KXNEXT");

    // Without the flag, clearing empties the first slot and the queued text but leaves the second
    // slot alone.
    KxceComn_ClearCurrentWindow(false);
    EXPECT_TRUE(close_pLastWnd.IsNull());
    EXPECT_EQ(close_pLastWnd2, second) << "the second slot stays without the flag";
    EXPECT_EQ(close_SendCommand, L"");

    KxComn_SetSendCueCommand(L"KXNEXT");
    KxComn_ClearSendCueCommand();
    EXPECT_EQ(close_SendCommand, L"");
    // A null text is accepted and leaves the queue empty.
    KxComn_SetSendCueCommand(nullptr);
    EXPECT_EQ(close_SendCommand, L"");
    KxceComn_ClearCurrentWindow(true);
    EXPECT_TRUE(close_pLastWnd2.IsNull());
}

TEST_F(PaletteHandoverTest, AFloatingPaletteHidesWithItsToolFrameAndIsNeverShownWhenHidden)
{
    host::FrameWindow frame;
    ASSERT_TRUE(frame.Create(
        {.style = host::style::kPopup | host::style::kVisible, .rect = {0, 0, 400, 300}}));
    const host::WindowHandle page = DockedPage(frame);
    // The page is docked first and then floated, which gives its bar a tool frame of its own. That
    // frame, not the main one, is what hiding the page has to act on.
    ASSERT_TRUE(frame.FloatBar(*m_bars.back(), {500, 400}));
    const host::WindowHandle tool = m_bars.back()->FloatingFrame()->Handle();

    KxComn_ShowWindow(page, 0);
    EXPECT_FALSE(tool.IsVisible()) << "the tool frame is hidden";
    EXPECT_TRUE(frame.Handle().IsVisible());

    KxComn_ShowWindow(page, 5);
    EXPECT_FALSE(tool.IsVisible()) << "a hidden palette stays hidden";
    EXPECT_FALSE(page.IsVisible());
}

TEST_F(PaletteHandoverTest, APaletteDockedInTheMainFrameOrWithoutAFrameHidesItself)
{
    const host::WindowHandle docked = DockedPage(host::MainFrame());
    const host::WindowHandle dialog = MakePopup(true);
    const std::pair<const char*, host::WindowHandle> windows[] = {{"docked", docked},
                                                                  {"no frame", dialog}};
    for (const auto& [what, window] : windows) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(window.IsVisible());
        KxComn_ShowWindow(window, 0);
        // The style bit belongs to the window itself, so it proves that the page was hidden and
        // not merely something above it. The checks after the loop confirm that the bar and the
        // main frame stayed visible.
        EXPECT_EQ(window.Style() & host::style::kVisible, 0u);
    }
    EXPECT_TRUE(host::MainWindow().IsVisible()) << "the main frame is never hidden";
    EXPECT_TRUE(m_bars.back()->Handle().IsVisible());
}

TEST_F(PaletteHandoverTest, NullDeadAndUnknownShowCommandsChangeNothing)
{
    const host::WindowHandle dialog = MakePopup(true);
    // Neither 12 nor -1 is acted on, so the visible popup stays as it is.
    KxComn_ShowWindow(dialog, 12);
    KxComn_ShowWindow(dialog, -1);
    EXPECT_TRUE(dialog.IsVisible());
    KxComn_ShowWindow({}, 0);
    dialog.Destroy();
    KxComn_ShowWindow(dialog, 0);
    EXPECT_FALSE(dialog.Exists());
}

TEST_F(PaletteHandoverTest, APaletteCommandClosesTheRecordedWindowsAndRunsTheQueuedCommand)
{
    auto doc = host::DocumentManager::Get().New();
    ASSERT_TRUE(doc);
    RecordingPalette palette;
    ASSERT_TRUE(palette.Create(
        {.style = host::style::kPopup | host::style::kVisible, .rect = {0, 0, 80, 60}}));
    const host::WindowHandle dependent = MakePopup(true);
    // The two slots show both ways of closing: hide flag false sends the recorded message, here
    // the cancel command, while the second slot's flag true only hides the window.
    KxComn_SetCurrentWindow(palette.Handle(), false, host::msg::kCommand, kCancelCommand, 0);
    KxComn_SetSendCueCommand(L"KXNEXT");
    KxComn_SetCurrentWindow2(dependent, true, 0, 0, 0);

    // With the second argument false nothing is consumed, so the later palette command still finds
    // both slots and the queued text.
    kxcomn::OnPaletteCommandStart(true, false);
    EXPECT_TRUE(palette.commands.empty()) << "not a palette command";
    EXPECT_EQ(close_SendCommand, L"KXNEXT");

    kxcomn::OnPaletteCommandStart(true, true);
    EXPECT_EQ(palette.commands, std::vector<host::WParam>{kCancelCommand});
    EXPECT_FALSE(palette.Handle().Exists()) << "it closed itself";
    EXPECT_FALSE(dependent.IsVisible());
    ASSERT_EQ((*doc)->PendingStrings().size(), 1u);
    // The text reaches the document with one blank added: "KXNEXT" becomes "KXNEXT ".
    EXPECT_EQ((*doc)->PendingStrings().front().text, L"KXNEXT ");
    EXPECT_EQ(close_SendCommand, L"");
    EXPECT_TRUE(close_pLastWnd.IsNull());
    EXPECT_TRUE(close_pLastWnd2.IsNull());
}

TEST_F(PaletteHandoverTest, OutsideSingleWindowModeTheSlotsAreForgottenAndNothingCloses)
{
    auto doc = host::DocumentManager::Get().New();
    ASSERT_TRUE(doc);
    const host::WindowHandle palette = MakePopup(true);
    KxComn_SetCurrentWindow(palette, true, 0, 0, 0);
    KxComn_SetSendCueCommand(L"KXNEXT");
    KxComn_SetCurrentWindow2(palette, true, 0, 0, 0);

    // With the first argument false both slots are emptied without hiding the window or sending
    // the queued text.
    kxcomn::OnPaletteCommandStart(false, true);
    EXPECT_TRUE(palette.IsVisible());
    EXPECT_TRUE(close_pLastWnd.IsNull());
    EXPECT_TRUE(close_pLastWnd2.IsNull());
    EXPECT_TRUE((*doc)->PendingStrings().empty());

    kxcomn::OnPaletteCommandStart(true, true);
    EXPECT_TRUE(palette.IsVisible()) << "a forgotten window is not acted on";
    EXPECT_TRUE((*doc)->PendingStrings().empty());
}

TEST_F(PaletteHandoverTest, AWindowGoneBeforeTheCommandStartsIsSkipped)
{
    auto doc = host::DocumentManager::Get().New();
    ASSERT_TRUE(doc);
    const host::WindowHandle palette = MakePopup(true);
    KxComn_SetCurrentWindow(palette, false, host::msg::kCommand, kCancelCommand, 0);
    KxComn_SetSendCueCommand(L"KXNEXT");
    // The slot still holds the handle after this, so the command start has to notice that the
    // window no longer exists.
    palette.Destroy();

    kxcomn::OnPaletteCommandStart(true, true);
    EXPECT_TRUE(close_pLastWnd.IsNull());
    EXPECT_TRUE((*doc)->PendingStrings().empty()) << "no window was closed, so no hand-over";
}

}  // namespace
