// The cable-rack one-sided branch: the plan's opened rail and fillets, the outline and its area,
// the rung representation's mouth lines and rung sets, the mirrored types, the views along the
// run and along the branch, and refusals.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"
#include "ductform/tests/rack_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace {
namespace one_sided_branch_cases {

namespace dt = ductform::test;
using LineRows = std::vector<std::array<double, 4>>;
using Record = std::array<double, 6>;
using Points = std::vector<std::array<double, 2>>;

// Every test here starts from a reset library state, since the draw style and project set by one
// test are global and would otherwise reach the next.
class RackOneSidedBranchTest : public ::testing::Test {
protected:
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    // Constructed before SetUp runs the reset and destroyed after the test body, so it spans
    // everything a test does to the global state.
    ductform::gen::ScopedLibraryState m_state;
};

// The record holds three width and height pairs: the run's first end, the branch, then the run's
// second end. The generators refuse a record whose run widths or heights differ, so this helper
// repeats the same values; tests that need a mismatch write the record out by hand.
Record Branch(double run, double branch, double height)
{
    return {run, height, branch, height, run, height};
}

// The groups of the middle rungs.
constexpr std::array<std::wstring_view, 7> kMiddleRungGroups{L"N12",   L"N13",  L"N14",  L"N911",
                                                             L"N9110", L"N921", L"N9210"};

// The centres of the middle rungs, in list order.
std::vector<double> MiddleRungCentres(const KXGroup* list)
{
    return dt::RungCentresOf(list, kMiddleRungGroups);
}

// Both half widths are taken to the rails' inner faces, 20 in from the edge: b = 600/2 - 20 and e
// = 400/2 - 20. The run then ends at 470 + e = 650 and the branch at 300 + 470 = 770 below the
// axis.
TEST_F(RackOneSidedBranchTest, SideRailPlan)
{
    const Record r = Branch(600, 400, 100);
    dt::GeneratedList g(&LJDF60, 1, r.data());
    ASSERT_EQ(g.status, 0);
    // b = 280, e = 180: the run's ends at ±650, the branch's end at -770.
    dt::ExpectLinePieces(g.list, L"N1", 1, {{-650, 280, 650, 280}});
    dt::ExpectLinePieces(g.list, L"N1000", 1, {{-650, 300, 650, 300}});
    // Six pieces are the rail's two lines, each a straight, an arc and a straight: indices 0 to 2
    // follow the inner face, 3 to 5 the outer one.
    const std::vector<dt::NodeView> n2 = dt::GroupPieces(g.list, L"N2", 1);
    ASSERT_EQ(n2.size(), 6u);
    EXPECT_EQ(dt::EndsOf(n2[0]).x1, -650);
    EXPECT_EQ(dt::EndsOf(n2[0]).x2, -500);
    // The centre is 320 out from both inner faces: x = -(180 + 320), y = -(280 + 320). Sweeping
    // -90 from 90 degrees carries the line from (-500, -280) to (-180, -600), where the branch's
    // straight begins.
    dt::ExpectArc(n2[1], -500, -600, 320, 90, -90);
    EXPECT_EQ(dt::EndsOf(n2[2]).x1, -180);
    EXPECT_EQ(dt::EndsOf(n2[2]).y2, -770);
    // The outer face shares that centre with a radius 20 smaller, which keeps the rail 20 wide all
    // the way round the fillet.
    dt::ExpectArc(n2[4], -500, -600, 300, 90, -90);
    EXPECT_EQ(dt::EndsOf(n2[5]).x1, -200);
    const std::vector<dt::NodeView> n3 = dt::GroupPieces(g.list, L"N3", 1);
    ASSERT_EQ(n3.size(), 6u);
    dt::ExpectArc(n3[1], 500, -600, 320, 90, 90);
    dt::ExpectArc(n3[4], 500, -600, 300, 90, 90);
    // The order matters as well as the positions: the run's left end, the branch's end, then the
    // run's right end.
    EXPECT_EQ(dt::ConnectionPoints(g.list), (Points{{-650, 0}, {0, -770}, {650, 0}}));
    for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline))
        EXPECT_EQ(n.widthClass, 2);
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
    EXPECT_EQ(dt::KinksAtArcs(g.list), "");
    // Two joins for each of six arcs: four on the rails' lines and two on the outline.
    EXPECT_EQ(dt::RackTangentJoins(g.list), 12);
}

