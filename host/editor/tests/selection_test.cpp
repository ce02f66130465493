// Selection sets: modes, interactive picks and areas, pick data, the registry and the
// replaceable selection function; selection filters that change what is added.
#include "host/editor/selection.h"

#include "prompts_test_fixture.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/selection_filter.h"
#include "host/editor/selection_geometry.h"
#include "host/editor/selection_match.h"
#include "host/editor/spatial_index.h"
#include "host/editor/sysvars.h"
#include "host/ui/clock.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace host {
namespace {

// Every test starts with the same three entities, placed around the square from (0,0) to (5,5):
// one line inside it, one line that leaves it at x = 5, and a circle far away. Tests queue input
// where the mode prompts, call a selection function, compare the members with the expected ids and
// free the set. Members come back in set order, so comparisons check order as well as content.
class SelectionTest : public testing::InputFixture {
protected:
    void SetUp() override
    {
        InputFixture::SetUp();
        // The order of these three calls is the drawing order that the expected lists follow, and
        // it makes the circle the last entity drawn.
        m_inside = AddLine({1, 1, 0}, {3, 1, 0}, L"PIPE");
        m_crossing = AddLine({4, 1, 0}, {8, 1, 0}, L"DUCT");
        m_outside = AddCircle({20, 20, 0}, 1);
    }
    // A replacement selection function outlives the test that installs it, so it is taken out here
    // even when a test stops early.
    void TearDown() override
    {
        (void)SetSelectionFunction({});
        InputFixture::TearDown();
    }

    static ObjectIdList Members(SelectionSetName set)
    {
        std::int32_t length = 0;
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a list.
        EXPECT_EQ(SelectionLength(set, length), Status::Normal);
        ObjectIdList ids;
        for (std::int32_t i = 0; i < length; ++i) {
            ObjectId id;
            EXPECT_EQ(SelectionMember(set, i, id), Status::Normal);
            ids.push_back(id);
        }
        return ids;
    }

    ObjectId m_inside, m_crossing, m_outside;
};

TEST_F(SelectionTest, ModesWithoutInput)
{
    const Point3d c1{0, 0, 0};
    const Point3d c2{5, 5, 0};
    const CodedList pipes{{8, std::wstring(L"PIPE")}};
    const CodedList arcs{{0, std::wstring(L"ARC")}};
    // The corners and filters are held by pointer, so the objects they point to must live as long
    // as the table; null means the argument is not given.
    struct Case {
        const wchar_t* mode;
        const Point3d* p1;
        const Point3d* p2;
        const CodedList* filter;
        ObjectIdList expected;  // empty: Error
    };
    // A leading underscore is accepted on mode names. A and X both take the whole drawing, L takes
    // the circle because it was drawn last, and the filter narrows a crossing from two lines to
    // the one on PIPE. A filter that nothing passes gives Error and not an empty set.
    const Case cases[] = {
        {L"X", nullptr, nullptr, nullptr, {m_inside, m_crossing, m_outside}},
        {L"_X", nullptr, nullptr, &pipes, {m_inside}},
        {L"A", nullptr, nullptr, nullptr, {m_inside, m_crossing, m_outside}},
        {L"W", &c1, &c2, nullptr, {m_inside}},
        {L"C", &c1, &c2, nullptr, {m_inside, m_crossing}},
        {L"C", &c1, &c2, &pipes, {m_inside}},
        {L"_B", &c1, &c2, nullptr, {m_inside}},  // left to right: window
        {L"W", &c2, &c1, nullptr, {m_inside}},   // corners in either order
        {L"L", nullptr, nullptr, nullptr, {m_outside}},
        {L"W", &c1, nullptr, nullptr, {}},      // a window needs two corners
        {L"Q", nullptr, nullptr, nullptr, {}},  // no such mode
        {L"X", nullptr, nullptr, &arcs, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.mode));
        SelectionSetName set;
        const Status s = SelectionGet(c.mode, c.p1, c.p2, c.filter, set);
        if (c.expected.empty()) {
            // There is no set to free after an error; the count of 0 below also shows that the
            // failed calls registered none.
            EXPECT_EQ(s, Status::Error);
            continue;
        }
        ASSERT_EQ(s, Status::Normal);
        EXPECT_EQ(Members(set), c.expected);
        EXPECT_EQ(SelectionFree(set), Status::Normal);
    }
    EXPECT_EQ(SelectionSetCount(), 0u);
}

TEST_F(SelectionTest, CrossingFromRightToLeftInBoxMode)
{
    // The first corner is to the right of the second, x going from 5 to 0, so the box acts as a
    // crossing and also takes the line that runs from 4 to 8. The same corners the other way round
    // act as a window.
    const Point3d right{5, 5, 0};
    const Point3d left{0, 0, 0};
    SelectionSetName set;
    ASSERT_EQ(SelectionGet(L"_B", &right, &left, nullptr, set), Status::Normal);
    EXPECT_EQ(Members(set), (ObjectIdList{m_inside, m_crossing}));
    (void)SelectionFree(set);
}

