// The route connection between two heights as a user runs it: the picks refused with their
// warnings, the inner radius too small for the pipe, a connection made with its piece and two
// joints in one group, nothing left behind by a refused one; and the angle rules of the engine.
#include "tarvo/pipe/commands/route_connect.h"
#include "tarvo/pipe/commands/route_connect_command.h"

#include "connect_library_fixture.h"
#include "tarvo/app/process_state.h"
#include "tarvo/pipe/engine/symbol_scale.h"
#include "tarvo/duct/tests/queued_models_3d.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/settings.h"
#include "hostutil/xdata_core.h"
#include "pipe_route_builder.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <string>
#include <vector>

namespace tarvo::testing::route_connect_test {
namespace {

TEST(RouteConnectTolerance, IsTheNumberAfterTolElseFiveHundredths)
{
    EXPECT_DOUBLE_EQ(pipe::RouteConnectTolerance(L"ON"), 0.05);
    EXPECT_DOUBLE_EQ(pipe::RouteConnectTolerance(L"ON,TOL=0.01"), 0.01);
    EXPECT_DOUBLE_EQ(pipe::RouteConnectTolerance(L"ON,NOPARALLEL,TOL=2"), 2.0);
}

TEST(FoldJointBends, FoldsBendsPastTheRightAngle)
{
    struct Case {
        const char* what;
        double rawLow, rawHigh, low, high;
    };
    const Case cases[] = {
        {"bends within a right angle stay", 45, 30, 45, 30},
        {"above 270 a bend is taken the other way round", 315, 350, 45, 10},
        {"a low bend past 90 takes the raw high one", 135, 60, 60, 60},
        {"a high bend past 90 takes the folded low one", 300, 120, 60, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const pipe::JointBends bends = pipe::FoldJointBends(c.rawLow, c.rawHigh);
        EXPECT_DOUBLE_EQ(bends.low, c.low);
        EXPECT_DOUBLE_EQ(bends.high, c.high);
    }
}

TEST(TrueJointBend, IsARightAngleAcrossThePieceAndGrowsWithTheRise)
{
    EXPECT_DOUBLE_EQ(pipe::TrueJointBend(90, 1000, 500), 90.0);
    EXPECT_NEAR(pipe::TrueJointBend(0, 1000, 1000), 45.0, 1e-9);
    EXPECT_NEAR(pipe::TrueJointBend(0, 1000, 0), 0.0, 1e-9);
}

TEST(SideOfLine, ZeroOnTheLineTwoOnTheLeft)
{
    EXPECT_EQ(PipeComn_SideOfLine({0, 0, 0}, {10, 0, 0}, {5, 0.0005, 0}), 0);
    EXPECT_EQ(PipeComn_SideOfLine({0, 0, 0}, {10, 0, 0}, {5, 1, 0}), 2);
    EXPECT_EQ(PipeComn_SideOfLine({0, 0, 0}, {10, 0, 0}, {5, -1, 0}), 1);
}

class RouteConnectTest : public ConnectLibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ConnectLibraryTest::SetUp());
        host::Transcript::Get().Clear();
    }
    void UseOption(const std::string& rconnect)
    {
        UseLibrarySettings("PROG_PARTS_SINGLE=ON\nRCONNECT=" + rconnect + "\n");
    }
    // Picks at the points, then Escape; runs the command.
    void RunPicking(const std::vector<host::Point3d>& picks)
    {
        for (const host::Point3d& at : picks)
            host::InputQueue::Get().Push(host::PickAtPoint{at, 1.0});
        host::InputQueue::Get().Push(host::EscapeKey{});
        pipe::PipeView_RouteConnect();
    }
    static std::vector<std::wstring> Warnings()
    {
        std::vector<std::wstring> texts;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes()) {
            EXPECT_EQ(box.icon, host::MessageBoxIcon::Warning) << host::ToUtf8(box.text);
            texts.push_back(box.text);
        }
        return texts;
    }
    // The route parts in model space (entities carrying KX_LINK).
    std::size_t RouteParts()
    {
        std::size_t count = 0;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (hostutil::XDataStrings(id, L"KX_LINK"))
                ++count;
        return count;
    }
};

