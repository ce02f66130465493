// The accepted point's height steps and the palette state the route drawing keeps: the finish
// keyword, keyed heights and slope angles rejoined through the palette, a slope under way, the
// slope direction following the palette's height, a start on a sloped piece, a lone header part
// turned, the level-change states after a commit, the diagonal assist from equipment, the drawn
// pieces with the route-start state, and the record step's heights of level-change and slope
// parts.
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "pipe_palette_fixture.h"
#include "pipe_route_builder.h"
#include "tarvo/common/addin_values.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/accept_height_steps.h"
#include "tarvo/pipe/engine/committed_part_records.h"
#include "tarvo/pipe/engine/level_change_records.h"
#include "tarvo/pipe/engine/part_kinds.h"
#include "tarvo/pipe/engine/preview_moves.h"
#include "tarvo/pipe/engine/drag_callbacks.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/drag_segment.h"
#include "tarvo/pipe/engine/drag_start.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/route_drawing_calls.h"
#include "tarvo/pipe/engine/segment_join.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// What the fake routines of other parts of the suite were handed.
struct SeenCalls {
    // Counted by the fakes, so a test can show that a routine ran once, or not at all. A zero also
    // proves that the other fields still hold their cleared values.
    int count = 0;
    host::ObjectId first;
    // S401 as the fake read it during the call. The text is kept, and not the copy's id, so the
    // check does not depend on what becomes of the copy once the rejoin has answered.
    std::wstring copyHeight;
    std::wstring sizes;
    // An input, unlike the other fields: the test sets it before the accepted point, and the
    // diagonal fake reads it to choose its answer.
    bool takeOver = false;
};
// Shared by the fakes, whose lambdas capture nothing and so need a place outside the test to
// report to. SetUp clears it, and the tests that count calls per case clear it again in their
// loop. Without that, a count of 1 in the second case would read 2.
SeenCalls g_acceptSeen;

// Drives the drag callbacks directly: Start, Move and Accept call the same functions with the
// shared drag, parts and palette, so a test can set palette or drag state between two steps. A
// loop that draws more than one route must empty the drag and the parts itself, because SetUp runs
// once per test and not once per case.
class PipeRouteStepsTest : public PipePaletteTest {
protected:
    // The base fixture comes first, then the route drawing, then the palette. A failed assertion
    // here keeps the test body from running, which matters because View() dereferences the palette
    // without a check.
    void SetUp() override
    {
        PipePaletteTest::SetUp();
        PipeComn_InstallRouteDrawing();
        ASSERT_EQ(ShowPipeViewOnce(), 1);
        g_acceptSeen = {};
        // An empty table means that a test which installs no fakes runs with none, whatever an
        // earlier test left behind.
        pipe::SetDrawingCalls({});
    }
    // Undone in the reverse order: the fakes and the drag go while the palette still lives, and
    // the palette goes before the base fixture takes down what it stands on.
    void TearDown() override
    {
        pipe::SetDrawingCalls({});
        drag.RemoveAll(0);
        pipe::ResetPipePalette();
        PipePaletteTest::TearDown();
    }
    // Valid only from the palette's showing in SetUp to its reset in TearDown.
    CPipeView& View() { return *pipe::LivePipePalette(); }
    // The drag started at point, picking the parts given there.
    int Start(const host::Point3d& point, const host::ObjectIdList& picks = {})
    {
        // The callback is registered and the drag data is pointed back at its drag before anything
        // is drawn, since the start function receives the data alone and not the drag.
        PipeComn_RegisterDragCallback();
        drag.Data().drag = &drag;
        (void)drag.Append(new host::Line(host::Point3d{}, host::Point3d{}), L"RT x", 1);
        drag.Data().point = point;
        drag.Data().locate.ids = picks;
        // The pick points run parallel to the ids, one for each, all at the start point. With no
        // picks both lists are empty, which is a start in free space.
        drag.Data().locate.points.assign(picks.size(), point);
        const int answer = PipeComn_DragStart(&drag.Data(), &parts, &View(), 1);
        // The picks belong to the start alone. Left in place, they would be seen again by the next
        // Move or Accept as parts under the cursor at the segment's end.
        drag.Data().locate = {};
        return answer;
    }
    // The cursor's step: the last argument 0 asks for the preview at the point, where Accept
    // passes 1 to commit it. The drag's point has to be set first, because the callback takes it
    // from the data.
    int Move(const host::Point3d& point)
    {
        drag.Data().point = point;
        return PipeComn_DragSegment(&drag.Data(), &parts, &View(), 0);
    }
    // Commits the segment to the point. The answer is 0 while the route goes on and 1 when it has
    // ended, and the parts list is updated in place.
    int Accept(const host::Point3d& point)
    {
        drag.Data().point = point;
        return PipeComn_DragSegment(&drag.Data(), &parts, &View(), 1);
    }
    // Scans model space for entities that carry KX_LINK data and are of parts type 1, in the order
    // the space lists them. Tests compare this list with others element by element and take its
    // front as the first piece drawn, so the order is part of the result. It also finds pieces of
    // earlier cases, unless those are erased first.
    host::ObjectIdList Pieces()
    {
        host::ObjectIdList pieces;
        auto space = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (hostutil::HasXData(id, L"KX_LINK") && PipeComn_PgetPartsType(id) == 1)
                pieces.push_back(id);
        return pieces;
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* name)
    {
        return pipe::PartAttribute(id, name);
    }
    // Passes true to the open so that an erased object can still be asked about its state. An id
    // that does not open at all counts as erased too.
    static bool Erased(host::ObjectId id)
    {
        auto object = host::OpenForRead<host::DbObject>(id, true);
        return !object || object->IsErased();
    }

    CDrag drag;
    // The route's parts in drawing order, handed by reference to the start and segment calls. The
    // last entry is the part the next segment goes on from.
    host::ObjectIdList parts;
};

TEST_F(PipeRouteStepsTest, TheFinishKeywordEndsTheRouteAtTheNextAcceptedPoint)
{
    for (const bool finish : {false, true}) {
        SCOPED_TRACE(finish ? "finish asked" : "no finish");
        drag.RemoveAll(0);
        parts.clear();
        // Lowered before the start, so that the request comes into play at the accepted point and
        // not at the start.
        View().m_bFinishRequested = false;
        ASSERT_EQ(Start({0, 0, 0}), 0);
        View().m_bFinishRequested = finish;
        // Both values are put where the accepted point must not leave them: the base at the origin
        // and the snap at -1. The 6000,0,0 and the 0 checked below can then come only from the
        // accept.
        View().m_sectionBasePoint = {};
        View().m_nCornerSnap = -1;
        EXPECT_EQ(Accept({6000, 0, 0}), finish ? 1 : 0);
        EXPECT_EQ(parts.size(), 1u) << "the segment is committed either way";
        if (!finish) {
            // The next segment begins at the point: the section base point with it, and a
            // corner snap waiting for it is off.
            EXPECT_TRUE(View().m_sectionBasePoint.IsEqualTo({6000, 0, 0}));
            EXPECT_EQ(View().m_nCornerSnap, 0);
        }
    }
    // The palette's flags are put back to their resting values, since the request is still set
    // from the second round.
    View().m_bFinishRequested = false;
    View().m_nCornerSnap = 0;
}

