// Random items through every intersection function: each point returned lies on both items by
// an independent computation (Boost.Geometry distances), and no call writes outside the slots
// its convention gives the caller.
#include "ductform/geom/plane_geometry.h"
#include "ductform/model/entity_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

namespace rg = ductform::test::reference;
using BPoint = rg::Point;
using BSegment = rg::Segment;
using BLinestring = rg::Line;
using kxcomn::esg::Point;

constexpr double kGuard = -123456.789;

// The caller's slots between two guard points on each side.
struct Slots {
    Point area[8];
    Slots()
    {
        for (Point& p : area)
            p = {kGuard, kGuard};
    }
    Point* out() { return &area[2]; }
    // Whether every point outside the first n slots still holds the guard.
    bool GuardsIntact(int n) const
    {
        for (int i = 0; i < 8; ++i) {
            if (i >= 2 && i < 2 + n)
                continue;
            if (area[i].x != kGuard || area[i].y != kGuard)
                return false;
        }
        return true;
    }
};

class RandomItems {
public:
    explicit RandomItems(unsigned seed) : m_random(seed) {}

    double Uniform(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(m_random);
    }

    KXEntity Line()
    {
        KXEntity item{};
        item.kind = ductform::kKindLine;
        item.value[0] = Uniform(-40, 40);
        item.value[1] = Uniform(-40, 40);
        item.value[3] = Uniform(-40, 40);
        item.value[4] = Uniform(-40, 40);
        return item;
    }
    KXEntity Circle()
    {
        KXEntity item{};
        item.kind = ductform::kKindCircle;
        item.value[0] = Uniform(-20, 20);
        item.value[1] = Uniform(-20, 20);
        item.value[3] = Uniform(1, 30);
        return item;
    }
    KXEntity Arc()
    {
        KXEntity item = Circle();
        item.kind = ductform::kKindArc;
        item.value[4] = Uniform(0, 360);
        item.value[5] = Uniform(10, 350) * (Uniform(0, 1) < 0.5 ? -1 : 1);
        return item;
    }
    // Circular when round, so that moving points onto it keeps them on the other item too.
    KXEntity Ellipse(bool round)
    {
        KXEntity item{};
        item.kind = ductform::kKindEllipse;
        item.value[0] = Uniform(-20, 20);
        item.value[1] = Uniform(-20, 20);
        item.value[3] = Uniform(2, 30);
        item.value[4] = round ? item.value[3] : item.value[3] * Uniform(0.4, 1.0);
        item.value[5] = Uniform(0, 360);
        item.value[6] = Uniform(0, 360);
        item.value[7] = Uniform(0, 360);
        return item;
    }

private:
    std::mt19937 m_random;
};

BPoint B(Point p)
{
    return {p.x, p.y};
}

// Distance of p from the segment of a line item.
double FromSegment(Point p, const KXEntity& line)
{
    return rg::Distance(B(p),
                        BSegment({line.value[0], line.value[1]}, {line.value[3], line.value[4]}));
}

// Distance of p from the circle of a circle or arc item.
double FromCircle(Point p, const KXEntity& circle)
{
    return std::fabs(rg::Distance(B(p), BPoint(circle.value[0], circle.value[1])) -
                     circle.value[3]);
}

// Distance of p from an arc item as a point set: from its circle when the direction lies within
// the sweep, else from the nearer end point.
double FromArc(Point p, const KXEntity& arc)
{
    const double cx = arc.value[0], cy = arc.value[1], r = arc.value[3];
    double start = arc.value[4], sweep = arc.value[5];
    if (sweep < 0) {
        start += sweep;
        sweep = -sweep;
    }
    const double angle = std::atan2(p.y - cy, p.x - cx) * 180.0 / M_PI;
    const double from = std::fmod(std::fmod(angle - start, 360.0) + 360.0, 360.0);
    if (from <= sweep)
        return FromCircle(p, arc);
    const auto end = [&](double deg) {
        return BPoint(cx + r * std::cos(deg * M_PI / 180), cy + r * std::sin(deg * M_PI / 180));
    };
    return std::min(rg::Distance(B(p), end(start)), rg::Distance(B(p), end(start + sweep)));
}

