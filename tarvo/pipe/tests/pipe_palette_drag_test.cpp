// The pipe palette's drag notifications with a callback list of the test's own: the order of the
// calls and what their results do, the end of a route, the entity test of picks and the height
// and route-move options.
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "pipe_palette_fixture.h"
#include "tarvo/pipe/engine/drag_callbacks.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/common/routines/route_height_pick.h"
#include "tarvo/standin/stand_ins.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <optional>

namespace tarvo::testing {
namespace {

namespace ids = pipe_ids;
namespace ctl = duct::controls;

// The calls the recording callbacks saw, "A0" for callback A in phase 0, and the results they
// give, by callback.
struct CallRecord {
    std::vector<std::string> calls;
    // By default each callback gives 2, the result that lets the next one run.
    int results[3] = {2, 2, 2};
};
// The callbacks are plain functions without an object of their own, so what they saw and what they
// answer is kept in one global record.
CallRecord g_record;

template <int N>
int Recording(dragdata*, host::ObjectIdList*, CPipeView*, int phase)
{
    // The number N becomes a letter and the phase a digit: callback 1 in phase 0 is noted as B0.
    // Moves run in phase 0, accepted points in phase 1.
    g_record.calls.push_back(std::string(1, static_cast<char>('A' + N)) + std::to_string(phase));
    return g_record.results[N];
}

// No value stands for a pick the user cancelled; the scripted pick then gives false and leaves the
// height untouched.
std::optional<double> g_pickedHeight;
bool ScriptedHeightPick(double& height, host::ObjectId*)
{
    if (!g_pickedHeight)
        return false;
    height = *g_pickedHeight;
    return true;
}

class PipeDragTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        PipePaletteTest::SetUp();
        OpenPalette();
        // The palette is opened first and the list set afterwards, so the three recorders are the
        // only callbacks the messages of a test can reach.
        PipeDragCallbackList() = {&Recording<0>, &Recording<1>, &Recording<2>};
        g_record = {};
        data.drag = &drag;
    }
    void TearDown() override
    {
        // The callback list and the height pick are global. Both are reset before the base class
        // tears down, so no later test runs into these functions.
        PipeDragCallbackList().clear();
        routeedit::RegisterRouteHeightPick(nullptr);
        PipePaletteTest::TearDown();
    }
    void Results(int a, int b, int c)
    {
        // The whole record is replaced, so the calls seen so far are forgotten together with the
        // old results.
        g_record = {};
        g_record.results[0] = a;
        g_record.results[1] = b;
        g_record.results[2] = c;
    }
    host::LResult Notify(host::MessageId message)
    {
        // The message carries a pointer to the test's own data. Send returns only when the palette
        // has answered, so the data can be changed freely between two messages.
        return host::Send(Palette().Handle(), message, 0, host::LParamFromPointer(&data));
    }
    // A block reference named name in model space, with the link record when given.
    // A part whose block is named name, with its link record and, when given, the element record
    // of its block that names the part.
    host::ObjectId AddPart(const std::wstring& name, const wchar_t* link,
                           const wchar_t* element = nullptr)
    {
        host::Database& db = doc->GetDatabase();
        host::ObjectId definition;
        {
            auto blocks = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            // Each part its own block: the same name twice gets a number.
            auto record =
                std::make_unique<host::BlockRecord>(name + L"-" + std::to_wstring(++m_blocks));
            definition = *blocks->Add(std::move(record));
        }
        {
            // One line to pick into.
            auto block = host::OpenForWrite<host::BlockRecord>(definition);
            (void)block->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{}, host::Point3d{100, 0, 0}));
        }
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        const host::ObjectId part = *space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d{}, definition));
        // Model space is closed here because the records below are written to the new part, and
        // its write access should not last until the end of the method.
        space.Close();
        if (link != nullptr)
            EXPECT_EQ(hostutil::WriteXDataStrings(part, kxcomn::kLinkApp, {link}),
                      hostutil::XDataWrite::Written);
        // The element record belongs to the block definition, while the link record above is on
        // the reference placed in the drawing.
        if (element != nullptr)
            EXPECT_EQ(hostutil::WriteXDataStrings(definition, L"KX_ELEMENT", {element}),
                      hostutil::XDataWrite::Written);
        return part;
    }

    CDrag drag;
    dragdata data;

