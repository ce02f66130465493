// The viewport pair: View3d builds a 2D viewport beside a marked 3D viewport with their show
// modes (and only switches the real-time update on while the marked viewport exists), a split
// screen of the user's own is taken down and built again, View2d takes the pair down; the guard
// that keeps drawing input in the 2D viewport; the middle-button click of a 3D route drag.
#include "AddIn/KXDrag3D/app/addin_state.h"
#include "AddIn/KXDrag3D/app/drag3d_app.h"
#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/display/display_steps.h"
#include "AddIn/KXDrag3D/display/layer_split.h"
#include "AddIn/KXDrag3D/display/viewport_guard.h"
#include "AddIn/KXDrag3D/display/viewport_pair.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"

#include "host/base/modules.h"
#include "host/base/process_state.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/view_records.h"
#include "host/editor/command_line_window.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/input_points.h"
#include "host/editor/model_viewports.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"
#include "host/ui/clock.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/message_filters.h"
#include "host/ui/window_handle.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using kxdrag3d::CKxDrag3D;
using ViewProbeRealTimeFn = int (*)();

// Whether the view shows the square of half side around centre whole, touching two of its edges.
bool FramesBox(const host::ViewParams& view, const host::Point3d& centre, double half)
{
    const host::Matrix3d toDisplay = host::WorldToDisplay(view);
    double wide = 0, high = 0;
    for (const double dx : {-half, half})
        for (const double dy : {-half, half}) {
            const host::Point3d d =
                toDisplay * host::Point3d(centre.x + dx, centre.y + dy, centre.z);
            wide = std::max(wide, 2 * std::abs(d.x - view.center.x));
            high = std::max(high, 2 * std::abs(d.y - view.center.y));
        }
    const bool inside = wide <= view.width + 1e-6 && high <= view.height + 1e-6;
    return inside && (std::abs(wide - view.width) < 1e-6 || std::abs(high - view.height) < 1e-6);
}

class ViewportPairTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        for (const wchar_t* name : {L"_KX_DUCT", L"_KX_3D_KX_DUCT", L"WALL", L"PLAN2", L"MODEL3"})
            Layer(name);
    }
    void TearDown() override
    {
        kxdrag3d::ResetAddInState();
        if (m_view)
            (void)host::UnloadModule(m_view);
        host::ResetProcessState();
    }

    CKxDrag3D& Companion(const wchar_t* option, const wchar_t* running = L"KX_MAKE_DUCT")
    {
        kxdrag3d::CompanionSources sources;
        const std::wstring command = running;
        sources.runningCommand = [command] { return command; };
        auto& state = kxdrag3d::AddInState();
        state.companion =
            std::make_unique<CKxDrag3D>(sources, kxdrag3d::ParseRoute3dOption(option));
        return *state.companion;
    }
    host::ObjectId Layer(const wchar_t* name)
    {
        host::Database& db = m_doc->GetDatabase();
        auto table = host::OpenForWrite<host::LayerTable>(db.LayerTableId());
        if (const auto id = table->GetId(name))
            return *id;
        return table->Add(std::make_unique<host::LayerRecord>(name)).value();
    }
    std::vector<std::wstring> Queued()
    {
        std::vector<std::wstring> texts;
        for (const auto& queued : m_doc->PendingStrings())
            texts.push_back(queued.text);
        m_doc->PendingStrings().clear();
        return texts;
    }
    int MarkedViewports()
    {
        int marked = 0;
        for (const host::ModelViewport& viewport : host::ModelViewports())
            marked += kxdrag3d::IsMarked3dViewport(viewport.record) ? 1 : 0;
        return marked;
    }
    void LoadView()
    {
        auto view = host::LoadModule(KX_VIEW_PROBE_PATH);
        ASSERT_TRUE(view) << host::ToUtf8(view.error().message);
        m_view = *view;
    }

    host::Document* m_doc = nullptr;
    host::ModuleHandle m_view{};
};

