// The pop-up host window: where it opens, how the receiver's answers end it, how it ends on
// Escape, deactivation and cancel mode, and that the control always goes back hidden.
#include "kxcomn/ui/popup.h"

#include "host/ui/frame_activation.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/screen_metrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kxcomn::test {
namespace {

using host::RectPx;
using host::WindowHandle;
namespace msg = host::msg;

TEST(PopupRect, OpensBelowTheCallerAndTurnsAtTheScreenEdges)
{
    const host::SizePx screen{1280, 1024};
    struct Case {
        const char* what;
        RectPx caller;
        host::SizePx size;
        RectPx expected;
    };
    const Case cases[] = {
        {"room everywhere: below, left-aligned",
         {100, 100, 180, 120},
         {300, 200},
         {100, 120, 400, 320}},
        {"left edge 100 from the right edge: right-aligned",
         {1180, 100, 1240, 120},
         {300, 200},
         {940, 120, 1240, 320}},
        {"no room below: above", {100, 900, 180, 920}, {300, 200}, {100, 700, 400, 900}},
        {"bottom-right corner: above and right-aligned",
         {1180, 900, 1240, 920},
         {300, 200},
         {940, 700, 1240, 900}},
        {"exactly fits below and to the right",
         {980, 100, 1000, 824},
         {300, 200},
         {980, 824, 1280, 1024}},
        {"caller below the screen: against the bottom",
         {100, 1100, 180, 1120},
         {300, 200},
         {100, 824, 400, 1024}},
        {"caller right of the screen: against the right edge",
         {1400, 100, 1500, 120},
         {300, 200},
         {980, 120, 1280, 320}},
        {"taller than the screen: at the top",
         {100, 1100, 180, 1120},
         {300, 1200},
         {100, 0, 400, 1200}},
        {"too tall for both sides: at the top, never negative",
         {100, 300, 180, 320},
         {300, 900},
         {100, 0, 400, 900}},
        {"wider than the screen: at the left",
         {50, 100, 90, 120},
         {1400, 200},
         {0, 120, 1400, 320}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RectPx r = PopupRect(c.caller, c.size, screen);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

// A window that writes down the messages it gets.
class Probe : public host::Window {
public:
    ~Probe() override = default;
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == msg::kKeyDown || m.id == msg::kLeftButtonDown || m.id == msg::kLeftButtonUp)
            got.push_back(m.id);
        return Default(m);
    }
    std::vector<host::MessageId> got;
};

// A receiver that writes down what it is asked and answers as told.
class Receiver : public IPopupCtrlEvent {
public:
    ~Receiver() override = default;
    bool PrepareShow(WindowHandle control, WindowHandle caller, const RectPx& rect) override
    {
        log.push_back(L"prepare");
        prepared = {control, caller, rect};
        return allowShow;
    }
    void Shown() override { log.push_back(L"shown"); }
    void Hidden(bool abort, bool focus) override
    {
        log.push_back(std::wstring(L"hidden") + (abort ? L" abort" : L" accept") +
                      (focus ? L" focus" : L""));
    }
    int KeyDown(unsigned key, unsigned repeat, unsigned flags) override
    {
        log.push_back(L"key " + std::to_wstring(key) + L" " + std::to_wstring(repeat) + L" " +
                      std::to_wstring(flags));
        return answer;
    }
    int LeftButtonDown(unsigned flags, host::PointPx p) override
    {
        log.push_back(L"down " + std::to_wstring(flags) + L" " + std::to_wstring(p.x) + L"," +
                      std::to_wstring(p.y));
        return answer;
    }
    int LeftButtonUp(unsigned flags, host::PointPx p) override
    {
        log.push_back(L"up " + std::to_wstring(flags) + L" " + std::to_wstring(p.x) + L"," +
                      std::to_wstring(p.y));
        return answer;
    }
    IPopupCtrlEvent* SinkForWindow(WindowHandle window) override
    {
        log.push_back(L"sink");
        sinkAskedFor = window;
        return sink;
    }

    struct Prepared {
        WindowHandle control, caller;
        RectPx rect;
    } prepared;
    std::vector<std::wstring> log;
    bool allowShow = true;
    int answer = 0;
    IPopupCtrlEvent* sink = nullptr;
    WindowHandle sinkAskedFor;
};

// A pop-up that counts its own deletion.
class CountedPopup : public CPopup {
public:
    static CountedPopup* Make(int* deleted, bool refuseCreate = false)
    {
        auto* popup = new CountedPopup;
        popup->m_deleted = deleted;
        popup->m_refuseCreate = refuseCreate;
        return popup;
    }
    ~CountedPopup() override { ++*m_deleted; }
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == msg::kCreate && m_refuseCreate)
            return -1;
        return CPopup::OnMessage(m);
    }

private:
    int* m_deleted = nullptr;
    bool m_refuseCreate = false;
};

