// The worker thread on which part definitions are read: its own stack of the given size, started
// by the first read and kept for the next ones; the caller waits without pumping messages.
#pragma once

#include <cstddef>
#include <functional>

namespace kx3d {

// The stack the part-definition reads run on.
inline constexpr std::size_t kPartReaderStackBytes = 1'000'000;

// Runs work on the reader thread with that stack (started now when none runs, or when the one
// that runs has another stack) and waits for its end; false (work not run) when the thread cannot
// be started. Main thread only.
bool RunOnReaderThread(const std::function<void()>& work,
                       std::size_t stackBytes = kPartReaderStackBytes);

// Ends the reader thread when one runs (the add-in's unload, before the XML library goes, and its
// process-state reset); the next read starts another.
void StopReaderThread();

}  // namespace kx3d
