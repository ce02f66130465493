// The rectangular one-sided branch tees LJD140 and LJD14A: the worked plan, the refusals of the
// common start and of each plan, the default split written back, the outer-wall forms, the
// mirrored plan, and the S-bend walls of LJD14A.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"
#include "ductform/tests/view_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>
#include <numbers>
#include <string>
#include <vector>

namespace {
namespace branch_tee_test {

namespace dt = ductform::test;
using Record = std::array<double, ductform::gen::kMaxRecordLength>;

using dt::StateScope;

// W1, H1, W2, H2, W3, H3, split, S3, L3, Z2, Z3, A2, R2, l1, l2, l3, f1, f2, f3, QW2, QW3: the
// worked plan.
Record Worked()
{
    return Record{600, 400, 300, 300, 400, 400, -99999, 0,  1200, 0,  0,
                  90,  200, 25,  25,  25,  25,  25,     25, 0,    0};
}

enum Field { kW1, kH1, kW2, kH2, kW3, kH3, kSplit, kS3, kL3, kZ2, kZ3, kA2, kR2, kl1, kl2, kl3,
             kf1, kf2, kf3, kQW2, kQW3 };

// The arcs (kind 4) of the named group: centre x, y, radius, start angle, sweep.
std::vector<std::array<double, 5>> TeeArcs(const KXGroup* list, const std::wstring& name)
{
    std::vector<std::array<double, 5>> arcs;
    for (const dt::NodeView& n : dt::Nodes(list)) {
        if (n.kind == 4 && n.meaning == ductform::kMeanOutline && n.name.rfind(name, 0) == 0 &&
            n.name.size() == name.size() + 1)
            arcs.push_back({n.v[0], n.v[1], n.v[3], n.v[4], n.v[5]});
    }
    return arcs;
}

bool HasGroup(const KXGroup* list, const std::wstring& name)
{
    for (const dt::NodeView& n : dt::Nodes(list)) {
        if (n.name.size() == name.size() + 1 && n.name.rfind(name, 0) == 0)
            return true;
    }
    return false;
}

TEST(BranchTeePlan, WorkedExampleGivesTheWrittenSizes)
{
    StateScope scope;
    Record r = Worked();
    dt::GeneratedList g(&LJD140, 1, r.data());
    ASSERT_EQ(g.status, 0);
    EXPECT_DOUBLE_EQ(r[kSplit], 384.0);  // s written back

    // Inlet face x = -350 with its flange, collar edges to the collar end x = -k = -325.
    const auto n1 = dt::LinePieces(g.list, L"N1", ductform::kMeanOutline);
    ASSERT_EQ(n1.size(), 3u);
    EXPECT_NEAR(n1[0][0], -350, 1e-9);
    EXPECT_NEAR(n1[0][1], 325, 1e-9);
    EXPECT_NEAR(n1[0][3], -325, 1e-9);
    EXPECT_NEAR(n1[1][2], -325, 1e-9);
    // Inner wall: C1 about Pc = (-325, -475), radius h = 175, a quarter turn clockwise from
    // (-325, -300) to (-150, -475).
    const auto c1 = TeeArcs(g.list, L"N2");
    ASSERT_EQ(c1.size(), 1u);
    EXPECT_NEAR(c1[0][0], -325, 1e-9);
    EXPECT_NEAR(c1[0][1], -475, 1e-9);
    EXPECT_NEAR(c1[0][2], 175, 1e-9);
    EXPECT_NEAR(std::fabs(c1[0][4]), 90, 1e-6);
    // Outer wall: W2 > o = 216, r = 391 about (-241, -475), from the dividing line y = -84
    // (touched at (-241, -84)) to Q3 = (150, -475).
    const auto n4 = dt::LinePieces(g.list, L"N4", ductform::kMeanOutline);
    ASSERT_EQ(n4.size(), 1u);
    EXPECT_NEAR(n4[0][0], -325, 1e-9);
    EXPECT_NEAR(n4[0][1], -84, 1e-9);
    EXPECT_NEAR(n4[0][2], -241, 1e-6);
    EXPECT_NEAR(n4[0][3], -84, 1e-6);
    const auto c2 = TeeArcs(g.list, L"N4");
    ASSERT_EQ(c2.size(), 1u);
    EXPECT_NEAR(c2[0][0], -241, 1e-9);
    EXPECT_NEAR(c2[0][1], -475, 1e-9);
    EXPECT_NEAR(c2[0][2], 391, 1e-9);
    EXPECT_NEAR(c2[0][3], 90, 1e-6);    // clockwise from the top
    EXPECT_NEAR(c2[0][4], -90, 1e-6);   // to Q3, the rightmost point
    // Branch edges x = -150 and 150 down to the end face y = -500; the end face with its flange.
    const auto n3 = dt::LinePieces(g.list, L"N3", ductform::kMeanOutline);
    ASSERT_EQ(n3.size(), 3u);
    EXPECT_NEAR(n3[0][0], -175, 1e-9);
    EXPECT_NEAR(n3[0][1], -500, 1e-9);
    EXPECT_NEAR(n3[0][2], 175, 1e-9);
    EXPECT_NEAR(n3[1][0], -150, 1e-9);
    EXPECT_NEAR(n3[1][3], -500, 1e-9);
    EXPECT_NEAR(n3[2][0], 150, 1e-9);
    // Outlet face x = 850.
    const auto n7 = dt::LinePieces(g.list, L"N7", ductform::kMeanOutline);
    ASSERT_FALSE(n7.empty());
    EXPECT_NEAR(n7[0][0], 850, 1e-9);
    // Connection points: inlet, branch end, straight outlet.
    const auto points = dt::ConnectionPoints(g.list);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[0][0], -350, 1e-9);
    EXPECT_NEAR(points[0][1], 0, 1e-9);
    EXPECT_NEAR(points[1][0], 0, 1e-9);
    EXPECT_NEAR(points[1][1], -500, 1e-9);
    EXPECT_NEAR(points[2][0], 850, 1e-9);
    EXPECT_NEAR(points[2][1], 0, 1e-9);
    // The masking outline is drawn "R"/"IN"; the points in "R"/"IN" too.
    for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanHiding)) {
        EXPECT_EQ(n.lineType, 0);
        EXPECT_EQ(n.widthClass, 3);
    }
    for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanConnection))
        EXPECT_EQ(n.widthClass, 3);
    EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N1", L"N3", L"N7"}}), "");
}