TEST_F(ViewportPairTest, View3dBuildsTheMarkedPairAndView2dTakesItDown)
{
    CKxDrag3D& companion = Companion(L"ON,SYNC,RENDER=C");
    ASSERT_EQ(host::CentreCurrentViewOn(host::Point3d(10000, 20000, 0)), host::Status::Ok);
    ASSERT_TRUE(kxdrag3d::View3d(companion));
    const auto viewports = host::ModelViewports();
    ASSERT_EQ(viewports.size(), 2u);
    EXPECT_EQ(companion.viewport3d, 2) << "the viewport that was current shows the model";
    EXPECT_EQ(companion.viewport2d, 3);
    EXPECT_EQ(host::GetVarInt(L"CVPORT"), 3) << "drawing goes on in the 2D viewport";
    EXPECT_TRUE(kxdrag3d::IsMarked3dViewport(viewports[0].record));
    EXPECT_FALSE(kxdrag3d::IsMarked3dViewport(viewports[1].record));
    EXPECT_EQ(hostutil::XDataStrings(viewports[0].record, L"TARVO3D"),
              host::StringList{L"3DVIEW"});
    EXPECT_EQ(companion.PaneStyle(), 8) << "the 3D link is on";
    // The 3D viewport: the model's style, the iso view on the ±2600 box around the centre.
    {
        auto model = host::OpenForRead<host::ViewportRecord>(viewports[0].record);
        EXPECT_EQ(model->VisualStyle(), L"C");
        EXPECT_TRUE(model->View().direction.IsParallelTo(host::Vector3d(-1, -1, 1)));
    }
    const auto modelView = *host::ModelViewportView(2);
    const host::Point3d centre = host::WorldToDisplay(modelView) * host::Point3d(10000, 20000, 0);
    EXPECT_NEAR(centre.x, modelView.center.x, 1e-6) << "centred on the plan's centre";
    EXPECT_NEAR(centre.y, modelView.center.y, 1e-6);
    EXPECT_TRUE(FramesBox(modelView, host::Point3d(10000, 20000, 0), 2600));
    EXPECT_EQ(host::GetVarString(L"VSCURRENT"), L"3") << "the 2D viewport's 3D wireframe";
    // Show modes: the plan frozen in the model's viewport, the 3D layers in the plan's.
    EXPECT_TRUE(host::IsLayerFrozenInViewport(2, Layer(L"_KX_DUCT")));
    EXPECT_FALSE(host::IsLayerFrozenInViewport(2, Layer(L"_KX_3D_KX_DUCT")));
    EXPECT_TRUE(host::IsLayerFrozenInViewport(3, Layer(L"_KX_3D_KX_DUCT")));
    EXPECT_FALSE(host::IsLayerFrozenInViewport(3, Layer(L"_KX_DUCT")));
    EXPECT_TRUE(host::IsLayerFrozenInViewport(2, Layer(L"WALL")));
    EXPECT_FALSE(host::IsLayerFrozenInViewport(3, Layer(L"WALL")));
    EXPECT_TRUE(Queued().empty());

    ASSERT_TRUE(kxdrag3d::View2d(companion));
    EXPECT_EQ(host::ModelViewports().size(), 1u);
    EXPECT_EQ(MarkedViewports(), 0);
    EXPECT_EQ(companion.viewport2d, 0);
    EXPECT_EQ(companion.viewport3d, 0);
    EXPECT_EQ(host::GetVarString(L"VSCURRENT"), L"2");
    EXPECT_TRUE(host::CurrentView().direction.IsParallelTo(host::Vector3d(0, 0, 1)));
    EXPECT_TRUE(host::OpenForRead<host::LayerRecord>(Layer(L"_KX_3D_KX_DUCT"))->IsOff());
    EXPECT_FALSE(host::OpenForRead<host::LayerRecord>(Layer(L"_KX_DUCT"))->IsOff());
}

