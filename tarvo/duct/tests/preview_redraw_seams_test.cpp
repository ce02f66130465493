// The recorded preview redraws: their answers and what they record.
#include "tarvo/duct/drag/preview_redraw_seams.h"

#include "drag_update_fixture.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/palette/duct_palette_state.h"

#include "host/db/entities/block_reference.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using host::Point3d;

class PreviewRedrawRecorder : public DragUpdateTest {};

TEST_F(PreviewRedrawRecorder, RecordsEveryCallWithThePieceIndexAndAnswersByEntity)
{
    Preview(6);
    host::Entity* reducer = drag->At(2);
    ASSERT_NE(host::Cast<host::BlockReference>(reducer), nullptr);
    host::Line notABlock({0, 0, 0}, {1, 0, 0});
    duct::DuctEngine().ductParaSlot = 2;
    Point3d o1, o2;
    const DuctHopperBend bend{1, 98.48, 17.36, 10.0};
    EXPECT_EQ(DuctCore_RedrawHopperBlock(reducer, {1, 0, 0}, {1, 2, 0}, {3, 4, 0}, 30.0, o1, o2, 1,
                                         7, 2, 3, bend),
              0);
    EXPECT_TRUE(NearPoint(o1, {3, 4, 0}));
    duct::DuctEngine().ductParaSlot = 4;
    EXPECT_EQ(DuctCore_RedrawSModelBlock(&notABlock, {0, 1, 0}, {5, 6, 0}, 45.0, 0, 0), -1);
    EXPECT_EQ(DuctCore_RedrawRouteJointBlock(nullptr, {0, 1, 0}, {5, 6, 0}, 45.0, 0, 0), -1);

    const std::vector<duct::RecordedRedraw>& calls = duct::RecordedRedraws();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].routine, "RedrawHopperBlock");
    EXPECT_EQ(calls[0].entity, reducer);
    EXPECT_EQ(calls[0].pieceIndex, 2);
    ASSERT_EQ(calls[0].points.size(), 2u);
    EXPECT_TRUE(NearPoint(calls[0].points[1], {3, 4, 0}));
    EXPECT_EQ(calls[0].values, (std::vector<double>{30.0, 98.48, 17.36, 10.0}));
    EXPECT_EQ(calls[0].flags, (std::vector<int>{1, 0, 0, 1, 7, 2, 3, 1}));
    EXPECT_EQ(calls[1].routine, "RedrawSModelBlock");
    EXPECT_EQ(calls[1].pieceIndex, 4);
    EXPECT_EQ(Calls("RedrawRouteJointBlock").size(), 1u);
    ExpectPreviewKept();

    tarvo::ResetProcessState();
    EXPECT_TRUE(duct::RecordedRedraws().empty());
}

}  // namespace
}  // namespace tarvo::testing
