// A picked part's route attributes taken over into the duct palette.
#include "tarvo/duct/palette/part_take_over.h"

#include "duct_palette_drawing_fixture.h"
#include "fitting_ports.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tarvo::testing {
namespace {

// Gives each test a palette with known lists and sizes. The take-over compares the part with what
// the palette holds and writes the differences, so these start values decide which branches a test
// reaches.
class PartTakeOverTest : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        DuctPaletteDrawingTest::SetUp();
        // Lists that are refilled during a take-over get their entries from this library.
        CopySampleLibrary();
        Fill(ids::kWidthList, {L"300", L"400"});
        Fill(ids::kHeightList, {L"200", L"300"});
        Fill(ids::kDiameterList, {L"200", L"250"});
        Fill(ids::kFLList, {L"2500", L"2800"});
        Choose(ids::kUseList, 0);
        // The sizes as texts, which the palette keeps apart from the choice in its lists; a test
        // on sizes has to mind both.
        Palette().m_strSizeW = L"400";
        Palette().m_strSizeD = L"200";
    }
    // Types and materials in lists 430 and 435, the first of each chosen, on a rectangular palette
    // at FL 2500 (bottom).
    void Offer(const std::vector<std::wstring>& types, const std::vector<std::wstring>& materials)
    {
        // The lists are filled before an entry is chosen, since index 0 needs an entry to point
        // at.
        Fill(ids::kTypeList, types);
        Fill(ids::kMaterialList, materials);
        Choose(ids::kTypeList, 0);
        Choose(ids::kMaterialList, 0);
        Show(0, 2, L"2500");
    }
    host::ObjectId RoundPiece()
    {
        // The attributes and the link record both say round. S401 is 2000, well away from the FL
        // values offered, so an FL of 2000 can only come from the part.
        const host::ObjectId id =
            duct->Piece(L"RT-M01", {-200, 0, 0}, {200, 0, 0}, 2,
                        {{L"S016", L"MARU"}, {L"S120", L"250"}, {L"S401", L"2000"}});
        duct->SetLink(id, L"2|丸ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|");
        return id;
    }
};

TEST_F(PartTakeOverTest, ARoundPieceTurnsARectangularPaletteRound)
{
    // Starts rectangular with the top as reference. In Show's second argument 0 is the top and 2
    // the bottom, whereas GetHeightReference returns 2 for the centre of a round duct, so the two
    // numbers must not be mixed.
    Show(0, 0, L"2800");
    ASSERT_EQ(DuctCore_TakeOverPartAttrs(RoundPiece(), &Palette(), 1, &kNearFirst), 0);
    EXPECT_EQ(SelectedText(ids::kDivisionList), L"丸ダクト");
    EXPECT_EQ(Palette().m_strDivision, L"丸ダクト");
    EXPECT_EQ(Palette().GetHeightReference(), 2) << "centre";
    // A round duct is measured at its centre alone, so the list of references is locked.
    EXPECT_FALSE(Control(ids::kHeightReferenceList).IsEnabled());
    EXPECT_EQ(Palette().m_strHeightReference, L"中心");
    EXPECT_EQ(Palette().m_strSizeD, L"250");
    EXPECT_EQ(SelectedText(ids::kDiameterList), L"250");
    EXPECT_EQ(Palette().m_strFL, L"2000") << "round: the centre height as it is";
    const duct::DuctEngineState& engine = duct::DuctEngine();
    EXPECT_EQ(engine.currentShape, 0);
    EXPECT_DOUBLE_EQ(engine.routeHeight, 2000);
    EXPECT_DOUBLE_EQ(engine.currentDiameter, 250) << "setSizes";
}

TEST_F(PartTakeOverTest, APortWithADiameterButNoWidthTurnsTheShapeRound)
{
    // A rectangular-to-round piece: its second end is round, Z2 above the first end's centre.
    const host::ObjectId piece =
        duct->Fitting(L"RBV-1", {0, 0, 0}, kTwoPorts,
                      {L"x", L"VsNo:1", L"複線PG:LJD111", L"W1:400", L"H1:300", L"Z2:0", L"D2:250"},
                      400, 300, 2000);
    Show(0, 2, L"2500");
    // kNearSecond picks the end with D2 and no width. S401 is the bottom of the first end, so its
    // centre lies at 2000 + 300 / 2 = 2150, and Z2:0 adds nothing. With kNearFirst the rectangular
    // end would be read.
    ASSERT_EQ(DuctCore_TakeOverPartAttrs(piece, &Palette(), 0, &kNearSecond), 0);
    EXPECT_EQ(duct::DuctEngine().currentShape, 0);
    EXPECT_EQ(SelectedText(ids::kDivisionList), L"丸ダクト");
    EXPECT_EQ(Palette().m_strSizeD, L"250");
    EXPECT_EQ(Palette().m_strFL, L"2150") << "2000 + 300/2";
    EXPECT_DOUBLE_EQ(duct::DuctEngine().currentDiameter, 0) << "setSizes 0 keeps the engine's";
}

