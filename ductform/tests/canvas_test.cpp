// The canvas generators: the rectangular joint's plan with its seams, flange, hatch spacing and
// connection points, the mirrored views, the length check by view, the customer variant, the
// section's hidden back lines, the circular joint's seams and bands, and the structural rules.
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
using CanvasRecord = std::array<double, 10>;
using CanvasPieces = std::vector<std::array<double, 4>>;

// W1, H1, W2, H2, L2, S2, Z2, F1, F2, SC.
const CanvasRecord kCanvas{400, 300, 500, 250, 200, 30, 20, 40, 50, 1};

// Takes the first node that opens a hatch and ignores the rest. The -1 for a list without one can
// never equal an expected spacing, so a missing hatch fails the comparison.
double HatchSpacing(const KXGroup* list)
{
    for (const dt::NodeView& n : dt::Nodes(list)) {
        if (n.hatchRole == 1 && n.hatch != nullptr)
            return n.hatch->spacing1;
    }
    return -1;
}

// The joint is centred on its length, so L2 200 puts the ends at x = -100 and 100. End 1 is
// centred on y = 0 and end 2 on S2 = 30.
TEST(Canvas, PlanDrawsCollarsSeamsFlangesAndTheHatchedCanvas)
{
    dt::GeneratedList g(&LMDP011, 1, kCanvas.data());
    ASSERT_EQ(g.status, 0);
    // Each seam lies one collar in from its end: -100 + 40 = -60 and 100 - 50 = 50. End 2 spans 30
    // - 250 = -220 to 30 + 250 = 280.
    dt::ExpectLinePieces(g.list, L"N10", 1, {{-60, -200, -60, 200}, {50, -220, 50, 280}});
    const CanvasPieces n1 = dt::LinePieces(g.list, L"N1", 1);
    // At least two pieces must exist before the second one is read.
    ASSERT_GE(n1.size(), 2u);
    // The flange line at end 2 stands 50 past the duct on both sides: -220 - 50 = -270 and 280 +
    // 50 = 330.
    EXPECT_EQ(n1[1], (std::array<double, 4>{100, -270, 100, 330}));
    EXPECT_DOUBLE_EQ(HatchSpacing(g.list), 40);
    dt::ExpectTwoConnections(g.list, {-100, 0, 100, 30});
    double area = 0;
    // N1 is allowed outside the silhouette because the flange lines overhang the duct.
    EXPECT_EQ(dt::CheckGeneratedList(g.list, {.mayStandOutside = {L"N1"}}, &area), "");
    // Collars and the canvas trapezoid.
    EXPECT_NEAR(area, 40 * 400 + 50 * 500 + 110 * (400 + 500) / 2.0, 1e-6);
    EXPECT_EQ(ductform::State().widthClass, ductform::WidthClassCode(L"N"));

    // Ten times the length only doubles the hatch spacing, from 40 to 80, so the spacing is not
    // proportional to the length.
    CanvasRecord longer = kCanvas;
    longer[4] = 2000;
    dt::GeneratedList spaced(&LMDP011, 1, longer.data());
    EXPECT_DOUBLE_EQ(HatchSpacing(spaced.list), 80);

    // Type 2 is type 1 mirrored in y, so the offset of end 2 changes from 30 to -30.
    dt::GeneratedList other(&LMDP011, 2, kCanvas.data());
    dt::ExpectTwoConnections(other.list, {-100, 0, 100, -30});
    EXPECT_EQ(dt::CompareMapped(g.list, other.list, 1, -1), "");
    // The elevation takes its offset from Z2 = 20 where the plan uses S2 = 30. Type 6 mirrors type
    // 5 in x, which moves the first connection to the right.
    dt::GeneratedList elevation(&LMDP011, 5, kCanvas.data());
    dt::GeneratedList far(&LMDP011, 6, kCanvas.data());
    dt::ExpectTwoConnections(elevation.list, {-100, 0, 100, 20});
    dt::ExpectTwoConnections(far.list, {100, 0, -100, 20});
    EXPECT_EQ(dt::CompareMapped(elevation.list, far.list, -1, 1), "");
}

