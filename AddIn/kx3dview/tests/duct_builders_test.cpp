// The bent, offset and branching duct meshes: sample counts, the walls' geometry where it can be
// worked out by hand, the ends of every row, and the refusals of degenerate sizes.
#include "AddIn/kx3dview/builders/element_builders.h"
#include "AddIn/kx3dview/tests/builder_checks.h"

#include "host/db/entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kx3d {
namespace {

using host::Point3d;

// Builds duct pieces from sizes and compares the mesh points with values worked out by hand. In a
// mesh, M counts the rows around the section and N the samples along the duct, so At(mesh, row,
// sample) names one point. A builder refuses bad sizes by returning null, so tests assert the mesh
// before reading it. Of these steps, the second is the sample distance along offset and branch
// ducts, and the third the degrees between samples in makeCurveDuct.
constexpr MeshSteps kDefaultSteps{32, 20, 5};

// The builders take angles in degrees, the standard functions radians.
double DuctCos(double degrees)
{
    return std::cos(degrees * std::numbers::pi / 180);
}
double DuctSin(double degrees)
{
    return std::sin(degrees * std::numbers::pi / 180);
}

TEST(BentDucts, AnEvenBendWithoutRiseIsTheSolidBarAndAnyOtherAFourRowMesh)
{
    // The sizes are inlet width and height, outlet width and height, angle, rise and inside
    // radius.
    const ElementEntity even = makeCurveDuct({300, 200, 300, 200, 90, 0, 100}, kDefaultSteps);
    ASSERT_NE(test::SolidOf(even), nullptr);
    // Section times the path of its centre: 300 * 200, at radius 100 + 300 / 2 = 250, over a
    // quarter turn of pi / 2.
    EXPECT_NEAR(test::SolidOf(even)->Volume(), 300.0 * 200 * 250 * std::numbers::pi / 2, 10);
    // Each set changes one thing in the even bend: the outlet height, the rise or the outlet
    // width. One difference is enough to need a mesh.
    const BentDuctSizes others[] = {{300, 200, 300, 150, 90, 0, 100},
                                    {300, 200, 300, 200, 90, 50, 100},
                                    {300, 200, 250, 200, 90, 0, 100}};
    for (const BentDuctSizes& sizes : others) {
        const ElementEntity built = makeCurveDuct(sizes, kDefaultSteps);
        ASSERT_NE(test::MeshOf(built), nullptr);
        EXPECT_EQ(test::MeshOf(built)->MSize(), 4);
        // The rows close around the section, while the two ends of the duct stay open.
        EXPECT_TRUE(test::MeshOf(built)->IsClosedM());
        EXPECT_FALSE(test::MeshOf(built)->IsClosedN());
    }
}

TEST(BentDucts, ABendOf90DegreesAtStep5Is4By19EndingOnTheOutletFace)
{
    // Width 300 to 200, height 200 to 100, outlet centre 40 higher.
    const ElementEntity built = makeCurveDuct({300, 200, 200, 100, 90, 40, 100}, kDefaultSteps);
    const host::PolygonMesh* mesh = test::MeshOf(built);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->MSize(), 4);
    // 90 / 5 steps plus the starting sample. Asserted, since sample 18 is read below.
    ASSERT_EQ(mesh->NSize(), 19);
    // Rows: inner bottom, outer bottom, outer top, inner top; inlet 0..200, outlet 40+50..40+150.
    EXPECT_TRUE(test::At(*mesh, 0, 0).IsEqualTo({0, 100, 0}));
    EXPECT_TRUE(test::At(*mesh, 1, 0).IsEqualTo({0, 400, 0}));
    EXPECT_TRUE(test::At(*mesh, 2, 0).IsEqualTo({0, 400, 200}));
    EXPECT_TRUE(test::At(*mesh, 3, 0).IsEqualTo({0, 100, 200}));
    EXPECT_TRUE(test::At(*mesh, 0, 18).IsEqualTo({100, 0, 90}));
    EXPECT_TRUE(test::At(*mesh, 1, 18).IsEqualTo({300, 0, 90}));
    EXPECT_TRUE(test::At(*mesh, 2, 18).IsEqualTo({300, 0, 190}));
    EXPECT_TRUE(test::At(*mesh, 3, 18).IsEqualTo({100, 0, 190}));
    // The inner wall is the arc of the inside radius; heights change by the fraction of the row.
    for (int j = 0; j < 18; ++j) {
        const Point3d inner = test::At(*mesh, 0, j);
        EXPECT_NEAR(std::hypot(inner.x, inner.y), 100, 1e-9);
        // x and y are swapped on purpose: the angle is measured from the y axis, where the inlet
        // lies, so sample 0 at (0, 100) is at 0 degrees.
        EXPECT_NEAR(std::atan2(inner.x, inner.y) * 180 / std::numbers::pi, j * 5.0, 1e-9);
        // The bottom rises from 0 to 90; halfway, at sample 9, it is at 45.
        EXPECT_NEAR(inner.z, j / 18.0 * 90, 1e-9);
        // The top falls from 200 to 190, because the outlet is 100 lower in height but its centre
        // 40 higher: -50 + 40. Sample 9 is at 195.
        EXPECT_NEAR(test::At(*mesh, 3, j).z, 200 + j / 18.0 * (-50 + 40), 1e-9);
    }
}

