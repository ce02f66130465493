// The duct palette's messages: the drag notifications of a route being drawn read the route
// callbacks by their protocol, Alt and Shift at an accepted point, the entities the drag may
// pick, keys and the close box that never close the palette, and the keep-focus query.
#include "duct_palette_window_fixture.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/duct/core/route_callbacks.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_view_rollup.h"
#include "tarvo/duct/piece/route_engine_handovers.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/ui/key_state.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ids = duct::duct_view;

// What the recording callbacks were asked, and what each answers by its place in the list.
struct CallbackCall {
    // Place of the callback in the list, taken from its template argument.
    int callback;
    // The phase handed to the callback: 0 while the point moves, 1 once it is accepted.
    int accepted;
};
// Kept in a function's static because the callbacks are plain functions with no object to write
// to. It outlives a test, so SetUp empties it, and loops over cases empty it again.
std::vector<CallbackCall>& Calls()
{
    static std::vector<CallbackCall> calls;
    return calls;
}
// Returns the array by reference so that a case can copy its three answers over it. SetUp does not
// put the fives back: a test that depends on the answers copies its own in first.
int (&Answers())[3]
{
    static int answers[3] = {5, 5, 5};
    return answers;
}
// The callbacks share one signature and get no argument telling them apart. The template number
// gives each its identity, used both for the record and for the answer to give, so it must equal
// the place at which the callback is appended.
template <int N>
int Recording(dragdata*, host::ObjectIdList&, tarvo::duct::DuctPaletteModel*, int accepted)
{
    Calls().push_back({N, accepted});
    return Answers()[N];
}

struct EvenCall {
    host::ObjectId first;
    host::ObjectId second;
};
std::vector<EvenCall>& EvenCalls()
{
    static std::vector<EvenCall> calls;
    return calls;
}
// Takes the place of the routine that makes the even connection. It keeps the two ids and reports
// success without touching the drawing.
bool RecordEvenConnection(host::ObjectId a, host::ObjectId b, int, double, int)
{
    EvenCalls().push_back({a, b});
    return true;
}

// Counts the presses of a button the palette sends itself.
class PressCountingPalette : public CDuctView {
public:
    int shapePresses = 0;
    // The press is counted on its way in and then handed on, so the palette still reacts to it as
    // usual. The low word of a command's wParam is the control id.
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == host::msg::kCommand && host::LowWord(m.wParam) == 429)
            ++shapePresses;
        return CDuctView::OnMessage(m);
    }
};

// Puts three recording callbacks into the duct module's route list and sends the palette the
// messages a drag would send. The test writes the input into the drag's data, sends a
// notification, and then reads the reply, the recorded calls, the palette's fields and the
// commands sent.
class DuctViewMessagesTest : public DuctPaletteWindowTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp would only return from that function; the macro
        // stops here too, before a palette is opened on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(DuctPaletteWindowTest::SetUp());
        // Route continuation is on in these settings. The KX_MAKE_DUCT commands expected after a
        // finished route rest on that.
        UseDuctSettings("route_continue_on");
        (void)OpenPalette();
        // Both records are statics and may still hold calls from the test before.
        Calls().clear();
        EvenCalls().clear();
        duct::SetEvenConnectRoutine(&RecordEvenConnection);
        builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(doc->GetDatabase());
        // The list belongs to the module, not to the test. Emptying it first makes the places of
        // the three callbacks 0, 1 and 2, in step with their template numbers.
        duct::ClearRouteCallbacks();
        duct::AppendRouteCallback(&Recording<0>);
        duct::AppendRouteCallback(&Recording<1>);
        duct::AppendRouteCallback(&Recording<2>);
        // The data is part of the drag, so the pointer is good as long as the fixture's drag is.
        // The link back to the drag is set by hand, and a notification leaves that same drag in
        // the palette's m_pDrag.
        data = &drag.Data();
        data->drag = &drag;
        (void)TakeSentCommands();
    }
    void TearDown() override
    {
        // The held keys are set outside the fixture, so an Alt or Shift left down would reach the
        // next test.
        host::SetHeldModifiers({});
        // The builder works on the document's database and therefore goes before the base class
        // takes the fixture down.
        builder.reset();
        DuctPaletteWindowTest::TearDown();
    }
    // Sends rather than posts, so the palette has finished with the message when its reply comes
    // back. The drag data travels as a pointer in lParam.
    host::LResult Notify(host::MessageId id, host::WParam wParam = 0)
    {
        return host::Send(Palette().Handle(), id, wParam, host::LParamFromPointer(data));
    }
    std::vector<int> CalledInOrder() const
    {
        std::vector<int> order;
        for (const CallbackCall& call : Calls())
            order.push_back(call.callback);
        return order;
    }

    CDrag drag;
    dragdata* data = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> builder;
};

