// Even connection in the room drawing (data/Drawings/wiring_room.dxf), in this process with the
// plug-in's editor and database reactors watching and the plug-in's own commands registered, so
// that the finishing command hands each route to the real route move (KX_REJOB1): three routes
// drawn from the wiring palette with even connection on (width 0) to the panel's connection point
// end at the quarter points of its left face, their free starts where they were drawn, each
// recorded as spread by equal division, and the two off the panel's own connection point marked in
// its block; the host's ERASE of one of them spreads the other two to the face's thirds through the
// repair after ERASE, one run of the finishing command and one route move each, inside one undo
// group. A route the route move refuses (on a locked layer, or turned in 3D) keeps no spread record and stays
// where it was, while the other is spread and the run reports the failure.
#include "host_command_fixture.h"
#include "tarvo/app/command_registration.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/connect/even_conn_points.h"
#include "tarvo/duct/connect/even_connect_jobs.h"
#include "tarvo/wiring/even_connect_next_job.h"
#include "tarvo/wiring/wiring_commit.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_route_drag.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_even_connect.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/ids.h"
#include "host/db/layer_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/undo_history.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"
#include "host/editor/editor_reactors.h"
#include "host/editor/sysvars.h"
#include "host/geom/matrix.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;
namespace ids = wiring::view_ids;

// The panel P of the room drawing: its left face runs at x 5700 from y 1400 to 1600, its
// connection point is the face's middle. The spread points lie half a unit before the box's
// centre line (x 6000); the route move takes each route's axis through its point, so a route keeps
// its two ends' x: its free start and the face.
constexpr double kFaceX = 5700.0;
constexpr double kFaceBottom = 1400.0;
constexpr double kFaceLength = 200.0;

// Counts the route moves that ended normally.
class RouteMoveEnds : public host::EditorReactor {
public:
    void OnCommandEnded(std::wstring_view globalName) override
    {
        if (globalName == L"KX_REJOB1")
            ++ended;
    }
    int ended = 0;
};

class WiringRoomSpreadTest : public HostCommandWatchTest {
protected:
    void SetUp() override
    {
        HostCommandWatchTest::SetUp();
        auto read = host::dxf::Read(fs::path(KX_SOURCE_ROOT) / "data" / "Drawings" / "wiring_room.dxf");
        ASSERT_TRUE(read);
        doc = host::DocumentManager::Get().Adopt(std::move(read->db));
        ASSERT_NE(doc, nullptr);
        host::SetWorkingDatabase(&doc->GetDatabase());
        Db().AddReactor(Shell().databaseReactor.get());
        panel = HandleId(L"4A");
        ASSERT_FALSE(panel.IsNull());

        const fs::path parts = Installation() / "Parts" / "経路" / "配線";
        fs::create_directories(parts);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / "配線", parts,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);

