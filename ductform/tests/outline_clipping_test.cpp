// Outline clipping: the cases of the clipping's rules as one table, and the result's ownership.
#include "ductform/geom/outline_clipping.h"

#include "ductform/model/groups.h"
#include "ductform/tests/test_outlines.h"
#include "kxcomn/data/esg_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;

using ductform::kKindArc;
using ductform::kKindCircle;
using ductform::kKindLength;
using ductform::kKindLine;
using ductform::kKindPoint;

// What one emitted node is expected to hold: its kind, its first values, its name and line type.
struct ClipPiece {
    int kind;
    std::vector<double> values;
    std::wstring name;
    std::int64_t lineType;
};

struct ClipCase {
    std::string name;
    std::function<dt::List()> outline;
    std::function<dt::List()> target;
    double offset;
    int rule;
    int mode;
    int boundaryFlag;
    int result;
    int count;
    std::vector<ClipPiece> pieces;
    std::int32_t meaning;  // of every emitted node
};

// Targets carry line type 5 and a text so identity pieces can be told from marked ones.
constexpr std::int64_t kClipSource = 5;
constexpr std::int64_t kClipMarked = 1;

dt::List ClipTarget(std::initializer_list<KXEntity> items)
{
    dt::List list;
    for (const KXEntity& item : items) {
        KXGroup* node = list.Add(item);
        node->lineType = kClipSource;
        std::wcscpy(node->textArea, L"HIDDEN");
        node->widthClass = 2;
    }
    return list;
}

// The square with a segment far away that keeps its segments from closing into one ring.
dt::List OpenSquare()
{
    dt::List list = dt::Square();
    list.Add(dt::LineItem(-500, -500, -490, -500));
    return list;
}

// A flat rectangle that a circle of radius 30 around the origin crosses four times.
dt::List FlatRectangle()
{
    return dt::Polygon({{-50, -10}, {50, -10}, {50, 10}, {-50, 10}});
}

