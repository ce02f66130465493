// The carry-over of a replaced route block's notes and signs: what it places, what the rebuild of
// the new block brings over (and, without a rebuild, leaves alone), and the switches around it;
// the signs found in the gaps of a piece's line and drawn again.
#include "anno_placement_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/annotation/annotation_carry.h"
#include "tarvo/annotation/annotation_layer_flags.h"
#include "tarvo/annotation/route_sign_collect.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/annotation/route_signs.h"
#include "tarvo/annotation/route_symbols.h"
#include "tarvo/duct/piece/detail/piece_rebuild_common.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

namespace annotation = tarvo::annotation;

// The ends of a new block over an old one from (0, 0) to (6000, 0), by direction.
struct NewBlockEnds {
    const char* name;
    host::Point3d a, b;
};
// Both rows cover the same 6000 units of drawing, so the old and new blocks lie on top of each
// other. In the second row the insertion point is at x = 6000 and the line runs to local x =
// -6000, so a carry that copied block coordinates unchanged would land outside the piece.
const NewBlockEnds kNewBlockDirections[] = {
    {"the same way", {0, 0, 0}, {6000, 0, 0}},
    {"the other way", {6000, 0, 0}, {0, 0, 0}},
};

// Builds pieces through the base fixture's builder, runs the carry on them and reads the result
// back from the block definitions. The switches in RouteSigns() are shared by all the calls, so
// each test sets those it depends on before it calls Carry.
class RouteSignCarryTest : public AnnoPlacementTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base set-up ends just that function; the wrapper passes it on
        // so that this one stops too, and googletest then skips the test body.
        ASSERT_NO_FATAL_FAILURE(AnnoPlacementTest::SetUp());
    }

    // A duct piece from a to b, unturned, with one line and the texts given.
    host::ObjectId Piece(host::Point3d a, host::Point3d b,
                         std::vector<kxcomn_test::PartSpec::TextSpec> texts = {},
                         const std::wstring& name = L"RT-DUCT", const std::wstring& link = L"")
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        // Marks and line are given relative to a, because the block is inserted at a. Piece({6000,
        // 0, 0}, {0, 0, 0}) therefore gets the local end (-6000, 0) and still covers 0 to 6000 in
        // the drawing.
        const host::Point3d end{b.x - a.x, b.y - a.y, 0.0};
        spec.connectMarks = {{0, 0, 0}, end};
        spec.codeLayerLines = {{L"0", end}};
        spec.at = a;
        spec.linkKind = 2;
        spec.linkRecord = link;
        spec.texts = std::move(texts);
        spec.attributes = {{L"S303", L"SA"}, {L"S401", L"FL+2800"}};
        return builder->Place(spec);
    }
    int Carry(host::ObjectId from, host::ObjectId to, const std::wstring& text = L"SA")
    {
        // The trailing arguments stay fixed, so tests differ just in the two blocks, the text and
        // the shared switches.
        return CarryAnnotationToReplacedBlock(from, to, text, {}, 2, 2.5, 1.0, false, 1);
    }
    // A piece from (0, 0) to (6000, 0) moved by up, with an automatic sign of the text given;
    // automatic signs stay on for the caller.
    void SignedPiece(host::Vector3d up, const wchar_t* sign, host::ObjectId& old)
    {
        // The id goes back through a reference because ASSERT_EQ returns from the function without
        // a value and so needs a void one. Callers wrap the call in ASSERT_NO_FATAL_FAILURE,
        // otherwise they would go on with a piece that has no sign.
        old = Piece(host::Point3d(0, 0, 0) + up, host::Point3d(6000, 0, 0) + up);
        annotation::RouteSigns().automaticSign = true;
        ASSERT_EQ(PlaceRouteSignById(old, sign, {}, 2, 0, 0, false, false), 0);
    }
    // A new block as its maker draws it: with a size note of its own.
    host::ObjectId MadeWithOwnNote(host::Point3d a, host::Point3d b)
    {
        // The note serves as a tracer: if it is still in the block after Carry, the block was left
        // as made and not rebuilt. Tests that expect a rebuild use a bare Piece and count what
        // arrives.
        return Piece(a, b, {{KXANNOSIZE_LAYER, {a.x + 1000, a.y + 100, 0}, L"own"}});
    }
    std::size_t SignCount(host::ObjectId part) { return CountOn(part, KXRTSIGN_LAYER); }
    // The drawing-coordinate box of the part's route-sign members.
    host::Extents3d SignBox(host::ObjectId part)
    {
        // Adding the insertion point is enough to reach drawing coordinates, because the pieces
        // built here are neither turned nor scaled. With that, boxes from blocks with different
        // insertion points can be compared directly.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        const host::Vector3d offset = reference->Position() - host::Point3d(0, 0, 0);
        host::Extents3d box;
        // Members without extents are passed over, and a part with no sign gives back the box as
        // it was constructed, so tests check SignCount before or beside the box.
        for (const host::ObjectId id : LiveIds(reference->ReferencedBlockId()))
            if (auto entity = host::OpenForRead<host::Entity>(id);
                entity && entity->Layer() == KXRTSIGN_LAYER)
                if (auto extents = entity->GeomExtents()) {
                    box.AddPoint(extents->Min() + offset);
                    box.AddPoint(extents->Max() + offset);
                }
        return box;
    }
    // The world x ranges of the part's route line (its lines off the route-sign layer), in order.
    std::vector<std::pair<double, double>> LineRanges(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        // Just x is converted, so the ranges mean something for horizontal pieces alone, which is
        // what this suite draws.
        const double x = reference->Position().x;
        std::vector<std::pair<double, double>> ranges;
        // Lines on the sign layer are left out because a sign's own stroke can be a line and would
        // otherwise count as part of the route. Taking the smaller and larger x makes a line drawn
        // right to left give the same range as one drawn left to right.
        for (const host::ObjectId id : LiveIds(reference->ReferencedBlockId()))
            if (auto line = host::OpenForRead<host::Line>(id); line && line->Layer() != KXRTSIGN_LAYER)
                ranges.emplace_back(x + std::min(line->Start().x, line->End().x),
                                    x + std::max(line->Start().x, line->End().x));
        // Sorting makes element 0 the left part and element 1 the right part, whatever order the
        // block holds them in. The gap of a sign is then the space from [0].second to [1].first.
        std::sort(ranges.begin(), ranges.end());
        return ranges;
    }
    std::size_t CountOn(host::ObjectId part, const std::wstring& layer)
    {
        // Counts direct members of the block definition on exactly this layer, whatever kind of
        // entity they are.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        std::size_t count = 0;
        for (const host::ObjectId id : LiveIds(reference->ReferencedBlockId()))
            if (auto entity = host::OpenForRead<host::Entity>(id);
                entity && entity->Layer() == layer)
                ++count;
        return count;
    }
};

