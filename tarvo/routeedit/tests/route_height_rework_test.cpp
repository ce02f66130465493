// The height rework commands over drawn pipe and duct runs: the height and lists handed to the
// height engines, the refusals each with its message, the repeat options, and a pick relayed
// from a section drawing taken without a second pick.
#include "tarvo/routeedit/rework/route_height_rework.h"

#include "tarvo/common/addin_values.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/routeedit/rework/rework_relay.h"
#include "tarvo/routeedit/rework/root_edit_value_dialog.h"
#include "tarvo/routeedit/rework/route_height_rework_engines.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/numbers.h"

#include "host/base/text.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace tarvo::testing {
namespace {

namespace v = tarvo::routeedit::root_edit_value;

// One call of a height engine as the command made it.
struct EngineCall {
    char engine = ' ';  // 'p' pipe, 'P' pipe 45°, 'd' duct, 'D' duct 45°, 'f' flexible duct
    // Meaning depends on the engine letter: for the duct engines it is the shape flag (0 round or
    // flexible, 1 rectangular), for 'P' it is the free-angle flag, and for 'p' it stays 0 because
    // that engine takes no such argument.
    int mode = 0;
    double height = 0.0;
    host::ObjectIdList picked;
    std::vector<host::Point3d> points;
    host::ObjectIdList main;
    host::ObjectIdList sub;
};

// The one log shared by the recorders and the tests. The engines are plain function pointers and
// cannot carry a test object, so the calls have to land in static storage; SetUp empties it, and a
// test that loops over cases must empty it again before each case.
std::vector<EngineCall>& Calls()
{
    static std::vector<EngineCall> calls;
    return calls;
}

// Takes the place of the pipe engine. The two lists arrive by pointer and are copied as they stand
// at the call, so both pointers must be valid; nothing is written back and the drawing is left as
// it was.
void RecordPipe(double height, host::ObjectIdList picked, std::vector<host::Point3d> points,
                host::ObjectIdList* main, host::ObjectIdList* sub)
{
    Calls().push_back({'p', 0, height, std::move(picked), std::move(points), *main, *sub});
}
void RecordPipe45(double height, host::ObjectIdList picked, std::vector<host::Point3d> points,
                  host::ObjectIdList* main, host::ObjectIdList* sub, int freeAngle)
{
    Calls().push_back({'P', freeAngle, height, std::move(picked), std::move(points), *main, *sub});
}
// The letter is a template argument so that one body gives three functions with the same signature
// but different addresses. Each engine slot can then be told apart in the log without any extra
// state.
template <char Engine>
int RecordDuct(int mode, double height, host::ObjectIdList picked,
               std::vector<host::Point3d> points, host::ObjectIdList& main,
               host::ObjectIdList& sub)
{
    Calls().push_back({Engine, mode, height, std::move(picked), std::move(points), main, sub});
    return 0;
}

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class RouteHeightReworkTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // Empty settings mean that no repeat option is on, so a test that wants one has to set it
        // itself.
        UseSettingsText("");
        Calls().clear();
        routeedit::RouteHeightEngines& engines = routeedit::HeightEngines();
        // All five slots are replaced, so whichever engine a command chooses, the call ends in the
        // log and no height in the drawing changes. A test that wants real movement has to install
        // the plug-in's engines again.
        engines.pipeChange = &RecordPipe;
        engines.pipeChange45 = &RecordPipe45;
        engines.ductChange = &RecordDuct<'d'>;
        engines.ductChange45 = &RecordDuct<'D'>;
        engines.flexChange = &RecordDuct<'f'>;
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // Everything cleared here outlives the test object: unread input, the engine table, the
        // plus/minus setting and the relay. Left behind, a queued click or a pending relay would
        // be taken by the next test's command.
        host::InputQueue::Get().Clear();
        routeedit::ResetRouteHeightEngines();
        routeedit::InstallRouteHeightEngines();
        AddInSettings().plusMinusMode = 0;
        routeedit::ResetReworkRelay();
        RouteDrawingTest::TearDown();
    }

    // Collects what is drawn so that the whole run can be put in one route group afterwards. Parts
    // placed directly through the builder do not get into this list.
    host::ObjectId Keep(host::ObjectId id)
    {
        members.push_back(id);
        return id;
    }
    host::ObjectId Piece(host::Point3d a, host::Point3d b)
    {
        // The current height of a piece is the text in S401, not its z coordinate, which is 0
        // throughout. That 1200 is the base of the differences below: -100 gives 1100.
        Attributes attributes{{L"S401", L"1200"}};
        attributes.insert(attributes.end(), extra.begin(), extra.end());
        return Keep(builder->Piece(L"RT-" + std::to_wstring(++serial), a, b, kind, attributes));
    }
    host::ObjectId Part(const std::wstring& prefix, host::Point3d at,
                        const std::vector<host::Point3d>& marks)
    {
        // Fittings get the height but not the extra attributes, so a duct's shape is written on
        // the straight pieces only.
        return Keep(builder->PartAt(prefix + std::to_wstring(++serial), at, marks, kind,
                                    {{L"S401", L"1200"}}));
    }
    // A run A, elbow, B, elbow, C at 1200 in one route group; the elbows' names begin with elbow.
    // Each run is drawn 5000 above the one before, so that its picks hit it alone.
    void BuildRun(const std::wstring& elbow = L"RBL-", bool grouped = true)
    {
        // Without this the new group would also take in the pieces of the run drawn before. The
        // serial number, on the other hand, runs on, so part and group names stay different within
        // a test.
        members.clear();
        dy += 5000;
        a = Piece(At(0, 0), At(250, 0));
        e1 = Part(elbow, At(300, 0), {At(250, 0), At(300, 50)});
        b = Piece(At(300, 50), At(300, 400));
        // The second elbow keeps its plain name whatever prefix was asked for, so a run built with
        // a special prefix holds exactly one such part, at e1, next to the picked piece and not
        // under the pick.
        e2 = Part(L"RBL-", At(300, 450), {At(300, 400), At(350, 450)});
        c = Piece(At(350, 450), At(700, 450));
        if (grouped)
            (void)builder->Group(L"RTGR" + std::to_wstring(10000 + serial), members);
    }
    // Coordinates are relative to the run drawn last: after the first BuildRun, At(300, 200) is
    // (300, 5200). Once another run is built the same call points to the new one.
    host::Point3d At(double x, double y) const { return {x, y + dy, 0}; }
    // A pick on piece B of the last run.
    void QueuePickOnB() const { QueuePick(At(300, 200)); }
    static void QueuePick(host::Point3d at)
    {
        host::InputQueue::Get().Push(host::PickAtPoint{at, 1.0});
    }
    static void QueueUi(int id, host::UiVerb verb,
                        std::variant<std::monostate, int, std::wstring> value = {})
    {
        host::InputQueue::Get().Push(host::UiAction{
            .windowId = v::kTemplateId, .controlId = id, .verb = verb, .value = std::move(value)});
    }
    // The dialog answered with the height (as a difference when asked) and the button.
    static void QueueHeight(const wchar_t* typed, bool difference, int button = v::kOk)
    {
        // The order is that of a user at the dialog: the check box, the text, then the button that
        // closes it. Anything else meant for the dialog must be queued before this call, and a
        // pick that follows the dialog after it.
        if (difference)
            QueueUi(v::kDifferenceCheck, host::UiVerb::Check, 1);
        QueueUi(v::kHeightEdit, host::UiVerb::Set, std::wstring(typed));
        QueueUi(button, host::UiVerb::Click);
    }
    static bool Printed(const wchar_t* text)
    {
        // Searches everything printed since the transcript was last cleared, so a test expecting
        // the same message twice must clear it in between.
        return host::Transcript::Get().Text().find(text) != std::wstring::npos;
    }
    static bool Holds(const host::ObjectIdList& list, host::ObjectId id)
    {
        return std::find(list.begin(), list.end(), id) != list.end();
    }

    // Route kind given to both pieces and fittings: 1 for a pipe, 2 for a duct. It is read while
    // drawing, so it must be set before BuildRun, as must the extra attributes.
    int kind = 1;
    Attributes extra;
    host::ObjectIdList members;
    host::ObjectId a, e1, b, e2, c;
    int serial = 0;
    double dy = 0;
};