TEST(BentDucts, ANarrowingBendFollowsItsFilletToThirtyDegreesThenTheOutletWall)
{
    // a' = 400, c' = 300: fillet of radius 200 about (0, 200), meeting the outlet's outer wall
    // (the points whose component along (sin 60, cos 60) is 300) at 30 degrees.
    const ElementEntity built = makeCurveDuct({300, 200, 200, 200, 60, 0, 100}, kDefaultSteps);
    const host::PolygonMesh* mesh = test::MeshOf(built);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->NSize(), 13);
    for (int j = 0; j < 12; ++j) {
        SCOPED_TRACE(testing::Message() << "sample " << j << " at " << j * 5 << " degrees");
        const Point3d outer = test::At(*mesh, 1, j);
        // Samples are spaced evenly by angle about the origin, not along the wall, so sample j
        // lies at 5 * j degrees on both parts of it.
        EXPECT_NEAR(std::atan2(outer.x, outer.y) * 180 / std::numbers::pi, j * 5.0, 1e-9);
        // Sample 6 is in both checks, as the fillet meets the wall there. At 30 degrees the point
        // is (173.2, 300): 200 from (0, 200), and 173.2 * sin 60 + 300 * cos 60 = 150 + 150 = 300.
        if (j <= 6)
            EXPECT_NEAR(std::hypot(outer.x, outer.y - 200), 200, 1e-6);
        if (j >= 6)
            EXPECT_NEAR(outer.x * DuctSin(60) + outer.y * DuctCos(60), 300, 1e-6);
    }
}

TEST(BentDucts, AWideningBendRunsAlongTheInletWallThenItsFilletToTheOutletCorner)
{
    // The narrowing case turned round: a' = 100 + 200 = 300 at the inlet and 100 + 300 = 400 at
    // the outlet.
    const ElementEntity built = makeCurveDuct({200, 200, 300, 200, 60, 0, 100}, kDefaultSteps);
    const host::PolygonMesh* mesh = test::MeshOf(built);
    ASSERT_NE(mesh, nullptr);
    const Point3d first = test::At(*mesh, 1, 1);
    EXPECT_NEAR(first.y, 300, 1e-9);  // on the inlet's outer wall y = a'
    const Point3d last = test::At(*mesh, 1, 12);
    // The outlet's outer corner is 400 from the origin at 60 degrees, about (346.4, 200).
    EXPECT_NEAR(last.x, 400 * DuctSin(60), 1e-9);
    EXPECT_NEAR(last.y, 400 * DuctCos(60), 1e-9);
    EXPECT_TRUE(test::AllFinite(*mesh));
}

TEST(BentDucts, FilletsOfZeroOrAHalfTurnAreRefused)
{
    // No turn, a half turn and a negative turn. The widths differ in both calls, one narrowing and
    // one widening, so neither fillet may accept such an angle.
    for (double angle : {0.0, 180.0, -30.0}) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(makeCurveDuct({300, 200, 200, 200, angle, 0, 100}, kDefaultSteps), nullptr);
        EXPECT_EQ(makeCurveDuct({200, 200, 300, 200, angle, 0, 100}, kDefaultSteps), nullptr);
    }
}

