// The cable-rack cross: the plan's corners and their fillets, the outline and its area, the rung
// representation's mouth lines, rails through the crossing and middle rungs, what types 2, 4 and
// 6 repeat, the views along the arms, the larger unit, and each code's refusals.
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
namespace cross_cases {

namespace dt = ductform::test;
using LineRows = std::vector<std::array<double, 4>>;
using Record = std::array<double, 8>;

// gtest builds a new fixture for each test and SetUp resets the library, so a project or draw
// style set by one test does not reach the next.
class RackCrossTest : public ::testing::Test {
protected:
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    // As a member it is constructed before SetUp and destroyed after the test body, so it spans
    // the reset and every project change in between.
    ductform::gen::ScopedLibraryState m_state;
};

// Builds a record whose opposite arms are equal: slots 0 and 4 hold the x arms' width, 2 and 6 the
// y arms' width, and the odd slots the height. EachCodeRefusesItsOwnSizes shows that both codes
// refuse a record where these pairs differ.
Record Cross(double w1, double w2, double h)
{
    return {w1, h, w2, h, w1, h, w2, h};
}

// The groups of the middle rungs.
constexpr std::array<std::wstring_view, 5> kMiddleRungGroups{L"N12", L"N13", L"N14", L"N120",
                                                             L"N130"};

// The centres of the middle rungs, in list order.
std::vector<double> MiddleRungCentres(const KXGroup* list)
{
    return dt::RungCentresOf(list, kMiddleRungGroups);
}

TEST_F(RackCrossTest, SideRailPlanCornersAndOutline)
{
    // With half widths p = 300 and q = 200, the x arms end at q + 450 = 650 and the y arms at p +
    // 470 = 770. The fillets of radius 300 are centred at q + 300 = 500 and p + 300 = 600.
    const Record r = Cross(600, 400, 100);
    dt::GeneratedList g(&LJDF7B, 1, r.data());
    ASSERT_EQ(g.status, 0);
    // p = 300, q = 200: the north-east corner's outer rail line.
    const std::vector<dt::NodeView> n11 = dt::GroupPieces(g.list, L"N11", 1);
    ASSERT_EQ(n11.size(), 12u);  // four corners, three pieces each
    // The outer line comes down x = 200 from the arm's end at 770 to 600, turns through the fillet
    // to (500, 300), and runs along y = 300 to the x arm's end at 650.
    EXPECT_EQ(dt::EndsOf(n11[0]).x1, 200);
    EXPECT_EQ(dt::EndsOf(n11[0]).y1, 770);
    EXPECT_EQ(dt::EndsOf(n11[0]).y2, 600);
    dt::ExpectArc(n11[1], 500, 600, 300, 180, 90);
    EXPECT_EQ(dt::EndsOf(n11[2]).x1, 500);
    EXPECT_EQ(dt::EndsOf(n11[2]).y1, 300);
    EXPECT_EQ(dt::EndsOf(n11[2]).x2, 650);
    // The corners in order north-east, south-east, south-west, north-west, each fillet about
    // its centre at (±500, ±600), each pair outer line then inner line.
    const double centres[][2] = {{500, 600}, {500, -600}, {-500, -600}, {-500, 600}};
    const std::vector<dt::NodeView> all = dt::NodesWithMeaning(g.list, ductform::kMeanOutline);
    ASSERT_EQ(all.size(), 24u);
    for (int corner = 0; corner < 4; ++corner) {
        SCOPED_TRACE(corner);
        // Each corner takes six nodes, line, arc, line for the outer rail line and the same for
        // the inner, so its arcs stand at offsets 1 and 4.
        const dt::NodeView& outer = all[static_cast<std::size_t>(corner * 6 + 1)];
        const dt::NodeView& inner = all[static_cast<std::size_t>(corner * 6 + 4)];
        EXPECT_EQ(outer.name, L"N11B");
        EXPECT_EQ(inner.name, L"N12B");
        EXPECT_NEAR(outer.v[0], centres[corner][0], 1e-9);
        EXPECT_NEAR(outer.v[1], centres[corner][1], 1e-9);
        EXPECT_NEAR(outer.v[3], 300, 1e-9);
        // The inner line lies 20 further from the fillet's centre, inside the rack, hence 300 +
        // 20.
        EXPECT_NEAR(inner.v[3], 320, 1e-9);
        EXPECT_EQ(outer.widthClass, 2);
    }
    const auto points = dt::ConnectionPoints(g.list);
    // The order is west, south, east, north. It matters, because type 2 of this code differs from
    // type 1 in just that.
    EXPECT_EQ(points,
              (std::vector<std::array<double, 2>>{{-650, 0}, {0, -770}, {650, 0}, {0, 770}}));
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
    EXPECT_EQ(dt::KinksAtArcs(g.list), "");
    // Eight rail arcs and the outline's four, each between two straight pieces.
    EXPECT_EQ(dt::RackTangentJoins(g.list), 24);
}

TEST_F(RackCrossTest, OutlineAreaIsBothArmPairsPlusFourFillets)
{
    struct Case {
        double w1, w2;
        int project;
    };
    for (const Case c :
         {Case{600, 400, 1}, Case{300, 300, 1}, Case{200, 1000, 1}, Case{6000, 4000, 2}}) {
        SCOPED_TRACE(std::to_string(c.w1) + " " + std::to_string(c.w2));
        // The last case sets project 2, so each case resets and sets its own project instead of
        // relying on what ran before.
        ductform::ResetLibraryState();
        KXSetProject(c.project);
        const double u = c.project == 2 ? 10.0 : 1.0;
        const double p = c.w1 / 2, q = c.w2 / 2, fillet = 300 * u;
        // The x arms are counted from end to end with the crossing, the y arms only beyond it, so
        // the crossing is not counted twice. For 600/400 at unit 1 that is 600 * 1300 + 2 * 400 *
        // 470 + 4 * 19314.17, about 1233257.
        const double analytic = 2 * p * 2 * (q + 450 * u) + 2 * 2 * q * 470 * u +
                                4 * (fillet * fillet - std::numbers::pi * fillet * fillet / 4);
        // Both codes must enclose the same area, however differently they draw the inside.
        for (KXFittingGenerator generator : {&LJDF7B, &LJDF7C}) {
            const Record r = Cross(c.w1, c.w2, 100 * u);
            dt::GeneratedList g(generator, 1, r.data());
            ASSERT_EQ(g.status, 0);
            double tolerance = 0;
            // Has to run before the flattened check, which widens its allowance by the tolerance
            // obtained here.
            EXPECT_NEAR(dt::ExactHidingArea(g.list, 100, &tolerance), analytic, 1e-9 * analytic);
            EXPECT_NEAR(dt::FlattenedHidingArea(g.list, 100), analytic,
                        tolerance + 1e-9 * analytic);
            EXPECT_EQ(dt::KinksAtArcs(g.list), "");
        }
    }
}

TEST_F(RackCrossTest, RungPlanGroupsInOrder)
{
    const Record r = Cross(600, 400, 100);
    dt::GeneratedList g(&LJDF7C, 1, r.data());
    ASSERT_EQ(g.status, 0);
    std::vector<std::wstring> order;
    for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline)) {
        const std::wstring group = n.name.substr(0, n.name.size() - 1);
        // Runs of one group collapse to a single entry. A group that came back later would be
        // listed twice, so the comparison below also proves that each group's pieces stand
        // together.
        if (order.empty() || order.back() != group)
            order.push_back(group);
        // Every group of this plan is drawn "R"/"M".
        EXPECT_EQ(n.lineType, 0);
        EXPECT_EQ(n.widthClass, 0);
    }
    EXPECT_EQ(order, (std::vector<std::wstring>{L"N1", L"N2", L"N3", L"N4", L"N7", L"N777", L"N8",
                                                L"N888", L"N9", L"N10", L"N12", L"N13", L"N14"}));
    // The inner rail arc of radius 320 about (500, 600) crosses the mouth line y = 300, which is
    // 300 below its centre, at 500 - sqrt(320² - 300²) = 500 - 111.355. The mouth line ends there,
    // not at the fillet's own end.
    const double s1 = std::sqrt(320.0 * 320 - 300 * 300);
    dt::ExpectLinePieces(g.list, L"N7", 1, {{-(500 - s1), 300, 500 - s1, 300}});
    EXPECT_NEAR(500 - s1, 388.645, 5e-4);
    dt::ExpectLinePieces(g.list, L"N8", 1, {{-(500 - s1), -300, 500 - s1, -300}});
    // The first two lines are a rung 40 wide centred on y = 620, 150 inside the arm's end at 770,
    // between the rails' inner faces at ±180. The third is the rail line at p - 20 = 280, drawn
    // straight through the crossing.
    dt::ExpectLinePieces(g.list, L"N777", 1,
                         {{-180, 600, 180, 600}, {-180, 640, 180, 640}, {-650, 280, 650, 280}});
    dt::ExpectLinePieces(
        g.list, L"N888", 1,
        {{-180, -600, 180, -600}, {-180, -640, 180, -640}, {-650, -280, 650, -280}});
    // The end rungs of the x arms are centred on ±500, again 150 inside the end at 650, and span
    // the inner faces at ±280.
    dt::ExpectLinePieces(g.list, L"N9", 1, {{-520, 280, -520, -280}, {-480, 280, -480, -280}});
    dt::ExpectLinePieces(g.list, L"N10", 1, {{480, 280, 480, -280}, {520, 280, 520, -280}});
    // The corners: north-west and north-east as traced, south-east and south-west their mirrors.
    dt::ExpectArc(dt::GroupPieces(g.list, L"N1", 1)[1], -500, 600, 300, 270, 90);
    // The negative sweep makes this corner run from (500, 300) to (200, 600), the opposite way to
    // the side-rail plan's arc at the same corner.
    dt::ExpectArc(dt::GroupPieces(g.list, L"N2", 1)[1], 500, 600, 300, 270, -90);
    dt::ExpectArc(dt::GroupPieces(g.list, L"N3", 1)[1], 500, -600, 300, 90, 90);
    // Index 4 is the inner arc, hence radius 320, where the checks above take the outer arc at
    // index 1.
    dt::ExpectArc(dt::GroupPieces(g.list, L"N4", 1)[4], -500, -600, 320, 90, -90);
    // The second mouth lines are traced and freed, never returned.
    for (const dt::NodeView& n : dt::Nodes(g.list)) {
        // A name of four characters means "N77" plus its letter; "N777A" has five and is expected
        // in the list.
        EXPECT_FALSE(n.name.rfind(L"N77", 0) == 0 && n.name.size() == 4);
        EXPECT_FALSE(n.name.rfind(L"N88", 0) == 0 && n.name.size() == 4);
    }
    // Not sorted: the centres follow the list, left rung first, then right, then the middle one.
    EXPECT_EQ(MiddleRungCentres(g.list), (std::vector<double>{-300, 300, 0}));
    EXPECT_EQ(dt::ConnectionPoints(g.list),
              (std::vector<std::array<double, 2>>{{-650, 0}, {0, -770}, {650, 0}, {0, 770}}));
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
    EXPECT_EQ(dt::RackTangentJoins(g.list), 24);
}