TEST(BranchTeePlan, RefusalsOfTheCommonStartAndThePlan)
{
    StateScope scope;
    struct Case {
        const char* what;
        int field;
        double value;
        std::int32_t status;
    };
    const Case cases[] = {
        {"A2 = 91", kA2, 91, -1},
        {"A2 = 0", kA2, 0, -1},
        {"A2 = 90", kA2, 90, 0},
        {"W1 = 0", kW1, 0, -1},
        {"R2 at the flange: h = 0", kR2, 25, -1},
        {"l1 = 0", kl1, 0, -1},
        {"L3 = 0", kL3, 0, -1},
        {"split 600 leaves o = 0", kSplit, 600, -1},
        {"split 0", kSplit, 0, -1},
        {"W1 at the limit", kW1, 100000, 0},
        {"W2 above the limit", kW2, std::nextafter(100000.0, 1e300), -1},
    };
    for (const Case& c : cases) {
        Record r = Worked();
        r[static_cast<std::size_t>(c.field)] = c.value;
        KXGroup* out = reinterpret_cast<KXGroup*>(&r);
        const std::int32_t status = LJD140(1, r.data(), &out);
        EXPECT_EQ(status, c.status) << c.what;
        if (status != 0) {
            EXPECT_EQ(out, nullptr) << c.what;
        }
        KXFreeGroupAll(&out);
    }
}

TEST(BranchTeePlan, WeightsThatLeaveNoBranchShareAreRefusedWithNothingLeft)
{
    StateScope scope;
    Record r = Worked();
    r[kQW2] = -1;  // o = 600 x -1 / 1 < 0
    r[kQW3] = 2;
    KXGroup* out = reinterpret_cast<KXGroup*>(&r);
    EXPECT_EQ(LJD140(1, r.data(), &out), -1);
    EXPECT_EQ(out, nullptr);
    // The split is still written back, as the common start does before any check.
    EXPECT_DOUBLE_EQ(r[kSplit], 384.0);
}

TEST(BranchTeePlan, SquareBranchTurnsTheInnerWallAQuarter)
{
    StateScope scope;
    Record r = Worked();
    r[kW2] = 200;
    r[kR2] = 300;  // h = 275, k = W2/2 + h = 375
    dt::GeneratedList g(&LJD140, 1, r.data());
    ASSERT_EQ(g.status, 0);
    const auto c1 = TeeArcs(g.list, L"N2");
    ASSERT_EQ(c1.size(), 1u);
    EXPECT_NEAR(c1[0][0], -375, 1e-9);
    EXPECT_NEAR(c1[0][1], -575, 1e-9);
    EXPECT_NEAR(c1[0][3], 90, 1e-6);  // from (-k, -W1/2) to (-k + h, -(W1/2 + h))
    EXPECT_NEAR(c1[0][4], -90, 1e-6);
}