TEST_F(PartTakeOverTest, AStandSymbolTakesThePalettesFL)
{
    // The recorded level of 1500 differs from the palette's 2800, so the result shows which of the
    // two was used.
    const host::ObjectId stand = duct->Fitting(L"RBS-01", {0, 0, 0}, kTwoPorts, {}, 400, 300, 1500);
    Show(0, 2, L"2800");
    ASSERT_EQ(DuctCore_TakeOverPartAttrs(stand, &Palette(), 0, &kNearFirst), 0);
    EXPECT_DOUBLE_EQ(duct::DuctEngine().routeHeight, 2800) << "not S401 1500";
    EXPECT_EQ(Palette().m_strFL, L"2800");
}

TEST_F(PartTakeOverTest, InALinkedSectionThePortsWidthAndHeightArriveExchanged)
{
    const host::ObjectId elbow = duct->Fitting(
        L"RBL-E01", {0, 0, 0}, kTwoPorts,
        {L"角エルボ", L"VsNo:1", L"W1:500", L"H1:300", L"W2:500", L"H2:300"}, 500, 300, 2000);
    // Has to come before the take-over, which exchanges the sizes for a linked section: W1 500 and
    // H1 300 arrive as width 300 and height 500. Palette and engine both get the exchanged pair.
    MakeLinkedSection();
    Show(0, 2, L"2000");
    ASSERT_EQ(DuctCore_TakeOverPartAttrs(elbow, &Palette(), 1, &kNearFirst), 0);
    EXPECT_EQ(Palette().m_strSizeW, L"300");
    EXPECT_EQ(Palette().m_strSizeH, L"500");
    EXPECT_DOUBLE_EQ(duct::DuctEngine().currentWidth, 300);
    EXPECT_DOUBLE_EQ(duct::DuctEngine().currentHeight, 500);
}

TEST_F(PartTakeOverTest, MatchingSizesRewriteOnlyTheFL)
{
    const host::ObjectId piece =
        duct->DuctPiece(L"RT-D01", {-200, 0, 0}, {200, 0, 0}, 400, 300, 2500);
    // Same height as the part's top, 2500 + 300 = 2800, but written differently; the text 2800
    // afterwards proves that the FL is rewritten even when the value agrees.
    Show(0, 0, L"2800.0");  // top of a 300 duct at 2500
    // Index 1 is 400 in the widths and 300 in the heights, the sizes of the piece, so there is no
    // difference left to write.
    Choose(ids::kWidthList, 1);
    Choose(ids::kHeightList, 1);
    // A copy to compare with, because a refill would replace the entries while the same text might
    // stay selected.
    const auto widths = Items(ids::kWidthList);
    ASSERT_EQ(DuctCore_TakeOverPartAttrs(piece, &Palette(), 1, nullptr), 0);
    EXPECT_EQ(Palette().m_strFL, L"2800") << "rewritten at the reference";
    EXPECT_EQ(Items(ids::kWidthList), widths);
    EXPECT_EQ(Chosen(ids::kWidthList), 1);
    // Even with setSizes 1 the engine's width stays 0, because a size that already matches is not
    // written.
    EXPECT_DOUBLE_EQ(duct::DuctEngine().currentWidth, 0) << "no size written";

    // A wider piece writes its width and leaves the height's list alone.
    const host::ObjectId wide =
        duct->DuctPiece(L"RT-D02", {-200, 0, 0}, {200, 0, 0}, 600, 300, 2500);
    // Only the width differs now. 600 is not among 300 and 400, so the list has to gain it before
    // it can be selected, while the engine's height stays 0 because 300 still matches.
    ASSERT_EQ(DuctCore_TakeOverPartAttrs(wide, &Palette(), 1, nullptr), 0);
    EXPECT_EQ(Palette().m_strSizeW, L"600");
    EXPECT_EQ(SelectedText(ids::kWidthList), L"600");
    EXPECT_EQ(Chosen(ids::kHeightList), 1);
    EXPECT_DOUBLE_EQ(duct::DuctEngine().currentWidth, 600);
    EXPECT_DOUBLE_EQ(duct::DuctEngine().currentHeight, 0);
}

