// The end-view builders: the direction codes and their band bounds, the hull outline of two end
// rectangles by the four comparisons, and a duct end's opening and flange.
#include "ductform/gen/arm_end_views.h"

#include "ductform/kernel/construction_items.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"
#include "ductform/tests/test_outlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace dt = ductform::test;
using EndPieces = std::vector<std::array<double, 4>>;

double Degrees(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

TEST(ArmEndViews, DirectionCodesBySectorAndBand)
{
    struct Case {
        const char* what;
        double angleRad;
        int code;
    };
    const Case cases[] = {
        {"0", 0.0, 5},
        {"5 degrees", Degrees(5), 5},
        {"2 pi", 2.0 * std::numbers::pi, 5},
        {"355 degrees", Degrees(355), 5},
        {"45 degrees", Degrees(45), 1},
        {"85 degrees", Degrees(85), 6},
        {"95 degrees", Degrees(95), 6},
        {"120 degrees", Degrees(120), 2},
        {"175 degrees", Degrees(175), 7},
        {"200 degrees", Degrees(200), 3},
        {"265 degrees", Degrees(265), 8},
        {"275 degrees", Degrees(275), 8},
        {"300 degrees", Degrees(300), 4},
        {"-0.1", -0.1, 0},
        {"7 radians", 7.0, 0},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KXDirectionCode(c.angleRad), c.code) << c.what;
}

// The corners of a rectangle centred at (cx, cy): index 1 top-left, 2 bottom-left, 3
// bottom-right, 4 top-right.
struct EndCorners {
    std::array<KXEntity*, 5> at{};
    EndCorners(double cx, double cy, double w, double h)
    {
        const double xs[5] = {0, cx - w / 2, cx - w / 2, cx + w / 2, cx + w / 2};
        const double ys[5] = {0, cy + h / 2, cy - h / 2, cy - h / 2, cy + h / 2};
        for (int k = 1; k <= 4; ++k)
            at[k] = KXMakePoint(KXMakeLength(xs[k]), KXMakeLength(ys[k]), nullptr);
    }
    EndCorners(const EndCorners&) = delete;
    EndCorners& operator=(const EndCorners&) = delete;
    ~EndCorners()
    {
        for (KXEntity*& corner : at)
            KXFreeEntity(&corner);
    }
    std::array<double, 2> Xy(int k) const { return {at[k]->value[0], at[k]->value[1]}; }
};

TEST(ArmEndViews, HullOutlineFollowsTheFourComparisons)
{
    struct Case {
        const char* what;
        double qx, qy, qw, qh;      // the second end; the first is 100 x 60 at the origin
        std::vector<int> vertices;  // 1-4 the first end's corners, 5-8 the second's
    };
    const Case cases[] = {
        {"identical rectangles", 0, 0, 100, 60, {1, 4, 3, 7, 6, 5, 1}},
        {"the second inside the first", 0, 0, 50, 30, {1, 2, 3, 4, 1}},
        {"the first inside the second", 0, 0, 200, 120, {5, 6, 7, 8, 5}},
        {"the second higher and to the right", 40, 30, 100, 60, {5, 8, 7, 3, 2, 1, 5}},
        {"the second lower and to the left", -40, -30, 100, 60, {1, 4, 3, 7, 6, 5, 1}},
    };
    for (const Case& c : cases) {
        const EndCorners p(0, 0, 100, 60);
        const EndCorners q(c.qx, c.qy, c.qw, c.qh);
        KXGroup* hull = reinterpret_cast<KXGroup*>(&hull);
        EXPECT_EQ(KXMakeHullOutline(p.at.data(), q.at.data(), &hull), 0);
        EndPieces expected;
        for (std::size_t i = 0; i + 1 < c.vertices.size(); ++i) {
            const int a = c.vertices[i];
            const int b = c.vertices[i + 1];
            const auto from = a <= 4 ? p.Xy(a) : q.Xy(a - 4);
            const auto to = b <= 4 ? p.Xy(b) : q.Xy(b - 4);
            expected.push_back({from[0], from[1], to[0], to[1]});
        }
        EXPECT_EQ(dt::LinePieces(hull, L"NCLP", 0), expected) << c.what;
        KXFreeGroupAll(&hull);
    }
}

// Pieces equal within rounding: the sides come from parallels of the axes.
void ExpectEndPieces(const EndPieces& actual, const EndPieces& expected, const char* what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(actual[i][k], expected[i][k], 1e-9) << what << " piece " << i;
    }
}