TEST_F(RouteConnectTest, PicksThatCannotBeConnectedAreRefusedWithTheirWarning)
{
    struct Case {
        const char* what;
        host::Point3d lowB, highB;  // the second route (the first runs 0,0 to 3000,0 at 2500)
        const wchar_t* height;
        bool rButton;
        std::string option;
        std::wstring warning;  // empty: accepted
    };
    const Case cases[] = {
        {"equal heights", {0, 1000, 0}, {3000, 1000, 0}, L"2500", false, "ON",
         L"高さの違う経路を選択してください。"},
        {"not parallel without R", {4000, 0, 0}, {6000, 2000, 0}, L"3000", false, "ON",
         L"平行な経路を選択してください。"},
        {"an oblique crossing with R", {4000, 0, 0}, {6000, 2000, 0}, L"3000", true, "ON",
         L"平行な経路を選択してください。"},
        {"alongside the lower route with R", {500, 1000, 0}, {2500, 1000, 0}, L"3000", true, "ON",
         L"この経路には接続できません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Db();  // the same drawing: each case adds its own second route
        UseOption(c.option);
        connectReads.radiusBend = c.rButton;
        host::Transcript::Get().Clear();
        const host::ObjectId first = Piece({0, 0, 0}, {3000, 0, 0}, L"2500");
        const host::ObjectId second = Piece(c.lowB, c.highB, c.height);
        const std::size_t before = RouteParts();
        const host::Point3d secondMiddle{(c.lowB.x + c.highB.x) / 2, (c.lowB.y + c.highB.y) / 2,
                                         0};
        RunPicking({{1500, 0, 0}, secondMiddle});
        EXPECT_EQ(Warnings(), std::vector<std::wstring>{c.warning});
        EXPECT_EQ(RouteParts(), before) << "nothing is made for a refused pick";
        (void)RuleComn_eraseAll(first);
        (void)RuleComn_eraseAll(second);
    }
}

TEST_F(RouteConnectTest, TheSameRouteTwiceAndAFittingAreRefused)
{
    UseOption("ON");
    (void)Piece({0, 0, 0}, {3000, 0, 0}, L"2500");
    (void)builder->Elbow({5000, 0, 0}, {{4950, 0, 0}, {5000, 50, 0}}, {{L"S401", L"3000"}});
    RunPicking({{1500, 0, 0}, {1500, 0, 0}, {4975, 10, 0}});
    EXPECT_EQ(Warnings(), (std::vector<std::wstring>{L"高さの違う経路を選択してください。",
                                                     L"配管経路ではありません。"}));
}

TEST_F(RouteConnectTest, AnInnerRadiusOfHalfTheDiameterIsRefused)
{
    UseOption("ON");
    connectReads.radiusBend = true;
    connectReads.radius = L"30.25";
    (void)Piece({0, 0, 0}, {3000, 0, 0}, L"2500");
    (void)Piece({4000, 1000, 0}, {7000, 1000, 0}, L"3000");
    const std::size_t before = RouteParts();
    RunPicking({{1500, 0, 0}, {5500, 1000, 0}});
    EXPECT_EQ(Warnings(), std::vector<std::wstring>{L"内Ｒを31以上に設定してください"});
    EXPECT_EQ(RouteParts(), before);
}

TEST_F(RouteConnectTest, ARightAngleCrossingWithRIsConnected)
{
    UseOption("ON");
    connectReads.radiusBend = true;
    (void)Piece({0, 0, 0}, {3000, 0, 0}, L"2500");
    (void)Piece({4000, 1000, 0}, {4000, 4000, 0}, L"3000");
    const std::size_t before = RouteParts();
    RunPicking({{1500, 0, 0}, {4000, 2500, 0}});
    EXPECT_EQ(Warnings(), std::vector<std::wstring>{});
    EXPECT_EQ(RouteParts(), before + 3) << "a connecting piece and two joints";
}

TEST_F(RouteConnectTest, AnObliqueCrossingWithRIsAcceptedWithNoParallel)
{
    UseOption("ON,NOPARALLEL");
    connectReads.radiusBend = true;
    (void)Piece({0, 0, 0}, {3000, 0, 0}, L"2500");
    (void)Piece({4000, 1000, 0}, {6000, 3000, 0}, L"3000");
    const std::size_t before = RouteParts();
    RunPicking({{1500, 0, 0}, {5000, 2000, 0}});
    EXPECT_EQ(Warnings(), std::vector<std::wstring>{});
    EXPECT_EQ(RouteParts(), before + 3);
}

TEST_F(RouteConnectTest, APlanBendWithinTheToleranceMakesAVerticalPlaneJoint)
{
    // The piece from 3000,0 to 4000,0.698 runs 0.04 degrees off the lower route: within the
    // default tolerance it bends in the vertical plane (view 5); with ",TOL=0.01" it is a plan
    // bend of 0.04 degrees, which the round-elbow generator cannot draw.
    for (const std::string option : {"ON", "ON,TOL=0.01"}) {
        SCOPED_TRACE(option);
        UseOption(option);
        host::Transcript::Get().Clear();
        const host::ObjectId low = Piece({0, 0, 0}, {3000, 0, 0}, L"2500");
        const host::ObjectId high = Piece({4000, 0.698, 0}, {7000, 0.698, 0}, L"3000");
        host::ObjectIdList made;
        const int result = PipeComn_RouteConnect(0, 0, 0, 1, {{1500, 0, 0}, {5500, 0.698, 0}},
                                                 {low, high}, {low, high}, &made, nullptr);
        if (option == "ON") {
            ASSERT_EQ(result, 0);
            ASSERT_EQ(made.size(), 3u);
            const host::StringList link = Records(made[1], L"KX_LINK");
            ASSERT_EQ(link.size(), 1u);
            const host::StringList fields = host::Split(link[0], L"|");
            ASSERT_GT(fields.size(), 5u);
            EXPECT_EQ(fields[5], L"05");
        } else {
            EXPECT_EQ(result, -1);
            EXPECT_EQ(Warnings(), std::vector<std::wstring>{L"低い継手の作成に失敗しました。"});
        }
        for (const host::ObjectId id : made)
            (void)RuleComn_eraseAll(id);
        (void)RuleComn_eraseAll(low);
        (void)RuleComn_eraseAll(high);
    }
}

TEST_F(RouteConnectTest, EndsCloserThanThreeSizesDrawTheXJointsInViewsFiveAndSix)
{
    // The nearest ends lie 141 apart, under 3 x 50: R is switched off and the route ends meet.
    UseOption("ON");
    connectReads.radiusBend = true;
    const host::ObjectId low = Piece({0, 0, 0}, {3000, 0, 0}, L"2500");
    const host::ObjectId high = Piece({3100, 100, 0}, {6000, 100, 0}, L"3000");
    host::ObjectIdList made;
    ASSERT_EQ(PipeComn_RouteConnect(0, 0, 0, 1, {{2900, 0, 0}, {4500, 100, 0}}, {low, high},
                                    {low, high}, &made, nullptr),
              0);
    EXPECT_EQ(Warnings(), std::vector<std::wstring>{});
    ASSERT_EQ(made.size(), 3u);
    CAttributeData attributes;
    const struct {
        host::ObjectId joint;
        const wchar_t* drawn;
        const wchar_t* requested;
    } joints[] = {{made[1], L"05", L"11,0.0,11,0.00"}, {made[2], L"06", L"08,0.0,08,180.00"}};
    for (const auto& j : joints) {
        SCOPED_TRACE(host::ToUtf8(j.drawn));
        const host::StringList link = Records(j.joint, L"KX_LINK");
        ASSERT_EQ(link.size(), 1u);
        const host::StringList fields = host::Split(link[0], L"|");
        ASSERT_GT(fields.size(), 5u);
        EXPECT_EQ(fields[5], j.drawn);
        EXPECT_TRUE(BlockName(j.joint).starts_with(L"RBL9")) << "a table elbow: R is off";
        // The view asked for twice and the turn: the high joint is drawn turned half round.
        EXPECT_EQ(attributes.GetValueAttID(j.joint, L"$VER"), j.requested);
    }
}

// Whether the part's block holds members on the layer.
bool PartBlockHoldsLayer(host::ObjectId part, const std::wstring& layer)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return false;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return false;
    const host::ObjectIdList ids = block->EntityIds();
    return std::any_of(ids.begin(), ids.end(), [&](host::ObjectId id) {
        auto entity = host::OpenForRead<host::Entity>(id);
        return entity && entity->Layer() == layer;
    });
}

