// The scale layers and per-viewport annotation layers of a water drawing: the class a frame scale
// selects, the states for the model tab and a layout, 画層表示, and the layout watcher around a
// tab switch.
#include "AddIn/KXWater/records/scale_layers.h"

#include "AddIn/KXWater/app/water_entities.h"
#include "AddIn/KXWater/app/water_settings.h"
#include "AddIn/KXWater/records/frame_record.h"
#include "AddIn/KXWater/records/layout_watcher.h"
#include "AddIn/KXWater/records/viewport_layers.h"
#include "AddIn/KXWater/tests/water_fixture.h"
#include "AddIn/shared/xdata_strings.h"

#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/host_commands/host_commands.h"
#include "host/editor/layout_manager.h"
#include "host/ui/input_queue.h"

namespace kxwater {
namespace {

// The scale text is matched by value and not by spelling: "200.0" selects the same class as "200",
// while "250", "1" and an empty text all fall back to OneToOne.
TEST(WaterScaleClass, OnlyExactly200And500SelectTheirClass)
{
    struct Case {
        const wchar_t* text;
        ScaleClass expected;
    };
    const Case cases[] = {{L"200", ScaleClass::OneTo200}, {L"200.0", ScaleClass::OneTo200},
                          {L"500", ScaleClass::OneTo500}, {L"250", ScaleClass::OneToOne},
                          {L"", ScaleClass::OneToOne},    {L"1", ScaleClass::OneToOne}};
    // A failure prints the length of the text and not the text itself, so "200.0" reports 5 and
    // the empty text 0.
    for (const Case& c : cases)
        EXPECT_EQ(ScaleClassOf(c.text), c.expected) << std::wstring(c.text).size();
}

// The fixture holds one frame reference, six scale layers and one floating viewport with its two
// annotation layers. SetUp writes no record and no settings, so each test calls Record and
// WriteIni for what it needs.
class ScaleLayers : public testing::WaterDrawing {
protected:
    void SetUp() override
    {
        // The base must run first, because it creates the drawing behind m_db that the helpers
        // below write to.
        WaterDrawing::SetUp();
        m_frame = Reference(Block(L"KX_WAKU"));
        // The push order fixes the index in ScaleStates: 0 and 1 are the 1/1 pair, 2 and 3 the
        // 1/200 pair, 4 and 5 the 1/500 pair. The expected vectors in the tests depend on it.
        for (const wchar_t* name : {L"_KX_1_1", L"_KX_細線_1", L"_KX_1_200", L"_KX_細線_200",
                                    L"_KX_1_500", L"_KX_細線_500"})
            m_scaleLayers.push_back(Layer(name));
        m_viewport = FloatingViewport();
        // The viewport has to exist before this line, since its handle text becomes part of both
        // layer names.
        m_flagLayer = Layer(ViewportLayerName(L"_KX_旗", Water_HandleText(m_viewport)));
        m_dimLayer = Layer(ViewportLayerName(L"_KX_ルート寸法", Water_HandleText(m_viewport)));
    }
    void WriteIni(const wchar_t* display)
    {
        // The two 画層 values repeat the base names used in SetUp, so that the settings and the
        // fixture's layers agree.
        WriteWaterIni(std::wstring(L"[環境設定]\r\n画層表示=") + display +
                      L"\r\n[旗上げ]\r\n画層=_KX_旗\r\n[ルート寸法]\r\n画層=_KX_ルート寸法\r\n");
    }
    void Record(const wchar_t* scale)
    {
        // The scale is the first field of the record: L"500" gives "500|1|0.000000|0.000000|0|0".
        // A later call replaces the earlier record, so a loop can go through several scales on one
        // frame.
        ASSERT_TRUE(Water_SetXData(m_frame, kWaterApp,
                                   {std::wstring(scale) + L"|1|0.000000|0.000000|0|0"}));
    }
    // Frozen states of the six scale layers, in 1/1, 1/200, 1/500 order (plain, fine).
    std::vector<bool> ScaleStates()
    {
        std::vector<bool> states;
        for (host::ObjectId layer : m_scaleLayers)
            states.push_back(Frozen(layer));
        return states;
    }
    void FreezeAll(bool frozen)
    {
        for (host::ObjectId layer : m_scaleLayers)
            Freeze(layer, frozen);
        Freeze(m_flagLayer, frozen);
        Freeze(m_dimLayer, frozen);
    }

