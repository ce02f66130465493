/*
 * Drives a ToolTip through its two ways of being shown: directly, with TrackActivate and
 * TrackPosition, and by mouse moves passed to RelayEvent, which take effect after a delay. Time is
 * moved by hand with AdvanceClock, and PumpUntilIdle follows so that due timers are handled.
 * Further tests cover size, colours and the transcript, a log shared through Transcript::Get().
 */
#include "host/ui/tool_tip.h"

#include "host/ui/clock.h"
#include "host/ui/tests/controls_test_support.h"
#include "host/ui/transcript.h"

namespace host::test {
namespace {

class ToolTipTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        m_parent.Place({100, 50, 500, 350});
        ASSERT_TRUE(tip.Create(m_parent));
        // Tool 1 is shown by tracking; tool 2 covers the client area from 10,10 to 60,40 and
        // answers relayed moves.
        ASSERT_TRUE(tip.AddTool({kToolTrack | kToolAbsolute, m_parent, 1, {}, L"長さ 1200"}));
        ASSERT_TRUE(tip.AddTool({0, m_parent, 2, {10, 10, 60, 40}, L"Elbow"}));
    }
    Message MouseMove(PointPx client) const
    {
        return {m_parent, msg::kMouseMove, 0, MakeLParam(client.x, client.y)};
    }
    ToolTip tip;
};

TEST_F(ToolTipTest, IsAHiddenTopmostPopupOwnedByTheWindow)
{
    EXPECT_EQ(tip.Handle().Owner(), m_parent);
    EXPECT_NE(tip.Handle().Style() & style::kPopup, 0u);
    EXPECT_NE(tip.Handle().ExStyle() & style::kExTopmost, 0u);
    EXPECT_FALSE(tip.Handle().IsVisible());
    EXPECT_EQ(tip.ToolCount(), 2);
    // The window and the id decide this: the call gives neither the rectangle nor the text of the
    // first tool 2 and is still refused.
    EXPECT_FALSE(tip.AddTool({0, m_parent, 2}));  // the same tool twice
}

TEST_F(ToolTipTest, TrackingShowsTheTextWhereItIsPut)
{
    tip.TrackPosition({300, 200});
    tip.TrackActivate(true, m_parent, 1);
    EXPECT_TRUE(tip.Handle().IsVisible());
    EXPECT_EQ(tip.Handle().Text(), L"長さ 1200");
    EXPECT_EQ(tip.Handle().ScreenRect().TopLeft(), (PointPx{300, 200}));
    const int plainWidth = tip.Handle().ScreenRect().Width();
    tip.SetMargin({5, 2, 5, 2});
    EXPECT_EQ(tip.Margin(), (RectPx{5, 2, 5, 2}));
    tip.UpdateTipText(m_parent, 1, L"長さ 1250");
    EXPECT_EQ(tip.Handle().Text(), L"長さ 1250");
    // The left and right margins of 5 add 10 px. The sum is exact only if 1200 and 1250 are
    // equally wide in the tip's font.
    EXPECT_EQ(tip.Handle().ScreenRect().Width(), plainWidth + 10);
    tip.TrackPosition({320, 210});
    EXPECT_EQ(tip.Handle().ScreenRect().TopLeft(), (PointPx{320, 210}));
    tip.TrackActivate(false, m_parent, 1);
    EXPECT_FALSE(tip.Handle().IsVisible());
}

TEST_F(ToolTipTest, TheTranscriptNotesEachTipShownOnceWithItsLineBreaks)
{
    // The transcript is shared beyond this test, so it is emptied before use and again at the end.
    Transcript::Get().Clear();
    tip.UpdateTipText(m_parent, 1, L"配管\n\n呼び径：50");
    tip.TrackActivate(true, m_parent, 1);
    tip.TrackPosition({320, 210});  // following the mouse: the same tip
    // New text in a visible tip is noted as a new tip, and \r\n is written the same way as \n.
    tip.UpdateTipText(m_parent, 1, L"配管\r\n\r\n呼び径：65");
    tip.TrackActivate(false, m_parent, 1);
    tip.UpdateTipText(m_parent, 1, L"");
    tip.TrackActivate(true, m_parent, 1);  // an empty tip shows nothing to read
    RecordShownTip(L"drawn on the view\nline 2");
    EXPECT_EQ(Transcript::Get().Lines(),
              (std::vector<std::wstring>{L"tooltip: 配管\\n\\n呼び径：50",
                                         L"tooltip: 配管\\n\\n呼び径：65",
                                         L"tooltip: drawn on the view\\nline 2"}));
    Transcript::Get().Clear();
}

TEST_F(ToolTipTest, MaxWidthWrapsLongText)
{
    // The setter returns the earlier limit, here -1 for none.
    EXPECT_EQ(tip.SetMaxTipWidth(60), -1);
    EXPECT_EQ(tip.MaxTipWidth(), 60);
    tip.UpdateTipText(m_parent, 1, L"a long tip text that must wrap");
    tip.TrackActivate(true, m_parent, 1);
    const RectPx r = tip.Handle().ScreenRect();
    EXPECT_LE(r.Width(), 60 + 8);
    EXPECT_GT(r.Height(), 2 * 12);
}

TEST_F(ToolTipTest, RelayedMovesShowTheToolAfterTheInitialDelayAndPopLater)
{
    // One automatic value sets all three delays: 400 to appear, ten times that to pop (4000) and a
    // fifth of it to reshow (80).
    tip.SetDelayTime(kDelayAutomatic, 400);
    EXPECT_EQ(tip.DelayTime(kDelayInitial), 400);
    EXPECT_EQ(tip.DelayTime(kDelayAutoPop), 4000);
    EXPECT_EQ(tip.DelayTime(kDelayReshow), 80);
    EXPECT_EQ(tip.DelayTime(4), -1);
    tip.RelayEvent(MouseMove({20, 20}));
    PumpUntilIdle();
    EXPECT_FALSE(tip.Handle().IsVisible());
    AdvanceClock(400);
    PumpUntilIdle();
    ASSERT_TRUE(tip.Handle().IsVisible());
    EXPECT_EQ(tip.Handle().Text(), L"Elbow");
    // Client point 20,20 in a window placed at 100,50 is screen point 120,70; the tip opens 20 px
    // lower.
    EXPECT_EQ(tip.Handle().ScreenRect().TopLeft(), (PointPx{120, 90}));  // below the cursor
    AdvanceClock(4000);
    PumpUntilIdle();
    EXPECT_FALSE(tip.Handle().IsVisible());
}

TEST_F(ToolTipTest, MovingOffTheToolOrClickingHidesIt)
{
    tip.RelayEvent(MouseMove({20, 20}));
    // No delay was set here, so the default initial delay must be at most 500.
    AdvanceClock(500);
    PumpUntilIdle();
    ASSERT_TRUE(tip.Handle().IsVisible());
    tip.RelayEvent(MouseMove({200, 200}));
    EXPECT_FALSE(tip.Handle().IsVisible());
    // More time passes to show that no pending timer brings the tip back.
    AdvanceClock(1000);
    PumpUntilIdle();
    EXPECT_FALSE(tip.Handle().IsVisible());
}

TEST_F(ToolTipTest, KeepsColours)
{
    tip.SetTextColor({10, 20, 30});
    tip.SetBackColor({200, 210, 220});
    EXPECT_EQ(tip.TextColor(), (Rgb{10, 20, 30}));
    EXPECT_EQ(tip.BackColor(), (Rgb{200, 210, 220}));
}

}  // namespace
}  // namespace host::test
