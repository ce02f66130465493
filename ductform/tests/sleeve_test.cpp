// The sleeve generators: the straight sleeve's plan and elevation, the margin and hatch spacing
// under the larger project unit, the zero height, the customer variant of the own-margin member,
// the tapered members' views and mirror images, the refusals, and the structural rules.
#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/tests/generator_check.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace dt = ductform::test;
using SleeveRecord = std::array<double, 8>;
using SleevePieces = std::vector<std::array<double, 4>>;

// W, H, two bounded sizes, L, margin, unused, hatch scale.
const SleeveRecord kSleeve{1000, 500, 1000, 500, 300, 30, 0, 1};

// Closes the outline: each corner is joined to the next and the last to the first, so four corners
// give four pieces, with (3 + 1) % 4 = 0 leading back to the start. The starting corner and the
// direction carry over into the pieces.
SleevePieces SleeveLoop(const std::vector<std::array<double, 2>>& corners)
{
    SleevePieces pieces;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto& a = corners[i];
        const auto& b = corners[(i + 1) % corners.size()];
        pieces.push_back({a[0], a[1], b[0], b[1]});
    }
    return pieces;
}

// The outer hatch boundary nodes ("ha"): their lines and the hatch record of the first.
struct SleeveHatch {
    SleevePieces boundary;
    // Stays value-initialised when the first boundary node carries no hatch.
    KXHatchRecord record{};
};

// Compares piece by piece in list order, so the expected loop must start at the same corner and
// run the same way as the generator's. The ASSERT guards the indexing below, but it leaves only
// this helper; the calling test goes on.
void ExpectSleeveBoundary(const SleeveHatch& hatch, const SleevePieces& expected)
{
    ASSERT_EQ(hatch.boundary.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(hatch.boundary[i][k], expected[i][k], 1e-9) << "piece " << i;
    }
}

SleeveHatch HatchOf(const KXGroup* list)
{
    SleeveHatch hatch;
    for (const dt::NodeView& n : dt::Nodes(list)) {
        if (n.hatchRole != 1)
            continue;
        // The empty test has to come before the push_back below, since that is what limits the
        // record to the first boundary node.
        if (hatch.boundary.empty() && n.hatch != nullptr)
            hatch.record = *n.hatch;
        // Keeps x and y of both ends; elements 2 and 5 are passed over.
        hatch.boundary.push_back({n.v[0], n.v[1], n.v[3], n.v[4]});
    }
    return hatch;
}

// Expects exactly two connection points, both on y = 0 and in this order: x1 belongs to the first
// in the list, x2 to the second.
void ExpectSleeveConnections(const KXGroup* list, double x1, double x2)
{
    const auto points = dt::NodesWithMeaning(list, ductform::kMeanConnection);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].v[0], x1, 1e-9);
    EXPECT_NEAR(points[0].v[1], 0, 1e-9);
    EXPECT_NEAR(points[1].v[0], x2, 1e-9);
    EXPECT_NEAR(points[1].v[1], 0, 1e-9);
}