TEST(BentDucts, SquareAndChamferedBendsOf45DegreesEndEveryRowOnTheXAxis)
{
    // Both section sizes and the height change, so none of the three builders gets an even bend.
    const BentDuctSizes sizes{300, 200, 250, 150, 45, 20, 100};
    const struct {
        const char* name;
        ElementEntity built;
    } bends[] = {{"makeCurveDuct2", makeCurveDuct2(sizes)},
                 {"makeCurveDuct3", makeCurveDuct3(sizes)},
                 {"makeCurveDuct5", makeCurveDuct5(sizes)}};
    for (const auto& bend : bends) {
        SCOPED_TRACE(bend.name);
        const host::PolygonMesh* mesh = test::MeshOf(bend.built);
        ASSERT_NE(mesh, nullptr);
        ASSERT_EQ(mesh->MSize(), 4);
        // The extra 0.01 keeps a quotient that rounds to just under a whole number from losing a
        // sample.
        ASSERT_EQ(mesh->NSize(), 10);  // int(45 / 5 + 1.01)
        EXPECT_TRUE(test::AllFinite(*mesh));
        for (int m = 0; m < 4; ++m)
            EXPECT_NEAR(test::At(*mesh, m, 9).y, 0, 1e-12);
        // The outlet runs along the x axis from the inside radius 100 to 100 + 250 = 350, and the
        // inlet's outer corner is at 100 + 300 = 400.
        EXPECT_NEAR(test::At(*mesh, 0, 9).x, 100, 1e-12);
        EXPECT_NEAR(test::At(*mesh, 1, 9).x, 350, 1e-12);
        EXPECT_TRUE(test::At(*mesh, 1, 0).IsEqualTo({0, 400, 0}));
    }
    // The chamfer of makeCurveDuct3 keeps its inner wall on x + y = R.
    const host::PolygonMesh* chamfer = test::MeshOf(bends[1].built);
    // Stops before sample 9, whose place is checked above.
    for (int j = 0; j < 9; ++j)
        EXPECT_NEAR(test::At(*chamfer, 0, j).x + test::At(*chamfer, 0, j).y, 100, 1e-9);
}

TEST(BentDucts, AFlangedBendIsRefusedWhenAWidthExceedsItsLength)
{
    const BentDuctSizes sizes{300, 200, 300, 200, 90, 0, 50};
    // An outlet width of 600 against a length of 500, then the same for the inlet. With both
    // widths at 300 the bend is built.
    EXPECT_EQ(makeCurveDuct4({300, 200, 600, 200, 90, 0, 50}, 500, 500, 50, 50), nullptr);
    EXPECT_EQ(makeCurveDuct4({600, 200, 300, 200, 90, 0, 50}, 500, 500, 50, 50), nullptr);
    const ElementEntity built = makeCurveDuct4(sizes, 500, 500, 50, 50);
    const host::PolygonMesh* mesh = test::MeshOf(built);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->NSize(), 37);  // int(90 / 2.5 + 1.01)
    // The outlet lies between 150 and 450 on the x axis, which is its width of 300.
    EXPECT_TRUE(test::At(*mesh, 0, 36).IsEqualTo({150, 0, 0}));
    EXPECT_TRUE(test::At(*mesh, 1, 36).IsEqualTo({450, 0, 0}));
    EXPECT_TRUE(test::At(*mesh, 1, 0).IsEqualTo({0, 450, 0}));
    EXPECT_TRUE(test::AllFinite(*mesh));
}

