// The route drawing engine through the pipe drawing command: the drag start handing over to the
// segment callback, straight runs committed with their records and route group, collinear runs
// merged, a run back over the last piece, typed heights, the section height lock and the step
// back over the last segment.
#include "tarvo/pipe/commands/pipe_commands.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "pipe_palette_fixture.h"
#include "pipe_route_builder.h"
#include "tarvo/pipe/commands/pipe_palette_host.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/commit_drag_parts.h"
#include "tarvo/pipe/engine/drag_callbacks.h"
#include "tarvo/pipe/engine/drag_preview_set.h"
#include "tarvo/pipe/engine/drag_segment.h"
#include "tarvo/pipe/engine/drag_start.h"
#include "tarvo/pipe/engine/drag_step_back.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/viewport.h"
#include "host/db/open.h"
#include "host/db/undo_history.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/layout_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace tarvo::testing {
namespace {

// Gives the tests three ways into the drawing engine: Draw runs the whole command on typed input,
// Feed hands events to the registered callbacks, and many tests call the start, segment or commit
// routine on a CDrag of their own. The palette (View), the drag state (PipeDrag) and the callback
// list are shared and outlive a single CDrag, so a test that starts a new drag registers the start
// callback again and sets the fields it depends on.
class PipeRouteDrawTest : public PipePaletteTest {
protected:
    // Route drawing is installed before the palette is shown. The commands sent while the palette
    // opens are taken out, so that a test does not meet them later.
    void SetUp() override
    {
        PipePaletteTest::SetUp();
        PipeComn_InstallRouteDrawing();
        ASSERT_EQ(ShowPipeViewOnce(), 1);
        (void)TakeSentCommands();
    }
    // The test command is removed and the palette reset while the base fixture still stands; its
    // own teardown comes last.
    void TearDown() override
    {
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        pipe::ResetPipePalette();
        PipePaletteTest::TearDown();
    }
    // Runs the pipe command from start to end with the points as typed answers. All input is
    // queued before the command starts, because RunCommand returns only when the command is over.
    // An ASSERT in here leaves only this method, not the test that called it.
    void Draw(const std::vector<std::wstring>& points)
    {
        const pipe::PipeCommandRoutine routine = pipe::PipeCommandHandler(L"KX_MAKE_PIPE");
        ASSERT_NE(routine, nullptr);
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        // The group is removed just before, so a test can call Draw several times without the name
        // being taken.
        ASSERT_EQ(host::CommandStack::Get().Add(L"KXTEST", L"KXTEST_MAKE_PIPE", L"", {}, routine,
                                                nullptr),
                  host::Status::Ok);
        for (const std::wstring& point : points)
            host::InputQueue::Get().Push(host::TypedText{point});
        // Escape ends the command's prompt for further points.
        host::InputQueue::Get().Push(host::EscapeKey{});
        (void)host::RunCommand(L"KXTEST_MAKE_PIPE");
        // Input the command did not use is dropped, so that it cannot answer the prompt of a later
        // Draw. Then the pending work of the user interface is finished before the test looks at
        // the drawing.
        host::InputQueue::Get().Clear();
        host::PumpUntilIdle();
    }
    // Hands the events to the drag's callback list as the automatic routing does: each event's
    // point (and picks) to the callbacks in turn until one takes it (0); an accepted point that
    // a callback answers 1 ends the route.
    struct FeedEvent {
        host::Point3d point;
        // False for a mere move of the cursor (phase 0), true for a click (phase 1).
        bool accepted = false;
        host::ObjectIdList picks;
    };
    // Starts a fresh drag with a zero-length line as its preview and registers the start callback,
    // so the first accepted event begins the route.
    void Feed(const std::vector<FeedEvent>& events)
    {
        PipeComn_RegisterDragCallback();
        CDrag drag;
        drag.Data().drag = &drag;
        (void)drag.Append(new host::Line(host::Point3d{}, host::Point3d{}), L"RT x", 1);
        // This is the palette's own list, not a copy, so what the callbacks place can be checked
        // through View() afterwards.
        host::ObjectIdList& parts = View().m_routeParts;
        parts.clear();
        for (const FeedEvent& event : events) {
            drag.Data().point = event.point;
            drag.Data().locate.ids = event.picks;
            // Each pick gets the event's point as its pick point; ids and points must have the
            // same count.
            drag.Data().locate.points.assign(event.picks.size(), event.point);
            // A copy is taken for each event: the start callback replaces the registered list when
            // it hands over, which must not disturb the loop, and the next event has to see the
            // new list.
            const std::vector<PipeDragCallback> callbacks = PipeDragCallbackList();
            // Starts at 1, "not taken", so an accepted point ends the route also when no callback
            // is registered.
            int answer = 1;
            for (const PipeDragCallback callback : callbacks)
                if ((answer = callback(&drag.Data(), &parts, &View(), event.accepted ? 1 : 0)) != 1)
                    break;
            if (event.accepted && answer == 1)
                break;
        }
        drag.RemoveAll(1);
    }
    // Dereferences the live palette, so it can be used only between SetUp's showing of the palette
    // and TearDown's reset.
    CPipeView& View() { return *pipe::LivePipePalette(); }
    // The route pieces of model space, in drawing order.
    host::ObjectIdList Pieces()
    {
        // A part counts when it has a link record and its parts type is 1; the second test keeps
        // out fittings, which carry KX_LINK as well.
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
    // The whole link record is one string, the first of the list. A part without the record gives
    // an empty text.
    static std::wstring Link(host::ObjectId id)
    {
        host::StringList link;
        (void)hostutil::ReadXDataStrings(id, L"KX_LINK", link);
        return link.empty() ? std::wstring() : link.front();
    }
    // Reads the two ends from the piece in the drawing, not from the drag. A failed read marks the
    // test as failed but still returns, with both points as they stand.
    static std::pair<host::Point3d, host::Point3d> Ends(host::ObjectId piece)
    {
        host::Point3d a;
        host::Point3d b;
        EXPECT_EQ(RuleComn_rootPoint(piece, a, b, false), 0);
        return {a, b};
    }
    // The answer of the call is ignored: a part in no group is seen as an empty list.
    static host::ObjectIdList Groups(host::ObjectId part)
    {
        int count = 0;
        host::ObjectIdList groups;
        host::StringList names;
        std::vector<int> kinds;
        (void)RootComn_GetRootGroups5(part, count, groups, names, kinds, 0, 0);
        return groups;
    }
};

// Checks the full path of a drawn route: two pieces, the list of placed parts, the attributes
// taken from the palette, one common group, and the callback list left behind.
TEST_F(PipeRouteDrawTest, TwoRunsBecomeTwoPiecesWithTheirRecordsInOneGroup)
{
    View().m_strHeight = L"2500";
    Draw({L"0,0", L"6000,0", L"6000,4000"});
    const host::ObjectIdList pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(View().m_routeParts, pieces) << "the placed list in drawing order";
    const std::wstring size = View().m_strSize;
    // $P40 is the outer diameter: the third column of the size's row in the material route table.
    double outer = 0.0;
    // The outer diameter is looked up in the same rows the palette uses, so the test holds for
    // whichever size the palette opens with. Rows of fewer than three columns are passed over.
    for (const host::StringList& row : View().m_sizeRows)
        if (row.size() > 2 && row[0] == size)
            outer = host::WtoF(row[2]);
    // Without this stop a missing row would leave 0 to compare with, and the cause of the failure
    // would be hidden.
    ASSERT_GT(outer, 0.0) << "no size row for " << host::ToUtf8(size);
    for (const host::ObjectId piece : pieces) {
        EXPECT_EQ(Attr(piece, L"S120"), size);
        // $P41 repeats the nominal size, while $P40 holds the diameter.
        EXPECT_EQ(Attr(piece, L"$P41"), size);
        EXPECT_DOUBLE_EQ(host::WtoF(Attr(piece, L"$P40")), outer) << host::ToUtf8(Attr(piece, L"$P40"));
        EXPECT_FALSE(Attr(piece, L"$TCB").empty());
        EXPECT_FALSE(Attr(piece, L"S040").empty());
        EXPECT_TRUE(Link(piece).starts_with(L"1|")) << host::ToUtf8(Link(piece));
        EXPECT_TRUE(Link(piece).ends_with(L"|1|")) << "the palette draws double-line";
    }
    // The lengths are those between the clicked points: 6000 for the first run and 4000 for the
    // second, with nothing taken off at the corner.
    EXPECT_EQ(Attr(pieces[0], L"S304"), L"6000");
    EXPECT_EQ(Attr(pieces[1], L"S304"), L"4000");
    // Exactly one group is required first; two empty lists would also be equal in the comparison
    // after it.
    const host::ObjectIdList first = Groups(pieces[0]);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(Groups(pieces[1]), first) << "one route group";
    // The list still holds the segment callback after the command has ended, so a new route needs
    // PipeComn_RegisterDragCallback again.
    EXPECT_EQ(PipeDragCallbackList(),
              (std::vector<PipeDragCallback>{&PipeComn_DragSegment}))
        << "the start handed over to the segment callback";
}

// Sets the palette's customer fields before drawing and looks for their traces in the piece's
// attribute record.
TEST_F(PipeRouteDrawTest, APieceCarriesThePalettesFamilyDisplayAndCustomerRows)
{
    View().m_strHeight = L"2500";
    View().m_strVariant = L"MV";
    View().m_strSpnoText = L"A12";
    View().m_strSpecNumber = L"7";
    View().m_bPlusMinusOption = true;
    Draw({L"0,0", L"6000,0"});
    const host::ObjectIdList pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    host::StringList rows;
    ASSERT_EQ(hostutil::ReadXDataStrings(pieces[0], L"KX_ATTR", rows),
              hostutil::XDataRead::Found);
    // Compares the complete row, so the flags after the value are checked too; Attr gives only the
    // value.
    const auto has = [&](const std::wstring& row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    };
    EXPECT_TRUE(has(L"$P02|1|6|0|99|0|")) << "a pipe, not a conduit";
    EXPECT_FALSE(Attr(pieces[0], L"$P01").empty());
    EXPECT_FALSE(Attr(pieces[0], L"$P03").empty());
    // The two palette fields are joined by a comma: "A12" and "7" become "A12,7".
    EXPECT_EQ(Attr(pieces[0], L"SPNO"), L"A12,7");
    EXPECT_TRUE(has(L"$P±|1|6|0|99|0|"));
    EXPECT_EQ(Attr(pieces[0], L"$P04"), L"0.00") << "centre reference";
}

// The earlier piece names copper pipe and the gas table has only size 50 of it, while the palette
// asks for 15. The commit finds no row, shows a message and removes its own piece; the piece
// before it and the surrounding undo group must stay.
TEST_F(PipeRouteDrawTest, AGasSizeMismatchTakesBackOnlyThatCommit)
{
    Draw({L"0,0", L"3000,0"});
    const host::ObjectIdList drawn = Pieces();
    ASSERT_EQ(drawn.size(), 1u);
    const host::ObjectId source = drawn[0];
    host::StringList rows;
    ASSERT_EQ(hostutil::ReadXDataStrings(source, L"KX_ATTR", rows), hostutil::XDataRead::Found);
    // The piece's estimate name becomes its gas material.
    std::erase_if(rows, [](const std::wstring& row) { return row.starts_with(L"SNAM|"); });
    rows.push_back(L"SNAM|CU,ﾊﾟｲﾌﾟ/CU-50|6|0|99|1|");
    ASSERT_EQ(hostutil::WriteXDataStrings(source, L"KX_ATTR", rows), hostutil::XDataWrite::Written);
    // The gas table knows copper pipe of 50 only; the palette's size is another.
    host::StringList copper(12);
    // The row is matched by column position: material in 0, kind in 1, size in 9, name in 11.
    // These agree with the SNAM text CU,ﾊﾟｲﾌﾟ/CU-50 written on the piece.
    copper[0] = L"CU";
    copper[1] = L"ﾊﾟｲﾌﾟ";
    copper[9] = L"50";
    copper[11] = L"CU-50";
    // The palette keeps a pointer to this local row, so the list is cleared again below, before
    // the row goes out of scope.
    View().m_gasRows = {&copper};
    View().m_strSize = L"15";
    // Stands for the undo group a running command holds open. The commit works inside it, and the
    // depth of 1 afterwards shows that it neither closed this group nor left one of its own open.
    host::BeginUndoGroup(doc->GetDatabase());
    CDrag drag;
    drag.Data().drag = &drag;
    drag.Data().point = host::Point3d(3000, 2000, 0);
    // The preview text carries what the commit reads: the tag, the route table's path and, after
    // the bar, the line flag.
    const std::wstring text = L"RT " + View().m_strRouteTable + L" |1";
    (void)drag.Append(new host::Line(host::Point3d(3000, 0, 0), host::Point3d(3000, 2000, 0)),
                      text.c_str(), 1);
    host::ObjectIdList placed{source};
    host::Transcript::Get().Clear();
    // The answer is 0 although the piece is taken back, so the caller cannot tell from it that
    // nothing was placed. An EXPECT, not an ASSERT, lets the clearing after it run in each case.
    EXPECT_EQ(PipeComn_CommitDragParts(&drag.Data(), placed, &View(), nullptr, CommitFlags{},
                                       nullptr, nullptr),
              0);
    View().m_gasRows.clear();
    EXPECT_EQ(Pieces(), drawn) << "the new piece is taken back, the earlier one stays";
    EXPECT_EQ(placed, (host::ObjectIdList{source}));
    EXPECT_EQ(host::UndoGroupDepth(doc->GetDatabase()), 1) << "the command's group holds on";
    EXPECT_EQ(host::EndUndoGroup(doc->GetDatabase()), host::Status::Ok);
    ASSERT_FALSE(host::Transcript::Get().MessageBoxes().empty());
    // The text says that no size among the first candidates matches.
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().back().text,
              L"第一候補の中に合致するサイズがありません。");
}

// The piece's height is the mean of the slope end's S401 and the palette's height, and its S402 is
// only a sign. Rising: (1000 + 2000) / 2 = 1500 with 1; falling: (3000 + 2000) / 2 = 2500 with -1.
// Equal heights give -1 too, as only a real rise counts as positive.
TEST_F(PipeRouteDrawTest, APieceAfterASlopeEndLiesHalfwayWithTheSlopesSign)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    struct Case {
        const char* name;
        const wchar_t* slopeEnd;  // S401 of the slope end before the piece
        const wchar_t* height;    // the piece's S401
        const wchar_t* sign;      // its S402
    };
    const Case cases[] = {
        {"rising", L"1000", L"1500", L"1"},
        {"falling", L"3000", L"2500", L"-1"},
        {"level", L"2000", L"2000", L"-1"},
    };
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View().m_strHeight = L"2000";
        // The slope end has its one port at its insertion point, which is where the new piece
        // starts.
        const host::ObjectId slopeEnd =
            builder.Fitting(L"RB4", {0, y, 0}, {{0, y, 0}}, L"01", {{L"S401", c.slopeEnd}});
        // Marks the drag as being within a slope before each commit; with no steps set the part
        // before would not be treated as a slope end.
        PipeDrag().m_slopeSteps = 2;
        CDrag drag;
        drag.Data().drag = &drag;
        drag.Data().point = host::Point3d(3000, y, 0);
        const std::wstring text = L"RT " + View().m_strRouteTable + L" |1";
        (void)drag.Append(new host::Line(host::Point3d(0, y, 0), host::Point3d(3000, y, 0)),
                          text.c_str(), 1);
        // The slope end stands last in the list of placed parts, so the commit takes it as the
        // part before the new piece.
        host::ObjectIdList placed{slopeEnd};
        (void)PipeComn_CommitDragParts(&drag.Data(), placed, &View(), nullptr, CommitFlags{},
                                       nullptr, nullptr);
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_EQ(Attr(placed.back(), L"S401"), c.height);
        EXPECT_EQ(Attr(placed.back(), L"S402"), c.sign);
        y += 1000.0;
    }
    // The drag state is shared, so the steps are set back for whatever drag comes next.
    PipeDrag().m_slopeSteps = 0;
}