TEST(Sleeve, StraightSleeveInPlanAndElevation)
{
    struct Case {
        std::uint32_t type;
        double a;          // the across half-size: W/2 in plan, H/2 in elevation
        double lowerFrom;  // where the lower duct line starts: right in plan, left in elevation
    };
    // Types 1 and 2 take half of W, 1000 / 2 = 500, and types 5 and 6 half of H, 500 / 2 = 250.
    for (const Case c :
         {Case{1, 500, 150}, Case{2, 500, 150}, Case{5, 250, -150}, Case{6, 250, -150}}) {
        dt::GeneratedList g(&LJD116, c.type, kSleeve.data());
        ASSERT_EQ(g.status, 0) << c.type;
        const double a = c.a;
        const double lx = c.lowerFrom;
        // L 300 puts the sleeve's ends at x = -150 and 150. The end lines overrun the duct by 25
        // on each side, so in plan they reach y = 525 and -525. The margin of 30 in the record has
        // no part in this; only LJD118 reads it.
        dt::ExpectLinePieces(g.list, L"N1", 1,
                           {{150, a + 25, 150, -(a + 25)},
                            {-150, a + 25, -150, -(a + 25)},
                            {-150, a, 150, a},
                            {lx, -a, -lx, -a}});
        // "N2" and "N3" stand 25 inside the ends, at 150 - 25 = 125, and the hatch fills the space
        // between them.
        dt::ExpectLinePieces(g.list, L"N2", 1, {{-125, a, -125, -a}});
        dt::ExpectLinePieces(g.list, L"N3", 1, {{125, a, 125, -a}});
        const SleeveHatch hatch = HatchOf(g.list);
        ExpectSleeveBoundary(hatch, SleeveLoop({{125, a}, {125, -a}, {-125, -a}, {-125, a}}));
        EXPECT_EQ(hatch.record.familyCount, 1);
        // The spacing is 80 at hatch scale 1 in the default project unit.
        EXPECT_DOUBLE_EQ(hatch.record.spacing1, 80);
        EXPECT_DOUBLE_EQ(hatch.record.angle1Deg, 45);
        EXPECT_DOUBLE_EQ(hatch.record.spacing2, -1);
        EXPECT_TRUE(dt::LinePieces(g.list, L"N4", 1).empty());  // only the hatch stays
        dt::ExpectLinePieces(g.list, L"N1", 2,
                           SleeveLoop({{-150, a}, {-150, -a}, {150, -a}, {150, a}}));
        ExpectSleeveConnections(g.list, -150, 150);
        double area = 0;
        // "N1" needs the allowance because its end lines reach 25 past the masking outline, which
        // stops at the duct's edges. The area is therefore L times the duct's size: 300 * 1000 =
        // 300000 in plan and 300 * 500 = 150000 in elevation.
        EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N1"}}, &area), "");
        EXPECT_NEAR(area, 300.0 * 2 * a, 1e-6);
        // A successful call leaves the width class at "W"; the refusals further down leave it at
        // "M".
        EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"W"));
    }
}

// Seen along the duct, the sleeve is a rectangle 25 larger on each side: 500 + 25 = 525 by 250 +
// 25 = 275. "N1" holds the outer loop first and the duct's loop second, and the hatch is bounded
// by the duct's loop.
TEST(Sleeve, SectionShowsTheSleeveAroundTheDuct)
{
    dt::GeneratedList g(&LJD116, 3, kSleeve.data());
    ASSERT_EQ(g.status, 0);
    SleevePieces n1 = SleeveLoop({{525, 275}, {525, -275}, {-525, -275}, {-525, 275}});
    for (const auto& piece : SleeveLoop({{500, 250}, {500, -250}, {-500, -250}, {-500, 250}}))
        n1.push_back(piece);
    dt::ExpectLinePieces(g.list, L"N1", 1, n1);
    ExpectSleeveBoundary(HatchOf(g.list),
                         SleeveLoop({{500, 250}, {500, -250}, {-500, -250}, {-500, 250}}));
    // Both connection points fall on the centre. That lies inside the masking outline and not on
    // its edge, hence connectionsOnHiding = false below.
    ExpectSleeveConnections(g.list, 0, 0);
    double area = 0;
    EXPECT_EQ(dt::CheckGeneratedList(g.list, {.connectionsOnHiding = false}, &area), "");
    EXPECT_NEAR(area, 1050.0 * 550.0, 1e-6);
}

