// The small operations of the pipe edit engine: the far ends of two pieces, the heights at a
// reducer's ports, the join of two collinear pieces and the turning of a new fitting into place.
#include "pipe_route_builder.h"

#include "tarvo/pipe/common/far_ends.h"
#include "tarvo/pipe/common/palette_sizes.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/part_orientation.h"
#include "tarvo/pipe/edit/piece_join.h"
#include "tarvo/pipe/common/reducer_heights.h"
#include "tarvo/pipe/edit/level_change45_rules.h"
#include "tarvo/pipe/edit/port_reducer_rules.h"
#include "tarvo/pipe/edit/level_regeneration.h"
#include "tarvo/pipe/edit/pipe_height_change.h"
#include "tarvo/pipe/edit/reference_heights.h"
#include "tarvo/pipe/edit/tee_queries.h"
#include "tarvo/pipe/engine/route_mark_block.h"
#include "tarvo/pipe/common/gas_materials.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/undo_history.h"
#include "host/geom/angles.h"
#include "host/ui/transcript.h"

#include <cmath>
#include <filesystem>
#include <memory>

namespace tarvo::testing {
namespace {

using host::Point3d;
using pipe::testing::PipeRouteBuilder;

// The first two points are the ends of one piece and the last two the ends of the other. The pair
// wanted is the farthest one that takes one end from each piece, the first output always from the
// first piece. With pieces 200 to 300 and 0 to 100, that gives a = 300 and b = 0, so the outputs
// are not sorted along the axis.
TEST(PipeFarEnds, TheFarthestPairTakesOneEndOfEachPiece)
{
    struct Case {
        const char* what;
        Point3d p0, p1, p2, p3;
        Point3d a, b;
    };
    const Case cases[] = {
        {"touching at p1 = p2", {0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {300, 0, 0}, {0, 0, 0},
         {300, 0, 0}},
        {"second reversed", {0, 0, 0}, {100, 0, 0}, {300, 0, 0}, {100, 0, 0}, {0, 0, 0},
         {300, 0, 0}},
        {"first reversed", {100, 0, 0}, {0, 0, 0}, {100, 0, 0}, {300, 0, 0}, {0, 0, 0},
         {300, 0, 0}},
        {"both reversed", {100, 0, 0}, {0, 0, 0}, {300, 0, 0}, {100, 0, 0}, {0, 0, 0},
         {300, 0, 0}},
        {"the second before the first", {200, 0, 0}, {300, 0, 0}, {0, 0, 0}, {100, 0, 0},
         {300, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No case expects -1,-1,-1, so an output the call did not set cannot pass for a result.
        Point3d a{-1, -1, -1}, b{-1, -1, -1};
        PipeComn_PickFarEnds({c.p0, c.p1, c.p2, c.p3}, a, b);
        EXPECT_TRUE(a.IsEqualTo(c.a));
        EXPECT_TRUE(b.IsEqualTo(c.b));
    }
    // Two points are one piece, not two. The call then picks nothing, and the first output keeps
    // the value the caller gave it, so callers must give their variables a meaningful value
    // beforehand.
    Point3d kept{7, 7, 7}, other{8, 8, 8};
    PipeComn_PickFarEnds({{0, 0, 0}, {1, 0, 0}}, kept, other);
    EXPECT_TRUE(kept.IsEqualTo({7, 7, 7}));
}

// Gives each test a fresh drawing from the base fixture, a copy of the material folder and a
// builder that places parts in the drawing. The tests place parts, call one edit operation on
// their ids and read the result back from the attribute rows or the geometry, so most expected
// heights are compared as text and "1000" differs from "1000.0".
class PipeEditTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("");
        // Works on a copy so that the source tree stays untouched. Without the recursive option
        // only the files directly in the folder are taken, not its subfolders. The copy creates
        // the last folder of the target but not its parents, so SystemDir() has to exist by this
        // point.
        std::filesystem::copy(std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System" / "材質",
                              SystemDir() / "材質");
        // The builder is bound to the drawing, so it can be made only after the base SetUp has
        // run.
        pipes = std::make_unique<PipeRouteBuilder>(Db());
    }
    void TearDown() override
    {
        // Released before the base TearDown, so that the builder does not outlive the drawing it
        // was made for.
        pipes.reset();
        RouteDrawingTest::TearDown();
    }
    // A reducer with ports at x = 1000 and x = 1100 and its height, S401, at 1000. The first size
    // in ports belongs to the port at 1000. Pieces meant to meet it must therefore end at exactly
    // one of these two points. S401 and SSP1 go in front of the caller's rows, so callers add only
    // what their case needs, such as $P04 or $P42.
    host::ObjectId Reducer(const std::wstring& name, pipe::testing::Attributes attributes,
                           const std::wstring& ports = L"50x25")
    {
        attributes.insert(attributes.begin(), {{L"S401", L"1000"}, {L"SSP1", ports}});
        return pipes->Fitting(name, {1000, 0, 0}, {{1000, 0, 0}, {1100, 0, 0}}, L"01",
                              std::move(attributes));
    }
    // A missing row reads as "(none)", which keeps it apart from a row with an empty value and
    // lets a test state that nothing was written.
    static std::wstring Attribute(host::ObjectId part, const std::wstring& id)
    {
        return AttributeValue(AttributesOf(part), id).value_or(L"(none)");
    }
    // A riser mark at 1000,0 with ports there and at 1000,0 (a vertical seen from above); with
    // standpipe its block holds a line on the standpipe layer.
    host::ObjectId RiserMark(bool standpipe, const wchar_t* s401, const wchar_t* s304)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RBS-001";
        spec.at = {1000, 0, 0};
        // The marks are offsets from the insertion point, so two zero offsets put both ports on
        // 1000,0.
        spec.connectMarks = {{0, 0, 0}, {0, 0, 0}};
        spec.linkRecord = pipe::testing::PipeLinkRecord(L"01", false);
        spec.attributes = {{L"S401", s401}, {L"S304", s304}};
        if (standpipe)
            spec.codeLayerLines = {{STANDPIPE_LAYER, {0, 0, 100}}};
        return pipes->Place(spec);
    }
    // Equipment whose single connection mark lies on its insertion point, so it meets whatever has
    // a port at the given position.
    host::ObjectId Equipment(host::Point3d at)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-001";
        spec.at = at;
        spec.connectMarks = {{0, 0, 0}};
        spec.linkKind = 1;
        return pipes->Place(spec);
    }
    // The second argument lets an erased entity still be opened, which is why IsErased is asked as
    // well. An id that cannot be opened at all also counts as gone.
    static bool IsGone(host::ObjectId id)
    {
        auto entity = host::OpenForRead<host::Entity>(id, true);
        return !entity || entity->IsErased();
    }