TEST_F(SelectionTest, InteractivePicksAndAreasUntilEnter)
{
    // The point is 0.1 above the line at y = 1, well within the aperture of 0.5.
    PickAt({2, 1.1, 0}, 0.5);
    // The rectangle spans x 3.5 to 5, so it cuts the line that starts at 4 and misses the one that
    // ends at 3.
    Push(AreaSelection{AreaKind::Crossing, {{3.5, 0, 0}, {5, 2, 0}}});
    PickHandle(m_inside);  // already there
    Push(EnterKey{});
    SelectionSetName set;
    ASSERT_EQ(SelectionGet(L"", nullptr, nullptr, nullptr, set), Status::Normal);
    EXPECT_EQ(Members(set), (ObjectIdList{m_inside, m_crossing}));
    // Each answer is echoed after the prompt, followed by its count. The repeated entity still
    // reports 1 picked, though the set keeps it once; the last prompt is the one that Enter
    // answers.
    EXPECT_EQ(TranscriptText(),
              L"Pick objects: 2,1.1,0\n1 picked\nPick objects: (crossing)\n1 picked\n"
              L"Pick objects: " +
                  m_inside.GetHandle().ToText() + L"\n1 picked\nPick objects: \n");

    // Pick data: a pick keeps its point, a crossing its corners.
    auto pick = SelectionPickData(set, 0);
    ASSERT_TRUE(pick);
    // The size is asserted first because the checks below index up to 5. Value 1 holds the pick
    // method, value 2 the entity and value 5 the picked point.
    ASSERT_GE(pick->size(), 7u);
    EXPECT_EQ(IntOf((*pick)[1].value), pick_method::kPick);
    EXPECT_EQ(IdOf((*pick)[2].value), m_inside);
    EXPECT_EQ((*pick)[5].code, rt::kPoint3d);
    auto crossing = SelectionPickData(set, 1);
    ASSERT_TRUE(crossing);
    EXPECT_EQ(IntOf((*crossing)[1].value), pick_method::kCrossing);
    EXPECT_EQ((*crossing)[crossing->size() - 2].code, rt::kListEnd);
    // Two entities give entries 0 and 1, so index 2 is past the end and yields nothing.
    EXPECT_FALSE(SelectionPickData(set, 2));

    // "P" gives the same entities back.
    SelectionSetName previous;
    // The earlier set is still registered at this point, so the two names are separate sets and
    // both are freed.
    ASSERT_EQ(SelectionGet(L"P", nullptr, nullptr, nullptr, previous), Status::Normal);
    EXPECT_EQ(Members(previous), Members(set));
    (void)SelectionFree(set);
    (void)SelectionFree(previous);
}

// What a timer that comes due while a window is dragged sees; the selection test's timer window.
std::optional<bool> gDraggingAtTimer;
LResult DragProbe(WindowHandle, MessageId id, WParam, LParam)
{
    // Other messages leave the probe empty, so an empty value after a selection means that the
    // timer did not fire during it.
    if (id == msg::kTimer)
        gDraggingAtTimer = IsSelectionWindowDragging();
    return 0;
}

TEST_F(SelectionTest, ADraggedWindowLetsTheClockRunAndSaysSoUntilItIsTaken)
{
    ASSERT_TRUE(RegisterWindowClass({.name = L"DragProbe", .proc = &DragProbe}));
    const WindowHandle probe = NewWindow({L"DragProbe", L"probe", 0, 0, {0, 0, 10, 10}});
    // The timer comes due after 200 ms of clock time, which is what the drag lengths below are
    // measured against.
    ASSERT_TRUE(StartTimer(probe, 1, 200));
    // Drags of 0 and 150 ms end before the 200 ms are up, so the timer sees nothing; a drag of 300
    // ms passes that mark, and the timer runs while the window is still being dragged.
    struct Case {
        std::uint32_t dragMs;
        std::optional<bool> seen;  // by the timer during the selection
    } const cases[] = {{0, std::nullopt}, {150, std::nullopt}, {300, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragMs);
        gDraggingAtTimer.reset();
        const std::uint64_t before = Clock::Get().NowMs();
        Push(AreaSelection{AreaKind::Window, {{0, 0, 0}, {5, 2, 0}}, c.dragMs});
        Push(EnterKey{});
        SelectionSetName set;
        ASSERT_EQ(SelectionGet(L"", nullptr, nullptr, nullptr, set), Status::Normal);
        EXPECT_EQ(Members(set), ObjectIdList{m_inside}) << "the window is taken whole";
        // The clock advances by exactly the length of the drag; reading the prompt's other input
        // adds no time.
        EXPECT_EQ(Clock::Get().NowMs() - before, c.dragMs);
        EXPECT_EQ(gDraggingAtTimer, c.seen);
        EXPECT_FALSE(IsSelectionWindowDragging());
        (void)SelectionFree(set);
        // Without a restart, the time used by one case would count towards the next: after the 150
        // ms drag only 50 ms would be left.
        ASSERT_TRUE(StartTimer(probe, 1, 200));  // due 200 ms from now again
    }
    (void)probe.Destroy();
    (void)UnregisterWindowClass(L"DragProbe");
}

TEST_F(SelectionTest, EmptyAnswerEscAndEmptyQueue)
{
    SelectionSetName set;
    Push(EnterKey{});
    // Enter with nothing picked is an error and sets ERRNO, unlike Esc below, which is reported as
    // a cancel.
    EXPECT_EQ(SelectionGet(L"", nullptr, nullptr, nullptr, set), Status::Error);
    EXPECT_EQ(GetVarInt(L"ERRNO"), 52);
    PickAt({2, 1, 0});
    Push(EscapeKey{});
    // Esc gives up the whole selection, including the pick made just before it.
    EXPECT_EQ(SelectionGet(L"", nullptr, nullptr, nullptr, set), Status::Cancel);
    PickAt({2, 1, 0});
    // When the queue runs dry before an Enter, the selection cancels instead of waiting, and the
    // pick is dropped here too.
    EXPECT_EQ(SelectionGet(L"", nullptr, nullptr, nullptr, set), Status::Cancel);
    EXPECT_EQ(SelectionSetCount(), 0u);
}

TEST_F(SelectionTest, SingleModeEndsAfterTheFirstPick)
{
    PickAt({30, 30, 0});  // a miss: the prompt goes on
    PickAt({6, 1, 0});
    PickAt({2, 1, 0});  // left for the next prompt
    SelectionSetName set;
    // No Enter is queued: in this mode the first pick that catches something ends the prompt.
    ASSERT_EQ(SelectionGet(L":S", nullptr, nullptr, nullptr, set), Status::Normal);
    EXPECT_EQ(Members(set), ObjectIdList{m_crossing});
    EXPECT_EQ(InputQueue::Get().Size(), 1u);
    (void)SelectionFree(set);
}

