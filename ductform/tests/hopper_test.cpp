// The reducer generator: the plan's flanges, collars, taper, connection lines, centre point and
// hiding outline; the mirrored views; the flange-against-collar check by view; the customer
// variant; the larger project unit; the section's connection points; the hiding area and the
// visible lengths against their analytic values; and the structural rules on a grid of records.
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using ReducerRecord = std::array<double, 12>;
using ReducerPieces = std::vector<std::array<double, 4>>;

// W1, H1, W2, H2, S2, L2, SL1, SL2, Z2, F1, F2, OR.
const ReducerRecord kReducer{400, 300, 600, 300, 100, 500, 25, 25, 0, 25, 25, 0};

// The unnamed one-node points of the drawing (meaning 1).
std::vector<std::array<double, 2>> DrawnPoints(const KXGroup* list)
{
    std::vector<std::array<double, 2>> points;
    // The hiding outline has a meaning of its own and is passed over here. The kind is tested as
    // well, because the drawing's lines share the meaning of its points.
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanOutline)) {
        if (n.kind == ductform::kKindPoint)
            points.push_back({n.v[0], n.v[1]});
    }
    return points;
}

// Adds up the straight lines of the drawing. The hiding outline does not count, and neither would
// an arc. A piece drawn twice counts twice, so the sum exposes doubled lines that a check of the
// area would miss.
double VisibleLength(const KXGroup* list)
{
    double sum = 0;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, ductform::kMeanOutline)) {
        if (n.kind == ductform::kKindLine)
            sum += std::hypot(n.v[3] - n.v[0], n.v[4] - n.v[1]);
    }
    return sum;
}

// The length 500 puts the ends at x = -250 and 250. End 1 spans y = -200 to 200; end 2 is 600 wide
// and shifted by 100, so it spans -200 to 400. The collars of 25 end at x = -225 and 225, and the
// flanges reach 25 beyond each side, giving 225 and -225 at end 1, 425 and -225 at end 2.
TEST(Reducer, PlanDrawsFlangesCollarsTaperAndConnectionLines)
{
    // Type 2 is type 1 with every y negated.
    for (const auto& [type, sy] : {std::pair{1u, 1.0}, std::pair{2u, -1.0}}) {
        dt::GeneratedList g(&LJD110, type, kReducer.data());
        ASSERT_EQ(g.status, 0) << type;
        dt::ExpectLinePieces(g.list, L"N1", 1, {{-250, 225, -250, -225}}, sy);
        dt::ExpectLinePieces(g.list, L"N2", 1, {{250, 425, 250, -225}}, sy);
        dt::ExpectLinePieces(g.list, L"N3", 1, {{-250, 200, -225, 200}}, sy);
        dt::ExpectLinePieces(g.list, L"N4", 1, {{-250, -200, -225, -200}}, sy);
        dt::ExpectLinePieces(g.list, L"N5", 1, {{250, 400, 225, 400}}, sy);
        dt::ExpectLinePieces(g.list, L"N6", 1, {{250, -200, 225, -200}}, sy);
        // The two short runs from the collars to the connection lines have no length here.
        dt::ExpectLinePieces(g.list, L"N7", 1,
                            {{-225, 200, -225, 200},
                             {-225, -200, 225, -200},
                             {225, -200, 225, -200},
                             {225, 400, -225, 200}},
                            sy);
        dt::ExpectLinePieces(g.list, L"N1001", 1, {{-225, 200, -225, -200}}, sy);
        dt::ExpectLinePieces(g.list, L"N1002", 1, {{225, -200, 225, 400}}, sy);
        // The hiding outline is a closed ring in which each piece starts where the one before it
        // ended. It follows the duct's width, not the flanges, which is why N1 and N2 have to be
        // allowed outside it in the structural check.
        dt::ExpectLinePieces(g.list, L"N10", 2,
                            {{-250, 200, -250, -200},
                             {-250, -200, -225, -200},
                             {-225, -200, 225, -200},
                             {225, -200, 250, -200},
                             {250, -200, 250, 400},
                             {250, 400, 225, 400},
                             {225, 400, -225, 200},
                             {-225, 200, -250, 200}},
                            sy);
        const auto centre = DrawnPoints(g.list);
        ASSERT_EQ(centre.size(), 1u);
        EXPECT_NEAR(centre[0][0], 0, 1e-9);
        // The centre point is midway between the two connection points (-250, 0) and (250, 100).
        EXPECT_NEAR(centre[0][1], 50 * sy, 1e-9);
        dt::ExpectTwoConnections(g.list, {-250, 0, 250, 100 * sy});
        double area = 0;
        EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N1", L"N2"}}, &area), "");
        // Both collars and the straight-sided taper between the connection lines.
        EXPECT_NEAR(area, 25 * 400 + 25 * 600 + 450 * (400 + 600) / 2.0, 1e-6);
        // In order: the two flanges, the four collar sides, the straight and the slanted side of
        // the taper, and the two connection lines. The taper runs over 450, the length less both
        // collars, and its slanted side climbs 200, from y = 200 to 400.
        EXPECT_NEAR(VisibleLength(g.list),
                    450 + 650 + 4 * 25 + 450 + std::hypot(450, 200) + 400 + 600, 1e-6);
        // The generator leaves the width class in the shared state, so it must be read before
        // another view is generated. The plan leaves IN, the elevation M.
        EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"IN"));
    }
    dt::GeneratedList plan(&LJD110, 1, kReducer.data());
    dt::GeneratedList other(&LJD110, 2, kReducer.data());
    EXPECT_EQ(dt::CompareMapped(plan.list, other.list, 1, -1), "");
}

