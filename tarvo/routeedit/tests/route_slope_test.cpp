// The slope commands KX_SLOPE_INDIVIDUAL and KX_SLOPE_LUMP on drawn pipe runs: the ratio read
// from the lump dialog, the heights the run takes, the start of a run that already slopes, the
// stand symbol that ends a run, the branch that leads back into the route, and the picks.
#include "tarvo/routeedit/rework/route_slope_dialogs.h"
#include "tarvo/routeedit/rework/route_slope_lump.h"
#include "tarvo/routeedit/rework/route_slope_values.h"

#include "tarvo/app/command_handlers.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"

#include "tarvo/common/routines/pipe_common.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/command_stack.h"
#include "host/editor/command_loop.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/message.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using pipe::testing::PipeRouteBuilder;
namespace ids = tarvo::routeedit::route_slope;

class RouteSlopeTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("", "SLOPE_VALFLOAT=ON");
        pipes = std::make_unique<PipeRouteBuilder>(Db());
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        host::SetModalDialogWaitHook({});
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        pipes.reset();
        RouteDrawingTest::TearDown();
    }
    host::ObjectId Piece(Point3d a, Point3d b, const std::wstring& height,
                         const std::wstring& slope = L"0")
    {
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        return Keep(pipes->PieceWith(a, b, L"RT-001",
                                     {{L"S401", height},
                                      {L"S402", slope},
                                      {L"S304", std::to_wstring(static_cast<int>(length))}}));
    }
    host::ObjectId Keep(host::ObjectId id)
    {
        members.push_back(id);
        return id;
    }
    // P1 from 0,0 to 950,0, an elbow at 1000,0 turning up and P2 from 1000,50 up to 1000,1050,
    // in one route group.
    // y moves the whole route up, for a second route in the same drawing.
    void BuildBend(const std::wstring& firstHeight = L"1000",
                   const std::wstring& secondHeight = L"1000", const std::wstring& slope = L"0",
                   double y = 0)
    {
        members.clear();
        p1 = Piece({0, y, 0}, {950, y, 0}, firstHeight, slope);
        elbow = Keep(pipes->Elbow({1000, y, 0}, {{950, y, 0}, {1000, y + 50, 0}},
                                  {{L"S401", firstHeight}}));
        p2 = Piece({1000, y + 50, 0}, {1000, y + 1050, 0}, secondHeight);
        (void)pipes->Group(L"RTGR" + std::to_wstring(10000 + static_cast<int>(y)), members);
    }
    static std::wstring Attribute(host::ObjectId part, const wchar_t* id)
    {
        return tarvo::pipe::PartAttribute(part, id);
    }
    static double Number(host::ObjectId part, const wchar_t* id)
    {
        return host::WtoF(Attribute(part, id));
    }
    static void Pick(host::ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }
    static void Queue(int control, host::UiVerb verb,
                      std::variant<std::monostate, int, std::wstring> value = {})
    {
        host::InputQueue::Get().Push(host::UiAction{.windowCaption = ids::kCaption,
                                                    .controlId = control,
                                                    .verb = verb,
                                                    .value = std::move(value)});
    }
    // Runs the command's own handler as the host runs a command, with the input queued first.
    void Run(const wchar_t* name)
    {
        ASSERT_TRUE(HasOwnHandler(name));
        const std::wstring local = std::wstring(L"KXTEST_") + name;
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        ASSERT_EQ(host::CommandStack::Get().Add(L"KXTEST", local, L"", {}, HandlerOf(name)),
                  host::Status::Ok);
        (void)host::RunCommand(local);
        host::InputQueue::Get().Clear();
        host::PumpUntilIdle();
    }

    std::unique_ptr<PipeRouteBuilder> pipes;
    host::ObjectIdList members;
    host::ObjectId p1, elbow, p2;
};