// The caller's keywords come before the selection's own words: "Al" (or "_All") is the caller's
// All, not the selection's ALL. The callback hears the global word; answering true ends the
// selection with what was picked, false lets it go on to Enter.
TEST_F(SelectionTest, CallerKeywordsReachTheCallbackWhichMayEndTheSelection)
{
    // The table pairs what is typed with the callback's answer, and lists the entities and
    // keywords that should result.
    struct Case {
        const wchar_t* typed;
        bool ends;
        ObjectIdList expected;
        std::vector<std::wstring> heard;
    };
    for (const Case& c :
         {Case{L"Al", true, {m_inside}, {L"All"}}, Case{L"_all", true, {m_inside}, {L"All"}},
          Case{L"Al", false, {m_inside, m_crossing}, {L"All"}}}) {
        std::vector<std::wstring> heard;
        SelectionPrompts prompts;
        prompts.select = L"\n基準経路を選択:";
        // The word before the underscore is the one shown to the user, and the word after it is
        // the global one that the callback receives. Al therefore arrives as All, and so does
        // _all, which names the global word directly.
        prompts.keywords = L"Al _ All";
        prompts.onKeyword = [&](const std::wstring& word) {
            heard.push_back(word);
            return c.ends;
        };
        PickAt({2, 1, 0});
        Type(c.typed);
        PickAt({6, 1, 0});  // taken only when the selection goes on
        Push(EnterKey{});
        SelectionSetName set;
        ASSERT_EQ(SelectionGet(L":$", nullptr, nullptr, nullptr, set, &prompts), Status::Normal);
        EXPECT_EQ(Members(set), c.expected) << host::ToUtf8(c.typed) << " " << c.ends;
        EXPECT_EQ(heard, c.heard);
        // When the keyword ends the selection, the second pick and the Enter stay unread, which
        // makes 2; otherwise both are consumed.
        EXPECT_EQ(InputQueue::Get().Size(), c.ends ? 2u : 0u);
        // Removes those two leftovers, which the next case would otherwise read first.
        InputQueue::Get().Clear();
        (void)SelectionFree(set);
    }
    // The callback runs inside the prompt, which says so while it waits.
    {
        EXPECT_FALSE(IsSelectionPromptRunning());
        // Starts empty, so a callback that was never called can be told apart from one that saw
        // false.
        std::optional<bool> inside;
        SelectionPrompts prompts;
        prompts.keywords = L"Al _ All";
        prompts.onKeyword = [&](const std::wstring&) {
            inside = IsSelectionPromptRunning();
            return true;
        };
        PickAt({2, 1, 0});
        Type(L"Al");
        SelectionSetName set;
        ASSERT_EQ(SelectionGet(L":$", nullptr, nullptr, nullptr, set, &prompts), Status::Normal);
        EXPECT_EQ(inside, std::optional(true));
        EXPECT_FALSE(IsSelectionPromptRunning()) << "not once it has ended";
        (void)SelectionFree(set);
    }
    // An empty selection ended by a keyword answers as an empty Enter does.
    SelectionPrompts prompts;
    prompts.keywords = L"Al _ All";
    prompts.onKeyword = [](const std::wstring&) { return true; };
    Push(EnterKey{});
    SelectionSetName set;
    // The plain Enter is run first, and its status becomes the reference for the keyword, so the
    // two endings are compared with each other and not with a fixed value.
    const Status byEnter = SelectionGet(L":$", nullptr, nullptr, nullptr, set, &prompts);
    EXPECT_NE(byEnter, Status::Normal);
    Type(L"Al");
    EXPECT_EQ(SelectionGet(L":$", nullptr, nullptr, nullptr, set, &prompts), byEnter);
    EXPECT_EQ(GetVarInt(L"ERRNO"), 52) << "the empty-input error number";
}

// A block named name holding the square outline of half size h around its origin.
ObjectId AddSquareBlock(Database& db, const wchar_t* name, double h)
{
    auto table = OpenForWrite<BlockTable>(db.BlockTableId());
    auto block = table->Add(std::make_unique<BlockRecord>(name));
    EXPECT_TRUE(block);
    // EXPECT does not stop the function, so a failed add has to leave here before the id is used;
    // the caller gets a null id.
    if (!block)
        return {};
    auto record = OpenForWrite<BlockRecord>(*block);
    // The corners run round the square, and (i + 1) % 4 joins the last one back to the first: with
    // i = 3 the line goes from corner 3 to corner 0.
    const Point3d corners[] = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(record->AppendEntity(std::make_unique<Line>(corners[i], corners[(i + 1) % 4])));
    return *block;
}

// A part drawn inside a sheet frame's box, the frame inserted after it: a click on the part's
// outline takes the part, though the point lies in the frame's box too; a click far from the
// part still takes the frame, and on the frame's own border the frame.
TEST_F(SelectionTest, APickOnAPartInsideAFrameTakesThePartNotTheFrame)
{
    // Scales the reference before appending it, so the drawing receives it at its final size.
    auto insert = [&](ObjectId block, Point3d at, double scale) {
        auto ref = std::make_unique<BlockReference>(at, block);
        EXPECT_EQ(ref->SetScaleFactors(Scale3d(scale)), Status::Ok);
        return Append(std::move(ref));
    };
    // Both blocks are squares of half size 1 around (50,50). At scale 1 the part spans 49 to 51 in
    // x and y; at scale 100 the frame spans -50 to 150 and holds the part completely.
    const ObjectId part = insert(AddSquareBlock(Db(), L"PART", 1), {50, 50, 0}, 1);
    const ObjectId frame = insert(AddSquareBlock(Db(), L"FRAME", 1), {50, 50, 0}, 100);
    struct Case {
        Point3d at;
        ObjectId expected;
    };
    // The first two points lie on the part's top and left edges, which must win although the frame
    // is newer and its box holds them too. (10,10) is 60 from the nearest frame edge and still
    // takes the frame through its box. (50,150) is on the frame's top edge.
    for (const Case& c : {Case{{50, 51, 0}, part}, Case{{49, 50.2, 0}, part},
                          Case{{10, 10, 0}, frame}, Case{{50, 150, 0}, frame}}) {
        PickAt(c.at);
        SelectionSetName set;
        ASSERT_EQ(SelectionGet(L":S", nullptr, nullptr, nullptr, set), Status::Normal);
        EXPECT_EQ(Members(set), ObjectIdList{c.expected}) << c.at.x << "," << c.at.y;
        (void)SelectionFree(set);
    }
}