TEST(BranchTeePlan, EqualAreasSplitTheInletInHalves)
{
    StateScope scope;
    Record r = Worked();
    r[kW3] = 300;
    r[kH3] = 300;
    dt::GeneratedList g(&LJD140, 1, r.data());
    ASSERT_EQ(g.status, 0);
    EXPECT_DOUBLE_EQ(r[kSplit], 300.0);
}

TEST(BranchTeePlan, BranchAsWideAsItsShareTakesTheFirstOuterWall)
{
    StateScope scope;
    Record r = Worked();
    r[kA2] = 60;
    r[kSplit] = 400;  // o = 200 = W2
    r[kW2] = 200;
    dt::GeneratedList g(&LJD140, 1, r.data());
    ASSERT_EQ(g.status, 0);
    // The first form centres C2 on the collar end x = -k, touching the dividing line at Q2.
    const double d = 30 * std::numbers::pi / 180;
    const double h = 175;
    const double k = (100 + h) / std::cos(d) - std::tan(d) * (300 + h);
    const auto c2 = TeeArcs(g.list, L"N4");
    ASSERT_EQ(c2.size(), 1u);
    EXPECT_NEAR(c2[0][0], -k, 1e-9);
    const double r2 = ((h + 200) / std::cos(d) - (200 + h) * std::tan(d)) / std::tan(std::numbers::pi / 6);
    EXPECT_NEAR(c2[0][2], r2, 1e-9);
    EXPECT_NEAR(c2[0][1], -100 - r2, 1e-9);
}

TEST(BranchTeePlan, DividingLineAcrossTheInletCollarOnlyWhenTheCollarPassesTheFlange)
{
    StateScope scope;
    Record r = Worked();
    {
        dt::GeneratedList g(&LJD140, 1, r.data());
        ASSERT_EQ(g.status, 0);
        EXPECT_FALSE(HasGroup(g.list, L"N8"));  // l1 = f1
    }
    r[kl1] = 100;
    {
        dt::GeneratedList g(&LJD140, 1, r.data());
        ASSERT_EQ(g.status, 0);
        EXPECT_TRUE(HasGroup(g.list, L"N8"));
    }
}

TEST(BranchTeePlan, TypeTwoIsTypeOneMirroredWithItsPoints)
{
    StateScope scope;
    for (double a2 : {90.0, 45.0}) {
        Record r = Worked();
        r[kW1] = 400;    // leaves the collar a length at 45 degrees (k > 0)
        r[kSplit] = 150;  // and the outer wall a radius (r > 0)
        r[kA2] = a2;
        Record r2 = r;
        dt::GeneratedList one(&LJD140, 1, r.data());
        dt::GeneratedList two(&LJD140, 2, r2.data());
        ASSERT_EQ(one.status, 0);
        ASSERT_EQ(two.status, 0);
        EXPECT_EQ(dt::CompareMapped(one.list, two.list, 1, -1), "");
        const auto p1 = dt::ConnectionPoints(one.list);
        const auto p2 = dt::ConnectionPoints(two.list);
        ASSERT_EQ(p1.size(), 3u);
        ASSERT_EQ(p2.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(p2[i][0], p1[i][0], 1e-9);
            EXPECT_NEAR(p2[i][1], -p1[i][1], 1e-9);
        }
    }
}

// LJD14A: W1, ..., f3 as LJD140 (no weights).
TEST(SBendTeePlan, RefusalsAndTheSquareBranch)
{
    StateScope scope;
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> set;
        std::int32_t status;
    };
    const Case cases[] = {
        {"W2 = 0", {{kW2, 0}}, -1},
        {"W3 = 0", {{kW3, 0}}, -1},
        {"A2 90, W2 <= o", {{kW2, 200}, {kSplit, 300}}, -1},
        {"A2 90, W2 <= o, no flange or share beyond", {{kW2, 200}, {kSplit, 600}}, -1},
        {"A2 90, W2 > o", {}, 0},
    };
    for (const Case& c : cases) {
        Record r = Worked();
        for (auto [field, value] : c.set)
            r[static_cast<std::size_t>(field)] = value;
        KXGroup* out = reinterpret_cast<KXGroup*>(&r);
        const std::int32_t status = LJD14A(1, r.data(), &out);
        EXPECT_EQ(status, c.status) << c.what;
        if (status != 0) {
            EXPECT_EQ(out, nullptr) << c.what;
        }
        KXFreeGroupAll(&out);
    }
}