TEST_F(RackCrossTest, MiddleRungsFollowTheYArmWidth)
{
    // The y arms' width w2, in units.
    const dt::MiddleRungCase cases[] = {
        {300, {-150, 150}},
        {301, {-300, 300, 0}},
        {600, {-300, 300, 0}},
        {601, {-150, -450, 150, 450}},
        {1000, {-150, -450, -750, 150, 450, 750}},
        {100, {-150, 150}},
    };
    // Only the y arms' width varies; the x arms stay at 600. Every length is scaled by u here,
    // because ExpectMiddleRungs scales the expected centres but not the record.
    const auto record = [](double w2, double u) {
        const Record r = Cross(600 * u, w2 * u, 100 * u);
        return std::vector<double>(r.begin(), r.end());
    };
    dt::ExpectMiddleRungs(&LJDF7C, record, cases, kMiddleRungGroups);
}

TEST_F(RackCrossTest, WhatTheSecondTypeOfEachPairRepeats)
{
    const Record r = Cross(600, 400, 100);
    // LJDF7C's type 2 is its type 1, node for node.
    {
        dt::GeneratedList one(&LJDF7C, 1, r.data());
        dt::GeneratedList two(&LJDF7C, 2, r.data());
        EXPECT_EQ(dt::ListDifferences(one.list, two.list), "");
    }
    // LJDF7B's type 2 draws the same lines and names the y arms' ends the other way round.
    {
        dt::GeneratedList one(&LJDF7B, 1, r.data());
        dt::GeneratedList two(&LJDF7B, 2, r.data());
        EXPECT_EQ(dt::CompareMapped(one.list, two.list, 1.0, 1.0), "");
        // Compared with type 1, the second and fourth points have changed places.
        EXPECT_EQ(dt::ConnectionPoints(two.list),
                  (std::vector<std::array<double, 2>>{{-650, 0}, {0, 770}, {650, 0}, {0, -770}}));
    }
    // Types 4 and 6 draw the lines of 3 and 5, with the arms' ends in the other order.
    struct Pair {
        std::uint32_t first, second;
        double end;
    };
    for (KXFittingGenerator generator : {&LJDF7B, &LJDF7C}) {
        for (const Pair p : {Pair{3, 4, 770}, Pair{5, 6, 650}}) {
            dt::GeneratedList a(generator, p.first, r.data());
            dt::GeneratedList b(generator, p.second, r.data());
            ASSERT_EQ(a.status, 0);
            EXPECT_EQ(dt::CompareMapped(a.list, b.list, 1.0, 1.0), "");
            const auto pa = dt::ConnectionPoints(a.list);
            const auto pb = dt::ConnectionPoints(b.list);
            ASSERT_EQ(pa.size(), 4u);
            ASSERT_EQ(pb.size(), 4u);
            // Seen along the x arms (types 3 and 4) the y arms' ends, slots 1 and 3, lie out at
            // ±770; along the y arms (5 and 6) it is slots 0 and 2 at ±650. The first of the two
            // is negative in the odd type and positive in the even one.
            EXPECT_EQ(pa[p.first == 3 ? 1 : 0][0], -p.end);
            EXPECT_EQ(pb[p.first == 3 ? 1 : 0][0], p.end);
        }
    }
}

