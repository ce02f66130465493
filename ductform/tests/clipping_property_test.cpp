// Clipping invariants on random targets against random simple outlines of lines and arcs: the
// pieces add up to the target, every cut end lies on the outline, and every piece's side agrees
// with an independent polygon library (Boost.Geometry) on the outline flattened at 100 segments.
// And an outline far beyond any fixed table, crossed hundreds of times.
#include "ductform/geom/detail/flat_outline.h"
#include "ductform/geom/detail/item_geometry.h"
#include "ductform/geom/flatten.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/geom/point_in_outline.h"
#include "ductform/model/groups.h"
#include "ductform/tests/reference_geometry.h"
#include "ductform/tests/test_outlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace dt = ductform::test;

namespace rg = ductform::test::reference;
using BPoint = rg::Point;
using BPolygon = rg::Polygon;
using ductform::kKindArc;
using ductform::kKindCircle;
using ductform::kKindLine;

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr std::int64_t kSourceType = 5;

// A clipping's answer as text, every value exact: the count, then each piece's line type, kind
// and first six values. Frees the list.
std::string ExactText(KXGroup* out, int count)
{
    std::string text = std::to_string(count);
    for (const KXGroup* node = out ? out->head : nullptr; node; node = node->next) {
        text += " " + std::to_string(node->lineType) + " " + std::to_string(node->item->kind);
        for (int k = 0; k < 6; ++k) {
            char bits[32];
            std::snprintf(bits, sizeof bits, " %a", node->item->value[k]);
            text += bits;
        }
    }
    KXFreeGroupAll(&out);
    return text;
}

// A star-shaped outline around the origin: corners at increasing angles, each edge a line or a
// shallow arc bulging outward.
dt::List RandomOutline(std::mt19937& random)
{
    std::uniform_real_distribution<double> radius(40, 100);
    std::uniform_int_distribution<int> corners(4, 10);
    std::bernoulli_distribution arc(0.4);
    const int n = corners(random);
    std::vector<double> angles;
    for (int i = 0; i < n; ++i)
        angles.push_back(360.0 * i / n + std::uniform_real_distribution<double>(0, 10)(random));
    std::vector<std::pair<double, double>> points;
    for (double a : angles) {
        const double r = radius(random);
        points.emplace_back(r * std::cos(a * kDeg), r * std::sin(a * kDeg));
    }
    dt::List outline;
    for (int i = 0; i < n; ++i) {
        const auto [x1, y1] = points[i];
        const auto [x2, y2] = points[(i + 1) % n];
        if (!arc(random)) {
            outline.Add(dt::LineItem(x1, y1, x2, y2));
            continue;
        }
        // The centre lies toward the origin, twice the chord from the chord's middle.
        const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
        const double chord = std::hypot(x2 - x1, y2 - y1);
        const double nx = -(y2 - y1) / chord, ny = (x2 - x1) / chord;  // left: toward the origin
        const double ox = cx + 2 * chord * nx, oy = cy + 2 * chord * ny;
        const double start = std::atan2(y1 - oy, x1 - ox) / kDeg;
        double end = std::atan2(y2 - oy, x2 - ox) / kDeg;
        double sweep = end - start;
        if (sweep < 0)
            sweep += 360;
        outline.Add(dt::Item(kKindArc, {ox, oy, 0, std::hypot(x1 - ox, y1 - oy), start, sweep}));
    }
    return outline;
}

// The outline flattened at 100 segments per curve, as a polygon.
BPolygon FlattenedPolygon(const KXGroup* outline)
{
    KXGroup* straight = nullptr;
    int count = 0;
    EXPECT_EQ(KXA2L(100, outline, &straight, &count), 0);
    BPolygon polygon;
    for (const KXGroup* node = straight->head; node; node = node->next)
        rg::Append(polygon.outer(), BPoint(node->item->value[0], node->item->value[1]));
    KXFreeGroupAll(&straight);
    rg::Correct(polygon);
    return polygon;
}

