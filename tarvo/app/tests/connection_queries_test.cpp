// Connection-point and route-end look-ups over small placed parts: nearest and farthest marks,
// meeting points, route ends that differ or meet a level, the angle-step point on a segment and
// the line-distance order; meeting points of a sloped piece at its heights, and the free ends of
// a route part with the end-pick check.
#include "tarvo/common/routines/connection_queries.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "route_drawing_fixture.h"
#include "tarvo/common/routines/shared_values.h"

#include "host/db/block_record.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/ui/key_state.h"

#include <memory>
#include <optional>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Adds plain entities to the route drawing fixture, whose builder places parts and route pieces as
// blocks; the queries also have to cope with ids that are no block reference.
class ConnectionQueriesTest : public RouteDrawingTest {
protected:
    // Takes over the entity and gives back its id in the model space, which is what the queries
    // work with.
    host::ObjectId Append(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space->AppendEntity(std::move(entity)).value();
    }
};

TEST_F(ConnectionQueriesTest, NearestAndFarthestTakeTheFirstOfEquals)
{
    // Two of the three marks lie on the same point, so the nearest look-up from 90,5 has a tie at
    // about 11.2 that either mark answers with 100,0.
    const host::ObjectId part =
        builder->PartAt(L"KK-1", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}, {100, 0, 0}}, 0);
    const host::ObjectId bare = builder->PartAt(L"KK-2", {500, 0, 0}, {}, 0);
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(Point3d{0, 0, 0}, Point3d{10, 0, 0}));
    // Lies on no mark used here, so an output still holding it has not been written.
    const Point3d untouched{-7, -7, -7};
    struct Case {
        const char* name;
        host::ObjectId part;
        bool farthest;
        Point3d from;
        int result;
        Point3d expected;
    };
    // The tie that shows the rule is the farthest one from 50,0: the marks at 0 and 100 are both
    // 50 away, and the first in the part's order wins.
    const Case cases[] = {
        {"nearest of three", part, false, {90, 5, 0}, 0, {100, 0, 0}},
        {"nearest beside the first", part, false, {10, 0, 0}, 0, {0, 0, 0}},
        {"farthest of two at the same distance is the first", part, true, {50, 0, 0}, 0,
         {0, 0, 0}},
        {"farthest from the first", part, true, {-1, 0, 0}, 0, {100, 0, 0}},
        {"no connection points: -1, out unchanged", bare, true, {0, 0, 0}, -1, untouched},
        {"no connection points, nearest", bare, false, {0, 0, 0}, -1, untouched},
        {"no block reference", line, false, {0, 0, 0}, -1, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Point3d out = untouched;
        // Both look-ups share one contract: 0 with the point written, or -1 with the point left as
        // it was.
        const int result =
            c.farthest
                ? KxceComn_GetFarthestConnectPoint(c.part, c.from, out, KXCONECT_LAYER.c_str())
                : KxceComn_GetNearestConnectPoint(c.part, c.from, out, KXCONECT_LAYER.c_str());
        EXPECT_EQ(result, c.result);
        EXPECT_TRUE(out.IsEqualTo(c.expected));
    }
}