// A pick finds only what is drawn: a line on a layer that is off or frozen lies under the pick
// but the visible line beside it is taken, and nothing when that is the only line there.
TEST_F(SelectionTest, APickPassesOverLinesOnLayersThatAreOffOrFrozen)
{
    struct Case {
        const wchar_t* layer;
        bool off;
        bool frozen;
        bool found;
    };
    const Case cases[] = {
        {L"SHOWN", false, false, true},
        {L"OFF", true, false, false},
        {L"FROZEN", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.layer));
        const wchar_t* name = c.layer;
        {
            // The layer must exist with its flags before a line is put on it, and the table is
            // closed again at the end of this scope.
            auto layers = OpenForWrite<LayerTable>(Db().LayerTableId());
            auto layer = std::make_unique<LayerRecord>(name);
            (void)layer->SetOff(c.off);
            (void)layer->SetFrozen(c.frozen);
            ASSERT_TRUE(layers->Add(std::move(layer)));
        }
        // Drawn last, so it would win the pick over the visible line it lies on.
        const ObjectId hidden = AddLine({1, 1, 0}, {3, 1, 0}, name);
        PickAt({2, 1, 0});
        SelectionSetName set;
        ASSERT_EQ(SelectionGet(L":S", nullptr, nullptr, nullptr, set), Status::Normal);
        // The new line covers the visible one exactly. On a shown layer the newer line is taken;
        // on a layer that is off or frozen the pick falls through to the line beneath.
        EXPECT_EQ(Members(set), ObjectIdList{c.found ? hidden : m_inside});
        (void)SelectionFree(set);
        auto line = OpenForWrite<Entity>(hidden);
        // Erased so that the next case again finds the visible line with nothing left over on top
        // of it.
        ASSERT_EQ(line->Erase(), Status::Ok);
    }
}

TEST_F(SelectionTest, PromptModeShowsTheCallersPrompts)
{
    PickHandle(m_inside);
    Push(EnterKey{});
    // The first text is used when adding, the second when removing. Nothing is removed here, so
    // only the first appears, and it replaces the standard prompt at every request.
    const SelectionPrompts prompts{L"Select pipes: ", L"Drop pipes: "};
    SelectionSetName set;
    ASSERT_EQ(SelectionGet(L":$", nullptr, nullptr, nullptr, set, &prompts), Status::Normal);
    EXPECT_EQ(TranscriptText(),
              L"Select pipes: " + m_inside.GetHandle().ToText() + L"\n1 picked\nSelect pipes: \n");
    (void)SelectionFree(set);
}

TEST_F(SelectionTest, ImpliedModeTakesThePickFirstSetThroughTheApplicationFilter)
{
    ASSERT_EQ(RegisterApp(Db(), L"KX_ROUTE"), Status::Ok);
    {
        auto line = OpenForWrite<Entity>(m_inside);
        ASSERT_TRUE(line);
        ASSERT_EQ(line->SetXData({{1001, std::wstring(L"KX_ROUTE")}, {1000, std::wstring(L"a")}}),
                  Status::Ok);
    }
    // An empty -3 group followed by a 1001 group asks for entities that carry data of the named
    // application.
    const CodedList routes{{-3, {}}, {1001, std::wstring(L"KX_ROUTE")}};
    Doc().SetPickFirst({m_inside, m_crossing});
    SelectionSetName set;
    ASSERT_EQ(SelectionGet(L"I", nullptr, nullptr, &routes, set), Status::Normal);
    EXPECT_EQ(Members(set), ObjectIdList{m_inside}) << "only the entity with the application's data";
    (void)SelectionFree(set);
    // Without the filter both entities come back, so the filter was what dropped one before, and
    // reading the pick-first set does not use it up.
    ASSERT_EQ(SelectionGet(L"_I", nullptr, nullptr, nullptr, set), Status::Normal);
    EXPECT_EQ(Members(set), (ObjectIdList{m_inside, m_crossing}));
    (void)SelectionFree(set);

    // Once the pick-first set is cleared, "I" finds nothing.
    Doc().SetPickFirst({});
    EXPECT_EQ(SelectionGet(L"I", nullptr, nullptr, nullptr, set), Status::Error);
}