// A palette opened earlier in the process leaves its drawing's symbol scale in the engine; the
// state reset every case starts from puts it back, so the joints are drawn at full size.
TEST(PipeSymbolScaleReset, TheProcessStateResetPutsTheSymbolScaleBackToOne)
{
    PipeSymbolScale().current = 0.01;
    PipeSymbolScale().displayFactor = 0.01;
    tarvo::ResetProcessState();
    EXPECT_EQ(PipeComn_GetSymbolScale(), 1.0);
    EXPECT_EQ(PipeSymbolScale().displayFactor, 1.0);
}

TEST_F(RouteConnectTest, CloseEndsHideThePieceUnderTheHighJoint)
{
    UseOption("ON");
    connectReads.radiusBend = true;
    const host::ObjectId low = Piece({0, 0, 0}, {3000, 0, 0}, L"2500");
    const host::ObjectId high = Piece({3100, 100, 0}, {6000, 100, 0}, L"3000");
    host::ObjectIdList made;
    ASSERT_EQ(PipeComn_RouteConnect(0, 0, 0, 1, {{2900, 0, 0}, {4500, 100, 0}}, {low, high},
                                    {low, high}, &made, nullptr),
              0);
    ASSERT_EQ(made.size(), 3u);
    const struct {
        const char* what;
        host::ObjectId part;
        bool cut;
    } parts[] = {{"the piece", made[0], true},
                 {"the low joint, which neither covers", made[1], false},
                 {"the high joint", made[2], false}};
    for (const auto& p : parts) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(PartBlockHoldsLayer(p.part, L"_KX_RECOVER"), p.cut);
    }
}

