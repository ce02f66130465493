// The wiring walk records: straight and vertical pieces, arc pieces, circuit starts at route ends
// and distribution boards, raceway counts and the "U-" rule at protruding conduits.
#include "AddIn/KXPlotImage/tests/wiring_fixture.h"

#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"

#include <numbers>

namespace kxplot::test {
namespace {

// Parts are placed in a test drawing, their ids are handed to the walk, and the resulting records
// are read from the shared process state. Legend settings such as the wanted count texts,
// construction categories and board names have to be set before the call that reads them.
// BuildWiringRecords and CountRouteKinds empty the id list they are given, so a list serves for
// one call. Circuit starts and wiring candidates are instead gathered from the whole drawing.
class WiringWalkTest : public WiringFixture {
protected:
    // A vertical piece at the origin: both drawn ends there, its length marks as given.
    host::ObjectId Vertical(std::vector<host::Point3d> lengthMarks)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-V";
        // Both connection marks coincide, which is what makes the piece vertical in plan; the
        // length marks alone then decide whether it gets a record.
        spec.connectMarks = {{0, 0, 0}, {0, 0, 0}};
        spec.lengthMarks = std::move(lengthMarks);
        spec.linkKind = 3;
        spec.attributes = {{L"S401", L"0"}, {L"S304", L"3000"}};
        return m_builder.Place(spec);
    }
    // An arc piece: a quarter arc of radius 100 about (0, 0) in its block, placed at `at`.
    host::ObjectId ArcPiece(host::Point3d at)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RB-A1";
        spec.at = at;
        spec.linkKind = 3;
        spec.attributes = {{L"$PAW", L"1"}, {L"S401", L"2800"}};
        const host::ObjectId id = m_builder.Place(spec);
        // The arc is given in block coordinates, so for a piece placed at (500, 500) its ends come
        // out at (600, 500) and (500, 600).
        AddToBlock(id, std::make_unique<host::Arc>(host::Point3d(0, 0, 0), host::Vector3d(0, 0, 1),
                                                   100.0, 0.0, std::numbers::pi / 2),
                   L"0");
        return id;
    }
};

// Compares in plan only; tests that care about the height check z themselves.
void ExpectNear(const host::Point3d& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
}