        OpenPalette();
        RegisterPlugInCommands();
        host::AddEditorReactor(&rejobs);
    }
    void TearDown() override
    {
        host::RemoveEditorReactor(&rejobs);
        host::InputQueue::Get().Clear();
        UnregisterPlugInCommands();
        wiring::ResetEvenConnectJobs();
        wiring::ResetWiringPalette();
        KxComn_SetIniFile(L"");
        HostCommandWatchTest::TearDown();
    }
    host::ObjectId HandleId(const wchar_t* handle)
    {
        const auto parsed = host::Handle::FromText(handle);
        if (!parsed)
            return {};
        const auto id = Db().IdFromHandle(*parsed);
        return id ? *id : host::ObjectId{};
    }
    // The palette on the lighting wiring at 2400, even connection on at width 0, end symbols off.
    void OpenPalette()
    {
        wiring::ResetWiringPalette();
        UseSettingsText("", "SPA_ROUTE_DIALOG=ON\n");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        wiring::ShowWiringPalette();
        host::PumpUntilIdle();
        palette = wiring::WiringPalette();
        ASSERT_NE(palette, nullptr);
        for (const auto& [id, text] : {std::pair{ids::kCategory, L"電灯コンセント"},
                                       std::pair{ids::kDivision, L"電灯"},
                                       std::pair{ids::kUse, L"天井隠ぺい"}}) {
            ASSERT_TRUE(palette->ApplyAction(
                host::UiAction{.controlId = id, .verb = host::UiVerb::Select, .value = text}));
            host::PumpUntilIdle();
        }
        ASSERT_TRUE(palette->ApplyAction(
            host::UiAction{.controlId = ids::kEndMarkCheck, .verb = host::UiVerb::Check, .value = 0}));
        ASSERT_TRUE(palette->ApplyAction(
            host::UiAction{.controlId = ids::kEqualConnect, .verb = host::UiVerb::Check, .value = 1}));
        ASSERT_TRUE(palette->ApplyAction(
            host::UiAction{.controlId = ids::kEqualWidth, .verb = host::UiVerb::Set, .value = L"0"}));
        host::PumpUntilIdle();
        host::InputQueue::Get().Clear();
    }
    // One route from a free point to the panel's connection point. The drag then starts again
    // from the panel, as the host runs the command and point the route's end sends; Escape ends
    // it. Answers the route's piece.
    host::ObjectId DrawRouteToPanel(double fromX, double fromY)
    {
        const host::ObjectIdList before = WiringPieces();
        auto& input = host::InputQueue::Get();
        input.Push(host::CursorMove{{fromX, fromY, 0}});
        input.Push(host::TypedText{std::to_wstring(fromX) + L"," + std::to_wstring(fromY)});
        // A pick inside the panel, clear of the routes already at its face, snaps to its
        // connection point.
        input.Push(host::CursorMove{{kFaceX + 100, 1500, 0}});
        input.Push(host::PickAtPoint{{kFaceX + 100, 1500, 0}});
        wiring::MakeWiringCommand();
        const std::vector<std::wstring> sent = TakeSentCommands();
        EXPECT_EQ(sent.size(), 2u);
        if (sent.size() == 2 && sent[0] == L"KX_MAKE_WIRING ") {
            input.Push(host::TypedText{sent[1].substr(0, sent[1].size() - 1)});
            input.Push(host::EscapeKey{});
            wiring::MakeWiringCommand();
        }
        EXPECT_TRUE(TakeSentCommands().empty());
        EXPECT_TRUE(input.IsEmpty());
        host::ObjectIdList made;
        for (const host::ObjectId id : WiringPieces())
            if (std::find(before.begin(), before.end(), id) == before.end())
                made.push_back(id);
        EXPECT_EQ(made.size(), 1u) << "one piece per route";
        return made.empty() ? host::ObjectId{} : made.front();
    }
    host::ObjectIdList WiringPieces()
    {
        host::ObjectIdList pieces;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (wiring::GetWiringPartKind(id) == 1)
                pieces.push_back(id);
        return pieces;
    }
    // Each route's far end still at the x it was drawn from.
    static void ExpectStartsKept(const host::ObjectIdList& routes, const std::vector<double>& xs)
    {
        ASSERT_EQ(routes.size(), xs.size());
        for (std::size_t i = 0; i < routes.size(); ++i) {
            const auto ends = wiring::ConnectPointsOfPart(routes[i]);
            ASSERT_EQ(ends.size(), 2u);
            EXPECT_NEAR(std::min(ends[0].x, ends[1].x), xs[i], 1e-6) << i;
        }
    }
    // The heights at which the routes end at the panel (their end nearer it), sorted.
    static std::vector<double> EndHeights(const host::ObjectIdList& routes)
    {
        std::vector<double> heights;
        for (const host::ObjectId route : routes) {
            const auto ends = wiring::ConnectPointsOfPart(route);
            EXPECT_EQ(ends.size(), 2u);
            if (ends.size() != 2)
                continue;
            const host::Point3d& end = ends[0].x > ends[1].x ? ends[0] : ends[1];
            EXPECT_NEAR(end.x, kFaceX, 1e-6) << "at the panel's face";
            heights.push_back(end.y);
        }
        std::sort(heights.begin(), heights.end());
        return heights;
    }
    // The heights of the panel's marked (extended) connection points, sorted.
    std::vector<double> MarkedHeights()
    {
        std::vector<double> heights;
        auto reference = host::OpenForRead<host::BlockReference>(panel, true);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        const host::Matrix3d toWorld = reference->BlockTransform();
        for (const host::ObjectId id : block->EntityIds()) {
            auto point = host::OpenForRead<host::PointEntity>(id);
            host::StringList items;
            if (point && hostutil::ReadXDataStrings(*point, L"KX_EXTEND_CPOINT", items))
                heights.push_back(toWorld.Apply(point->Position()).y);
        }
        std::sort(heights.begin(), heights.end());
        return heights;
    }
    static host::StringList SpreadRecordOf(host::ObjectId route)
    {
        host::StringList items;
        (void)hostutil::ReadXDataStrings(route, L"KX_EVENCONNECT", items);
        return items;
    }
    // The first route drawn alone at the panel's connection point (nothing to spread), made one
    // the route move refuses when asked; the second drawn over it with even connection off. OSMODE is then
    // 37 and no route move counted.
    enum class Refusal { None, LockedLayer, TurnedIn3D };
    std::pair<host::ObjectId, host::ObjectId> TwoRoutesAtThePoint(Refusal refusal)
    {
        const host::ObjectId first = DrawRouteToPanel(5000, 1500);
        EXPECT_TRUE(SpreadRecordOf(first).empty()) << "alone at the panel: nothing to spread";
        if (refusal == Refusal::LockedLayer)
            LockRoute(first);
        if (refusal == Refusal::TurnedIn3D)
            EXPECT_EQ(hostutil::WriteXDataStrings(first, L"KX_ROTATE3D", {L"0", L"0", L"0"}),
                      hostutil::XDataWrite::Written);
        SetEvenConnection(false);
        const host::ObjectId second = DrawRouteToPanel(4500, 1500);
        if (!first.IsNull() && !second.IsNull())
            ExpectHeights(EndHeights({first, second}), {1500, 1500});
        EXPECT_TRUE(SpreadRecordOf(second).empty());
        EXPECT_EQ(host::SetVarInt(L"OSMODE", 37), host::Status::Normal);
        rejobs.ended = 0;
        return {first, second};
    }
    static void ExpectRecordOfEqualDivision(host::ObjectId route)
    {
        const host::StringList record = SpreadRecordOf(route);
        EXPECT_EQ(std::vector<std::wstring>(record.begin(), record.end()),
                  (std::vector<std::wstring>{L"1", L"0.000000"}));
    }
    // The direct spread of the second route: the first route's move is refused, so the run
    // reports failure; the first keeps no record and stays at the connection point, the second
    // is moved to one of the face's thirds and recorded.
    void ExpectFirstRefused(host::ObjectId first, host::ObjectId second)
    {
        EXPECT_FALSE(wiring::WiringEvenConnect(panel, second, 0, 0.0, false))
            << "the caller learns a route was refused";
        EXPECT_EQ(rejobs.ended, 1) << "only the second route's move ended normally";
        EXPECT_TRUE(SpreadRecordOf(first).empty()) << "no record of a spreading it did not get";
        ExpectHeights(EndHeights({first}), {1500});
        ExpectRecordOfEqualDivision(second);
        const double third = kFaceLength / 3;
        const double end = EndHeights({second}).front();
        EXPECT_TRUE(std::abs(end - (kFaceBottom + third)) < 1e-6 ||
                    std::abs(end - (kFaceBottom + 2 * third)) < 1e-6)
            << end;
        ExpectStartsKept({first, second}, {5000, 4500});
        ExpectStatePutBack();
    }
    // The run finished and put its state back, a route refused or not.
    void ExpectStatePutBack()
    {
        EXPECT_TRUE(host::OpenForRead<host::BlockReference>(panel)) << "the panel is back";
        EXPECT_EQ(host::GetVarInt(L"OSMODE"), 37);
        EXPECT_EQ(host::UndoGroupDepth(Db()), 0);
    }
    // Puts the route on a locked layer, which the route move refuses.
    void LockRoute(host::ObjectId route)
    {
        const auto layer = host::FindOrAddLayer(Db(), L"LOCKED-WIRING");
        ASSERT_TRUE(layer);
        if (auto entity = host::OpenForWrite<host::Entity>(route))
            ASSERT_EQ(entity->SetLayer(L"LOCKED-WIRING"), host::Status::Ok);
        if (auto record = host::OpenForWrite<host::LayerRecord>(*layer))
            ASSERT_EQ(record->SetLocked(true), host::Status::Ok);
    }
    void SetEvenConnection(bool on)
    {
        ASSERT_TRUE(palette->ApplyAction(host::UiAction{
            .controlId = ids::kEqualConnect, .verb = host::UiVerb::Check, .value = on ? 1 : 0}));
        host::PumpUntilIdle();
    }
    static void ExpectHeights(const std::vector<double>& seen, const std::vector<double>& wanted)
    {
        ASSERT_EQ(seen.size(), wanted.size());
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], wanted[i], 1e-6) << i;
    }

    CWiringView* palette = nullptr;
    host::ObjectId panel;
    RouteMoveEnds rejobs;
};

