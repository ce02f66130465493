// The size change KX_REJOB3 over drawn pipe and duct runs: the size, parts, points and lists
// handed to the size engines with the duct switches they see, 区間指定 from either side, the riser
// option, the refusals each with its message, the repeat option, and the pipe engine itself
// changing a 50A run to 65.
#include "tarvo/routeedit/rework/route_size_change.h"

#include "tarvo/app/auto_modify_commands.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/routeedit/rework/rework_relay.h"
#include "tarvo/routeedit/rework/root_edit_value_dialog.h"
#include "tarvo/routeedit/rework/route_size_change_checks.h"
#include "tarvo/routeedit/rework/route_size_change_engines.h"
#include "tarvo/duct/core/route_search_switches.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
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
// Apart from the other rework tests' helpers, which share its unity batch.
namespace size_change {

namespace v = tarvo::routeedit::root_edit_value;

// One call of a size engine as the command made it, with the duct switches at that moment.
struct EngineCall {
    char engine = ' ';  // 'p' pipe, 'R' rectangular duct, 'r' round duct, 'f' flexible duct
    std::wstring size;
    // The width of a rectangular duct or the diameter of a round or flexible one. A pipe call
    // leaves it 0, because a pipe's size is handed over as text.
    double first = 0.0;
    // The height of a rectangular duct. For round and flexible ducts it holds the engine's skip
    // argument instead.
    double second = 0.0;
    host::ObjectIdList picked;
    std::vector<host::Point3d> points;
    // Copies of the two lists at the moment of the call: the parts to change, and the parts of the
    // route that stay outside the change.
    host::ObjectIdList main;
    host::ObjectIdList sub;
    // The engine's last argument. Pipe and round calls carry 1 when the lists come from a search
    // and 0 for a part taken alone; a rectangular call carries 1 when the run changes piece by
    // piece.
    int flag = 0;
    int ductSwitch = 0;
    int standSwitch = 0;
};

// The recorders are free functions that cannot reach the fixture, so their calls gather in one
// static list. It outlives a test, which is why SetUp and the loops over cases clear it.
std::vector<EngineCall>& Calls()
{
    static std::vector<EngineCall> calls;
    return calls;
}

EngineCall Call(char engine, host::ObjectIdList picked, std::vector<host::Point3d> points,
                const host::ObjectIdList& main, const host::ObjectIdList& sub, int flag)
{
    // The duct switches are read here, inside the engine call, because the command has them back
    // at 0 by the time it returns and a test could no longer see them.
    const duct::DuctEngineState& state = duct::DuctEngine();
    return {engine,          {},   0.0,  0.0, std::move(picked), std::move(points), main, sub,
            flag,            state.sizeChangeRework, state.standSizeChangeSwitch};
}

// Takes the pipe engine's place and records the call without touching the drawing, so a run still
// has its old size afterwards and can be picked again.
void RecordPipe(const std::wstring& size, host::ObjectIdList picked,
                std::vector<host::Point3d> points, host::ObjectIdList& main,
                host::ObjectIdList& sub, int flag)
{
    EngineCall call = Call('p', std::move(picked), std::move(points), main, sub, flag);
    call.size = size;
    Calls().push_back(std::move(call));
}
int RecordRect(double width, double height, host::ObjectIdList picked,
               std::vector<host::Point3d> points, host::ObjectIdList& main,
               const host::ObjectIdList& sub, int perPart)
{
    EngineCall call = Call('R', std::move(picked), std::move(points), main, sub, perPart);
    call.first = width;
    call.second = height;
    Calls().push_back(std::move(call));
    return 0;
}
// One template serves two engines whose signatures differ in the sub list: the round engine takes
// it const, the flexible one does not. Engine is the letter that tells their calls apart.
template <char Engine, typename SubList>
int RecordRound(int skip, double diameter, host::ObjectIdList picked,
                std::vector<host::Point3d> points, host::ObjectIdList& main, SubList& sub,
                int flag)
{
    EngineCall call = Call(Engine, std::move(picked), std::move(points), main, sub, flag);
    call.first = diameter;
    // The int goes into the double that holds the height of a rectangular duct, so a test can
    // expect 0 there for a round shape.
    call.second = skip;
    Calls().push_back(std::move(call));
    return 0;
}

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Draws runs, queues the user's input and runs the command with recorders in place of the engines.
// Input is taken in the order it was queued, so a test queues the pick, the dialog's actions and
// any second pick in that order, before it calls the command.
class RouteSizeChangeTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // Starts without options; a test that needs one sets it through its own call of
        // UseSettingsText.
        UseSettingsText("");
        CopySampleFolders({"System/材質"});
        Calls().clear();
        // The engine table is shared by the whole process, so what is replaced here has to be put
        // back in TearDown.
        routeedit::RouteSizeEngines& engines = routeedit::SizeEngines();
        engines.pipeChange = &RecordPipe;
        engines.rectChange = &RecordRect;
        engines.roundChange = &RecordRound<'r', const host::ObjectIdList>;
        engines.flexChange = &RecordRound<'f', host::ObjectIdList>;
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        // Reset drops the recorders and Install then puts the real engines in. Without the second
        // step a later test in the same process would run without them.
        routeedit::ResetRouteSizeEngines();
        routeedit::InstallRouteSizeEngines();
        // The command sets the reducer switches but does not clear them, so they would carry over
        // into the next test.
        duct::DuctPaletteGlobals().reducerOff = false;
        duct::DuctPaletteGlobals().reducerOffFlex = false;
        gSectionSizeChange = 0;
        // A relay or preset left behind by a failed test would be taken as the next test's pick.
        routeedit::ResetReworkRelay();
        routeedit::ResetRouteEditPreset();
        RouteDrawingTest::TearDown();
    }

    // Collects the part for the route group that the caller makes from members. A part built
    // directly with builder stays out of that group.
    host::ObjectId Keep(host::ObjectId id)
    {
        members.push_back(id);
        return id;
    }
    // Adds extra as it is at the time of the call, so a test has to set extra before it draws the
    // run.
    Attributes Sized(Attributes attributes) const
    {
        attributes.insert(attributes.end(), extra.begin(), extra.end());
        return attributes;
    }
    // The serial is shared with Part and never goes back, so names stay distinct when a test draws
    // several runs.
    host::ObjectId Piece(host::Point3d a, host::Point3d b)
    {
        return Keep(builder->Piece(L"RT-" + std::to_wstring(++serial), a, b, kind,
                                   Sized({{L"S401", L"2500"}})));
    }
    // The marks are the points where neighbours meet the part: the first elbow at (300,0) has
    // (250,0), the end of A, and (300,50), the start of B.
    host::ObjectId Part(const std::wstring& prefix, host::Point3d at,
                        const std::vector<host::Point3d>& marks)
    {
        return Keep(builder->PartAt(prefix + std::to_wstring(++serial), at, marks, kind,
                                    Sized({{L"S401", L"2500"}})));
    }
    // A run A, elbow, B, elbow, C at 2500 in one route group; the fittings' names begin with
    // first and second. Each run is drawn 5000 above the one before, so that its picks hit it
    // alone.
    void BuildRun(const std::wstring& first = L"RBL-", const std::wstring& second = L"RBL-")
    {
        // Forgets the parts of the run before, which stay in the drawing but must not join the new
        // group.
        members.clear();
        // Moves up before drawing, so the first run lies at y 5000 and the second at 10000.
        dy += 5000;
        a = Piece(At(0, 0), At(250, 0));
        e1 = Part(first, At(300, 0), {At(250, 0), At(300, 50)});
        b = Piece(At(300, 50), At(300, 400));
        e2 = Part(second, At(300, 450), {At(300, 400), At(350, 450)});
        // The fifth object of the run: in a fresh fixture serial is now 5 and the group becomes
        // RTGR10005, the next run's RTGR10010.
        c = Piece(At(350, 450), At(700, 450));
        (void)builder->Group(L"RTGR" + std::to_wstring(10000 + serial), members);
    }
    // Turns a point of the run's own layout into a drawing point. It uses the current dy, so a
    // point taken before BuildRun would lie on the run before.
    host::Point3d At(double x, double y) const { return {x, y + dy, 0}; }
    static void QueuePick(host::Point3d at)
    {
        host::InputQueue::Get().Push(host::PickAtPoint{at, 1.0});
    }
    // The point lies on B, which goes from y 50 to y 400 in the run's layout, and is a little
    // nearer its lower end.
    void QueuePickOnB() const { QueuePick(At(300, 200)); }
    // The empty default value is for verbs that carry none, such as Click.
    static void QueueUi(int id, host::UiVerb verb,
                        std::variant<std::monostate, int, std::wstring> value = {})
    {
        host::InputQueue::Get().Push(host::UiAction{
            .windowId = v::kTemplateId, .controlId = id, .verb = verb, .value = std::move(value)});
    }
    // The pipe size chosen from the list, then the button.
    static void QueuePipeSize(const wchar_t* size, int button = v::kOk)
    {
        // The size has to come before the button, which ends the dialog. With kRange the command
        // goes on to ask for a second pick, which the test queues after this call.
        QueueUi(v::kSizeList, host::UiVerb::Select, std::wstring(size));
        QueueUi(button, host::UiVerb::Click);
    }
    static bool Printed(const wchar_t* text)
    {
        // Searches the whole transcript since it was last cleared, so a loop that expects a
        // message to be absent must clear it before the case.
        return host::Transcript::Get().Text().find(text) != std::wstring::npos;
    }
    static std::string TranscriptText() { return host::ToUtf8(host::Transcript::Get().Text()); }
    static bool Holds(const host::ObjectIdList& list, host::ObjectId id)
    {
        return std::find(list.begin(), list.end(), id) != list.end();
    }
    // Checks that the five parts are present; their order and any further parts in the list do not
    // matter here.
    bool HoldsRun(const host::ObjectIdList& list) const
    {
        return Holds(list, a) && Holds(list, e1) && Holds(list, b) && Holds(list, e2) &&
               Holds(list, c);
    }

    // The route kind given to the parts when they are drawn: 1 for pipes, 2 for ducts.
    int kind = 1;
    Attributes extra{{L"S120", L"50"}, {L"S040", L"SGP"}};
    host::ObjectIdList members;
    // The parts of the run built last; BuildRun overwrites them.
    host::ObjectId a, e1, b, e2, c;
    int serial = 0;
    double dy = 0;
};