double Length(const KXEntity& line)
{
    return std::hypot(line.value[3] - line.value[0], line.value[4] - line.value[1]);
}

TEST(ClippingProperties, PiecesAddUpCutsLieOnTheOutlineAndSidesAgreeWithAPolygonLibrary)
{
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> coordinate(-150, 150);
    int pieces = 0, checkedSides = 0, cutEnds = 0;
    for (int round = 0; round < 60; ++round) {
        const dt::List outline = RandomOutline(random);
        const BPolygon polygon = FlattenedPolygon(outline.group());
        ASSERT_TRUE(rg::IsValid(polygon)) << "round " << round;
        for (int t = 0; t < 8; ++t) {
            SCOPED_TRACE(testing::Message() << "round " << round << " target " << t);
            dt::List target;
            const KXEntity line =
                dt::LineItem(coordinate(random), coordinate(random), coordinate(random),
                        coordinate(random));
            target.Add(line)->lineType = kSourceType;
            KXGroup* out = nullptr;
            int count = 0;
            const int result = KXCLPC(0, 0, 0, 0, outline.group(), target.group(), &out, &count);
            EXPECT_NE(result, -1);
            double sum = 0;
            for (const KXGroup* node = out ? out->head : nullptr; node; node = node->next) {
                const KXEntity& piece = *node->item;
                ASSERT_EQ(piece.kind, kKindLine);
                ++pieces;
                sum += Length(piece);
                const BPoint a(piece.value[0], piece.value[1]);
                const BPoint b(piece.value[3], piece.value[4]);
                // A cut end, not an end of the target, lies on the outline.
                for (const BPoint& end : {a, b}) {
                    const bool targetEnd =
                        std::hypot(end.x() - line.value[0], end.y() - line.value[1]) < 1e-6 ||
                        std::hypot(end.x() - line.value[3], end.y() - line.value[4]) < 1e-6;
                    if (!targetEnd) {
                        ++cutEnds;
                        EXPECT_LT(rg::Distance(end, polygon.outer()), 0.05);
                    }
                }
                const BPoint middle((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
                if (rg::Distance(middle, polygon.outer()) < 0.5)
                    continue;
                ++checkedSides;
                // Mode 0, rule 0: the outside keeps its line type, the inside is marked.
                EXPECT_EQ(node->lineType == kSourceType, !rg::Within(middle, polygon))
                    << rg::Wkt(middle);
            }
            EXPECT_NEAR(sum, Length(line), 1e-6);
            KXFreeGroupAll(&out);
        }
    }
    // The rounds met every kind of case.
    EXPECT_GT(pieces, 400);
    EXPECT_GT(cutEnds, 200);
    EXPECT_GT(checkedSides, 400);
}

// The clipping asks the inside test of an outline read into a table once, which looks only at
// the items near the ray, and the exported test keeps such a table of the outline it is asked
// about again and again; both answer as a walk over every item of the list does for every point.
TEST(ClippingProperties, TheTableInsideTestAnswersAsTheListWalk)
{
    std::mt19937 random(77);
    std::uniform_real_distribution<double> coordinate(-120, 120);
    int inside = 0, onOutline = 0;
    for (int round = 0; round < 16; ++round) {
        KXSetProject(round % 4 == 3 ? 2 : 1);
        const dt::List outline = RandomOutline(random);
        KXGroup* straight = nullptr;
        int count = 0;
        ASSERT_EQ(KXA2L(100, outline.group(), &straight, &count), 0);
        for (const KXGroup* list : {static_cast<const KXGroup*>(outline.group()), static_cast<const KXGroup*>(straight)}) {
            ductform::geom::FlatOutline flat;
            ASSERT_TRUE(ductform::geom::ReadOutline(list, flat));
            std::vector<kxcomn::esg::Point> points;
            for (int i = 0; i < 60; ++i)
                points.push_back({coordinate(random), coordinate(random)});
            // Points on the outline's items, ends and middles.
            int n = 0;
            for (const KXGroup* node = list->head; node; node = node->next) {
                if (n++ % 7 != 0)
                    continue;
                const double* v = node->item->value;
                points.push_back({v[0], v[1]});
                if (node->item->kind == kKindLine)
                    points.push_back({(v[0] + v[3]) / 2, (v[1] + v[4]) / 2});
            }
            for (const auto& p : points) {
                for (int flag : {0, 1}) {
                    for (int direction : {1, 2, 3}) {
                        const int expected =
                            ductform::geom::InsideWalkingEveryItem(list, flag, direction, p);
                        ASSERT_EQ(KXInsidePnt(flag, direction, list, p.x, p.y), expected)
                            << "round " << round << " at " << p.x << ", " << p.y;
                        ASSERT_EQ(ductform::geom::InsideFlat(flat, flag, direction, p), expected)
                            << "round " << round << " at " << p.x << ", " << p.y;
                        inside += expected == 0 ? 1 : 0;
                        onOutline += expected == 1 ? 1 : 0;
                    }
                }
            }
        }
        KXFreeGroupAll(&straight);
    }
    KXSetProject(1);
    EXPECT_GT(inside, 400);
    EXPECT_GT(onOutline, 40);
}

// The outlines of a part's faces have a handful of sides, and the clipping classifies many
// pieces against them: their tables are indexed like large ones. Points on a grid over each,
// through its corners, on its sides, and just beside them within and beyond the walk's bands
// (on the line within 2 hundredths, corners within 1 hundredth): the answers stay those of the
// list walk, for every boundary flag and ray direction.
TEST(ClippingProperties, ASmallOutlineIsIndexedAndAnswersAsTheListWalk)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> corners;
    };
    const Case cases[] = {
        {"a square", {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}},
        {"a rectangle whose corner the flat ray meets", {{0, 0}, {200, 0}, {200, 100}, {0, 100}}},
        {"a triangle", {{0, 0}, {90, 10}, {30, 70}}},
        {"an end face of seven sides",
         {{0, 0}, {25, 0}, {25, 5}, {275, 5}, {275, 0}, {300, 0}, {150, 300}}},
    };
    const double offsets[] = {0, 0.005, -0.005, 0.015, -0.015, 0.025, -0.025, 0.05, -0.05, 1.0};
    int inside = 0, onOutline = 0, outside = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const dt::List outline = dt::Polygon(c.corners);
        ductform::geom::FlatOutline flat;
        ASSERT_TRUE(ductform::geom::ReadOutline(outline.group(), flat));
        EXPECT_FALSE(flat.sliceStart.empty());
        double lowX = c.corners[0].first, highX = lowX, lowY = c.corners[0].second, highY = lowY;
        for (const auto& [x, y] : c.corners) {
            lowX = std::min(lowX, x), highX = std::max(highX, x);
            lowY = std::min(lowY, y), highY = std::max(highY, y);
        }
        std::vector<kxcomn::esg::Point> points;
        for (int i = -2; i <= 12; ++i) {
            for (int j = -2; j <= 12; ++j)
                points.push_back({lowX + (highX - lowX) * i / 10.0, lowY + (highY - lowY) * j / 10.0});
        }
        for (std::size_t k = 0; k < c.corners.size(); ++k) {
            const auto [x1, y1] = c.corners[k];
            const auto [x2, y2] = c.corners[(k + 1) % c.corners.size()];
            const double length = std::hypot(x2 - x1, y2 - y1);
            const double nx = -(y2 - y1) / length, ny = (x2 - x1) / length;
            for (const double offset : offsets) {
                for (const double at : {0.0, 0.5, 1.0}) {
                    points.push_back({x1 + at * (x2 - x1) + offset * nx,
                                      y1 + at * (y2 - y1) + offset * ny});
                }
                // On the flat ray's line through the corner, before it.
                points.push_back({x1 - 40 + offset, y1 - 20});
            }
        }
        for (const auto& p : points) {
            for (const int flag : {0, 1}) {
                for (const int direction : {1, 2, 3}) {
                    const int expected =
                        ductform::geom::InsideWalkingEveryItem(outline.group(), flag, direction, p);
                    ASSERT_EQ(ductform::geom::InsideFlat(flat, flag, direction, p), expected)
                        << "at " << p.x << ", " << p.y << " flag " << flag << " direction "
                        << direction;
                    (expected == 0 ? inside : expected == 1 ? onOutline : outside) += 1;
                }
            }
        }
    }
    EXPECT_GT(inside, 300);
    EXPECT_GT(onOutline, 100);
    EXPECT_GT(outside, 300);
}

