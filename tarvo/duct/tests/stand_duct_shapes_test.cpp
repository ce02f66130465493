// Shapes of a riser seen from above: the section, the framed symbol at duct size, the
// single-line square or circle and the plain symbol with its cross.
#include "tarvo/duct/plan/stand_duct_shapes.h"

#include "plan_drawer_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {
namespace {

using duct::plan::PlanSegment;
using duct::plan::PlanSymbolShape;
using duct::plan::StandDuctSizes;
using host::Point3d;

class StandDuctShapes : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        UseSettingsText("", "SDUCT_SYMBOL=OFF");
    }
};

const StandDuctSizes k600x400{300.0, 600.0, 400.0};

TEST_F(StandDuctShapes, TheSectionPutsTheWidthAlongXAndTheSymbolTheHeight)
{
    const PlanSymbolShape section = duct::plan::StandDuctSectionShape(true, k600x400);
    ExpectSegments(section.drawnLines, {{-300, 200, 300, 200},
                                        {-300, 200, -300, -200},
                                        {-300, -200, 300, -200},
                                        {300, 200, 300, -200}});
    EXPECT_TRUE(section.hiddenLines.empty());
    EXPECT_TRUE(section.circleRadii.empty());

    const PlanSymbolShape symbol = duct::plan::StandDuctSymbolShape(true, k600x400, 0, 0.0);
    ExpectSegments(symbol.drawnLines, {{-200, 300, 200, 300},
                                       {-200, 300, -200, -300},
                                       {-200, -300, 200, -300},
                                       {200, 300, 200, -300},
                                       {-225, 325, 225, 325},
                                       {-225, 325, -225, -325},
                                       {-225, -325, 225, -325},
                                       {225, 325, 225, -325},
                                       {-200, -300, 200, 300},
                                       {-200, 300, 200, -300}});
    ExpectSegments(symbol.hiddenLines, {{-200, 300, 200, 300},
                                        {-200, 300, -200, -300},
                                        {-200, -300, 200, -300},
                                        {200, 300, 200, -300}});
}

TEST_F(StandDuctShapes, RoundFormsTakeHalfTheDiameter)
{
    const PlanSymbolShape section = duct::plan::StandDuctSectionShape(false, k600x400);
    EXPECT_EQ(section.circleRadii, std::vector<double>{150.0});
    EXPECT_TRUE(section.drawnLines.empty());

    const PlanSymbolShape symbol = duct::plan::StandDuctSymbolShape(false, k600x400, 0, 0.0);
    EXPECT_EQ(symbol.circleRadii, (std::vector<double>{150.0, 150.0}));
    ASSERT_EQ(symbol.drawnLines.size(), 2u);
    const double d = 150.0 / std::sqrt(2.0);
    for (const PlanSegment& mark : symbol.drawnLines) {
        EXPECT_NEAR(std::hypot(mark.start.x, mark.start.y), 150.0, 1e-6);
        EXPECT_NEAR(std::hypot(mark.end.x, mark.end.y), 150.0, 1e-6);
        EXPECT_NEAR(std::abs(mark.start.x), d, 1e-6);  // diameters at 45 and 135 degrees
        EXPECT_NEAR(std::abs(mark.start.y), d, 1e-6);
        EXPECT_NEAR(mark.start.x, -mark.end.x, 1e-6);
    }
    EXPECT_TRUE(symbol.hiddenLines.empty());
}

TEST_F(StandDuctShapes, TheSingleLineSquareTurnsWithTheDirectionAndTheCircleDoesNot)
{
    ExpectSegments(duct::plan::SimpleStandDuctShape(true, 0.0).drawnLines, {{-100, 100, 100, 100},
                                                                            {-100, 100, -100, -100},
                                                                            {-100, -100, 100, -100},
                                                                            {100, 100, 100, -100}});
    const double r = 100.0 * std::sqrt(2.0);
    ExpectSegments(duct::plan::SimpleStandDuctShape(true, 45.0).drawnLines,
                   {{-r, 0, 0, r}, {-r, 0, 0, -r}, {0, -r, r, 0}, {0, r, r, 0}});
    for (const double directionDeg : {0.0, 45.0}) {
        SCOPED_TRACE(directionDeg);
        const PlanSymbolShape round = duct::plan::SimpleStandDuctShape(false, directionDeg);
        EXPECT_EQ(round.circleRadii, std::vector<double>{80.0});
        EXPECT_TRUE(round.drawnLines.empty());
    }
}

TEST_F(StandDuctShapes, ThePlainSymbolCrossesItsSectionAndCopiesItHidden)
{
    const PlanSymbolShape plain = duct::plan::StandDuctPlainShape(true, k600x400, 0, 0.0, false);
    ExpectSegments(plain.drawnLines, {{-300, 200, 300, 200},
                                      {-300, 200, -300, -200},
                                      {-300, -200, 300, -200},
                                      {300, 200, 300, -200},
                                      {-300, -200, 300, 200},
                                      {-300, 200, 300, -200}});
    ExpectSegments(plain.hiddenLines, {{-300, 200, 300, 200},
                                       {-300, 200, -300, -200},
                                       {-300, -200, 300, -200},
                                       {300, 200, 300, -200}});
    EXPECT_TRUE(plain.circleRadii.empty());
}

TEST_F(StandDuctShapes, ThePlainRoundSymbolIsFixedAt80OnlyWhenAsked)
{
    const StandDuctSizes round400{400.0, 0.0, 0.0};
    struct Case {
        const char* name;
        bool fixedSize;
        double radius;
    };
    const Case cases[] = {{"fixed size: 80 whatever the diameter", true, 80.0},
                          {"duct size: half the diameter", false, 200.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanSymbolShape plain =
            duct::plan::StandDuctPlainShape(false, round400, 0, 0.0, c.fixedSize);
        EXPECT_EQ(plain.circleRadii, (std::vector<double>{c.radius, c.radius}));
        ASSERT_EQ(plain.drawnLines.size(), 2u);
        EXPECT_NEAR(std::hypot(plain.drawnLines[0].start.x, plain.drawnLines[0].start.y), c.radius,
                    1e-6);
        EXPECT_TRUE(plain.hiddenLines.empty());
    }
}

TEST_F(StandDuctShapes, TheCurrentSizesAreTheEngineTextsReadAsNumbers)
{
    duct::DuctEngine().sizeTexts = {L"600", L"400", L"300"};
    const StandDuctSizes sizes = duct::plan::CurrentStandDuctSizes();
    EXPECT_EQ(sizes.width, 600.0);
    EXPECT_EQ(sizes.height, 400.0);
    EXPECT_EQ(sizes.diameter, 300.0);
    duct::DuctEngine().sizeTexts = {L"", L"x", L"250.5"};
    EXPECT_EQ(duct::plan::CurrentStandDuctSizes().width, 0.0);
    EXPECT_EQ(duct::plan::CurrentStandDuctSizes().diameter, 250.5);
}

}  // namespace
}  // namespace tarvo::testing
