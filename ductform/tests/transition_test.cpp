// The rectangular-to-circular transition: the plan's flange line, fold triangle, duct outline,
// connection points and hiding outline; the longer rectangular collar, the circular collar and
// their checks; the customer variant; the sideways shift by view; the section's silhouette
// against the flange rectangle; the centre of the circle in the mirrored section; and the
// structural rules on a grid of records.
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
using TransitionRecord = std::array<double, 10>;
using Segments = std::vector<std::array<double, 4>>;

// W1, H1, D2, L2, S2, Z2, L1, L3, F1, S4.
const TransitionRecord kTransition{400, 300, 200, 175, 0, 0, 25, 0, 25, 0};

void ExpectSegments(const Segments& pieces, const Segments& expected, const std::string& label)
{
    ASSERT_EQ(pieces.size(), expected.size()) << label;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(pieces[i][k], expected[i][k], 1e-9) << label << " piece " << i;
    }
}

// The line pieces of the nodes with the meaning, in list order.
Segments LinesWithMeaning(const KXGroup* list, std::int32_t meaning)
{
    Segments lines;
    for (const dt::NodeView& n : dt::NodesWithMeaning(list, meaning)) {
        if (n.kind == ductform::kKindLine)
            lines.push_back({n.v[0], n.v[1], n.v[3], n.v[4]});
    }
    return lines;
}

TEST(Transition, PlanDrawsFlangeFoldTriangleAndDuctOutline)
{
    dt::GeneratedList g(&LJD111, 1, kTransition.data());
    ASSERT_EQ(g.status, 0);
    ExpectSegments(dt::LinePieces(g.list, L"N1", 1), {{-87.5, -225, -87.5, 225}}, "N1");
    ExpectSegments(dt::LinePieces(g.list, L"N101", 1),
                   {{-62.5, -200, -62.5, 200}, {-62.5, 200, 87.5, 0}, {87.5, 0, -62.5, -200}},
                   "N101");
    ExpectSegments(dt::LinePieces(g.list, L"N2", 1),
                   {{-87.5, -200, -62.5, -200},
                    {-62.5, -200, 87.5, -100},
                    {87.5, -100, 87.5, 100},
                    {87.5, 100, -62.5, 200},
                    {-62.5, 200, -87.5, 200}},
                   "N2");
    EXPECT_EQ(dt::ConnectionPoints(g.list), (std::vector<std::array<double, 2>>{{-87.5, 0}, {87.5, 0}}));
    ExpectSegments(LinesWithMeaning(g.list, ductform::kMeanHiding),
                   {{-87.5, 200, -62.5, 200},
                    {-62.5, 200, 87.5, 100},
                    {87.5, 100, 87.5, -100},
                    {87.5, -100, -62.5, -200},
                    {-62.5, -200, -87.5, -200},
                    {-87.5, -200, -87.5, 200}},
                   "hiding");
    double area = 0;
    EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N1"}}, &area), "");
    // The flange collar and the taper, both straight-sided.
    EXPECT_NEAR(area, 25 * 400 + 150 * (400 + 200) / 2.0, 1e-6);
    EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"IN"));

    dt::GeneratedList other(&LJD111, 2, kTransition.data());
    EXPECT_EQ(dt::CompareMapped(g.list, other.list, 1, -1), "");
    dt::GeneratedList elevation(&LJD111, 5, kTransition.data());
    dt::GeneratedList far(&LJD111, 6, kTransition.data());
    ASSERT_EQ(elevation.status, 0);
    ASSERT_EQ(far.status, 0);
    EXPECT_EQ(dt::CompareMapped(elevation.list, far.list, -1, 1), "");
    EXPECT_EQ(dt::ConnectionPoints(far.list), (std::vector<std::array<double, 2>>{{87.5, 0}, {-87.5, 0}}));
    EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"W"));
}