TEST(SBendTeePlan, InnerRadiusByAngle)
{
    StateScope scope;
    // A2 = 90: h = R2 - max(f1, f2) = 175; A2 = 45, R2 = 400: h = 200 - 200/pi.
    {
        Record r = Worked();
        dt::GeneratedList g(&LJD14A, 1, r.data());
        ASSERT_EQ(g.status, 0);
        const auto c1 = TeeArcs(g.list, L"N2");
        ASSERT_EQ(c1.size(), 1u);
        EXPECT_NEAR(c1[0][2], 175, 1e-9);
    }
    {
        Record r = Worked();
        r[kW1] = 400;
        r[kSplit] = 150;
        r[kA2] = 45;
        r[kR2] = 400;
        dt::GeneratedList g(&LJD14A, 1, r.data());
        ASSERT_EQ(g.status, 0);
        const auto c1 = TeeArcs(g.list, L"N2");
        ASSERT_EQ(c1.size(), 1u);
        EXPECT_NEAR(c1[0][2], 200 - 200 / std::numbers::pi, 1e-9);
        EXPECT_NEAR(c1[0][2], 136.34, 0.005);
    }
}

TEST(SBendTeePlan, LevelOutletGivesStraightWalls)
{
    StateScope scope;
    Record r = Worked();
    r[kSplit] = 384;
    r[kW3] = 384;
    r[kS3] = 300 - 192;  // top level with the inlet top, bottom with the dividing line
    dt::GeneratedList g(&LJD14A, 1, r.data());
    ASSERT_EQ(g.status, 0);
    EXPECT_TRUE(TeeArcs(g.list, L"N6").empty());
    EXPECT_TRUE(TeeArcs(g.list, L"N5").empty());
    // The mask's outer wall starts where the dividing line crosses C2 on its right.
    bool found = false;
    for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanHiding)) {
        if (n.name == L"N4rrA") {
            found = true;
            ASSERT_EQ(n.kind, 4);
            const double x = n.v[0] + n.v[3] * std::cos(n.v[4] * std::numbers::pi / 180);
            const double y = n.v[1] + n.v[3] * std::sin(n.v[4] * std::numbers::pi / 180);
            // Its start angle is the sweep's start for a counter-clockwise arc; a clockwise arc
            // starts at start + sweep.
            const double xe = n.v[0] + n.v[3] * std::cos((n.v[4] + n.v[5]) * std::numbers::pi / 180);
            const double ye = n.v[1] + n.v[3] * std::sin((n.v[4] + n.v[5]) * std::numbers::pi / 180);
            const bool onDividing = std::fabs(y - (-84)) < 1e-6 || std::fabs(ye - (-84)) < 1e-6;
            EXPECT_TRUE(onDividing) << x << " " << y << " " << xe << " " << ye;
        }
    }
    EXPECT_TRUE(found);
    const auto n5 = dt::LinePieces(g.list, L"N5rr", ductform::kMeanHiding);
    ASSERT_EQ(n5.size(), 1u);
    EXPECT_NEAR(n5[0][1], -84, 1e-9);
    EXPECT_NEAR(n5[0][3], -84, 1e-9);
}

TEST(SBendTeePlan, StepsOfTheStraightChannelFollowArcs)
{
    StateScope scope;
    // The outlet stepped towards -y at both walls: the top wall bends through two arcs and a
    // tangent, the bottom wall leaves the branch's outer arc along a tangent into the bend.
    Record r = Worked();
    r[kS3] = 60;
    r[kW2] = 350;
    r[kW3] = 300;
    r[kH3] = 300;
    r[kL3] = 2000;
    dt::GeneratedList g(&LJD14A, 1, r.data());
    ASSERT_EQ(g.status, 0);
    EXPECT_EQ(TeeArcs(g.list, L"N6").size(), 2u);
    EXPECT_EQ(TeeArcs(g.list, L"N5").size(), 2u);
}

// The ends of an arc node (centre, radius, start angle, sweep): its start, then its end.
std::array<std::array<double, 2>, 2> ArcEnds(const std::array<double, 5>& arc)
{
    const double a = arc[3] * std::numbers::pi / 180;
    const double b = (arc[3] + arc[4]) * std::numbers::pi / 180;
    return {{{arc[0] + arc[2] * std::cos(a), arc[1] + arc[2] * std::sin(a)},
             {arc[0] + arc[2] * std::cos(b), arc[1] + arc[2] * std::sin(b)}}};
}

