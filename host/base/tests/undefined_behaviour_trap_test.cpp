// In the sanitizer build an undefined-behaviour check that traps still stops the program with a
// report that names where it stopped, as the checks that report through the runtime do.
#include <gtest/gtest.h>

#include <climits>

namespace {

int SumPastTheLargestInt(int extra)
{
    volatile int largest = INT_MAX;
    return largest + extra;
}

TEST(UndefinedBehaviourTrap, AnOverflowStopsTheProgramWithAReportNamingTheFunction)
{
#if defined(KX_ADDRESS_SANITIZER) && defined(__clang__)
    EXPECT_DEATH(
        {
            volatile int sum = SumPastTheLargestInt(1);
            (void)sum;
        },
        "AddressSanitizer: ILL.*\n(.*\n)*.*SumPastTheLargestInt");
#else
    GTEST_SKIP() << "the undefined-behaviour checks trap in clang's sanitizer build only";
#endif
}

TEST(UndefinedBehaviourTrap, ASumInRangeRunsOn)
{
    EXPECT_EQ(SumPastTheLargestInt(-1), INT_MAX - 1);
}

}  // namespace