TEST_F(ViewportPairTest, Refresh3dShowsThePairAgainWithEchoKept)
{
    CKxDrag3D& companion = Companion(L"ON,SYNC,RENDER=C");
    ASSERT_TRUE(kxdrag3d::View3d(companion));
    // The user thawed everything and made the 3D viewport current in the 2D wireframe.
    for (const int viewport : {2, 3})
        for (const wchar_t* name : {L"_KX_DUCT", L"_KX_3D_KX_DUCT", L"WALL"})
            ASSERT_EQ(host::SetLayerFrozenInViewport(viewport, Layer(name), false),
                      host::Status::Ok);
    ASSERT_EQ(host::MakeModelViewportCurrent(2), host::Status::Ok);
    ASSERT_EQ(host::SetVarString(L"VSCURRENT", L"2"), host::Status::Normal);
    ASSERT_EQ(host::SetVarInt(L"CMDECHO", 1), host::Status::Normal);

    ASSERT_TRUE(kxdrag3d::Refresh3d(companion));
    EXPECT_EQ(host::GetVarInt(L"CVPORT"), 3) << "back in the 2D viewport";
    EXPECT_EQ(host::GetVarInt(L"CMDECHO"), 1);
    EXPECT_TRUE(host::ViewportHas3dView(2));
    {
        auto model = host::OpenForRead<host::ViewportRecord>(host::ModelViewportRecord(2));
        EXPECT_EQ(model->VisualStyle(), L"C");
    }
    EXPECT_TRUE(host::IsLayerFrozenInViewport(2, Layer(L"_KX_DUCT")));
    EXPECT_TRUE(host::IsLayerFrozenInViewport(2, Layer(L"WALL")));
    EXPECT_FALSE(host::IsLayerFrozenInViewport(2, Layer(L"_KX_3D_KX_DUCT")));
    EXPECT_TRUE(host::IsLayerFrozenInViewport(3, Layer(L"_KX_3D_KX_DUCT")));
    EXPECT_FALSE(host::IsLayerFrozenInViewport(3, Layer(L"_KX_DUCT")));
}

// Built during a drag: the 3D view centred on the drag's base point at the drawing's elevation,
// and the drag's end sends Escape to the command line, once.
TEST_F(ViewportPairTest, APairBuiltDuringADragCentresOnItAndEndsItsCommand)
{
    CKxDrag3D& companion = Companion(L"ON,SYNC");
    CDrag drag;
    drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    drag.SetBasePoint(host::Point3d(30000, 40000, 0));
    dragdata data;
    data.drag = &drag;
    companion.Prepare(data);
    companion.Start(data);
    ASSERT_EQ(host::SetVarReal(L"ELEVATION", 2800.0), host::Status::Normal);
    ASSERT_TRUE(kxdrag3d::View3d(companion));
    EXPECT_TRUE(FramesBox(*host::ModelViewportView(2), host::Point3d(30000, 40000, 2800), 2600));
    const host::WindowHandle line = host::CommandLineWindow(host::CommandLineKind::Text);
    host::Message posted;
    while (host::PeekNext(posted, line, host::msg::kChar, host::msg::kChar)) {
    }
    companion.End(data);
    ASSERT_TRUE(host::PeekNext(posted, line, host::msg::kChar, host::msg::kChar));
    EXPECT_EQ(posted.wParam, 27u);
    companion.Start(data);
    companion.End(data);
    EXPECT_FALSE(host::PeekNext(posted, line, host::msg::kChar, host::msg::kChar))
        << "the next drag ends without";
}

// The pair the steps build (a route drag switched to 3D, a watched command's end) stands on the
// running drag when there is one, else on the plan's centre.
TEST_F(ViewportPairTest, TheStepsBuildThePairOnTheRunningDrag)
{
    for (const bool dragging : {true, false}) {
        SCOPED_TRACE(dragging ? "during a drag" : "without a drag");
        CKxDrag3D& companion = Companion(L"ON,SYNC");
        companion.SetSteps(std::make_unique<kxdrag3d::DisplaySteps>());
        ASSERT_EQ(host::CentreCurrentViewOn(host::Point3d(10000, 20000, 0)), host::Status::Ok);
        ASSERT_EQ(host::SetVarReal(L"ELEVATION", 2800.0), host::Status::Normal);
        CDrag drag;
        drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
        drag.SetBasePoint(host::Point3d(30000, 40000, 0));
        dragdata data;
        data.drag = &drag;
        if (dragging) {
            companion.Prepare(data);
            companion.Start(data);
        }
        companion.Steps().BuildViewportPair(companion);
        ASSERT_EQ(host::ModelViewports().size(), 2u);
        const host::Point3d centre = dragging ? host::Point3d(30000, 40000, 2800)
                                              : host::Point3d(10000, 20000, 0);
        EXPECT_TRUE(FramesBox(*host::ModelViewportView(2), centre, 2600));
        EXPECT_EQ(companion.escapeAtDragEnd, dragging);
        if (dragging)
            companion.End(data);
        ASSERT_TRUE(kxdrag3d::View2d(companion));
    }
}