    // Held by pointer because it cannot be built until SetUp has the drawing, and has to be
    // dropped before that drawing goes.
    std::unique_ptr<PipeRouteBuilder> pipes;
};

// Half the difference of the diameters, (60.5 - 34.0) / 2 = 13.25, is the step between the two
// centres. With the tops level the smaller pipe's centre lies higher, 1000 + 13.25, and with the
// bottoms level it lies lower, 1000 - 13.25. The bottom-aligned and the concentric case share $P04
// = 30.25 yet differ in result, so the alignment comes from the part name and not from that
// offset.
TEST_F(PipeEditTest, AReducersSecondPortHeightFollowsItsAlignment)
{
    struct Case {
        const char* what;
        const wchar_t* name;
        const wchar_t* p04;
        const wchar_t* p42;  // written
    };
    // 50 has an outer diameter of 60.5 and 25 one of 34.0: the centres lie 13.25 apart.
    const Case cases[] = {
        {"top-aligned", L"RBRDSET-001", L"-30.25", L"1013.25"},
        {"bottom-aligned", L"RBRDSEB-001", L"30.25", L"986.75"},
        {"concentric", L"RBRD-001", L"30.25", L"1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId reducer = Reducer(c.name, {{L"$P04", c.p04}});
        PipeComn_SetReducerP42(reducer);
        EXPECT_EQ(Attribute(reducer, L"$P42"), c.p42);
        // The record is read after the first write, so its size already includes the new row. The
        // row is expected last, behind the rows the reducer was placed with, and the check covers
        // its trailing fields too.
        const host::StringList record = AttributesOf(reducer);
        EXPECT_EQ(record.back(), std::wstring(L"$P42|") + c.p42 + L"|6|0|99|0|");
        // Written again, the item is replaced rather than added.
        PipeComn_SetReducerP42(reducer);
        EXPECT_EQ(AttributesOf(reducer).size(), record.size());
    }
}

// Both parts lack what the calculation needs: one has a second size, 999, without a known
// diameter, the other is an elbow. In either case no $P42 row may appear, since readers such as
// PipeComn_GetReducerPortHeight take a written value in preference to computing one.
TEST_F(PipeEditTest, AReducerP42IsLeftWithoutADiameterAndForOtherKinds)
{
    const host::ObjectId unknownSize =
        Reducer(L"RBRDSET-001", {{L"$P04", L"-30.25"}}, L"50x999");
    PipeComn_SetReducerP42(unknownSize);
    EXPECT_EQ(Attribute(unknownSize, L"$P42"), L"(none)");
    const host::ObjectId elbow =
        pipes->Elbow({0, 0, 0}, {{0, 0, 0}, {50, 50, 0}}, {{L"S401", L"1000"}});
    PipeComn_SetReducerP42(elbow);
    EXPECT_EQ(Attribute(elbow, L"$P42"), L"(none)");
}

// The port is found from the point the piece shares with the reducer. At the first port the answer
// is the reducer's own S401. At the second it is the written $P42 if there is one, otherwise the
// height computed from the diameters. A concentric reducer has one height throughout, so even a
// $P42 row on it is ignored.
TEST_F(PipeEditTest, APiecesEndAtAReducerTakesTheHeightOfThePortItMeets)
{
    const host::ObjectId reducer =
        Reducer(L"RBRDSET-001", {{L"$P04", L"-30.25"}, {L"$P42", L"1012"}});
    const host::ObjectId before = pipes->Pipe({0, 0, 0}, {1000, 0, 0}, L"1000");
    // Its own height, 1013, equals neither the written 1012 nor the computed 1013.25, so an answer
    // taken from the piece instead of the reducer would show.
    const host::ObjectId after = pipes->Pipe({1100, 0, 0}, {2000, 0, 0}, L"1013");
    EXPECT_DOUBLE_EQ(PipeComn_GetReducerPortHeight(before, reducer), 1000.0);
    EXPECT_DOUBLE_EQ(PipeComn_GetReducerPortHeight(after, reducer), 1012.0) << "its $P42";
    // Each reducer here is placed at the same spot, which does no harm because the function is
    // given the reducer's id and does not search the drawing for it.
    const host::ObjectId unwritten = Reducer(L"RBRDSET-002", {{L"$P04", L"-30.25"}});
    EXPECT_DOUBLE_EQ(PipeComn_GetReducerPortHeight(after, unwritten), 1013.25) << "computed";
    const host::ObjectId concentric = Reducer(L"RBRD-001", {{L"$P42", L"1012"}});
    EXPECT_DOUBLE_EQ(PipeComn_GetReducerPortHeight(after, concentric), 1000.0);
}

// The second piece runs from 1000 back to 400, against the first. The join keeps the first entity
// and stretches it to 0 to 1000, erases the second and sets the caller's id for it to null. The
// result must follow the first piece's direction, which the start and end checks and the order of
// the length points confirm.
TEST_F(PipeEditTest, OppositePiecesJoinIntoOneOverTheFullExtent)
{
    const host::ObjectId first = pipes->Pipe({0, 0, 0}, {400, 0, 0}, L"1000");
    host::ObjectId second = pipes->Pipe({1000, 0, 0}, {400, 0, 0}, L"1000");
    // The join clears second, so a copy of the id is needed to ask afterwards whether the entity
    // was erased.
    const host::ObjectId kept = second;
    ASSERT_EQ(PipeComn_JoinPieces(CPipeRoot{}, first, second), 0);
    EXPECT_TRUE(second.IsNull());
    EXPECT_TRUE(IsGone(kept));
    Point3d start, end;
    ASSERT_EQ(RuleComn_rootPoint(first, start, end, false), 0);
    EXPECT_TRUE(start.IsEqualTo({0, 0, 0}));
    EXPECT_TRUE(end.IsEqualTo({1000, 0, 0}));
    const auto lengths = MarksOn(first, KXLENGTH_LAYER);
    ASSERT_EQ(lengths.size(), 2u);
    EXPECT_LT(lengths[0].x, lengths[1].x) << "the length points run the route's way";
    EXPECT_NEAR(lengths[0].DistanceTo(lengths[1]), 1000.0, 1e-6);
}

// Size 15 has no route-mark drawing in the material folder: such pieces, as the pipe palette
// draws them with the mark generated for their size, keep their own block when joined.
TEST_F(PipeEditTest, RouteMarkPiecesOfASizeWithoutItsOwnDrawingJoinIntoOne)
{
    // The maker is set through a free function and not on the fixture, so it would stay in force
    // after this test. That is why it is set back to null at the end.
    pipe::SetRouteMarkBlockMaker(&PipeComn_MakeRouteMarkBlock);
    const host::ObjectId first = pipes->RouteMark({0, 0, 0}, {400, 0, 0}, L"1000", L"15");
    host::ObjectId second = pipes->RouteMark({400, 0, 0}, {1000, 0, 0}, L"1000", L"15");
    const host::ObjectId kept = second;
    ASSERT_EQ(PipeComn_JoinPieces(CPipeRoot{}, first, second), 0);
    EXPECT_TRUE(second.IsNull());
    EXPECT_TRUE(IsGone(kept));
    Point3d start, end;
    ASSERT_EQ(RuleComn_rootPoint(first, start, end, false), 0);
    EXPECT_TRUE(start.IsEqualTo({0, 0, 0}));
    EXPECT_TRUE(end.IsEqualTo({1000, 0, 0}));
    const auto lengths = MarksOn(first, KXLENGTH_LAYER);
    // The generated mark brings length points of its own; every one sits at an end of the run.
    ASSERT_GE(lengths.size(), 2u);
    for (const Point3d& at : lengths)
        EXPECT_TRUE(at.IsEqualTo({0, 0, 0}) || at.IsEqualTo({1000, 0, 0}));
    // The loop above would also accept points that all sit at one end. This distance shows that
    // the first and the last lie at opposite ends of the run.
    EXPECT_NEAR(lengths.front().DistanceTo(lengths.back()), 1000.0, 1e-6);
    // The generated mark's side lines, half the outer size (21.7) off the centre, run the length.
    int sideLines = 0;
    // The side lines are in the block definition, not in the reference, so the test goes from the
    // joined piece to its block record and reads the lines there.
    host::ObjectId joinedBlock;
    if (auto reference = host::OpenForRead<host::BlockReference>(first))
        joinedBlock = reference->BlockRecordId();
    auto block = host::OpenForRead<host::BlockRecord>(joinedBlock);
    ASSERT_TRUE(block);
    // A line counts as a side line when its start lies 21.7 / 2 = 10.85 off the axis, on either
    // side, and it adds to the total only if it is 1000 long. Side lines still at the 400 or 600
    // of the original pieces would therefore leave the count at 0.
    for (const host::ObjectId id : block->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(id);
            line && std::abs(std::abs(line->Start().y) - 10.85) < 1e-6)
            sideLines += std::abs(line->Start().DistanceTo(line->End()) - 1000.0) < 1e-6 ? 1 : 0;
    EXPECT_EQ(sideLines, 2);
    pipe::SetRouteMarkBlockMaker(nullptr);
}

// The pieces touch, lie in line and have the same height, so the size alone prevents the join. A
// refusal returns -1 and must change nothing: the second id is not cleared, its entity stays and
// the first piece still ends at 400.
TEST_F(PipeEditTest, PiecesOfDifferentSizesOrOnePieceTwiceAreNotJoined)
{
    const host::ObjectId first = pipes->Pipe({0, 0, 0}, {400, 0, 0}, L"1000", L"0", L"50");
    host::ObjectId second = pipes->Pipe({400, 0, 0}, {1000, 0, 0}, L"1000", L"0", L"80");
    const host::ObjectId kept = second;
    EXPECT_EQ(PipeComn_JoinPieces(CPipeRoot{}, first, second), -1);
    EXPECT_EQ(second, kept);
    EXPECT_FALSE(IsGone(kept));
    Point3d start, end;
    ASSERT_EQ(RuleComn_rootPoint(first, start, end, false), 0);
    EXPECT_TRUE(end.IsEqualTo({400, 0, 0}));
    // The third argument can be cleared by the call, so the same piece is passed through a
    // separate variable. Were this case not refused, the join would erase the very piece it had
    // just extended.
    host::ObjectId same = first;
    EXPECT_EQ(PipeComn_JoinPieces(CPipeRoot{}, first, same), -1);
    EXPECT_FALSE(IsGone(first));
}

TEST_F(PipeEditTest, AnElbowTurnsIntoPlaceAlongItsRun)
{
    struct Case {
        const char* what;
        Point3d p0, p1, p3;
        double rotationDeg;
    };
    // A branch on the left of the run (side 2 of its normal through the base and of the run
    // itself) turns the elbow half round and then by the run's direction, unmirrored.
    const Case cases[] = {
        {"run east, branch left", {0, 0, 0}, {100, 0, 0}, {50, 50, 0}, 180},
        {"run north, branch left", {0, 0, 0}, {0, 100, 0}, {-50, 50, 0}, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId elbow =
            pipes->Elbow({0, 0, 0}, {{0, 0, 0}, {50, 0, 0}}, {{L"S401", L"1000"}});
        // The elbow is held open for write across the call. OrientElbowPart changes this open
        // reference directly, so the position and rotation can be read from it right after.
        auto reference = host::OpenForWrite<host::BlockReference>(elbow);
        ASSERT_TRUE(reference);
        // The third point of the list is left at its default. The case supplies only the two ends
        // of the run and the branch point in the fourth place.
        pipe::OrientElbowPart(CPipeRoot{}, false, *reference, {500, 500, 0},
                              {c.p0, c.p1, {}, c.p3});
        EXPECT_TRUE(reference->Position().IsEqualTo({500, 500, 0}));
        // Normalizing first makes equal turns compare equal, for instance -90 and 270 degrees.
        EXPECT_NEAR(host::NormalizeAngle(reference->RotationRad()),
                    host::DegToRad(c.rotationDeg), 1e-9);
    }
}

// Regeneration puts the typed height into S401, which is the centre. When the user meant the
// bottom, the centre has to lie one offset higher, 1000 + 30 = 1030, and when the top was meant,
// one lower, 1000 - 30 = 970. A piece whose S401 is not the typed height was not moved to it and
// is left alone, as 1000.5 shows. An untouched row also keeps its text, "1000" without a decimal.
TEST_F(PipeEditTest, AfterAHeightChangeAMovedPieceTakesItsCentreFromItsReference)
{
    struct Case {
        const char* what;
        const wchar_t* reference;
        const wchar_t* s401;  // as the regeneration left it
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"bottom", L"BOP", L"1000", L"1030.0"},
        {"top", L"TOP", L"1000", L"970.0"},
        {"centre", L"COP", L"1000", L"1000"},
        {"none", L"", L"1000", L"1000"},
        {"not at the typed height", L"BOP", L"1000.5", L"1000.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = pipes->PieceWith(
            {0, 0, 0}, {1000, 0, 0}, L"RT-001",
            {{L"S401", c.s401}, {L"$P04", L"30"}, {L"$TCB", c.reference}});
        // The third argument selects the kind of change. With 0, as here, the typed height decides
        // which pieces are adjusted. With 1, as in the size test below, the diameters are used,
        // and the reference and height arguments are passed as empty and zero.
        PipeComn_AdjustReferenceHeights(c.reference, {piece}, 0, 1000.0);
        EXPECT_EQ(Attribute(piece, L"S401"), c.expected);
    }
}

// The old edge is found from $P04 and the new centre from the new diameter. For the bottom, 1030 -
// 30 = 1000 and 1000 + 89.2 / 2 = 1044.6. For the top, 1030 + 30 = 1060 and 1060 - 44.6 = 1015.4.
// $P04, $P40 and $P41 then take the new offset, diameter and size, ready for the next change; the
// offset is negative for the top. A centre reference or a size without a row leaves the whole set
// as it was.
TEST_F(PipeEditTest, AfterASizeChangeAPieceKeepsItsBottomOrTop)
{
    struct Case {
        const char* what;
        const wchar_t* reference;
        const wchar_t* size;
        const wchar_t* s401, *p04, *p40, *p41;
    };
    // 80 has an outer diameter of 89.2 in the SGP table; 999 has no row.
    const Case cases[] = {
        {"bottom", L"BOP", L"80", L"1044.6", L"44.6", L"89.2", L"80"},
        {"top", L"TOP", L"80", L"1015.4", L"-44.6", L"89.2", L"80"},
        {"centre", L"COP", L"80", L"1030", L"30", L"60.5", L"50"},
        {"a size without a row", L"BOP", L"999", L"1030", L"30", L"60.5", L"50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = pipes->PieceWith(
            {0, 0, 0}, {1000, 0, 0}, L"RT-001",
            {{L"S401", L"1030"}, {L"S120", c.size}, {L"$P04", L"30"}, {L"$P40", L"60.5"},
             {L"$P41", L"50"}, {L"$TCB", c.reference}});
        PipeComn_AdjustReferenceHeights(L"", {piece}, 1, 0.0);
        EXPECT_EQ(Attribute(piece, L"S401"), c.s401);
        EXPECT_EQ(Attribute(piece, L"$P04"), c.p04);
        EXPECT_EQ(Attribute(piece, L"$P40"), c.p40);
        EXPECT_EQ(Attribute(piece, L"$P41"), c.p41);
    }
}

// A special vertical part spans the fittings it joins, from the lower up; route pieces joined to
// it are no end of the span.
TEST_F(PipeEditTest, ASpecialVerticalPartSpansTheFittingsItJoins)
{
    struct Case {
        const char* what;
        const wchar_t* first;   // the fitting at its first end
        const wchar_t* second;  // at its other end: an elbow's height, or a piece's with "RT:"
        const wchar_t* ownS401, *ownS304;
        const wchar_t* s401, *s304;
    };
    // S401 is the lower end and S304 the length, so the elbows at 1000 and 2500 give 1000 and 2500
    // - 1000 = 1500, whichever of them comes first and wherever the part was before. Two elbows at
    // one height would give a length of zero, so the part then keeps its own values. In the last
    // case the span runs from 1000 to the part's own upper end, 900 + 200 = 1100, which gives 100.
    const Case cases[] = {
        {"nearer the lower", L"1000", L"2500", L"900", L"200", L"1000", L"1500"},
        {"nearer the upper", L"1000", L"2500", L"2400", L"100", L"1000", L"1500"},
        {"the first the upper, nearer the lower", L"2500", L"1000", L"1100", L"100", L"1000",
         L"1500"},
        {"both at one height", L"1000", L"1000", L"900", L"200", L"900", L"200"},
        // With the piece no end, its own upper end is the other: 900 and 1100 lie as far from
        // 1000, and the upper is taken.
        {"an elbow and a piece", L"1000", L"RT:2500", L"900", L"200", L"1000", L"100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring second = c.second;
        const bool piece = second.starts_with(L"RT:");
        // The names low and high stand for the places at x = 1000 and x = 1100, not for heights:
        // in the third case low is the elbow at 2500.
        const host::ObjectId low =
            pipes->Elbow({1000, 0, 0}, {{900, 0, 0}, {1000, 0, 0}}, {{L"S401", c.first}});
        const host::ObjectId special =
            pipes->Special({1000, 0, 0}, {{1000, 0, 0}, {1100, 0, 0}},
                           {{L"S401", c.ownS401}, {L"S304", c.ownS304}});
        const host::ObjectId high =
            piece ? pipes->PieceWith({1100, 0, 0}, {2000, 0, 0}, L"RT-001",
                                     {{L"S401", second.substr(3)}})
                  : pipes->Elbow({1100, 0, 0}, {{1100, 0, 0}, {1200, 0, 0}},
                                 {{L"S401", second}});
        PipeComn_AdjustReferenceHeights(L"", {low, special, high}, 0, 1000.0);
        EXPECT_EQ(Attribute(special, L"S401"), c.s401);
        EXPECT_EQ(Attribute(special, L"S304"), c.s304);
        // The next case places its parts at the same points. Leftover fittings would join its
        // special part too and change the span, so they are erased here.
        for (host::ObjectId id : {low, special, high})
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

// The level moves to 1000 while the riser mark was at 1150.7. With nothing on the branch side to
// connect, the mark has no purpose, so it is erased and also taken out of the caller's parent
// list. With branch equipment at the same point it stays as the vertical between the levels: it
// starts at 1000 and its length is the difference 150.7, stored as the whole number 150.
TEST_F(PipeEditTest, ParentRiserMarksStayOnlyWhereBranchEquipmentMeetsThem)
{
    const host::ObjectId alone = RiserMark(true, L"1150.7", L"0");
    const host::ObjectId piece = pipes->Pipe({0, 0, 0}, {1000, 0, 0}, L"1150.7");
    host::ObjectIdList parents{alone, piece};
    host::ObjectIdList branches;
    ASSERT_EQ(pipe::RegenerateLevelFittings(CPipeRoot{}, 1000.0, parents, {}, &parents, &branches),
              0);
    EXPECT_TRUE(IsGone(alone));
    EXPECT_EQ(parents, host::ObjectIdList{piece});

    // A new mark is placed where the erased one stood. The only difference from the first call is
    // the equipment in the branch list, so that is what decides whether the mark stays.
    const host::ObjectId kept = RiserMark(true, L"1150.7", L"0");
    host::ObjectIdList parents2{kept, piece};
    host::ObjectIdList branches2{Equipment({1000, 0, 0})};
    ASSERT_EQ(
        pipe::RegenerateLevelFittings(CPipeRoot{}, 1000.0, parents2, {}, &parents2, &branches2), 0);
    EXPECT_FALSE(IsGone(kept));
    EXPECT_EQ(Attribute(kept, L"S304"), L"150") << "150.7 truncated";
    EXPECT_EQ(Attribute(kept, L"S401"), L"1000") << "its vertical rises to where it was";
    EXPECT_EQ(Attribute(piece, L"S401"), L"1000");
}

// The mark reaches from 900 to 900 + 300 = 1200. Its foot moves to the new level, 1000, while the
// top must stay at 1200 for whatever connects there, so the length shrinks to 200.
TEST_F(PipeEditTest, ABranchRiserMarkWithoutStandpipeKeepsItsTop)
{
    const host::ObjectId mark = RiserMark(false, L"900", L"300");
    // Two parent pieces are used because a set with a single parent takes a shorter path that only
    // sets the height, as the next test shows.
    const host::ObjectId a = pipes->Pipe({0, 0, 0}, {1000, 0, 0}, L"900");
    const host::ObjectId b = pipes->Pipe({0, 100, 0}, {1000, 100, 0}, L"900");
    host::ObjectIdList parents{a, b};
    host::ObjectIdList branches{mark};
    ASSERT_EQ(pipe::RegenerateLevelFittings(CPipeRoot{}, 1000.0, parents, {}, &parents, &branches),
              0);
    EXPECT_EQ(branches, host::ObjectIdList{mark}) << "kept in the set";
    EXPECT_EQ(Attribute(mark, L"S401"), L"1000");
    EXPECT_EQ(Attribute(mark, L"S304"), L"200");
}

TEST_F(PipeEditTest, ALoneParentOnlyGetsItsHeightAndATwoPointTeeIsLeft)
{
    const host::ObjectId elbow =
        pipes->Elbow({0, 0, 0}, {{0, 0, 0}, {50, 50, 0}}, {{L"S401", L"1000"}});
    host::ObjectIdList parents{elbow};
    host::ObjectIdList branches;
    ASSERT_EQ(pipe::RegenerateLevelFittings(CPipeRoot{}, 1500.0, parents, {}, &parents, &branches),
              0);
    EXPECT_EQ(Attribute(elbow, L"S401"), L"1500");

    // With three parts in the set the full regeneration runs. The tee has only two connection
    // points, from which run and branch cannot be told, so its height stays at 1000 while the
    // piece and the reducer move to 1500.
    const host::ObjectId piece = pipes->Pipe({0, 500, 0}, {1000, 500, 0}, L"1000");
    const host::ObjectId tee =
        pipes->Tee({1000, 500, 0}, {{1000, 500, 0}, {1100, 500, 0}}, {{L"S401", L"1000"}});
    const host::ObjectId reducer =
        Reducer(L"RBRD-001", {{L"$P04", L"30"}});
    host::ObjectIdList set{piece, tee, reducer};
    ASSERT_EQ(pipe::RegenerateLevelFittings(CPipeRoot{}, 1500.0, set, {}, &set, &branches), 0);
    EXPECT_EQ(Attribute(piece, L"S401"), L"1500");
    EXPECT_EQ(Attribute(tee, L"S401"), L"1000") << "two readable points: left";
    EXPECT_EQ(Attribute(reducer, L"S401"), L"1500");
}

// The transcript records the message boxes shown, so an empty list proves that the change ran
// without a question. Piece a has its bottom as reference and an offset of 30, so its centre ends
// at 1000 + 30. Piece b has neither row, so its centre goes to the typed height itself.
TEST_F(PipeEditTest, AHeightChangeOutsideTheGasVariantNeverAsks)
{
    const host::ObjectId a = pipes->PieceWith({0, 0, 0}, {1000, 0, 0}, L"RT-001",
                                              {{L"S401", L"900"}, {L"$TCB", L"BOP"},
                                               {L"$P04", L"30"}});
    const host::ObjectId b = pipes->Pipe({0, 100, 0}, {1000, 100, 0}, L"900");
    host::ObjectIdList parents{a, b};
    host::ObjectIdList branches;
    PipeComn_PipeHeightChange(1000.0, {a}, {}, &parents, &branches);
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_EQ(Attribute(a, L"S401"), L"1030.0") << "its bottom at the typed height";
    EXPECT_EQ(Attribute(b, L"S401"), L"1000.0") << "no offset of its own";
}

// Piece a has a size its pipe family knows, piece b does not. The misfit in b must undo the change
// to a as well, so that the route is never left half moved. The user sees one message, not one for
// each piece.
TEST_F(PipeEditTest, AGasMismatchTakesTheWholeChangeBackInsideTheCommand)
{
    std::filesystem::copy(std::filesystem::path(KX_PIPE_TEST_DATA_DIR) / "gas" / "Custom",
                          SystemDir() / "Custom", std::filesystem::copy_options::recursive);
    UseSettingsText("\n[CUSTOM]\nCUSTOMNAME=ヴァルトン\n");
    const host::ObjectId a = pipes->PieceWith(
        {0, 0, 0}, {1000, 0, 0}, L"RT-001",
        {{L"S401", L"900"}, {L"S120", L"50"}, {L"SNAM", L"SUS,ﾊﾟｲﾌﾟ/SUS304-50"}});
    // A size the family has no row for.
    const host::ObjectId b = pipes->PieceWith(
        {0, 100, 0}, {1000, 100, 0}, L"RT-001",
        {{L"S401", L"900"}, {L"S120", L"65"}, {L"SNAM", L"SUS,ﾊﾟｲﾌﾟ/SUS304-50"}});
    // The complete records are kept, not just S401, because taking the change back has to restore
    // every row it may have touched.
    const host::StringList beforeA = AttributesOf(a);
    const host::StringList beforeB = AttributesOf(b);
    // The undo step begins after the pieces are placed. Going back to its start therefore restores
    // their old heights and does not remove the pieces themselves.
    host::BeginUndoStep(Db());
    host::ObjectIdList parents{a, b};
    host::ObjectIdList branches;
    PipeComn_PipeHeightChange(1000.0, {a}, {}, &parents, &branches);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().text, L"第一候補の中に合致するサイズがありません。");
    EXPECT_EQ(AttributesOf(a), beforeA);
    EXPECT_EQ(AttributesOf(b), beforeB);
}

// Both conditions count: the part must be a reducer by its name, and its port text must hold
// exactly two sizes that differ. The elbow with "50x25" fails the first, and "50x50", "50" and
// "50x25x20" fail the second.
TEST_F(PipeEditTest, AReducerOfTwoSizesHasTwoDifferentPortSizes)
{
    struct Case {
        const char* what;
        const wchar_t* name;
        const wchar_t* ports;
        bool expected;
    };
    const Case cases[] = {
        {"two sizes", L"RBRD-001", L"50x25", true},
        {"one size twice", L"RBRD-001", L"50x50", false},
        {"one size", L"RBRD-001", L"50", false},
        {"three sizes", L"RBRD-001", L"50x25x20", false},
        {"an elbow", L"RBL9-001", L"50x25", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pipe::IsReducerOfTwoSizes(Reducer(c.name, {}, c.ports)), c.expected);
    }
}

// Seen from the insertion point, the two ports in opposite directions are the run and the
// remaining one is the branch. Here 950 and 1050 lie on either side of 1000, so 1000,550 is the
// branch. The answer is 1 for the run, 0 for the branch and -1 when they cannot be told apart, so
// callers must not treat it as a plain true or false.
TEST_F(PipeEditTest, ATeesRunAndBranchAreToldFromItsInsertionPoint)
{
    const host::ObjectId tee = pipes->Tee(
        {1000, 500, 0}, {{950, 500, 0}, {1050, 500, 0}, {1000, 550, 0}}, {{L"S401", L"1000"}});
    EXPECT_EQ(pipe::IsRunPoint(tee, {1000, 550, 0}), 0) << "the branch";
    EXPECT_EQ(pipe::IsRunPoint(tee, {950, 500, 0}), 1);
    EXPECT_EQ(pipe::IsRunPoint(tee, {1050, 500, 0}), 1);
    // From 0,0 the ports lie at 0, 45 and 90 degrees. No two are opposite, so there is no run to
    // find.
    const host::ObjectId skew = pipes->Tee(
        {0, 0, 0}, {{100, 0, 0}, {100, 100, 0}, {0, 100, 0}}, {{L"S401", L"1000"}});
    EXPECT_EQ(pipe::IsRunPoint(skew, {100, 0, 0}), -1) << "three directions";
    const host::ObjectId elbow =
        pipes->Elbow({0, 0, 0}, {{0, 0, 0}, {50, 50, 0}}, {{L"S401", L"1000"}});
    EXPECT_EQ(pipe::IsRunPoint(elbow, {0, 0, 0}), -1) << "two points";

    const host::ObjectId branch = pipes->Pipe({1000, 550, 0}, {1000, 1500, 0}, L"1000");
    const host::ObjectId run = pipes->Pipe({1050, 500, 0}, {2000, 500, 0}, L"1000");
    // The pieces are tied to the tee by the connection point they share with it. IsOnTeeRun then
    // puts the same question as IsRunPoint, but for a piece instead of a point.
    EXPECT_TRUE(pipe::GetSharedConnectPoint(tee, branch).IsEqualTo({1000, 550, 0}));
    EXPECT_EQ(pipe::IsOnTeeRun(tee, branch), 0);
    EXPECT_EQ(pipe::IsOnTeeRun(tee, run), 1);
    EXPECT_EQ(pipe::GetTeeSide(tee, run), 1) << "the run meets the reference point";
    EXPECT_EQ(pipe::GetTeeSide(elbow, run), 0) << "no tee";
}

TEST(LevelChange45Rules, TheFirstFittingViewFollowsTheTable)
{
    struct Case {
        bool drop;
        bool tee;
        const wchar_t* view;
        double direction;
        bool quadrant;
        double rotation;
        int nearPort;
        const wchar_t* wantView;
        bool wantFromFitting;
        double wantTurn;
        bool wantMirror;
        int wantSide;
    };
    // Where the choice is made from the fitting, the turn is a fixed 0, 180 or 270 and the
    // direction plays no part. In the last four rows it is the direction plus 270 or plus 90, for
    // example 30 + 270 = 300 and 120 + 90 = 210. The sum is not brought back below 360, as 120 +
    // 270 = 390 shows. In rows without a mirror test the final 0 is only a filler.
    const Case cases[] = {
        {true, true, L"02", 30, true, 0, 1, L"08", true, 0, false, 0},
        {true, true, L"01", 30, true, 0, 1, L"12", true, 180, false, 0},
        {false, true, L"02", 30, true, 0, 1, L"11", true, 0, false, 0},
        {false, true, L"05", 30, true, 0, 1, L"07", true, 0, false, 0},
        // Elbow view 01: perpendicular with k1 = 2 holds A1, so does not perpendicular and k1 = 3.
        {true, false, L"01", 0, true, 90, 2, L"12", true, 180, false, 0},
        {true, false, L"01", 0, true, 90, 1, L"13", true, 0, false, 0},
        {false, false, L"01", 0, true, 45, 3, L"07", true, 0, false, 0},
        {false, false, L"01", 0, true, 45, 1, L"16", true, 270, false, 0},
        {true, false, L"02", 0, true, 90, 2, L"08", true, 0, false, 0},
        {true, false, L"02", 0, true, 90, 1, L"15", true, 270, false, 0},
        {false, false, L"02", 0, true, 90, 2, L"11", true, 0, false, 0},
        {false, false, L"02", 0, true, 90, 1, L"14", true, 0, false, 0},
        // Other views keep the start choice and test the mirror.
        {true, false, L"05", 30, true, 0, 1, L"08", false, 300, true, 1},
        {true, false, L"05", 120, false, 0, 1, L"12", false, 390, true, 2},
        {false, false, L"05", 30, true, 0, 1, L"11", false, 300, true, 1},
        {false, false, L"05", 120, false, 0, 1, L"07", false, 210, true, 2},
    };
    for (const Case& c : cases) {
        const pipe::FittingViewChoice got = pipe::ChooseFirstFittingView(
            {c.drop, c.tee, c.view, c.direction, c.quadrant, c.rotation, c.nearPort});
        SCOPED_TRACE(c.wantView);
        EXPECT_EQ(got.view, c.wantView);
        EXPECT_EQ(got.fromFitting, c.wantFromFitting);
        EXPECT_DOUBLE_EQ(got.turnDegrees, c.wantTurn);
        EXPECT_EQ(got.mirrorTest, c.wantMirror);
        // The side has a meaning only when a mirror test is asked for, so it is not compared
        // otherwise.
        if (c.wantMirror)
            EXPECT_EQ(got.mirrorSide, c.wantSide);
    }
}

// Unlike the first fitting, the second has no tee flag and its condition looks for a parallel
// rotation instead of a perpendicular one. Direction 0 with rotation 180 counts as parallel. With
// view 05 the turn is the direction itself or the direction plus 270, so 30 gives 300 on a drop
// and 30 on a rise.
TEST(LevelChange45Rules, TheSecondElbowViewFollowsTheTable)
{
    struct Case {
        bool drop;
        const wchar_t* view;
        double direction;
        bool quadrant;
        double rotation;
        int nearPort;
        const wchar_t* wantView;
        bool wantFromFitting;
        double wantTurn;
        bool wantMirror;
        int wantSide;
    };
    const Case cases[] = {
        // A2: parallel with k2 other than 1, or not parallel with k2 = 2.
        {true, L"01", 0, true, 180, 2, L"07", true, 0, false, 0},
        {true, L"01", 0, true, 180, 1, L"16", true, 270, false, 0},
        {false, L"01", 0, true, 90, 2, L"12", true, 180, false, 0},
        {false, L"01", 0, true, 90, 3, L"13", true, 0, false, 0},
        {true, L"02", 0, true, 0, 3, L"11", true, 0, false, 0},
        {true, L"02", 0, true, 0, 1, L"14", true, 0, false, 0},
        {false, L"02", 0, true, 45, 2, L"08", true, 0, false, 0},
        {false, L"02", 0, true, 45, 1, L"15", true, 270, false, 0},
        {true, L"05", 30, true, 0, 1, L"16", false, 300, true, 2},
        {true, L"05", 120, false, 0, 1, L"14", false, 120, false, 0},
        {false, L"05", 30, true, 0, 1, L"13", false, 30, true, 2},
        {false, L"05", 120, false, 0, 1, L"15", false, 390, false, 0},
    };
    for (const Case& c : cases) {
        const pipe::FittingViewChoice got = pipe::ChooseSecondFittingView(
            {c.drop, c.view, c.direction, c.quadrant, c.rotation, c.nearPort});
        SCOPED_TRACE(c.wantView);
        EXPECT_EQ(got.view, c.wantView);
        EXPECT_EQ(got.fromFitting, c.wantFromFitting);
        EXPECT_DOUBLE_EQ(got.turnDegrees, c.wantTurn);
        EXPECT_EQ(got.mirrorTest, c.wantMirror);
        if (c.wantMirror)
            EXPECT_EQ(got.mirrorSide, c.wantSide);
    }
}

// The quadrant flag alternates every 90 degrees, with 90 itself already in the second quadrant.
// Folding takes away half turns, so 200 becomes 20 while 179 stays. The angle tests allow a small
// deviation: half a degree passes and one and a half does not. They also wrap at 180, which makes
// 179.5 parallel to 0.
TEST(LevelChange45Rules, TheDirectionSplitsIntoQuadrantAndFold)
{
    EXPECT_TRUE(pipe::SplitLevelChangeDirection(0.0).quadrant);
    EXPECT_FALSE(pipe::SplitLevelChangeDirection(90.0).quadrant);
    EXPECT_TRUE(pipe::SplitLevelChangeDirection(200.0).quadrant);
    EXPECT_FALSE(pipe::SplitLevelChangeDirection(300.0).quadrant);
    EXPECT_DOUBLE_EQ(pipe::SplitLevelChangeDirection(200.0).folded, 20.0);
    EXPECT_DOUBLE_EQ(pipe::SplitLevelChangeDirection(179.0).folded, 179.0);
    EXPECT_TRUE(pipe::IsPerpendicularTo(90.5, 0.0));
    EXPECT_FALSE(pipe::IsPerpendicularTo(88.5, 0.0));
    EXPECT_TRUE(pipe::IsParallelTo(179.5, 0.0));
    EXPECT_TRUE(pipe::IsParallelTo(10.5, 10.0));
    EXPECT_FALSE(pipe::IsParallelTo(90.0, 0.0));
}

TEST(LevelChange45Rules, TheSlopeFitsOnlyWithRoomForItsFittings)
{
    // A rise of 300 on a piece of 1000 and size 50 fits; on a piece of 250 it does not.
    EXPECT_TRUE(pipe::LevelSlopeFits(300.0, 1000.0, 50.0, 1000.0));
    // Only the piece length differs from the call above, so it is the missing room along the piece
    // that refuses the slope.
    EXPECT_FALSE(pipe::LevelSlopeFits(300.0, 250.0, 50.0, 1000.0));
    // A drop is also limited by the last argument. With everything else equal 375 is refused and
    // 375.5 accepted, so the limit itself does not pass.
    EXPECT_FALSE(pipe::LevelSlopeFits(-300.0, 1000.0, 50.0, 375.0));
    EXPECT_TRUE(pipe::LevelSlopeFits(-300.0, 1000.0, 50.0, 375.5));
}

// With the first flag set, the value is the ratio, 300 / 600 = 0.5, and the second flag turns its
// sign. Without it only the sign of the rise remains, so -300 gives -1 and not -0.5. The number
// texts drop trailing zeros; the slope row keeps four decimals, while the angle row is padded to
// six.
TEST(LevelChange45Rules, TheSlopeValuesAndTexts)
{
    EXPECT_DOUBLE_EQ(pipe::LevelSlopeValue(300.0, 600.0, true, false), 0.5);
    EXPECT_DOUBLE_EQ(pipe::LevelSlopeValue(300.0, 600.0, true, true), -0.5);
    EXPECT_DOUBLE_EQ(pipe::LevelSlopeValue(-300.0, 600.0, false, false), -1.0);
    EXPECT_EQ(pipe::SlopeRow(0.5), L"S402|0.5|6|1|99|1|");
    EXPECT_EQ(pipe::SlopeRow(1.0 / 3.0), L"S402|0.3333|6|1|99|1|");
    EXPECT_EQ(pipe::LevelNumberText(424.2640687 + 0.5), L"424.7640687");
    EXPECT_EQ(pipe::LevelNumberText(1000.0 + 300.0 / 2.0), L"1150");
    EXPECT_NEAR(pipe::LevelSlopeAngle(1.0, 1000.0, 1300.0), 45.0, 1e-12);
    EXPECT_NEAR(pipe::LevelSlopeAngle(-0.5, 1300.0, 1000.0), -26.565051177, 1e-9);
    EXPECT_EQ(pipe::SlopeAngleRow(45.0), L"$3UA|45.000000|6|1|99|1|");
}

// Sizes are compared by their leading whole number, so "50A" equals "50" and the texts themselves
// are kept in the result. On a tie the port comes first and does not count as smaller; only a
// truly smaller port, such as 40 against 50, moves to the second place.
TEST(PortReducerRules, TheDesignationPutsTheLargerSizeFirst)
{
    struct Case {
        const wchar_t* port;
        const wchar_t* piece;
        const wchar_t* want;
        bool smaller;
    };
    const Case cases[] = {
        {L"40", L"50", L"50x40", true},
        {L"65", L"50", L"65x50", false},
        {L"50", L"50A", L"50x50A", false},  // equal whole numbers: the port first
        {L"50A", L"50", L"50Ax50", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(pipe::ReducerDesignation(c.port, c.piece), c.want);
        EXPECT_EQ(pipe::PortIsSmaller(c.port, c.piece), c.smaller);
    }
    // Top and bottom references share one part kind here. AlignReducer, tested below, tells them
    // apart by adding a T or a B.
    EXPECT_EQ(pipe::ReducerPartKind(L"TOP"), L"SE");
    EXPECT_EQ(pipe::ReducerPartKind(L"BOP"), L"SE");
    EXPECT_EQ(pipe::ReducerPartKind(L"COP"), L"S");
    EXPECT_EQ(pipe::ReducerPartKind(L""), L"S");
}

// The letter T or B is put after SE in the prefix, the path stem and the drawing name. The offset
// row is half the diameter, 60.5 / 2 = 30.25, negative for the top, which matches the sign and the
// names RBRDSET and RBRDSEB that the height tests above rely on.
TEST(PortReducerRules, AnAlignedReducerTakesItsReferenceLetterAndOffsetRows)
{
    const pipe::AlignedReducer top =
        pipe::AlignReducer(L"TOP", L"parts\\SGP\\SE-50x40", L"SE-50x40", 60.5);
    EXPECT_EQ(top.prefix, L"RBRDSET");
    EXPECT_EQ(top.stem, L"parts\\SGP\\SET-50x40");
    EXPECT_EQ(top.drawingName, L"SET-50x40");
    EXPECT_EQ(top.offsetRow, L"$P04|-30.25|6|0|99|0|");
    EXPECT_EQ(top.diameterRow, L"$P40|60.5|6|0|99|0|");
    EXPECT_EQ(top.referenceRow, L"$TCB|TOP|6|0|99|0|");

    const pipe::AlignedReducer bottom =
        pipe::AlignReducer(L"BOP", L"parts\\SGP\\SE-50x40", L"SE-50x40", 60.5);
    EXPECT_EQ(bottom.prefix, L"RBRDSEB");
    EXPECT_EQ(bottom.stem, L"parts\\SGP\\SEB-50x40");
    EXPECT_EQ(bottom.drawingName, L"SEB-50x40");
    EXPECT_EQ(bottom.offsetRow, L"$P04|30.25|6|0|99|0|");

    const pipe::AlignedReducer plainName =
        pipe::AlignReducer(L"TOP", L"parts\\SGP\\SE-50x40", L"R50x40", 60.5);
    EXPECT_EQ(plainName.drawingName, L"R50x40") << "a name without SE- stays";
}

TEST(PortReducerRules, GapFillerLengthAndView)
{
    EXPECT_DOUBLE_EQ(pipe::ReducerGap(false), 25.0);
    EXPECT_DOUBLE_EQ(pipe::ReducerGap(true), 0.0);
    EXPECT_EQ(pipe::FillerLengthText(24.4), L"24");
    // An exact half rounds up. Rounding halves to the even number would give 24 here.
    EXPECT_EQ(pipe::FillerLengthText(24.5), L"25");
    EXPECT_EQ(pipe::FillerLengthText(0.0), L"0");
    // The view is returned as a plain wide string, so its characters have to be compared and not
    // its address.
    EXPECT_STREQ(pipe::ReducerView(true), L"06");
    EXPECT_STREQ(pipe::ReducerView(false), L"01");
}

}  // namespace
}  // namespace tarvo::testing