// A palette frame with a button (the caller) and a hidden 300 x 200 control the pop-up borrows.
class PopupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create({.text = L"palette",
                                  .style = host::style::kPopup | host::style::kVisible,
                                  .rect = {0, 0, 400, 300}}));
        ASSERT_TRUE(button.Create({.style = host::style::kChild | host::style::kVisible,
                                   .rect = {10, 10, 90, 30},
                                   .parent = frame.Handle(),
                                   .id = 1}));
        ASSERT_TRUE(control.Create({.style = host::style::kChild,
                                    .rect = {10, 40, 310, 240},
                                    .parent = frame.Handle(),
                                    .id = 2}));
        ASSERT_TRUE(other.Create(
            {.style = host::style::kPopup | host::style::kVisible, .rect = {600, 600, 700, 700}}));
        frame.Handle().Activate();
    }

    // Opens a counted pop-up for the control under the button.
    WindowHandle Open()
    {
        CountedPopup* popup = CountedPopup::Make(&deleted);
        if (!popup->Display(control.Handle(), button.Handle(), button.Handle().ScreenRect(),
                            &receiver))
            return {};
        const WindowHandle window = popup->Handle();
        control.Handle().TakeFocus();
        return window;
    }

    void ExpectHandedBack()
    {
        EXPECT_EQ(control.Handle().Parent(), frame.Handle());
        EXPECT_FALSE(control.Handle().IsVisible());
        EXPECT_EQ(deleted, 1);
    }

    // The receiver outlives the windows, as the palette that opens a pop-up does.
    Receiver receiver;
    int deleted = 0;
    host::FrameWindow frame;
    Probe button, control, other;
};

TEST_F(PopupTest, DisplayLendsTheControlAPopupBelowTheCaller)
{
    const WindowHandle popup = Open();
    ASSERT_FALSE(popup.IsNull());
    EXPECT_EQ(receiver.log, (std::vector<std::wstring>{L"prepare", L"shown"}));
    EXPECT_EQ(receiver.prepared.control, control.Handle());
    EXPECT_EQ(receiver.prepared.caller, button.Handle());
    EXPECT_EQ(receiver.prepared.rect.bottom, 30);

    EXPECT_EQ(popup.Style() & ~host::style::kVisible, 0x80000100u) << "pop-up, sync-active";
    EXPECT_EQ(popup.Owner(), frame.Handle());
    const RectPx placed = popup.ScreenRect();
    EXPECT_EQ(placed.left, 10);
    EXPECT_EQ(placed.top, 30);
    EXPECT_EQ(placed.Width(), 300);
    EXPECT_EQ(placed.Height(), 200);
    EXPECT_EQ(control.Handle().Parent(), popup);
    EXPECT_EQ(control.Handle().PlacedRect().TopLeft(), (host::PointPx{0, 0}));
    EXPECT_TRUE(control.Handle().IsVisible());
    EXPECT_EQ(host::ActiveWindow(), popup);
    EXPECT_TRUE(host::ShowsActive(frame.Handle())) << "the palette keeps its active look";
}

TEST_F(PopupTest, WithoutACallerThePopupIsPlainAndTheMainFrameOwnsNothing)
{
    // A control of the main frame gets a pop-up without an owner.
    Probe mainControl;
    ASSERT_TRUE(mainControl.Create(
        {.style = host::style::kChild, .rect = {0, 0, 120, 80}, .parent = host::MainWindow()}));
    auto* popup = CPopup::MakeObject();
    ASSERT_TRUE(popup->Display(mainControl.Handle(), {}, {50, 50, 60, 60}, nullptr));
    EXPECT_EQ(popup->Handle().Style() & ~host::style::kVisible, 0x80000000u);
    EXPECT_TRUE(popup->Handle().Owner().IsNull());
    popup->Handle().Destroy();
}

