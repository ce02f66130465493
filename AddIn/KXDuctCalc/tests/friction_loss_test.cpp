// The friction loss formulas and the part rules that decide whether a part gets a loss.
#include "AddIn/KXDuctCalc/loss/friction_loss.h"

#include "AddIn/KXDuctCalc/loss/route_loss.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kxductcalc {
namespace {

// 3600 m3/h is 1 m3/s, so the loss per metre is 10 * 0.0019113 / 0.4^4.92 = 1.7346, and ten metres
// lose ten times that. The text form keeps six decimals.
TEST(FrictionLoss, RoundPieceOfTenMetresLosesSeventeenPascal)
{
    EXPECT_NEAR(FrictionPerMetre(3600, 400), 1.7346, 5e-5);
    const auto loss = PieceLoss(3600, 400, 10000);
    ASSERT_TRUE(loss);
    EXPECT_NEAR(*loss, 17.3458, 5e-5);
    EXPECT_EQ(LossText(*loss), L"17.345775");
}

// The order of the sides must not matter, and two zero sides must give exactly 0, not the NaN of a
// 0 / 0.
TEST(FrictionLoss, RectangleHasItsCircularEquivalent)
{
    EXPECT_NEAR(EquivalentDiameter(500, 300), 419.98, 5e-3);
    EXPECT_NEAR(EquivalentDiameter(300, 500), 419.98, 5e-3);
    EXPECT_EQ(EquivalentDiameter(0, 0), 0.0);
}

// Each input must give an empty result, not a number, so that no infinity or NaN can end up in a
// drawing. A negative air volume gives NaN because it is raised to a fractional power.
TEST(FrictionLoss, NoLossWhereTheFormulaGivesNoNumber)
{
    struct Case {
        const char* what;
        double airVolume, diameter, length;
    };
    const Case cases[] = {
        {"a diameter of 0 would divide by 0", 3600, 0, 10000},
        {"a negative diameter", 3600, -400, 10000},
        {"no air volume", 0, 400, 10000},
        {"a negative air volume would give NaN", -100, 400, 10000},
        {"a NaN diameter", 3600, std::nan(""), 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(PieceLoss(c.airVolume, c.diameter, c.length));
    }
}

TEST(LossOfPart, SkipsPartsWithoutAirVolumeLengthOrDiameter)
{
    // The base case that gets a loss; each variant below changes just what it tests, so a refusal
    // has one cause.
    PartLossInputs round{.lengthValue = 10000,
                         .diameter = 400,
                         .round = true,
                         .airVolumeText = L"3600",
                         .straight = true,
                         .length = 10000};
    struct Case {
        const char* what;
        PartLossInputs in;
        bool computed;
    };
    PartLossInputs noVolume = round;
    noVolume.airVolumeText = L"-";
    PartLossInputs noLength = round;
    // lengthValue stays 10000, so this shows that a length of 0 is enough to skip the part.
    noLength.length = 0;
    PartLossInputs noDiameter = round;
    noDiameter.diameter = 0;  // S120 0
    PartLossInputs flatRectangle = round;
    // The diameter of 400 is still set but does not count for a part that is not round; the sides
    // were left out.
    flatRectangle.round = false;  // a + b = 0
    PartLossInputs emptyVolume = round;
    emptyVolume.airVolumeText = L"";  // Q 0
    PartLossInputs bend = round;
    // Being no straight piece, it is computed from length 300 although lengthValue is 0.
    bend.straight = false;
    bend.lengthValue = 0;  // no S304: the bend's own length counts
    bend.length = 300;
    const Case cases[] = {
        {"a round piece", round, true},
        {"air volume '-'", noVolume, false},
        {"length 0", noLength, false},
        {"diameter 0", noDiameter, false},
        {"sides 0 and 0", flatRectangle, false},
        {"an empty air volume", emptyVolume, false},
        {"a bend without a length value", bend, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LossOfPart(c.in).has_value(), c.computed);
    }
}

// Values are cut, not rounded: 300.7 gives 300. A key that is not there gives an empty result,
// which a caller can tell from a stored 0.
TEST(DuctParaNumber, ReadsTheWholeNumberAfterTheKey)
{
    const host::StringList para = {L"TYPE:EL", L"w1:500", L"H1:300.7", L"R2:300", L"R2:999"};
    EXPECT_EQ(DuctParaNumber(para, L"W1:"), 500);  // the key ignoring case
    EXPECT_EQ(DuctParaNumber(para, L"H1:"), 300);
    EXPECT_EQ(DuctParaNumber(para, L"R2:"), 300);  // the first entry
    EXPECT_FALSE(DuctParaNumber(para, L"L2:"));
}

}  // namespace
}  // namespace kxductcalc