TEST_F(PipeRouteStepsTest, AKeyedHeightOrSlopeAngleRejoinsACopyOfTheLastPiece)
{
    // One keyed entry and what the accepted point makes of it. Kind 2 is a height and kind 1 a
    // slope angle in degrees. The two expected heights differ on purpose: the keyed one goes to
    // the copy, while the palette keeps its own when a rejoin takes place.
    struct Case {
        const char* name;
        int kind;
        double value;
        int plusMinus;
        bool rejoin;                // a rejoin is registered
        int answer;                 // of the accepted point
        std::wstring copyHeight;    // S401 of the copy handed to the rejoin
        std::wstring paletteAfter;  // the palette's height after the point
    };
    // In plus/minus mode the keyed 3000 reaches the copy as -3000.00. Without a rejoin routine the
    // point is accepted in the usual way: the answer is 0, so the route goes on, and the palette
    // itself takes the 3000.
    const Case cases[] = {
        {"a height", 2, 3000.0, 0, true, 1, L"3000.00", L"2500"},
        {"a height in plus/minus mode", 2, 3000.0, 1, true, 1, L"-3000.00", L"2500"},
        // 4000 along at 45 degrees from the piece's 2500.
        {"a slope angle", 1, 45.0, 0, true, 1, L"6500.00", L"2500"},
        {"nothing to rejoin", 2, 3000.0, 0, false, 0, L"", L"3000"},
    };
    // The mode lives in the add-in's settings, outside the fixture, so its value is remembered and
    // put back in each round.
    const int savedPlusMinus = AddInSettings().plusMinusMode;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag.RemoveAll(0);
        parts.clear();
        g_acceptSeen = {};
        View().m_strHeight = L"2500";
        pipe::RouteDrawingCalls calls;
        // In the last case the table stays empty, which is how the code under test learns that
        // there is nothing to rejoin with.
        if (c.rejoin)
            calls.rejoinPair = [](host::ObjectId& first, host::ObjectId& second,
                                  host::ObjectIdList& made) {
                ++g_acceptSeen.count;
                g_acceptSeen.first = first;
                g_acceptSeen.copyHeight = pipe::PartAttribute(second, L"S401");
                // The fake claims success and names the existing piece as the one part made, so
                // the route is left with a valid id without any new drawing.
                made = {first};
                return true;
            };
        pipe::SetDrawingCalls(calls);
        ASSERT_EQ(Start({0, 0, 0}), 0);
        // A first leg of 6000 at the palette's 2500 gives the keyed entry a last piece to work on.
        // Its id is noted before the second accept, which may change the parts list.
        ASSERT_EQ(Accept({6000, 0, 0}), 0);
        ASSERT_EQ(parts.size(), 1u);
        const host::ObjectId piece = parts.back();
        // The mode and the keyed value are set after the first leg, so that they act on the second
        // accept alone.
        AddInSettings().plusMinusMode = c.plusMinus;
        View().m_nKeyedKind = c.kind;
        View().m_dKeyedValue = c.value;
        EXPECT_EQ(Accept({6000, 4000, 0}), c.answer);
        // Restored straight after the call and before the checks, so a failing check cannot carry
        // the mode into later tests.
        AddInSettings().plusMinusMode = savedPlusMinus;
        EXPECT_EQ(View().m_nKeyedKind, 0) << "the keyed value is taken once";
        EXPECT_EQ(View().m_strHeight, c.paletteAfter);
        if (c.rejoin) {
            EXPECT_EQ(g_acceptSeen.count, 1);
            // The first id handed over must be the original piece itself. The new height is on the
            // second, so the piece already drawn is not the one that carries the keyed value.
            EXPECT_EQ(g_acceptSeen.first, piece);
            EXPECT_EQ(g_acceptSeen.copyHeight, c.copyHeight);
        }
    }
}

TEST_F(PipeRouteStepsTest, ASlopeUnderWayFollowsThePalettesHeight)
{
    // The start height decides the case. Equal to the palette's 2500 it means the height was not
    // moved by hand, and 2000 means it was moved by 500. Direction 1 rises and 2 falls.
    struct Case {
        const char* name;
        std::wstring startHeight;
        int direction;
        std::wstring heightAfter;  // the palette's
        std::size_t pieces;
        std::wstring firstLength;  // S304 of the first piece after the point
    };
    const Case cases[] = {
        // Unmoved: the height goes up or down by the 3000 of the segment.
        {"rising", L"2500", 1, L"5500", 2u, L"6000"},
        {"falling", L"2500", 2, L"-500", 2u, L"6000"},
        // Moved by 500: the point lies 500 beyond the last piece, which takes the run.
        {"moved", L"2000", 1, L"2500", 1u, L"6500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag.RemoveAll(0);
        parts.clear();
        // Pieces() reads the whole model space, so the pieces of the case before would spoil both
        // the count and the choice of the first piece.
        for (const host::ObjectId piece : Pieces())
            (void)RuleComn_eraseAll(piece);
        View().m_strHeight = L"2500";
        ASSERT_EQ(Start({0, 0, 0}), 0);
        ASSERT_EQ(Accept({6000, 0, 0}), 0);
        // The slope is put under way by hand, after the first leg has been committed at 2500, so
        // that the leg itself is drawn level.
        PipeDrag().m_slopeSteps = 2;
        View().m_strStartHeight = c.startHeight;
        View().m_nSlopeDirection = c.direction;
        EXPECT_EQ(Accept({6000, 3000, 0}), 0);
        // Unmoved, the rise equals the 3000 run of the segment: 2500 + 3000 = 5500, or 2500 - 3000
        // = -500. A height below zero is kept and not cut off at 0. Moved, the palette's 2500
        // already is the height wanted and stays.
        EXPECT_EQ(View().m_strHeight, c.heightAfter);
        const host::ObjectIdList pieces = Pieces();
        ASSERT_EQ(pieces.size(), c.pieces);
        // In the moved case no second piece appears: the first is drawn on by the difference of
        // the heights, 6000 + (2500 - 2000) = 6500. In the other two it keeps its 6000 and the
        // second piece carries the slope.
        EXPECT_EQ(Attr(pieces.front(), L"S304"), c.firstLength);
    }
}

TEST_F(PipeRouteStepsTest, TheSlopeDirectionTurnsWithThePalettesHeight)
{
    struct Case {
        int direction;
        const wchar_t* height;
        int after;
    };
    // The slope began at 2000.
    const Case cases[] = {{1, L"1500", 2}, {2, L"2500", 1}, {1, L"2500", 1}, {2, L"2000", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.height));
        drag.RemoveAll(0);
        parts.clear();
        View().m_strHeight = L"2000";
        ASSERT_EQ(Start({0, 0, 0}), 0);
        ASSERT_EQ(Accept({6000, 0, 0}), 0);
        // The palette and the drag state begin with the same direction, so both checks below show
        // a change made by the move itself.
        PipeDrag().m_slopeDir = c.direction;
        View().m_nSlopeDirection = c.direction;
        View().m_strStartHeight = L"2000";
        // Set last, after the start and the first leg, because it is the difference between this
        // height and the start height that the move has to notice.
        View().m_strHeight = c.height;
        EXPECT_EQ(Move({6000, 3000, 0}), 0);
        EXPECT_EQ(View().m_nSlopeDirection, c.after);
        EXPECT_EQ(PipeDrag().m_slopeDir, c.after) << "the preview was rebuilt for it";
    }
}