// A whole-drawing selection with an application filter opens only the indexed holders of such
// data; what it selects is what testing every entity would select, in drawing order.
TEST_F(SelectionTest, ApplicationFilterOverTheWholeDrawingSelectsWhatEveryEntityTestSelects)
{
    ASSERT_EQ(RegisterApp(Db(), L"KX_ATTR"), Status::Ok);
    ASSERT_EQ(RegisterApp(Db(), L"KX_LINK"), Status::Ok);
    // Each call writes the data of one application. Data already there for another application
    // stays, which is how m_inside comes to hold both KX_ATTR and KX_LINK.
    const auto give = [](ObjectId id, const wchar_t* app) {
        auto entity = OpenForWrite<Entity>(id);
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->SetXData({{1001, std::wstring(app)}, {1000, std::wstring(L"x")}}),
                  Status::Ok);
    };
    const ObjectId link = AddLine({30, 0, 0}, {31, 0, 0}, L"PIPE");
    // This line gets data and then loses it, and the next one is erased after getting it. Both
    // were holders for a while, so a stale record of holders would show up in the results.
    const ObjectId emptied = AddLine({32, 0, 0}, {33, 0, 0});
    const ObjectId erased = AddLine({34, 0, 0}, {35, 0, 0});
    give(m_outside, L"KX_ATTR");  // given data before m_inside, selected after it (drawing order)
    give(m_inside, L"KX_ATTR");
    give(m_inside, L"KX_LINK");
    give(link, L"KX_LINK");
    give(emptied, L"KX_LINK");
    give(erased, L"KX_LINK");
    {
        auto entity = OpenForWrite<Entity>(emptied);
        // An application name with no values after it removes that application's data from the
        // entity.
        ASSERT_EQ(entity->SetXData({{1001, std::wstring(L"KX_LINK")}}), Status::Ok);
    }
    ASSERT_EQ(OpenForWrite<Entity>(erased)->Erase(), Status::Ok);

    const auto text = [](const wchar_t* s) { return std::wstring(s); };
    struct Case {
        const char* what;
        CodedList filter;
        ObjectIdList expected;
    };
    // Results follow drawing order: m_inside comes before m_outside although it got its data
    // later. NOT and OR also accept entities without the data, so the holders alone are not enough
    // there: m_crossing qualifies under OR by its layer DUCT, and the emptied line qualifies under
    // NOT. The erased line appears in no row.
    const Case cases[] = {
        {"own name", {{-3, text(L"KX_LINK")}}, {m_inside, link}},
        {"1001 group", {{-3, {}}, {1001, text(L"KX_ATTR")}}, {m_inside, m_outside}},
        {"either of two", {{-3, text(L"KX_LINK,KX_ATTR")}}, {m_inside, m_outside, link}},
        {"wildcard", {{-3, text(L"KX_*")}}, {m_inside, m_outside, link}},
        {"every application named", {{-3, {}}, {1001, text(L"KX_ATTR")}, {1001, text(L"KX_LINK")}},
         {m_inside}},
        {"any data", {{-3, {}}}, {m_inside, m_outside, link}},
        {"with a layer", {{8, text(L"PIPE")}, {-3, text(L"KX_LINK")}}, {m_inside, link}},
        {"inside NOT", {{-4, text(L"<NOT")}, {-3, text(L"KX_LINK")}, {-4, text(L"NOT>")}},
         {m_crossing, m_outside, emptied}},
        {"inside OR", {{-4, text(L"<OR")}, {-3, text(L"KX_ATTR")}, {8, text(L"DUCT")},
                       {-4, text(L"OR>")}},
         {m_inside, m_crossing, m_outside}},
        {"no such application", {{-3, text(L"OTHER")}}, {}},
    };
    for (const Case& c : cases) {
        SelectionSetName set;
        const Status status = SelectionGet(L"X", nullptr, nullptr, &c.filter, set);
        if (c.expected.empty()) {
            EXPECT_EQ(status, Status::Error) << c.what;
            continue;
        }
        ASSERT_EQ(status, Status::Normal) << c.what;
        EXPECT_EQ(Members(set), c.expected) << c.what;
        (void)SelectionFree(set);
    }
}

// The pattern is one that every matching entity must meet, so it can narrow the search to holders
// of such data; no value means that entities cannot be ruled out this way.
TEST_F(SelectionTest, RequiredApplicationPatternOnlyFromTopLevelTerms)
{
    const auto text = [](const wchar_t* s) { return std::wstring(s); };
    struct Case {
        const char* what;
        CodedList filter;
        std::optional<std::wstring> pattern;
    };
    // When several applications are named, the first is enough to narrow the search, since all of
    // them must be present. A bare -3 asks for any data and gives *. A -3 group inside a block or
    // behind an operator gives no pattern, while one that follows a closed block still counts.
    const Case cases[] = {
        {"none", {{8, text(L"PIPE")}}, std::nullopt},
        {"own text", {{-3, text(L"KX_ATTR")}}, L"KX_ATTR"},
        {"first 1001", {{-3, {}}, {1001, text(L"KX_LINK")}, {1001, text(L"KX_ATTR")}}, L"KX_LINK"},
        {"bare", {{-3, {}}}, L"*"},
        {"after a block", {{-4, text(L"<OR")}, {8, text(L"A")}, {-4, text(L"OR>")}, {-3, text(L"K")}},
         L"K"},
        {"inside a block", {{-4, text(L"<NOT")}, {-3, text(L"K")}, {-4, text(L"NOT>")}}, std::nullopt},
        {"compared", {{-4, text(L"=")}, {-3, text(L"K")}}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RequiredXDataPattern(c.filter), c.pattern) << c.what;
}

TEST_F(SelectionTest, ApertureModeTakesEverythingInThePickBox)
{
    const ObjectId first = AddLine({0, 50, 0}, {4, 50, 0});
    const ObjectId twin = AddLine({0, 50.2, 0}, {4, 50.2, 0});
    // The point lies midway between the lines, 0.1 from each, so both fall in the pick box.
    const Point3d at{2, 50.1, 0};
    SelectionSetName set;
    ASSERT_EQ(SelectionGet(L":E", &at, nullptr, nullptr, set), Status::Normal);
    const ObjectIdList ids = Members(set);
    EXPECT_EQ(ids.size(), 2u);
    // The members are looked up one by one because the test does not depend on their order.
    EXPECT_NE(std::find(ids.begin(), ids.end(), first), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), twin), ids.end());
    (void)SelectionFree(set);
}

TEST_F(SelectionTest, RemoveAndAddWordsAndFences)
{
    // ALL takes the three entities, then r switches the prompt to removal, so the handle pick that
    // follows takes the circle out instead of adding it.
    Type(L"ALL");
    Type(L"r");
    PickHandle(m_outside);
    Push(EnterKey{});
    SelectionSetName set;
    ASSERT_EQ(SelectionGet(L"", nullptr, nullptr, nullptr, set), Status::Normal);
    EXPECT_EQ(Members(set), (ObjectIdList{m_inside, m_crossing}));
    EXPECT_NE(TranscriptText().find(L"Pick objects to leave out: "), std::wstring::npos);
    (void)SelectionFree(set);

    // The first leg runs up x = 5 and meets the line at (5,1). The second leg, to (21,22), passes
    // about 0.64 from the circle's centre, less than its radius of 1. The line that ends at x = 3
    // is not touched.
    ASSERT_EQ(SelectionGetFence({{5, 0, 0}, {5, 5, 0}, {21, 22, 0}}, nullptr, set), Status::Normal);
    EXPECT_EQ(Members(set), (ObjectIdList{m_crossing, m_outside}));
    (void)SelectionFree(set);
}

