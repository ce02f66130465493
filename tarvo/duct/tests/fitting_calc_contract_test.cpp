// The dispatch step every fitting calculator ends with: the caller's copy is taken before the
// material-2 allowance, the dispatch failure clears the type and the groups reach the caller.
#include "tarvo/duct/fitting/fitting_calc_contract.h"

#include "fake_fitting_generators.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using duct::FittingCalcInput;
using duct::FittingCalcResult;
using duct::FittingSizeRecord;
using tarvo_test::FakeFittingGenerators;

// The fixture pairs a fake generator table with one result that each test fills, hands to the
// dispatch and reads back. The fake keeps what the generator received, so a test can compare that
// record with the one left in the result.
class FittingCalcContract : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fake = FakeFittingGenerators::Install();
    }
    void TearDown() override
    {
        // The dispatch leaves the group list with the caller, so the fixture frees it here, before
        // the base fixture tears down.
        KXFreeGroupAll(&out.groups);
        TarvoTest::TearDown();
    }

    std::shared_ptr<FakeFittingGenerators> fake;
    FittingCalcResult out;
};

TEST_F(FittingCalcContract, AllowanceReachesOnlyTheDispatchedCopy)
{
    FittingSizeRecord working{};
    working[0] = 300.0;
    working[1] = 300.0;
    working[2] = 90.0;
    out.code = L"LJD421";
    out.type = 1;
    // Material 2 adds 50 to slots 0 and 1 of the dispatched record, so 300 becomes 350 there,
    // while the 90 in slot 2 passes unchanged and the result keeps its 300.
    EXPECT_EQ(0, duct::DispatchFitting(FittingCalcInput{}, working, {2, {0, 1, 0}}, out));
    EXPECT_EQ(1, out.type);
    EXPECT_EQ(300.0, out.record[0]);
    EXPECT_EQ(300.0, out.record[1]);
    ASSERT_EQ(1u, fake->calls.size());
    EXPECT_EQ("LJD421", fake->calls[0].name);
    EXPECT_EQ(350.0, fake->calls[0].record[0]);
    EXPECT_EQ(350.0, fake->calls[0].record[1]);
    EXPECT_EQ(90.0, fake->calls[0].record[2]);
    EXPECT_NE(nullptr, out.groups);
}

TEST_F(FittingCalcContract, FailedDispatchClearsTheTypeAndKeepsTheRest)
{
    const struct {
        const char* what;
        FakeFittingGenerators::Answer answer;
    } cases[] = {{"refused", FakeFittingGenerators::Answer::Refused},
                 {"throws", FakeFittingGenerators::Answer::Throws}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fake->scripts["LJD420"].answer = c.answer;
        FittingSizeRecord working{};
        working[0] = 200.0;
        // A fresh result per case keeps the cleared type of the first failure from standing in for
        // that of the second.
        out = FittingCalcResult{};
        out.code = L"LJD420";
        out.type = 2;
        EXPECT_NE(0, duct::DispatchFitting(FittingCalcInput{}, working, {}, out));
        EXPECT_EQ(duct::kNoFitting, out.type);
        EXPECT_EQ(L"LJD420", out.code);
        EXPECT_EQ(200.0, out.record[0]);
        EXPECT_EQ(nullptr, out.groups);
    }
}

}  // namespace
}  // namespace tarvo::testing
