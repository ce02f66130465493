// The engine's fitting calculator behind the calculator seam: the engine's sizes and options reach
// the elbow calculators, and the result comes back as the writers read it.
#include "tarvo/duct/fitting/engine_fitting_calculator.h"

#include "fake_fitting_generators.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/fitting/fitting_calc_contract.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using duct::FittingGeometry;
using tarvo_test::FakeFittingGenerators;

// Each case asks the real calculator with recording generators behind it, so the codes, types and
// sizes checked are the calculator's own while the drawing is faked. One geometry is shared by the
// calls of a case: a later call frees the groups an earlier one left there, and TearDown frees the
// last.
class EngineFittingCalculator : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fake = FakeFittingGenerators::Install();
        duct::InstallEngineFittingCalculator();
        // W 500/400, H 300/250, D 300/200 before and after the fitting.
        DuctCore_SetFittingParams(500.0, 400.0, 300.0, 250.0, 200.0, 300.0, 0.0);
    }
    void TearDown() override
    {
        KXFreeGroupAll(&geometry.groups);
        TarvoTest::TearDown();
    }

    // Keeps the recorder alive for the case; a case that resets the process state has to install a
    // new one and store it here.
    std::shared_ptr<FakeFittingGenerators> fake;
    FittingGeometry geometry;
};

TEST_F(EngineFittingCalculator, PlanElbowFromTheEngineSizes)
{
    // The arms lie at 90 and 0 degrees, a quarter turn. The first width (500) lands in sizes[0],
    // the second height (250) in sizes[3] and the turn of 90 in sizes[7].
    double a1 = 90.0, a2 = 0.0;
    duct::CurrentFittingCalculator().CalcElbowGeometry(1, 0, a1, a2, geometry);
    EXPECT_EQ(0, geometry.result);
    EXPECT_EQ(2, geometry.type);
    EXPECT_EQ(2, geometry.vsNo);
    EXPECT_EQ(L"LJD120", geometry.code);
    EXPECT_EQ(270.0, geometry.doubleLineAngleDeg);
    EXPECT_EQ(500.0, geometry.sizes[0]);
    EXPECT_EQ(250.0, geometry.sizes[3]);
    EXPECT_EQ(90.0, geometry.sizes[7]);
    // The calculator also stores the turn in the engine state, a side effect outside the geometry.
    EXPECT_EQ(90.0, duct::DuctEngine().paletteElbowAngleDeg);
    EXPECT_NE(nullptr, geometry.groups);
    ASSERT_EQ(1u, fake->calls.size());
    EXPECT_EQ("LJD120", fake->calls[0].name);
}

TEST_F(EngineFittingCalculator, BusDuctRouteAndPaletteCodeReachTheTail)
{
    // With the bus duct flag set, the code comes from busDuctElbowCode; with it cleared below,
    // from elbowCode.
    duct::DuctEngine().busDuctRoute = 1;
    duct::DuctOptions().busDuctElbowCode = L"LJD12BK";
    double a1 = 0.0, a2 = 90.0;
    duct::CurrentFittingCalculator().CalcElbowGeometry(1, 0, a1, a2, geometry);
    EXPECT_EQ(L"LJD12BK", geometry.code);
    EXPECT_EQ(100.0, geometry.sizes[4]);

    duct::DuctEngine().busDuctRoute = 0;
    duct::DuctOptions().elbowCode = L"LJD120T";
    a1 = 0.0;
    // The turn is measured from the straight line: arms 225 degrees apart differ from 180 by 45,
    // which goes to sizes[7] and to the palette's angle.
    a2 = 225.0;
    duct::CurrentFittingCalculator().CalcElbowGeometry(1, 0, a1, a2, geometry);
    EXPECT_EQ(L"LJD120T", geometry.code);
    EXPECT_EQ(45.0, geometry.sizes[7]);
    EXPECT_EQ(45.0, duct::DuctEngine().paletteElbowAngleDeg);
    // A straight run lays out no elbow and leaves the palette's angle.
    a1 = 0.0;
    a2 = 180.0;
    duct::CurrentFittingCalculator().CalcElbowGeometry(1, 0, a1, a2, geometry);
    // The 45 is left from the previous call; a turn of 0 must not overwrite it.
    EXPECT_EQ(45.0, duct::DuctEngine().paletteElbowAngleDeg);
}