// A material drawing that cannot be found must not cost the user the piece, nor leave an undo
// group open.
TEST_F(PipeRouteDrawTest, ARouteTableNamingAMissingMaterialDrawingStillGivesAPiece)
{
    // The route table copied with an "SDWG" row whose drawing is not there.
    const fs::path table = host::PathArg(View().m_strRouteTable).Resolve();
    // The copy lies beside the real table, so whatever is looked up relative to the table's folder
    // is found as before.
    const fs::path copy = table.parent_path() / "材質付.csv";
    // The table is copied byte for byte and only the added row is encoded, in code page 932.
    WriteBytes(copy, ReadBytes(table) + *host::Encode(L"鋼管|給水|SDWG|無い材質|0|0|99|1|\r\n",
                                                       host::TextEncoding::Cp932));
    // The folder is cut from the path in the form the palette holds it, not from the resolved one:
    // everything up to and including the last backslash, then the new name. With no backslash,
    // npos + 1 wraps to 0 and the name stands alone.
    const std::wstring file = View().m_strRouteTable.substr(
                                  0, View().m_strRouteTable.find_last_of(L'\\') + 1) +
                              L"材質付.csv";
    CDrag drag;
    drag.Data().drag = &drag;
    drag.Data().point = host::Point3d(3000, 0, 0);
    const std::wstring text = L"RT " + file + L" |1";
    (void)drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(3000, 0, 0)),
                      text.c_str(), 1);
    host::ObjectIdList placed;
    host::BeginUndoGroup(doc->GetDatabase());
    (void)PipeComn_CommitDragParts(&drag.Data(), placed, &View(), nullptr, CommitFlags{},
                                   nullptr, nullptr);
    EXPECT_EQ(host::UndoGroupDepth(doc->GetDatabase()), 1) << "the command's group holds on";
    EXPECT_EQ(host::EndUndoGroup(doc->GetDatabase()), host::Status::Ok);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(Attr(placed[0], L"S304"), L"3000");
    // Measures the drawn piece as well: the attribute alone could say 3000 while the block had
    // another length.
    const auto [a, b] = Ends(placed[0]);
    EXPECT_EQ(std::lround(a.DistanceTo(b)), 3000);
}