TEST(Canvas, RefusalsByView)
{
    // Besides the status, each row says whether the caller's list pointer is set to null by the
    // refusal or left as it was.
    struct Case {
        const char* what;
        std::uint32_t type;
        CanvasRecord record;
        bool cleared;
    };
    // F1 + F2 is 40 + 50 = 90, so a length of 80 leaves no room for the canvas between the
    // collars.
    CanvasRecord shortJoint = kCanvas;
    shortJoint[4] = 80;  // less than F1 + F2
    CanvasRecord huge = kCanvas;
    huge[3] = 100001;
    CanvasRecord noWidth = kCanvas;
    noWidth[2] = 0;
    const Case cases[] = {
        {"short in plan", 1, shortJoint, false},
        {"short in elevation", 6, shortJoint, false},
        {"type 7", 7, kCanvas, false},
        {"over the limit", 3, huge, true},
        {"no width in section", 4, noWidth, false},
    };
    for (const Case& c : cases) {
        // A marker that is neither null nor a real group. It is only compared, never dereferenced,
        // and shows whether the generator wrote to the pointer.
        KXGroup* const untouched = reinterpret_cast<KXGroup*>(0x10);
        KXGroup* list = untouched;
        EXPECT_EQ(LMDP011(c.type, c.record.data(), &list), -1) << c.what;
        EXPECT_EQ(list, c.cleared ? nullptr : untouched) << c.what;
    }
    // The section does not read the length; elevation does not read the widths.
    EXPECT_EQ(dt::GeneratedList(&LMDP011, 3, shortJoint.data()).status, 0);
    EXPECT_EQ(dt::GeneratedList(&LMDP011, 5, noWidth.data()).status, 0);
}

TEST(Canvas, CustomerVariantHasNoCollars)
{
    // With the flag set, collar sizes of 0 and -5 must not lead to a refusal.
    SetRVMFlag(1);
    CanvasRecord record = kCanvas;
    record[7] = 0;
    record[8] = -5;
    dt::GeneratedList g(&LMDP011, 1, record.data());
    ASSERT_EQ(g.status, 0);
    // The seams lie on the flange lines.
    dt::ExpectLinePieces(g.list, L"N10", 1, {{-100, -200, -100, 200}, {100, -220, 100, 280}});
}

TEST(Canvas, SectionHidesOrDashesTheBackLines)
{
    struct Case {
        const char* what;
        std::uint32_t type;
        CanvasRecord record;
        bool dashed;  // hidden back lines stay, dashed
    };
    // Type 3 looks from end 2, so end 1 is at the back. In the first row end 1 reaches past end 2
    // on all sides and stays visible. In the second, end 2 covers -230 to 270 by -190 to 210 and
    // hides end 1, which is 300 by 200. In the third the outlines coincide, so nothing is dashed.
    // The lengths of 0 do no harm, as the section does not read them.
    const Case cases[] = {
        {"end 1 larger, seen from end 2", 3, {500, 400, 300, 200, 0, 20, 10, 40, 30, 1}, false},
        {"end 1 smaller, seen from end 2", 3, {300, 200, 500, 400, 0, 20, 10, 40, 30, 1}, true},
        {"same ends, no offset", 3, {400, 300, 400, 300, 0, 0, 0, 40, 30, 1}, false},
    };
    for (const Case& c : cases) {
        dt::GeneratedList g(&LMDP011, c.type, c.record.data());
        ASSERT_EQ(g.status, 0) << c.what;
        int dashed = 0;
        for (const dt::NodeView& n : dt::NodesWithMeaning(g.list, ductform::kMeanOutline))
            dashed += n.lineType == 1 ? 1 : 0;
        // Only the presence of dashes is checked, not how many pieces the back outline is split
        // into.
        EXPECT_EQ(dashed > 0, c.dashed) << c.what;
        EXPECT_EQ(dt::CheckGeneratedList(g.list, {.connectionsOnHiding = false}), "") << c.what;
        // The points are the centres of the two ends: the origin for end 1 and S2, Z2 for end 2.
        dt::ExpectTwoConnections(g.list, {0, 0, c.record[5], c.record[6]});
    }
}

TEST(Canvas, SectionOfEndsDifferingAndOffsetBothWays)
{
    struct Case {
        const char* what;
        CanvasRecord record;
    };
    // Shared edges and partial overlaps are the delicate cases. In the first row end 2 spans 100 -
    // 300 = -200 to 400, so its left side falls on end 1's at -200. In the last, the tops meet at
    // 800 / 2 = 400 and 200 + 400 / 2 = 400.
    const Case cases[] = {
        {"wider end 2, left sides in line, end 2 up",
         {400, 300, 600, 300, 200, 100, 40, 40, 30, 1}},
        {"end 2 wider and taller, down and left", {400, 300, 600, 450, 200, -80, -60, 40, 30, 1}},
        {"end 2 narrower and taller, up and right", {700, 300, 300, 600, 200, 150, 120, 20, 30, 1}},
        {"tops in line, end 2 to the right", {400, 800, 300, 400, 200, 200, 200, 40, 30, 1}},
    };
    for (const Case& c : cases) {
        // Both directions are needed, because the end that is partly hidden from one side is in
        // front from the other.
        for (std::uint32_t type : {3u, 4u}) {
            dt::GeneratedList g(&LMDP011, type, c.record.data());
            ASSERT_EQ(g.status, 0) << c.what << " " << type;
            EXPECT_EQ(dt::CheckGeneratedList(g.list, {.connectionsOnHiding = false}), "")
                << c.what << " " << type;
        }
    }
}