TEST(Sleeve, RefusalsAndTheResultHandle)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        KXFittingGenerator generator;
        std::uint32_t type;
        SleeveRecord record;
        bool cleared;  // null stored (else the caller's value left)
    };
    // The cases fix the order of the checks. Sizes come first and a refusal there stores null,
    // even when the type is bad too ("W 0, type 7"); a bad type with good sizes leaves the
    // caller's pointer alone. The margins must leave some length between them: L 50 is used up by
    // 2 * 25, and an own margin of 150 by half of 300.
    const Case cases[] = {
        {"type 0", &LJD116, 0, kSleeve, false},
        {"type 7", &LJD11B, 7, kSleeve, false},
        {"W 0", &LJD117, 1, {0, 500, 1000, 500, 300, 30, 0, 1}, true},
        {"W 0, type 7", &LJD117, 7, {0, 500, 1000, 500, 300, 30, 0, 1}, true},
        {"L 0", &LJD119, 3, {1000, 500, 1000, 500, 0, 30, 0, 1}, true},
        {"H over the limit", &LJD11A, 1, {1000, 100001, 1000, 500, 300, 30, 0, 1}, true},
        {"position 3 over the limit", &LJD116, 3, {1000, 500, 1000, 1e6, 300, 30, 0, 1}, true},
        {"own margin 0", &LJD118, 1, {1000, 500, 1000, 500, 300, 0, 0, 1}, true},
        {"L 50 in elevation", &LJD116, 5, {1000, 500, 1000, 500, 50, 30, 0, 1}, true},
        {"own margin as long as half the sleeve",
         &LJD118,
         6,
         {1000, 500, 1000, 500, 300, 150, 0, 1},
         true},
        {"W NaN", &LJD116, 1, {nan, 500, 1000, 500, 300, 30, 0, 1}, true},
        {"hatch scale NaN", &LJD116, 1, {1000, 500, 1000, 500, 300, 30, 0, nan}, true},
    };
    for (const Case& c : cases) {
        // A non-null marker that is only compared, never dereferenced; it tells a stored null from
        // a pointer left alone.
        KXGroup* const untouched = reinterpret_cast<KXGroup*>(0x10);
        KXGroup* list = untouched;
        EXPECT_EQ(c.generator(c.type, c.record.data(), &list), -1) << c.what;
        EXPECT_EQ(list, c.cleared ? nullptr : untouched) << c.what;
        EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"M")) << c.what;
    }
    // The length check of the elevation is not made in plan, nor for the one-rectangle sleeve.
    const SleeveRecord shortSleeve{1000, 500, 1000, 500, 50, 30, 0, 1};
    EXPECT_EQ(dt::GeneratedList(&LJD116, 1, shortSleeve.data()).status, 0);
    EXPECT_EQ(dt::GeneratedList(&LJD117, 5, shortSleeve.data()).status, 0);
    // The hatch scale is read by the hatched members only.
    const SleeveRecord noScale{1000, 500, 1000, 500, 300, 30, 0, nan};
    EXPECT_EQ(dt::GeneratedList(&LJD119, 1, noScale.data()).status, 0);
}

// Project 2 multiplies the built-in lengths by ten. The size limit goes from 100000 to 1000000, so
// W 150000 is refused before the switch and drawn after it, while 1000001 is still refused. The
// margin becomes 250, which puts "N2" at -(3000 / 2 - 250) = -1250, and the hatch spacing becomes
// 80 * 2 * 10 = 1600.
TEST(Sleeve, LargerProjectUnitScalesMarginLimitAndSpacing)
{
    const SleeveRecord wide{150000, 500, 1000, 500, 3000, 30, 0, 2};
    KXGroup* list = nullptr;
    EXPECT_EQ(LJD116(1, wide.data(), &list), -1);
    KXSetProject(2);
    dt::GeneratedList g(&LJD116, 1, wide.data());
    ASSERT_EQ(g.status, 0);
    dt::ExpectLinePieces(g.list, L"N2", 1, {{-1250, 75000, -1250, -75000}});
    const SleeveHatch hatch = HatchOf(g.list);
    EXPECT_DOUBLE_EQ(hatch.record.spacing1, 1600);
    const SleeveRecord tooWide{1000001, 500, 1000, 500, 3000, 30, 0, 2};
    EXPECT_EQ(LJD116(1, tooWide.data(), &list), -1);
}