// The old pieces hold neither note nor sign, so the keep switch, although on, has nothing to work
// on. A sign in the new block can therefore come only from the automatic switch.
TEST_F(RouteSignCarryTest, NothingToCarryGivesNoRebuildButAnAutomaticSignWhenAsked)
{
    struct Row {
        const char* name;
        bool automatic;
        const wchar_t* oldName;
        std::size_t signs;
    };
    const std::vector<Row> rows = {
        {"no automatic sign", false, L"RT-DUCT", 0},
        {"an automatic sign with the use text", true, L"RT-DUCT", 1},
        {"never on an RTM block", true, L"RTM-DUCT", 0},
    };
    double y = 0.0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The switches outlive a row, so they go back to their defaults first; a value left by the
        // previous row could decide this one.
        annotation::RouteSigns() = {};
        annotation::RouteSigns().keepRouteSigns = true;
        annotation::RouteSigns().automaticSign = row.automatic;
        // The 7 here and the text below are arbitrary marks. Finding them unchanged after Carry
        // shows that the call leaves no trace in these shared values.
        annotation::RouteEditRunFlag() = 7;
        annotation::RouteHeightText() = L"before";
        const host::ObjectId old = Piece({0, y, 0}, {6000, y, 0}, {}, row.oldName);
        const host::ObjectId made = MadeWithOwnNote({0, y, 0}, {6000, y, 0});
        // Each row is drawn 1000 higher (y = 0, 1000, 2000), so its pieces don't lie over those of
        // the row before.
        y += 1000.0;
        EXPECT_EQ(Carry(old, made), 0);
        // Carry passes its default text L"SA" in all the rows, so the last two differ just in the
        // old block's name, and that alone turns the automatic sign off.
        EXPECT_EQ(SignCount(made), row.signs);
        EXPECT_EQ(CountOn(made, KXANNOSIZE_LAYER), 1u)
            << "the note its maker wrote stays: the new block is not rebuilt";
        EXPECT_EQ(annotation::RouteEditRunFlag(), 7);
        EXPECT_EQ(annotation::RouteHeightText(), L"before");
        EXPECT_FALSE(annotation::RouteSigns().signPlaced);
    }
}

