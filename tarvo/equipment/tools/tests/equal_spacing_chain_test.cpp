// Routes bunched at one face of an equipment part spread evenly: KX_KIKI_EQUALITY queues one move
// per piece, each KX_STEP_EQUALITY hands the last piece of the job to the route edit (KX_REJOB1,
// its target point, the next step), and the end of each move adds the connection point where the
// piece now meets the part. The route edit's own move is done here by hand, as it would leave
// the piece.
#include "tarvo/equipment/tools/tests/equipment_tools_fixture.h"

#include "tarvo/app/command_registration.h"
#include "tarvo/equipment/tools/equal_spacing_chain.h"
#include "tarvo/common/routines/equal_spacing_queue.h"
#include "tarvo/equipment/tools/equipment_connect_points.h"
#include "tarvo/equipment/tools/kiki_equality_command.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/duct/connect/even_conn_points.h"

#include "hostutil/command_state.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"

#include "host/db/undo_history.h"
#include "host/editor/editor_reactors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvo::testing {
namespace {

using namespace tarvo::equipment::tools;

TEST(DuctEqualSpacingValueTest, TheDialogTextGivesTheDuctEnginesSpacing)
{
    EXPECT_EQ(DuctEqualSpacingValue(L"1:2:1", false), -1);
    EXPECT_EQ(DuctEqualSpacingValue(L"均等", true), 0);
    EXPECT_EQ(DuctEqualSpacingValue(L"", false), 0);
    EXPECT_EQ(DuctEqualSpacingValue(L"", true), -1) << "オルムンド";
    EXPECT_EQ(DuctEqualSpacingValue(L"-5", false), -1);
    EXPECT_EQ(DuctEqualSpacingValue(L"250", false), 250);
}

class EqualSpacingChainTest : public EquipmentToolsTest {
protected:
    void SetUp() override
    {
        EquipmentToolsTest::SetUp();
        UseSettingsText("");
    }
    // The box at the origin with three pipes bunched at its bottom face (at x -250, -200, -150),
    // each ending on a connection point of the box and in one route group with it.
    void BuildBunchedRoutes(const wchar_t* s501 = L"P", int routeKind = 1)
    {
        box = PlaceBox({0, 0, 0});
        const host::StringList attributes{L"2|KK-PUMP|1|",
                                          std::wstring(L"S501|") + s501 + L"|1|0|99|1|"};
        ASSERT_EQ(ApiComn_appendAttributesArray(box.reference, kxcomn::kAttributeApp, &attributes,
                                                false),
                  0);
        host::ObjectIdList members{box.reference};
        for (const double x : {-250.0, -200.0, -150.0}) {
            ASSERT_EQ(AddEquipmentConnectPoint(box.reference, {x, -200, 0}, false), 0);
            pieces.push_back(builder->Piece(L"RT-001", {x, -1000, 0}, {x, -200, 0}, routeKind));
            members.push_back(pieces.back());
        }
        builder->Group(L"RTGR1", members);
        libraryAndAdded = DefinitionPoints(box.reference).size();
    }
    // What the route edit does with the preset piece: the piece moved sideways so that it passes
    // through the preset point.
    static void MovePresetPiece()
    {
        const auto& preset = routeedit::RouteEditPreset();
        auto piece = host::OpenForWrite<host::BlockReference>(preset.object);
        ASSERT_TRUE(piece);
        const host::Point3d at = piece->Position();
        ASSERT_EQ(piece->SetPosition({preset.point.x, at.y, at.z}), host::Status::Ok);
    }
    static bool Erased(host::ObjectId id)
    {
        auto opened = host::OpenForRead<host::DbObject>(id, true);
        return !opened || opened->IsErased();
    }
    // The command watchers attached to the editor.
    static int CommandWatchers()
    {
        int watchers = 0;
        host::detail::ForEachEditorReactor([&](host::EditorReactor& reactor) {
            if (dynamic_cast<CCommState*>(&reactor) != nullptr)
                ++watchers;
        });
        return watchers;
    }

