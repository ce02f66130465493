// Curve flattening: circles, arcs and ellipses into chains of segments.
#include "ductform/geom/flatten.h"

#include "ductform/geom/detail/item_geometry.h"
#include "ductform/model/groups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Builds small source lists, flattens them through KXA2L, KXE2L or FlattenCurves, and compares the
// resulting segments with points worked out by hand or with a second flattening. Source owns the
// input list and Flattened the output list, so both are freed even when an assertion leaves a test
// early. Segments turns an output list into plain start and end points, which is what the
// geometric checks read.
struct Segment {
    double x1, y1, x2, y2;
};

// A source list built from items, freed at the end of the case.
class Source {
public:
    // Values fill the item's slots in order and the slots not given stay zero, so a circle is {x,
    // y, 0, radius} and an arc adds its start angle and signed sweep in degrees. There must be no
    // more values than slots. Returning a reference lets chained calls extend the same list.
    Source& Add(int kind, std::initializer_list<double> values)
    {
        KXEntity item{};
        item.kind = kind;
        int i = 0;
        for (double v : values)
            item.value[i++] = v;
        // The append returns the node to append after next time; the first call passes null and so
        // starts the list. Readers reach the first node through head.
        m_last = KXGrpAppendEntity(m_last, &item);
        return *this;
    }
    ~Source() { KXFreeGroupAll(&m_last); }
    KXGroup* group() const { return m_last; }

private:
    KXGroup* m_last = nullptr;
};

// The result of a flattening, freed at the end of the case.
struct Flattened {
    KXGroup* group = nullptr;
    // No flattening can give -7 items, so a count that was never written stands out.
    int count = -7;
    int result = 0;
    ~Flattened() { KXFreeGroupAll(&group); }

    std::vector<Segment> Segments() const
    {
        // Slots 0 and 1 hold a line's start and 3 and 4 its end; 2 and 5 are the heights, left out
        // here. The kind is not checked, so this suits lists made up of lines alone. A null group
        // gives an empty vector.
        std::vector<Segment> segments;
        for (const KXGroup* node = group ? group->head : nullptr; node; node = node->next) {
            const double* v = node->item->value;
            segments.push_back({v[0], v[1], v[3], v[4]});
        }
        return segments;
    }
};

TEST(Flattening, ACircleOfFourSegmentsRunsThroughTheQuadrantPoints)
{
    Source source;
    source.Add(ductform::kKindCircle, {1, 2, 0, 3});
    Flattened out;
    out.result = KXA2L(4, source.group(), &out.group, &out.count);
    ASSERT_EQ(out.result, 0);
    EXPECT_EQ(out.count, 4);
    const auto segments = out.Segments();
    ASSERT_EQ(segments.size(), 4u);
    // Centre (1, 2) and radius 3 put the first point at (4, 2), and the chain runs
    // counter-clockwise. The start is repeated as the fifth point so that the last segment can be
    // compared through i + 1 as well.
    const double quadrants[5][2] = {{4, 2}, {1, 5}, {-2, 2}, {1, -1}, {4, 2}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(segments[i].x1, quadrants[i][0], 1e-12);
        EXPECT_NEAR(segments[i].y1, quadrants[i][1], 1e-12);
        EXPECT_NEAR(segments[i].x2, quadrants[i + 1][0], 1e-12);
        EXPECT_NEAR(segments[i].y2, quadrants[i + 1][1], 1e-12);
    }
}

TEST(Flattening, AClockwiseArcGivesTheChainOfItsCounterClockwiseTwin)
{
    Source clockwise;
    clockwise.Add(ductform::kKindArc, {0, 0, 0, 10, 90, -60});  // 90 down to 30
    Source counter;
    counter.Add(ductform::kKindArc, {0, 0, 0, 10, 30, 60});  // 30 up to 90
    Flattened a, b;
    ASSERT_EQ(KXA2L(10, clockwise.group(), &a.group, &a.count), 0);
    ASSERT_EQ(KXA2L(10, counter.group(), &b.group, &b.count), 0);
    const auto first = a.Segments();
    const auto second = b.Segments();
    ASSERT_EQ(first.size(), 10u);
    ASSERT_EQ(second.size(), 10u);
    // The comparison is exact, with no tolerance: both arcs have to be reduced to the same start
    // and sweep before sampling, not merely to nearly equal points.
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x1, second[i].x1);
        EXPECT_EQ(first[i].y2, second[i].y2);
    }
    // The chain runs from the clockwise arc's end point (30 degrees) to its start (90).
    EXPECT_NEAR(first.front().x1, 10 * std::cos(M_PI / 6), 1e-12);
    EXPECT_NEAR(first.back().y2, 10.0, 1e-12);
}

