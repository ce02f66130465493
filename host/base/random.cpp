// The random sequence: the old runtime's linear congruential generator, so that a seed gives the
// numbers the documented routines were written against.
#include "host/base/random.h"

#include "host/base/process_state.h"

#include <ctime>

namespace host {

namespace {

struct RandomState {
    unsigned value = 1;  // the runtime's sequence before any seed
    std::optional<unsigned> fixedSeed;
};

// Main thread only.
RandomState& Random()
{
    static RandomState state;
    return state;
}

}  // namespace

void SeedRandom(unsigned seed)
{
    Random().value = seed;
}

int NextRandom()
{
    RandomState& state = Random();
    state.value = state.value * 214013u + 2531011u;
    return static_cast<int>((state.value >> 16) & static_cast<unsigned>(kRandomMax));
}

void SeedRandomFromTime()
{
    const RandomState& state = Random();
    SeedRandom(state.fixedSeed ? *state.fixedSeed : static_cast<unsigned>(std::time(nullptr)));
}

void FixRandomSeed(std::optional<unsigned> seed)
{
    Random().fixedSeed = seed;
}

namespace state {
void ResetRandom()
{
    Random() = RandomState{};
}
}  // namespace state

}  // namespace host