TEST_F(RouteSizeChangeTest, APipeRunIsHandedToThePipeEngineWithTheChosenSize)
{
    BuildRun();
    QueuePickOnB();
    QueuePipeSize(L"65");
    RouteEdit_ChangeSize();
    ASSERT_EQ(Calls().size(), 1u) << TranscriptText();
    const EngineCall& call = Calls()[0];
    EXPECT_EQ(call.engine, 'p');
    EXPECT_EQ(call.size, L"65");
    // The picked list holds just the part that was hit, while the main list carries the connected
    // run found from it.
    EXPECT_EQ(call.picked, host::ObjectIdList{b});
    ASSERT_EQ(call.points.size(), 1u);
    EXPECT_NEAR(call.points[0].y, At(300, 200).y, 1.0);
    EXPECT_TRUE(HoldsRun(call.main)) << "the whole run";
    EXPECT_EQ(call.flag, 1) << "the lists come from a search";
    EXPECT_EQ(call.ductSwitch, 0) << "the duct switch is for ducts only";
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    // The flag is a global used by the search; left raised, it would reach whatever searches next.
    EXPECT_EQ(ConnectionSearchFlag, 0);
}

TEST_F(RouteSizeChangeTest, ARangeReachesTheSecondPartOnEitherSideOfTheFirst)
{
    struct Case {
        const char* what;
        host::Point3d second;
        char piece;
    };
    BuildRun();
    // The table comes after BuildRun because At adds the run's dy to the points.
    const Case cases[] = {{"towards the pick's nearer end", At(500, 450), 'c'},
                          {"behind the pick", At(100, 0), 'a'}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Both cases use the same run: the recorder changes nothing, so the second case meets it
        // as it was drawn.
        Calls().clear();
        // Picked near B's upper end, so that A lies behind the pick.
        QueuePick(At(300, 380));
        QueuePipeSize(L"65", v::kRange);
        QueuePick(k.second);
        RouteEdit_ChangeSize();
        ASSERT_EQ(Calls().size(), 1u) << TranscriptText();
        const host::ObjectId second = k.piece == 'a' ? a : c;
        // The order is that of the picks and not of the run: for the case behind the pick, B still
        // comes before A.
        EXPECT_EQ(Calls()[0].picked, (host::ObjectIdList{b, second}));
        EXPECT_EQ(Calls()[0].points.size(), 2u);
        // The stretch from B to the second part goes to the engine; the rest keeps its size.
        const host::ObjectIdList stretch =
            k.piece == 'a' ? host::ObjectIdList{a, e1, b} : host::ObjectIdList{b, e2, c};
        host::ObjectIdList handed = Calls()[0].main;
        // Both lists are sorted because the order inside the stretch is not part of what is
        // expected.
        std::sort(handed.begin(), handed.end());
        host::ObjectIdList wanted = stretch;
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(handed, wanted);
        // Parts beyond the two picks are not dropped but go to the sub list: with A picked second,
        // the second elbow and C are there.
        for (const host::ObjectId outside : k.piece == 'a' ? host::ObjectIdList{e2, c}
                                                           : host::ObjectIdList{a, e1})
            EXPECT_TRUE(Holds(Calls()[0].sub, outside));
        EXPECT_EQ(Calls()[0].size, L"65");
        EXPECT_EQ(Calls()[0].flag, 1);
        EXPECT_EQ(ConnectionSearchFlag, 0);
    }
}