EndPieces EndRectangle(double hw, double hh)
{
    return {{-hw, hh, hw, hh}, {hw, hh, hw, -hh}, {hw, -hh, -hw, -hh}, {-hw, -hh, -hw, hh}};
}

TEST(ArmEndViews, EndLinesAreTheOpeningTheFlangeAndItsClippingCopy)
{
    struct Case {
        double w, h, fl;
    };
    for (const Case c : {Case{400, 300, 0}, Case{400, 300, 25}}) {
        KXSetDrawStyle(L"D", L"N");
        KXGroup* lines = nullptr;
        KXGroup* clip = nullptr;
        EXPECT_EQ(KXMakeEndLines(c.w, c.h, c.fl, &lines, &clip), 0);
        const EndPieces opening = EndRectangle(c.w / 2, c.h / 2);
        const EndPieces flange = EndRectangle(c.w / 2 + c.fl, c.h / 2 + c.fl);
        ExpectEndPieces(dt::LinePieces(lines, L"2a", 0), opening, "2a");
        ExpectEndPieces(dt::LinePieces(lines, L"2b", 0), flange, "2b");
        ExpectEndPieces(dt::LinePieces(clip, L"Nc", 0), flange, "Nc");
        for (const dt::NodeView& n : dt::Nodes(lines))
            EXPECT_EQ(n.widthClass, ductform::WidthClassCode(L"W"));
        for (const dt::NodeView& n : dt::Nodes(clip))
            EXPECT_EQ(n.widthClass, ductform::WidthClassCode(L"M"));
        EXPECT_EQ(ductform::State().lineType, ductform::LineTypeCode(L"R", true));
        EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"M"));
        KXFreeGroupAll(&lines);
        KXFreeGroupAll(&clip);
    }
}

// What an arm builder hands out, freed at the end.
struct ArmViews {
    KXGroup* first = reinterpret_cast<KXGroup*>(&first);  // a value the builder must replace
    KXGroup* silhouette = nullptr;
    ArmViews(bool lap, double h1, double h2, double sy, double w2, double w1, double sx, double fl)
    {
        KXSetDrawStyle(L"R", L"M");
        const int result =
            lap ? KXMakeArmFlangeLap(h1, h2, sy, 0, w2, w1, sx, fl, &first, &silhouette)
                : KXMakeArmFlange(h1, h2, sy, 0, w2, w1, sx, fl, &first, &silhouette);
        EXPECT_EQ(result, 0);
    }
    ArmViews(const ArmViews&) = delete;
    ArmViews& operator=(const ArmViews&) = delete;
    ~ArmViews()
    {
        KXFreeGroupAll(&first);
        KXFreeGroupAll(&silhouette);
    }
};

EndPieces Loop(const std::vector<std::array<double, 2>>& corners)
{
    EndPieces pieces;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i)
        pieces.push_back({corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1]});
    return pieces;
}

// The silhouette's pieces lie on the rectangle's boundary and add up to its perimeter.
void ExpectSilhouetteIsRectangle(const KXGroup* silhouette, double hw, double hh)
{
    double length = 0;
    for (const dt::NodeView& n : dt::Nodes(silhouette)) {
        ASSERT_EQ(n.kind, ductform::kKindLine);
        for (int end : {0, 3}) {
            const double x = n.v[end];
            const double y = n.v[end + 1];
            const bool onSide = std::fabs(std::fabs(x) - hw) < 1e-6 && std::fabs(y) <= hh + 1e-6;
            const bool onTop = std::fabs(std::fabs(y) - hh) < 1e-6 && std::fabs(x) <= hw + 1e-6;
            EXPECT_TRUE(onSide || onTop) << x << ", " << y;
        }
        length += std::hypot(n.v[3] - n.v[0], n.v[4] - n.v[1]);
    }
    EXPECT_NEAR(length, 4 * (hw + hh), 1e-6);
}