TEST_F(WiringWalkTest, AVerticalPieceNeedsItsLengthMarksApartAndOffItsDrawnEnd)
{
    // The first pair differs in height alone and so coincides in plan. In the second the marks are
    // 100 apart, but one lies on the drawn end at the origin. The last shows that exactly two
    // marks are wanted.
    struct Case {
        const char* says;
        std::vector<host::Point3d> marks;
        std::size_t records;
    } cases[] = {
        {"marks coincide in plan", {{0, 0, 0}, {0, 0, 3000}}, 0},
        {"a mark on the drawn end", {{0, 0, 0}, {100, 0, 0}}, 0},
        {"apart and off the drawn end", {{100, 0, 0}, {200, 0, 0}}, 1},
        {"three marks", {{100, 0, 0}, {200, 0, 0}, {300, 0, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // Built anew for each case, because the call below empties it.
        host::ObjectIdList ids = {Vertical(c.marks)};
        EXPECT_EQ(BuildWiringRecords(ids), 0);
        EXPECT_TRUE(ids.empty()) << "the list is taken over";
        // The third case leaves one record and the fourth expects none, so each run must start
        // from an empty list. A piece that gives no record is no error either: the result is still
        // 0.
        EXPECT_EQ(WiringRecords().pieces.size(), c.records);
    }
}

TEST_F(WiringWalkTest, AStraightPieceRecordCarriesItsEndsHeightAndLength)
{
    LegendState().wireCountTextsWanted = true;
    // Keyed by line type name; the piece gets that line type below, and its record should carry
    // the category on the right.
    LegendState().constructionCategories = {{L"CONTINUOUS", L"いんぺい"}};
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0});
    {
        // The scope ends the write access before the records are built from the piece.
        auto entity = host::OpenForWrite<host::Entity>(piece);
        (void)entity->SetLinetype(L"CONTINUOUS");
    }
    host::ObjectIdList ids = {piece};
    ASSERT_EQ(BuildWiringRecords(ids), 0);
    ASSERT_EQ(WiringRecords().pieces.size(), 1u);
    const WiringWalkRecord& record = WiringRecords().pieces[0];
    EXPECT_EQ(record.shape, 1);
    EXPECT_EQ(record.recordClass, 1);
    EXPECT_EQ(record.object, piece);
    ExpectNear(record.end, 1000, 0);
    // The piece is drawn at height 0; the height comes from its attribute.
    EXPECT_EQ(record.start.z, 2500) << "S401";
    EXPECT_DOUBLE_EQ(record.lengthM, 1.0) << "S304 in metres";
    EXPECT_EQ(record.systemCode, L"5");
    EXPECT_EQ(record.constructionCategory, L"いんぺい");
    EXPECT_EQ(record.pickupInt4, 30);
    EXPECT_EQ(WiringRecords().pickupOffsetX, 20.0) << "an unset offset becomes 20";
    EXPECT_EQ(WiringRecords().pickupOffsetY, 24.0);
}

TEST_F(WiringWalkTest, AnArcPieceGivesItsMiddleAndTwoEndSegments)
{
    const host::ObjectId arc = ArcPiece({500, 500, 0});
    std::array<host::Point3d, 5> points;
    ASSERT_EQ(GetBendSymbolPoints(arc, points), 0);
    ExpectNear(points[0], 600, 500);  // A1 at 0 degrees
    ExpectNear(points[3], 500, 600);  // A2 at 90 degrees
    ExpectNear(points[4], 500, 500);  // the insertion point
    // This is 100 x tan(22.5 degrees), about 41.42, so the two corner points are (600, 541.42) and
    // (541.42, 600). They lie on the tangents at the arc's ends, and the arc becomes three
    // straight runs.
    const double q = 100.0 * (std::sqrt(2.0) - 1.0);  // the tangents at 0 and 45 degrees meet
    ExpectNear(points[1], 600, 500 + q);
    ExpectNear(points[2], 500 + q, 600);

    host::ObjectIdList ids = {arc};
    ASSERT_EQ(BuildWiringRecords(ids), 0);
    const auto& pieces = WiringRecords().pieces;
    // The order is fixed: the middle first, then the segment at A1, then the one at A2.
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].shape, 2);
    EXPECT_EQ(pieces[0].arcMiddle, 1);
    EXPECT_EQ(pieces[1].shape, 3);
    EXPECT_EQ(pieces[2].shape, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pieces[i].index, i);
        // All three records carry the insertion point, which ties them to the same arc piece.
        ExpectNear(pieces[i].extraPoints[0], 500, 500);
    }
    ExpectNear(pieces[1].start, 600, 500);
    ExpectNear(pieces[2].end, 500, 600);
    // From (600, 500) to (600, 541.42) is 41.42 mm, or 0.04142 m.
    EXPECT_NEAR(pieces[1].lengthM, q / 1000.0, 1e-9);

    const host::ObjectId plain = Piece({0, 0, 0}, {100, 0, 0});
    EXPECT_EQ(GetBendSymbolPoints(plain, points), -1) << "no RB block";
}

TEST_F(WiringWalkTest, CircuitStartsAtRouteEndsAndBoards)
{
    LegendState().boardPartNames = {L"分電盤"};
    kxcomn_test::PartSpec end;
    end.name = L"RB-END";
    // The marks of a part spec are relative to its place: (10, 20) plus (5, 0) gives the start at
    // (15, 20).
    end.at = {10, 20, 0};
    end.connectMarks = {{5, 0, 0}};
    end.linkKind = 3;
    const host::ObjectId single = m_builder.Place(end);
    end.connectMarks = {{5, 0, 0}, {0, 5, 0}};
    (void)m_builder.Place(end);  // two connection points: no start

    // PartAt takes its connection points in drawing coordinates, unlike the spec above, so (100,
    // 50) is the expected start as it stands.
    const host::ObjectId board1 = m_builder.PartAt(L"KK-B1", {100, 0, 0}, {{100, 50, 0}}, 0,
                                                   {{L"SBNM", L"分電盤"}});
    // Its connection point is 0.3 from the first board's and counts as the same place.
    const host::ObjectId board2 = m_builder.PartAt(L"KK-B2", {200, 0, 0}, {{100, 50.3, 0}}, 0,
                                                   {{L"SBNM", L"分電盤"}});
    (void)m_builder.PartAt(L"KK-X", {300, 0, 0}, {{300, 50, 0}}, 0, {{L"SBNM", L"照明"}});

    std::vector<CircuitStart> starts;
    EXPECT_EQ(CollectCircuitStarts(m_builder.Db(), starts), 0);
    // One from the route end, two from the first board and one from the second. The last part has
    // a connection point too, but its name is not among the board names.
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_EQ(starts[0].object, single);
    ExpectNear(starts[0].point, 15, 20);
    EXPECT_EQ(starts[1].object, board1);
    ExpectNear(starts[1].point, 100, 50);
    EXPECT_EQ(starts[2].object, board1);
    ExpectNear(starts[2].point, 100, 0);  // the board's insertion point
    // The second board's coinciding point adds nothing, its insertion point does.
    EXPECT_EQ(starts[3].object, board2);
    ExpectNear(starts[3].point, 200, 0);
}

