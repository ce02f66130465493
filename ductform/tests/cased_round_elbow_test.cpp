// The round elbow in a casing, LMJD12D: its checks, the wall arcs of the bend from the wider
// end, the openings the views show, the mirrored plan's connection points, and the casing hatch
// (72.5 x factor x scale, left out for a scale that gives no positive spacing).
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using CasedRecord = std::array<double, 3>;  // D1, D2, hatch scale

// Holds the project setting for one block. The reset is in the destructor so that it also runs
// when a failed ASSERT returns from the test early, and no later test starts under project 2.
struct ProjectScope {
    explicit ProjectScope(int project) { KXSetProject(project); }
    ~ProjectScope() { ductform::ResetLibraryState(); }
};

TEST(CasedRoundElbow, RefusesANarrowInletAndAnOutletOfNoSize)
{
    struct Case {
        const char* what;
        CasedRecord record;  // at factor 1; lengths scale with the factor
        int status;
    };
    // The inlet bound is strict and applies to D1 itself, not to the wider end: 25 is refused
    // although D2 is 100, while 25.001 passes. D2 only has to be above zero, and the upper limit
    // of 100000 is itself accepted.
    const Case cases[] = {
        {"D1 exactly 25", {25, 100, 1}, -1},
        {"D1 just past 25 with a tiny outlet", {25.001, 0.001, 1}, 0},
        {"D2 0", {300, 0, 1}, -1},
        {"D2 negative", {300, -5, 1}, -1},
        {"D1 at the limit", {100000, 300, 1}, 0},
        {"D2 past the limit", {300, 100000.5, 1}, -1},
        {"scale 0 draws", {300, 250, 0}, 0},
    };
    for (int project : {1, 2}) {
        ProjectScope scope(project);
        // Project 2 works in units ten times finer, so the limits move with it: the refused
        // 100000.5 is passed as 1000005. The hatch scale is a ratio and stays unmultiplied.
        const double f = project == 2 ? 10 : 1;
        for (const Case& c : cases) {
            for (std::uint32_t type = 1; type <= 6; ++type) {
                SCOPED_TRACE(std::string(c.what) + " f " + std::to_string(f) + " type " +
                             std::to_string(type));
                CasedRecord r{c.record[0] * f, c.record[1] * f, c.record[2]};
                // Starts as a non-null address that is no group, so the null check below proves
                // that a refusal clears the pointer. Starting from null would let a generator that
                // never writes it pass.
                KXGroup* out = reinterpret_cast<KXGroup*>(&r);
                EXPECT_EQ(LMJD12D(type, r.data(), &out), c.status);
                EXPECT_EQ(out != nullptr, c.status == 0);
                KXFreeGroupAll(&out);
            }
        }
    }
}

// The arcs of meaning 1 as {cx, cy, r}, in list order, of the nodes named name + letter.
std::vector<std::array<double, 3>> CasedArcs(const KXGroup* list, const std::wstring& name)
{
    std::vector<std::array<double, 3>> arcs;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanOutline)) {
        // The name must be the prefix plus exactly one more character, so "Ns13a" matches "Ns13"
        // but "Ns130a" does not. An arc's radius is in v[3], after the centre in v[0] and v[1].
        if (n.kind == ductform::kKindArc && n.name.size() == name.size() + 1 &&
            n.name.rfind(name, 0) == 0)
            arcs.push_back({n.v[0], n.v[1], n.v[3]});
    }
    return arcs;
}

