// The fixture of the tests that ask the engine's calculator seam: the plug-in reset (which
// installs the real calculator), the recording fake generators, the engine's two size sets as
// a test gives them, and the geometry of the last call freed after each case.
#pragma once

#include "fake_fitting_generators.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/params/fitting_calculator.h"

#include "ductform/model/entity_model.h"

#include <memory>

namespace tarvo_test {

class EngineCalculatorTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fake = FakeFittingGenerators::Install();
    }
    void TearDown() override
    {
        KXFreeGroupAll(&geometry.groups);
        TarvoTest::TearDown();
    }
    // Width, height and diameter before the fitting (a) and after it (b).
    static void SetSizes(double wa, double ha, double da, double wb, double hb, double db)
    {
        DuctCore_SetSizeSetA(wa, ha, da);
        DuctCore_SetSizeSetB(wb, hb, db);
    }
    // Frees the last call's groups and forgets the recorded calls before the next case.
    void Clear()
    {
        KXFreeGroupAll(&geometry.groups);
        geometry = tarvo::duct::FittingGeometry{};
        fake->calls.clear();
    }

    std::shared_ptr<FakeFittingGenerators> fake;
    tarvo::duct::FittingGeometry geometry;
};

}  // namespace tarvo_test
