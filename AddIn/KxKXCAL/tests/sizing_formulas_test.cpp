// The sizing formulas against values the test works out its own way: friction loss and velocity
// of a round duct, sections, equivalent diameters, the 25/50 mm series, the size search, the
// rectangle for a round size and the substitution of nominal pipe sizes.
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"

#include <cmath>
#include <numbers>

namespace {

using SizingFormulasTest = kxcal_test::CalTablesFixture;

// The friction loss [Pa/m] of a round duct of diameterMm carrying flowM3h, by logarithms.
double ExpectedLoss(double flowM3h, double diameterMm)
{
    // The same as 0.019113 Q^1.845 / D^4.92, with the flow divided by 3600 for m3/s and the
    // diameter by 1000 for metres. Going through logarithms keeps the check from repeating the
    // tested arithmetic step for step.
    return 0.019113 *
           std::exp(1.845 * std::log(flowM3h / 3600.0) - 4.92 * std::log(diameterMm / 1000.0));
}

// The mean velocity [m/s]: the flow per second over the circle's area.
double ExpectedVelocity(double flowM3h, double diameterMm)
{
    const double radiusM = diameterMm / 2000.0;
    // For 1000 m3/h in 300 mm this is 0.2778 m3/s over 0.0707 m2, or 3.930 m/s.
    return flowM3h / 3600.0 / (std::numbers::pi * radiusM * radiusM);
}

// 1.3 (ab)^0.625 / (a+b)^0.25.
double ExpectedEquivalent(double a, double b)
{
    return 1.3 * std::pow(a * b, 0.625) / std::pow(a + b, 0.25);
}

// The tolerance is relative, so small losses and large diameters are held to the same nine digits.
// An expected 0 would leave no tolerance at all.
void ExpectClose(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-9);
}

TEST_F(SizingFormulasTest, FrictionLossVelocityAndSectionOfRoundAndRectangularDucts)
{
    cKXCAL_ComFunc calc(3);
    struct Case {
        double flow, diameter, rounded;  // the rounded loss the designers quote
    };
    for (const Case& c :
         {Case{1000, 300, 0.6722}, Case{600, 200, 1.9256}, Case{3000, 450, 0.6941}}) {
        SCOPED_TRACE(std::to_string(c.flow) + " m3/h in " + std::to_string(c.diameter));
        // The 123.0 has no part in the expected value, so the loss per metre must not depend on
        // it.
        const double loss = calc.GetUnitFrictionLoss(123.0, c.flow, c.diameter, 0.0);
        ExpectClose(loss, ExpectedLoss(c.flow, c.diameter));
        // Half a unit of the fourth decimal, the precision of the quoted figures.
        EXPECT_NEAR(loss, c.rounded, 5e-5);
        ExpectClose(calc.GetDuctVelocity(0.0, c.flow, c.diameter, 0.0),
                    ExpectedVelocity(c.flow, c.diameter));
        // The length is given in millimetres: 2500 is 2.5 m, which multiplies the loss per metre.
        ExpectClose(calc.GetPiecePressureLoss(2500.0, c.flow, c.diameter, 0.0),
                    ExpectedLoss(c.flow, c.diameter) * 2.5);
    }
    EXPECT_NEAR(calc.GetDuctVelocity(0.0, 1000, 300, 0), 3.930, 5e-4);
    EXPECT_NEAR(calc.GetDuctVelocity(0.0, 600, 200, 0), 5.305, 5e-4);
    // With height 0 the result is the diameter in metres, 0.3, and not the circle's area. With
    // both sides given it is their product, 0.4 x 0.3 = 0.12 m2.
    ExpectClose(calc.GetSectionSize(300, 0), 0.3);
    ExpectClose(calc.GetSectionSize(400, 300), 0.12);
}