// Far from the origin the table's distances across the ray, measured from the origin, round
// differently from the walk's, measured from the point, by more than the table's wider margin:
// there the table walks every item, and the answers stay those of the list walk. The pieces that
// tell are short ones nearly along the ray, just within the walk's reach of it.
// The index of a table lists every item in one unbroken run of slices, from the slice of its
// lowest to that of its highest distance across the flat ray, in list order within each slice:
// outlines of long sides (spanning hundreds of slices) and of flattened arcs.
TEST(ClippingProperties, TheIndexListsEveryItemInTheRunOfSlicesItsBandCovers)
{
    std::mt19937 random(29);
    const double rayLength = std::hypot(1000000.0, 500000.0);
    const auto across = [&](double x, double y) {
        return (1000000.0 * y - 500000.0 * x) / rayLength;
    };
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        std::vector<KXEntity> items;
        // Four long sides and a side of a hundred short pieces, first.
        std::vector<std::pair<double, double>> corners{{-325, 200}, {121, 200}, {175, 195}};
        for (int k = 0; k <= 100; ++k)
            corners.emplace_back(175 - 5.0 * k, -155 - 0.45 * k);
        const dt::List outline = round == 0 ? dt::Polygon(corners) : RandomOutline(random);
        ASSERT_TRUE(ductform::geom::FlattenCurves(100, outline.group(), items));
        ductform::geom::FlatOutline flat;
        ductform::geom::ReadItems(std::vector<KXEntity>(items), flat);
        ASSERT_FALSE(flat.sliceStart.empty());
        const std::size_t slices = flat.sliceStart.size() - 1;
        EXPECT_EQ(flat.sliceStart.front(), 0);
        EXPECT_EQ(static_cast<std::size_t>(flat.sliceStart.back()), flat.sliceItems.size());
        std::vector<std::vector<std::size_t>> slicesOf(items.size());
        for (std::size_t s = 0; s < slices; ++s) {
            ASSERT_LE(flat.sliceStart[s], flat.sliceStart[s + 1]);
            for (int k = flat.sliceStart[s]; k < flat.sliceStart[s + 1]; ++k) {
                if (k > flat.sliceStart[s])
                    EXPECT_LT(flat.sliceItems[k - 1], flat.sliceItems[k]) << "slice " << s;
                slicesOf[static_cast<std::size_t>(flat.sliceItems[k])].push_back(s);
            }
        }
        const auto sliceOf = [&](double a) {
            const double at = std::floor((a - flat.slicesLow) / flat.sliceWidth);
            return static_cast<std::size_t>(std::clamp(at, 0.0, static_cast<double>(slices - 1)));
        };
        std::size_t longest = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(i);
            const std::vector<std::size_t>& run = slicesOf[i];
            ASSERT_FALSE(run.empty());
            EXPECT_EQ(run.back() - run.front() + 1, run.size());
            const double* v = items[i].value;
            const std::size_t a = sliceOf(across(v[0], v[1]));
            const std::size_t b = sliceOf(across(v[3], v[4]));
            EXPECT_LE(run.front(), std::min(a, b));
            EXPECT_GE(run.back(), std::max(a, b));
            // The band's margin reaches at most one slice beyond either end's.
            EXPECT_GE(run.front() + 1, std::min(a, b));
            EXPECT_LE(run.back(), std::max(a, b) + 1);
            longest = std::max(longest, run.size());
        }
        if (round == 0)
            EXPECT_GT(longest, 100u);
    }
}

