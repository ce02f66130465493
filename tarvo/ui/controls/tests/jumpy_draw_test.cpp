// The animated text control on the virtual clock with a fixed random seed: the ticks of a start,
// the settling prefix of each shuffled state, a restart, the empty text, and its painting.
#include "tarvo/ui/controls/jumpy_draw.h"

#include "host/base/process_state.h"
#include "host/base/random.h"
#include "host/base/text.h"
#include "host/ui/canvas.h"
#include "host/ui/clock.h"
#include "host/ui/framework.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr host::Rgb kGreen{0, 255, 0}, kBlack{0, 0, 0}, kWhite{255, 255, 255}, kBlue{0, 0, 255};

int g_jumpyTimerMessages = 0;
host::HookId g_jumpyHook = 0;

host::LResult CountJumpyTimers(int code, host::WParam removeFlag, host::Message* message)
{
    if (message != nullptr && message->id == host::msg::kTimer &&
        message->wParam == CJumpyDraw::kTimerId && removeFlag == host::kMessageRemoved)
        ++g_jumpyTimerMessages;
    return host::CallNextHook(g_jumpyHook, code, removeFlag, message);
}

class JumpyOwner : public host::Window {
public:
    ~JumpyOwner() override = default;
};

class JumpyDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        host::FixRandomSeed(7);
        ASSERT_TRUE(owner.Create({.text = L"jumpy",
                                  .style = host::style::kPopup | host::style::kVisible,
                                  .rect = {0, 0, 400, 60}}));
        ASSERT_TRUE(control.Create({.className = L"Static",
                                    .style = host::style::kChild | host::style::kVisible,
                                    .rect = {0, 0, 400, 60},
                                    .parent = owner.Handle(),
                                    .id = 338}));
    }
    void TearDown() override { host::ResetProcessState(); }

    void Tick(std::uint64_t ms)
    {
        host::AdvanceClock(ms);
        host::PumpUntilIdle();
    }
    bool Play(const std::wstring& text, int durationMs)
    {
        return control.Play(text, durationMs, L"Arial", 20, kGreen, kBlack, kWhite, kBlue);
    }
    // The states shown, one per interval, until the text stands still (at most limit ticks).
    std::vector<std::wstring> RunAnimation(const std::wstring& text, int intervalMs, int limit)
    {
        std::vector<std::wstring> states;
        for (int tick = 0; tick < limit; ++tick) {
            Tick(static_cast<std::uint64_t>(intervalMs - 1));
            EXPECT_EQ(states.empty() ? text : states.back(), control.ShownText())
                << "changed before the interval at tick " << tick;
            Tick(1);
            states.push_back(control.ShownText());
            if (!host::StopTimer(control.Handle(), CJumpyDraw::kTimerId))
                break;  // the animation stopped its timer
            EXPECT_TRUE(host::StartTimer(control.Handle(), CJumpyDraw::kTimerId,
                                         static_cast<std::uint32_t>(intervalMs)));
        }
        return states;
    }

    JumpyOwner owner;
    CJumpyDraw control;
};

TEST_F(JumpyDraw, StartsWithTheDefaultsOfTheControl)
{
    EXPECT_EQ(control.GetText(), L"The quick brown fox jumps over the lazy dog. 1234567890");
    EXPECT_EQ(control.ShownText(), control.GetText());
    EXPECT_EQ(control.GetDuration(), 1000);
    EXPECT_EQ(control.GetFaceName(), L"MS Sans Serif");
    EXPECT_EQ(control.GetFontHeight(), 24);
    EXPECT_EQ(control.GetTextColor(), kGreen);
    EXPECT_EQ(control.GetBandColor1(), (host::Rgb{123, 158, 198}));
    ASSERT_NE(control.FontOfControl(), nullptr);
    EXPECT_FALSE(control.FontOfControl()->italic);
    EXPECT_FALSE(host::StopTimer(control.Handle(), CJumpyDraw::kTimerId));  // idle: no timer
}

