// A turned or mirrored fitting's arm items derived again from its own list when no generator of
// its own is registered: the code and view the fitting generator holds, the fitting's angles, and
// the part state left as it was.
#include "duct_route_builder.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/params/fitting_kind.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/fitting_rebuild.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarvo::testing::edit_rederive {
namespace {

std::wstring Item(const host::StringList& list, const std::wstring& key)
{
    for (const std::wstring& item : list)
        if (item.rfind(key, 0) == 0)
            return item.substr(key.size());
    return L"(absent)";
}

class VarPartEditRederiveTest : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        ducts = std::make_unique<tarvo_test::DuctRouteBuilder>(doc->GetDatabase());
        duct::ResetDuctPartState();
        duct::ResetFittingRebuild();
    }
    void TearDown() override
    {
        duct::ResetFittingRebuild();
        duct::ResetDuctPartState();
        ducts.reset();
        RouteDrawingTest::TearDown();
    }
    std::unique_ptr<tarvo_test::DuctRouteBuilder> ducts;
};

TEST_F(VarPartEditRederiveTest, ATeesArmsComeFromItsOwnAnglesInTheGeneratorsView)
{
    const host::ObjectId tee = ducts->Fitting(
        L"KTE-001", {1000, 0, 0}, {{800, 0, 0}, {1000, 200, 0}, {1200, 0, 0}},
        {L"複線PG:LJD150", L"VsNo:1", L"A2:90.000000", L"A3:45.000000"}, 400, 300, 2500);
    auto& state = duct::PartState();
    state.programCode = L"LJD120";  // the part last chosen in the dialog
    state.representationType = 2;
    state.fittingKind = DuctParts_GetFittingKind(L"LJD120");
    struct Case {
        int version;
        double arm2;  // a1
        double arm3;  // a2
    };
    // Odd views: A2 counts the other way round (360 - A2), A3 as it is; even views the reverse.
    for (const Case c : {Case{1, 300.0, 75.0}, Case{2, 120.0, 345.0}}) {
        SCOPED_TRACE(c.version);
        auto& generator = duct::GeneratorState();
        generator.programCode = L"LJD150";
        generator.currentVersion = c.version;
        generator.fittingKind = DuctParts_GetFittingKind(L"LJD150");
        host::StringList out;
        ASSERT_EQ(DuctParts_GetArmAngles(out, tee, 30.0), 0);
        // This tee's list holds its arms 2, 1, 0 as ARM1 .. ARM3.
        EXPECT_DOUBLE_EQ(host::WtoF(Item(out, L"ARM1:")), c.arm3);
        EXPECT_DOUBLE_EQ(host::WtoF(Item(out, L"ARM2:")), c.arm2);
        EXPECT_DOUBLE_EQ(host::WtoF(Item(out, L"ARM3:")), 210.0);
        EXPECT_EQ(host::WtoI(Item(out, L"VsNo:")), c.version);
        EXPECT_EQ(state.programCode, L"LJD120");
        EXPECT_EQ(state.representationType, 2);
        EXPECT_FALSE(state.rederiving);
    }
}

}  // namespace
}  // namespace tarvo::testing::edit_rederive
