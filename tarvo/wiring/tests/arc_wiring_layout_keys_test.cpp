// A click with a key held in the arc wiring's drag (modes 2 and 3), in this process against the
// wiring palette: Tab steps the bend shape and asks again, as in every mode; Shift, Control and
// Alt only ask again (Shift switching between arc and L shape only with ",EX"); the arc wire's
// update leaves the bend angle at 90.
#include "tarvo/wiring/equipment_wiring_command.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "route_drawing_fixture.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "host/ui/combo_box.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

namespace ids = wiring::view_ids;

// Hands drag messages straight to the handler instead of running the command, so mode, points and
// held keys are set by hand. ClickWith sends one accept message and BendShape reads the selection
// of the palette's combo box, which together show what a key changed.
class ArcWiringLayoutKeysTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        CopySampleFolders({"Parts/経路/配線"});
        wiring::ShowWiringPalette();
        host::PumpUntilIdle();
        palette = wiring::WiringPalette();
        ASSERT_NE(palette, nullptr);
        palette->m_pts = {host::Point3d(0, 0, 0), host::Point3d(1000, 10, 0)};
    }
    void TearDown() override
    {
        // Held keys and mode go back to neutral before the palette is reset, so no test starts
        // with another's state.
        host::SetHeldModifiers({});
        palette->m_nMode = 0;
        wiring::ResetWiringPalette();
        RouteDrawingTest::TearDown();
    }
    // The click with the keys held; the handler's result.
    host::LResult ClickWith(const host::KeyModifiers& held)
    {
        // The keys are held only around the handler call; the pointer in lParam refers to a local
        // and is valid no longer than this method runs.
        host::SetHeldModifiers(held);
        dragdata drag;
        host::Message m;
        m.id = DRAGMSG_ACCEPT;
        m.lParam = host::LParamFromPointer(&drag);
        // 7 is a value no test expects, so the -1 they check has to come from the handler.
        host::LResult result = 7;
        EXPECT_TRUE(wiring::HandleEquipmentDragMessage(*palette, m, result));
        host::SetHeldModifiers({});
        return result;
    }
    int BendShape() const
    {
        return static_cast<int>(host::Send(palette->Item(ids::kBendShape),
                                           host::msg::kComboGetCurSel));
    }

    CWiringView* palette = nullptr;
};

TEST_F(ArcWiringLayoutKeysTest, TabStepsTheBendShapeInBothArcModes)
{
    // The step from entry 0 to entry 1 needs at least two entries.
    ASSERT_GE(host::Send(palette->Item(ids::kBendShape), host::msg::kComboGetCount), 2);
    for (const int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        (void)host::Send(palette->Item(ids::kBendShape), host::msg::kComboSetCurSel, 0);
        palette->m_nMode = mode;
        EXPECT_EQ(ClickWith({.tab = true}), -1) << "asks for the point again";
        EXPECT_EQ(BendShape(), 1);
        EXPECT_EQ(palette->m_nMode, mode);
    }
}

TEST_F(ArcWiringLayoutKeysTest, ShiftControlAndAltOnlyAskAgainWithoutTheOption)
{
    const struct {
        const char* what;
        host::KeyModifiers held;
    } keys[] = {{"Shift", {.shift = true}}, {"Control", {.ctrl = true}}, {"Alt", {.alt = true}}};
    for (const int mode : {2, 3})
        for (const auto& key : keys) {
            SCOPED_TRACE(key.what);
            palette->m_nMode = mode;
            // Read before each click, so the comparison holds whichever shape is selected.
            const int shape = BendShape();
            EXPECT_EQ(ClickWith(key.held), -1);
            EXPECT_EQ(palette->m_nMode, mode);
            EXPECT_EQ(BendShape(), shape);
        }
}

TEST_F(ArcWiringLayoutKeysTest, TheArcWiresUpdateLeavesTheBendAngleAtNinety)
{
    palette->m_ids = {builder->PartAt(L"KK-A", {0, 0, 0}, {{0, 0, 0}}, 0),
                      builder->PartAt(L"KK-B", {1000, 0, 0}, {{1000, 0, 0}}, 0)};
    palette->m_pts = {host::Point3d(0, 0, 0), host::Point3d(1000, 0, 0)};
    (void)palette->Item(ids::kRowAngle).SetText(L"0.000000");
    palette->m_rows.Clear();
    CDrag engine(0);
    dragdata& drag = engine.Data();
    // Links the data back to its engine, since the rebuild receives only the data while the check
    // below asks the engine for its length.
    drag.drag = &engine;
    drag.point = host::Point3d(500, 2000, 0);
    for (const int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        palette->m_nMode = mode;
        // Set anew in each pass, or mode 3 would start from the 90 that mode 2 leaves.
        palette->m_dAngle = 45;
        (void)palette->TransferData(false);
        wiring::RebuildEquipmentPreview(*palette, drag);
        EXPECT_GT(engine.Length(), 1) << "the wire is previewed";
        // Only mode 2 sets the angle to 90; mode 3 has to leave the 45 alone.
        EXPECT_EQ(palette->m_dAngle, mode == 2 ? 90 : 45);
    }
}

}  // namespace
}  // namespace tarvo::testing