TEST_F(RouteSignCarryTest, ABlockWithASignIsRebuiltOnlyWithTheKeepSwitch)
{
    annotation::RouteSigns().automaticSign = true;
    const host::ObjectId old = Piece({0, 0, 0}, {6000, 0, 0});
    ASSERT_EQ(PlaceRouteSignById(old, L"%3", {}, 2, 0, 0, false, false), 0);
    // Turned off again before the carry, so that a sign found in a new block must have come from
    // the old one.
    annotation::RouteSigns().automaticSign = false;

    // Taken before the first carry, as the position that the carried sign has to match afterwards.
    // The same old piece serves both carries.
    const host::Extents3d oldSign = SignBox(old);
    const host::ObjectId without = MadeWithOwnNote({0, 0, 0}, {6000, 0, 0});
    EXPECT_EQ(Carry(old, without), 0);
    EXPECT_EQ(SignCount(without), 0u) << "without the keep switch no sign is carried";
    EXPECT_EQ(CountOn(without, KXANNOSIZE_LAYER), 1u) << "and the new block is left as made";

    annotation::RouteSigns().keepRouteSigns = true;
    // Set to true, the opposite of what a plain reset would leave, so the last check can tell a
    // restored value from a cleared one.
    annotation::RouteSigns().signPlaced = true;  // set by the engine around its own work
    // Reversed on purpose: a sign at x = 3000 in the drawing is at local x = 3000 in the old block
    // but at 3000 - 6000 = -3000 in this one, so its coordinates have to be converted between the
    // two.
    const host::ObjectId reversed = Piece({6000, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Carry(old, reversed), 0);
    EXPECT_EQ(SignCount(reversed), 1u) << "the old block's sign is carried once";
    const host::Extents3d carried = SignBox(reversed);
    EXPECT_TRUE(carried.Min().IsEqualTo(oldSign.Min()))
        << "where it stood in the drawing, although the new block runs the other way";
    EXPECT_TRUE(carried.Max().IsEqualTo(oldSign.Max()));
    EXPECT_EQ(annotation::RouteHeightText(), L"") << "the height text read for the rebuild only";
    EXPECT_TRUE(annotation::RouteSigns().signPlaced) << "the engine's own value comes back";
}

TEST_F(RouteSignCarryTest, TheLineGapOfASignStaysWhereverTheNewBlockRuns)
{
    annotation::RouteSigns().keepRouteSigns = true;
    double y = 0.0;
    for (const NewBlockEnds& row : kNewBlockDirections) {
        SCOPED_TRACE(row.name);
        const host::Vector3d up(0, y, 0);
        y += 1000.0;
        host::ObjectId old;
        ASSERT_NO_FATAL_FAILURE(SignedPiece(up, L"%3", old));
        // SignedPiece leaves automatic signs on; with them off, the sign and gap found in the new
        // block can only be carried ones.
        annotation::RouteSigns().automaticSign = false;
        const auto before = LineRanges(old);
        ASSERT_EQ(before.size(), 2u) << "the sign splits the line";
        // The sign was placed at the middle of the 6000 piece, so one part must end before 3000
        // and the other begin after it. Without these two checks the comparison below could pass
        // on a gap in the wrong place.
        ASSERT_LT(before[0].second, 3000.0);
        ASSERT_GT(before[1].first, 3000.0);

        const host::ObjectId made = Piece(row.a + up, row.b + up);
        EXPECT_EQ(Carry(old, made), 0);
        EXPECT_EQ(SignCount(made), SignCount(old));
        const auto after = LineRanges(made);
        ASSERT_EQ(after.size(), 2u) << "the line keeps its gap at the sign";
        // LineRanges sorts by drawing x, so equal indexes mean the same side of the gap even when
        // the new block runs from 6000 to 0.
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_NEAR(after[i].first, before[i].first, 1e-6);
            EXPECT_NEAR(after[i].second, before[i].second, 1e-6);
        }
    }
}