// For 600 by 400 the run gives 600 * 1300, the branch 400 * 470, and each fillet adds the corner
// square less a quarter circle, 300² - π * 300² / 4, for about 1006628 in all. The 40.5 and 41
// case leaves only 0.25 and 0.5 of half width inside the rails.
TEST_F(RackOneSidedBranchTest, OutlineAreaIsTheRunAndBranchPlusTwoFillets)
{
    struct Case {
        double run, branch;
        int project;
    };
    for (const Case c :
         {Case{600, 400, 1}, Case{300, 1000, 1}, Case{40.5, 41, 1}, Case{6000, 4000, 2}}) {
        SCOPED_TRACE(std::to_string(c.run) + " " + std::to_string(c.branch));
        ductform::ResetLibraryState();
        KXSetProject(c.project);
        // Project 2 works in units a tenth the size, so each fixed length grows tenfold with it;
        // 6000 by 4000 there is the same shape as 600 by 400 in project 1.
        const double u = c.project == 2 ? 10.0 : 1.0;
        const double fillet = 300 * u;
        const double e = (c.branch - 40 * u) / 2;
        const double analytic = c.run * 2 * (470 * u + e) + c.branch * 470 * u +
                                2 * (fillet * fillet - std::numbers::pi * fillet * fillet / 4);
        for (KXFittingGenerator generator : {&LJDF60, &LJDF6A}) {
            const Record r = Branch(c.run, c.branch, 100 * u);
            dt::GeneratedList g(generator, 1, r.data());
            ASSERT_EQ(g.status, 0);
            // Filled in by the exact area call and then used to widen the bound on the flattened
            // area, so the two checks must stay in this order.
            double tolerance = 0;
            EXPECT_NEAR(dt::ExactHidingArea(g.list, 100, &tolerance), analytic, 1e-9 * analytic);
            EXPECT_NEAR(dt::FlattenedHidingArea(g.list, 100), analytic,
                        tolerance + 1e-9 * analytic);
            EXPECT_EQ(dt::KinksAtArcs(g.list), "");
        }
    }
}