// While the point moves, the answers decide whether the list goes on and whether the update is
// taken. 0 ends the list at once; 5 and -2 let it go on.
TEST_F(DuctViewMessagesTest, PointNotificationsRunTheCallbacksInPhaseZero)
{
    struct Case {
        const char* what;
        int answers[3];
        std::vector<int> called;
        // 0 refuses the update, 1 lets it stand.
        host::LResult reply;
    };
    // The answer that counts is the last one given. With 5, 5, -2 the list ends on -2 and the
    // reply is 0; with -2, 5, 5 all three are still asked, the closing 5 replaces the refusal and
    // the reply is 1.
    const Case cases[] = {
        {"5 passes on to the end", {5, 5, 5}, {0, 1, 2}, 1},
        {"0 stops the list", {5, 0, 5}, {0, 1}, 1},
        {"the last refusing the update", {5, 5, -2}, {0, 1, 2}, 0},
        {"a refusal before the last", {-2, 5, 5}, {0, 1, 2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calls().clear();
        std::copy(std::begin(c.answers), std::end(c.answers), Answers());
        EXPECT_EQ(Notify(DRAGMSG_MOVE), c.reply);
        EXPECT_EQ(CalledInOrder(), c.called);
        for (const CallbackCall& call : Calls()) {
            EXPECT_EQ(call.accepted, 0);
        }
        EXPECT_EQ(Palette().m_pDrag, &drag);
        EXPECT_EQ(data->locateMode, 1) << "the drag picks entities on the way";
    }
}

// On an accepted point 5 asks the next callback, while 0, 1, 3 and 4 settle the matter. 0 keeps
// the drag going with reply 1; 1, 3 and 4 end the route with reply 0. Of these, 3 alone leads to
// the even connection, and then only with the switch on.
TEST_F(DuctViewMessagesTest, AcceptedPointsEndTheRouteByTheCallbackResult)
{
    struct Case {
        const char* what;
        int answers[3];
        bool equalConnect;  // check 498
        std::vector<int> called;
        host::LResult reply;
        bool routeEnded;
        std::size_t evenConnections;
    };
    // The fourth case has the switch on and still expects no connection, which tells 4 from 3. The
    // last one answers 3 with the switch off: the route ends just the same, but the connection is
    // left out.
    const Case cases[] = {
        {"5 passes on, the drag goes on", {5, 5, 5}, false, {0, 1, 2}, 1, false, 0},
        {"0 keeps the drag without the rest", {0, 5, 5}, false, {0}, 1, false, 0},
        {"1 ends the route", {5, 1, 5}, false, {0, 1}, 0, true, 0},
        {"4 ends it without a connection", {4, 5, 5}, true, {0}, 0, true, 0},
        {"3 connects the first two evenly", {5, 5, 3}, true, {0, 1, 2}, 0, true, 1},
        {"3 without the switch connects nothing", {5, 5, 3}, false, {0, 1, 2}, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A route of equipment and one piece, the two ids an even connection needs. It is built
        // anew for each case because a route that ends empties the palette's id list and drops its
        // drag pointer.
        const host::ObjectId equipment = builder->PartAt(L"KK-001", {0, 0, 0}, {{0, 0, 0}}, 2);
        const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
        Palette().m_routePieceIds = {equipment, piece};
        Palette().m_pDrag = &drag;
        Palette().CheckField(duct::DuctPaletteField::EqualConnect, c.equalConnect);
        Calls().clear();
        EvenCalls().clear();
        std::copy(std::begin(c.answers), std::end(c.answers), Answers());
        // 0 stands for a point that was really given; the next test sends the same message with -1
        // for an empty input.
        data->status = 0;
        EXPECT_EQ(Notify(DRAGMSG_ACCEPT), c.reply);
        EXPECT_EQ(CalledInOrder(), c.called);
        for (const CallbackCall& call : Calls()) {
            // The same callbacks serve both phases, and this argument is what tells them that the
            // point is final.
            EXPECT_EQ(call.accepted, 1);
        }
        EXPECT_EQ(Palette().m_routePieceIds.empty(), c.routeEnded);
        EXPECT_EQ(EvenCalls().size(), c.evenConnections);
        // 経路継続 is on: each route that ends starts the route drawing again.
        EXPECT_EQ(TakeSentCommands(), c.routeEnded ? std::vector<std::wstring>{L"KX_MAKE_DUCT "}
                                                   : std::vector<std::wstring>{});
        if (c.routeEnded) {
            EXPECT_EQ(Palette().m_pDrag, nullptr);
        }
    }
}

// Enter without a point arrives as an accept message too. The status is looked at before the
// callbacks, and the route ends as if it had been completed, restart command included.
TEST_F(DuctViewMessagesTest, AnEmptyInputFinishesTheRoute)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
    Palette().m_routePieceIds = {piece};
    Palette().m_pDrag = &drag;
    // This value and the two engine values below start away from what is expected at the end, so
    // each reset can be seen: height mode 3 to 2, continuation 1 to 2, held height true to false.
    Palette().m_nHeightMode = 3;
    duct::DuctEngine().routeContinuation = 1;
    duct::DuctEngine().routeHeightHeld = true;
    data->status = -1;
    EXPECT_EQ(Notify(DRAGMSG_ACCEPT), 0);
    EXPECT_TRUE(Calls().empty()) << "no callback is asked for an empty input";
    EXPECT_TRUE(Palette().m_routePieceIds.empty());
    EXPECT_EQ(Palette().m_nHeightMode, 2);
    EXPECT_FALSE(duct::DuctEngine().routeHeightHeld);
    EXPECT_EQ(duct::DuctEngine().routeContinuation, 2);
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_MAKE_DUCT "});
}

// An accept with Alt held does not take the point: it moves the height mode on and answers -1. The
// order is 2, 3, 1 and back to 2, with shape variants 2, 1 and 0 for modes 3, 1 and 2.
TEST_F(DuctViewMessagesTest, AltCyclesTheHeightModeUnlessSomethingHoldsTheCentre)
{
    // The last piece of the route has a say in the cycle. Here its S016 is KAKU; the next test
    // uses MARU.
    const host::ObjectId piece =
        builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2, {{L"S016", L"KAKU"}});
    // The palette reads Alt from the key state when the message arrives, so setting it once covers
    // every send in this test.
    host::SetHeldModifiers({.alt = true});
    struct Step {
        int modeAfter;
        int shapeVariant;
    };
    Palette().m_routePieceIds = {piece};
    Palette().m_nHeightMode = 2;
    Palette().CheckField(duct::DuctPaletteField::DoubleLine, true);
    // Three steps make a full round; the fourth repeats the first to show that the cycle starts
    // over.
    const Step cycle[] = {{3, 2}, {1, 1}, {2, 0}, {3, 2}};
    for (const Step& step : cycle) {
        // Cleared in each step, so that text found afterwards was written by this step.
        host::Transcript::Get().Clear();
        EXPECT_EQ(Notify(DRAGMSG_ACCEPT), -1);
        EXPECT_EQ(Palette().m_nHeightMode, step.modeAfter);
        EXPECT_EQ(Palette().m_nShapeVariant, step.shapeVariant);
        EXPECT_FALSE(host::Transcript::Get().Text().empty()) << "the new mode is noted";
    }
    // The Alt branch answers before the route callbacks are reached.
    EXPECT_TRUE(Calls().empty());

    // One condition that keeps the centre, and the step that brings it about. The lambdas capture
    // nothing, so plain function pointers hold them and the palette comes in as an argument.
    struct Hold {
        const char* what;
        void (*set)(CDuctView&, DuctViewMessagesTest&);
    };
    const Hold holds[] = {
        {"single-line drawing",
         [](CDuctView& p, DuctViewMessagesTest&) {
             p.CheckField(duct::DuctPaletteField::DoubleLine, false);
         }},
        {"the second drag state",
         [](CDuctView&, DuctViewMessagesTest&) { duct::DuctEngine().dragState2 = 1; }},
        {"a first engine double",
         [](CDuctView& p, DuctViewMessagesTest&) { p.m_engineDoubles[0] = 1.0; }},
        {"a round division chosen",
         [](CDuctView& p, DuctViewMessagesTest&) {
             p.m_divisionList.Choose(p.m_divisionList.FindExact(L"丸ダクト"));
             duct::ShowModelList(p, duct::DuctPaletteField::Division);
         }},
    };
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.what);
        // From mode 3 a free cycle would go on to 1, so the expected 2 can only come from the
        // hold.
        Palette().m_nHeightMode = 3;
        // From here to the division list the holds of the case before are undone. Only one may be
        // in force at a time, or a case would pass on its neighbour's condition.
        Palette().CheckField(duct::DuctPaletteField::DoubleLine, true);
        duct::DuctEngine().dragState2 = 0;
        Palette().m_engineDoubles[0] = 0.0;
        Palette().m_divisionList.Choose(0);
        // The choice lives in the model list and is copied to the control by this call; without it
        // the combo would still show the division chosen before.
        duct::ShowModelList(Palette(), duct::DuctPaletteField::Division);
        // Stops the test if the starting state is not the square division, since the cases would
        // then prove nothing.
        ASSERT_EQ(Chosen(ids::kDivisionList), L"角ダクト");
        hold.set(Palette(), *this);
        EXPECT_EQ(Notify(DRAGMSG_ACCEPT), -1);
        EXPECT_EQ(Palette().m_nHeightMode, 2);
        EXPECT_EQ(Palette().m_nShapeVariant, 0);
    }
}