TEST(ClippingProperties, FarFromTheOriginTheTableStillAnswersAsTheListWalk)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> unit(-1, 1);
    const double length = std::hypot(1e6, 5e5);
    const double ux = 1e6 / length, uy = 5e5 / length;  // along the flat ray
    int inside = 0, outside = 0;
    for (const double shift : {1e3, 1e12, 1e13, 1e14, 1e15}) {
        for (int round = 0; round < 300; ++round) {
            const double px = shift * (1 + 0.3 * unit(random));
            const double py = shift * (0.5 + 0.3 * unit(random));
            const double across = 0.025 + 0.01 * (unit(random) + 1);
            const double along = 10 + 50 * (unit(random) + 1);
            dt::List outline;
            outline.Add(dt::LineItem(px + along * ux - across * uy, py + along * uy + across * ux,
                                     px + (along + 5) * ux - across * uy,
                                     py + (along + 5) * uy + across * ux));
            // Enough pieces far behind the point for the table to be indexed.
            for (int k = 0; k < 9; ++k)
                outline.Add(dt::LineItem(px - 1000 - k, py - 1000, px - 1000 - k, py - 990));
            ductform::geom::FlatOutline flat;
            ASSERT_TRUE(ductform::geom::ReadOutline(outline.group(), flat));
            const kxcomn::esg::Point p{px, py};
            const int expected = ductform::geom::InsideWalkingEveryItem(outline.group(), 0, 1, p);
            ASSERT_EQ(ductform::geom::InsideFlat(flat, 0, 1, p), expected)
                << "shift " << shift << " round " << round;
            for (int ask = 0; ask < 3; ++ask)
                ASSERT_EQ(KXInsidePnt(0, 1, outline.group(), px, py), expected);
            (expected == 0 ? inside : outside) += 1;
        }
    }
    // Some of the pieces were met by the ray and some not.
    EXPECT_GT(inside, 10);
    EXPECT_GT(outside, 10);
}