// A committed piece takes the palette's attribute list 0 (list 1 is the elbows').
TEST_F(PipeRouteDrawTest, ACommittedPieceTakesThePiecesAttributeList)
{
    // The list holds ids and values in turn. Of the value "PIECE,0" the part before the comma
    // becomes the row's value, as the expected row below shows.
    View().m_attrLists[0] = {L"S901", L"PIECE,0"};
    View().m_attrLists[1] = {L"S902", L"ELBOW"};
    CDrag drag;
    drag.Data().drag = &drag;
    drag.Data().point = host::Point3d(3000, 0, 0);
    const std::wstring text = L"RT " + View().m_strRouteTable + L" |1";
    (void)drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(3000, 0, 0)),
                      text.c_str(), 1);
    host::ObjectIdList placed;
    host::BeginUndoGroup(doc->GetDatabase());
    (void)PipeComn_CommitDragParts(&drag.Data(), placed, &View(), nullptr, CommitFlags{},
                                   nullptr, nullptr);
    EXPECT_EQ(host::EndUndoGroup(doc->GetDatabase()), host::Status::Ok);
    ASSERT_EQ(placed.size(), 1u);
    host::StringList rows;
    ASSERT_EQ(hostutil::ReadXDataStrings(placed[0], L"KX_ATTR", rows),
              hostutil::XDataRead::Found);
    EXPECT_NE(std::find(rows.begin(), rows.end(), L"S901|PIECE|9|1|99|1|"), rows.end());
    // Attr gives an empty text for an absent id, so this says that nothing of list 1 reached the
    // piece.
    EXPECT_EQ(Attr(placed[0], L"S902"), L"");
}

// A lone "-" in SI02 counts as no value and is overwritten with the palette's text; "A-1" is a
// value and stays. The attribute checked is that of the part before, not of the new piece.
TEST_F(PipeRouteDrawTest, TheCustomersSi02ReachesThePartBeforeWhenItHasNone)
{
    View().m_strVariant = L"MV";
    View().m_strSi02Text = L"K-3";
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    struct Case {
        const wchar_t* before;
        const wchar_t* after;
    };
    double y = 0.0;
    for (const Case& c : {Case{L"-", L"K-3"}, Case{L"A-1", L"A-1"}}) {
        SCOPED_TRACE(host::ToUtf8(c.before));
        const host::ObjectId first =
            builder.Fitting(L"RBL", {0, y, 0}, {{0, y, 0}}, L"01", {{L"SI02", c.before}});
        CDrag drag;
        drag.Data().drag = &drag;
        drag.Data().point = host::Point3d(3000, y, 0);
        const std::wstring text = L"RT " + View().m_strRouteTable + L" |1";
        (void)drag.Append(new host::Line(host::Point3d(0, y, 0), host::Point3d(3000, y, 0)),
                          text.c_str(), 1);
        // The fitting is the last placed part, which makes it the part before the piece being
        // committed.
        host::ObjectIdList placed{first};
        (void)PipeComn_CommitDragParts(&drag.Data(), placed, &View(), nullptr, CommitFlags{},
                                       nullptr, nullptr);
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_EQ(Attr(first, L"SI02"), c.after);
        y += 1000.0;
    }
}

// Draws the same route twice, once through typed points and once through Feed, and compares the
// results as values, since the object ids differ.
TEST_F(PipeRouteDrawTest, ARouteFedToTheCallbacksEqualsTheScriptedOne)
{
    // What a drawn route leaves: each piece's ends, records and link, in drawing order.
    const auto route = [this] {
        // Coordinates are rounded to whole units, so tiny differences in computing do not matter;
        // the attribute rows and the link must agree to the letter and in order.
        std::vector<std::tuple<long, long, long, long, host::StringList, std::wstring>> pieces;
        for (const host::ObjectId piece : Pieces()) {
            const auto [a, b] = Ends(piece);
            host::StringList rows;
            (void)hostutil::ReadXDataStrings(piece, L"KX_ATTR", rows);
            pieces.emplace_back(std::lround(a.x), std::lround(a.y), std::lround(b.x),
                                std::lround(b.y), rows, Link(piece));
        }
        return pieces;
    };
    View().m_strHeight = L"2500";
    Draw({L"0,0", L"6000,0", L"6000,4000", L"9000,4000"});
    const auto scripted = route();
    ASSERT_EQ(scripted.size(), 3u);
    // Removes the typed route first. Otherwise Pieces would list it together with the fed one, and
    // the new runs could meet the old pieces.
    for (const host::ObjectId piece : Pieces())
        if (auto open = host::OpenForWrite<host::Entity>(piece))
            (void)open->Erase();
    const auto at = [](double x, double y, bool accepted) {
        return FeedEvent{host::Point3d(x, y, 0), accepted, {}};
    };
    // Some clicks come after a move to another point and the last one comes with no move at all:
    // the result may depend only on the accepted points.
    Feed({at(0, 0, true), at(3000, 0, false), at(6000, 0, true), at(6000, 2000, false),
          at(6000, 4000, true), at(9000, 4000, true)});
    EXPECT_EQ(route(), scripted);
    const host::ObjectIdList fed = Pieces();
    ASSERT_EQ(fed.size(), 3u);
    EXPECT_EQ(View().m_routeParts, fed);
    EXPECT_EQ(Groups(fed[0]).size(), 1u);
    // Compares the first piece with the last, so a group begun anew at any later corner would
    // show.
    EXPECT_EQ(Groups(fed[2]), Groups(fed[0])) << "one route group";
}

