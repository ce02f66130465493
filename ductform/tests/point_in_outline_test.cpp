// The point-in-outline test: the ray's crossings, the vertex rules, the on-outline answers, the
// degenerate outlines, the direction codes and the project unit factor.
#include "ductform/geom/point_in_outline.h"

#include "ductform/kernel/group_operations.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/test_outlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;

using ductform::kKindArc;
using ductform::kKindCircle;

// A circle of radius 10 that touches the line of the flat ray from the origin, 100 along it.
dt::List TangentCircle()
{
    const double s = std::sqrt(5.0);
    const double cx = 100.0 * 2.0 / s - 10.0 / s;
    const double cy = 100.0 / s + 20.0 / s;
    return dt::List{dt::Item(kKindCircle, {cx, cy, 0, 10})};
}

// A vertical segment that the flat ray (toward +x, +y/2) crosses at x = 100 and the steep one
// misses, and a horizontal one far behind both rays.
dt::List CrossedByFlatRayOnly()
{
    return dt::List{dt::LineItem(100, 0, 100, 60), dt::LineItem(-500, -500, -400, -500)};
}

// A segment 2,000,000 to the right that only a ray ten times longer reaches.
dt::List FarSegment()
{
    return dt::List{dt::LineItem(2e6, 0, 2e6, 2e6), dt::LineItem(-500, -500, -400, -500)};
}

dt::List Concentric(int count)
{
    dt::List list;
    for (int i = 0; i < count; ++i)
        list.Add(dt::Item(kKindCircle, {0, 0, 0, 10.0 + i}));
    return list;
}

struct InsideCase {
    std::string name;
    std::function<dt::List()> outline;
    int boundaryFlag;
    int direction;
    double x, y;
    int factorCode;  // project code: 2 gives factor 10
    int expected;
};

TEST(PointInOutline, AnswersEveryCaseOfTheTable)
{
    // The ray from the origin toward (2, 1) runs through (200, 100).
    const auto passThrough = [] {
        return dt::Polygon({{-100, -100}, {150, -50}, {200, 100}, {-100, 100}});
    };
    const auto touch = [] { return dt::Polygon({{200, 100}, {300, 0}, {300, 50}}); };
    const InsideCase cases[] = {
        {"square centre", dt::Square, 0, 1, 0, 0, 1, 0},
        {"square outside", dt::Square, 0, 1, 200, 0, 1, -1},
        {"square edge, flag 0", dt::Square, 0, 1, 50, 0, 1, 1},
        {"square edge, flag 1", dt::Square, 1, 1, 50, 0, 1, 0},
        {"square corner, flag 0", dt::Square, 0, 1, 50, 50, 1, 1},
        {"on a circle, flag 0",
         [] {
             return dt::List{dt::Item(kKindCircle, {0, 0, 0, 50})};
         },
         0, 1, 50, 0, 1, 0},
        {"on a circle, flag 1",
         [] {
             return dt::List{dt::Item(kKindCircle, {0, 0, 0, 50})};
         },
         1, 1, 0, -50.005, 1, 0},
        {"on an arc",
         [] {
             return dt::List{dt::Item(kKindArc, {0, 0, 0, 50, 0, 180})};
         },
         0, 1, 0, 50.2, 1, 0},
        {"one enclosing circle",
         [] {
             return dt::List{dt::Item(kKindCircle, {3, 4, 0, 50})};
         },
         0, 1, 0, 0, 1, 0},
        {"outside one circle",
         [] {
             return dt::List{dt::Item(kKindCircle, {3, 4, 0, 50})};
         },
         0, 1, -80, 0, 1, -1},
        {"tangent circle counts no crossing", TangentCircle, 0, 1, 0, 0, 1, -1},
        {"ray through a vertex", passThrough, 0, 1, 0, 0, 1, 0},
        {"ray touching a vertex", touch, 0, 1, 0, 0, 1, -1},
        {"one line", [] { return dt::List{dt::LineItem(-100, 10, 100, 10)}; }, 0, 1, 0, 0, 1, -1},
        {"parallel lines",
         [] {
             return dt::List{dt::LineItem(-100, 0, 100, 0), dt::LineItem(-100, 10, 100, 10)};
         },
         0, 1, 0, 5, 1, -1},
        {"parallel lines, steep ray",
         [] {
             return dt::List{dt::LineItem(-100, 0, 100, 0), dt::LineItem(-100, 10, 100, 10)};
         },
         0, 2, 0, 5, 1, -1},
        {"direction 1", CrossedByFlatRayOnly, 0, 1, 0, 0, 1, 0},
        {"direction 3 as 1", CrossedByFlatRayOnly, 0, 3, 0, 0, 1, 0},
        {"direction 2 differs", CrossedByFlatRayOnly, 0, 2, 0, 0, 1, -1},
        {"factor 1 ray too short", FarSegment, 0, 1, 0, 0, 1, -1},
        {"factor 10 ray reaches", FarSegment, 0, 1, 0, 0, 2, 0},
        {"factor 1 band: 0.05 off an edge is inside", dt::Square, 0, 1, 49.95, 0, 1, 0},
        {"factor 10 band: 0.05 off an edge is on it", dt::Square, 0, 1, 49.95, 0, 2, 1},
        {"201 crossings, odd", [] { return Concentric(201); }, 0, 1, 0, 0, 1, 0},
        {"200 crossings, even", [] { return Concentric(200); }, 0, 1, 0, 0, 1, -1},
    };
    for (const InsideCase& c : cases) {
        SCOPED_TRACE(c.name);
        KXSetProject(c.factorCode);
        const dt::List outline = c.outline();
        // Asked again and again, the test answers from what it keeps of the outline: the same.
        for (int ask = 0; ask < 3; ++ask) {
            EXPECT_EQ(KXInsidePnt(c.boundaryFlag, c.direction, outline.group(), c.x, c.y),
                      c.expected)
                << "ask " << ask;
        }
    }
    KXSetProject(1);
}