TEST_F(PipeRouteStepsTest, AStartOnAPieceSlopedOtherThanByOneLocksTheHeights)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    struct Case {
        const wchar_t* slope;
        int state;
    };
    // A slope of 0 is level and gives state 0, and so does a slope of exactly 1. The 0.01 stands
    // for the slopes between, which give 2.
    const Case cases[] = {{L"0.01", 2}, {L"1", 0}, {L"0", 0}};
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.slope));
        drag.RemoveAll(0);
        parts.clear();
        // A value that no case expects, so a start that failed to write the state would show.
        View().m_nSlopePieceState = 7;
        // The row moves up by 2000 for each case, since earlier pieces stay in the drawing. The
        // start at 2000,y is the middle of the piece, away from both of its ends.
        const host::ObjectId piece = builder.Pipe({0, y, 0}, {4000, y, 0}, L"1000", c.slope);
        ASSERT_EQ(Start({2000, y, 0}, {piece}), 0);
        EXPECT_EQ(View().m_nSlopePieceState, c.state);
        y += 2000.0;
    }
}

TEST_F(PipeRouteStepsTest, ALoneHeaderPartTurnsToTheRoutesHeight)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    struct Case {
        const wchar_t* height;  // the header's S401; the route is drawn at 2000
        const wchar_t* item5;
        int rebuilds;
    };
    // A header above the route turns to 03 and one below it to 04. The 2000.5 differs from 2000 by
    // half a unit, which counts as the same height: the part keeps its 01 and is not rebuilt.
    const Case cases[] = {{L"3000", L"03", 1}, {L"1000", L"04", 1}, {L"2000.5", L"01", 0}};
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.height));
        drag.RemoveAll(0);
        parts.clear();
        g_acceptSeen = {};
        pipe::RouteDrawingCalls calls;
        // Answers 0 and changes nothing in the drawing. The field checked below is therefore
        // written by the accept steps and not by the rebuild.
        calls.rebuildReducingElbow = [](host::ObjectId part, const std::wstring& sizes) {
            ++g_acceptSeen.count;
            g_acceptSeen.first = part;
            g_acceptSeen.sizes = sizes;
            return 0;
        };
        pipe::SetDrawingCalls(calls);
        View().m_strHeight = L"2000";
        const host::ObjectId header = builder.Header(
            {0, y, 0}, {{0, y, 0}}, {{L"S401", c.height}, {L"SSP1", L"50x40"}});
        ASSERT_EQ(Start({0, y, 0}, {header}), 0);
        // The header must be the route's one part at this moment, for the turning applies to a
        // lone header.
        ASSERT_EQ(parts, host::ObjectIdList{header});
        (void)Move({3000, y, 0});
        (void)Accept({3000, y, 0});
        host::StringList link;
        ASSERT_EQ(hostutil::ReadXDataStrings(header, L"KX_LINK", link), hostutil::XDataRead::Found);
        // The link record is one string with its fields parted by bars. Index 5, counted from 0,
        // is the field that changes; the size is checked first so that a short record fails
        // cleanly instead of reading past the end.
        const host::StringList fields = host::Split(link.front(), L"|");
        ASSERT_GT(fields.size(), 5u);
        EXPECT_EQ(fields[5], c.item5);
        // Rewriting one field must put the record together again with its closing bar.
        EXPECT_TRUE(link.front().ends_with(L"|"));
        EXPECT_EQ(g_acceptSeen.count, c.rebuilds);
        if (c.rebuilds != 0) {
            EXPECT_EQ(g_acceptSeen.first, header);
            // The sizes handed to the rebuild are the text of the header's SSP1 attribute.
            EXPECT_EQ(g_acceptSeen.sizes, L"50x40");
        }
        y += 2000.0;
    }
}

TEST_F(PipeRouteStepsTest, TheLevelChangeStatesAfterACommit)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    // Calls FinishLevelChange directly on a route built by hand, without a drag before it. State 1
    // moves on to 2, while states 2 and 3 fall back to 0 when their step cannot be done, so that a
    // level change is not left half under way.
    struct Case {
        const char* name;
        int state;
        bool twoPieces;
        int after;
        std::size_t added;  // route parts the completed slope adds: the new piece and the last
    };
    const Case cases[] = {
        {"one step on", 1, true, 2, 0},
        // The piece that would complete the slope runs from the far end of the piece before
        // back onto that end: nothing is built and the route stays as it was.
        {"the slope not completed", 2, true, 0, 0},
        {"no two pieces", 2, false, 0, 0},
        {"no 45-degree change", 3, true, 0, 0},
    };
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId before = builder.Pipe({0, y, 0}, {3000, y, 0}, L"2500");
        const host::ObjectId last = builder.Pipe({3000, y, 0}, {6000, y, 0}, L"2750");
        y += 5000.0;
        // With the table empty there is no routine for the 45-degree change, which is what makes
        // state 3 end at 0 in the last case.
        pipe::SetDrawingCalls({});
        View().m_nLevelChange = c.state;
        // Start normally links the data to its drag. No drag is started here, so the test does it.
        drag.Data().drag = &drag;
        host::ObjectIdList route =
            c.twoPieces ? host::ObjectIdList{before, last} : host::ObjectIdList{last};
        const std::size_t count = route.size();
        pipe::FinishLevelChange(&drag.Data(), route, &View(), 2750.0);
        EXPECT_EQ(View().m_nLevelChange, c.after);
        // The size is asserted before the new part is looked up by index, since a shorter route
        // would make that lookup read past the end.
        ASSERT_EQ(route.size(), count + c.added);
        if (c.added != 0) {
            // The slope is completed by a piece modelled on the one before, at the new height.
            const host::ObjectId made = route[count];
            EXPECT_NE(made, before);
            EXPECT_EQ(route.back(), last);
            EXPECT_EQ(Attr(made, L"S401"), L"2750.00");
            EXPECT_EQ(Attr(made, L"S120"), Attr(before, L"S120"));
            EXPECT_EQ(Attr(made, L"$P40"), Attr(before, L"$P40"));
        }
    }
    View().m_nLevelChange = 0;
}

// A tee's 90-degree level change is turned into the 45-degree offset only on a last part that
// stands in a pipe route run; a last part that is no route part keeps its tee and the state ends.
TEST_F(PipeRouteStepsTest, TheTeesLevelChangeIsTurnedOnlyOnAPartOfARouteRun)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    pipe::RouteDrawingCalls calls;
    // Reports success and hands back the last part as the one made. Since no new id comes out of
    // it, the route can be compared with the original pair after the call in both cases.
    calls.makeLevelChange45 = [](host::ObjectId last, double, host::ObjectId& made) {
        ++g_acceptSeen.count;
        g_acceptSeen.first = last;
        made = last;
        return 0;
    };
    // The state begins at 3 in both rows. Turned, it becomes 2, so the offset still has a step to
    // come; not turned, it becomes 0 and the level change is over.
    struct Case {
        const char* name;
        bool routePart;
        int turned;
        int after;
    };
    const Case cases[] = {
        {"a grouped run", true, 1, 2},
        {"a block that is no route part", false, 0, 0},
    };
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId before = builder.Pipe({0, y, 0}, {3000, y, 0}, L"2500");
        const host::ObjectId last =
            c.routePart ? builder.Pipe({3000, y, 0}, {6000, y, 0}, L"2500")
                        : builder.NamedBlock(L"LOOSE" + std::to_wstring(y), {6000, y, 0});
        // Grouping the two pipes is what makes the last one part of a run. The loose block is left
        // ungrouped on purpose.
        if (c.routePart)
            (void)builder.Group(L"*", {before, last});
        pipe::SetDrawingCalls(calls);
        g_acceptSeen = {};
        View().m_nLevelChange = 3;
        drag.Data().drag = &drag;
        drag.Data().point = {6000, y, 0};
        host::ObjectIdList route{before, last};
        pipe::FinishLevelChange(&drag.Data(), route, &View(), 2750.0);
        EXPECT_EQ(g_acceptSeen.count, c.turned);
        EXPECT_EQ(View().m_nLevelChange, c.after);
        if (c.turned != 0) {
            EXPECT_EQ(g_acceptSeen.first, last);
        }
        // The route keeps its parts and their order whether or not the change was turned.
        EXPECT_EQ(route, (host::ObjectIdList{before, last}));
        y += 5000.0;
    }
    pipe::SetDrawingCalls({});
    View().m_nLevelChange = 0;
}