TEST_F(SelectionTest, WindowAndCrossingPolygonsFollowAConcaveOutline)
{
    // An L: the bottom bar y 0-2 over x 0-10 and the upright x 0-2 up to y 10.
    const std::vector<Point3d> polygon = {{0, 0, 0}, {10, 0, 0}, {10, 2, 0},
                                          {2, 2, 0}, {2, 10, 0}, {0, 10, 0}};
    const ObjectId upright = AddLine({1, 3, 0}, {1, 9, 0}, L"PIPE");
    // Lies along the outline itself, from corner (0,0) to (5,0), and a window polygon counts it as
    // inside.
    const ObjectId onEdge = AddLine({0, 0, 0}, {5, 0, 0}, L"PIPE");
    // Both ends are inside the L, but the middle (5,5) is in the notch, so testing end points
    // alone would wrongly count this line as inside.
    const ObjectId acrossTheNotch = AddLine({1, 9, 0}, {9, 1, 0}, L"PIPE");
    // Starts in the upright and ends at (5,5) in the notch, so it belongs to the crossing only.
    const ObjectId outOfTheUpright = AddLine({1, 5, 0}, {5, 5, 0}, L"PIPE");
    SelectionSetName set;
    ASSERT_EQ(SelectionGetPolygon(false, polygon, nullptr, set), Status::Normal);
    EXPECT_EQ(Members(set), (ObjectIdList{m_inside, m_crossing, upright, onEdge}));
    (void)SelectionFree(set);

    // The first argument chooses crossing: the same outline now also takes the two lines that
    // leave it.
    ASSERT_EQ(SelectionGetPolygon(true, polygon, nullptr, set), Status::Normal);
    EXPECT_EQ(Members(set), (ObjectIdList{m_inside, m_crossing, upright, onEdge, acrossTheNotch,
                                          outOfTheUpright}));
    (void)SelectionFree(set);

    // Two points make no polygon, and a proper polygon with nothing in it gives the same Error
    // status.
    EXPECT_EQ(SelectionGetPolygon(false, {{0, 0, 0}, {10, 0, 0}}, nullptr, set), Status::Error);
    EXPECT_EQ(SelectionGetPolygon(false, {{30, 30, 0}, {40, 30, 0}, {40, 40, 0}}, nullptr, set),
              Status::Error)
        << "nothing inside";
}

TEST_F(SelectionTest, TypedPolygonsAtThePromptPickAsThePolygonCallsDo)
{
    const std::vector<Point3d> polygon = {{0, 0, 0}, {10, 0, 0}, {10, 2, 0},
                                          {2, 2, 0}, {2, 10, 0}, {0, 10, 0}};
    for (const bool crossing : {true, false}) {
        SCOPED_TRACE(crossing ? "CP" : "WP");
        SelectionSetName expected;
        // The direct call supplies the expected set, so the typed route is checked against it and
        // not against a separate list.
        ASSERT_EQ(SelectionGetPolygon(crossing, polygon, nullptr, expected), Status::Normal);
        Type(crossing ? L"CP" : L"WP");
        for (const Point3d& p : polygon)
            Type(Format(L"%g,%g", p.x, p.y).c_str());
        Push(EnterKey{});  // the polygon ends
        Push(EnterKey{});  // the choice ends
        SelectionSetName set;
        ASSERT_EQ(SelectionGet(L"", nullptr, nullptr, nullptr, set), Status::Normal);
        EXPECT_EQ(Members(set), Members(expected));
        (void)SelectionFree(set);
        (void)SelectionFree(expected);
    }
    // Too few points pick nothing and the prompt goes on; Esc in a polygon cancels the choice.
    Type(L"CP");
    // Enter after two points refuses the polygon but keeps the prompt open, which lets the second
    // CP be read. Esc inside that one ends the whole selection and not just the polygon.
    Type(L"0,0");
    Type(L"10,0");
    Push(EnterKey{});
    Type(L"CP");
    Type(L"0,0");
    Push(EscapeKey{});
    SelectionSetName set;
    EXPECT_EQ(SelectionGet(L"", nullptr, nullptr, nullptr, set), Status::Cancel);
    EXPECT_NE(TranscriptText().find(L"A polygon takes three points or more."), std::wstring::npos);
}

TEST_F(SelectionTest, RegistryAddRemoveAndRaii)
{
    SelectionSetName set;
    // Adding to a name that refers to no set yet creates one and fills in the name; the later
    // calls use that same set. Adding m_inside again succeeds but does not double it.
    ASSERT_EQ(SelectionAdd(m_inside, set), Status::Normal);
    ASSERT_EQ(SelectionAdd(m_outside, set), Status::Normal);
    ASSERT_EQ(SelectionAdd(m_inside, set), Status::Normal);
    EXPECT_EQ(Members(set), (ObjectIdList{m_inside, m_outside}));
    EXPECT_EQ(SelectionRemove(m_inside, set), Status::Normal);
    // Removing an entity that is no longer a member is reported, as is using the name of a freed
    // set below.
    EXPECT_EQ(SelectionRemove(m_inside, set), Status::KeyNotFound);
    EXPECT_EQ(SelectionFree(set), Status::Normal);
    std::int32_t length = 0;
    EXPECT_EQ(SelectionLength(set, length), Status::KeyNotFound);
    {
        // This object owns its set and frees it at the end of the scope, which takes the count
        // from 1 back to 0 without a call to SelectionFree.
        auto selected = SelectionSet::Select(L"X");
        ASSERT_TRUE(selected);
        EXPECT_EQ(selected->Ids().size(), 3u);
        EXPECT_EQ(SelectionSetCount(), 1u);
    }
    EXPECT_EQ(SelectionSetCount(), 0u);
}