TEST(ArmEndViews, ConcentricEndsGiveEdgesAndTheOuterRectangle)
{
    // The first end 400 x 300 with a flange of 25; the second 200 x 100 (reduction) or 600 x 500
    // (enlargement past the flange), both centred.
    const EndPieces flange =
        Loop({{-225, 175}, {-225, -175}, {225, -175}, {225, 175}, {-225, 175}});
    const EndPieces edgesIn = {
        {-200, 150, -100, 50}, {-200, -150, -100, -50}, {200, -150, 100, -50}, {200, 150, 100, 50}};
    {
        ArmViews near(false, 300, 100, 0, 200, 400, 0, 25);
        ASSERT_NE(near.first, nullptr);
        ExpectEndPieces(dt::LinePieces(near.first, L"NT1[Vmi]", 0), edgesIn, "reduction edges");
        for (const dt::NodeView& n : dt::Nodes(near.first)) {
            if (n.name.rfind(L"NT1[Vmi]", 0) == 0) {
                EXPECT_EQ(n.lineType, ductform::LineTypeCode(L"D", true));
            }
        }
        ExpectEndPieces(dt::LinePieces(near.silhouette, L"*NF2", 0), flange, "reduction outline");
        ArmViews far(true, 300, 100, 0, 200, 400, 0, 25);
        ASSERT_NE(far.first, nullptr);
        ExpectEndPieces(dt::LinePieces(far.first, L"NT1[Vmi]", 0), edgesIn, "lap edges");
        for (const dt::NodeView& n : dt::Nodes(far.first)) {
            if (n.name.rfind(L"NT1[Vmi]", 0) == 0) {
                EXPECT_EQ(n.widthClass, ductform::WidthClassCode(L"W"));
            }
        }
    }
    {
        ArmViews near(false, 300, 500, 0, 600, 400, 0, 25);
        ExpectEndPieces(dt::LinePieces(near.silhouette, L"*NF2", 0),
                        Loop({{-300, 250}, {-300, -250}, {300, -250}, {300, 250}, {-300, 250}}),
                        "enlargement outline");
        ArmViews far(true, 300, 500, 0, 600, 400, 0, 25);
        int dashed = 0;
        for (const dt::NodeView& n : dt::Nodes(far.first)) {
            if (n.name.rfind(L"NT1[Vmi]", 0) == 0 &&
                n.lineType == ductform::LineTypeCode(L"D", true))
                ++dashed;
        }
        EXPECT_EQ(dashed, 4);
    }
    EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"M"));
}

TEST(ArmEndViews, EndsAlongAnAxisGiveTheUnionOutline)
{
    struct Case {
        const char* what;
        double sx;
    };
    for (const Case c : {Case{"no shift", 0}, Case{"shifted along x", 30}}) {
        ArmViews near(false, 300, 300, 0, 400, 400, c.sx, 25);
        ASSERT_NE(near.first, nullptr) << c.what;
        // Fixed codes 6, 5, 8, 7: only corners 3 and 4 have edges.
        EXPECT_EQ(dt::LinePieces(near.first, L"Nm1", 0).size(), 4u) << c.what;
        // After the opening and the flange (four pieces each) come the clipped edges, which
        // run inside the flange rectangle: dashed whole.
        const auto nodes = dt::Nodes(near.first);
        ASSERT_GE(nodes.size(), 8u) << c.what;
        for (std::size_t i = 8; i < nodes.size(); ++i) {
            EXPECT_GT(nodes[i].v[0], 0) << c.what;
            EXPECT_EQ(nodes[i].lineType, 1) << c.what;
        }
        if (c.sx != 0) {
            EXPECT_EQ(nodes.size(), 10u) << c.what;
        }
        if (c.sx == 0)
            ExpectSilhouetteIsRectangle(near.silhouette, 225, 175);
        else
            EXPECT_NE(near.silhouette, nullptr) << c.what;
    }
}

TEST(ArmEndViews, DiagonalShiftWalksSixSegments)
{
    // The second end, equal in size, up and to the right: codes 2, 1, 4, 3.
    ArmViews near(false, 300, 300, -50, 400, 400, -50, 25);
    const std::array<double, 2> g1{-225, 175}, g2{-225, -175}, g3{225, -175};
    const std::array<double, 2> q1{-150, 200}, q3{250, -100}, q4{250, 200};
    ExpectEndPieces(dt::LinePieces(near.silhouette, L"NT2[Vmmi]", 0),
                    Loop({g1, g2, g3, q3, q4, q1, g1}), "walk");
}

