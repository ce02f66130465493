// A flexible-duct engine test over recording fake generators: the engine shows 200 x 200 (D 200)
// and holds the current size 400 x 300 (D 300), bend radius 150, display factor 2.
#pragma once

#include "fake_fitting_generators.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include <memory>

namespace tarvo::testing {

class KDuctEngineTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fake = tarvo_test::FakeFittingGenerators::Install();
        auto& engine = duct::flex::KDuctEngine();
        engine.shown = {200, 200, 200};
        engine.current = {400, 300, 300};
        engine.bendRadius = 150;
        engine.displayFactor = 2.0;
    }

    std::shared_ptr<tarvo_test::FakeFittingGenerators> fake;
};

}  // namespace tarvo::testing