TEST_F(RouteSizeChangeTest, DuctsGoToTheirEnginesWithTheSwitchesSetOnlyDuringTheChange)
{
    struct Case {
        const char* what;
        Attributes attributes;
        const char* options;
        char engine;
        std::size_t calls;
        int perPart;
    };
    // The attributes decide the engine: S016 is MARU for round and KAKU for rectangular, and $P0K
    // of 1 makes the duct flexible. A rectangular run goes over in one call, or with QM_PICKUP in
    // three, one for each of A, B and C.
    const Case cases[] = {
        {"a round duct", {{L"S016", L"MARU"}, {L"S120", L"200"}}, "", 'r', 1, 1},
        {"a flexible duct", {{L"$P0K", L"1"}, {L"S120", L"200"}}, "", 'f', 1, 1},
        {"a rectangular duct", {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"200"}}, "",
         'R', 1, 0},
        {"a rectangular duct piece by piece", {{L"S016", L"KAKU"}, {L"S121", L"400"},
                                               {L"S122", L"200"}},
         "QM_PICKUP=ON", 'R', 3, 1},
    };
    kind = 2;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Replaces the options of the case before, so QM_PICKUP holds for its own case alone.
        UseSettingsText("", k.options);
        Calls().clear();
        // Set before BuildRun, which writes these attributes on the parts it draws.
        extra = k.attributes;
        BuildRun();
        QueuePickOnB();
        if (k.engine == 'R') {
            QueueUi(v::kWidthEdit, host::UiVerb::Set, std::wstring(L"500"));
            QueueUi(v::kRectHeightEdit, host::UiVerb::Set, std::wstring(L"250"));
        } else {
            QueueUi(v::kDiameterEdit, host::UiVerb::Set, std::wstring(L"250"));
        }
        QueueUi(v::kOk, host::UiVerb::Click);
        RouteEdit_ChangeSize();
        ASSERT_EQ(Calls().size(), k.calls) << TranscriptText();
        for (const EngineCall& call : Calls()) {
            EXPECT_EQ(call.engine, k.engine);
            EXPECT_EQ(call.ductSwitch, 1);
            EXPECT_EQ(call.standSwitch, 0) << "no stand symbol was picked";
            EXPECT_EQ(call.flag, k.perPart);
            if (k.engine == 'R') {
                EXPECT_DOUBLE_EQ(call.first, 500);
                EXPECT_DOUBLE_EQ(call.second, 250);
            } else {
                EXPECT_DOUBLE_EQ(call.first, 250);
                EXPECT_DOUBLE_EQ(call.second, 0) << "the round shape flag";
            }
            // B is in the main list of every call, also piece by piece, when the call is for
            // another piece.
            EXPECT_TRUE(Holds(call.main, b));
        }
        if (k.calls == 3)
            EXPECT_EQ(Calls()[0].picked.size() + Calls()[1].picked.size() +
                          Calls()[2].picked.size(),
                      3u)
                << "each piece alone";
        EXPECT_EQ(duct::DuctEngine().sizeChangeRework, 0);
        EXPECT_EQ(duct::DuctEngine().standSizeChangeSwitch, 0);
    }
}

