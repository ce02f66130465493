// Prepared segments: the line crossings worked out from a segment's prepared values answer as the
// exported crossings do, bit for bit, for crossing, touching, parallel, overlapping and degenerate
// segments.
#include "ductform/geom/detail/prepared_segment.h"

#include "ductform/geom/plane_geometry.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/test_outlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <random>
#include <vector>

namespace {

namespace dt = ductform::test;
using kxcomn::esg::Point;

bool SameBits(Point a, Point b)
{
    return std::memcmp(&a, &b, sizeof(Point)) == 0;
}

TEST(PreparedSegment, CrossingsAnswerAsTheExportedOnes)
{
    std::mt19937 random(23);
    std::uniform_real_distribution<double> coordinate(-100, 100);
    std::uniform_int_distribution<int> grid(-4, 4);
    std::uniform_int_distribution<int> shape(0, 3);
    int crossed = 0, overlaps = 0, apart = 0;
    for (int round = 0; round < 4000; ++round) {
        KXSetProject(round % 5 == 4 ? 2 : 1);
        std::vector<KXEntity> pair;
        for (int k = 0; k < 2; ++k) {
            switch (shape(random)) {
                case 0:  // anywhere
                    pair.push_back(dt::LineItem(coordinate(random), coordinate(random),
                                                coordinate(random), coordinate(random)));
                    break;
                case 1:  // on a coarse grid: shared ends, collinear and overlapping pieces
                    pair.push_back(dt::LineItem(10 * grid(random), 10 * grid(random),
                                                10 * grid(random), 10 * grid(random)));
                    break;
                case 2:  // along the x axis
                    pair.push_back(dt::LineItem(coordinate(random), 0, coordinate(random), 0));
                    break;
                default:  // very short
                    const double x = coordinate(random), y = coordinate(random);
                    pair.push_back(dt::LineItem(x, y, x + 0.01 * grid(random), y));
                    break;
            }
        }
        const KXEntity& a = pair[0];
        const KXEntity& b = pair[1];
        const ductform::geom::PreparedSegment pa = ductform::geom::Prepare(a);
        const ductform::geom::PreparedSegment pb = ductform::geom::Prepare(b);

        Point expected{}, got{};
        const int once = kxGetInterI2I(&a, &b, &expected);
        ASSERT_EQ(ductform::geom::CrossPrepared(pa, pb, &got), once) << round;
        if (once == 1) {
            EXPECT_TRUE(SameBits(got, expected)) << round;
        }

        Point expectedPoints[2]{}, gotPoints[2]{};
        const int found = kxGetInterI2IX(&a, &b, expectedPoints);
        ASSERT_EQ(ductform::geom::CrossPreparedWithOverlap(a, pa, b, pb, gotPoints), found)
            << round;
        for (int i = 0; i < found; ++i)
            EXPECT_TRUE(SameBits(gotPoints[i], expectedPoints[i])) << round;
        crossed += once;
        overlaps += found == 2 ? 1 : 0;
        apart += found == 0 ? 1 : 0;
    }
    KXSetProject(1);
    // The rounds met every kind of case.
    EXPECT_GT(crossed, 300);
    EXPECT_GT(overlaps, 20);
    EXPECT_GT(apart, 300);
}

// A point on the segment's line well inside its ends is answered without the on-segment test's
// construction; everywhere, near the ends, a hair off the line, on short, steep and very long
// segments and at both project units, the answer is the test's.
TEST(PreparedSegment, PointsWellInsideASegmentAnswerAsTheOnSegmentTest)
{
    std::mt19937 random(97);
    std::uniform_real_distribution<double> unit(0, 1);
    const double lengths[] = {0.05, 0.12, 0.3, 1, 7, 250, 1.2e6};
    const double offs[] = {0, 1e-9, 1e-5, 1e-4, 0.004, 0.01, 0.03};
    int inside = 0, outside = 0;
    for (const int project : {1, 2}) {
        KXSetProject(project);
        const double tol = 0.01 * ductform::ProjectFactor();
        for (int round = 0; round < 400; ++round) {
            const double length = lengths[round % std::size(lengths)];
            // Steep and flat directions, the axes and the steep one read as vertical among them.
            const double angle = round % 5 == 0 ? 90.0 * (round % 4) : 360.0 * unit(random);
            const double c = std::cos(angle * 3.141592653589793 / 180.0);
            const double sn = std::sin(angle * 3.141592653589793 / 180.0);
            const Point start{200 * unit(random) - 100, 200 * unit(random) - 100};
            const kxcomn::esg::Line line{start, {start.x + length * c, start.y + length * sn}};
            const ductform::geom::SegmentFacts facts = ductform::geom::FactsOf(line, round % 2 == 0);
            for (const double t : {-0.01, 0.0, 0.001, 0.02, 0.3, 0.5, 0.97, 0.999, 1.0, 1.02}) {
                for (const double off : offs) {
                    // Also a distance along the segment of a few tolerances from either end.
                    for (const double extra : {0.0, 3.9 * tol, 4.1 * tol, -3.9 * tol}) {
                        const double along = t * length + extra;
                        const Point p{line.start.x + along * c - off * sn,
                                      line.start.y + along * sn + off * c};
                        const int expected = ductform::geom::OnSegment(line, facts, p);
                        ASSERT_EQ(ductform::geom::OnSegmentInside(line, facts, p), expected)
                            << "length " << length << " angle " << angle << " t " << t << " off "
                            << off << " extra " << extra;
                        (expected == 1 ? inside : outside) += 1;
                    }
                }
            }
        }
    }
    KXSetProject(1);
    EXPECT_GT(inside, 20000);
    EXPECT_GT(outside, 20000);
}

TEST(PreparedSegment, ASegmentRunningTheSameWayTakesTheEarlierValues)
{
    std::mt19937 random(29);
    std::uniform_real_distribution<double> coordinate(-1e4, 1e4);
    std::uniform_int_distribution<int> grid(-3, 3);
    ductform::geom::PreparedSegment earlier = ductform::geom::Prepare(KXEntity{});
    int reused = 0;
    for (int round = 0; round < 3000; ++round) {
        // Runs on a grid (often the same to the bit), zero runs among them, from far-flung starts.
        const double x = round % 3 == 0 ? 0.0 : coordinate(random);
        const double y = round % 3 == 0 ? 0.0 : coordinate(random);
        const KXEntity item = dt::LineItem(x, y, x + 0.25 * grid(random), y + 0.125 * grid(random));
        const ductform::geom::PreparedSegment fresh = ductform::geom::Prepare(item);
        const ductform::geom::PreparedSegment taken = ductform::geom::PrepareAs(item, earlier);
        ASSERT_EQ(taken.direction.has_value(), fresh.direction.has_value()) << round;
        if (fresh.direction) {
            EXPECT_EQ(std::memcmp(&*taken.direction, &*fresh.direction, sizeof(double)), 0);
        }
        EXPECT_TRUE(SameBits(taken.facts.normal, fresh.facts.normal)) << round;
        EXPECT_EQ(std::memcmp(&taken.facts.length, &fresh.facts.length, sizeof(double)), 0);
        EXPECT_TRUE(taken.facts.hasLength);
        EXPECT_TRUE(SameBits(taken.line.start, fresh.line.start));
        EXPECT_TRUE(SameBits(taken.line.end, fresh.line.end));
        reused += taken.line.end.x - taken.line.start.x == earlier.line.end.x - earlier.line.start.x
                      ? 1
                      : 0;
        earlier = taken;
    }
    EXPECT_GT(reused, 100);
}

}  // namespace