TEST_F(RouteConnectTest, TwoParallelRoutesWithRGetASlopedPieceAndTwoProgramJoints)
{
    UseOption("ON");
    connectReads.radiusBend = true;
    const host::ObjectId low = Piece({0, 0, 0}, {3000, 0, 0}, L"2500");
    const host::ObjectId high = Piece({4000, 1000, 0}, {7000, 1000, 0}, L"3000");
    host::ObjectIdList made;
    ASSERT_EQ(PipeComn_RouteConnect(0, 0, 0, 1, {{1500, 0, 0}, {5500, 1000, 0}}, {low, high},
                                    {low, high}, &made, nullptr),
              0);
    EXPECT_EQ(Warnings(), std::vector<std::wstring>{});
    ASSERT_EQ(made.size(), 3u);
    const host::ObjectId piece = made[0];
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(piece, L"S401"), L"2750.00");
    for (const host::ObjectId joint : {made[1], made[2]}) {
        EXPECT_TRUE(ProgParts(joint)) << "an R joint is a program elbow";
        EXPECT_EQ(attributes.GetValueAttID(joint, L"PROG"), L"1");
    }
    EXPECT_EQ(attributes.GetValueAttID(made[1], L"S401"), L"2500");
    EXPECT_EQ(attributes.GetValueAttID(made[2], L"S401"), L"3000");
    // One route group holds the piece and both joints.
    const host::ObjectId group = RuleComn_getGroupID(piece, kxcomn::route::kPipeRouteKind);
    ASSERT_FALSE(group.IsNull());
    for (const host::ObjectId joint : {made[1], made[2]})
        EXPECT_EQ(RuleComn_getGroupID(joint, kxcomn::route::kPipeRouteKind), group);
}

// The route pieces in model space at the height that are none of the parts made.
host::ObjectIdList RoutesAt(host::Database& db, const wchar_t* height,
                            const host::ObjectIdList& made)
{
    host::ObjectIdList found;
    CAttributeData attributes;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds())
        if (hostutil::XDataStrings(id, L"KX_LINK") &&
            std::find(made.begin(), made.end(), id) == made.end() &&
            attributes.GetValueAttID(id, L"S401") == height)
            found.push_back(id);
    return found;
}

TEST_F(RouteConnectTest, WithFloorLevelsThePieceCarriesItsHeightAboveTheFloor)
{
    UseOption("ON");
    connectReads.radiusBend = true;
    for (const bool floors : {false, true}) {
        SCOPED_TRACE(floors);
        connectReads.floorLevels = floors;
        const host::ObjectId low = builder->PieceWith(
            {0, 0, 0}, {3000, 0, 0}, L"RT-001",
            {{L"S401", L"2500"}, {L"S330", L"SGP"}, {L"$P40", L"60.5"}, {L"SELD", L"400"}});
        const host::ObjectId high = Piece({4000, 1000, 0}, {7000, 1000, 0}, L"3000");
        host::ObjectIdList made;
        ASSERT_EQ(PipeComn_RouteConnect(0, 0, 0, 1, {{1500, 0, 0}, {5500, 1000, 0}}, {low, high},
                                        {low, high}, &made, nullptr),
                  0);
        ASSERT_FALSE(made.empty());
        CAttributeData attributes;
        EXPECT_EQ(attributes.GetValueAttID(made[0], L"SELV"), floors ? L"3150.00" : L"");
        for (const host::ObjectId id : made)
            (void)RuleComn_eraseAll(id);
        for (const host::ObjectId id : RoutesAt(Db(), L"2500", made))
            (void)RuleComn_eraseAll(id);
        for (const host::ObjectId id : RoutesAt(Db(), L"3000", made))
            (void)RuleComn_eraseAll(id);
    }
}