TEST_F(SizingFormulasTest, EquivalentDiametersAndTheDuctSizeSeries)
{
    cKXCAL_ComFunc calc(3);
    ExpectClose(calc.GetEquivalentDiameter(400, 400), ExpectedEquivalent(400, 400));
    ExpectClose(calc.GetEquivalentDiameter(500, 300), ExpectedEquivalent(500, 300));
    EXPECT_NEAR(calc.GetEquivalentDiameter(400, 400), 437.27, 5e-3);
    EXPECT_NEAR(calc.GetEquivalentDiameter(500, 300), 419.98, 5e-3);
    // The exact 437.27 lies above 400, where the steps are 50 mm, so it goes up to 450 and not to
    // 450's 25 mm neighbour 425.
    EXPECT_EQ(calc.GetRoundedEquivalentDiameter(400, 400), 450.0);
    struct Case {
        double size, rounded;
    };
    // A size already in the series stays, 401 goes on to 450, and 26 to 50. A fraction just above
    // a series size does not push it up: 400.5 comes back as it was. Zero stays zero.
    for (const Case& c : {Case{399, 400}, Case{400, 400}, Case{401, 450}, Case{125, 125},
                          Case{400.5, 400.5}, Case{0, 0}, Case{26, 50}}) {
        SCOPED_TRACE(c.size);
        double size = c.size;
        EXPECT_EQ(calc.RoundUpDuctSize(size), 1);
        EXPECT_EQ(size, c.rounded);
    }
}

TEST_F(SizingFormulasTest, TheSizeSearchGrowsARoundSizeAlongTheSeriesUntilBothLimitsHold)
{
    cKXCAL_ComFunc calc(3);
    // S304 gives the length of 2000 mm, which is the factor 2.0 in the pressure loss expected
    // below.
    const host::ObjectId duct = Pipe(L"RT-D", {0, 0, 0}, {50, 0, 0}, 2, {{L"S304", L"2000"}});
    const DuctSizingParams limits{1.0, 8.0, 600.0};
    // The series the search walks, written out: 25 mm steps to 400, 50 mm steps after it.
    std::vector<double> series;
    for (double d = 50; d <= 400; d += 25)
        series.push_back(d);
    for (double d = 450; d <= 3000; d += 50)
        series.push_back(d);
    // The flows bring each limit into play. At 300 m3/h the friction loss decides: 175 gives about
    // 1.03 Pa/m, so 200 is taken. At 40000 m3/h the velocity decides: 1300 gives about 8.4 m/s, so
    // 1350 is taken.
    for (const double flow : {300.0, 2000.0, 9000.0, 40000.0}) {
        SCOPED_TRACE(flow);
        double expected = 0;
        for (const double d : series)
            if (ExpectedVelocity(flow, d) <= 8.0 && ExpectedLoss(flow, d) <= 1.0) {
                expected = d;
                break;
            }
        // A 0 would mean that no size in the series meets the limits, which would leave the
        // comparison below without meaning.
        ASSERT_GT(expected, 0.0);
        // Each flow starts again at the smallest size, since the search writes its result into
        // these variables.
        double width = 50, height = 0;
        DuctCheckValues values;
        EXPECT_EQ(calc.SearchDuctSize(duct, limits, flow, width, height, values), 1);
        EXPECT_EQ(width, expected);
        EXPECT_EQ(height, 0.0) << "a round size grows in width alone";
        ExpectClose(values.unitLoss, ExpectedLoss(flow, expected));
        ExpectClose(values.velocity, ExpectedVelocity(flow, expected));
        ExpectClose(values.pressureLoss, ExpectedLoss(flow, expected) * 2.0);
    }
    double width = 50, height = 0;
    DuctCheckValues values;
    EXPECT_EQ(calc.SearchDuctSize(duct, limits, 0.0, width, height, values), 1);
    EXPECT_EQ(width, 50.0) << "no flow: the starting size holds";
    EXPECT_EQ(values.velocity, 0.0);
    // A return of 0 reports that no size was found, but width has been changed all the same and
    // holds the size at which the search stopped.
    EXPECT_EQ(calc.SearchDuctSize(duct, limits, 1e7, width, height, values), 0);
    EXPECT_GT(width, 3000.0) << "given up past 3000";

    const host::ObjectId noLength = Pipe(L"RT-D", {0, 10, 0}, {50, 10, 0}, 2);
    // The failed search left width above 3000, so it is set again. The flow is the hopeless one
    // from before: returning 1 with 75 unchanged shows that no search took place.
    width = 75;
    EXPECT_EQ(calc.SearchDuctSize(noLength, limits, 1e7, width, height, values), 1);
    EXPECT_EQ(width, 75.0) << "a part without length is left alone";
}

