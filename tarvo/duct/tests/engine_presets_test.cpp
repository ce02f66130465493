// The duct engine's settings and shared state: every value 0 or empty at load (and again after
// the plug-in's process reset), the setters as the readers see them, and the edge cases of the
// setters and the values derived from the current sizes.
#include "tarvo/duct/core/engine_presets.h"

#include "tarvo/app/process_state.h"
#include "tarvo/app/tests/duct_palette_fixture.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/core/height_step.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/params/slope_values.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace tarvo::testing {
namespace {

using duct::DuctEngine;
using duct::DuctEngineState;

// The six sizes in the order DuctCore_GetSixSizes gives them: D1, D2, W1, W2, H1, H2.
std::array<double, 6> SixSizes()
{
    // The indexes match those DuctCore_SetCurrentSize takes: 1 is D2, 3 is W2 and 5 is H2.
    std::array<double, 6> s{};
    DuctCore_GetSixSizes(s[0], s[1], s[2], s[3], s[4], s[5]);
    return s;
}

// Every numeric value of the engine's settings, in one list, so that "all 0" is one check.
std::array<double, 31> SettingValues()
{
    const DuctEngineState& e = DuctEngine();
    const duct::DuctRouteState& r = e.route;
    const std::array<double, 6> sizes = SixSizes();
    // Starts at -1 so that a getter that wrote nothing would fail the check for 0.
    int upDown = -1;
    DuctCore_GetUpDown(upDown);
    // Some entries add up several settings, such as the two riser flags or the three equipment
    // sizes. A sum of 0 or other than 0 speaks for its parts only while they don't cancel, so keep
    // the values in SetEverySetting of one sign. A new setting needs an entry here, a larger array
    // count and a value in SetEverySetting; an unfilled slot would stay 0 and fail the check
    // there.
    return {sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5],
            r.DisplayFactor, r.SavedDisplayFactor, r.BaseDisplayFactor, e.symbolLength,
            static_cast<double>(e.ductParaSlot), e.inclinePreset, e.inclineAnglePreset,
            e.slopeL2, e.slopeLS, e.hopperOffsetPreset, e.slopeAS, e.sideOffsetPreset,
            e.heightRefOffset, static_cast<double>(e.elbowSide), e.adjustValue,
            static_cast<double>(e.adjustValueSet), static_cast<double>(e.heightRequest),
            static_cast<double>(upDown), static_cast<double>(e.twoLegMode),
            static_cast<double>(DuctCore_GetDetailedKind()),
            static_cast<double>(e.riserFlag1 + e.riserFlag2),
            static_cast<double>(e.firstPointFlag),
            static_cast<double>(e.checkHo + e.hopperOffsetCheck),
            static_cast<double>(e.dragStateValue),
            e.equipDiameter + e.equipHeight + e.equipWidth};
}

// Gives each value listed in SettingValues something other than 0, so that the following reset has
// something to clear. The amounts are arbitrary apart from that, and -25 serves as well as a
// positive number.
void SetEverySetting()
{
    DuctCore_SetFittingParams(1, 2, 3, 4, 5, 6, 7);
    // The scale has to be set before the reset call, which saves the current factor: both the
    // display factor and the saved one end up at 1.5. In the other order the saved factor would be
    // the 0 of a fresh state.
    DuctCore_SetDisplayScale(1.5);
    (void)DuctCore_ResetDisplayScale();
    DuctEngine().route.BaseDisplayFactor = 0.5;
    DuctCore_SetSymbolLength(350);
    DuctCore_SetRouteAttrKind2(3);
    DuctCore_SetInclinePreset(30);
    DuctCore_SetInclineAnglePreset(22.5);
    DuctCore_SetHopperLength1(400);
    DuctCore_SetHopperLength2(450);
    DuctCore_SetHopperOffsetPreset(50);
    DuctCore_SetSOffsetAnglePreset(15);
    DuctCore_SetSideOffsetPreset(-25);
    // Written directly, because DuctCore_GetHeightRefOffset derives it from a palette's list and
    // this fixture has no palette.
    DuctEngine().heightRefOffset = 50;
    DuctCore_SetElbowSide(1);
    // One call covers two entries of the list, the value and the flag adjustValueSet.
    DuctCore_SetAdjustValue(1200);
    DuctCore_SetHeightRequest(1);
    DuctCore_SetUpDown(2);
    DuctCore_SetTwoLegMode(1);
    DuctCore_SetDetailedKind(1);
    DuctCore_SetRiserFlag1(1);
    DuctCore_SetRiserFlag2(1);
    DuctCore_SetFirstPointFlag(1);
    DuctCore_SetCheckHo(1);
    DuctCore_SetHopperOffsetCheck(1);
    DuctCore_SetDragStateValue(2);
    DuctCore_SetEquipText1(L"100A");
    DuctCore_SetEquipText2(L"SA");
    (void)DuctCore_RoundValue(200.4);
    (void)DuctCore_RoundValue2(300.6);
    (void)DuctCore_RoundValue3(400.5);
    // The last straight piece is filled field by field; its texts and rows are outside the numeric
    // list, and the test checks them separately.
    DuctEngine().lastStraightPiece.sizeTexts[0] = L"300";
    DuctEngine().lastStraightPiece.attrRows = {L"S120|300|6|1|99|1|"};
}

