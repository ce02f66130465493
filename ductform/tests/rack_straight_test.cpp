// The straight cable rack: rails, end lines and rungs of the detailed plans, the rung naming in
// batches, the sloped piece's shortened rungs, the section, the simplified plan with its hiding
// rectangle under the rails, the unit factor, the refusals, and the rack helpers behind them.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/rack/rack_kit.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
namespace rk = ductform::gen::rack;
using LineRows = std::vector<std::array<double, 4>>;

// Project factor, line type and width class live in state shared by the whole library, and tests
// here change them through KXSetProject and KXSetDrawStyle. Without the reset before each test, a
// factor of 10 set by one would scale the expectations of the next.
class RackStraightTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test and calls SetUp afterwards, so m_state
    // already exists when the reset runs and is destroyed only after the test body ends.
    void SetUp() override { ductform::ResetLibraryState(); }

private:
    ductform::gen::ScopedLibraryState m_state;
};

// The x of every rung line in list order, with the group name it carries (running letter cut).
struct RungLine {
    std::wstring name;
    double x;
};
// Tells rungs from rails by the length of the name alone: a rail piece has one digit before its
// running letter, a rung piece has two. Lines stay in list order and are not sorted by x, because
// the callers check that order too.
std::vector<RungLine> RungLines(const KXGroup* list)
{
    std::vector<RungLine> lines;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanOutline)) {
        if (n.name.size() == 4) {
            // Must stay an EXPECT: a fatal ASSERT returns without a value, which does not compile
            // in a function that returns a vector.
            EXPECT_DOUBLE_EQ(n.v[0], n.v[3]) << "a rung runs across the rack";
            lines.push_back({n.name.substr(0, 3), n.v[0]});
        }
    }
    return lines;
}

TEST_F(RackStraightTest, SideRailPlanDrawsRailsEndLinesAndTheHidingRectangle)
{
    // Width, length and a third slot that LRDF0 ignores; the 77 must leave no trace in the result.
    // Half the width gives the outer faces at 200, and rails 20 thick put the inner faces at 180.
    const double r[] = {400, 1000, 77};
    dt::GeneratedList g(&LRDF0, 1, r);
    ASSERT_EQ(g.status, 0);
    EXPECT_EQ(dt::LinePieces(g.list, L"N1", 1), (LineRows{{0, -200, 1000, -200}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N2", 1), (LineRows{{0, 200, 1000, 200}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N3", 1), (LineRows{{0, -180, 1000, -180}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N4", 1), (LineRows{{0, 180, 1000, 180}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N5", 1), (LineRows{{0, 200, 0, -200}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N6", 1), (LineRows{{1000, 200, 1000, -200}}));
    // The rectangle shares the group name N1 with the first rail, so only the last argument, the
    // meaning, separates them. It closes on its starting corner, running counter-clockwise from
    // the lower left.
    EXPECT_EQ(dt::LinePieces(g.list, L"N1", 2),
              (LineRows{{0, -200, 1000, -200}, {1000, -200, 1000, 200}, {1000, 200, 0, 200},
                      {0, 200, 0, -200}}));
    EXPECT_TRUE(dt::NodesWithMeaning(g.list, ductform::kMeanConnection).empty());
    // Visible lines wide, the hiding outline plain; plain again after the call.
    for (const dt::NodeView& n : dt::Nodes(g.list)) {
        EXPECT_EQ(n.lineType, 0);
        EXPECT_EQ(n.widthClass, n.meaning == ductform::kMeanOutline ? 2 : 0);
    }
    EXPECT_EQ(ductform::State().widthClass, 0);
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
    // A negative length is drawn as given.
    const double back[] = {400, -500, 0};
    // Only the side-rail code accepts this: LRDF1 refuses a length of zero or less in type 1, as
    // the refusal cases check.
    dt::GeneratedList negative(&LRDF0, 1, back);
    ASSERT_EQ(negative.status, 0);
    EXPECT_EQ(dt::LinePieces(negative.list, L"N6", 1), (LineRows{{-500, 200, -500, -200}}));
}

TEST_F(RackStraightTest, RungsAreSpacedAndNamedInBatchesOrPairs)
{
    struct Case {
        double length;
        int rungs;
        // Number of leading rungs that fall into full batches of 15. A batch forms only when a
        // further rung follows it: 15 rungs give 0 here, 16 give 15 and 31 give 30.
        int batched;
    };
    // The length of 100 is shorter than the first centre at 150, yet still gets one rung, with
    // lines at 130 and 170 beyond the rail ends.
    for (const Case c : {Case{1000, 3, 0}, Case{4600, 15, 0}, Case{4800, 16, 15},
                         Case{100, 1, 0}, Case{9300, 31, 30}}) {
        SCOPED_TRACE(c.length);
        const double r[] = {400, c.length, 0};
        dt::GeneratedList g(&LRDF1, 1, r);
        ASSERT_EQ(g.status, 0);
        // Rails run the piece's length; there are no end lines.
        EXPECT_EQ(dt::LinePieces(g.list, L"N1", 1), (LineRows{{0, -200, c.length, -200}}));
        EXPECT_TRUE(dt::LinePieces(g.list, L"N5", 1).empty());
        const std::vector<RungLine> lines = RungLines(g.list);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(2 * c.rungs));
        std::vector<RungLine> expected;
        // Inside a batch the fifteen first lines, N11 to N25, come before the fifteen second
        // lines, N31 to N45, so list order is not order along the rack. The numbering starts again
        // with each batch, which makes names repeat.
        for (int start = 0; start < c.batched; start += 15) {
            for (int k = start; k < start + 15; ++k)
                expected.push_back({L"N" + std::to_wstring(11 + k - start), 130.0 + 300.0 * k});
            for (int k = start; k < start + 15; ++k)
                expected.push_back({L"N" + std::to_wstring(31 + k - start), 170.0 + 300.0 * k});
        }
        // Rungs after the last full batch come as pairs, each reusing N11 and N12. A rack 1000
        // long therefore holds three N11 groups, and a name alone does not identify a rung.
        for (int k = c.batched; k < c.rungs; ++k) {
            expected.push_back({L"N11", 130.0 + 300.0 * k});
            expected.push_back({L"N12", 170.0 + 300.0 * k});
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].name, expected[i].name) << i;
            EXPECT_NEAR(lines[i].x, expected[i].x, 1e-9) << i;
        }
        // Each rung spans the inner faces of the rails.
        for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline)) {
            // The same name-length rule as in RungLines; here the y values matter, running from
            // the upper rail's inner face down to the lower one's.
            if (n.name.size() == 4) {
                EXPECT_EQ(n.v[1], 180.0);
                EXPECT_EQ(n.v[4], -180.0);
            }
        }
    }
}