// The ellipse item's 100-chord polyline (polar angles from the axis of a) and the implicit
// equation's residue of a point.
BLinestring Polyline(const KXEntity& e)
{
    const double a = e.value[3], b = e.value[4], rot = e.value[5] * M_PI / 180;
    const double start = e.value[6], end = e.value[7];
    const double sweep = start < end ? end - start : 360 - start + end;
    BLinestring line;
    for (int i = 0; i <= 100; ++i) {
        const double t = (start + sweep * i / 100) * M_PI / 180;
        const double r = a * b / std::hypot(a * std::sin(t), b * std::cos(t));
        line.push_back({e.value[0] + r * std::cos(t + rot), e.value[1] + r * std::sin(t + rot)});
    }
    return line;
}
double EllipseResidue(Point p, const KXEntity& e)
{
    const double rot = e.value[5] * M_PI / 180;
    const double dx = p.x - e.value[0], dy = p.y - e.value[1];
    const double u = dx * std::cos(rot) + dy * std::sin(rot);
    const double v = -dx * std::sin(rot) + dy * std::cos(rot);
    return std::fabs(u * u / (e.value[3] * e.value[3]) + v * v / (e.value[4] * e.value[4]) - 1.0);
}

// The number of points a result stands for, by the function's convention.
int PairPoints(int result)
{
    return result == 1 ? 2 : (result == 2 ? 1 : 0);
}

// On-item tolerances: the on-segment test (0.01 from the foot, length balance); the tangency
// band of lines and the discriminant's zero band of two circles (nearly touching circles meet
// between them); the direction rule's snap to an axis (0.5) and the arc end band (0.1); the
// ellipse fallback (0.05 from a line end).
constexpr double kOnSegment = 0.03;
double OnCircleTolerance(const KXEntity& circle)
{
    return 0.02 + 2e-4 * circle.value[3];
}
constexpr double kArcSlack = 0.6;

