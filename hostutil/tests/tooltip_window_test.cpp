// CToolTipEx: each setter answers the value before, delays only for kinds 1 to 3, tracking places
// the tip where told, and relayed mouse moves show and hide it on the host clock.
#include "hostutil/tooltip_window.h"

#include "hostutil/tests/ui_fixture.h"

#include <vector>

namespace hostutil_test {
namespace {

// Every message the tooltip gets, written down on the way to its own procedure.
std::vector<host::MessageId>& SeenByTip()
{
    static std::vector<host::MessageId> seen;
    return seen;
}
host::WindowProc g_tipProcedure = nullptr;

host::LResult WatchingProcedure(host::WindowHandle window, host::MessageId id, host::WParam wParam,
                                host::LParam lParam)
{
    SeenByTip().push_back(id);
    return host::CallProcedure(g_tipProcedure, window, id, wParam, lParam);
}

class ToolTipExTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        owner = MakeTop(L"owner", {100, 100, 400, 300});
        ASSERT_TRUE(tip.Create(owner));
    }
    void Watch()
    {
        SeenByTip().clear();
        g_tipProcedure = tip.Handle().ReplaceProcedure(&WatchingProcedure);
        ASSERT_NE(g_tipProcedure, nullptr);
    }

    host::WindowHandle owner;
    CToolTipEx tip;
};

TEST_F(ToolTipExTest, SettersAnswerTheValueBefore)
{
    EXPECT_EQ(tip.SetMaxTipWidth(240), -1) << "no limit at first";
    EXPECT_EQ(tip.SetMaxTipWidth(300), 240);
    EXPECT_EQ(tip.GetMaxTipWidth(), 300);

    const host::RectPx first{2, 3, 4, 5};
    EXPECT_EQ(tip.SetMargin(first), (host::RectPx{0, 0, 0, 0}));
    EXPECT_EQ(tip.SetMargin({6, 6, 6, 6}), first);
    host::RectPx read{};
    tip.GetMargin(read);
    EXPECT_EQ(read, (host::RectPx{6, 6, 6, 6}));

    const host::Rgb red{255, 0, 0}, blue{0, 0, 255};
    const host::Rgb text = tip.GetTextColor(), back = tip.GetBkColor();
    EXPECT_EQ(tip.SetTextColor(red), text);
    EXPECT_EQ(tip.SetTextColor(blue), red);
    EXPECT_EQ(tip.GetTextColor(), blue);
    EXPECT_EQ(tip.SetBkColor(blue), back);
    EXPECT_EQ(tip.SetBkColor(red), blue);
    EXPECT_EQ(tip.GetBkColor(), red);
}

TEST_F(ToolTipExTest, DelaysOfKindsOneToThreeOnly)
{
    struct Case {
        int kind;
        int ms;
        int expectedAfter;  // -1: the kind is refused
    };
    const Case cases[] = {
        {host::kDelayReshow, 50, 50},
        {host::kDelayAutoPop, 8000, 8000},
        {host::kDelayInitial, 700, 700},
        {host::kDelayInitial, 0x10000 + 20, 20},  // the message carries the low 16 bits
        {0, 500, -1},                             // "automatic" sets all three: not offered
        {4, 500, -1},
        {-1, 500, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.ms << " ms");
        const int before = tip.GetDelayTime(c.kind);
        Watch();
        const int answered = tip.SetDelayTime(c.kind, c.ms);
        if (c.expectedAfter < 0) {
            EXPECT_EQ(before, -1);
            EXPECT_EQ(answered, -1);
            EXPECT_TRUE(SeenByTip().empty()) << "nothing is sent for a bad kind";
        } else {
            EXPECT_EQ(answered, before);
            EXPECT_EQ(SeenByTip(), (std::vector<host::MessageId>{
                                       host::msg::kToolTipGetDelayTime,
                                       host::msg::kToolTipSetDelayTime}));
            EXPECT_EQ(tip.GetDelayTime(c.kind), c.expectedAfter);
        }
        tip.Handle().ReplaceProcedure(g_tipProcedure);
    }
}

TEST_F(ToolTipExTest, TrackingPlacesTheTipWhereTold)
{
    const host::ToolInfo tool{.flags = host::kToolTrack | host::kToolAbsolute,
                              .window = owner,
                              .id = 7,
                              .text = L"長さ 1200"};
    ASSERT_TRUE(tip.AddTool(tool));
    struct Case {
        host::PointPx at;
    };
    tip.TrackActivate(true, &tool);
    EXPECT_TRUE(tip.Handle().IsVisible());
    EXPECT_EQ(tip.Handle().Text(), L"長さ 1200");
    for (const Case c : {Case{{120, 80}}, Case{{-20, 30}}, Case{{5, -7}}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        tip.TrackPosition(c.at.x, c.at.y);
        EXPECT_EQ(tip.Handle().ScreenRect().TopLeft(), c.at) << "negative halves survive";
    }
    tip.TrackPosition(host::PointPx{300, 200});
    EXPECT_EQ(tip.Handle().ScreenRect().TopLeft(), (host::PointPx{300, 200}));

    tip.TrackActivate(false, &tool);
    EXPECT_FALSE(tip.Handle().IsVisible());
    tip.TrackActivate(true, nullptr);
    EXPECT_FALSE(tip.Handle().IsVisible()) << "a null tool names none";
}

TEST_F(ToolTipExTest, RelayedMovesShowAndHideOnTheHostClock)
{
    ASSERT_TRUE(tip.AddTool(
        {.window = owner, .id = 1, .rect = {0, 0, 100, 50}, .text = L"配管"}));
    tip.SetDelayTime(host::kDelayInitial, 300);
    tip.SetDelayTime(host::kDelayAutoPop, 1000);

    host::Message move{.window = owner, .id = host::msg::kMouseMove,
                       .lParam = host::MakeLParam(10, 10)};
    tip.RelayEvent(move);
    Wait(299);
    EXPECT_FALSE(tip.Handle().IsVisible()) << "before the initial delay";
    Wait(1);
    EXPECT_TRUE(tip.Handle().IsVisible());
    EXPECT_EQ(tip.Handle().Text(), L"配管");
    Wait(999);
    EXPECT_TRUE(tip.Handle().IsVisible());
    Wait(1);
    EXPECT_FALSE(tip.Handle().IsVisible()) << "the auto-pop delay hides it";
}

}  // namespace
}  // namespace hostutil_test