// Unlike W, which is refused at 0, H may be 0 in each member and view, and the list still has
// masking nodes.
TEST(Sleeve, ZeroHeightIsAccepted)
{
    const SleeveRecord flat{1000, 0, 1000, 500, 300, 30, 0, 1};
    for (KXFittingGenerator generator : {&LJD116, &LJD117, &LJD118, &LJD119, &LJD11A, &LJD11B}) {
        for (std::uint32_t type = 1; type <= 6; ++type) {
            dt::GeneratedList g(generator, type, flat.data());
            EXPECT_EQ(g.status, 0) << type;
            EXPECT_FALSE(dt::NodesWithMeaning(g.list, ductform::kMeanHiding).empty());
        }
    }
}

// With the flag set, a margin of 0, which LJD118 otherwise refuses, is accepted. "N2" and "N3"
// then coincide with the sleeve's ends at x = -150 and 150, the end lines stop at the duct's edge
// of 500, and no hatch boundary is made.
TEST(Sleeve, OwnMarginIsZeroUnderTheCustomerVariant)
{
    SetRVMFlag(1);
    const SleeveRecord record{1000, 500, 1000, 500, 300, 0, 0, 1};
    dt::GeneratedList g(&LJD118, 1, record.data());
    ASSERT_EQ(g.status, 0);
    dt::ExpectLinePieces(g.list, L"N1", 1,
                       {{150, 500, 150, -500},
                        {-150, 500, -150, -500},
                        {-150, 500, 150, 500},
                        {150, -500, -150, -500}});
    dt::ExpectLinePieces(g.list, L"N2", 1, {{-150, 500, -150, -500}});
    dt::ExpectLinePieces(g.list, L"N3", 1, {{150, 500, 150, -500}});
    EXPECT_TRUE(HatchOf(g.list).boundary.empty());
    // The position is not even read: a negative margin draws alike.
    const SleeveRecord negative{1000, 500, 1000, 500, 300, -40, 0, 1};
    dt::GeneratedList same(&LJD118, 5, negative.data());
    EXPECT_EQ(same.status, 0);
}

