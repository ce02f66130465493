// The plan symbol makers and the level-change builders in double-line drawing: the fitting's
// outline from the shape library drawn at scale 1, the reference turned by the outline's angle,
// and the arm ends the outline's connection points, turned with the reference or not.
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "outline_calculator.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/level_symbol_builders.h"
#include "tarvo/duct/symbols/plan_symbol_makers.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using tarvo_test::OutlineCalculator;
using Reference = std::unique_ptr<host::BlockReference>;

// The insertion point of the symbols in these tests. Its x and y differ and neither is zero, so an
// arm end that was not moved by it, or that had its axes swapped, misses the expected place by far
// more than the tolerance.
const Point3d kAt(1000, 2000, 0);

class DoubleLineSymbols : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns from that function alone. Without this wrapper
        // the set-up would go on with a drawing that may not be there.
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        // The connection layer is the one ConnectionPoints filters on.
        for (const std::wstring& layer : {KXHIDE_LAYER, KXCONECT_LAYER, KXARRANGE_LAYER})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
        // The fixture and the duct engine share this one object, so whatever a test changes
        // through m_calculator after SetUp applies to the next maker call.
        m_calculator = std::make_shared<OutlineCalculator>();
        duct::SetFittingCalculator(m_calculator);
        // A factor other than 1, so that the scale of 1.0 expected below cannot be mistaken for a
        // reference scaled by the display factor.
        UseDisplayFactor(2.0);
    }

    // The connection points of the reference's definition, in drawing order.
    std::vector<Point3d> ConnectionPoints(const host::BlockReference& reference)
    {
        // The points stay in block coordinates, neither turned nor moved; Placed takes them into
        // the drawing. Their order matters, because the tests pair point i with arm end i.
        std::vector<Point3d> points;
        for (const DrawnEntity& e : DefinitionOf(reference))
            if (e.kind == DrawnEntity::Kind::Point && e.layer == KXCONECT_LAYER)
                points.push_back(e.a);
        return points;
    }

    // Turns a block point about the block's origin and then moves it by kAt. The order matters:
    // turned after the move, the point would swing around the drawing's origin instead. With a
    // turn of 0, (0, 200, 0) lands at (1000, 2200, 0). The z of the point is dropped.
    static Point3d Placed(const Point3d& inBlock, double turnDeg)
    {
        // The rotation writes its result into the point it is given, so it works on a copy.
        Point3d p = inBlock;
        (void)RootComn_2PointRotation(Point3d(), p, turnDeg);
        return Point3d(p.x + kAt.x, p.y + kAt.y, 0);
    }

    std::shared_ptr<OutlineCalculator> m_calculator;
};

// One maker call with what it must give back. pointOf is indexed without a check and needs at
// least as many entries as arms, and arms may not exceed the four ends a test holds.
struct ArmCase {
    const char* what;
    // Takes all four ends, so that makers with two, three or four arms fit one signature; a maker
    // with fewer arms leaves the rest alone. The result 0 means the symbol was made.
    std::function<int(Reference&, Point3d (&)[4])> make;
    int arms;
    std::vector<int> pointOf;  // connection point (0-based) behind each arm end; -1: none
    // Whether the arm ends follow the outline's angle. This is separate from the reference's own
    // rotation: the reducer's reference turns by 30 while its arm ends stay at the unturned
    // points.
    bool turned;
    double rotationDeg;  // of the reference, for an outline angle of 30
};

