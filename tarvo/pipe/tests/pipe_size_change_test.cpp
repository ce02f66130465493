// The pipe edit commands' pick routine, the slope height labels and the size change of a pipe
// run: the pieces of a run merged at the new size, reducers between pieces dropped, risers
// merged over their whole span, the new port sizes of fittings and the reducer parts named by
// the option.
#include "pipe_route_builder.h"

#include "tarvo/pipe/commands/pipe_change.h"
#include "tarvo/pipe/commands/pipe_commands.h"
#include "tarvo/common/routines/material_table.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/common/route_part_picks.h"
#include "tarvo/pipe/edit/crossing_fittings.h"
#include "tarvo/pipe/edit/pipe_height_change.h"
#include "tarvo/pipe/edit/pipe_size_change.h"
#include "tarvo/pipe/edit/reducing_elbow.h"
#include "tarvo/pipe/edit/run_consolidation.h"
#include "tarvo/pipe/edit/run_size_change.h"
#include "tarvo/pipe/edit/slope_labels.h"
#include "tarvo/pipe/edit/slope_values.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "tarvo/duct/state/duct_palette_state.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "hostutil/xdata_core.h"
#include "host/db/entities/line.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "host/geom/matrix.h"

#include "host/base/status.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/redraw.h"
#include "host/ui/input_queue.h"
#include "host/base/file_cache.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>

namespace tarvo::testing {
namespace {

using host::Point3d;
using pipe::testing::PipeRouteBuilder;

// Each test draws a few parts with the builder, calls an edit routine or a whole command on their
// ids, then reads attributes, erasure and geometry back from the drawing. The parts are real
// drawing entities, so ids stay usable after the call even where a merge has erased the part
// behind them; IsGone depends on that.
class PipeSizeChangeTest : public RouteDrawingTest {
protected:
    // The base set-up comes first because Options writes below SystemDir() and the builder takes
    // Db(), both of which belong to the base fixture. The default options are in place before a
    // test draws its first part.
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        Options("");
        pipes = std::make_unique<PipeRouteBuilder>(Db());
    }
    void TearDown() override
    {
        // Input that a failed or shortened test left unread would otherwise be taken as the first
        // answers of the next test's command.
        host::InputQueue::Get().Clear();
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        // The builder was made on this test's drawing, so it is let go before the base class takes
        // that drawing down.
        pipes.reset();
        RouteDrawingTest::TearDown();
    }
    // Replaces the option text and makes sure the material tables lie in the system folder. A test
    // may call it again halfway through to switch options: skip_existing leaves tables already
    // there as they are, and the error code keeps a failed copy from throwing here.
    void Options(const std::string& options)
    {
        UseSettingsText("", options);
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System" / "材質",
                              SystemDir() / "材質",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::skip_existing,
                              ec);
    }
    static host::PickByHandle Pick(host::ObjectId id)
    {
        return host::PickByHandle{{id.GetHandle().ToText()}};
    }
    // An absent attribute gives "(none)", so a test can tell it from one that is present with an
    // empty value.
    static std::wstring Attribute(host::ObjectId part, const std::wstring& id)
    {
        return AttributeValue(AttributesOf(part), id).value_or(L"(none)");
    }
    // The second argument lets an erased entity be opened too. Both outcomes count as gone: an id
    // that no longer opens, and an entity that opens but carries the erased mark.
    static bool IsGone(host::ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id, true);
        return !entity || entity->IsErased();
    }
    // Runs a pipe command by its name as the host runs it, the input given first.
    void Run(const wchar_t* name, std::vector<host::InputEvent> input)
    {
        // The routine is looked up by the command's own name but registered under a KXTEST_ name
        // in a group of the tests. A failed ASSERT in here returns from Run alone; the calling
        // test goes on to its own checks.
        const pipe::PipeCommandRoutine routine = pipe::PipeCommandHandler(name);
        ASSERT_NE(routine, nullptr) << "the command has a routine of its own";
        const std::wstring local = std::wstring(L"KXTEST_") + name;
        (void)host::CommandStack::Get().RemoveGroup(L"KXTEST");
        // The group was removed just above so that a second Run of the same command in one test
        // can register the name again, as the slope label test does.
        ASSERT_EQ(host::CommandStack::Get().Add(L"KXTEST", local, L"", {}, routine, nullptr),
                  host::Status::Ok);
        // The whole input is queued before the command starts, because the command reads its
        // answers from this queue while RunCommand is still running.
        for (auto& item : input)
            host::InputQueue::Get().Push(std::move(item));
        (void)host::RunCommand(local);
        // Answers the command did not ask for are dropped before the pump, so they cannot reach a
        // later command.
        host::InputQueue::Get().Clear();
        host::PumpUntilIdle();
    }
    // The point is the alignment point, not the text's insertion position: the labels are
    // middle-justified, and it is the alignment point that the placing rule fixes.
    struct Label {
        std::wstring text;
        Point3d at;
        host::TextHorzMode horizontal;
    };
    // The texts on the slope layer of model space.
    std::vector<Label> SlopeTexts()
    {
        // The texts come in the order of the model space entities. The sloped run test compares
        // them as a list and so relies on labels being added in the order of the run.
        std::vector<Label> texts;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto text = host::OpenForRead<host::Text>(id);
            if (text && text->Layer() == KXSLOPE_LAYER)
                texts.push_back({text->TextString(), text->AlignmentPoint(),
                                 text->HorizontalMode()});
        }
        return texts;
    }

    // Lives from SetUp to TearDown and is bound to the drawing of the current test, so ids from it
    // must not be carried over to another test.
    std::unique_ptr<PipeRouteBuilder> pipes;
};