TEST(CasedRoundElbow, TheWallArcsHaveTheRadiiOfTheWiderEnd)
{
    struct Case {
        const char* what;
        CasedRecord record;
        double dmax;
    };
    const Case cases[] = {
        {"equal ends: from the inlet's edges", {300, 300, 1}, 300},
        {"wider inlet", {300, 200, 1}, 300},
        {"wider outlet: from the outlet's edges", {200, 400, 1}, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dt::GeneratedList g(&LMJD12D, 1, c.record.data());
        ASSERT_EQ(g.status, 0);
        // The bend's centre-line radius. For 200 and 400, dmax is 400 and q is 600; half of dmax
        // to either side gives walls at 400 and 800, which are dmax and 2 * dmax.
        const double q = 1.5 * c.dmax;
        const auto inner = CasedArcs(g.list, L"Ns13");
        const auto outer = CasedArcs(g.list, L"Ns14");
        // The counts are asserted, not just expected, because the lines below index element 0.
        ASSERT_EQ(inner.size(), 1u);
        ASSERT_EQ(outer.size(), 1u);
        EXPECT_NEAR(inner[0][0], -q, 1e-9);
        EXPECT_NEAR(inner[0][1], -q, 1e-9);
        EXPECT_NEAR(inner[0][2], c.dmax, 1e-9);
        EXPECT_NEAR(outer[0][2], 2 * c.dmax, 1e-9);
        // The casing's notch about the same centre, 25 short of the inner wall.
        const auto notch = CasedArcs(g.list, L"Ns11");
        ASSERT_EQ(notch.size(), 1u);
        EXPECT_NEAR(notch[0][2], c.dmax - 25, 1e-9);
        // Walls dashed.
        for (const dt::NodeView& n : dt::Nodes(g.list)) {
            // Looser than CasedArcs: every node whose name starts this way must be dashed,
            // whatever its kind or meaning.
            if (n.name.rfind(L"Ns13", 0) == 0 || n.name.rfind(L"Ns14", 0) == 0) {
                EXPECT_EQ(n.lineType, 1);
            }
        }
    }
}

TEST(CasedRoundElbow, ViewsShowTheFarOpeningHiddenOrTheNearOneInFront)
{
    const CasedRecord r{300, 250, 1};
    struct Case {
        std::uint32_t type;
        int dashedCircles, dashedLines, solidCircles;
        std::array<double, 4> points;
    };
    // 1.5 times the wider end, here D1, plus 50 for the collar: 500. The connection points below
    // are pairs of x and y.
    const double end = 1.5 * 300 + 50;
    const Case cases[] = {
        {3, 2, 2, 0, {0, 0, -end, 0}},
        {4, 0, 0, 1, {0, 0, end, 0}},
        {5, 0, 0, 1, {-end, 0, 0, 0}},
        {6, 2, 2, 0, {end, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        dt::GeneratedList g(&LMJD12D, c.type, r.data());
        ASSERT_EQ(g.status, 0);
        int dashedCircles = 0;
        int dashedLines = 0;
        int solidCircles = 0;
        for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline)) {
            // Circles are counted either way, but lines only when dashed; a solid line reaches
            // neither branch and is not checked here.
            if (n.kind == ductform::kKindCircle)
                ++(n.lineType == 1 ? dashedCircles : solidCircles);
            else if (n.lineType == 1)
                ++dashedLines;
        }
        EXPECT_EQ(dashedCircles, c.dashedCircles);
        EXPECT_EQ(dashedLines, c.dashedLines);
        EXPECT_EQ(solidCircles, c.solidCircles);
        dt::ExpectTwoConnections(g.list, c.points);
    }
    // The dashed body lines of type 6 run from the centre towards +x, where its collar lies.
    dt::GeneratedList six(&LMJD12D, 6, r.data());
    // The line sits at half of D1 (150) and stops at 1.5 * 300 = 450, which is 50 short of the
    // connection at 500.
    dt::ExpectLinePieces(six.list, L"Ncd1", ductform::kMeanOutline, {{0, 150, 450, 150}});
}

TEST(CasedRoundElbow, ThePlanFromTheOtherSideTurnsTheOutletUp)
{
    const CasedRecord r{300, 250, 1};
    const double qk = 1.5 * 300 + 50;
    dt::GeneratedList one(&LMJD12D, 1, r.data());
    dt::GeneratedList two(&LMJD12D, 2, r.data());
    ASSERT_EQ(one.status, 0);
    ASSERT_EQ(two.status, 0);
    dt::ExpectTwoConnections(one.list, {-qk, 0, 0, -qk});
    dt::ExpectTwoConnections(two.list, {-qk, 0, 0, qk});
    // Factors 1 and -1 keep x and negate y, as the outlet's move from (0, -500) to (0, 500)
    // requires; an empty text means no difference.
    EXPECT_EQ(dt::CompareMapped(one.list, two.list, 1, -1), "");
}

TEST(CasedRoundElbow, TheCasingIsHatchedAtItsScaleOrNotAtAll)
{
    for (int project : {1, 2}) {
        ProjectScope scope(project);
        const double f = project == 2 ? 10 : 1;
        for (std::uint32_t type : {1u, 2u}) {
            SCOPED_TRACE("type " + std::to_string(type) + " f " + std::to_string(f));
            // A scale other than 1 makes a spacing that ignores it fail: 72.5 * 0.8 gives 58, and
            // 580 under project 2.
            CasedRecord r{300 * f, 250 * f, 0.8};
            dt::GeneratedList hatched(&LMJD12D, type, r.data());
            ASSERT_EQ(hatched.status, 0);
            int boundaries = 0;
            for (const dt::NodeView& n : dt::Nodes(hatched.list)) {
                if (n.hatchRole != 1)
                    continue;
                ++boundaries;
                ASSERT_NE(n.hatch, nullptr);
                EXPECT_EQ(n.hatch->familyCount, 1);
                EXPECT_DOUBLE_EQ(n.hatch->spacing1, 72.5 * f * 0.8);
                EXPECT_DOUBLE_EQ(n.hatch->angle1Deg, 45);
            }
            // Without this count, a list with no hatch boundary would pass the loop above
            // unchecked.
            EXPECT_EQ(boundaries, 5);
            // The baseline for the bare lists: dropping the hatch must remove the hatch nodes and
            // leave the number of others unchanged.
            std::size_t unhatched = 0;
            for (const dt::NodeView& n : dt::Nodes(hatched.list))
                unhatched += n.hatchRole == 0 ? 1 : 0;
            // NaN compares false with everything, so a generator testing for spacing <= 0 would
            // let it through; it has to test for a positive spacing instead.
            for (double scale : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()}) {
                r[2] = scale;
                dt::GeneratedList bare(&LMJD12D, type, r.data());
                ASSERT_EQ(bare.status, 0);
                const auto nodes = dt::Nodes(bare.list);
                EXPECT_EQ(nodes.size(), unhatched) << scale;
                for (const dt::NodeView& n : nodes)
                    EXPECT_EQ(n.hatchRole, 0);
            }
        }
    }
    // The views carry no hatch.
    const CasedRecord r{300, 250, 1};
    for (std::uint32_t type = 3; type <= 6; ++type) {
        dt::GeneratedList g(&LMJD12D, type, r.data());
        for (const dt::NodeView& n : dt::Nodes(g.list))
            EXPECT_EQ(n.hatchRole, 0) << type;
    }
}

}  // namespace