TEST_F(EngineFittingCalculator, XYElbowStoresItsViewAndRefusesRectangularDucts)
{
    duct::CurrentFittingCalculator().CalcXYElbowGeometry(0, 0, 0, 0, 1, 0.0, 270.0, 0, geometry);
    EXPECT_EQ(L"LJD420Y", geometry.code);
    EXPECT_EQ(3, geometry.type);
    EXPECT_EQ(15, geometry.vsNo);
    EXPECT_EQ(300.0, geometry.sizes[0]);

    // The same question with shape 1 instead of 0. The geometry still holds the drawn round elbow,
    // so the checks show that a refusal also clears the type and the groups.
    duct::CurrentFittingCalculator().CalcXYElbowGeometry(1, 0, 0, 0, 1, 0.0, 270.0, 0, geometry);
    EXPECT_EQ(duct::kArmsRejected, geometry.result);
    EXPECT_EQ(0, geometry.type);
    EXPECT_EQ(nullptr, geometry.groups);
}

TEST_F(EngineFittingCalculator, FortyFiveElbowAnswersItsKind)
{
    double angle = 0.0;
    duct::CurrentFittingCalculator().Calc45ElbowGeometry(1, 0, 0, 0, 0, 30.0, 210.0, angle, 1,
                                                         geometry);
    // This family answers a kind, not the dispatch's result, so 0 means no elbow here although it
    // means drawn for the plan elbow. Arms at 30 and 210 are opposite and give kind 5; 30 and 100
    // are only 70 apart and give 0.
    EXPECT_EQ(5, geometry.result);
    EXPECT_EQ(45.0, geometry.sizes[7]);
    duct::CurrentFittingCalculator().Calc45ElbowGeometry(1, 0, 0, 0, 0, 30.0, 100.0, angle, 1,
                                                         geometry);
    EXPECT_EQ(0, geometry.result);
    EXPECT_EQ(nullptr, geometry.groups);
}

TEST_F(EngineFittingCalculator, InclineElbowsTakeTheirDirectionAndTheParameterAngle)
{
    double angle = 0.0;
    duct::CurrentFittingCalculator().CalcInclineUpElbowGeometry(1, 0, 0, angle, 0, 0, geometry);
    EXPECT_EQ(3, geometry.type);
    duct::CurrentFittingCalculator().CalcInclineDownElbowGeometry(1, 0, 0, angle, 0, 0, geometry);
    EXPECT_EQ(5, geometry.type);
    angle = 60.0;
    // Both the third argument and the last differ from the call above, so the type 4 belongs to
    // the two together. The angle of 60 reaches sizes[7] unchanged.
    duct::CurrentFittingCalculator().CalcInclineDownElbowGeometry(1, 0, 1, angle, 0, 1, geometry);
    EXPECT_EQ(4, geometry.type);
    EXPECT_EQ(60.0, geometry.sizes[7]);
}

TEST_F(EngineFittingCalculator, TheProcessResetRunsTheRealCalculatorAndTheEngineResetNone)
{
    // The engine's own reset leaves the default, which finds no fitting.
    duct::ResetDuctEngineState();
    // The recorder and the sizes are put in place again after each reset, so that the installed
    // calculator is what differs between the two halves.
    fake = FakeFittingGenerators::Install();
    DuctCore_SetFittingParams(500.0, 400.0, 300.0, 250.0, 200.0, 300.0, 0.0);
    double a1 = 90.0, a2 = 0.0;
    duct::CurrentFittingCalculator().CalcElbowGeometry(1, 0, a1, a2, geometry);
    EXPECT_EQ(0, geometry.type);
    EXPECT_TRUE(geometry.code.empty());
    // No recorded call means the default calculator stops before the dispatch, rather than having
    // a generator refuse.
    EXPECT_TRUE(fake->calls.empty());

    // The plug-in's process reset installs the real one again.
    ResetProcessState();
    fake = FakeFittingGenerators::Install();
    DuctCore_SetFittingParams(500.0, 400.0, 300.0, 250.0, 200.0, 300.0, 0.0);
    a1 = 90.0;
    a2 = 0.0;
    duct::CurrentFittingCalculator().CalcElbowGeometry(1, 0, a1, a2, geometry);
    EXPECT_EQ(2, geometry.type);
    EXPECT_EQ(L"LJD120", geometry.code);
    // The recorder is new since the reset, so the count covers this one call.
    ASSERT_EQ(1u, fake->calls.size());
}

}  // namespace
}  // namespace tarvo::testing
