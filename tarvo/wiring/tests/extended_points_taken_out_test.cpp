// The arc wiring's hold on extended connection points: while it lives the marked points of both
// parts' blocks are erased (the parts' own connection points stay), and they are back when it
// goes, also when it goes because of an exception.
#include "tarvo/wiring/arc_wiring_command.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <memory>
#include <stdexcept>

namespace tarvo::testing {
namespace {

class ExtendedPointsTakenOutTest : public RouteDrawingTest {
protected:
    // A part with its own connection point at `at` and `extended` marked points beside it.
    host::ObjectId PartWithExtendedPoints(const host::Point3d& at, int extended)
    {
        const host::ObjectId part = builder->PartAt(L"KK-X", at, {at}, 0);
        host::ObjectId definition;
        {
            auto reference = host::OpenForRead<host::BlockReference>(part);
            EXPECT_TRUE(reference);
            definition = reference->BlockRecordId();
        }
        for (int i = 0; i < extended; ++i) {
            host::ObjectId point;
            {
                auto block = host::OpenForWrite<host::BlockRecord>(definition);
                auto mark = std::make_unique<host::PointEntity>(host::Point3d(100.0 * (i + 1), 0, 0));
                (void)mark->SetLayer(KXCONECT_LAYER);
                point = block->AppendEntity(std::move(mark)).value();
            }
            EXPECT_EQ(hostutil::WriteXDataStrings(point, L"KX_EXTEND_CPOINT", {L"1"}),
                      hostutil::XDataWrite::Written);
        }
        return part;
    }
    // The live connection-layer points of the part's block.
    static int ConnectPoints(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        int count = 0;
        for (const host::ObjectId id : block->EntityIds())
            if (auto point = host::OpenForRead<host::PointEntity>(id);
                point && !id.IsErased() && point->Layer() == KXCONECT_LAYER)
                ++count;
        return count;
    }
};

TEST_F(ExtendedPointsTakenOutTest, TheMarkedPointsAreOutWhileHeldAndBackAfterwards)
{
    const host::ObjectId twoMarked = PartWithExtendedPoints({0, 0, 0}, 2);
    const host::ObjectId plain = PartWithExtendedPoints({0, 3000, 0}, 0);
    ASSERT_EQ(ConnectPoints(twoMarked), 3);
    {
        const tarvo::wiring::ExtendedPointsTakenOut held({twoMarked, plain, host::ObjectId()});
        EXPECT_EQ(held.TakenOut().size(), 2u);
        EXPECT_EQ(ConnectPoints(twoMarked), 1) << "only the part's own point";
        EXPECT_EQ(ConnectPoints(plain), 1);
    }
    EXPECT_EQ(ConnectPoints(twoMarked), 3);
    EXPECT_EQ(ConnectPoints(plain), 1);
}

TEST_F(ExtendedPointsTakenOutTest, AnExceptionStillPutsThemBack)
{
    const host::ObjectId part = PartWithExtendedPoints({0, 0, 0}, 2);
    try {
        const tarvo::wiring::ExtendedPointsTakenOut held({part});
        ASSERT_EQ(ConnectPoints(part), 1);
        throw std::runtime_error("drag failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ConnectPoints(part), 3);
}

}  // namespace
}  // namespace tarvo::testing