TEST_F(PipeRouteStepsTest, TheDiagonalAssistFromEquipmentTakesTheRouteOver)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    double y = 0.0;
    for (const bool takeOver : {true, false}) {
        SCOPED_TRACE(takeOver ? "taken over" : "not applied");
        drag.RemoveAll(0);
        parts.clear();
        g_acceptSeen = {};
        g_acceptSeen.takeOver = takeOver;
        View().m_nConnectionKind = 0;
        pipe::RouteDrawingCalls calls;
        // Plays both outcomes. An answer of -1 means that the assist does not apply, and the
        // normal segment must then be drawn. An answer of 0, with the palette's connection kind
        // set to 2, means that it has drawn the route itself.
        calls.autoRouteDiagonal = [](CPipeView& palette, host::ObjectId start,
                                     const host::Point3d&, const host::Point3d&, host::Line&) {
            ++g_acceptSeen.count;
            g_acceptSeen.first = start;
            if (!g_acceptSeen.takeOver)
                return -1;
            palette.m_nConnectionKind = 2;
            return 0;
        };
        pipe::SetDrawingCalls(calls);
        const host::ObjectId unit =
            builder.Fitting(L"KK-001", {0, y, 0}, {{0, y, 0}}, L"01", {{L"S401", L"1000"}});
        ASSERT_EQ(Start({0, y, 0}, {unit}), 0);
        // Counted after the start and before the accept, so that the difference is what this one
        // accepted point drew. Pieces left by the first case are in both counts.
        const std::size_t before = Pieces().size();
        ASSERT_EQ(parts, host::ObjectIdList{unit});
        // The start must have noted the unit as the part the route leaves from, since that is the
        // id the assist is given.
        ASSERT_EQ(PipeDrag().m_startPartID, unit);
        // The point lies 3000 along and 2000 across, so the segment is oblique and not along an
        // axis. The answer is 0 in both cases: a takeover does not end the route.
        EXPECT_EQ(Accept({3000, y + 2000, 0}), 0);
        EXPECT_EQ(g_acceptSeen.count, 1);
        EXPECT_EQ(g_acceptSeen.first, unit);
        // Taken over, the accept adds no piece of its own; drawing one as well would double the
        // route. Not applied, it adds exactly one.
        EXPECT_EQ(Pieces().size(), before + (takeOver ? 0u : 1u));
        y += 10000.0;
    }
    View().m_nConnectionKind = 0;
}

TEST_F(PipeRouteStepsTest, TheDrawnPiecesFollowTheRouteAndAMergeEndsTheRouteStart)
{
    struct Case {
        const char* name;
        std::vector<host::Point3d> points;
        int routeStartAfter;
    };
    // In the first row 3000 and 6000 lie in one line, so the second accept lengthens the first
    // piece and clears the route start; the bend after it does not set it again. In the second row
    // there is nothing to merge and the 1 stays.
    const Case cases[] = {
        {"a run in line merges", {{3000, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}}, 0},
        {"a bend only", {{3000, 0, 0}, {3000, 3000, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag.RemoveAll(0);
        parts.clear();
        for (const host::ObjectId piece : Pieces())
            (void)RuleComn_eraseAll(piece);
        // The palette's list would otherwise still name the pieces erased just above.
        View().m_drawnPieces.clear();
        ASSERT_EQ(Start({0, 0, 0}), 0);
        // Set after the start, so that what the check finds is the work of the accepted points.
        View().m_nRouteStart = 1;
        for (const host::Point3d& point : c.points)
            ASSERT_EQ(Accept(point), 0);
        // Three records of the same route must agree, in order: the palette's list, the drawing
        // and the parts. An id left over from a merge, or a piece listed twice, would break one of
        // the two comparisons.
        EXPECT_EQ(View().m_drawnPieces, Pieces());
        EXPECT_EQ(View().m_drawnPieces, parts);
        EXPECT_EQ(View().m_nRouteStart, c.routeStartAfter);
    }
}

TEST_F(PipeRouteStepsTest, ALoneRiserSymbolTakesTheRoutesHeightAndTheWayOfTheNextPart)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    View().m_strHeight = L"2500";
    View().m_nHeightLock = 2;  // the centre: no offset of the reference
    struct Case {
        const char* name;
        std::wstring riserHeight;  // S401 of the lone riser symbol placed
        bool route3D;
        std::wstring next;  // the new part's name
        std::wstring height;  // the riser's S401 after
        std::wstring run;     // its S304 after
        bool partner;         // a riser tee's copy made
    };
    // Without a height the riser takes the route's, written as 2500.00, and a sign for its way:
    // minus before a part going up in its name's ending U, except for the riser tee. A riser with
    // a known height keeps its text. In 3D its run becomes the difference, 2500 - 1000 = 1500.00;
    // otherwise the run stays 0.
    const Case cases[] = {
        {"a drop after it", L"", false, L"RBSLU-01", L"2500.00", L"-", false},
        {"a rise after it", L"", false, L"RBSLD-01", L"2500.00", L"+", false},
        {"a riser tee after it", L"", false, L"RBSTU-01", L"2500.00", L"+", true},
        {"its height known, in 3D", L"1000", true, L"RBSLD-01", L"1000", L"1500.00", false},
        {"its height known", L"1000", false, L"RBSLD-01", L"1000", L"0", false},
    };
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View().m_bRoute3D = c.route3D;
        const host::ObjectId riser = builder.Fitting(L"RBSU-001", {0, y, 0}, {{0, y, 0}}, L"01",
                                                     {{L"S401", c.riserHeight}, {L"S304", L"0"}});
        const host::ObjectId next =
            builder.Fitting(c.next, {0, y, 0}, {{0, y, 0}, {500, y, 0}}, L"01", {});
        host::ObjectId partner;
        CommittedPart part;
        part.id = next;
        // The new part's record points at the same id that is passed to the call as its last
        // argument, so both ways of reporting a partner end in this one variable. It stays null
        // unless a copy is made.
        part.partner = &partner;
        pipe::LevelChangeHeights heights{L"2500", 0.0, L""};
        const int kind = PipeComn_GetPartKind(next);
        // Guards the table: a name that was not classed as a level change would make the call
        // below test nothing.
        ASSERT_TRUE(pipe::IsLevelChangeKind(kind)) << kind;
        pipe::ApplyLevelChangeHeights(part, kind, {riser}, View(), heights, &partner);
        EXPECT_EQ(Attr(riser, L"S401"), c.height);
        EXPECT_EQ(Attr(riser, L"S304"), c.run);
        EXPECT_EQ(!partner.IsNull(), c.partner);
        if (!partner.IsNull()) {
            // The pair goes both ways at one height: the riser keeps the plus and its copy has the
            // minus.
            EXPECT_EQ(Attr(partner, L"S304"), L"-");
            EXPECT_EQ(Attr(partner, L"S401"), c.height);
        }
        y += 2000.0;
    }
    // Both are palette settings the test changed, the route mode and the height lock, and both go
    // back to 0.
    View().m_bRoute3D = false;
    View().m_nHeightLock = 0;
}

TEST_F(PipeRouteStepsTest, ASlopePartGoesOnAtTheHeightOfThePartItFollows)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    // Three different heights are in play, 2500 on the palette, 2000 on the part before the last
    // and 1800 on the last, so the result tells which one was used.
    View().m_strHeight = L"2500";
    const host::ObjectId before = builder.Pipe({0, 0, 0}, {3000, 0, 0}, L"2000");
    const host::ObjectId last = builder.Pipe({3000, 0, 0}, {6000, 0, 0}, L"1800");
    const host::ObjectId slope =
        builder.Fitting(L"RBSLU-01", {6000, 0, 0}, {{6000, 0, 0}, {6500, 0, 0}}, L"01", {});
    CommittedPart part;
    part.id = slope;
    // The height begins as the palette's and is passed by reference: the call puts the height the
    // route goes on at in its place.
    pipe::LevelChangeHeights heights{L"2500", 0.0, L""};
    pipe::ApplyLevelChangeHeights(part, PipeComn_GetPartKind(slope), {before, last}, View(),
                                  heights, nullptr);
    EXPECT_EQ(heights.height, L"1800");
    EXPECT_EQ(Attr(last, L"S401"), L"1800") << "the part before is left alone";
    // A port height the commit found wins.
    part.heightText = L"2222";
    // Set up again, because the first call has left 1800 in it. The port height stands both in the
    // part and in the heights, as the case needs it known before the call.
    heights = {L"2222", 0.0, L""};
    pipe::ApplyLevelChangeHeights(part, PipeComn_GetPartKind(slope), {before, last}, View(),
                                  heights, nullptr);
    EXPECT_EQ(heights.height, L"2222");
}