TEST_F(PartTakeOverTest, TheHatchListIsEnabledForMaterialThreeOnly)
{
    const host::ObjectId piece =
        duct->DuctPiece(L"RT-D01", {-200, 0, 0}, {200, 0, 0}, 400, 300, 2500);
    // The material number comes from the item 材質 of the duct parameters, not from the attribute
    // SZAI.
    duct->SetDuctPara(piece, {L"RT", L"材質:3"});
    Show(0, 2, L"2500");
    (void)DuctCore_TakeOverPartAttrs(piece, &Palette(), 0, nullptr);
    EXPECT_TRUE(Control(ids::kHatchPatternList).IsEnabled());
    // The same piece again with another material: the list must be switched off, not just left as
    // the call before set it.
    duct->SetDuctPara(piece, {L"RT", L"材質:1"});
    (void)DuctCore_TakeOverPartAttrs(piece, &Palette(), 0, nullptr);
    EXPECT_FALSE(Control(ids::kHatchPatternList).IsEnabled());
}

TEST_F(PartTakeOverTest, AnotherUseRefillsTheListsFromTheLibraryAndChoosesTypeAndMaterial)
{
    // 給気 (use SA) is not among the palette's kinds until the lists are refilled.
    const host::ObjectId piece = duct->Piece(L"RT-X01", {-200, 0, 0}, {200, 0, 0}, 2,
                                             {{L"S016", L"KAKU"},
                                              {L"S121", L"400"},
                                              {L"S122", L"300"},
                                              {L"S401", L"2500"},
                                              {L"S303", L"SA"},
                                              {L"STYP", L"高圧"},
                                              {L"SZAI", L"GI"}});
    // Offers neither 高圧 nor GI, so both have to come from the refill that the new use sets off.
    Offer({L"低圧"}, {L"亜鉛鉄板"});
    ASSERT_EQ(DuctCore_TakeOverPartAttrs(piece, &Palette(), 0, nullptr), 0);
    const std::vector<std::wstring> uses = Items(ids::kUseList);
    EXPECT_NE(std::find(uses.begin(), uses.end(), L"給気"), uses.end());
    EXPECT_EQ(std::find(uses.begin(), uses.end(), L"給気-2"), uses.end());
    // The part records the code SA, the list shows the name 給気. The palette keeps both, the name
    // in m_strUse and the code in m_strUseCode.
    EXPECT_EQ(SelectedText(ids::kUseList), L"給気") << "the kind whose S303 is SA";
    EXPECT_EQ(Palette().m_strUse, L"給気");
    EXPECT_EQ(Palette().m_strUseCode, L"SA");
    const std::vector<std::wstring> types = Items(ids::kTypeList);
    EXPECT_NE(std::find(types.begin(), types.end(), L"高圧"), types.end());
    EXPECT_EQ(Palette().m_strType, L"高圧");
    EXPECT_EQ(SelectedText(ids::kTypeList), L"高圧");
    EXPECT_EQ(Palette().m_strMaterial, L"GI");
    EXPECT_EQ(SelectedText(ids::kMaterialList), L"GI");

    // The same use again: only the material differs, so only the material is chosen.
    Fill(ids::kMaterialList, {L"亜鉛鉄板", L"GI"});
    // Puts the material back to one that differs from the part's GI, while use and type still
    // match.
    Choose(ids::kMaterialList, 0);
    // A marker: had the type been chosen again, this text would have become 高圧.
    Palette().m_strType = L"kept";
    ASSERT_EQ(DuctCore_TakeOverPartAttrs(piece, &Palette(), 0, nullptr), 0);
    EXPECT_EQ(Palette().m_strType, L"kept");
    EXPECT_EQ(SelectedText(ids::kMaterialList), L"GI");
}

