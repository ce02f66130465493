// The host clock: a virtual millisecond count, or the steady clock with the same offset rules.
#include "host/ui/clock.h"

#include "host/base/process_state.h"

#include <chrono>

namespace host {

namespace {
constexpr std::time_t kVirtualStart = 1514365200;  // 2017-12-27 09:00:00 UTC

// Seconds added to the virtual calendar time; set by SetVirtualCalendarTime.
std::atomic<std::int64_t> g_calendarShift{0};

std::time_t VirtualCalendarTime()
{
    return kVirtualStart + static_cast<std::time_t>(g_calendarShift.load()) +
           static_cast<std::time_t>(Clock::Get().NowMs() / 1000);
}

std::int64_t SteadyNowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Clock& Clock::Get()
{
    static Clock clock;
    return clock;
}

std::uint64_t Clock::NowMs() const
{
    if (m_mode == ClockMode::Virtual)
        return m_baseMs;
    const std::int64_t passed = SteadyNowMs() - m_realStartMs;
    return m_baseMs + static_cast<std::uint64_t>(passed > 0 ? passed : 0);
}

void Clock::Advance(std::uint64_t ms)
{
    m_baseMs += ms;
}

void Clock::SetMode(ClockMode mode)
{
    m_baseMs = NowMs();
    m_realStartMs = SteadyNowMs();
    m_mode = mode;
}

void AdvanceClock(std::uint64_t ms)
{
    Clock::Get().Advance(ms);
}

std::time_t WallClockTime()
{
    if (Clock::Get().Mode() == ClockMode::RealTime)
        return std::time(nullptr);
    return VirtualCalendarTime();
}

void SetVirtualCalendarTime(std::time_t at)
{
    g_calendarShift += static_cast<std::int64_t>(at - VirtualCalendarTime());
}

namespace state {
void ResetCalendarTime()
{
    g_calendarShift = 0;
}
}  // namespace state

std::uint32_t TickCount()
{
    return static_cast<std::uint32_t>(Clock::Get().NowMs());
}

}  // namespace host