TEST(OutlineClipping, FollowsTheRulesOfEveryCase)
{
    const double cw = -270;  // a clockwise arc from 135 round through 0 to -135
    const ClipCase cases[] = {
        {"line into the square",
         dt::Square,
         [] { return ClipTarget({dt::LineItem(-100, 0, 0, 0)}); },
         0, 1, 0, 0, 0, 1,
         {{kKindLine, {-100, 0, 0, -50, 0}, L"ls", kClipSource}},
         1},
        {"line through, mode 0",
         dt::Square,
         [] { return ClipTarget({dt::LineItem(-100, 0, 100, 0)}); },
         0, 0, 0, 0, 0, 3,
         {{kKindLine, {-100, 0, 0, -50, 0}, L"ls", kClipSource},
          {kKindLine, {-50, 0, 0, 50, 0}, L"", kClipMarked},
          {kKindLine, {50, 0, 0, 100, 0}, L"le", kClipSource}},
         1},
        {"line through, mode 1",
         dt::Square,
         [] { return ClipTarget({dt::LineItem(-100, 0, 100, 0)}); },
         0, 0, 1, 0, 0, 3,
         {{kKindLine, {-100, 0, 0, -50, 0}, L"ls", kClipMarked},
          {kKindLine, {-50, 0, 0, 50, 0}, L"", kClipSource},
          {kKindLine, {50, 0, 0, 100, 0}, L"le", kClipMarked}},
         1},
        {"wholly outside",
         dt::Square,
         [] { return ClipTarget({dt::LineItem(200, 0, 300, 0), dt::Item(kKindCircle, {0, 300, 0, 20})}); },
         0, 1, 0, 0, -2, 2,
         {{kKindLine, {200, 0, 0, 300, 0}, L"", kClipSource},
          {kKindCircle, {0, 300, 0, 20}, L"", kClipSource}},
         1},
        {"wholly inside, rule 1",
         dt::Square,
         [] { return ClipTarget({dt::LineItem(-10, 0, 10, 0)}); },
         0, 1, 0, 0, 0, 0, {}, 0},
        {"wholly inside, rule 0",
         dt::Square,
         [] { return ClipTarget({dt::LineItem(-10, 0, 10, 0)}); },
         0, 0, 0, 0, 0, 0,
         {{kKindLine, {-10, 0, 0, 10, 0}, L"", kClipMarked}},
         0},
        {"along an edge, flag 1",
         dt::Square,
         [] { return ClipTarget({dt::LineItem(-30, -50, 30, -50)}); },
         0, 1, 0, 1, 0, 0, {}, 0},
        {"along an edge, flag 0",
         dt::Square,
         [] { return ClipTarget({dt::LineItem(-30, -50, 30, -50)}); },
         0, 1, 0, 0, -2, 1,
         {{kKindLine, {-30, -50, 0, 30, -50}, L"", kClipSource}},
         1},
        {"point on the outline, flag 0",
         dt::Square,
         [] { return ClipTarget({dt::Item(kKindPoint, {50, 0, 0})}); },
         0, 1, 0, 0, -2, 1,
         {{kKindPoint, {50, 0}, L"", kClipSource}},
         1},
        {"point on the outline, flag 1",
         dt::Square,
         [] { return ClipTarget({dt::Item(kKindPoint, {50, 0, 0})}); },
         0, 1, 0, 1, 0, 0, {}, 0},
        {"point inside, kept marked",
         dt::Square,
         [] { return ClipTarget({dt::Item(kKindPoint, {0, 0, 0})}); },
         0, 0, 0, 0, 0, 0,
         {{kKindPoint, {0, 0}, L"", kClipMarked}},
         0},
        {"point inside, mode 1",
         dt::Square,
         [] { return ClipTarget({dt::Item(kKindPoint, {0, 0, 0})}); },
         0, 1, 1, 0, 0, 0,
         {{kKindPoint, {0, 0}, L"", kClipSource}},
         0},
        {"offset 0.0005 is none",
         dt::Square,
         [] { return ClipTarget({dt::LineItem(-100, 0, 0, 0)}); },
         0.0005, 1, 0, 0, 0, 1,
         {{kKindLine, {-100, 0, 0, -50, 0}, L"ls", kClipSource}},
         1},
        {"offset 0.02 grows the outline",
         dt::Square,
         [] { return ClipTarget({dt::LineItem(-100, 0, 0, 0)}); },
         0.02, 1, 0, 0, 0, 1,
         {{kKindLine, {-100, 0, 0, -50.02, 0}, L"ls", kClipSource}},
         1},
        {"clockwise arc gives counter-clockwise pieces",
         dt::Square,
         [cw] { return ClipTarget({dt::Item(kKindArc, {-50, 0, 0, 20, 135, cw})}); },
         0, 0, 0, 0, 0, 3,
         {{kKindArc, {-50, 0, 0, 20, 225, 45}, L"", kClipSource},
          {kKindArc, {-50, 0, 0, 20, 270, 180}, L"", kClipMarked},
          {kKindArc, {-50, 0, 0, 20, 90, 45}, L"", kClipSource}},
         1},
        {"circle crossing four times",
         FlatRectangle,
         [] { return ClipTarget({dt::Item(kKindCircle, {0, 0, 0, 30})}); },
         0, 0, 0, 0, 0, 4,
         {{kKindArc, {0, 0, 0, 30, 199.47122063449069, 141.05755873101862}, L"", kClipSource},
          {kKindArc, {0, 0, 0, 30, -19.47122063449069, 38.94244126898138}, L"", kClipMarked},
          {kKindArc, {0, 0, 0, 30, 19.47122063449069, 141.05755873101862}, L"", kClipSource},
          {kKindArc, {0, 0, 0, 30, 160.52877936550931, 38.94244126898138}, L"", kClipMarked}},
         1},
        {"trimming when no offset outline can be made",
         OpenSquare,
         [] { return ClipTarget({dt::LineItem(-100, 0, 100, 0), dt::LineItem(-52, 20, 0, 20)}); },
         5, 1, 0, 0, 0, 2,
         {{kKindLine, {-100, 0, 0, -55, 0}, L"ls", kClipSource},
          {kKindLine, {55, 0, 0, 100, 0}, L"le", kClipSource}},
         1},
        {"scalars neither emitted nor counted",
         dt::Square,
         [] {
             return ClipTarget({dt::Item(kKindLength, {7}), dt::LineItem(-100, 0, 0, 0),
                            dt::Item(ductform::kKindYValue, {3})});
         },
         0, 1, 0, 0, 0, 1,
         {{kKindLine, {-100, 0, 0, -50, 0}, L"ls", kClipSource}},
         1},
        {"only the grown outline cuts",
         dt::Square,
         [] { return ClipTarget({dt::LineItem(-100, 52, 100, 52)}); },
         5, 1, 0, 0, -2, 2,
         {{kKindLine, {-100, 52, 0, -55, 52}, L"ls", kClipSource},
          {kKindLine, {55, 52, 0, 100, 52}, L"le", kClipSource}},
         1},
    };
    // The export, and the call for the pieces alone, which must emit the same.
    for (const bool piecesOnly : {false, true}) {
        for (const ClipCase& c : cases) {
            SCOPED_TRACE(c.name + (piecesOnly ? " (pieces only)" : ""));
            const dt::List outline = c.outline();
            const dt::List target = c.target();
            KXGroup* out = reinterpret_cast<KXGroup*>(0x1);
            int count = -1;
            if (piecesOnly) {
                ductform::geom::ClipPieces(c.offset, c.rule, c.mode, c.boundaryFlag,
                                           outline.group(), target.group(), &out, &count);
            } else {
                EXPECT_EQ(KXCLPC(c.offset, c.rule, c.mode, c.boundaryFlag, outline.group(),
                                 target.group(), &out, &count),
                          c.result);
            }
            EXPECT_EQ(count, c.count);
            std::size_t i = 0;
            for (const KXGroup* node = out ? out->head : nullptr; node; node = node->next, ++i) {
                SCOPED_TRACE(i);
                ASSERT_LT(i, c.pieces.size());
                const ClipPiece& piece = c.pieces[i];
                EXPECT_EQ(node->item->kind, piece.kind);
                for (std::size_t v = 0; v < piece.values.size(); ++v)
                    EXPECT_NEAR(node->item->value[v], piece.values[v], 1e-3) << "value " << v;
                EXPECT_EQ(std::wstring(node->name), piece.name);
                EXPECT_EQ(node->lineType, piece.lineType);
                EXPECT_EQ(node->meaning, c.meaning);
                EXPECT_EQ(node->widthClass, 2);
                EXPECT_EQ(std::wstring(node->textArea),
                          piece.lineType == kClipSource ? L"HIDDEN" : L"");
            }
            EXPECT_EQ(i, c.pieces.size());
            KXFreeGroupAll(&out);
        }
    }
}