// Drives the start and segment callbacks by hand and looks at the preview between the events,
// which Draw and Feed do not allow.
TEST_F(PipeRouteDrawTest, TheRouteMarkSpansTheBandAndEachPieceStartsWhereTheLastEnded)
{
    // Drawn double-line, the route-mark block before the band is what the user sees of the next
    // piece: at each move it runs along the band; each commit makes its piece from it once.
    View().m_strHeight = L"2500";
    duct::controls::SetCheck(Control(pipe_ids::kSingleDoubleCheck), true);
    const auto rounded = [](const host::Point3d& p) {
        return std::make_pair(std::lround(p.x), std::lround(p.y));
    };
    // The mark's connection points in the drawing, the nearer to the band's start first.
    const auto markEnds = [&rounded](CDrag& set) {
        std::vector<std::pair<long, long>> ends;
        // The band is the last entity of the preview and the mark the one before it. If that is
        // not a block reference, the empty list makes the comparison fail instead of ending the
        // test program.
        const auto* mark = dynamic_cast<host::BlockReference*>(set.At(set.Length() - 2));
        if (mark == nullptr)
            return ends;
        auto block = host::OpenForRead<host::BlockRecord>(mark->BlockRecordId());
        // The points lie in the block's own coordinates; the reference's transform, with its
        // insertion, turn and scale, carries them into the drawing.
        for (const host::ObjectId member : block->EntityIds())
            if (auto point = host::OpenForRead<host::PointEntity>(member);
                point && point->Layer() == KXCONECT_LAYER)
                ends.push_back(rounded(mark->BlockTransform() * point->Position()));
        return ends;
    };
    using Ends2 = std::vector<std::pair<long, long>>;
    PipeComn_RegisterDragCallback();
    CDrag drag;
    drag.Data().drag = &drag;
    (void)drag.Append(new host::Line(host::Point3d{}, host::Point3d{}), L"RT x", 1);
    host::ObjectIdList& parts = View().m_routeParts;
    parts.clear();
    // Sends one event: phase 0 is a move, phase 1 a click. The first callback that answers other
    // than 1 has taken it.
    const auto send = [&](double x, double y, int phase) {
        drag.Data().point = host::Point3d(x, y, 0);
        for (const PipeDragCallback callback : PipeDragCallbackList())
            if (callback(&drag.Data(), &parts, &View(), phase) != 1)
                break;
    };
    send(0, 0, 1);
    // Two moves before the first check: the mark must follow from one band to the next, not only
    // be right when first made.
    send(1500, 1500, 0);
    send(3000, 3000, 0);
    EXPECT_EQ(markEnds(drag), (Ends2{{0, 0}, {3000, 3000}}));
    send(2000, 3000, 0);
    EXPECT_EQ(markEnds(drag), (Ends2{{0, 0}, {2000, 3000}})) << "a shorter band, turned back";
    send(3000, 3000, 0);
    // The click comes at the point of the last move, so the piece is made from a mark already
    // lying along the band.
    send(3000, 3000, 1);
    send(2000, 4500, 0);
    send(1000, 6000, 0);
    EXPECT_EQ(markEnds(drag), (Ends2{{3000, 3000}, {1000, 6000}}));
    send(1000, 6000, 1);
    drag.RemoveAll(1);
    const host::ObjectIdList pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    const std::vector<Ends2> expected{{{0, 0}, {3000, 3000}}, {{3000, 3000}, {1000, 6000}}};
    // Rounded lengths of the two runs: the root of 3000² + 3000² is 4242.6, and of 2000² + 3000²
    // it is 3605.6.
    const wchar_t* lengths[] = {L"4243", L"3606"};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<host::Point3d> connections;
        host::ObjectId read = pieces[i];
        ASSERT_EQ(KxComn_GetConnectPoint(read, connections, KXCONECT_LAYER.c_str(), nullptr), 0);
        Ends2 ends;
        for (const host::Point3d& p : connections)
            ends.push_back(rounded(p));
        // Both lists are sorted, because the order of a piece's connection points is not what is
        // tested here.
        std::sort(ends.begin(), ends.end());
        Ends2 want = expected[i];
        std::sort(want.begin(), want.end());
        EXPECT_EQ(ends, want);
        EXPECT_EQ(Attr(pieces[i], L"S304"), lengths[i]);
    }
}

// A follower of the drag (the 3D editing add-in) writes a rise's 3D records on the preview before
// the commit: in either line kind the piece the preview becomes carries them, and a run drawn
// without them gets none.
TEST_F(PipeRouteDrawTest, ThePieceTakesThe3DRecordsOfItsPreview)
{
    View().m_strHeight = L"2500";
    const host::StringList rotate{L"0.785398163397448", L"0", L"-1", L"0", L"3000", L"0", L"0"};
    const host::StringList zdir{L"-707.1", L"0", L"707.1"};
    for (const bool doubleLine : {false, true}) {
        SCOPED_TRACE(doubleLine);
        duct::controls::SetCheck(Control(pipe_ids::kSingleDoubleCheck), doubleLine);
        PipeComn_RegisterDragCallback();
        CDrag drag;
        drag.Data().drag = &drag;
        (void)drag.Append(new host::Line(host::Point3d{}, host::Point3d{}), L"RT x", 1);
        host::ObjectIdList& parts = View().m_routeParts;
        parts.clear();
        // The second pass is drawn 5000 higher, away from the pieces of the first.
        const double y = doubleLine ? 5000.0 : 0.0;
        // dy counts from the pass's base line y, so both line kinds run through the same calls.
        const auto send = [&](double x, double dy, int phase) {
            drag.Data().point = host::Point3d(x, y + dy, 0);
            for (const PipeDragCallback callback : PipeDragCallbackList())
                if (callback(&drag.Data(), &parts, &View(), phase) != 1)
                    break;
        };
        send(0, 0, 1);
        send(3000, 0, 0);
        send(3000, 0, 1);     // a flat run
        send(3000, 3000, 0);  // turned, so that the runs do not merge
        // Which preview entity becomes the piece depends on the line kind, so each of them gets
        // the records. This is done after the flat run's commit, so that run had none to take
        // over.
        for (int i = 0; i < drag.Length(); ++i) {
            ASSERT_EQ(hostutil::WriteXDataStrings(*drag.At(i), L"KX_ROTATE3D", rotate),
                      hostutil::XDataWrite::Written);
            ASSERT_EQ(hostutil::WriteXDataStrings(*drag.At(i), L"KX_ZDIR3D", zdir),
                      hostutil::XDataWrite::Written);
        }
        send(3000, 3000, 1);  // the rising run
        drag.RemoveAll(1);
        // Stops before front and back are read: the front is the flat run and the back the rising
        // one, and with a single part both checks would look at the same piece.
        ASSERT_GE(parts.size(), 2u);
        EXPECT_FALSE(hostutil::XDataStrings(parts.front(), L"KX_ROTATE3D"))
            << "the flat run carries none";
        EXPECT_EQ(hostutil::XDataStrings(parts.back(), L"KX_ROTATE3D"), rotate);
        EXPECT_EQ(hostutil::XDataStrings(parts.back(), L"KX_ZDIR3D"), zdir);
        EXPECT_FALSE(hostutil::XDataStrings(parts.back(), L"KX_SLOPE3D")) << "only what it had";
    }
}

// A run that goes on in the same direction lengthens the piece before it, one that goes back over
// it changes nothing, and one that turns makes a second piece.
TEST_F(PipeRouteDrawTest, RunsInLineMergeAndARunBackAddsNothing)
{
    struct Case {
        const char* name;
        std::vector<std::wstring> points;
        std::vector<std::pair<long, long>> lengths;  // x and y extent of each piece
    };
    const Case cases[] = {
        {"in line", {L"0,0", L"3000,0", L"6000,0"}, {{6000, 0}}},
        {"back over the piece", {L"0,0", L"3000,0", L"0,0"}, {{3000, 0}}},
        {"turning", {L"0,0", L"3000,0", L"3000,2000"}, {{3000, 0}, {0, 2000}}},
    };
    // These cases are drawn in single-line.
    duct::controls::SetCheck(Control(pipe_ids::kSingleDoubleCheck), false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no pieces, since all three begin at 0,0 and the count covers the
        // whole model space.
        for (const host::ObjectId piece : Pieces())
            if (auto open = host::OpenForWrite<host::Entity>(piece))
                (void)open->Erase();
        Draw(c.points);
        const host::ObjectIdList pieces = Pieces();
        ASSERT_EQ(pieces.size(), c.lengths.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const auto [a, b] = Ends(pieces[i]);
            // Extents are taken without sign, so the result does not depend on which end of a
            // piece is read first.
            EXPECT_EQ(std::lround(std::fabs(b.x - a.x)), c.lengths[i].first);
            EXPECT_EQ(std::lround(std::fabs(b.y - a.y)), c.lengths[i].second);
        }
    }
}

