// The palette's end of a route at an accepted point, driven through the route callback list as
// the palette drives it: which end results evenly connect which pair, the route made one group
// with the palette's lists and drag reset, and the route drawing command sent again only when
// the user keeps drawing routes.
#include "hostutil/drag/drag.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "route_drag_harness.h"
#include "tarvo/app/tests/duct_palette_fixture.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/palette/duct_route_finish.h"
#include "tarvo/duct/piece/route_engine_handovers.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// One call of the even-connect routine, or one call a case expects. The ids keep the order of the
// routine's first two arguments, so a call with equipment and piece swapped fails the comparison.
struct FinishEvenPair {
    host::ObjectId equipment;
    host::ObjectId piece;
};
// The recording routine is a free function with no access to the fixture, so its calls go into a
// function-local static. The list outlives a test, which is why SetUp and the pair cases clear it
// before counting.
std::vector<FinishEvenPair>& FinishEvenConnections()
{
    static std::vector<FinishEvenPair> calls;
    return calls;
}
// Takes the place of the even-connect routine: it notes which pair was asked for, ignores the
// other three arguments and changes nothing in the drawing.
bool RecordFinishEvenConnection(host::ObjectId equipment, host::ObjectId piece, int, double, int)
{
    FinishEvenConnections().push_back({equipment, piece});
    return true;
}

// The result the scripted route callback gives at an accepted point (updates give 0).
int& ScriptedRouteEnd()
{
    // Keeps its value from one test to the next, so SetUp puts it back to 0 and AcceptWithResult
    // sets it just before a round.
    static int result = 0;
    return result;
}
// Leaves the drag, the object list and the palette untouched, so the finish receives exactly the
// objects that DrawingRoute listed and the end result is the only thing that varies.
int EndWithScriptedResult(dragdata*, host::ObjectIdList&, tarvo::duct::DuctPaletteModel*,
                          int accepted)
{
    return accepted != 0 ? ScriptedRouteEnd() : 0;
}

class RouteFinishTest : public DuctPaletteTest {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp returns only from that function; the wrapper stops
        // this one too, before it uses a half-built palette.
        ASSERT_NO_FATAL_FAILURE(DuctPaletteTest::SetUp());
        UseDuctSettings("route_continue_off");
        FinishEvenConnections().clear();
        ScriptedRouteEnd() = 0;
        duct::SetEvenConnectRoutine(&RecordFinishEvenConnection);
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
        host::SetWorkingDatabase(&doc->GetDatabase());
        builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(doc->GetDatabase());
        // The parts form one connected run: equipment at the origin, a straight piece along x to
        // (1000, 0), an elbow there with both its points at the corner, a straight piece up to
        // (1000, 1000) and the second equipment at that end.
        equipment = builder->PartAt(L"KK-001", {0, 0, 0}, {{0, 0, 0}}, 2);
        piece1 = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
        elbow = builder->PartAt(L"RBL-001", {1000, 0, 0}, {{1000, 0, 0}, {1000, 0, 0}}, 2);
        piece2 = builder->Piece(L"RT-002", {1000, 0, 0}, {1000, 1000, 0}, 2);
        equipment2 = builder->PartAt(L"KK-002", {1000, 1000, 0}, {{1000, 1000, 0}}, 2);
        Fill(ids::kEqualWidthList, {L"均等", L"1:2:1"});
        // The list is emptied first so that the scripted callback is the only one that can decide
        // how a round ends.
        duct::ClearRouteCallbacks();
        duct::AppendRouteCallback(&EndWithScriptedResult);
    }
    void TearDown() override
    {
        // The builder was made on the document's database, so it goes first, while that database
        // is still the working one.
        builder.reset();
        host::SetWorkingDatabase(nullptr);
        DuctPaletteTest::TearDown();
    }

    // Makes the settings copy data/settings/<name>.ini the main settings file.
    void UseDuctSettings(const char* name)
    {
        const std::wstring file = L"QZMEAEEEE2017.ini";
        // Overwriting lets one test switch between settings copies, as the cases for continued
        // drawing do; without it the second copy would throw.
        fs::copy_file(fs::path(KX_DUCT_TEST_DATA_DIR) / "settings" / (std::string(name) + ".ini"),
                      Root() / "Windows" / host::ToUtf8(file),
                      fs::copy_options::overwrite_existing);
        Settings().settingsFile = file;
    }
    // Empties the queue as it reads, so a call returns just the commands sent since the last one.
    std::vector<std::wstring> TakeSentCommands()
    {
        std::vector<std::wstring> sent;
        for (const auto& pending : doc->PendingStrings())
            sent.push_back(pending.text);
        doc->PendingStrings().clear();
        return sent;
    }
    // The palette's state of a route being drawn: its lists and drag.
    void DrawingRoute(const host::ObjectIdList& objects)
    {
        Palette().m_routePieceIds = objects;
        // Both lists start filled, so that finding them empty later shows the finish cleared each
        // of them.
        Palette().m_engineIds = objects;
        // With no group listed the route joins no older one; the merge test fills this list
        // itself.
        Palette().m_routeGroupIds.clear();
        Palette().m_pDrag = &drag;
    }
    // Drives one accepted point whose callback gives result, the harness ending the route as
    // the palette does.
    duct::RouteCallbackRound AcceptWithResult(int result)
    {
        // The callback reads this value while the round runs, so it has to be set before Run.
        ScriptedRouteEnd() = result;
        RouteDragHarness harness(drag, Palette(), Palette().m_routePieceIds);
        harness.FinishRoutes();
        return harness.Run(AcceptAt({1000, 1000, 0}));
    }

    host::Document* doc = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> builder;
    CDrag drag;
    host::ObjectId equipment, piece1, elbow, piece2, equipment2;
};

