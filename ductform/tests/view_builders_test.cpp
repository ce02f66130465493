// The side views of the tee and cross pieces (flange stub, taper, port with a sweeping run behind
// or in front), the single-fitting end views (flanged end, round-to-rectangular end, the offset
// tee's end views) and the segment side test: what every builder hands out and leaves behind,
// the edge cases of each, properties over a grid of sizes, and the arguments their callers pass.
#include "ductform/gen/arms/view_builders.h"
#include "ductform/tests/reference_geometry.h"

#include "ductform/gen/arm_end_views.h"
#include "ductform/gen/arms/arm_sections.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/arm_pieces.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace {
namespace viewtest {

namespace dt = ductform::test;
namespace rg = ductform::test::reference;
using Ring = rg::Ring;  // clockwise, closed
using Polygon = rg::Polygon;

using dt::ExpectPath;
using dt::Group;
using dt::GroupOf;
using dt::GroupOrder;
using dt::Piece;
using dt::Pieces;

// Whether the two lists hold the same pieces in the same order: names, kinds, styles and
// coordinates (within 1e-9).
bool SameLists(const KXGroup* a, const KXGroup* b)
{
    const std::vector<Piece> pa = Pieces(a);
    const std::vector<Piece> pb = Pieces(b);
    if (pa.size() != pb.size())
        return false;
    for (std::size_t i = 0; i < pa.size(); ++i) {
        const Piece& p = pa[i];
        const Piece& q = pb[i];
        const double values[][2] = {{p.x1, q.x1}, {p.y1, q.y1}, {p.x2, q.x2}, {p.y2, q.y2},
                                    {p.cx, q.cx}, {p.cy, q.cy}, {p.r, q.r},   {p.sweep, q.sweep}};
        if (p.name != q.name || p.kind != q.kind || p.lineType != q.lineType ||
            p.width != q.width)
            return false;
        for (const auto& v : values) {
            if (std::fabs(v[0] - v[1]) > 1e-9)
                return false;
        }
    }
    return !pa.empty();
}

using V = std::vector<std::array<double, 2>>;

// The two lists of one builder call, freed at the end of the test.
struct Lists {
    KXGroup* first = reinterpret_cast<KXGroup*>(&first);  // the builder must replace both
    KXGroup* second = reinterpret_cast<KXGroup*>(&second);
    Lists() = default;
    Lists(const Lists&) = delete;
    Lists& operator=(const Lists&) = delete;
    ~Lists()
    {
        if (first != reinterpret_cast<KXGroup*>(&first))
            KXFreeGroupAll(&first);
        if (second != reinterpret_cast<KXGroup*>(&second))
            KXFreeGroupAll(&second);
    }
    bool Stored() const
    {
        return first != reinterpret_cast<const KXGroup*>(&first) &&
               second != reinterpret_cast<const KXGroup*>(&second);
    }
};

using Call = std::function<int(KXGroup**, KXGroup**)>;

std::int64_t Line(const wchar_t* code)
{
    return ductform::LineTypeCode(code, true);
}

int Width(const wchar_t* code)
{
    return ductform::WidthClassCode(code);
}

// ---------------------------------------------------------------------------------------------
// Every builder: its result, both lists stored, the style it leaves.

TEST(ViewBuilders, EachReturnsZeroStoresBothListsAndLeavesItsStyle)
{
    struct Row {
        const char* what;
        Call call;
        const wchar_t* lineType;  // left current; null: the caller's ("D"/"N" here)
        const wchar_t* width;
    };
    const Row rows[] = {
        {"KXMakeFlangeStub", [](auto o1, auto o2) { return KXMakeFlangeStub(200, 30, o1, o2); },
         L"R", L"M"},
        {"KXMakeTaperSide",
         [](auto o1, auto o2) { return KXMakeTaperSide(200, 300, 20, 400, 100, 30, 0, o1, o2); },
         L"R", L"IN"},
        {"KXMakeOutletSection",
         [](auto o1, auto o2) {
             return KXMakeOutletSection(400, 200, 0, 30, 300, 200, 30, o1, o2);
         },
         L"R", L"M"},
        {"KXMakeOutletSectionClipped",
         [](auto o1, auto o2) {
             return KXMakeOutletSectionClipped(400, 200, 0, 30, 300, 200, 30, o1, o2);
         },
         L"R", L"M"},
        {"KXMakeFlangedEnd", [](auto o1, auto o2) { return KXMakeFlangedEnd(300, 200, o1, o2); },
         L"R", L"M"},
        {"KXMakeTransitionEnd",
         [](auto o1, auto o2) { return KXMakeTransitionEnd(200, 0, 300, 250, 0, o1, o2); }, L"R",
         L"M"},
        {"KXMakeTransitionEnd2",
         [](auto o1, auto o2) { return KXMakeTransitionEnd2(200, 0, 300, 250, 0, o1, o2); }, L"R",
         L"M"},
        {"KXMakeOffsetEnd",
         [](auto o1, auto o2) { return KXMakeOffsetEnd(200, 100, 0, 0, 150, 300, 0, o1, o2); },
         L"R", L"M"},
        {"KXMakeOffsetEndClipped",
         [](auto o1, auto o2) {
             return KXMakeOffsetEndClipped(200, 100, 0, 0, 150, 300, 0, o1, o2);
         },
         L"R", L"M"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        KXSetDrawStyle(L"D", L"N");
        Lists lists;
        EXPECT_EQ(row.call(&lists.first, &lists.second), 0);
        ASSERT_TRUE(lists.Stored());
        EXPECT_NE(lists.first, nullptr);
        EXPECT_NE(lists.second, nullptr);
        EXPECT_EQ(ductform::State().lineType, Line(row.lineType));
        EXPECT_EQ(ductform::State().widthClass, Width(row.width));
        // No meaning code is stamped: the callers stamp theirs.
        for (const Piece& p : Pieces(lists.first))
            EXPECT_NE(p.kind, 0);
        for (const dt::NodeView& n : dt::Nodes(lists.second))
            EXPECT_EQ(n.meaning, 0);
    }
    // The side test answers 1 and stores its side; it draws nothing and leaves the style alone.
    KXSetDrawStyle(L"D", L"N");
    const double records[5] = {0, 0, 0, 1000, 0};
    KXEntity* point = KXMakePoint(KXMakeLength(500), KXMakeLength(100), nullptr);
    int side = 7;
    EXPECT_EQ(KXSideOfLine(records, 1, 0, point, &side, 0.05), 1);
    EXPECT_EQ(side, 1);
    EXPECT_EQ(ductform::State().lineType, Line(L"D"));
    KXFreeEntity(&point);
}

// ---------------------------------------------------------------------------------------------
// The side views' edge cases.

TEST(ViewBuilders, SideViewEdgeCases)
{
    struct Row {
        const char* what;
        Call call;
        std::vector<std::wstring> groups;       // of the first list, in order
        std::vector<std::pair<std::wstring, V>> paths;  // first list: group and its vertices
        V silhouette;                           // "*NF2" vertices; empty: not checked
    };
    // Port f = 200 wide, b = 200 high, flange 30 both ways: xL = -100, xR = 100, xFL = -130,
    // xFR = 130, yT = 100, yFT = 130; the run from xE = -400 (e = 300).
    const std::vector<std::wstring> taper{L"Nmw1", L"Nmw2", L"Nmw4", L"Nmw5"};
    const std::vector<std::wstring> behind{L"Nm1", L"Nm2", L"Nm3", L"Nm4", L"Nm5"};
    const std::vector<std::wstring> inFront{L"Nm12", L"Nm2", L"Nm3", L"Nm4", L"Nm5"};
    // The run's edges at the port's edges y = +-100 up to the flange's left edge, round the
    // flange and back up the run's end line to the run's top at y = top.
    const auto portOutline = [](double top) {
        return V{{-400, 100},  {-130, 100},  {-130, 130},  {130, 130}, {130, -130},
                 {-130, -130}, {-130, -100}, {-400, -100}, {-400, top}};
    };
    // The run's edges 1 outside the port's: straight to the port's right face at U1.
    const std::vector<std::pair<std::wstring, V>> edgesWithin1{
        {L"Nm2", {{-400, 101}, {100, 101}}}, {L"Nm3", {{-400, -101}, {100, -101}}}};
    const Row rows[] = {
        {"stub with p = 0: flange line w long, zero-length walls, connection on the flange line",
         [](auto o1, auto o2) { return KXMakeFlangeStub(200, 0, o1, o2); },
         {L"Nm1", L"Nm2", L"N101"},
         {{L"Nm1", {{0, 100}, {0, -100}}}, {L"N101", {{0, 100}, {0, -100}}}},
         {{0, 100}, {0, 100}, {0, -100}, {0, -100}, {0, 100}}},
        {"taper with equal edges: a plain rectangle",
         [](auto o1, auto o2) { return KXMakeTaperSide(200, 200, 0, 400, 100, 30, 0, o1, o2); },
         taper,
         {{L"Nmw1", {{-400, 100}, {0, 100}}},
          {L"Nmw2", {{-400, -100}, {0, -100}}},
          {L"Nmw4", {{0, 130}, {0, -130}}},
          {L"Nmw5", {{-30, 100}, {-30, -100}}}},
         {{-400, 100}, {0, 100}, {0, -100}, {-400, -100}, {-400, 100}}},
        {"taper with sloped edges",
         [](auto o1, auto o2) { return KXMakeTaperSide(100, 300, 20, 400, 100, 30, 0, o1, o2); },
         taper,
         {{L"Nmw1", {{-400, 30}, {-100, 150}, {0, 150}}},
          {L"Nmw2", {{-400, -70}, {-100, -150}, {0, -150}}}},
         {{-400, 30}, {-100, 150}, {0, 150}, {0, -150}, {-100, -150}, {-400, -70}, {-400, 30}}},
        {"run as high as the port: edges end at the flange's left edge",
         [](auto o1, auto o2) {
             return KXMakeOutletSection(200, 200, 0, 30, 300, 200, 30, o1, o2);
         },
         behind,
         {{L"Nm2", {{-400, 100}, {-130, 100}}},
          {L"Nm3", {{-400, -100}, {-130, -100}}},
          {L"Nm4", {{-400, 100}, {-130, 100}}},
          {L"Nm5", {{-400, -100}, {-130, -100}}}},
         portOutline(100)},
        {"run within 1 of the port's edge: no sweep circle, the edges end at U1",
         [](auto o1, auto o2) {
             return KXMakeOutletSection(202, 200, 0, 0, 300, 200, 0, o1, o2);
         },
         behind,
         edgesWithin1,
         {{-400, 101}, {100, 101}}},
        {"the same in front of the port",
         [](auto o1, auto o2) {
             return KXMakeOutletSectionClipped(202, 200, 0, 0, 300, 200, 0, o1, o2);
         },
         inFront,
         edgesWithin1,
         {{-400, 101}, {100, 101}}},
        {"run top exactly at the flange's top: outline starts on the port's top line",
         [](auto o1, auto o2) {
             return KXMakeOutletSection(260, 200, 0, 30, 300, 200, 30, o1, o2);
         },
         behind,
         {{L"Nm2", {{-400, 130}, {-130, 130}}}},
         portOutline(130)},
        {"no flange in front of the port: the tangents run down the port's right face",
         [](auto o1, auto o2) {
             return KXMakeOutletSectionClipped(400, 200, 0, 0, 300, 200, 0, o1, o2);
         },
         inFront,
         {},
         {{-400, 200},
          {1, 200},
          {100, 101},
          {100, 100},
          {100, -100},
          {100, -101},
          {1, -200},
          {-400, -200},
          {-400, 200}}},
        {"run much higher than the port: the sweep capped at e + f, then down to the flange",
         [](auto o1, auto o2) {
             return KXMakeOutletSection(2000, 200, 0, 30, 300, 200, 30, o1, o2);
         },
         behind,
         {{L"Nm2", {{-400, 1000}, {-399, 1000}, {100, 501}, {100, 130}}},
          {L"Nm3", {{-400, -1000}, {-399, -1000}, {100, -501}, {100, -130}}},
          {L"Nm4", {{-400, 1000}, {-400 + 300.0 * 870 / 900, 130}}}},
         {}},
        {"run below the port's top: the sweep turns up behind the port",
         [](auto o1, auto o2) {
             return KXMakeOutletSection(100, 200, 0, 30, 300, 200, 30, o1, o2);
         },
         behind,
         {{L"Nm2", {{-400, 50}, {51, 50}, {100, 99}, {100, 100}}},
          {L"Nm3", {{-400, -50}, {51, -50}, {100, -99}, {100, -100}}}},
         {{-400, 50}, {-130, 50 + 50.0 * 270 / 300}, {-130, 130}, {130, 130}, {130, -130},
          {-130, -130}, {-130, -50 - 50.0 * 270 / 300}, {-400, -50}, {-400, 50}}},
        {"flange corner inside the sweep circle: no tangent, the outline ends after the arc",
         [](auto o1, auto o2) {
             return KXMakeOutletSectionClipped(400, 200, 0, 0, 300, 200, -50, o1, o2);
         },
         inFront,
         {},
         {{-400, 200}, {1, 200}, {100, 101}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Lists lists;
        ASSERT_EQ(row.call(&lists.first, &lists.second), 0);
        const std::vector<Piece> all = Pieces(lists.first);
        EXPECT_EQ(GroupOrder(all), row.groups);
        for (const auto& [name, vertices] : row.paths)
            ExpectPath(Group(all, name), vertices, std::string(name.begin(), name.end()));
        if (!row.silhouette.empty())
            ExpectPath(Group(Pieces(lists.second), L"*NF2"), row.silhouette, "*NF2");
    }
}

TEST(ViewBuilders, StubWallsAreTwoSeparatePieces)
{
    Lists lists;
    KXMakeFlangeStub(200, 30, &lists.first, &lists.second);
    const std::vector<Piece> walls = Group(Pieces(lists.first), L"Nm2");
    ASSERT_EQ(walls.size(), 2u);
    ExpectPath({walls[0]}, {{0, 100}, {30, 100}}, "upper wall");
    ExpectPath({walls[1]}, {{30, -100}, {0, -100}}, "lower wall");
    for (const Piece& p : Group(Pieces(lists.first), L"N101"))
        EXPECT_EQ(p.width, Width(L"IN"));
}

TEST(ViewBuilders, HighRunSweepIsCappedAtTheRunsLength)
{
    // dT = 900 exceeds e + f = 500: R = 500, the sweep starts 1 right of the run's end line
    // (xE = -400) and ends 499 below the run's top on the port's right face, then runs down to
    // the flange's top.
    Lists lists;
    KXMakeOutletSection(2000, 200, 0, 30, 300, 200, 30, &lists.first, &lists.second);
    const std::vector<Piece> nm2 = Group(Pieces(lists.first), L"Nm2");
    ASSERT_EQ(nm2.size(), 3u);
    ExpectPath(nm2, {{-400, 1000}, {-399, 1000}, {100, 501}, {100, 130}}, "Nm2");
    EXPECT_EQ(nm2[1].kind, ductform::kKindArc);
    EXPECT_NEAR(nm2[1].r, 499, 1e-9);
    EXPECT_NEAR(nm2[1].cx, -399, 1e-9);
    EXPECT_NEAR(nm2[1].cy, 501, 1e-9);
    EXPECT_LT(nm2[1].sweep, 0);  // clockwise
    EXPECT_EQ(nm2[0].lineType, Line(L"R"));
}

TEST(ViewBuilders, RunBelowThePortIsDashedBehindIt)
{
    // dT = -50: the run's top edge sweeps counter-clockwise up into the port's right face behind
    // the port and is dashed; the straight line to the port's corner stays solid.
    Lists lists;
    KXMakeOutletSection(100, 200, 0, 30, 300, 200, 30, &lists.first, &lists.second);
    const std::vector<Piece> all = Pieces(lists.first);
    const std::vector<Piece> nm2 = Group(all, L"Nm2");
    ASSERT_EQ(nm2.size(), 3u);
    ExpectPath(nm2, {{-400, 50}, {51, 50}, {100, 99}, {100, 100}}, "Nm2");
    EXPECT_GT(nm2[1].sweep, 0);
    for (const Piece& p : nm2)
        EXPECT_EQ(p.lineType, Line(L"D"));
    // Nm4 from PT towards QTL to the flange's left edge.
    const std::vector<Piece> nm4 = Group(all, L"Nm4");
    ASSERT_EQ(nm4.size(), 1u);
    EXPECT_NEAR(nm4[0].x2, -130, 1e-9);
    EXPECT_NEAR(nm4[0].y2, 50 + 50.0 * 270 / 300, 1e-9);
    EXPECT_EQ(nm4[0].lineType, Line(L"R"));
}

TEST(ViewBuilders, ClippedPortIsDashedOnlyWhereTheRunCoversIt)
{
    // The run (400 high, centred) covers the port's middle: pieces of the port and flange
    // rectangles inside the run's outline are dashed, the rest solid.
    Lists lists;
    KXMakeOutletSectionClipped(400, 200, 0, 30, 300, 200, 30, &lists.first, &lists.second);
    const std::vector<Piece> rect = Group(Pieces(lists.first), L"Nm12");
    int dashed = 0, solid = 0;
    for (const Piece& p : rect) {
        const double mx = (p.x1 + p.x2) / 2, my = (p.y1 + p.y2) / 2;
        const bool inside = mx > -400 && mx < 100 && std::fabs(my) < 200;
        EXPECT_EQ(p.lineType == Line(L"D"), inside) << mx << " " << my;
        (p.lineType == Line(L"D") ? dashed : solid)++;
    }
    EXPECT_GT(dashed, 0);
    EXPECT_GT(solid, 0);
}

// ---------------------------------------------------------------------------------------------
// The side test.

TEST(ViewBuilders, SideOfLineAnswersBySideAndRefusesIndicesOutsideTheTable)
{
    // Record 0: the horizontal segment (0, 0) to (1000, 0); record 1: the vertical one up the y
    // axis. The leading value is not read.
    const double records[10] = {99, 0, 0, 1000, 0, -99, 0, 0, 0, 1000};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* what;
        double index, px, py, t;
        int result, side;
    };
    const Row rows[] = {
        {"on the line", 0, 500, 0, 0.05, 1, 0},
        {"far left of a rightward segment: +y", 0, 500, 10000, 0.05, 1, 1},
        {"far right", 0, 500, -10000, 0.05, 1, -1},
        {"beyond the segment's end, still its line", 0, 5000, 0, 0.05, 1, 0},
        {"inside the dead band: |v| = 0.044", 0, 500, 44, 0.05, 1, 0},
        {"just past the band's edge: |v| = 0.0451", 0, 500, 45.1, 0.05, 1, 1},
        {"just right of the band", 0, 500, -46, 0.05, 1, -1},
        {"index 1.9 truncates to record 1: left of upward is -x", 1.9, -100, 500, 0.05, 1, 1},
        {"record 1, right side", 1, 100, 500, 0.05, 1, -1},
        {"index -0.5 truncates to record 0", -0.5, 500, -10000, 0.05, 1, -1},
        {"without tolerance a point on the line counts as left", 0, 500, 0, 0, 1, 1},
        {"index past the table", 2, 500, 100, 0.05, -1, 0},
        {"negative index", -1, 500, 100, 0.05, -1, 0},
        {"NaN index", nan, 500, 100, 0.05, -1, 0},
        {"infinite index", inf, 500, 100, 0.05, -1, 0},
        {"huge index", 1e300, 500, 100, 0.05, -1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        KXEntity* point = KXMakePoint(KXMakeLength(row.px), KXMakeLength(row.py), nullptr);
        int side = 7;
        EXPECT_EQ(KXSideOfLine(records, 2, row.index, point, &side, row.t), row.result);
        EXPECT_EQ(side, row.side);
        // The point is only read.
        EXPECT_EQ(point->value[0], row.px);
        KXFreeEntity(&point);
    }
    KXEntity* point = KXMakePoint(KXMakeLength(1), KXMakeLength(1), nullptr);
    int side = 7;
    EXPECT_EQ(KXSideOfLine(nullptr, 2, 0, point, &side, 0.05), -1);
    EXPECT_EQ(side, 0);
    EXPECT_EQ(KXSideOfLine(records, 0, 0, point, &side, 0.05), -1);
    EXPECT_EQ(KXSideOfLine(records, 2, 0, nullptr, &side, 0.05), -1);
    EXPECT_EQ(KXSideOfLine(records, 2, 0, point, nullptr, 0.05), -1);
    KXFreeEntity(&point);
}

// ---------------------------------------------------------------------------------------------
// The end views' edge cases.

TEST(ViewBuilders, FlangedEndMarginFollowsUnitFactorAndCustomerFlag)
{
    struct Row {
        const char* what;
        int factor, flag;
        std::vector<std::wstring> groups;
        V silhouette;
    };
    const Row rows[] = {
        {"factor 10: the rim 250 out",
         10,
         0,
         {L"Nm1", L"Nm2"},
         {{-400, 350}, {400, 350}, {400, -350}, {-400, -350}, {-400, 350}}},
        {"factor 1", 1, 0, {L"Nm1", L"Nm2"},
         {{-175, 125}, {175, 125}, {175, -125}, {-175, -125}, {-175, 125}}},
        {"customer flag: the section alone",
         1,
         1,
         {L"Nm1"},
         {{-150, 100}, {150, 100}, {150, -100}, {-150, -100}, {-150, 100}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ductform::State().projectFactor = row.factor;
        ductform::State().rvmFlag = row.flag;
        Lists lists;
        KXMakeFlangedEnd(300, 200, &lists.first, &lists.second);
        const std::vector<Piece> all = Pieces(lists.first);
        EXPECT_EQ(GroupOrder(all), row.groups);
        ExpectPath(Group(all, L"Nm1"), {{-150, 100}, {150, 100}, {150, -100}, {-150, -100}, {-150, 100}},
                   "Nm1");
        if (row.groups.size() == 2)
            ExpectPath(Group(all, L"Nm2"), row.silhouette, "Nm2");
        for (const Piece& p : all)
            EXPECT_EQ(p.width, Width(L"W"));
        ExpectPath(Group(Pieces(lists.second), L"*NF2"), row.silhouette, "*NF2");
    }
}

TEST(ViewBuilders, TransitionEndMergesOnlyExactlyEqualPoints)
{
    struct Row {
        const char* what;
        double a, b, c, d, e;
        int tinyPieces;  // pieces of "N10" shorter than 1e-6
    };
    const Row rows[] = {
        // Rectangle 300 x 200 about the origin, circle 250: nothing coincides.
        {"no corner on a quadrant point", 200, 0, 300, 250, 0, 0},
        // TL = (0, 125) with c = -2e and b + a/2 = d/2 on the circle's top, which the crossing
        // of the y axis with the circle gives exactly: merged.
        {"TL exactly on the circle's top", 150, 50, 200, 250, -100, 0},
        // TR = (100, 0) meets the right quadrant point, the crossing of the x axis (a long line
        // through far end points) with the circle, only up to rounding: not merged, and a
        // piece of almost no length stays in "N10".
        {"TR on the right quadrant point up to rounding", 100, -50, 200, 200, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Lists lists;
        KXMakeTransitionEnd(row.a, row.b, row.c, row.d, row.e, &lists.first, &lists.second);
        const std::vector<Piece> all = Pieces(lists.first);
        int tiny = 0;
        double length = 0;
        for (const Piece& p : all) {
            if (p.kind != ductform::kKindLine)
                continue;
            const double l = std::hypot(p.x2 - p.x1, p.y2 - p.y1);
            tiny += l < 1e-6 ? 1 : 0;
            length += l;
        }
        EXPECT_EQ(tiny, row.tinyPieces);
        // The chain's length: each corner joined to its two neighbouring quadrant points.
        const double r = row.d / 2;
        const double cx[4] = {-row.e - row.c / 2, -row.e - row.c / 2, -row.e + row.c / 2,
                              -row.e + row.c / 2};
        const double cy[4] = {row.b + row.a / 2, row.b - row.a / 2, row.b - row.a / 2,
                              row.b + row.a / 2};
        const double qx[5] = {0, -r, 0, r, 0}, qy[5] = {r, 0, -r, 0, r};
        double expected = 0;
        for (int i = 0; i < 4; ++i)
            expected += std::hypot(cx[i] - qx[i], cy[i] - qy[i]) +
                        std::hypot(cx[i] - qx[i + 1], cy[i] - qy[i + 1]);
        EXPECT_NEAR(length, expected, 1e-6);
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.back().kind, ductform::kKindCircle);
        EXPECT_NEAR(all.back().r, r, 1e-12);
    }
}

// The offset tee's end views for R 300 wide and 200 high (flange and silhouette margin 25).
struct Offset {
    const char* what;
    double b, c, d, f;           // S's height, downward shift, width, leftward shift
    std::size_t cornerLines;     // "t1" groups in the first list
    bool cornerLinesDashed;      // every corner line wholly dashed
    std::wstring silhouetteName;
    V silhouette;                // vertices of the silhouette's pieces in order
};

std::vector<Offset> OffsetRows()
{
    const V flange{{-175, 125}, {-175, -125}, {175, -125}, {175, 125}, {-175, 125}};
    return {
        {"S equal to R: all codes 5", 200, 0, 300, 0, 0, false, L"nf2", flange},
        {"S inside R: all codes 1", 100, 0, 150, 0, 4, true, L"nf2", flange},
        {"S beyond the flange: all codes 3",
         400,
         0,
         500,
         0,
         4,
         false,
         L"nf2",
         {{-250, 200}, {-250, -200}, {250, -200}, {250, 200}, {-250, 200}}},
        {"S wider, same height: codes 7 and 8",
         200,
         0,
         500,
         0,
         4,
         false,
         L"nf2",
         {{-250, 100}, {-250, -100}, {250, -100}, {250, 100}, {-250, 100}}},
        {"S moved sideways: a copy of the flange outline", 200, 0, 300, -100, 0, false, L"nm2",
         {{-175, 125}, {-175, -125}, {175, -125}, {175, 125}, {-175, 125}}},
        {"S wider and lower: (4, 2, 4, 2)",
         100,
         0,
         500,
         0,
         4,
         false,
         L"nf2",
         {{-175, 125},
          {-250, 50},
          {-250, -50},
          {-175, -125},
          {175, -125},
          {250, -50},
          {250, 50},
          {175, 125},
          {-175, 125}}},
        {"S narrower and higher: (2, 4, 2, 4)",
         400,
         0,
         200,
         0,
         4,
         false,
         L"nf2",
         {{-175, 125},
          {-175, -125},
          {-100, -200},
          {100, -200},
          {175, -125},
          {175, 125},
          {100, 200},
          {-100, 200},
          {-175, 125}}},
        {"S moved down and left: (4, 3, 2, 1), the t2 walk",
         200,
         50,
         300,
         100,
         4,
         false,
         L"t2",
         {{175, -125}, {175, 125}, {-175, 125}, {-250, 50}, {-250, -150}, {50, -150}, {175, -125}}},
    };
}

TEST(ViewBuilders, OffsetEndCodePatterns)
{
    for (const Offset& row : OffsetRows()) {
        SCOPED_TRACE(row.what);
        Lists lists;
        KXSetDrawStyle(L"R", L"W");
        KXMakeOffsetEnd(200, row.b, row.c, 0, row.d, 300, row.f, &lists.first, &lists.second);
        const std::vector<Piece> all = Pieces(lists.first);
        ExpectPath(Group(all, L"nm1"), {{-150, 100}, {-150, -100}, {150, -100}, {150, 100}, {-150, 100}},
                   "nm1");
        ExpectPath(Group(all, L"nm2"), {{-175, 125}, {-175, -125}, {175, -125}, {175, 125}, {-175, 125}},
                   "nm2");
        // The two rectangles take the caller's style.
        EXPECT_EQ(Group(all, L"nm1")[0].width, Width(L"W"));
        // Each corner line is one group; its first piece is lettered "A".
        std::size_t lines = 0;
        for (const Piece& p : all)
            lines += p.name == L"t1A" ? 1 : 0;
        EXPECT_EQ(lines, row.cornerLines);
        if (row.cornerLinesDashed) {
            for (const Piece& p : Group(all, L"t1"))
                EXPECT_EQ(p.lineType, Line(L"D"));
        }
        const std::vector<Piece> outline = Group(Pieces(lists.second), row.silhouetteName);
        ASSERT_EQ(Pieces(lists.second).size(), outline.size());
        ExpectPath(outline, row.silhouette, "silhouette");
        EXPECT_EQ(ductform::State().widthClass, Width(L"M"));
    }
}

TEST(ViewBuilders, OffsetEndClippedCodePatterns)
{
    for (const Offset& row : OffsetRows()) {
        SCOPED_TRACE(row.what);
        Lists lists;
        KXSetDrawStyle(L"R", L"W");
        KXMakeOffsetEndClipped(200, row.b, row.c, 0, row.d, 300, row.f, &lists.first,
                               &lists.second);
        const std::vector<Piece> all = Pieces(lists.first);
        std::set<std::wstring> groups;
        for (const Piece& p : all)
            groups.insert(GroupOf(p));
        EXPECT_TRUE(groups.count(L"Nm1") == 1 && groups.count(L"Nm2") == 1);
        // The silhouette bounds the same region as the plain builder's, up to naming and the
        // walk's start.
        double area = 0;
        for (const Piece& p : Pieces(lists.second))
            area += (p.x1 * p.y2 - p.x2 * p.y1) / 2;
        double expected = 0;
        for (std::size_t i = 0; i + 1 < row.silhouette.size(); ++i)
            expected += (row.silhouette[i][0] * row.silhouette[i + 1][1] -
                         row.silhouette[i + 1][0] * row.silhouette[i][1]) /
                        2;
        EXPECT_NEAR(std::fabs(area), std::fabs(expected), 1e-6);
    }
    // All codes 5: no corner lines, the rectangles themselves.
    Lists same;
    KXMakeOffsetEndClipped(200, 200, 0, 0, 300, 300, 0, &same.first, &same.second);
    EXPECT_EQ(GroupOrder(Pieces(same.first)), (std::vector<std::wstring>{L"Nm1", L"Nm2"}));
    // All codes 3: four corner lines "NT1[Vmi]", dashed (they run diagonally outwards, behind).
    Lists outward;
    KXMakeOffsetEndClipped(200, 400, 0, 0, 500, 300, 0, &outward.first, &outward.second);
    const std::vector<Piece> lines = Group(Pieces(outward.first), L"NT1[Vmi]");
    ASSERT_EQ(lines.size(), 4u);
    for (const Piece& p : lines)
        EXPECT_EQ(p.lineType, Line(L"D"));
    // Under the customer flag the flange is R itself.
    ductform::State().rvmFlag = 1;
    Lists plain;
    KXMakeOffsetEnd(200, 200, 0, 0, 300, 300, 0, &plain.first, &plain.second);
    ExpectPath(Group(Pieces(plain.first), L"nm2"),
               {{-150, 100}, {-150, -100}, {150, -100}, {150, 100}, {-150, 100}}, "flag nm2");
}

// ---------------------------------------------------------------------------------------------
// Properties over a grid of sizes.

// The pieces of the list chained end to end (within 1e-3) into one closed ring of points, arcs
// flattened; empty when they do not chain into one closed loop using every piece.
std::vector<std::array<double, 2>> ChainLoop(const std::vector<Piece>& pieces)
{
    constexpr double kNear = 1e-3;
    std::vector<std::vector<std::array<double, 2>>> runs;
    for (const Piece& p : pieces) {
        std::vector<std::array<double, 2>> run{{p.x1, p.y1}};
        if (p.kind == ductform::kKindArc) {
            for (int k = 1; k < 32; ++k) {
                const double t = (p.startDeg + p.sweep * k / 32.0) * std::numbers::pi / 180.0;
                run.push_back({p.cx + p.r * std::cos(t), p.cy + p.r * std::sin(t)});
            }
        } else if (p.kind != ductform::kKindLine) {
            return {};
        }
        run.push_back({p.x2, p.y2});
        runs.push_back(run);
    }
    if (runs.empty())
        return {};
    const auto near = [&](const std::array<double, 2>& a, const std::array<double, 2>& b) {
        return std::fabs(a[0] - b[0]) <= kNear && std::fabs(a[1] - b[1]) <= kNear;
    };
    std::vector<bool> used(runs.size(), false);
    std::vector<std::array<double, 2>> loop = runs[0];
    used[0] = true;
    for (std::size_t n = 1; n < runs.size(); ++n) {
        bool found = false;
        for (std::size_t i = 0; i < runs.size() && !found; ++i) {
            if (used[i])
                continue;
            auto run = runs[i];
            if (near(run.back(), loop.back()))
                std::reverse(run.begin(), run.end());
            if (!near(run.front(), loop.back()))
                continue;
            loop.insert(loop.end(), run.begin() + 1, run.end());
            used[i] = true;
            found = true;
        }
        if (!found)
            return {};
    }
    if (!near(loop.front(), loop.back()))
        return {};
    loop.back() = loop.front();
    return loop;
}

// Whether the loop is a valid polygon of positive area (either orientation).
bool ValidLoop(std::vector<std::array<double, 2>> loop, std::string* why)
{
    Polygon polygon;
    for (const auto& p : loop)
        rg::Append(polygon.outer(), rg::Point(p[0], p[1]));
    rg::Correct(polygon);
    // Pieces of zero length (a corner drawn twice) are not a fault of the loop.
    rg::Unique(polygon);
    if (!rg::IsValid(polygon, why))
        return false;
    return rg::Area(polygon) > 0.0;
}

// Whether the point lies inside the closed ring or within near of its boundary.
bool InsideOrNear(const std::vector<std::array<double, 2>>& ring, double x, double y, double near)
{
    Polygon polygon;
    for (const auto& p : ring)
        rg::Append(polygon.outer(), rg::Point(p[0], p[1]));
    rg::Correct(polygon);
    const rg::Point point(x, y);
    return rg::Within(point, polygon) || rg::Distance(point, polygon) <= near;
}

struct GridCall {
    std::string what;
    Call call;
};

std::vector<GridCall> GridCalls()
{
    std::vector<GridCall> calls;
    for (double w : {50.0, 200.0, 900.0}) {
        for (double p : {10.0, 30.0, 250.0}) {
            calls.push_back({"stub " + std::to_string(w) + " " + std::to_string(p),
                             [=](auto o1, auto o2) { return KXMakeFlangeStub(w, p, o1, o2); }});
        }
    }
    for (double a : {100.0, 300.0}) {
        for (double b : {100.0, 300.0}) {
            for (double c : {-40.0, 0.0, 40.0}) {
                calls.push_back({"taper " + std::to_string(a) + " " + std::to_string(b) + " " +
                                     std::to_string(c),
                                 [=](auto o1, auto o2) {
                                     return KXMakeTaperSide(a, b, c, 500, 150, 30, 0, o1, o2);
                                 }});
            }
        }
    }
    // Runs that rise above and drop below the port (200 x 200, flange fl both ways) by more than
    // the sweep's inset, or match it, with flanges of 0 (customer variant), 1 and 30. Left out:
    // a step of exactly the flange (the outline then starts on the port's top line and ends on
    // the run's, as drawn), a step within the inset (no sweep circle: the outline ends at its
    // start), and for the run behind the port a sweep that ends below the flange's edge, where
    // the outline runs back up the port's face to the flange's corner.
    for (double a : {120.0, 200.0, 300.0, 900.0}) {
        for (double c : {-30.0, 0.0, 30.0}) {
            for (double fl : {0.0, 1.0, 30.0}) {
                for (double e : {100.0, 400.0}) {
                    const std::string what = std::to_string(a) + " " + std::to_string(c) + " " +
                                             std::to_string(fl) + " " + std::to_string(e);
                    const double dT = a / 2 - c - 100;
                    const double dB = -100 + a / 2 + c;
                    if (dT == fl || dB == fl || (dT > 0 && dT <= 1) || (dB > 0 && dB <= 1))
                        continue;
                    calls.push_back({"outlet clipped " + what, [=](auto o1, auto o2) {
                                         return KXMakeOutletSectionClipped(a, 200, c, fl, e, 200,
                                                                           fl, o1, o2);
                                     }});
                    const double R = std::min(std::fabs(dT), e + 200);
                    const double S = std::min(std::fabs(dB), e + 200);
                    if ((dT > fl && dT - R + 1 < fl) || (dB > fl && dB - S + 1 < fl))
                        continue;
                    calls.push_back({"outlet " + what, [=](auto o1, auto o2) {
                                         return KXMakeOutletSection(a, 200, c, fl, e, 200, fl, o1,
                                                                    o2);
                                     }});
                }
            }
        }
    }
    for (double w : {40.0, 300.0}) {
        for (double h : {40.0, 700.0}) {
            calls.push_back({"flanged end", [=](auto o1, auto o2) {
                                 return KXMakeFlangedEnd(w, h, o1, o2);
                             }});
        }
    }
    // Rectangles about the circle's centre, or shifted with the circle reaching past them or
    // lying wholly inside; a small circle off the rectangle's centre and a rectangle shifted
    // past the circle leave the chain through the quadrant points crossing the circle or
    // itself, and the two clips then give no single outline.
    for (double b : {0.0, 60.0}) {
        for (double d : {100.0, 250.0, 600.0}) {
            for (double e : {0.0, 90.0}) {
                // A circle inside the rectangle and off its centre pokes out past one side only.
                if (d == 100.0 && (b != 0.0 || e != 0.0))
                    continue;
                const std::string what = "transition " + std::to_string(b) + " " +
                                         std::to_string(d) + " " + std::to_string(e);
                calls.push_back({what, [=](auto o1, auto o2) {
                                     return KXMakeTransitionEnd(200, b, 300, d, e, o1, o2);
                                 }});
                calls.push_back({what + " (2)", [=](auto o1, auto o2) {
                                     return KXMakeTransitionEnd2(200, b, 300, d, e, o1, o2);
                                 }});
            }
        }
    }
    // The offset tee's callers pass equal heights; widths and shifts both ways.
    for (double h : {150.0, 300.0}) {
        for (double d : {100.0, 300.0, 600.0}) {
            for (double c : {-120.0, 0.0, 80.0}) {
                for (double f : {-200.0, 0.0, 60.0}) {
                    const std::string what = "offset " + std::to_string(h) + " " +
                                             std::to_string(d) + " " + std::to_string(c) + " " +
                                             std::to_string(f);
                    calls.push_back({what, [=](auto o1, auto o2) {
                                         return KXMakeOffsetEnd(h, h, c, 0, d, 300, f, o1, o2);
                                     }});
                    calls.push_back({what + " clipped", [=](auto o1, auto o2) {
                                         return KXMakeOffsetEndClipped(h, h, c, 0, d, 300, f, o1,
                                                                       o2);
                                     }});
                }
            }
        }
    }
    return calls;
}

TEST(ViewBuilders, SilhouettesChainIntoOneValidLoopOnTheGrid)
{
    for (const GridCall& g : GridCalls()) {
        SCOPED_TRACE(g.what);
        Lists lists;
        ASSERT_EQ(g.call(&lists.first, &lists.second), 0);
        const std::vector<std::array<double, 2>> loop = ChainLoop(Pieces(lists.second));
        ASSERT_FALSE(loop.empty()) << "the silhouette does not chain into one closed loop";
        std::string why;
        EXPECT_TRUE(ValidLoop(loop, &why)) << why;
    }
}

TEST(ViewBuilders, DashedPiecesLieInsideTheOutlineTheyWereCutAgainst)
{
    // Transition: "N10" is dashed inside the circle.
    for (double d : {100.0, 250.0, 600.0}) {
        Lists lists;
        KXMakeTransitionEnd(200, 60, 300, d, 90, &lists.first, &lists.second);
        int dashed = 0;
        for (const Piece& p : Pieces(lists.first)) {
            if (p.kind != ductform::kKindLine || p.lineType != Line(L"D"))
                continue;
            ++dashed;
            EXPECT_LE(std::hypot((p.x1 + p.x2) / 2, (p.y1 + p.y2) / 2), d / 2 + 1e-6) << d;
        }
        EXPECT_GT(dashed, 0) << d;
    }
    // Offset end: the corner lines are dashed inside the flange rectangle "nm2".
    for (double d : {100.0, 600.0}) {
        Lists lists;
        KXMakeOffsetEnd(200, 200, 0, 0, d, 300, 0, &lists.first, &lists.second);
        for (const Piece& p : Group(Pieces(lists.first), L"t1")) {
            const bool inside = std::fabs((p.x1 + p.x2) / 2) <= 175 + 1e-6 &&
                                std::fabs((p.y1 + p.y2) / 2) <= 125 + 1e-6;
            EXPECT_EQ(p.lineType == Line(L"D"), inside) << d;
        }
    }
    // Offset end seen from the other side: the copies of R and its flange are dashed inside the
    // clip outline, which lies within the silhouette (its corners R's where the silhouette has
    // the flange's), so every dashed piece lies inside the silhouette's loop.
    int dashedCopies = 0;
    for (const GridCall& g : GridCalls()) {
        if (g.what.rfind("offset", 0) != 0 || g.what.find("clipped") == std::string::npos)
            continue;
        SCOPED_TRACE(g.what);
        Lists lists;
        g.call(&lists.first, &lists.second);
        const std::vector<std::array<double, 2>> loop = ChainLoop(Pieces(lists.second));
        ASSERT_FALSE(loop.empty());
        for (const Piece& p : Pieces(lists.first)) {
            const std::wstring group = GroupOf(p);
            if ((group == L"Nm1" || group == L"Nm2") && p.lineType == Line(L"D")) {
                ++dashedCopies;
                EXPECT_TRUE(InsideOrNear(loop, (p.x1 + p.x2) / 2, (p.y1 + p.y2) / 2, 0.1));
            }
        }
    }
    EXPECT_GT(dashedCopies, 20);
    // Port in front of the run: the port's rectangles are dashed inside the run's outline, which
    // is rebuilt here from its sweeps for runs stepping past the port on both sides.
    for (double a : {300.0, 900.0}) {
        for (double c : {-30.0, 30.0}) {
            Lists lists;
            KXMakeOutletSectionClipped(a, 200, c, 30, 300, 200, 30, &lists.first, &lists.second);
            const double yRT = a / 2 - c, yRB = -a / 2 - c;
            const double R = std::min(yRT - 100, 500.0), S = std::min(-100 - yRB, 500.0);
            std::vector<std::array<double, 2>> run{{-400, yRT}};
            for (int k = 0; k <= 32; ++k) {
                const double t = std::numbers::pi / 2 * (1 - k / 32.0);
                run.push_back({100 - R + 1 + (R - 1) * std::cos(t), yRT - R + 1 + (R - 1) * std::sin(t)});
            }
            run.push_back({100, 100});
            run.push_back({100, -100});
            for (int k = 0; k <= 32; ++k) {
                const double t = -std::numbers::pi / 2 * (k / 32.0);
                run.push_back({100 - S + 1 + (S - 1) * std::cos(t), yRB + S - 1 + (S - 1) * std::sin(t)});
            }
            run.push_back({-400, yRB});
            run.push_back({-400, yRT});
            int dashed = 0;
            for (const Piece& p : Group(Pieces(lists.first), L"Nm12")) {
                const double mx = (p.x1 + p.x2) / 2, my = (p.y1 + p.y2) / 2;
                if (p.lineType == Line(L"D")) {
                    ++dashed;
                    EXPECT_TRUE(InsideOrNear(run, mx, my, 0.1)) << a << " " << c;
                } else {
                    EXPECT_FALSE(InsideOrNear(run, mx, my, -1)) << a << " " << c;
                }
            }
            EXPECT_GT(dashed, 0);
        }
    }
}

// The direction of travel at the start (atEnd false) or end of a piece, in radians.
double Heading(const Piece& p, bool atEnd)
{
    if (p.kind == ductform::kKindArc) {
        const double t = (atEnd ? p.startDeg + p.sweep : p.startDeg) * std::numbers::pi / 180.0;
        const double s = p.sweep < 0 ? -1.0 : 1.0;
        return std::atan2(s * std::cos(t), -s * std::sin(t));
    }
    return std::atan2(p.y2 - p.y1, p.x2 - p.x1);
}

double Turn(double from, double to)
{
    return std::fabs(std::remainder(to - from, 2 * std::numbers::pi));
}

TEST(ViewBuilders, OutletSweepsJoinTheirNeighboursTangentially)
{
    int checked = 0;
    for (const GridCall& g : GridCalls()) {
        if (g.what.rfind("outlet", 0) != 0)
            continue;
        SCOPED_TRACE(g.what);
        Lists lists;
        g.call(&lists.first, &lists.second);
        for (const KXGroup* list : {lists.first, lists.second}) {
            const std::vector<Piece> all = Pieces(list);
            for (std::size_t i = 0; i < all.size(); ++i) {
                if (all[i].kind != ductform::kKindArc)
                    continue;
                // Into the arc: the straight piece along the run's edge.
                ASSERT_GT(i, 0u);
                const Piece& before = all[i - 1];
                EXPECT_NEAR(before.x2, all[i].x1, 1e-6);
                EXPECT_NEAR(before.y2, all[i].y1, 1e-6);
                // A piece of no length (the flange's edge meeting the sweep's end) has no
                // direction.
                if (std::hypot(before.x2 - before.x1, before.y2 - before.y1) > 1e-9) {
                    EXPECT_LT(Turn(Heading(before, true), Heading(all[i], false)), 1e-6);
                    ++checked;
                }
                // Out of it: along the port's face or the tangent from the flange's corner.
                if (i + 1 < all.size() && GroupOf(all[i + 1]) == GroupOf(all[i]) &&
                    std::hypot(all[i + 1].x2 - all[i + 1].x1, all[i + 1].y2 - all[i + 1].y1) > 1e-9) {
                    EXPECT_LT(Turn(Heading(all[i], true), Heading(all[i + 1], false)), 1e-6);
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 50);
}

TEST(ViewBuilders, OffsetEndFallsBackToTheHullWhereTheRulesLoopStaysOpen)
{
    // S lower than R and sharing R's bottom edge, shifted sideways: codes such as (1, 5, 8, 2)
    // and (4, 7, 6, 1), for which the walk's six pieces do not close. The silhouette is then the
    // hull of the silhouette rectangle (R grown by 25) and S: one valid loop holding every
    // corner of both, no larger than their bounding box.
    struct Row {
        double b, c, d, f;
    };
    const Row rows[] = {{100, 50, 100, -200}, {100, 50, 300, 60}, {300, -50, 300, -60},
                        {300, -50, 500, 200}};
    for (const Row& row : rows) {
        for (bool clipped : {false, true}) {
            SCOPED_TRACE(std::to_string(row.f) + (clipped ? " clipped" : ""));
            Lists lists;
            if (clipped)
                KXMakeOffsetEndClipped(200, row.b, row.c, 0, row.d, 300, row.f, &lists.first,
                                       &lists.second);
            else
                KXMakeOffsetEnd(200, row.b, row.c, 0, row.d, 300, row.f, &lists.first,
                                &lists.second);
            const std::vector<std::array<double, 2>> loop = ChainLoop(Pieces(lists.second));
            ASSERT_FALSE(loop.empty());
            std::string why;
            EXPECT_TRUE(ValidLoop(loop, &why)) << why;
            const double sx0 = -row.f - row.d / 2, sx1 = -row.f + row.d / 2;
            const double sy0 = -row.c - row.b / 2, sy1 = -row.c + row.b / 2;
            for (const auto& [x, y] : {std::pair{-175.0, 125.0}, {-175.0, -125.0}, {175.0, -125.0},
                                       {175.0, 125.0}, {sx0, sy0}, {sx0, sy1}, {sx1, sy0},
                                       {sx1, sy1}})
                EXPECT_TRUE(InsideOrNear(loop, x, y, 1e-6)) << x << " " << y;
            Polygon polygon;
            for (const auto& p : loop)
                rg::Append(polygon.outer(), rg::Point(p[0], p[1]));
            rg::Correct(polygon);
            const double box = (std::max(175.0, sx1) - std::min(-175.0, sx0)) *
                               (std::max(125.0, sy1) - std::min(-125.0, sy0));
            EXPECT_LE(rg::Area(polygon), box + 1e-6);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The arguments the generators pass.

TEST(ViewBuilders, CallersArgumentsGiveTheListsTheyUse)
{
    // One record of the sizes the elbows, tees, cross, transition and offset tee pass, and the
    // argument expressions of each caller's view, builder by builder. Every call answers 0 and
    // stores both lists; the callers clip with the second, so it is never null, and the first is
    // null only where a caller relies on it.
    const double W1 = 500, H1 = 400, W2 = 300, H2 = 300, W3 = 250, H3 = 250, W4 = 200;
    const double Z2 = -20, Z3 = 30, Z4 = 10, S2 = 40, S3 = 60, S4 = 50;
    const double F1 = 25, F2 = 30, F3 = 35, f1 = 25, f2 = 30, f3 = 35;
    const double L1 = 300, L2 = 250, L3 = 600, LL1 = 150, LL3 = 120, l2 = 100, l3 = 120;
    const double R2 = 200, D1 = 350, h = 180, o = 220, s = 200, q2 = 80, s2 = 120, s4 = 90;
    const double lean = 30 * std::numbers::pi / 180;  // a branch turned off the square
    const double A2 = 60 * std::numbers::pi / 180;
    const double bw = W2 * std::sin(lean);
    const double bx = h - h * std::cos(A2) - bw + l2 * std::cos(lean);
    const double c2 = W2 * std::cos(A2), e2 = L2 * std::sin(A2) + q2 * (1 - std::cos(A2)) - c2;
    const double a = h * std::cos(lean) + l2 * std::sin(lean), w = W2 * std::cos(lean);
    const double gapK = L2 * std::sin(A2) + R2 * (1 - std::cos(A2)) - c2;  // LJD121K's gap
    struct Row {
        const char* caller;  // the generator and its view
        const char* builder;
        Call call;
        bool firstNull = false;
    };
    const Row rows[] = {
        // The elbows' views along an arm (flag 0 to the bend-arc builders).
        {"LJD121 type 3", "KXMakeArmSection",
         [&](auto o1, auto o2) { return KXMakeArmSection(H2, H1, Z2, R2 + L2, W1, F2, o1, o2, 0); }},
        {"LJD121 type 3, square heel", "KXMakeArmSectionStraight",
         [&](auto o1, auto o2) { return KXMakeArmSectionStraight(H2, H1, Z2, R2 + L2, W1, F2, o1, o2); }},
        {"LJD121 type 3 below 90", "KXMakeArmSectionClipped",
         [&](auto o1, auto o2) {
             return KXMakeArmSectionClipped(H2, H1, Z2, F2, 0.5 * W2, 60, W1, 0.5 * F2, o1, o2);
         }},
        {"LJD121 type 3 below 90, square heel", "KXMakeArmSectionClippedStraight",
         [&](auto o1, auto o2) {
             return KXMakeArmSectionClippedStraight(H2, H1, Z2, F2, 0.5 * W2, 60, W1, 0.5 * F2, o1,
                                                    o2);
         }},
        {"LJD121 type 4", "KXMakeArmSection2",
         [&](auto o1, auto o2) { return KXMakeArmSection2(H2, H1, Z2, R2 + L2, W1, F2, o1, o2, 0); }},
        {"LJD121 type 4, square heel", "KXMakeArmSection2Straight",
         [&](auto o1, auto o2) { return KXMakeArmSection2Straight(H2, H1, Z2, R2 + L2, W1, F2, o1, o2); }},
        {"LJD121 type 4 below 90", "KXMakeArmSectionClipped2",
         [&](auto o1, auto o2) {
             return KXMakeArmSectionClipped2(H2, H1, Z2, F2, 0.5 * W2, 60, W1, 0.5 * F2, o1, o2);
         }},
        {"LJD121 type 4 below 90, square heel", "KXMakeArmSectionClipped2Straight",
         [&](auto o1, auto o2) {
             return KXMakeArmSectionClipped2Straight(H2, H1, Z2, F2, 0.5 * W2, 60, W1, 0.5 * F2, o1,
                                                     o2);
         }},
        {"LJD121 type 5, square heel", "KXMakeArmSection2StraightRun",
         [&](auto o1, auto o2) {
             return KXMakeArmSection2StraightRun(H1, H2, -Z2, R2 + L1, L1 + W2 + R2, 0, F1, o1, o2);
         }},
        {"LJD121 type 6, square heel", "KXMakeArmSectionStraightRun",
         [&](auto o1, auto o2) {
             return KXMakeArmSectionStraightRun(H1, H2, -Z2, R2 + L1, L1 + W2 + R2, 0, F1, o1, o2);
         }},
        // LJD121K: the mitred twins where the bend length is positive (no flag).
        {"LJD121K type 3", "KXMakeArmSectionMitred",
         [&](auto o1, auto o2) { return KXMakeArmSectionMitred(H2, H1, Z2, R2 + L2, W1, F2, o1, o2); }},
        {"LJD121K type 4", "KXMakeArmSection2Mitred",
         [&](auto o1, auto o2) { return KXMakeArmSection2Mitred(H2, H1, Z2, R2 + L2, W1, F2, o1, o2); }},
        {"LJD121K type 5", "KXMakeArmSection2Mitred",
         [&](auto o1, auto o2) { return KXMakeArmSection2Mitred(H1, H2, -Z2, R2 + L1, W2, F1, o1, o2); }},
        {"LJD121K type 3 below 90", "KXMakeArmSectionClippedMitred",
         [&](auto o1, auto o2) {
             return KXMakeArmSectionClippedMitred(H2, H1, Z2, F2, c2, gapK, W1, F2 * std::cos(A2), o1,
                                                  o2);
         }},
        {"LJD121K type 4 below 90", "KXMakeArmSectionClipped2Mitred",
         [&](auto o1, auto o2) {
             return KXMakeArmSectionClipped2Mitred(H2, H1, Z2, F2, c2, gapK, W1, F2 * std::cos(A2),
                                                   o1, o2);
         }},
        {"LJD121 types 5/6 below 90", "KXMakeEndFace",
         [&](auto o1, auto o2) { return KXMakeEndFace(0.5 * W2, H2, F2, 0.5 * F2, o1, o2); }},
        // The tee LJD140: end views.
        {"LJD140 types 3/4 inlet", "KXMakeEndLines",
         [&](auto o1, auto o2) { return KXMakeEndLines(W1, H1, f1, o1, o2); }},
        {"LJD140 type 3 branch at 90", "KXMakeArmSection",
         [&](auto o1, auto o2) { return KXMakeArmSection(H2, H1, Z2, h + l2, o, f2, o1, o2, 0); }},
        {"LJD140 type 4 branch at 90", "KXMakeArmSection2",
         [&](auto o1, auto o2) { return KXMakeArmSection2(H2, H1, Z2, h + l2, o, f2, o1, o2, 0); }},
        {"LJD140 type 3 branch turned", "KXMakeArmSectionClipped",
         [&](auto o1, auto o2) {
             return KXMakeArmSectionClipped(H2, H1, Z2, f2, bw, bx, o, f2 * std::sin(lean), o1, o2);
         }},
        {"LJD140 type 4 branch turned", "KXMakeArmSectionClipped2",
         [&](auto o1, auto o2) {
             return KXMakeArmSectionClipped2(H2, H1, Z2, f2, bw, bx, o, f2 * std::sin(lean), o1, o2);
         }},
        {"LJD140 type 3 outlet", "KXMakeArmFlange",
         [&](auto o1, auto o2) {
             return KXMakeArmFlange(H3, H1, Z3, o, s, W3, W1 / 2 + S3 - o - s / 2, f3, o1, o2);
         }},
        {"LJD140 type 4 outlet", "KXMakeArmFlangeLap",
         [&](auto o1, auto o2) {
             return KXMakeArmFlangeLap(H3, H1, Z3, o, s, W3, W1 / 2 + S3 - o - s / 2, f3, o1, o2);
         }},
        // LJD140: side views.
        {"LJD140 types 5/6 inlet", "KXMakeFlangeStub",
         [&](auto o1, auto o2) { return KXMakeFlangeStub(H1, f1, o1, o2); }},
        {"LJD140 type 5 branch", "KXMakeOutletSection",
         [&](auto o1, auto o2) {
             return KXMakeOutletSection(H1, H2, Z2, f2, a, w, f2 * std::cos(lean), o1, o2);
         }},
        {"LJD140 type 6 branch", "KXMakeOutletSectionClipped",
         [&](auto o1, auto o2) {
             return KXMakeOutletSectionClipped(H1, H2, Z2, f2, a, w, f2 * std::cos(lean), o1, o2);
         }},
        {"LJD140 types 5/6 outlet (seventh size unread)", "KXMakeTaperSide",
         [&](auto o1, auto o2) {
             return KXMakeTaperSide(H1, H3, Z3, L3 - f1, l3, f3, 12345, o1, o2);
         }},
        // LJD150: end views at 90 pass flag 1 to both bend-arc builders; turned branches.
        {"LJD150 type 3 branch at 90, flag 1", "KXMakeArmSection",
         [&](auto o1, auto o2) { return KXMakeArmSection(H2, H1, Z2, q2 + L2, s2, F2, o1, o2, 1); }},
        {"LJD150 type 4 branch at 90, flag 1", "KXMakeArmSection2",
         [&](auto o1, auto o2) { return KXMakeArmSection2(H2, H1, Z2, q2 + L2, s2, F2, o1, o2, 1); }},
        {"LJD150 type 3 branch turned", "KXMakeArmSectionClipped",
         [&](auto o1, auto o2) {
             return KXMakeArmSectionClipped(H2, H1, Z2, F2, c2, e2, s2, F2 * std::cos(A2), o1, o2);
         }},
        {"LJD150 type 5 branch 2", "KXMakeOutletSection",
         [&](auto o1, auto o2) {
             return KXMakeOutletSection(H1, H2, Z2, F2, 90 + L1 - F1, W2 * std::sin(A2),
                                        F2 * std::sin(A2), o1, o2);
         }},
        {"LJD150 type 5 branch 3", "KXMakeOutletSectionClipped",
         [&](auto o1, auto o2) {
             return KXMakeOutletSectionClipped(H1, H3, Z3, F3, 90 + L1 - F1, W3 * std::sin(A2),
                                               F3 * std::sin(A2), o1, o2);
         }},
        {"LJD150 types 5/6 inlet", "KXMakeFlangeStub",
         [&](auto o1, auto o2) { return KXMakeFlangeStub(H1, F1, o1, o2); }},
        // The cross LJD170.
        {"LJD170 type 3 outlet", "KXMakeArmFlange",
         [&](auto o1, auto o2) {
             return KXMakeArmFlange(H3, H1, Z3, s2, W1 - s2 - s4, W3, S3 - (s2 - s4) / 2, F3, o1, o2);
         }},
        {"LJD170 type 4 outlet (flange F1)", "KXMakeArmFlangeLap",
         [&](auto o1, auto o2) {
             return KXMakeArmFlangeLap(H3, H1, Z3, s4, W1 - s2 - s4, W3, S3 - (s2 - s4) / 2, F1, o1,
                                       o2);
         }},
        {"LJD170 type 5 branch 2", "KXMakeOutletSection",
         [&](auto o1, auto o2) {
             return KXMakeOutletSection(H1, H2, Z2, F2, 100 * std::sin(A2) + 40, W2 * std::sin(A2),
                                        F2 * std::sin(A2), o1, o2);
         }},
        {"LJD170 type 5 branch 4", "KXMakeOutletSectionClipped",
         [&](auto o1, auto o2) {
             return KXMakeOutletSectionClipped(H1, H3, Z4, F3, 100 * std::sin(A2) + S4 + 40,
                                               W4 * std::sin(A2), F3 * std::sin(A2), o1, o2);
         }},
        {"LJD170 type 5 outlet", "KXMakeTaperSide",
         [&](auto o1, auto o2) { return KXMakeTaperSide(H1, H3, Z3, L3, LL3, F3, LL1, o1, o2); }},
        // The offset tee LJD141: equal heights, an unread fourth size, the boot's shift.
        {"LJD141 type 5", "KXMakeOffsetEnd",
         [&](auto o1, auto o2) { return KXMakeOffsetEnd(H2, H2, Z2 - Z4, 0, W4, W2, -S4, o1, o2); }},
        {"LJD141 type 6", "KXMakeOffsetEndClipped",
         [&](auto o1, auto o2) {
             return KXMakeOffsetEndClipped(H2, H2, Z2 - Z4, 0, W4, W2, S4, o1, o2);
         }},
        // The round-to-rectangular transition LJD411's end views.
        {"LJD411 types 3/4 flange", "KXMakeFlangedEnd",
         [&](auto o1, auto o2) { return KXMakeFlangedEnd(W2, H2, o1, o2); }},
        {"LJD411 type 3", "KXMakeTransitionEnd2",
         [&](auto o1, auto o2) { return KXMakeTransitionEnd2(H2, Z2, W2, D1, S2, o1, o2); }},
        {"LJD411 type 4", "KXMakeTransitionEnd",
         [&](auto o1, auto o2) { return KXMakeTransitionEnd(H2, Z2, W2, D1, S2, o1, o2); }},
        // The outlet whose opening shares three corners' edges: the three forward codes 5 or 6
        // (the left corners coincide, the bottom-right runs inwards within a degree of the
        // bottom edge) have no rule for the corner edges, and null is stored, so the tee and
        // cross never join one list twice.
        {"LJD140/LJD170 type 3 outlet, three forward codes 5 or 6", "KXMakeArmFlange",
         [&](auto o1, auto o2) { return KXMakeArmFlange(H1, H1 - 1, -0.5, 0, 300, W1, 100, F3, o1, o2); },
         true},
        {"LJD140/LJD170 type 4 outlet, three forward codes 5 or 6", "KXMakeArmFlangeLap",
         [&](auto o1, auto o2) {
             return KXMakeArmFlangeLap(H1, H1 - 1, -0.5, 0, 300, W1, 100, F1, o1, o2);
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.caller) + ": " + row.builder);
        Lists lists;
        EXPECT_EQ(row.call(&lists.first, &lists.second), 0);
        ASSERT_TRUE(lists.Stored());
        EXPECT_EQ(lists.first == nullptr, row.firstNull);
        EXPECT_NE(lists.second, nullptr);
    }

    // Only the second bend-arc builder reads the flag: LJD150's flag 1 draws with the first what
    // flag 0 draws, and with the second, where both edges widen (the branch lower than the main),
    // closes the silhouette round the far part instead of across the taper's end.
    {
        Lists zero, one;
        KXMakeArmSection(H2, H1, 0, q2 + L2, s2, F2, &zero.first, &zero.second, 0);
        KXMakeArmSection(H2, H1, 0, q2 + L2, s2, F2, &one.first, &one.second, 1);
        EXPECT_TRUE(SameLists(zero.first, one.first));
        EXPECT_TRUE(SameLists(zero.second, one.second));
    }
    {
        Lists zero, one;
        KXMakeArmSection2(H2, H1, 0, q2 + L2, s2, F2, &zero.first, &zero.second, 0);
        KXMakeArmSection2(H2, H1, 0, q2 + L2, s2, F2, &one.first, &one.second, 1);
        EXPECT_TRUE(SameLists(zero.first, one.first));
        EXPECT_FALSE(SameLists(zero.second, one.second));
        double farthest = 0;
        for (const Piece& p : Pieces(one.second))
            farthest = std::max({farthest, p.x1, p.x2});
        EXPECT_NEAR(farthest, q2 + L2 + s2, 1e-9) << "the far end closes the flag-1 outline";
    }
    // LJD141 reads only the first list and passes an unread fourth size.
    {
        Lists a0, a1;
        KXMakeOffsetEnd(H2, H2, Z2 - Z4, 0, W4, W2, -S4, &a0.first, &a0.second);
        KXMakeOffsetEnd(H2, H2, Z2 - Z4, 999, W4, W2, -S4, &a1.first, &a1.second);
        EXPECT_TRUE(SameLists(a0.first, a1.first));
    }
    // LJD151 asks record 1 of a two-record table with tolerance 0.05.
    const double table[10] = {0, 0, 0, 1000, 1000, 0, 0, 0, 1000, 0};
    KXEntity* point = KXMakePoint(KXMakeLength(500), KXMakeLength(40), nullptr);
    int side = 7;
    EXPECT_EQ(KXSideOfLine(table, 2, 1, point, &side, 0.05), 1);
    EXPECT_EQ(side, 0);  // v = 0.04, inside the band; against record 0 it would be -1
    EXPECT_EQ(KXSideOfLine(table, 2, 0, point, &side, 0.05), 1);
    EXPECT_EQ(side, -1);
    KXFreeEntity(&point);
}

// ---------------------------------------------------------------------------------------------
// None of the builders is exported.

TEST(ViewBuilders, NoBuilderIsExported)
{
    const std::string command = std::string("nm -D --defined-only '") + KX_TEST_DUCTFORM_FILE + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::set<std::string> names;
    std::array<char, 512> line{};
    while (fgets(line.data(), line.size(), pipe.get()) != nullptr) {
        std::string text(line.data());
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        names.insert(text.substr(text.find_last_of(' ') + 1));
    }
    ASSERT_TRUE(names.count("KXCLPC")) << "the symbol listing was not read";
    // Every builder's name, and any other arm or view builder by its prefix.
    const char* builders[] = {"KXMakeFlangeStub",     "KXMakeTaperSide",
                              "KXMakeOutletSection",  "KXMakeOutletSectionClipped",
                              "KXSideOfLine",         "KXMakeFlangedEnd",
                              "KXMakeTransitionEnd",  "KXMakeTransitionEnd2",
                              "KXMakeOffsetEnd",      "KXMakeOffsetEndClipped",
                              "KXMakeArmFlange",      "KXMakeArmFlangeLap",
                              "KXMakeEndLines",       "KXMakeEndFace",
                              "KXDirectionCode",      "KXMakeHullOutline",
                              "KXMakeCornerFilletBelow", "KXMakeCornerFilletAbove",
                              "KXMakeQuadSection"};
    // The documented exports list none of them either.
    std::set<std::string> listed;
    std::ifstream list(std::string(KX_TEST_DATA_DIR) + "/exports.txt");
    ASSERT_TRUE(list) << "exports.txt";
    for (std::string name; std::getline(list, name);)
        listed.insert(name);
    ASSERT_TRUE(listed.count("KXCLPC"));
    for (const char* name : builders) {
        EXPECT_EQ(names.count(name), 0u) << name << " is exported";
        EXPECT_EQ(listed.count(name), 0u) << name << " is in the exports list";
    }
    for (const std::string& name : names) {
        EXPECT_NE(name.rfind("KXMakeArm", 0), 0u) << name << " is exported";
        EXPECT_EQ(name.find("Builder"), std::string::npos) << name;
        // Mangled C++ names of the builders would show up as _Z<length>KXMake...
        EXPECT_EQ(name.find("KXMakeOutletSection"), std::string::npos) << name;
        EXPECT_EQ(name.find("KXMakeOffsetEnd"), std::string::npos) << name;
    }
}

}  // namespace viewtest
}  // namespace