// Pins how the three modes treat Enter and the wanted count. In the cases 5100 marks a completed
// selection, -5001 an Enter given too early in mode 2 and -5002 an Esc; after both errors the list
// still holds the parts picked so far.
TEST_F(PipeSizeChangeTest, RoutePartsArePickedUntilTheWantedNumber)
{
    const host::ObjectId a = pipes->Pipe({0, 0, 0}, {1000, 0, 0}, L"1000");
    const host::ObjectId b = pipes->Pipe({0, 500, 0}, {1000, 500, 0}, L"1000");
    const host::ObjectId c = pipes->Pipe({0, 900, 0}, {1000, 900, 0}, L"1000");
    // A bare line has no route link, so it serves as the pick that has to be passed over without
    // counting.
    const host::ObjectId line = pipes->Line({0, 2000, 0}, {100, 2000, 0});
    struct Case {
        const char* what;
        int mode;
        int count;
        std::vector<host::InputEvent> input;
        int result;
        host::ObjectIdList picked;
        bool highlighted;  // the picked parts after the return
    };
    // With mode 0 and a count of 2, the picks a, b, c, a fill the list with {a, b}, then c empties
    // it and starts anew, and the last a gives {c, a}. Mode 1 needs no closing Enter, and only its
    // completed selections leave the parts highlighted.
    const Case cases[] = {
        {"mode 0: Enter after two picks ends", 0, 2, {Pick(a), Pick(b), host::EnterKey{}},
         5100, {a, b}, false},
        {"mode 0: a third pick starts again with it", 0, 2,
         {Pick(a), Pick(b), Pick(c), Pick(a), host::EnterKey{}}, 5100, {c, a}, false},
        {"mode 0: Enter before the count is ignored", 0, 2,
         {Pick(a), host::EnterKey{}, Pick(b), host::EnterKey{}}, 5100, {a, b}, false},
        {"mode 1: the count-th pick ends at once", 1, 2, {Pick(a), Pick(b)}, 5100, {a, b}, true},
        {"mode 1: Enter before the count is ignored", 1, 2,
         {Pick(a), host::EnterKey{}, Pick(b)}, 5100, {a, b}, true},
        {"mode 2: Enter before the count ends with an error", 2, 2,
         {Pick(a), host::EnterKey{}}, -5001, {a}, false},
        {"a part without a route link is not taken", 1, 1, {Pick(line), Pick(c)}, 5100, {c},
         true},
        {"Esc cancels", 1, 2, {Pick(a), host::EscapeKey{}}, -5002, {a}, false},
    };
    // Within the loop c is the case and hides the pipe of the same name; that pipe is reached only
    // through the lists stored in the cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const host::InputEvent& event : c.input)
            host::InputQueue::Get().Push(event);
        host::ObjectIdList picked;
        std::vector<Point3d> points;
        EXPECT_EQ(PipeComn_SelectRoutePart(L"\n配管を選択:", picked, c.mode, false, c.count,
                                           nullptr, nullptr, &points),
                  c.result);
        EXPECT_EQ(picked, c.picked);
        // The pick points run parallel to the picked parts, also after an error and after mode 0
        // has started its list again.
        EXPECT_EQ(points.size(), picked.size());
        for (const host::ObjectId id : picked)
            EXPECT_EQ(host::IsHighlighted(id), c.highlighted);
        // Highlighting outlives the call, so it is cleared before the next case checks it. Pipe c
        // needs no entry of its own: in both cases that pick it, it is the first of the expected
        // list.
        for (const host::ObjectId id : {a, b, c.picked.empty() ? a : c.picked.front()})
            (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Unhighlight));
        host::InputQueue::Get().Clear();
    }
}

TEST_F(PipeSizeChangeTest, ATestAndAKindListDecideOnAPick)
{
    const host::ObjectId a = pipes->Pipe({0, 0, 0}, {1000, 0, 0}, L"1000");
    const host::ObjectId b = pipes->Pipe({0, 500, 0}, {1000, 500, 0}, L"1000");
    // A result other than 0 refuses the part and 0 lets it through. The id to refuse comes in
    // through the untyped data pointer, as a lambda with a capture could not be passed as a plain
    // function.
    const RoutePartPickTest refuseA = [](host::ObjectId part, const Point3d&, void* data) {
        return part == *static_cast<host::ObjectId*>(data) ? 1 : 0;
    };
    host::ObjectId refused = a;
    // With a count of 1 the first accepted pick ends the selection. The refused a must not use up
    // that count, or b would be left in the queue and the list would hold the wrong pipe.
    host::InputQueue::Get().Push(Pick(a));
    host::InputQueue::Get().Push(Pick(b));
    host::ObjectIdList picked;
    // The fourth argument is true here, which takes the highlight off on return. The same mode
    // with false leaves it on, as the cases of the test above show.
    EXPECT_EQ(PipeComn_SelectRoutePart(L"", picked, 1, true, 1, refuseA, &refused), 5100);
    EXPECT_EQ(picked, host::ObjectIdList{b});
    EXPECT_FALSE(host::IsHighlighted(b)) << "the unhighlight flag";
}

TEST_F(PipeSizeChangeTest, SlopeLabelsWriteTheHeightWithTheOptionsDecimals)
{
    // Without the option the height is rounded to a whole number, not cut off: 1234.56 gives 1235.
    EXPECT_EQ(pipe::SlopeLabelText(1234.56), L"1235");
    Options("SLOPE_VALFLOAT=ON");
    EXPECT_EQ(pipe::SlopeLabelText(1234.56), L"1234.56");
    // The option's value is compared with its case: "on" does not count as ON, so the label falls
    // back to whole numbers.
    Options("SLOPE_VALFLOAT=on");
    EXPECT_EQ(pipe::SlopeLabelText(1234.56), L"1235");
}

TEST_F(PipeSizeChangeTest, ALabelOfAPieceRunningLeftLiesBelowItUnturned)
{
    // The piece runs at 180 degrees. A label turned with it would stand on its head, so the angle
    // is brought back to 0 and the label lies on the lower side, just as for a piece running
    // right.
    const host::ObjectId left = pipes->Pipe({1000, 0, 0}, {0, 0, 0}, L"1000");
    const auto place = pipe::PieceLabelPlace(left, {500, 0, 0});
    ASSERT_TRUE(place);
    EXPECT_NEAR(place->rotationRad, 0.0, 1e-9);
    // 1.5 x 50, halved for a plain single-line piece, straight below.
    EXPECT_TRUE(place->at.IsEqualTo({500, -37.5, 0})) << place->at.x << "," << place->at.y;
    // For a piece running up the label turns by 90 degrees. Below the text, seen along its own
    // baseline, is then the +x side, so the same 37.5 offset moves it from x 0 to 37.5.
    const host::ObjectId up = pipes->Pipe({0, 0, 0}, {0, 1000, 0}, L"1000");
    const auto along = pipe::PieceLabelPlace(up, {0, 500, 0});
    ASSERT_TRUE(along);
    EXPECT_NEAR(along->rotationRad, std::numbers::pi / 2, 1e-9);
    EXPECT_TRUE(along->at.IsEqualTo({37.5, 500, 0}));
}

TEST_F(PipeSizeChangeTest, TheSlopeCommandsLabelAPieceAndEraseEveryLabel)
{
    // With no labels in the drawing the erase command has to run through without harm; this also
    // shows that the count of 1 further down starts from zero.
    Run(L"KX_SLOPE_DELTEXT", {});
    EXPECT_TRUE(SlopeTexts().empty()) << "nothing to erase";
    // From 1000 at its middle rising 0.01 per unit from its start: 1000 + (250 - 500) x 0.01.
    const host::ObjectId piece = pipes->Pipe({0, 0, 0}, {1000, 0, 0}, L"1000", L"0.01");
    // The typed point lies 300 off the axis. It is carried square onto the piece, so the label
    // sits at x 250 and 37.5 below the axis, and the height is taken at 250: 997.5, written as
    // 998.
    Run(L"KX_SLOPE_HEIGHT", {Pick(piece), host::TypedText{L"250,300"}});
    const std::vector<Label> texts = SlopeTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"998");
    EXPECT_TRUE(texts[0].at.IsEqualTo({250, -37.5, 0}));
    EXPECT_EQ(texts[0].horizontal, host::TextHorzMode::Middle);
    // A second label on the same piece is added beside the first and does not replace it, so the
    // erase command has two to remove.
    Run(L"KX_SLOPE_HEIGHT", {Pick(piece), host::TypedText{L"750,0"}});
    EXPECT_EQ(SlopeTexts().size(), 2u);
    Run(L"KX_SLOPE_DELTEXT", {});
    EXPECT_TRUE(SlopeTexts().empty());
}