TEST_F(RouteSizeChangeTest, TheReducerOptionSetsBothReducerSwitchesAndNothingClearsThem)
{
    BuildRun();
    UseSettingsText("", "REDUCER=OFF1");
    // The dialog is cancelled and no size changes, yet the switches are set: the option takes
    // effect without a finished change.
    QueuePickOnB();
    QueueUi(v::kCancel, host::UiVerb::Click);
    RouteEdit_ChangeSize();
    EXPECT_TRUE(duct::DuctPaletteGlobals().reducerOff);
    EXPECT_TRUE(duct::DuctPaletteGlobals().reducerOffFlex);
    UseSettingsText("", "REDUCER=ON");
    QueuePickOnB();
    QueueUi(v::kCancel, host::UiVerb::Click);
    RouteEdit_ChangeSize();
    EXPECT_TRUE(duct::DuctPaletteGlobals().reducerOff) << "the command never clears them";
}

TEST_F(RouteSizeChangeTest, ASlopedPickAsksAgain)
{
    BuildRun();
    // The strings repeat the height, size and material the run was drawn with and add S402 with a
    // slope of 0.02, so the slope is what sets B apart from its neighbours.
    ASSERT_EQ(hostutil::WriteXDataStrings(b, L"KX_ATTR",
                                          {L"S401|2500|2|1|99|1|", L"S402|0.02|6|1|99|1|",
                                           L"S120|50|2|1|99|1|", L"S040|SGP|2|1|99|1|"}),
              hostutil::XDataWrite::Written);
    QueuePickOnB();
    // This pick lies on C. The refused pick opens no dialog, so the second pick follows the first
    // directly and the size comes after both.
    QueuePick(At(500, 450));
    QueuePipeSize(L"65");
    RouteEdit_ChangeSize();
    EXPECT_TRUE(Printed(L"勾配が無い経路を選択して下さい。")) << TranscriptText();
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].picked, host::ObjectIdList{c}) << "the second pick was taken";
}