TEST_F(DuctViewMessagesTest, AltWithARoundLastPieceKeepsTheCentre)
{
    // Only the piece's S016 value says round here; the division list is not touched.
    const host::ObjectId round =
        builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2, {{L"S016", L"MARU"}});
    Palette().m_routePieceIds = {round};
    Palette().m_nHeightMode = 1;
    Palette().CheckField(duct::DuctPaletteField::DoubleLine, true);
    host::SetHeldModifiers({.alt = true});
    EXPECT_EQ(Notify(DRAGMSG_ACCEPT), -1);
    EXPECT_EQ(Palette().m_nHeightMode, 2);
}

TEST_F(DuctViewMessagesTest, ShiftPressesTheShapeButtonAndAsksAgain)
{
    auto palette = std::make_unique<PressCountingPalette>();
    // Ownership moves to the module in the next call, which leaves the unique_ptr empty. This
    // pointer is how the test still reaches the counter.
    PressCountingPalette* counting = palette.get();
    (void)duct::SetDuctPalette(std::move(palette));
    // The variable shares its name with the namespace. Names in front of :: are looked up without
    // regard to variables, so host::style below still means the namespace.
    host::Window host;
    ASSERT_TRUE(host.Create(
        {.style = host::style::kPopup | host::style::kVisible, .rect = {0, 0, 700, 300}}));
    ASSERT_TRUE(counting->CreateModeless(&host));
    host::SetHeldModifiers({.shift = true});
    // Sent straight to the counting palette's handle. The reply -1 is the one Alt gets as well:
    // the point is not taken and no callback hears of it.
    EXPECT_EQ(host::Send(counting->Handle(), DRAGMSG_ACCEPT, 0, host::LParamFromPointer(data)), -1);
    EXPECT_EQ(counting->shapePresses, 1);
    EXPECT_TRUE(Calls().empty());
}