TEST_F(JumpyDraw, EachTickSettlesOneMoreCharacterUntilTheTextStandsStill)
{
    struct Case {
        const char* what;
        std::wstring text;
        int durationMs;
        int intervalMs;
        std::size_t shuffledStates;
    };
    const Case cases[] = {
        {"50 characters in 1000 ms: 20 ms ticks, 49 shuffled states",
         L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX", 1000, 20, 49},
        {"two characters: one shuffled state", L"ab", 1000, 500, 1},
        {"one character: the final text at the first tick", L"Z", 300, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Play(c.text, c.durationMs));
        ASSERT_TRUE(control.FontOfControl()->italic);
        const std::vector<std::wstring> states =
            RunAnimation(c.text, c.intervalMs, static_cast<int>(c.text.size()) + 5);
        ASSERT_EQ(states.size(), c.shuffledStates + 1);
        for (std::size_t i = 0; i < c.shuffledStates; ++i) {
            SCOPED_TRACE(i);
            // The prefix settled so far stands, the rest is the remaining characters swapped.
            const std::size_t settled = i == 0 ? 0 : i;
            EXPECT_EQ(states[i].substr(0, settled), c.text.substr(0, settled));
            std::wstring sortedState = states[i], sortedText = c.text;
            std::sort(sortedState.begin(), sortedState.end());
            std::sort(sortedText.begin(), sortedText.end());
            EXPECT_EQ(sortedState, sortedText);
        }
        EXPECT_EQ(states.back(), c.text);
        Tick(5000);
        EXPECT_EQ(control.ShownText(), c.text);
    }
}

TEST_F(JumpyDraw, TheShuffleRepeatsForTheSameSeed)
{
    const std::wstring text = L"The quick brown fox jumps over";
    ASSERT_TRUE(Play(text, 3000));
    const auto first = RunAnimation(text, 100, 40);
    ASSERT_TRUE(Play(text, 3000));
    EXPECT_EQ(RunAnimation(text, 100, 40), first);
    EXPECT_NE(first.front(), text);  // the first state is really shuffled
}

TEST_F(JumpyDraw, PlayingAgainRestartsTheOneTimerFromTheBeginning)
{
    const std::wstring text = L"abcdefghij";
    g_jumpyHook = host::AddGetMessageHook(CountJumpyTimers);
    ASSERT_TRUE(Play(text, 1000));
    Tick(100);
    Tick(100);
    Tick(100);
    EXPECT_EQ(control.ShownText().substr(0, 2), L"ab");
    ASSERT_TRUE(Play(text, 1000));
    EXPECT_EQ(control.ShownText(), text);
    g_jumpyTimerMessages = 0;
    Tick(100);
    EXPECT_EQ(g_jumpyTimerMessages, 1);
    EXPECT_NE(control.ShownText(), text);  // the first state of a new start: nothing settled
    EXPECT_TRUE(host::RemoveHook(g_jumpyHook));

    control.SetText(L"xyz");
    control.SetDuration(300);
    ASSERT_TRUE(control.Restart());
    EXPECT_FALSE(control.FontOfControl()->italic);
    EXPECT_EQ(RunAnimation(L"xyz", 100, 10).size(), 3u);
}

TEST_F(JumpyDraw, AnEmptyTextStartsNothing)
{
    EXPECT_FALSE(Play(L"", 1000));
    EXPECT_FALSE(host::StopTimer(control.Handle(), CJumpyDraw::kTimerId));
    EXPECT_EQ(control.GetText(), L"The quick brown fox jumps over the lazy dog. 1234567890");
    EXPECT_EQ(control.GetTextColor(), kGreen);
    control.SetText(L"");
    EXPECT_FALSE(control.Restart());
    EXPECT_FALSE(host::StopTimer(control.Handle(), CJumpyDraw::kTimerId));
    Tick(1000);
    EXPECT_EQ(control.ShownText(), L"");
}

TEST_F(JumpyDraw, PaintsTheTextOverItsShadowOnStripesInASunkenFrame)
{
    control.SetText(L"WWWWWW");
    const auto canvas = host::RenderWindow(control.Handle());
    ASSERT_TRUE(canvas);
    const host::Bitmap pixels = canvas->RenderToBitmap();
    EXPECT_EQ(pixels.ColorAt(0, 0), kBlack);     // the frame's top-left edges
    EXPECT_EQ(pixels.ColorAt(399, 59), kWhite);  // and its bottom-right ones
    EXPECT_EQ(pixels.ColorAt(10, 30), (host::Rgb{153, 51, 51}));
    EXPECT_EQ(pixels.ColorAt(390, 30), (host::Rgb{153, 51, 51}));
    int green = 0, shadow = 0;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 3; x < pixels.Width() - 3; ++x) {
            green += pixels.ColorAt(x, y) == kGreen;
            shadow += pixels.ColorAt(x, y) == kBlack && y > 3 && y < pixels.Height() - 3;
        }
    EXPECT_GT(green, 50);
    EXPECT_GT(shadow, 10);
}

}  // namespace