// The silhouette's pieces as undirected segments, sorted, each rounded to 1e-6.
std::vector<std::array<long long, 4>> Segments(const EndPieces& pieces)
{
    std::vector<std::array<long long, 4>> out;
    for (const auto& p : pieces) {
        std::array<long long, 4> s{};
        for (int k = 0; k < 4; ++k)
            s[k] = std::llround(p[k] * 1e6);
        if (std::make_pair(s[2], s[3]) < std::make_pair(s[0], s[1]))
            s = {s[2], s[3], s[0], s[1]};
        out.push_back(s);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(ArmEndViews, SilhouetteHoldsTheFlangeAndTheBody)
{
    struct Case {
        const char* what;
        std::array<double, 7> sizes;  // h1, h2, sy, w2, w1, sx, fl as the builders take them
        // The hull of the flange rectangle and the second end, corner by corner (empty: not
        // compared piece by piece), and the area the silhouette encloses.
        std::vector<std::array<double, 2>> hull;
        double area;
    };
    const Case cases[] = {
        // The reducer's section: its second end (600 x 300) in front of the first (400 x 300),
        // which sits 100 to the left and 40 lower; the left sides line up.
        {"left sides in line, one end lower",
         {300, 300, 40, 400, 600, 100, 0},
         {{-300, 150},
          {300, 150},
          {300, -150},
          {100, -190},
          {-300, -190},
          {-300, 110},
          {-300, 150}},
         200000},
        // The tops line up; the second end is narrower, lower and to the right.
        {"tops in line, the second end to the right",
         {800, 400, -200, 300, 400, -200, 0},
         {{-200, 400}, {200, 400}, {350, 400}, {350, 0}, {200, -400}, {-200, -400}, {-200, 400}},
         410000},
        // The second end reaches past the opening but stays inside the flange at the top and
        // the sides, and runs far below it.
        {"second end between the opening and the flange",
         {400, 900, 300, 310, 300, 0, 40},
         {{-190, 240},
          {190, 240},
          {190, -240},
          {155, -750},
          {-155, -750},
          {-190, -240},
          {-190, 240}},
         358350},
        // Both sizes differ and the second end is offset diagonally, with a flange.
        {"diagonal offset, different sizes",
         {300, 500, 120, 200, 400, -150, 25},
         {{-225, 175}, {225, 175}, {250, 130}, {250, -370}, {50, -370}, {-225, -175}, {-225, 175}},
         231500},
        // Equal ends shifted 30 to the right past a flange of 25: the pieces of the union of the
        // flange rectangle and the second end do not chain into one loop, so the hull is
        // traced, with its two small corners beyond the union.
        {"shift along x past the flange",
         {300, 300, 0, 400, 400, -30, 25},
         {{-225, 175}, {225, 175}, {230, 150}, {230, -150}, {225, -175}, {-225, -175}, {-225, 175}},
         450 * 350 + 5 * 300 + 2 * (5 * 25 / 2.0)},
    };
    for (const Case& c : cases) {
        for (bool lap : {false, true}) {
            const auto& a = c.sizes;
            ArmViews views(lap, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
            ASSERT_NE(views.silhouette, nullptr) << c.what;
            ASSERT_NE(views.first, nullptr) << c.what;
            EndPieces actual;
            for (const dt::NodeView& n : dt::Nodes(views.silhouette)) {
                ASSERT_EQ(n.kind, ductform::kKindLine) << c.what;
                actual.push_back({n.v[0], n.v[1], n.v[3], n.v[4]});
            }
            if (!c.hull.empty()) {
                EXPECT_EQ(Segments(actual), Segments(Loop(c.hull))) << c.what << " lap " << lap;
            }
            // Every corner edge and every piece of the first end lies within the silhouette.
            dt::List list;
            for (const KXGroup* n = views.first->head; n != nullptr; n = n->next)
                list.Add(*n->item)->meaning = ductform::kMeanOutline;
            for (const KXGroup* n = views.silhouette->head; n != nullptr; n = n->next)
                list.Add(*n->item)->meaning = ductform::kMeanHiding;
            double area = 0;
            EXPECT_EQ(dt::CheckGeneratedList(list.group(), {.connectionsOnHiding = false}, &area),
                      "")
                << c.what << " lap " << lap;
            EXPECT_NEAR(area, c.area, 1e-6) << c.what << " lap " << lap;
        }
    }
}

TEST(ArmEndViews, ThreeCornersRunningInwardsAlongASideHandOutNoEdges)
{
    // Corners 1 and 2 run along the y axis (fixed codes 6 and 5), corner 3 nearly along x
    // (code 6), corner 4 diagonally (code 4).
    for (bool lap : {false, true}) {
        ArmViews views(lap, 300, 351, -24.5, 300, 400, 50, 25);
        EXPECT_EQ(views.first, nullptr) << lap;
        EXPECT_NE(views.silhouette, nullptr) << lap;
    }
}

}  // namespace