TEST(Flattening, ASweepOfZeroIsAFullCircle)
{
    Source source;
    source.Add(ductform::kKindArc, {0, 0, 0, 5, 45, 0});
    Flattened out;
    ASSERT_EQ(KXA2L(8, source.group(), &out.group, &out.count), 0);
    EXPECT_EQ(out.count, 8);
    const auto segments = out.Segments();
    EXPECT_NEAR(segments.front().x1, segments.back().x2, 1e-12);
    EXPECT_NEAR(segments.front().y1, segments.back().y2, 1e-12);
    // Eight segments of 45 degrees from 45: the fourth ends at 45 + 4 * 45 = 225 degrees, where x
    // is about -3.54.
    EXPECT_NEAR(segments[3].x2, -5 * std::cos(M_PI / 4), 1e-12);  // half way: 225 degrees
}

TEST(Flattening, ItemsAreSampledCopiedOrDroppedByKind)
{
    // The current style, and below it the meaning and name of each source node, are set to values
    // that differ from the expected output, so anything carried over from the source would show.
    KXSetDrawStyle(L"D", L"W");
    Source source;
    source.Add(ductform::kKindPoint, {1, 1})
        .Add(ductform::kKindLine, {0, 0, 0, 10, 0, 0})
        .Add(ductform::kKindCircle, {0, 0, 0, 2})
        .Add(ductform::kKindEllipse, {0, 0, 0, 4, 2, 0, 0, 180})
        .Add(ductform::kKindLength, {5});
    for (KXGroup* node = source.group()->head; node != nullptr; node = node->next) {
        node->meaning = 2;
        ductform::SetNodeName(*node, L"N1A");
    }
    struct Case {
        const char* what;
        int (*flatten)(int, const KXGroup*, KXGroup**, int*);
        int count;
    };
    // At 6 segments per curve KXA2L gives 1 + 6 + 6 = 13 items. KXE2L keeps the circle as one
    // item, hence 1 + 1 + 6 = 8. The point and the length are dropped by both.
    const Case cases[] = {
        {"KXA2L: the line, 6 for the circle, 6 for the ellipse", KXA2L, 13},
        {"KXE2L: the line, the circle, 6 for the ellipse", KXE2L, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Flattened out;
        ASSERT_EQ(c.flatten(6, source.group(), &out.group, &out.count), 0);
        EXPECT_EQ(out.count, c.count);
        int nodes = 0;
        for (const KXGroup* node = out.group->head; node != nullptr; node = node->next, ++nodes) {
            EXPECT_EQ(node->lineType, 0);
            EXPECT_EQ(node->widthClass, 1);
            EXPECT_EQ(node->meaning, 1);
            EXPECT_STREQ(node->name, L"");
            EXPECT_NE(node->item->kind, ductform::kKindPoint);
        }
        EXPECT_EQ(nodes, c.count);
    }
}

TEST(Flattening, BadArgumentsGiveMinusOneAndNoList)
{
    Source source;
    source.Add(ductform::kKindCircle, {0, 0, 0, 2});
    // 1 and 101 lie just outside the accepted range; 2 and 100 are accepted in the table test
    // further down.
    for (int n : {1, 101, 0, -5}) {
        SCOPED_TRACE(n);
        for (auto flatten : {KXA2L, KXE2L}) {
            // The pointer starts as a non-null value that is never dereferenced, so the check
            // proves that a refusal writes null to it. The count, by contrast, must be left alone.
            KXGroup* out = reinterpret_cast<KXGroup*>(0x1);
            int count = -7;
            EXPECT_EQ(flatten(n, source.group(), &out, &count), -1);
            EXPECT_EQ(out, nullptr);
            EXPECT_EQ(count, -7);
        }
    }
    KXGroup* out = nullptr;
    int count = -7;
    EXPECT_EQ(KXA2L(10, nullptr, &out, &count), -1);
    // A group whose head is null counts as an empty list and succeeds with zero items, unlike a
    // null group, which is refused.
    KXGroup headless{};
    EXPECT_EQ(KXA2L(10, &headless, &out, &count), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(count, 0);
}

TEST(Flattening, ANodeWithoutAnItemIsSkipped)
{
    Source source;
    source.Add(ductform::kKindLine, {0, 0, 0, 1, 0, 0})
        .Add(ductform::kKindLine, {0, 0, 0, 2, 0, 0});
    KXGroup* first = source.group()->head;
    // Only the item is freed; its node stays linked in the chain, so the walk has to step over it
    // to reach the second line, whose end at 2 identifies it.
    KXFreeEntity(&first->item);
    Flattened out;
    ASSERT_EQ(KXA2L(10, source.group(), &out.group, &out.count), 0);
    EXPECT_EQ(out.count, 1);
    EXPECT_EQ(out.Segments().at(0).x2, 2.0);
}

TEST(Flattening, ChordErrorStaysWithinTheSagitta)
{
    // An arc of radius 50 from 10 to 250 degrees in 100 segments: every chord is 2.4 degrees, so
    // no point of a chord lies farther inside the circle than r (1 - cos(1.2 degrees)).
    const double radius = 50.0;
    Source source;
    source.Add(ductform::kKindArc, {3, -4, 0, radius, 10, 240});
    Flattened out;
    ASSERT_EQ(KXA2L(100, source.group(), &out.group, &out.count), 0);
    ASSERT_EQ(out.count, 100);
    // About 0.011 for this radius.
    const double sagitta = radius * (1.0 - std::cos(1.2 * M_PI / 180.0));
    double worst = 0.0;
    for (const Segment& s : out.Segments()) {
        for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            // Taking off the centre (3, -4) makes the hypotenuse the distance from it. The error
            // is then zero at a chord's ends, largest at its middle (t = 0.5), and negative only
            // for a point outside the circle.
            const double x = s.x1 + t * (s.x2 - s.x1) - 3.0;
            const double y = s.y1 + t * (s.y2 - s.y1) + 4.0;
            const double error = radius - std::hypot(x, y);
            EXPECT_GE(error, -1e-9);
            worst = std::max(worst, error);
        }
    }
    EXPECT_LE(worst, sagitta + 1e-9);
    EXPECT_GT(worst, sagitta * 0.99);  // the middles of the chords reach it
}


TEST(Flattening, TheTableFlatteningHoldsTheItemsOfTheListFlattening)
{
    Source source;
    source.Add(ductform::kKindPoint, {1, 1})
        .Add(ductform::kKindLine, {0, 0, 7, 10, 0, 9})
        .Add(ductform::kKindArc, {5, 5, 0, 3, 30, -120})
        .Add(ductform::kKindCircle, {0, 0, 0, 2})
        .Add(ductform::kKindEllipse, {0, 0, 0, 4, 2, 30, 0, 180})
        .Add(ductform::kKindLength, {5});
    for (int n : {2, 6, 100}) {
        SCOPED_TRACE(n);
        Flattened list;
        ASSERT_EQ(KXA2L(n, source.group(), &list.group, &list.count), 0);
        // The vector starts with a leftover item, so the size check also shows that the call
        // replaces the contents and does not append to them.
        std::vector<KXEntity> items{KXEntity{}};
        ASSERT_TRUE(ductform::geom::FlattenCurves(n, source.group(), items));
        ASSERT_EQ(static_cast<int>(items.size()), list.count);
        std::size_t i = 0;
        for (const KXGroup* node = list.group->head; node != nullptr; node = node->next, ++i) {
            EXPECT_EQ(items[i].kind, node->item->kind);
            // A comparison of bytes covers every slot, heights and unused ones included, and
            // allows no rounding difference between the two routes.
            EXPECT_EQ(std::memcmp(items[i].value, node->item->value, sizeof items[i].value), 0)
                << "item " << i;
        }
    }
    std::vector<KXEntity> items{KXEntity{}};
    for (int n : {1, 101}) {
        EXPECT_FALSE(ductform::geom::FlattenCurves(n, source.group(), items)) << n;
        // A refusal also empties the vector; the first pass proves it, since the vector then still
        // holds one item.
        EXPECT_TRUE(items.empty());
    }
    EXPECT_FALSE(ductform::geom::FlattenCurves(6, nullptr, items));
}

}  // namespace
