// The duct palette's drag access answers the state of the route being drawn: a 45-degree rise or
// drop the palette's buttons started, whether the route began at a point of its own, and the
// system drawing's height 0; its riser style is read and set, its connect shape read.
#include "duct_palette_window_fixture.h"

#include "hostutil/drag/drag.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/palette/duct_drag_access.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {
namespace {

// Both globals the tests write, the system drawing switch and the engine's route state, are put
// back before the base class tears down, so no case leaks into the next test.
class DuctDragAccessTest : public DuctPaletteWindowTest {
protected:
    void TearDown() override
    {
        Settings().keitouMode = false;
        duct::ResetDuctEngineState();
        DuctPaletteWindowTest::TearDown();
    }
};

TEST_F(DuctDragAccessTest, TheRouteStateIsTheRunningDrags)
{
    // The palette is handed over for good; the raw pointer returned is only borrowed to set its
    // members.
    CDuctView* palette = duct::SetDuctPalette(std::make_unique<CDuctView>(nullptr, false));
    ASSERT_NE(palette, nullptr);
    const auto access = duct::MakeDuctDragAccess();
    CDrag drag;
    // The id only has to be non-null. It marks the route as begun on a part, and no drawing holds
    // such an object here.
    const host::ObjectId part = host::ObjectId::Make(1, 42);
    // Rise mode counts only while a drag runs: mode 1 gives state 1 with a drag and 0 without.
    // Modes 1 and 2 answer as themselves, while 3 answers 0. The height answer follows the system
    // switch alone, drag or no drag.
    const struct {
        const char* name;
        bool dragging;
        int riseMode;  // the palette's: 1 "45°UP", 2 "45°DOWN", 3 and 4 other offsets
        bool onPart;
        bool system;
        int state;
        bool cursor, zero;
    } cases[] = {
        {"a level route begun at a point", true, 0, false, false, 0, true, false},
        {"rising after 45°UP", true, 1, true, false, 1, false, false},
        {"dropping after 45°DOWN", true, 2, true, false, 2, false, false},
        {"another offset is no 45-degree piece", true, 3, false, false, 0, true, false},
        {"a system drawing", true, 0, false, true, 0, true, true},
        {"no route drawn", false, 1, false, true, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        palette->m_pDrag = c.dragging ? &drag : nullptr;
        palette->m_nLevelChange = c.riseMode;
        duct::DuctEngine().route.StartObject = c.onPart ? part : host::ObjectId{};
        Settings().keitouMode = c.system;
        EXPECT_EQ(access->DrawingState(), c.state);
        EXPECT_EQ(access->CursorStart(), c.cursor);
        EXPECT_EQ(access->ZeroHeight(), c.zero);
    }
    // The drag is a local of this test, so the palette must not keep its address past the end.
    palette->m_pDrag = nullptr;
}

TEST_F(DuctDragAccessTest, TheRiserStyleAndConnectShapeAreThePalettes)
{
    CDuctView* palette = duct::SetDuctPalette(std::make_unique<CDuctView>(nullptr, false));
    ASSERT_NE(palette, nullptr);
    const auto access = duct::MakeDuctDragAccess();
    palette->m_nRiserStyle = 2;
    palette->m_strConnectShape = L"Shape2";
    EXPECT_EQ(access->RiserStyle(), 2);
    EXPECT_EQ(access->ConnectShapeText(), L"Shape2");
    EXPECT_TRUE(access->SetRiserStyle(4));
    EXPECT_EQ(palette->m_nRiserStyle, 4);
}

TEST_F(DuctDragAccessTest, WithoutAPaletteNothingIsDrawn)
{
    const auto access = duct::MakeDuctDragAccess();
    // A null start object reads as a cursor start while a route is drawn, so the false below comes
    // from the missing palette and not from a leftover part.
    duct::DuctEngine().route.StartObject = {};
    EXPECT_EQ(access->DrawingState(), 0);
    EXPECT_FALSE(access->CursorStart());
    EXPECT_FALSE(access->RiserStyle());
    EXPECT_FALSE(access->SetRiserStyle(1));
}

}  // namespace
}  // namespace tarvo::testing
