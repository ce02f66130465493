// The process's pseudo-random numbers as the old C runtime's rand and srand give them: a seed, then
// numbers 0 to kRandomMax that repeat for the same seed. A routine that seeds "with the time" asks
// SeedRandomFromTime, which takes the fixed seed when tests or scripts set one, so a shuffle comes
// out the same run after run. Main thread only.
#pragma once

#include "host/export.h"

#include <optional>

namespace host {

inline constexpr int kRandomMax = 0x7FFF;

HOST_API void SeedRandom(unsigned seed);
// The next number of the sequence, 0 to kRandomMax.
HOST_API int NextRandom();
// Seeds with the fixed seed when one is set, else with the current time in seconds.
HOST_API void SeedRandomFromTime();
// The seed SeedRandomFromTime takes from now on; nullopt: the time again.
HOST_API void FixRandomSeed(std::optional<unsigned> seed);

}  // namespace host