// A run of size 20 follows a piece of size 15 in the same line. With reducers off and line flag 0
// the two stay apart; with reducers on, or with line flag 1, the new run goes into the old piece.
TEST_F(PipeRouteDrawTest, AnotherSizeInLineMergesOnlyWhileReducersAreOn)
{
    struct Case {
        const char* options;
        int lineFlag;
        std::size_t pieces;
    };
    const Case cases[] = {
        {"REDUCER=OFF", 0, 2},
        {"", 0, 1},
        {"REDUCER=OFF", 1, 1},
    };
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.options) + " line flag " + std::to_string(c.lineFlag));
        UseOptions(c.options);
        pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
        const host::ObjectId first = builder.Pipe({0, y, 0}, {3000, y, 0}, L"2500", L"0", L"15");
        // The size is given both in the drag state and as the word before the bar in the preview
        // text, for instance "RT <table> 20 |0".
        PipeDrag().m_sizeNo = 20;
        CDrag drag;
        drag.Data().drag = &drag;
        drag.Data().point = host::Point3d(6000, y, 0);
        const std::wstring text =
            L"RT " + View().m_strRouteTable + L" 20 |" + std::to_wstring(c.lineFlag);
        (void)drag.Append(new host::Line(host::Point3d(3000, y, 0), host::Point3d(6000, y, 0)),
                          text.c_str(), 1);
        host::ObjectIdList placed{first};
        (void)PipeComn_CommitDragParts(&drag.Data(), placed, &View(), nullptr, CommitFlags{},
                                       nullptr, nullptr);
        // One entry means that the run was merged into the first piece, two that a piece of its
        // own was added.
        EXPECT_EQ(placed.size(), c.pieces);
        y += 1000.0;
    }
}

// The switch stands on double-line and the two weights differ, so the weight of the new piece
// shows which pair it was given.
TEST_F(PipeRouteDrawTest, APieceOfTheOtherLineKindTakesThePalettesStyleOfThatKind)
{
    duct::controls::SetCheck(Control(pipe_ids::kSingleDoubleCheck), true);
    View().m_strSingleLineType = L"CONTINUOUS";
    View().m_strSingleLineWeight = L"25";
    View().m_strDoubleLineWeight = L"50";
    struct Case {
        int lineFlag;
        host::LineWeight weight;
    };
    // The palette makes the pair of its switch's kind the drawing's current line.
    KxComn_SetCurLineWeight(L"50", 0);
    // Line flag 0 must bring the weight 25 of the palette's single-line pair, although the
    // drawing's current weight is 50.
    const Case cases[] = {{0, static_cast<host::LineWeight>(25)},
                          {1, static_cast<host::LineWeight>(50)}};
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lineFlag);
        CDrag drag;
        drag.Data().drag = &drag;
        drag.Data().point = host::Point3d(3000, y, 0);
        const std::wstring text =
            L"RT " + View().m_strRouteTable + L" |" + std::to_wstring(c.lineFlag);
        (void)drag.Append(new host::Line(host::Point3d(0, y, 0), host::Point3d(3000, y, 0)),
                          text.c_str(), 1);
        // Nothing is placed before, so the commit cannot merge the run and has to make a new piece
        // in each case.
        host::ObjectIdList placed;
        (void)PipeComn_CommitDragParts(&drag.Data(), placed, &View(), nullptr, CommitFlags{},
                                       nullptr, nullptr);
        ASSERT_EQ(placed.size(), 1u);
        auto piece = host::OpenForRead<host::Entity>(placed[0]);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->GetLineWeight(), c.weight)
            << "the switch is on: a single-line piece takes the single-line pair, a double-line "
               "one the current line";
        y += 1000.0;
    }
}

// The drag starts at the elbow's centre, but the piece may begin only at the port. Its drawn
// length is then 2750, while S304 keeps the 3000 from the centre.
TEST_F(PipeRouteDrawTest, APieceDrawnOnFromAFittingStartsAtItsPortInEitherLineKind)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    struct Case {
        const char* name;
        bool routeMark;  // drawn double-line: the route-mark block is the piece shown
    };
    const Case cases[] = {{"single-line", false}, {"double-line", true}};
    double x = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An elbow at (x,0) whose port up lies at (x,250); the next piece runs up to (x,3000).
        const host::ObjectId elbow =
            builder.Elbow({x, 0, 0}, {{x - 250, 0, 0}, {x, 250, 0}});
        CDrag drag;
        drag.Data().drag = &drag;
        drag.Data().point = host::Point3d(x, 3000, 0);
        // Builds the preview pair for the run: the route-mark block at index 0 and the line at
        // index 1.
        ASSERT_NE(PipeComn_DragStartSet({x, 0, 0}, {x, 3000, 0}, &drag.Data(), &View(), 0),
                  nullptr);
        ASSERT_EQ(drag.Length(), 2);
        // Exactly one of the two is enabled, and the commit takes the enabled one as the piece
        // shown.
        drag.SetEntEnable(0, c.routeMark ? 1 : 0);
        drag.SetEntEnable(1, c.routeMark ? 0 : 1);
        host::ObjectIdList placed{elbow};
        (void)PipeComn_CommitDragParts(&drag.Data(), placed, &View(), nullptr, CommitFlags{},
                                       nullptr, nullptr);
        ASSERT_EQ(placed.size(), 2u);
        std::vector<host::Point3d> ends;
        host::ObjectId read = placed[1];
        ASSERT_EQ(KxComn_GetConnectPoint(read, ends, KXCONECT_LAYER.c_str(), nullptr), 0);
        ASSERT_EQ(ends.size(), 2u);
        // The order of the two connection points is left open, so the lower and the upper end are
        // sorted out by y.
        const double low = std::min(ends[0].y, ends[1].y);
        const double high = std::max(ends[0].y, ends[1].y);
        EXPECT_NEAR(low, 250.0, 1e-6) << "the piece starts at the elbow's port";
        EXPECT_NEAR(high, 3000.0, 1e-6);
        EXPECT_NEAR(ends[0].x, x, 1e-6);
        EXPECT_EQ(Attr(placed[1], L"S304"), L"3000") << "counted from the elbow's centre";
        x += 10000.0;
    }
}

// After a commit with the option on, the drag's angle is the direction of the new piece, here 90
// for a run straight up. With it off the angle stays at the 0 set before.
TEST_F(PipeRouteDrawTest, WithBendCoversTheDragFollowsTheNewPiecesAngle)
{
    for (const wchar_t* option : {L"ON", L"OFF"}) {
        SCOPED_TRACE(host::ToUtf8(option));
        View().m_strBendCoverOption = option;
        CDrag drag;
        drag.Data().drag = &drag;
        drag.SetAngle(0.0);
        drag.Data().point = host::Point3d(0, 3000, 0);
        const std::wstring text = L"RT " + View().m_strRouteTable + L" |1";
        (void)drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(0, 3000, 0)),
                          text.c_str(), 1);
        host::ObjectIdList placed;
        (void)PipeComn_CommitDragParts(&drag.Data(), placed, &View(), nullptr, CommitFlags{},
                                       nullptr, nullptr);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_NEAR(drag.GetAngle(), option == std::wstring(L"ON") ? 90.0 : 0.0, 1e-9);
        // The next option draws at the same place, so this piece must be gone before it.
        for (const host::ObjectId id : placed)
            if (auto open = host::OpenForWrite<host::Entity>(id))
                (void)open->Erase();
    }
}

// Size and direction agree with the piece before, so the run would merge, as the case without an
// arrow shows. Either arrow held during the commit keeps it a piece of its own.
TEST_F(PipeRouteDrawTest, AnArrowKeyHeldWithBendCoversKeepsAPieceInLineFromMerging)
{
    View().m_strBendCoverOption = L"ON";
    struct Case {
        const char* name;
        host::KeyModifiers held;
        std::size_t pieces;
    };
    const Case cases[] = {
        {"right arrow", {.rightArrow = true}, 2},
        {"left arrow", {.leftArrow = true}, 2},
        {"no arrow", {}, 1},
    };
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    double y = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring size = View().m_strSize;
        const host::ObjectId first = builder.Pipe({0, y, 0}, {3000, y, 0}, L"2500", L"0", size);
        // The same size number as the first piece, so that a difference of size cannot be the
        // reason for two pieces.
        PipeDrag().m_sizeNo = host::WtoI(size);
        CDrag drag;
        drag.Data().drag = &drag;
        drag.Data().point = host::Point3d(6000, y, 0);
        const std::wstring text = L"RT " + View().m_strRouteTable + L" |1";
        (void)drag.Append(new host::Line(host::Point3d(3000, y, 0), host::Point3d(6000, y, 0)),
                          text.c_str(), 1);
        host::ObjectIdList placed{first};
        host::SetHeldModifiers(c.held);
        (void)PipeComn_CommitDragParts(&drag.Data(), placed, &View(), nullptr, CommitFlags{},
                                       nullptr, nullptr);
        // The keys are let go right after the commit, before the check, so they cannot act on a
        // later case or test.
        host::SetHeldModifiers({});
        EXPECT_EQ(placed.size(), c.pieces);
        y += 1000.0;
    }
}