TEST_F(PartTakeOverTest, AShapeChangeRefillsTheListsAndShowsTheShapesPicture)
{
    AddRunTimeList(ids::kConnectShapeList, {L"Shape1", L"Shape2", L"Shape4"});
    // Chooses the second shape, so that index 0 further down is a change made by the take-over.
    Choose(ids::kConnectShapeList, 1);
    // Without this check the disabled state expected later could have been there from the start.
    ASSERT_TRUE(Control(ids::kConnectShapeList).IsEnabled());
    Offer({L"低圧"}, {L"亜鉛鉄板"});
    const host::ObjectId round = duct->Piece(
        L"RT-M02", {-200, 0, 0}, {200, 0, 0}, 2,
        {{L"S016", L"MARU"}, {L"S120", L"250"}, {L"S401", L"2000"}, {L"S303", L"SA"},
         {L"STYP", L"高圧"}, {L"SZAI", L"GI"}});
    ASSERT_EQ(DuctCore_TakeOverPartAttrs(round, &Palette(), 0, nullptr), 0);
    EXPECT_EQ(SelectedText(ids::kDivisionList), L"丸ダクト");
    const std::vector<std::wstring> uses = Items(ids::kUseList);
    // フレキ is a kind of the round duct and not of the rectangular one, so it tells whose list was
    // loaded, here and after the change back.
    EXPECT_NE(std::find(uses.begin(), uses.end(), L"フレキ"), uses.end())
        << "the round duct's own kinds";
    EXPECT_EQ(SelectedText(ids::kUseList), L"給気");
    EXPECT_EQ(Palette().m_strType, L"高圧");
    EXPECT_EQ(Palette().m_strMaterial, L"GI");
    // The round picture: the first connect shape, not to be changed.
    EXPECT_EQ(Chosen(ids::kConnectShapeList), 0);
    EXPECT_EQ(Palette().m_strConnectShape, L"Shape1");
    EXPECT_FALSE(Control(ids::kConnectShapeList).IsEnabled());

    // Back to a rectangular piece: its lists, and the connect shapes free again.
    const host::ObjectId rectangular =
        duct->DuctPiece(L"RT-D03", {-200, 0, 0}, {200, 0, 0}, 400, 300, 2500);
    // The second take-over starts from the state the first one left, with the round lists and the
    // connect shapes locked, and has to undo both.
    ASSERT_EQ(DuctCore_TakeOverPartAttrs(rectangular, &Palette(), 0, nullptr), 0);
    EXPECT_EQ(SelectedText(ids::kDivisionList), L"角ダクト");
    const std::vector<std::wstring> rectangularUses = Items(ids::kUseList);
    EXPECT_EQ(std::find(rectangularUses.begin(), rectangularUses.end(), L"フレキ"),
              rectangularUses.end());
    EXPECT_TRUE(Control(ids::kConnectShapeList).IsEnabled());
}

TEST_F(PartTakeOverTest, TheCustomerVariantTakesThePartsSystemAmongTheProjectsSystems)
{
    // The variant and the project last for this test only, however it ends.
    struct VariantOn {
        // A failed ASSERT leaves the test function at once; the destructor still runs then and
        // resets the flags and the project name, which are shared by the whole process.
        VariantOn()
        {
            Settings().rvmCustomer = true;
            duct::DuctOptions().rvmVariant = true;
            // Also the folder name under Custom where the project file is written below; the two
            // have to agree for the file to be found.
            CurrentProjectName() = L"P";
        }
        ~VariantOn()
        {
            CurrentProjectName().clear();
            duct::DuctOptions().rvmVariant = false;
            Settings().rvmCustomer = false;
        }
    } variant;
    // Both sections agree in kind, use, type and material and differ in the system name, so both
    // systems are offered for the same duct.
    WriteBytes(SystemDir() / "Custom" / "P" / "RVM.prj",
               "[PROJECT]\nNAME=P\n"
               "[DUCT-001]\nKIND=角ダクト\nUSED=給気\nMAT1=低圧\nMAT2=GI\nSYSTEMNAME=SA-1\n"
               "LAYERNAME=L1\nCOLORNUMBER=3\nHEIGHT=3300\n"
               "[DUCT-002]\nKIND=角ダクト\nUSED=給気\nMAT1=低圧\nMAT2=GI\nSYSTEMNAME=SA-2\n"
               "LAYERNAME=L2\nCOLORNUMBER=4\nHEIGHT=3500\n");
    // S008 names the second system, so merely taking the first entry would fail. S100 and S117 are
    // the two texts that go to rvmText1 and rvmText2.
    const host::ObjectId piece = duct->Piece(L"RT-R01", {-200, 0, 0}, {200, 0, 0}, 2,
                                             {{L"S016", L"KAKU"},
                                              {L"S121", L"400"},
                                              {L"S122", L"300"},
                                              {L"S401", L"2500"},
                                              {L"S303", L"SA"},
                                              {L"STYP", L"低圧"},
                                              {L"SZAI", L"GI"},
                                              {L"S100", L"A-1"},
                                              {L"S117", L"B-1"},
                                              {L"S008", L"SA-2"}});
    Offer({L"低圧"}, {L"GI"});
    ASSERT_EQ(DuctCore_TakeOverPartAttrs(piece, &Palette(), 0, nullptr), 0);
    EXPECT_EQ(Items(ids::kSystemList), (std::vector<std::wstring>{L"SA-1", L"SA-2"}));
    EXPECT_EQ(Palette().m_strSystem, L"SA-2");
    EXPECT_EQ(SelectedText(ids::kSystemList), L"SA-2");
    EXPECT_EQ(duct::DuctEngine().rvmText1, L"A-1");
    EXPECT_EQ(duct::DuctEngine().rvmText2, L"B-1");
}

