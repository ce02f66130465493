// What a reworked tee keeps of the tee it replaces: the LJD141 branch offset by view, type and
// side, the LJD140 branch values, and the tee calculator applying both in a rebuild.
#include "tarvo/duct/fitting/engine_fitting_calculator.h"
#include "tarvo/duct/fitting/tee_kept_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tee_calc_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tarvo::duct::FittingSizeRecord;
using tarvo::duct::KeptFittingParams;

class ReworkTeeKeptValues : public tarvo_test::TeeCalcTest {
protected:
    // A reference into the shared engine state, not a copy. What one case sets stays for the next,
    // so each case starts by assigning a fresh KeptFittingParams.
    KeptFittingParams& Kept() { return tarvo::duct::DuctEngine().keptFitting; }
};

TEST_F(ReworkTeeKeptValues, LJD141OffsetByViewTypeAndSide)
{
    // Differs from both +40 and -40, so a row that must be left alone can't be mistaken for one
    // that was set.
    constexpr double kUnchanged = 7.0;
    struct Case {
        const char* why;
        const wchar_t* code;
        const wchar_t* keptCode;
        int vsNo, type;
        double angle, keptAngle, mainAngle;
        double expected;
    };
    // In views 5 and 6, types 1 and 2 go by angle less keptAngle: 100 is the branch side and 200
    // the other. 10 less 350 is -340, which folds to 20 and is again the branch side. Types 5 and
    // 6 go by keptAngle less mainAngle, where 90 and 180 are inside, 0 and 270 outside. For the
    // same side, types 1, 5 and 6 have opposite signs in the two views.
    const Case cases[] = {
        {"view 1 type 1", L"LJD141", L"LJD141", 1, 1, 0, 0, 0, +40},
        {"view 1 type 2", L"LJD141", L"LJD141", 1, 2, 0, 0, 0, kUnchanged},
        {"view 1 type 5", L"LJD141", L"LJD141", 1, 5, 0, 0, 0, -40},
        {"view 1 type 6", L"LJD141", L"LJD141", 1, 6, 0, 0, 0, +40},
        {"view 2 type 1", L"LJD141", L"LJD141", 2, 1, 0, 0, 0, kUnchanged},
        {"view 2 type 2", L"LJD141", L"LJD141", 2, 2, 0, 0, 0, +40},
        {"view 2 type 5", L"LJD141", L"LJD141", 2, 5, 0, 0, 0, +40},
        {"view 2 type 6", L"LJD141", L"LJD141", 2, 6, 0, 0, 0, -40},
        {"view 5 type 1, branch side (100 from the kept angle)", L"LJD141", L"LJD141", 5, 1, 100, 0,
         0, -40},
        {"view 5 type 1, other side (200)", L"LJD141", L"LJD141", 5, 1, 200, 0, 0, +40},
        {"view 5 type 1, the difference folds into one turn", L"LJD141", L"LJD141", 5, 1, 10, 350,
         0, -40},
        {"view 5 type 2, branch side", L"LJD141", L"LJD141", 5, 2, 100, 0, 0, +40},
        {"view 5 type 5, kept less main angle 180", L"LJD141", L"LJD141", 5, 5, 0, 180, 0, -40},
        {"view 5 type 5, kept less main angle 0", L"LJD141", L"LJD141", 5, 5, 0, 0, 0, +40},
        {"view 5 type 6, 270 is outside", L"LJD141", L"LJD141", 5, 6, 0, 270, 0, -40},
        {"view 5 type 6, 90 is inside", L"LJD141", L"LJD141", 5, 6, 0, 90, 0, +40},
        {"view 6 type 1, branch side", L"LJD141", L"LJD141", 6, 1, 100, 0, 0, +40},
        {"view 6 type 1, other side", L"LJD141", L"LJD141", 6, 1, 200, 0, 0, -40},
        {"view 6 type 2, other side", L"LJD141", L"LJD141", 6, 2, 200, 0, 0, +40},
        {"view 6 type 5, inside", L"LJD141", L"LJD141", 6, 5, 0, 180, 0, +40},
        {"view 6 type 6, inside", L"LJD141", L"LJD141", 6, 6, 0, 180, 0, -40},
        {"view 3 is left", L"LJD141", L"LJD141", 3, 1, 0, 0, 0, kUnchanged},
        {"type 3 is left", L"LJD141", L"LJD141", 1, 3, 0, 0, 0, kUnchanged},
        {"codes compared in any case", L"ljd141", L"Ljd141", 1, 1, 0, 0, 0, +40},
        {"another code", L"LJD140", L"LJD141", 1, 1, 0, 0, 0, kUnchanged},
        {"another kept code", L"LJD141", L"LJD140", 1, 1, 0, 0, 0, kUnchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Kept() = KeptFittingParams{};
        Kept().code = c.keptCode;
        Kept().vsNo = c.vsNo;
        Kept().doubleAngleDeg = c.keptAngle;
        Kept().teeOverrideAngleDeg = c.mainAngle;
        // Supplies the size of the offset; view, type and side decide only its sign or whether it
        // is applied.
        Kept().s4 = 40.0;
        FittingSizeRecord record{};
        record[9] = kUnchanged;
        DuctCore_AdjustLJD141Offset(c.code, c.type, c.angle, record);
        EXPECT_EQ(record[9], c.expected);
        // With member 9 set back to 0 the whole record can be compared with an empty one, which
        // catches a write to any other member.
        record[9] = 0.0;
        EXPECT_EQ(record, FittingSizeRecord{}) << "only member 9 changes";
    }
}

TEST_F(ReworkTeeKeptValues, LJD140TakesTheKeptBranchValues)
{
    struct Case {
        const char* why;
        const wchar_t* code;
        const wchar_t* keptCode;
        bool kept;
    };
    // Either side is enough: the new code being LJD140, or the kept code being LJD14A. The last
    // row shows that a kept LJD140 does not carry over to another new code.
    const Case cases[] = {
        {"an LJD140 of the new size", L"LJD140", L"", true},
        {"any case", L"ljd140", L"LJD141", true},
        {"a kept LJD14A", L"LJD150", L"ljd14a", true},
        {"a kept LJD140 alone does not count", L"LJD150", L"LJD140", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Kept() = KeptFittingParams{};
        Kept().code = c.keptCode;
        Kept().branchX = 120.0;
        Kept().branchY = -35.0;
        FittingSizeRecord record{};
        // Two different starting values, so that a swap of members 7 and 10 or a stray write is
        // seen. branchX goes to member 7 and branchY to member 10.
        record[7] = 1.0;
        record[10] = 2.0;
        DuctCore_KeepLJD140Values(c.code, record);
        EXPECT_EQ(record[7], c.kept ? 120.0 : 1.0);
        EXPECT_EQ(record[10], c.kept ? -35.0 : 2.0);
    }
}

TEST_F(ReworkTeeKeptValues, TheTeeCalculatorAppliesThemInARebuild)
{
    // The kept values are tested here as part of a rebuild, so the flag is set before either run.
    input.options.rebuild.active = true;
    const auto run = [&](const wchar_t* keptCode) {
        Kept() = KeptFittingParams{};
        Kept().code = keptCode;
        // View 1 with the type 1 checked below is the table's plain +40 row, so no angle has to be
        // set.
        Kept().vsNo = 1;
        Kept().s4 = 40.0;
        tarvo::duct::TeeOptions tee = tarvo::duct::EngineTeeOptions(true, 0, 0, 0, 0, 0);
        Reset();
        double arms[3] = {0, 90, 180};  // a direct tee, LJD141 of type 1
        EXPECT_EQ(DuctCore_CalcTeeGeometry(input, tee, arms, out), 0);
        EXPECT_EQ(out.code, L"LJD141");
        EXPECT_EQ(out.type, 1);
        return out.record[9];
    };
    // Both runs set the same view and the same 40, so the kept code alone makes the difference
    // between them.
    EXPECT_EQ(run(L"LJD141"), 40.0);
    EXPECT_NE(run(L""), 40.0) << "without a loaded fitting the calculator's own offset stays";
}

}  // namespace