TEST(SBendTeePlan, TouchingCirclesOfABendGiveTwoArcsWithoutATangent)
{
    // The worked tee (s 384 given, collar end x = -325, collars 25) with a narrower outlet
    // stepped so that one wall's bend circles Ca (radius 3s/2) and Cb (radius W3/2) lie their
    // radii's sum apart when the run is as long as given; a run 1 longer parts them (a tangent
    // between the arcs), 1 shorter makes them overlap (refused).
    struct Case {
        const char* what;
        double S3;
        const wchar_t* wall;           // the wall's group in the mask, which holds the bend alone
        std::array<double, 2> ca, cb;  // centres, cb.x from the outlet's collar start
    };
    const double s = 384, W3 = 200;
    const Case cases[] = {
        // The outlet's top below the inlet's: Ca hangs from the inlet top, Cb stands on the
        // straight top.
        {"top wall stepping down", -150, L"N6rr", {-325, 300 - 1.5 * s}, {0, -150 + W3}},
        // The outlet's bottom above the dividing line: Ca stands on the dividing line, Cb hangs
        // from the straight bottom.
        {"bottom wall stepping up", 250, L"N5rr", {-325, 300 + s / 2}, {0, 250 - W3}},
    };
    StateScope scope;
    for (const Case& c : cases) {
        const double ra = 1.5 * s, rb = W3 / 2;
        const double dy = c.cb[1] - c.ca[1];
        // x_out - l3 - (-k) = L3 - l1 - l3 for the collar-end and collar-start lines.
        const double apartX = std::sqrt((ra + rb) * (ra + rb) - dy * dy);
        for (const double longer : {0.0, 1.0, -1.0}) {
            SCOPED_TRACE(std::string(c.what) + " run longer by " + std::to_string(longer));
            Record r = Worked();
            r[kSplit] = s;
            r[kW3] = W3;
            r[kS3] = c.S3;
            r[kL3] = 50 + apartX + longer;
            dt::GeneratedList g(&LJD14A, 1, r.data());
            if (longer < 0) {
                EXPECT_EQ(g.status, -1);
                continue;
            }
            ASSERT_EQ(g.status, 0);
            std::vector<std::array<double, 5>> arcs;
            int lines = 0;
            for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanHiding)) {
                if (n.name.rfind(c.wall, 0) != 0 || n.name.size() != std::wcslen(c.wall) + 1)
                    continue;
                if (n.kind == 4)
                    arcs.push_back({n.v[0], n.v[1], n.v[3], n.v[4], n.v[5]});
                else if (n.kind == 2)
                    ++lines;
            }
            ASSERT_EQ(arcs.size(), 2u);
            EXPECT_EQ(lines, longer == 0 ? 0 : 1);
            const double cbx = -325 + apartX + longer;
            EXPECT_NEAR(arcs[0][0], c.ca[0], 1e-6);
            EXPECT_NEAR(arcs[0][1], c.ca[1], 1e-6);
            EXPECT_NEAR(arcs[0][2], ra, 1e-6);
            EXPECT_NEAR(arcs[1][0], cbx, 1e-6);
            EXPECT_NEAR(arcs[1][1], c.cb[1], 1e-6);
            EXPECT_NEAR(arcs[1][2], rb, 1e-6);
            if (longer == 0) {
                // The arcs meet where the circles touch, on the line between the centres.
                const std::array<double, 2> touch{c.ca[0] + (cbx - c.ca[0]) * ra / (ra + rb),
                                                  c.ca[1] + dy * ra / (ra + rb)};
                int meeting = 0;
                for (const auto& p : ArcEnds(arcs[0])) {
                    for (const auto& q : ArcEnds(arcs[1])) {
                        if (std::hypot(p[0] - q[0], p[1] - q[1]) < 1e-6 &&
                            std::hypot(p[0] - touch[0], p[1] - touch[1]) < 1e-6)
                            ++meeting;
                    }
                }
                EXPECT_EQ(meeting, 1);
            }
        }
    }
}

// ---- the end and side views ----

std::vector<dt::NodeView> NamedNodes(const KXGroup* list, const std::wstring& name)
{
    std::vector<dt::NodeView> found;
    for (const dt::NodeView& n : dt::Nodes(list)) {
        if (n.name.size() == name.size() + 1 && n.name.rfind(name, 0) == 0)
            found.push_back(n);
    }
    return found;
}

// Whether a drawn line runs along x = x0 over the height span (either direction).
bool HasUpright(const KXGroup* list, double x0, double span)
{
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanOutline)) {
        if (n.kind == 2 && std::fabs(n.v[0] - x0) < 1e-9 && std::fabs(n.v[3] - x0) < 1e-9 &&
            std::fabs(std::fabs(n.v[1] - n.v[4]) - span) < 1e-9)
            return true;
    }
    return false;
}