// Connection points P1 to P4 at four distinct places, an outline angle of 30 and every leg and
// direction at 30 too.
std::vector<ArmCase> ArmCases()
{
    return {
        {"reducer",
         [](Reference& r, Point3d(&e)[4]) {
             return DuctCore_MakeHopperSymbol(r, 1, 0, 1, 1, kAt, 30.0, e[0], e[1], 1, 0, 0, 0);
         },
         2,
         {0, 1},
         false,
         30.0},
        {"stand elbow",
         [](Reference& r, Point3d(&e)[4]) {
             // The direction passed is 30, yet the reference is expected at 0: this symbol is not
             // rotated at all.
             return DuctCore_MakeLevelSymbol(r, 1, 0, 1, 0, 30.0, kAt, e[0], e[1], 1, 2);
         },
         2,
         {0, 1},
         false,
         0.0},
        {"offset",
         [](Reference& r, Point3d(&e)[4]) {
             return DuctCore_MakeOffsetSymbol(r, 1, 0, 1, 1, kAt, 30.0, e[0], e[1], 1, 0, 0);
         },
         2,
         {0, 1},
         false,
         30.0},
        {"transition",
         [](Reference& r, Point3d(&e)[4]) {
             return DuctCore_MakeTransitionSymbol(r, 1, 0, 1, 0, kAt, 30.0, e[0], e[1], 1, 0, 0, 0);
         },
         2,
         {0, 1},
         false,
         30.0},
        {"riser tee",
         [](Reference& r, Point3d(&e)[4]) {
             int option3 = 0;
             // The third arm end has no connection point behind it, although the outline offers
             // four. It is expected at the insertion point itself, hence the -1.
             return DuctCore_MakeRiserDownSymbol(r, 1, 0, 0, 1, 1, kAt, 30.0, 210.0, 120.0, e[0],
                                                 e[1], e[2], 1, 2, option3, 0, 0, 0);
         },
         3,
         {0, 1, -1},
         false,
         30.0},
        {"45-degree elbow",
         [](Reference& r, Point3d(&e)[4]) {
             return DuctCore_MakeElbow45Symbol(r, 1, 0, 1, 1, 0, kAt, 30.0, 75.0, e[0], e[1], 1, 2);
         },
         2,
         {0, 1},
         true,
         30.0},
        {"elbow",
         [](Reference& r, Point3d(&e)[4]) {
             return DuctCore_MakeElbowSymbol(r, 1, 0, 1, kAt, 30.0, 120.0, e[0], e[1], 1, 2);
         },
         2,
         {0, 1},
         true,
         30.0},
        {"cross",
         [](Reference& r, Point3d(&e)[4]) {
             // The arm ends begin with the second point and wrap round to the first. They are not
             // sorted by leg: the first leg passed is 30, while P2 at (0, 200), turned by 30, lies
             // along 120.
             return DuctCore_MakeCrossSymbol(r, 1, 0, 1, kAt, 30.0, 210.0, 120.0, 300.0, e[0], e[1],
                                             e[2], e[3], 1, 2);
         },
         4,
         {1, 2, 3, 0},
         true,
         30.0},
    };
}

TEST_F(DoubleLineSymbols, ArmEndsAreTheOutlinesConnectionPointsTurnedOnlyWhereTheyTurn)
{
    m_calculator->outline = OutlineCalculator::Outline::Points;
    // The distances from the origin all differ, so no turn can carry one point onto another, and a
    // wrong point and a wrong angle both show up as a wrong place.
    m_calculator->connections = {Point3d(100, 0, 0), Point3d(0, 200, 0), Point3d(-300, 0, 0),
                                 Point3d(0, -400, 0)};
    m_calculator->angleDeg = 30.0;
    for (const ArmCase& c : ArmCases()) {
        SCOPED_TRACE(c.what);
        Reference reference;
        Point3d ends[4];
        // Fatal on purpose, since the reference is dereferenced straight after and is not known to
        // be set when a maker fails.
        ASSERT_EQ(c.make(reference, ends), 0);
        EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, 1.0);
        EXPECT_NEAR(reference->RotationRad(), host::DegToRad(c.rotationDeg), 1e-12);
        for (int i = 0; i < c.arms; ++i) {
            SCOPED_TRACE(i);
            const int p = c.pointOf[static_cast<std::size_t>(i)];
            // For the unturned reducer, arm 0 is P1 at (100, 0), so (1100, 2000, 0) is expected.
            // The elbows and the cross have their points turned by 30 about the insertion point
            // first.
            const Point3d expected =
                p < 0 ? Point3d(kAt.x, kAt.y, 0)
                      : Placed(m_calculator->connections[static_cast<std::size_t>(p)],
                               c.turned ? 30.0 : 0.0);
            EXPECT_TRUE(Near(ends[i], expected, 1e-6)) << ends[i].x << ", " << ends[i].y;
        }
    }
}

TEST_F(DoubleLineSymbols, TheTeesArmEndsAreItsPointsTurnedAndSortedOntoItsLegs)
{
    m_calculator->outline = OutlineCalculator::Outline::Points;
    // Seen from the origin P2, P3 and P1 lie along 0, 90 and 180 degrees.
    m_calculator->connections = {Point3d(-100, 0, 0), Point3d(100, 0, 0), Point3d(0, 100, 0)};
    m_calculator->angleDeg = 90.0;
    Reference reference;
    Point3d ends[3];
    // The legs are given as 90, 180 and 270 degrees, which are the directions of P2, P3 and P1
    // once turned.
    ASSERT_EQ(DuctCore_MakeTeeSymbol(reference, 1, 0, 1, kAt, 90.0, 180.0, 270.0, ends[0], ends[1],
                                     ends[2], 1, 2, 0, 0, 0),
              0);
    EXPECT_NEAR(reference->RotationRad(), host::DegToRad(90.0), 1e-12);
    // Turned by 90 the points lie along 90, 180 and 270: one on each leg, in leg order.
    EXPECT_TRUE(Near(ends[0], Point3d(kAt.x, kAt.y + 100, 0), 1e-6));
    // P3 at (0, 100) turned by 90 is (-100, 0), which lies on the leg at 180.
    EXPECT_TRUE(Near(ends[1], Point3d(kAt.x - 100, kAt.y, 0), 1e-6));
    EXPECT_TRUE(Near(ends[2], Point3d(kAt.x, kAt.y - 100, 0), 1e-6));
}