// Adding keeps each entity once however the set was changed between adds.
TEST_F(SelectionTest, AddingAfterARemovalOrAPickStillKeepsEachEntityOnce)
{
    SelectionSetName set;
    ASSERT_EQ(SelectionAdd(m_inside, set), Status::Normal);
    ASSERT_EQ(SelectionAdd(m_outside, set), Status::Normal);
    ASSERT_EQ(SelectionRemove(m_inside, set), Status::Normal);
    ASSERT_EQ(SelectionAdd(m_inside, set), Status::Normal);
    ASSERT_EQ(SelectionAdd(m_outside, set), Status::Normal);
    // An entity that was removed and added again goes to the end, while adding one that is already
    // a member leaves its place unchanged.
    EXPECT_EQ(Members(set), (ObjectIdList{m_outside, m_inside}));
    ASSERT_EQ(SelectionRemove(m_outside, set), Status::Normal);
    ASSERT_EQ(SelectionAdd(m_outside, set), Status::Normal);
    ASSERT_EQ(SelectionAdd(m_inside, set), Status::Normal);
    EXPECT_EQ(Members(set), (ObjectIdList{m_inside, m_outside}));
    ASSERT_EQ(SelectionFree(set), Status::Normal);

    // A set made by a selection, then added to.
    auto selected = SelectionSet::Select(L"X");
    ASSERT_TRUE(selected);
    // The name is borrowed from the owning object, which frees the set itself, so the test makes
    // no SelectionFree call for it.
    SelectionSetName name = selected->Name();
    const ObjectIdList all = selected->Ids();
    for (const ObjectId id : all)
        ASSERT_EQ(SelectionAdd(id, name), Status::Normal);
    EXPECT_EQ(selected->Ids(), all);
}

TEST_F(SelectionTest, AReplacementSelectionFunctionIsCalledInstead)
{
    std::wstring seenMode;
    auto previous = SetSelectionFunction(
        [&](std::wstring_view mode, const Point3d* p1, const Point3d* p2, const CodedList* filter,
            SelectionSetName& out, const SelectionPrompts* prompts) {
            seenMode = mode;
            // It calls the built-in function directly, since SelectionGet would come back to this
            // replacement without end. Asking for L whatever the mode makes the replacement's
            // effect visible in the result.
            return BuiltinSelectionGet(L"L", p1, p2, filter, out, prompts);
        });
    EXPECT_FALSE(previous);
    SelectionSetName set;
    ASSERT_EQ(SelectionGet(L"_B", nullptr, nullptr, nullptr, set), Status::Normal);
    EXPECT_EQ(seenMode, L"_B");
    EXPECT_EQ(Members(set), ObjectIdList{m_outside});
    (void)SelectionFree(set);
    // Installing an empty function hands back the one it displaces, here the lambda. It captures
    // seenMode by reference, so it has to go before that variable does.
    EXPECT_TRUE(SetSelectionFunction({}));
}

// Drops the items on layer DUCT and records what it saw.
class DropDucts : public SelectionFilter {
public:
    void OnItemsAdded(unsigned flags, SelectionService& service, SelectionSetName,
                      const ObjectIdList& added) override
    {
        seenFlags = flags;
        seenAdded += static_cast<int>(added.size());
        // Walks from the last item down, so a removal does not shift the items still to be
        // visited.
        for (int i = service.ItemCount() - 1; i >= 0; --i) {
            auto data = service.Item(i);
            ASSERT_TRUE(data);
            // Value 2 of an item is its entity id, as in the pick data. If it holds none, the null
            // id cannot be opened and the item is skipped.
            auto entity = OpenForRead<Entity>(IdOf((*data)[2].value).value_or(ObjectId{}));
            if (entity && entity->Layer() == L"DUCT") {
                EXPECT_EQ(service.RemoveItem(i), Status::Ok);
            }
        }
    }
    void OnSelectionEnd(Status status, unsigned, SelectionService&, SelectionSetName) override
    {
        endStatus = status;
    }
    unsigned seenFlags = 0;
    int seenAdded = 0;
    Status endStatus = Status::Ok;
};

TEST_F(SelectionTest, ASelectionFilterRemovesItemsAsTheyAreAdded)
{
    DropDucts filter;
    // The filter is registered by address, so it must be removed again before this local object is
    // destroyed. The same address is refused a second time.
    ASSERT_EQ(AddSelectionFilter(&filter), Status::Ok);
    EXPECT_EQ(AddSelectionFilter(&filter), Status::DuplicateKey);
    Push(AreaSelection{AreaKind::Crossing, {{0, 0, 0}, {10, 5, 0}}});
    Push(EnterKey{});
    SelectionSetName set;
    ASSERT_EQ(SelectionGet(L"", nullptr, nullptr, nullptr, set), Status::Normal);
    EXPECT_EQ(Members(set), ObjectIdList{m_inside});
    // The filter is told of both lines the crossing caught, although the final set keeps only the
    // one it did not remove.
    EXPECT_EQ(filter.seenAdded, 2);
    EXPECT_EQ(filter.seenFlags, selection_flags::kInteractive);
    EXPECT_EQ(filter.endStatus, Status::Normal);
    (void)SelectionFree(set);
    EXPECT_EQ(RemoveSelectionFilter(&filter), Status::Ok);
    EXPECT_EQ(RemoveSelectionFilter(&filter), Status::KeyNotFound);
}

// Records the additions that caught nothing and turns a failed window into a crossing.
class WindowToCrossing : public SelectionFilter {
public:
    void OnAddFailed(unsigned, int method, const std::vector<Point3d>& points) override
    {
        failed.emplace_back(method, points);
        // Only a failed window asks for a crossing. A crossing that fails is just recorded, so the
        // request cannot repeat itself.
        if (method == pick_method::kWindow && points.size() == 2)
            RequestCrossingSelection(points[0], points[1]);
    }
    std::vector<std::pair<int, std::vector<Point3d>>> failed;
};