// For cases that need only the engine's state; the process reset at set-up is enough for them.
class EngineStateTest : public TarvoTest {};
// For cases that read a choice from the palette, which this base provides along with Fill and
// Choose.
class EnginePresetsTest : public DuctPaletteTest {};

TEST_F(EngineStateTest, EverySettingIsZeroOrEmptyAtLoadAndAfterTheProcessReset)
{
    // The first round checks the state at load, then sets everything and resets; the second
    // round's opening checks are therefore the checks of that reset. The second reset leaves a
    // clear state for the lines after the loop.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "at load" : "after the process reset");
        const std::array<double, 31> values = SettingValues();
        for (std::size_t i = 0; i < values.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(values[i], 0.0);
        }
        EXPECT_EQ(DuctCore_GetEquipText1(), L"");
        EXPECT_EQ(DuctCore_GetEquipText2(), L"");
        EXPECT_TRUE(DuctEngine().lastStraightPiece.id.IsNull());
        EXPECT_TRUE(DuctEngine().lastStraightPiece.attrRows.empty());
        EXPECT_EQ(DuctEngine().lastStraightPiece.sizeTexts[0], L"");
        EXPECT_TRUE(DuctEngine().routeCallbacks.empty());

        SetEverySetting();
        const std::array<double, 31> set = SettingValues();
        for (std::size_t i = 0; i < set.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NE(set[i], 0.0);  // the list above reaches every setting
        }
        tarvo::ResetProcessState();
    }
    // The symbol length is 0 until something resets it: 200 is the value the reset call stores and
    // returns, not the value at load.
    EXPECT_EQ(DuctCore_ResetSymbolLength(), 200.0);
    EXPECT_EQ(DuctEngine().symbolLength, 200.0);
}

TEST_F(EngineStateTest, SettersReachTheValuesTheirReadersTake)
{
    DuctCore_SetHopperLength1(400);
    DuctCore_SetHopperLength2(450);
    DuctCore_SetSOffsetAnglePreset(15);
    // The S-offset writers read the hopper length presets and the angle preset as L2, LS and AS.
    EXPECT_EQ(DuctEngine().slopeL2, 400);
    EXPECT_EQ(DuctEngine().slopeLS, 450);
    EXPECT_EQ(DuctEngine().slopeAS, 15);

    // Both entry points select the route-attribute list: 0 to 4 lists 1 to 5, any other list 6.
    DuctCore_SetRouteAttrKind2(7);
    // The getter returns a reference to the selected list, so assigning to it fills that list.
    // Kind 7 is outside 0 to 4 and selects list 6.
    DuctCore_GetRouteAttrArray() = {L"list 6"};
    DuctCore_SetRouteAttrKind2(2);
    DuctCore_GetRouteAttrArray() = {L"list 3"};
    EXPECT_EQ(DuctCore_GetRouteAttrKind(), 2);
    // The values outside the range are tried on both sides, -1 here and 5 below, the first one
    // past the end. Both must find the text stored under kind 7, which proves that they share one
    // list.
    DuctCore_SetRouteAttrKind(-1);
    EXPECT_EQ(DuctCore_GetRouteAttrArray(), host::StringList{L"list 6"});
    DuctCore_SetRouteAttrKind(2);
    EXPECT_EQ(DuctCore_GetRouteAttrArray(), host::StringList{L"list 3"});
    DuctCore_SetRouteAttrKind2(5);
    EXPECT_EQ(DuctCore_GetRouteAttrArray(), host::StringList{L"list 6"});
}