// Here the outlines bring their own connection points, so the expected arm ends are read back from
// the drawn definition instead of from m_calculator->connections. That ties what the maker returns
// to what it has drawn.
TEST_F(DoubleLineSymbols, TheLibrarysOutlinesAreDrawnAndTheirPointsHandedBack)
{
    struct Case {
        const char* what;
        OutlineCalculator::Outline outline;
        std::function<int(Reference&, Point3d (&)[4])> make;
        bool turned;
    };
    const Case cases[] = {
        {"reducer LJD110", OutlineCalculator::Outline::Reducer,
         [](Reference& r, Point3d(&e)[4]) {
             return DuctCore_MakeHopperSymbol(r, 1, 0, 1, 1, kAt, 30.0, e[0], e[1], 1, 0, 0, 0);
         },
         false},
        {"stand elbow LJD110", OutlineCalculator::Outline::Reducer,
         [](Reference& r, Point3d(&e)[4]) {
             return DuctCore_MakeLevelSymbol(r, 1, 0, 1, 1, 30.0, kAt, e[0], e[1], 1, 2);
         },
         false},
        {"elbow LJD420", OutlineCalculator::Outline::RoundElbow,
         [](Reference& r, Point3d(&e)[4]) {
             // The legs are 0 and 90 while the outline's angle is 30. An arm end turned by 30 can
             // therefore come from the outline alone, which the table of ArmCases, with 30
             // everywhere, cannot show.
             return DuctCore_MakeElbowSymbol(r, 0, 0, 1, kAt, 0.0, 90.0, e[0], e[1], 1, 2);
         },
         true},
        {"45-degree elbow LJD420", OutlineCalculator::Outline::RoundElbow,
         [](Reference& r, Point3d(&e)[4]) {
             return DuctCore_MakeElbow45Symbol(r, 0, 0, 1, 1, 0, kAt, 0.0, 45.0, e[0], e[1], 1, 2);
         },
         true},
    };
    m_calculator->angleDeg = 30.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the maker runs, because the maker gets its outline from the calculator during
        // the call.
        m_calculator->outline = c.outline;
        Reference reference;
        Point3d ends[4];
        ASSERT_EQ(c.make(reference, ends), 0);
        EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, 1.0);
        const auto drawn = DefinitionOf(*reference);
        // True size: a reducer 500 long, an elbow of bend radius 300, not a 200-unit symbol.
        EXPECT_GT(CountKind(drawn, DrawnEntity::Kind::Line), 6u);
        // A bend needs an arc besides its lines; a reducer is not asked for one.
        if (c.outline == OutlineCalculator::Outline::RoundElbow) {
            EXPECT_GE(CountKind(drawn, DrawnEntity::Kind::Arc), 1u);
        }
        const auto points = ConnectionPoints(*reference);
        // Guards the two lookups by index in the loop below.
        ASSERT_GE(points.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(Near(
                ends[i], Placed(points[static_cast<std::size_t>(i)], c.turned ? 30.0 : 0.0), 1e-6));
        }
    }
}

// The fifth argument is 0 here and 1 in the tables above. With 1 a direction of 30 gave a rotation
// of 30; with 0 a direction of 270 gives 270 - 180 = 90.
TEST_F(DoubleLineSymbols, AReducerAgainstItsDirectionTurnsByHalfATurn)
{
    m_calculator->outline = OutlineCalculator::Outline::Reducer;
    Reference reference;
    Point3d ends[2];
    ASSERT_EQ(
        DuctCore_MakeHopperSymbol(reference, 1, 0, 1, 0, kAt, 270.0, ends[0], ends[1], 1, 0, 0, 0),
        0);
    EXPECT_NEAR(reference->RotationRad(), host::DegToRad(90.0), 1e-12);
}