// The simplest merge: with no fitting before the reducer, the reducer goes and the first piece
// stretches over everything up to the end of the second.
TEST_F(PipeSizeChangeTest, PiecesAroundAReducerMergeIntoOneOfTheNewSize)
{
    const host::ObjectId first = pipes->Pipe({0, 0, 0}, {1000, 0, 0}, L"1000");
    const host::ObjectId reducer = pipes->Reducer({1000, 0, 0}, {{1000, 0, 0}, {1100, 0, 0}},
                                                  {{L"S401", L"1000"}, {L"SSP1", L"50x40"}});
    const host::ObjectId second = pipes->Pipe({1100, 0, 0}, {2000, 0, 0}, L"1000", L"0", L"40");
    CPipeRoot root;
    root.mode = 1;
    pipe::ConsolidatedRun kept;
    host::ObjectIdList branches;
    EXPECT_EQ(pipe::ConsolidateRun(root, kept, L"65", {first, reducer, second}, branches, nullptr),
              0);
    EXPECT_TRUE(IsGone(reducer));
    EXPECT_TRUE(IsGone(second));
    // The first piece keeps its id and takes over the span of the others, so callers holding that
    // id still reach the merged pipe.
    ASSERT_EQ(kept.parts, host::ObjectIdList{first});
    // The sizes list runs parallel to the kept parts and holds what each had before the change. By
    // now the piece itself already reads 65, so the old size could not be read back from it.
    EXPECT_EQ(kept.sizes, host::StringList{L"50"}) << "the first piece's old size";
    EXPECT_EQ(Attribute(first, L"S120"), L"65");
    Point3d a, b;
    ASSERT_EQ(RuleComn_rootPoint(first, a, b, false), 0);
    // The pieces are 1000 and 900 long and the reducer between them 100, so the merged piece must
    // also cover the gap the reducer leaves: 1000 + 100 + 900 = 2000.
    EXPECT_NEAR(a.DistanceTo(b), 2000.0, 1e-6) << "the merged piece spans both";
}

// Here the reducer follows an elbow. It has a fitting on one side rather than a pipe, so no single
// piece could take its place and it stays in the run.
TEST_F(PipeSizeChangeTest, AReducerAfterAFittingStaysAndThePiecesBeyondItMerge)
{
    const host::ObjectId elbow = pipes->Elbow({0, 0, 0}, {{0, 0, 0}, {0, 100, 0}},
                                              {{L"S401", L"1000"}, {L"SSP1", L"50x50"}});
    const host::ObjectId reducer = pipes->Reducer({0, 100, 0}, {{0, 100, 0}, {0, 200, 0}},
                                                  {{L"S401", L"1000"}, {L"SSP1", L"50x40"}});
    const host::ObjectId first = pipes->Pipe({0, 200, 0}, {0, 1000, 0}, L"1000", L"0", L"40");
    const host::ObjectId second = pipes->Pipe({0, 1000, 0}, {0, 2000, 0}, L"1000", L"0", L"40");
    CPipeRoot root;
    root.mode = 1;
    pipe::ConsolidatedRun kept;
    host::ObjectIdList branches;
    EXPECT_EQ(pipe::ConsolidateRun(root, kept, L"65", {elbow, reducer, first, second}, branches,
                                   nullptr),
              0);
    EXPECT_FALSE(IsGone(reducer)) << "a fitting comes before it";
    EXPECT_TRUE(IsGone(second));
    // The kept parts stay in the order of the run, with the first of the merged pipes standing for
    // both. That makes the last entry of the sizes list the pipe's own.
    ASSERT_EQ(kept.parts, (host::ObjectIdList{elbow, reducer, first}));
    EXPECT_EQ(kept.sizes.back(), L"40") << "the pipe's old size";
    Point3d a, b;
    ASSERT_EQ(RuleComn_rootPoint(first, a, b, false), 0);
    // The pipes run from y 200 to 1000 and from 1000 to 2000, so the merged length is 800 + 1000.
    // The kept reducer, from y 100 to 200, is not part of it.
    EXPECT_NEAR(a.DistanceTo(b), 1800.0, 1e-6) << "one piece over both";
}

// The attribute S401 is the height at the middle of the piece. With slope 0.01 over 1000 units the
// ends lie 5 below and 5 above it, so a piece at 1000 runs from 995 to 1005.
TEST_F(PipeSizeChangeTest, APieceIsSplitAtAResizedFittingOnlyNearItsLevel)
{
    struct Case {
        const wchar_t* height;  // S401, the middle of the piece
        const wchar_t* slope;   // S402 along the piece's 1000 units
        double level;           // the fitting's S401
        bool split;
    };
    // A flat piece joins at a difference of 1.5 but not at 2.5. For the sloped piece it is the
    // ends that count: level 1000 equals its middle but lies 5 from both ends and does not join,
    // while 1004 is 1 from the upper end. Level 992.5 is 2.5 below the lower end and still joins,
    // so flat and sloped pieces are not held to the same distance.
    const Case cases[] = {
        {L"1001.5", L"0", 1000, true},   {L"1002.5", L"0", 1000, false},
        {L"998.5", L"0", 1000, true},    {L"1000", L"0.01", 1000, false},
        {L"1000", L"0.01", 1004, true},  {L"1000", L"0.01", 992.5, true},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.height) + " " + host::ToUtf8(c.slope) + " at " +
                     std::to_string(c.level));
        const host::ObjectId piece = pipes->Pipe({0, y, 0}, {1000, y, 0}, c.height, c.slope);
        // Every piece gets a row of its own, so none touches the pieces of earlier cases.
        y += 500;
        EXPECT_EQ(pipe::JoinsFittingLevel(CPipeRoot{}, piece, c.level), c.split);
    }
}

TEST_F(PipeSizeChangeTest, AMergedPieceGivesItsNotesOnlyToAPieceWithoutNotes)
{
    // The world positions of the texts on the uses layer inside the piece's block.
    const auto notes = [](host::ObjectId piece) {
        host::StringList layers{KXANNOVARIOUS_LAYER};
        host::ObjectIdList texts;
        // The call fills the list with the texts inside the block and returns the transform from
        // block to world. Positions read from the block are local to the piece and mean nothing
        // for comparison until that transform is applied.
        const host::Matrix3d transform = RuleComn_annotation(0, piece, layers, texts, nullptr);
        std::vector<std::pair<std::wstring, Point3d>> found;
        for (const host::ObjectId id : texts)
            if (auto text = host::OpenForRead<host::Text>(id)) {
                Point3d at = text->Position();
                found.emplace_back(text->TextString(), at.TransformBy(transform));
            }
        return found;
    };
    struct Case {
        const char* what;
        std::wstring ownNote;  // the kept piece's own note, none when empty
        std::wstring kept;     // the note the merged piece shows afterwards
        Point3d at;
    };
    // The second piece's note is drawn at 500 along that piece, which starts at x 1000, so in the
    // world it stands at 1500. When the first piece takes the note over, it must stay at 1500 and
    // not slip to 500 along the merged piece.
    const Case cases[] = {
        {"without notes of its own", L"", L"給水", {1500, 50, 0}},
        {"with a note of its own", L"排水", L"排水", {500, 50, 0}},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 5000;
        std::vector<kxcomn_test::PartSpec::TextSpec> own;
        if (!c.ownNote.empty())
            own.push_back({KXANNOVARIOUS_LAYER, {500, 50, 0}, c.ownNote});
        const host::ObjectId first = pipes->PieceWith({0, y, 0}, {1000, y, 0}, L"RT-001",
                                                      {{L"S401", L"1000"}}, own);
        const host::ObjectId second =
            pipes->PieceWith({1000, y, 0}, {2000, y, 0}, L"RT-001", {{L"S401", L"1000"}},
                             {{KXANNOVARIOUS_LAYER, {500, 50, 0}, L"給水"}});
        CPipeRoot root;
        root.mode = 1;
        pipe::ConsolidatedRun kept;
        host::ObjectIdList branches;
        ASSERT_EQ(pipe::ConsolidateRun(root, kept, L"65", {first, second}, branches, nullptr), 0);
        ASSERT_TRUE(IsGone(second));
        const auto shown = notes(first);
        // Exactly one note is expected in both cases. Two would mean that the merged piece's note
        // was added next to an existing one, none that it was lost with the erased piece.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].first, c.kept);
        EXPECT_NEAR(shown[0].second.x, c.at.x, 1e-6);
        EXPECT_NEAR(shown[0].second.y, c.at.y + y, 1e-6);
    }
}