TEST(Reducer, CentreMarkCrossesAtTheCentrePoint)
{
    struct Case {
        std::uint32_t type;
        int project;
        double length;  // of each stroke
        double centreY;
    };
    // The stroke length follows the project unit while the centre follows the record. The same
    // record under project 2 gives strokes of 1000 instead of 100, still centred at y = 50 or -50.
    const Case cases[] = {{1, 1, 100, 50}, {2, 1, 100, -50}, {1, 2, 1000, 50}, {2, 2, 1000, -50}};
    for (const Case& c : cases) {
        // The unit has to be set before the list is generated, since the generator reads it while
        // drawing.
        KXSetProject(c.project);
        ReducerRecord record = kReducer;
        record[11] = 1;
        dt::GeneratedList g(&LJD110, c.type, record.data());
        ASSERT_EQ(g.status, 0);
        const ReducerPieces strokes = dt::LinePieces(g.list, L"Na1", 1);
        ASSERT_EQ(strokes.size(), 3u);
        for (const auto& s : strokes) {
            EXPECT_NEAR(std::hypot(s[2] - s[0], s[3] - s[1]), c.length, 1e-9);
            // Each stroke is halved by the centre point.
            EXPECT_NEAR((s[0] + s[2]) / 2, 0, 1e-9);
            EXPECT_NEAR((s[1] + s[3]) / 2, c.centreY, 1e-9);
        }
        // One upright, two turned by 60° either way.
        EXPECT_NEAR(strokes[0][0], strokes[0][2], 1e-9);
        // A stroke turned by 60° from the upright spans length times sin 60° in x, about 86.6 for
        // 100. The absolute value is taken because the two strokes lean to opposite sides.
        EXPECT_NEAR(std::fabs(strokes[1][2] - strokes[1][0]), c.length * std::sin(M_PI / 3), 1e-9);
        EXPECT_NEAR(std::fabs(strokes[2][2] - strokes[2][0]), c.length * std::sin(M_PI / 3), 1e-9);
        EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N1", L"N2", L"Na1"}}), "");
    }
    // No mark without the switch.
    dt::GeneratedList plain(&LJD110, 1, kReducer.data());
    EXPECT_TRUE(dt::LinePieces(plain.list, L"Na1", 1).empty());
}