// The reply depends on the name, the kind and, for bus ducts, the mode. RT-001 with kind 2 is
// accepted while RT-002 with kind 3 is refused. A piece's bus-duct flag must also agree with the
// palette's mode: flag 1 in mode 0 and flag 0 in mode 1 are both refused.
TEST_F(DuctViewMessagesTest, TheDragPicksOnlyEquipmentAndDuctParts)
{
    struct Case {
        const char* what;
        const wchar_t* name;
        int kind;
        int busDuctFlag;
        int busDuctMode;
        host::LResult reply;  // 0 accepts
    };
    const Case cases[] = {
        {"a duct piece", L"RT-001", 2, 0, 0, 0},
        {"equipment", L"KK-001", 0, 0, 0, 0},
        {"a fitting", L"RBL-001", 2, 0, 0, 0},
        {"a flexible duct named RT", L"RT-002", 3, 0, 0, 1},
        {"another name", L"XX-001", 2, 0, 0, 1},
        {"a bus duct in duct mode", L"RT-003", 2, 1, 0, 1},
        {"a bus duct in bus-duct mode", L"RT-004", 2, 1, 1, 0},
        {"a duct in bus-duct mode", L"RT-005", 2, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        // The attribute is written only when the flag is set, so ordinary ducts are tried without
        // any $BD1 rather than with a 0.
        if (c.busDuctFlag != 0)
            attributes.push_back({L"$BD1", std::to_wstring(c.busDuctFlag)});
        // The drag names the entity under the cursor here; the palette reads it from the shared
        // data, as the message itself carries only the pointer.
        data->locate.id = builder->Piece(c.name, {0, 0, 0}, {1000, 0, 0}, c.kind, attributes);
        duct::DuctPaletteGlobals().busDuctMode = c.busDuctMode;
        EXPECT_EQ(Notify(DRAGMSG_LOCATE), c.reply);
    }
    // The mode is global and would change what later tests may pick. The loop uses no fatal
    // checks, so this line is reached even after a failed case.
    duct::DuctPaletteGlobals().busDuctMode = 0;
}

// Cancelling clears the ids, the drag pointer and the height mode just as finishing does. The
// difference is the last check: with continuation on, a finished route sends KX_MAKE_DUCT, a
// cancelled one sends nothing.
TEST_F(DuctViewMessagesTest, ACancelledDragEndsTheRouteWithoutStartingAnother)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
    Palette().m_routePieceIds = {piece};
    Palette().m_pDrag = &drag;
    Palette().m_nHeightMode = 1;
    EXPECT_EQ(Notify(DRAGMSG_CANCEL), 0);
    EXPECT_TRUE(Palette().m_routePieceIds.empty());
    EXPECT_EQ(Palette().m_pDrag, nullptr);
    EXPECT_EQ(Palette().m_nHeightMode, 2);
    EXPECT_TRUE(TakeSentCommands().empty());
}

