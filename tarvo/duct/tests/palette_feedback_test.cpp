// The duct palette kept in step with a route dragged from a piece or a part: the sizes of the run
// continued, the level a branch leads to, the FL text and the level of a picked part.
#include "tarvo/duct/core/palette_feedback.h"

#include "duct_palette_drawing_fixture.h"

#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class PaletteFeedbackTest : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        DuctPaletteDrawingTest::SetUp();
        // A project with floors, so that the height display has an EL list to fill; 2F chosen.
        UseFloorProject();
        Fill(ids::kFloorList, {L"B1F", L"EL", L"1F", L"2F"});
        Choose(ids::kFloorList, 3);
        Palette().m_dFloorLevel = 4500;
        Fill(ids::kFLList, {L"2500", L"2800", L"3000"});
        Fill(ids::kELList, {L"untouched"});
        Palette().m_strEL = L"untouched";
    }
    static duct::DuctEngineState& Engine() { return duct::DuctEngine(); }
    // The palette at W 600, H 500, D 150 following a 600 x 500 route; the piece's ports 400 x 300
    // (third) and 250 x 200 (fourth), no diameters.
    void RectangularRun()
    {
        Palette().m_strSizeW = L"600";
        Palette().m_strSizeH = L"500";
        Palette().m_strSizeD = L"150";
        duct::FittingSizeSet& sizes = Engine().fittingSizeSet;
        sizes.widthA = sizes.widthB = 600;
        sizes.heightA = sizes.heightB = 500;
        sizes.diameterA = sizes.diameterB = 150;
        Engine().portSizes = {400, 300, 0, 250, 200, 0};
        Engine().route.PieceArea = 1;
    }
};

// The joint at the origin, the piece's first point to the left (180), its second above (90).
const host::Point3d kFeedbackJoint{0, 0, 0};
const host::Point3d kFirst{-500, 0, 0};
const host::Point3d kSecond{0, 500, 0};