TEST_F(PipeRouteStepsTest, ASymbolASectionRouteStartsFromIsNamedAsAnElbowSymbol)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    struct Case {
        const wchar_t* name;
        const wchar_t* after;
    };
    // The number after the dash is kept, so RBSL-007 becomes RBL9-007. A name without such a
    // number gets 99 in its place.
    const Case cases[] = {{L"RBSL-007", L"RBL9-007"}, {L"RB9X", L"RBL9-99"}};
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        const host::ObjectId symbol = builder.Fitting(c.name, {0, y, 0}, {{0, y, 0}}, L"01");
        ASSERT_TRUE(PipeComn_TurnIntoElbowSymbol(symbol));
        EXPECT_EQ(pipe::PartNameOfId(symbol), c.after);
        // The kind is read back from the renamed part, which shows that the new name is one the
        // part classification knows.
        EXPECT_EQ(PipeComn_GetPartKind(symbol), 2) << "an elbow symbol";
        y += 1000.0;
    }
}

TEST_F(PipeRouteStepsTest, AJoinToAPickedPieceMeetsItOnTheSegmentOrAtTheCornerOfTheTwoPieces)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    struct Case {
        int cornerSnap;
        host::Point3d join;
    };
    // The route's piece runs along y = 0 to 3000,0; the picked piece along x = 5000. The segment
    // towards the pick at 5000,1000 meets it there; the two pieces' lines meet at 5000,0.
    const Case cases[] = {{0, {5000, 1000, 0}}, {1, {5000, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cornerSnap);
        drag.RemoveAll(0);
        parts.clear();
        // Set before the route is begun, so the second case also needs the value to outlast the
        // first accepted point.
        View().m_nCornerSnap = c.cornerSnap;
        const host::ObjectId crossing = builder.Pipe({5000, -2000, 0}, {5000, 2000, 0}, L"2500");
        ASSERT_EQ(Start({0, 0, 0}), 0);
        ASSERT_EQ(Accept({3000, 0, 0}), 0);
        // The pick is placed by hand for the move, since Start has cleared its own. Id and point
        // must be set together, as the two lists are read in parallel.
        drag.Data().locate.ids = {crossing};
        drag.Data().locate.points = {host::Point3d(5000, 1000, 0)};
        // Cleared just before the move, so that a value other than 0 can come only from it. The
        // move itself answers 0 even when it finds a join; the end is reported through this flag
        // and its point.
        drag.Data().terminate = 0;
        EXPECT_EQ(Move({5000, 1000, 0}), 0);
        EXPECT_NE(drag.Data().terminate, 0) << "the drag ends at the join";
        EXPECT_TRUE(drag.Data().terminatePoint.IsEqualTo(c.join))
            << drag.Data().terminatePoint.x << "," << drag.Data().terminatePoint.y;
        // The crossing is erased next, and a pick still naming it would reach the second case,
        // which builds its own crossing at the same place.
        drag.Data().locate = {};
        (void)RuleComn_eraseAll(crossing);
    }
    View().m_nCornerSnap = 0;
}

TEST_F(PipeRouteStepsTest, InALinkedSectionTheRouteTakesThePickedPartsHeightLocked)
{
    host::DocumentManager& documents = host::DocumentManager::Get();
    auto plan = documents.New();
    ASSERT_TRUE(plan);
    // The route is drawn in doc, so doc has to be the current document again once the plan has
    // been made.
    ASSERT_EQ(documents.SetCurrent(*doc), host::Status::Ok);
    SecPlanRecord record;
    record.plan = *plan;
    record.AppendSection(SecSection{L"A", doc, 1000.0, {}, {}});
    // The registration is static to CSecCtrl and outlives the fixture. It is removed at the end of
    // the test, or later tests would still find themselves in a section.
    CSecCtrl::RegisterPlan(record);
    ASSERT_TRUE(PipeComn_InLinkedSection());
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    View().m_strHeight = L"2500";
    const host::ObjectId piece = builder.PieceWith({0, 0, 0}, {4000, 0, 0}, L"RT-001",
                                                   {{L"S401", L"1830.4"}, {L"$P04", L"30.2"}});
    EXPECT_EQ(Start({2000, 0, 0}, {piece}), 0);
    // 1830.4 less 30.2, rounded to the whole height the section keeps.
    EXPECT_EQ(PipeDrag().m_height, 1800.0);
    // Compared as a number, so that the way the palette writes the height does not matter here.
    EXPECT_EQ(host::WtoI(View().m_strHeight), 1800) << host::ToUtf8(View().m_strHeight);
    EXPECT_FALSE(Control(pipe_ids::kHeightList).IsEnabled()) << "the height is locked";
    (void)CSecCtrl::RemoveDocument(*plan);
    // Confirms that removing the plan really undoes the link, which the tests after this one rely
    // on.
    EXPECT_FALSE(PipeComn_InLinkedSection());
}