TEST_F(ViewportPairTest, View2dFromThe3dViewportLeavesOnePlanViewport)
{
    CKxDrag3D& companion = Companion(L"ON");
    ASSERT_TRUE(kxdrag3d::View3d(companion));
    ASSERT_EQ(host::MakeModelViewportCurrent(companion.viewport3d), host::Status::Ok);
    ASSERT_TRUE(kxdrag3d::View2d(companion));
    const auto viewports = host::ModelViewports();
    ASSERT_EQ(viewports.size(), 1u);
    EXPECT_EQ(host::GetVarInt(L"CVPORT"), viewports[0].number);
    EXPECT_EQ(MarkedViewports(), 0);
    EXPECT_EQ(host::GetVarString(L"VSCURRENT"), L"2");
    EXPECT_TRUE(host::CurrentView().direction.IsParallelTo(host::Vector3d(0, 0, 1)));
    ASSERT_TRUE(kxdrag3d::View3d(companion)) << "and the pair can be built again";
    EXPECT_EQ(host::ModelViewports().size(), 2u);
    EXPECT_EQ(MarkedViewports(), 1);
}

TEST_F(ViewportPairTest, AMarkedViewportOnlySwitchesTheRealTimeUpdateOn)
{
    LoadView();
    CKxDrag3D& companion = Companion(L"ON");
    ASSERT_EQ(hostutil::WriteXDataStrings(host::ModelViewports()[0].record, L"TARVO3D",
                                          {L"3DVIEW"}),
              hostutil::XDataWrite::Written);
    ASSERT_TRUE(kxdrag3d::View3d(companion));
    EXPECT_EQ(host::FindExportAs<ViewProbeRealTimeFn>(m_view, "ViewProbeRealTime")(), 1);
    EXPECT_EQ(host::ModelViewports().size(), 1u) << "no second viewport";
    EXPECT_EQ(companion.viewport3d, 0);
    EXPECT_EQ(host::GetVarString(L"VSCURRENT"), L"2");
    EXPECT_TRUE(Queued().empty());
}

TEST_F(ViewportPairTest, ASplitScreenWithoutMarkerIsTakenDownAndBuiltAgain)
{
    CKxDrag3D& companion = Companion(L"ON");
    ASSERT_EQ(host::SplitModelViewports(2), host::Status::Ok);
    ASSERT_TRUE(kxdrag3d::View3d(companion));
    EXPECT_EQ(Queued(), (std::vector<std::wstring>{L"view2d ", L"view3d "}));
    EXPECT_EQ(MarkedViewports(), 0);
    EXPECT_EQ(companion.viewport3d, 0);
}

TEST_F(ViewportPairTest, ALayoutGetsTheMessageAndNoPair)
{
    CKxDrag3D& companion = Companion(L"ON");
    ASSERT_EQ(host::SetVarInt(L"TILEMODE", 0), host::Status::Normal);
    EXPECT_FALSE(kxdrag3d::View3d(companion));
    EXPECT_FALSE(kxdrag3d::View2d(companion));
    EXPECT_FALSE(kxdrag3d::Refresh3d(companion));
    ASSERT_EQ(host::SetVarInt(L"TILEMODE", 1), host::Status::Normal);
    EXPECT_EQ(host::ModelViewports().size(), 1u);
    EXPECT_EQ(MarkedViewports(), 0);
}