TEST_F(PipeSizeChangeTest, AReducerPartNextToTheFirstFittingGoesAndThePieceBeyondReachesIt)
{
    struct Case {
        const char* what;
        bool filler;        // a piece between the fitting and the reducer
        const wchar_t* sdnm;
        bool removed;
    };
    // The folder in SDNM decides, not the part's shape: S- and SE- are among the default reducer
    // folders, RD- is not. In the last case the filler has to stay as well, since nothing is
    // closed up when the reducer remains.
    const Case cases[] = {
        {"joined directly", false, L"配管継手\\S-65x50", true},
        {"beyond a filler piece", true, L"配管継手\\SE-65x50", true},
        {"not from a reducer folder", true, L"配管継手\\RD-65x50", false},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        y += 5000;
        // The tee's run port lies at x 100. The reducer starts right there, or at 200 when a
        // filler piece comes in between.
        const host::ObjectId tee = pipes->Tee({0, y, 0}, {{-100, y, 0}, {100, y, 0}, {0, y + 100, 0}},
                                              {{L"SSP1", L"50x50x50"}, {L"S401", L"1000"}});
        host::ObjectIdList branches;
        const double from = c.filler ? 200 : 100;
        host::ObjectId filler;
        if (c.filler)
            branches.push_back(filler = pipes->Pipe({100, y, 0}, {200, y, 0}, L"1000"));
        const host::ObjectId reducer =
            pipes->Reducer({from, y, 0}, {{from, y, 0}, {from + 100, y, 0}},
                           {{L"SSP1", L"65x50"}, {L"S401", L"1000"}, {L"SDNM", c.sdnm}});
        const host::ObjectId beyond = pipes->Pipe({from + 100, y, 0}, {1000, y, 0}, L"1000");
        branches.insert(branches.end(), {reducer, beyond});
        const host::ObjectIdList before = branches;
        CPipeRoot root;
        root.mode = 1;
        // The list of branch parts is rewritten in place: removed parts leave it, so the caller
        // never walks on to an erased id.
        pipe::RemoveReducerPartsAtFitting(root, tee, branches);
        if (!c.removed) {
            EXPECT_EQ(branches, before);
            EXPECT_FALSE(IsGone(reducer));
            continue;
        }
        EXPECT_TRUE(IsGone(reducer));
        if (c.filler)
            EXPECT_TRUE(IsGone(filler));
        ASSERT_EQ(branches.size(), 1u);
        Point3d a, b;
        // The survivor is read from the list instead of through the id drawn last, so the test
        // does not fix which id carries the lengthened pipe. With a filler it grows from 300..1000
        // to 100..1000, without one from 200..1000.
        ASSERT_EQ(RuleComn_rootPoint(branches.front(), a, b, false), 0);
        // The ends are compared by smaller and larger x because the direction of the lengthened
        // piece is left open.
        EXPECT_NEAR(std::min(a.x, b.x), 100.0, 1e-6) << "the piece reaches the fitting's port";
        EXPECT_NEAR(std::max(a.x, b.x), 1000.0, 1e-6);
    }
}

TEST_F(PipeSizeChangeTest, AFallingRiserMergedWithAnotherSpansBothDownwards)
{
    // Both risers have no length in plan, so their extent is in the attributes alone: S401 is the
    // starting height and S304 the signed rise. The first falls from 1000 to 700, the second from
    // 700 to 500.
    const host::ObjectId upper = pipes->Special({0, 0, 0}, {{0, 0, 0}, {0, 0, 0}},
                                                {{L"S401", L"1000"}, {L"S304", L"-300"}});
    const host::ObjectId lower = pipes->Special({0, 0, 0}, {{0, 0, 0}, {0, 0, 0}},
                                                {{L"S401", L"700"}, {L"S304", L"-200"}});
    pipe::ConsolidatedRun kept;
    host::ObjectIdList branches;
    EXPECT_EQ(pipe::ConsolidateRun(CPipeRoot{}, kept, L"65", {upper, lower}, branches, nullptr), 0);
    EXPECT_TRUE(IsGone(lower));
    ASSERT_EQ(kept.parts, host::ObjectIdList{upper});
    EXPECT_EQ(Attribute(upper, L"S401"), L"1000") << "the highest height";
    // The sign has to survive the merge: 1000 to 500 is a fall of 500. A plain +500 would turn the
    // riser upwards and have it end at 1500.
    EXPECT_EQ(Attribute(upper, L"S304"), L"-500") << "minus the whole span";
}