TEST(BranchTeeViews, SquareBranchTakesTheBendSectionWithTheCollarAsTaper)
{
    StateScope scope;
    for (std::uint32_t type : {3u, 4u}) {
        SCOPED_TRACE(type);
        const double side = type == 3 ? -1.0 : 1.0;
        Record r = Worked();
        r[kZ2] = 40;
        dt::GeneratedList square(&LJD140, type, r.data());
        ASSERT_EQ(square.status, 0);
        // The bend section's end line stands at -(W1/2 + h + l2) = -500 (mirrored in type 4),
        // across the branch's flange, 2 (H2/2 + f2) = 350 high.
        EXPECT_TRUE(HasUpright(square.list, side * 500, 350));

        r[kW1] = 400;
        r[kSplit] = 150;
        r[kA2] = 60;
        dt::GeneratedList slanted(&LJD140, type, r.data());
        ASSERT_EQ(slanted.status, 0);
        // The face-on section shows the branch's opening instead: no end line at
        // -(W1/2 + h + l2).
        EXPECT_FALSE(HasUpright(slanted.list, side * 400, 350));
    }
}

TEST(BranchTeeViews, FromTheInletTheDividingLineIsDashedAtTheStraightShare)
{
    StateScope scope;
    Record r = Worked();
    dt::GeneratedList three(&LJD140, 3, r.data());
    dt::GeneratedList four(&LJD140, 4, r.data());
    ASSERT_EQ(three.status, 0);
    ASSERT_EQ(four.status, 0);
    // Type 3 at -W1/2 + o = -84, type 4 at -W1/2 + s = 84 and dashed.
    const auto n50 = dt::LinePieces(four.list, L"N50", ductform::kMeanOutline);
    ASSERT_EQ(n50.size(), 1u);
    EXPECT_NEAR(n50[0][0], 84, 1e-9);
    EXPECT_NEAR(n50[0][1], 200, 1e-9);
    EXPECT_NEAR(n50[0][3], -200, 1e-9);
    EXPECT_EQ(NamedNodes(four.list, L"N50")[0].lineType, 1);
    // Type 3's line lies in the outlet's end view: its piece inside the outlet's outline is
    // dashed and unnamed, so only pieces in the open keep the name, drawn solid.
    for (const dt::NodeView& n : NamedNodes(three.list, L"N50")) {
        EXPECT_NEAR(n.v[0], -84, 1e-9);
        EXPECT_EQ(n.lineType, 0);
    }
    // The inlet is in front in type 4: its end lines keep every side, named and solid; in type 3
    // the outlet's flange hides parts of them.
    const auto inletFront = NamedNodes(four.list, L"2a");
    ASSERT_EQ(inletFront.size(), 4u);
    for (const dt::NodeView& n : inletFront)
        EXPECT_EQ(n.lineType, 0);
    EXPECT_LT(NamedNodes(three.list, L"2a").size() + NamedNodes(three.list, L"2b").size(),
              NamedNodes(four.list, L"2a").size() + NamedNodes(four.list, L"2b").size());
}

TEST(BranchTeeViews, SideViewsPlaceTheSquareBranchFaceOnTheOriginAndCutTheBranchFromBehind)
{
    StateScope scope;
    Record r = Worked();
    r[kZ2] = 40;
    dt::GeneratedList five(&LJD140, 5, r.data());
    dt::GeneratedList six(&LJD140, 6, r.data());
    ASSERT_EQ(five.status, 0);
    ASSERT_EQ(six.status, 0);
    // At 90 degrees the branch's face is W2 x H2, centred at (0, Z2): the port rectangle is
    // the first four pieces of "Nm1".
    // "Nm1A" of the inlet's flange stub comes first.
    const auto port = dt::LinePieces(five.list, L"Nm1", ductform::kMeanOutline);
    ASSERT_GE(port.size(), 5u);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (std::size_t i = 1; i < 5; ++i) {
        for (int e : {0, 2}) {
            minX = std::min(minX, port[i][e]);
            maxX = std::max(maxX, port[i][e]);
            minY = std::min(minY, port[i][e + 1]);
            maxY = std::max(maxY, port[i][e + 1]);
        }
    }
    EXPECT_NEAR(minX, -150, 1e-9);
    EXPECT_NEAR(maxX, 150, 1e-9);
    EXPECT_NEAR(minY, 40 - 150, 1e-9);
    EXPECT_NEAR(maxY, 40 + 150, 1e-9);
    // Type 6 cuts the branch against the run's outline: the run's lines stay whole and named,
    // the branch's pieces come out of the cut unnamed. Type 5 cuts the run against the branch.
    EXPECT_EQ(NamedNodes(six.list, L"Nmw4").size(), 1u);
    EXPECT_EQ(NamedNodes(six.list, L"Nmw1").size(), 1u);
    EXPECT_TRUE(NamedNodes(six.list, L"Nm4").empty());
    EXPECT_TRUE(NamedNodes(five.list, L"Nmw4").empty());
    EXPECT_FALSE(NamedNodes(five.list, L"Nm4").empty());
    // Points: inlet face, branch face, outlet face; type 6 mirrored in the y axis.
    const auto p5 = dt::ConnectionPoints(five.list);
    const auto p6 = dt::ConnectionPoints(six.list);
    ASSERT_EQ(p5.size(), 3u);
    ASSERT_EQ(p6.size(), 3u);
    const std::array<std::array<double, 2>, 3> expected{{{-350, 0}, {0, 40}, {850, 0}}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(p5[i][0], expected[i][0], 1e-9);
        EXPECT_NEAR(p5[i][1], expected[i][1], 1e-9);
        EXPECT_NEAR(p6[i][0], -expected[i][0], 1e-9);
        EXPECT_NEAR(p6[i][1], expected[i][1], 1e-9);
    }
}