TEST_F(RouteFinishTest, EndResultsTwoAndThreeEvenlyConnectTheirPairOnlyWithTheSwitchChecked)
{
    struct Case {
        const char* what;
        int result;
        bool checked;
        // Objects in the order they were drawn. The order matters: result 2 looks from the end of
        // this list and result 3 at its start.
        host::ObjectIdList route;
        std::vector<FinishEvenPair> connected;
    };
    // With {equipment, piece1, elbow, piece2, equipment2}, result 2 connects equipment2 to piece2,
    // while result 3 takes the first two objects. {piece1, equipment, elbow} still records
    // equipment before piece. Results 1 and 4 connect nothing, even where the list holds a fitting
    // pair and the switch is checked.
    const Case cases[] = {
        {"2: last equipment and last piece",
         2,
         true,
         {equipment, piece1, elbow, piece2},
         {{equipment, piece2}}},
        {"2: the later equipment counts",
         2,
         true,
         {equipment, piece1, elbow, piece2, equipment2},
         {{equipment2, piece2}}},
        {"2 unchecked", 2, false, {equipment, piece1, elbow, piece2}, {}},
        {"2 without equipment", 2, true, {piece1, elbow, piece2}, {}},
        {"3: the first two objects",
         3,
         true,
         {equipment, piece1, elbow, piece2},
         {{equipment, piece1}}},
        {"3: piece first", 3, true, {piece1, equipment, elbow}, {{equipment, piece1}}},
        {"3: the first two are no such pair", 3, true, {piece1, elbow, piece2, equipment2}, {}},
        {"3 unchecked", 3, false, {equipment, piece1, elbow, piece2}, {}},
        {"3 with one object", 3, true, {equipment}, {}},
        {"1 never", 1, true, {equipment, piece1, elbow, piece2, equipment2}, {}},
        {"4 never", 4, true, {equipment, piece1}, {}},
    };
    // The cases share the parts drawn in SetUp, which an earlier case may already have grouped, so
    // groups are left to the next test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FinishEvenConnections().clear();
        SetChecked(ids::kEqualConnectCheck, c.checked);
        DrawingRoute(c.route);
        const duct::RouteCallbackRound round = AcceptWithResult(c.result);
        EXPECT_EQ(round.routeEnd, c.result);
        // Must be fatal, since the loop below indexes the recorded calls by the expected count.
        ASSERT_EQ(FinishEvenConnections().size(), c.connected.size());
        for (std::size_t i = 0; i < c.connected.size(); ++i) {
            EXPECT_EQ(FinishEvenConnections()[i].equipment, c.connected[i].equipment);
            EXPECT_EQ(FinishEvenConnections()[i].piece, c.connected[i].piece);
        }
        EXPECT_TRUE(TakeSentCommands().empty()) << "経路継続 is OFF";
    }
}

TEST_F(RouteFinishTest, AnEndedRouteBecomesOneGroupAndThePalettesListsAndDragAreReset)
{
    for (const int result : {1, 2, 3, 4}) {
        SCOPED_TRACE(result);
        // A new drawing of its own parts for each end.
        const host::ObjectId kk = builder->PartAt(L"KK-010", {0, 5000, 0}, {{0, 5000, 0}}, 2);
        const host::ObjectId rt = builder->Piece(L"RT-010", {0, 5000, 0}, {800, 5000, 0}, 2);
        const host::ObjectId rl =
            builder->PartAt(L"RBL-010", {800, 5000, 0}, {{800, 5000, 0}, {800, 5000, 0}}, 2);
        // Shows that the group found after the round was made by this finish and not by an earlier
        // pass, which used the same names and places.
        ASSERT_TRUE(DuctCore_GetRouteGroup(kk).IsNull());
        DrawingRoute({kk, rt, rl});

        const duct::RouteCallbackRound round = AcceptWithResult(result);

        EXPECT_EQ(round.routeEnd, result);
        const host::ObjectId group = DuctCore_GetRouteGroup(kk);
        // Checked before the comparisons, because three parts without a group would also compare
        // equal.
        EXPECT_FALSE(group.IsNull());
        EXPECT_EQ(DuctCore_GetRouteGroup(rt), group);
        EXPECT_EQ(DuctCore_GetRouteGroup(rl), group);
        EXPECT_TRUE(Palette().m_routePieceIds.empty());
        EXPECT_TRUE(Palette().m_routeGroupIds.empty());
        EXPECT_TRUE(Palette().m_engineIds.empty());
        EXPECT_EQ(Palette().m_pDrag, nullptr);
    }
}

