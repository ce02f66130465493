// The accessors of the duct engine's shared values, and their reset with the process state.
#include "tarvo/duct/core/engine_values.h"

#include "tarvo/app/process_state.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include <gtest/gtest.h>

namespace {

// Checks values that the duct engine keeps between calls, reached through free set, get and round
// functions. The rounding functions store what they return, so a getter reads the same number
// back. Because the values outlive a call, each test starts from what the fixture leaves, and the
// last one checks that tarvo::ResetProcessState brings them back to zero or empty.
class EngineValuesTest : public tarvo::testing::TarvoTest {};

TEST_F(EngineValuesTest, SymbolLengthIsZeroUntilSetAnd200AfterAReset)
{
    // Has to be read before the first set: the start value is 0, while a reset stores and returns
    // 200.
    EXPECT_EQ(DuctCore_GetSymbolLength(), 0.0);
    DuctCore_SetSymbolLength(350);
    EXPECT_EQ(DuctCore_GetSymbolLength(), 350.0);
    EXPECT_EQ(DuctCore_ResetSymbolLength(), 200.0);
    EXPECT_EQ(DuctCore_GetSymbolLength(), 200.0);
}

TEST_F(EngineValuesTest, EquipmentSizesAreRoundedHalfUpAndKept)
{
    struct Case {
        double (*round)(double);
        double (*get)();
        double in, kept;
    };
    // Half up means toward the larger number: -2.5 becomes -2, where rounding away from zero would
    // give -3. Each row pairs a rounding function with the getter of the value it stores.
    const Case cases[] = {
        {&DuctCore_RoundValue, &DuctCore_GetEquipDiameter, 199.5, 200},
        {&DuctCore_RoundValue2, &DuctCore_GetEquipHeight, 300.4, 300},
        {&DuctCore_RoundValue3, &DuctCore_GetEquipWidth, -2.5, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(c.round(c.in), c.kept);
        EXPECT_EQ(c.get(), c.kept);
    }
}

TEST_F(EngineValuesTest, SettersAndGettersMeetAndResetClearsThem)
{
    DuctCore_SetEquipText1(L"100A");
    DuctCore_SetEquipText2(L"SA");
    DuctCore_SetAdjustValue(12.5);
    DuctCore_SetInclineAnglePreset(30);
    DuctCore_SetRiserFlag1(1);
    DuctCore_SetRiserFlag2(2);
    DuctCore_SetUpDown(1);
    DuctCore_SetDetailedKind(1);
    EXPECT_EQ(DuctCore_GetEquipText1(), L"100A");
    EXPECT_EQ(DuctCore_GetEquipText2(), L"SA");
    EXPECT_EQ(DuctCore_GetAdjustValue(), 12.5);
    EXPECT_EQ(DuctCore_GetInclineAnglePreset(), 30);
    EXPECT_EQ(DuctCore_GetRiserFlag1(), 1);
    EXPECT_EQ(DuctCore_GetRiserFlag2(), 2);
    // The getter writes through its argument. -1 is neither of the values expected below, so an
    // argument left untouched fails the check.
    int upDown = -1;
    DuctCore_GetUpDown(upDown);
    EXPECT_EQ(upDown, 1);
    EXPECT_EQ(DuctCore_GetDetailedKind(), 1);

    tarvo::ResetProcessState();
    EXPECT_EQ(DuctCore_GetEquipText1(), L"");
    EXPECT_EQ(DuctCore_GetAdjustValue(), 0.0);
    EXPECT_EQ(DuctCore_GetRiserFlag2(), 0);
    // upDown still holds 1 from above, so the 0 has to come from the getter.
    DuctCore_GetUpDown(upDown);
    EXPECT_EQ(upDown, 0);
    EXPECT_EQ(DuctCore_GetScaleClassFactor(), 0.0);
    EXPECT_EQ(DuctCore_GetDragMark(), 0);
    EXPECT_EQ(DuctCore_GetDragState1(), 0);
    EXPECT_EQ(DuctCore_GetDragState2(), 0);
}

}  // namespace