TEST(Sleeve, TaperedSleeveViews)
{
    // Plan: A = 500, F = 150, G = 25; the slopes meet x = -125 at 500 + 25 * 25 / 300.
    const double qu = 500 + 25.0 * 25.0 / 300.0;
    // The upper slope climbs from 500 at x = -150 to 525 at x = 150. At x = -125 it has covered 25
    // of the 300, so it stands at about 502.083.
    dt::GeneratedList plan(&LJD11A, 1, kSleeve.data());
    ASSERT_EQ(plan.status, 0);
    dt::ExpectLinePieces(plan.list, L"N1", 1, {{-150, -525, -150, 525}});
    dt::ExpectLinePieces(plan.list, L"N1001", 1, {{-125, qu, -125, -qu}});
    dt::ExpectLinePieces(plan.list, L"N2", 1,
                       {{-150, 500, 150, 525}, {150, 525, 150, -525}, {150, -525, -150, -500}});
    ExpectSleeveBoundary(HatchOf(plan.list),
                         SleeveLoop({{-125, qu}, {150, 525}, {150, -525}, {-125, -qu}}));
    double area = 0;
    // "N1" runs to 525 at the narrow end, where the outline is only 500 high, so it may stand
    // outside. The outline is a trapezoid: 300 * (1000 + 1050) / 2 = 307500.
    EXPECT_EQ(dt::CheckGeneratedList(plan.list, {.mayStandOutside = {L"N1"}}, &area), "");
    EXPECT_NEAR(area, 300.0 * (1000.0 + 1050.0) / 2.0, 1e-6);

    // Type 2 is type 1; type 6 is type 5 mirrored left to right.
    dt::GeneratedList planOther(&LJD11A, 2, kSleeve.data());
    EXPECT_EQ(dt::CompareMapped(plan.list, planOther.list, 1, 1), "");
    dt::GeneratedList elevation(&LJD11A, 5, kSleeve.data());
    dt::GeneratedList elevationOther(&LJD11A, 6, kSleeve.data());
    ASSERT_EQ(elevation.status, 0);
    ASSERT_EQ(elevationOther.status, 0);
    EXPECT_EQ(dt::CompareMapped(elevation.list, elevationOther.list, -1, 1), "");
    // The unmirrored comparison must fail; otherwise a symmetric drawing would pass the mirrored
    // one without proving anything.
    EXPECT_NE(dt::CompareMapped(elevation.list, elevationOther.list, 1, 1), "");
    // In elevation the narrow end's line is "N2", not the "N1" of the plan, and reaches 250 + 25 =
    // 275.
    dt::ExpectLinePieces(elevation.list, L"N2", 1, {{-150, -275, -150, 275}});
    ExpectSleeveConnections(elevationOther.list, -150, 150);
    EXPECT_EQ(dt::CheckGeneratedList(elevationOther.list, {.mayStandOutside = {L"N2"}}), "");

    // Section: type 3 hatches the outer rectangle, type 4 draws the duct and hatches it.
    dt::GeneratedList face(&LJD11A, 3, kSleeve.data());
    ASSERT_EQ(face.status, 0);
    ExpectSleeveBoundary(HatchOf(face.list),
                         SleeveLoop({{525, 275}, {525, -275}, {-525, -275}, {-525, 275}}));
    EXPECT_TRUE(dt::LinePieces(face.list, L"N2", 1).empty());
    dt::GeneratedList back(&LJD11A, 4, kSleeve.data());
    ASSERT_EQ(back.status, 0);
    // This loop starts at the upper left corner, whereas the outer rectangle above starts at the
    // upper right; the hatch comparison depends on that.
    const SleevePieces duct = SleeveLoop({{-500, 250}, {500, 250}, {500, -250}, {-500, -250}});
    dt::ExpectLinePieces(back.list, L"N2", 1, duct);
    ExpectSleeveBoundary(HatchOf(back.list), duct);
    // LJD11B draws the same duct rectangle as LJD11A but gives it no hatch.
    dt::GeneratedList plain(&LJD11B, 4, kSleeve.data());
    dt::ExpectLinePieces(plain.list, L"N2", 1, duct);
    EXPECT_TRUE(HatchOf(plain.list).boundary.empty());
}

// Compares types 1 and 2, 3 and 4, and 5 and 6 for each member. The pairs match directly, except
// that the tapered members' type 6 is type 5 with x negated.
TEST(Sleeve, EvenTypesDrawAsOddOnesExceptWhereTheViewDiffers)
{
    for (KXFittingGenerator generator : {&LJD116, &LJD117, &LJD118, &LJD119, &LJD11A, &LJD11B}) {
        for (std::uint32_t type : {1u, 3u, 5u}) {
            dt::GeneratedList odd(generator, type, kSleeve.data());
            dt::GeneratedList even(generator, type + 1, kSleeve.data());
            ASSERT_EQ(odd.status, 0);
            ASSERT_EQ(even.status, 0);
            const bool tapered = generator == &LJD11A || generator == &LJD11B;
            if (tapered && type == 3)
                continue;  // the mirrored section adds the duct rectangle
            const double sx = tapered && type == 5 ? -1 : 1;
            EXPECT_EQ(dt::CompareMapped(odd.list, even.list, sx, 1), "") << type;
        }
    }
}

