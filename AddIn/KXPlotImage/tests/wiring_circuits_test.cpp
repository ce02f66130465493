// The connection queries of the circuit walk on wiring walk records made here: straights at an
// arc's middle, a board's connection points, a pull box passing raceways on, part outlines,
// circuit starts, and the hand-over of wire specs from successors.
#include "AddIn/KXPlotImage/tests/wiring_fixture.h"
#include "AddIn/KXPlotImage/wiring/wiring_circuits.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

namespace kxplot::test {
namespace {

// Each test writes walk records straight into the shared process state through Record and Part,
// calls one query, and then checks its answer together with the records it changed in place. A
// record's index is its position in its list, so the numbers Record returns serve both as handles
// for At and as expected results. ResetProcessState between two halves of a test empties those
// lists, so numbering begins at 0 again and earlier handles no longer hold. Drawing entities are
// placed only where a query has to read a part's outline from its block.
class WiringCircuitsTest : public WiringFixture {
protected:
    // Drawn ends and ends start out equal; a test that needs them apart overwrites drawnStart or
    // drawnEnd afterwards. Shape 1 is a straight, 2 an arc's middle, 3 one of its end segments.
    // This name hides the fixture's Record, which writes extended data instead.
    int Record(int shape, host::Point3d a, host::Point3d b, int raceway = 0)
    {
        std::vector<WiringWalkRecord>& pieces = WiringRecords().pieces;
        WiringWalkRecord r;
        r.shape = shape;
        r.arcMiddle = shape == 2 ? 1 : 0;
        // Taken before the push, so that index and position agree; the queries report index and At
        // looks up by position.
        r.index = static_cast<int>(pieces.size());
        r.start = r.drawnStart = a;
        r.end = r.drawnEnd = b;
        r.racewayKind = raceway;
        pieces.push_back(r);
        return r.index;
    }
    // The reference points into the vector, and a later Record may move its elements, so the tests
    // call At anew each time rather than keep the reference.
    WiringWalkRecord& At(int n) { return WiringRecords().pieces[static_cast<std::size_t>(n)]; }
    // Start and end both hold the insertion point, which is where connected wires are moved to.
    // Callers pass no more connects than extraPoints has room for. The object is needed only when
    // the outline is to be read from the part's block.
    int Part(host::Point3d origin, std::vector<host::Point3d> connects, host::ObjectId object = {})
    {
        std::vector<WiringWalkRecord>& parts = WiringRecords().parts;
        WiringWalkRecord part;
        part.recordClass = 2;
        part.index = static_cast<int>(parts.size());
        part.object = object;
        part.start = part.end = origin;
        std::copy(connects.begin(), connects.end(), part.extraPoints.begin());
        part.connectPointCount = static_cast<int>(connects.size());
        parts.push_back(part);
        return part.index;
    }
    // A pull box: a square of 1000 around `at` in its block, and a hidden line on its lower half.
    host::ObjectId PullBox(host::Point3d at)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-BOX";
        spec.at = at;
        spec.linkKind = 0;
        spec.connectMarks = {{0, 0, 0}};
        const host::ObjectId box = m_builder.Place(spec);
        const host::Point3d corners[] = {{-500, -500, 0}, {500, -500, 0}, {500, 500, 0}, {-500, 500, 0}};
        // The remainder closes the square: for i = 3 the side runs from corner 3 back to corner 0.
        // The sides are drawn in the order lower, right, upper, left, which the circuit start test
        // relies on.
        for (int i = 0; i < 4; ++i)
            AddToBlock(box, std::make_unique<host::Line>(corners[i], corners[(i + 1) % 4]), L"0");
        AddToBlock(box, std::make_unique<host::Line>(host::Point3d(-500, -300, 0), host::Point3d(500, -300, 0)),
                   KXHIDE_LAYER);
        return box;
    }
};

// Both length marks lie at (1000, 0), but the drawn ends are at y -500 and 500, so the straights
// must not find each other; each belongs to one end of the arc.
TEST_F(WiringCircuitsTest, TwoStraightsOnAnArcMiddleMeetOnlyWhenTheirEndsLineUp)
{
    const int a = Record(1, {0, 0, 0}, {1000, 0, 0});
    At(a).drawnEnd = {1000, -500, 0};  // drawn to the arc's end, its length mark on the arc
    const int b = Record(1, {1000, 0, 0}, {2000, 0, 0});
    At(b).drawnStart = {1000, 500, 0};
    const int arc = Record(2, {1000, -500, 2400}, {1000, 500, 2400});
    std::vector<WiringWalkRecord> found;
    int atPart = -1;
    ASSERT_EQ(FindConnectedRecords(a, 1, found, atPart), 1);
    EXPECT_EQ(found[0].index, arc);
    EXPECT_EQ(found[0].matchedEnd, 1);  // the arc's start lies in line with the drawn piece
    EXPECT_EQ(atPart, 0);
    // Moved onto the arc's start, height and all.
    EXPECT_DOUBLE_EQ(At(a).end.y, -500);
    // The arc was found although it lies 2400 higher, so the match is made in plan and the height
    // is taken over afterwards.
    EXPECT_DOUBLE_EQ(At(a).end.z, 2400);
    EXPECT_DOUBLE_EQ(At(a).planEndY, -500);

    // With its ends in line with its drawn ends the straight meets the other straight.
    ResetProcessState();
    const int c = Record(1, {0, 0, 0}, {1000, 0, 0});
    const int d = Record(1, {1000, 0, 0}, {2000, 0, 0});
    // Its ends lie 500 to either side of the meeting point, so it must not turn up beside the
    // other straight.
    Record(2, {1000, -500, 0}, {1000, 500, 0});
    ASSERT_EQ(FindConnectedRecords(c, 1, found, atPart), 1);
    EXPECT_EQ(found[0].index, d);
    EXPECT_EQ(found[0].matchedEnd, 1);
    EXPECT_DOUBLE_EQ(At(c).end.x, 1000);
}

// The first end segment starts at the same point as the arc's middle. It is not reported as a
// second find but marked as taken, while the segment at the arc's far end stays free for the way
// out.
TEST_F(WiringCircuitsTest, AStraightMeetingAnArcMiddleTakesOneOfItsEndSegments)
{
    const int a = Record(1, {0, 0, 0}, {1000, 0, 0});
    const int arc = Record(2, {1000, 0, 0}, {2000, 1000, 0});
    const int leg1 = Record(3, {1000, 0, 0}, {1100, 0, 0});
    const int leg2 = Record(3, {2000, 1000, 0}, {2000, 1100, 0});
    std::vector<WiringWalkRecord> found;
    int atPart = 0;
    ASSERT_EQ(FindConnectedRecords(a, 1, found, atPart), 1);
    EXPECT_EQ(found[0].index, arc);
    EXPECT_EQ(At(leg1).used, 1);
    EXPECT_EQ(At(leg1).arcEndUsed, 1);
    EXPECT_EQ(At(leg2).used, 0);
}

TEST_F(WiringCircuitsTest, AWireEndOnABoardPointMovesOntoItsInsertionPointWithTheOthers)
{
    const int in = Record(1, {0, 5000, 2500}, {4900, 5000, 2500});
    const int out = Record(1, {5100, 5000, 2500}, {8000, 5000, 2500});
    const int up = Record(1, {5000, 8000, 2500}, {5000, 5100, 2500});
    const int away = Record(1, {9000, 9000, 0}, {9500, 9000, 0});
    WiringRecords().parts.clear();
    // The connection points lie at height 0 and the wires at 2500, so wires have to be matched to
    // a part in plan.
    Part({5000, 5000, 0}, {{4900, 5000, 0}, {5100, 5000, 0}, {5000, 5100, 0}});
    std::vector<WiringWalkRecord> found;
    int atPart = 0;
    // The asking piece is not listed itself, though its own end lies on a board point too.
    ASSERT_EQ(FindConnectedRecords(in, 1, found, atPart), 2);
    EXPECT_EQ(found[0].index, out);
    // matchedEnd is 1 for a piece met by its start and 0 for one met by its end: this one starts
    // at (5100, 5000), while the next one ends at (5000, 5100).
    EXPECT_EQ(found[0].matchedEnd, 1);
    EXPECT_EQ(found[1].index, up);
    EXPECT_EQ(found[1].matchedEnd, 0);
    EXPECT_EQ(atPart, 1);
    // Here 0 stands for the start and 1 for the end, the same numbers FindConnectedRecords takes
    // for the end to ask about.
    for (const auto& [n, end] : {std::pair{in, 1}, std::pair{out, 0}, std::pair{up, 1}}) {
        const host::Point3d& p = end == 0 ? At(n).start : At(n).end;
        EXPECT_DOUBLE_EQ(p.x, 5000) << n;
        EXPECT_DOUBLE_EQ(p.y, 5000) << n;
        EXPECT_DOUBLE_EQ(p.z, 2500) << n;  // heights stay
        // movedEnd counts from 1: 1 for a moved start, 2 for a moved end.
        EXPECT_EQ(At(n).movedEnd, end == 0 ? 1 : 2) << n;
    }
    EXPECT_DOUBLE_EQ(At(away).start.x, 9000);

    // A riser part hands its riser mark on and leads the circuit on.
    ResetProcessState();
    const int a = Record(1, {0, 0, 0}, {1000, 0, 0});
    const int b = Record(1, {1000, 100, 0}, {1000, 2000, 0});
    // The two wires end 100 apart and meet only through this part's two connection points.
    Part({1000, 50, 0}, {{1000, 0, 0}, {1000, 100, 0}});
    WiringRecords().parts[0].riserEnd = 1;
    ASSERT_EQ(FindConnectedRecords(a, 1, found, atPart), 1);
    EXPECT_EQ(found[0].index, b);
    // Unlike the board, a riser part is not reported as the place where the wire ends, although
    // the connection was made through it.
    EXPECT_EQ(atPart, 0);
    EXPECT_EQ(At(a).riserEnd, 1);
    EXPECT_EQ(At(b).riserEnd, 1);
}

// With the box at x 10000 its sides lie at 9500 and 10500, so the incoming raceway stops on the
// left side and the outgoing one starts on the right. The other three pieces touch the box as
// well, and each must be refused for its own reason.
TEST_F(WiringCircuitsTest, ARacewayThroughAPullBoxFindsOnlyPiecesOfItsKind)
{
    const host::ObjectId box = PullBox({10000, 0, 0});
    const int in = Record(1, {0, 0, 0}, {9500, 0, 0}, 1);
    const int out = Record(1, {10500, 0, 0}, {20000, 0, 0}, 1);
    Record(1, {10000, 500, 0}, {10000, 5000, 0}, 0);      // wiring on the top side
    Record(1, {10000, -500, 0}, {10000, -5000, 0}, 2);    // a floor duct on the lower side
    Record(1, {10200, -300, 0}, {10200, -3000, 0}, 1);    // only on the hidden line
    Part({10000, 0, 0}, {{10000, 0, 0}}, box);
    std::vector<int> indices, ends;
    ASSERT_EQ(ConnectThroughPart(in, 1, 0, indices, ends), 1);
    EXPECT_EQ(indices, (std::vector<int>{out}));
    EXPECT_EQ(ends, (std::vector<int>{1}));
    // Both raceways are drawn to the box's insertion point, 500 inwards from their sides, so that
    // they join there.
    EXPECT_DOUBLE_EQ(At(in).end.x, 10000);
    EXPECT_DOUBLE_EQ(At(out).start.x, 10000);
    EXPECT_DOUBLE_EQ(At(out).planStartX, 10000);

    EXPECT_EQ(ConnectThroughPart(in, 1, 5, indices, ends), -1);  // no such part
    // The part still exists, but without connection points it is answered like a missing one.
    WiringRecords().parts[0].connectPointCount = 0;
    EXPECT_EQ(ConnectThroughPart(in, 1, 0, indices, ends), -1);
}

TEST_F(WiringCircuitsTest, PartOutlinesComeFromLinesPolylinesAndCircles)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-PANEL";
    const host::ObjectId part = m_builder.Place(spec);
    AddToBlock(part, std::make_unique<host::Line>(host::Point3d(0, 0, 50), host::Point3d(100, 0, 50)), L"0");
    auto triangle = std::make_unique<host::Polyline>();
    (void)triangle->AddVertexAt(0, {0, 0});
    (void)triangle->AddVertexAt(1, {10, 0});
    (void)triangle->AddVertexAt(2, {10, 10});
    (void)triangle->SetClosed(true);
    AddToBlock(part, std::move(triangle), L"0");
    AddToBlock(part, std::make_unique<host::Circle>(host::Point3d(0, 0, 0), host::Vector3d(0, 0, 1), 5.0), L"0");
    AddToBlock(part, std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(0, 99, 0)), KXSUBHIDE_LAYER);
    host::ObjectId block;
    {
        // The inner scope lets go of the reference once its block id is known, before the outline
        // is read.
        auto ref = host::OpenForRead<host::BlockReference>(part);
        ASSERT_TRUE(ref);
        block = ref->BlockRecordId();
    }
    std::vector<host::Point3d> points;
    const host::Matrix3d shift = host::Matrix3d::Translation({1000, 2000, 0});
    // The result counts points, two for each segment: 2 for the line, 6 for the closed triangle
    // and 8 for the circle's four chords make 16. The line on the hidden sublayer adds none.
    ASSERT_EQ(GetPartOutlineSegments(block, shift, points), 16);
    EXPECT_DOUBLE_EQ(points[1].x, 1100);
    EXPECT_DOUBLE_EQ(points[1].z, 0);   // heights are flattened
    EXPECT_DOUBLE_EQ(points[7].x, 1000);  // the closing side of the triangle
    EXPECT_DOUBLE_EQ(points[7].y, 2000);
    EXPECT_DOUBLE_EQ(points[8].x, 1005);  // the circle from 0 degrees on
    EXPECT_DOUBLE_EQ(points[9].y, 2005);
    EXPECT_DOUBLE_EQ(points[15].x, 1005);
    EXPECT_EQ(GetPartOutlineSegments({}, shift, points), -1);
}

