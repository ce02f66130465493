// The palette and engine take-over from a picked fitting: port sizes, fitting size set, branch
// quantities and, for a fitting connected on both ports, its level.
#include "tarvo/duct/palette/fitting_take_over.h"

#include "duct_palette_drawing_fixture.h"
#include "fitting_ports.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/format.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Picks fittings placed in a test drawing and checks what the take-over writes to two places at
// once, the palette's size and level texts and the duct engine's state. The port nearest the pick
// decides which end of the fitting is shown. The engine is one shared object that also supplies
// the fitting type to the palette step, so a test sets the engine and option values it relies on
// before the call and reads the results from the same object afterwards.
class FittingTakeOverTest : public DuctPaletteDrawingTest {
protected:
    // The two ends differ in both width and height, 500 x 400 against 350 x 300, so a wrong port
    // or an exchanged pair shows up in the expected texts. Extra items go behind the fixed ones.
    host::ObjectId Elbow(const host::StringList& extra = {})
    {
        host::StringList para = {L"角エルボ", L"VsNo:1", L"複線PG:LJD120", L"W1:500", L"H1:400",
                                 L"W2:350",   L"H2:300", L"Z2:50",         L"S2:20"};
        para.insert(para.end(), extra.begin(), extra.end());
        return duct->Fitting(L"RBL-E01", {0, 0, 0}, kTwoPorts, para, 500, 400, 2000);
    }
};