TEST_F(RackCrossTest, ViewsAlongTheArms)
{
    const Record r = Cross(600, 400, 100);
    // Along the x arms: p = 300, the y arms' sides out to ±770.
    dt::GeneratedList b3(&LJDF7B, 3, r.data());
    ASSERT_EQ(b3.status, 0);
    // A rung seen from the side lies between y = -40 and -30, 10 above the rack's lower edge at
    // -50. Each half is drawn from the middle out to the rail's inner face at 300 - 20 = 280.
    dt::ExpectLinePieces(b3.list, L"N11", 1,
                         {{0, -30, 280, -30},
                          {280, -30, 280, -40},
                          {280, -40, 0, -40},
                          {0, -30, -280, -30},
                          {-280, -30, -280, -40},
                          {-280, -40, 0, -40}});
    dt::ExpectLinePieces(b3.list, L"N12", 1,
                         {{770, -50, 280, -50},
                          {280, -50, 280, 50},
                          {280, 50, 770, 50},
                          {-770, -50, -280, -50},
                          {-280, -50, -280, 50},
                          {-280, 50, -770, 50}});
    EXPECT_EQ(dt::LinePieces(b3.list, L"N13", 1).size(), 6u);  // open on the inner face
    dt::GeneratedList c3(&LJDF7C, 3, r.data());
    // The two extra pieces are one closing line for each side.
    EXPECT_EQ(dt::LinePieces(c3.list, L"N13", 1).size(), 8u);  // closed
    // One closed loop of twelve lines: it goes round both side pieces and joins them only through
    // the thin band of the rung, so the space above and below the rung between ±280 stays outside.
    dt::ExpectLinePieces(b3.list, L"N1", 2,
                         {{770, -50, 280, -50},
                          {280, -50, 280, -40},
                          {280, -40, -280, -40},
                          {-280, -40, -280, -50},
                          {-280, -50, -770, -50},
                          {-770, -50, -770, 50},
                          {-770, 50, -280, 50},
                          {-280, 50, -280, -30},
                          {-280, -30, 280, -30},
                          {280, -30, 280, 50},
                          {280, 50, 770, 50},
                          {770, 50, 770, -50}});
    // The x arms are seen end on, so both of their points fall on the view's centre.
    EXPECT_EQ(dt::ConnectionPoints(b3.list),
              (std::vector<std::array<double, 2>>{{0, 0}, {-770, 0}, {0, 0}, {770, 0}}));
    // Along the y arms: q = 200, the x arms' sides out to ±650; the codes differ in two names.
    dt::GeneratedList b5(&LJDF7B, 5, r.data());
    dt::GeneratedList c5(&LJDF7C, 5, r.data());
    ASSERT_EQ(b5.status, 0);
    ASSERT_EQ(c5.status, 0);
    dt::ExpectLinePieces(b5.list, L"N13", 1, {{200, 50, 200, -50}, {-200, 50, -200, -50}});
    // LJDF7B has only the lower edges in N15, while LJDF7C keeps upper and lower together in N14.
    // The lines stop at q - 20 = 180.
    dt::ExpectLinePieces(b5.list, L"N15", 1, {{0, -50, 180, -50}, {0, -50, -180, -50}});
    dt::ExpectLinePieces(
        c5.list, L"N14", 1,
        {{0, 50, 180, 50}, {0, -50, 180, -50}, {0, 50, -180, 50}, {0, -50, -180, -50}});
    EXPECT_EQ(dt::CompareMapped(b5.list, c5.list, 1.0, 1.0), "");
    dt::ExpectLinePieces(
        b5.list, L"N1", 2,
        {{650, -50, -650, -50}, {-650, -50, -650, 50}, {-650, 50, 650, 50}, {650, 50, 650, -50}});
    EXPECT_EQ(dt::ConnectionPoints(b5.list),
              (std::vector<std::array<double, 2>>{{-650, 0}, {0, 0}, {650, 0}, {0, 0}}));
    for (const dt::NodeView& n : dt::NodesWithMeaning(b5.list, ductform::kMeanOutline))
        EXPECT_EQ(n.widthClass, 2);
}