// A "%5" sign bulges toward its piece's start. Carried onto a block that runs the other way it
// turns with the piece, so that it bulges toward the new start as a sign drawn there does; onto
// one that runs the same way it stays as it was. It keeps its place and its line gap either way.
TEST_F(RouteSignCarryTest, AnArcSignCarriedOntoABlockRunningTheOtherWayTurnsWithIt)
{
    annotation::RouteSigns().keepRouteSigns = true;
    double y = 0.0;
    for (const NewBlockEnds& row : kNewBlockDirections) {
        SCOPED_TRACE(row.name);
        const host::Vector3d up(0, y, 0);
        y += 1000.0;
        host::ObjectId old;
        ASSERT_NO_FATAL_FAILURE(SignedPiece(up, L"%5", old));
        // The sign as it would be drawn on the new block itself.
        const host::ObjectId drawn = Piece(row.a + up + host::Vector3d(0, 500, 0),
                                           row.b + up + host::Vector3d(0, 500, 0));
        ASSERT_EQ(PlaceRouteSignById(drawn, L"%5", {}, 2, 0, 0, false, false), 0);
        // Both signs are in place by now. From here on an automatic sign could be mistaken for the
        // carried one.
        annotation::RouteSigns().automaticSign = false;

        const host::ObjectId made = Piece(row.a + up, row.b + up);
        EXPECT_EQ(Carry(old, made), 0);
        ASSERT_EQ(SignCount(made), 1u);
        const host::Extents3d carried = SignBox(made);
        const host::Extents3d own = SignBox(drawn);
        // An arc sticks out to one side of its centre, so the x limits of its box reveal which way
        // it bulges. An unturned arc on the reversed block would miss both limits.
        EXPECT_NEAR(carried.Min().x, own.Min().x, 1e-6) << "bulging as the new block's own sign";
        EXPECT_NEAR(carried.Max().x, own.Max().x, 1e-6);
        EXPECT_NEAR(carried.Min().y + 500.0, own.Min().y, 1e-6);
        std::vector<host::Point3d> points;
        std::vector<int> kinds;
        // The kind is judged against the piece's own direction: 1 is an arc as drawn by default
        // and 2 one drawn with the reverse flag, as SignsAreFoundInTheGapsOfTheLine shows. An arc
        // carried over without turning would read as 2 in the second row.
        EXPECT_EQ(CollectRouteSigns(made, points, nullptr, &kinds), 1);
        EXPECT_EQ(kinds, (std::vector<int>{1})) << "a plain arc for the new block's direction";
        EXPECT_EQ(LineRanges(made).size(), 2u) << "the line keeps its gap";
    }
}

TEST_F(RouteSignCarryTest, NotesWireSizesAndHideMarksAreCarriedTheSuppressSwitchStopsAll)
{
    annotation::RouteSigns().keepRouteSigns = true;
    annotation::RouteSigns().automaticSign = true;
    // One text on each of three layers, and no sign. A sign in the new block is then the automatic
    // one, placed by the carry itself.
    const host::ObjectId old = Piece({0, 0, 0}, {6000, 0, 0},
                                     {{KXANNOSIZE_LAYER, {3000, 100, 0}, L"400x300"},
                                      {KXANNO_LAYER, {3000, 200, 0}, L"IV1.6"},
                                      {KXHIDEMARK_LAYER, {3000, 0, 0}, L"x"}});
    // The flags report the size note alone, although the block also holds a wire-size note and a
    // hide mark; those two have counters of their own.
    EXPECT_EQ(GetBlockAnnotationLayerFlags(old), annotation::kSizeLayerBit);
    EXPECT_EQ(CountWireSizeAnnotations(old), 1);
    EXPECT_EQ(CountHideMarks(old), 1);
    // A null id counts as no marks, so callers can ask without testing the id first.
    EXPECT_EQ(CountHideMarks(host::ObjectId{}), 0);

    {
        // The guard puts the old value back at the closing brace, so the second carry runs with
        // the same switches apart from this one.
        const annotation::ScopedValue<bool> suppress(annotation::RouteSigns().suppressCarry, true);
        const host::ObjectId made = Piece({0, 0, 0}, {6000, 0, 0});
        EXPECT_EQ(Carry(old, made), 0);
        // The suppress switch wins over automaticSign, which is still on here.
        EXPECT_EQ(SignCount(made), 0u);
        EXPECT_EQ(CountOn(made, KXANNOSIZE_LAYER), 0u) << "nothing is carried";
        EXPECT_EQ(CountOn(made, KXANNO_LAYER), 0u);
    }
    const host::ObjectId made = Piece({0, 0, 0}, {6000, 0, 0});
    EXPECT_EQ(Carry(old, made), 0);
    // Bringing the notes over rebuilds the block, and that must not wipe the sign placed earlier
    // in the same call.
    EXPECT_EQ(SignCount(made), 1u) << "the sign the carry placed stays after the notes come";
    EXPECT_EQ(CountOn(made, KXANNOSIZE_LAYER), 1u) << "the size note is carried";
    EXPECT_EQ(CountOn(made, KXANNO_LAYER), 1u) << "the wire-size note is carried";
}

