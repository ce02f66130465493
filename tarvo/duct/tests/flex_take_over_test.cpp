// The flexible-duct palette set from outside the user's hand: the change table of the current
// part-table folder and the take-over of a picked part.
#include "tarvo/flexduct/flex_take_over.h"

#include "hostutil/xdata_core.h"
#include "kduct_fixture.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

std::vector<std::wstring>& TakeOverLoaderCalls()
{
    // A function-local static outlives a single test, so SetUp has to clear it; the loaders
    // capture nothing and reach it through this function.
    static std::vector<std::wstring> calls;
    return calls;
}

class FlexTakeOver : public KDuctTest {
protected:
    void SetUp() override
    {
        KDuctTest::SetUp();
        // The engine state is shared by the whole process; without this a level or shown diameter
        // left by an earlier test could satisfy an expectation here.
        duct::flex::KDuctEngine() = {};
        // Starting from 0 means that the 1 expected for a rectangular part has to come from the
        // take-over.
        duct::flex::KDuctDragSetupState().drag.shapeKind = 0;
        TakeOverLoaderCalls().clear();
        KDuctPaletteListLoaders loaders;
        loaders.loadMaterialList = [](CKDuctView&, const std::wstring& type, int flag) {
            TakeOverLoaderCalls().push_back(L"materials " + type + L" " + std::to_wstring(flag));
        };
        loaders.loadSizeLists = [](CKDuctView&, const std::wstring& path, const std::wstring& w,
                                   const std::wstring& h, const std::wstring& d) {
            // The path is cut to begin at the round-duct folder, so the expected text does not
            // depend on where the tables lie. A path without that folder name makes substr throw,
            // because find then returns npos.
            TakeOverLoaderCalls().push_back(L"sizes " + path.substr(path.find(L"丸ダクト")) + L" " + w + L" " +
                              h + L" " + d);
        };
        loaders.loadKindList = [](CKDuctView&, const std::wstring& a, const std::wstring& b) {
            TakeOverLoaderCalls().push_back(L"kinds " + a + L" " + b);
        };
        loaders.loadMaterials = [](CKDuctView&, const std::wstring& title) {
            TakeOverLoaderCalls().push_back(L"titled " + title);
        };
        KDuctCore_SetPaletteListLoaders(loaders);
        // The first material is selected and names the folder that ChangeTable writes to; the
        // second is the one a table can switch to, hence the expected selection of 1.
        palette.m_material = {{L"アルミ", L"アルミ箔"}, 0};
    }
    void TearDown() override
    {
        // Empty loaders go back in before the base tear-down, so the recording ones do not stay
        // installed for other tests.
        KDuctCore_SetPaletteListLoaders({});
        KDuctTest::TearDown();
    }
    void ChangeTable(const std::wstring& text)
    {
        WriteTable("丸ダクト/フレキ/フレキシブルダクト/アルミ/アルミ.chg", text);
    }
};

TEST_F(FlexTakeOver, TheChangeTableSwitchesTheMaterialAndRebuildsTheSizeLists)
{
    ChangeTable(L"# type|material\r\n消音フレキシブルダクト|アルミ箔\r\n");
    KDuctCore_ReadChangeTable(palette);
    EXPECT_EQ(palette.m_material.selection, 1);
    EXPECT_EQ(palette.m_type.selection, 1) << "the type list does not follow";
    // The order matters: the materials are loaded first, and the size path already holds the new
    // material, so the switch comes before the size lists. The three numbers are width, height and
    // depth.
    EXPECT_EQ(TakeOverLoaderCalls(), (std::vector<std::wstring>{
                           L"materials フレキシブルダクト 1",
                           L"sizes 丸ダクト\\フレキ\\アルミ箔\\アルミ箔.csv 400 300 150"}));
}