TEST(BentDucts, ABendWithStraightPiecesHas31SamplesAndRefusesAZeroArc)
{
    const ElementEntity built = makeCurveDuct6({300, 200, 300, 200, 90, 0, 100}, 400, 100, 200, 0);
    const host::PolygonMesh* mesh = test::MeshOf(built);
    ASSERT_NE(mesh, nullptr);
    // The count is fixed at 31 here; the builder is given no steps.
    EXPECT_EQ(mesh->NSize(), 31);
    EXPECT_TRUE(test::AllFinite(*mesh));
    // Not the swing mode (even widths, SwingNo 0): the inner arc first, from (0, R).
    EXPECT_TRUE(test::At(*mesh, 0, 0).IsEqualTo({0, 100, 0}));
    EXPECT_TRUE(test::At(*mesh, 1, 0).IsEqualTo({0, 400, 0}));
    // Zero inside radius with an inner straight piece: the arc has no length.
    EXPECT_EQ(makeCurveDuct6({300, 200, 300, 200, 90, 0, 0}, 400, 100, 200, 0), nullptr);
    // An angle of 0 also leaves the arc without length, even with an inside radius of 100.
    EXPECT_EQ(makeCurveDuct6({300, 200, 300, 200, 0, 0, 100}, 400, 100, 200, 0), nullptr);
}

TEST(BentDucts, AStraightCutBendRunsStraightBetweenItsEnds)
{
    const ElementEntity built = makeCurveDuct7({300, 200, 200, 200, 90, 0, 100}, 50, 150);
    const host::PolygonMesh* mesh = test::MeshOf(built);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->NSize(), 11);
    EXPECT_TRUE(test::At(*mesh, 0, 0).IsEqualTo({-50, 100, 0}));
    EXPECT_TRUE(test::At(*mesh, 0, 10).IsEqualTo({100, 0, 0}));
    // Sample 5 of 0 to 10 is the midpoint of the ends: (-50 + 100) / 2 = 25 and (100 + 0) / 2 =
    // 50.
    EXPECT_TRUE(test::At(*mesh, 0, 5).IsEqualTo({25, 50, 0}));
    // Outer: from (-50, 400) to (150 cos 90 + 300 sin 90 - 50, 300 cos 90 + 100 - 150 sin 90).
    EXPECT_TRUE(test::At(*mesh, 1, 10).IsEqualTo({250, -50, 0}));
}

// Reads row 0 only, so it tells where the samples lie along the duct, not whether the other rows
// agree.
std::vector<double> SampleXs(const host::PolygonMesh& mesh)
{
    std::vector<double> xs;
    for (const Point3d& p : test::RowOf(mesh, 0))
        xs.push_back(p.x);
    return xs;
}

TEST(OffsetDucts, Length50AtDuctDelta20SamplesAt0_20_40And50)
{
    const MeshSteps steps{32, 20, 5};
    const ElementEntity taiko = makeTaikoDuct(300, 200, 200, 100, 30, 50, -20, steps);
    const ElementEntity s = makeSDuct(300, 200, 200, 100, 30, 50, -20, steps);
    for (const ElementEntity* built : {&taiko, &s}) {
        const host::PolygonMesh* mesh = test::MeshOf(*built);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->MSize(), 4);
        EXPECT_TRUE(mesh->IsClosedM());
        // The end is added as a sample of its own when the length is no multiple of the step: 50
        // follows 40 after only 10.
        EXPECT_EQ(SampleXs(*mesh), (std::vector<double>{0, 20, 40, 50}));
        for (int m = 0; m < 4; ++m)
            EXPECT_EQ(test::RowOf(*mesh, m).size(), 4u);
    }
    // A length of 40 is a multiple of 20, so its end is already a sample and must not appear
    // twice.
    EXPECT_EQ(SampleXs(*test::MeshOf(makeTaikoDuct(300, 200, 200, 100, 0, 40, 0, steps))),
              (std::vector<double>{0, 20, 40}));
}