TEST(Sleeve, EveryViewKeepsTheStructuralRules)
{
    struct Member {
        KXFittingGenerator generator;
        // The sleeve widens by 25 on each side from one end to the other.
        bool tapered;
        // The masking outline stops at the duct's edges and the end lines overrun it.
        bool through;
    };
    const Member members[] = {{&LJD116, false, true}, {&LJD117, false, false},
                              {&LJD118, false, true}, {&LJD119, false, false},
                              {&LJD11A, true, false}, {&LJD11B, true, false}};
    int checked = 0;
    for (const Member& m : members) {
        for (double w : {100.0, 800.0, 3000.0}) {
            for (double h : {60.0, 500.0}) {
                for (double l : {80.0, 400.0, 2000.0}) {
                    // The shortest L, 80, still leaves length between two margins of 25 or of
                    // LJD118's own 20, so no combination is refused in elevation.
                    const SleeveRecord record{w, h, w, h, l, 20, 0, 0.5};
                    for (std::uint32_t type = 1; type <= 6; ++type) {
                        dt::GeneratedList g(m.generator, type, record.data());
                        ASSERT_EQ(g.status, 0);
                        const bool section = type == 3 || type == 4;
                        dt::CheckOptions options;
                        // Section views have their connection points at the centre, away from the
                        // outline's edge.
                        options.connectionsOnHiding = !section;
                        if (m.through)
                            options.mayStandOutside = {L"N1"};
                        // The narrow end's overrunning line is "N1" in plan and "N2" in the other
                        // views.
                        if (m.tapered)
                            options.mayStandOutside = {type <= 2 ? L"N1" : L"N2"};
                        double area = 0;
                        EXPECT_EQ(dt::CheckGeneratedList(g.list, options, &area), "")
                            << type << " " << w << " " << h << " " << l;
                        // With w 800, h 500 and l 400, type 1 has a = 400. A through member masks
                        // 400 * 800 = 320000, a tapered one 400 * 825 = 330000, the mean of its
                        // two ends, and the others 400 * 850 = 340000. The section is 850 * 550 =
                        // 467500, or 840 * 540 = 453600 with LJD118's margin of 20.
                        const double a = type <= 2 ? w / 2 : h / 2;
                        const double margin = m.generator == &LJD118 ? 20 : 25;
                        double expected = 0;
                        if (section)
                            expected = (w + 2 * margin) * (h + 2 * margin);
                        else if (m.tapered)
                            expected = l * (2 * a + 25);
                        else if (m.through)
                            expected = l * 2 * a;
                        else
                            expected = l * 2 * (a + 25);
                        EXPECT_NEAR(area, expected, 1e-6 * expected) << type << " " << w;
                        ++checked;
                    }
                }
            }
        }
    }
    // 648 drawings in all; the count shows that the loops ran over every combination.
    EXPECT_EQ(checked, 6 * 3 * 2 * 3 * 6);
}

}  // namespace

#if defined(KX_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>

namespace {

// Sweeps seven values for a, used as H and margin, against the same seven for b, used as L and
// hatch scale, over types 0 to 7, which takes in both invalid types. Built only with the address
// sanitizer, as the leak check needs its runtime.
TEST(Sleeve, FailuresLeaveNothingAllocated)
{
    const double values[] = {0,
                             -1,
                             25,
                             300,
                             1e300,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    int failures = 0;
    for (KXFittingGenerator generator : {&LJD116, &LJD117, &LJD118, &LJD119, &LJD11A, &LJD11B}) {
        for (std::uint32_t type = 0; type <= 7; ++type) {
            for (double a : values) {
                for (double b : values) {
                    const SleeveRecord record{1000, a, 1000, 500, b, a, 0, b};
                    // Starts as null, so both kinds of refusal, the one that stores null and the
                    // one that leaves the pointer alone, must end with null.
                    KXGroup* list = nullptr;
                    if (generator(type, record.data(), &list) != 0) {
                        EXPECT_EQ(list, nullptr);
                        ++failures;
                    }
                    // Frees the lists of successful calls, so that whatever the leak check finds
                    // comes from elsewhere.
                    KXFreeGroupAll(&list);
                }
            }
        }
    }
    // Without a single refusal the leak check would say nothing about the failure paths.
    EXPECT_GT(failures, 0);
    // Returns non-zero when leaks are found, and lets the process continue so that gtest can
    // report it.
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}

}  // namespace
#endif
