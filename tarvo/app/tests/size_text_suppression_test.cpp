// The plug-in-wide flags of rebuilding commands: size-text suppression and the scale change.
#include "tarvo/common/size_text_suppression.h"

#include "tarvo/app/process_state.h"
#include "tarvo/common/scale_change_flags.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Checks two process-wide flags that ResetProcessState clears to 0: one is raised while a
// SizeTextSuppression object lives and gets its earlier value back at scope end, the other is set
// directly.
TEST(RebuildFlags, SuppressionHoldsForItsScopeAndNests)
{
    ResetProcessState();
    EXPECT_EQ(SizeTextSuppressFlag, 0);
    {
        const SizeTextSuppression outer;
        EXPECT_EQ(SizeTextSuppressFlag, 1);
        {
            const SizeTextSuppression inner;
            EXPECT_EQ(SizeTextSuppressFlag, 1);
        }
        EXPECT_EQ(SizeTextSuppressFlag, 1) << "the inner scope gives back what it found";
    }
    EXPECT_EQ(SizeTextSuppressFlag, 0);
    SizeTextSuppressFlag = 1;
    ResetProcessState();
    EXPECT_EQ(SizeTextSuppressFlag, 0) << "reset with the process state";
}

TEST(RebuildFlags, TheScaleChangeFlagIsTheScaleChangeCommandsOwn)
{
    ResetProcessState();
    // Set under one name and read under the other: ScaleChangeFlag has to show the value written
    // to scaleChangeRunning.
    scaleChangeRunning = 1;
    EXPECT_EQ(ScaleChangeFlag, 1);
    ResetProcessState();
    EXPECT_EQ(ScaleChangeFlag, 0);
}

}  // namespace
}  // namespace tarvo::testing
