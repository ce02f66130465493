// KX_MAKE_WIRING in this process with the palette and scripted drag input: a click in free space
// on a locked current layer draws nothing, a route of straight clicks bends with the palette's
// radius at each corner, a straight continuation stretches the last piece, a route from equipment
// carries its work division (E12 as E11) and rise, "U" steps back,
// Escape still groups what was drawn, and the drag's option keywords act only with an arc.
#include "route_drawing_fixture.h"
#include "tarvo/wiring/wiring_commit.h"
#include "tarvo/wiring/wiring_drag_engine.h"
#include "tarvo/wiring/wiring_palette_host.h"
#include "tarvo/wiring/wiring_route_drag.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/settings.h"

#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/pump.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ids = wiring::view_ids;

class WiringRouteDragTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        const fs::path wiring = Installation() / "Parts" / "経路" / "配線";
        fs::create_directories(wiring);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / "配線", wiring,
                 fs::copy_options::recursive);
        OpenPalette("SPA_ROUTE_DIALOG=ON\n");
    }
    // The palette made afresh under the options, the lighting wiring chosen.
    void OpenPalette(const std::string& options)
    {
        wiring::ResetWiringPalette();
        UseSettingsText("", options);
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
        host::InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        wiring::ResetWiringPalette();
        KxComn_SetIniFile(L"");
        RouteDrawingTest::TearDown();
    }
    static void Click(double x, double y)
    {
        host::InputQueue::Get().Push(host::CursorMove{{x, y, 0}});
        host::InputQueue::Get().Push(host::TypedText{std::to_wstring(x) + L"," + std::to_wstring(y)});
    }
    static void Key(const wchar_t* keyword) { host::InputQueue::Get().Push(host::TypedText{keyword}); }
    static void Escape() { host::InputQueue::Get().Push(host::EscapeKey{}); }
    // The wiring parts in model space, by kind.
    std::vector<host::ObjectId> PartsOfKind(int kind)
    {
        std::vector<host::ObjectId> found;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (wiring::GetWiringPartKind(id) == kind)
                found.push_back(id);
        return found;
    }
    static std::pair<host::Point3d, host::Point3d> Ends(host::ObjectId piece)
    {
        host::Point3d a, b;
        EXPECT_EQ(RuleComn_rootPoint(piece, a, b, false), 0);
        return {a, b};
    }
    static double BendRadius(host::ObjectId bend)
    {
        auto reference = host::OpenForRead<host::BlockReference>(bend);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto arc = host::OpenForRead<host::Arc>(id); arc && arc->Layer() == L"0")
                return arc->Radius();
        return 0;
    }
    void ClearModelSpace()
    {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
    static void Pick(double x, double y)
    {
        host::InputQueue::Get().Push(host::CursorMove{{x, y, 0}});
        host::InputQueue::Get().Push(host::PickAtPoint{{x, y, 0}});
    }
    // A first route over two corners: its middle piece, (1000,150)-(1000,850), is joined to a
    // bend at each end.
    void DrawTwoCornerRoute()
    {
        Click(0, 0);
        Click(1000, 0);
        Click(1000, 1000);
        Click(2000, 1000);
        Escape();
        wiring::MakeWiringCommand();
        ASSERT_EQ(PartsOfKind(1).size(), 3u);
        ASSERT_EQ(PartsOfKind(2).size(), 2u);
    }
    // The connection points of every wiring part other than the one given.
    std::vector<host::Point3d> ConnectPointsBesides(host::ObjectId part)
    {
        std::vector<host::Point3d> points;
        for (const int kind : {0, 1, 2, 3})
            for (host::ObjectId other : PartsOfKind(kind)) {
                if (other == part)
                    continue;
                std::vector<host::Point3d> marks;
                (void)KxComn_GetConnectPoint(other, marks, KXCONECT_LAYER.c_str(), nullptr);
                points.insert(points.end(), marks.begin(), marks.end());
            }
        return points;
    }
    // The piece ends that meet no other part's connection point within 0.5, rounded.
    std::set<std::pair<long, long>> LoosePieceEnds()
    {
        std::set<std::pair<long, long>> loose;
        for (const host::ObjectId piece : PartsOfKind(1)) {
            const std::vector<host::Point3d> others = ConnectPointsBesides(piece);
            const auto [s, e] = Ends(piece);
            for (const host::Point3d& end : {s, e})
                if (std::none_of(others.begin(), others.end(),
                                 [&](const host::Point3d& p) { return p.DistanceTo(end) < 0.5; }))
                    loose.insert({std::lround(end.x), std::lround(end.y)});
        }
        return loose;
    }
    template <class T>
    static bool DefinitionHolds(host::ObjectId reference)
    {
        auto insert = host::OpenForRead<host::BlockReference>(reference);
        auto block = host::OpenForRead<host::BlockRecord>(insert->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (host::OpenForRead<T>(id))
                return true;
        return false;
    }
    // Whether one piece runs between the two points (either way round).
    bool HasPiece(host::Point3d a, host::Point3d b)
    {
        for (const host::ObjectId piece : PartsOfKind(1)) {
            const auto [s, e] = Ends(piece);
            if ((s.DistanceTo(a) < 1e-6 && e.DistanceTo(b) < 1e-6) ||
                (s.DistanceTo(b) < 1e-6 && e.DistanceTo(a) < 1e-6))
                return true;
        }
        return false;
    }

    CWiringView* palette = nullptr;
};

TEST_F(WiringRouteDragTest, AClickInFreeSpaceOnALockedCurrentLayerDrawsNothing)
{
    {
        auto layers = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        auto layer = host::OpenForWrite<host::LayerRecord>(*layers->GetId(L"0"));
        ASSERT_EQ(layer->SetLocked(true), host::Status::Ok);
    }
    Click(0, 0);
    Click(1000, 0);
    Escape();
    wiring::MakeWiringCommand();
    EXPECT_TRUE(PartsOfKind(1).empty());
    EXPECT_TRUE(palette->m_ids.empty());
    EXPECT_EQ(palette->m_pDrag, nullptr);
}

TEST_F(WiringRouteDragTest, ACornerGetsABendOfThePalettesRadiusAndEscapeGroupsTheRoute)
{
    Click(0, 0);
    Click(1000, 0);
    Click(1000, 1000);
    Escape();
    wiring::MakeWiringCommand();
    const std::vector<host::ObjectId> bends = PartsOfKind(2);
    ASSERT_EQ(bends.size(), 1u);
    EXPECT_DOUBLE_EQ(BendRadius(bends[0]), palette->m_dRadius);
    ASSERT_EQ(PartsOfKind(1).size(), 2u);
    const double r = palette->m_dRadius;
    EXPECT_TRUE(HasPiece({0, 0, 0}, {1000 - r, 0, 0}));
    EXPECT_TRUE(HasPiece({1000, r, 0}, {1000, 1000, 0}));
    // Every part carries the wire's link and lies in the route's one group.
    const host::ObjectId group = RuleComn_getGroupID(bends[0], 3);
    ASSERT_FALSE(group.IsNull());
    for (const host::ObjectId part : {bends[0], PartsOfKind(1)[0], PartsOfKind(1)[1]}) {
        host::StringList link;
        ASSERT_EQ(hostutil::ReadXDataStrings(part, L"KX_LINK", link), hostutil::XDataRead::Found);
        EXPECT_EQ(link.front(), L"3|電灯コンセント|電灯|天井隠ぺい|VVF|");
        EXPECT_EQ(RuleComn_getGroupID(part, 3), group);
    }
    EXPECT_EQ(CAttributeData().GetValueAttID(bends[0], L"S304"), L"0");
}

TEST_F(WiringRouteDragTest, AStraightContinuationStretchesTheLastPiece)
{
    Click(0, 0);
    Click(1000, 0);
    Click(2500, 0);
    Escape();
    wiring::MakeWiringCommand();
    ASSERT_EQ(PartsOfKind(1).size(), 1u);
    EXPECT_TRUE(PartsOfKind(2).empty());
    EXPECT_TRUE(HasPiece({0, 0, 0}, {2500, 0, 0}));
}

TEST_F(WiringRouteDragTest, UStepsBackToTheLastPointAndTheRouteGoesOnFromThere)
{
    Click(0, 0);
    Click(1000, 0);
    Click(1000, 1000);
    Key(L"U");
    Click(1000, -800);
    Escape();
    wiring::MakeWiringCommand();
    EXPECT_FALSE(HasPiece({1000, 150, 0}, {1000, 1000, 0}));
    EXPECT_TRUE(HasPiece({1000, -150, 0}, {1000, -800, 0}));
    EXPECT_EQ(PartsOfKind(2).size(), 1u);
}

TEST_F(WiringRouteDragTest, OptionKeywordsWithoutAnArcChangeNothing)
{
    palette->m_strBranchSymbol = L"RBM";
    dragdata drag;
    CDrag owner(0);
    drag.drag = &owner;
    for (const wchar_t* keyword : {L"T", L"H", L"EC1"}) {
        SCOPED_TRACE(host::ToUtf8(keyword));
        drag.optionKeyword = keyword;
        host::Message m{};
        m.id = DRAGMSG_OPTION;
        m.lParam = host::LParamFromPointer(&drag);
        host::LResult result = 0;
        ASSERT_TRUE(wiring::HandleWiringDragMessage(*palette, m, result));
        EXPECT_EQ(result, 1);
        EXPECT_EQ(palette->m_strBranchSymbol, L"RBM");
    }
}

TEST_F(WiringRouteDragTest, ARouteFromEquipmentCarriesItsWorkDivisionWithE12AsE11)
{
    const host::ObjectId light = builder->PartAt(L"KK-L", {0, 0, 0}, {{0, 0, 0}}, 0,
                                                 {{L"S401", L"2700"}, {L"S501", L"E12"}});
    ASSERT_TRUE(palette->ApplyAction(
        host::UiAction{.controlId = ids::kWorkDivision, .verb = host::UiVerb::Check, .value = 1}));
    ASSERT_TRUE(palette->ApplyAction(
        host::UiAction{.controlId = ids::kHeight, .verb = host::UiVerb::Set, .value = L"2400"}));
    host::InputQueue::Get().Push(host::CursorMove{{0, 0, 0}});
    host::InputQueue::Get().Push(host::PickAtPoint{{0, 0, 0}});
    Click(1000, 0);
    Escape();
    wiring::MakeWiringCommand();
    const std::vector<host::ObjectId> pieces = PartsOfKind(1);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(CAttributeData().GetValueAttID(pieces[0], L"S501"), L"E11");
    EXPECT_EQ(CAttributeData().GetValueAttID(pieces[0], L"S390"), L"300");
    ASSERT_FALSE(palette->m_ids.empty());
    EXPECT_EQ(palette->m_ids.front(), light);
}

TEST_F(WiringRouteDragTest, TTwiceGivesBothOneSidedStylesAndHTheBlackDotWithTheArcHidden)
{
    CDrag owner(0);
    dragdata& drag = owner.Data();
    drag.drag = &owner;
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(owner.Append(new host::Line({0, 0, 0}, {1, 0, 0}), L"Tees1", 1), 1);
    ASSERT_EQ(owner.Append(new host::Arc(), L"RBT", 0), 1);
    palette->m_strBranchSymbol = L"RBM";
    const auto option = [&](const wchar_t* keyword) {
        drag.optionKeyword = keyword;
        host::Message m{};
        m.id = DRAGMSG_OPTION;
        m.lParam = host::LParamFromPointer(&drag);
        host::LResult result = 0;
        EXPECT_TRUE(wiring::HandleWiringDragMessage(*palette, m, result));
        EXPECT_EQ(result, 1);
    };
    const std::vector<unsigned> arcShown{0, 0, 0, 0, 0, 1};
    const std::vector<unsigned> arcHidden{1, 1, 1, 1, 1, 0};
    option(L"T");
    EXPECT_EQ(palette->m_strBranchSymbol, L"RBTL");
    EXPECT_EQ(drag.entityEnabled, arcShown);
    option(L"T");
    EXPECT_EQ(palette->m_strBranchSymbol, L"RBTR");
    option(L"H");
    EXPECT_EQ(palette->m_strBranchSymbol, L"RBM");
    EXPECT_EQ(drag.entityEnabled, arcHidden);
}

TEST_F(WiringRouteDragTest, ShiftClickOnAOneSidedBranchFlipsItWithoutTakingThePoint)
{
    CDrag owner(0);
    dragdata& drag = owner.Data();
    drag.drag = &owner;
    ASSERT_EQ(owner.Append(new host::Arc(), L"RBT", 1), 1);
    ASSERT_EQ(owner.Append(new host::Line({0, 0, 0}, {0, 0, 0}), L"RT", 1), 1);
    palette->m_strBranchSymbol = L"RBTL";
    host::ObjectIdList route;
    host::SetHeldModifiers({.shift = true});
    drag.point = {1000, 0, 0};
    EXPECT_EQ(WiringDrag_NextPoint(drag, route, *palette, 1), 0);
    EXPECT_EQ(palette->m_strBranchSymbol, L"RBTR");
    EXPECT_EQ(WiringDrag_NextPoint(drag, route, *palette, 1), 0);
    EXPECT_EQ(palette->m_strBranchSymbol, L"RBTL");
    host::SetHeldModifiers({});
    EXPECT_TRUE(route.empty());
    EXPECT_TRUE(PartsOfKind(1).empty()) << "the point was not taken";
    EXPECT_EQ(drag.entities.size(), 2u);
}

TEST_F(WiringRouteDragTest, TheRightAngleConnectionFollowsCrangleUnlessWcrangleTurnedItOff)
{
    const struct {
        const char* what;
        const char* option;
        const char* config;
        int angleLock;
    } cases[] = {
        {"CRANGLE on", "CRANGLE=ON", "", -1},
        {"CRANGLE on, WCRANGLE off", "CRANGLE=ON", "[ROUTE]\nWCRANGLE=OFF\n", 0},
        {"CRANGLE on, WCRANGLE on", "CRANGLE=ON", "[ROUTE]\nWCRANGLE=ON\n", -1},
        {"CRANGLE off, WCRANGLE on", "CRANGLE=OFF", "[ROUTE]\nWCRANGLE=ON\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseSettingsText("", std::string("SPA_ROUTE_DIALOG=ON\n") + c.option + "\n");
        WriteBytes(SystemDir() / "KxConfig.ini", c.config);
        Escape();
        wiring::MakeWiringCommand();
        EXPECT_EQ(palette->m_bAngleLock, c.angleLock);
    }
}


TEST_F(WiringRouteDragTest, ARouteStartedOnAJoinedPieceLeavesItByAOneSidedBranch)
{
    DrawTwoCornerRoute();
    Pick(1000, 500);
    Click(1600, 500);
    Escape();
    wiring::MakeWiringCommand();
    const std::vector<host::ObjectId> branches = PartsOfKind(3);
    ASSERT_EQ(branches.size(), 1u);
    EXPECT_TRUE(DefinitionHolds<host::Arc>(branches[0]));
    EXPECT_FALSE(DefinitionHolds<host::Hatch>(branches[0]));
    // The middle piece is cut on both sides of the branch and the new piece leaves it.
    EXPECT_EQ(PartsOfKind(1).size(), 5u);
    const std::set<std::pair<long, long>> loose{{0, 0}, {2000, 1000}, {1600, 500}};
    EXPECT_EQ(LoosePieceEnds(), loose);
    host::StringList link;
    ASSERT_EQ(hostutil::ReadXDataStrings(branches[0], L"KX_LINK", link), hostutil::XDataRead::Found);
    EXPECT_EQ(link.front(), L"3|電灯コンセント|電灯|天井隠ぺい|VVF|");
    EXPECT_EQ(RuleComn_getGroupID(branches[0], 3), RuleComn_getGroupID(PartsOfKind(1)[0], 3));
}

TEST_F(WiringRouteDragTest, WithTheRBranchBoxOffABranchGetsTheBlackDotBlock)
{
    OpenPalette("SPA_ROUTE_DIALOG=ON\nWIRE_CONNECT_TEES=ON,FL\n");
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(palette->m_bHasRBranch, 1);
    ASSERT_TRUE(palette->ApplyAction(
        host::UiAction{.controlId = ids::kRBranch, .verb = host::UiVerb::Check, .value = 0}));
    host::PumpUntilIdle();
    DrawTwoCornerRoute();
    Pick(1000, 500);
    Click(1600, 500);
    Escape();
    wiring::MakeWiringCommand();
    const std::vector<host::ObjectId> branches = PartsOfKind(3);
    ASSERT_EQ(branches.size(), 1u);
    EXPECT_TRUE(DefinitionHolds<host::Hatch>(branches[0]));
    EXPECT_EQ(PartsOfKind(1).size(), 5u);
    const std::set<std::pair<long, long>> loose{{0, 0}, {2000, 1000}, {1600, 500}};
    EXPECT_EQ(LoosePieceEnds(), loose);
}

TEST_F(WiringRouteDragTest, ARouteEndingOnAJoinedPieceBranchesIntoItByTheRBranchBox)
{
    const struct {
        const char* what;
        const char* options;
        bool oneSided;
    } cases[] = {
        {"no R-branch box: the black dot", "SPA_ROUTE_DIALOG=ON\n", false},
        {"R-branch box on: the one-sided arc", "SPA_ROUTE_DIALOG=ON\nWIRE_CONNECT_TEES=ON\n",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearModelSpace();
        OpenPalette(c.options);
        DrawTwoCornerRoute();
        Click(1600, 500);
        Pick(1000, 500);
        Escape();
        wiring::MakeWiringCommand();
        const std::vector<host::ObjectId> branches = PartsOfKind(3);
        ASSERT_EQ(branches.size(), 1u);
        EXPECT_EQ(DefinitionHolds<host::Hatch>(branches[0]), !c.oneSided);
        EXPECT_EQ(DefinitionHolds<host::Arc>(branches[0]), c.oneSided);
        EXPECT_EQ(PartsOfKind(1).size(), 5u);
        const std::set<std::pair<long, long>> loose{{0, 0}, {2000, 1000}, {1600, 500}};
        EXPECT_EQ(LoosePieceEnds(), loose);
    }
}

TEST_F(WiringRouteDragTest, ARouteEndingOnAPieceWithAFreeEndBendsIntoIt)
{
    DrawTwoCornerRoute();
    Click(1500, 1600);
    Pick(1500, 1000);
    Escape();
    wiring::MakeWiringCommand();
    EXPECT_TRUE(PartsOfKind(3).empty());
    ASSERT_EQ(PartsOfKind(2).size(), 3u);
    EXPECT_EQ(PartsOfKind(1).size(), 4u);
    // The last piece now ends at the new bend; its old free end is gone.
    const std::set<std::pair<long, long>> loose{{0, 0}, {1500, 1600}};
    EXPECT_EQ(LoosePieceEnds(), loose);
}

}  // namespace
}  // namespace tarvo::testing