TEST(Reducer, ElevationUsesHeightsAndTheVerticalOffset)
{
    ReducerRecord record = kReducer;
    // End 2 is now 500 high and centred at y = -100, so it spans -350 to 150, and its flange -375
    // to 175. End 1 keeps its height of 300, which with the flanges gives 175 and -175. The
    // sideways offset of 100 in the record has no effect in this view.
    record[3] = 500;   // H2
    record[8] = -100;  // Z2
    dt::GeneratedList g(&LJD110, 5, record.data());
    ASSERT_EQ(g.status, 0);
    dt::ExpectLinePieces(g.list, L"N1", 1, {{-250, 175, -250, -175}});
    dt::ExpectLinePieces(g.list, L"N2", 1, {{250, 175, 250, -375}});
    dt::ExpectLinePieces(g.list, L"N1002", 1, {{225, -350, 225, 150}});
    dt::ExpectTwoConnections(g.list, {-250, 0, 250, -100});
    EXPECT_EQ(DrawnPoints(g.list), (std::vector<std::array<double, 2>>{{0, -50}}));
    EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N1", L"N2"}}), "");
    EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"M"));
    dt::GeneratedList far(&LJD110, 6, record.data());
    ASSERT_EQ(far.status, 0);
    // The far elevation is mirrored in x, so the ends change sides while the vertical offset keeps
    // its sign. In the plan pair it is y that changes sign.
    dt::ExpectTwoConnections(far.list, {250, 0, -250, -100});
    EXPECT_EQ(dt::CompareMapped(g.list, far.list, -1, 1), "");
}

TEST(Reducer, RefusalsByView)
{
    struct Case {
        const char* what;
        std::uint32_t type;
        ReducerRecord record;
        std::int32_t status;
    };
    // A flange may be as wide as its collar is long, as in the base record with 25 and 25. At 30
    // against 25 a single such end is enough to refuse the plan, while the elevation refuses only
    // when both ends are too wide.
    ReducerRecord wideFlange = kReducer;
    wideFlange[9] = 30;  // F1 beyond SL1 = 25
    ReducerRecord bothWide = wideFlange;
    bothWide[10] = 30;
    ReducerRecord huge = kReducer;
    huge[2] = 100001;
    ReducerRecord noLength = kReducer;
    noLength[5] = 0;
    ReducerRecord noFlange = kReducer;
    noFlange[10] = 0;
    const Case cases[] = {
        {"one flange beyond its collar, plan", 1, wideFlange, -1},
        {"one flange beyond its collar, mirrored plan", 2, wideFlange, -1},
        {"one flange beyond its collar, elevation", 5, wideFlange, 0},
        {"one flange beyond its collar, mirrored elevation", 6, wideFlange, 0},
        {"both flanges beyond their collars, elevation", 5, bothWide, -1},
        {"over the limit", 3, huge, -1},
        {"no length in plan", 1, noLength, -1},
        {"no length in section", 3, noLength, 0},
        {"no flange in section", 4, noFlange, -1},
    };
    for (const Case& c : cases) {
        // The address is a marker that must not be dereferenced or freed. It shows whether the
        // generator wrote to the list: a refused record has to replace it with null, a successful
        // one with a real list.
        KXGroup* list = reinterpret_cast<KXGroup*>(0x10);
        EXPECT_EQ(LJD110(c.type, c.record.data(), &list), c.status) << c.what;
        if (c.status != 0)
            EXPECT_EQ(list, nullptr) << c.what;
        else
            KXFreeGroupAll(&list);
    }
    KXGroup* const untouched = reinterpret_cast<KXGroup*>(0x10);
    KXGroup* list = untouched;
    EXPECT_EQ(LJD110(7, kReducer.data(), &list), -1);
    // An unknown type differs from a refused record: it also returns -1 but leaves the caller's
    // pointer as it was, so callers should start from null before they free it.
    EXPECT_EQ(list, untouched);
    // The limit follows the project unit.
    KXSetProject(2);
    // The width 100001 was refused above under the smaller unit and is accepted here unchanged.
    EXPECT_EQ(dt::GeneratedList(&LJD110, 3, huge.data()).status, 0);
}

