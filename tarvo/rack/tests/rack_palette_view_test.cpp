// The rack palette record: the values the engine reads from it, the category and division texts
// and the level list.
#include "tarvo/rack/rack_palette_view.h"

#include "tarvo/app/process_state.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/rack/rack_fitting_state.h"

#include "host/ui/combo_box.h"

namespace tarvo::rack {
namespace {

using RackPaletteViewTest = tarvo::testing::TarvoTest;

// While the slope flag is off, the palette's own bend choice is returned. Once it is on, direction
// and step decide and the choice of 1 is ignored: direction 1 gives 2 until step 2 turns it to 3,
// and direction 2 gives 3 at step 1 and 2 at step 2.
TEST_F(RackPaletteViewTest, BendStyleFollowsTheSlopeWhileSlopeDrawingIsArmed)
{
    struct Case {
        const char* name;
        bool slope;
        int direction;
        int step;
        int bendStyle;
    } cases[] = {
        {"not armed: the bend-style list", false, 1, 0, 1},
        {"up-slope rising half", true, 1, 0, 2},
        {"up-slope, first step", true, 1, 1, 2},
        {"up-slope falling half", true, 1, 2, 3},
        {"down-slope falling half", true, 2, 1, 3},
        {"down-slope rising half", true, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCRackView palette;
        palette.girderStyleChoice = 1;
        palette.bendStyleChoice = 1;
        palette.widthText = L"300";
        // The fraction shows that the text is cut to a whole number: 100.7 gives 100, not 101.
        palette.heightText = L"100.7";
        palette.slopeFlag = c.slope;
        palette.slopeDirection = c.direction;
        palette.slopeStep = c.step;
        int girder = -1, bend = -1, width = 0, height = 0;
        GetRackPaletteValues(palette, girder, bend, width, height);
        EXPECT_EQ(girder, 1);
        EXPECT_EQ(bend, c.bendStyle);
        EXPECT_EQ(width, 300);
        EXPECT_EQ(height, 100) << "whole numbers";
    }
}

TEST_F(RackPaletteViewTest, ComboTextsAreTheCategoryAndDivisionOrEmptyWithoutAPalette)
{
    CCRackView palette;
    palette.categoryText = L"電灯";
    palette.divisionText = L"一般";
    // The outputs start non-empty so that the call without a palette is seen to clear them; by
    // then they hold the texts of the first call.
    std::wstring first = L"x", second = L"y";
    GetRackComboTexts(&palette, first, second);
    EXPECT_EQ(first, L"電灯");
    EXPECT_EQ(second, L"一般");
    GetRackComboTexts(nullptr, first, second);
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.empty());
}

TEST_F(RackPaletteViewTest, LevelListSelectsTheMatchingHeightText)
{
    CCRackView palette;
    for (const wchar_t* level : {L"2000", L"2500", L"3000"})
        palette.LevelList().AddString(level);
    EXPECT_TRUE(palette.SelectLevelEntry(L"2500"));
    // The choice is a zero-based row, so 2500, the second of the three entries, gives 1.
    EXPECT_EQ(GetRackPaletteValues(palette).levelChoice, 1);
    EXPECT_FALSE(palette.SelectLevelEntry(L"250")) << "a prefix is no match";
    // A failed search also drops the earlier selection of row 1; it does not leave the old height
    // selected.
    EXPECT_EQ(palette.LevelList().Selection(), -1);
}

int BuildNothing(host::Entity*&, int, const host::Point3d&, const host::Point3d&,
                 const host::Point3d&, const host::Point3d&, std::vector<host::Point3d>&, int, bool)
{
    return -1;
}

// The palette the drag works with and the joint builder are process state: the reset forgets
// them, and so does the palette itself when it goes away.
TEST_F(RackPaletteViewTest, ProcessResetForgetsThePaletteAndTheJointBuilder)
{
    // The palette outlives the reset, so the null pointer checked afterwards comes from the reset
    // and not from the palette's destructor.
    CCRackView palette;
    RackPalette = &palette;
    RackJointPreview = &BuildNothing;
    RackReplaceSwitch = 1;
    RackCurrentWidth = 300;
    RackCurrentHeight = 100;
    CurrentRouteGroupName = L"G1";
    // Any non-null id will do, since nothing opens it.
    RackDragTarget = host::ObjectId::Make(1, 7);
    tarvo::ResetProcessState();
    EXPECT_EQ(RackPalette, nullptr);
    EXPECT_EQ(RackJointPreview, nullptr);
    EXPECT_EQ(RackReplaceSwitch, 0);
    EXPECT_EQ(RackCurrentWidth, 0);
    EXPECT_EQ(RackCurrentHeight, 0);
    EXPECT_EQ(CurrentRouteGroupName, L"");
    EXPECT_TRUE(RackDragTarget.IsNull()) << "no part under the cursor";
    {
        // The inner scope ends the palette's life while RackPalette still points at it, so its
        // destructor has to clear the pointer.
        CCRackView closing;
        RackPalette = &closing;
    }
    EXPECT_EQ(RackPalette, nullptr) << "a palette that goes away is forgotten";
    RackPalette = &palette;
    {
        // The destructor may clear the pointer only when it points at the palette being destroyed;
        // otherwise a short-lived second palette would cut off the one in use.
        CCRackView other;
    }
    EXPECT_EQ(RackPalette, &palette) << "another palette going away changes nothing";
    RackPalette = nullptr;
}

}  // namespace
}  // namespace tarvo::rack