TEST(Transition, CollarsMoveTheTaper)
{
    TransitionRecord longer = kTransition;
    longer[6] = 50;
    dt::GeneratedList g(&LJD111, 1, longer.data());
    ASSERT_EQ(g.status, 0);
    ExpectSegments(dt::LinePieces(g.list, L"N2", 1),
                   {{-87.5, -200, -37.5, -200},
                    {-37.5, -200, 87.5, -100},
                    {87.5, -100, 87.5, 100},
                    {87.5, 100, -37.5, 200},
                    {-37.5, 200, -87.5, 200}},
                   "N2");
    ExpectSegments(LinesWithMeaning(g.list, ductform::kMeanHiding),
                   {{-87.5, 200, -62.5, 200},
                    {-62.5, 200, -37.5, 200},
                    {-37.5, 200, 87.5, 100},
                    {87.5, 100, 87.5, -100},
                    {87.5, -100, -37.5, -200},
                    {-37.5, -200, -62.5, -200},
                    {-62.5, -200, -87.5, -200},
                    {-87.5, -200, -87.5, 200}},
                   "hiding");

    TransitionRecord round = kTransition;
    round[7] = 30;
    dt::GeneratedList collar(&LJD111, 1, round.data());
    ASSERT_EQ(collar.status, 0);
    ExpectSegments(dt::LinePieces(collar.list, L"N2", 1),
                   {{-87.5, -200, -62.5, -200},
                    {-62.5, -200, 57.5, -100},
                    {57.5, -100, 87.5, -100},
                    {87.5, -100, 87.5, 100},
                    {87.5, 100, 57.5, 100},
                    {57.5, 100, -62.5, 200},
                    {-62.5, 200, -87.5, 200}},
                   "N2 with the round collar");
    EXPECT_EQ(dt::CheckGeneratedList(collar.list, {.mayStandOutside = {L"N1"}}), "");

    // Both collars: the flange corners fall out of the plan's hiding run.
    TransitionRecord both = longer;
    both[7] = 30;
    dt::GeneratedList g2(&LJD111, 1, both.data());
    ASSERT_EQ(g2.status, 0);
    EXPECT_EQ(LinesWithMeaning(g2.list, ductform::kMeanHiding).size(), 8u);
    dt::GeneratedList g5(&LJD111, 5, both.data());
    ASSERT_EQ(g5.status, 0);
    EXPECT_EQ(LinesWithMeaning(g5.list, ductform::kMeanHiding).size(), 10u);
}

TEST(Transition, FoldTriangleSpansTheTaperInsideTheHidingOutline)
{
    struct Case {
        const char* what;
        TransitionRecord record;
        // The triangle in plan: the taper's start x and half-width, its end x and axis y.
        double xs, a, xe, e;
    };
    const Case cases[] = {
        {"no collars", kTransition, -62.5, 200, 87.5, 0},
        {"long rectangular collar", {400, 300, 200, 175, 0, 0, 50, 0, 25, 0}, -37.5, 200, 87.5, 0},
        {"round collar", {400, 300, 200, 175, 0, 0, 25, 30, 25, 0}, -62.5, 200, 57.5, 0},
        // A small circle offset past the rectangle's side at the end of long collars.
        {"both collars, circle far off the axis",
         {400, 300, 100, 1000, 300, -250, 200, 300, 25, 0},
         -300,
         200,
         200,
         300},
        {"both collars, circle far below",
         {2000, 600, 100, 3000, -300, -400, 400, 1400, 30, 0},
         -1100,
         1000,
         100,
         -300},
    };
    for (const Case& c : cases) {
        dt::GeneratedList plan(&LJD111, 1, c.record.data());
        ASSERT_EQ(plan.status, 0) << c.what;
        ExpectSegments(dt::LinePieces(plan.list, L"N101", 1),
                       {{c.xs, -c.a, c.xs, c.a}, {c.xs, c.a, c.xe, c.e}, {c.xe, c.e, c.xs, -c.a}},
                       c.what);
        for (std::uint32_t type : {1u, 2u, 5u, 6u}) {
            dt::GeneratedList g(&LJD111, type, c.record.data());
            ASSERT_EQ(g.status, 0) << c.what << " " << type;
            EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N1"}}), "")
                << c.what << " " << type;
        }
    }
}

