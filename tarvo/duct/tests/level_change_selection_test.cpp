// The level-change selection of the duct drag and the fitting arguments made from it.
#include "tarvo/duct/core/level_change_selection.h"

#include "tarvo/app/process_state.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include <gtest/gtest.h>

namespace {

class LevelChangeSelectionTest : public tarvo::testing::TarvoTest {};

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
        int first = -7, second = -7, arg = -7;
        EXPECT_EQ(DuctCore_Get45FittingArgs(first, second), 0);
        EXPECT_EQ(first, c.first45);
        EXPECT_EQ(second, c.second45);
        EXPECT_EQ(DuctCore_Get90FittingArg(arg), 0);
        EXPECT_EQ(arg, c.arg90);
    }
}

TEST_F(LevelChangeSelectionTest, ClearingEndsTheStepButKeepsThePreviewKind)
{
    DuctCore_SetLevelChangeState(2, 2, 13);
    EXPECT_EQ(DuctCore_GetLevelChangePreviewKind(), 13);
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
