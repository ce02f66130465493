// KX_ANNO_REVERSEARROW run directly with its selection queued: an arrow picked itself or through
// its arrow line turns round onto the line's other end, picked both ways it turns once, and
// arrows it cannot handle are skipped with their messages; and the field splitting it shares.
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "tarvo/annotation/riser_note_arrow_reversal.h"
#include "tarvo/annotation/riser_note_drawing.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/ui/input_events.h"
#include "host/ui/key_state.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Each command test puts an arrow into the drawing, links it to a line or a route piece, queues
// the input, runs the command and reads the arrow's vertices or the transcript. The whole input
// must be queued before the call, because the command takes it from the queue while it runs.
// NoteArrow leaves the ids of its newest pair in the fixture, where the picks and Vertices find
// them. The derived fixture runs with another setting on and queues clicks behind the selection.
// The last test needs no drawing and checks the field splitting alone.
class RiserArrowReversalTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only returns from that function; the macro makes
        // this one stop as well.
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        UseSettingsText("");
    }
    host::ObjectId Add(std::unique_ptr<host::Entity> entity)
    {
        // Model space is open for writing only until this function returns, so it is not held open
        // while the command runs.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space->AppendEntity(std::move(entity)).value();
    }
    // An arrow line from (0,0) to (0,100) and an arrow whose tip (vertex 0) sits at its top.
    void NoteArrow(int vertices = 3)
    {
        line = Add(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(0, 100, 0)));
        auto shape = std::make_unique<host::Polyline>();
        // The order is tip, two barbs, then a point inside the head that only the four-vertex case
        // uses. The loop reads this list by index, so vertices may be at most 4.
        const std::vector<host::Point2d> points = {{0, 100}, {-5, 90}, {5, 90}, {0, 95}};
        for (int i = 0; i < vertices; ++i)
            (void)shape->AddVertexAt(i, points[static_cast<std::size_t>(i)]);
        arrow = Add(std::move(shape));
        // Written last because it needs both ids. Through this link the command gets from the
        // arrow to its line, and from a picked line to the arrow.
        WriteArrowLink(arrow, line);
    }
    void Select(const std::vector<host::ObjectId>& ids)
    {
        // Input left from an earlier round would be taken as part of this selection. The clearing
        // also means that further input, such as the clicks of the drag, has to be queued after
        // this call.
        host::InputQueue::Get().Clear();
        for (const host::ObjectId id : ids)
            host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
        // Enter ends the selection; the command would otherwise go on asking for picks.
        host::InputQueue::Get().Push(host::EnterKey{});
    }
    std::vector<host::Point3d> Vertices()
    {
        auto shape = host::OpenForRead<host::Polyline>(arrow);
        std::vector<host::Point3d> points;
        for (int i = 0; i < shape->NumVerts(); ++i)
            points.push_back(shape->PointAt(i).value());
        return points;
    }
    host::ObjectId line, arrow;
};

TEST_F(RiserArrowReversalTest, TheArrowTurnsOntoTheOtherEndOncePickedEitherWay)
{
    struct Case {
        const char* name;
        bool pickArrow, pickLine;
    };
    for (const Case c : {Case{"the arrow", true, false}, Case{"its line", false, true},
                         Case{"both", true, true}}) {
        SCOPED_TRACE(c.name);
        // Every round adds another pair at the same place and the earlier ones stay in the
        // drawing. The picks go by handle, so they still reach the newest pair.
        NoteArrow();
        std::vector<host::ObjectId> picks;
        if (c.pickArrow)
            picks.push_back(arrow);
        if (c.pickLine)
            picks.push_back(line);
        Select(picks);
        RiserNote_ReverseArrowsCommand();
        const std::vector<host::Point3d> v = Vertices();
        ASSERT_EQ(v.size(), 3u);
        // The tip now at the line's start, pointing down.
        EXPECT_NEAR(v[0].x, 0.0, 1e-9);
        EXPECT_NEAR(v[0].y, 0.0, 1e-9);
        // The barbs stood 10 behind the tip at y 90. After the half turn they are again 10 behind
        // it, now at y 10.
        EXPECT_NEAR(v[1].y, 10.0, 1e-9);
        EXPECT_NEAR(v[2].y, 10.0, 1e-9);
    }
}

TEST_F(RiserArrowReversalTest, AFourVertexArrowIsSkippedWithItsMessage)
{
    NoteArrow(4);
    const std::vector<host::Point3d> before = Vertices();
    Select({arrow});
    RiserNote_ReverseArrowsCommand();
    EXPECT_NE(host::Transcript::Get().Text().find(L"対応出来ない矢印です(-4)."), std::wstring::npos)
        << host::Transcript::Get().Text();
    const std::vector<host::Point3d> after = Vertices();
    // Equal sizes make the indexed comparison below valid.
    ASSERT_EQ(after.size(), before.size());
    // The distance must be exactly 0: a skipped arrow is not rewritten, so not even a rounding
    // difference is accepted.
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].DistanceTo(before[i]), 0.0);
}