TEST(Transition, Refusals)
{
    struct Case {
        const char* what;
        std::uint32_t type;
        TransitionRecord record;
        bool customer;
        std::int32_t status;
    };
    TransitionRecord shortCollar = kTransition;
    shortCollar[6] = 20;  // L1 below F1
    TransitionRecord tooLong = kTransition;
    tooLong[6] = 100;
    tooLong[7] = 80;  // L1 + L3 beyond L2
    TransitionRecord huge = kTransition;
    huge[2] = 100001;
    TransitionRecord noWidth = kTransition;
    noWidth[0] = 0;
    const Case cases[] = {
        {"rectangular collar shorter than the flange", 1, shortCollar, false, -1},
        {"the same under the customer variant", 1, shortCollar, true, 0},
        {"collars longer than the fitting", 5, tooLong, false, -1},
        {"collars are not read in section", 3, tooLong, false, 0},
        {"diameter over the limit", 4, huge, false, -1},
        {"no width in plan", 2, noWidth, false, -1},
        {"no width in section", 3, noWidth, false, -1},
        {"elevation does not read the width", 6, noWidth, false, 0},
    };
    for (const Case& c : cases) {
        SetRVMFlag(c.customer ? 1 : 0);
        KXGroup* list = reinterpret_cast<KXGroup*>(0x10);
        EXPECT_EQ(LJD111(c.type, c.record.data(), &list), c.status) << c.what;
        if (c.status != 0)
            EXPECT_EQ(list, nullptr) << c.what;
        else
            KXFreeGroupAll(&list);
    }
    KXGroup* const untouched = reinterpret_cast<KXGroup*>(0x10);
    KXGroup* list = untouched;
    EXPECT_EQ(LJD111(0, kTransition.data(), &list), -1);
    EXPECT_EQ(list, untouched);
}

TEST(Transition, ShiftMovesPlanUpAndSectionRight)
{
    struct Case {
        std::uint32_t type;
        double dx, dy;
    };
    const Case cases[] = {{1, 0, 50}, {2, 0, 50}, {3, 50, 0}, {4, 50, 0}, {5, 0, 0}, {6, 0, 0}};
    TransitionRecord shifted = kTransition;
    shifted[9] = 50;
    for (const Case& c : cases) {
        dt::GeneratedList plain(&LJD111, c.type, kTransition.data());
        dt::GeneratedList moved(&LJD111, c.type, shifted.data());
        ASSERT_EQ(plain.status, 0);
        ASSERT_EQ(moved.status, 0);
        const auto a = dt::Nodes(plain.list);
        const auto b = dt::Nodes(moved.list);
        ASSERT_EQ(a.size(), b.size()) << c.type;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(b[i].v[0], a[i].v[0] + c.dx, 1e-9) << c.type << " node " << i;
            EXPECT_NEAR(b[i].v[1], a[i].v[1] + c.dy, 1e-9) << c.type << " node " << i;
        }
    }
}

