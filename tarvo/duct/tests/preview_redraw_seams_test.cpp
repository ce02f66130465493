// The drag's preview redraws: the recorded ones' answers and records, and the reducer drawn in
// place from the drag's values.
#include "tarvo/duct/drag/preview_redraw_seams.h"

#include "drag_update_fixture.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/palette/duct_palette_state.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using host::Point3d;

class PreviewRedrawRecorder : public DragUpdateTest {};

TEST_F(PreviewRedrawRecorder, RecordsEveryCallWithThePieceIndexAndAnswersByEntity)
{
    Preview(6);
    host::Entity* tee = drag->At(2);
    ASSERT_NE(host::Cast<host::BlockReference>(tee), nullptr);
    host::Line notABlock({0, 0, 0}, {1, 0, 0});
    duct::DuctEngine().ductParaSlot = 2;
    EXPECT_EQ(DuctCore_RedrawRiseElbowBlock(tee, {1, 0, 0}, {3, 4, 0}, 30.0, 0, 1, 1, 7), 0);
    duct::DuctEngine().ductParaSlot = 4;
    EXPECT_EQ(DuctCore_RedrawRiseElbowBlock(&notABlock, {0, 1, 0}, {5, 6, 0}, 45.0, 1, 0, 0, 0),
              -1);
    EXPECT_EQ(DuctCore_RedrawRiseElbowBlock(nullptr, {0, 1, 0}, {5, 6, 0}, 45.0, 0, 1, 0, 0), -1);

    const std::vector<duct::RecordedRedraw>& calls = duct::RecordedRedraws();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].routine, "RedrawRiseElbowBlock");
    EXPECT_EQ(calls[0].entity, tee);
    EXPECT_EQ(calls[0].pieceIndex, 2);
    ASSERT_EQ(calls[0].points.size(), 1u);
    EXPECT_TRUE(NearPoint(calls[0].points[0], {3, 4, 0}));
    EXPECT_EQ(calls[0].values, (std::vector<double>{30.0}));
    EXPECT_EQ(calls[0].flags, (std::vector<int>{1, 0, 0, 0, 1, 1, 7}));
    EXPECT_EQ(calls[1].pieceIndex, 4);
    EXPECT_EQ(Calls("RedrawRiseElbowBlock").size(), 3u);
    ExpectPreviewKept();

    tarvo::ResetProcessState();
    EXPECT_TRUE(duct::RecordedRedraws().empty());
}

TEST_F(PreviewRedrawRecorder, FittingsAtARiserAreMovedToTheDragsPointAndRedrawnThere)
{
    using Redraw = int (*)(host::Entity*, const Point3d&);
    struct Case {
        const char* what;
        Redraw redraw;
        const wchar_t* program;
    } const cases[] = {
        {"route tee",
         [](host::Entity* e, const Point3d& at) {
             return DuctCore_RedrawRouteTeeBlock(e, {1, 0, 0}, at, 30.0, 90.0, 1, 0, 0);
         },
         L"単線PG:SDCheese"},
        {"incline elbow",
         [](host::Entity* e, const Point3d& at) {
             return DuctCore_RedrawInclineElbowBlock(e, {1, 0, 0}, at, 30.0, 0, 0, 0);
         },
         L"単線PG:SDElbow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preview(6);
        host::Entity* piece = drag->At(2);
        const auto* reference = host::Cast<host::BlockReference>(piece);
        ASSERT_NE(reference, nullptr);
        duct::DuctEngine().ductParaSlot = 2;
        const Point3d at{300, 400, 0};
        EXPECT_EQ(c.redraw(piece, at), 0);
        EXPECT_TRUE(NearPoint(reference->Position(), at));
        ExpectRedrawnAt(2, c.program, at, 30.0);
        EXPECT_TRUE(duct::RecordedRedraws().empty()) << "drawn, not recorded";

        // Not a block reference or none: -1 and no list.
        duct::DuctEngine().ductParaSlot = 4;
        host::Line notABlock({0, 0, 0}, {1, 0, 0});
        EXPECT_EQ(c.redraw(&notABlock, at), -1);
        EXPECT_EQ(c.redraw(nullptr, at), -1);
        ExpectNoListIn(4);
        EXPECT_TRUE(NearPoint(notABlock.Start(), {0, 0, 0}));
        ExpectPreviewKept();
    }
}

TEST_F(PreviewRedrawRecorder, TheReducerIsRedrawnInPlaceFromTheDragsValues)
{
    Preview(6);
    host::Entity* reducer = drag->At(2);
    const auto* reference = host::Cast<host::BlockReference>(reducer);
    ASSERT_NE(reference, nullptr);
    duct::DuctEngine().ductParaSlot = 2;
    Point3d o1, o2;
    // The bend: length Q 98.48, offset R 17.36, angle 10; side 3 as the branch style.
    const DuctHopperBend bend{1, 98.48, 17.36, 10.0};
    EXPECT_EQ(DuctCore_RedrawHopperBlock(reducer, {1, 0, 0}, {1, 2, 0}, {3, 4, 0}, 30.0, o1, o2, 0,
                                         0, 3, 0, bend),
              0);
    EXPECT_TRUE(duct::RecordedRedraws().empty()) << "drawn, not recorded";
    EXPECT_TRUE(NearPoint(reference->Position(), {3, 4, 0}));
    // The connection points come back in the drawing, along the angle and back.
    EXPECT_EQ(WholeDirection({3, 4, 0}, o1) == 30 || WholeDirection({3, 4, 0}, o1) == 210, true)
        << o1.x << ", " << o1.y;
    EXPECT_EQ((WholeDirection({3, 4, 0}, o1) + 180) % 360, WholeDirection({3, 4, 0}, o2));
    ExpectReducerAlong(2, 30.0, 0);
    for (const wchar_t* item : {L"PTCG:3", L"HLE1:17.360000", L"HLE2:98.480000", L"HLE3:10.000000"})
        EXPECT_TRUE(HasParaItem(2, item)) << host::ToUtf8(item);

    // Not a block reference: -1 and no list.
    DuctCore_ClearParaLists();
    duct::DuctEngine().ductParaSlot = 4;
    host::Line notABlock({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(DuctCore_RedrawHopperBlock(&notABlock, {1, 0, 0}, {1, 2, 0}, {3, 4, 0}, 30.0, o1, o2,
                                         0, 0, 0, 0, DuctHopperBend{}),
              -1);
    EXPECT_EQ(DuctCore_RedrawHopperBlock(nullptr, {1, 0, 0}, {1, 2, 0}, {3, 4, 0}, 30.0, o1, o2, 0,
                                         0, 0, 0, DuctHopperBend{}),
              -1);
    ExpectNoListIn(4);
    EXPECT_TRUE(NearPoint(notABlock.End(), {1, 0, 0}));
    ExpectPreviewKept();
}

}  // namespace
}  // namespace tarvo::testing