TEST(LumpSlopeText, RatiosAndNumbersGiveTheSlopeAndEveryOtherTextIsRefused)
{
    struct Case {
        const wchar_t* text;
        double slope;  // when accepted
        const wchar_t* refusal;
    };
    const Case cases[] = {
        {L"-1/50", -0.02, L""},
        {L"1/100", 0.01, L""},
        {L"3/200", 0.015, L""},
        {L"0.005", 0.005, L""},
        {L"1/0", 0, L"入力値が違います。"},
        {L"0/100", 0, L"入力値が違います。"},
        {L"1/", 0, L"入力値が違います。"},
        {L"", 0, L"入力値が違います。"},
        {L"1/2/3", 0, L"入力値が違います。"},
        {L"ｸﾘｱ", 0, L"[ｸﾘｱ]には、数値を入力してください。"},
        {L"1:50", 0, L"[1:50]には、数値を入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        const tarvo::routeedit::LumpSlopeReading reading = tarvo::routeedit::ReadLumpSlope(c.text);
        EXPECT_EQ(reading.refusal, c.refusal);
        EXPECT_EQ(reading.slope.has_value(), *c.refusal == L'\0');
        if (reading.slope)
            EXPECT_DOUBLE_EQ(*reading.slope, c.slope);
    }
}

TEST(SlopeBetweenHeights, EqualHeightsAndARunWithoutLengthStayLevel)
{
    EXPECT_DOUBLE_EQ(tarvo::routeedit::SlopeBetweenHeights(1000, 1020, 2000), 0.01);
    EXPECT_DOUBLE_EQ(tarvo::routeedit::SlopeBetweenHeights(1000, 980, 1000), -0.02);
    EXPECT_DOUBLE_EQ(tarvo::routeedit::SlopeBetweenHeights(1000, 1000, 2000), 0.0);
    EXPECT_DOUBLE_EQ(tarvo::routeedit::SlopeBetweenHeights(1000, 1100, 0), 0.0);
}

// "-1/50" typed into the lump dialog: each piece slopes by -0.02 and takes the height its middle
// lies at along the run from the start at P1's free end.
TEST_F(RouteSlopeTest, LumpSlopeMinusOneInFiftyLowersTheRunByItsDistance)
{
    BuildBend();
    Pick(p1);
    Pick(elbow);
    Queue(ids::kSlopeCombo, host::UiVerb::Set, std::wstring(L"-1/50"));
    Queue(host::kIdOk, host::UiVerb::Click);
    Run(L"KX_SLOPE_LUMP");
    EXPECT_EQ(Attribute(p1, L"S402"), L"-0.02");
    EXPECT_EQ(Attribute(p2, L"S402"), L"-0.02");
    EXPECT_DOUBLE_EQ(Number(p1, L"S401"), 990.5) << "its middle lies 475 from the start";
    EXPECT_DOUBLE_EQ(Number(elbow, L"S401"), 980.0) << "it lies 1000 from the start";
    EXPECT_DOUBLE_EQ(Number(p2, L"S401"), 969.0) << "its middle lies 1550 from the start";
}

// A ratio with 0 below the stroke is refused in a message box and the dialog stays open: the
// run keeps its heights until a good ratio is chosen.
TEST_F(RouteSlopeTest, LumpSlopeRefusesOneInZeroAndKeepsTheDialogOpen)
{
    BuildBend();
    host::Transcript::Get().Clear();
    Pick(p1);
    Pick(elbow);
    Queue(ids::kSlopeCombo, host::UiVerb::Set, std::wstring(L"1/0"));
    Queue(host::kIdOk, host::UiVerb::Click);
    Queue(host::kIdCancel, host::UiVerb::Click);
    Run(L"KX_SLOPE_LUMP");
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"入力値が違います。");
    EXPECT_EQ(boxes[0].caption, ids::kCaption);
    EXPECT_EQ(Attribute(p1, L"S402"), L"0");
    EXPECT_EQ(Attribute(p2, L"S401"), L"1000");
}

// Without decimal heights the list offers "ｸﾘｱ", which OK never accepts.
TEST_F(RouteSlopeTest, TheClearItemOfTheWholeNumberListIsRefusedAsNoNumber)
{
    UseSettingsText("", "");
    BuildBend();
    host::Transcript::Get().Clear();
    Pick(p1);
    Pick(elbow);
    Queue(ids::kSlopeCombo, host::UiVerb::Select, std::wstring(L"ｸﾘｱ"));
    Queue(host::kIdOk, host::UiVerb::Click);
    Queue(host::kIdCancel, host::UiVerb::Click);
    Run(L"KX_SLOPE_LUMP");
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"[ｸﾘｱ]には、数値を入力してください。");
    EXPECT_EQ(Attribute(p1, L"S402"), L"0");
}

