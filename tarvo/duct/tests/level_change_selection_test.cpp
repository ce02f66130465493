// The level-change selection of the duct drag and the fitting arguments made from it.
#include "tarvo/duct/core/level_change_selection.h"

#include "tarvo/app/process_state.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

namespace {

// The selection is process state, written through one function and read through several, so each
// case sets it before it reads.
class LevelChangeSelectionTest : public tarvo::testing::TarvoTest {};

// In these rows the first argument is the selection less 1 and the 90-degree one the selection
// less 3, so selection 2 gives 1 and -1. With selection 0 both are left unwritten. The second is
// always written: 0 for direction 2, otherwise 1.
TEST_F(LevelChangeSelectionTest, FittingArgumentsFollowTheSelection)
{
    struct Case {
        const char* what;
        int selection, direction;
        int first45, second45, arg90;  // -7: the caller's value kept
    };
    const Case cases[] = {
        {"none: the caller's values stay, second from the direction", 0, 0, -7, 1, -7},
        {"none with direction 2", 0, 2, -7, 0, -7},
        {"rise at 45, the fall", 1, 2, 0, 0, -2},
        {"drop at 45, the fall", 2, 2, 1, 0, -1},
        {"drop at 45, to the port", 2, 1, 1, 1, -1},
        {"first 90-degree change", 3, 1, 2, 1, 0},
        {"second 90-degree change", 4, 0, 3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DuctCore_SetLevelChangeState(c.selection, c.direction, 12);
        int direction = -1, selection = -1;
        DuctCore_GetLevelChangeState(direction, selection);
        EXPECT_EQ(direction, c.direction);
        EXPECT_EQ(selection, c.selection);
        // Nothing in the table yields -7, so finding it afterwards means the function did not
        // touch the argument.
        int first = -7, second = -7, arg = -7;
        EXPECT_EQ(DuctCore_Get45FittingArgs(first, second), 0);
        EXPECT_EQ(first, c.first45);
        EXPECT_EQ(second, c.second45);
        EXPECT_EQ(DuctCore_Get90FittingArg(arg), 0);
        EXPECT_EQ(arg, c.arg90);
    }
}

// The palette's two-step offset: its first elbow leaves the level, its second returns to it, so a
// rise draws the pair of views a rise to equipment draws (first 5, second 6) and a drop the
// reverse; a set selection goes first.
TEST_F(LevelChangeSelectionTest, ATwoStepOffsetGivesEachElbowItsLeg)
{
    struct Case {
        const char* what;
        int riseMode, riseActive, selection, direction;
        int first45, second45;
    };
    // While an offset is active, the mode gives the first argument (1 gives 0, 2 gives 1) and the
    // step gives the second (2 gives 0, 1 gives 1). In the last row the mode alone would give 0
    // and 0; selection 2 with direction 1 overrides it with 1 and 1.
    const Case cases[] = {
        {"rise, first step", 1, 2, 0, 0, 0, 0},
        {"rise, second step", 1, 1, 0, 0, 0, 1},
        {"drop, first step", 2, 2, 0, 0, 1, 0},
        {"drop, second step", 2, 1, 0, 0, 1, 1},
        {"offset ended", 1, 0, 0, 0, -7, 1},
        {"a 90-degree mode is no offset", 3, 2, 0, 0, -7, 1},
        {"a set selection goes first", 1, 2, 2, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both route fields are written in each pass because the route is shared and keeps the
        // previous row's values.
        auto& route = tarvo::duct::DuctEngine().route;
        route.RiseMode = c.riseMode;
        route.RiseActive = c.riseActive;
        DuctCore_SetLevelChangeState(c.selection, c.direction, 12);
        int first = -7, second = -7;
        EXPECT_EQ(DuctCore_Get45FittingArgs(first, second), 0);
        EXPECT_EQ(first, c.first45);
        EXPECT_EQ(second, c.second45);
    }
}

TEST_F(LevelChangeSelectionTest, ClearingEndsTheStepButKeepsThePreviewKind)
{
    DuctCore_SetLevelChangeState(2, 2, 13);
    EXPECT_EQ(DuctCore_GetLevelChangePreviewKind(), 13);
    // Clearing zeroes direction and selection only. Code that reads the preview kind afterwards
    // still gets the last one set, until the process state is reset.
    DuctCore_ClearLevelChangeState();
    int direction = -1, selection = -1;
    DuctCore_GetLevelChangeState(direction, selection);
    EXPECT_EQ(direction, 0);
    EXPECT_EQ(selection, 0);
    EXPECT_EQ(DuctCore_GetLevelChangePreviewKind(), 13);
    tarvo::ResetProcessState();
    EXPECT_EQ(DuctCore_GetLevelChangePreviewKind(), 0) << "reset with the process state";
}

}  // namespace