TEST_F(RackOneSidedBranchTest, RungPlanGroupsInOrder)
{
    const Record r = Branch(600, 400, 100);
    dt::GeneratedList g(&LJDF6A, 1, r.data());
    ASSERT_EQ(g.status, 0);
    std::vector<std::wstring> order;
    for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline)) {
        // Dropping the last character of a piece's name leaves its group, and only a change of
        // group is recorded. A group that came back later in the list would therefore appear twice
        // and fail the comparison.
        const std::wstring group = n.name.substr(0, n.name.size() - 1);
        if (order.empty() || order.back() != group)
            order.push_back(group);
        EXPECT_EQ(n.widthClass, 2);
    }
    EXPECT_EQ(order, (std::vector<std::wstring>{L"N1", L"N1000", L"N2", L"N3", L"N5", L"N6", L"N7",
                                                L"N8", L"N12", L"N13", L"N14"}));
    dt::ExpectLinePieces(g.list, L"N1", 1, {{-650, 300, 650, 300}});
    // Here the -280 line runs the full length of the run instead of stopping at the fillet, which
    // is why N2 below has five pieces and not six.
    dt::ExpectLinePieces(g.list, L"N1000", 1, {{-650, 280, 650, 280}, {-650, -280, 650, -280}});
    const LineRows n5 = dt::LinePieces(g.list, L"N5", 1);
    ASSERT_EQ(n5.size(), 2u);
    // The rung across the mouth is cut by the 320 circles. At y = -300 the centre is 300 away, so
    // x = 500 - sqrt(320² - 300²) = 388.645; at y = -340 it is 260 away, giving 313.452.
    EXPECT_NEAR(n5[0][0], -388.645, 5e-4);
    EXPECT_NEAR(n5[0][2], 388.645, 5e-4);
    EXPECT_EQ(n5[0][1], -300);
    EXPECT_NEAR(n5[1][0], -313.452, 5e-4);
    EXPECT_NEAR(n5[1][2], 313.452, 5e-4);
    EXPECT_EQ(n5[1][1], -340);
    // Each ends on a 320 circle about (±500, -600).
    EXPECT_NEAR(std::hypot(n5[0][2] - 500, n5[0][1] + 600), 320, 1e-9);
    EXPECT_NEAR(std::hypot(n5[1][2] - 500, n5[1][1] + 600), 320, 1e-9);
    // The next rung begins at y = -600, where the arcs have ended, so both its lines stop on the
    // branch's straight inner faces at ±180.
    dt::ExpectLinePieces(g.list, L"N6", 1, {{-180, -600, 180, -600}, {-180, -640, 180, -640}});
    // The end rungs are 40 wide and centred on x = ±500, where the fillets leave the run.
    dt::ExpectLinePieces(g.list, L"N7", 1, {{-520, 280, -520, -280}, {-480, 280, -480, -280}});
    dt::ExpectLinePieces(g.list, L"N8", 1, {{480, 280, 480, -280}, {520, 280, 520, -280}});
    // The near rail's inner line's second run starts with the arc.
    const std::vector<dt::NodeView> n2 = dt::GroupPieces(g.list, L"N2", 1);
    ASSERT_EQ(n2.size(), 5u);
    dt::ExpectArc(n2[1], -500, -600, 300, 90, -90);
    dt::ExpectArc(n2[3], -500, -600, 320, 90, -90);
    EXPECT_EQ(MiddleRungCentres(g.list), (std::vector<double>{-300, 300, 0}));
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
    // The inner line's second run begins at its arc, so the join is checked by direction.
    EXPECT_EQ(dt::KinksAtArcs(g.list), "");
}

// The widths pair up around the steps at 340 and 640, where one more unit of width adds a rung.
// Neighbouring centres stay 300 apart: an odd count has a rung on the axis, listed last, and an
// even count straddles it at ±150.
TEST_F(RackOneSidedBranchTest, MiddleRungsFollowTheBranchWidth)
{
    // The branch's width, in units.
    const dt::MiddleRungCase cases[] = {
        {340, {-150, 150}},
        {341, {-300, 300, 0}},
        {640, {-300, 300, 0}},
        {641, {-150, -450, 150, 450}},
        {1000, {-150, -450, -750, 150, 450, 750}},
        {100, {-150, 150}},
    };
    // The factor u scales the run, branch and height together, so the same table can serve another
    // unit.
    const auto record = [](double branch, double u) {
        const Record r = Branch(600 * u, branch * u, 100 * u);
        return std::vector<double>(r.begin(), r.end());
    };
    dt::ExpectMiddleRungs(&LJDF6A, record, cases, kMiddleRungGroups);
    // At 1000 the outer pair stands 10 clear of the end rungs at ±800.
    ductform::ResetLibraryState();
    const Record r = Branch(600, 1000, 100);
    dt::GeneratedList g(&LJDF6A, 1, r.data());
    // The end rungs follow e + 320: e is 480 here, so the centre is 800 and the lines are at 780
    // and 820.
    dt::ExpectLinePieces(g.list, L"N8", 1, {{780, 280, 780, -280}, {820, 280, 820, -280}});
}