TEST(Transition, SectionSilhouetteAgainstTheFlange)
{
    struct Case {
        const char* what;
        std::uint32_t type;
        TransitionRecord record;
        int hidingCircles;  // full circles in the hiding outline
        int hidingLines;
        int hidingArcs;
        std::array<double, 2> centre;
    };
    const Case cases[] = {
        // A circle inside the flange rectangle: the outline is the rectangle.
        {"circle inside", 3, {400, 300, 200, 0, 0, 0, 0, 0, 25, 0}, 0, 4, 0, {0, 0}},
        // A circle beyond every side: the outline is the circle.
        {"circle around", 3, {300, 300, 500, 0, 0, 0, 0, 0, 25, 0}, 1, 0, 0, {0, 0}},
        {"shifted, mirrored", 4, {400, 300, 200, 0, 100, 0, 0, 0, 25, 0}, 0, 4, 0, {-100, 0}},
        // Above the top: three sides of the flange, two tangents and the arc over the top; above
        // and to the right, with the upper right corner inside the circle: two sides, two
        // tangents and one arc.
        {"standing out above", 3, {400, 300, 300, 0, 0, 100, 0, 0, 25, 0}, 0, 5, 1, {0, 100}},
        {"out above and right", 4, {400, 300, 300, 0, -150, 100, 0, 0, 25, 0}, 0, 4, 1, {150, 100}},
    };
    for (const Case& c : cases) {
        dt::GeneratedList g(&LJD111, c.type, c.record.data());
        ASSERT_EQ(g.status, 0) << c.what;
        int circles = 0;
        int arcs = 0;
        for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanHiding)) {
            circles += n.kind == ductform::kKindCircle ? 1 : 0;
            arcs += n.kind == ductform::kKindArc ? 1 : 0;
        }
        EXPECT_EQ(circles, c.hidingCircles) << c.what;
        EXPECT_EQ(arcs, c.hidingArcs) << c.what;
        // Each straight side of the outline lies on the flange or touches the circle.
        const double r = c.record[2] / 2;
        const double fw = c.record[0] / 2 + c.record[8];
        const double fh = c.record[1] / 2 + c.record[8];
        for (const auto& l : LinesWithMeaning(g.list, ductform::kMeanHiding)) {
            const bool onFlange =
                (std::fabs(l[0] - l[2]) < 1e-9 && std::fabs(std::fabs(l[0]) - fw) < 1e-9) ||
                (std::fabs(l[1] - l[3]) < 1e-9 && std::fabs(std::fabs(l[1]) - fh) < 1e-9);
            const double cross =
                (l[2] - l[0]) * (c.centre[1] - l[1]) - (l[3] - l[1]) * (c.centre[0] - l[0]);
            const double distance = std::fabs(cross) / std::hypot(l[2] - l[0], l[3] - l[1]);
            EXPECT_TRUE(onFlange || std::fabs(distance - r) < 1e-6)
                << c.what << " (" << l[0] << ", " << l[1] << ") to (" << l[2] << ", " << l[3]
                << ")";
        }
        EXPECT_EQ(LinesWithMeaning(g.list, ductform::kMeanHiding).size(),
                  static_cast<std::size_t>(c.hidingLines))
            << c.what;
        const auto points = dt::ConnectionPoints(g.list);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[1], c.centre) << c.what;
        EXPECT_EQ(dt::CheckGeneratedList(g.list, {.connectionsOnHiding = false}), "") << c.what;
    }
}

TEST(Transition, EveryViewKeepsTheStructuralRules)
{
    int checked = 0;
    for (double d2 : {150.0, 300.0, 420.0}) {
        for (double offset : {-60.0, 0.0, 45.0}) {
            const TransitionRecord record{400, 300, d2, 300, offset, -offset, 40, 20, 25, 0};
            for (std::uint32_t type = 1; type <= 6; ++type) {
                dt::GeneratedList g(&LJD111, type, record.data());
                ASSERT_EQ(g.status, 0) << type << " " << d2 << " " << offset;
                const bool section = type == 3 || type == 4;
                dt::CheckOptions options;
                options.connectionsOnHiding = !section;
                if (!section)
                    options.mayStandOutside = {L"N1"};
                EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "")
                    << type << " " << d2 << " " << offset;
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 3 * 3 * 6);
}

}  // namespace

#if defined(KX_ADDRESS_SANITIZER)
#include <limits>
#include <sanitizer/lsan_interface.h>

namespace {

TEST(Transition, EveryPathLeavesNothingAllocated)
{
    const double values[] = {0,
                             -1,
                             25,
                             300,
                             1e300,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    int failures = 0;
    for (std::uint32_t type = 0; type <= 7; ++type) {
        for (double a : values) {
            for (double b : values) {
                const TransitionRecord record{400, a, 200, 175, b, a, 25, 0, 25, b};
                KXGroup* list = nullptr;
                if (LJD111(type, record.data(), &list) != 0) {
                    EXPECT_EQ(list, nullptr);
                    ++failures;
                }
                KXFreeGroupAll(&list);
            }
        }
    }
    EXPECT_GT(failures, 0);
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}

}  // namespace
#endif