TEST_F(PopupTest, RefusalsDeleteThePopup)
{
    struct Case {
        const char* what;
        bool withControl, allowShow, refuseCreate;
    };
    const Case cases[] = {
        {"no control", false, true, false},
        {"the receiver vetoes", true, false, false},
        {"the window refuses its creation", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int gone = 0;
        receiver.allowShow = c.allowShow;
        CountedPopup* popup = CountedPopup::Make(&gone, c.refuseCreate);
        EXPECT_FALSE(popup->Display(c.withControl ? control.Handle() : WindowHandle{},
                                    button.Handle(), {0, 0, 10, 10}, &receiver));
        EXPECT_EQ(gone, 1);
        EXPECT_EQ(control.Handle().Parent(), frame.Handle());
    }
}

TEST_F(PopupTest, TheReceiversAnswerDecidesWhatAKeyOrAPressDoes)
{
    struct Case {
        const char* what;
        host::MessageId id;
        int answer;
        bool stays, reachesControl;
        const wchar_t* hidden;  // null: not ended
    };
    const Case cases[] = {
        {"key, consumed", msg::kKeyDown, popup_action::kConsume, true, false, nullptr},
        {"key, accepted", msg::kKeyDown, popup_action::kAccept, false, false,
         L"hidden accept focus"},
        {"key, aborted", msg::kKeyDown, popup_action::kAbort, false, false, L"hidden abort focus"},
        {"key, passed on", msg::kKeyDown, 0, true, true, nullptr},
        {"press, accepted", msg::kLeftButtonDown, popup_action::kAccept, false, false,
         L"hidden accept focus"},
        {"release, consumed", msg::kLeftButtonUp, popup_action::kConsume, true, false, nullptr},
        {"release, passed on", msg::kLeftButtonUp, 7, true, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        deleted = 0;
        receiver.log.clear();
        control.got.clear();
        receiver.answer = c.answer;
        const WindowHandle popup = Open();
        ASSERT_FALSE(popup.IsNull());
        receiver.log.clear();
        const host::LParam param =
            c.id == msg::kKeyDown ? host::MakeLParam(3, 0x1E) : host::MakeLParam(-5, 12);
        host::Post(control.Handle(), c.id, c.id == msg::kKeyDown ? 0x41 : 0x1, param);
        host::PumpUntilIdle();

        const std::wstring asked = c.id == msg::kKeyDown          ? L"key 65 3 30"
                                   : c.id == msg::kLeftButtonDown ? L"down 1 -5,12"
                                                                  : L"up 1 -5,12";
        std::vector<std::wstring> expected{asked};
        if (c.hidden != nullptr)
            expected.push_back(c.hidden);
        EXPECT_EQ(receiver.log, expected);
        EXPECT_EQ(popup.Exists(), c.stays);
        EXPECT_EQ(control.got.size(), c.reachesControl ? 1u : 0u);
        if (c.stays) {
            host::Post(control.Handle(), msg::kKeyDown, 0x1B, 0);  // closed for the next row
            host::PumpUntilIdle();
            ASSERT_FALSE(popup.Exists());
        } else {
            ExpectHandedBack();
            EXPECT_EQ(host::FocusedWindow(), button.Handle());
        }
    }
}

TEST_F(PopupTest, ChildrenOfTheControlAskTheReceiverForTheirSink)
{
    Probe inner;
    ASSERT_TRUE(inner.Create({.style = host::style::kChild | host::style::kVisible,
                              .rect = {0, 0, 50, 20},
                              .parent = control.Handle()}));
    Receiver sink;
    sink.answer = popup_action::kConsume;
    const WindowHandle popup = Open();
    ASSERT_FALSE(popup.IsNull());

    // No sink: the message passes to the child.
    host::Post(inner.Handle(), msg::kLeftButtonDown, 1, host::MakeLParam(4, 5));
    host::PumpUntilIdle();
    EXPECT_EQ(receiver.sinkAskedFor, inner.Handle());
    EXPECT_EQ(inner.got.size(), 1u);
    EXPECT_EQ(receiver.log.back(), L"sink") << "the receiver itself was not asked";

    // A sink takes it.
    receiver.sink = &sink;
    host::Post(inner.Handle(), msg::kLeftButtonDown, 1, host::MakeLParam(4, 5));
    host::PumpUntilIdle();
    EXPECT_EQ(sink.log, (std::vector<std::wstring>{L"down 1 4,5"}));
    EXPECT_EQ(inner.got.size(), 1u);
    EXPECT_TRUE(popup.Exists());
}

TEST_F(PopupTest, EscapeEndsItAbortedOnceAndTheCallerGetsTheFocus)
{
    const WindowHandle popup = Open();
    ASSERT_FALSE(popup.IsNull());
    receiver.log.clear();
    host::Post(control.Handle(), msg::kKeyDown, 0x1B, host::MakeLParam(1, 1));
    host::PumpUntilIdle();
    // The destruction takes the activation away again; that second ending is ignored.
    EXPECT_EQ(receiver.log, (std::vector<std::wstring>{L"hidden abort focus"}));
    EXPECT_FALSE(popup.Exists());
    ExpectHandedBack();
    EXPECT_EQ(host::FocusedWindow(), button.Handle());
    EXPECT_EQ(host::ActiveWindow(), frame.Handle());
}

TEST_F(PopupTest, DeactivationEndsItAndOnlyTheCallersFrameGetsTheFocusBack)
{
    struct Case {
        const char* what;
        bool byTheFrame;
        const wchar_t* hidden;
    };
    const Case cases[] = {
        {"a click on the caller's frame", true, L"hidden abort focus"},
        {"a click on another window", false, L"hidden abort"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        deleted = 0;
        frame.Handle().Activate();
        const WindowHandle popup = Open();
        ASSERT_FALSE(popup.IsNull());
        receiver.log.clear();
        const WindowHandle clicked = c.byTheFrame ? frame.Handle() : other.Handle();
        ASSERT_TRUE(clicked.Activate());
        EXPECT_EQ(receiver.log, (std::vector<std::wstring>{c.hidden}));
        EXPECT_FALSE(popup.Exists());
        ExpectHandedBack();
        if (c.byTheFrame)
            EXPECT_EQ(host::FocusedWindow(), button.Handle());
        else
            EXPECT_EQ(host::FocusedWindow(), other.Handle());
    }
}

TEST_F(PopupTest, CancelModeEndsItAbortedWithoutMovingTheFocus)
{
    const WindowHandle popup = Open();
    ASSERT_FALSE(popup.IsNull());
    receiver.log.clear();
    host::Send(popup, msg::kCancelMode);
    EXPECT_EQ(receiver.log.front(), L"hidden abort");
    EXPECT_FALSE(popup.Exists());
    ExpectHandedBack();
    EXPECT_NE(host::FocusedWindow(), button.Handle());
}

TEST_F(PopupTest, RectanglesOfWindowsAndOfNothing)
{
    const host::Window* none = nullptr;
    struct Case {
        const char* what;
        RectPx client, window;
        RectPx expectedClient, expectedWindow;
    };
    Probe dead;
    ASSERT_TRUE(dead.Create({.style = host::style::kPopup, .rect = {5, 5, 50, 50}}));
    const WindowHandle deadHandle = dead.Handle();
    deadHandle.Destroy();
    const Case cases[] = {
        {"a null object", CClientRect(none), CWindowRect(none), {}, {}},
        {"a null handle", CClientRect(WindowHandle{}), CWindowRect(WindowHandle{}), {}, {}},
        {"a dead window", CClientRect(deadHandle), CWindowRect(deadHandle), {}, {}},
        {"a child", CClientRect(&button), CWindowRect(&button), {0, 0, 80, 20}, {10, 10, 90, 30}},
        {"a top-level window",
         CClientRect(other.Handle()),
         CWindowRect(other.Handle()),
         {0, 0, 100, 100},
         {600, 600, 700, 700}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [got, expected] :
             {std::pair{c.client, c.expectedClient}, std::pair{c.window, c.expectedWindow}}) {
            EXPECT_EQ(got.left, expected.left);
            EXPECT_EQ(got.top, expected.top);
            EXPECT_EQ(got.right, expected.right);
            EXPECT_EQ(got.bottom, expected.bottom);
        }
    }
    CWindowRect copy(&button);
    copy = CWindowRect(other.Handle());
    EXPECT_EQ(copy.left, 600);
}

}  // namespace
}  // namespace kxcomn::test
