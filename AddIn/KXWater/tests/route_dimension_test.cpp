// Route dimensions in water viewports: the text from a pattern, the axis and text side for a
// drag point in a turned viewport, and the command drawing one on its viewport's layer.
#include "AddIn/KXWater/annotation/route_dimension.h"

#include "AddIn/KXWater/annotation/route_dim_axes.h"
#include "AddIn/KXWater/annotation/route_dim_text.h"
#include "AddIn/KXWater/app/water_entities.h"
#include "AddIn/KXWater/app/water_state.h"
#include "AddIn/KXWater/records/scale_layers.h"
#include "AddIn/KXWater/sheet/layout_viewport.h"
#include "AddIn/KXWater/tests/water_fixture.h"
#include "AddIn/KXWater/ui/frame_dialog.h"

#include "host/base/text.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/open.h"
#include "host/editor/layout_manager.h"
#include "host/editor/layout_spaces.h"
#include "host/ui/input_queue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kxwater {
namespace {

TEST(RouteDimensionText, FillsThePlaceholdersWithTheLengthInMetresFromAThousand)
{
    struct Case {
        const wchar_t* pattern;
        double measurement;
        const wchar_t* text;
    };
    const Case cases[] = {
        {L"L=\\%1m", 1234.5, L"L=1.2m"},
        {L"L=\\%1m", 999, L"L=999.0m"},
        {L"\\%02", 1999, L"1.00"},  // 1.999 cut to 1, two zero decimals
        {L"\\%0m", 2500, L"2"},     // the m is consumed with the placeholder
        {L"\\%00/\\%2", 1234, L"1/1.23"},
        {L"\\%0/\\%2", 1234, L"11.23"},  // the slash is consumed with the first
        {L"\\%", 1500, L"2"},            // nothing after it: no decimals
        {L"no placeholder", 1500, L"no placeholder"},
        {L"", 1500, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.pattern));
        EXPECT_EQ(RouteDimensionText(c.pattern, c.measurement), c.text);
    }
}