TEST_F(RackOneSidedBranchTest, MirrorsAndWhatBothCodesShare)
{
    const Record r = Branch(600, 400, 100);
    for (KXFittingGenerator generator : {&LJDF60, &LJDF6A}) {
        dt::GeneratedList one(generator, 1, r.data());
        dt::GeneratedList two(generator, 2, r.data());
        ASSERT_EQ(two.status, 0);
        // Type 2 is type 1 with y negated, which moves the branch's end from -770 to 770.
        EXPECT_EQ(dt::CompareMapped(one.list, two.list, 1.0, -1.0), "");
        EXPECT_EQ(dt::ConnectionPoints(two.list), (Points{{-650, 0}, {0, 770}, {650, 0}}));
        dt::GeneratedList three(generator, 3, r.data());
        dt::GeneratedList four(generator, 4, r.data());
        // Types 3 and 4 look along the run, so their mirror negates x instead, and both run ends
        // fall on the origin.
        EXPECT_EQ(dt::CompareMapped(three.list, four.list, -1.0, 1.0), "");
        EXPECT_EQ(dt::ConnectionPoints(four.list), (Points{{0, 0}, {770, 0}, {0, 0}}));
    }
    // The two codes differ only in the plans; from type 3 on their lists must match.
    for (std::uint32_t type = 3; type <= 6; ++type) {
        dt::GeneratedList rails(&LJDF60, type, r.data());
        dt::GeneratedList rungs(&LJDF6A, type, r.data());
        EXPECT_EQ(dt::ListDifferences(rails.list, rungs.list), "") << type;
    }
}

// Plan positions become horizontal ones and the height spans ±50. Type 3 therefore reaches from
// the branch's end at -770 to the run's far face at 300, while types 5 and 6 show the run's full
// length of ±650.
TEST_F(RackOneSidedBranchTest, ViewsAlongTheRunAndTheBranch)
{
    // Run 600 (b 280), branch 400 (e 180), height 100.
    const Record r = Branch(600, 400, 100);
    dt::GeneratedList three(&LJDF60, 3, r.data());
    ASSERT_EQ(three.status, 0);
    dt::ExpectLinePieces(three.list, L"N1a", 1,
                         {{-770, 50, -280, 50}, {-280, 50, -280, -50}, {-280, -50, -770, -50}});
    dt::ExpectLinePieces(three.list, L"N1b", 1, {{-300, 50, -300, -50}, {-320, 50, -320, -50}});
    dt::ExpectLinePieces(three.list, L"N2", 1, {{-280, -40, 280, -40}, {-280, -30, 280, -30}});
    dt::ExpectLinePieces(
        three.list, L"N3", 1,
        {{300, 50, 280, 50}, {280, 50, 280, -50}, {280, -50, 300, -50}, {300, -50, 300, 50}});
    dt::ExpectLinePieces(
        three.list, L"N1", 2,
        {{-770, 50, 300, 50}, {300, 50, 300, -50}, {300, -50, -770, -50}, {-770, -50, -770, 50}});
    EXPECT_EQ(dt::ConnectionPoints(three.list), (Points{{0, 0}, {-770, 0}, {0, 0}}));
    dt::GeneratedList five(&LJDF60, 5, r.data());
    ASSERT_EQ(five.status, 0);
    dt::ExpectLinePieces(five.list, L"N1", 1,
                         {{-650, 50, 650, 50}, {-180, 50, -180, -50}, {-200, 50, -200, -50}});
    dt::ExpectLinePieces(five.list, L"N2", 1,
                         {{-650, -50, 650, -50}, {180, 50, 180, -50}, {200, 50, 200, -50}});
    dt::ExpectLinePieces(five.list, L"N3", 1, {{-180, -40, 180, -40}, {-180, -30, 180, -30}});
    for (const dt::NodeView& n : dt::NodesWithMeaning(five.list, ductform::kMeanOutline))
        EXPECT_EQ(n.lineType, 0);
    EXPECT_EQ(dt::ConnectionPoints(five.list), (Points{{-650, 0}, {0, 0}, {650, 0}}));
    dt::GeneratedList six(&LJDF60, 6, r.data());
    ASSERT_EQ(six.status, 0);
    dt::ExpectLinePieces(six.list, L"N1", 1, {{-650, 50, 650, 50}, {-650, -50, 650, -50}});
    dt::ExpectLinePieces(six.list, L"N2", 1, {{-180, 50, -180, -50}, {-200, 50, -200, -50}});
    dt::ExpectLinePieces(six.list, L"N3", 1, {{180, 50, 180, -50}, {200, 50, 200, -50}});
    dt::ExpectLinePieces(six.list, L"N4", 1, {{-180, -40, 180, -40}, {-180, -30, 180, -30}});
    for (const dt::NodeView& n : dt::NodesWithMeaning(six.list, ductform::kMeanOutline)) {
        // A prefix test, because each name carries a piece letter after its group. In type 6 the
        // run stands in front, solid and wide, and the branch behind it is dashed and thin; type 5
        // has no dashed lines.
        const bool front = n.name.rfind(L"N1", 0) == 0;
        EXPECT_EQ(n.lineType, front ? 0 : 1);
        EXPECT_EQ(n.widthClass, front ? 2 : 1);
    }
    dt::ExpectLinePieces(
        six.list, L"N10", 2,
        {{-650, 50, 650, 50}, {650, 50, 650, -50}, {650, -50, -650, -50}, {-650, -50, -650, 50}});
    // Seen from the opposite side to type 5, so the run's first end is now on the right.
    EXPECT_EQ(dt::ConnectionPoints(six.list), (Points{{650, 0}, {0, 0}, {-650, 0}}));
}