TEST_F(RouteSizeChangeTest, EachRefusalPrintsItsMessageAndChangesNothing)
{
    struct Case {
        const char* what;
        const wchar_t* first;
        const wchar_t* second;
        int turned;  // 0 none, 1 the picked piece, 2 a piece of the run
        bool asks;
        const wchar_t* message;
    };
    // In the third case the cross is the first fitting and the tee the second, yet the tee's
    // message is printed: the kind of fitting decides, not its place in the run.
    const Case cases[] = {
        {"a picked piece turned in 3D", L"RBL-", L"RBL-", 1, false,
         L"3D特殊振上げ経路は選択できません。"},
        {"a run with a piece turned in 3D", L"RBL-", L"RBL-", 2, false,
         L"3D特殊振上げ経路が含まれます。経路編集はできません。"},
        {"a 45-degree tee before a cross", L"RBC-", L"RB45T-", 0, true,
         L"対象外の部品が含まれています。(45°振りチーズ)"},
        {"a cross", L"RBC-", L"RBL-", 0, true, L"対象外の部品が含まれています。(クロス)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Calls().clear();
        BuildRun(k.first, k.second);
        // The same mark gives two messages: on B it is found at the pick itself, on A only when
        // the run around the pick is looked at.
        if (k.turned != 0)
            ASSERT_EQ(hostutil::WriteXDataStrings(k.turned == 1 ? b : a, L"KX_ROTATE3D", {L"1"}),
                      hostutil::XDataWrite::Written);
        // Without this the tee message of the third case would still be in the transcript during
        // the fourth, and the check for a single refusal would fail.
        host::Transcript::Get().Clear();
        QueuePickOnB();
        // The 3D refusals come before the dialog, so a size queued for them would stay in the
        // queue and fail the check below. The fitting refusals come after OK, so they need one.
        if (k.asks)
            QueuePipeSize(L"65");
        RouteEdit_ChangeSize();
        EXPECT_TRUE(Printed(k.message)) << TranscriptText();
        EXPECT_TRUE(Calls().empty());
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the dialog is asked only when told";
        EXPECT_FALSE(Printed(L"(45°振りチーズ)") && Printed(L"(クロス)")) << "one refusal";
        host::InputQueue::Get().Clear();
    }
}

TEST_F(RouteSizeChangeTest, BranchCrossesPassOnlyForPipesOfTheCustomerVariant)
{
    // Calls the check directly with hand-made lists, which allows combinations that one drawn run
    // would not give. The run merely supplies parts with the right names.
    BuildRun(L"RBC-", L"RB45T-");
    const host::ObjectIdList none{a, b};
    const host::ObjectIdList cross{e1};
    const host::ObjectIdList tee{e2};
    struct Case {
        const char* what;
        host::ObjectIdList main, sub;
        bool pipe, customer;
        unsigned refusal;
    };
    // The result is 0 for no refusal, 1420 for a 45-degree tee and 1417 for a cross. A tee in the
    // sub routes outranks a cross in the main route. A cross passes when three things hold
    // together: it is in the sub routes, the route is a pipe and the customer flag is set.
    const Case cases[] = {
        {"nothing refused", none, none, true, false, 0},
        {"a 45-degree tee in the sub routes", none, tee, true, true, 1420},
        {"a 45-degree tee before a cross", cross, tee, true, true, 1420},
        {"a cross in the main route", cross, none, true, true, 1417},
        {"a branch cross of a pipe", none, cross, true, false, 1417},
        {"a branch cross of a pipe for the customer", none, cross, true, true, 0},
        {"a branch cross of a duct for the customer", none, cross, false, true, 1417},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(routeedit::SizeChangeRefusal(k.main, k.sub, k.pipe, k.customer), k.refusal);
    }
}

TEST_F(RouteSizeChangeTest, WithTheRiserOptionAPickedRiserChangesAlone)
{
    UseSettingsText("", "SIZESTANDPIPE=ON");
    BuildRun();
    // Takes the run's parts out of the list so that the riser gets a route group of its own.
    members.clear();
    const host::ObjectId riser = Part(L"RBS-", At(1500, 0), {At(1450, 0), At(1500, 0)});
    (void)builder->Group(L"RTGR00500", members);
    QueuePick(At(1500, 0));
    QueuePipeSize(L"65");
    RouteEdit_ChangeSize();
    ASSERT_EQ(Calls().size(), 1u) << TranscriptText();
    EXPECT_EQ(Calls()[0].main, host::ObjectIdList{riser});
    // A riser taken alone is handed over in the main list, with no picked part and no point.
    EXPECT_TRUE(Calls()[0].picked.empty());
    EXPECT_TRUE(Calls()[0].points.empty());
    EXPECT_EQ(Calls()[0].flag, 0) << "no search";
    EXPECT_EQ(Calls()[0].size, L"65");

    // The option is still on, which shows that it affects risers only and leaves a picked route
    // piece with its whole run.
    Calls().clear();
    QueuePickOnB();
    QueuePipeSize(L"65");
    RouteEdit_ChangeSize();
    ASSERT_EQ(Calls().size(), 1u) << "a route piece takes the run";
    EXPECT_TRUE(HoldsRun(Calls()[0].main));
}

TEST_F(RouteSizeChangeTest, TheRepeatOptionSendsTheCommandAgainAfterAChangeOrARunRefusal)
{
    UseSettingsText("", "SIZE_ROOT_EDIT_ROOP=ON");
    struct Case {
        const char* what;
        const wchar_t* first;
        int button;
        bool repeats;
    };
    // A refusal because of a fitting repeats the command just as a change does, so the user can
    // pick another run; cancelling the dialog ends the repetition.
    const Case cases[] = {
        {"a change", L"RBL-", v::kOk, true},
        {"a cross refused", L"RBC-", v::kOk, true},
        {"a 45-degree tee refused", L"RB45T-", v::kOk, true},
        {"the dialog cancelled", L"RBL-", v::kCancel, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        BuildRun(k.first);
        QueuePickOnB();
        QueuePipeSize(L"65", k.button);
        RouteEdit_ChangeSize();
        // The full list is compared, so a command sent twice, or one sent after a cancel, fails
        // the case.
        EXPECT_EQ(TakeSentCommands(), k.repeats ? std::vector<std::wstring>{L"KX_REJOB3 "}
                                                : std::vector<std::wstring>{});
    }
    // Four runs have been drawn, so dy is 20000 and the point lies at y 25000, where there is
    // nothing to hit. The Escape then ends the pick that is asked again.
    QueuePick(At(5000, 5000));
    host::InputQueue::Get().Push(host::EscapeKey{});
    RouteEdit_ChangeSize();
    EXPECT_TRUE(TakeSentCommands().empty()) << "a cancelled pick ends without the repeat";

    BuildRun();
    // Turns A, not the picked B, so the refusal is about the run. It comes before the dialog,
    // which is why no size is queued below.
    ASSERT_EQ(hostutil::WriteXDataStrings(a, L"KX_ROTATE3D", {L"1"}),
              hostutil::XDataWrite::Written);
    QueuePickOnB();
    RouteEdit_ChangeSize();
    EXPECT_TRUE(Printed(L"3D特殊振上げ経路が含まれます。")) << TranscriptText();
    EXPECT_TRUE(TakeSentCommands().empty()) << "a run turned in 3D ends without the repeat";
}

TEST_F(RouteSizeChangeTest, WithTheRiserOptionAFlexibleRiserIsRefusedAndADuctRiserSetsTheStandSwitch)
{
    UseSettingsText("", "SIZESTANDPIPE=ON");
    kind = 2;
    struct Case {
        const char* what;
        Attributes attributes;
        bool refused;
    };
    const Case cases[] = {
        {"a flexible riser", {{L"$P0K", L"1"}, {L"S120", L"200"}}, true},
        {"a round duct riser", {{L"S016", L"MARU"}, {L"S120", L"200"}}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Calls().clear();
        host::Transcript::Get().Clear();
        extra = k.attributes;
        // BuildRun is not used here, so the loop itself empties the list and moves up. Otherwise
        // the second group would take in the first riser, and the pick would find both in one
        // place.
        members.clear();
        dy += 5000;
        (void)Part(L"RBS-", At(1500, 0), {At(1450, 0), At(1500, 0)});
        (void)builder->Group(L"RTGR" + std::to_wstring(30000 + serial), members);
        QueuePick(At(1500, 0));
        // The flexible riser is refused at the pick, before the dialog, so it gets no dialog
        // input.
        if (!k.refused) {
            QueueUi(v::kDiameterEdit, host::UiVerb::Set, std::wstring(L"250"));
            QueueUi(v::kOk, host::UiVerb::Click);
        }
        RouteEdit_ChangeSize();
        // One check covers both directions: the message has to appear for the flexible riser and
        // stay away for the round one.
        EXPECT_EQ(Printed(L"ｻｲｽﾞ変更は可とう配管の立管を選択できません。"), k.refused)
            << TranscriptText();
        if (k.refused) {
            EXPECT_TRUE(Calls().empty());
            continue;
        }
        ASSERT_EQ(Calls().size(), 1u) << TranscriptText();
        EXPECT_EQ(Calls()[0].engine, 'r');
        EXPECT_EQ(Calls()[0].standSwitch, 1) << "the first part is a stand symbol";
        EXPECT_EQ(Calls()[0].ductSwitch, 1);
        EXPECT_EQ(Calls()[0].flag, 0);
        EXPECT_EQ(duct::DuctEngine().standSizeChangeSwitch, 0);
    }
}

TEST_F(RouteSizeChangeTest, TheConfirmFlagWritesTheSizeOfEveryPieceOnTheCheckLayer)
{
    // Counts the texts on the check layer in model space. Opening an entity of another type as
    // Text gives nothing, so lines and symbols are passed over.
    const auto checkTexts = [this] {
        int count = 0;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id); text &&
                                                              text->Layer() == L"_KX_SIZECHECK")
                ++count;
        return count;
    };
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        BuildRun();
        // The count before the command is taken off below, so texts that are already there do not
        // matter.
        const int before = checkTexts();
        QueuePickOnB();
        // The box is ticked before the size and OK are queued, because OK ends the dialog.
        if (confirm)
            QueueUi(v::kConfirmCheck, host::UiVerb::Check, 1);
        QueuePipeSize(L"65");
        RouteEdit_ChangeSize();
        // The three are A, B and C; the two elbows get no text.
        EXPECT_EQ(checkTexts() - before, confirm ? 3 : 0) << "one text per piece of the run";
    }
}

