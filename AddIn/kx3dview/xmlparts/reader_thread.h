// The worker thread on which part definitions are read: its own stack of the given size, started
// and joined by the caller, which waits without pumping messages.
#pragma once

#include <cstddef>
#include <functional>

namespace kx3d {

// The stack the part-definition reads run on.
inline constexpr std::size_t kPartReaderStackBytes = 1'000'000;

// Runs work on a new thread with that stack and waits for its end; false (work not run) when the
// thread cannot be started.
bool RunOnReaderThread(const std::function<void()>& work,
                       std::size_t stackBytes = kPartReaderStackBytes);

}  // namespace kx3d