// The third part of a relative entry is a height difference: 2500 + 300 = 2800 for the run that
// ends there. The run before it keeps 2500.
TEST_F(PipeRouteDrawTest, ARelativeTypedHeightIsAddedToTheRouteHeight)
{
    View().m_strHeight = L"2500";
    Draw({L"0,0", L"3000,0", L"@0,2000,300"});
    const host::ObjectIdList pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(Attr(pieces[0], L"S401"), L"2500");
    EXPECT_EQ(Attr(pieces[1], L"S401"), L"2800");
}

// 2499.5 goes up to 2500, where cutting off would give 2499. The height is held twice, as a number
// in the drag state and as text in the palette, and both must take the rounded value.
TEST_F(PipeRouteDrawTest, TheSectionHeightLockRoundsToAWholeHeight)
{
    PipeComn_LockSectionHeight(2499.5, &View());
    EXPECT_DOUBLE_EQ(PipeDrag().m_height, 2500.0);
    EXPECT_EQ(View().m_strHeight, L"2500");
}

// Follows the start callback and then the segment callback through their answers: 1 passes the
// event on and leaves everything as it is, 0 means it was taken.
TEST_F(PipeRouteDrawTest, AMoveWithNothingPickedLeavesTheStartWaiting)
{
    PipeComn_RegisterDragCallback();
    CDrag drag;
    drag.Data().drag = &drag;
    (void)drag.Append(new host::Line(host::Point3d{}, host::Point3d{}), L"RT x", 1);
    host::ObjectIdList parts;
    EXPECT_EQ(PipeComn_DragStart(&drag.Data(), &parts, &View(), 0), 1);
    EXPECT_EQ(drag.Length(), 1);
    // The start callback stays registered until a start point is accepted.
    EXPECT_EQ(PipeDragCallbackList(), (std::vector<PipeDragCallback>{&PipeComn_DragStart}));
    // An accepted free point starts the route: the start set, the hand-over, the ids cleared.
    drag.Data().point = host::Point3d(100, 200, 0);
    EXPECT_EQ(PipeComn_DragStart(&drag.Data(), &parts, &View(), 1), 0);
    EXPECT_EQ(PipeDragCallbackList(), (std::vector<PipeDragCallback>{&PipeComn_DragSegment}));
    EXPECT_TRUE(PipeDrag().m_startPartID.IsNull());
    EXPECT_TRUE(PipeDrag().m_routeGroupID.IsNull());
    EXPECT_EQ(PipeDrag().m_sectionStartKind, -1);
    // The band is the last entity of the preview and starts at the accepted point.
    auto* band = dynamic_cast<host::Line*>(drag.At(drag.Length() - 1));
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->Start().IsEqualTo(host::Point3d(100, 200, 0)));
    // Moves with the palette unchanged keep the preview entities; the band follows.
    drag.Data().point = host::Point3d(1100, 200, 0);
    EXPECT_EQ(PipeComn_DragSegment(&drag.Data(), &parts, &View(), 0), 0);
    // The address is kept to show that the next move changes the same entity and does not build a
    // new one.
    const host::Entity* kept = drag.At(drag.Length() - 1);
    drag.Data().point = host::Point3d(2100, 200, 0);
    EXPECT_EQ(PipeComn_DragSegment(&drag.Data(), &parts, &View(), 0), 0);
    EXPECT_EQ(drag.At(drag.Length() - 1), kept);
    // The band was fetched before the two moves and is read here once more, which works only
    // because they left it in the preview.
    EXPECT_TRUE(band->End().IsEqualTo(host::Point3d(2100, 200, 0)));
}

// A click with Shift held is used up by the switch of the joint direction: the answer is -1, the
// check box changes, and neither the list nor the drawing gets a part.
TEST_F(PipeRouteDrawTest, ShiftWithTheClickTurnsTheJointDirectionAndPlacesNothing)
{
    PipeComn_RegisterDragCallback();
    CDrag drag;
    drag.Data().drag = &drag;
    (void)drag.Append(new host::Line(host::Point3d{}, host::Point3d{}), L"RT x", 1);
    host::ObjectIdList parts;
    drag.Data().point = host::Point3d(0, 0, 0);
    ASSERT_EQ(PipeComn_DragStart(&drag.Data(), &parts, &View(), 1), 0);
    drag.Data().point = host::Point3d(3000, 0, 0);
    // The move comes before the click, so that the preview already stands at the clicked point.
    ASSERT_EQ(PipeComn_DragSegment(&drag.Data(), &parts, &View(), 0), 0);
    const host::WindowHandle box = Control(pipe_ids::kJointDirectionCheck);
    const bool before = duct::controls::IsChecked(box);
    host::SetHeldModifiers({.shift = true});
    EXPECT_EQ(PipeComn_DragSegment(&drag.Data(), &parts, &View(), 1), -1);
    // Shift is let go here, so the same click further down is a plain one.
    host::SetHeldModifiers({});
    EXPECT_NE(duct::controls::IsChecked(box), before);
    EXPECT_TRUE(parts.empty());
    EXPECT_TRUE(Pieces().empty());
    // Without Shift the same click commits the segment; the next segment's level-change buttons
    // are open.
    for (const int id : pipe_ids::kLevelButtons)
        duct::controls::Enable(Control(id), false);
    EXPECT_EQ(PipeComn_DragSegment(&drag.Data(), &parts, &View(), 1), 0);
    EXPECT_EQ(Pieces().size(), 1u);
    for (const int id : pipe_ids::kLevelButtons)
        EXPECT_TRUE(Control(id).IsEnabled()) << id;
}

// A run from 0,0 meets a standing piece at 3000,0. Whatever the check box says, the piece it joins
// must not keep a JOINTDIR record after the commit.
TEST_F(PipeRouteDrawTest, NoJointDirectionMarkStaysOnAJoinedPiece)
{
    Draw({L"3000,-2000", L"3000,2000"});
    const host::ObjectIdList crossed = Pieces();
    ASSERT_EQ(crossed.size(), 1u);
    View().m_strJointDirection = L"ON";
    PipeComn_RegisterDragCallback();
    CDrag drag;
    drag.Data().drag = &drag;
    (void)drag.Append(new host::Line(host::Point3d{}, host::Point3d{}), L"RT x", 1);
    host::ObjectIdList parts;
    drag.Data().point = host::Point3d(0, 0, 0);
    ASSERT_EQ(PipeComn_DragStart(&drag.Data(), &parts, &View(), 1), 0);
    drag.Data().point = host::Point3d(3000, 0, 0);
    ASSERT_EQ(PipeComn_DragSegment(&drag.Data(), &parts, &View(), 0), 0);
    for (const bool checked : {false, true}) {
        duct::controls::SetCheck(Control(pipe_ids::kJointDirectionCheck), checked);
        // The end part and its pick point are set by hand in place of a pick. The commit clears
        // the id, as the last check shows, so each pass sets it anew.
        PipeDrag().m_endPartID = crossed[0];
        PipeDrag().m_endPickPoint = host::Point3d(3100, 500, 0);
        drag.Data().point = host::Point3d(3000, 0, 0);
        (void)PipeComn_DragSegment(&drag.Data(), &parts, &View(), 1);
        EXPECT_FALSE(hostutil::HasXData(crossed[0], L"JOINTDIR")) << checked;
        EXPECT_TRUE(PipeDrag().m_endPartID.IsNull());
    }
}

