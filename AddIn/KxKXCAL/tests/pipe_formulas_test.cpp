// The pipe calculator's formulas over tables of the case's own: the Hazen-Williams unit loss and
// the velocity of a size (values worked out by hand), the size from the allowed velocity, the
// choice that steps up the listed sizes, and the limits.
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"

#include "host/ui/transcript.h"

namespace {

// Every case writes its tables, then builds a calculation object and a record, so the expected
// values depend only on what the test itself states.
class PipeFormulasTest : public kxcal_test::CalTablesFixture {
protected:
    // A system folder whose pipe kinds are CU (C 130) with the sizes and NOC (no coefficient).
    void Tables(const std::wstring& sizes)
    {
        const auto system = OwnSystemFolder();
        WriteTable(system / "Addin" / "計算機能" / "配管管種.csv",
                   L"# 管種,流速係数\nCU,130\nNOC,0\n");
        // The caller chooses the CU sizes, while NOC always gets a valid table, so a failure for
        // NOC comes from its zero coefficient and not from missing sizes.
        WriteTable(system / "材質" / "CU-RT.csv", sizes);
        WriteTable(system / "材質" / "NOC-RT.csv", L"32|NOC|0|0|0|a|b\n");
    }
    // The unit loss and velocity passed here are the allowed limits, not the record's result
    // fields of similar name. Size and results are left for the test or the calculation to fill.
    static PipeCalcRecord Record(double flow, double unitLoss, double velocity,
                                 const wchar_t* kind = L"CU")
    {
        return PipeCalcRecord{.pipeKind = kind,
                              .flow = flow,
                              .allowedUnitLoss = unitLoss,
                              .allowedVelocity = velocity};
    }
};

constexpr wchar_t kWaterSizes[] =
    L"20|CU|0|0|0|a|b\n25|CU|0|0|0|a|b\n32|CU|0|0|0|a|b\n"
    L"40|CU|0|0|0|a|b\n50|CU|0|0|0|a|b\n";

// From 32 to 40 mm the loss falls by 1.25^-4.85, about 0.339: 1722.35 becomes 583.59. Doubling the
// flow multiplies it by 2^1.85, about 3.6.
TEST_F(PipeFormulasTest, UnitLossAndVelocityFollowHazenWilliamsWithTheKindsCoefficient)
{
    Tables(kWaterSizes);
    struct Case {
        double flow, size, unitLoss, velocity;
    };
    // 100 L/min = 1/600 m³/s; 10.666 C^-1.85 d^-4.85 q^1.85 x 10197 and 4q / (pi d²).
    const Case cases[] = {
        {100, 32, 1722.35, 2.072},
        {100, 40, 583.59, 1.326},
        {200, 50, 712.85, 1.698},
    };
    cKXCAL_ComFunc calc(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Both limits are 0 and the calculation still succeeds, so it does not apply them.
        PipeCalcRecord record = Record(c.flow, 0, 0);
        record.size = c.size;
        ASSERT_TRUE(calc.CalcPipeLossAndVelocity(record));
        // The tolerances are half a unit of the last decimal in the hand-worked values.
        EXPECT_NEAR(record.unitLoss, c.unitLoss, 0.005);
        EXPECT_NEAR(record.velocity, c.velocity, 0.0005);
    }
    // The loop copies each record because the list's elements are const and the size is still to
    // be set.
    for (PipeCalcRecord record : {Record(100, 0, 0, L"NOC"), Record(0, 0, 0)}) {
        SCOPED_TRACE(host::ToUtf8(record.pipeKind));
        record.size = 32;
        EXPECT_FALSE(calc.CalcPipeLossAndVelocity(record)) << "no coefficient, or no flow";
        // Zero results also fail CheckPipeLimits, so a failed calculation cannot pass as a size
        // that holds.
        EXPECT_EQ(record.unitLoss, 0.0);
        EXPECT_EQ(record.velocity, 0.0);
    }
}

// With a limit of 500, size 40 fails at 583.59 and 50 passes at about 198. If nothing holds, the
// record keeps the last size tried: 50 for a limit of 10, or d0 itself when no listed size reaches
// it, where the loss is about 1580.
TEST_F(PipeFormulasTest, TheChoiceStartsAtTheFirstListedSizeForTheVelocityAndStepsUp)
{
    struct Case {
        const char* what;
        const wchar_t* sizes;
        double flow, unitLoss, velocity;
        bool found;
        double size;
    };
    // d0 for 100 L/min at 2.0 m/s: 1000 sqrt(4q / (pi v)) = 32.57 mm.
    const Case cases[] = {
        {"32.57 rounds up to 40, which holds both", kWaterSizes, 100, 800, 2.0, true, 40},
        {"40 breaks the unit loss, 50 holds", kWaterSizes, 100, 500, 2.0, true, 50},
        {"no size holds the unit loss", kWaterSizes, 100, 10, 2.0, false, 50},
        {"no listed size reaches d0: d0 itself, which breaks the unit loss",
         L"20|CU|0|0|0|a|b\n25|CU|0|0|0|a|b\n", 100, 800, 2.0, false, 32.5735},
        {"an empty size table gives d0", L"", 100, 800, 2.0, false, 32.5735},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The size table changes per row, so it is written before the calculation object is built.
        Tables(c.sizes);
        cKXCAL_ComFunc calc(4);
        PipeCalcRecord record = Record(c.flow, c.unitLoss, c.velocity);
        EXPECT_EQ(calc.ChoosePipeSize(record), c.found);
        EXPECT_NEAR(record.size, c.size, 0.0001);
        EXPECT_GT(record.unitLoss, 0.0) << "the results of the last size tried";
    }
}

TEST_F(PipeFormulasTest, TheLimitsHoldOnlyForResultsAboveZeroAndNotAboveTheAllowedValues)
{
    struct Case {
        double unitLoss, velocity;
        bool holds;
    };
    // The allowed values are 500 and 2.0. Both bounds are inclusive, and a zero in either result
    // fails even when the other is fine.
    const Case cases[] = {
        {300, 1.5, true},   {500, 2.0, true}, {500.01, 1.0, false},
        {300, 2.01, false}, {0, 1.0, false},  {300, 0, false},
    };
    cKXCAL_ComFunc calc(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitLoss);
        PipeCalcRecord record = Record(100, 500, 2.0);
        record.unitLoss = c.unitLoss;
        record.velocity = c.velocity;
        EXPECT_EQ(calc.CheckPipeLimits(record), c.holds);
    }
}

TEST_F(PipeFormulasTest, LoadingAKindWithoutASizeTableSaysSo)
{
    Tables(kWaterSizes);
    cKXCAL_ComFunc calc(4);
    // SUS is neither among the kinds nor has it a size table.
    PipeCalcRecord record = Record(100, 0, 0, L"SUS");
    record.size = 32;
    EXPECT_FALSE(calc.LoadPipeKind(record, {}));
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().back().text,
              L"管種ﾌｧｲﾙの読み込みに失敗しました");
    // The same record and object are used again, showing that a failed load does not block a later
    // one. Loading also calculates: size 32 gets its loss without a separate call.
    record.pipeKind = L"CU";
    EXPECT_TRUE(calc.LoadPipeKind(record, {}));
    EXPECT_NEAR(record.unitLoss, 1722.35, 0.005);
    // Still one box, so the successful load said nothing.
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
}

}  // namespace