TEST_F(WiringRoomSpreadTest, ThreeRoutesEndAtTheQuarterPointsAndAfterAnEraseTheOtherTwoAtTheThirds)
{
    host::ObjectIdList routes;
    std::vector<double> starts{5000.0, 4500.0, 4000.0};
    // Each route runs straight to the connection point, where the routes before it have moved
    // away from.
    for (const double x : starts) {
        routes.push_back(DrawRouteToPanel(x, 1500));
        ASSERT_FALSE(routes.back().IsNull());
    }
    const double quarter = kFaceLength / 4;
    ExpectHeights(EndHeights(routes),
                  {kFaceBottom + quarter, kFaceBottom + 2 * quarter, kFaceBottom + 3 * quarter});
    for (const host::ObjectId route : routes) {
        const host::StringList record = SpreadRecordOf(route);
        EXPECT_EQ(std::vector<std::wstring>(record.begin(), record.end()),
                  (std::vector<std::wstring>{L"1", L"0.000000"}));
    }
    ExpectStartsKept(routes, starts);
    // The middle route ends on the panel's own connection point, which needs no mark.
    ExpectHeights(MarkedHeights(), {kFaceBottom + quarter, kFaceBottom + 3 * quarter});
    EXPECT_EQ(host::UndoGroupDepth(Db()), 0);

    // The host's ERASE of the route at the middle; the repair after it starts the follow-up.
    const auto middle = std::find_if(routes.begin(), routes.end(), [&](host::ObjectId route) {
        return std::abs(EndHeights({route}).front() - (kFaceBottom + 2 * quarter)) < 1e-6;
    });
    ASSERT_NE(middle, routes.end());
    const host::ObjectId erased = *middle;
    starts.erase(starts.begin() + (middle - routes.begin()));
    routes.erase(middle);
    rejobs.ended = 0;
    Type({L"ERASE", Pick(erased), L"\n"});
    RunQueued();

    const double third = kFaceLength / 3;
    ExpectHeights(EndHeights(routes), {kFaceBottom + third, kFaceBottom + 2 * third});
    ExpectStartsKept(routes, starts);
    ExpectHeights(MarkedHeights(), {kFaceBottom + third, kFaceBottom + 2 * third});
    EXPECT_EQ(rejobs.ended, 2) << "one re-route per remaining route";
    EXPECT_EQ(wiring::EvenConnectJobs(), nullptr);
    EXPECT_EQ(host::UndoGroupDepth(Db()), 0);
    auto reference = host::OpenForRead<host::BlockReference>(panel);
    EXPECT_TRUE(reference) << "the panel is back after its batch";
}

