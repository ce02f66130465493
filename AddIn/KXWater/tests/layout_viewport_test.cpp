// Water viewports on a layout: the area from two corners in either order or from a viewport to
// replace, and the viewport built from it with its boundary record, its twist and the layers it
// freezes for itself.
#include "AddIn/KXWater/sheet/layout_viewport.h"

#include "AddIn/KXWater/app/water_entities.h"
#include "AddIn/KXWater/app/water_state.h"
#include "AddIn/KXWater/records/scale_layers.h"
#include "AddIn/KXWater/tests/water_fixture.h"
#include "AddIn/KXWater/ui/frame_dialog.h"
#include "AddIn/shared/xdata_strings.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/layout_manager.h"
#include "host/ui/input_queue.h"

#include <numbers>

namespace kxwater {
namespace {

constexpr wchar_t kIni[] = L"[旗上げ]\r\n画層=_KX_旗\r\n[ルート寸法]\r\n画層=_KX_ルート寸法\r\n";

class WaterViewport : public testing::WaterDrawing {
protected:
    void SetUp() override
    {
        WaterDrawing::SetUp();
        ResetState();
        WriteWaterIni(kIni);
        ASSERT_TRUE(host::Succeeded(host::SetCurrentLayout(L"Layout1")));
        ASSERT_EQ(host::RegisterApp(*m_db, L"KX_LINK"), host::Status::Ok);
        m_wall = Line(L"A-WALL", {0, 0, 0}, {1000, 0, 0});
        const host::ObjectId pipe = Line(L"P-PIPE", {0, 0, 0}, {0, 500, 0});
        auto entity = m_db->OpenForWrite<host::Entity>(pipe);
        ASSERT_EQ(entity->SetXData({{1001, std::wstring(L"KX_LINK")}, {1000, std::wstring(L"x")}}),
                  host::Status::Ok);
    }
    void TearDown() override
    {
        DestroyFrameDialog();
        ResetState();
        host::InputQueue::Get().Clear();
        WaterDrawing::TearDown();
    }
    static void Type(const wchar_t* text) { host::InputQueue::Get().Push(host::TypedText{text}); }
    host::ObjectId Line(const std::wstring& layer, host::Point3d from, host::Point3d to)
    {
        Layer(layer);
        auto line = std::make_unique<host::Line>(from, to);
        EXPECT_EQ(line->SetLayer(layer), host::Status::Ok);
        return Append(std::move(line));
    }
    // The one viewport of the layout that is not the chosen one, after Kx_Water_Layout.
    host::ObjectId MadeViewport(const wchar_t* scale, const wchar_t* rotation)
    {
        return MakeWaterViewport(host::Point3d(10, 20, 0), host::Point3d(110, 80, 0), rotation,
                                 scale);
    }
    bool FrozenIn(host::ObjectId viewport, const std::wstring& layer)
    {
        auto opened = host::OpenForRead<host::Viewport>(viewport);
        auto id = m_db->OpenForRead<host::LayerTable>(m_db->LayerTableId())->GetId(layer);
        return opened && id && opened->IsLayerFrozen(*id);
    }
    host::ObjectId Boundary(host::ObjectId viewport)
    {
        return host::OpenForRead<host::Viewport>(viewport)->ClipEntityId();
    }
    static void ExpectPoint(const host::Point3d& got, const host::Point3d& want)
    {
        EXPECT_TRUE(got.IsEqualTo(want)) << got.x << "," << got.y << "," << got.z;
    }
    host::ObjectId m_wall;
};

TEST_F(WaterViewport, CornersInEitherOrderGiveOneBox)
{
    const wchar_t* orders[][2] = {
        {L"10,20", L"110,80"}, {L"110,80", L"10,20"}, {L"10,80", L"110,20"}};
    ASSERT_EQ(host::SetVarInt(L"CVPORT", 3), host::Status::Normal);
    for (const auto& order : orders) {
        Type(order[0]);
        Type(order[1]);
        Water_PickViewportArea();
        ExpectPoint(State().points[0], {10, 20, 0});
        ExpectPoint(State().points[1], {110, 80, 0});
        EXPECT_TRUE(State().chosenViewport.IsNull());
        ASSERT_NE(FrameDialog(), nullptr) << "the dialog follows the area";
        EXPECT_EQ(host::GetVarInt(L"CVPORT"), 1) << "taken on the sheet";
    }
}

TEST_F(WaterViewport, ACancelledCornerEndsWithoutTheDialog)
{
    Type(L"10,20");
    Water_PickViewportArea();
    EXPECT_EQ(FrameDialog(), nullptr);
}

TEST_F(WaterViewport, RotationZeroKeepsAnAxisParallelBoundaryWithItsRecord)
{
    const host::ObjectId viewport = MadeViewport(L"200", L"0");
    ASSERT_FALSE(viewport.IsNull());
    auto opened = host::OpenForRead<host::Viewport>(viewport);
    ExpectPoint(opened->CenterPoint(), {60, 50, 0});
    EXPECT_DOUBLE_EQ(opened->Width(), 100.0);
    EXPECT_DOUBLE_EQ(opened->Height(), 60.0);
    EXPECT_DOUBLE_EQ(opened->TwistRad(), 0.0);
    EXPECT_GE(opened->Number(), 2);
    opened.Close();
    const host::ObjectId boundary = Boundary(viewport);
    auto polyline = host::OpenForRead<host::Polyline>(boundary);
    ASSERT_TRUE(polyline);
    EXPECT_TRUE(polyline->IsClosed());
    const host::Point3d corners[] = {{10, 20, 0}, {110, 20, 0}, {110, 80, 0}, {10, 80, 0}};
    ASSERT_EQ(polyline->NumVerts(), 4);
    for (int i = 0; i < 4; ++i)
        ExpectPoint(*polyline->PointAt(i), corners[i]);
    EXPECT_EQ(polyline->OwnerId(), m_db->CurrentSpaceId()) << "on the layout's paper space";
    polyline.Close();
    host::StringList record;
    ASSERT_TRUE(kxaddin::ReadXDataStrings(boundary, L"KX_WATER", record));
    EXPECT_EQ(record, (host::StringList{L"0", L"200"}));
}

TEST_F(WaterViewport, RotationThirtyTurnsTheViewAndKeepsTheBoundaryOnTheBox)
{
    const host::ObjectId viewport = MadeViewport(L"200", L"30");
    auto opened = host::OpenForRead<host::Viewport>(viewport);
    EXPECT_NEAR(opened->TwistRad(), std::numbers::pi / 6, 1e-12);
    EXPECT_GT(opened->ViewHeight(), 0.0);
    opened.Close();
    auto extents = host::OpenForRead<host::Entity>(Boundary(viewport))->GeomExtents();
    ExpectPoint(extents->Min(), {10, 20, 0});
    ExpectPoint(extents->Max(), {110, 80, 0});
    host::StringList record;
    ASSERT_TRUE(kxaddin::ReadXDataStrings(Boundary(viewport), L"KX_WATER", record));
    EXPECT_EQ(record, (host::StringList{L"30", L"200"}));
}

TEST_F(WaterViewport, TheFrameScaleSelectsTheScaleLayersFrozenInTheViewport)
{
    for (const std::wstring* layer : {&KXWM_1_1_LAYER, &KXWM_16_1_LAYER, &KXWM_1_200_LAYER,
                                      &KXWM_16_200_LAYER, &KXWM_1_500_LAYER, &KXWM_16_500_LAYER})
        Layer(*layer);
    struct Case {
        const wchar_t* scale;
        std::vector<const std::wstring*> frozen, shown;
    };
    const Case cases[] = {
        {L"500",
         {&KXWM_1_1_LAYER, &KXWM_16_1_LAYER, &KXWM_1_200_LAYER, &KXWM_16_200_LAYER},
         {&KXWM_1_500_LAYER, &KXWM_16_500_LAYER}},
        {L"200",
         {&KXWM_1_1_LAYER, &KXWM_16_1_LAYER, &KXWM_1_500_LAYER, &KXWM_16_500_LAYER},
         {&KXWM_1_200_LAYER, &KXWM_16_200_LAYER}},
        {L"100",
         {&KXWM_1_200_LAYER, &KXWM_16_200_LAYER, &KXWM_1_500_LAYER, &KXWM_16_500_LAYER},
         {&KXWM_1_1_LAYER, &KXWM_16_1_LAYER}},
    };
    for (const Case& c : cases) {
        const host::ObjectId viewport = MadeViewport(c.scale, L"0");
        for (const std::wstring* layer : c.frozen)
            EXPECT_TRUE(FrozenIn(viewport, *layer)) << c.scale << " " << host::ToUtf8(*layer);
        for (const std::wstring* layer : c.shown)
            EXPECT_FALSE(FrozenIn(viewport, *layer)) << c.scale << " " << host::ToUtf8(*layer);
    }
}

TEST_F(WaterViewport, BackgroundLayersAreFrozenInTheViewportOnlyAndTheFrameLayerEverywhere)
{
    const host::ObjectId frameLayer = Layer(L"_KX_WAKU");
    const host::ObjectId viewport = MadeViewport(L"200", L"0");
    EXPECT_TRUE(FrozenIn(viewport, L"A-WALL"));
    EXPECT_FALSE(Frozen(Layer(L"A-WALL"))) << "its global state is kept";
    EXPECT_FALSE(FrozenIn(viewport, L"P-PIPE")) << "it holds a program entity";
    EXPECT_FALSE(FrozenIn(viewport, L"0"));
    EXPECT_TRUE(FrozenIn(viewport, L"_KX_WAKU"));
    EXPECT_TRUE(Frozen(frameLayer));
    // The zoom fits what the viewport shows: the pipe, not the background wall.
    auto opened = host::OpenForRead<host::Viewport>(viewport);
    EXPECT_DOUBLE_EQ(opened->ViewHeight(), 500.0);
    EXPECT_DOUBLE_EQ(opened->ViewCenter().y, 250.0);
}

TEST_F(WaterViewport, OtherViewportsAnnotationLayersAreFrozenAndAnEmptyBaseNameFreezesNone)
{
    Layer(L"_KX_旗_99");
    Layer(L"_KX_ルート寸法_99");
    Layer(L"_KX_配管");
    const host::ObjectId viewport = MadeViewport(L"200", L"0");
    EXPECT_TRUE(FrozenIn(viewport, L"_KX_旗_99"));
    EXPECT_TRUE(FrozenIn(viewport, L"_KX_ルート寸法_99"));
    EXPECT_FALSE(FrozenIn(viewport, L"_KX_配管"));

    WriteWaterIni(L"[旗上げ]\r\n[ルート寸法]\r\n");
    const host::ObjectId bare = MadeViewport(L"200", L"0");
    for (const wchar_t* layer : {L"_KX_旗_99", L"_KX_ルート寸法_99", L"_KX_配管", L"P-PIPE", L"0"})
        EXPECT_FALSE(FrozenIn(bare, layer)) << host::ToUtf8(layer);
}

TEST_F(WaterViewport, EnterAndAnExistingViewportReplaceItWithACopyOfItsBoundary)
{
    const host::ObjectId first = MadeViewport(L"200", L"0");
    const host::ObjectId oldBoundary = Boundary(first);
    const std::wstring oldHandle = Water_HandleText(first);
    const host::ObjectId marks = Layer(L"_KX_旗_" + oldHandle);
    State() = WaterState{};
    // Enter at the first corner, then the viewport picked.
    host::InputQueue::Get().Push(host::EnterKey{});
    host::InputQueue::Get().Push(host::PickByHandle{{oldHandle}});
    Water_PickViewportArea();
    ASSERT_EQ(State().chosenViewport, first);
    ExpectPoint(State().points[0], {10, 20, 0});
    ExpectPoint(State().points[1], {110, 80, 0});
    Water_MakeLayoutViewport();
    host::ObjectId made;
    for (host::ObjectId id : FloatingViewports(*m_db))
        if (id != first && !id.IsErased())
            made = id;
    ASSERT_FALSE(made.IsNull());
    EXPECT_TRUE(first.IsErased());
    EXPECT_TRUE(oldBoundary.IsErased());
    const host::ObjectId boundary = Boundary(made);
    ASSERT_NE(boundary, oldBoundary);
    auto extents = host::OpenForRead<host::Entity>(boundary)->GeomExtents();
    ExpectPoint(extents->Min(), {10, 20, 0});
    auto layer = m_db->OpenForRead<host::LayerRecord>(marks);
    EXPECT_EQ(layer->Name(), L"_KX_旗_" + Water_HandleText(made))
        << "the old marks belong to the new viewport";
    EXPECT_FALSE(FrozenIn(made, layer->Name()));
}

}  // namespace
}  // namespace kxwater