TEST(IntersectionProperty, PointsLieOnBothItemsAndStayInTheirSlots)
{
    RandomItems random(20261217);
    int checkedPoints = 0;
    for (int round = 0; round < 1500; ++round) {
        SCOPED_TRACE(round);
        const KXEntity line1 = random.Line(), line2 = random.Line();
        const KXEntity circle1 = random.Circle(), circle2 = random.Circle();
        const KXEntity arc1 = random.Arc(), arc2 = random.Arc();
        const KXEntity roundEllipse = random.Ellipse(true), ellipse = random.Ellipse(false);

        {
            Slots s;
            const int n = kxGetInterI2IX(&line1, &line2, s.out());
            ASSERT_TRUE(s.GuardsIntact(2));
            for (int i = 0; i < n; ++i, ++checkedPoints) {
                EXPECT_LT(FromSegment(s.out()[i], line1), kOnSegment);
                EXPECT_LT(FromSegment(s.out()[i], line2), kOnSegment);
            }
            Slots one;
            if (kxGetInterI2I(&line1, &line2, one.out()) == 1) {
                EXPECT_LT(FromSegment(one.out()[0], line1), kOnSegment);
                EXPECT_LT(FromSegment(one.out()[0], line2), kOnSegment);
            }
            ASSERT_TRUE(one.GuardsIntact(1));
        }
        {
            Slots s;
            const int n = PairPoints(kxGetInterI2CX(&line1, &circle1, s.out()));
            ASSERT_TRUE(s.GuardsIntact(2));
            for (int i = 0; i < n; ++i, ++checkedPoints) {
                EXPECT_LT(FromSegment(s.out()[i], line1), kOnSegment);
                EXPECT_LT(FromCircle(s.out()[i], circle1), OnCircleTolerance(circle1));
            }
        }
        {
            Slots s;
            const int n = PairPoints(kxGetInterI2AX(&line1, &arc1, s.out()));
            ASSERT_TRUE(s.GuardsIntact(2));
            for (int i = 0; i < n; ++i, ++checkedPoints) {
                EXPECT_LT(FromSegment(s.out()[i], line1), kOnSegment);
                EXPECT_LT(FromCircle(s.out()[i], arc1), OnCircleTolerance(arc1));
                EXPECT_LT(FromArc(s.out()[i], arc1), kArcSlack);
            }
        }
        {
            Slots s;
            const int n = PairPoints(kxGetInterC2CX(&circle1, &circle2, s.out()));
            ASSERT_TRUE(s.GuardsIntact(2));
            for (int i = 0; i < n; ++i, ++checkedPoints) {
                EXPECT_LT(FromCircle(s.out()[i], circle1), OnCircleTolerance(circle1));
                EXPECT_LT(FromCircle(s.out()[i], circle2), OnCircleTolerance(circle2));
            }
        }
        {
            Slots s;
            const int n = PairPoints(kxGetInterC2AX(&circle1, &arc2, s.out()));
            ASSERT_TRUE(s.GuardsIntact(2));
            for (int i = 0; i < n; ++i, ++checkedPoints) {
                EXPECT_LT(FromCircle(s.out()[i], circle1), OnCircleTolerance(circle1));
                EXPECT_LT(FromArc(s.out()[i], arc2), kArcSlack);
            }
        }
        {
            Slots s;
            const int n = PairPoints(kxGetInterA2AX(&arc1, &arc2, s.out()));
            ASSERT_TRUE(s.GuardsIntact(4));
            for (int i = 0; i < n; ++i, ++checkedPoints) {
                EXPECT_LT(FromArc(s.out()[i], arc1), kArcSlack);
                EXPECT_LT(FromArc(s.out()[i], arc2), kArcSlack);
            }
        }
        {
            Slots s;
            const int n = PairPoints(kxGetInterI2E(&line1, &ellipse, s.out()));
            ASSERT_TRUE(s.GuardsIntact(2));
            const BLinestring polyline = Polyline(ellipse);
            for (int i = 0; i < n; ++i, ++checkedPoints) {
                EXPECT_LT(FromSegment(s.out()[i], line1), 0.06);
                EXPECT_LT(rg::Distance(B(s.out()[i]), polyline), kOnSegment);
            }
        }
        for (const KXEntity* e : {&roundEllipse, &ellipse}) {
            const bool isRound = e == &roundEllipse;
            Slots c;
            const int nc = kxGetInterC2E(&circle1, e, c.out());
            ASSERT_TRUE(c.GuardsIntact(4));
            Slots a;
            const int na = kxGetInterA2E(&arc1, e, a.out());
            ASSERT_TRUE(a.GuardsIntact(4));
            // A result of 1 is also the code for a crossing at the ellipse's centre; only
            // points found on the ellipse are checked. Points move onto the ellipse along the
            // direction rule, which snaps to an axis within 0.5: so the slack.
            for (int i = 0; i < nc; ++i, ++checkedPoints) {
                EXPECT_LT(EllipseResidue(c.out()[i], *e), 1e-9);
                if (isRound && nc > 1) {
                    EXPECT_LT(FromCircle(c.out()[i], circle1), kArcSlack);
                }
            }
            for (int i = 0; i < na; ++i, ++checkedPoints) {
                EXPECT_LT(EllipseResidue(a.out()[i], *e), 1e-9);
                if (isRound && na > 1) {
                    EXPECT_LT(FromArc(a.out()[i], arc1), kArcSlack);
                }
            }
        }
        if (HasFailure())
            break;
    }
    EXPECT_GT(checkedPoints, 1000);  // the random items did cross
}

TEST(IntersectionProperty, MoreThanFourEllipsePointsNeverPassTheCallersSlots)
{
    // A wavy crossing: the circle meets a long thin ellipse four times, and the flat arc of a
    // nearly equal ellipse many times; neither writes past four slots.
    KXEntity circle{};
    circle.kind = ductform::kKindCircle;
    circle.value[3] = 10.0;
    KXEntity ellipse{};
    ellipse.kind = ductform::kKindEllipse;
    ellipse.value[3] = 10.004;
    ellipse.value[4] = 9.996;
    Slots s;
    const int result = kxGetInterC2E(&circle, &ellipse, s.out());
    EXPECT_TRUE(s.GuardsIntact(4));
    EXPECT_EQ(result, 0);  // more than four points: 0, the first four in the slots
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(EllipseResidue(s.out()[i], ellipse), 1e-9);
}

}  // namespace
