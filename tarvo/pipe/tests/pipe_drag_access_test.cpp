// The pipe palette's drag access answers the state of the route being drawn: the slope the
// route goes on along, whether it began at a point of its own, and the system drawing's height 0;
// its riser style (where the route joins a riser) is read and set.
#include "tarvo/pipe/tests/pipe_palette_fixture.h"

#include "hostutil/drag/drag.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/palette/pipe_drag_access.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

class PipeDragAccessTest : public PipePaletteTest {
protected:
    void TearDown() override
    {
        Settings().keitouMode = false;
        ResetPipeDragState();
        PipePaletteTest::TearDown();
    }
};

TEST_F(PipeDragAccessTest, TheRouteStateIsTheRunningDrags)
{
    CPipeView& palette = OpenPalette();
    const auto access = pipe::MakePipeDragAccess();
    CDrag drag;
    const host::ObjectId part = host::ObjectId::Make(1, 42);
    const struct {
        const char* name;
        bool dragging;
        int slope;
        bool onPart;
        bool system;
        int state;
        bool cursor, zero;
    } cases[] = {
        {"a level route begun at a point", true, 0, false, false, 0, true, false},
        {"rising on from a 45-degree piece", true, 1, true, false, 1, false, false},
        {"dropping on from one", true, 2, true, false, 2, false, false},
        {"a system drawing", true, 0, false, true, 0, true, true},
        {"no route drawn", false, 1, false, true, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        palette.m_pDrag = c.dragging ? &drag : nullptr;
        palette.m_nSlopeDirection = c.slope;
        PipeDrag().m_startPartID = c.onPart ? part : host::ObjectId{};
        Settings().keitouMode = c.system;
        EXPECT_EQ(access->DrawingState(), c.state);
        EXPECT_EQ(access->CursorStart(), c.cursor);
        EXPECT_EQ(access->ZeroHeight(), c.zero);
    }
    palette.m_pDrag = nullptr;
}

TEST_F(PipeDragAccessTest, TheRiserStyleIsWhereThePaletteJoinsARiser)
{
    CPipeView& palette = OpenPalette();
    const auto access = pipe::MakePipeDragAccess();
    palette.m_nRiserConnection = 1;
    EXPECT_EQ(access->RiserStyle(), 1);
    EXPECT_TRUE(access->SetRiserStyle(2));
    EXPECT_EQ(palette.m_nRiserConnection, 2);
}

TEST_F(PipeDragAccessTest, WithoutAPaletteNothingIsDrawn)
{
    const auto access = pipe::MakePipeDragAccess();
    PipeDrag().m_startPartID = {};
    EXPECT_EQ(access->DrawingState(), 0);
    EXPECT_FALSE(access->CursorStart());
    EXPECT_FALSE(access->RiserStyle());
    EXPECT_FALSE(access->SetRiserStyle(1));
}

}  // namespace
}  // namespace tarvo::testing