TEST_F(SizingFormulasTest, ThePartLengthComesFromItsLengthOrARisersHeight)
{
    cKXCAL_ComFunc calc(3);
    // The blanks around the number in the attribute are ignored.
    EXPECT_EQ(calc.GetPartLength(Pipe(L"RT-D", {0, 0, 0}, {5, 0, 0}, 2, {{L"S304", L" 1500 "}})),
              1500.0);
    EXPECT_EQ(calc.GetPartLength(Pipe(L"RBS-1", {0, 0, 0}, {5, 0, 0}, 2, {{L"S401", L"800"}})),
              800.0);
    // The same S401 counts for the RBS part and not for the RBT part, so the part's name decides
    // whether a height serves as its length.
    EXPECT_EQ(calc.GetPartLength(Pipe(L"RBT-1", {0, 0, 0}, {5, 0, 0}, 2, {{L"S401", L"800"}})),
              0.0);
}

TEST_F(SizingFormulasTest, ARoundSizeBecomesARectangleUnderTheHeightLimit)
{
    cKXCAL_ComFunc calc(3);
    const double flow = 6000, allowed = 1.0;
    const auto loss = [&](double w, double h) {
        return ExpectedLoss(flow, ExpectedEquivalent(w, h));
    };
    // The square of the circle's area, 443.1 for 500, down to the 25 series.
    EXPECT_NEAR(std::sqrt(std::numbers::pi) * 250.0, 443.1, 0.05);

    // Height limit 300: from 50 x 300 only the width grows.
    double expectedWidth = 50;
    // The limit of 300 is below the starting square of 425, so the height is held at the limit and
    // the width starts again from 50 in steps of 25.
    while (loss(expectedWidth, 300) > allowed)
        expectedWidth += 25;
    // Neither value is a possible size, so a result that was not written cannot pass.
    double width = -1, height = -1;
    EXPECT_EQ(calc.SizeRectangleFromRound(500, allowed, 8, 300, 0, 0, flow, width, height), 1);
    EXPECT_EQ(width, expectedWidth);
    EXPECT_EQ(height, 300.0);

    // Height limit 1000: from 425 x 425 width and height take turns.
    double w = 425, h = 425;
    // The width takes the first step: 450 x 425, then 450 x 450, and so on. The loss is checked
    // before each step, so the width ends equal to the height or one step ahead.
    for (bool wide = true; loss(w, h) > allowed; wide = !wide)
        (wide ? w : h) += 25;
    // The variables still hold the rectangle from the call before, yet the expected growth starts
    // from 425 x 425, so what they contain on entry must not matter.
    EXPECT_EQ(calc.SizeRectangleFromRound(500, allowed, 8, 1000, 0, 0, flow, width, height), 1);
    EXPECT_EQ(width, w);
    EXPECT_EQ(height, h);
    EXPECT_GT(w, 425.0);
    EXPECT_GT(h, 425.0) << "the case needs both to grow";

    // The loss is above 0 at any size, so a limit of 0 cannot be met. The call still returns 1,
    // unlike SearchDuctSize, and the width past 3000 is the sign that it gave up.
    EXPECT_EQ(calc.SizeRectangleFromRound(500, 0.0, 8, 300, 0, 0, flow, width, height), 1);
    EXPECT_GT(width, 3000.0) << "a limit no size meets ends past 3000";
}

TEST_F(SizingFormulasTest, NominalSizesAKindLacksAreReplacedOneStepDown)
{
    struct Case {
        const wchar_t* kind;
        double size, expected;
    };
    // One step is taken and not a chain of them: 16 becomes 15 and stops there, although 15 given
    // by itself becomes 13. A listed kind without a replacement and an unknown kind both keep
    // their size.
    const Case cases[] = {
        {L"WT", 80, 75}, {L"WT", 32, 30}, {L"WT", 16, 15},  {L"WT", 15, 13},
        {L"WT", 50, 50}, {L"WT", 75, 75}, {L"SGP", 32, 32}, {L"NONE", 80, 80},
    };
    cKXCAL_ComFunc calc(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.kind) + " " + std::to_string(c.size));
        double size = c.size;
        EXPECT_EQ(calc.SubstituteNominalSize(c.kind, size), 1);
        EXPECT_EQ(size, c.expected);
    }
}

}  // namespace