TEST(Canvas, CircularJointHasTwoSeamsAndTwoHatchedBands)
{
    // The diameter comes first, then the length. The length of 200 puts the ends at -100 and 100,
    // and the seams lie 25 inside them.
    const std::array<double, 2> record{300, 200};
    // A round joint looks the same from all four sides, so these types share one set of
    // expectations.
    for (std::uint32_t type : {1u, 2u, 5u, 6u}) {
        dt::GeneratedList g(&LMDP011S, type, record.data());
        ASSERT_EQ(g.status, 0);
        dt::ExpectLinePieces(g.list, L"N2", 1, {{-75, 150, -75, -150}});
        dt::ExpectLinePieces(g.list, L"N3", 1, {{75, 150, 75, -150}});
        std::vector<double> bandYs;
        for (const dt::NodeView& n : dt::Nodes(g.list)) {
            if (n.hatchRole == 1) {
                // The absolute value folds the lower band onto the upper one, so both are checked
                // against the same edges, 75 and 150.
                bandYs.push_back(std::fabs(n.v[1]));
                EXPECT_DOUBLE_EQ(n.hatch->spacing1, 1);
            }
        }
        // Two bands with four nodes each.
        ASSERT_EQ(bandYs.size(), 8u);
        for (double y : bandYs)
            EXPECT_TRUE(std::fabs(y - 75) < 1e-9 || std::fabs(y - 150) < 1e-9) << y;
        double area = 0;
        EXPECT_EQ(dt::CheckGeneratedList(g.list, {}, &area), "");
        // The silhouette is the full rectangle of length by diameter, seams and bands included.
        EXPECT_NEAR(area, 200 * 300, 1e-6);
    }
    dt::GeneratedList face(&LMDP011S, 4, record.data());
    ASSERT_EQ(face.status, 0);
    EXPECT_EQ(dt::CheckGeneratedList(face.list, {.connectionsOnHiding = false}), "");
}

TEST(Canvas, EveryViewKeepsTheStructuralRules)
{
    int checked = 0;
    // With w2 400 end 2 is 400 by 300, the same as end 1, so an offset of 0 gives two ends that
    // coincide exactly.
    for (double w2 : {300.0, 400.0, 600.0}) {
        for (double offset : {-40.0, 0.0, 25.0}) {
            const CanvasRecord record{400, 300, w2, w2 - 100, 400, offset, -offset, 40, 30, 1};
            for (std::uint32_t type = 1; type <= 6; ++type) {
                dt::GeneratedList g(&LMDP011, type, record.data());
                ASSERT_EQ(g.status, 0);
                const bool section = type == 3 || type == 4;
                dt::CheckOptions options;
                // Seen end-on, the connection points are the centres of the faces and not points
                // on the outline, so the section is checked without that rule.
                options.connectionsOnHiding = !section;
                if (!section)
                    options.mayStandOutside = {L"N1"};
                EXPECT_EQ(dt::CheckGeneratedList(g.list, options), "")
                    << type << " " << w2 << " " << offset;
                ++checked;
            }
        }
    }
    // Guards against a loop that quietly runs fewer views than intended.
    EXPECT_EQ(checked, 3 * 3 * 6);
}

}  // namespace

#if defined(KX_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>

#include <limits>

namespace {

TEST(Canvas, EveryPathLeavesNothingAllocated)
{
    // Zero, a negative, a length shorter than the two collars, an ordinary size, a number whose
    // square overflows, infinity and a value that compares false with everything.
    const double values[] = {0,    -1, 40, 300, 1e300, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    int failures = 0;
    for (KXFittingGenerator generator : {&LMDP011, &LMDP011S}) {
        for (std::uint32_t type = 0; type <= 7; ++type) {
            for (double a : values) {
                for (double b : values) {
                    // For the rectangular joint a is H1 and S2, and b is L2 and Z2. The circular
                    // joint's record is just two values long, so there a is the length.
                    const CanvasRecord record{400, a, 500, 250, b, a, b, 40, 50, 1};
                    KXGroup* list = nullptr;
                    // The pointer starts as null, so this shows that a refused call hands nothing
                    // over to be freed.
                    if (generator(type, record.data(), &list) != 0) {
                        EXPECT_EQ(list, nullptr);
                        ++failures;
                    }
                    // Freed after each call, so whatever the leak check still finds was lost
                    // inside a generator.
                    KXFreeGroupAll(&list);
                }
            }
        }
    }
    // Makes sure the refusing paths really ran; without a refusal the leak check would cover the
    // successful ones alone.
    EXPECT_GT(failures, 0);
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}

}  // namespace
#endif