TEST_F(WiringCircuitsTest, CircuitStartsAreThePiecesEndingThereOrOnAPartOutline)
{
    Record(1, {0, 0, 0}, {1000, 0, 0});
    Record(1, {2000, 0, 0}, {1000, 0, 0});
    Record(2, {1000, 0, 0}, {1000, 1000, 0});
    Record(1, {1000, 0, 0}, {1000, -1000, 0});  // after the arc middle: not listed
    std::vector<int> indices, ends;
    // The asked point is about 0.4 away from the pieces' ends and still counts as the same place.
    // The ends follow the matchedEnd rule: the first two pieces end there (0), the arc starts
    // there (1).
    ASSERT_EQ(FindCircuitStartRecords({1000.3, 0.3, 0}, indices, ends), 3);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ends, (std::vector<int>{0, 0, 1}));

    // A start on a pull box's side: a piece on every other side.
    ResetProcessState();
    const host::ObjectId box = PullBox({0, 0, 0});
    Record(1, {500, 0, 0}, {3000, 0, 0});
    Record(1, {0, 3000, 0}, {0, 500, 0});
    Record(1, {0, -3000, 0}, {0, -500, 0});
    Part({0, 0, 0}, {{0, 0, 0}}, box);
    // The point lies on the left side, away from the insertion point and from any piece's end, so
    // only the outline can lead to the pieces.
    ASSERT_EQ(FindCircuitStartRecords({-500, 100, 0}, indices, ends), 3);
    EXPECT_EQ(indices, (std::vector<int>{2, 0, 1}));  // lower, right and upper sides in turn
    EXPECT_EQ(ends, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(FindCircuitStartRecords({-9000, 0, 0}, indices, ends), 0);
}

