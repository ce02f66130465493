#include "host/base/random.h"

#include "host/base/process_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace host::test {
namespace {

std::vector<int> Draw(int count)
{
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i)
        numbers.push_back(NextRandom());
    return numbers;
}

TEST(Random, GivesTheOldRuntimesSequenceForASeed)
{
    ResetProcessState();
    // The first numbers the runtime's rand gives without a seed (seed 1).
    EXPECT_EQ(Draw(5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
    SeedRandom(1);
    EXPECT_EQ(Draw(2), (std::vector<int>{41, 18467}));
    SeedRandom(12345);
    const std::vector<int> numbers = Draw(200);
    for (int n : numbers) {
        EXPECT_GE(n, 0);
        EXPECT_LE(n, kRandomMax);
    }
    EXPECT_NE(numbers, Draw(200));
}

TEST(Random, AFixedSeedMakesTheTimeSeedRepeatUntilReset)
{
    ResetProcessState();
    FixRandomSeed(7);
    SeedRandomFromTime();
    const std::vector<int> first = Draw(10);
    SeedRandomFromTime();
    EXPECT_EQ(Draw(10), first);
    SeedRandom(7);
    EXPECT_EQ(Draw(10), first);  // the fixed seed is the seed itself

    ResetProcessState();  // the time again, and the sequence as at start
    EXPECT_EQ(Draw(1), (std::vector<int>{41}));
    FixRandomSeed(std::nullopt);
    SeedRandomFromTime();
    EXPECT_NE(Draw(10), first);
}

}  // namespace
}  // namespace host::test