// The port text is split at the commas: the fifth field is the size, the sixth the height above
// the part's S401, the seventh the kind. For the plain port the height becomes 1000 + 300 = 1300.
TEST_F(PipeRouteDrawTest, APickedPortGivesTheRouteItsSizeAndHeight)
{
    const host::WindowHandle sizes = Control(pipe_ids::kSizeList);
    ASSERT_GT(duct::controls::Count(sizes), 1);
    // Takes the last size of the list as the port's size; it must differ from the palette's, or a
    // change could not be seen.
    const std::wstring other = duct::controls::ItemText(sizes, duct::controls::Count(sizes) - 1);
    ASSERT_NE(other, View().m_strSize);
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    struct Case {
        const char* name;
        std::wstring port;
        std::wstring size;    // the palette's size after the pick
        std::wstring height;  // its height after the pick
        int riser;            // the equipment-riser box's selection after it
        int riserBefore;
    };
    const host::WindowHandle risers = Control(pipe_ids::kRiserList);
    ASSERT_GT(duct::controls::Count(risers), 1);
    const std::wstring start = View().m_strSize;
    // The plain port also puts the riser box back from 1 to 0. The port of kind E selects item 1
    // and, with "-" as its size, leaves size and height alone. With six fields instead of seven
    // nothing changes, the riser box included.
    const Case cases[] = {
        {"a plain port", L"P,,,," + other + L",300,X", other, L"1300", 0, 1},
        {"an equipment-riser port", L"P,,,,-,300,E", start, L"2500", 1, 0},
        {"too few fields", L"P,,,," + other + L",300", start, L"2500", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same size and height and from a riser selection chosen so that
        // the expected change can be seen.
        duct::controls::Select(risers, c.riserBefore);
        duct::controls::Select(sizes, duct::controls::FindExact(sizes, start));
        View().m_strSize = start;
        View().m_strHeight = L"2500";
        // The null view leaves the unit without a link record.
        const host::ObjectId unit = builder.Fitting(L"KK-001", {5000, 0, 0}, {{5000, 0, 0}},
                                                    nullptr, {{L"S401", L"1000"},
                                                              {L"SPP1", c.port}});
        PipeComn_RegisterDragCallback();
        CDrag drag;
        drag.Data().drag = &drag;
        (void)drag.Append(new host::Line(host::Point3d{}, host::Point3d{}), L"RT x", 1);
        host::ObjectIdList parts;
        drag.Data().point = host::Point3d(0, 0, 0);
        ASSERT_EQ(PipeComn_DragStart(&drag.Data(), &parts, &View(), 1), 0);
        // The pick comes with a mere move, not with a click: the palette takes over the port's
        // values while the cursor is on the part.
        drag.Data().point = host::Point3d(5000, 0, 0);
        drag.Data().locate.ids = {unit};
        drag.Data().locate.points = {host::Point3d(5000, 0, 0)};
        EXPECT_EQ(PipeComn_DragSegment(&drag.Data(), &parts, &View(), 0), 0);
        // Lets pending messages of the controls run before the boxes are read.
        host::PumpUntilIdle();
        EXPECT_EQ(View().m_strHeight, c.height);
        EXPECT_EQ(duct::controls::SelectedText(sizes), c.size);
        EXPECT_EQ(duct::controls::Selection(risers), c.riser);
        drag.RemoveAll(0);
    }
}

// The start does not lie at the picked point but at an end of the picked part that no other part
// takes. The pick at 10,10 lies on neither end.
TEST_F(PipeRouteDrawTest, ARouteFromASymbolStartsAtItsFreeEnd)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    const host::ObjectId elbow = builder.Elbow({0, 0, 0}, {{-25, 0, 0}, {0, 25, 0}});
    // The elbow's end at (-25, 0) is taken by a piece; its end at (0, 25) is free.
    (void)builder.Pipe({-1025, 0, 0}, {-25, 0, 0}, L"2500");
    PipeComn_RegisterDragCallback();
    CDrag drag;
    drag.Data().drag = &drag;
    host::ObjectIdList parts;
    drag.Data().point = host::Point3d(10, 10, 0);
    drag.Data().locate.ids = {elbow};
    drag.Data().locate.points = {host::Point3d(10, 10, 0)};
    ASSERT_EQ(PipeComn_DragStart(&drag.Data(), &parts, &View(), 1), 0);
    // The picked elbow becomes the first part of the route, so the first run has a part before it
    // to join.
    EXPECT_EQ(parts, (host::ObjectIdList{elbow}));
    EXPECT_TRUE(PipeDrag().m_joinPartID.IsNull()) << "appended and cleared";
    auto* band = dynamic_cast<host::Line*>(drag.At(drag.Length() - 1));
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->Start().IsEqualTo(host::Point3d(0, 25, 0)));
    EXPECT_EQ(PipeDragCallbackList(), (std::vector<PipeDragCallback>{&PipeComn_DragSegment}));
    drag.RemoveAll(0);
}

// The two options act apart: PARTS_INITANGLE turns the drag to a placed unit, ROUTE_INITANGLE to a
// route piece, and neither acts on the other's kind.
TEST_F(PipeRouteDrawTest, TheInitialAngleOptionsTurnTheDragToThePart)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    const host::ObjectId unit = builder.Fitting(L"KK-001", {0, 0, 0}, {{100, 0, 0}}, L"01");
    // The turn by 30 degrees moves the unit's port from 100,0 to about 86.6,50, so the pick at
    // 80,40 lies near it.
    if (auto open = host::OpenForWrite<host::BlockReference>(unit))
        ASSERT_EQ(open->SetRotationRad(std::numbers::pi / 6.0), host::Status::Ok);
    // The piece rises 3000 over 3000, which gives the 45 degrees expected when the drag starts at
    // its upper end.
    const host::ObjectId piece = builder.Pipe({0, 5000, 0}, {3000, 8000, 0}, L"2500");
    struct Case {
        const char* options;
        host::ObjectId part;
        host::Point3d at;
        double angle;
    };
    const Case cases[] = {
        {"PARTS_INITANGLE=ON", unit, {80, 40, 0}, 30.0},
        {"", unit, {80, 40, 0}, 0.0},
        {"ROUTE_INITANGLE=ON", piece, {3000, 8000, 0}, 45.0},
        {"PARTS_INITANGLE=ON", piece, {3000, 8000, 0}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        UseOptions(c.options);
        PipeComn_RegisterDragCallback();
        CDrag drag;
        drag.Data().drag = &drag;
        host::ObjectIdList parts;
        drag.Data().point = c.at;
        drag.Data().locate.ids = {c.part};
        drag.Data().locate.points = {c.at};
        ASSERT_EQ(PipeComn_DragStart(&drag.Data(), &parts, &View(), 1), 0);
        EXPECT_NEAR(drag.GetAngle(), c.angle, 1e-9);
        drag.RemoveAll(0);
    }
}