TEST_F(RackCrossTest, TheLargerUnitScalesEveryLengthFilletsIncluded)
{
    KXSetProject(2);
    // The 600/400/100 cross times 10. The fillet radius and the arms' reach are not in the record,
    // so 3000, 6500 = 2000 + 4500 and 7700 = 3000 + 4700 can only come out right if the generator
    // applies the unit factor to them.
    const Record r = Cross(6000, 4000, 1000);
    for (KXFittingGenerator generator : {&LJDF7B, &LJDF7C}) {
        dt::GeneratedList g(generator, 1, r.data());
        ASSERT_EQ(g.status, 0);
        for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanHiding)) {
            if (n.kind == ductform::kKindArc) {
                EXPECT_NEAR(n.v[3], 3000, 1e-9);
            }
        }
        EXPECT_EQ(dt::ConnectionPoints(g.list), (std::vector<std::array<double, 2>>{
                                                    {-6500, 0}, {0, -7700}, {6500, 0}, {0, 7700}}));
    }
}

TEST_F(RackCrossTest, EachCodeRefusesItsOwnSizes)
{
    struct Case {
        Record record;
        int rails;  // LJDF7B's status
        int rungs;  // LJDF7C's
    };
    // LJDF7B needs widths above 40 and a height above 20, limits excluded, while LJDF7C accepts
    // those sizes and refuses zero. Both take 100000 itself but nothing above it, and refuse NaN.
    // Opposite arms must match exactly: even the next double below 600 is refused.
    const Case cases[] = {
        {Cross(600, 400, 100), 0, 0},
        {Cross(40, 400, 100), -1, 0},
        {Cross(600, 40, 100), -1, 0},
        {Cross(600, 400, 20), -1, 0},
        {Cross(40.001, 400, 20.001), 0, 0},
        {Cross(600, 400, 0), -1, -1},
        {Cross(0, 400, 100), -1, -1},
        {Cross(100000, 100000, 100000), 0, 0},
        {Cross(100000.001, 400, 100), -1, -1},
        {{600, 100, 400, 100, std::nextafter(600.0, 0.0), 100, 400, 100}, -1, -1},
        {{600, 100, 400, 100, 600, 100, 401, 100}, -1, -1},
        {{600, 100, 400, 100, 600, 100, 400, 101}, -1, -1},
        {{600, std::nan(""), 400, 100, 600, 100, 400, 100}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.record[0]) + " " + std::to_string(c.record[2]) + " " +
                     std::to_string(c.record[1]));
        for (const auto& [generator, status] :
             {std::pair{&LJDF7B, c.rails}, std::pair{&LJDF7C, c.rungs}}) {
            // A style other than the plain one is set first, so that lineType reading 0 after a
            // refusal says something about the refusing call.
            KXSetDrawStyle(L"D", L"W");
            KXGroup sentinel{};
            // Starting from a pointer that is not null makes the later nullptr check show that the
            // refusal itself cleared it.
            KXGroup* out = &sentinel;
            EXPECT_EQ(generator(1, c.record.data(), &out), status);
            if (status == 0) {
                // The generator is called directly here, so the test has to free the list it got
                // before reusing the pointer.
                KXFreeGroupAll(&out);
            } else {
                EXPECT_EQ(out, nullptr);
                EXPECT_EQ(ductform::State().lineType, 0);
            }
            // A type not drawn leaves the pointer as the caller set it.
            out = &sentinel;
            // Tried only with records the code accepts, so that the type alone is the reason for
            // the refusal.
            if (status == 0) {
                EXPECT_EQ(generator(7, c.record.data(), &out), -1);
                EXPECT_EQ(out, &sentinel);
            }
        }
    }
}

}  // namespace cross_cases
}  // namespace