// The table's test counts the crossings of lines that stand clear of its ray without meeting
// them, and meets the rest. Rays passing a corner, an edge or a second crossing at about the
// tolerances of the walk's rules (on the line within 2 hundredths of the unit, corners and merged
// crossings within 1 hundredth, the reach of 3 hundredths), edges doubled a little apart, short
// steep lines and lines nearly along the ray: the answers stay those of the list walk.
TEST(ClippingProperties, RaysPassingCornersEdgesAndOtherCrossingsCloselyAnswerAsTheListWalk)
{
    std::mt19937 random(4049);
    std::uniform_real_distribution<double> along(2, 80);
    const double length = std::hypot(1e6, 5e5);
    const double ux = 1e6 / length, uy = 5e5 / length;  // along the flat ray
    const double gaps[] = {0, 0.3, 0.5, 0.9, 1, 1.1, 1.5, 2, 2.1, 3, 3.9, 4, 4.1, 5, 8};
    int inside = 0, outside = 0, onOutline = 0;
    for (int round = 0; round < 6; ++round) {
        KXSetProject(round % 3 == 2 ? 2 : 1);
        const double tol = 0.01 * ductform::ProjectFactor();
        const dt::List source = RandomOutline(random);
        KXGroup* straight = nullptr;
        int count = 0;
        ASSERT_EQ(KXA2L(100, source.group(), &straight, &count), 0);
        dt::List outline;
        std::vector<KXEntity> lines;
        for (const KXGroup* node = straight->head; node; node = node->next)
            lines.push_back(*node->item);
        KXFreeGroupAll(&straight);
        for (const KXEntity& line : lines)
            outline.Add(line);
        // Some edges doubled beside themselves, a short steep line and one nearly along the ray.
        for (std::size_t i = 0; i < lines.size(); i += 37) {
            const double* v = lines[i].value;
            const double d = Length(lines[i]);
            const double gap = gaps[i % std::size(gaps)] * tol;
            const double nx = -(v[4] - v[1]) / d * gap, ny = (v[3] - v[0]) / d * gap;
            outline.Add(dt::LineItem(v[0] + nx, v[1] + ny, v[3] + nx, v[4] + ny));
        }
        outline.Add(dt::LineItem(3, 2, 3.0005, 2.09));
        outline.Add(dt::LineItem(-20, -10, -20 + 30 * ux + 0.2 * uy, -10 + 30 * uy - 0.2 * ux));
        std::vector<kxcomn::esg::Point> points;
        int n = 0;
        for (const KXGroup* node = outline.group()->head; node; node = node->next) {
            if (n++ % 5 != 0 && node->next != nullptr && node->next->next != nullptr)
                continue;
            const double* v = node->item->value;
            const double d = Length(*node->item);
            for (const double gap : gaps) {
                for (const double sign : {-1.0, 1.0}) {
                    // The ray passing the item's start that far across; a point that far beside
                    // the item's middle.
                    const double back = along(random);
                    points.push_back({v[0] - back * ux - sign * gap * tol * uy,
                                      v[1] - back * uy + sign * gap * tol * ux});
                    if (d > 0)
                        points.push_back({(v[0] + v[3]) / 2 - sign * gap * tol * (v[4] - v[1]) / d,
                                          (v[1] + v[4]) / 2 + sign * gap * tol * (v[3] - v[0]) / d});
                }
            }
        }
        ductform::geom::FlatOutline flat;
        ASSERT_TRUE(ductform::geom::ReadOutline(outline.group(), flat));
        ASSERT_FALSE(flat.sliceStart.empty());
        for (const auto& p : points) {
            for (const int flag : {0, 1}) {
                const int expected = ductform::geom::InsideWalkingEveryItem(outline.group(), flag, 1, p);
                ASSERT_EQ(ductform::geom::InsideFlat(flat, flag, 1, p), expected)
                    << "round " << round << " at " << p.x << ", " << p.y;
                (expected == 0 ? inside : expected == 1 ? onOutline : outside) += 1;
            }
        }
    }
    KXSetProject(1);
    EXPECT_GT(inside, 500);
    EXPECT_GT(outside, 500);
    EXPECT_GT(onOutline, 50);
}