TEST(OutlineClipping, NullArgumentsFailWithNothingEmitted)
{
    const dt::List square = dt::Square();
    KXGroup* out = reinterpret_cast<KXGroup*>(0x1);
    int count = 9;
    EXPECT_EQ(KXCLPC(0, 1, 0, 0, nullptr, square.group(), &out, &count), -1);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(KXCLPC(0, 1, 0, 0, square.group(), nullptr, &out, nullptr), -1);
    EXPECT_EQ(out, nullptr);
}

// The clipping keeps what it read of an outline for the next call: a line clipped again and again
// against one outline follows every change of it, also values written directly into its items.
TEST(OutlineClipping, AnOutlineClippedAgainAndAgainFollowsEveryChange)
{
    // The x ranges of the outside pieces of the line along the x axis from -100 to 100.
    const auto outsidePieces = [](const dt::List& outline) {
        const dt::List target = ClipTarget({dt::LineItem(-100, 0, 100, 0)});
        std::vector<std::pair<double, double>> ranges;
        for (int again = 0; again < 3; ++again) {
            KXGroup* out = nullptr;
            int count = 0;
            EXPECT_EQ(KXCLPC(0, 1, 0, 0, outline.group(), target.group(), &out, &count), 0);
            std::vector<std::pair<double, double>> found;
            for (const KXGroup* node = out != nullptr ? out->head : nullptr; node != nullptr;
                 node = node->next)
                found.emplace_back(node->item->value[0], node->item->value[3]);
            EXPECT_EQ(count, static_cast<int>(found.size()));
            KXFreeGroupAll(&out);
            if (again > 0) {
                EXPECT_EQ(found, ranges) << "clipping " << again;
            }
            ranges = found;
        }
        return ranges;
    };
    using Ranges = std::vector<std::pair<double, double>>;
    const dt::List square = dt::Square();
    const dt::List wide = dt::Polygon({{-80, -10}, {80, -10}, {80, 10}, {-80, 10}});
    EXPECT_EQ(outsidePieces(square), (Ranges{{-100, -50}, {50, 100}}));
    // The right edge written to x = 20.
    KXEntity* right = square.group()->head->next->item;
    right->value[0] = 20;
    right->value[3] = 20;
    EXPECT_EQ(outsidePieces(square), (Ranges{{-100, -50}, {20, 100}}));
    // Two outlines in turn each cut for themselves.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(outsidePieces(wide), (Ranges{{-100, -80}, {80, 100}}));
        EXPECT_EQ(outsidePieces(square), (Ranges{{-100, -50}, {20, 100}}));
    }
}