TEST(Reducer, CustomerVariantHasNoCollarsOrFlanges)
{
    SetRVMFlag(1);
    ReducerRecord record = kReducer;
    // A negative collar length and a flange of 0 are accepted in this variant. The collar lengths
    // are not used at either end: the second is still 25 in the record, yet N6 shrinks to a point
    // at x = 250.
    record[6] = -3;
    record[9] = 0;
    dt::GeneratedList g(&LJD110, 1, record.data());
    ASSERT_EQ(g.status, 0);
    dt::ExpectLinePieces(g.list, L"N1", 1, {{-250, 200, -250, -200}});
    dt::ExpectLinePieces(g.list, L"N3", 1, {{-250, 200, -250, 200}});
    dt::ExpectLinePieces(g.list, L"N6", 1, {{250, -200, 250, -200}});
    // Without a collar the connection line falls on the end itself and coincides with N1.
    dt::ExpectLinePieces(g.list, L"N1001", 1, {{-250, 200, -250, -200}});
    // The default options allow no line outside the hiding outline. That holds here because the
    // end lines are no wider than the duct.
    EXPECT_EQ(dt::CheckGeneratedList(g.list), "");
}

TEST(Reducer, SectionPlacesTheSecondEndByItsOffsets)
{
    struct Case {
        std::uint32_t type;
        double s2, z2;
        std::array<double, 4> connections;
    };
    // End 1 is the origin of the section and end 2 sits at (S2, Z2). Type 4 looks from the other
    // side, so S2 changes sign: 100 becomes -100. With no offsets the two connection points
    // coincide.
    const Case cases[] = {
        {3, 0, 0, {0, 0, 0, 0}},      {4, 0, 0, {0, 0, 0, 0}},       {3, 100, 0, {0, 0, 100, 0}},
        {4, 100, 0, {0, 0, -100, 0}}, {3, -50, 60, {0, 0, -50, 60}},
    };
    for (const Case& c : cases) {
        ReducerRecord record = kReducer;
        record[4] = c.s2;
        record[8] = c.z2;
        dt::GeneratedList g(&LJD110, c.type, record.data());
        ASSERT_EQ(g.status, 0) << c.type << " " << c.s2;
        dt::ExpectTwoConnections(g.list, c.connections);
        // In a section the connection points are the centres of the ends and lie within the
        // outline, so the rule that they sit on it is switched off.
        EXPECT_EQ(dt::CheckGeneratedList(g.list, {.connectionsOnHiding = false}), "")
            << c.type << " " << c.s2;
    }
}

TEST(Reducer, SectionOfEndsDifferingAndOffsetBothWays)
{
    struct Case {
        const char* what;
        ReducerRecord record;
        double hidingArea;  // 0: not compared
    };
    const Case cases[] = {
        // End 2 (600 x 300) at (100, 40) over end 1 (400 x 300): the hull of the two ends, cut
        // off from (200, -150) to (400, -110), united with both flanges: end 2's flange
        // (650 x 350) and what of end 1's flange and the hull lies below it.
        {"wider end 2, left sides in line, end 2 up",
         {400, 300, 600, 300, 100, 500, 25, 25, 40, 25, 25, 0},
         650 * 350 + 450 * 40 + 50 * 10 / 2.0},
        {"end 2 wider and lower, to the left",
         {400, 300, 600, 450, -80, 500, 25, 25, -60, 25, 30, 0},
         0},
        {"end 2 narrower and taller, up and right",
         {700, 300, 300, 600, 150, 500, 25, 25, 120, 20, 25, 0},
         0},
        {"tops in line, end 2 to the right",
         {400, 800, 300, 400, 200, 500, 25, 25, 200, 25, 25, 0},
         0},
        {"a cross: end 1 wide and low, end 2 narrow and tall",
         {800, 200, 200, 800, 30, 500, 25, 25, -20, 25, 25, 0},
         0},
    };
    for (const Case& c : cases) {
        for (std::uint32_t type : {3u, 4u}) {
            dt::GeneratedList g(&LJD110, type, c.record.data());
            ASSERT_EQ(g.status, 0) << c.what << " " << type;
            // Only the sideways offset is mirrored between the two section views; Z2 keeps its
            // sign.
            const double s2 = type == 3 ? c.record[4] : -c.record[4];
            dt::ExpectTwoConnections(g.list, {0, 0, s2, c.record[8]});
            double area = 0;
            EXPECT_EQ(dt::CheckGeneratedList(g.list, {.connectionsOnHiding = false}, &area), "")
                << c.what << " " << type;
            // The first case is worked out by hand. Below end 2's flange, whose lower edge is y =
            // -135, end 1's flange leaves a strip of 450 by 40. The hull's edge passes x = 225 at
            // y = -145 and meets y = -135 at x = 275, which adds a triangle of 50 by 10. The sum
            // is 227500 + 18000 + 250 = 245750, the same for both views.
            if (c.hidingArea > 0) {
                EXPECT_NEAR(area, c.hidingArea, 1e-6) << c.what << " " << type;
            }
        }
    }
}