// The lump dialog's slopes: with decimal heights an editable list with falling slopes too,
// otherwise the list alone ending in "ｸﾘｱ"; "1/100" chosen at first either way.
TEST_F(RouteSlopeTest, TheLumpListFollowsTheDecimalHeightsOption)
{
    struct Case {
        const char* options;
        std::vector<std::wstring> items;
        unsigned type;
    };
    const Case cases[] = {
        {"SLOPE_VALFLOAT=ON",
         {L"1/1", L"1/50", L"1/75", L"1/100", L"1/200", L"-1/1", L"-1/50", L"-1/75", L"-1/100",
          L"-1/200"},
         host::style::kComboDropDown},
        {"", {L"1/1", L"1/50", L"1/75", L"1/100", L"1/200", L"ｸﾘｱ"}, host::style::kComboDropList},
    };
    BuildBend();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        UseSettingsText("", c.options);
        std::vector<std::wstring> items;
        std::wstring chosen;
        unsigned type = 0;
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            const host::WindowHandle combo = dialog.Item(ids::kSlopeCombo);
            const auto count = host::Send(combo, host::msg::kComboGetCount, 0, 0);
            for (host::LResult i = 0; i < count; ++i) {
                std::wstring text(
                    static_cast<std::size_t>(
                        host::Send(combo, host::msg::kComboGetItemTextLength, i, 0)) + 1,
                    L'\0');
                (void)host::Send(combo, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                                 reinterpret_cast<host::LParam>(text.data()));
                text.resize(text.size() - 1);
                items.push_back(text);
            }
            chosen = combo.Text();
            type = combo.Style() & host::style::kComboTypeMask;
            host::InputQueue::Get().Push(host::UiAction{.windowCaption = ids::kCaption,
                                                        .controlId = host::kIdCancel,
                                                        .verb = host::UiVerb::Click});
        });
        CSlopeLump dialog({p1, elbow, p2}, {});
        EXPECT_EQ(dialog.RunModal(), host::kIdCancel);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(chosen, L"1/100");
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(Attribute(p1, L"S402"), L"0") << "nothing changes on Cancel";
    }
}

// The single slope between a start and an end height: equal heights give a level run at the start
// height, different ones the slope over the run's length.
TEST_F(RouteSlopeTest, IndividualSlopeRunsFromTheStartHeightToTheEndHeight)
{
    struct Case {
        const wchar_t* startHeight;
        const wchar_t* endHeight;
        const wchar_t* slope;
        double firstHeight, secondHeight;
    };
    // The run is 1950 long: the two pieces' S304.
    const Case cases[] = {{L"1100", L"1100", L"0", 1100, 1100},
                          {L"1000", L"1039", L"0.02", 1009.5, 1031}};
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.endHeight));
        BuildBend(L"1000", L"1000", L"0", y);
        y += 5000;
        Pick(p1);
        Pick(elbow);
        Pick(p2);
        Queue(ids::kStartHeightEdit, host::UiVerb::Set, std::wstring(c.startHeight));
        Queue(ids::kEndHeightEdit, host::UiVerb::Set, std::wstring(c.endHeight));
        Queue(host::kIdOk, host::UiVerb::Click);
        Run(L"KX_SLOPE_INDIVIDUAL");
        EXPECT_TRUE(TakeSentCommands().empty()) << "the run was found";
        EXPECT_EQ(Attribute(p1, L"S402"), c.slope);
        EXPECT_EQ(Attribute(p2, L"S402"), c.slope);
        EXPECT_DOUBLE_EQ(Number(p1, L"S401"), c.firstHeight);
        EXPECT_DOUBLE_EQ(Number(p2, L"S401"), c.secondHeight);
    }
}

