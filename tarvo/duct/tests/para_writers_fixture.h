// The fixture of the tee, cross and straight-piece writers' tests: the engine reset with the
// symbol length 200, display factor 1 and real precision 8, the reporting calculator plugged in,
// numbered sizes (slot i holds 100 + i) and look-ups in the current slot's list.
#pragma once

#include "reporting_calculator.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace tarvo_test {

class ParaWritersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tarvo::ResetProcessState();
        DuctCore_SetSymbolLength(200.0);
        DuctCore_SetDisplayScale(1.0);
        tarvo::duct::DuctOptions().realDecimals = 8;
        m_calculator = std::make_shared<ReportingCalculator>();
        tarvo::duct::SetFittingCalculator(m_calculator);
    }
    void TearDown() override { tarvo::ResetProcessState(); }

    static tarvo::duct::FittingSizeRecord Sizes()
    {
        tarvo::duct::FittingSizeRecord sizes{};
        for (int i = 0; i < tarvo::duct::kFittingSizeSlots; ++i)
            sizes[static_cast<std::size_t>(i)] = 100.0 + i;
        return sizes;
    }
    static const host::StringList& List() { return DuctCore_GetRouteAttrArray(); }
    static bool Holds(const std::wstring& item)
    {
        return std::find(List().begin(), List().end(), item) != List().end();
    }
    static bool HoldsKey(const std::wstring& key)
    {
        return std::any_of(List().begin(), List().end(),
                           [&](const std::wstring& item) { return item.starts_with(key); });
    }

    // What a route writer leaves when its calculator found no fitting: the header alone, with
    // an empty code and representation type 0.
    static void ExpectHeaderWithoutFitting()
    {
        EXPECT_EQ(List().back(), L"複線倍率:1.0");
        EXPECT_TRUE(Holds(L"複線PG:"));
        EXPECT_TRUE(Holds(L"VsNo:0"));
    }

    std::shared_ptr<ReportingCalculator> m_calculator;
};

}  // namespace tarvo_test