TEST_F(RouteSignCarryTest, APieceCutInTwoLeavesItsNoteOnTheHalfItStandsOver)
{
    annotation::RouteSigns().keepRouteSigns = true;
    struct Row {
        const char* name;
        double noteX;          // where the note stands along the piece
        std::size_t onFirst;   // size notes on the half (0,0)-(3000,0)
        std::size_t onSecond;  // and on the half (3000,0)-(6000,0)
    };
    const Row rows[] = {
        {"over the first half", 1500, 1, 0},
        {"over the second half", 4200, 0, 1},
    };
    double y = 0.0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both notes stand at the same x, so the different outcome for the two layers further down
        // comes from the layer and not from the position.
        const host::ObjectId old =
            Piece({0, y, 0}, {6000, y, 0}, {{KXANNOSIZE_LAYER, {row.noteX, 100, 0}, L"400x300"},
                                            {KXANNO_LAYER, {row.noteX, 200, 0}, L"IV1.6"}});
        // The route rule's replacement carries the old piece's notes to each piece it made.
        const host::ObjectId first = Piece({0, y, 0}, {3000, y, 0});
        // This half is inserted at x = 3000, so a note at 4200 in the drawing has to end up at
        // local x = 4200 - 3000 = 1200.
        const host::ObjectId second = Piece({3000, y, 0}, {6000, y, 0});
        EXPECT_EQ(Carry(old, first), 0);
        EXPECT_EQ(Carry(old, second), 0);
        // The exact counts also guard the loop below: with no size note in the chosen half it
        // would check nothing and still pass.
        EXPECT_EQ(CountOn(first, KXANNOSIZE_LAYER), row.onFirst);
        EXPECT_EQ(CountOn(second, KXANNOSIZE_LAYER), row.onSecond);
        const host::ObjectId noted = row.onFirst != 0 ? first : second;
        auto reference = host::OpenForRead<host::BlockReference>(noted);
        // Block coordinates plus the insertion point give the drawing position, which must equal
        // the note's place on the uncut piece.
        for (const host::ObjectId id : LiveIds(reference->ReferencedBlockId()))
            if (auto text = host::OpenForRead<host::Text>(id);
                text && text->Layer() == KXANNOSIZE_LAYER)
                EXPECT_NEAR(text->Position().x + reference->Position().x, row.noteX, 1e-6)
                    << "where it stood";
        reference.Close();
        // One note in the old piece becomes two, one in each half, because a wire-size note isn't
        // tested against the half's extent.
        EXPECT_EQ(CountOn(first, KXANNO_LAYER), 1u) << "a wire-size note comes back wherever it falls";
        EXPECT_EQ(CountOn(second, KXANNO_LAYER), 1u);
        y += 1000.0;
    }
}