TEST_F(RiserArrowReversalTest, ARoutePieceWithThreeConnectionPointsIsNoSegment)
{
    kxcomn_test::PartSpec spec{.name = L"RT-3", .at = {0, 0, 0}};
    // The first two points match the ends of the line in NoteArrow. The third, halfway between
    // them, is what keeps the piece from being read as a segment with two ends.
    spec.connectMarks = {{0, 0, 0}, {0, 100, 0}, {0, 50, 0}};
    spec.linkKind = 1;
    spec.attributes = {{L"S120", L"50"}};
    const host::ObjectId piece = builder->Place(spec);
    auto shape = std::make_unique<host::Polyline>();
    for (const host::Point2d& p : {host::Point2d(0, 100), host::Point2d(-5, 90), host::Point2d(5, 90)})
        (void)shape->AddVertexAt(shape->NumVerts(), p);
    // Set by hand because NoteArrow would link the arrow to a line and not to the piece.
    arrow = Add(std::move(shape));
    WriteArrowLink(arrow, piece);
    Select({arrow});
    RiserNote_ReverseArrowsCommand();
    EXPECT_NE(host::Transcript::Get().Text().find(L"経路接続点が取得出来ません(-2)."),
              std::wstring::npos)
        << host::Transcript::Get().Text();
}

// The VIZA form: the arrows are collected and each Ctrl-click turns them one step; a plain click
// or Escape ends the drag.
class RiserArrowVizaTest : public RiserArrowReversalTest {
protected:
    void SetUp() override
    {
        // The base of the parent is called directly, since the parent's SetUp would also pass its
        // own empty settings. This fixture passes settings that switch the drag form on.
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        UseSettingsText("", "T_ANNOTATION_VIZA=ON");
    }

    void Clicks(int ctrlClicks, bool escape)
    {
        // Call this after Select, which empties the queue. The Ctrl-clicks are followed by exactly
        // one input that ends the drag, either Escape or a plain click.
        for (int i = 0; i < ctrlClicks; ++i)
            host::InputQueue::Get().Push(host::MouseAction{
                {0, 0, 0}, host::MouseButton::Left, false, host::KeyModifiers{.ctrl = true}});
        if (escape)
            host::InputQueue::Get().Push(host::EscapeKey{});
        else
            host::InputQueue::Get().Push(
                host::MouseAction{{0, 0, 0}, host::MouseButton::Left, false, {}});
    }
};

TEST_F(RiserArrowVizaTest, EachCtrlClickTurnsTheArrowOneStepAPlainClickRestartsAndEscapeEnds)
{
    struct Case {
        const char* name;
        int ctrlClicks;
        bool escape;
        host::Point3d tip, pivot;
    };
    // Tip is vertex 0 and pivot is vertex 2. The first turn is a half turn about the line's middle
    // (0,50), which takes (0,100) to (0,0) and (5,90) to (-5,10). The second swaps the places of
    // these two vertices. Escape after one turn keeps that turn.
    for (const Case& c : {Case{"no turn", 0, false, {0, 100, 0}, {5, 90, 0}},
                          Case{"one turn", 1, false, {0, 0, 0}, {-5, 10, 0}},
                          Case{"two turns", 2, false, {-5, 10, 0}, {0, 0, 0}},
                          Case{"one turn, then Escape", 1, true, {0, 0, 0}, {-5, 10, 0}}}) {
        SCOPED_TRACE(c.name);
        NoteArrow();
        Select({arrow});
        Clicks(c.ctrlClicks, c.escape);
        RiserNote_ReverseArrowsCommand();
        const std::vector<host::Point3d> v = Vertices();
        ASSERT_EQ(v.size(), 3u);
        EXPECT_NEAR(v[0].DistanceTo(c.tip), 0.0, 1e-9) << v[0].x << "," << v[0].y;
        EXPECT_NEAR(v[2].DistanceTo(c.pivot), 0.0, 1e-9) << v[2].x << "," << v[2].y;
        // These lists outlive a single run of the command, so an arrow left in them would reach
        // the next round.
        EXPECT_EQ(RiserNote_VizaArrows().arrows.size(), 0u) << "the lists end empty";
        // A plain click sends the command again for the next pick; Escape ends it for good.
        host::Document* doc = host::DocumentManager::Get().Current();
        ASSERT_NE(doc, nullptr);
        const auto sent = host::TakeSentText(*doc);
        ASSERT_EQ(sent.has_value(), !c.escape);
        if (sent) {
            // An empty list has no front to look at, and get_if below gives null if the first item
            // is not typed text.
            ASSERT_FALSE(sent->empty());
            const auto* word = std::get_if<host::TypedText>(&sent->front());
            ASSERT_NE(word, nullptr);
            EXPECT_EQ(word->text, L"KX_ANNO_REVERSEARROW");
        }
    }
}

TEST(SplitTrimmedTest, FieldsLoseTheirBlanksUnlessThereIsNoSeparator)
{
    struct Case {
        std::wstring text;
        std::vector<std::wstring> fields;
    };
    // Separators at the end count: "1,," has three fields, the last two empty.
    const Case cases[] = {
        {L"a, b", {L"a", L"b"}},
        {L"0,2F", {L"0", L"2F"}},
        {L" whole text ", {L" whole text "}},
        {L"1,,", {L"1", L"", L""}},
    };
    for (const Case& c : cases) {
        // The old entry must be gone afterwards, which shows that the list is replaced and not
        // added to.
        std::vector<std::wstring> fields{L"stale"};
        EXPECT_EQ(SplitTrimmed(c.text, fields, L','), static_cast<int>(c.fields.size()));
        EXPECT_EQ(fields, c.fields);
    }
}

}  // namespace
}  // namespace tarvo::testing