TEST_F(RouteHeightReworkTest, TheNewHeightIsTheTypedValueOrTheCurrentHeightPlusTheDifference)
{
    EXPECT_EQ(routeedit::ReworkNewHeight(1200, -100, true, false), 1100);
    EXPECT_EQ(routeedit::ReworkNewHeight(1200, 2800, false, false), 2800);
    // With the last flag set the current height counts as negative: -1200 + 100 = -1100. At a
    // current height of 0 the flag makes no difference and 100 stays 100.
    EXPECT_EQ(routeedit::ReworkNewHeight(1200, 100, true, true), -1100);
    EXPECT_EQ(routeedit::ReworkNewHeight(0, 100, true, true), 100);
}

TEST_F(RouteHeightReworkTest, APipeRunIsHandedToThePipeEngineWithItsNewHeight)
{
    struct Case {
        const char* what;
        const wchar_t* typed;
        bool difference;
        int plusMinus;
        double handed;
    };
    const Case cases[] = {
        {"a new height", L"2800", false, 0, 2800},
        {"a difference", L"-100", true, 0, 1100},
        {"a difference shown with the plus/minus sign", L"100", true, 1, 1100},
    };
    // One run serves all three cases. The recorder changes no height, so each case starts from
    // 1200 again: 2800 replaces it, -100 gives 1100, and 100 with the plus/minus setting on also
    // reaches the engine as 1100.
    BuildRun();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Calls().clear();
        AddInSettings().plusMinusMode = k.plusMinus;
        // The command asks for the pick first and opens the dialog afterwards, so the input has to
        // be queued in that order.
        QueuePickOnB();
        QueueHeight(k.typed, k.difference);
        RouteEdit_ChangeHeight();
        ASSERT_EQ(Calls().size(), 1u);
        const EngineCall& call = Calls()[0];
        EXPECT_EQ(call.engine, 'p');
        EXPECT_DOUBLE_EQ(call.height, k.handed);
        EXPECT_EQ(call.picked, host::ObjectIdList{b});
        ASSERT_EQ(call.points.size(), 1u);
        EXPECT_NEAR(call.points[0].x, 300, 1.0);
        EXPECT_NEAR(call.points[0].y, At(300, 200).y, 1.0);
        EXPECT_TRUE(Holds(call.main, b));
        // The elbows at both ends of the picked piece must be in the main list as well, since
        // their heights depend on the piece that moves.
        EXPECT_TRUE(Holds(call.main, e1) && Holds(call.main, e2));
    }
}