TEST_F(RackOneSidedBranchTest, RefusalsAndWhatTheyLeave)
{
    struct Case {
        std::uint32_t type;
        Record record;
        int status;
        // Whether a refusal nulls the caller's pointer: bad sizes do, unknown types leave it
        // untouched. It is not read for cases that succeed.
        bool clears;
    };
    const Case cases[] = {
        {1, Branch(40, 400, 100), -1, true},    // a run not wider than its rails
        {1, Branch(40.5, 400, 100), 0, false},  // b = 0.25
        {1, Branch(600, 40, 100), -1, true},
        {1, Branch(600, 400, 0), -1, true},
        {1, Branch(100040, 100040, 100000), 0, false},  // the limit plus the rails
        {1, Branch(std::nextafter(100040.0, 1e9), 400, 100), -1, true},
        {1, Branch(600, 400, std::nextafter(100000.0, 1e9)), -1, true},
        {1, {600, 100, 400, 100, 601, 100}, -1, true},
        {1, {600, 100, 400, 101, 600, 100}, -1, true},
        {1, {600, 100, 400, 100, 600, 101}, -1, true},
        {1, {600, std::nan(""), 400, 100, 600, 100}, -1, true},
        {7, Branch(600, 400, 100), -1, false},
        {0, Branch(600, 400, 100), -1, false},
    };
    for (KXFittingGenerator generator : {&LJDF60, &LJDF6A}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.record[0]) + " " +
                         std::to_string(c.record[2]) + " " + std::to_string(c.record[1]));
            // Sets a dashed, wide style first, so the zero checks below prove that even a refused
            // call resets the style.
            KXSetDrawStyle(L"D", L"W");
            KXGroup sentinel{};
            KXGroup* out = &sentinel;
            EXPECT_EQ(generator(c.type, c.record.data(), &out), c.status);
            if (c.status == 0) {
                // A successful call hands back a list that no GeneratedList owns here, so it must
                // be freed by hand.
                KXFreeGroupAll(&out);
                continue;
            }
            EXPECT_EQ(out, c.clears ? nullptr : &sentinel);
            EXPECT_EQ(ductform::State().lineType, 0);
            EXPECT_EQ(ductform::State().widthClass, 0);
        }
    }
    // b = 0.25 for a run width of 40.5.
    const Record r = Branch(40.5, 400, 100);
    // The ends stay at ±650 because they depend on the branch's width alone.
    dt::GeneratedList g(&LJDF60, 1, r.data());
    dt::ExpectLinePieces(g.list, L"N1", 1, {{-650, 0.25, 650, 0.25}});
}

}  // namespace one_sided_branch_cases
}  // namespace