TEST_F(EnginePresetsTest, EdgeCasesOfTheSettersAndTheDerivedValues)
{
    // The list needs its rows before a case can choose one; rows 0, 1 and 2 stand for top, centre
    // and bottom.
    Fill(ids::kHeightReferenceList, {L"上端", L"中心", L"下端"});
    const CDuctView* palette = &Palette();
    // H1 300 and H2 200 before each row; each row acts, then reads what it returns and what the
    // engine kept.
    struct Case {
        // A row is run as act, compared with returned, and only then is kept read and compared
        // with keptValue. This tells apart what a call answers and what it leaves in the engine,
        // which differ in sign for the height reference.
        const char* what;
        std::function<double()> act;
        double returned;
        std::function<double()> kept;
        double keptValue;
    };
    // Builds the action for one row of the list. The row is captured by value because the action
    // runs in the loop below, long after this call has returned. With heights 300 and 200 half the
    // difference is 50: the top row returns -50 and keeps 50, the bottom row the reverse, the
    // centre 0 for both. Without a palette the answer is that of the bottom row.
    const auto withReference = [&](int row) {
        return [this, row, palette] {
            Choose(ids::kHeightReferenceList, row);
            return DuctCore_GetHeightRefOffset(palette);
        };
    };
    const auto heightRefOffset = [] { return DuctEngine().heightRefOffset; };
    // The rounding rows fit adding 0.5 and rounding down: 12.5 gives 13, -12.5 gives -12 and -12.6
    // gives -13. Halves thus go up, not away from zero, and each of the three functions also
    // stores its result in an equipment size of its own.
    const Case cases[] = {
        {"index 6 changes none of the six sizes",
         [] {
             // Both indexes lie just outside 0 to 5. The sum must stay 600; a 999 written to any
             // of the six sizes would change it.
             DuctCore_SetCurrentSize(999, 6);
             DuctCore_SetCurrentSize(999, -1);
             const std::array<double, 6> s = SixSizes();
             return s[0] + s[1] + s[2] + s[3] + s[4] + s[5];
         },
         10 + 20 + 30 + 40 + 300 + 200, [] { return SixSizes()[4]; }, 300},
        {"index 1 sets D2", [] { DuctCore_SetCurrentSize(250, 1); return SixSizes()[1]; }, 250,
         [] { return DuctCore_GetCurrentD2(); }, 250},
        {"index 3 sets W2", [] { DuctCore_SetCurrentSize(450, 3); return SixSizes()[3]; }, 450,
         [] { return SixSizes()[2]; }, 30},
        {"D2 alone", [] { DuctCore_SetCurrentD2(125); return DuctCore_GetCurrentD2(); }, 125,
         [] { return SixSizes()[0]; }, 10},
        {"height reference 1 (top)", withReference(0), -50, heightRefOffset, 50},
        {"height reference 2 (centre)", withReference(1), 0, heightRefOffset, 0},
        {"height reference 3 (bottom)", withReference(2), 50, heightRefOffset, -50},
        {"no palette", [] { return DuctCore_GetHeightRefOffset(nullptr); }, 50, heightRefOffset,
         -50},
        {"equal heights",
         [&] {
             // The 7 is there to be overwritten: with equal heights the call has to store 0, not
             // leave the old offset.
             DuctEngine().heightRefOffset = 7;
             // Index 5 is H2, so both heights are now 300.
             DuctCore_SetCurrentSize(300, 5);
             Choose(ids::kHeightReferenceList, 0);
             return DuctCore_GetHeightRefOffset(palette);
         },
         0, heightRefOffset, 0},
        {"round 12.5 up", [] { return DuctCore_RoundValue(12.5); }, 13,
         [] { return DuctCore_GetEquipDiameter(); }, 13},
        {"round -12.5 toward zero", [] { return DuctCore_RoundValue2(-12.5); }, -12,
         [] { return DuctCore_GetEquipHeight(); }, -12},
        {"round -12.6 away from zero", [] { return DuctCore_RoundValue3(-12.6); }, -13,
         [] { return DuctCore_GetEquipWidth(); }, -13},
        {"display scale reset keeps the factor",
         [] {
             // The reset hands back the current factor and leaves it in force; despite its name it
             // does not return the scale to 0 or 1.
             DuctCore_SetDisplayScale(1.25);
             return DuctCore_ResetDisplayScale();
         },
         1.25, [] { return DuctEngine().route.DisplayFactor; }, 1.25},
        {"display scale read restores the saved factor",
         [] {
             DuctCore_SetDisplayScale(1.25);
             (void)DuctCore_ResetDisplayScale();
             // The 3 is discarded by the read that follows: DuctCore_GetDisplayScale returns the
             // saved 1.25 and writes it back to the display factor. Reading the scale therefore
             // changes state.
             DuctCore_SetDisplayScale(3);
             return DuctCore_GetDisplayScale();
         },
         1.25, [] { return DuctEngine().route.DisplayFactor; }, 1.25},
        {"display from the base factor",
         [] {
             // The display factor becomes 0.8 * 1.5 = 1.2. The saved factor remains 0, as this
             // path doesn't save.
             DuctEngine().route.BaseDisplayFactor = 0.8;
             DuctCore_ScaleDisplayFromBase(1.5);
             return DuctEngine().route.DisplayFactor;
         },
         0.8 * 1.5, [] { return DuctEngine().route.SavedDisplayFactor; }, 0},
        {"symbol length reset",
         [] {
             DuctCore_SetSymbolLength(80);
             return DuctCore_ResetSymbolLength();
         },
         200, [] { return DuctCore_GetSymbolLength(); }, 200},
        {"adjustment value raises its flag",
         [] {
             // A value of 0 also counts as set, so readers need the flag to tell it from no value.
             DuctCore_SetAdjustValue(0);
             return DuctCore_GetAdjustValue();
         },
         0, [] { return DuctEngine().adjustValueSet ? 1.0 : 0.0; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows must not see each other's changes. The reset comes before the sizes, because it
        // clears them.
        duct::ResetDuctEngineState();  // the palette stays
        // The order is W1, W2, H1, H2, D2, D1: the second diameter comes before the first. The six
        // sizes then read 10, 20, 30, 40, 300, 200.
        DuctCore_SetFittingParams(30, 40, 300, 200, 20, 10, 0);
        EXPECT_DOUBLE_EQ(c.act(), c.returned);
        EXPECT_DOUBLE_EQ(c.kept(), c.keptValue);
    }
}

TEST_F(EngineStateTest, AHalfHeightStepShiftsThePointAtRightAnglesToTheRoute)
{
    // The heights before and after the fitting, the route's direction, the side and the point
    // expected from a start at (100, 100, 5).
    struct Case {
        const char* what;
        double heightA, heightB, angleDeg;
        int sideKind;
        host::Point3d expected;
    };
    // The shift is half the height difference without its sign, so 200 to 300 moves the point by
    // 50 just as 300 to 200 does. Its direction is the route's angle plus 90, or minus 90 for side
    // kind 2. In the last row 300 + 90 = 390 wraps to 30 degrees, and a shift of 100 gives 86.6 in
    // x and 50 in y.
    const Case cases[] = {
        {"equal heights: no shift", 300, 300, 0, 1, {100, 100, 5}},
        {"side kind 1: +90 degrees", 300, 200, 0, 1, {100, 150, 5}},
        {"side kind 0 as 1", 200, 300, 90, 0, {50, 100, 5}},
        {"side kind 2: -90 degrees", 300, 200, 0, 2, {100, 50, 5}},
        {"-90 wrapped to 0 or more", 300, 200, 45, 2, {100 + 35.35533906, 100 - 35.35533906, 5}},
        {"+90 wrapped below 360", 400, 200, 300, 1, {100 + 86.60254038, 100 + 50, 5}},
    };
    // The reducer placements call the same shift as the height-difference shift.
    using Shift = void (*)(host::Point3d&, double, int);
    const std::pair<const char*, Shift> entries[] = {
        {"height step", &DuctCore_ShiftByHalfHeightStep},
        {"height difference", &DuctCore_ShiftByHalfHeightDifference}};
    for (const auto& [entry, shift] : entries) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(entry) + ": " + c.what);
            // Only the heights play a part, so widths and diameters are left at 0.
            DuctCore_SetSizeSetA(0, c.heightA, 0);
            DuctCore_SetSizeSetB(0, c.heightB, 0);
            // The shift changes the point in place, hence a new one for each case.
            host::Point3d point{100, 100, 5};
            shift(point, c.angleDeg, c.sideKind);
            // The expected x and y are decimals cut to eight places and need a tolerance; z is not
            // touched and must match exactly.
            EXPECT_NEAR(point.x, c.expected.x, 1e-6);
            EXPECT_NEAR(point.y, c.expected.y, 1e-6);
            EXPECT_EQ(point.z, c.expected.z);
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