// A plain function of its arguments, so these cases need no drawing and no fixture.
TEST(PipeNewPortSizes, TheRunSideOfAFittingTakesTheNewSize)
{
    struct Case {
        const char* what;
        std::vector<std::wstring> sizes;
        bool tee;
        int runPorts;
        bool onRun, firstSide;
        std::vector<std::wstring> expected;
    };
    // For a tee the sizes stand as run, branch, run. On the run the outer two change and the
    // middle one stays; joined at the branch alone only the middle one changes, unless that join
    // is on its first side, where the tee keeps all its sizes.
    const Case cases[] = {
        {"an elbow", {L"50", L"50"}, false, 2, true, false, {L"65", L"65"}},
        {"a tee on the run", {L"50", L"40", L"50"}, true, 2, true, false, {L"65", L"40", L"65"}},
        {"a tee joined only at its branch", {L"50", L"40", L"50"}, true, 1, false, false,
         {L"50", L"65", L"50"}},
        {"a tee joined at its branch on its first side", {L"50", L"40", L"50"}, true, 1, false,
         true, {L"50", L"40", L"50"}},
        {"a tee joined to nothing of the run", {L"50", L"40", L"50"}, true, 0, false, false,
         {L"50", L"40", L"50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pipe::NewPortSizes(c.sizes, L"65", c.tee, c.runPorts, c.onRun, c.firstSide),
                  c.expected);
    }
}

TEST_F(PipeSizeChangeTest, ReducerPartsAreThoseOfTheOptionsFolders)
{
    const auto reducer = [&](const wchar_t* sdnm) {
        return pipes->Reducer({0, 0, 0}, {{0, 0, 0}, {100, 0, 0}}, {{L"SDNM", sdnm}});
    };
    struct Case {
        const char* what;
        const wchar_t* sdnm;
        bool withDefault, withOption;
    };
    // Folder names are matched with backslashes and slashes taken as equal, so "/SE-" finds
    // "配管継手\SE-". The hyphen is part of the fragment, which is why a name ending in plain "S" does
    // not match. A match at the very start of the name does not count either: a folder has to come
    // before it.
    const Case cases[] = {
        {"a concentric reducer", L"配管継手\\複線\\S", false, false},
        {"a plain reducer folder", L"配管継手\\SE-", true, false},
        {"an option folder", L"配管継手/RD-", false, true},
        {"the other option folder", L"配管継手\\RDS-", false, true},
        {"an option fragment at position 0", L"/RD-", false, false},
    };
    Options("");
    const std::vector<std::wstring> standard = pipe::ReducerFragments();
    EXPECT_EQ(standard, (std::vector<std::wstring>{L"/S-", L"/SE-", L"/SEB-", L"/SET-"}));
    // The option replaces the default list and does not add to it: with it set, a part from the
    // SE- folder is no longer a reducer.
    Options("PARTS_REDUCER=/RD-,/RDS-");
    const std::vector<std::wstring> own = pipe::ReducerFragments();
    EXPECT_EQ(own, (std::vector<std::wstring>{L"/RD-", L"/RDS-"}));
    // Both lists were read before the loop, while the option in force is still the last one set.
    // The check goes by the list it is given, so the default list works here too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId part = reducer(c.sdnm);
        EXPECT_EQ(pipe::IsReducerPart(part, standard), c.withDefault);
        EXPECT_EQ(pipe::IsReducerPart(part, own), c.withOption);
    }
}

TEST_F(PipeSizeChangeTest, ASlopedRunTakesItsHeightsFromTheLengthWalkedAlongIt)
{
    // The first piece is drawn against the run (from 1000,0 back to the start).
    const host::ObjectId first = pipes->Pipe({1000, 0, 0}, {0, 0, 0}, L"1000");
    const host::ObjectId second = pipes->Pipe({1000, 0, 0}, {2000, 0, 0}, L"1000");
    // The walk starts at (0,0,0) with height 1000. The first middle is at 500 and the second at
    // 1500 along the run, so the heights become 1000 + 500 x 0.01 and 1000 + 1500 x 0.01,
    // whichever way each piece is drawn.
    PipeComn_SetSlopeValues(CPipeRoot{}, {first, second}, {0, 0, 0}, 1000.0, 0.01);
    // The slope is stored along the piece's own direction. This one is drawn from its far end back
    // to the start, so going its way the pipe falls and the sign turns, while the height at its
    // middle stays the same.
    EXPECT_EQ(Attribute(first, L"S402"), L"-0.01") << "drawn against the run";
    EXPECT_EQ(Attribute(second, L"S402"), L"0.01");
    EXPECT_EQ(Attribute(first, L"S401"), L"1005") << "its middle lies 500 along the run";
    EXPECT_EQ(Attribute(second, L"S401"), L"1015") << "its middle lies 1500 along the run";
    std::vector<std::wstring> texts;
    for (const Label& label : SlopeTexts())
        texts.push_back(label.text);
    // The same call also writes one label per piece, showing the heights just stored.
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"1005", L"1015"}));
}

