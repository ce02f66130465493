// The host clock.
#include <gtest/gtest.h>

#include "host/ui/clock.h"
#include "host/base/process_state.h"

namespace host {
namespace {

TEST(Clock, VirtualTimeMovesOnlyWhenAdvanced)
{
    Clock& clock = Clock::Get();
    ASSERT_EQ(clock.Mode(), ClockMode::Virtual);
    // The clock is shared by the whole process and may already have moved, so the checks compare
    // with a first reading instead of zero.
    const std::uint64_t start = clock.NowMs();
    EXPECT_EQ(clock.NowMs(), start);
    AdvanceClock(1500);
    EXPECT_EQ(clock.NowMs(), start + 1500);
    // TickCount is the same time cut to 32 bits; the cast wraps the expected value in the same
    // way.
    EXPECT_EQ(TickCount(), static_cast<std::uint32_t>(start + 1500));
}

TEST(Clock, SwitchingModesKeepsTheTimeGoing)
{
    Clock& clock = Clock::Get();
    const std::uint64_t before = clock.NowMs();
    clock.SetMode(ClockMode::RealTime);
    // Real time may pass between two readings, so only a lower bound can be checked in this mode.
    EXPECT_GE(clock.NowMs(), before);
    clock.Advance(10'000);
    EXPECT_GE(clock.NowMs(), before + 10'000) << "advances count in real time too";
    // Back to virtual time, which other tests here require at their start. The time reached is
    // kept and then stands still.
    clock.SetMode(ClockMode::Virtual);
    const std::uint64_t frozen = clock.NowMs();
    EXPECT_GE(frozen, before + 10'000);
    EXPECT_EQ(clock.NowMs(), frozen);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST(WallClockTime, StartsAtTheFixedDayAndFollowsTheVirtualClock)
{
    ASSERT_EQ(Clock::Get().Mode(), ClockMode::Virtual);
    const std::time_t before = WallClockTime();
    EXPECT_GE(before, std::time_t{1514365200});
    AdvanceClock(5000);
    // The wall clock counts whole seconds, so 5000 ms add exactly 5, whatever part of a second had
    // passed before.
    EXPECT_EQ(WallClockTime(), before + 5);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST(WallClockTime, ASetCalendarTimeMovesOnWithTheClockUntilTheProcessReset)
{
    const std::uint64_t ticksBefore = Clock::Get().NowMs();
    const std::time_t chosen = 1700000000;
    SetVirtualCalendarTime(chosen);
    EXPECT_EQ(WallClockTime(), chosen);
    EXPECT_EQ(Clock::Get().NowMs(), ticksBefore) << "setting the day runs no timers";
    AdvanceClock(3000);
    EXPECT_EQ(WallClockTime(), chosen + 3);

    ResetProcessState();
    const std::time_t fixedStart = 1514365200;
    // The chosen day is gone and the fixed start counts again. The division drops part seconds:
    // 3500 ms would give the start plus 3.
    EXPECT_EQ(WallClockTime(), fixedStart + static_cast<std::time_t>(Clock::Get().NowMs() / 1000));
}

}  // namespace
}  // namespace host