// A view clips each of its parts at the others in turn: outlines taking turns, more of them than
// the clipping keeps, each cut for itself, also after a value written into one of them between
// two turns.
TEST(OutlineClipping, OutlinesTakingTurnsEachCutForThemselves)
{
    const dt::List target = ClipTarget({dt::LineItem(-100, 0, 100, 0)});
    const auto outsidePieces = [&](const dt::List& outline) {
        KXGroup* out = nullptr;
        int count = 0;
        EXPECT_EQ(KXCLPC(0, 1, 0, 0, outline.group(), target.group(), &out, &count), 0);
        std::vector<std::pair<double, double>> found;
        for (const KXGroup* node = out != nullptr ? out->head : nullptr; node != nullptr;
             node = node->next)
            found.emplace_back(node->item->value[0], node->item->value[3]);
        EXPECT_EQ(count, static_cast<int>(found.size()));
        KXFreeGroupAll(&out);
        return found;
    };
    using Ranges = std::vector<std::pair<double, double>>;
    // Boxes of half widths 10 to 60 around the line.
    const std::vector<double> halfWidths{10, 20, 30, 40, 50, 60};
    std::vector<dt::List> boxes;
    for (const double w : halfWidths)
        boxes.push_back(dt::Polygon({{-w, -10}, {w, -10}, {w, 10}, {-w, 10}}));
    std::vector<double> widths = halfWidths;
    // The boxes clipped against in turn; a negative entry -1 - i narrows box i to half its width,
    // written into its items.
    const std::vector<int> turns{0, 1, 2, 3, 0, 1, 2, 3, -2, 0, 1, 2, 3, 4, 5,
                                 0, 1, 2, 3, 4, 5, -5, 5, 4, 3, 2, 1, 0, -1, 0, 4};
    for (std::size_t turn = 0; turn < turns.size(); ++turn) {
        SCOPED_TRACE(testing::Message() << "turn " << turn);
        if (turns[turn] < 0) {
            const auto moved = static_cast<std::size_t>(-1 - turns[turn]);
            widths[moved] = halfWidths[moved] / 2.0;
            for (KXGroup* node = boxes[moved].group()->head; node != nullptr; node = node->next) {
                node->item->value[0] /= 2.0;
                node->item->value[3] /= 2.0;
            }
            continue;
        }
        const auto i = static_cast<std::size_t>(turns[turn]);
        const Ranges found = outsidePieces(boxes[i]);
        const Ranges expected{{-100, -widths[i]}, {widths[i], 100}};
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t k = 0; k < found.size(); ++k) {
            EXPECT_NEAR(found[k].first, expected[k].first, 1e-9);
            EXPECT_NEAR(found[k].second, expected[k].second, 1e-9);
        }
    }
}