TEST_F(RouteSignCarryTest, SignsAreFoundInTheGapsOfTheLine)
{
    annotation::RouteSigns().automaticSign = true;
    // Switching automatic signs on draws nothing by itself; this piece keeps its single line until
    // a sign is placed.
    const host::ObjectId plain = Piece({0, 0, 0}, {6000, 0, 0});
    std::vector<host::Point3d> points;
    EXPECT_EQ(CollectRouteSigns(plain, points, nullptr, nullptr), 0) << "one line, no gap";

    // Kept away from the origin on purpose. The sign's middle is (1000 + 7000) / 2 = 4000 at y =
    // 1000, while in block coordinates it would be (3000, 0), so the checks fail if the insertion
    // point is left out.
    const host::ObjectId twoDashes = Piece({1000, 1000, 0}, {7000, 1000, 0});
    ASSERT_EQ(PlaceRouteSignById(twoDashes, L"%2", {}, 2, 0, 0, false, false), 0);
    std::vector<int> kinds;
    EXPECT_EQ(CollectRouteSigns(twoDashes, points, nullptr, &kinds), 1);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].x, 4000.0, 1e-9);
    EXPECT_NEAR(points[0].y, 1000.0, 1e-9);
    // Kind 0 marks a sign that is no arc; the rows below cover the two arc kinds.
    EXPECT_EQ(kinds, (std::vector<int>{0}));

    struct Row {
        bool reversed;
        int kind;
    };
    double y = 2000.0;
    for (const Row& row : {Row{false, 1}, Row{true, 2}}) {
        SCOPED_TRACE(row.reversed);
        const host::ObjectId arc = Piece({0, y, 0}, {6000, y, 0});
        y += 1000.0;
        // The seventh argument is the reverse flag. The same "%5" sign reads back as kind 1 when
        // it is false and as kind 2 when it is true.
        ASSERT_EQ(PlaceRouteSignById(arc, L"%5", {}, 2, 0, 0, row.reversed, false), 0);
        // Emptied for each row so that the comparison sees this piece's result alone, whether the
        // call appends or replaces.
        points.clear();
        kinds.clear();
        EXPECT_EQ(CollectRouteSigns(arc, points, nullptr, &kinds), 1);
        EXPECT_EQ(kinds, (std::vector<int>{row.kind}));
    }
}

TEST_F(RouteSignCarryTest, SignsAreDrawnAgainFromTheRouteRecord)
{
    // The sign code "%1" stands in the route record, and ReplaceRouteSigns is given no text of its
    // own, so it has to find the code there.
    const host::ObjectId piece =
        Piece({0, 0, 0}, {6000, 0, 0}, {}, L"RT-DUCT", L"2|角ダクト|給気|%1||ByLayer|18|");
    // The same code "%1" is in this record too, yet no sign may appear: the RTM name rules it out,
    // as it does for automatic signs.
    const host::ObjectId rtm =
        Piece({0, 1000, 0}, {6000, 1000, 0}, {}, L"RTM-DUCT", L"2|角ダクト|給気|%1||");
    annotation::RouteSigns().automaticSign = true;
    // Two points, two signs, and "%1" adds one sign element at each, hence the count of 2.
    ReplaceRouteSigns(piece, {{1500, 0, 0}, {4500, 0, 0}}, nullptr);
    ReplaceRouteSigns(rtm, {{1500, 1000, 0}}, nullptr);
    EXPECT_EQ(SignCount(piece), 2u);
    EXPECT_EQ(SignCount(rtm), 0u);
}

TEST_F(RouteSignCarryTest, TheNoteEraserLeavesASignJustPlaced)
{
    annotation::RouteSigns().automaticSign = true;
    const host::ObjectId piece =
        Piece({0, 0, 0}, {6000, 0, 0}, {{KXANNOSIZE_LAYER, {3000, 100, 0}, L"400x300"}});
    ASSERT_EQ(PlaceRouteSignById(piece, L"%1", {}, 2, 0, 0, false, false), 0);
    // With this mark set the eraser treats the sign as new and keeps it, while the size note goes.
    // It is set after the placement and restored when the test ends.
    const annotation::ScopedValue<bool> placed(annotation::RouteSigns().signPlaced, true);
    tarvo::duct::EraseAnnotationsInBlock(piece);
    EXPECT_EQ(GetBlockAnnotationLayerFlags(piece), 0);
    EXPECT_EQ(SignCount(piece), 1u);
}

TEST_F(RouteSignCarryTest, PointsSortByDistanceAndEqualOnesKeepTheirOrder)
{
    // The distances are 5, 3, 3 and 1. The tie is between (0, 3) and (-3, 0), which must come out
    // in the order given here, so the result is 1, 3, -3, 5 by the coordinate checked. A sort that
    // isn't stable could swap the middle two.
    std::vector<host::Point3d> points = {{5, 0, 0}, {0, 3, 0}, {-3, 0, 0}, {1, 0, 0}};
    SortPointsByDistance({0, 0, 0}, points);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].x, 1.0);
    EXPECT_EQ(points[1].y, 3.0);
    EXPECT_EQ(points[2].x, -3.0);
    EXPECT_EQ(points[3].x, 5.0);
}

}  // namespace
}  // namespace tarvo::testing