// Every wall starts at the inlet's side and ends at the outlet's: (low, high) at x = 0 are (0, In)
// and at x = L (In/2 + g - Out/2, In/2 + g + Out/2).
void ExpectOffsetEnds(const host::PolygonMesh& mesh, double inW, double inH, double outW,
                      double outH, double gapY, double gapZ)
{
    const int last = mesh.NSize() - 1;
    // The gap shifts the outlet's centre from the inlet's. Inlet 300, outlet 200 and gap 60 give
    // 150 + 60 - 100 = 110 to 310.
    const double lowY = inW / 2 + gapY - outW / 2, highY = inW / 2 + gapY + outW / 2;
    const double lowZ = inH / 2 + gapZ - outH / 2, highZ = inH / 2 + gapZ + outH / 2;
    // The order of the rows around the section: low y and low z, high y, high z, then back to low
    // y.
    const double startY[4] = {0, inW, inW, 0}, startZ[4] = {0, 0, inH, inH};
    const double endY[4] = {lowY, highY, highY, lowY}, endZ[4] = {lowZ, lowZ, highZ, highZ};
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(testing::Message() << "row " << m);
        EXPECT_NEAR(test::At(mesh, m, 0).y, startY[m], 1e-6);
        EXPECT_NEAR(test::At(mesh, m, 0).z, startZ[m], 1e-6);
        EXPECT_NEAR(test::At(mesh, m, last).y, endY[m], 1e-6);
        EXPECT_NEAR(test::At(mesh, m, last).z, endZ[m], 1e-6);
    }
}

TEST(OffsetDucts, EveryWallEndsOnTheOutletForEachSignOfTheGaps)
{
    const MeshSteps steps{32, 20, 5};
    const struct {
        // In turn: narrowing with both gaps positive, narrowing with both negative, widening with
        // a gap across only, and a straight duct.
        double inW, inH, outW, outH, gapY, length, gapZ;
    } cases[] = {{300, 200, 200, 100, 60, 900, 30},
                 {300, 200, 200, 100, -60, 900, -30},
                 {200, 200, 300, 300, 40, 1000, 0},
                 {200, 200, 200, 200, 0, 500, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "gaps " << c.gapY << ", " << c.gapZ);
        // Both builders have one signature, so the same cases run through each.
        for (auto builder : {&makeTaikoDuct, &makeSDuct}) {
            const ElementEntity built =
                builder(c.inW, c.inH, c.outW, c.outH, c.gapY, c.length, c.gapZ, steps);
            ASSERT_NE(test::MeshOf(built), nullptr);
            EXPECT_TRUE(test::AllFinite(*test::MeshOf(built)));
            ExpectOffsetEnds(*test::MeshOf(built), c.inW, c.inH, c.outW, c.outH, c.gapY, c.gapZ);
        }
    }
}

TEST(OffsetDucts, ATaikoWallIsTheArcTangentToTheInlet)
{
    // Low wall of a positive gap: y = m - sqrt(m^2 - x^2), k = (In - Out)/2 + g = 110, L = 900.
    const ElementEntity built = makeTaikoDuct(300, 200, 200, 200, 60, 900, 0, {32, 100, 5});
    const host::PolygonMesh* mesh = test::MeshOf(built);
    ASSERT_NE(mesh, nullptr);
    // m is the arc's radius, chosen so that the arc passes through y = k at x = L: (110 * 110 +
    // 900 * 900) / 220 is about 3736.8, and at x = 900 y is 110, the low side of the outlet.
    const double k = 110, m = (k * k + 900.0 * 900) / (2 * k);
    for (int j = 0; j < mesh->NSize(); ++j) {
        const Point3d p = test::At(*mesh, 0, j);
        EXPECT_NEAR(p.y, m - std::sqrt(m * m - p.x * p.x), 1e-9);
        EXPECT_NEAR(p.z, 0, 1e-12);  // no gap in height: straight walls
    }
}

TEST(OffsetDucts, AnSDuctWithTooLargeAGapRunsStraightInThatDirectionOnly)
{
    // Across: sqrt((100 + 100 - 200)^2 + 100^2) = 100 < 200: straight. Up: sqrt(180^2 + 100^2)
    // = 206 >= 200: an S-bend, its low wall on the inlet arc of radius 150 about (0, 150).
    const ElementEntity built = makeSDuct(100, 100, 100, 100, 200, 100, 20, {32, 20, 5});
    const host::PolygonMesh* mesh = test::MeshOf(built);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(SampleXs(*mesh), (std::vector<double>{0, 20, 40, 60, 80, 100}));
    for (int j = 0; j < mesh->NSize(); ++j) {
        const Point3d p = test::At(*mesh, 0, j);
        // The slope is the gap over the length, 200 / 100.
        EXPECT_NEAR(p.y, 2 * p.x, 1e-9);  // from 0 to 200 in a straight line
    }
    const Point3d bent = test::At(*mesh, 0, 1);
    // 150 - sqrt(22500 - 400) is about 1.34, while the straight line would be at 4, so the next
    // check tells the two apart.
    EXPECT_NEAR(bent.z, 150 - std::sqrt(150.0 * 150 - 20 * 20), 1e-9);
    EXPECT_GT(std::abs(bent.z - 20 * 20 / 100.0), 1.0);  // not the straight line
    ExpectOffsetEnds(*mesh, 100, 100, 100, 100, 200, 20);
}