TEST(OutlineClipping, OffsetOutlineGrowsAndShrinksASquareAndRefusesAnOpenChain)
{
    const dt::List square = dt::Square();
    for (double offset : {5.0, -5.0}) {
        SCOPED_TRACE(offset);
        KXGroup* grown = nullptr;
        int one = -1;
        ASSERT_EQ(KXOffsetOutline(offset, square.group(), &grown, &one), 0);
        EXPECT_EQ(one, 0);
        int n = 0;
        for (const KXGroup* node = grown->head; node; node = node->next, ++n) {
            EXPECT_EQ(node->meaning, 1);
            EXPECT_EQ(node->widthClass, 1);
            for (int v : {0, 1, 3, 4})
                EXPECT_NEAR(std::fabs(node->item->value[v]), 50 + offset, 1e-9);
        }
        EXPECT_EQ(n, 4);
        KXFreeGroupAll(&grown);
    }
    const dt::List segment{dt::LineItem(0, 0, 10, 0)};
    KXGroup* box = nullptr;
    int one = 0;
    ASSERT_EQ(KXOffsetOutline(2, segment.group(), &box, &one), 0);
    EXPECT_EQ(one, 1);
    EXPECT_NEAR(box->head->item->value[1], 2, 1e-9);
    KXFreeGroupAll(&box);
    const dt::List open = OpenSquare();
    EXPECT_EQ(KXOffsetOutline(2, open.group(), &box, &one), -1);
    EXPECT_EQ(box, nullptr);
}


// The corners of a grown outline, in ring order.
std::vector<std::pair<double, double>> RingCorners(const KXGroup* ring)
{
    std::vector<std::pair<double, double>> corners;
    for (const KXGroup* node = ring != nullptr ? ring->head : nullptr; node; node = node->next)
        corners.emplace_back(node->item->value[0], node->item->value[1]);
    return corners;
}

TEST(OutlineClipping, OffsetOutlineChainsSegmentsInAnyOrderAndDirectionAndDropsRepeats)
{
    // A square with its upper right corner rounded by a quarter circle of radius 20, the arc as
    // 30 chords: in ring order, and again with the chords listed backwards and turned round
    // (as a flattened arc runs against the loop), the edges shuffled, one edge repeated the
    // other way round and a point among them.
    constexpr int kChords = 30;
    std::vector<KXEntity> chords;
    for (int i = 0; i < kChords; ++i) {
        const double a = std::numbers::pi / 2 * i / kChords;
        const double b = std::numbers::pi / 2 * (i + 1) / kChords;
        chords.push_back(dt::LineItem(30 + 20 * std::cos(a), 30 + 20 * std::sin(a),
                                      30 + 20 * std::cos(b), 30 + 20 * std::sin(b)));
    }
    const KXEntity bottom = dt::LineItem(-50, -50, 50, -50);
    const KXEntity right = dt::LineItem(50, -50, 50, 30);
    const KXEntity top = dt::LineItem(30, 50, -50, 50);
    const KXEntity left = dt::LineItem(-50, 50, -50, -50);
    dt::List ordered;
    for (const KXEntity& item : {bottom, right})
        ordered.Add(item);
    for (const KXEntity& chord : chords)
        ordered.Add(chord);
    for (const KXEntity& item : {top, left})
        ordered.Add(item);
    dt::List scrambled;
    for (const KXEntity& item : {top, bottom})
        scrambled.Add(item);
    scrambled.Add(dt::Item(ductform::kKindPoint, {0, 0}));
    for (int i = kChords - 1; i >= 0; --i) {
        const double* v = chords[static_cast<std::size_t>(i)].value;
        scrambled.Add(dt::LineItem(v[3], v[4], v[0], v[1]));
    }
    for (const KXEntity& item : {left, dt::LineItem(50, -50, -50, -50), right})
        scrambled.Add(item);
    for (double offset : {5.0, -5.0}) {
        SCOPED_TRACE(offset);
        KXGroup* inOrder = nullptr;
        KXGroup* fromScrambled = nullptr;
        int one = -1;
        ASSERT_EQ(KXOffsetOutline(offset, ordered.group(), &inOrder, &one), 0);
        ASSERT_EQ(KXOffsetOutline(offset, scrambled.group(), &fromScrambled, &one), 0);
        auto expected = RingCorners(inOrder);
        auto found = RingCorners(fromScrambled);
        ASSERT_GE(expected.size(), 4u);
        ASSERT_EQ(found.size(), expected.size());
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(found[i].first, expected[i].first, 1e-9);
            EXPECT_NEAR(found[i].second, expected[i].second, 1e-9);
        }
        // The straight corners stand the offset beyond the square's.
        const double at = 50 + offset;
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const auto& c) {
            return std::fabs(c.first + at) < 1e-9 && std::fabs(c.second + at) < 1e-9;
        }));
        KXFreeGroupAll(&inOrder);
        KXFreeGroupAll(&fromScrambled);
    }
}