TEST_F(RouteHeightReworkTest, RoundAndFlexibleDuctsGoToTheirEnginesWithTheirShapeFlag)
{
    struct Case {
        const char* what;
        Attributes attributes;
        char engine;
    };
    const Case cases[] = {
        {"a round duct", {{L"S016", L"MARU"}}, 'd'},
        {"a flexible duct", {{L"$P0K", L"1"}}, 'f'},
    };
    // Set before BuildRun so that the pieces are ducts. The attribute then picks the engine: S016
    // MARU leads to the ordinary duct engine, $P0K to the flexible one, both with shape flag 0.
    kind = 2;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Calls().clear();
        members.clear();
        extra = k.attributes;
        BuildRun();
        QueuePickOnB();
        QueueHeight(L"-100", true);
        RouteEdit_ChangeHeight();
        ASSERT_EQ(Calls().size(), 1u);
        EXPECT_EQ(Calls()[0].engine, k.engine);
        EXPECT_EQ(Calls()[0].mode, 0) << "the shape flag of a round duct";
        EXPECT_DOUBLE_EQ(Calls()[0].height, 1100);
    }
}

TEST_F(RouteHeightReworkTest, ARectangularDuctTakesItsOwnRoadWithThePieceAlone)
{
    kind = 2;
    // KAKU in S016 makes the duct rectangular. It reaches the same engine slot as a round duct,
    // and only the mode, 1 instead of 0, tells the two apart.
    extra = {{L"S016", L"KAKU"}};
    BuildRun();
    QueuePickOnB();
    QueueHeight(L"1500", false);
    RouteEdit_ChangeHeight();
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].engine, 'd');
    EXPECT_EQ(Calls()[0].mode, 1);
    EXPECT_DOUBLE_EQ(Calls()[0].height, 1500);
    EXPECT_TRUE(Holds(Calls()[0].main, b));
}

