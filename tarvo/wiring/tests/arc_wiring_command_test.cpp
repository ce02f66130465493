// KX_WIRE_ARCDRAW in this process against the wiring palette, its picks and the drag's Escape
// from the input queue: afterwards the bend angle (edit 270) shows its former value again, the
// picked part's extended connection points are back in its block and the bend controls are
// enabled again; a cancelled pick leaves all of it as it was too.
#include "tarvo/wiring/arc_wiring_command.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "route_drawing_fixture.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <memory>
#include <variant>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ids = wiring::view_ids;

// Runs the real command on two parts 1000 apart, the first with two extra connection points in its
// block, and feeds it picks and Escape through the input queue. SetUp builds the palette and the
// parts, Queue fills the input, and the test body compares palette and block with their state
// before the command.
class ArcWiringCommandTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        CopySampleFolders({"Parts/経路/配線"});
        wiring::ShowWiringPalette();
        host::PumpUntilIdle();
        palette = wiring::WiringPalette();
        ASSERT_NE(palette, nullptr);
        first = builder->PartAt(L"KK-A", {0, 0, 0}, {{0, 0, 0}}, 0);
        second = builder->PartAt(L"KK-B", {1000, 0, 0}, {{1000, 0, 0}}, 0);
        // Two extended connection points in the first part's block.
        host::ObjectId definition = host::OpenForRead<host::BlockReference>(first)->BlockRecordId();
        for (const double x : {100.0, 200.0}) {
            host::ObjectId point;
            {
                // The inner scope ends the write access to the block before the point's extended
                // data is written through its id.
                auto block = host::OpenForWrite<host::BlockRecord>(definition);
                auto mark = std::make_unique<host::PointEntity>(host::Point3d(x, 0, 0));
                (void)mark->SetLayer(KXCONECT_LAYER);
                point = block->AppendEntity(std::move(mark)).value();
            }
            ASSERT_EQ(hostutil::WriteXDataStrings(point, L"KX_EXTEND_CPOINT", {L"1"}),
                      hostutil::XDataWrite::Written);
        }
    }
    void TearDown() override
    {
        // Input left over by a failed case must not reach the next test.
        host::InputQueue::Get().Clear();
        wiring::ResetWiringPalette();
        RouteDrawingTest::TearDown();
    }
    using Input = std::variant<host::PickByHandle, host::EscapeKey>;
    static void Queue(const std::vector<Input>& inputs)
    {
        // Starts from an empty queue, so inputs a previous case left untaken cannot shift this
        // one's; the generic lambda passes each alternative to Push under its own type.
        host::InputQueue::Get().Clear();
        for (const Input& input : inputs)
            std::visit([](const auto& event) { host::InputQueue::Get().Push(event); }, input);
    }
    static std::wstring Handle(host::ObjectId id) { return id.GetHandle().ToText(); }
    int ConnectPointsOfFirst() const
    {
        auto reference = host::OpenForRead<host::BlockReference>(first);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        int count = 0;
        // Opening as a point yields null for other entities, which skips them; of the points,
        // those live and on the connection layer count, so one taken out or erased lowers the
        // number.
        for (const host::ObjectId id : block->EntityIds())
            if (auto point = host::OpenForRead<host::PointEntity>(id);
                point && !id.IsErased() && point->Layer() == KXCONECT_LAYER)
                ++count;
        return count;
    }

    CWiringView* palette = nullptr;
    host::ObjectId first, second;
};

TEST_F(ArcWiringCommandTest, AfterTheDragTheAngleTheExtendedPointsAndTheControlsAreBack)
{
    // The first case reaches the drag with both parts picked; the second stops at the second pick,
    // when only the first part is known.
    const struct {
        const char* what;
        std::vector<Input> inputs;
    } cases[] = {
        {"Esc in the drag", {host::PickByHandle{{Handle(first)}},
                             host::PickByHandle{{Handle(second)}}, host::EscapeKey{}}},
        {"Esc at the pick", {host::PickByHandle{{Handle(first)}}, host::EscapeKey{}}},
    };
    for (const auto& c : cases) {
        // 45 differs from the 90 an arc wire's drag uses, so an angle left unrestored would show.
        palette->m_dAngle = 45;
        (void)palette->TransferData(false);
        // Three is the part's own point plus the two from SetUp; in the second case this also
        // shows that the first put them back.
        ASSERT_EQ(ConnectPointsOfFirst(), 3);
        Queue(c.inputs);
        wiring::ArcWiringCommand();
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << c.what << ": every input was taken";
        EXPECT_EQ(palette->m_dAngle, 45) << c.what;
        // Compared as a number, so the edit's decimals do not matter.
        EXPECT_EQ(host::WtoF(palette->Item(ids::kAngle).Text()), 45) << c.what;
        EXPECT_EQ(ConnectPointsOfFirst(), 3) << c.what;
        for (const int control : {ids::kBendSize, ids::kRadius, ids::kBendShape, ids::kAngle,
                                  ids::kOffset})
            EXPECT_TRUE(palette->Item(control).IsEnabled()) << c.what << " " << control;
        EXPECT_TRUE(palette->m_ids.empty()) << c.what;
        EXPECT_EQ(palette->m_nMode, 0) << c.what;
    }
}

}  // namespace
}  // namespace tarvo::testing
