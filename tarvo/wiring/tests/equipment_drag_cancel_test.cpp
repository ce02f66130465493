// Escape during the standard-equipment drag, in this process against the wiring palette: the
// rows collected for the preview are forgotten, so the next drag collects them again; outside
// the equipment modes the palette leaves the message and the rows alone.
#include "tarvo/wiring/equipment_wiring_command.h"

#include "hostutil/drag/drag_data.h"
#include "route_drawing_fixture.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_view.h"

#include "host/ui/message.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tarvo::testing {
namespace {

class EquipmentDragCancelTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        CopySampleFolders({"Parts/経路/配線"});
        wiring::ShowWiringPalette();
        host::PumpUntilIdle();
        palette = wiring::WiringPalette();
        ASSERT_NE(palette, nullptr);
    }
    void TearDown() override
    {
        wiring::ResetWiringPalette();
        RouteDrawingTest::TearDown();
    }
    // Three equipment in a row along x collected as the preview does.
    void CollectRow()
    {
        const std::vector<std::optional<host::Point3d>> points{
            host::Point3d(0, 0, 0), host::Point3d(1000, 0, 0), host::Point3d(2000, 0, 0)};
        ASSERT_TRUE(palette->m_rows.Update(0, points, {}));
        ASSERT_FALSE(palette->m_rows.Rows().empty());
        ASSERT_FALSE(palette->m_rows.Update(0, points, {})) << "same direction: kept";
    }
    bool Send(host::MessageId id, host::LResult& result)
    {
        dragdata drag;
        host::Message m;
        m.id = id;
        m.lParam = host::LParamFromPointer(&drag);
        return wiring::HandleEquipmentDragMessage(*palette, m, result);
    }

    CWiringView* palette = nullptr;
};

TEST_F(EquipmentDragCancelTest, EscapeEmptiesTheRowsSoTheNextDragCollectsThemAgain)
{
    palette->m_nMode = 1;
    ASSERT_NO_FATAL_FAILURE(CollectRow());
    const int collections = palette->m_rows.Collections();
    host::LResult result = 7;
    EXPECT_TRUE(Send(DRAGMSG_CANCEL, result));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(palette->m_rows.Rows().empty());
    const std::vector<std::optional<host::Point3d>> points{host::Point3d(0, 0, 0),
                                                           host::Point3d(1000, 0, 0)};
    EXPECT_TRUE(palette->m_rows.Update(0, points, {})) << "the same direction is collected again";
    EXPECT_EQ(palette->m_rows.Collections(), collections + 1);
    palette->m_nMode = 0;
}

TEST_F(EquipmentDragCancelTest, OutsideTheEquipmentModesEscapeIsLeftToOthers)
{
    for (const int mode : {0, 4}) {
        SCOPED_TRACE(mode);
        palette->m_nMode = mode;
        palette->m_rows.Clear();
        ASSERT_NO_FATAL_FAILURE(CollectRow());
        host::LResult result = 7;
        EXPECT_FALSE(Send(DRAGMSG_CANCEL, result));
        EXPECT_EQ(result, 7);
        EXPECT_FALSE(palette->m_rows.Rows().empty());
    }
    palette->m_nMode = 0;
}

}  // namespace
}  // namespace tarvo::testing