// A height that is no number is refused in a message box, the dialog staying open, instead of
// being read as 0.
TEST_F(RouteSlopeTest, IndividualSlopeRefusesAHeightThatIsNoNumber)
{
    struct Case {
        int id;
        const wchar_t* text;
        const wchar_t* message;
    };
    const Case cases[] = {{ids::kEndHeightEdit, L"12a0", L"[設定値]には、数値を入力してください。"},
                          {ids::kStartHeightEdit, L"", L"[基準値]には、数値を入力してください。"}};
    BuildBend();
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        host::Transcript::Get().Clear();
        Queue(c.id, host::UiVerb::Set, std::wstring(c.text));
        Queue(host::kIdOk, host::UiVerb::Click);
        Queue(host::kIdCancel, host::UiVerb::Click);
        CSlopeIndividual dialog({p1, elbow, p2}, {});
        EXPECT_EQ(dialog.RunModal(), host::kIdCancel);
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(Attribute(p2, L"S401"), L"1000");
        EXPECT_EQ(Attribute(p2, L"S402"), L"0");
    }
}

// A start piece that slopes already: the dialog shows the height its slope gives at its free end
// and does not let it be changed; the end height is the end piece's, cut to a whole number.
TEST_F(RouteSlopeTest, ASlopedStartKeepsItsHeightAndTheStartFieldIsDisabled)
{
    BuildBend(L"1000", L"1200.7", L"0.01");
    std::wstring shown, endShown;
    bool enabled = true;
    host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
        shown = dialog.Item(ids::kStartHeightEdit).Text();
        endShown = dialog.Item(ids::kEndHeightEdit).Text();
        enabled = dialog.Item(ids::kStartHeightEdit).IsEnabled();
        host::InputQueue::Get().Push(host::UiAction{.windowCaption = ids::kCaption,
                                                    .controlId = host::kIdCancel,
                                                    .verb = host::UiVerb::Click});
    });
    CSlopeIndividual dialog({p1, elbow, p2}, {});
    EXPECT_DOUBLE_EQ(dialog.startHeight, 995.25) << "475 back from its middle at 0.01";
    EXPECT_NEAR(dialog.startPoint.DistanceTo({0, 0, 0}), 0.0, 1e-9) << "P1's free end";
    EXPECT_EQ(dialog.RunModal(), host::kIdCancel);
    EXPECT_EQ(shown, L"995.25");
    EXPECT_EQ(endShown, L"1200");
    EXPECT_FALSE(enabled);
}

// A run that reaches a stand symbol stops before it; the stand symbols beside the run are sloped
// with it.
TEST_F(RouteSlopeTest, AStandSymbolEndsTheRunAndStandsBesideItAreSlopedWithIt)
{
    BuildBend();
    const host::ObjectId stand = pipes->Special({1000, 1050, 0}, {{1000, 1050, 0}});
    const host::ObjectId beside = pipes->Special({0, 0, 0}, {{0, 0, 0}});
    EXPECT_EQ(PipeComn_PgetPartsType(stand), tarvo::routeedit::kSlopeStand);
    EXPECT_EQ(tarvo::routeedit::RunBeforeStand({p1, elbow, p2, stand, p1}),
              (host::ObjectIdList{p1, elbow, p2}));
    EXPECT_EQ(tarvo::routeedit::RunWithSideStands({p1, elbow}, {p2, beside}),
              (host::ObjectIdList{p1, elbow, beside}));
    CSlopeLump dialog({p1, elbow, p2, stand}, {});
    EXPECT_EQ(dialog.routeParts, (host::ObjectIdList{p1, elbow, p2}));
}

// A tee on the route: P1, the tee, P2 along the route and the branch P3, an elbow, P4 from the
// tee's third port, in one route group.
struct TeeRoute {
    host::ObjectId p1, tee, p2, p3, elbow, p4;
};

