// The host's one clock, shared by every UI thread. Timers, message times and tick counts all read it. Tests and scripts run
// on the virtual clock, which moves only when told to, so every run is repeatable; hostcad can
// switch it to real time.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>

#include "host/export.h"

namespace host {

enum class ClockMode { Virtual, RealTime };

class HOST_API Clock {
public:
    static Clock& Get();

    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // Milliseconds since the host started (virtual: since the start, counting only Advance).
    std::uint64_t NowMs() const;
    // Moves the clock forward; in real time the offset adds to the time that passed.
    void Advance(std::uint64_t ms);
    // Switches the mode; NowMs carries on from where it was, without a jump.
    void SetMode(ClockMode mode);
    ClockMode Mode() const { return m_mode.load(); }

private:
    Clock() = default;
    // Atomic, as a UI thread of its own reads and moves it too (ui_thread.h); the mode is set
    // before such threads start.
    std::atomic<ClockMode> m_mode{ClockMode::Virtual};
    std::atomic<std::uint64_t> m_baseMs{0};  // NowMs when the mode was last set, plus advances since
    std::atomic<std::int64_t> m_realStartMs{0};  // the steady clock's reading when the mode was last set
};

// Clock::Get().Advance(ms): due timers then fire under the pump.
HOST_API void AdvanceClock(std::uint64_t ms);
// The calendar time of the clock: on the virtual clock a fixed start (2017-12-27 09:00:00 UTC)
// plus the virtual time that passed, so logs stamped with it repeat from run to run; in real
// time the system's calendar time.
HOST_API std::time_t WallClockTime();
// Makes the virtual clock's calendar time read `at` from now on (moving on with the virtual
// time, as before), so that a test can stamp a log at a chosen day and hour without running the
// clock's timers. No effect on the real-time clock. The host's process reset takes it back to the
// fixed start.
HOST_API void SetVirtualCalendarTime(std::time_t at);
// The clock in milliseconds, wrapped to 32 bits like the platform's tick count.
HOST_API std::uint32_t TickCount();

}  // namespace host