TEST_F(RouteSizeChangeTest, ARelayedPickIsTakenWithoutAskingAndThenCleared)
{
    BuildRun();
    routeedit::ReworkRelay& relay = routeedit::PendingReworkRelay();
    relay.part = b;
    // The relayed point is at y 100 of the layout, not at the 200 of QueuePickOnB. No pick is
    // queued, so the y checked below can come from the relay alone.
    relay.point = {300, At(300, 100).y};
    relay.routeKind = 1;
    relay.command = L"KX_REJOB3";
    QueuePipeSize(L"65");
    RouteEdit_ChangeSize();
    ASSERT_EQ(Calls().size(), 1u) << TranscriptText();
    EXPECT_EQ(Calls()[0].picked, host::ObjectIdList{b});
    ASSERT_EQ(Calls()[0].points.size(), 1u);
    EXPECT_EQ(Calls()[0].points[0].y, At(300, 100).y);
    EXPECT_TRUE(routeedit::PendingReworkRelay().part.IsNull());
    EXPECT_TRUE(routeedit::PendingReworkRelay().command.empty());
}

TEST_F(RouteSizeChangeTest, OneDuctPartChangesAloneByItsShape)
{
    kind = 2;
    struct Case {
        const char* what;
        Attributes attributes;
        const wchar_t* prefix;
        char engine;
        int standSwitch;
    };
    const Case cases[] = {
        {"a round duct piece", {{L"S016", L"MARU"}}, L"RT-", 'r', 0},
        {"a rectangular duct piece", {{L"S016", L"KAKU"}}, L"RT-", 'R', 0},
        {"a rectangular stand symbol", {{L"S016", L"KAKU"}}, L"RBS-", 'R', 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Calls().clear();
        extra = k.attributes;
        // No group and no pick are needed, since the part is handed over by its id. For the same
        // reason the parts of the three cases may lie on top of each other.
        const host::ObjectId part = Part(k.prefix, At(1500, 0), {At(1450, 0), At(1550, 0)});
        // The sizes are width, height and diameter. The round case uses the 300 and passes over
        // the others; the rectangular cases use 500 and 250 and pass over the 300.
        RouteEdit_ChangeDuctPartSize(part, 500, 250, 300);
        ASSERT_EQ(Calls().size(), 1u);
        const EngineCall& call = Calls()[0];
        EXPECT_EQ(call.engine, k.engine);
        EXPECT_EQ(call.picked, host::ObjectIdList{part});
        EXPECT_EQ(call.main, host::ObjectIdList{part});
        EXPECT_TRUE(call.sub.empty());
        ASSERT_EQ(call.points.size(), 1u);
        // Nobody picked a point, so the command hands over the part's own place, x 1500.
        EXPECT_EQ(call.points[0].x, 1500);
        EXPECT_EQ(call.flag, 0);
        EXPECT_EQ(call.standSwitch, k.standSwitch);
        EXPECT_DOUBLE_EQ(call.first, k.engine == 'r' ? 300 : 500);
        if (k.engine == 'R')
            EXPECT_DOUBLE_EQ(call.second, 250);
        EXPECT_EQ(duct::DuctEngine().standSizeChangeSwitch, 0);
    }
}

// KX_EDIT_AUTOSIZE on a piece picked first sends KX_REJOB3 with the piece as the preset pick:
// the size change takes it without asking, once.
TEST_F(RouteSizeChangeTest, TheAutoSizeEditHandsItsPieceToTheSizeChange)
{
    BuildRun();
    // Selects B before the command starts, as a user does who picks first and then calls the edit.
    doc->SetPickFirst({b});
    EditAutoSize();
    // The sent command is recorded and not run, so the test calls the size change itself below,
    // with a size but no pick in the queue.
    EXPECT_EQ(TakeSentCommands().size(), 1u);
    QueuePipeSize(L"65");
    RouteEdit_ChangeSize();
    ASSERT_EQ(Calls().size(), 1u) << TranscriptText();
    EXPECT_EQ(Calls()[0].picked, host::ObjectIdList{b});
    EXPECT_TRUE(HoldsRun(Calls()[0].main));
    EXPECT_EQ(routeedit::RouteEditPreset().mode, 0) << "the preset is taken once";
}

// A run through a tee with a cross on its branch port: the cross is a branch part of the run.
// Refused, unless the customer variant allows crosses among a pipe's branch parts.
TEST_F(RouteSizeChangeTest, ACrossAmongTheBranchPartsPassesOnlyForTheCustomerVariant)
{
    // The plain variant has to come first: the settings file written in the second pass is not
    // removed inside the loop.
    for (const bool customer : {false, true}) {
        SCOPED_TRACE(customer);
        if (customer)
            WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini",
                       "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n[ｵﾌﾟｼｮﾝ]\n[CUSTOM]\n"
                       "CUSTOMNAME=モルヴァン\n");
        Calls().clear();
        host::Transcript::Get().Clear();
        members.clear();
        dy += 5000;
        // The main line runs along the layout's x axis: A up to 450, the tee at 500, B from 550
        // on. The tee's third mark at (500,50) is the branch port.
        a = Piece(At(0, 0), At(450, 0));
        const host::ObjectId tee =
            Part(L"RBT-", At(500, 0), {At(450, 0), At(550, 0), At(500, 50)});
        b = Piece(At(550, 0), At(1000, 0));
        // The first mark coincides with the tee's branch port, so the cross joins the run there
        // directly, with no piece between them.
        const host::ObjectId cross = Part(
            L"RBC-", At(500, 100), {At(500, 50), At(500, 150), At(450, 100), At(550, 100)});
        (void)builder->Group(L"RTGR" + std::to_wstring(40000 + serial), members);
        // The pick is on A, so the run through the tee to B is the main route and the cross hangs
        // off it.
        QueuePick(At(200, 0));
        QueuePipeSize(L"65");
        RouteEdit_ChangeSize();
        EXPECT_EQ(Printed(L"対象外の部品が含まれています。(クロス)"), !customer)
            << TranscriptText();
        if (!customer) {
            EXPECT_TRUE(Calls().empty());
            continue;
        }
        ASSERT_EQ(Calls().size(), 1u);
        // The tee lies on the main line and changes with it, while the cross is handed over apart
        // from it, in the sub list.
        EXPECT_TRUE(Holds(Calls()[0].main, tee));
        EXPECT_FALSE(Holds(Calls()[0].main, cross));
        EXPECT_TRUE(Holds(Calls()[0].sub, cross)) << "the cross is a branch part";
    }
}

TEST_F(RouteSizeChangeTest, ASecondPickOffTheRunIsRefusedAndChangesNothing)
{
    BuildRun();
    // A real piece in a route group of its own, 2000 above the run. The second pick hits it, so
    // the refusal is for a part that is not on the run and not for a pick that found nothing.
    const host::ObjectId elsewhere = builder->Piece(L"RT-900", At(0, 2000), At(1000, 2000), 1,
                                                    Sized({{L"S401", L"2500"}}));
    (void)builder->Group(L"RTGR00090", {elsewhere});
    QueuePickOnB();
    QueuePipeSize(L"65", v::kRange);
    QueuePick(At(500, 2000));
    RouteEdit_ChangeSize();
    EXPECT_TRUE(Printed(L"経路の軸線上に2ﾛｹｰﾄ目の経路がありません。")) << TranscriptText();
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(TakeSentCommands().empty());
}

}  // namespace size_change
}  // namespace
}  // namespace tarvo::testing