TEST_F(PipeRouteStepsTest, ASectionRouteStartsOnlyWhereThePlanRunsSquareToTheSection)
{
    host::DocumentManager& documents = host::DocumentManager::Get();
    auto plan = documents.New();
    ASSERT_TRUE(plan);
    ASSERT_EQ(documents.SetCurrent(*doc), host::Status::Ok);
    SecPlanRecord record;
    record.plan = *plan;
    record.AppendSection(SecSection{L"A", doc, 1000.0, {}, {}});
    CSecCtrl::RegisterPlan(record);
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    View().m_strHeight = L"2500";
    struct Case {
        const char* name;
        host::Point3d planEnd;  // of the plan piece from the origin
        host::Point3d sectionEnd;  // of the section piece from 0,y
        int answer;
        const wchar_t* box;  // the error box shown; none when null
    };
    // The second plan end is 1732 across on 3000 along, about 30 degrees (1732 / 3000 = 0.577),
    // while the section piece is square. The third row turns it round, with a square plan and a
    // section piece at 45 degrees. The two refusals show different boxes, so the text tells which
    // check stopped the start.
    const Case cases[] = {
        {"square in plan and section", {0, 3000, 0}, {3000, 0, 0}, 0, nullptr},
        {"oblique in plan", {3000, 1732, 0}, {3000, 0, 0}, 1,
         L"断面からは作図することはできません。《経路、立管》"},
        {"oblique in the section", {0, 3000, 0}, {3000, 3000, 0}, 1,
         L"断面からは作図することはできません。《チーズ》"},
    };
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag.RemoveAll(0);
        parts.clear();
        // Message boxes pile up over the cases, so the first case's demand for none, and the last
        // box read in the others, need an empty transcript.
        host::Transcript::Get().Clear();
        const host::Point3d end(c.sectionEnd.x, c.sectionEnd.y + y, 0);
        const host::ObjectId piece = builder.Pipe({0, y, 0}, end, L"2500");
        {
            // The plan is not the current document, so it is locked for as long as its database is
            // written to, and unlocked before the start is tried.
            ASSERT_EQ(documents.Lock(**plan), host::Status::Ok);
            pipe::testing::PipeRouteBuilder planBuilder((*plan)->GetDatabase());
            const host::ObjectId planPiece = planBuilder.Pipe({0, 0, 0}, c.planEnd, L"2500");
            // The link is what lets the start find the plan piece from the section piece. Earlier
            // plan pieces from the same origin stay in the plan, each linked to its own section
            // piece.
            EXPECT_TRUE(pipe::testing::LinkPlanAndSection(planPiece, piece));
            ASSERT_EQ(documents.Unlock(**plan), host::Status::Ok);
        }
        // The section piece begins at x = 0, so half its end is the middle in x. In y both ends
        // count: for the last case 10000 and 13000 give 11500.
        const host::Point3d middle((end.x) / 2.0, (y + end.y) / 2.0, 0);
        EXPECT_EQ(Start(middle, {piece}), c.answer);
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        if (c.box == nullptr) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_FALSE(boxes.empty());
            EXPECT_EQ(boxes.back().text, c.box);
        }
        y += 5000.0;
    }
    (void)CSecCtrl::RemoveDocument(*plan);
}

TEST_F(PipeRouteStepsTest, ACommittedReducerHasItsSecondPortHeightWritten)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    pipe::RouteDrawingCalls calls;
    calls.setReducerP42 = [](host::ObjectId reducer) {
        ++g_acceptSeen.count;
        g_acceptSeen.first = reducer;
    };
    pipe::SetDrawingCalls(calls);
    const host::ObjectId reducer =
        builder.Reducer({0, 0, 0}, {{-50, 0, 0}, {50, 0, 0}}, {{L"S401", L"2500"}});
    const host::ObjectId piece = builder.Pipe({50, 0, 0}, {3000, 0, 0}, L"2500");
    // The pipe goes first and the reducer second, each with an empty placed list. A count of 1
    // with the reducer's id then shows that the pipe did not trigger the call and that the reducer
    // did so once.
    for (const host::ObjectId id : {piece, reducer}) {
        CommittedPart part;
        part.id = id;
        host::ObjectIdList placed;
        PipeComn_WritePartRecords(part, placed, &View());
    }
    EXPECT_EQ(g_acceptSeen.count, 1) << "the reducer only";
    EXPECT_EQ(g_acceptSeen.first, reducer);
}

TEST_F(PipeRouteStepsTest, ARiserSymbolInASectionTakesItsSlopeOrientationFromThePlanPiece)
{
    host::DocumentManager& documents = host::DocumentManager::Get();
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    View().m_strHeight = L"2500";
    struct Case {
        const wchar_t* code;   // the section direction ("A" ↑, "B" ←)
        const wchar_t* arrow;
        host::Point3d planEnd;  // of the lone plan piece from the origin
        int slope;
        host::Point3d base;
    };
    // The plan piece's free end the link gives is its far end (0,3000 or 3000,0). Facing "A" a
    // piece running up is taken from its top: the symbol is nearer the first point (2) and
    // that is the base. Facing "B" a piece running right keeps its ends: the far end is the
    // nearer, so the orientation is the reverse (1).
    const Case cases[] = {
        {L"B", L"←", {3000, 0, 0}, 1, {3000, 0, 0}},
        {L"A", L"↑", {0, 3000, 0}, 2, {0, 3000, 0}},
    };
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        // A plan of its own for each case.
        auto plan = documents.New();
        ASSERT_TRUE(plan);
        ASSERT_EQ(documents.SetCurrent(*doc), host::Status::Ok);
        SecPlanRecord record;
        record.plan = *plan;
        record.AppendSection(SecSection{L"A", doc, 1000.0, {}, {}});
        CSecCtrl::RegisterPlan(record);
        drag.RemoveAll(0);
        parts.clear();
        View().m_nSectionSlope = 0;
        // The view direction is set through the palette's own list, chosen by its arrow text. The
        // code letter in the table serves the trace only.
        const host::WindowHandle directions = Control(pipe_ids::kSectionDirectionList);
        duct::controls::Select(directions, duct::controls::FindExact(directions, c.arrow));
        // Makes sure that the arrow was found in the list. Otherwise the case would run with
        // whatever direction was selected before.
        ASSERT_EQ(duct::controls::SelectedText(directions), c.arrow);
        const host::ObjectId riser =
            builder.Fitting(L"RBSU-001", {0, y, 0}, {{0, y, 0}}, L"01", {{L"S401", L"2500"}});
        {
            ASSERT_EQ(documents.Lock(**plan), host::Status::Ok);
            pipe::testing::PipeRouteBuilder planBuilder((*plan)->GetDatabase());
            const host::ObjectId planPiece = planBuilder.Pipe({0, 0, 0}, c.planEnd, L"2500");
            // The link joins a riser symbol in the section to a pipe in the plan, two different
            // kinds of part, and the base point checked below is in the plan's coordinates.
            EXPECT_TRUE(pipe::testing::LinkPlanAndSection(planPiece, riser));
            ASSERT_EQ(documents.Unlock(**plan), host::Status::Ok);
        }
        (void)Start({0, y, 0}, {riser});
        EXPECT_EQ(View().m_nSectionSlope, c.slope);
        EXPECT_TRUE(View().m_sectionBasePoint.IsEqualTo(c.base))
            << View().m_sectionBasePoint.x << "," << View().m_sectionBasePoint.y;
        // Read back from CSecCtrl and not from the local record, for it is the registered plan
        // that must remember the base as its last point, next to the palette's copy.
        SecPlanRecord live;
        ASSERT_EQ(CSecCtrl::FindPlanOfDocument(&live, *plan), CSecCtrl::kPlanWithSectionsRole);
        EXPECT_TRUE(live.lastPoint.IsEqualTo(c.base));
        (void)CSecCtrl::RemoveDocument(*plan);
        y += 5000.0;
    }
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The route drawn from the origin to 3000,0, then the cursor over the picked part at point: the
// drag's end point when it ends there (none when it goes on).
class PipeRouteJoinTest : public PipeRouteStepsTest {
protected:
    // Draws the first piece, puts the pick under the cursor and makes one move. It uses EXPECT and
    // not ASSERT, since a function that returns a value cannot contain the latter; a failure in it
    // is recorded and the test goes on.
    std::optional<host::Point3d> PickAfterFirstPiece(host::ObjectId picked,
                                                     const host::Point3d& point)
    {
        EXPECT_EQ(Start({0, 0, 0}), 0);
        EXPECT_EQ(Accept({3000, 0, 0}), 0);
        drag.Data().locate.ids = {picked};
        drag.Data().locate.points = {point};
        // A join found in an earlier case leaves this set, and the drag would then seem to end at
        // every pick.
        drag.Data().terminate = 0;
        EXPECT_EQ(Move(point), 0);
        drag.Data().locate = {};
        // No flag means that the drag goes on. The end point is not read then, as it could be one
        // left by an earlier pick.
        if (drag.Data().terminate == 0)
            return std::nullopt;
        return drag.Data().terminatePoint;
    }
    static int RouteGroupCount(host::ObjectId part)
    {
        int count = 0;
        host::ObjectIdList groups;
        host::StringList names;
        std::vector<int> kinds;
        (void)RootComn_GetRootGroups5(part, count, groups, names, kinds, 0, 0);
        return static_cast<int>(groups.size());
    }
    // Gives a null id for a part without a group, so two ungrouped parts compare equal; a test for
    // a shared group should rule out null first.
    static host::ObjectId GroupOf(host::ObjectId part) { return RuleComn_getGroupID(part, 1); }
};