// The slope in the third slot scales rung positions, pitch and the gap between a rung's two lines
// by its cosine, while the rails keep the full length.
TEST_F(RackStraightTest, ASlopedPieceShortensRungsAndPitchButNotTheRails)
{
    const double r[] = {400, 1000, 30};
    dt::GeneratedList g(&LRDF1, 1, r);
    ASSERT_EQ(g.status, 0);
    const double c = std::cos(30.0 * std::numbers::pi / 180.0);
    EXPECT_EQ(dt::LinePieces(g.list, L"N2", 1), (LineRows{{0, 200, 1000, 200}}));
    const std::vector<RungLine> lines = RungLines(g.list);
    // 1000 - 150c - 600c > 320c leaves room for a fourth rung (1000 > 927); not for a fifth.
    ASSERT_EQ(lines.size(), 8u);
    for (int k = 0; k < 4; ++k) {
        // The cosine applies to the whole offset, including the 20 to each side. At 30 degrees the
        // first rung's lines fall at 130c = 112.58 and 170c = 147.22.
        EXPECT_NEAR(lines[2 * k].x, (150.0 + 300.0 * k - 20.0) * c, 1e-9) << k;
        EXPECT_NEAR(lines[2 * k + 1].x, (150.0 + 300.0 * k + 20.0) * c, 1e-9) << k;
    }
    // A negative slope shortens alike; LRDF0 does not read the slot.
    const double down[] = {400, 1000, -30};
    dt::GeneratedList mirrored(&LRDF1, 1, down);
    // Factors of 1 and 1 compare the lists without mirroring, and an empty string means no
    // difference was found.
    EXPECT_EQ(dt::CompareMapped(g.list, mirrored.list, 1.0, 1.0), "");
    const double level[] = {400, 1000, 0};
    dt::GeneratedList a(&LRDF0, 1, r);
    dt::GeneratedList b(&LRDF0, 1, level);
    EXPECT_EQ(dt::CompareMapped(a.list, b.list, 1.0, 1.0), "");
}

// Project 2 makes the unit factor 10. The record is not scaled by it, so width and length are
// given ten times larger here, while the built-in sizes grow by themselves: the rail to 200, the
// first centre to 1500 and the half gap to 200.
TEST_F(RackStraightTest, TheUnitFactorTimesTenWidensRailsAndMovesTheFirstRung)
{
    KXSetProject(2);
    const double r[] = {4000, 10000, 0};
    dt::GeneratedList g(&LRDF1, 1, r);
    ASSERT_EQ(g.status, 0);
    EXPECT_EQ(dt::LinePieces(g.list, L"N3", 1), (LineRows{{0, -1800, 10000, -1800}}));
    const std::vector<RungLine> lines = RungLines(g.list);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NEAR(lines[0].x, 1300.0, 1e-9);
    EXPECT_NEAR(lines[1].x, 1700.0, 1e-9);
}