TEST_F(RouteHeightReworkTest, TheFortyFiveDegreeChangeTakesPipesAndRoundDucts)
{
    BuildRun();
    QueuePickOnB();
    // Queued ahead of QueueHeight because that helper ends with the OK click; a check queued after
    // it would come too late for the dialog.
    QueueUi(v::kFreeAngleCheck, host::UiVerb::Check, 1);
    QueueHeight(L"-100", true);
    RouteEdit_ChangeHeight45();
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].engine, 'P');
    EXPECT_EQ(Calls()[0].mode, 1) << "the free-angle flag";
    EXPECT_DOUBLE_EQ(Calls()[0].height, 1100);
    // Here the end pieces a and c are required in the main list too, although only b was picked.
    EXPECT_TRUE(Holds(Calls()[0].main, a) && Holds(Calls()[0].main, c)) << "the whole run";
}

TEST_F(RouteHeightReworkTest, TheFortyFiveDegreeChangeOfARectangularDuctDoesNothingAndRestarts)
{
    for (const bool repeat : {false, true}) {
        SCOPED_TRACE(repeat);
        UseSettingsText("", repeat ? "HIGHT45_ROOT_EDIT_ROOP=ON" : "");
        kind = 2;
        extra = {{L"S016", L"KAKU"}};
        BuildRun();
        host::Transcript::Get().Clear();
        // Only the pick is queued, without any dialog answer, because the command gives up as soon
        // as it knows the picked piece is rectangular.
        QueuePickOnB();
        RouteEdit_ChangeHeight45();
        EXPECT_TRUE(Calls().empty());
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "no dialog was opened";
        // The restart depends on the setting alone, even though no engine ran. The expected text
        // includes the trailing blank that is sent with the command name.
        EXPECT_EQ(TakeSentCommands(),
                  repeat ? std::vector<std::wstring>{L"KX_REJOB4 "} : std::vector<std::wstring>{});
    }
}