TEST(RouteDimensionAxis, FollowsTheTurnedViewportsAxes)
{
    const double rad10 = 10.0 * std::numbers::pi / 180.0;
    const host::Point3d slantEnd{1000 * std::cos(rad10), 1000 * std::sin(rad10), 0};
    // The line at 60 degrees through the drag point meets the segment along x at its middle.
    const host::Point3d beside60{500 + 100 * 0.5, 100 * std::sqrt(3.0) / 2, 0};
    struct Case {
        const char* name;
        host::Point3d first, second, at;
        double rotation;
        double rotationDeg;
        bool reversed;
    };
    const Case cases[] = {
        {"along x in a viewport turned 30", {0, 0, 0}, {1000, 0, 0}, beside60, 30, 330, false},
        {"10 degrees, beside the segment", {0, 0, 0}, slantEnd, {500, 300, 0}, 0, 0, false},
        {"10 degrees, beyond its end", {0, 0, 0}, slantEnd, {1500, 300, 0}, 0, 90, false},
        {"straight along x, beyond its end", {0, 0, 0}, {1000, 0, 0}, {1500, 300, 0}, 0, 0, false},
        // Turned 120: what runs along the sheet's x reads from below, what runs up does not.
        {"sheet-horizontal at 120",
         {0, 0, 0},
         {-500, -866.0254037844386, 0},
         {0, 0, 0},
         120,
         240,
         true},
        {"sheet-vertical at 120",
         {0, 0, 0},
         {866.0254037844386, -500, 0},
         {0, 0, 0},
         120,
         330,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RouteDimensionAxis axis = RouteDimensionAxisFor(c.first, c.second, c.at, c.rotation);
        EXPECT_NEAR(axis.rotationDeg, c.rotationDeg, 1e-6);
        EXPECT_EQ(axis.textReversed, c.reversed);
    }
}

constexpr wchar_t kRouteIni[] =
    L"[旗上げ]\r\n画層=_KX_旗\r\n"
    L"[ルート寸法]\r\n画層=_KX_ルート寸法\r\n色=2\r\n文字高さ=2.5\r\n文字はなれ量=0.5\r\n"
    L"補助線はなれ量=1\r\n矢印=黒丸\r\n矢印サイズ=1\r\n寸法文字1=L=\\%1m\r\n"
    L"寸法文字2=\\%02\r\n寸法文字4=x\r\n";

class RouteDimensions : public testing::WaterDrawing {
protected:
    void SetUp() override
    {
        WaterDrawing::SetUp();
        ResetState();
        ASSERT_TRUE(host::Succeeded(host::SetCurrentLayout(L"Layout1")));
    }
    void TearDown() override
    {
        DestroyFrameDialog();
        ResetState();
        host::InputQueue::Get().Clear();
        WaterDrawing::TearDown();
    }
    static void Type(const wchar_t* text) { host::InputQueue::Get().Push(host::TypedText{text}); }
    // The rotated dimensions of model space.
    std::vector<host::ObjectId> Dimensions()
    {
        std::vector<host::ObjectId> found;
        for (host::ObjectId id :
             host::OpenForRead<host::BlockRecord>(m_db->ModelSpaceId())->EntityIds())
            if (host::OpenForRead<host::RotatedDimension>(id))
                found.push_back(id);
        return found;
    }
    bool FrozenIn(host::ObjectId viewport, const std::wstring& layer)
    {
        auto id = m_db->OpenForRead<host::LayerTable>(m_db->LayerTableId())->GetId(layer);
        return id && host::OpenForRead<host::Viewport>(viewport)->IsLayerFrozen(*id);
    }
};

TEST_F(RouteDimensions, PatternsRunUpToTheFirstMissingKey)
{
    WriteWaterIni(kRouteIni);
    EXPECT_EQ(CountDimensionPatterns(), 2) << "keys 1, 2 and 4: options 1 and 2";
    WriteWaterIni(L"[ルート寸法]\r\n寸法文字2=x\r\n");
    EXPECT_EQ(CountDimensionPatterns(), 0);
}

TEST_F(RouteDimensions, OptionTwoGivesItsTextOnTheViewportsOwnLayer)
{
    WriteWaterIni(kRouteIni);
    const host::ObjectId turned = MakeWaterViewport({10, 10, 0}, {200, 200, 0}, L"30");
    const host::ObjectId other = MakeWaterViewport({220, 10, 0}, {410, 200, 0}, L"0");
    EnterViewport(turned);
    Type(L"0,0");
    Type(L"1999,0");
    Type(L"2");
    Type(L"1050,86.6025");  // on the 60-degree line through the middle
    Water_DrawRouteDimension();
    const std::vector<host::ObjectId> dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u);
    auto dim = host::OpenForRead<host::RotatedDimension>(dims[0]);
    EXPECT_EQ(dim->DimensionText(), L"1.00");
    EXPECT_NEAR(dim->RotationRad() * 180.0 / std::numbers::pi, 330.0, 1e-6);
    EXPECT_EQ(dim->ColorIndex(), 2);
    EXPECT_FALSE(dim->DimBlockId().IsNull()) << "the block that shows it is built";
    const std::wstring layer = L"_KX_ルート寸法_" + Water_HandleText(turned);
    EXPECT_EQ(dim->Layer(), layer);
    EXPECT_TRUE(FrozenIn(other, layer));
    EXPECT_FALSE(FrozenIn(turned, layer));
}

TEST_F(RouteDimensions, WithoutPatternsTheHostsTextStays)
{
    WriteWaterIni(L"[ルート寸法]\r\n画層=_KX_ルート寸法\r\n矢印=黒丸\r\n");
    const host::ObjectId viewport = MakeWaterViewport({10, 10, 0}, {200, 200, 0}, L"0");
    EnterViewport(viewport);
    Type(L"0,0");
    Type(L"1234,0");
    Type(L"500,100");
    Water_DrawRouteDimension();
    const std::vector<host::ObjectId> dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_EQ(host::OpenForRead<host::RotatedDimension>(dims[0])->DimensionText(), L"");
}

TEST_F(RouteDimensions, ACancelledPointAddsNothing)
{
    WriteWaterIni(kRouteIni);
    EnterViewport(MakeWaterViewport({10, 10, 0}, {200, 200, 0}, L"0"));
    Type(L"0,0");
    Water_DrawRouteDimension();
    EXPECT_TRUE(Dimensions().empty());
}

}  // namespace
}  // namespace kxwater