TEST_F(PipeSizeChangeTest, ALonePieceTakesThePositiveSlopeAndTheOptionsDecimals)
{
    // The exact height at the middle is 1000.25 + 500 x 0.01 = 1005.25. The option governs the
    // stored S401 as well as the label text, so without it the quarter is lost from the attribute
    // too.
    const struct {
        const char* options;
        const wchar_t* height;
    } cases[] = {{"", L"1005"}, {"SLOPE_VALFLOAT=ON", L"1005.25"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        Options(c.options);
        const host::ObjectId piece = pipes->Pipe({0, 0, 0}, {1000, 0, 0}, L"1000");
        PipeComn_SetSlopeValues(CPipeRoot{}, {piece}, {0, 0, 0}, 1000.25, 0.01);
        EXPECT_EQ(Attribute(piece, L"S402"), L"0.01");
        EXPECT_EQ(Attribute(piece, L"S401"), c.height);
    }
}

TEST(PipeReducingElbowTurn, EachViewTurnsToItsCounterpart)
{
    // Views come in pairs, and where both directions are listed the two turns add up to a full
    // circle: 1 to 2 turns 90 and 2 to 1 turns 270, while 3 and 6 turn 180 both ways. Views 4 and
    // 5 stand for themselves and do not turn.
    const struct {
        int view, turned, degrees;
    } cases[] = {{1, 2, 90},   {2, 1, 270},  {3, 6, 180},   {6, 3, 180},   {7, 14, 90},
                 {8, 13, 270}, {11, 16, 180}, {12, 15, 180}, {5, 5, 0},     {4, 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        const pipe::ElbowTurn turn = pipe::ReducingElbowTurn(c.view);
        EXPECT_EQ(turn.view, c.turned);
        EXPECT_EQ(turn.turnDegrees, c.degrees);
    }
}

// Three ways to be refused, all answered with -1: the option is off, the part carries a PROG
// attribute, or there is no drawing for the new sizes.
TEST_F(PipeSizeChangeTest, AReducingElbowIsRedrawnOnlyWithTheOptionAndNoProgram)
{
    const host::ObjectId elbow = pipes->Elbow({0, 0, 0}, {{0, 0, 0}, {100, 100, 0}},
                                              {{L"SSP1", L"50x40"}, {L"SDNM", L"複線\\L"}});
    const host::ObjectId programmed = pipes->Elbow({0, 0, 0}, {{0, 0, 0}, {100, 100, 0}},
                                                   {{L"SSP1", L"50x40"}, {L"PROG", L"1"}});
    EXPECT_EQ(PipeComn_RebuildReducingElbow(CPipeRoot{}, elbow, L"65x40", nullptr, nullptr), -1)
        << "the option is off";
    Options("IKEIELBOW=ON");
    EXPECT_EQ(PipeComn_RebuildReducingElbow(CPipeRoot{}, programmed, L"65x40", nullptr, nullptr),
              -1);
    EXPECT_EQ(PipeComn_RebuildReducingElbow(CPipeRoot{}, elbow, L"65x40", nullptr, nullptr), -1)
        << "no drawing file for the sizes";
    // A refused call must leave no trace. The new size may be written only once the new drawing is
    // at hand, or the attribute and the shown elbow would disagree.
    EXPECT_EQ(Attribute(elbow, L"SSP1"), L"50x40");
}

TEST(PipeCrossings, OnlyRightAngledCrossingsOfOneHeightAreJoined)
{
    // The angles are in degrees and only their difference matters: 10 and 100.4 differ by 90.4 and
    // still count as square. The right-angle rule binds pipes of one height; at two heights a
    // crossing at 45 degrees is accepted.
    const struct {
        const char* what;
        double a, b;
        bool sameHeight, joined;
    } cases[] = {
        {"at right angles", 0, 90, true, true},
        {"at right angles the other way", 0, 270, true, true},
        {"within half a degree", 10, 100.4, true, true},
        {"at 45 degrees", 0, 45, true, false},
        {"at 45 degrees on two heights", 0, 45, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pipe::JoinsCrossing(c.a, c.b, c.sameHeight), c.joined);
    }
}

TEST(PipeCrossings, SingleLinePartsFollowTheGlobalScale)
{
    // The scale is not simply the second argument over 100. For 20 and 150 it is, giving 0.2 and
    // 1.5, but 50 gives 0.625 instead of 0.5, and 250 with a part scale of 2 gives 4 instead of 5.
    EXPECT_DOUBLE_EQ(pipe::SingleLinePartScale(1.0, 50), 0.625);
    EXPECT_DOUBLE_EQ(pipe::SingleLinePartScale(1.0, 20), 0.2);
    EXPECT_DOUBLE_EQ(pipe::SingleLinePartScale(1.0, 150), 1.5);
    EXPECT_DOUBLE_EQ(pipe::SingleLinePartScale(2.0, 250), 4.0);
}

TEST_F(PipeSizeChangeTest, CrossingsAreFoundOnBothAxesAndAFailedCrossSaysSo)
{
    const host::ObjectId main = pipes->Pipe({0, 0, 0}, {2000, 0, 0}, L"1000", L"0", L"80");
    const host::ObjectId across = pipes->Pipe({1000, -500, 0}, {1000, 500, 0}, L"1000", L"0",
                                              L"50");
    // This piece meets the main pipe at 45 degrees and at the same height, a crossing
    // JoinsCrossing turns down. The one after it stands clear at x 5000, beyond the main pipe's
    // end at 2000.
    const host::ObjectId slanted = pipes->Pipe({1500, -500, 0}, {2500, 500, 0}, L"1000");
    const host::ObjectId apart = pipes->Pipe({5000, -500, 0}, {5000, 500, 0}, L"1000");
    const auto at = pipe::AxisCrossing(main, across);
    ASSERT_TRUE(at);
    EXPECT_TRUE(at->IsEqualTo({1000, 0, 0}));
    // Drawn on without end, the two axes would meet at (5000, 0). Only a point on both pieces
    // counts, so there is no crossing.
    EXPECT_FALSE(pipe::AxisCrossing(main, apart)) << "the axes are bounded";
    // The library has no cross for these pieces: the message, and every piece as it was.
    host::ObjectIdList candidates{across, slanted, apart};
    CPipeRoot root;
    pipe::ConnectCrossingRoutes(root, main, candidates);
    EXPECT_NE(host::Transcript::Get().Text().find(L"クロス継手の作図に失敗しました。"),
              std::wstring::npos);
    // The pipes may be cut only when the cross can be placed. Were they split first, a failed
    // cross would leave a gap in the route.
    for (const host::ObjectId piece : {main, across, slanted, apart})
        EXPECT_FALSE(IsGone(piece));
    EXPECT_EQ(candidates.size(), 3u) << "no new pieces";
}

// An SDST of "-" or an empty one counts as no distance of its own, so those two reducers stay in
// the change. The one with 150 is taken out of the caller's branch list.
TEST_F(PipeSizeChangeTest, BranchReducersWithTheirOwnDistanceStayOutOfTheChange)
{
    const host::ObjectId piece = pipes->Pipe({0, 0, 0}, {1000, 0, 0}, L"1000");
    const auto reducer = [&](const wchar_t* distance, double x) {
        return pipes->Reducer({x, 500, 0}, {{x, 500, 0}, {x + 100, 500, 0}},
                              {{L"SSP1", L"50x40"}, {L"SDST", distance}});
    };
    const host::ObjectId dash = reducer(L"-", 0);
    const host::ObjectId empty = reducer(L"", 300);
    const host::ObjectId own = reducer(L"150", 600);
    host::ObjectIdList parents{piece};
    host::ObjectIdList branches{dash, empty, own};
    PipeComn_PipeSizeChange(L"65", {piece}, {}, parents, branches, 1);
    EXPECT_EQ(branches, (host::ObjectIdList{dash, empty}));
    EXPECT_EQ(Attribute(piece, L"S120"), L"65");
    // The size is held in two attributes, S120 and $P41, and the change has to bring both to the
    // new value.
    EXPECT_EQ(Attribute(piece, L"$P41"), L"65");
    EXPECT_EQ(parents, host::ObjectIdList{piece}) << "the parts of the new size";
}

// A change of size or of height rewrites the piece under a crossing: while the route edits keep
// route symbols, the cut the user made stays where the crossing piece covers it.
TEST_F(PipeSizeChangeTest, APieceCutUnderACrossingStaysCutWhileRouteSymbolsAreKept)
{
    // The change is kept as a plain function pointer, which works because the lambdas capture
    // nothing. Each round applies one change to a freshly cut piece, so the second does not build
    // on the result of the first.
    struct Change {
        const char* name;
        void (*run)(host::ObjectId piece);
        const wchar_t* item;
        const wchar_t* value;
    };
    const Change changes[] = {
        {"size 65",
         [](host::ObjectId piece) {
             host::ObjectIdList parents{piece};
             host::ObjectIdList branches;
             PipeComn_PipeSizeChange(L"65", {piece}, {}, parents, branches, 1);
         },
         L"$P41", L"65"},
        {"height 1500",
         [](host::ObjectId piece) {
             host::ObjectIdList parents{piece};
             host::ObjectIdList branches;
             PipeComn_PipeHeightChange(1500.0, {piece}, {}, &parents, &branches);
         },
         L"S401", L"1500"},
    };
    // This is the clearance on either side of the crossing axis. With the crossing at x 500 the
    // cut runs from 450 to 550, which the last two checks look for.
    Settings().hideWidth1 = 50;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        duct::DuctOptions().keepRouteSymbols = true;
        const host::ObjectId piece =
            pipes->PieceWith({0, 0, 0}, {1000, 0, 0}, L"RT-001", {{L"S401", L"1000"}});
        // The crossing piece lies at 2000, above the piece at 1000. It is still above after the
        // height change to 1500, so the cut is called for in both rounds.
        const host::ObjectId cover =
            pipes->PieceWith({500, -500, 0}, {500, 500, 0}, L"RT-002", {{L"S401", L"2000"}});
        ASSERT_EQ(KxceComn_HideUnderObject(cover, piece, nullptr, false), 0);
        change.run(piece);
        // The option outlives the call, so it is switched off as soon as the change is done and
        // the checks below run without it.
        duct::DuctOptions().keepRouteSymbols = false;
        EXPECT_EQ(Attribute(piece, change.item), change.value);
        // The piece's lines in the drawing, those kept whole for the recovery left out.
        std::vector<std::pair<double, double>> lines;
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id);
                line && line->Layer() != KXPRIMARY_LAYER) {
                // Line ends are stored in block coordinates and in either direction, so they are
                // brought to the world and ordered by x before the two parts of the cut are
                // compared.
                const double a = (reference->BlockTransform() * line->Start()).x;
                const double b = (reference->BlockTransform() * line->End()).x;
                lines.emplace_back(std::min(a, b), std::max(a, b));
            }
        std::sort(lines.begin(), lines.end());
        // One line would mean that the rewrite closed the cut. After sorting, the first runs up to
        // about 450 and the second starts at about 550.
        ASSERT_EQ(lines.size(), 2u) << "cut where the crossing piece covers it";
        EXPECT_NEAR(lines[0].second, 450, 1.5);
        EXPECT_NEAR(lines[1].first, 550, 1.5);
    }
}

