// Runs what commands left queued until the host is idle, as the command loop would between user
// inputs; a chain that keeps queuing itself fails the test.
#pragma once

#include "host/base/text.h"
#include "host/editor/command_loop.h"

#include <gtest/gtest.h>

namespace tarvo::testing {

inline void RunQueuedCommandsUntilIdle()
{
    for (int i = 0; i < 200; ++i) {
        const host::PromptStep step = host::StepCommandPrompt();
        if (step.idle)
            return;
        if (!step.problem.empty())
            ADD_FAILURE() << "prompt problem: " << host::ToUtf8(step.problem);
    }
    ADD_FAILURE() << "the command chain does not end";
}

}  // namespace tarvo::testing