// Within one reuse scope an outline grown at one offset is built once and shrunk or grown by
// another from what the first built (its flattening, ring and side tests): the cuts are those of
// clippings made alone, item for item.
TEST(ClippingProperties, AnOutlineGrownAtSeveralOffsetsInOneScopeCutsAsWhenGrownAlone)
{
    std::mt19937 random(61);
    std::uniform_real_distribution<double> coordinate(-130, 130);
    const double offsets[] = {0.02, -0.02, 0.02, 0.5, -0.5, -0.02};
    for (int round = 0; round < 8; ++round) {
        KXSetProject(round % 4 == 3 ? 2 : 1);
        const dt::List outline = RandomOutline(random);
        dt::List target;
        for (int i = 0; i < 12; ++i) {
            target.Add(dt::LineItem(coordinate(random), coordinate(random), coordinate(random),
                                    coordinate(random)))
                ->lineType = kSourceType;
        }
        const auto clip = [&](double offset, std::string& written) {
            KXGroup* out = nullptr;
            int count = 0;
            const int result = KXCLPC(offset, 0, 0, 0, outline.group(), target.group(), &out, &count);
            written = std::to_string(result) + " " + ExactText(out, count);
            return count;
        };
        std::vector<std::string> alone(std::size(offsets));
        int pieces = 0;
        for (std::size_t i = 0; i < std::size(offsets); ++i)
            pieces += clip(offsets[i], alone[i]);
        EXPECT_GT(pieces, 12) << "round " << round;
        const ductform::geom::GrownOutlineReuse reuse;
        for (std::size_t i = 0; i < std::size(offsets); ++i) {
            std::string shared;
            clip(offsets[i], shared);
            EXPECT_EQ(shared, alone[i]) << "round " << round << " offset " << offsets[i];
        }
    }
    KXSetProject(1);
}