TEST(BranchTeeViews, EndViewPointsAndTheChecksOfTheViews)
{
    StateScope scope;
    Record r = Worked();
    r[kZ2] = 40;
    r[kZ3] = -30;
    r[kS3] = 20;
    dt::GeneratedList three(&LJD140, 3, r.data());
    ASSERT_EQ(three.status, 0);
    // (0, 0); (-(W1/2 + h + l2), Z2) at 90 degrees; (S3, Z3).
    const auto p = dt::ConnectionPoints(three.list);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[0][0], 0, 1e-9);
    EXPECT_NEAR(p[1][0], -500, 1e-9);
    EXPECT_NEAR(p[1][1], 40, 1e-9);
    EXPECT_NEAR(p[2][0], 20, 1e-9);
    EXPECT_NEAR(p[2][1], -30, 1e-9);
    struct Case {
        const char* what;
        int field;
        double value;
        std::array<std::int32_t, 4> status;  // types 3-6
    };
    const Case cases[] = {
        {"H1 = 0", kH1, 0, {-1, -1, -1, -1}},
        {"H3 = 0", kH3, 0, {-1, -1, -1, -1}},
        {"H2 = 0", kH2, 0, {-1, -1, -1, -1}},
        {"R2 at the flange: h = 0", kR2, 25, {-1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        Record broken = Worked();
        broken[static_cast<std::size_t>(c.field)] = c.value;
        for (std::uint32_t type = 3; type <= 6; ++type) {
            Record copy = broken;
            KXGroup* out = reinterpret_cast<KXGroup*>(&copy);
            EXPECT_EQ(LJD140(type, copy.data(), &out), c.status[type - 3]) << c.what << type;
            KXFreeGroupAll(&out);
        }
    }
}

// A small customer tee (no collars or flanges) seen from the inlet at 45 degrees, with weights
// for the split: the view's parts end within the chain tolerance of each other, so the search
// for the mask's loop over their cut pieces runs its whole budget. The record is one the
// generator fuzz target found; the view still draws in full.
TEST(BranchTeeViews, SmallCustomerTeeFromTheInletHasItsMaskAndPoints)
{
    StateScope scope(1, 1);
    // W1 H1 W2 H2 45, W3 89, H3 45, default split, S3 L3 Z2 Z3 A2 R2 45, the collars and
    // flanges not read, QW2 = QW3 = 45.
    Record r{45, 45, 45, 45, 89, 45, -99999, 45, 45, 45, 45, 45, 45,
             45, 45, 45, 2.32, 45, 45, 45, 45};
    dt::GeneratedList g(&LJD140, 4, r.data());
    ASSERT_EQ(g.status, 0);
    // The default split by areas is written back: W1 - W1 x W2 H2 / (W2 H2 + W3 H3).
    EXPECT_NEAR(r[kSplit], 45.0 - 45.0 * 2025.0 / (2025.0 + 89.0 * 45.0), 1e-9);
    // Type 4 mirrors type 3's points: the branch end at x = W1/2 + h - (h + W2/2) sin 45
    // with h = R2 (no flanges), the outlet at -S3.
    const double bx = 22.5 + 45.0 - 67.5 * std::sin(std::numbers::pi / 4.0);
    const auto p = dt::ConnectionPoints(g.list);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[0][0], 0, 1e-9);
    EXPECT_NEAR(p[0][1], 0, 1e-9);
    EXPECT_NEAR(p[1][0], bx, 1e-9);
    EXPECT_NEAR(p[1][1], 45, 1e-9);
    EXPECT_NEAR(p[2][0], -45, 1e-9);
    EXPECT_NEAR(p[2][1], 45, 1e-9);
    // The mask is one closed loop of the view's pieces.
    EXPECT_FALSE(dt::NodesWithMeaning(g.list, ductform::kMeanHiding).empty());
    dt::CheckOptions options;
    options.connectionsOnHiding = false;
    const std::string broken = dt::CheckGeneratedList(g.list, options);
    EXPECT_EQ(broken.find("does not close"), std::string::npos) << broken;
    EXPECT_EQ(broken.find("kind"), std::string::npos) << broken;
    EXPECT_EQ(broken.find("meaning"), std::string::npos) << broken;
    EXPECT_EQ(broken.find("area"), std::string::npos) << broken;
}

