// Construction lines as entities: the layer made on first use, the properties, infinite lines,
// and the layer switches the tools share.
#include "AddIn/GuideLine/area/guide_layers.h"
#include "AddIn/GuideLine/area/guide_output.h"
#include "AddIn/GuideLine/tests/guide_fixture.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/entities/xline.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"

namespace guideline::testing {
namespace {

using host::Point3d;

using OutputTest = GuideDrawingTest;

// Places guide lines through PlaceGuideLine, which appends the new ids to a list, and reads the
// entities and their layer back from the drawing. The guide layer does not exist until a first
// line is placed, so the layer switches are tried both before and after that. Settings decide the
// layer colour and whether a line or an infinite line is made.
TEST_F(OutputTest, ALineGoesOnANewGuideLayerOfThePaletteColourWithByLayerProperties)
{
    Settings().m_layerColor = 3;
    host::ObjectIdList ids;
    ASSERT_TRUE(PlaceGuideLine(Settings(), {Point3d(0, 100, 0), Point3d(1000, 100, 0)}, ids));
    ASSERT_EQ(ids.size(), 1u);
    auto line = Db().OpenForRead<host::Line>(ids[0]);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Layer(), KXGUIDELINE_LAYER);
    EXPECT_TRUE(line->GetColor().IsByLayer());
    EXPECT_EQ(line->GetLineWeight(), host::LineWeight::ByLayer);
    auto layer = Db().OpenForRead<host::LayerRecord>(line->LayerId());
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->GetColor().Index(), 3);
    EXPECT_FALSE(layer->IsLocked());
    EXPECT_EQ(layer->GetLineWeight(), host::LineWeight::Default);
}

TEST_F(OutputTest, InConstructionLineModeAnInfiniteLineRunsFromTheStartTowardsTheEnd)
{
    Settings().m_lineKind = 2;
    host::ObjectIdList ids;
    ASSERT_TRUE(PlaceGuideLine(Settings(), {Point3d(5, 5, 0), Point3d(5, -95, 0)}, ids));
    auto xline = Db().OpenForRead<host::Xline>(ids.at(0));
    ASSERT_TRUE(xline);
    EXPECT_TRUE(xline->BasePoint().IsEqualTo(Point3d(5, 5, 0)));
    // The end point gives just a direction: 100 units down becomes the unit vector (0, -1, 0).
    EXPECT_TRUE(xline->UnitDir().IsEqualTo(host::Vector3d(0, -1, 0)));
}

TEST_F(OutputTest, LayerSwitchesFindTheExactNameAndAnswerForAbsentLayers)
{
    // Both flags start true, so finding them false shows that the call clears them even when it
    // answers -1 for an absent layer.
    LayerState state{true, true};
    EXPECT_EQ(GetLayerState(KXGUIDELINE_LAYER, state), -1);
    EXPECT_FALSE(state.frozen || state.locked);
    EXPECT_EQ(SetLayerFrozenLocked(KXGUIDELINE_LAYER, true, false), -1);
    EXPECT_FALSE(ToggleLayerOff(KXGUIDELINE_LAYER, true));

    host::ObjectIdList ids;
    ASSERT_TRUE(PlaceGuideLine(Settings(), {Point3d(0, 0, 0), Point3d(10, 0, 0)}, ids));
    // The answer has three values: 0 for unlocked, 1 for locked and, as the last check shows, -1
    // for a null id. Testing it as a plain bool would take -1 for locked.
    EXPECT_EQ(IsEntityOnLockedLayer(ids[0]), 0);
    SetLayerLock(KXGUIDELINE_LAYER, true);
    EXPECT_EQ(IsEntityOnLockedLayer(ids[0]), 1);
    EXPECT_EQ(SetLayerFrozenLocked(KXGUIDELINE_LAYER, true, true), 0);
    ASSERT_EQ(GetLayerState(KXGUIDELINE_LAYER, state), 0);
    EXPECT_TRUE(state.frozen && state.locked);
    // Read as "the layer is off", the three answers fit a switch to off, a query that changes
    // nothing, and a switch back on.
    EXPECT_TRUE(ToggleLayerOff(KXGUIDELINE_LAYER, true));
    EXPECT_TRUE(ToggleLayerOff(KXGUIDELINE_LAYER, false));
    EXPECT_FALSE(ToggleLayerOff(KXGUIDELINE_LAYER, true));
    EXPECT_EQ(IsEntityOnLockedLayer(host::ObjectId()), -1);
}

}  // namespace
}  // namespace guideline::testing
