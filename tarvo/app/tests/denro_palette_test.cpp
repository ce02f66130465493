// The conduit palette made as the plug-in makes it, over a copy of the sample conduit folder and
// material tables: its lists as the files say, the tables of the chosen material, typed heights,
// the system mode and the palette set kept hidden without the route-dialog option.
#include "main_bar_fixture.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/conduit/denro_palette_host.h"
#include "tarvo/rack/conduit/denro_view.h"
#include "tarvo/rack/conduit/denro_view_ids.h"
#include "tarvo/common/routines/route_height_pick.h"

#include "hostutil/palette_dialog.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/ui/j_combo_box.h"

#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ctl = duct::controls;
namespace ids = rack::conduit::view_ids;

// Every test starts from copied conduit folders and the route-dialog option switched on. What a
// test registers or opens outlives the fixture object, so TearDown takes it back by hand.
class DenroPaletteTest : public MainBarTest {
protected:
    void SetUp() override
    {
        MainBarTest::SetUp();
        const fs::path source = fs::path(KX_SOURCE_ROOT) / "data";
        const fs::path conduit = Installation() / "Parts" / "経路" / "電路";
        // fs::copy creates only the last folder of its target, so the parent folders have to exist
        // before it runs.
        fs::create_directories(conduit);
        fs::copy(source / "Parts" / "経路" / "電路", conduit, fs::copy_options::recursive);
        fs::create_directories(SystemDir() / "材質");
        // Material tables may already be in the target folder. Without overwrite_existing the copy
        // would throw on the first name that is there already.
        fs::copy(source / "System" / "材質", SystemDir() / "材質",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // A test that needs other options calls this again before Open, as the hidden-palette test
        // does with an empty text.
        UseDenroSettings("SPA_ROUTE_DIALOG=ON");
    }
    // Replaces the settings and points the common library at the new settings file. Both steps are
    // needed, because the palette's conduit lists are read through the library's file and not
    // through the plug-in's settings alone.
    void UseDenroSettings(const std::string& options)
    {
        UseSettingsText("", options);
        // The conduit folders are listed through the settings file the common library holds.
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
    void TearDown() override
    {
        // The palette, the registered pick and the library's file name are shared by the whole
        // process. They are reset before the base fixture goes, or the next test would start with
        // them.
        rack::conduit::ResetDenroPalette();
        routeedit::RegisterRouteHeightPick(nullptr);
        KxComn_SetIniFile(L"");
        MainBarTest::TearDown();
    }

    CDenroView& Open()
    {
        // Showing the palette leaves messages in the queue. They are pumped until none is left, so
        // that the tests read the lists in their settled state.
        ShowDenroView();
        host::PumpUntilIdle();
        CDenroView* palette = rack::conduit::DenroPaletteWindow();
        EXPECT_NE(palette, nullptr);
        return *palette;
    }
    static std::vector<std::wstring> Items(host::WindowHandle list)
    {
        std::vector<std::wstring> items;
        for (int i = 0; i < ctl::Count(list); ++i)
            items.push_back(ctl::ItemText(list, i));
        return items;
    }
    // Sends the command message a control would send its parent: the control id and the
    // notification code packed into one parameter, the control's handle in the other. Tests use it
    // after changing a control directly, to let the palette react.
    static void Notify(CDenroView& palette, int controlId, int notification)
    {
        (void)host::Send(palette.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(controlId),
                                          static_cast<unsigned>(notification)),
                         palette.Item(controlId).AsLParam());
    }
    static void Type(CDenroView& palette, const std::wstring& text)
    {
        // The selection is cleared first so that the text counts as typed and not as a chosen
        // item. The palette takes the text over when it is told that the combo lost the focus.
        ctl::Select(palette.Item(ids::kHeightList), -1);
        palette.Item(ids::kHeightList).SetText(text);
        Notify(palette, ids::kHeightList, host::notify::kComboKillFocus);
    }
};

TEST_F(DenroPaletteTest, TheListsAndTablesFollowTheConduitFiles)
{
    CDenroView& palette = Open();
    ASSERT_NE(palette.DivisionList(), nullptr);
    EXPECT_EQ(Items(palette.DivisionList()->Handle()), (std::vector<std::wstring>{L"電灯", L"動力"}));
    EXPECT_EQ(palette.SelectedDivision(), L"電灯");
    EXPECT_EQ(palette.SelectedUsage(), L"PF管");
    EXPECT_EQ(Items(palette.Item(ids::kMaterialList)), (std::vector<std::wstring>{L"PF", L"CD"}));
    EXPECT_EQ(Items(palette.Item(ids::kSizeList)),
              (std::vector<std::wstring>{L"16", L"22", L"28"}));
    EXPECT_EQ(palette.Item(ids::kHeightList).Text(), L"2400") << "S401 of the usage table";
    EXPECT_EQ(palette.s501Value, L"E01");
    EXPECT_EQ(palette.jointFolder, L"ジョイント");
    EXPECT_EQ(palette.jointValue2, L"1");
    // Division and usage form the path: 電灯 and PF管 lead to 電灯\PF管\PF管.csv, the usage's name
    // serving as both folder and table name.
    EXPECT_NE(palette.usageTablePath.find(L"電灯\\PF管\\PF管.csv"), std::wstring::npos)
        << host::ToUtf8(palette.usageTablePath);

    // The result is 0 when a drawing was found and 1 otherwise. The size 28 has a row without a
    // drawing, while 99 is not among the sizes 16, 22 and 28; both give 1.
    std::wstring drawing;
    EXPECT_EQ(palette.GetRouteMarkDrawing(drawing, L"16"), 0);
    EXPECT_NE(drawing.find(L"材質\\PF16.dwg"), std::wstring::npos) << host::ToUtf8(drawing);
    EXPECT_EQ(palette.GetRouteMarkDrawing(drawing, L"28"), 1) << "the row names no drawing";
    EXPECT_EQ(palette.GetRouteMarkDrawing(drawing, L"99"), 1);

    // The second material: its own sizes, the size kept where the list has it, and the joint
    // folder whose name holds a blank.
    ctl::Select(palette.Item(ids::kSizeList), 0);
    // Size 16 was selected just before because both materials have it. It stands first in the PF
    // list and second in the CD list, so keeping it shows that the size is matched by its text and
    // not by its index.
    ctl::Select(palette.Item(ids::kMaterialList), 1);
    Notify(palette, ids::kMaterialList, host::notify::kComboSelChange);
    EXPECT_EQ(palette.material, L"CD");
    EXPECT_EQ(Items(palette.Item(ids::kSizeList)), (std::vector<std::wstring>{L"14", L"16"}));
    EXPECT_EQ(palette.Item(ids::kSizeList).Text(), L"16");
    EXPECT_EQ(palette.jointFolder, L"電路 ジョイント");
    // Every call compares the lists with the choices saved last and then saves the present ones.
    // That is why the third call, with nothing touched in between, gives 0.
    EXPECT_EQ(palette.UpdateSavedSelections(), 4) << "the material changed";
    // The selection moves from 16 to 14 with no notification sent; the next call still reports the
    // changed size.
    ctl::Select(palette.Item(ids::kSizeList), 0);
    EXPECT_EQ(palette.UpdateSavedSelections(), 2) << "the size changed";
    EXPECT_EQ(palette.UpdateSavedSelections(), 0);
}

TEST_F(DenroPaletteTest, ATypedHeightBecomesAWholeItemOfTheList)
{
    CDenroView& palette = Open();
    const host::WindowHandle heights = palette.Item(ids::kHeightList);
    const int before = ctl::Count(heights);
    // The fraction is cut off and not rounded: 1250.7 becomes 1250, where rounding would give
    // 1251.
    Type(palette, L"1250.7");
    EXPECT_EQ(heights.Text(), L"1250");
    const int at = ctl::FindExact(heights, L"1250");
    ASSERT_GE(at, 0) << "added";
    EXPECT_EQ(ctl::Count(heights), before + 1);
    // Compared as numbers, because text order differs from it: "300" would sort after "2400".
    std::vector<int> values;
    for (const std::wstring& item : Items(heights))
        values.push_back(std::stoi(item));
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << "kept in the list's order";
    // Text that is no number counts as 0. The list holds 0 already, so its length stays at one
    // more than before.
    Type(palette, L"abc");
    EXPECT_EQ(heights.Text(), L"0");
    EXPECT_EQ(ctl::Count(heights), before + 1) << "0 was there already";
}

// The height the scripted pick answers; nullopt: the pick is cancelled.
std::optional<double>& PickedHeight()
{
    // The pick is registered as a plain function pointer and cannot capture anything, so the test
    // hands it the height through this static.
    static std::optional<double> height;
    return height;
}

// Stands in for the pick in the drawing. On a cancelled pick it returns false and leaves the
// height untouched.
bool ScriptedHeightPick(double& height, host::ObjectId*)
{
    if (!PickedHeight())
        return false;
    height = *PickedHeight();
    return true;
}

TEST_F(DenroPaletteTest, APickedHeightBecomesTheWholeHeightOfTheList)
{
    CDenroView& palette = Open();
    routeedit::RegisterRouteHeightPick(&ScriptedHeightPick);
    const host::WindowHandle heights = palette.Item(ids::kHeightList);
    PickedHeight() = std::nullopt;
    EXPECT_FALSE(rack::conduit::PickDenroHeight(palette));
    EXPECT_EQ(heights.Text(), L"2400") << "a cancelled pick changes nothing";
    // Cut like a typed height: 1875.6 gives 1875.
    PickedHeight() = 1875.6;
    EXPECT_TRUE(rack::conduit::PickDenroHeight(palette));
    EXPECT_EQ(heights.Text(), L"1875");
    EXPECT_GE(ctl::FindExact(heights, L"1875"), 0) << "added to the list";
    // The command reaches the palette as well.
    PickedHeight() = -425.2;
    rack::conduit::DenroHeightCommand();
    // The cut goes towards zero: -425.2 gives -425, where rounding down would give -426.
    EXPECT_EQ(heights.Text(), L"-425");
}

TEST_F(DenroPaletteTest, TheSystemModeKeepsTheHeightAtZero)
{
    // Set before the palette is opened, so that the palette is made in the system mode.
    Settings().keitouMode = true;
    CDenroView& palette = Open();
    host::PumpUntilIdle();
    EXPECT_FALSE(palette.Item(ids::kHeightList).IsEnabled());
    EXPECT_FALSE(palette.Item(ids::kHeightPick).IsEnabled());
    EXPECT_EQ(palette.Item(ids::kHeightList).Text(), L"0");
    Settings().keitouMode = false;
    const PaletteCalls* calls = FindPaletteCalls(PaletteKind::Conduit);
    ASSERT_NE(calls, nullptr);
    ASSERT_TRUE(calls->refreshSystemMode);
    // Clearing the flag is followed by the refresh from the palette registry, the way other code
    // reaches this palette without knowing its class. After it both height controls are enabled
    // again.
    calls->refreshSystemMode();
    EXPECT_TRUE(palette.Item(ids::kHeightList).IsEnabled());
    EXPECT_TRUE(palette.Item(ids::kHeightPick).IsEnabled());
}

TEST_F(DenroPaletteTest, WithoutTheRouteDialogOptionThePaletteSetStaysHidden)
{
    // Takes the place of the options from SetUp, so it has to come before the palette is made.
    UseDenroSettings("");
    (void)Open();
    auto* set = dynamic_cast<CPaletteDialog*>(FindPalette(PaletteKind::Conduit));
    ASSERT_NE(set, nullptr);
    EXPECT_FALSE(set->IsShown());
    ShowDenroView();
    host::PumpUntilIdle();
    EXPECT_FALSE(set->IsShown()) << "showing it again keeps it hidden";
    // The set exists by now, and 0 reports that this call made no new one.
    EXPECT_EQ(ShowDenroViewOnce(), 0) << "made once";
}

}  // namespace
}  // namespace tarvo::testing
