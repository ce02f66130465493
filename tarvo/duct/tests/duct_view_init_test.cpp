// The duct palette's start state: the controls each customer variant and option set shows, the
// lists the window makes and fills, the tooltips, and the palette folded to its first rows.
#include "duct_palette_window_fixture.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/ui/tool_tip.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ids = duct::duct_view;

using DuctViewInitTest = DuctPaletteWindowTest;

// Reads a tip by making the tooltip show it for the control and taking the tooltip window's text.
// A palette without a tooltip and a control that does not exist both give an empty string, the
// same answer as a control with no tip.
std::wstring TipText(CDuctView& palette, int id)
{
    const host::WindowHandle control = palette.Item(id);
    if (!palette.m_toolTip || control.IsNull())
        return {};
    // The control's own handle value serves as the tool's identity, so the tip found is the one
    // registered for exactly this control.
    palette.m_toolTip->TrackActivate(true, control, control.Value());
    const std::wstring text = palette.m_toolTip->Handle().Text();
    // Tracking is switched off again so that the tip does not stay active into the next lookup.
    palette.m_toolTip->TrackActivate(false, control, control.Value());
    return text;
}

// Opens the palette once for each settings set and compares its state before any input. A control
// named in none of a row's lists is simply not checked for that variant, so a new control has to
// be added to the rows where it matters.
TEST_F(DuctViewInitTest, EachVariantStartsWithItsOwnControls)
{
    struct Case {
        const char* settings;
        std::vector<int> shown;
        std::vector<int> hidden;
        // Check state is tested apart from visibility: in the plain palette 458 is hidden and
        // still has to be checked, and so does the elbow kind check under palette_rvm.
        std::vector<int> checked;
        std::vector<int> unchecked;
        // Empty means that the equal-width checks are skipped for this variant, including the one
        // on the chosen entry.
        std::vector<std::wstring> equalWidths;  // list 407, when shown
        std::wstring equalWidth;
        std::size_t directions;   // entries of the view-direction list 265
        bool heightButtonsMoved;  // 438 and 406 moved down out of the option row
        // The value expected in the shared palette globals once the window is open; only
        // palette_rvm turns it to 0.
        int ductHatch;
    };
    const std::vector<int> kFloorRow = {444, ids::kFloorList, 445, ids::kELList};
    const Case cases[] = {
        {"palette_plain",
         {ids::kHatchPatternList, 390, ids::kHeightReferenceList, ids::kSingleDoubleCheck},
         {437,
          ids::kSystemList,
          444,
          ids::kFloorList,
          445,
          ids::kELList,
          458,
          459,
          ids::kEqualConnectCheck,
          ids::kEqualWidthList,
          449,
          ids::kHopperElbowCheck,
          ids::kElbowKindCheck,
          448,
          441,
          236,
          277,
          270,
          447,
          426,
          452,
          453},
         {ids::kSingleDoubleCheck, 458},
         {459, 449, 448},
         {},
         L"",
         4,
         false,
         1},
        {"palette_rvm",
         {437, ids::kSystemList, ids::kFloorList, ids::kELList, 458, 459, 449,
          ids::kHopperElbowCheck, 277, 441},
         {390, 391, ids::kHatchPatternList, ids::kHeightReferenceList, 448, ids::kElbowKindCheck,
          452, 453, 426, 236},
         {ids::kHopperElbowCheck, ids::kElbowKindCheck, ids::kSingleDoubleCheck},
         {449, 452},
         {},
         L"",
         5,
         true,
         0},
        {"palette_el_route",
         {444, ids::kFloorList, 445, ids::kELList, ids::kHatchPatternList},
         {437, ids::kSystemList, 458, 459, ids::kEqualConnectCheck, ids::kEqualWidthList},
         {ids::kSingleDoubleCheck},
         {},
         {},
         L"",
         4,
         true,
         1},
        {"palette_equal_connect",
         {ids::kEqualConnectCheck, ids::kEqualWidthList},
         {499, 437, ids::kFloorList},
         {ids::kEqualConnectCheck},
         {},
         {L"均等", L"1:2:1"},
         L"均等",
         4,
         false,
         1},
        {"palette_ormund",
         {ids::kEqualConnectCheck, ids::kEqualWidthList},
         {499, 437},
         {},
         {ids::kEqualConnectCheck},
         {L"均等", L"1:2:1"},
         L"1:2:1",
         4,
         false,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // The settings have to be in place before the window opens, because the controls are
        // shown, hidden and filled while it is being made.
        UseDuctSettings(c.settings);
        CDuctView& palette = OpenPalette();
        for (const int id : c.shown) {
            EXPECT_TRUE(Visible(id)) << id;
        }
        for (const int id : c.hidden) {
            EXPECT_FALSE(Visible(id)) << id;
            // The division change at the end enables the height reference of a rectangular duct.
            if (id != ids::kHeightReferenceList) {
                EXPECT_FALSE(Enabled(id)) << id << ": a hidden control is disabled too";
            }
        }
        for (const int id : c.checked) {
            EXPECT_TRUE(Checked(id)) << id;
        }
        for (const int id : c.unchecked) {
            EXPECT_FALSE(Checked(id)) << id;
        }
        if (!c.equalWidths.empty()) {
            EXPECT_EQ(Items(ids::kEqualWidthList), c.equalWidths);
            EXPECT_EQ(Chosen(ids::kEqualWidthList), c.equalWidth);
            EXPECT_TRUE(Enabled(ids::kEqualWidthList));
        }
        EXPECT_EQ(Items(ids::kViewDirectionList).size(), c.directions);
        // The start direction is the same for all variants, although palette_rvm has five entries
        // in this list and the others four.
        EXPECT_EQ(Chosen(ids::kViewDirectionList), L"↑");
        const host::RectPx heightButton = Control(438).PlacedRect();
        const host::RectPx flList = Control(ids::kFLList).PlacedRect();
        // The moved place is checked to the pixel, while an unmoved button only has to be
        // somewhere other than (80, 84), so the normal layout may change without touching this
        // test.
        if (c.heightButtonsMoved) {
            EXPECT_EQ(heightButton.TopLeft(), (host::PointPx{80, 84}));
            EXPECT_EQ(flList.TopLeft(), (host::PointPx{100, 87}));
        } else {
            EXPECT_NE(heightButton.TopLeft(), (host::PointPx{80, 84}));
        }
        EXPECT_EQ(duct::DuctPaletteGlobals().ductHatch, c.ductHatch);

        // Common to every variant.
        EXPECT_EQ(Items(ids::kRiserList), (std::vector<std::wstring>{L"無", L"有", L"45"}));
        // The riser list starts on 無, and the rise buttons checked further down start disabled
        // along with it.
        EXPECT_EQ(Chosen(ids::kRiserList), L"無");
        EXPECT_EQ(Items(ids::kHeightReferenceList),
                  (std::vector<std::wstring>{L"上端", L"中心", L"下端"}));
        EXPECT_EQ(Chosen(ids::kHeightReferenceList), L"下端");
        EXPECT_EQ(Control(ids::kLevelFittingButton).Text(), L"中");
        EXPECT_EQ(Control(269).Text(), L"500");
        for (const int id : ids::kRiseButtons) {
            EXPECT_FALSE(Enabled(id)) << id;
        }
        EXPECT_TRUE(Enabled(422) && Enabled(432));
        EXPECT_EQ(palette.m_strConnectShape, L"Shape1");
        EXPECT_EQ(palette.m_nHeightMode, 2);
        EXPECT_EQ(palette.m_outletParams[1], 90.0);

        // The picture is named after the settings set, so the variants rendered in this loop do
        // not overwrite one another.
        const fs::path png = Root() / (std::string(c.settings) + ".png");
        EXPECT_EQ(host::RenderWindowToPng(palette.Handle(), host::PathToText(png)),
                  host::Status::Ok);
        EXPECT_TRUE(fs::exists(png));
    }
}

// Follows the chain in which one choice decides the next: the first division gives the uses, and
// division and use together give the type and material. The members and the lists have to agree at
// each step.
TEST_F(DuctViewInitTest, TheWindowMakesItsListsFromTheLibrary)
{
    UseDuctSettings("palette_plain");
    CDuctView& palette = OpenPalette();
    // The divisions of the route folder in its order file's order; the first one chosen.
    const std::vector<std::wstring> divisions = Items(ids::kDivisionList);
    // Stops the test here when the library gave no divisions, since calling front() on an empty
    // vector is undefined.
    ASSERT_FALSE(divisions.empty());
    EXPECT_EQ(Chosen(ids::kDivisionList), divisions.front());
    EXPECT_EQ(palette.m_strDivision, divisions.front());
    // Uses of the first division, each a row with its code column.
    ASSERT_GT(duct::controls::Count(Control(ids::kUseList)), 0);
    const int use = duct::controls::Selection(Control(ids::kUseList));
    // The row number is used to look up the name and the code just below, so a list without a
    // selection has to end the test first.
    ASSERT_GE(use, 0);
    EXPECT_EQ(palette.m_strUse, palette.GetUseName(use));
    EXPECT_EQ(palette.m_strUseCode, palette.GetUseCode(use));
    EXPECT_FALSE(palette.m_strUseCode.empty());
    // The connect-shape list and the popup exist; the popup stays hidden.
    EXPECT_TRUE(Control(ids::kConnectShapeList).Exists());
    // This is the class name of the extended Windows combo box, so the check tells the list apart
    // from a plain combo box.
    EXPECT_EQ(Control(ids::kConnectShapeList).ClassName(), L"ComboBoxEx32");
    ASSERT_TRUE(Control(ids::kPopupList).Exists());
    EXPECT_FALSE(Control(ids::kPopupList).IsVisible());
    // The size lists with the palette's choices.
    const std::vector<std::wstring> diameters = Items(ids::kDiameterList);
    // Thirteen is the count without a leading zero entry; the palette_ormund settings give
    // fourteen.
    ASSERT_EQ(diameters.size(), 13u);
    EXPECT_EQ(diameters.front(), L"100");
    EXPECT_EQ(diameters.back(), L"500");
    EXPECT_EQ(Items(ids::kWidthList).size(), 100u);
    EXPECT_EQ(Items(ids::kFLList).size(), 50u);
    // A rectangular first division shows W and H, not D.
    EXPECT_TRUE(Visible(ids::kWidthList) && Visible(ids::kHeightList));
    EXPECT_FALSE(Visible(ids::kDiameterList));
    // Type and material of the first division and use.
    EXPECT_FALSE(palette.m_strType.empty());
    EXPECT_EQ(Chosen(ids::kTypeList), palette.m_strType);
    EXPECT_EQ(Chosen(ids::kMaterialList), palette.m_strMaterial);
}

// The palette loads the program's linetypes; without their file it says so once, naming it.
TEST_F(DuctViewInitTest, AMissingProgramLinetypeFileIsNamed)
{
    UseDuctSettings("palette_plain");
    // The file has to be gone before the palette opens, because opening is what loads the
    // linetypes.
    fs::remove(SystemDir() / "Kxce.lin");
    // Emptied just before the palette opens, so the count that follows covers only what opening it
    // reports.
    host::Transcript::Get().Clear();
    (void)OpenPalette();
    int said = 0;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        said += line.find(L"Kxce.lin: not found") != std::wstring::npos ? 1 : 0;
    // Exactly one line is wanted: 0 would mean that the missing file passed in silence, and 2 that
    // the load was tried and reported again.
    EXPECT_EQ(said, 1);
}

// Here the size lists begin with "0", which brings the diameters to 14 entries against 13 in the
// plain palette.
TEST_F(DuctViewInitTest, TheOrmundVariantStartsItsSizesAtZero)
{
    UseDuctSettings("palette_ormund");
    (void)OpenPalette();
    const std::vector<std::wstring> diameters = Items(ids::kDiameterList);
    ASSERT_EQ(diameters.size(), 14u);
    EXPECT_EQ(diameters.front(), L"0");
    EXPECT_EQ(Items(ids::kWidthList).front(), L"0");
}

TEST_F(DuctViewInitTest, TheOrmundTeeInterruptionStartsOnTheFourthConnectShape)
{
    // The shapes are copied once, before the first palette opens. The copy has no overwrite
    // option, so it throws if one of these files is already in the target folder.
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "ダクト形状",
             SystemDir() / "ダクト形状", fs::copy_options::recursive);
    struct Case {
        const char* settings;
        int entries;
        int chosen;
        std::wstring shape;
    };
    // The selection is a row number and not the number in the shape's name. In palette_ormund_tee
    // the list has three entries, and row 2, the last of them, is Shape4.
    const Case cases[] = {
        {"palette_plain", 2, 0, L"Shape1"},
        {"palette_tee", 3, 0, L"Shape1"},
        {"palette_ormund_tee", 3, 2, L"Shape4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        UseDuctSettings(c.settings);
        CDuctView& palette = OpenPalette();
        EXPECT_EQ(duct::controls::Count(Control(ids::kConnectShapeList)), c.entries);
        EXPECT_EQ(duct::controls::Selection(Control(ids::kConnectShapeList)), c.chosen);
        EXPECT_EQ(palette.m_strConnectShape, c.shape);
    }
}

// The same control can carry a different tip in another variant: the FL list says 取付高さ in the
// plain palette and FL取付高さ under palette_rvm and palette_el_route. Control 437 has no tip in the
// plain palette, where it is also hidden.
TEST_F(DuctViewInitTest, TooltipsNameEachControlByVariant)
{
    struct Case {
        const char* settings;
        int id;
        std::wstring tip;
    };
    const Case cases[] = {
        {"palette_plain", ids::kDivisionList, L"区分"},
        {"palette_plain", ids::kUseList, L"用途"},
        {"palette_plain", ids::kFLList, L"取付高さ"},
        {"palette_plain", ids::kWidthList, L"W"},
        {"palette_plain", 416, L"90°UP"},
        {"palette_plain", ids::kMaterialList, L"材質:"},
        {"palette_plain", 437, L""},
        {"palette_rvm", ids::kFLList, L"FL取付高さ"},
        {"palette_rvm", 437, L"ﾀﾞｸﾄｻｲｽﾞｱﾄﾞﾊﾞｲｽ"},
        {"palette_rvm", ids::kHopperElbowCheck, L"15°ﾎｯﾊﾟｰ/ｴﾙﾎﾞ切替"},
        {"palette_el_route", ids::kFLList, L"FL取付高さ"},
    };
    for (const Case& c : cases) {
        // The trace carries the control ID as well, because several rows share one settings name.
        SCOPED_TRACE(std::string(c.settings) + " " + std::to_string(c.id));
        UseDuctSettings(c.settings);
        CDuctView& palette = OpenPalette();
        EXPECT_EQ(TipText(palette, c.id), c.tip);
        EXPECT_EQ(palette.m_toolTip->BackColor(), (host::Rgb{255, 240, 245}));
    }
}

// Folded means that the client area ends where the row of control 235 begins, so the row is cut
// off by the window's height. m_nFoldHeight has to be larger than this folded height.
TEST_F(DuctViewInitTest, TheLinkedSectionRowStartsFolded)
{
    struct Case {
        const char* settings;
        int spare;  // taken off the height when no option row is in use
    };
    // The plain palette shows its hatching row; the hatch switch is off only for RVM, which
    // shows its own row.
    const Case cases[] = {{"palette_plain", 0}, {"palette_rvm", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        UseDuctSettings(c.settings);
        CDuctView& palette = OpenPalette();
        const int linkedRowTop = Control(235).PlacedRect().top;
        EXPECT_EQ(palette.Handle().ClientRect().Height(), linkedRowTop - c.spare);
        EXPECT_GT(palette.m_nFoldHeight, palette.Handle().ClientRect().Height());
        EXPECT_FALSE(Visible(236));
    }
}

// The double-line switch starts checked with the plain settings, so an unchecked box here can only
// come from DUCT_DEF_SINGLE=ON.
TEST_F(DuctViewInitTest, SingleLineByDefaultUnchecksTheDoubleLineSwitch)
{
    UseDuctSettings("palette_plain");
    // Written after UseDuctSettings, so that this content is the one in force when the palette
    // opens.
    WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini",
               "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n標準部品=C:\\kx\\Parts\n[ｵﾌﾟｼｮﾝ]\n"
               "DUCT_DEF_SINGLE=ON\n");
    // Drops file contents read earlier; otherwise the palette could start from a cached copy of
    // the ini file without the new option.
    host::ClearFileCache();
    (void)OpenPalette();
    EXPECT_FALSE(Checked(ids::kSingleDoubleCheck));
}

}  // namespace
}  // namespace tarvo::testing