    BoxPart box;
    host::ObjectIdList pieces;
    std::size_t libraryAndAdded = 0;
};

TEST_F(EqualSpacingChainTest, ThreeRoutesAtAFaceOf600GoTo150300And450AlongIt)
{
    BuildBunchedRoutes();
    Queue({Face(box, box.bottom), host::EnterKey{}});
    Run(&RunKikiEqualityCommand);
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_STEP_EQUALITY "});
    EqualSpacingState& state = EqualSpacing();
    ASSERT_EQ(state.queue.size(), 1u);
    const StEqualConnect& job = state.queue.front();
    EXPECT_EQ(job.pieces, pieces) << "in their order along the face";
    ExpectPointsNear(job.targets, {{-150, -200, 0}, {0, -200, 0}, {150, -200, 0}});
    EXPECT_EQ(job.ends, (std::vector<int>{1, 1, 1})) << "each piece's second end meets the box";
    EXPECT_EQ(state.equalFlag, 1);
    EXPECT_TRUE(Erased(box.reference)) << "hidden while its routes move";

    // Three steps: each sends the route edit, its point and the next step.
    const char* const points[] = {"150.000000,-200.000000 ", "0.000000,-200.000000 ",
                                  "-150.000000,-200.000000 "};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        Run(&RunStepEqualityCommand);
        const std::vector<std::wstring> sent = TakeSentCommands();
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(sent[0], L"KX_REJOB1 ");
        EXPECT_EQ(host::ToUtf8(sent[1]), points[step]);
        EXPECT_EQ(sent[2], L"KX_STEP_EQUALITY ");
        EXPECT_EQ(routeedit::RouteEditPreset().object, pieces[2 - static_cast<std::size_t>(step)]);
        MovePresetPiece();
        EqualityStepEnded();
    }
    EXPECT_TRUE(state.queue.empty());
    EXPECT_FALSE(Erased(box.reference)) << "shown again after its last piece";
    // New points at 150 and 0; at -150 a point stood already (the third piece's old end).
    const std::vector<DefinitionPoint> after = DefinitionPoints(box.reference);
    ASSERT_EQ(after.size(), libraryAndAdded + 2);
    ExpectPointsNear({after[libraryAndAdded].at, after[libraryAndAdded + 1].at},
                     {{150, -200, 0}, {0, -200, 0}});
    for (std::size_t i = libraryAndAdded; i < after.size(); ++i)
        EXPECT_EQ(after[i].record, 'A');
    for (const host::ObjectId piece : pieces)
        EXPECT_FALSE(hostutil::XDataStrings(piece, L"KX_EVENCONNECT"));
    Run(&RunStepEqualityCommand);
    EXPECT_TRUE(TakeSentCommands().empty()) << "the chain ends";
    EXPECT_EQ(state.equalFlag, 0);
}

TEST_F(EqualSpacingChainTest, EquipmentMarkedEGetsExtendedPointsAndMarkedRoutes)
{
    BuildBunchedRoutes(L"E-01");
    Queue({Face(box, box.bottom), host::EnterKey{}});
    Run(&RunKikiEqualityCommand);
    TakeSentCommands();
    Run(&RunStepEqualityCommand);
    MovePresetPiece();
    EqualityStepEnded();
    const std::vector<DefinitionPoint> points = DefinitionPoints(box.reference);
    ASSERT_EQ(points.size(), libraryAndAdded + 1);
    EXPECT_EQ(points.back().record, 'E');
    ExpectPointsNear({points.back().at}, {{150, -200, 0}});
    const auto marked = hostutil::XDataStrings(pieces[2], L"KX_EVENCONNECT");
    ASSERT_TRUE(marked);
    EXPECT_EQ(*marked, (host::StringList{L"1", L"0.0"}));
}