// The first route drawn alone at the panel's connection point (nothing to spread), on a locked
// layer when asked; the second drawn over it with even connection off. Answers both routes.
TEST_F(WiringRoomSpreadTest, ADirectSpreadMovesAndRecordsBothRoutesAndReportsSuccess)
{
    const auto [first, second] = TwoRoutesAtThePoint(Refusal::None);
    ASSERT_FALSE(first.IsNull() || second.IsNull());

    EXPECT_TRUE(wiring::WiringEvenConnect(panel, second, 0, 0.0, false));

    EXPECT_EQ(rejobs.ended, 2);
    ExpectRecordOfEqualDivision(first);
    ExpectRecordOfEqualDivision(second);
    const double third = kFaceLength / 3;
    ExpectHeights(EndHeights({first, second}), {kFaceBottom + third, kFaceBottom + 2 * third});
    ExpectStartsKept({first, second}, {5000, 4500});
    ExpectStatePutBack();
}

// A route on a locked layer, or one turned in 3D (where a record could still be written), is
// refused by the route move.
TEST_F(WiringRoomSpreadTest, ARouteOnALockedLayerKeepsNoRecordAndTheRunReportsIt)
{
    const auto [first, second] = TwoRoutesAtThePoint(Refusal::LockedLayer);
    ASSERT_FALSE(first.IsNull() || second.IsNull());
    ExpectFirstRefused(first, second);
}

TEST_F(WiringRoomSpreadTest, ARouteTurnedIn3DKeepsNoRecordAndTheRunReportsIt)
{
    const auto [first, second] = TwoRoutesAtThePoint(Refusal::TurnedIn3D);
    ASSERT_FALSE(first.IsNull() || second.IsNull());
    ExpectFirstRefused(first, second);
}

}  // namespace
}  // namespace tarvo::testing