private:
    int m_blocks = 0;
};

TEST_F(PipeDragTest, MovesCallTheCallbacksInOrderUntilOneGivesZero)
{
    // While moving, only 0 stops the calls. A result of 1 or -1, which ends or repeats a step for
    // an accepted point, still lets the next callback run, and the reply is 1 whatever they gave.
    const struct {
        int results[3];
        std::vector<std::string> calls;
    } cases[] = {
        {{2, 2, 2}, {"A0", "B0", "C0"}},
        {{2, 0, 2}, {"A0", "B0"}},
        {{1, -1, 2}, {"A0", "B0", "C0"}},
    };
    for (const auto& c : cases) {
        Results(c.results[0], c.results[1], c.results[2]);
        EXPECT_EQ(Notify(DRAGMSG_MOVE), 1);
        EXPECT_EQ(g_record.calls, c.calls);
        EXPECT_EQ(Palette().m_pDrag, &drag) << "the running drag is stored";
    }
}

TEST_F(PipeDragTest, AcceptedPointsEndRepeatOrGoOnByTheCallbacksResults)
{
    // The reply is 1 to go on, 0 when the route has ended and -1 to repeat the step.
    struct Case {
        const char* name;
        std::string options;
        int status;
        int results[3];
        host::LResult reply;
        std::vector<std::string> calls;
        bool finished;  // the route ended: the running drag cleared
        std::vector<std::wstring> sent;
    };
    // With 2, 1, 2 the first callback lets the second run, whose 1 ends the route: the third is
    // never called, the reply is 0 and, with 経路継続 on, the command is sent to start the next route.
    // A -1 from a callback sends nothing even with that option, since the route has not ended. A
    // status of -1 ends it before any callback.
    const Case cases[] = {
        {"all go on", "", 0, {2, 2, 2}, 1, {"A1", "B1", "C1"}, false, {}},
        {"zero stops the calls", "", 0, {2, 0, 2}, 1, {"A1", "B1"}, false, {}},
        {"one ends the route", "", 0, {1, 2, 2}, 0, {"A1"}, true, {}},
        {"one with the route continued",
         "経路継続=ON",
         0,
         {2, 1, 2},
         0,
         {"A1", "B1"},
         true,
         {L"KX_MAKE_PIPE "}},
        {"minus one repeats the step", "経路継続=ON", 0, {-1, 2, 2}, -1, {"A1"}, false, {}},
        {"the jig's -1 ends without callbacks",
         "経路継続=ON",
         -1,
         {2, 2, 2},
         0,
         {},
         true,
         {L"KX_MAKE_PIPE "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseOptions(c.options);
        Results(c.results[0], c.results[1], c.results[2]);
        data.status = c.status;
        // A case before may have ended the route and cleared the pointer, so it is set again, and
        // commands still waiting are taken out, so that both checks below see only this message.
        Palette().m_pDrag = &drag;
        (void)TakeSentCommands();
        EXPECT_EQ(Notify(DRAGMSG_ACCEPT), c.reply);
        EXPECT_EQ(g_record.calls, c.calls);
        EXPECT_EQ(Palette().m_pDrag == nullptr, c.finished);
        EXPECT_EQ(TakeSentCommands(), c.sent);
    }
}

TEST_F(PipeDragTest, EscEndsTheRouteAndForgetsTheRiserRequest)
{
    Palette().m_pDrag = &drag;
    Palette().m_nRiserEndRequest = 2;
    ctl::Enable(Control(ids::kSizeList), false);
    EXPECT_EQ(Notify(DRAGMSG_CANCEL), 0);
    // The request must not survive the route, or it would still be pending when the next one ends.
    EXPECT_EQ(Palette().m_nRiserEndRequest, 0);
    EXPECT_EQ(Palette().m_pDrag, nullptr);
    EXPECT_TRUE(g_record.calls.empty()) << "Esc calls no callback";
    for (const int level : ids::kLevelButtons)
        EXPECT_FALSE(Enabled(level));
}

TEST_F(PipeDragTest, APickedFittingIsTakenOnlyWhenItsNameBeginsWithAPrefix)
{
    struct Case {
        const char* name;
        const wchar_t* block;
        const wchar_t* link;  // null: none
        bool prefixes;
        host::LResult reply;  // 0 takes
        const wchar_t* element = nullptr;
    };
    // The first field of the link record decides. With 0 the part is taken although KK is no
    // prefix; with 1 its name has to begin with one; with 2 it is refused even though RT is in the
    // list. In the last case the block is named ANON, so only the element record's RT-005 can
    // match.
    const Case cases[] = {
        {"equipment", L"KK-001", L"0|機器", true, 0},
        {"a route fitting", L"RB-EL90", L"1|給水", true, 0},
        {"a riser symbol", L"RBS-01", L"1|給水", true, 0},
        {"a fitting of another name", L"XX-EL90", L"1|給水", true, 1},
        {"no prefixes while no route is drawn", L"RB-EL90", L"1|給水", false, 1},
        {"a route segment", L"RT-002", L"2|給水", true, 1},
        {"no link record", L"RB-EL45", nullptr, true, 1},
        {"a piece of a block named apart, its part name in the element record", L"ANON",
         L"1|給水", true, 0, L"RT-005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.locate.id = AddPart(c.block, c.link, c.element);
        // An empty prefix list matches no name, so the same RB-EL90 that was taken before is now
        // refused.
        Palette().m_pickPrefixes =
            c.prefixes ? host::StringList{L"RT", L"RB", L"RBS"} : host::StringList{};
        EXPECT_EQ(Notify(DRAGMSG_LOCATE), c.reply);
    }
}

TEST_F(PipeDragTest, TheHeightOptionTakesOnlyANewHeight)
{
    routeedit::RegisterRouteHeightPick(&ScriptedHeightPick);
    const host::WindowHandle heights = Control(ids::kHeightList);
    Palette().m_strHeight = L"2500";
    // A listed height other than the palette's own, which a told choice would replace.
    ctl::Select(heights, ctl::FindExact(heights, L"3000"));
    ASSERT_EQ(Chosen(ids::kHeightList), L"3000");
    // Heights are compared as whole numbers: 2500.4 counts as 2500, which the palette already has.
    // The list still showing 3000 proves that no choice was told to it.
    g_pickedHeight = 2500.4;  // the same whole height: nothing changes, nothing is told
    EXPECT_EQ(Notify(DRAGMSG_FREE), 0);
    EXPECT_EQ(Palette().m_strHeight, L"2500");
    EXPECT_EQ(Chosen(ids::kHeightList), L"3000");
    // The fraction is cut off, not rounded: 3125.9 becomes 3125, not 3126.
    g_pickedHeight = 3125.9;
    EXPECT_EQ(Notify(DRAGMSG_FREE), 0);
    EXPECT_EQ(Palette().m_strHeight, L"3125");
    EXPECT_EQ(Chosen(ids::kHeightList), L"3125");
    g_pickedHeight.reset();  // a cancelled pick
    EXPECT_EQ(Notify(DRAGMSG_FREE), 0);
    EXPECT_EQ(Palette().m_strHeight, L"3125");
    // The keyword H reaches the same pick through the option message, which answers 1 where the
    // free message answers 0.
    data.optionKeyword = L"H";
    g_pickedHeight = 100.0;
    EXPECT_EQ(Notify(DRAGMSG_OPTION), 1);
    EXPECT_EQ(Palette().m_strHeight, L"100");
}

// A pick into the part's block: the route-part pick takes the reference holding it.
host::PickByHandle IntoPart(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    // The pick names the reference first and then the first entity inside its block. The block
    // must not be empty, which the line added by AddPart ensures.
    return {{part.GetHandle().ToText(), block->EntityIds().front().GetHandle().ToText()}};
}

TEST_F(PipeDragTest, MovingAPartOfTheRouteBeingDrawnIsRefused)
{
    const host::ObjectId drawn = AddPart(L"RT-001", L"1|給水");
    Palette().m_routeParts = {drawn};
    data.optionKeyword = L"M";
    host::Transcript::Get().Clear();
    // The pick has to be waiting before the message is sent, because the option reads it while the
    // message is being handled.
    host::InputQueue::Get().Push(IntoPart(drawn));
    EXPECT_EQ(Notify(DRAGMSG_OPTION), 1);
    bool said = false;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        said = said || line.find(L"現在使用中です....") != std::wstring::npos;
    EXPECT_TRUE(said);
    EXPECT_EQ(Palette().m_routeParts, host::ObjectIdList{drawn}) << "nothing changes";
}

bool Said(const std::wstring& text)
{
    // The search covers everything written since the transcript was last cleared, so a test clears
    // it before the step it asks about.
    for (const std::wstring& line : host::Transcript::Get().Lines())
        if (line.find(text) != std::wstring::npos)
            return true;
    return false;
}

// The declared stand-in of this name: its owner, empty when none is declared.
std::string_view StandInOwner(std::string_view name)
{
    for (const StandIn* standIn : StandIns())
        if (standIn->name == name)
            return standIn->owner;
    return {};
}

// "M" hands the part picked to the route move, which takes it without asking again and starts
// its drag (ended here by the input running dry).
TEST_F(PipeDragTest, TheMoveOptionRunsTheRouteMoveOnThePickedPart)
{
    EXPECT_EQ(StandInOwner("RouteEdit_MovePickedRoute"), "") << "the route move is the real one";
    EXPECT_EQ(StandInOwner("CPipeView::PlaceRiserAtRouteEnd"), "") << "the end riser is made";

    const host::ObjectId other = AddPart(L"RT-001", L"1|給水");
    // The choice starts at 1 so that the 0 checked at the end can only come from the move.
    routeedit::RouteEditStateValue().editChoice = 1;
    data.optionKeyword = L"M";
    host::Transcript::Get().Clear();
    // Just one pick is queued. If the move asked for the route again, the prompt 経路を選択 would
    // appear in the transcript.
    host::InputQueue::Get().Push(IntoPart(other));
    EXPECT_EQ(Notify(DRAGMSG_OPTION), 1);
    EXPECT_TRUE(Said(L"経路編集")) << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_FALSE(Said(L"経路を選択"));
    EXPECT_FALSE(Said(L"is not available yet"));
    EXPECT_FALSE(Said(L"現在使用中です...."));
    // A preset left in place could be taken by the next route edit as its own pick.
    EXPECT_EQ(routeedit::RouteEditPreset().mode, 0) << "the move took the preset pick";
    EXPECT_EQ(routeedit::RouteEditStateValue().editChoice, 0) << "a move, not the duct edit";
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
}

TEST_F(PipeDragTest, EscAfterAFittingOrWithoutARequestDrawsNoRiser)
{
    // An end riser needs both a request and a straight part at the end of the route; each case
    // lacks one of the two.
    const struct {
        const char* what;
        int request;
        bool straightLast;
    } cases[] = {{"no request", 0, true}, {"a request after a fitting", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Palette().m_routeParts = {c.straightLast ? AddPart(L"RT-001", L"1|給水")
                                                 : AddPart(L"RB-001", L"2|給水")};
        Palette().m_nRiserEndRequest = c.request;
        // The count is taken after AddPart, so the part itself is included and any difference
        // would be a drawn riser. The read access ends with this statement, before the palette
        // handles Esc.
        const std::size_t before =
            host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId())
                ->EntityIds()
                .size();
        EXPECT_EQ(Notify(DRAGMSG_CANCEL), 0);
        EXPECT_EQ(host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId())
                      ->EntityIds()
                      .size(),
                  before);
        // The request is dropped also when it could not be carried out.
        EXPECT_EQ(Palette().m_nRiserEndRequest, 0);
    }
}

}  // namespace
}  // namespace tarvo::testing