TEST_F(WiringCircuitsTest, ABranchCollectsItsSuccessorsSpecsInOrder)
{
    // With nothing set up yet the answer is -1, as against 0 for a circuit that stays unresolved.
    EXPECT_EQ(PropagateSpecifications(), -1);
    const int branch = Record(1, {0, 0, 0}, {1000, 0, 0});
    const int feed = Record(1, {-1000, 0, 0}, {0, 0, 0});
    const wchar_t* specs[] = {L"A", L"B", L"C"};
    for (int k = 0; k < 3; ++k) {
        const int n = Record(1, {1000, 0, 0}, {2000, 1000.0 * k, 0});
        At(n).wireSpecs[0] = specs[k];
        At(n).wireSpecCircuits[0] = 10 + k;
        At(n).wireSpecCount = 1;
        // Marks the successor as resolved; its specs are handed back only then.
        At(n).used = 1;
        At(branch).successors[static_cast<std::size_t>(k)] = n;
    }
    At(branch).junctionRole = 1;
    At(branch).successorCount = 3;
    At(feed).successorCount = 1;
    At(feed).successors[0] = branch;
    // The feed stands before the branch but depends on its specs, so the hand-over has to get from
    // the last piece back to the first.
    WiringCircuits() = {{feed, branch}};
    ASSERT_EQ(PropagateSpecifications(), 1);
    for (const int n : {branch, feed}) {
        EXPECT_EQ(At(n).wireSpecCount, 3) << n;
        EXPECT_EQ(At(n).wireSpecs[0], L"A");
        EXPECT_EQ(At(n).wireSpecs[1], L"B");
        EXPECT_EQ(At(n).wireSpecs[2], L"C");
        // The circuit number travels with its spec: the third successor was given 10 + 2.
        EXPECT_EQ(At(n).wireSpecCircuits[2], 12);
    }
}

TEST_F(WiringCircuitsTest, AnOpenSuccessorLeavesTheCircuitUnresolved)
{
    const int first = Record(1, {0, 0, 0}, {1000, 0, 0});
    const int open = Record(1, {1000, 0, 0}, {2000, 0, 0});  // never resolved
    At(first).successorCount = 1;
    At(first).successors[0] = open;
    WiringCircuits() = {{first}};
    EXPECT_EQ(PropagateSpecifications(), 0);
    // The piece must stay unmarked and without specs, so that a half-known circuit does not pass
    // for a resolved one.
    EXPECT_EQ(At(first).used, 0);
    EXPECT_EQ(At(first).wireSpecCount, 0);
}

}  // namespace
}  // namespace kxplot::test