TEST(OffsetDucts, SizesNotAboveZeroAreRefused)
{
    const MeshSteps steps{32, 20, 5};
    const double sound[7] = {300, 200, 200, 100, 30, 500, 0};
    // Indexes 4 and 6 are left out: they are the gaps, which may be zero or negative.
    for (int zeroed : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE(zeroed);
        for (double bad : {0.0, -10.0}) {
            double v[7];
            // Starts again from the good sizes each time, so just one value is bad and the refusal
            // can only come from it.
            std::copy(std::begin(sound), std::end(sound), v);
            v[zeroed] = bad;
            EXPECT_EQ(makeTaikoDuct(v[0], v[1], v[2], v[3], v[4], v[5], v[6], steps), nullptr);
            EXPECT_EQ(makeSDuct(v[0], v[1], v[2], v[3], v[4], v[5], v[6], steps), nullptr);
        }
    }
    // k = (In - Out)/2 + g = 0: the arc formula has no radius.
    EXPECT_EQ(makeTaikoDuct(100, 100, 200, 100, 50, 500, 0, steps), nullptr);
}

TEST(BranchDuct, TheMiddleRunSpansTheInletFromRadius2WhenTheRadiiDiffer)
{
    BranchDuctSizes d;
    d.inWidth = 200;
    d.inHeight = 100;
    d.outWidth1 = d.outWidth2 = 150;
    d.outHeight1 = d.outHeight2 = 100;
    // The two radii differ, so a builder that mixed them up would put the inlet and the outlet
    // faces in the wrong places.
    d.radius1 = 60;
    d.radius2 = 100;
    const ElementEntity built = makeTDuct(d, {32, 20, 5});
    const host::PolygonMesh* mesh = test::MeshOf(built);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->MSize(), 6);
    EXPECT_TRUE(mesh->IsClosedM());
    ASSERT_EQ(mesh->NSize(), 5 + 10 + 3 + 3);
    const std::vector<double> xs = SampleXs(*mesh);
    // 100 and 300 appear twice, where neighbouring runs meet: each run brings its own sample
    // there. Between them lies the inlet, from radius2 = 100 to 100 + 200.
    const std::vector<double> want{0,   20,  40,  60,  80,  100, 100, 120, 140, 160, 180,
                                   200, 220, 240, 260, 280, 300, 300, 320, 340, 360};
    EXPECT_EQ(xs, want);
    // Rows 0 and 5 cross the inlet on y = 0 at its bottom and top.
    for (int j = 6; j <= 16; ++j) {
        // Samples 6 to 16 are the middle run, x = 100 to 300. The inlet height of 100 is centred
        // on z = 0, hence -50 and 50.
        EXPECT_EQ(test::At(*mesh, 0, j).y, 0);
        EXPECT_EQ(test::At(*mesh, 0, j).z, -50);
        EXPECT_EQ(test::At(*mesh, 5, j).z, 50);
    }
    // w = 75 + 100 - (75 + 60) = 40 > 0: r = 40; outlet 1's face at x = 360.
    EXPECT_TRUE(test::At(*mesh, 0, 20).IsEqualTo({360, 100, -50}));
    // Outlet 1 is 150 wide, from y = 100 to 250, and its face is at 100 + 200 + 60 = 360: radius2,
    // the inlet and radius1.
    EXPECT_TRUE(test::At(*mesh, 2, 20).IsEqualTo({360, 250, -50}));
    EXPECT_TRUE(test::At(*mesh, 0, 0).IsEqualTo({0, 100, -50}));
    EXPECT_TRUE(test::AllFinite(*mesh));
}

}  // namespace
}  // namespace kx3d
