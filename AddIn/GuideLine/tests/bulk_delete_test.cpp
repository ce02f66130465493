// Bulk delete of construction lines and the specified area's outline.
#include "AddIn/GuideLine/area/bulk_delete.h"

#include "AddIn/GuideLine/area/guide_layers.h"
#include "AddIn/GuideLine/area/guide_output.h"
#include "AddIn/GuideLine/area/specify_area.h"
#include "AddIn/GuideLine/tests/guide_fixture.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/entities/polyline.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/ui/input_queue.h"

namespace guideline::testing {
namespace {

using host::Point3d;

// Each test starts with three entities: a guide line of kind 1, one of kind 2 and a plain line
// that must survive. m_ids holds the two guide lines and m_other the plain one.
class BulkDeleteTest : public GuideDrawingTest {
protected:
    void SetUp() override
    {
        GuideDrawingTest::SetUp();
        // The input queue is shared by the whole process, so an answer left over from one test
        // would be taken by the next; it is cleared before and after each.
        host::InputQueue::Get().Clear();
        Settings().m_lineKind = 1;
        ASSERT_TRUE(PlaceGuideLine(Settings(), {Point3d(0, 0, 0), Point3d(10, 0, 0)}, m_ids));
        Settings().m_lineKind = 2;
        ASSERT_TRUE(PlaceGuideLine(Settings(), {Point3d(0, 5, 0), Point3d(10, 5, 0)}, m_ids));
        // A line of another layer is never touched.
        auto other = std::make_unique<host::Line>(Point3d(0, 9, 0), Point3d(9, 9, 0));
        m_other = Append(std::move(other));
        // Starts from the locked state, so BulkDelete has to unlock the layer itself before it can
        // erase anything.
        SetLayerLock(KXGUIDELINE_LAYER, true);
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        GuideDrawingTest::TearDown();
    }

    std::size_t Live() { return ModelSpaceIds().size(); }

    host::ObjectIdList m_ids;
    host::ObjectId m_other;
};

TEST_F(BulkDeleteTest, AnEmptySelectionAndTheAnswerNoDeletesNothing)
{
    // Enter ends the selection with nothing chosen, which leads to the question whether to delete
    // all; the next entry answers it.
    host::InputQueue::Get().Push(host::EnterKey{});
    host::InputQueue::Get().Push(host::TypedText{L"N"});
    BulkDelete();
    // Both guide lines and the plain line are still there.
    EXPECT_EQ(Live(), 3u);
    LayerState state;
    ASSERT_EQ(GetLayerState(KXGUIDELINE_LAYER, state), 0);
    EXPECT_TRUE(state.locked);  // locked again afterwards
}

TEST_F(BulkDeleteTest, AnEmptySelectionAndTheAnswerYesDeletesEveryGuideLine)
{
    host::InputQueue::Get().Push(host::EnterKey{});
    host::InputQueue::Get().Push(host::TypedText{L"Y"});
    BulkDelete();
    ASSERT_EQ(Live(), 1u);
    EXPECT_EQ(ModelSpaceIds()[0], m_other);
    // An empty queue shows that both answers were consumed, so the question was really asked.
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
}

TEST_F(BulkDeleteTest, EraseSkipsEntitiesOnLockedLayersAndOtherKinds)
{
    // Called directly, EraseUnlockedGuideLines does not unlock the layer, so both guide lines are
    // skipped and the count is 0.
    SetLayerLock(KXGUIDELINE_LAYER, true);
    EXPECT_EQ(EraseUnlockedGuideLines(m_ids), 0);
    SetLayerLock(KXGUIDELINE_LAYER, false);
    auto polyline = std::make_unique<host::Polyline>();
    (void)polyline->AddVertexAt(0, {0, 0});
    (void)polyline->AddVertexAt(1, {5, 5});
    host::ObjectIdList ids = m_ids;
    ids.push_back(Append(std::move(polyline)));
    // Three ids go in and 2 are counted: the polyline is passed over because of its kind.
    EXPECT_EQ(EraseUnlockedGuideLines(ids), 2);
    // The polyline and the plain line remain.
    EXPECT_EQ(Live(), 2u);
}

TEST_F(BulkDeleteTest, TheSpecifiedAreaKeepsOneOutlineOnTheAreaLayer)
{
    // Puts an earlier outline in the drawing, which RunSpecifyArea has to replace and not add to.
    ReplaceAreaOutline(AreaFromCorners(Point3d(0, 0, 0), Point3d(100, 50, 0)));
    // The upper right corner is typed first, to show that the order of the picks does not matter:
    // corner 0 must still be the lower left, (100,200), and corner 2 the upper right.
    host::InputQueue::Get().Push(host::TypedText{L"900,800"});
    host::InputQueue::Get().Push(host::TypedText{L"100,200"});
    RunSpecifyArea();
    EXPECT_TRUE(SpecifiedArea()[0].IsEqualTo(Point3d(100, 200, 0)));
    EXPECT_TRUE(SpecifiedArea()[2].IsEqualTo(Point3d(900, 800, 0)));
    int outlines = 0;
    for (host::ObjectId id : ModelSpaceIds()) {
        // The lines from SetUp are not polylines, so the open yields nothing and only outlines are
        // counted.
        auto outline = Db().OpenForRead<host::Polyline>(id);
        if (!outline)
            continue;
        ++outlines;
        EXPECT_EQ(outline->Layer(), kAreaLayer);
        EXPECT_TRUE(outline->IsClosed());
        auto corner = outline->PointAt(0);
        ASSERT_TRUE(corner);
        EXPECT_TRUE(corner->IsEqualTo(Point3d(100, 200, 0)));
    }
    // Exactly one shows that the outline from (0,0) to (100,50) is gone.
    EXPECT_EQ(outlines, 1);
}

}  // namespace
}  // namespace guideline::testing