TEST_F(DuctViewMessagesTest, TheEqualConnectKeywordIsHandledOnce)
{
    const host::ObjectId equipment = builder->PartAt(L"KK-001", {0, 0, 0}, {{0, 0, 0}}, 2);
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
    Palette().m_routePieceIds = {equipment, piece};
    Palette().CheckField(duct::DuctPaletteField::EqualConnect, true);
    // Two options are offered so that the test can tell removing the palette's own keyword from
    // emptying the whole list.
    drag.AddOption(L"EC1", L"均等接続");
    drag.AddOption(L"U", L"戻す");
    data->optionKeyword = L"EC1";
    // The connection is made in the middle of the drag: the reply 1 lets it go on, unlike the
    // answer 3 at an accepted point, which ends the route.
    EXPECT_EQ(Notify(DRAGMSG_OPTION), 1);
    ASSERT_EQ(EvenCalls().size(), 1u);
    // The keyword is taken off the drag once used, so it cannot be chosen a second time. The check
    // is fatal because the next line reads the first element.
    ASSERT_EQ(drag.Options().size(), 1u);
    EXPECT_EQ(drag.Options().front().keyword, L"U");
    data->optionKeyword = L"U";
    EXPECT_EQ(Notify(DRAGMSG_OPTION), 1);
    EXPECT_EQ(EvenCalls().size(), 1u) << "other keywords are not the palette's";
}