TEST_F(SelectionTest, AdditionsThatCatchNothingReachTheFiltersWhichMayAskForACrossing)
{
    WindowToCrossing filter;
    ASSERT_EQ(AddSelectionFilter(&filter), Status::Ok);
    PickAt({10, 10, 0}, 0.5);                                      // empty space
    Push(AreaSelection{AreaKind::Window, {{3.5, 0, 0}, {5, 2, 0}}});  // holds no whole entity
    Push(AreaSelection{AreaKind::Crossing, {{30, 30, 0}, {31, 31, 0}}});
    PickAt({2, 1.1, 0}, 0.5);  // catches a line: no notification
    Push(EnterKey{});
    SelectionSetName set;
    ASSERT_EQ(SelectionGet(L"", nullptr, nullptr, nullptr, set), Status::Normal);
    EXPECT_EQ(RemoveSelectionFilter(&filter), Status::Ok);
    // Three of the four additions catch nothing. The crossing requested by the filter succeeds and
    // so adds no entry, which leaves the queued crossing at (30,30) as entry 2.
    ASSERT_EQ(filter.failed.size(), 3u);
    EXPECT_EQ(filter.failed[0].first, pick_method::kPick);
    ASSERT_EQ(filter.failed[0].second.size(), 1u);
    EXPECT_TRUE(filter.failed[0].second[0].IsEqualTo({10, 10, 0}));
    EXPECT_EQ(filter.failed[1].first, pick_method::kWindow);
    ASSERT_EQ(filter.failed[1].second.size(), 2u);
    EXPECT_TRUE(filter.failed[1].second[0].IsEqualTo({3.5, 0, 0})) << "the corner it started at";
    EXPECT_TRUE(filter.failed[1].second[1].IsEqualTo({5, 2, 0}));
    EXPECT_EQ(filter.failed[2].first, pick_method::kCrossing);
    // The requested crossing over the window's rectangle came next and caught the line it cuts.
    EXPECT_EQ(Members(set), (ObjectIdList{m_crossing, m_inside}));
    EXPECT_NE(TranscriptText().find(L"Pick objects: (window)\n0 picked\nPick objects: (crossing)\n1 picked"),
              std::wstring::npos);
    (void)SelectionFree(set);
}

// Takes every item of a batch out in one step.
class DropAll : public SelectionFilter {
public:
    void OnItemsAdded(unsigned, SelectionService& service, SelectionSetName,
                      const ObjectIdList&) override
    {
        // The arguments are a start and a count: with two items, starting at 1 and asking for 2
        // runs past the end and is refused, while starting at 0 with 2 covers the batch exactly.
        outOfRange = service.RemoveItems(1, service.ItemCount());
        removed = service.RemoveItems(0, service.ItemCount());
    }
    // Both fields start with a value the test does not expect, so a filter that is never called
    // makes the checks fail.
    Status outOfRange = Status::Ok;
    Status removed = Status::Error;
};

TEST_F(SelectionTest, AFilterRemovesARangeOfItemsInOneStep)
{
    DropAll filter;
    ASSERT_EQ(AddSelectionFilter(&filter), Status::Ok);
    Push(AreaSelection{AreaKind::Crossing, {{0, 0, 0}, {10, 5, 0}}});
    Push(EnterKey{});
    SelectionSetName set;
    EXPECT_EQ(SelectionGet(L"", nullptr, nullptr, nullptr, set), Status::Error) << "nothing left";
    EXPECT_EQ(RemoveSelectionFilter(&filter), Status::Ok);
    EXPECT_EQ(filter.outOfRange, Status::InvalidInput);
    EXPECT_EQ(filter.removed, Status::Ok);
}

TEST_F(SelectionTest, WindowsAndCrossingsGoThroughTheSpaceGridAndAnswerAsAScan)
{
    // The seed is constant, so repeated runs of the same build draw the same entities. The
    // expected results are computed from whatever was drawn, so no check depends on particular
    // coordinates.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(-200.0, 200.0);
    std::uniform_real_distribution<double> size(0.5, 30.0);
    for (int i = 0; i < 300; ++i) {
        const Point3d at(coordinate(random), coordinate(random), 0);
        if (i % 4 == 0)
            (void)AddCircle(at, size(random));
        else
            (void)AddLine(at, at + Vector3d(size(random), size(random) - 15.0, 0));
    }
    // Read after all entities are in place, in drawing order; it includes the three from SetUp.
    const ObjectIdList all = OpenForRead<BlockRecord>(Db().ModelSpaceId())->EntityIds();
    SpatialIndex* index = SpatialIndexOf(Db().ModelSpaceId());
    ASSERT_NE(index, nullptr);
    // The count is kept before the first query because the new entities call for a fresh build of
    // the grid.
    const int builds = index->BuildCount();
    for (int q = 0; q < 20; ++q) {
        SCOPED_TRACE(q);
        const Point3d a(coordinate(random), coordinate(random), 0);
        // The second corner is always 60 to the right and 45 up, so each query covers an area of
        // the same size.
        const Point3d b = a + Vector3d(60, 45, 0);
        for (const bool window : {true, false}) {
            ObjectIdList expected;
            for (const ObjectId id : all) {
                auto entity = OpenForRead<Entity>(id);
                // The reference answer tests every entity with the plain geometry functions and
                // without the grid. An entity that the grid missed, added or put in another order
                // would show up in the comparison below.
                if (window ? IsInsideWindow(*entity, a, b) : TouchesCrossing(*entity, a, b))
                    expected.push_back(id);
            }
            SelectionSetName set;
            const Status status = SelectionGet(window ? L"_W" : L"_C", &a, &b, nullptr, set);
            // An empty reference list has no set to compare, so the selection only has to report
            // that it found nothing.
            if (expected.empty()) {
                EXPECT_NE(status, Status::Normal);
                continue;
            }
            ASSERT_EQ(status, Status::Normal);
            EXPECT_EQ(Members(set), expected);
            (void)SelectionFree(set);
        }
    }
    // The selections asked the grid, built once for the drawing as it stands.
    EXPECT_EQ(index->BuildCount(), builds + 1);
}

}  // namespace
}  // namespace host