// The 3D view's layer split of two entities (its report of kind 2): the second's layer shows in
// the 3D viewport, the first's in the 2D one; nothing without the pair.
TEST_F(ViewportPairTest, TheLayerSplitShowsEachEntityInItsViewport)
{
    CKxDrag3D& companion = Companion(L"ON,SYNC");
    host::Database& db = m_doc->GetDatabase();
    const auto lineOn = [&](const wchar_t* layer) {
        auto line = std::make_unique<host::Line>(host::Point3d(), host::Point3d(1, 0, 0));
        (void)line->SetLayer(layer);
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        return space->AppendEntity(std::move(line)).value();
    };
    const host::ObjectIdList pair = {lineOn(L"PLAN2"), lineOn(L"MODEL3")};
    EXPECT_FALSE(kxdrag3d::SplitLayersBetweenViewports(companion, pair)) << "no pair yet";
    ASSERT_TRUE(kxdrag3d::View3d(companion));
    {
        auto model = host::OpenForWrite<host::LayerRecord>(Layer(L"MODEL3"));
        ASSERT_EQ(model->SetOff(true), host::Status::Ok);
    }
    ASSERT_TRUE(kxdrag3d::SplitLayersBetweenViewports(companion, pair));
    EXPECT_FALSE(host::OpenForRead<host::LayerRecord>(Layer(L"MODEL3"))->IsOff());
    EXPECT_FALSE(host::IsLayerFrozenInViewport(companion.viewport3d, Layer(L"MODEL3")));
    EXPECT_TRUE(host::IsLayerFrozenInViewport(companion.viewport3d, Layer(L"PLAN2")));
    EXPECT_FALSE(host::IsLayerFrozenInViewport(companion.viewport2d, Layer(L"PLAN2")));
    EXPECT_TRUE(host::IsLayerFrozenInViewport(companion.viewport2d, Layer(L"MODEL3")));
}

// Without ",FROM3D" input in the 3D viewport goes to the 2D one: at once between drags, by one
// queued "'cvport" however many points a drag brings, until a point passes the guard.
TEST_F(ViewportPairTest, TheGuardSendsInputToThe2dViewport)
{
    CKxDrag3D& companion = Companion(L"ON,SYNC");
    ASSERT_TRUE(kxdrag3d::View3d(companion));
    ASSERT_EQ(host::MakeModelViewportCurrent(2), host::Status::Ok);
    EXPECT_FALSE(kxdrag3d::Apply3dViewportGuard(companion));
    EXPECT_EQ(host::GetVarInt(L"CVPORT"), 3);
    EXPECT_EQ(companion.fromMode, kxdrag3d::kFrom3dRefused);

    ASSERT_EQ(host::MakeModelViewportCurrent(2), host::Status::Ok);
    host::InputPoints().BeginDrag();
    for (int point = 0; point < 3; ++point)
        EXPECT_FALSE(kxdrag3d::Apply3dViewportGuard(companion));
    EXPECT_EQ(Queued(), std::vector<std::wstring>{L"'cvport 3 "});
    EXPECT_EQ(host::GetVarInt(L"CVPORT"), 2) << "the switch waits for its queued command";
    ASSERT_EQ(host::MakeModelViewportCurrent(3), host::Status::Ok);
    EXPECT_TRUE(kxdrag3d::Apply3dViewportGuard(companion)) << "a point in the 2D viewport passes";
    ASSERT_EQ(host::MakeModelViewportCurrent(2), host::Status::Ok);
    EXPECT_FALSE(kxdrag3d::Apply3dViewportGuard(companion));
    EXPECT_EQ(Queued(), std::vector<std::wstring>{L"'cvport 3 "}) << "queued again after a pass";
    host::InputPoints().EndDrag();
}

TEST_F(ViewportPairTest, WithFrom3dAFollowedCommandMayDrawInThe3dViewport)
{
    struct Case {
        const wchar_t* running;
        bool passes;
    };
    for (const Case c : {Case{L"KX_MAKE_DUCT", true}, Case{L"LINE", false}}) {
        SCOPED_TRACE(host::ToUtf8(c.running));
        CKxDrag3D& companion = Companion(L"ON,SYNC,FROM3D", c.running);
        ASSERT_TRUE(kxdrag3d::View3d(companion));
        dragdata data;
        companion.Prepare(data);  // the guard decides at the preparation, by the command
        ASSERT_EQ(host::MakeModelViewportCurrent(2), host::Status::Ok);
        EXPECT_EQ(kxdrag3d::Apply3dViewportGuard(companion), c.passes);
        EXPECT_EQ(host::GetVarInt(L"CVPORT"), c.passes ? 2 : 3);
        companion.End(data);
        ASSERT_TRUE(kxdrag3d::View2d(companion));
    }
}