TEST_F(RouteHeightReworkTest, EachRefusalPrintsItsMessageAndChangesNothing)
{
    struct Case {
        const char* what;
        const wchar_t* elbow;
        bool grouped;
        int turned;  // 0 none, 1 the picked piece, 2 a piece of the run
        bool fortyFive;
        const wchar_t* message;
    };
    const Case cases[] = {
        {"a picked piece turned in 3D", L"RBL-", true, 1, false,
         L"3D特殊振上げ経路は選択できません。"},
        {"a run with a piece turned in 3D", L"RBL-", true, 2, false,
         L"3D特殊振上げ経路が含まれます。経路編集はできません。"},
        {"a 45-degree part", L"RB45L-", true, 0, false,
         L"対象外の部品が含まれています。(45°振り部品)"},
        {"a cross", L"RBC-", true, 0, false, L"対象外の部品が含まれています。(クロス)"},
        {"45°: a picked piece turned in 3D", L"RBL-", true, 1, true,
         L"3D特殊振上げ経路は選択できません。"},
        {"45°: a run with a piece turned in 3D", L"RBL-", true, 2, true,
         L"3D特殊振上げ経路が含まれます。経路編集はできません。"},
        {"45°: a cross", L"RBC-", true, 0, true, L"対象外の部品が含まれています。(クロス)"},
        {"45°: a 45-degree part", L"RB45L-", true, 0, true,
         L"対象外の部品が含まれています。(45°振り部品)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Calls().clear();
        // A new run for each case, because the 3D mark written below stays on its piece and would
        // make the later cases fail for the wrong reason.
        BuildRun(k.elbow, k.grouped);
        // Marking b makes the picked piece itself the cause; marking a leaves the pick good and
        // puts the cause elsewhere in the run, which has its own message. The write is asserted
        // because without the mark the case would test an ordinary run.
        if (k.turned != 0)
            ASSERT_EQ(hostutil::WriteXDataStrings(k.turned == 1 ? b : a, L"KX_ROTATE3D", {L"1"}),
                      hostutil::XDataWrite::Written);
        // Several cases expect the same text, so a message left from an earlier case would let a
        // later one pass without printing anything.
        host::Transcript::Get().Clear();
        QueuePickOnB();
        // A turned picked piece is refused right after the pick, before the dialog, so no answers
        // are queued for it.
        if (k.turned != 1)
            QueueHeight(L"-100", true);
        if (k.fortyFive)
            RouteEdit_ChangeHeight45();
        else
            RouteEdit_ChangeHeight();
        EXPECT_TRUE(Printed(k.message)) << host::ToUtf8(host::Transcript::Get().Text());
        EXPECT_TRUE(Calls().empty());
        // Drops any answers the refused command left unread; otherwise the next case would begin
        // with them instead of its own pick.
        host::InputQueue::Get().Clear();
    }
}

// A piece drawn without connection marks: the search has no ends to start from.
TEST_F(RouteHeightReworkTest, ARunTheSearchCannotFindIsRefused)
{
    BuildRun();
    kxcomn_test::PartSpec drawn;
    drawn.name = L"RT-800";
    drawn.codeLayerLines = {{L"1", {350, 0, 0}}};
    // The 350 long line is turned upright from At(1300, 50), so it ends at At(1300, 400) and the
    // pick at At(1300, 200) falls on it. It has the same length and direction as piece B but
    // carries no marks.
    drawn.rotationDeg = 90;
    drawn.linkKind = 1;
    drawn.attributes = {{L"S401", L"1200"}};
    drawn.at = At(1300, 50);
    const host::ObjectId bare = builder->Place(drawn);
    (void)builder->Group(L"RTGR00800", {bare});
    // Both commands must refuse the same piece with the same message. As nothing is changed, it
    // can be used twice.
    for (const bool fortyFive : {false, true}) {
        SCOPED_TRACE(fortyFive);
        host::Transcript::Get().Clear();
        QueuePick(At(1300, 200));
        QueueHeight(L"-100", true);
        if (fortyFive)
            RouteEdit_ChangeHeight45();
        else
            RouteEdit_ChangeHeight();
        EXPECT_TRUE(Printed(L"サーチできませんでした。"))
            << host::ToUtf8(host::Transcript::Get().Text());
        EXPECT_TRUE(Calls().empty());
        EXPECT_TRUE(TakeSentCommands().empty());
    }
}

// A rectangular duct drawn without connection marks: no duct run can be collected around it.
TEST_F(RouteHeightReworkTest, ARectangularDuctWithoutItsRunIsRefused)
{
    // No run is built here, so dy is still 0 and the piece stands at y 50. It is drawn like the
    // bare pipe of the test above, but kind 2 and KAKU lead to a different message.
    kxcomn_test::PartSpec drawn;
    drawn.name = L"RT-801";
    drawn.codeLayerLines = {{L"1", {350, 0, 0}}};
    drawn.rotationDeg = 90;
    drawn.linkKind = 2;
    drawn.attributes = {{L"S401", L"1200"}, {L"S016", L"KAKU"}};
    drawn.at = At(1300, 50);
    (void)builder->Group(L"RTGR00801", {builder->Place(drawn)});
    QueuePick(At(1300, 200));
    QueueHeight(L"-100", true);
    RouteEdit_ChangeHeight();
    EXPECT_TRUE(Printed(L"高さの違う経路又は部品があります。"))
        << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_TRUE(Calls().empty());
}

// With the plug-in's own engines: the picked pipe piece takes the new height; the piece joined
// to it without a fitting is outside the picked stretch and keeps its own.
TEST_F(RouteHeightReworkTest, ThePipeEngineMovesThePickedStretchToTheNewHeight)
{
    // SetUp has put the recorders in, so the plug-in's engines must be installed again; with the
    // recorders both heights would stay 1200.
    routeedit::ResetRouteHeightEngines();
    routeedit::InstallRouteHeightEngines();
    dy = 5000;
    const host::ObjectId first = Piece(At(0, 0), At(500, 0));
    const host::ObjectId second = Piece(At(500, 0), At(1000, 0));
    (void)builder->Group(L"RTGR00700", members);
    // x 200 lies on the first piece only, which ends at 500 where the second begins. The
    // difference takes that piece from 1200 to 1100.
    QueuePick(At(200, 0));
    QueueHeight(L"-100", true);
    RouteEdit_ChangeHeight();
    CAttributeData attributes;
    EXPECT_DOUBLE_EQ(host::WtoF(attributes.GetValueAttID(first, L"S401")), 1100);
    EXPECT_DOUBLE_EQ(host::WtoF(attributes.GetValueAttID(second, L"S401")), 1200);
}

// A run ending in a tee's run side: the 45-degree change picked next to the tee starts its run
// at the tee and is refused; picked at the far end it goes ahead.
TEST_F(RouteHeightReworkTest, TheFortyFiveDegreeChangeRefusesARunStartingAtATeesRunSide)
{
    struct Case {
        const char* what;
        double pickX;
        bool refused;
    };
    // The piece runs from 0 to the tee's mark at 450. A pick at 400 is 50 from the tee and 350 or
    // more from the free end, so the run starts at the tee; a pick at 100 is nearer the free end
    // and starts there.
    const Case cases[] = {{"picked next to the tee", 400, true},
                          {"picked at the far end", 100, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        members.clear();
        dy += 5000;
        (void)Part(L"RBT-", At(500, 0), {At(450, 0), At(550, 0), At(500, 50)});
        (void)Piece(At(0, 0), At(450, 0));
        (void)builder->Group(L"RTGR" + std::to_wstring(20000 + serial), members);
        Calls().clear();
        host::Transcript::Get().Clear();
        QueuePick(At(k.pickX, 0));
        QueueHeight(L"-100", true);
        RouteEdit_ChangeHeight45();
        EXPECT_EQ(Printed(L"ﾁｰｽﾞの軸側を指定しています。"), k.refused)
            << host::ToUtf8(host::Transcript::Get().Text());
        EXPECT_EQ(Calls().size(), k.refused ? 0u : 1u);
    }
}

TEST_F(RouteHeightReworkTest, ARangeHandsOverBothPicksAndASecondPickOffTheRunIsRefused)
{
    BuildRun();
    QueuePickOnB();
    QueueHeight(L"2800", false, v::kRange);
    // Queued after the dialog answers because the range button is what makes the command ask for a
    // second pick. At(500, 450) lies on piece C, and the picked list must keep the order of
    // picking, b before c.
    QueuePick(At(500, 450));
    RouteEdit_ChangeHeight();
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].picked, (host::ObjectIdList{b, c}));
    EXPECT_EQ(Calls()[0].points.size(), 2u);
    EXPECT_DOUBLE_EQ(Calls()[0].height, 2800);

    Calls().clear();
    // Placed directly through the builder and put in a group of its own, so the second pick hits a
    // real route piece that does not belong to the run of the first.
    const host::ObjectId elsewhere = builder->Piece(L"RT-900", At(0, 2000), At(1000, 2000), 1,
                                                    {{L"S401", L"1200"}});
    (void)builder->Group(L"RTGR00090", {elsewhere});
    QueuePickOnB();
    QueueHeight(L"2800", false, v::kRange);
    QueuePick(At(500, 2000));
    RouteEdit_ChangeHeight();
    EXPECT_TRUE(Printed(L"経路の軸線上に2ﾛｹｰﾄ目の経路がありません。"))
        << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(RouteHeightReworkTest, TheRepeatOptionSendsTheCommandAgainUnlessTheDialogWasCancelled)
{
    UseSettingsText("", "HIGHT_ROOT_EDIT_ROOP=ON");
    BuildRun();
    QueuePickOnB();
    QueueHeight(L"2800", false);
    RouteEdit_ChangeHeight();
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_REJOB2 "});

    // The repeat setting is still on, so it is the cancel alone that keeps the command from being
    // sent again. The one recorded call at the end is that of the first round.
    QueuePickOnB();
    QueueUi(v::kCancel, host::UiVerb::Click);
    RouteEdit_ChangeHeight();
    EXPECT_TRUE(TakeSentCommands().empty());
    EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(RouteHeightReworkTest, ARelayedPickIsTakenWithoutAskingAndThenCleared)
{
    BuildRun();
    // A reference to the shared pending relay, so filling its fields is all it takes to hand over
    // a pick. The command name is stored without the trailing blank that a sent command carries.
    routeedit::ReworkRelay& relay = routeedit::PendingReworkRelay();
    relay.part = b;
    relay.point = {300, At(300, 100).y};
    relay.routeKind = 1;
    relay.command = L"KX_REJOB2";
    // Only the dialog is answered and no pick is queued, so the part and point that reach the
    // engine can come only from the relay.
    QueueHeight(L"2800", false);
    RouteEdit_ChangeHeight();
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].picked, host::ObjectIdList{b});
    ASSERT_EQ(Calls()[0].points.size(), 1u);
    EXPECT_EQ(Calls()[0].points[0].y, At(300, 100).y);
    // The relay serves one command. If the part or the command name stayed, the next height change
    // would work on the old piece instead of asking.
    EXPECT_TRUE(routeedit::PendingReworkRelay().part.IsNull());
    EXPECT_TRUE(routeedit::PendingReworkRelay().command.empty());
}

}  // namespace
}  // namespace tarvo::testing
