// The fixture of the tee calculator tests: the recording fake generators installed, a 400 x 300
// (D 300) main duct with a 250 x 200 (D 200) second size, and the result freed after each case.
#pragma once

#include "fake_fitting_generators.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/fitting/tee_geometry.h"

#include <memory>

namespace tarvo_test {

// A rectangular tee: split 0 direct, else split; tee kind as given.
inline tarvo::duct::TeeOptions RectangularTee(int split, int kind = 0)
{
    tarvo::duct::TeeOptions tee;
    tee.rectangular = true;
    tee.split = split;
    tee.teeKind = kind;
    return tee;
}

class TeeCalcTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fake = FakeFittingGenerators::Install();
        input.sizes.w1 = 400.0;
        input.sizes.h1 = 300.0;
        input.sizes.d1 = 300.0;
        input.sizes.w2 = 250.0;
        input.sizes.h2 = 200.0;
        input.sizes.d2 = 200.0;
    }
    void TearDown() override
    {
        KXFreeGroupAll(&out.groups);
        TarvoTest::TearDown();
    }
    // The third and fourth sizes, read from the fitting the drag started from: 500 x 350 and
    // 450 x 320.
    void GiveConnectedSizes()
    {
        input.sizes.w3 = 500.0;
        input.sizes.h3 = 350.0;
        input.sizes.w4 = 450.0;
        input.sizes.h4 = 320.0;
    }
    // Frees the last result's groups and forgets the recorded calls before the next case.
    void Reset()
    {
        KXFreeGroupAll(&out.groups);
        fake->calls.clear();
    }

    std::shared_ptr<FakeFittingGenerators> fake;
    tarvo::duct::FittingCalcInput input;
    tarvo::duct::FittingCalcResult out;
};

}  // namespace tarvo_test
