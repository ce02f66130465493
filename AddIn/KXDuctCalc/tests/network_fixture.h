// A drawing of the case's own, the host's working drawing while the case runs, with the common
// library's settings as a drawing without a main plug-in has them.
#pragma once

#include "AddIn/KXDuctCalc/tests/duct_network.h"
#include "kxcomn/data/part_blocks.h"

#include <gtest/gtest.h>

#include <memory>

namespace kxductcalc_test {

class NetworkFixture : public ::testing::Test {
protected:
    NetworkFixture() { ResetSettings(); }
    ~NetworkFixture() override { ResetSettings(); }

    static void ResetSettings()
    {
        KxComn_workDatabase(nullptr);
        KxComn_openErased(false);
        KxComn_setTolerance(0.1, 0.1);
        KxComn_SetScale(1.0);
    }

    DuctNetwork net;
};

}  // namespace kxductcalc_test