TEST(Reducer, EveryViewKeepsTheStructuralRules)
{
    int checked = 0;
    for (double w2 : {300.0, 400.0, 700.0}) {
        for (double offset : {-60.0, 0.0, 35.0}) {
            // End 2 is narrower than, as wide as and wider than end 1, and its two offsets have
            // opposite signs. The second flange equals its collar, 30 and 30, which is the largest
            // that passes without a refusal.
            const ReducerRecord record{400, 300, w2,      w2 - 50, offset, 600,
                                       40,  30,  -offset, 25,      30,     0};
            for (std::uint32_t type = 1; type <= 6; ++type) {
                dt::GeneratedList g(&LJD110, type, record.data());
                ASSERT_EQ(g.status, 0) << type << " " << w2 << " " << offset;
                const bool section = type == 3 || type == 4;
                dt::CheckOptions options;
                options.connectionsOnHiding = !section;
                if (!section)
                    options.mayStandOutside = {L"N1", L"N2"};
                EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "")
                    << type << " " << w2 << " " << offset;
                ++checked;
            }
        }
    }
    // Guards against a loop that silently runs short: three widths, three offsets and six types
    // make 54 views.
    EXPECT_EQ(checked, 3 * 3 * 6);
}

}  // namespace

#if defined(KX_ADDRESS_SANITIZER)
#include <limits>
#include <sanitizer/lsan_interface.h>

namespace {

TEST(Reducer, EveryPathLeavesNothingAllocated)
{
    // Each value is tried in two roles: a as the first height and second collar, b as both
    // offsets. Zero, negative, huge, infinite and undefined numbers are meant to reach refusals at
    // different depths. The last field of the record is 1, so the centre mark's path runs too.
    const double values[] = {0,
                             -1,
                             25,
                             300,
                             1e300,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    int failures = 0;
    // Types 0 and 7 lie just outside the six views.
    for (std::uint32_t type = 0; type <= 7; ++type) {
        for (double a : values) {
            for (double b : values) {
                const ReducerRecord record{400, a, 600, 300, b, 500, 25, a, b, 25, 25, 1};
                // Null is needed as the start value because the list is freed after each call, and
                // a call with an unknown type such as 7 does not write to it.
                KXGroup* list = nullptr;
                if (LJD110(type, record.data(), &list) != 0) {
                    EXPECT_EQ(list, nullptr);
                    ++failures;
                }
                KXFreeGroupAll(&list);
            }
        }
    }
    // Without at least one refusal the leak check would say nothing about the error paths.
    EXPECT_GT(failures, 0);
    // This form of the check reports leaks through its result and lets the process go on, so a
    // leak fails this test alone. It runs after the loops and covers all calls at once.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}

}  // namespace
#endif