TEST_F(ConnectionQueriesTest, MeetingPointsFollowTheFirstPartsOrder)
{
    const host::ObjectId a = builder->PartAt(L"KK-A", {0, 0, 0}, {{0, 0, 0}, {100, 0, 0}}, 0);
    const host::ObjectId b =
        builder->PartAt(L"KK-B", {300, 0, 0}, {{300, 0, 0}, {100.5, 0, 0}, {0, 0.8, 0}}, 0);
    struct Case {
        const char* name;
        double tolerance;
        int indexInA;
        int indexInB;
    };
    // Two pairs lie close together: a's first and b's third mark are 0.8 apart, a's second and b's
    // second 0.5. Within 1 both qualify and the first pair in a's order is taken, although the
    // other is closer; within 0.6 only the second pair is left.
    const Case cases[] = {
        {"within 1: a's first point meets b's third", 1.0, 0, 2},
        {"within 0.6: a's second point meets b's second", 0.6, 1, 1},
        {"within 0.1: none", 0.1, -1, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int inB = -7;
        // The index in a is the return value, with -1 for none; the index in b goes through the
        // pointer and is not written when nothing meets.
        EXPECT_EQ(KxceComn_FindConnectIndex(a, b, &inB, c.tolerance), c.indexInA);
        EXPECT_EQ(inB, c.indexInB);
    }

    int inA = -7;
    int inB = -7;
    // This variant takes no tolerance, and its own has to be at least 0.8 for this pair to be
    // found.
    ASSERT_TRUE(KxceComn_FindMeetingConnectPoints(a, b, inA, inB));
    EXPECT_EQ(inA, 0);
    EXPECT_EQ(inB, 2);
    const host::ObjectId far = builder->PartAt(L"KK-C", {900, 0, 0}, {{900, 0, 0}}, 0);
    // Set again, because the call above has overwritten them and the next checks are that a miss
    // writes neither.
    inA = inB = -7;
    EXPECT_FALSE(KxceComn_FindMeetingConnectPoints(a, far, inA, inB));
    EXPECT_EQ(inA, -7);
    EXPECT_EQ(inB, -7);
}

TEST_F(ConnectionQueriesTest, ASlopedPieceMeetsOnlyPartsNearItsEndHeights)
{
    // A piece from 0 to 1000 at 2500 in its middle, rising 0.01 a unit: 2495 and 2505 at its
    // ends.
    struct Case {
        const char* what;
        const wchar_t* slope;
        const wchar_t* levelB;
        bool meets;
    };
    // The difference in height is cut to a whole number and may be at most 2. 2497.9 is 2.9 above
    // the end at 2495, cut to 2, and meets; 2508 is 3 above 2505 and does not. The height of
    // either end will do, not only of the one where the parts touch: b sits at the high end in
    // plan, yet 2497.9 is accepted by the low one. With slope 0 the check is left out, so 9000
    // meets 2500.
    const Case cases[] = {
        {"level: heights do not count", L"0", L"9000", true},
        {"2 above the high end", L"0.01", L"2507", true},
        {"2.9 above the low end cuts to 2", L"0.01", L"2497.9", true},
        {"2.5 below the low end cuts to 2", L"0.01", L"2492.5", true},
        {"3 above the high end", L"0.01", L"2508", false},
        {"falling the other way", L"-0.01", L"2507", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's position in the table, times 1000, gives each case a strip of its own, since
        // the parts of earlier cases stay in the drawing.
        const double y = 1000.0 * (&c - cases);
        // S401 carries the height in the middle and S402 the rise per unit: half of 1000 at 0.01
        // is 5, hence the ends at 2495 and 2505.
        const host::ObjectId a = builder->Piece(L"RT-S", {0, y, 0}, {1000, y, 0}, 1,
                                                {{L"S401", L"2500"}, {L"S402", c.slope}});
        const host::ObjectId b = builder->PartAt(L"KK-B", {1000, y, 0}, {{1000, y, 0}}, 0,
                                                 {{L"S401", c.levelB}});
        int inA = -7;
        int inB = -7;
        EXPECT_EQ(KxceComn_FindMeetingConnectPointsAtHeight(a, b, inA, inB), c.meets);
        // The far end is the piece's second mark, so index 1, and b has a single mark, index 0; on
        // a miss both keep the -7.
        EXPECT_EQ(inA, c.meets ? 1 : -7);
        EXPECT_EQ(inB, c.meets ? 0 : -7);
    }
    // Apart, a sloped piece meets nothing whatever the heights.
    const host::ObjectId a = builder->Piece(L"RT-S", {0, 9000, 0}, {1000, 9000, 0}, 1,
                                            {{L"S401", L"2500"}, {L"S402", L"0.01"}});
    // Its 2505 equals the high end's height, so only the 2000 between them in plan can keep the
    // two from meeting.
    const host::ObjectId b =
        builder->PartAt(L"KK-B", {3000, 9000, 0}, {{3000, 9000, 0}}, 0, {{L"S401", L"2505"}});
    int inA = -7;
    int inB = -7;
    EXPECT_FALSE(KxceComn_FindMeetingConnectPointsAtHeight(a, b, inA, inB));
}

TEST_F(ConnectionQueriesTest, RoutePartEndsWithTheEndPickCheck)
{
    // The ways the end-pick check comes on: the flag of a running step command, or Shift or Tab
    // held down. Off sets none of them.
    enum class Check { Off, StepCommand, Shift, Tab };
    struct Case {
        const char* what;
        bool startTaken, endTaken;
        Attributes size;
        std::optional<Point3d> reference;  // relative to the piece's start
        Check check;
        int count;
        Point3d nearEnd, farEnd;  // relative to the start; (-7, -7) untouched
    };
    // The size is the distance from an end within which a reference still counts as picking that
    // end.
    const Attributes size50{{L"S120", L"50"}};
    const Point3d untouched{-7, -7, -7};
    // With size 50, a reference at 980,10 is about 22.4 from the end at 1000 and passes the check,
    // while 500,10 is about 500.1 from both ends and gives 0. With S120 empty and S121 at 600,
    // that same point is near enough. Unchecked, it is equally far from both ends and the start
    // comes first. With one end free, that end is the near one wherever the reference lies.
    const Case cases[] = {
        {"two free ends, the end nearer the reference first", false, false, size50,
         Point3d{990, 10, 0}, Check::Off, 2, {1000, 0, 0}, {0, 0, 0}},
        {"two free ends, the start nearer", false, false, size50, Point3d{10, 10, 0}, Check::Off,
         2, {0, 0, 0}, {1000, 0, 0}},
        {"one free end", true, false, size50, Point3d{10, 10, 0}, Check::Off, 1, {1000, 0, 0},
         {0, 0, 0}},
        {"no free end", true, true, size50, Point3d{10, 10, 0}, Check::Off, 0, untouched,
         untouched},
        {"checked: a reference on the side is no end pick", false, false, size50,
         Point3d{500, 10, 0}, Check::StepCommand, 0, untouched, untouched},
        {"checked: a reference within the size of the end", false, false, size50,
         Point3d{980, 10, 0}, Check::StepCommand, 2, {1000, 0, 0}, {0, 0, 0}},
        {"Shift held checks too", false, false, size50, Point3d{500, 10, 0}, Check::Shift, 0,
         untouched, untouched},
        {"so does Tab", false, false, size50, Point3d{500, 10, 0}, Check::Tab, 0, untouched,
         untouched},
        {"unchecked, the side counts", false, false, size50, Point3d{500, 10, 0}, Check::Off, 2,
         {0, 0, 0}, {1000, 0, 0}},
        {"without S120 the size is S121", false, false, {{L"S120", L""}, {L"S121", L"600"}},
         Point3d{500, 10, 0}, Check::StepCommand, 2, {0, 0, 0}, {1000, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double y = 1000.0 * (&c - cases);
        // Lies in a strip of its own, so that the parts that take the ends in one case do not take
        // those of the next.
        const host::ObjectId piece = builder->Piece(L"RT-E", {0, y, 0}, {1000, y, 0}, 1, c.size);
        // An end is taken when another part has a connection point on it, so placing a part there
        // is all it needs.
        if (c.startTaken)
            (void)builder->PartAt(L"KK-S", {0, y, 0}, {{0, y, 0}}, 0);
        if (c.endTaken)
            (void)builder->PartAt(L"KK-E", {1000, y, 0}, {{1000, y, 0}}, 0);
        // Written for each case, true or false, so that a case with the step command does not
        // switch the check on for the one after it.
        SharedRoutineValues().stepRouteRunning = c.check == Check::StepCommand;
        host::SetHeldModifiers({.shift = c.check == Check::Shift, .tab = c.check == Check::Tab});
        // Moves a point from the table into the case's strip. The untouched mark is passed through
        // unmoved, because an output the query does not write keeps that exact value.
        const auto shifted = [&](Point3d p) {
            return p.IsEqualTo(untouched) ? p : Point3d{p.x, p.y + y, p.z};
        };
        std::optional<Point3d> reference;
        if (c.reference)
            reference = shifted(*c.reference);
        Point3d nearEnd = untouched;
        Point3d farEnd = untouched;
        // The count is that of the free ends, but with one free end both outputs are written, the
        // taken end as the far one.
        EXPECT_EQ(KxceComn_GetRoutePartEnds(piece, &nearEnd, &farEnd,
                                            reference ? &*reference : nullptr, 0),
                  c.count);
        EXPECT_TRUE(nearEnd.IsEqualTo(shifted(c.nearEnd))) << nearEnd.x << "," << nearEnd.y;
        EXPECT_TRUE(farEnd.IsEqualTo(shifted(c.farEnd))) << farEnd.x << "," << farEnd.y;
        // The same count has to come back with null outputs, for callers that only ask how many
        // ends are free.
        EXPECT_EQ(KxceComn_GetRoutePartEnds(piece, nullptr, nullptr,
                                            reference ? &*reference : nullptr, 0),
                  c.count)
            << "the outputs may be absent";
    }
    // The held keys are set through a free function and would otherwise stay down for later tests.
    host::SetHeldModifiers({});
}

TEST_F(ConnectionQueriesTest, RouteEndsDifferByMoreThanATenth)
{
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(Point3d{0, 0, 0}, Point3d{10, 0, 0}));
    struct Case {
        const char* name;
        Point3d end;  // from 0,0
        bool xAxis;
        bool differ;
    };
    // The two ends are compared on one axis at a time: the end at 0.05,500 does not differ in x,
    // where 0.05 is below a tenth, but does in y.
    const Case cases[] = {
        {"0.05 apart in x", {0.05, 500, 0}, true, false},
        {"0.2 apart in x", {0.2, 500, 0}, true, true},
        {"0.05 apart in y", {500, 0.05, 0}, false, false},
        {"500 apart in y", {0.05, 500, 0}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId piece = builder->Piece(L"RT-1", {0, 0, 0}, c.end, 1);
        EXPECT_EQ(KxceComn_RouteEndsDiffer(piece, c.xAxis), c.differ);
    }
    // A plain line is no route piece and gives false, although its ends are 10 apart in x.
    EXPECT_FALSE(KxceComn_RouteEndsDiffer(line, true));
}

TEST_F(ConnectionQueriesTest, RouteEndsMeetTheLevelGoingTheWantedWay)
{
    // The names say which way each piece goes from the end near the level asked for: up rises from
    // 0, hanging falls from 0, and down is drawn from 300 to 0.5 and so rises when seen from its
    // lower end.
    const host::ObjectId up = builder->Piece(L"RT-UP", {0, 0, 0}, {0, 500, 0}, 1);
    const host::ObjectId down = builder->Piece(L"RT-DN", {100, 300, 0}, {100, 0.5, 0}, 1);
    const host::ObjectId hanging = builder->Piece(L"RT-HG", {200, 0, 0}, {200, -300, 0}, 1);
    const host::ObjectId level = builder->Piece(L"RT-LV", {0, 800, 0}, {400, 800, 0}, 1);
    const host::ObjectId equipment = builder->PartAt(L"KK-1", {0, 0, 0}, {{0, 0, 0}}, 0);
    struct Case {
        const char* name;
        host::ObjectId a, b;
        double levelY;
        int direction;
        int result;
    };
    // The result is 0 for a, 1 for b and -1 for neither; direction 1 asks for a piece that goes up
    // from the level and -1 for one that goes down. In the third case a lies at 800 and drops out,
    // while b ends at 0.5 and has its other end at 300 above, so b is the answer. In the last one
    // b is at the level too, but goes up where down was asked.
    const Case cases[] = {
        {"a leaves the level upwards", up, down, 0, 1, 0},
        {"not a (it goes up), b leaves the level downwards", up, hanging, 0, -1, 1},
        {"b leaves it upwards from its second end", level, down, 0.5, 1, 1},
        {"neither end at the level", up, down, 1000, 1, -1},
        {"a horizontal piece at the level has no way", level, level, 800, 1, -1},
        {"an equipment part is no route piece", equipment, down, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KxceComn_RouteEndsMeet(c.a, c.b, c.levelY, c.direction), c.result);
    }
}

TEST_F(ConnectionQueriesTest, AngleStepPointOnTheFirstSegment)
{
    UseSettingsText("", "ARBITRARY_ANGLE=ON");
    // Segment 1 along the x axis, segment 2 upright from 50,50, rays from 50,50.
    const Point3d crossing[4] = {{0, 0, 0}, {100, 0, 0}, {50, 50, 0}, {50, 100, 0}};
    // The second pair runs along y 50 and the first along y 0, so the segments have no crossing
    // for the step rays to start from.
    const Point3d parallel[4] = {{0, 0, 0}, {100, 0, 0}, {200, 50, 0}, {0, 50, 0}};
    const Point3d untouched{-7, -7, -7};
    struct Case {
        const char* name;
        // A reference to an array of four keeps the length in the type, which a pointer would
        // lose.
        const Point3d (&points)[4];
        double stepDeg;
        Point3d pick;
        host::Intersect mode;
        int result;
        Point3d expected;
    };
    // The pick at 90,10 is about 14.1 from 100,0 and about 41.2 from 50,0, so the first is taken;
    // from 40,0 the distances are 60 and 10, so the second. The result is 0 for a point found, 1
    // when no ray reaches the segment and -1 when the input gives no rays, as with parallel
    // segments or step 0.
    const Case cases[] = {
        // 90 reaches 50,0 and 135 reaches 100,0; 45 meets only at point 1 itself.
        {"45 steps, nearest to the pick at 90,10", crossing, 45, {90, 10, 0},
         host::Intersect::ExtendThis, 0, {100, 0, 0}},
        {"45 steps, nearest to the pick at 40,0", crossing, 45, {40, 0, 0},
         host::Intersect::ExtendThis, 0, {50, 0, 0}},
        {"a negative step counts by its size", crossing, -45, {40, 0, 0},
         host::Intersect::ExtendThis, 0, {50, 0, 0}},
        {"rays of 100 away from the segment reach nothing", crossing, 45, {40, 0, 0},
         host::Intersect::OnBothOperands, 1, untouched},
        {"parallel segments", parallel, 45, {40, 0, 0}, host::Intersect::ExtendThis, -1,
         untouched},
        {"step 0", crossing, 0, {40, 0, 0}, host::Intersect::ExtendThis, -1, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Point3d out = untouched;
        EXPECT_EQ(KxceComn_GetAngleStepPoint(c.stepDeg, c.points, c.pick, 2, c.mode, out),
                  c.result);
        EXPECT_TRUE(out.IsEqualTo(c.expected)) << out.x << "," << out.y;
    }
}

TEST_F(ConnectionQueriesTest, AngleStepPointWithoutTheOptionIsTheRouteRules)
{
    // With the option off the call has to give what the route rule gives, so the expected values
    // come from the rule itself and not from numbers written here.
    UseSettingsText("", "ARBITRARY_ANGLE=OFF");
    const Point3d points[4] = {{0, 0, 0}, {100, 0, 0}, {50, 50, 0}, {50, 100, 0}};
    const std::vector<Point3d> all(std::begin(points), std::end(points));
    Point3d fromRule{-7, -7, -7};
    const int ruleResult = RuleComn_getCorrectPoint(45, all, {90, 10, 0}, 2,
                                                    host::Intersect::ExtendThis, fromRule);
    Point3d out{-7, -7, -7};
    // Asked with 45.7 where the rule was given 45: the two agree only if the fraction is cut off
    // before the rule is used.
    EXPECT_EQ(KxceComn_GetAngleStepPoint(45.7, points, {90, 10, 0}, 2,
                                         host::Intersect::ExtendThis, out),
              ruleResult);
    EXPECT_TRUE(out.IsEqualTo(fromRule));
}

TEST_F(ConnectionQueriesTest, LineDistanceOrdersByTheTransformedStart)
{
    const host::ObjectId near =
        Append(std::make_unique<host::Line>(Point3d{10, 0, 0}, Point3d{500, 0, 0}));
    // Ends on the origin but starts at 40, so a comparison that looked at the nearer end, or at
    // the end point, would put it first.
    const host::ObjectId far =
        Append(std::make_unique<host::Line>(Point3d{40, 0, 0}, Point3d{0, 0, 0}));
    // Brings the start at 40 to 5, nearer than the other line's 10, which turns the order round.
    const host::Matrix3d shiftBack = host::Matrix3d::Translation({-35, 0, 0});
    struct Case {
        const char* name;
        KxceLineRecord a, b;
        int order;
    };
    // The result is that of a three-way comparison: -1 when a comes first, 1 when b does, 0 when
    // they are equally near. A null id opens no line and sorts to the back, so a record without a
    // line comes after the one at 40.
    const Case cases[] = {
        {"nearer start first", {near, {}, {}}, {far, {}, {}}, -1},
        {"farther start after", {far, {}, {}}, {near, {}, {}}, 1},
        {"the record's matrix moves the start", {near, {}, {}}, {far, shiftBack, {}}, 1},
        {"as near", {near, {}, {}}, {near, {}, {}}, 0},
        {"a line that does not open counts as farthest", {{}, {}, {}}, {far, {}, {}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KxceComn_CompareLineDistance(c.a, c.b), c.order);
    }
}

TEST_F(ConnectionQueriesTest, RoutePiecesCrossByTheirOwnLayerLines)
{
    // A route piece drawn by one line on the given layer from its position along x.
    const auto piece = [&](const wchar_t* name, Point3d at, double rotationDeg,
                           const wchar_t* lineLayer, const wchar_t* referenceLayer) {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        // One line of 200 along the block's own x axis; the rotation below turns it upright for
        // the pieces that are to cross.
        spec.codeLayerLines = {{lineLayer, {200, 0, 0}}};
        spec.at = at;
        spec.rotationDeg = rotationDeg;
        spec.layer = referenceLayer;
        spec.linkKind = 1;
        return builder->Place(spec);
    };
    // Runs from 0,0 to 200,0. The upright pieces go from y -100 to 100, so the one at x 100
    // crosses it at 100,0 and the one at x 500 passes beyond its end.
    const host::ObjectId along = piece(L"RT-1", {0, 0, 0}, 0, L"0", L"");
    const host::ObjectId across = piece(L"RT-2", {100, -100, 0}, 90, L"PIPE", L"PIPE");
    const host::ObjectId apart = piece(L"RT-3", {500, -100, 0}, 90, L"0", L"");
    // Has the same place and rotation as the crossing piece, but its line is on MARKS while the
    // reference is on PIPE, so only the layer can make the answer differ.
    const host::ObjectId otherLayer = piece(L"RT-4", {100, -100, 0}, 90, L"MARKS", L"PIPE");
    const host::ObjectId equipment = builder->PartAt(L"KK-1", {900, 900, 0}, {}, 0);
    struct Case {
        const char* name;
        host::ObjectId a, b;
        bool cross;
    };
    // A line counts when it is on layer 0 or on the layer of the block reference itself. With a
    // part that is no route piece the answer is true although the equipment is far away, so a
    // caller has to read true as "not ruled out" there.
    const Case cases[] = {
        {"lines on 0 and on the reference's own layer meet", along, across, true},
        {"lines that do not meet", along, apart, false},
        {"a line on another layer does not count", along, otherLayer, false},
        {"not two route pieces: taken as crossing", along, equipment, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KxceComn_RoutesCross(c.a, c.b), c.cross);
    }
    EXPECT_EQ(KxceComn_CollectBlockLines(across).size(), 1u);
    // The line is there but on a layer that does not count, which leaves an empty list; a null id
    // gives an empty list as well.
    EXPECT_TRUE(KxceComn_CollectBlockLines(otherLayer).empty());
    EXPECT_TRUE(KxceComn_CollectBlockLines({}).empty());
}

}  // namespace
}  // namespace tarvo::testing