TEST_F(EqualSpacingChainTest, ACancelledMoveEndsTheChainAndShowsTheEquipmentAgain)
{
    BuildBunchedRoutes();
    Queue({Face(box, box.bottom), host::EnterKey{}});
    Run(&RunKikiEqualityCommand);
    TakeSentCommands();
    EXPECT_EQ(host::UndoGroupDepth(doc->GetDatabase()), 1) << "the chain's group is open";
    EqualSpacing().followUp = L"KX_ROOT_SMALLEST_WIDTH";
    Run(&RunStepEqualityCommand);
    TakeSentCommands();
    EXPECT_EQ(CommandWatchers(), 1) << "the route edit's end is watched";
    EqualityStepAbandoned();
    EXPECT_EQ(CommandWatchers(), 0);
    EXPECT_EQ(host::UndoGroupDepth(doc->GetDatabase()), 0) << "closed at once";
    EXPECT_TRUE(EqualSpacing().queue.empty());
    EXPECT_TRUE(EqualSpacing().followUp.empty());
    EXPECT_EQ(EqualSpacing().equalFlag, 0);
    EXPECT_FALSE(Erased(box.reference));
    EXPECT_EQ(DefinitionPoints(box.reference).size(), libraryAndAdded) << "no point added";
    // The step queued behind the cancelled move finds nothing to do.
    Run(&RunStepEqualityCommand);
    EXPECT_TRUE(TakeSentCommands().empty());
}

// Wiring routes at the face are the wiring engine's: its even connection spreads them in equal
// division, each moved by the route move, and marks each one; nothing is queued for the route
// edit.
TEST_F(EqualSpacingChainTest, WiringRoutesAtTheFaceGoToTheWiringEvenConnection)
{
    BuildBunchedRoutes(L"E-01", 3);
    // The even connection runs the plug-in's own route move; a route it does not move is not
    // marked.
    RegisterPlugInCommands();
    Queue({Face(box, box.bottom), host::EnterKey{}});
    Run(&RunKikiEqualityCommand);
    UnregisterPlugInCommands();
    EXPECT_TRUE(TakeSentCommands().empty());
    EXPECT_TRUE(EqualSpacing().queue.empty());
    EXPECT_EQ(EqualSpacing().equalFlag, 0);
    EXPECT_FALSE(Erased(box.reference));
    for (const host::ObjectId piece : pieces) {
        const auto marked = hostutil::XDataStrings(piece, L"KX_EVENCONNECT");
        ASSERT_TRUE(marked);
        ASSERT_FALSE(marked->empty());
        EXPECT_EQ(marked->front(), L"1") << "equal division";
    }
    // The face runs from x -300 to 300: its quarter points, each route's end still on the face.
    std::vector<double> ends;
    for (const host::ObjectId piece : pieces)
        for (const host::Point3d& end : wiring::ConnectPointsOfPart(piece))
            if (std::abs(end.y + 200) < 1e-6)
                ends.push_back(end.x);
    std::sort(ends.begin(), ends.end());
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_NEAR(ends[0], -150, 1e-6);
    EXPECT_NEAR(ends[1], 0, 1e-6);
    EXPECT_NEAR(ends[2], 150, 1e-6);
}

TEST_F(EqualSpacingChainTest, AFaceWithoutRoutesAsksAgainAndEscapeChangesNothing)
{
    BuildBunchedRoutes();
    Queue({Face(box, box.top), host::EnterKey{}, host::EscapeKey{}});
    Run(&RunKikiEqualityCommand);
    EXPECT_TRUE(EqualSpacing().queue.empty());
    EXPECT_TRUE(TakeSentCommands().empty());
    EXPECT_FALSE(Erased(box.reference));
    EXPECT_NE(host::Transcript::Get().Text().rfind(L"経路が接している機器の面を選択:"),
              host::Transcript::Get().Text().find(L"経路が接している機器の面を選択:"))
        << "asked twice";
}

TEST_F(EqualSpacingChainTest, TheLongestLineOnTheFaceIsTheFace)
{
    BuildBunchedRoutes();
    host::Point3d s{-100, -200, 0}, f{100, -200, 0};
    FindLongestCollinearLine(box.reference, s, f);
    ExpectPointsNear({s, f}, {{-300, -200, 0}, {300, -200, 0}});
    host::Point3d a{0, 0, 0}, b{10, 10, 0};
    FindLongestCollinearLine(box.reference, a, b);
    ExpectPointsNear({a, b}, {{0, 0, 0}, {10, 10, 0}});  // no line of the box lies on it

    host::ObjectIdList found;
    CollectGroupRoutePieces(box.reference, found);
    EXPECT_EQ(found, pieces);
    host::ObjectIdList filtered;
    const host::ObjectIdList only{pieces[1]};
    CollectGroupRoutePieces(box.reference, filtered, &only);
    EXPECT_EQ(filtered, only);
}

}  // namespace
}  // namespace tarvo::testing