TEST_F(RackStraightTest, SectionDrawsRailsCrossMemberAndItsCentre)
{
    // In type 3 the second slot is the rail height, not a length: 100 gives edges at 50 and -50.
    // The slope of 45 has no effect here.
    const double r[] = {400, 100, 45};
    dt::GeneratedList g(&LRDF0, 3, r);
    ASSERT_EQ(g.status, 0);
    EXPECT_EQ(dt::LinePieces(g.list, L"N1", 1),
              (LineRows{{-200, 50, -200, -50}, {-200, -50, -180, -50}, {-180, -50, -180, 50},
                      {-180, 50, -200, 50}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N2", 1),
              (LineRows{{200, 50, 200, -50}, {200, -50, 180, -50}, {180, -50, 180, 50},
                      {180, 50, 200, 50}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N3", 1), (LineRows{{-180, -30, 180, -30}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N4", 1), (LineRows{{-180, -40, 180, -40}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N10", 2),
              (LineRows{{-200, 50, -200, -50}, {-200, -50, 200, -50}, {200, -50, 200, 50},
                      {200, 50, -200, 50}}));
    const auto points = dt::NodesWithMeaning(g.list, ductform::kMeanConnection);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].v[0], 0.0);
    EXPECT_EQ(points[0].v[1], 0.0);
    dt::CheckOptions options;
    // The single connection point sits at the centre of the section, not on the hiding rectangle's
    // edge, so that part of the list check is turned off.
    options.connectionsOnHiding = false;
    EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "");
}

// Type 5 puts the origin in the middle of the piece, so a length of 1000 runs from -500 to 500,
// whereas the detailed plan starts at x 0. Its lines are plain rather than wide.
TEST_F(RackStraightTest, SimplifiedPlanCentresRailsAndHidingRectangleOnTheOrigin)
{
    const double r[] = {400, 1000, 0};
    dt::GeneratedList g(&LRDF1, 5, r);
    ASSERT_EQ(g.status, 0);
    EXPECT_EQ(dt::LinePieces(g.list, L"N1", 1), (LineRows{{-500, -200, 500, -200}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N2", 1), (LineRows{{-500, 200, 500, 200}}));
    EXPECT_EQ(dt::LinePieces(g.list, L"N1", 2),
              (LineRows{{-500, -200, 500, -200}, {500, -200, 500, 200}, {500, 200, -500, 200},
                      {-500, 200, -500, -200}}));
    for (const dt::NodeView& n : dt::Nodes(g.list))
        EXPECT_EQ(n.widthClass, 0);
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
}

TEST_F(RackStraightTest, EvenTypesRepeatOddOnesAndBothCodesShareSectionAndSimplePlan)
{
    const double r[] = {300, 2000, 20};
    for (std::uint32_t type : {1u, 3u, 5u}) {
        SCOPED_TRACE(type);
        for (KXFittingGenerator generator : {&LRDF0, &LRDF1}) {
            dt::GeneratedList odd(generator, type, r);
            dt::GeneratedList even(generator, type + 1, r);
            ASSERT_EQ(odd.status, 0);
            ASSERT_EQ(even.status, 0);
            EXPECT_EQ(dt::CompareMapped(odd.list, even.list, 1.0, 1.0), "");
        }
        // The detailed plans differ by design: LRDF0 closes the rails with end lines, LRDF1 draws
        // rungs instead. Only the section and the simplified plan can be compared across the
        // codes.
        if (type == 1)
            continue;
        dt::GeneratedList a(&LRDF0, type, r);
        dt::GeneratedList b(&LRDF1, type, r);
        EXPECT_EQ(dt::CompareMapped(a.list, b.list, 1.0, 1.0), "");
    }
}

TEST_F(RackStraightTest, RefusalsClearTheResultButABadTypeLeavesItAlone)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        KXFittingGenerator generator;
        std::uint32_t type;
        std::array<double, 3> record;
    };
    // Slopes must stay inside 90 degrees either way, and the width must be positive. The 100000
    // limit is checked here on the section's height and the simplified plan's width; a rung plan's
    // length is bounded by the rung count instead.
    const Case refused[] = {
        {&LRDF1, 1, {400, 1000, 90}},     {&LRDF1, 2, {400, 1000, 120}},
        {&LRDF1, 1, {400, 1000, -90}},    {&LRDF1, 1, {400, 1000, nan}},
        {&LRDF1, 1, {400, 0, 0}},         {&LRDF1, 1, {400, -10, 0}},
        {&LRDF0, 1, {0, 1000, 0}},        {&LRDF0, 2, {-5, 1000, 0}},
        {&LRDF0, 3, {400, 100000.5, 0}},  {&LRDF1, 5, {100000.5, 1000, 0}},
        // Above the rung cap: 10001 rungs, and a length far beyond any count.
        {&LRDF1, 1, {400, 3000200, 0}},   {&LRDF1, 1, {400, 1e300, 0}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.record[0]) + " " +
                     std::to_string(c.record[1]) + " " + std::to_string(c.record[2]));
        // Set before each refusal so that the zeros below prove the generator itself went back to
        // plain style; the reset in SetUp would otherwise satisfy them.
        KXSetDrawStyle(L"D", L"W");
        // Starting from a non-null address separates a pointer cleared to null from one left
        // alone. The sentinel is a local object, so it must not be passed to KXFreeGroupAll.
        KXGroup sentinel{};
        KXGroup* out = &sentinel;
        EXPECT_EQ(c.generator(c.type, c.record.data(), &out), -1);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(ductform::State().lineType, 0);
        EXPECT_EQ(ductform::State().widthClass, 0);
    }
    const double r[] = {400, 1000, 0};
    for (KXFittingGenerator generator : {&LRDF0, &LRDF1}) {
        for (std::uint32_t type : {0u, 7u}) {
            KXGroup sentinel{};
            KXGroup* out = &sentinel;
            EXPECT_EQ(generator(type, r, &out), -1);
            EXPECT_EQ(out, &sentinel);
        }
    }
    // Exactly 10000 rungs are drawn; the slope slot is not read in other types.
    const double atCap[] = {400, 3000000, 0};
    // The last centre is 150 + 300 * 9999 = 2999850, leaving 150. At 3000200 the remainder is 350,
    // above 320, which asks for rung 10001 and is refused.
    dt::GeneratedList g(&LRDF1, 1, atCap);
    ASSERT_EQ(g.status, 0);
    EXPECT_EQ(RungLines(g.list).size(), 20000u);
    const double slopeIgnored[] = {400, 1000, nan};
    dt::GeneratedList section(&LRDF1, 3, slopeIgnored);
    EXPECT_EQ(section.status, 0);
}

TEST_F(RackStraightTest, RungHelpersNameBatchesAndRefuseRunawayCounts)
{
    struct Case {
        int index, count;
        std::wstring first, second;
    };
    // The index counts from zero. The last of 15 rungs is named as a pair, but the same index out
    // of 16 belongs to a full batch and gets N25 and N45, so the total must be known before any
    // rung is named.
    for (const Case& c : {Case{0, 16, L"N11", L"N31"}, Case{14, 16, L"N25", L"N45"},
                          Case{15, 16, L"N11", L"N12"}, Case{14, 15, L"N11", L"N12"},
                          Case{29, 31, L"N25", L"N45"}, Case{30, 31, L"N11", L"N12"}}) {
        const rk::RungNames names = rk::NameOfRung(c.index, c.count);
        EXPECT_EQ(std::wstring(names.first.data()), c.first) << c.index << "/" << c.count;
        EXPECT_EQ(std::wstring(names.second.data()), c.second) << c.index << "/" << c.count;
    }
    EXPECT_EQ(rk::RungCentres(1000, 150, 300, 320), (std::vector<double>{150, 450, 750}));
    // A zero or negative pitch would not bring the centres nearer the end, and an infinite length
    // has no end, so each yields no value instead of an endless list.
    EXPECT_EQ(rk::RungCentres(1000, 150, 0, 320), std::nullopt);
    EXPECT_EQ(rk::RungCentres(1000, 150, -300, 320), std::nullopt);
    EXPECT_EQ(rk::RungCentres(std::numeric_limits<double>::infinity(), 150, 300, 320), std::nullopt);
    // The kind numbers of the main plug-in's rack engine.
    ASSERT_NE(rk::FindRackKind(1), nullptr);
    EXPECT_EQ(rk::FindRackKind(1)->rung, "LJDF2A");
    EXPECT_EQ(rk::FindRackKind(7)->sideRail, "LJDF29");
    EXPECT_EQ(rk::FindRackKind(9)->rung, "LJDF30");
    EXPECT_EQ(rk::FindRackKind(0), nullptr);
    EXPECT_EQ(rk::FindRackKind(10), nullptr);
}

}  // namespace