// A drag of a command no row follows, prepared after a followed one while the pair exists: the
// guard allowed drawing from 3D by the earlier row; a view along an axis leaves it so, a turned one
// refuses it.
TEST_F(ViewportPairTest, ATurnedViewRefusesDrawingFrom3dAtAnUnfollowedPreparation)
{
    struct Case {
        const wchar_t* view;
        int fromMode;
    };
    for (const Case c : {Case{L"top", kxdrag3d::kFrom3dAllowed},
                         Case{L"front", kxdrag3d::kFrom3dAllowed},
                         Case{L"swiso", kxdrag3d::kFrom3dRefused}}) {
        SCOPED_TRACE(host::ToUtf8(c.view));
        std::wstring running = L"KX_MAKE_DUCT";
        kxdrag3d::CompanionSources sources;
        sources.runningCommand = [&running] { return running; };
        auto companion = std::make_unique<CKxDrag3D>(
            sources, kxdrag3d::ParseRoute3dOption(L"ON,SYNC,FROM3D"));
        companion->SetSteps(std::make_unique<kxdrag3d::DisplaySteps>());
        dragdata data;
        companion->Prepare(data);
        companion->End(data);
        companion->viewport2d = 3;
        companion->viewport3d = 2;
        ASSERT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L".-view", c.view}),
                  host::Status::Ok);
        running = L"LINE";
        companion->Prepare(data);
        EXPECT_EQ(companion->Row(), -1);
        EXPECT_EQ(companion->fromMode, c.fromMode);
        companion->End(data);
    }
}

// A middle-button click during a 3D route drag: its hold on the virtual clock against the limit
// (250 ms, or ",MB="), a second or more never counting.
TEST_F(ViewportPairTest, AShortMiddleClickTogglesTheEditBoxFlag)
{
    struct Case {
        const wchar_t* option;
        std::uint64_t heldMs;
        bool toggles;
    };
    const Case cases[] = {
        {L"ON", 249, true},           {L"ON", 250, false},       {L"ON,MB=400", 399, true},
        {L"ON,MB=400", 400, false},   {L"ON,MB=5000", 999, true}, {L"ON,MB=5000", 1000, false},
        {L"ON,MB=5000", 1249, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << host::ToUtf8(c.option) << " " << c.heldMs);
        CKxDrag3D& companion = Companion(c.option);
        ASSERT_TRUE(companion.CreateEditBoxes(host::MainFrame().Handle()));
        CDrag drag;
        drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
        dragdata data;
        data.drag = &drag;
        companion.Prepare(data);
        companion.Start(data);
        companion.SetIn3dMode(true);
        for (const int expected : {1, 0}) {
            host::Message down{.id = host::msg::kMiddleButtonDown};
            kxdrag3d::FilterCompanionMessage(down);
            host::Clock::Get().Advance(c.heldMs);
            host::Message up{.id = host::msg::kMiddleButtonUp};
            kxdrag3d::FilterCompanionMessage(up);
            EXPECT_EQ(companion.EditBoxFlag(), c.toggles ? expected : 0);
        }
        companion.SetIn3dMode(false);
        kxdrag3d::FilterCompanionMessage(host::Message{.id = host::msg::kMiddleButtonDown});
        host::Clock::Get().Advance(10);
        kxdrag3d::FilterCompanionMessage(host::Message{.id = host::msg::kMiddleButtonUp});
        EXPECT_EQ(companion.EditBoxFlag(), 0) << "not in 3D: the click is the host's";
        companion.End(data);
    }
}