    host::ObjectId m_frame, m_viewport, m_flagLayer, m_dimLayer;
    host::ObjectIdList m_scaleLayers;
};

TEST_F(ScaleLayers, TheModelTabShowsOnlyTheFramesScaleClass)
{
    WriteIni(L"OFF");
    struct Case {
        const wchar_t* scale;
        std::vector<bool> frozen;
    };
    // The rows run on the same drawing with no reset between them, so each call has to thaw as
    // well as freeze. From the first row to the second, indexes 2 and 3 become frozen and 4 and 5
    // thawed. The last row still has a record, only with an empty scale, and shows the 1/1 pair.
    const Case cases[] = {
        {L"200.0", {true, true, false, false, true, true}},
        {L"500", {true, true, true, true, false, false}},
        {L"250", {false, false, true, true, true, true}},
        {L"", {false, false, true, true, true, true}},
    };
    for (const Case& c : cases) {
        Record(c.scale);
        Water_ApplyScaleLayers(true, false);
        EXPECT_EQ(ScaleStates(), c.frozen) << std::wstring(c.scale).size();
    }
}

TEST_F(ScaleLayers, ALayoutThawsAllSixAndTheViewportLayers)
{
    WriteIni(L"OFF");
    Record(L"500");
    // Everything starts frozen so that each thaw expected below is a real change. With scale 500
    // the model tab would show one pair only; a layout ignores the class.
    FreezeAll(true);
    Water_ApplyScaleLayers(false, false);
    EXPECT_EQ(ScaleStates(), std::vector<bool>(6, false));
    EXPECT_FALSE(Frozen(m_flagLayer));
    EXPECT_FALSE(Frozen(m_dimLayer));
}

// The value is compared with its case: "on" counts as not ON, and the viewport layers get frozen.
TEST_F(ScaleLayers, OnlyAnExactONKeepsTheViewportLayersShownOnTheModelTab)
{
    Record(L"200");
    WriteIni(L"on");
    Water_ApplyScaleLayers(true, false);
    EXPECT_TRUE(Frozen(m_flagLayer));
    EXPECT_TRUE(Frozen(m_dimLayer));

    // The first half left both layers frozen, so they are thawed by hand. The second half
    // therefore shows that ON does not freeze them, not that it would thaw them.
    FreezeAll(false);
    WriteIni(L"ON");
    Water_ApplyScaleLayers(true, false);
    EXPECT_FALSE(Frozen(m_flagLayer));
    EXPECT_FALSE(Frozen(m_dimLayer));
}

TEST_F(ScaleLayers, AFrameWithoutRecordIsLeftAlone)
{
    WriteIni(L"OFF");
    FreezeAll(true);
    // With a record this same call thaws all the layers, as the layout test above shows, so layers
    // that stay frozen prove that nothing was applied.
    Water_ApplyScaleLayers(false, false);
    EXPECT_EQ(ScaleStates(), std::vector<bool>(6, true));
    EXPECT_TRUE(Frozen(m_flagLayer));
}

TEST_F(ScaleLayers, TheWatcherAppliesTheSpaceEnteredAndAgainWhenTheSwitchStaysOnALayout)
{
    WriteIni(L"OFF");
    Record(L"500");
    CFWEditorReactor watcher;
    // Layout to model tab: the start step sets the model states, the end finds them expected.
    ASSERT_TRUE(host::Succeeded(host::SetCurrentLayout(L"Layout1")));
    // The start event carries only the command name, not the tab being entered. The watcher
    // therefore sets the states for the opposite kind of space, here the model tab because Layout1
    // is current.
    watcher.OnCommandWillStart(L"LAYOUT_CONTROL");
    EXPECT_EQ(ScaleStates(), (std::vector<bool>{true, true, true, true, false, false}));
    ASSERT_TRUE(host::Succeeded(host::SetCurrentLayout(L"Model")));
    watcher.OnCommandEnded(L"LAYOUT_CONTROL");
    EXPECT_EQ(ScaleStates(), (std::vector<bool>{true, true, true, true, false, false}));

    // Model tab to a layout thaws all six.
    watcher.OnCommandWillStart(L"LAYOUT_CONTROL");
    EXPECT_EQ(ScaleStates(), std::vector<bool>(6, false));
    ASSERT_TRUE(host::Succeeded(host::SetCurrentLayout(L"Layout1")));
    watcher.OnCommandEnded(L"LAYOUT_CONTROL");

    // Layout to layout: model states at the start, the layout states again at the end.
    watcher.OnCommandWillStart(L"LAYOUT_CONTROL");
    // Index 0 is enough here: with scale 500 it is frozen in the model states and thawed in the
    // layout states.
    EXPECT_TRUE(ScaleStates()[0]);
    // Layout1 is still current, so the model states set at the start were wrong and the end event
    // has to put the layout states back.
    watcher.OnCommandEnded(L"LAYOUT_CONTROL");
    EXPECT_EQ(ScaleStates(), std::vector<bool>(6, false));

    // Other commands, and the name in another case, are not the tab switch.
    watcher.OnCommandWillStart(L"layout_control");
    watcher.OnCommandWillStart(L"LINE");
    // A start taken for the tab switch would have frozen the first four layers, since a layout is
    // current.
    EXPECT_EQ(ScaleStates(), std::vector<bool>(6, false));
}

TEST_F(ScaleLayers, TheTabSwitchTypedAsTheHostCommandReachesTheAttachedWatcher)
{
    WriteIni(L"OFF");
    Record(L"500");
    // The typed LAYOUT_CONTROL needs the host commands registered before the first run.
    host::RegisterHostCommands();
    AttachLayoutWatcher();
    // Both texts are queued before the prompt runs, so the command finds the layout name waiting
    // as its answer.
    auto run = [](const wchar_t* layout) {
        host::InputQueue::Get().Push(host::TypedText{L"LAYOUT_CONTROL"});
        host::InputQueue::Get().Push(host::TypedText{layout});
        (void)host::RunCommandPromptUntilIdle();
    };
    run(L"Layout1");
    EXPECT_EQ(ScaleStates(), std::vector<bool>(6, false)) << "a layout thaws all six";
    run(L"Model");
    EXPECT_EQ(ScaleStates(), (std::vector<bool>{true, true, true, true, false, false}));
    DetachLayoutWatcher();
    run(L"Layout1");
    // An attached watcher would have thawed all six on this switch, as the first run did, so the
    // unchanged model states show that it is gone.
    EXPECT_EQ(ScaleStates(), (std::vector<bool>{true, true, true, true, false, false}))
        << "no watcher after the unload";
}

}  // namespace
}  // namespace kxwater