TEST_F(PipeSizeChangeTest, TwoSizesJoinedByACommaAreForCopperRefrigerantPipesOnly)
{
    const host::ObjectId copper = pipes->Pipe({0, 0, 0}, {1000, 0, 0}, L"1000", L"0", L"9.52");
    // The link record is overwritten so that the pipe counts as a refrigerant pipe of material
    // CUPR; the steel pipe further down keeps the builder's own record.
    ASSERT_EQ(hostutil::WriteXDataStrings(copper, kxcomn::kLinkApp,
                                          {L"1|冷媒・ドレン|冷媒管|KX|CUPR|CONTINUOUS|25|"
                                           L"CONTINUOUS|30|0|"}),
              hostutil::XDataWrite::Written);
    host::ObjectIdList parents{copper};
    host::ObjectIdList branches;
    PipeComn_PipeSizeChange(L"12.7,6.35", {copper}, {}, parents, branches, 1);
    // The text after the comma goes to R120 as the second size of the pair.
    EXPECT_EQ(Attribute(copper, L"R120"), L"6.35");

    const host::ObjectId steel = pipes->Pipe({0, 500, 0}, {1000, 500, 0}, L"1000");
    host::ObjectIdList steelParents{steel};
    PipeComn_PipeSizeChange(L"65,50", {steel}, {}, steelParents, branches, 1);
    EXPECT_EQ(Attribute(steel, L"R120"), L"(none)");
    EXPECT_EQ(Attribute(steel, L"S120"), L"65,50") << "the whole text, as typed";
}

TEST_F(PipeSizeChangeTest, TheHeaderJoinToleranceIsTheCustomerFilesOr1Point5)
{
    EXPECT_DOUBLE_EQ(pipe::JoinTolerance(), 1.5) << "without the customer file";
    WriteBytes(SystemDir() / "Custom" / "mv.ini", "[環境設定]\n作図=単複\n");
    // The file has just been written behind the reader's back. Without clearing the cache the next
    // call could answer from what it held before, and the check would prove nothing.
    host::ClearFileCache();
    EXPECT_DOUBLE_EQ(pipe::JoinTolerance(), 1.5) << "without the key";
    WriteBytes(SystemDir() / "Custom" / "mv.ini", "[環境設定]\n誤差=2.5\n");
    host::ClearFileCache();
    EXPECT_DOUBLE_EQ(pipe::JoinTolerance(), 2.5);
}

// The table pairs two names for one bore, and the lookup works both ways: 50 becomes 2B and 2b
// becomes 50. The result is -1 when the text was replaced and 0 when it was left alone, so a
// second call on a replaced text turns it back.
TEST_F(PipeSizeChangeTest, ABoreTextTakesTheOtherDesignationOfItsRow)
{
    struct Case {
        const char* what;
        const wchar_t* text;
        int result;
        const wchar_t* after;
    };
    const Case cases[] = {
        {"found in the first column", L"50", -1, L"2B"},
        {"found in the second column, ignoring case", L"2b", -1, L"50"},
        {"in no row", L"80", 0, L"80"},
        {"a row of one column matches nothing", L"X", 0, L"X"},
    };
    std::wstring missing = L"50";
    EXPECT_EQ(PipeComn_NormalizeBoreText(missing), 0) << "without the table";
    EXPECT_EQ(missing, L"50");
    // The row with the single column X has no other name to offer, so a text equal to it has to
    // stay as it is and give 0.
    WriteBytes(SystemDir() / "配管口径.csv", "50|2B\nX\n65|2 1/2B\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::wstring text = c.text;
        EXPECT_EQ(PipeComn_NormalizeBoreText(text), c.result);
        EXPECT_EQ(text, c.after);
    }
}

TEST_F(PipeSizeChangeTest, ThePipeChangeWithoutAPaletteSaysSoAndChangesNothing)
{
    const host::ObjectId piece = pipes->Pipe({0, 0, 0}, {1000, 0, 0}, L"1000");
    const host::StringList before = AttributesOf(piece);
    Run(L"KX_PIPE_CHANGE", {Pick(piece)});
    // The whole attribute list is compared, not just the size, so that any partial change made
    // before the palette is looked for would show.
    EXPECT_EQ(AttributesOf(piece), before);
    EXPECT_NE(host::Transcript::Get().Text().find(L"配管パレットを開いてから実行してください。"),
              std::wstring::npos);
}

TEST_F(PipeSizeChangeTest, ChhtRunsWithAnEmptyBranchSelection)
{
    const host::ObjectId piece = pipes->PieceWith({0, 0, 0}, {1000, 0, 0}, L"RT-001",
                                                  {{L"S401", L"1000"}});
    // The answers in order: the new height, a selection of the piece closed by Enter, a second
    // selection of the same piece closed by Enter, and a lone Enter that leaves the last selection
    // empty. That empty selection must not stop the change.
    Run(L"CHHT", {host::TypedText{L"1500"}, Pick(piece), host::EnterKey{}, Pick(piece),
                  host::EnterKey{}, host::EnterKey{}});
    EXPECT_EQ(Attribute(piece, L"S401"), L"1500");
}

TEST_F(PipeSizeChangeTest, ChszOfALoneSpecialPartOnlyChangesItsSize)
{
    const host::ObjectId special = pipes->Special({0, 0, 0}, {{0, 0, 0}, {0, 0, 0}},
                                                  {{L"S401", L"1000"}, {L"S304", L"300"},
                                                   {L"S120", L"50"}});
    // The part is given a route link because picks of parts without one are passed over, as the
    // pick test shows.
    ASSERT_EQ(hostutil::WriteXDataStrings(special, L"KX_LINK",
                                          {pipe::testing::PipeLinkRecord(L"01", false)}),
              hostutil::XDataWrite::Written);
    Run(L"CHSZ", {host::TypedText{L"65"}, Pick(special), host::EnterKey{}, host::EnterKey{}});
    EXPECT_EQ(Attribute(special, L"S120"), L"65");
    // A riser's height and rise are not tied to its size, so both have to come through the change
    // untouched.
    EXPECT_EQ(Attribute(special, L"S401"), L"1000");
    EXPECT_EQ(Attribute(special, L"S304"), L"300");
}