// Calls the finish directly instead of through a round, so that the older group can be handed over
// in the palette's list.
TEST_F(RouteFinishTest, ARouteJoinedToAGroupedRouteMergesIntoItsGroup)
{
    const host::ObjectId older = builder->Group(L"*", {equipment2, piece2});
    Palette().m_routePieceIds = {equipment, piece1, elbow};
    Palette().m_routeGroupIds = {older};
    // A list of its own, separate from the palette's; the finish has to empty the one it is given.
    host::ObjectIdList routeObjects = {equipment, piece1, elbow};

    ASSERT_TRUE(DuctView_FinishRoute(Palette(), routeObjects, 1));

    EXPECT_TRUE(routeObjects.empty());
    const host::ObjectId group = DuctCore_GetRouteGroup(equipment);
    EXPECT_FALSE(group.IsNull());
    // The route's three objects and the older group's two must share one group. Whether that group
    // keeps the older id is not checked.
    for (const host::ObjectId id : {piece1, elbow, piece2, equipment2})
        EXPECT_EQ(DuctCore_GetRouteGroup(id), group);
}

TEST_F(RouteFinishTest, TheRouteDrawingCommandIsSentAgainOnceWhenTheUserKeepsDrawingRoutes)
{
    struct Case {
        const char* settings;
        int result;
        std::vector<std::wstring> sent;
    };
    // The trailing space belongs to the text and is compared with it. Comparing whole lists also
    // catches a command sent twice.
    const Case cases[] = {
        {"route_continue_off", 1, {}},
        {"route_continue_off", 4, {}},
        {"route_continue_on", 1, {L"KX_MAKE_DUCT "}},
        {"route_continue_on", 2, {L"KX_MAKE_DUCT "}},
        {"route_continue_on", 3, {L"KX_MAKE_DUCT "}},
        {"route_continue_on", 4, {L"KX_MAKE_DUCT "}},
    };
    // With the switch checked, results 2 and 3 have an even connection to make as well, and must
    // still send the command just once.
    SetChecked(ids::kEqualConnectCheck, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + " " + std::to_string(c.result));
        UseDuctSettings(c.settings);
        // Needed for each case, because the end before it emptied the lists and dropped the drag.
        DrawingRoute({equipment, piece1});
        (void)TakeSentCommands();
        EXPECT_EQ(AcceptWithResult(c.result).routeEnd, c.result);
        EXPECT_EQ(TakeSentCommands(), c.sent);
    }
}

TEST_F(RouteFinishTest, OtherResultsLeaveTheRouteAsItIs)
{
    // Continued drawing and the even-connect switch are both on, so if nothing is sent or
    // connected, the result is the reason and not a setting.
    UseDuctSettings("route_continue_on");
    SetChecked(ids::kEqualConnectCheck, true);
    // Zero, two negative values and 5, the first value above the ending results 1 to 4.
    for (const int result : {0, -1, -2, 5}) {
        SCOPED_TRACE(result);
        DrawingRoute({equipment, piece1});
        host::ObjectIdList routeObjects = {equipment, piece1};
        // False tells the caller that the route goes on; the checks below show that the lists,
        // drag, group, connections and commands are as before.
        EXPECT_FALSE(DuctView_FinishRoute(Palette(), routeObjects, result));
        EXPECT_EQ(routeObjects, (host::ObjectIdList{equipment, piece1}));
        EXPECT_EQ(Palette().m_routePieceIds, (host::ObjectIdList{equipment, piece1}));
        EXPECT_EQ(Palette().m_pDrag, &drag);
        EXPECT_TRUE(DuctCore_GetRouteGroup(equipment).IsNull());
        // Not cleared inside the loop, so this covers the results tried so far, not just the
        // current one.
        EXPECT_TRUE(FinishEvenConnections().empty());
        EXPECT_TRUE(TakeSentCommands().empty());
        // Through the harness: the round does not end the route, so nothing is finished.
        EXPECT_EQ(AcceptWithResult(result).routeEnd, 0);
        EXPECT_EQ(Palette().m_routePieceIds, (host::ObjectIdList{equipment, piece1}));
        EXPECT_TRUE(TakeSentCommands().empty());
    }
    // No round ended the route, so the palette still points at the fixture's drag. That member is
    // destroyed before anything the base fixture owns, and the pointer must not outlive it.
    Palette().m_pDrag = nullptr;
}

}  // namespace
}  // namespace tarvo::testing
