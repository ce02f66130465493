// The drag's preview redraws, each drawn in place from the drag's values.
#include "tarvo/duct/plan/preview_redraw_seams.h"

#include "drag_update_fixture.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using host::Point3d;

class PreviewRedraws : public DragUpdateTest {};

using InclineRedraw = int (*)(host::Entity*, const DuctRedrawPalette&, int, const Point3d&,
                              const Point3d&, const Point3d&, Point3d&, Point3d&, int, int, int,
                              int);
using RiserTeeRedraw = int (*)(host::Entity*, const DuctRedrawPalette&, const Point3d&,
                               const Point3d&, const Point3d&, const Point3d&, int, int, int, int,
                               int, int);

// An incline elbow with its corner at, its first point at 30 degrees and its end at 120.
template <InclineRedraw redraw, int direction>
int InclineAt(host::Entity* e, const Point3d& at)
{
    Point3d o1, o2;
    return redraw(e, {1, 0, 0}, direction, Along(at, 30.0, 500), at, Along(at, 120.0, 500), o1, o2,
                  0, 0, 0, 0);
}
// A riser tee started at on a piece running from 210 to 30 degrees, its line toward 120.
template <RiserTeeRedraw redraw>
int RiserTeeAt(host::Entity* e, const Point3d& at)
{
    return redraw(e, {1, 0, 0}, Along(at, 210.0, 500), Along(at, 30.0, 500), at,
                  Along(at, 120.0, 500), 1, 0, 0, 0, 1, 2);
}

// Each of the drag's fitting redraws draws in place: the preview reference stands at the
// drag's point for the fitting (at), its list is written into the engine's current slot, and
// nothing is recorded; a missing entity or one that is no block reference gives -1 and no list.
TEST_F(PreviewRedraws, EveryFittingRedrawDrawsInPlaceAtTheDragsPoint)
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
        {"rise elbow turning down",
         [](host::Entity* e, const Point3d& at) {
             return DuctCore_RedrawRiseElbowBlock(e, {1, 0, 0}, at, 30.0, 1, 0, 0, 0);
         },
         L"単線PG:SDElbow"},
        {"rise elbow turning up",
         [](host::Entity* e, const Point3d& at) {
             return DuctCore_RedrawRiseElbowBlock(e, {1, 0, 0}, at, 30.0, 0, 1, 0, 0);
         },
         L"単線PG:SUElbow"},
        {"forty-five-degree elbow",
         [](host::Entity* e, const Point3d& at) {
             return DuctCore_Redraw45ElbowBlock(e, {1, 0, 0}, at, 30.0, 75.0, 0, 1, 0, 0, 0, 0);
         },
         L"単線PG:S4Elbow"},
        {"incline up elbow at its corner", &InclineAt<&DuctCore_RedrawInclineUpElbowBlock, 1>,
         L"単線PG:SUElbow"},
        {"incline down elbow at its corner", &InclineAt<&DuctCore_RedrawInclineDownElbowBlock, 0>,
         L"単線PG:SDElbow"},
        {"riser up tee at the drag's start", &RiserTeeAt<&DuctCore_RedrawRiserUpTeeBlock>,
         L"単線PG:SUCheese"},
        {"riser down tee at the drag's start", &RiserTeeAt<&DuctCore_RedrawRiserDownTeeBlock>,
         L"単線PG:SDCheese"},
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
        EXPECT_TRUE(NearPoint(reference->Position(), at))
            << reference->Position().x << ", " << reference->Position().y;
        EXPECT_TRUE(HasParaItem(2, c.program)) << Narrow(c.program);

        duct::DuctEngine().ductParaSlot = 4;
        host::Line notABlock({0, 0, 0}, {1, 0, 0});
        EXPECT_EQ(c.redraw(&notABlock, at), -1);
        EXPECT_EQ(c.redraw(nullptr, at), -1);
        ExpectNoListIn(4);
        EXPECT_TRUE(NearPoint(notABlock.Start(), {0, 0, 0}));
        ExpectPreviewKept();
    }
}

TEST_F(PreviewRedraws, TheReducerIsRedrawnInPlaceFromTheDragsValues)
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
    EXPECT_TRUE(NearPoint(reference->Position(), {3, 4, 0}));
    // The connection points come back in the drawing, along the angle and back.
    EXPECT_EQ(WholeDirection({3, 4, 0}, o1) == 30 || WholeDirection({3, 4, 0}, o1) == 210, true)
        << o1.x << ", " << o1.y;
    EXPECT_EQ((WholeDirection({3, 4, 0}, o1) + 180) % 360, WholeDirection({3, 4, 0}, o2));
    ExpectReducerAlong(2, 30.0, 0);
    for (const wchar_t* item : {L"PTCG:3", L"HLE1:17.360000", L"HLE2:98.480000", L"HLE3:10.000000"}) {
        EXPECT_TRUE(HasParaItem(2, item)) << host::ToUtf8(item);
    }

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