// The crossings of the parallels of a counter-clockwise polygon's edges at the offset, outwards
// (offset > 0) or inwards: the corners its grown or shrunk outline must have.
std::vector<std::pair<double, double>> ParallelCorners(
    const std::vector<std::pair<double, double>>& polygon, double offset)
{
    struct Carrier {
        double px, py, dx, dy;
    };
    std::vector<Carrier> carriers;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const auto [x1, y1] = polygon[i];
        const auto [x2, y2] = polygon[(i + 1) % polygon.size()];
        const double length = std::hypot(x2 - x1, y2 - y1);
        // The outward normal of a counter-clockwise edge is its direction turned right.
        const double nx = (y2 - y1) / length;
        const double ny = -(x2 - x1) / length;
        carriers.push_back({x1 + nx * offset, y1 + ny * offset, x2 - x1, y2 - y1});
    }
    std::vector<std::pair<double, double>> corners;
    for (std::size_t i = 0; i < carriers.size(); ++i) {
        const Carrier& a = carriers[i];
        const Carrier& b = carriers[(i + 1) % carriers.size()];
        const double t = ((b.px - a.px) * b.dy - (b.py - a.py) * b.dx) / (a.dx * b.dy - a.dy * b.dx);
        corners.emplace_back(a.px + a.dx * t, a.py + a.dy * t);
    }
    return corners;
}

// A grown outline's corner is where the parallels of two neighbouring edges cross; two whose
// directions' cross product (unnormalised) is at most 0.1 count as parallel and give none, so
// the chords of a finely flattened arc leave their corners out while coarse chords keep theirs.
TEST(OutlineClipping, OffsetOutlineLeavesOutTheCornersOfEdgesTooNearParallelToCross)
{
    struct Case {
        int chords;
        std::size_t corners;  // of the grown or shrunk outline
    };
    // 30 chords of a quarter circle of radius 20 turn by 3 degrees over about 1.05 each (a cross
    // product near 0.06), 3 chords by 30 degrees over about 10.4 (near 54).
    const Case cases[] = {{30, 5}, {3, 7}};
    for (const Case& c : cases) {
        std::vector<std::pair<double, double>> polygon{{-50, -50}, {50, -50}};
        for (int i = 0; i < c.chords; ++i) {
            const double a = std::numbers::pi / 2 * i / c.chords;
            polygon.emplace_back(30 + 20 * std::cos(a), 30 + 20 * std::sin(a));
        }
        polygon.emplace_back(30, 50);
        polygon.emplace_back(-50, 50);
        const dt::List outline = dt::Polygon(polygon);
        for (const double offset : {5.0, -5.0}) {
            SCOPED_TRACE(testing::Message() << c.chords << " chords, offset " << offset);
            auto expected = ParallelCorners(polygon, offset);
            for (std::size_t i = expected.size(); i-- > 0;) {
                const auto [x1, y1] = polygon[i];
                const auto [x2, y2] = polygon[(i + 1) % polygon.size()];
                const auto [x3, y3] = polygon[(i + 2) % polygon.size()];
                const double cross = (x2 - x1) * (y3 - y2) - (y2 - y1) * (x3 - x2);
                if (std::fabs(cross) <= 0.1)
                    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(i));
            }
            if (expected.size() != c.corners) {
                ADD_FAILURE() << "the case's corners: " << expected.size();
                continue;
            }
            KXGroup* ring = nullptr;
            int one = -1;
            ASSERT_EQ(KXOffsetOutline(offset, outline.group(), &ring, &one), 0);
            const auto found = RingCorners(ring);
            KXFreeGroupAll(&ring);
            ASSERT_EQ(found.size(), expected.size());
            for (const auto& [x, y] : expected) {
                double nearest = 1e300;
                for (const auto& [fx, fy] : found)
                    nearest = std::min(nearest, std::hypot(fx - x, fy - y));
                EXPECT_LE(nearest, 1e-9) << x << ", " << y;
            }
        }
    }
}