// The start-up installs the message filter with the companion; the reset takes it out again.
TEST_F(ViewportPairTest, TheStartUpFiltersTheHostsMessagesUntilTheReset)
{
    ASSERT_TRUE(kxdrag3d::StartCompanion());
    ASSERT_EQ(kxdrag3d::AddInState().companion->EditBoxes().size(), 2u) << "made at start-up";
    // A followed route drag in 3D (the start-up found no main plug-in: the command is set here).
    CDrag drag;
    drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    dragdata data;
    data.drag = &drag;
    kxdrag3d::CompanionSources sources;
    sources.runningCommand = [] { return std::wstring(L"KX_MAKE_DUCT"); };
    auto followed = std::make_unique<CKxDrag3D>(sources, kxdrag3d::ParseRoute3dOption(L"ON"));
    ASSERT_TRUE(followed->CreateEditBoxes(host::MainFrame().Handle()));
    kxdrag3d::AddInState().companion = std::move(followed);
    CKxDrag3D& following = *kxdrag3d::AddInState().companion;
    following.Prepare(data);
    following.Start(data);
    following.SetIn3dMode(true);
    const auto click = [] {
        const host::WindowHandle frame = host::MainFrame().Handle();
        ASSERT_TRUE(host::Post(frame, host::msg::kMiddleButtonDown));
        while (host::DispatchPosted()) {
        }
        host::Clock::Get().Advance(100);
        ASSERT_TRUE(host::Post(frame, host::msg::kMiddleButtonUp));
        while (host::DispatchPosted()) {
        }
    };
    click();
    EXPECT_EQ(following.EditBoxFlag(), 1) << "the pump's filter saw the click";
    following.End(data);
    EXPECT_EQ(host::AddWindowMessageFilter(kxdrag3d::FilterCompanionMessage),
              host::Status::DuplicateKey);
    kxdrag3d::ResetAddInState();
    EXPECT_EQ(host::AddWindowMessageFilter(kxdrag3d::FilterCompanionMessage), host::Status::Ok)
        << "the reset took it out";
    (void)host::RemoveWindowMessageFilter(kxdrag3d::FilterCompanionMessage);
}

// The height box during a 3D route drag: a character typed while it shows goes into it (and
// out of the command line), Escape in it asks the drag to end, Enter hides it; without the
// boxes any message clears the flag.
TEST_F(ViewportPairTest, TheHeightBoxTakesWhatIsTypedWhileItShows)
{
    CKxDrag3D& companion = Companion(L"ON");
    CDrag drag;
    drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)));
    dragdata data;
    data.drag = &drag;
    companion.Prepare(data);
    companion.Start(data);
    companion.SetIn3dMode(true);
    companion.EditBoxFlag() = 1;
    kxdrag3d::FilterCompanionMessage(host::Message{.id = host::msg::kMouseMove});
    EXPECT_EQ(companion.EditBoxFlag(), 0) << "no boxes: any message clears the flag";

    ASSERT_TRUE(companion.CreateEditBoxes(host::MainFrame().Handle()));
    ASSERT_EQ(companion.EditBoxes().size(), 2u);
    const host::WindowHandle box = companion.EditBoxes()[0]->Handle();
    EXPECT_EQ(box.Id(), 20005);
    EXPECT_EQ(companion.EditBoxes()[1]->Handle().Id(), 20006);
    EXPECT_FALSE(box.IsVisible()) << "hidden until a value is typed";
    kxdrag3d::FilterCompanionMessage(host::Message{.id = host::msg::kChar, .wParam = L'7'});
    EXPECT_EQ(box.Text(), L"") << "a hidden box takes nothing";

    (void)box.Show(host::ShowCommand::Normal);
    companion.EditBoxFlag() = 1;
    kxdrag3d::FilterCompanionMessage(host::Message{.id = host::msg::kChar, .wParam = L'7'});
    EXPECT_EQ(box.Text(), L"7");
    EXPECT_EQ(host::FocusedWindow(), box);
    EXPECT_EQ(companion.EditBoxFlag(), 0);
    int backspaces = 0;
    host::Message posted;
    while (host::PeekNext(posted, host::CommandLineWindow(host::CommandLineKind::Text),
                          host::msg::kChar, host::msg::kChar))
        backspaces += posted.wParam == 8 ? 1 : 0;
    EXPECT_EQ(backspaces, 2) << "the character is taken back from the command line";

    (void)host::Send(box, host::msg::kKeyDown, 0x1B);
    EXPECT_EQ(companion.EditBoxFlag(), 1) << "Escape: the next step ends the drag";
    EXPECT_EQ(companion.Step(data, 0), -1);
    drag.Data().point = host::Point3d(5, 5, 0);
    (void)host::Send(box, host::msg::kKeyDown, 0x0D);
    EXPECT_FALSE(box.IsVisible()) << "Enter hides the box";
    EXPECT_TRUE(drag.Data().point.IsEqualTo(host::Point3d())) << "the next sample is a move";
    (void)box.Show(host::ShowCommand::Normal);
    companion.End(data);
    EXPECT_FALSE(box.IsVisible()) << "the drag's end hides the boxes";
}

}  // namespace