TEST_F(PipeRouteJoinTest, AnEquipmentRiserPortMakesThePartJoinAsEquipment)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    struct Case {
        const wchar_t* view;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        bool equipment;
    };
    // In view 01 the SPP1 text decides: its seventh field must be E. P there is no equipment, and
    // neither is an E in sixth place. Views 03 and 04 go by FGTP instead, which view 01 ignores.
    const Case cases[] = {
        {L"01", {{L"SPP1", L"P,,,,50,0,E"}}, true},
        {L"01", {{L"SPP1", L"P,,,,50,0,P"}}, false},
        {L"01", {{L"SPP1", L"P,,,,50,E"}}, false},  // six fields: no riser port
        {L"03", {{L"FGTP", L"1"}}, true},
        {L"04", {{L"SPP1", L"-"}, {L"FGTP", L"1"}}, true},
        {L"03", {}, false},
        {L"01", {{L"FGTP", L"1"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.view));
        pipe::testing::Attributes attributes(c.attributes.begin(),
                                                               c.attributes.end());
        const host::ObjectId part = builder.Fitting(L"RBF", {5000, 0, 0}, {{4900, 0, 0}}, c.view,
                                                    attributes);
        // The point asked about is 50 away from the part's one port at 4900, so the port is found
        // as the nearest and not by an exact hit.
        EXPECT_EQ(PipeComn_JoinsAsEquipment(part, {4950, 0, 0}), c.equipment);
    }
}

TEST_F(PipeRouteJoinTest, APickedRiserFittingOrEquipmentEndsTheDragAtItsPort)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    struct Case {
        const char* what;
        host::ObjectId part;
        host::Point3d pick;
        host::Point3d end;
    };
    const host::ObjectId riser =
        builder.Special({5000, 0, 0}, {{4950, 0, 0}, {5000, 0, 0}}, {{L"S401", L"2500"}});
    // An elbow with both ports free: the drag ends at the one nearer the segment's start
    // (8000,-50), though the pick lies nearer the other.
    const host::ObjectId elbow = builder.Elbow({8000, 0, 0}, {{8000, -50, 0}, {8050, 0, 0}},
                                               {{L"S401", L"2500"}});
    // The equipment's nearer port is so both from the pick and from the segment's start at 3000,0,
    // so this row does not tell the two rules apart. The elbow does: its pick is about 14 from
    // 8050,0 and 72 from 8000,-50, and still ends at the latter.
    const host::ObjectId equipment = builder.Fitting(
        L"KK-100", {5000, 3000, 0}, {{5000, 2900, 0}, {5100, 3000, 0}}, nullptr,
        {{L"S401", L"2500"}});
    const Case cases[] = {
        {"riser", riser, {4940, 10, 0}, {4950, 0, 0}},
        {"elbow", elbow, {8040, 10, 0}, {8000, -50, 0}},
        {"equipment", equipment, {5010, 2880, 0}, {5000, 2900, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drag.RemoveAll(0);
        parts.clear();
        const std::optional<host::Point3d> end = PickAfterFirstPiece(c.part, c.pick);
        ASSERT_TRUE(end.has_value());
        EXPECT_TRUE(end->IsEqualTo(c.end)) << end->x << "," << end->y;
        // The part is noted for the accept that follows, which is the step that takes it into the
        // route.
        EXPECT_EQ(PipeDrag().m_endPartID, c.part);
    }
}

TEST_F(PipeRouteJoinTest, APickedLevelChangeEndGivesItsHeightUnlessItEndsASlopeWithAFlange)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    struct Case {
        const wchar_t* view;
        // S401 must stay the first attribute of a row, because the expected height is read from
        // the front of this list.
        pipe::testing::Attributes attributes;
        bool taken;
    };
    const Case cases[] = {
        {L"01", {{L"S401", L"3200"}}, true},
        {L"03", {{L"S401", L"4100"}, {L"FGTP", L"1"}}, false},
    };
    const auto* reads = pipe::PaletteReads();
    ASSERT_NE(reads, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.view));
        drag.RemoveAll(0);
        parts.clear();
        // Read again in each case, as the first one leaves its 3200 behind. For the second case
        // unchanged means the height at this moment, not the one the test began with.
        const double before = host::WtoF(reads->HeightText(View()));
        // No connection point of its own: no free end to join.
        const host::ObjectId part = builder.Fitting(L"RBR1", {5000, 0, 0}, {}, c.view,
                                                    c.attributes);
        ASSERT_EQ(PipeComn_GetPartKind(part), 8);
        // The height is taken although there is no join: without a free end the move sets no end
        // point and notes no end part, and the palette's height is the one thing that can change.
        EXPECT_FALSE(PickAfterFirstPiece(part, {5000, 10, 0}).has_value()) << "the drag goes on";
        EXPECT_TRUE(PipeDrag().m_endPartID.IsNull());
        const double expected = c.taken ? host::WtoF(c.attributes.front().second) : before;
        EXPECT_DOUBLE_EQ(host::WtoF(reads->HeightText(View())), expected);
    }
}

TEST_F(PipeRouteJoinTest, APickedFlangeIsJoinedThroughItsPartnerNearerTheSegment)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    // Three joint parts in a row from 5000 to 5300, the middle one a flange.
    const auto joint = [&builder](double x, bool flange) {
        pipe::testing::Attributes attributes{{L"S401", L"2500"}};
        if (flange)
            attributes.push_back({L"SMFG", L"1"});
        return builder.Fitting(L"RBRD", {x + 50, 0, 0}, {{x, 0, 0}, {x + 100, 0, 0}}, L"01",
                               attributes);
    };
    const host::ObjectId left = joint(5000, false);
    const host::ObjectId middle = joint(5100, true);
    (void)joint(5200, false);
    const std::optional<host::Point3d> end = PickAfterFirstPiece(middle, {5150, 10, 0});
    ASSERT_TRUE(end.has_value());
    // The segment comes from 3000, so of the two neighbours the left one is nearer. Its outer port
    // at 5000 is free and becomes the end point, although the pick was at 5150.
    EXPECT_EQ(PipeDrag().m_endPartID, left);
    EXPECT_TRUE(end->IsEqualTo({5000, 0, 0})) << end->x << "," << end->y;
}