TEST(OutlineClipping, OffsetOutlineMovesEveryEdgeToItsSideWhereItsDirectionSnapsAndFarOut)
{
    // A counter-clockwise quadrilateral whose short edge (0.1 across, 0.15 up) reads as vertical
    // by the angle rule, 34 degrees off its run; the same a thousand times larger far out, below
    // and past 1e12; at both project factors (the side points stand one unit of the factor off
    // the edges).
    struct Case {
        double scale, shift, tolerance;
    };
    const Case cases[] = {{1, 0, 1e-9}, {1000, 1e11, 1e-3}, {1000, -3e12, 0.05}};
    for (const int project : {1, 2}) {
        KXSetProject(project);
        for (const Case& c : cases) {
            std::vector<std::pair<double, double>> corners;
            for (const auto& [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.1, 0.15}, {0.0, 50.0}})
                corners.emplace_back(c.shift + c.scale * x, c.shift + c.scale * y);
            const dt::List outline = dt::Polygon(corners);
            for (const double offset : {2.0, -2.0}) {
                SCOPED_TRACE(testing::Message() << "project " << project << " shift " << c.shift
                                                << " offset " << offset);
                KXGroup* ring = nullptr;
                int one = -1;
                ASSERT_EQ(KXOffsetOutline(offset, outline.group(), &ring, &one), 0);
                const auto found = RingCorners(ring);
                KXFreeGroupAll(&ring);
                const auto expected = ParallelCorners(corners, offset);
                ASSERT_EQ(found.size(), expected.size());
                for (const auto& [x, y] : expected) {
                    double nearest = 1e300;
                    for (const auto& [fx, fy] : found)
                        nearest = std::min(nearest, std::hypot(fx - x, fy - y));
                    EXPECT_LE(nearest, c.tolerance) << x << ", " << y;
                }
            }
        }
    }
    KXSetProject(1);
}

}  // namespace

// A band a tenth of a unit wide has other edges nearer than a unit to each long edge: clipped
// with a gap, it still grows by the gap on both sides of every crossing. A straight band and a
// band bent into an arch over the line, each in both directions round.
TEST(OutlineClipping, AThinBandGrowsByTheGapOnBothSides)
{
    using Ranges = std::vector<std::pair<double, double>>;
    const auto outsidePieces = [](const std::vector<std::pair<double, double>>& corners,
                                  double gap) {
        const dt::List outline = dt::Polygon(corners);
        const dt::List target = ClipTarget({dt::LineItem(-200, 0, 200, 0)});
        KXGroup* out = nullptr;
        int count = 0;
        EXPECT_EQ(KXCLPC(gap, 1, 0, 0, outline.group(), target.group(), &out, &count), 0);
        Ranges found;
        for (const KXGroup* node = out != nullptr ? out->head : nullptr; node != nullptr;
             node = node->next)
            found.emplace_back(node->item->value[0], node->item->value[3]);
        KXFreeGroupAll(&out);
        return found;
    };
    const auto reversed = [](std::vector<std::pair<double, double>> corners) {
        std::reverse(corners.begin(), corners.end());
        return corners;
    };
    // The ends are cut aslant: an end a tenth across and no more gives no direction.
    const std::vector<std::pair<double, double>> straight{
        {0, -20}, {0.1, -21}, {0.1, 20}, {0, 21}};
    // The band along x = -80, y = 100 and x = 80, its feet below the line.
    const std::vector<std::pair<double, double>> arch{
        {-80.1, -20}, {-80, -21}, {-80, 100}, {80, 100}, {80, -21}, {80.1, -20}, {80.1, 100.1},
        {-80.1, 100.1}};
    for (const double gap : {0.0, 10.0, 50.0}) {
        SCOPED_TRACE(gap);
        const Ranges acrossStraight{{-200, -gap}, {0.1 + gap, 200}};
        const Ranges acrossArch{{-200, -80.1 - gap}, {-80 + gap, 80 - gap}, {80.1 + gap, 200}};
        const std::pair<std::vector<std::pair<double, double>>, const Ranges*> cases[] = {
            {straight, &acrossStraight},
            {reversed(straight), &acrossStraight},
            {arch, &acrossArch},
            {reversed(arch), &acrossArch}};
        for (const auto& [corners, expected] : cases) {
            const Ranges found = outsidePieces(corners, gap);
            ASSERT_EQ(found.size(), expected->size());
            for (std::size_t i = 0; i < found.size(); ++i) {
                EXPECT_NEAR(found[i].first, (*expected)[i].first, 1e-9) << i;
                EXPECT_NEAR(found[i].second, (*expected)[i].second, 1e-9) << i;
            }
        }
    }
}