// The rules every list keeps, on a grid of records in every type, drawn plain, under the
// customer variant and at the larger project unit with the record's lengths ten times.
TEST(BranchTeeInvariants, EveryTypeOfTheGridKeepsTheRulesInEveryVariant)
{
    const std::vector<std::wstring> branchGrid{
        L"W1:600|H1:400|W2:300|H2:300|W3:400|H3:400|-9:384|L3:1200|A2:90|R2:200|l1:25|l2:25|"
        L"l3:25|f1:25|f2:25|f3:25",
        L"W1:400|H1:300|W2:200|H2:300|W3:300|H3:300|-9:150|L3:1400|A2:45|R2:300|l1:50|l2:40|"
        L"l3:30|f1:20|f2:25|f3:30|Z2:30|Z3:-20",
        L"W1:600|H1:400|W2:350|H2:300|W3:300|H3:300|-9:276.9230769|S3:60|L3:2000|A2:90|R2:200|"
        L"l1:25|l2:25|l3:25|f1:25|f2:25|f3:25"};
    const std::vector<std::wstring> bootGrid{
        L"W1:800|H1:500|W2:300|H2:250|Z2:40|W4:400|S4:20|Z4:0|L2:300|L4:100",
        L"W1:600|H1:300|W2:400|H2:300|Z2:0|W4:300|S4:-150|Z4:0|L2:200|L4:25"};
    for (const char* code : {"LJD140", "LJD14A", "LJD141"}) {
        const ductform::gen::FrameRow* row = ductform::gen::FindFrameRow(code);
        ASSERT_NE(row, nullptr);
        const auto& grid = std::string_view(code) == "LJD141" ? bootGrid : branchGrid;
        for (const dt::ViewVariant& variant : dt::kViewVariants) {
            StateScope scope(variant.project, variant.customer);
            int drawn = 0;
            for (const std::wstring& text : grid) {
                auto record = ductform::gen::RecordFromText(*row, text);
                if (variant.project == 2) {
                    for (int i = 0; i < row->recordLength; ++i) {
                        const auto key = row->keys[static_cast<std::size_t>(i)];
                        if (key != "A2" && key != "QW2" && key != "QW3")
                            record[static_cast<std::size_t>(i)] *= 10;
                    }
                }
                for (std::uint32_t type = 1; type <= 6; ++type) {
                    SCOPED_TRACE(std::string(code) + " " + variant.name + " " +
                                 std::string(text.begin(), text.end()) + " type " +
                                 std::to_string(type));
                    auto copy = record;
                    dt::GeneratedList g(row->generator, type, copy.data());
                    if (g.status != 0)
                        continue;
                    ++drawn;
                    dt::CheckOptions options;
                    options.connectionsOnHiding = type <= 2 && std::string_view(code) != "LJD141";
                    // LJD141: the section's flange stands edge-on past the outline, and type 6's
                    // ticks mark the main duct's points on its axis.
                    options.mayStandOutside = std::string_view(code) == "LJD141"
                                                  ? std::vector<std::wstring>{L"N4", L"N6", L"N7"}
                                                  : std::vector<std::wstring>{L"N1", L"N3", L"N7"};
                    const std::string broken = dt::CheckGeneratedList(g.list, options);
                    const bool views = std::string_view(code) != "LJD141" && type >= 3;
                    if (views) {
                        // The builders draw the end faces' flanges edge-on as lines across the
                        // flange, past the parts' outlines: drawn points outside the hiding loop
                        // are all such a view may show; the loop itself closes.
                        std::size_t at = 0;
                        while (at < broken.size()) {
                            const std::size_t end = broken.find("; ", at);
                            const std::string rule = broken.substr(at, end - at);
                            EXPECT_EQ(rule.rfind("outline point (", 0), 0u) << rule;
                            EXPECT_NE(rule.find("outside the hiding loop"), std::string::npos)
                                << rule;
                            at = end == std::string::npos ? broken.size() : end + 2;
                        }
                    } else {
                        EXPECT_EQ(broken, "");
                    }
                    EXPECT_EQ(dt::ConnectionPoints(g.list).size(), 3u);
                }
            }
            EXPECT_GE(drawn, 4 * static_cast<int>(grid.size())) << code << " " << variant.name;
        }
    }
}
}  // namespace branch_tee_test
}  // namespace
