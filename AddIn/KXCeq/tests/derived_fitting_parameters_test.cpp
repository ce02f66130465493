#include "AddIn/KXCeq/import/derived_fitting_parameters.h"

#include "AddIn/KXCeq/records/fitting_kinds.h"
#include "AddIn/KXCeq/tests/ceq_test_support.h"

#include <gtest/gtest.h>

using namespace kxceq;
using kxceq_test::CeqFixture;

namespace {

class DerivedParameters : public CeqFixture {};

TEST_F(DerivedParameters, RulesByKindAndName)
{
    struct Case {
        const char* what;
        const wchar_t *kind, *sub2, *name;
        const wchar_t *wa, *wb;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"elbow radius raised to 200", L"1", L"1", L"R2", L"300", L"500", L"200.000000\n"},
        {"elbow radius lowered to 350", L"1", L"1", L"R2", L"1000", L"800", L"350.000000\n"},
        {"elbow radius in range", L"1", L"3", L"R4", L"600", L"500", L"250.000000\n"},
        {"kind 5: R2 is max(WA/2, 200)", L"5", L"1", L"R2", L"1000", L"400", L"500.000000\n"},
        {"kind 5: R2 of a small WA", L"5", L"1", L"R2", L"300", L"400", L"200.000000\n"},
        {"kind 5: R3 is 200, V - WA being negative", L"5", L"1", L"R3", L"1000", L"400",
         L"200.000000\n"},
        {"kind 5: other R names keep the default", L"5", L"1", L"R4", L"1000", L"400", L"def"},
        {"kind 4: R2 is WB/2", L"4", L"1", L"R2", L"400", L"500", L"250.000000\n"},
        {"no rule: the default stays", L"9", L"1", L"R2", L"400", L"500", L"def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.importList.Free();
        auto& e = CurrentImport(kDuctElement);
        e.kindCode = c.kind;
        e.subCode2 = c.sub2;
        e.wa = c.wa;
        e.wb = c.wb;
        e.hb = e.hc = L"200";
        e.wc = e.wb;
        std::wstring value = L"def";
        DerivedFittingParameter(state, c.name, value);
        EXPECT_EQ(value, c.expected);
    }
}

TEST_F(DerivedParameters, LengthsAndHeightsFromThePoints)
{
    auto& e = CurrentImport(kDuctElement);
    e.points[0] = {L"0", L"0", L"3000", L"", L""};
    e.points[1] = {L"1000", L"0", L"3000", L"", L""};
    e.points[2] = {L"0", L"900", L"3000", L"", L""};
    e.startX = 1.0;
    e.endY = 1.0;
    e.normalZ = 1.0;
    e.wb = L"500";
    std::wstring value;

    // Z2 of a kind 3 "2" whose two ends lie at one height keeps its default.
    e.kindCode = L"3";
    e.subCode2 = L"2";
    value = L"def";
    DerivedFittingParameter(state, L"Z2", value);
    EXPECT_EQ(value, L"def");
    // ... and when they do not, the height across the bend.
    e.points[1].z = L"3300";
    e.variant = 3;
    DerivedFittingParameter(state, L"Z2", value);
    EXPECT_EQ(value, L"300.000000\n");
    e.variant = 2;  // rising, but turned back: the sign flips
    e.startPlanAngle = 3.0;
    DerivedFittingParameter(state, L"Z2", value);
    EXPECT_EQ(value, L"-300.000000\n");
    // Rule 1: the length of P1 to P2 along the start.
    DerivedFittingParameter(state, L"L3", value);
    EXPECT_EQ(value, L"1000.000000\n");

    // L1 of kind 4 comes from rule 2, never from rule 3: (|P3 - P1| - WB) / 2.
    e.kindCode = L"4";
    e.subCode2 = L"1";
    DerivedFittingParameter(state, L"L1", value);
    EXPECT_EQ(value, L"200.000000\n");
    DerivedFittingParameter(state, L"L2", value);  // rule 3: (P3 - P1) . S
    EXPECT_EQ(value, L"0.000000\n");

    // A2 of kind 15: the supplement of the angle at the placement point.
    e.kindCode = L"15";
    e.subCode2 = L"1";
    e.placementX = L"0";
    e.placementY = L"0";
    e.placementZ = L"3000";
    e.points[1] = {L"0", L"125", L"3000", L"", L""};
    e.points[0] = {L"125", L"0", L"3000", L"", L""};
    DerivedFittingParameter(state, L"A2", value);
    EXPECT_EQ(value, L"90.000000\n");
}

TEST(FittingCodes, FamilyAndBranchIgnoreCase)
{
    EXPECT_EQ(FittingFamilyOfCode(L"ljd150"), 1);
    EXPECT_EQ(IsBranchFitting(L"ljd150"), 1);
    EXPECT_EQ(IsBranchFitting(L"LJD141"), 0);
}

}  // namespace