namespace kxwater {
namespace {

using ViewportLayers = testing::WaterDrawing;

TEST_F(ViewportLayers, AnAnnotationLayerIsFrozenInEveryOtherViewportOnly)
{
    const host::ObjectId own = FloatingViewport();
    const host::ObjectId other = FloatingViewport();
    const host::ObjectId layer = Layer(ViewportLayerName(L"_KX_旗", Water_HandleText(own)));
    // Frozen first, so that the global thaw checked below is a change made by KeepLayerToViewport.
    Freeze(layer, true);
    ASSERT_TRUE(
        KeepLayerToViewport(*m_db, ViewportLayerName(L"_KX_旗", Water_HandleText(own)), own));
    EXPECT_FALSE(Frozen(layer)) << "thawed globally";
    // The global thaw and the per-viewport states work together: a globally frozen layer would be
    // hidden in its own viewport too, so only the other viewport carries the freeze.
    EXPECT_FALSE(host::OpenForRead<host::Viewport>(own)->IsLayerFrozen(layer));
    EXPECT_TRUE(host::OpenForRead<host::Viewport>(other)->IsLayerFrozen(layer));
    // A layer name that is not in the drawing gives false.
    EXPECT_FALSE(KeepLayerToViewport(*m_db, L"missing", own));
}

}  // namespace
}  // namespace kxwater