TEST_F(PaletteFeedbackTest, TheRunTheDragContinuesGivesItsSizes)
{
    struct Case {
        const char* what;
        host::Point3d drag;
        int sizeMarker;
        double mainW, mainH, secondW, secondH, area;
        const wchar_t* textW;
        const wchar_t* textH;
    };
    const Case cases[] = {
        {"straight on through the first point: the third sizes", {800, 0, 0}, -1, 400, 300, 400,
         300, 120000, L"400", L"300"},
        {"back along the first point's line", {-900, 3, 0}, 0, 400, 300, 400, 300, 120000, L"400",
         L"300"},
        {"through the second point: the fourth sizes", {0, -600, 0}, 0, 250, 200, 250, 200, 50000,
         L"250", L"200"},
        {"the palette's own size was chosen: only the second sizes", {800, 0, 0}, 1, 600, 500,
         400, 300, 1, L"600", L"500"},
        {"along neither point: nothing", {400, 400, 0}, 0, 600, 500, 600, 500, 1, L"600", L"500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectangularRun();
        Engine().sizeChangeMarker = c.sizeMarker;
        DuctCore_TakeArmSizes(&Palette(), kFeedbackJoint, kFirst, kSecond, c.drag);
        const duct::FittingSizeSet& sizes = Engine().fittingSizeSet;
        EXPECT_DOUBLE_EQ(sizes.widthA, c.mainW);
        EXPECT_DOUBLE_EQ(sizes.heightA, c.mainH);
        EXPECT_DOUBLE_EQ(sizes.widthB, c.secondW);
        EXPECT_DOUBLE_EQ(sizes.heightB, c.secondH);
        EXPECT_DOUBLE_EQ(Engine().route.PieceArea, c.area);
        EXPECT_EQ(Palette().m_strSizeW, c.textW);
        EXPECT_EQ(Palette().m_strSizeH, c.textH);
        EXPECT_EQ(Palette().m_strSizeD, L"150") << "no diameter port";
        EXPECT_DOUBLE_EQ(sizes.diameterA, 150);
    }
}

TEST_F(PaletteFeedbackTest, ArmSizesTakeDiametersAndFollowTheTestsOfTheirSet)
{
    // Round ports: the diameter of the run is taken, the palette shows it.
    RectangularRun();
    Engine().portSizes = {0, 0, 250, 0, 0, 200};
    DuctCore_TakeArmSizes(&Palette(), kFeedbackJoint, kFirst, kSecond, {800, 0, 0});
    EXPECT_DOUBLE_EQ(Engine().fittingSizeSet.diameterA, 250);
    EXPECT_DOUBLE_EQ(Engine().fittingSizeSet.diameterB, 250);
    EXPECT_EQ(Palette().m_strSizeD, L"250");
    EXPECT_EQ(Palette().m_strSizeW, L"600") << "no width port";
    EXPECT_DOUBLE_EQ(Engine().route.PieceArea, 1) << "no width or height shown";

    // The fourth set is tested by the third set's height: with no third height the fourth
    // height is not taken.
    RectangularRun();
    Engine().portSizes = {400, 0, 0, 250, 200, 0};
    DuctCore_TakeArmSizes(&Palette(), kFeedbackJoint, kFirst, kSecond, {0, -600, 0});
    EXPECT_DOUBLE_EQ(Engine().fittingSizeSet.widthA, 250);
    EXPECT_DOUBLE_EQ(Engine().fittingSizeSet.heightA, 500);
    EXPECT_EQ(Palette().m_strSizeH, L"500");
    EXPECT_DOUBLE_EQ(Engine().route.PieceArea, 200 * 250)
        << "the set's own height times its width, though the height was not taken";

    // Decimals set: sizes are written with them.
    duct::DuctOptions().realDecimals = 1;
    RectangularRun();
    Engine().portSizes = {400.25, 300, 0, 250, 200, 0};
    DuctCore_TakeArmSizes(&Palette(), kFeedbackJoint, kFirst, kSecond, {800, 0, 0});
    EXPECT_EQ(Palette().m_strSizeW, L"400.3");
}

TEST_F(PaletteFeedbackTest, RunsOfTheCurrentSizesLeaveThePaletteUntouched)
{
    RectangularRun();
    Engine().portSizes = {600, 500, 0, 600, 500, 0};
    Engine().fittingSizeSet.widthB = 1;
    Palette().m_strSizeW = L"typed";
    DuctCore_TakeArmSizes(&Palette(), kFeedbackJoint, kFirst, kSecond, {800, 0, 0});
    EXPECT_EQ(Palette().m_strSizeW, L"typed");
    EXPECT_DOUBLE_EQ(Engine().fittingSizeSet.widthB, 1);

    DuctCore_TakeArmSizes(nullptr, kFeedbackJoint, kFirst, kSecond, {800, 0, 0});
    EXPECT_DOUBLE_EQ(Engine().fittingSizeSet.widthB, 1) << "without a palette nothing";
}

TEST_F(PaletteFeedbackTest, TheBranchLevelFollowsTheHeightReference)
{
    struct Case {
        const char* what;
        int flag;
        double incomingDeg;
        host::Point3d drag;
        int referenceRow;  // 0 top, 1 centre, 2 bottom
        double thirdH, fourthH, furtherS;
        double level, offset;
        int result;
    };
    // Base level 3000, main height H1 300; the branch point at the origin.
    const Case cases[] = {
        {"straight on, top, equal heights", 0, 0, {1000, 0, 0}, 0, 300, 200, 0, 3300, 0, 1},
        {"straight on, centre, taller third", 0, 0, {1000, 0, 0}, 1, 400, 200, 0, 3150, 50, 0},
        {"straight on, bottom", 1, 0, {1000, 0, 0}, 2, 300, 200, 0, 3000, 0, 1},
        {"branch, bottom: down by half the port step", 0, 180, {1000, 0, 0}, 2, 400, 200, 0, 2900,
         50, 1},
        {"branch, top, less S", 0, 180, {1000, 0, 0}, 0, 400, 200, 30, 3230, 50, 1},
        {"branch, centre, fourth height equal", 0, 180, {1000, 0, 0}, 1, 400, 300, 0, 3100, 0, 0},
        {"90 with the flag set counts as straight on", 1, 0, {0, -1000, 0}, 2, 300, 200, 0, 3000,
         0, 1},
        {"90 with the flag clear is a branch", 0, 0, {0, -1000, 0}, 2, 300, 200, 0, 2950, 50, 1},
        {"270 with the flag set is a branch", 1, 0, {0, 1000, 0}, 2, 300, 200, 0, 2950, 50, 1},
        {"270 with the flag clear counts as straight on", 0, 0, {0, 1000, 0}, 2, 300, 200, 0, 3000,
         0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(ids::kHeightReferenceList, c.referenceRow);
        Engine().dragState.startHeight = 3000;
        Engine().dragState.currentHeight = -1;
        Engine().fittingSizeSet.heightA = 300;
        Engine().portSizes.height1 = c.thirdH;
        Engine().portSizes.height2 = c.fourthH;
        Engine().routeSizeA = c.furtherS;
        Engine().heightRefOffset = -99;
        EXPECT_EQ(DuctCore_UpdateBranchLevel(&Palette(), c.flag, c.incomingDeg, kFeedbackJoint, kFirst,
                                             kSecond, c.drag),
                  c.result);
        EXPECT_DOUBLE_EQ(Engine().dragState.currentHeight, c.level);
        EXPECT_DOUBLE_EQ(Engine().heightRefOffset, c.offset);
    }
    EXPECT_EQ(Items(ids::kELList), (std::vector<std::wstring>{L"untouched"}))
        << "no height redisplay with the elevation display off";
}

TEST_F(PaletteFeedbackTest, TheBranchLevelRedisplaysHeightsWithTheElevationDisplayOn)
{
    duct::DuctOptions().elRoute = true;
    Choose(ids::kHeightReferenceList, 2);
    Choose(ids::kFLList, 0);
    Engine().dragState.startHeight = 3000;
    (void)DuctCore_UpdateBranchLevel(&Palette(), 0, 0, kFeedbackJoint, kFirst, kSecond, {1000, 0, 0});
    EXPECT_EQ(Items(ids::kELList), (std::vector<std::wstring>{L"7000", L"7300", L"7500"}))
        << "FL rows raised by the 2F level 4500";
    EXPECT_EQ(DuctCore_UpdateBranchLevel(nullptr, 0, 0, kFeedbackJoint, kFirst, kSecond, {1000, 0, 0}),
              0);
}

TEST_F(PaletteFeedbackTest, TheFLTextIsShownAndTakenIntoTheHeightDisplay)
{
    DuctCore_SetPaletteHeightText(&Palette(), L"2800");
    EXPECT_EQ(Palette().m_strFL, L"2800");
    EXPECT_EQ(SelectedText(ids::kFLList), L"2800") << "the refresh chooses it in the list";
    EXPECT_EQ(Palette().m_strEL, L"untouched");

    DuctCore_SetPaletteHeightText(&Palette(), L"2750");
    EXPECT_EQ(Items(ids::kFLList), (std::vector<std::wstring>{L"2500", L"2800", L"3000"}))
        << "with the elevation display off a new FL is not listed";

    duct::DuctOptions().elRoute = true;
    DuctCore_SetPaletteHeightText(&Palette(), L"2750");
    EXPECT_EQ(Items(ids::kFLList), (std::vector<std::wstring>{L"2500", L"2750", L"2800", L"3000"}));
    EXPECT_EQ(SelectedText(ids::kFLList), L"2750");
    EXPECT_EQ(Palette().m_strEL, L"7250") << "2750 on 2F at 4500";

    DuctCore_SetPaletteHeightText(nullptr, L"1");  // without a palette nothing
}

TEST_F(PaletteFeedbackTest, APickedPartShowsItsLevelAtTheHeightReference)
{
    const host::ObjectId round =
        duct->Piece(L"RT-M01", {-200, 0, 0}, {200, 0, 0}, 2,
                    {{L"S016", L"MARU"}, {L"S120", L"300"}, {L"S401", L"3000"}});
    const host::ObjectId rectangular = duct->Piece(
        L"RT-K01", {-200, 500, 0}, {200, 500, 0}, 2,
        {{L"S016", L""}, {L"S041", L"KAKU"}, {L"S122", L"400"}, {L"S401", L"2500"}});
    const host::ObjectId other =
        duct->Piece(L"RT-X01", {-200, 900, 0}, {200, 900, 0}, 2,
                    {{L"S016", L"OVAL"}, {L"S122", L"400"}, {L"S401", L"2500"}});
    struct Case {
        const char* what;
        host::ObjectId part;
        int referenceRow;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"round, top: up by half the diameter", round, 0, L"3150"},
        {"round, centre: the level itself", round, 1, L"3000"},
        {"round, bottom: down by half the diameter", round, 2, L"2850"},
        {"rectangular (S041), top", rectangular, 0, L"2700"},
        {"rectangular, centre", rectangular, 1, L"2700"},
        {"rectangular, bottom", rectangular, 2, L"2700"},
        {"another shape shows nothing", other, 0, L"before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(ids::kFLList, {L"2500", L"2800", L"3000"});
        Choose(ids::kFLList, 1);
        Show(0, c.referenceRow, L"before", L"300");
        DuctCore_SetPaletteHeightFromPart(&Palette(), c.part);
        EXPECT_EQ(Palette().m_strFL, c.expected);
        if (std::wstring(c.expected) != L"before") {
            EXPECT_EQ(SelectedText(ids::kFLList), c.expected);
        } else {
            EXPECT_EQ(SelectedText(ids::kFLList), L"2800");
        }
    }
    // A level the list lacks is added in number order.
    EXPECT_EQ(Items(ids::kFLList), (std::vector<std::wstring>{L"2500", L"2800", L"3000"}));
    Show(0, 0, L"", L"300");
    DuctCore_SetPaletteHeightFromPart(&Palette(), rectangular);
    EXPECT_EQ(Items(ids::kFLList), (std::vector<std::wstring>{L"2500", L"2700", L"2800", L"3000"}));
}

TEST_F(PaletteFeedbackTest, APickedLevelIsWrittenWithTheDecimalsSetting)
{
    struct Case {
        const char* what;
        int decimals;
        const wchar_t* level;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"whole numbers round halves away from zero", 0, L"2499.5", L"2700"},
        {"whole numbers, just below the half", 0, L"2499.4", L"2699"},
        {"one decimal, rounded", 1, L"2500.25", L"2700.3"},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::DuctOptions().realDecimals = c.decimals;
        const host::ObjectId part =
            duct->Piece(L"RT-K1" + std::to_wstring(row++), {0, 0, 0}, {100, 0, 0}, 2,
                        {{L"S016", L"KAKU"}, {L"S122", L"400"}, {L"S401", c.level}});
        DuctCore_SetPaletteHeightFromPart(&Palette(), part);
        EXPECT_EQ(Palette().m_strFL, c.expected);
    }
    DuctCore_SetPaletteHeightFromPart(nullptr, host::ObjectId());  // without a palette nothing
}

}  // namespace
}  // namespace tarvo::testing