TEST_F(WiringWalkTest, CandidatesAndTheirCounts)
{
    const host::ObjectId wire = Piece({0, 0, 0}, {100, 0, 0});
    const host::ObjectId legend = Piece({0, 50, 0}, {100, 50, 0});
    Record(legend, L"KX_WIREHANREI", {L"2", L"IV", L"0", L"7"});
    const host::ObjectId reported = Piece({0, 100, 0}, {100, 100, 0}, 2);
    Record(reported, L"KX_REPORT", {L"1"});
    kxcomn_test::PartSpec raceway;
    raceway.name = L"RT-R";
    raceway.linkRecord = L"1|\\電路\\レースウェイ\\A|";
    const host::ObjectId race = m_builder.Place(raceway);
    raceway.linkRecord = L"1|\\配管\\給水|";
    const host::ObjectId pipe = m_builder.Place(raceway);

    host::ObjectIdList ids;
    EXPECT_EQ(CollectWiringCandidates(m_builder.Db(), ids), 0);
    // The legend and the reported piece are left out. The pipe is still a candidate here; only the
    // count below tells it from wiring.
    EXPECT_EQ(ids, (host::ObjectIdList{wire, race, pipe}));
    int other = 0, wiring = 0;
    CountRouteKinds(ids, other, wiring);
    // The plain wire and the raceway; the pipe is the one counted as other.
    EXPECT_EQ(wiring, 2) << "a raceway with a small e counts as wiring";
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(ids.empty());

    kxcomn_test::RouteDrawingBuilder empty;
    // A drawing without candidates is told apart by the result 1, not just by an empty list.
    EXPECT_EQ(CollectWiringCandidates(empty.Db(), ids), 1);
}

TEST_F(WiringWalkTest, APieceTouchingAProtrudingConduitGetsTheRiserPrefix)
{
    // Has to be set before the records are built, since the test reads the count texts they carry.
    LegendState().wireCountTextsWanted = true;
    const host::ObjectId stub =
        m_builder.PartAt(L"KK-S", {1000, 0, 0}, {{1000, 0.3, 0}}, 0,
                         {{L"SBNM", L"突き出し配管"}, {L"S501", L"E1"}});
    // Ends 0.3 from the conduit's connection point, which still counts as touching.
    const host::ObjectId touching = Piece({0, 0, 0}, {1000, 0, 0});
    // One stroke across the piece stands for one wire, hence the count text "1". Its coordinates
    // are those of the piece's block, so the same numbers serve for the other piece at y 500.
    Stroke(touching, {400, -20, 0}, {400, 20, 0});
    const host::ObjectId apart = Piece({0, 500, 0}, {900, 500, 0});
    Stroke(apart, {400, -20, 0}, {400, 20, 0});
    // The conduit goes in with the pieces: it ends up among the parts, and the pieces touching it
    // can only be recognised if it is in the same list.
    host::ObjectIdList ids = {stub, touching, apart};
    ASSERT_EQ(BuildWiringRecords(ids), 0);
    const auto& pieces = WiringRecords().pieces;
    ASSERT_EQ(pieces.size(), 2u);
    // The prefix is put before the count and does not replace it; the riser mark is set along with
    // it on both the piece and the conduit.
    EXPECT_EQ(pieces[0].wireCountText, L"U-1");
    EXPECT_EQ(pieces[0].riserEnd, 1);
    EXPECT_EQ(pieces[1].wireCountText, L"1");
    EXPECT_EQ(pieces[1].riserEnd, 0);
    const auto& parts = WiringRecords().parts;
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].recordClass, 2);
    EXPECT_EQ(parts[0].riserEnd, 1);
    EXPECT_EQ(parts[0].systemCode, L"5") << "S501 beginning E";
    EXPECT_EQ(parts[0].connectPointCount, 1);
}

}  // namespace
}  // namespace kxplot::test