TEST_F(DoubleLineSymbols, TheDownwardStandElbowLeavesAnArmEndAtItsInsertionPoint)
{
    m_calculator->outline = OutlineCalculator::Outline::Points;
    // The first point lies almost on the block's origin, the second 200 away from it. The first
    // must stay where it is and the second must turn with the reference.
    m_calculator->connections = {Point3d(0.005, 0, 0), Point3d(200, 0, 0)};
    Reference reference;
    Point3d ends[2];
    // Rectangular, UPDOWN set, not joined onto a route: the incline angle is the direction.
    ASSERT_EQ(DuctCore_MakeInclineDownSymbol(reference, 1, 0, 1, 90.0, kAt, ends[0], ends[1], 1, 2,
                                             1, 0, 0),
              0);
    EXPECT_NEAR(reference->RotationRad(), host::DegToRad(90.0), 1e-12);
    // Turned by 90, this point would be at y + 0.005 instead of x + 0.005. The tolerance has to
    // stay well below that distance to tell the two apart.
    EXPECT_TRUE(Near(ends[0], Point3d(kAt.x + 0.005, kAt.y, 0), 1e-9));
    EXPECT_TRUE(Near(ends[1], Point3d(kAt.x, kAt.y + 200, 0), 1e-6));
}

TEST_F(DoubleLineSymbols, TheInclineUpTurnsOnlyPointsAwayFromItsInsertionPoint)
{
    m_calculator->outline = OutlineCalculator::Outline::Points;
    // The two points lie on either side of the distance at which turning starts: 0.005 stays put
    // and 0.02 turns. The limit itself is somewhere between them and is not pinned down here.
    m_calculator->connections = {Point3d(0.005, 0, 0), Point3d(0.02, 0, 0)};
    Reference reference;
    Point3d first, second;
    ASSERT_EQ(
        DuctCore_MakeInclineUpSymbol(reference, 1, 0, 1, 90.0, kAt, first, second, 1, 2, 1, 0, 0),
        0);
    EXPECT_NEAR(reference->RotationRad(), host::DegToRad(90.0), 1e-12);
    EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, 1.0);
    EXPECT_TRUE(Near(first, Point3d(kAt.x + 0.005, kAt.y, 0), 1e-9));
    EXPECT_TRUE(Near(second, Point3d(kAt.x, kAt.y + 0.02, 0), 1e-9));
}

TEST_F(DoubleLineSymbols, LevelChangeBuildersTurnByTheirOutlinesAngleWhereTheyTurn)
{
    m_calculator->outline = OutlineCalculator::Outline::Points;
    m_calculator->connections = {Point3d(100, 0, 0), Point3d(0, 200, 0), Point3d(-300, 0, 0)};
    // Differs from the 30 passed to the builders as direction, so a rotation taken from the
    // direction would not pass for one taken from the outline.
    m_calculator->angleDeg = 40.0;
    struct Case {
        const char* what;
        std::function<int(Reference&, Point3d (&)[3])> build;
        double rotationDeg;
    };
    const Case cases[] = {
        {"riser: none",
         [](Reference& r, Point3d(&p)[3]) {
             return DuctCore_MakeRiserSymbol(r, 1, 0, 0, 1, 1, 30.0, kAt, p[0], p[1], p[2], 1, 2,
                                             0);
         },
         0.0},
        {"slope: none",
         [](Reference& r, Point3d(&p)[3]) {
             return DuctCore_MakeSlopeSymbol(r, 1, 0, 0, 1, 1, 30.0, kAt, p[0], p[1], 1, 2);
         },
         0.0},
        {"45-degree elbow: the outline's angle",
         [](Reference& r, Point3d(&p)[3]) {
             return DuctCore_MakeRB45LSymbol(r, 1, 0, 0, 1, 1, 0, 30.0, 75.0, kAt, Point3d(), p[0],
                                             p[1], 1, 2, 0);
         },
         0.0},
        {"45-degree tee: the outline's angle",
         [](Reference& r, Point3d(&p)[3]) {
             // The reference turns by the outline's 40, not by the 30 of its first leg. Its points
             // are nevertheless expected unturned, like those of the other rows.
             return DuctCore_MakeRB45TSymbol(r, 0, 0, 0, 1, 0, 0, 30.0, 210.0, 120.0, kAt, p[0],
                                             p[1], p[2], 1, 2, 0);
         },
         40.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reference reference;
        Point3d points[3];
        ASSERT_EQ(c.build(reference, points), 0);
        EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, 1.0);
        EXPECT_NEAR(reference->RotationRad(), host::DegToRad(c.rotationDeg), 1e-12);
        // The third point is left out of the comparison, since the slope and the 45-degree elbow
        // do not hand one back.
        EXPECT_TRUE(Near(points[0], Point3d(kAt.x + 100, kAt.y, 0), 1e-6));
        EXPECT_TRUE(Near(points[1], Point3d(kAt.x, kAt.y + 200, 0), 1e-6));
    }
}

}  // namespace
}  // namespace tarvo::testing