namespace {

// Whether the corner between the polygon's edges i and i + 1 is one the grown or shrunk outline
// keeps, by the library's own parallels: some pair of the two edges' parallels at |offset| (one
// on either side of each) crosses, and so do the two on the offset's side.
bool KeptCorner(const std::vector<std::pair<double, double>>& polygon, std::size_t i,
                double offset)
{
    const auto parallels = [&](std::size_t edge) {
        const auto [x1, y1] = polygon[edge % polygon.size()];
        const auto [x2, y2] = polygon[(edge + 1) % polygon.size()];
        kxcomn::esg::Line line{{x1, y1}, {x2, y2}};
        // Side points a unit to the left and right of the middle (the polygon runs
        // counter-clockwise, so outwards is to the right).
        const double length = std::hypot(x2 - x1, y2 - y1);
        const double nx = -(y2 - y1) / length, ny = (x2 - x1) / length;
        kxcomn::esg::Point left{(x1 + x2) / 2 + nx, (y1 + y2) / 2 + ny};
        kxcomn::esg::Point right{(x1 + x2) / 2 - nx, (y1 + y2) / 2 - ny};
        std::array<kxcomn::esg::Line, 2> sides{};  // outwards, inwards
        EXPECT_EQ(Esg_parallel_line(&line, &right, std::fabs(offset), &sides[0]), 0);
        EXPECT_EQ(Esg_parallel_line(&line, &left, std::fabs(offset), &sides[1]), 0);
        return sides;
    };
    auto first = parallels(i);
    auto second = parallels(i + 1);
    bool any = false;
    for (auto& a : first)
        for (auto& b : second) {
            kxcomn::esg::Point corner{};
            any = any || Esg_inter_l2l(&a, &b, &corner) == 1;
        }
    const std::size_t side = offset > 0 ? 0 : 1;
    kxcomn::esg::Point corner{};
    return any && Esg_inter_l2l(&first[side], &second[side], &corner) == 1;
}

}  // namespace

TEST(OutlineClipping, OffsetOutlineKeepsTheCornersItsParallelsGiveWhereEdgesTurnByTheLeastAmount)
{
    // Regular polygons whose neighbouring edges' cross product is 0.1 (the least turn that
    // keeps a corner) within a millionth or less, and well off it: the corners kept are those
    // the library's parallels give, whether the edges decide them or the parallels must.
    std::mt19937 random(31);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (const int sides : {37, 100, 251}) {
        const double turn = 2 * std::numbers::pi / sides;
        const double edge = std::sqrt(0.1 / std::sin(turn));
        const double threshold = edge / (2 * std::sin(turn / 2));
        for (const double change : {-1e-3, -1e-6, -1e-9, -1e-12, 0.0, 1e-12, 1e-9, 1e-6, 1e-3}) {
            const double radius = threshold * (1 + change);
            const double cx = (unit(random) - 0.5) * 2e4;
            const double cy = (unit(random) - 0.5) * 2e4;
            const double start = unit(random) * 2 * std::numbers::pi;
            std::vector<std::pair<double, double>> polygon;
            for (int i = 0; i < sides; ++i)
                polygon.emplace_back(cx + radius * std::cos(start + turn * i),
                                     cy + radius * std::sin(start + turn * i));
            const dt::List outline = dt::Polygon(polygon);
            for (const double offset : {0.02, -0.02, 1.0, -1.0}) {
                SCOPED_TRACE(testing::Message() << sides << " sides, radius " << radius
                                                << ", offset " << offset);
                std::size_t expected = 0;
                for (std::size_t i = 0; i < polygon.size(); ++i)
                    expected += KeptCorner(polygon, i, offset) ? 1 : 0;
                KXGroup* ring = nullptr;
                int one = -1;
                const int made = KXOffsetOutline(offset, outline.group(), &ring, &one);
                const auto found = RingCorners(ring);
                KXFreeGroupAll(&ring);
                if (expected < 3) {
                    EXPECT_EQ(made, -1);
                } else {
                    ASSERT_EQ(made, 0);
                    EXPECT_EQ(found.size(), expected);
                }
            }
        }
    }
}