TEST_F(RouteConnectTest, JointsTakeTheLowerRoutesLineUnlessDrawnDoubleLine)
{
    UseOption("ON");
    connectReads.radiusBend = true;
    ASSERT_EQ(Db().LoadLinetypes(L"DOT(01)",
                                 std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System" / "Kxce.lin"),
              host::Status::Ok);
    const host::LineWeight routeWeight = gblComn_lineWeight;
    gblComn_lineWeight = host::LineWeight::W050;
    const struct {
        bool doubleLine;
        const wchar_t* jointLinetype;
        host::LineWeight jointWeight;
    } cases[] = {{false, L"DOT(01)", host::LineWeight::W025},
                 {true, L"CONTINUOUS", host::LineWeight::W050}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doubleLine);
        const host::ObjectId low = Piece({0, 0, 0}, {3000, 0, 0}, L"2500");
        const host::ObjectId high = Piece({4000, 1000, 0}, {7000, 1000, 0}, L"3000");
        ASSERT_EQ(hostutil::WriteXDataStrings(
                      low, L"KX_LINK", {pipe::testing::PipeLinkRecord(L"", c.doubleLine)}),
                  hostutil::XDataWrite::Written);
        {
            auto route = host::OpenForWrite<host::Entity>(low);
            ASSERT_TRUE(route);
            ASSERT_EQ(route->SetLinetype(L"DOT(01)"), host::Status::Ok);
            ASSERT_EQ(route->SetLineWeight(host::LineWeight::W025), host::Status::Ok);
        }
        host::ObjectIdList made;
        ASSERT_EQ(PipeComn_RouteConnect(0, 0, 0, 1, {{1500, 0, 0}, {5500, 1000, 0}}, {low, high},
                                        {low, high}, &made, nullptr),
                  0);
        ASSERT_EQ(made.size(), 3u);
        {
            auto piece = host::OpenForRead<host::Entity>(made[0]);
            ASSERT_TRUE(piece);
            EXPECT_EQ(piece->Linetype(), L"DOT(01)") << "the piece always follows the route";
            EXPECT_EQ(piece->GetLineWeight(), host::LineWeight::W025);
        }
        for (const host::ObjectId id : {made[1], made[2]}) {
            auto joint = host::OpenForRead<host::Entity>(id);
            ASSERT_TRUE(joint);
            EXPECT_EQ(host::ToUpperAscii(joint->Linetype()), c.jointLinetype);
            EXPECT_EQ(joint->GetLineWeight(), c.jointWeight);
        }
        for (const host::ObjectId id : made)
            (void)RuleComn_eraseAll(id);
        for (const host::ObjectId id : RoutesAt(Db(), L"2500", made))
            (void)RuleComn_eraseAll(id);
        for (const host::ObjectId id : RoutesAt(Db(), L"3000", made))
            (void)RuleComn_eraseAll(id);
    }
    gblComn_lineWeight = routeWeight;
}

TEST_F(RouteConnectTest, TheConnectionGoesToTheThreeDViewWithTheRebuiltRoutes)
{
    UseOption("ON");
    connectReads.radiusBend = true;
    const host::ObjectId low = Piece({0, 0, 0}, {3000, 0, 0}, L"2500");
    const host::ObjectId high = Piece({4000, 1000, 0}, {7000, 1000, 0}, L"3000");
    HoldQueued3DModels();
    host::ObjectIdList made;
    ASSERT_EQ(PipeComn_RouteConnect(0, 0, 0, 1, {{1500, 0, 0}, {5500, 1000, 0}}, {low, high},
                                    {low, high}, &made, nullptr),
              0);
    const host::ObjectIdList reported = TakeQueued3DModels();
    SetDebugLevel(0);
    ASSERT_EQ(made.size(), 3u);
    const host::ObjectIdList lowRoutes = RoutesAt(Db(), L"2500", made);
    const host::ObjectIdList highRoutes = RoutesAt(Db(), L"3000", made);
    ASSERT_EQ(lowRoutes.size(), 1u);
    ASSERT_EQ(highRoutes.size(), 1u);
    for (const host::ObjectId id : {made[0], made[1], made[2], lowRoutes[0], highRoutes[0]})
        EXPECT_NE(std::find(reported.begin(), reported.end(), id), reported.end())
            << "every part of the connection is reported";
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0) << "updates resume";
}