// In a water viewport, whose boundary record turns the model by the frame rotation r on the sheet,
// the drag snaps along the viewport's axes: base angle -r (360 - r). Paper space, the model tab, a
// viewport without record and an unturned frame leave it at 0.
TEST_F(PipeRouteDrawTest, InATurnedWaterViewportTheDragSnapsAlongTheViewportsAxes)
{
    host::Database& db = doc->GetDatabase();
    // Makes the outline that clips the viewport, with the record or, for an empty list, without
    // one. The corners span 100 by 60 around 60,50, the size and centre of the viewport made
    // below.
    const auto boundaryWith = [&](const host::StringList& record) {
        auto outline = std::make_unique<host::Polyline>();
        const host::Point2d corners[] = {{10, 20}, {110, 20}, {110, 80}, {10, 80}};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(outline->AddVertexAt(i, corners[i]), host::Status::Ok);
        EXPECT_EQ(outline->SetClosed(true), host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(db.PaperSpaceId());
        const host::ObjectId id = *space->AppendEntity(std::move(outline));
        // Closed before the record is written, so paper space is not held open during the write on
        // the new outline.
        space.Close();
        if (!record.empty())
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_WATER", record),
                      hostutil::XDataWrite::Written);
        return id;
    };
    const auto viewportOn = [&](host::ObjectId boundary) {
        auto viewport = std::make_unique<host::Viewport>(host::Point3d(60, 50, 0), 100, 60);
        // The number 2 is the one the cases select through CVPORT; 1 stands for paper space
        // itself.
        EXPECT_EQ(viewport->SetNumber(2), host::Status::Ok);
        EXPECT_EQ(viewport->SetClipEntityId(boundary), host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(db.PaperSpaceId());
        return *space->AppendEntity(std::move(viewport));
    };
    struct Case {
        const char* what;
        host::StringList record;
        const wchar_t* layout;
        int cvport;
        double base;
    };
    // A rotation of 30 gives 360 - 30 = 330, and one of -45 gives 45. A record with only the
    // rotation counts as no record, so the base angle stays 0.
    const Case cases[] = {
        {"turned by 30", {L"30", L"200"}, L"Layout1", 2, 330.0},
        {"turned by -45", {L"-45", L"500"}, L"Layout1", 2, 45.0},
        {"unturned frame", {L"0", L"200"}, L"Layout1", 2, 0.0},
        {"rotation alone", {L"30"}, L"Layout1", 2, 0.0},
        {"no record", {}, L"Layout1", 2, 0.0},
        {"paper space", {L"30", L"200"}, L"Layout1", 1, 0.0},
        {"model tab", {L"30", L"200"}, L"Model", 2, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId boundary = boundaryWith(c.record);
        const host::ObjectId viewport = viewportOn(boundary);
        // The layout is made current first, as CVPORT chooses among the viewports of the current
        // layout.
        ASSERT_EQ(host::SetCurrentLayout(c.layout), host::Status::Ok);
        ASSERT_EQ(host::SetVarInt(L"CVPORT", c.cvport), host::Status::Normal);
        PipeComn_RegisterDragCallback();
        CDrag drag;
        drag.Data().drag = &drag;
        (void)drag.Append(new host::Line(host::Point3d{}, host::Point3d{}), L"RT x", 1);
        host::ObjectIdList parts;
        drag.Data().point = host::Point3d(100, 200, 0);
        ASSERT_EQ(PipeComn_DragStart(&drag.Data(), &parts, &View(), 1), 0);
        EXPECT_NEAR(drag.GetBaseAngle(), c.base, 1e-9);
        drag.RemoveAll(1);
        // The model tab is made current again before the layout's entities go, and the viewport is
        // erased before the outline that clips it. The next case then finds paper space as it was.
        ASSERT_EQ(host::SetCurrentLayout(L"Model"), host::Status::Ok);
        for (const host::ObjectId id : {viewport, boundary})
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                ASSERT_EQ(entity->Erase(), host::Status::Ok);
    }
}

// With no part picked, the solid at the start point gives the route an anchor: a block reference
// at elevation 0 that keeps the real height in S401. For the point 100,200,350 that is "350" at
// 100,200,0.
TEST_F(PipeRouteDrawTest, OnASolidWithThe3DOptionTheRouteStartsFromOneAnchor)
{
    UseOptions("3DDWG=ON");
    {
        auto solid = std::make_unique<host::Solid3d>();
        // Two opposite corners, from -500,-500,0 to 500,500,600; the start point lies between them
        // in x, y and z.
        ASSERT_EQ(solid->SetKeptGroups({{10, host::Point3d(-500, -500, 0)},
                                        {10, host::Point3d(500, 500, 600)}}),
                  host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        ASSERT_TRUE(space->AppendEntity(std::move(solid)));
    }
    PipeComn_RegisterDragCallback();
    CDrag drag;
    drag.Data().drag = &drag;
    host::ObjectIdList parts;
    drag.Data().point = host::Point3d(100, 200, 350);
    ASSERT_EQ(PipeComn_DragStart(&drag.Data(), &parts, &View(), 1), 0);
    ASSERT_EQ(parts.size(), 1u);
    const host::ObjectId anchor = parts[0];
    EXPECT_TRUE(hostutil::HasXData(anchor, L"KX_3DDWG"));
    EXPECT_EQ(Attr(anchor, L"S401"), L"350");
    // The anchor's link begins with 0, not with the 1 of a pipe part, so Pieces does not depend on
    // it.
    EXPECT_EQ(Link(anchor), L"0|||01||1|");
    auto reference = host::OpenForRead<host::BlockReference>(anchor);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->Position().IsEqualTo(host::Point3d(100, 200, 0)));
    auto* band = dynamic_cast<host::Line*>(drag.At(drag.Length() - 1));
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->Start().IsEqualTo(host::Point3d(100, 200, 0))) << "at elevation 0";
    int anchors = 0;
    auto space = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
    // Counts in the whole of model space, because a second anchor left outside the parts list
    // would not show in it.
    for (const host::ObjectId id : space->EntityIds())
        anchors += hostutil::HasXData(id, L"KX_3DDWG") ? 1 : 0;
    EXPECT_EQ(anchors, 1);
    drag.RemoveAll(0);
}

// For a route that starts from equipment, each move sets the height reference box by the riser
// box: open while a riser is selected, closed and put on item 1 while the riser box is on its
// first item.
TEST_F(PipeRouteDrawTest, TheHeightReferenceBoxFollowsTheRiserBoxFromEquipment)
{
    pipe::testing::PipeRouteBuilder builder(doc->GetDatabase());
    const host::ObjectId unit = builder.Fitting(L"KK-001", {0, 0, 0}, {{100, 0, 0}}, L"01");
    const host::WindowHandle risers = Control(pipe_ids::kRiserList);
    const host::WindowHandle references = Control(pipe_ids::kHeightReferenceList);
    ASSERT_GT(duct::controls::Count(risers), 1);
    ASSERT_GT(duct::controls::Count(references), 1);
    PipeComn_RegisterDragCallback();
    CDrag drag;
    drag.Data().drag = &drag;
    host::ObjectIdList parts;
    drag.Data().point = host::Point3d(100, 0, 0);
    drag.Data().locate.ids = {unit};
    drag.Data().locate.points = {host::Point3d(100, 0, 0)};
    ASSERT_EQ(PipeComn_DragStart(&drag.Data(), &parts, &View(), 1), 0);
    ASSERT_EQ(parts, (host::ObjectIdList{unit}));
    struct Case {
        int riser;
        bool enabled;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.riser);
        duct::controls::Select(risers, c.riser);
        // Item 0 is selected before each move, so finding item 1 afterwards proves that the move
        // changed it.
        duct::controls::Select(references, 0);
        drag.Data().point = host::Point3d(2000, 0, 0);
        EXPECT_EQ(PipeComn_DragSegment(&drag.Data(), &parts, &View(), 0), 0);
        EXPECT_EQ(references.IsEnabled(), c.enabled);
        EXPECT_EQ(duct::controls::Selection(references), c.enabled ? 0 : 1)
            << "back to the centre while the riser box is on its first item";
    }
    drag.RemoveAll(0);
}

// The segment callback needs a line, the band, as the last entity. With a point there it answers
// -1 and leaves the preview untouched.
TEST_F(PipeRouteDrawTest, APreviewEndingInNoLineIsRefused)
{
    CDrag drag;
    drag.Data().drag = &drag;
    (void)drag.Append(new host::PointEntity(), L"X", 1);
    host::ObjectIdList parts;
    EXPECT_EQ(PipeComn_DragSegment(&drag.Data(), &parts, &View(), 0), -1);
    EXPECT_EQ(drag.Length(), 1);
}

// Takes back one segment of three after the command has ended, working from the palette's list of
// placed parts.
TEST_F(PipeRouteDrawTest, StepBackRemovesOnlyTheLastSegment)
{
    Draw({L"0,0", L"3000,0", L"3000,2000", L"5000,2000"});
    ASSERT_EQ(Pieces().size(), 3u);
    const host::ObjectIdList before = View().m_routeParts;
    // The new drag is empty, so the band checked below is put there by the step itself.
    CDrag drag;
    drag.Data().drag = &drag;
    (void)PipeComn_EngineUndoStep(&drag.Data(), &View());
    EXPECT_EQ(Pieces().size(), 2u);
    EXPECT_EQ(View().m_routeParts, (host::ObjectIdList{before[0], before[1]}));
    auto* band = dynamic_cast<host::Line*>(drag.At(drag.Length() - 1));
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->Start().IsEqualTo(host::Point3d(3000, 2000, 0)))
        << "the drag goes on from the removed segment's start";
}

// The path may hold blanks, as in "C:\a b", so the text cannot simply be split at each one. The
// size word is cut at its hyphen, "50-3" giving "50"; with no word between the path and the bar it
// stays empty.
TEST_F(PipeRouteDrawTest, PreviewTextsParseIntoTagFileSizeAndLineFlag)
{
    const PreviewText parsed =
        PipeComn_ParsePreviewText(L"RT C:\\a b\\鋼管.csv 50-3 |1");
    EXPECT_EQ(parsed.tag, L"RT");
    EXPECT_EQ(parsed.file, L"C:\\a b\\鋼管.csv");
    EXPECT_EQ(parsed.sizeWord, L"50");
    EXPECT_EQ(parsed.lineFlag, 1);
    const PreviewText bare = PipeComn_ParsePreviewText(L"RT C:\\r\\t.csv |0");
    EXPECT_EQ(bare.file, L"C:\\r\\t.csv");
    EXPECT_TRUE(bare.sizeWord.empty());
}

}  // namespace
}  // namespace tarvo::testing