// The branch at a tee of the route is found from the tee, which keeps the height the route gave
// it and starts the branch there; a branch leading into parts already sloped is left as it is.
TEST_F(RouteSlopeTest, ABranchIsSlopedFromItsTeeButNeverTwice)
{
    struct Case {
        const char* what;
        bool p4Done;
        double p3Height, elbowHeight, p4Height;
    };
    // The tee takes 1010 at 1000 along the route; P3's middle lies 300 from it, the elbow 600,
    // P4's middle 900.
    const Case cases[] = {{"a new branch", false, 1013, 1016, 1019},
                          {"a branch into sloped parts", true, 1000, 1000, 1000}};
    double y = 0;  // each case on a route of its own, apart from the others
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        members.clear();
        TeeRoute r;
        r.p1 = Piece({0, y, 0}, {950, y, 0}, L"1000");
        r.tee = Keep(pipes->Tee({1000, y, 0}, {{950, y, 0}, {1050, y, 0}, {1000, y + 50, 0}},
                                {{L"S401", L"1000"}}));
        r.p2 = Piece({1050, y, 0}, {2050, y, 0}, L"1000");
        r.p3 = Piece({1000, y + 50, 0}, {1000, y + 550, 0}, L"1000");
        r.elbow = Keep(pipes->Elbow({1000, y + 600, 0}, {{1000, y + 550, 0}, {1050, y + 600, 0}},
                                    {{L"S401", L"1000"}}));
        r.p4 = Piece({1050, y + 600, 0}, {1550, y + 600, 0}, L"1000");
        (void)pipes->Group(y == 0 ? L"RTGR00001" : L"RTGR00002", members);
        y += 5000;
        host::ObjectIdList done;
        if (c.p4Done)
            done.push_back(r.p4);
        tarvo::routeedit::ApplyLumpSlope({r.p1, r.tee, r.p2}, {r.p3}, {0, y - 5000, 0}, 1000, 0.01,
                                         done);
        EXPECT_DOUBLE_EQ(Number(r.p2, L"S401"), 1015.5) << "its middle lies 1550 along";
        EXPECT_DOUBLE_EQ(Number(r.tee, L"S401"), 1010);
        EXPECT_DOUBLE_EQ(Number(r.p3, L"S401"), c.p3Height);
        EXPECT_DOUBLE_EQ(Number(r.elbow, L"S401"), c.elbowHeight);
        EXPECT_DOUBLE_EQ(Number(r.p4, L"S401"), c.p4Height);
        EXPECT_EQ(std::count(done.begin(), done.end(), r.p1), 1);
        EXPECT_EQ(std::count(done.begin(), done.end(), r.elbow), c.p4Done ? 0 : 1);
    }
}

// The second pick must be connected to the first: a fitting of another run is passed over and the
// prompt repeats until the elbow of the start piece is picked.
TEST_F(RouteSlopeTest, ASecondPickNotConnectedToTheFirstIsRefused)
{
    BuildBend();
    members.clear();
    const host::ObjectId far = Keep(pipes->Elbow({5000, 0, 0}, {{5000, 0, 0}, {5000, 0, 0}},
                                                 {{L"S401", L"1000"}}));
    (void)pipes->Group(L"RTGR00002", members);
    Pick(p1);
    Pick(far);
    Pick(elbow);
    Queue(ids::kSlopeCombo, host::UiVerb::Set, std::wstring(L"1/100"));
    Queue(host::kIdOk, host::UiVerb::Click);
    host::Transcript::Get().Clear();
    Run(L"KX_SLOPE_LUMP");
    int asked = 0;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        asked += line.find(L"接続されてる配管継手を選択:") != std::wstring::npos ? 1 : 0;
    EXPECT_EQ(asked, 2) << "asked again after the refused pick";
    EXPECT_EQ(Attribute(p1, L"S402"), L"0.01") << "the elbow of P1 was taken";
    EXPECT_EQ(Attribute(far, L"S401"), L"1000");
}

// An end pipe the search from the start cannot reach starts the command again.
TEST_F(RouteSlopeTest, AnEndPipeOffTheRunStartsTheCommandAgain)
{
    BuildBend();
    const host::ObjectId startPiece = p1, startElbow = elbow;
    BuildBend(L"1000", L"1000", L"0", 5000);
    Pick(startPiece);
    Pick(startElbow);
    Pick(p2);  // on the other route
    Run(L"KX_SLOPE_INDIVIDUAL");
    const std::vector<std::wstring> sent = TakeSentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], L"KX_SLOPE_INDIVIDUAL ");
    EXPECT_EQ(Attribute(startPiece, L"S402"), L"0");
}

// Cancel at the first pick ends the command and changes nothing.
TEST_F(RouteSlopeTest, CancelAtAPickChangesNothing)
{
    BuildBend();
    Pick(p1);
    host::InputQueue::Get().Push(host::EscapeKey{});
    Run(L"KX_SLOPE_LUMP");
    EXPECT_EQ(Attribute(p1, L"S402"), L"0");
    EXPECT_TRUE(TakeSentCommands().empty());
}

}  // namespace
}  // namespace tarvo::testing