TEST_F(PipeSizeChangeTest, ALoneDoubleLineSpecialPartShowsTheVerticalDrawingOfItsNewSize)
{
    std::wstring drawing, vertical;
    double dimension = 0;
    ASSERT_EQ(PipeComn_ReadMaterialTable(drawing, dimension, L"SGP", L"65", nullptr, &vertical), 0);
    // The table gives a path with backslashes and only the file name is wanted. If there were no
    // backslash, npos + 1 wraps to 0 and the whole text is taken.
    const std::wstring name = vertical.substr(vertical.find_last_of(L'\\') + 1);
    const auto block = [](host::ObjectId id) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->ReferencedBlockId() : host::ObjectId{};
    };
    const auto special = [&] {
        return pipes->Special({0, 0, 0}, {{0, 0, 0}, {0, 0, 0}},
                              {{L"S401", L"1000"}, {L"S304", L"300"}, {L"S120", L"50"},
                               {L"S040", L"SGP"}});
    };
    // Without the vertical drawing of 80 the part is left as it was.
    const host::ObjectId without = special();
    // The block id is noted to tell whether the part still shows the same drawing. Both have to
    // hold after the failed change: the old size and the old block.
    const host::ObjectId before = block(without);
    host::ObjectIdList parents{without}, branches;
    PipeComn_PipeSizeChange(L"80", {without}, {}, parents, branches, 1);
    EXPECT_EQ(Attribute(without, L"S120"), L"50");
    EXPECT_EQ(block(without), before);

    std::filesystem::create_directories(SystemDir() / "立管");
    // Any readable part drawing serves as the vertical-pipe drawing of 65.
    std::filesystem::copy_file(SystemDir() / "材質" / "SGP50.dxf",
                               SystemDir() / "立管" / host::ToUtf8(name),
                               std::filesystem::copy_options::overwrite_existing);
    // The drawing was copied in after the system folder had already been in use, so cached answers
    // are dropped before the change looks for the file.
    host::ClearFileCache();
    const host::ObjectId with = special();
    const host::ObjectId old = block(with);
    // The list is set anew because the earlier call may have rewritten it, and it must name the
    // part now being changed.
    parents = {with};
    PipeComn_PipeSizeChange(L"65", {with}, {}, parents, branches, 1);
    EXPECT_EQ(Attribute(with, L"S120"), L"65");
    EXPECT_NE(block(with), old) << "the part shows another drawing";
    auto shown = host::OpenForRead<host::BlockRecord>(block(with));
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->EntityIds().empty());
    auto replaced = host::OpenForRead<host::BlockRecord>(old, true);
    EXPECT_TRUE(!replaced || replaced->IsErased()) << "the replaced drawing is left to nothing";
    // The two parts have blocks of their own. Clearing up after the second change must take only
    // the block that no part shows any more.
    auto kept = host::OpenForRead<host::BlockRecord>(before, true);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->IsErased()) << "the unchanged part keeps its drawing";
}

TEST_F(PipeSizeChangeTest, TheSpecialPartOfAVerticalElbowEndingTheRunTakesTheSizeToo)
{
    const host::ObjectId piece = pipes->Pipe({0, 0, 0}, {950, 0, 0}, L"1000");
    const host::ObjectId elbow = pipes->Elbow({1000, 0, 0}, {{950, 0, 0}, {1000, 0, 0}},
                                              {{L"SSP1", L"50x50"}, {L"$P03", L"l"},
                                               {L"S401", L"1000"}});
    // The riser stands where the elbow ends and is in none of the lists handed over. The change
    // has to find it from the elbow at the end of the run.
    const host::ObjectId riser = pipes->Special({1000, 0, 0}, {{1000, 0, 0}, {1000, 0, 0}},
                                                {{L"S401", L"1000"}, {L"S304", L"2000"},
                                                 {L"S120", L"50"}});
    // Apart, the same kind of elbow with its own riser: a flat elbow ("01") adds nothing.
    const host::ObjectId flatPiece = pipes->Pipe({0, 5000, 0}, {950, 5000, 0}, L"1000");
    const host::ObjectId flat = pipes->Fitting(L"RBL9", {1000, 5000, 0},
                                               {{950, 5000, 0}, {1000, 5000, 0}}, L"01",
                                               {{L"SSP1", L"50x50"}, {L"$P03", L"L"}});
    const host::ObjectId flatRiser = pipes->Special({1000, 5000, 0}, {{1000, 5000, 0}},
                                                    {{L"S401", L"1000"}, {L"S304", L"2000"},
                                                     {L"S120", L"50"}});
    // Both risers get the same link record, so the different outcome comes from the elbow and not
    // from the riser.
    for (const host::ObjectId special : {riser, flatRiser})
        ASSERT_EQ(hostutil::WriteXDataStrings(special, L"KX_LINK",
                                              {pipe::testing::PipeLinkRecord(L"01", false)}),
                  hostutil::XDataWrite::Written);
    host::ObjectIdList parents{piece, elbow}, branches;
    PipeComn_PipeSizeChange(L"65", {piece}, {}, parents, branches, 0);
    EXPECT_EQ(Attribute(riser, L"S120"), L"65");
    parents = {flatPiece, flat};
    PipeComn_PipeSizeChange(L"65", {flatPiece}, {}, parents, branches, 0);
    EXPECT_EQ(Attribute(flatRiser, L"S120"), L"50");
}

TEST_F(PipeSizeChangeTest, APartOnALockedLayerLeavesTheWholeRunUnchanged)
{
    // The round without a lock goes first to show that this run does merge and resize; only then
    // does the unchanged run of the second round say anything about the lock.
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "the second piece locked" : "nothing locked");
        const double y = locked ? 5000.0 : 0.0;
        const host::ObjectId first = pipes->Pipe({0, y, 0}, {1000, y, 0}, L"1000");
        const host::ObjectId reducer = pipes->Reducer({1000, y, 0}, {{1000, y, 0}, {1100, y, 0}},
                                                      {{L"S401", L"1000"}, {L"SSP1", L"50x40"}});
        const host::ObjectId second = pipes->Pipe({1100, y, 0}, {2000, y, 0}, L"1000", L"0", L"40");
        if (locked) {
            const auto layer = host::FindOrAddLayer(Db(), L"LOCKED-RUN");
            ASSERT_TRUE(layer);
            // The piece is moved to the layer before the layer is locked, so the set-up itself
            // never writes to a part on a locked layer. Each object is closed at the end of its if
            // statement and is free for the size change.
            if (auto entity = host::OpenForWrite<host::Entity>(second))
                ASSERT_EQ(entity->SetLayer(L"LOCKED-RUN"), host::Status::Ok);
            if (auto record = host::OpenForWrite<host::LayerRecord>(*layer))
                ASSERT_EQ(record->SetLocked(true), host::Status::Ok);
        }
        host::ObjectIdList parents{first, reducer, second}, branches;
        // Only the first piece is named for the change, while the locked one is reached through
        // the run. It therefore has to be noticed before anything is written, or the first piece
        // would read 65 with the reducer gone and the second piece still there.
        PipeComn_PipeSizeChange(L"65", {first}, {}, parents, branches, 0);
        EXPECT_EQ(Attribute(first, L"S120"), locked ? L"50" : L"65");
        EXPECT_EQ(IsGone(reducer), !locked) << "the reducer between the pieces";
        EXPECT_EQ(IsGone(second), !locked) << "merged into the first piece";
    }
}

}  // namespace
}  // namespace tarvo::testing