// A clipping for its pieces alone at a grown outline cuts at and classifies against the grown
// outline only, without reading the outline's own table: its pieces are those of the export,
// which reads that table for its disjoint test, bit for bit, for lines and arcs of the target,
// every side rule and mode, alone and in a reuse scope.
TEST(ClippingProperties, PiecesAtAGrownOutlineAreThoseOfTheExport)
{
    std::mt19937 random(83);
    std::uniform_real_distribution<double> coordinate(-130, 130);
    std::uniform_real_distribution<double> turn(0, 360);
    int pieces = 0;
    for (int round = 0; round < 8; ++round) {
        KXSetProject(round % 4 == 3 ? 2 : 1);
        const dt::List outline = RandomOutline(random);
        dt::List target;
        for (int i = 0; i < 8; ++i) {
            target
                .Add(dt::LineItem(coordinate(random), coordinate(random), coordinate(random),
                                  coordinate(random)))
                ->lineType = kSourceType;
            target
                .Add(dt::Item(kKindArc, {coordinate(random) / 2, coordinate(random) / 2, 0,
                                         40 + coordinate(random) / 4, turn(random), 120}))
                ->lineType = kSourceType;
        }
        for (const bool scoped : {false, true}) {
            std::optional<ductform::geom::GrownOutlineReuse> reuse;
            if (scoped)
                reuse.emplace();
            for (const double offset : {0.02, 0.5, 3.0}) {
                for (const int rule : {0, 1, 2}) {
                    for (const int mode : {0, 1, 2}) {
                        SCOPED_TRACE(::testing::Message()
                                     << "round " << round << " offset " << offset << " rule "
                                     << rule << " mode " << mode);
                        KXGroup* out = nullptr;
                        int count = 0;
                        KXCLPC(offset, rule, mode, 0, outline.group(), target.group(), &out,
                               &count);
                        pieces += count;
                        const std::string expected = ExactText(out, count);
                        out = nullptr;
                        count = 0;
                        ductform::geom::ClipPieces(offset, rule, mode, 0, outline.group(),
                                                   target.group(), &out, &count);
                        EXPECT_EQ(ExactText(out, count), expected);
                    }
                }
            }
        }
    }
    KXSetProject(1);
    EXPECT_GT(pieces, 1000);
}

TEST(ClippingProperties, AnOutlineOfThreeThousandSegmentsCrossedFiveHundredTimes)
{
    // A comb: the bottom as 2,500 short segments, a top zigzag of 500 teeth between y = 10 and
    // y = 20, and two sides.
    dt::List outline;
    for (int i = 0; i < 2500; ++i)
        outline.Add(dt::LineItem(i * 0.4, 0, (i + 1) * 0.4, 0));
    outline.Add(dt::LineItem(1000, 0, 1000, 10));
    for (int i = 0; i < 500; ++i) {
        const double x = 1000 - 2.0 * i;
        outline.Add(dt::LineItem(x, i % 2 == 0 ? 10 : 20, x - 2, i % 2 == 0 ? 20 : 10));
    }
    outline.Add(dt::LineItem(0, 10, 0, 0));
    dt::List target;
    target.Add(dt::LineItem(-10, 15, 1010, 15))->lineType = kSourceType;
    for (double offset : {0.0, 0.02}) {
        SCOPED_TRACE(offset);
        KXGroup* out = nullptr;
        int count = 0;
        EXPECT_EQ(KXCLPC(offset, 0, 0, 0, outline.group(), target.group(), &out, &count), 0);
        EXPECT_EQ(count, 501);
        double sum = 0;
        int outside = 0;
        for (const KXGroup* node = out ? out->head : nullptr; node; node = node->next) {
            sum += Length(*node->item);
            outside += node->lineType == kSourceType ? 1 : 0;
        }
        EXPECT_NEAR(sum, 1020, 1e-6);
        EXPECT_EQ(outside, 251);  // the two ends and every gap between two teeth
        KXFreeGroupAll(&out);
    }
    // The inside test counts all 500 crossings of a ray along the comb.
    EXPECT_EQ(KXInsidePnt(0, 1, outline.group(), 500, 5), 0);
}

}  // namespace