TEST_F(DuctViewMessagesTest, KeysAndTheCloseBoxNeverCloseThePalette)
{
    CDuctView& palette = Palette();
    // This text and the number of uses are read again at the end, to show that hiding the palette
    // loses none of its contents.
    palette.m_strFL = L"2700";
    const std::size_t uses = Items(ids::kUseList).size();
    // Keys that recording list sees as ordinary keys.
    class KeyRecorder : public host::Window {
    public:
        std::vector<host::WParam> keys;
        host::LResult OnMessage(host::Message& m) override
        {
            if (m.id == host::msg::kKeyDown)
                keys.push_back(m.wParam);
            // Passes the key on to the list's own handling, so recording changes nothing about how
            // the control behaves.
            return Default(m);
        }
    };
    KeyRecorder recorder;
    ASSERT_TRUE(recorder.Bind(Control(ids::kUseList)));
    // Enter and Escape, the two keys a dialog normally takes for OK and Cancel.
    for (const host::WParam key : {host::WParam{0x0D}, host::WParam{0x1B}}) {
        SCOPED_TRACE(key);
        recorder.keys.clear();
        // Posted, not sent, because a posted key passes through the message pump, which is where a
        // dialog's handling of Enter and Escape would catch it. A sent one would go straight to
        // the list and prove nothing.
        ASSERT_TRUE(host::Post(Control(ids::kUseList), host::msg::kKeyDown, key));
        host::PumpUntilIdle();
        EXPECT_EQ(recorder.keys, std::vector<host::WParam>{key}) << "the list gets the key";
        EXPECT_TRUE(palette.Handle().IsVisible());
    }
    (void)recorder.Unbind();
    // The dialog's own OK and Cancel: Enter does nothing, Escape hides.
    (void)host::Send(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(host::kIdOk, host::notify::kButtonClicked));
    EXPECT_TRUE(palette.Handle().Exists());
    EXPECT_TRUE(palette.Handle().IsVisible());
    (void)host::Send(palette.Handle(), host::msg::kClose);
    // Closing must not destroy the window. Fatal, because the lines below go on using the palette
    // and its controls.
    ASSERT_TRUE(palette.Handle().Exists()) << "the close box only hides";
    EXPECT_FALSE(palette.Handle().IsVisible());
    EXPECT_EQ(palette.m_strFL, L"2700");
    EXPECT_EQ(Items(ids::kUseList).size(), uses);
    EXPECT_EQ(duct::DuctPalette(), &palette);
}