TEST_F(FittingTakeOverTest, PaletteSizesByFittingTypeAndPort)
{
    struct Case {
        const char* what;
        int type, port;
        const wchar_t* w;
        const wchar_t* h;
    };
    const Case cases[] = {
        {"plan type, first port", 1, 0, L"500", L"400"},
        {"plan type, another port", 2, 1, L"350", L"300"},
        {"end view, another port: exchanged second end", 3, 1, L"300", L"350"},
        {"side view, first port: exchanged first end", 5, 0, L"400", L"500"},
        {"side view, another port", 6, 1, L"350", L"300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The type is not an argument of the call: it is read from the engine, so it must be set
        // first.
        duct::DuctEngine().fittingType = c.type;
        DuctCore_SetPaletteSizesFromFitting(&Palette(), c.port, 500, 400, 350, 300);
        EXPECT_EQ(Palette().m_strSizeW, c.w);
        EXPECT_EQ(Palette().m_strSizeH, c.h);
        const duct::DuctEngineState& engine = duct::DuctEngine();
        // The picked end as shown, exchange included, also lands in slot B and in port 1. Port 2
        // keeps the plain W2: it is 350 even in the row that shows 300 as the width.
        EXPECT_EQ(host::Format(L"%d", static_cast<int>(engine.fittingSizeSet.widthB)), c.w);
        EXPECT_EQ(host::Format(L"%d", static_cast<int>(engine.portSizes.height1)), c.h);
        EXPECT_DOUBLE_EQ(engine.portSizes.width2, 350);
    }
    // Another type shows the width and height held and sets nothing.
    duct::DuctEngine().fittingType = 9;
    // Emptied sizes hold -1, so a width1 of -1 below proves that the 800 did not get in. The 350
    // and 300 shown are left from the loop's last row.
    duct::DuctEngine().portSizes = {};
    DuctCore_SetPaletteSizesFromFitting(&Palette(), 0, 800, 700, -1, -1);
    EXPECT_EQ(Palette().m_strSizeW, L"350");
    EXPECT_EQ(Palette().m_strSizeH, L"300");
    EXPECT_DOUBLE_EQ(duct::DuctEngine().portSizes.width1, -1);
}

TEST_F(FittingTakeOverTest, ThePickedPortsSizesReachThePalette)
{
    duct::DuctOptions().quantityWind = true;
    Palette().m_strSizeD = L"150";
    // A pick near the second port puts that end's 350 x 300 into slots A and B alike.
    DuctCore_TakeOverFittingSizes(Elbow(), &Palette(), kNearSecond);
    const duct::DuctEngineState& engine = duct::DuctEngine();
    EXPECT_EQ(engine.fittingType, 1);
    EXPECT_EQ(Palette().m_strSizeW, L"350");
    EXPECT_EQ(Palette().m_strSizeH, L"300");
    EXPECT_DOUBLE_EQ(engine.fittingSizeSet.widthA, 350);
    EXPECT_DOUBLE_EQ(engine.fittingSizeSet.heightB, 300);
    EXPECT_DOUBLE_EQ(engine.portSizes.diameter1, -1) << "reset; the fitting has no D1";
    EXPECT_EQ(Palette().m_strSizeD, L"150");
    EXPECT_DOUBLE_EQ(engine.branchQuantity1, 500) << "QUANTITYWIND without QW: W1 and W2";
    EXPECT_DOUBLE_EQ(engine.branchQuantity2, 350);

    // Written QW items win over the W1 and W2 fallback while the option is still on. The reference
    // taken above sees the new engine values.
    DuctCore_TakeOverFittingSizes(Elbow({L"D1:250", L"D2:200", L"QW1:10", L"QW2:20"}), &Palette(),
                                  kNearFirst);
    EXPECT_EQ(Palette().m_strSizeW, L"500");
    EXPECT_EQ(Palette().m_strSizeD, L"250");
    EXPECT_DOUBLE_EQ(engine.fittingSizeSet.diameterA, 250);
    EXPECT_DOUBLE_EQ(engine.portSizes.diameter2, 200);
    EXPECT_DOUBLE_EQ(engine.branchQuantity1, 10);
    EXPECT_DOUBLE_EQ(engine.branchQuantity2, 20);

    // With the option off, QW items on the fitting count for nothing, and the 10 left by the call
    // before goes back to 0.
    duct::DuctOptions().quantityWind = false;
    DuctCore_TakeOverFittingSizes(Elbow({L"QW1:10", L"QW2:20"}), &Palette(), kNearFirst);
    EXPECT_DOUBLE_EQ(engine.branchQuantity1, 0) << "neither RVM nor QUANTITYWIND";
}

TEST_F(FittingTakeOverTest, AFittingWithoutParametersChangesNothing)
{
    // Drawn as 500 x 400 but with an empty parameter list: the preset 100 and type 4 survive
    // because the sizes are not taken from elsewhere.
    const host::ObjectId bare = duct->Fitting(L"RBL-E02", {0, 0, 0}, kTwoPorts, {}, 500, 400, 2000);
    Palette().m_strSizeW = L"100";
    duct::DuctEngine().fittingType = 4;
    DuctCore_TakeOverFittingSizes(bare, &Palette(), kNearFirst);
    DuctCore_TakeOverFittingSizesAndLevel(bare, &Palette(), kNearFirst);
    EXPECT_EQ(Palette().m_strSizeW, L"100");
    EXPECT_EQ(duct::DuctEngine().fittingType, 4);
}

TEST_F(FittingTakeOverTest, InALinkedSectionWidthAndHeightArriveExchanged)
{
    // Outside a linked section the same pick gives 500 x 400, as the test above shows.
    const host::ObjectId elbow = Elbow();
    MakeLinkedSection();
    DuctCore_TakeOverFittingSizes(elbow, &Palette(), kNearFirst);
    EXPECT_EQ(Palette().m_strSizeW, L"400");
    EXPECT_EQ(Palette().m_strSizeH, L"500");
}

TEST_F(FittingTakeOverTest, AFittingConnectedOnBothPortsGivesItsLevel)
{
    Fill(ids::kFLList, {L"1000", L"2000"});
    // Starting from another entry of the list makes the move to 2000 visible in the text and in
    // the list's selection.
    Palette().m_strFL = L"1000";
    DuctCore_TakeOverFittingSizesAndLevel(Elbow(), &Palette(), kNearSecond);
    const duct::DuctEngineState& engine = duct::DuctEngine();
    EXPECT_EQ(Palette().m_strFL, L"2000") << "S401";
    EXPECT_EQ(SelectedText(ids::kFLList), L"2000");
    EXPECT_DOUBLE_EQ(engine.pickedLevel, 2000);
    EXPECT_DOUBLE_EQ(engine.pickedZ2, 50);
    EXPECT_DOUBLE_EQ(engine.pickedS2, 20);
    // Slot A holds the first end and slot B the second, although the pick was near the second
    // port. The take-over of sizes alone fills both slots from the picked end.
    EXPECT_DOUBLE_EQ(engine.fittingSizeSet.widthA, 500);
    EXPECT_DOUBLE_EQ(engine.fittingSizeSet.widthB, 350);
    EXPECT_DOUBLE_EQ(engine.fittingSizeSet.heightB, 300);
    EXPECT_DOUBLE_EQ(engine.branchQuantity1, 0);
}

}  // namespace
}  // namespace tarvo::testing