TEST(PointInOutline, NullAndEmptyOutlinesAreOutsideAndTheOutlineStaysUnchanged)
{
    EXPECT_EQ(KXInsidePnt(0, 1, nullptr, 0, 0), -1);
    KXGroup headless{};
    EXPECT_EQ(KXInsidePnt(0, 1, &headless, 0, 0), -1);

    const dt::List square = dt::Square();
    const KXGroup* head = square.group()->head;
    std::vector<KXEntity> before;
    for (const KXGroup* node = head; node; node = node->next)
        before.push_back(*node->item);
    EXPECT_EQ(KXInsidePnt(1, 2, square.group(), 10, 10), 0);
    std::size_t i = 0;
    for (const KXGroup* node = head; node; node = node->next, ++i)
        EXPECT_EQ(std::memcmp(node->item, &before[i], sizeof(KXEntity)), 0);
}

TEST(PointInOutline, RepeatedTestsSeeEveryChangeOfTheOutline)
{
    // Many points are tested against one outline in turn; each step changes the outline between
    // two tests of the same point, and the answer follows the change.
    dt::List square = dt::Square();
    EXPECT_EQ(KXInsidePnt(0, 1, square.group(), 70, 0), -1);
    // Items moved in place: the square now spans x from 0 to 100.
    KXMoveGroup(1, square.group(), 50, 0);
    EXPECT_EQ(KXInsidePnt(0, 1, square.group(), 70, 0), 0);
    // A value written directly into an item: the right edge moves to x = 60.
    for (KXGroup* node = square.group()->head; node != nullptr; node = node->next) {
        for (int end : {0, 3}) {
            if (node->item->value[end] == 100)
                node->item->value[end] = 60;
        }
    }
    EXPECT_EQ(KXInsidePnt(0, 1, square.group(), 70, 0), -1);
    // Items appended: a small square of its own around the point.
    for (const KXEntity& item : {dt::LineItem(65, -5, 75, -5), dt::LineItem(75, -5, 75, 5),
                                 dt::LineItem(75, 5, 65, 5), dt::LineItem(65, 5, 65, -5)})
        square.Add(item);
    EXPECT_EQ(KXInsidePnt(0, 1, square.group(), 70, 0), 0);
    EXPECT_EQ(KXInsidePnt(0, 1, square.group(), 30, 0), 0);
    // Lists freed and made again, perhaps at the same addresses: each answers for itself.
    for (int round = 0; round < 4; ++round) {
        const double half = round % 2 == 0 ? 10 : 100;
        const dt::List fresh =
            dt::Polygon({{-half, -half}, {half, -half}, {half, half}, {-half, half}});
        EXPECT_EQ(KXInsidePnt(0, 1, fresh.group(), 50, 0), round % 2 == 0 ? -1 : 0) << round;
    }
}

TEST(PointInOutline, AnOutlineTestedManyTimesStillSeesEveryChange)
{
    // Each answer is asked for three times, so the later ones come from what the test keeps of an
    // outline it has seen before; every change made between two answers still shows.
    const auto ask = [](const dt::List& outline, double x, double y) {
        const int answer = KXInsidePnt(0, 1, outline.group(), x, y);
        for (int again = 0; again < 2; ++again)
            EXPECT_EQ(KXInsidePnt(0, 1, outline.group(), x, y), answer) << x << ", " << y;
        return answer;
    };
    // The square of side 100 as eight pieces, enough for the test to index them across the ray.
    const dt::List square = dt::Polygon(
        {{-50, -50}, {0, -50}, {50, -50}, {50, 0}, {50, 50}, {0, 50}, {-50, 50}, {-50, 0}});
    std::vector<KXEntity*> pieces;
    for (KXGroup* node = square.group()->head; node != nullptr; node = node->next)
        pieces.push_back(node->item);
    KXEntity* bottom = pieces[1];  // (0, -50) to (50, -50)
    KXEntity* right = pieces[3];   // (50, 0) to (50, 50)
    ASSERT_EQ(ask(square, 0, 0), 0);
    // A piece well away from the ray from the centre, written up to y = 20 across the ray: two
    // crossings.
    bottom->value[1] = 20;
    bottom->value[4] = 20;
    EXPECT_EQ(ask(square, 0, 0), -1);
    bottom->value[1] = -50;
    bottom->value[4] = -50;
    EXPECT_EQ(ask(square, 0, 0), 0);
    // A kind written into an item: the crossed piece as a point is passed over.
    right->kind = ductform::kKindPoint;
    EXPECT_EQ(ask(square, 0, 0), -1);
    right->kind = ductform::kKindLine;
    EXPECT_EQ(ask(square, 0, 0), 0);
    // The project factor scales the ray: the same outline answers for the factor of each call.
    const dt::List far = FarSegment();
    EXPECT_EQ(ask(far, 0, 0), -1);
    KXSetProject(2);
    EXPECT_EQ(ask(far, 0, 0), 0);
    KXSetProject(1);
    EXPECT_EQ(ask(far, 0, 0), -1);
    // Two outlines asked about in turn each answer for themselves.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(ask(square, 0, 0), 0);
        EXPECT_EQ(ask(far, 0, 0), -1);
    }
}

}  // namespace