TEST_F(DuctViewMessagesTest, TheKeepFocusQueryAnswersOneAndTheFocusNoticeNothing)
{
    // 1 is the answer that keeps the focus in the palette. Neither message is a step of the route,
    // so the callbacks stay out of it.
    EXPECT_EQ(host::Send(Palette().Handle(), host::msg::kKeepFocus), 1);
    EXPECT_EQ(host::Send(Palette().Handle(), DRAGMSG_FOCUS), 0);
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// Two things must come together: a document being waited for, and a notice with wParam 1. The
// first two sends each lack one of them and leave everything pending. The third resumes the route,
// the fourth the stand.
TEST_F(DuctViewMessagesTest, TheAwaitedDocumentResumesThePendingRouteOrStand)
{
    constexpr host::MessageId kDocumentActivated = 0x4400;
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
    // Without an awaited document, or for another notice, nothing happens.
    Palette().m_pendingObjectId = piece;
    EXPECT_EQ(host::Send(Palette().Handle(), kDocumentActivated, 1), 0);
    Palette().m_pAwaitedDocument = doc;
    EXPECT_EQ(host::Send(Palette().Handle(), kDocumentActivated, 0), 0);
    EXPECT_TRUE(TakeSentCommands().empty());
    // The wait outlasts a notice of the other kind; only the one that is acted upon ends it.
    EXPECT_EQ(Palette().m_pAwaitedDocument, doc);

    // Only x and y are sent, with six decimals each. The command must go first, since the point is
    // the answer to its prompt.
    Palette().m_pendingPoint = {1500.0, -250.5, 0.0};
    EXPECT_EQ(host::Send(Palette().Handle(), kDocumentActivated, 1), 0);
    EXPECT_EQ(TakeSentCommands(),
              (std::vector<std::wstring>{L"KX_MAKE_DUCT ", L"1500.000000,-250.500000 "}));
    host::ObjectId started;
    host::Point3d at;
    int state = 0;
    // The piece to continue from does not fit into the command text. It is handed over through the
    // drag's static start values, which are read back here.
    CDrag::GetInit(&started, &at, &state);
    EXPECT_EQ(started, piece);
    EXPECT_DOUBLE_EQ(at.x, 1500.0);
    EXPECT_DOUBLE_EQ(at.y, -250.5);
    EXPECT_TRUE(Palette().m_pendingObjectId.IsNull());
    EXPECT_EQ(Palette().m_pAwaitedDocument, nullptr);

    // The pending piece is null again after the first round, so this time the stand flag alone
    // decides which command is sent.
    Palette().m_pAwaitedDocument = doc;
    Palette().m_bStandPending = 1;
    EXPECT_EQ(host::Send(Palette().Handle(), kDocumentActivated, 1), 0);
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_DUCT_STAND "});
    EXPECT_EQ(Palette().m_bStandPending, 0);
    EXPECT_EQ(Palette().m_pAwaitedDocument, nullptr);
    // The start values are static and would otherwise give a later drag this test's piece.
    CDrag::InitObjID(host::ObjectId::kNull, {}, 0);
}

// Stands for the rollup setting of the palette's frame. It is a static because the access lambdas
// below capture nothing.
int& RollupState()
{
    static int state = 0;
    return state;
}
// Counts the writes, since setting a value that is already there could not be seen from the state
// alone.
int& RollupSets()
{
    static int sets = 0;
    return sets;
}

TEST_F(DuctViewMessagesTest, ThePopupClosingPutsTheAutoRollupBack)
{
    constexpr host::MessageId kPopupClosed = 0x4801;
    // Without a palette set to reach, nothing is asked.
    EXPECT_EQ(host::Send(Palette().Handle(), kPopupClosed), 0);
    // A reference to the module's shared access routines, so what is assigned here reaches the
    // palette at once and has to be taken out again at the end.
    duct::PaletteRollupAccess& access = duct::DuctView_RollupAccess();
    access.get = [](CDuctView&) { return RollupState(); };
    access.set = [](CDuctView&, int on) {
        RollupState() = on;
        ++RollupSets();
    };
    struct Case {
        int saved;
        int current;
        int after;
        int sets;
    };
    // Saved 1 with current 0 is written back once, and so is 0 over 1. When both are 1 the setter
    // is not called at all.
    const Case cases[] = {{1, 0, 1, 1}, {0, 1, 0, 1}, {1, 1, 1, 0}};
    for (const Case& c : cases) {
        Palette().m_savedAutoRollup = c.saved;
        RollupState() = c.current;
        RollupSets() = 0;
        EXPECT_EQ(host::Send(Palette().Handle(), kPopupClosed), 0);
        EXPECT_EQ(RollupState(), c.after);
        EXPECT_EQ(RollupSets(), c.sets);
    }
    // Emptied so that later tests do not reach this one's lambdas.
    access = {};
}

// The refresh builds the table's path from what the combos show, so 角ダクト, 給気, 低圧 and GI become
// nested folders, and the file inside the last one has that folder's name again.
TEST_F(DuctViewMessagesTest, TheRouteStyleRefreshTakesTheChosenTableAndLineStyle)
{
    ASSERT_EQ(Chosen(ids::kDivisionList), L"角ダクト");
    // The choice 給気, 低圧, GI of the sample library, whose product table is "GI|35|CONTINUOUS|"
    // in its third row.
    for (const auto& [id, text] :
         {std::pair{ids::kUseList, L"給気"}, std::pair{ids::kTypeList, L"低圧"},
          std::pair{ids::kMaterialList, L"GI"}}) {
        // The row is looked up by text, as its number depends on what the library lists. A missing
        // text stops the test before a wrong row is selected.
        const int row = duct::controls::FindExact(Control(id), text);
        ASSERT_GE(row, 0) << host::ToUtf8(text);
        duct::controls::Select(Control(id), row);
    }
    struct Case {
        bool doubleLine;
        std::wstring lineWeight;
    };
    // Double lines take the common library's duct line weight (not set here: 0).
    const Case cases[] = {{true, L"0"}, {false, L"35"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doubleLine);
        Palette().CheckField(duct::DuctPaletteField::DoubleLine, c.doubleLine);
        // Emptied each time, so the second case cannot pass on the path left by the first.
        Palette().m_strPartsTable.clear();
        EXPECT_EQ(host::Send(Palette().Handle(), ids::kRouteStyleRefresh), 0);
        EXPECT_EQ(Palette().m_strPartsTable,
                  L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\給気\\低圧\\GI\\GI.csv");
        EXPECT_EQ(Palette().m_strSingleLineWeight, L"35");
        EXPECT_EQ(Palette().m_strSingleLinetype, L"CONTINUOUS");
        EXPECT_EQ(KxComn_GetCurLineWeight(), c.lineWeight);
        EXPECT_EQ(duct::DuctEngine().route.RouteFolder, L"\\経路\\ダクト");
    }
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

TEST_F(DuctViewMessagesTest, APopupChoiceOfTheLevelButtonSetsItsFittingStyle)
{
    constexpr host::MessageId kPopupChoice = 0x4800;
    ASSERT_TRUE(Palette().m_popupList);
    // The rows hold full paths. The palette judges a choice by the file chosen, not by its row
    // number.
    host::ListView& popup = *Palette().m_popupList;
    (void)popup.InsertItem(0, L"C:\\kx\\Parts\\経路\\ダクト\\角直付\\下向きエルボー.dxf");
    (void)popup.InsertItem(1, L"C:\\kx\\Parts\\経路\\ダクト\\角二又\\上向きエルボー.dxf");
    struct Case {
        const char* what;
        unsigned owner;
        unsigned row;
        std::wstring caption;
    };
    // The first two cases are ignored: a popup of owner 438, and row 5 where the list has two. The
    // caption stays 中. For the button's own popup 下向きエルボー gives 上 and 上向きエルボー gives 下.
    const Case cases[] = {
        {"another owner's popup", 438, 0, L"中"},
        {"a row past the end", 439, 5, L"中"},
        {"a down elbow", 439, 0, L"上"},
        {"an up elbow of the forked fitting", 439, 1, L"下"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)Control(ids::kLevelFittingButton).SetText(L"中");
        // The row goes in the low word and the owner in the high word. The reply is 0 whether or
        // not the choice was used.
        EXPECT_EQ(host::Send(Palette().Handle(), kPopupChoice, host::MakeWParam(c.row, c.owner)),
                  0);
        EXPECT_EQ(Control(ids::kLevelFittingButton).Text(), c.caption);
    }
}

}  // namespace
}  // namespace tarvo::testing