TEST_F(PipeRouteJoinTest, AJoinedRiserSymbolEndsTheRouteInTheGroupOfThePartBeforeIt)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    const host::ObjectId riser =
        builder.Special({5000, 0, 0}, {{4950, 0, 0}, {5000, 0, 0}}, {{L"S401", L"2500"}});
    const std::optional<host::Point3d> end = PickAfterFirstPiece(riser, {4940, 10, 0});
    ASSERT_TRUE(end.has_value());
    // The end point the move found is accepted as it stands, which is how the cursor's snap to a
    // port turns into a committed join.
    EXPECT_EQ(Accept(*end), 1) << "the route is finished";
    // The part before the riser is read at size - 2, which needs two parts at least.
    ASSERT_GE(parts.size(), 2u);
    EXPECT_EQ(parts.back(), riser);
    // Cleared once used, so that a later segment does not join the same riser again.
    EXPECT_TRUE(PipeDrag().m_endPartID.IsNull());
    const host::ObjectId before = parts[parts.size() - 2];
    // Checked first, because two parts without a group would both give a null id and pass as
    // equal.
    ASSERT_FALSE(GroupOf(before).IsNull());
    EXPECT_EQ(GroupOf(before), GroupOf(riser));
}

TEST_F(PipeRouteJoinTest, ARiserJoinedAfterARiserTeeGetsADownwardPartnerAndTheBlocksLayer)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    struct Case {
        const char* name;
        int orientation;  // the palette's section slope orientation
        bool relayered;   // the riser's outline leaves layer "0"
    };
    // Orientations 0 and 2 move the riser's outline off layer 0, and 3 leaves it there. The
    // heights, the partner and the grouping are expected to be the same in all three.
    const Case cases[] = {{"a plan route", 0, true},
                          {"a section sloped by its start", 2, true},
                          {"another orientation", 3, false}};
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View().m_nSectionSlope = c.orientation;
        const host::ObjectId piece = builder.Pipe({0, y, 0}, {4900, y, 0}, L"2500");
        const host::ObjectId tee = builder.Fitting(L"RBSTU-01", {4950, y, 0},
                                                   {{4900, y, 0}, {5000, y, 0}}, L"01",
                                                   {{L"S401", L"2500"}});
        // Height and run are left empty, so the values found after the join were written by it.
        const host::ObjectId riser =
            builder.Special({5000, y, 0}, {{5000, y, 0}}, {{L"S401", L""}, {L"S304", L""}});
        host::ObjectId outline;
        {
            auto reference = host::OpenForRead<host::BlockReference>(riser);
            ASSERT_TRUE(reference);
            // The outline goes into the riser's block definition and not into model space. The
            // braces close the block and the reference again before the join needs them.
            auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
            auto line = std::make_unique<host::Line>(host::Point3d(-50, 0, 0),
                                                     host::Point3d(50, 0, 0));
            (void)line->SetLayer(L"0");
            const auto appended = block->AppendEntity(std::move(line));
            ASSERT_TRUE(appended);
            outline = *appended;
        }
        host::ObjectId group;
        // The riser starts in a group of its own, apart from the tee. The common group checked
        // below must therefore come from the join.
        ASSERT_EQ(RootComn_CreateNewGroup(L"*", riser, group, false), 0);
        drag.Data().drag = &drag;
        parts = {piece, tee};
        // Stands in for the pick: the join takes the end part from the drag state, so the route
        // and this id are set directly and no segment is drawn.
        PipeDrag().m_endPartID = riser;
        EXPECT_EQ(PipeComn_JoinEndPart(&drag.Data(), parts, &View(), {4950, y, 0}, {5000, y, 0}),
                  1);
        ASSERT_EQ(parts.back(), riser);
        EXPECT_EQ(Attr(riser, L"S401"), L"2500");
        EXPECT_EQ(Attr(riser, L"S304"), L"+") << "a riser tee is no drop";
        EXPECT_EQ(GroupOf(tee), GroupOf(riser));
        // The partner: a copy of the riser going down, in the riser's group.
        host::ObjectIdList partners;
        auto space = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (id != riser && PipeComn_GetPartKind(id) == 7 && Attr(id, L"S304") == L"-" &&
                !Erased(id))
                partners.push_back(id);
        ASSERT_EQ(partners.size(), 1u);
        EXPECT_EQ(Attr(partners[0], L"S401"), L"2500");
        EXPECT_EQ(GroupOf(partners[0]), GroupOf(riser));
        auto line = host::OpenForRead<host::Entity>(outline);
        ASSERT_TRUE(line);
        // The layer is compared with 0 and with no name, so the test does not fix which layer the
        // outline moves to.
        EXPECT_EQ(line->Layer() != L"0", c.relayered) << host::ToUtf8(line->Layer());
        // Erased so that the next case finds its own partner alone and the count is 1 again.
        if (auto copied = host::OpenForWrite<host::Entity>(partners[0]))
            (void)copied->Erase();
        y += 1000.0;
    }
}

TEST_F(PipeRouteJoinTest, APieceInLineAtAnotherHeightIsMetAtItsNearerEnd)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    // The piece lies in line with the first leg but 1500 above it, 4000 against 2500. That
    // difference in height is what keeps the two from becoming one piece.
    const host::ObjectId next = builder.Pipe({5000, 0, 0}, {8000, 0, 0}, L"4000");
    const std::optional<host::Point3d> end = PickAfterFirstPiece(next, {5000, 0, 0});
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(Accept(*end), 1);
    EXPECT_TRUE(PipeDrag().m_endPartID.IsNull());
    // Not merged: the higher piece keeps its height and its far end.
    bool higherStays = false;
    for (const host::ObjectId piece : Pieces()) {
        host::Point3d a;
        host::Point3d b;
        // The order of a piece's two ends is not relied on: either may be the far one at 8000. A
        // piece whose points cannot be read is passed over.
        if (RuleComn_rootPoint(piece, a, b, false) == 0 &&
            (a.IsEqualTo({8000, 0, 0}) || b.IsEqualTo({8000, 0, 0})))
            higherStays = Attr(piece, L"S401") == L"4000";
    }
    EXPECT_TRUE(higherStays);
    // The higher piece must also be in the route's list, so it has been joined as a part of its
    // own.
    EXPECT_NE(std::find_if(parts.begin(), parts.end(),
                           [](host::ObjectId id) { return Attr(id, L"S401") == L"4000"; }),
              parts.end());
}

TEST_F(PipeRouteJoinTest, AJoinedEquipmentPartEndsTheRoute)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    // The block stands at 5100 but its one port is at 5000, so an end at the port can be told from
    // an end at the insertion point.
    const host::ObjectId equipment =
        builder.Fitting(L"KK-100", {5100, 0, 0}, {{5000, 0, 0}}, nullptr, {{L"S401", L"2500"}});
    const std::optional<host::Point3d> end = PickAfterFirstPiece(equipment, {5010, 10, 0});
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(Accept(*end), 1);
    EXPECT_TRUE(PipeDrag().m_endPartID.IsNull());
    // The equipment closes the list, as the part the route ends on.
    EXPECT_EQ(parts.back(), equipment);
}

}  // namespace
}  // namespace tarvo::testing