TEST_F(PartTakeOverTest, APartOfAnOlderLibraryTakesTheOldMaterialsTypeAndMaterial)
{
    const host::ObjectId piece =
        duct->DuctPiece(L"RT-D01", {-200, 0, 0}, {200, 0, 0}, 400, 300, 2500);
    // The record is read, extended and written back as a whole, so the sizes and the level set by
    // DuctPiece stay next to the added SBNM.
    host::StringList record;
    ASSERT_EQ(hostutil::ReadXDataStrings(piece, kxcomn::kAttributeApp, record),
              hostutil::XDataRead::Found);
    // The SBNM line makes this a part of the older library: its type and material are then derived
    // from 角ダクト, 一般 and the number in 材質 instead of being read from STYP and SZAI.
    record.push_back(L"SBNM|一般|1|1|99|1|");
    ASSERT_EQ(hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, record),
              hostutil::XDataWrite::Written);
    duct->SetDuctPara(piece, {L"RT", L"材質:0"});
    // The expected entries stand second in both lists, so the first ones, 高圧 and SUS, have to be
    // replaced for the test to pass.
    Offer({L"高圧", L"低圧"}, {L"SUS", L"亜鉛鉄板"});
    ASSERT_EQ(DuctCore_TakeOverPartAttrs(piece, &Palette(), 0, nullptr), 0);
    EXPECT_EQ(Palette().m_strType, L"低圧") << "角ダクト一般, 材質0";
    EXPECT_EQ(Palette().m_strMaterial, L"亜鉛鉄板");
}

TEST_F(PartTakeOverTest, LoadingFromAPieceMakesItsSizesCurrentOnlyWhenTheModeAsks)
{
    struct Case {
        const char* what;
        int mode;
        double currentWidth;  // the engine's afterwards
    };
    // The palette receives the width of 600 in both modes; the engine's current width follows with
    // mode 1 and stays 0 with mode 0.
    for (const Case& c : {Case{"mode 0", 0, 0}, Case{"mode 1", 1, 600}}) {
        SCOPED_TRACE(c.what);
        // Engine and palette keep their values between the rounds. Without the reset to 400 the
        // second round would find 600 already there, and a matching size is not written.
        duct::DuctEngine().currentWidth = 0;
        Palette().m_strSizeW = L"400";
        Show(0, 2, L"2800");
        const host::ObjectId piece =
            duct->DuctPiece(L"RT-D01", {-200, 0, 0}, {200, 0, 0}, 600, 300, 2500);
        ASSERT_EQ(DuctCore_LoadPaletteFromPiece(piece, &Palette(), c.mode, nullptr), 0);
        EXPECT_EQ(Palette().m_strSizeW, L"600");
        EXPECT_EQ(SelectedText(ids::kWidthList), L"600");
        EXPECT_EQ(Palette().m_strFL, L"2500") << "the bottom of the piece";
        EXPECT_DOUBLE_EQ(duct::DuctEngine().routeHeight, 2500);
        EXPECT_DOUBLE_EQ(duct::DuctEngine().currentWidth, c.currentWidth);
    }
    // With neither a piece nor a palette the load reports -1.
    EXPECT_EQ(DuctCore_LoadPaletteFromPiece(host::ObjectId(), nullptr, 0, nullptr), -1);
}

// A plain test without the drawing fixture: with a null palette both entry points return -1, and
// neither needs a drawing or a readable part for that.
TEST(PartTakeOverWithoutPalette, Refuses)
{
    EXPECT_EQ(DuctCore_TakeOverPartAttrs(host::ObjectId{}, nullptr, 1, nullptr), -1);
    EXPECT_EQ(DuctCore_ApplyPartAttrsToPalette(1, 1, 1, nullptr, host::ObjectId{}, L"", L"", L"",
                                               L"", L"", nullptr),
              -1);
}

}  // namespace
}  // namespace tarvo::testing