TEST_F(RouteConnectTest, TheOtherRouteTakesTheFirstPickedSizeExceptWhileDrawing)
{
    UseOption("ON");
    connectReads.radiusBend = true;
    const struct {
        int mode;
        const wchar_t* upperSize;
    } cases[] = {{0, L"50"}, {1, L"40"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const host::ObjectId low = Piece({0, 0, 0}, {3000, 0, 0}, L"2500");
        const host::ObjectId high = builder->PieceWith(
            {4000, 1000, 0}, {7000, 1000, 0}, L"RT-001",
            {{L"S401", L"3000"}, {L"S330", L"SGP"}, {L"$P40", L"48.6"}, {L"S120", L"40"}});
        host::ObjectIdList made;
        if (c.mode == 0) {
            ASSERT_EQ(PipeComn_RouteConnect(0, 0, 0, 1, {{1500, 0, 0}, {5500, 1000, 0}},
                                            {low, high}, {low, high}, &made, nullptr),
                      0);
        } else {
            host::ObjectId first = low, second = high;
            ASSERT_EQ(PipeComn_RouteConnectWhileDrawing(1, 1, first, second, &made), 0);
        }
        const host::ObjectIdList upper = RoutesAt(Db(), L"3000", made);
        ASSERT_EQ(upper.size(), 1u);
        CAttributeData attributes;
        EXPECT_EQ(attributes.GetValueAttID(upper[0], L"S120"), c.upperSize);
        const host::ObjectIdList lower = RoutesAt(Db(), L"2500", made);
        ASSERT_EQ(lower.size(), 1u);
        EXPECT_EQ(attributes.GetValueAttID(lower[0], L"S120"), L"50");
        for (const host::ObjectId id : made)
            (void)RuleComn_eraseAll(id);
        (void)RuleComn_eraseAll(upper[0]);
        (void)RuleComn_eraseAll(lower[0]);
    }
}

TEST_F(RouteConnectTest, AJointThatCannotBeMadeLeavesNoPartOfTheConnection)
{
    // Single-line program parts are not drawn without PROG_PARTS_SINGLE: the low joint fails.
    UseLibrarySettings("RCONNECT=ON\n");
    connectReads.radiusBend = true;
    const host::ObjectId low = Piece({0, 0, 0}, {3000, 0, 0}, L"2500");
    const host::ObjectId high = Piece({4000, 1000, 0}, {7000, 1000, 0}, L"3000");
    const std::size_t before = RouteParts();
    host::ObjectIdList made;
    EXPECT_EQ(PipeComn_RouteConnect(0, 0, 0, 1, {{1500, 0, 0}, {5500, 1000, 0}}, {low, high},
                                    {low, high}, &made, nullptr),
              -1);
    EXPECT_EQ(Warnings(), std::vector<std::wstring>{L"低い継手の作成に失敗しました。"});
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(RouteParts(), before) << "neither the piece nor a joint stays";
}

TEST_F(RouteConnectTest, EqualHeightsAndOtherThanTwoRoutesEndSilently)
{
    const host::ObjectId a = Piece({0, 0, 0}, {3000, 0, 0}, L"2500");
    const host::ObjectId b = Piece({0, 1000, 0}, {3000, 1000, 0}, L"2500");
    EXPECT_EQ(PipeComn_RouteConnect(0, 0, 0, 0, {}, {a, b}, {a, b}, nullptr, nullptr), -1);
    EXPECT_EQ(PipeComn_RouteConnect(0, 0, 0, 0, {}, {a}, {a}, nullptr, nullptr), -1);
    EXPECT_EQ(Warnings(), std::vector<std::wstring>{});
}

TEST_F(RouteConnectTest, WithoutThePaletteTheCommandSaysSoAndPicksNothing)
{
    connectReads.live = nullptr;
    (void)Piece({0, 0, 0}, {3000, 0, 0}, L"2500");
    host::InputQueue::Get().Push(host::PickAtPoint{{1500, 0, 0}, 1.0});
    pipe::PipeView_RouteConnect();
    const std::vector<std::wstring>& lines = host::Transcript::Get().Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), pipe::kRouteConnectNeedsPalette), lines.end());
    host::InputQueue::Get().Clear();
}

}  // namespace
}  // namespace tarvo::testing::route_connect_test