TEST_F(FlexTakeOver, ATableThatCannotApplyChangesNothing)
{
    struct Case {
        const char* why;
        const wchar_t* table;
        // A table that changes nothing may still reach the loaders. With a known type but the
        // unknown material 紙 the material list is loaded twice, no size list follows, and the
        // selection ends at 0.
        std::vector<std::wstring> calls;
    };
    const Case cases[] = {
        {"one field", L"消音フレキシブルダクト\r\n", {}},
        {"a type the list does not hold", L"布ダクト|アルミ箔\r\n", {}},
        {"a material the list does not hold",
         L"消音|紙\r\n",
         {L"materials フレキシブルダクト 1", L"materials フレキシブルダクト 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The rounds share one vector, so the calls of the round before have to go first.
        TakeOverLoaderCalls().clear();
        ChangeTable(c.table);
        KDuctCore_ReadChangeTable(palette);
        EXPECT_EQ(palette.m_material.selection, 0);
        EXPECT_EQ(TakeOverLoaderCalls(), c.calls);
    }
    TakeOverLoaderCalls().clear();
    // The last table is still on disk under the old material name; with a name of two dots not
    // even the material list is asked for.
    palette.m_material = {{L"..", L"アルミ箔"}, 0};
    KDuctCore_ReadChangeTable(palette);
    EXPECT_TRUE(TakeOverLoaderCalls().empty()) << "a name the path rule refuses reads no table";
    EXPECT_EQ(palette.m_material.selection, 0);
}

TEST_F(FlexTakeOver, ARectangularPartSetsOnlyTheShapeAndTheLevel)
{
    const host::ObjectId piece = builder->Piece(
        L"RT-0001", {0, 0, 0}, {1000, 0, 0}, 2,
        {{L"S016", L"kaku"}, {L"S121", L"400"}, {L"S122", L"250"}, {L"S401", L"2600"}});
    // The palette starts with values unlike the part's, 2000 against 2600 and 300 against 400, so
    // a value copied by mistake would show in the comparisons below.
    palette.m_strFL = L"2000";
    palette.m_strSizeD = L"150";
    palette.m_strSizeW = L"300";
    const CKDuctView before = palette;
    const host::Point3d pick{0, 0, 0};
    EXPECT_EQ(KDuctCore_TakeOverPart(piece, palette, 0, &pick), 0);
    EXPECT_EQ(duct::flex::KDuctDragSetupState().drag.shapeKind, 1);
    // The part's level goes to the engine as a number, while the palette's own level text keeps
    // its 2000.
    EXPECT_DOUBLE_EQ(duct::flex::KDuctEngine().currentLevel, 2600);
    EXPECT_EQ(palette.m_strFL, before.m_strFL);
    EXPECT_EQ(palette.m_strSizeD, before.m_strSizeD);
    EXPECT_EQ(palette.m_strSizeW, before.m_strSizeW);
    EXPECT_TRUE(TakeOverLoaderCalls().empty());
}

TEST_F(FlexTakeOver, ARoundPieceGivesItsOwnLevelAndDiameter)
{
    const host::ObjectId piece =
        builder->Piece(L"RT-0001", {0, 0, 0}, {1000, 0, 0}, 2,
                       {{L"S016", L"MARU"}, {L"S120", L"200"}, {L"S401", L"2300"}});
    palette.m_strFL = L"2000";
    palette.m_strSizeD = L"150";
    // Set to 0 so that the expected 1 proves that the take-over moved the height reference.
    palette.m_heightReference.selection = 0;
    // A null pick is enough here: the level and the diameter come from the piece's own S401 and
    // S120.
    EXPECT_EQ(KDuctCore_TakeOverPart(piece, palette, 1, nullptr), 0);
    EXPECT_EQ(duct::flex::KDuctDragSetupState().drag.shapeKind, 0);
    EXPECT_EQ(palette.m_strFL, L"2300");
    EXPECT_EQ(palette.m_strSizeD, L"200");
    EXPECT_EQ(duct::flex::KDuctEngine().shown.diameter, 200) << "flag set";
    EXPECT_EQ(palette.m_heightReference.selection, 1) << "the centre";
    EXPECT_EQ(palette.m_shapeListMode, 0);
}

TEST_F(FlexTakeOver, ARoundFittingGivesThePickedPortsLevelAndDiameter)
{
    const host::ObjectId tee =
        builder->PartAt(L"RBT-0001", {0, 0, 0}, {{-500, 0, 0}, {500, 0, 0}, {0, 500, 0}}, 2,
                        {{L"S016", L"MARU"}, {L"S120", L"300"}, {L"S401", L"2000"}});
    // The port diameters are kept under an application name of their own. D3 differs from both D1
    // and S120, which shows where the 200 was read.
    ASSERT_EQ(hostutil::WriteXDataStrings(tee, L"KX_DUCTPARA",
                                          {L"T", L"VsNo:5", L"D1:300", L"D3:200"}),
              hostutil::XDataWrite::Written);
    palette.m_strFL = L"1000";
    palette.m_strSizeD = L"150";
    // The pick is 10 away from the third port at (0, 500, 0) and about 700 from the other two, so
    // the third port's D3 of 200 is expected.
    const host::Point3d pick{0, 490, 0};
    EXPECT_EQ(KDuctCore_TakeOverPart(tee, palette, 0, &pick), 0);
    EXPECT_EQ(palette.m_strFL, L"2000");
    EXPECT_EQ(palette.m_strSizeD, L"200") << "the port's D, not S120";
}

}  // namespace
}  // namespace tarvo::testing
