// The cable-rack palette made as the plug-in makes it, over a copy of the sample lists: its size,
// kind and material lists as their files say, the level of the part table taken once, typed
// sizes settled, the system mode, the section panel's fold, and the main dialog bar's cable-rack
// page over the real palette.
#include "main_bar_fixture.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/common/double_click_state.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/common/windows/option_dialog_registry.h"
#include "tarvo/common/routines/rack_bend_style.h"
#include "tarvo/common/routines/flex_part_list.h"
#include "tarvo/rack/palette/rack_option_dialog.h"
#include "tarvo/rack/palette/rack_palette_choices.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/palette/rack_palette_reads.h"
#include "tarvo/rack/palette/rack_slope_buttons.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/palette/rack_view_parts.h"
#include "tarvo/rack/rack_drag_preview.h"
#include "tarvo/rack/rack_drag_updates.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/rack/rack_slope_state.h"
#include "tarvo/common/routines/route_height_pick.h"

#include "tarvo/app/command_handlers.h"

#include "hostutil/drag/drag.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/encoding.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ctl = duct::controls;
namespace ids = rack::view_ids;

// Fixture that makes the real palette over copied lists. Open shows it and runs its posted work,
// Type imitates a typed entry that loses the focus, and Act queues input for the modal option
// dialog that RunOptions opens. Act has to come before RunOptions, which returns only once the
// dialog is closed.
class RackPaletteTest : public MainBarTest {
protected:
    void SetUp() override
    {
        MainBarTest::SetUp();
        const fs::path source = fs::path(KX_SOURCE_ROOT) / "data";
        const fs::path wiring = Installation() / "Parts" / "経路" / "配線";
        fs::create_directories(wiring);
        // The tests work on a copy, so WritePartTableLevel can replace a part table without
        // touching the source data.
        fs::copy(source / "Parts" / "経路" / "配線", wiring, fs::copy_options::recursive);
        fs::create_directories(SystemDir() / "材質");
        // The base set-up may already have put files here; without overwrite_existing the copy
        // would throw at the first file that exists.
        fs::copy(source / "System" / "材質", SystemDir() / "材質",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // Both options are on by default: the first lets the palette be shown, the second shows
        // its slope controls and riser list. A test that needs other options calls this again
        // before Open.
        UseRackSettings("SPA_ROUTE_DIALOG=ON\nCABLERACK_SLOPEROUTE=ON");
    }
    void TearDown() override
    {
        // The palette goes first, while the settings and folders it was made from are still in
        // place.
        rack::ResetRackPalette();
        KxComn_SetIniFile(L"");
        MainBarTest::TearDown();
    }

    // The name of the settings file matters as well as its text: the 2008 name gives the section
    // panel another fold height than the 2017 one.
    void UseRackSettings(const std::string& options,
                         const std::wstring& name = L"QZMEAEEEE2017.ini")
    {
        UseSettingsText("", options, name);
        // The project's wiring folders are read through the settings file the common library
        // was handed.
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
    // Opens the palette and runs what it posted.
    CCRackView& Open()
    {
        // Showing the palette posts its first refresh. Until the pump has run, the lists and the
        // part table path are not settled.
        ShowCRackView();
        host::PumpUntilIdle();
        CCRackView* palette = rack::RackPaletteWindow();
        EXPECT_NE(palette, nullptr);
        return *palette;
    }
    // Returns the rows in list order, so comparisons also catch a wrong order or a row listed
    // twice.
    std::vector<std::wstring> Items(host::WindowHandle list) const
    {
        std::vector<std::wstring> items;
        for (int i = 0; i < ctl::Count(list); ++i)
            items.push_back(ctl::ItemText(list, i));
        return items;
    }
    // Replaces the main-girder part table by one that holds nothing but a level. It must run
    // before Open, since the level is taken on the first refresh and not again.
    void WritePartTableLevel(const std::wstring& level)
    {
        const fs::path folder = Installation() / "Parts" / "経路" / "配線" / "強電" / "幹線設備" /
                                "ｹｰﾌﾞﾙﾗｯｸ";
        const auto bytes =
            host::Encode(L"SSP1|W|H|\r\nS401|" + level + L"|\r\n", host::TextEncoding::Cp932);
        // A failed assertion leaves this helper only; the test that called it would go on.
        ASSERT_TRUE(bytes);
        WriteBytes(folder / "強電用ケ－ブルラック（親桁表現）.csv", *bytes);
    }
    static void Act(int controlId, host::UiVerb verb,
                    std::variant<std::monostate, int, std::wstring> value = {})
    {
        // The dialog is named by its caption, because it is not open yet when the action is
        // queued.
        host::InputQueue::Get().Push(host::UiAction{.windowCaption = L"ｵﾌﾟｼｮﾝ",
                                                    .windowId = 0,
                                                    .controlId = controlId,
                                                    .controlText = {},
                                                    .verb = verb,
                                                    .value = std::move(value)});
    }
    // The bar's runner of the cable-rack options, as its OP button runs it.
    int RunOptions(bar::CrackOptionValues& values)
    {
        // The runner is looked up by the type of its values, the way it was registered, so the
        // test reaches the same code as the bar's button.
        const auto* runner = bar::FindOptionDialog<bar::CrackOptionValues>();
        EXPECT_NE(runner, nullptr) << "registered at load";
        // -1 matches none of the button ids the tests expect, so a missing runner shows as a
        // failed comparison and not as a crash.
        return runner != nullptr ? (*runner)(0, values) : -1;
    }
    void Type(CCRackView& palette, int listId, const std::wstring& text)
    {
        // The selection is cleared first, so the entry is free text and not a chosen row. Setting
        // the text is not enough: the kill-focus notification sent after it is what makes the
        // palette settle the value.
        ctl::Select(palette.Item(listId), -1);
        palette.Item(listId).SetText(text);
        (void)host::Send(palette.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(listId),
                                          static_cast<unsigned>(host::notify::kComboKillFocus)),
                         palette.Item(listId).AsLParam());
    }
};

TEST_F(RackPaletteTest, TheListsFollowTheirFiles)
{
    CCRackView& palette = Open();
    // The width file's default is listed later, so it is listed once; the height file's too.
    EXPECT_EQ(Items(palette.Item(ids::kWidthList)),
              (std::vector<std::wstring>{L"200", L"300", L"400", L"600"}));
    // The chosen row is the file's default, 400, and not the first row, 200.
    EXPECT_EQ(palette.Item(ids::kWidthList).Text(), L"400");
    EXPECT_EQ(Items(palette.Item(ids::kHeightList)), (std::vector<std::wstring>{L"50", L"100"}));
    EXPECT_EQ(palette.Item(ids::kHeightList).Text(), L"100");
    // The level file has no default line: its first item.
    EXPECT_EQ(Items(palette.Item(ids::kLevelList)), (std::vector<std::wstring>{L"2500", L"3000"}));
    EXPECT_EQ(palette.Item(ids::kLevelList).Text(), L"2500");
    // The kind line with a trailing "|" is not a kind.
    EXPECT_EQ(Items(palette.Item(ids::kKindList)), (std::vector<std::wstring>{L"鋼製", L"アルミ"}));
    EXPECT_EQ(Items(palette.Item(ids::kMaterialList)),
              (std::vector<std::wstring>{L"溶融亜鉛めっき", L"電気亜鉛めっき"}));
    // The two lists run in parallel: the text at an index is what the user sees, and the value at
    // the same index is what is stored as S041.
    EXPECT_EQ(palette.s041Values, (host::StringList{L"1", L"2"}));
    EXPECT_EQ(palette.s041Texts, (host::StringList{L"溶融亜鉛めっき", L"電気亜鉛めっき"}));
    EXPECT_EQ(Items(palette.Item(ids::kDirectionList)),
              (std::vector<std::wstring>{L"↑", L"←", L"↓", L"→"}));
    EXPECT_EQ(palette.Item(ids::kBaseLineSpacing).Text(), L"500");
    EXPECT_EQ(palette.Item(ids::kSlopeAngle).Text(), L"45");
    EXPECT_EQ(ctl::SelectedText(palette.Item(ids::kRiserList)), L"有");
    // The engine reads the palette's values.
    EXPECT_EQ(rack::RackPalette, &palette);
    const rack::RackPaletteValues values = rack::GetRackPaletteValues(palette);
    // The engine gets numbers, converted from the texts "400" and "100" of the lists.
    EXPECT_EQ(values.width, 400);
    EXPECT_EQ(values.height, 100);
    EXPECT_EQ(values.levelChoice, 0);
}

TEST_F(RackPaletteTest, AKindChangeRefillsTheMaterials)
{
    CCRackView& palette = Open();
    // The action goes through the palette as a user's choice does, so the notification that
    // refills the materials runs. Selecting the row directly would not send it.
    ASSERT_TRUE(palette.ApplyAction(
        {.controlId = ids::kKindList, .verb = host::UiVerb::Select, .value = std::wstring(L"アルミ")}));
    EXPECT_EQ(Items(palette.Item(ids::kMaterialList)), (std::vector<std::wstring>{L"無処理"}));
    // The old material does not exist for the new kind, so the first row of the new list is
    // chosen.
    EXPECT_EQ(ctl::Selection(palette.Item(ids::kMaterialList)), 0);
}

TEST_F(RackPaletteTest, KindMaterialAndRiserReads)
{
    CCRackView& palette = Open();
    std::wstring kind, material, code;
    // Three different forms come back: the kind as its text, the material as its S041 value, and
    // the code that belongs to the pair.
    ASSERT_TRUE(GetRackSizeSelection(palette, kind, material, code));
    EXPECT_EQ(kind, L"鋼製");
    EXPECT_EQ(material, L"1") << "the S041 value of 溶融亜鉛めっき";
    EXPECT_EQ(code, L"K1");
    ASSERT_TRUE(palette.ApplyAction({.controlId = ids::kMaterialList,
                                     .verb = host::UiVerb::Select,
                                     .value = std::wstring(L"電気亜鉛めっき")}));
    // Read again after the material changed: the kind is the same, while the value goes from 1 to
    // 2 and the code from K1 to K2.
    ASSERT_TRUE(GetRackSizeSelection(palette, kind, material, code));
    EXPECT_EQ(material, L"2");
    EXPECT_EQ(code, L"K2");
    std::wstring text;
    EXPECT_TRUE(MaterialCodeToText(palette, L"2", text));
    EXPECT_EQ(text, L"電気亜鉛めっき");
    // An unknown value answers false and still writes the output: "-" replaces the text of the
    // call before.
    EXPECT_FALSE(MaterialCodeToText(palette, L"9", text));
    EXPECT_EQ(text, L"-");
    EXPECT_TRUE(IsEquipmentRiserOn(palette)) << "有 with slope routes on";
    SetEquipmentRiser(palette, false);
    EXPECT_FALSE(IsEquipmentRiserOn(palette));
    EXPECT_EQ(GetRackSlopeAngle(palette), 45.0);
    // State 1 is shown as 下 and state 0 as 上. The caption follows the state only when it is
    // updated, as here.
    palette.riseDropState = 1;
    UpdateRiserButtonCaption(palette);
    EXPECT_EQ(palette.Item(ids::kShapeButton).Text(), L"下");
}

TEST_F(RackPaletteTest, TheShapeButtonStepsTheShapeCountersDuringADrag)
{
    CCRackView& palette = Open();
    // An assertion inside the lambda ends the lambda and not the test; it is still reported as a
    // failure.
    const auto click = [&palette] {
        ASSERT_TRUE(palette.ApplyAction({.controlId = ids::kShapeButton, .verb = host::UiVerb::Click}));
    };
    // The shape mode decides which counter a click steps: 1 the tee/cross toggle, 2 the
    // size-change offset.
    palette.shapeChangeMode = 1;
    click();
    EXPECT_FALSE(palette.teeCrossToggle) << "nothing outside a drag";
    CDrag drag(0);
    // A click counts only while the palette has a drag. The drag is a local here, so the pointer
    // is cleared before the test ends.
    palette.m_pDrag = &drag;
    click();
    EXPECT_TRUE(palette.teeCrossToggle);
    click();
    EXPECT_FALSE(palette.teeCrossToggle);
    palette.shapeChangeMode = 2;
    click();
    EXPECT_EQ(palette.sizeChangeOffsetMode, 0) << "only while the size-change elbow is shown";
    // With mode 2 the drag alone is not enough: the click above changed nothing until this flag
    // was set.
    palette.sizeChangeElbowShown = true;
    std::vector<int> steps;
    for (int i = 0; i < 3; ++i) {
        click();
        steps.push_back(palette.sizeChangeOffsetMode);
    }
    // The offset runs through three positions and wraps: from 0 to 1, to 2 and back to 0.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 0}));
    palette.m_pDrag = nullptr;
}

TEST_F(RackPaletteTest, TheRiserPopupTurnsTheRiserDirection)
{
    const fs::path part = fs::path(KX_SOURCE_ROOT) / "data" / "System" / "立管接続" / "配管" / "中.dxf";
    // Parts are put into the folder of 上 alone, so the same button finds a list for one caption
    // and none for the other.
    const fs::path folder = SystemDir() / "立管接続" / "ケーブルラック" / "上";
    fs::create_directories(folder);
    // One drawing serves as both parts, because the test tells them apart by file name: 立上 for up,
    // 立下 for down.
    fs::copy_file(part, folder / "立上A.dxf");
    fs::copy_file(part, folder / "立下B.dxf");
    CCRackView& palette = Open();
    ASSERT_NE(palette.PartList(), nullptr);
    auto* set = dynamic_cast<CPaletteDialog*>(FindPalette(PaletteKind::CableRack));
    ASSERT_NE(set, nullptr);
    // Switched on by hand, so that its suspension while the pop-up is open, and its return
    // afterwards, can be seen.
    set->SetAutoRollup(true);
    const auto click = [&palette] {
        ASSERT_TRUE(palette.ApplyAction({.controlId = ids::kShapeButton, .verb = host::UiVerb::Click}));
    };
    CDrag drag(0);
    palette.m_pDrag = &drag;
    palette.shapeChangeMode = 3;
    // The caption is also input: it names the folder from which the pop-up takes its parts.
    palette.Item(ids::kShapeButton).SetText(L"下");
    click();
    EXPECT_EQ(palette.PartList()->RowCount(), 0) << "no parts for 下: no pop-up";
    EXPECT_TRUE(set->GetAutoRollup());

    palette.Item(ids::kShapeButton).SetText(L"上");
    click();
    CMyListCtrl& parts = *palette.PartList();
    ASSERT_EQ(parts.RowCount(), 2);
    EXPECT_FALSE(set->GetAutoRollup()) << "the set stays open under the pop-up";
    // Finds a row by name, so the test does not depend on the order in which the files are listed;
    // -1 means not found.
    const auto row = [&](const std::wstring& name) {
        for (int i = 0; i < parts.RowCount(); ++i)
            if (parts.Rows()[static_cast<std::size_t>(i)] == name)
                return i;
        return -1;
    };
    ASSERT_GE(row(L"立下B"), 0);
    (void)parts.PopupButtonDown(row(L"立下B"));
    // The choice in the pop-up is posted to the palette, so state and caption change only after
    // the pump.
    host::PumpUntilIdle();
    // The pop-up was opened for 上, and the chosen 立下 part still turns the direction to down.
    EXPECT_EQ(palette.riseDropState, 1);
    EXPECT_EQ(palette.Item(ids::kShapeButton).Text(), L"下");
    (void)parts.PopupButtonDown(row(L"立上A"));
    host::PumpUntilIdle();
    EXPECT_EQ(palette.riseDropState, 0);
    EXPECT_EQ(palette.Item(ids::kShapeButton).Text(), L"上");
    // The roll-up setting is given back by the closing of the pop-up and not by a choice in it;
    // two choices have already been made by now.
    parts.PopupClosed(false);
    host::PumpUntilIdle();
    EXPECT_TRUE(set->GetAutoRollup()) << "the roll-up comes back when the pop-up closes";
    palette.m_pDrag = nullptr;
}

TEST_F(RackPaletteTest, ThePartTableLevelIsTakenOnTheFirstRefreshOnly)
{
    // 2800 is in neither row of the level file (2500 and 3000), so seeing it later proves that it
    // came from the part table.
    WritePartTableLevel(L"2800");
    // A category and division left waiting for the palette; they must be set before it opens, and
    // its first refresh uses them up.
    DoubleClicks().rackPendingValue1 = L"強電";
    DoubleClicks().rackPendingValue2 = L"幹線設備";
    CCRackView& palette = Open();
    EXPECT_EQ(rack::palette::SelectedCategory(palette), L"強電");
    EXPECT_EQ(rack::palette::SelectedDivision(palette), L"幹線設備");
    EXPECT_TRUE(DoubleClicks().rackPendingValue1.empty()) << "applied once, then forgotten";
    EXPECT_EQ(palette.Item(ids::kLevelList).Text(), L"2800");
    EXPECT_NE(palette.partTablePath.find(L"強電\\幹線設備\\ｹｰﾌﾞﾙﾗｯｸ\\強電用ケ－ブルラック（親桁表現）.csv"),
              std::wstring::npos)
        << host::ToUtf8(palette.partTablePath);
    // The user's level stays through later changes of the choice.
    ASSERT_TRUE(palette.ApplyAction(
        {.controlId = ids::kLevelList, .verb = host::UiVerb::Select, .value = std::wstring(L"3000")}));
    // A number as the value selects by row: row 1 is the sub-beam representation. This changes the
    // part table and so causes another refresh, which must not take the level again.
    ASSERT_TRUE(palette.ApplyAction(
        {.controlId = ids::kGirderStyleList, .verb = host::UiVerb::Select, .value = 1}));
    host::PumpUntilIdle();
    EXPECT_EQ(palette.Item(ids::kLevelList).Text(), L"3000");
    // The refresh did run, since the path now names the other table; the kept 3000 is therefore
    // not due to a refresh that was left out.
    EXPECT_NE(palette.partTablePath.find(L"（子桁表現）"), std::wstring::npos);
    EXPECT_EQ(palette.girderStyleChoice, 1);
}

TEST_F(RackPaletteTest, TheWiringSystemIsChosenByTheBeginningsOfItsTexts)
{
    CCRackView& palette = Open();
    // 3000 is chosen first because the default 2500 could not show whether the level was kept or
    // set again.
    ASSERT_TRUE(palette.ApplyAction(
        {.controlId = ids::kLevelList, .verb = host::UiVerb::Select, .value = std::wstring(L"3000")}));
    // Beginnings are enough: 弱 finds 弱電 and 通 finds 通信.
    EXPECT_TRUE(SelectRackWiringSystem(palette, L"弱", L"通"));
    host::PumpUntilIdle();
    EXPECT_EQ(rack::palette::SelectedCategory(palette), L"弱電");
    EXPECT_EQ(rack::palette::SelectedDivision(palette), L"通信");
    EXPECT_NE(palette.partTablePath.find(L"弱電\\通信\\ｹｰﾌﾞﾙﾗｯｸ\\"), std::wstring::npos)
        << host::ToUtf8(palette.partTablePath);
    EXPECT_EQ(palette.Item(ids::kLevelList).Text(), L"3000") << "the level is kept";
    // The category is looked up before anything is changed, so a failed call leaves the earlier
    // choice whole.
    EXPECT_FALSE(SelectRackWiringSystem(palette, L"空調", L"通"));
    EXPECT_EQ(rack::palette::SelectedCategory(palette), L"弱電") << "an unknown category changes nothing";
}

TEST_F(RackPaletteTest, APartPathSelectsItsCategoryDivisionAndRepresentation)
{
    CCRackView& palette = Open();
    // Starts from a choice other than the one in the paths below, so that a refused path can be
    // seen to leave it alone.
    ASSERT_TRUE(SelectRackWiringSystem(palette, L"弱電", L"通信"));
    host::PumpUntilIdle();
    const std::wstring folder = L"C:\\kx\\Parts\\経路\\配線\\";
    // For a refused path the last three fields are the state before the call; for a taken one they
    // are what the path names.
    struct Case {
        const char* what;
        std::wstring path;
        bool taken;
        const wchar_t* category;
        const wchar_t* division;
        int representation;
    } cases[] = {
        {"a folder name that leaves its folder", folder + L"強電\\..\\ｹｰﾌﾞﾙﾗｯｸ\\a（子桁表現）.csv",
         false, L"弱電", L"通信", 0},
        {"too short a path", L"ｹｰﾌﾞﾙﾗｯｸ\\強電用ケ－ブルラック（子桁表現）.csv", false, L"弱電",
         L"通信", 0},
        {"the sub-beam part of 強電",
         folder + L"強電\\幹線設備\\ｹｰﾌﾞﾙﾗｯｸ\\強電用ケ－ブルラック（子桁表現）.csv", true, L"強電",
         L"幹線設備", 1},
        {"names of another case", folder + L"弱電\\通信\\ｹｰﾌﾞﾙﾗｯｸ\\RACK（親桁表現）.CSV", true,
         L"弱電", L"通信", 0},
    };
    // The cases share one palette and build on each other: the third moves it to 強電 with
    // representation 1, and the fourth has to bring it back to 弱電 with 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SelectRackFromPartPath(palette, c.path), c.taken);
        host::PumpUntilIdle();
        EXPECT_EQ(rack::palette::SelectedCategory(palette), c.category);
        EXPECT_EQ(rack::palette::SelectedDivision(palette), c.division);
        EXPECT_EQ(ctl::Selection(palette.Item(ids::kGirderStyleList)), c.representation);
    }
    // The file name RACK from the last path is not kept. The path is put together again from the
    // category, the division and the representation.
    EXPECT_NE(palette.partTablePath.find(L"弱電\\通信\\ｹｰﾌﾞﾙﾗｯｸ\\強電用ケ－ブルラック（親桁表現）.csv"),
              std::wstring::npos)
        << "every change was announced: " << host::ToUtf8(palette.partTablePath);
    // The parts preview pane's entry makes the palette first.
    rack::ResetRackPalette();
    // The palette was just reset, so this call has to make it and then apply the path; the （子桁表現）
    // in the name gives row 1.
    EXPECT_EQ(ShowCRackViewForPart(folder + L"強電\\幹線設備\\ｹｰﾌﾞﾙﾗｯｸ\\x（子桁表現）.csv"), 0);
    ASSERT_NE(rack::RackPaletteWindow(), nullptr);
    EXPECT_EQ(ctl::Selection(rack::RackPaletteWindow()->Item(ids::kGirderStyleList)), 1);
}

TEST_F(RackPaletteTest, PanelValuesAreWrittenAndShown)
{
    CCRackView& palette = Open();
    const std::wstring before = rack::palette::SelectedCategory(palette);
    ASSERT_NE(before, L"弱電");
    // Fields that are not set mean "keep": the height is left out here and stays at 100.
    rack::RackPanelSettings values;
    values.beam = 1;
    values.width = 450;
    values.level = 2750.5;
    values.category = L"弱電";
    rack::SetRackPanelValues(palette, values);
    host::PumpUntilIdle();
    EXPECT_EQ(ctl::SelectedText(palette.Item(ids::kGirderStyleList)), L"子桁");
    // 450 is not a row of the width list, so a value is shown even when the list does not offer
    // it.
    EXPECT_EQ(palette.Item(ids::kWidthList).Text(), L"450");
    EXPECT_EQ(palette.Item(ids::kHeightList).Text(), L"100") << "not given: kept";
    // The level keeps its fraction and is not rounded to a whole number.
    EXPECT_EQ(palette.Item(ids::kLevelList).Text(), L"2750.5");
    // The category alone was given, without a division, so the earlier pair stays as a whole.
    EXPECT_EQ(rack::palette::SelectedCategory(palette), before) << "a category needs its division";
    const std::wstring category = L"弱電";
    // This form takes all the sizes at once and the category by pointer. Here the category is
    // enough: its division 通信 is chosen along with it.
    rack::SetRackPanelValuesAll(palette, 0, 300, 50, 3000, &category);
    host::PumpUntilIdle();
    EXPECT_EQ(ctl::SelectedText(palette.Item(ids::kGirderStyleList)), L"親桁");
    EXPECT_EQ(palette.Item(ids::kHeightList).Text(), L"50");
    EXPECT_EQ(rack::palette::SelectedCategory(palette), L"弱電");
    EXPECT_EQ(rack::palette::SelectedDivision(palette), L"通信");
}

TEST_F(RackPaletteTest, TheSectionInsertShowsThePalettesRack)
{
    CCRackView& palette = Open();
    host::Database drawing = host::Database::CreateDefault();
    // The earlier working database is remembered, because the section is drawn into whichever
    // database is current.
    host::Database* working = host::WorkingDatabase();
    host::SetWorkingDatabase(&drawing);
    host::BlockReference* insert = nullptr;
    ASSERT_TRUE(rack::MakeRackSectionInsert(palette, insert));
    // The caller owns the insert it gets back. Declared after the database, this owner is
    // destroyed before it.
    const std::unique_ptr<host::BlockReference> owned(insert);
    EXPECT_EQ(insert->Position().DistanceTo(host::Point3d(0, 0, 0)), 0.0);
    auto block = host::OpenForRead<host::BlockRecord>(insert->BlockRecordId());
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->Name().starts_with(L"RBS")) << host::ToUtf8(block->Name());
    EXPECT_FALSE(block->EntityIds().empty()) << "the section outline was drawn";
    // Must come before the end of the test, where the local database is destroyed; otherwise the
    // working database would point at a dead object.
    host::SetWorkingDatabase(working);
}

TEST_F(RackPaletteTest, KindAndMaterialAreChosenByTheirTexts)
{
    CCRackView& palette = Open();
    const host::WindowHandle kinds = palette.Item(ids::kKindList);
    const host::WindowHandle materials = palette.Item(ids::kMaterialList);
    // The kind has to be set first, since it fills the list in which the material is then looked
    // for.
    EXPECT_TRUE(SelectRackKindMaterial(palette, L"アルミ", L"無処理"));
    EXPECT_EQ(ctl::SelectedText(kinds), L"アルミ");
    EXPECT_EQ(ctl::SelectedText(materials), L"無処理");
    EXPECT_TRUE(SelectRackKindMaterial(palette, L"鋼製", L"電気亜鉛めっき"));
    EXPECT_EQ(ctl::Count(materials), 2) << "the materials of 鋼製";
    EXPECT_EQ(ctl::SelectedText(materials), L"電気亜鉛めっき");
    // Both texts exist, but 無処理 belongs to アルミ, so the pair is refused.
    EXPECT_FALSE(SelectRackKindMaterial(palette, L"鋼製", L"無処理")) << "not a material of 鋼製";
    EXPECT_FALSE(SelectRackKindMaterial(palette, L"木製", L"無処理"));
    // With no material chosen there is no pair to look up, and the code read below is empty.
    EXPECT_EQ(ctl::Selection(materials), -1) << "an unknown kind clears the material";
    std::wstring kind, material, code;
    ASSERT_TRUE(GetRackSizeSelection(palette, kind, material, code));
    EXPECT_EQ(code, L"");
}

TEST_F(RackPaletteTest, TheMountingLevelIsWrittenIntoItsList)
{
    CCRackView& palette = Open();
    const host::WindowHandle levels = palette.Item(ids::kLevelList);
    const int before = ctl::Count(levels);
    // 2750 is not in the list yet, so it is added as a row, between 2500 and 3000, and selected.
    SetRackMountingLevel(palette, 2750);
    host::PumpUntilIdle();
    EXPECT_EQ(ctl::Count(levels), before + 1);
    EXPECT_EQ(ctl::SelectedText(levels), L"2750");
    EXPECT_EQ(palette.currentHeightText, L"2750");
    EXPECT_LT(ctl::FindExact(levels, L"2750"), ctl::FindExact(levels, L"3000"))
        << "added in the list's order";
    // A level that is already listed adds no second row; the count stays at one more than at the
    // start.
    SetRackMountingLevel(palette, 3000);
    host::PumpUntilIdle();
    EXPECT_EQ(ctl::Count(levels), before + 1) << "an equal item is selected";
    EXPECT_EQ(palette.currentHeightText, L"3000");
    // In the system mode the level given is ignored: 2500 is asked for and 0 is kept.
    Settings().keitouMode = true;
    SetRackMountingLevel(palette, 2500);
    host::PumpUntilIdle();
    EXPECT_EQ(palette.currentHeightText, L"0");
    Settings().keitouMode = false;
}

TEST_F(RackPaletteTest, ATypedSizeThatIsNotPositiveFallsBack)
{
    CCRackView& palette = Open();
    struct Case {
        int list;
        const wchar_t* typed;
        const wchar_t* settled;
    };
    // The fallbacks differ by list: a width of -3 becomes 500 and a height of 0 becomes 70.
    // "450.0" loses its empty fraction. The level may be negative, so -200 stays.
    const Case cases[] = {{ids::kWidthList, L" -3 ", L"500"},
                          {ids::kHeightList, L"0", L"70"},
                          {ids::kWidthList, L"450.0", L"450"},
                          {ids::kLevelList, L"-200", L"-200"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        Type(palette, c.list, c.typed);
        EXPECT_EQ(palette.Item(c.list).Text(), c.settled);
        EXPECT_GE(ctl::FindExact(palette.Item(c.list), c.settled), 0) << "added to the list";
    }
    // The members follow the settled texts and not the typed ones. The width was typed twice, and
    // the later 450 stands.
    EXPECT_EQ(palette.widthText, L"450");
    EXPECT_EQ(palette.heightText, L"70");
}

TEST_F(RackPaletteTest, TheSystemModeKeepsTheLevelAtZero)
{
    // Set before the palette is opened, so that its first refresh already runs in the system mode.
    Settings().keitouMode = true;
    CCRackView& palette = Open();
    host::PumpUntilIdle();
    EXPECT_FALSE(palette.Item(ids::kLevelList).IsEnabled());
    EXPECT_FALSE(palette.Item(ids::kHeightPick).IsEnabled());
    EXPECT_FALSE(palette.Item(ids::kPanelButton).IsEnabled());
    EXPECT_EQ(palette.Item(ids::kLevelList).Text(), L"0");
    // A choice made through the list's notification, as the dialog bar's page makes it.
    ctl::Select(palette.Item(ids::kLevelList), 1);
    (void)host::Send(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(ids::kLevelList),
                                      static_cast<unsigned>(host::notify::kComboSelChange)),
                     palette.Item(ids::kLevelList).AsLParam());
    // The list is disabled, but the notification still arrives when the bar's page sends it. The
    // choice of row 1 has to be put back to 0.
    EXPECT_EQ(palette.Item(ids::kLevelList).Text(), L"0");
    // A typed level goes through another notification, so it is checked on its own.
    Type(palette, ids::kLevelList, L"1200");
    EXPECT_EQ(palette.Item(ids::kLevelList).Text(), L"0");
    // Leaving the system mode through the registry's refresh enables the level again.
    Settings().keitouMode = false;
    // Other code reaches the palette through these registered calls, without knowing its class.
    const PaletteCalls* calls = FindPaletteCalls(PaletteKind::CableRack);
    ASSERT_NE(calls, nullptr);
    ASSERT_TRUE(calls->refreshSystemMode);
    calls->refreshSystemMode();
    EXPECT_TRUE(palette.Item(ids::kLevelList).IsEnabled());
}

TEST_F(RackPaletteTest, WithoutTheRouteDialogOptionThePaletteStaysHiddenAndIsRefreshed)
{
    // Replaces the options of the set-up before the palette is opened.
    UseRackSettings("");
    CCRackView& palette = Open();
    auto* set = dynamic_cast<CPaletteDialog*>(FindPalette(PaletteKind::CableRack));
    ASSERT_NE(set, nullptr);
    EXPECT_FALSE(set->IsShown());
    EXPECT_EQ(palette.Item(ids::kWidthList).Text(), L"400");
    // This path is filled by the refresh, so it shows that a hidden palette is kept up to date
    // too.
    EXPECT_FALSE(palette.previousPartTablePath.empty()) << "the refresh ran";
    // Without CABLERACK_SLOPEROUTE the slope controls and the riser list are hidden.
    for (const int id : {ids::kSlopeUpButton, ids::kSlopeDownButton, ids::kSlopeAngle,
                         ids::kRiserList, ids::kRiserLabel})
        EXPECT_FALSE(palette.Item(id).IsVisible()) << id;
    // The palette already exists, though hidden, so nothing is made and the answer is 0.
    EXPECT_EQ(EnsureCRackView(), 0) << "made once";
}

TEST_F(RackPaletteTest, ThePanelButtonFoldsAndUnfoldsTheSectionPanel)
{
    CCRackView& palette = Open();
    const int start = palette.Handle().ClientRect().Height();
    // The client area ends above the section button, so the panel lies below the visible edge.
    EXPECT_LE(start, palette.Item(ids::kSectionButton).PlacedRect().top)
        << "the section panel starts hidden";
    // The first click leaves the window at the lower separator and the second opens it fully. The
    // start height is neither of the two.
    ASSERT_TRUE(palette.ApplyAction({.controlId = ids::kPanelButton, .verb = host::UiVerb::Click}));
    const int collapsed = palette.Handle().ClientRect().Height();
    EXPECT_EQ(palette.Item(ids::kPanelButton).Text(), L"↓");
    // The 2017 host folds at the top of separator 373.
    EXPECT_EQ(collapsed, palette.Item(ids::kLowerSeparator).PlacedRect().top);
    EXPECT_FALSE(palette.Item(ids::kLowerSeparator).IsVisible());
    ASSERT_TRUE(palette.ApplyAction({.controlId = ids::kPanelButton, .verb = host::UiVerb::Click}));
    EXPECT_EQ(palette.Item(ids::kPanelButton).Text(), L"↑");
    // The open height is the bottom of the panel separator plus 85 pixels, which has to reach past
    // the switch button, the check that follows.
    EXPECT_EQ(palette.Handle().ClientRect().Height(),
              palette.Item(ids::kPanelSeparator).PlacedRect().bottom + 85);
    EXPECT_GE(palette.Handle().ClientRect().Height(),
              palette.Item(ids::kSwitchButton).PlacedRect().bottom)
        << "unfolded, the whole panel shows";
}

TEST_F(RackPaletteTest, ThePanelOfA2008HostFoldsFiftyPixelsBelowItsSeparator)
{
    // The slope option is left out, and the 2008 name replaces the 2017 one used by the set-up.
    UseRackSettings("SPA_ROUTE_DIALOG=ON", L"QZMEAEEEE2008.ini");
    CCRackView& palette = Open();
    ASSERT_TRUE(palette.ApplyAction({.controlId = ids::kPanelButton, .verb = host::UiVerb::Click}));
    // Here the fold is measured from the panel separator, 50 pixels below its bottom, and not from
    // the top of the lower separator.
    EXPECT_EQ(palette.Handle().ClientRect().Height(),
              palette.Item(ids::kPanelSeparator).PlacedRect().bottom + 50);
}

TEST_F(RackPaletteTest, TheSlopeButtonsArmTheEngine)
{
    CCRackView& palette = Open();
    EXPECT_FALSE(palette.Item(ids::kSlopeDownButton).IsEnabled()) << "off until a route is drawn";
    // Enables by hand what a drawn route would enable; a click on a disabled button would not arm
    // anything.
    rack::palette::EnableSlopeControls(palette, true);
    ASSERT_TRUE(palette.ApplyAction({.controlId = ids::kSlopeDownButton, .verb = host::UiVerb::Click}));
    EXPECT_TRUE(IsRackSlopeMode(palette));
    // Direction 2 is down, and 0 means that the slope mode is off. Pressing the button also sets
    // the step to 1.
    EXPECT_EQ(GetRackSlopeDirection(palette), 2);
    EXPECT_EQ(GetRackSlopeStep(palette), 1);
    // The engine has its own copy of the direction, so it is checked besides the palette's.
    EXPECT_EQ(rack::RackSlopeMode, 2);
    // The call moves the palette's step from 1 to 2, while the engine's step, checked next, is
    // still 1.
    EXPECT_EQ(NextRackSlopeStep(palette), 2);
    EXPECT_EQ(rack::RackSlopeStep, 1);
    ResetRackSlopeMode(palette);
    EXPECT_EQ(GetRackSlopeDirection(palette), 0);
    // With the mode off, asking for the next step does not start a count: it stays 0.
    EXPECT_EQ(NextRackSlopeStep(palette), 0);
    EXPECT_EQ(rack::RackSlopeMode, 0);
    // An angle outside (0, 90) becomes 45; a fraction keeps one decimal.
    for (const auto& [typed, shown] : {std::pair{L"90", L"45"}, std::pair{L"0", L"45"},
                                       std::pair{L"89.5", L"89.5"}, std::pair{L"30", L"30"}}) {
        // The text is checked when the field loses the focus, so the notification has to follow
        // the text.
        palette.Item(ids::kSlopeAngle).SetText(typed);
        (void)host::Send(palette.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(ids::kSlopeAngle),
                                          static_cast<unsigned>(host::notify::kEditKillFocus)),
                         palette.Item(ids::kSlopeAngle).AsLParam());
        EXPECT_EQ(palette.Item(ids::kSlopeAngle).Text(), shown) << host::ToUtf8(typed);
    }
}

TEST_F(RackPaletteTest, TheBarsRackPageMakesTheRealPaletteAndShowsItsLists)
{
    UseRackSettings("");
    // The page needs the palette's lists and therefore makes the palette, which stays hidden
    // without the route dialog option.
    m_bar->ShowCableRackPage();
    host::PumpUntilIdle();
    CCRackView* palette = rack::RackPaletteWindow();
    ASSERT_NE(palette, nullptr) << "the page makes the palette";
    EXPECT_FALSE(palette->Handle().IsVisible());
    // The bar's page copies the palette's lists.
    EXPECT_EQ(Items(m_bar->Control(12104)), Items(palette->Item(ids::kWidthList)));
    EXPECT_EQ(Items(m_bar->Control(12105)), Items(palette->Item(ids::kHeightList)));
    EXPECT_EQ(Items(m_bar->Control(12121)), Items(palette->Item(ids::kKindList)));
    EXPECT_EQ(Items(m_bar->Control(12108)), Items(palette->Item(ids::kMaterialList)));
    // Two empty lists would also be equal; this shows that the copied lists hold the real rows.
    EXPECT_EQ(Items(m_bar->Control(12121)), (std::vector<std::wstring>{L"鋼製", L"アルミ"}));
}

// Shared between a test and the pick function, which is registered as a plain function pointer and
// so cannot capture the value.
std::optional<double>& NextPickedHeight()
{
    static std::optional<double> height;
    return height;
}

// Stands in for the pick in the drawing. With no height set it answers false, as a cancelled pick
// does, and leaves the output untouched.
bool PickScriptedHeight(double& height, host::ObjectId*)
{
    if (!NextPickedHeight())
        return false;
    height = *NextPickedHeight();
    return true;
}

TEST_F(RackPaletteTest, RackHeightTakesAPickedHeightIntoTheLevelList)
{
    CCRackView& palette = Open();
    // Must be registered before the command runs, which would otherwise ask for a pick in the
    // drawing.
    routeedit::RegisterRouteHeightPick(&PickScriptedHeight);
    struct Case {
        const char* what;
        bool systemMode;
        std::optional<double> picked;
        const wchar_t* level;
    } cases[] = {
        {"a new height is added in order and chosen", false, 2750.0, L"2750"},
        {"a cancelled pick keeps the level", false, std::nullopt, L"2750"},
        {"a listed height is chosen", false, 3000.0, L"3000"},
        {"the system mode keeps 0", true, 2600.0, L"0"},
    };
    // The order of the cases matters, as they share the list: the cancelled pick keeps the 2750
    // that the first case added.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings().keitouMode = c.systemMode;
        // An empty optional makes the next pick a cancelled one.
        NextPickedHeight() = c.picked;
        HandlerOf(L"KX_RACK_HEIGHT")();
        host::PumpUntilIdle();
        EXPECT_EQ(palette.Item(ids::kLevelList).Text(), c.level);
        EXPECT_EQ(palette.currentHeightText, c.level);
    }
    // The system mode's "0" is added in order as well.
    EXPECT_EQ(Items(palette.Item(ids::kLevelList)),
              (std::vector<std::wstring>{L"0", L"2500", L"2750", L"3000"}));
    Settings().keitouMode = false;
}

namespace opt = rack::crack_option;

TEST_F(RackPaletteTest, TheOptionDialogRefusesAnglesOutsideTheSlopeRange)
{
    // Slope controls are enabled first, since the dialog disables its UP, DW and angle controls
    // when the palette's are disabled.
    CCRackView& palette = Open();
    rack::palette::EnableSlopeControls(palette, true);
    bar::CrackOptionValues values;
    // 90 and 0 are refused on UP and DW: the dialog stays open.
    Act(opt::kAngleList, host::UiVerb::Set, std::wstring(L"90"));
    // A refused click leaves the dialog open, so the actions queued after it reach the same
    // dialog. Only the last one, with 89.5, closes it.
    Act(opt::kUpButton, host::UiVerb::Click);
    Act(opt::kAngleList, host::UiVerb::Set, std::wstring(L"0"));
    Act(opt::kDownButton, host::UiVerb::Click);
    Act(opt::kAngleList, host::UiVerb::Set, std::wstring(L"89.5"));
    Act(opt::kDownButton, host::UiVerb::Click);
    // The result names the button that closed the dialog, and the accepted angle is written back
    // to the palette.
    EXPECT_EQ(RunOptions(values), opt::kSlopeDown);
    EXPECT_EQ(palette.Item(ids::kSlopeAngle).Text(), L"89.5");
    // On OK an angle out of range becomes 45.
    Act(opt::kAngleList, host::UiVerb::Set, std::wstring(L"90"));
    // OK treats the same 90 differently from UP and DW: it corrects the angle and closes instead
    // of refusing.
    Act(host::kIdOk, host::UiVerb::Click);
    EXPECT_EQ(RunOptions(values), host::kIdOk);
    EXPECT_EQ(palette.Item(ids::kSlopeAngle).Text(), L"45");
}

TEST_F(RackPaletteTest, TheOptionDialogFollowsThePalettesSlopeControls)
{
    CCRackView& palette = Open();
    // The slope controls are left disabled here, but the angle is still carried into the dialog.
    palette.Item(ids::kSlopeAngle).SetText(L"30");
    // The hook runs while the dialog waits for input, the one moment at which its controls can be
    // read. It has to queue a click itself, or nothing would close the dialog.
    host::ModalDialogWaitHook seen = [](host::Dialog& dialog) {
        EXPECT_FALSE(dialog.Item(opt::kUpButton).IsEnabled());
        EXPECT_FALSE(dialog.Item(opt::kDownButton).IsEnabled());
        EXPECT_FALSE(dialog.Item(opt::kAngleList).IsEnabled());
        EXPECT_EQ(dialog.Item(opt::kAngleList).Text(), L"30");
        EXPECT_EQ(ctl::Count(dialog.Item(opt::kAngleList)), 17);
        // The one-digit angle is padded with a space, so a search for "5" without it would not
        // match this row exactly.
        EXPECT_EQ(ctl::ItemText(dialog.Item(opt::kAngleList), 0), L" 5");
        host::InputQueue::Get().Push(host::UiAction{.windowCaption = L"ｵﾌﾟｼｮﾝ",
                                                    .windowId = 0,
                                                    .controlId = opt::kGirderButton,
                                                    .controlText = {},
                                                    .verb = host::UiVerb::Click,
                                                    .value = {}});
    };
    host::SetModalDialogWaitHook(seen);
    bar::CrackOptionValues values;
    EXPECT_EQ(RunOptions(values), opt::kGirderChange);
    // The hook would otherwise run for the modal dialogs of later tests too.
    host::SetModalDialogWaitHook({});
}

TEST_F(RackPaletteTest, TheOptionDialogReturnsTheRiserAndTheSmallHeightSwitch)
{
    CCRackView& palette = Open();
    rack::palette::EnableSlopeControls(palette, true);
    bar::CrackOptionValues values;
    // Starts at 0, so the 1 expected after OK can come from the check box alone.
    values.bendStyle = 0;
    Act(opt::kRiserList, host::UiVerb::Select, std::wstring(L"無"));
    Act(opt::kSmallHeightCheck, host::UiVerb::Check, 1);
    Act(opt::kAngleList, host::UiVerb::Set, std::wstring(L"60"));
    Act(host::kIdOk, host::UiVerb::Click);
    EXPECT_EQ(RunOptions(values), host::kIdOk);
    EXPECT_EQ(values.bendStyle, 1) << "the free-connection switch";
    // The riser comes back as a row number and not as a text, so both lists must have the same
    // order.
    EXPECT_EQ(values.combo276, 0) << "the palette's row of 無: the rows keep the palette's order";
    EXPECT_EQ(palette.Item(ids::kSlopeAngle).Text(), L"60");
    // The switch comes back into the dialog as it went out.
    values.bendStyle = 1;
    Act(opt::kSmallHeightCheck, host::UiVerb::Check, 0);
    Act(host::kIdOk, host::UiVerb::Click);
    EXPECT_EQ(RunOptions(values), host::kIdOk);
    EXPECT_EQ(values.bendStyle, 0);
}

TEST_F(RackPaletteTest, TheBarsOptionButtonOnTheRackPageSetsTheEnginesSwitch)
{
    CCRackView& palette = Open();
    m_bar->ShowCableRackPage();
    host::PumpUntilIdle();
    // Switch and riser both start at the opposite of what the dialog will set, so each check shows
    // a real change.
    gblRackBendStyle = 0;
    ctl::Select(palette.Item(ids::kRiserList), 1);
    Act(opt::kRiserList, host::UiVerb::Select, std::wstring(L"無"));
    Act(opt::kSmallHeightCheck, host::UiVerb::Check, 1);
    Act(host::kIdOk, host::UiVerb::Click);
    // This time the bar opens the dialog and also applies the values it returns, which RunOptions
    // leaves to its caller.
    m_bar->OnOptions();
    host::PumpUntilIdle();
    EXPECT_EQ(gblRackBendStyle, 1);
    EXPECT_EQ(ctl::SelectedText(palette.Item(ids::kRiserList)), L"無");
    // The switch is a global of the engine and would carry over into later tests.
    ResetRackBendStyle();
}

TEST_F(RackPaletteTest, TheEquipmentRiserSwitchShowsTheRisePreviewsOfAnEquipmentStart)
{
    CCRackView& palette = Open();
    kxcomn_test::RouteDrawingBuilder builder;
    const host::ObjectId equipment =
        builder.PartAt(L"KK-001", {0, 0, 0}, {{0, 0, 0}}, 4, {{L"S401", L"1000"}});
    // The sizes and levels are set directly in the engine's globals. The equipment lies at 1000
    // and the route at 2500, so the route has to rise by 1500.
    rack::RackMainWidth = rack::RackBranchWidth = 300;
    rack::RackMainHeight = rack::RackBranchHeight = 100;
    rack::RackBranchLevel = 1000;
    rack::RackRouteLevel = 2500;
    CDrag drag(0);
    // The drag data needs its way back to the drag, since the update below is given the data and
    // not the drag.
    drag.Data().drag = &drag;
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        SetEquipmentRiser(palette, on);
        ASSERT_EQ(IsEquipmentRiserOn(palette), on);
        (void)rack::BuildRackDragPreview(4, drag, {0, 0, 0}, {-1000, 0, 0}, {0, 1000, 0}, {}, {},
                                         palette);
        // Two previews in the second pass as well, though nothing was removed in between: building
        // replaces the previews of the pass before.
        ASSERT_EQ(drag.Length(), 2);
        std::wstring before;
        (void)drag.At(0, nullptr, &before);
        // Starts at the equipment's point and runs away from it, so the update treats it as a
        // start on the equipment.
        const host::Line line({0, 0, 0}, {0, 3000, 0});
        ASSERT_EQ(rack::RackCore_DragUpdate(drag.Data(), palette, line, {equipment}), 0);
        for (int slot = 0; slot < 2; ++slot) {
            int shown = -1;
            (void)drag.At(slot, &shown);
            // The switch decides whether the two previews are shown. The piece values checked
            // below are the same with it on and off.
            EXPECT_EQ(shown, on ? 1 : 0) << slot;
        }
        EXPECT_EQ(rack::RackPieceTable[1].code, L"LJDF30");
        EXPECT_EQ(rack::RackPieceTable[1].level, 2500.0);
        EXPECT_EQ(rack::RackPieceTable[1].params[10], 6.0) << "rising: representation 6";
        EXPECT_EQ(rack::RackPieceTable[0].level, 1000.0);
        // 2500 for the route less 1000 for the equipment gives 1500.
        EXPECT_EQ(rack::RackPieceTable[0].count, 1500.0) << "the riser's vertical extent";
        std::wstring after;
        (void)drag.At(0, nullptr, &after);
        EXPECT_EQ(after, before) << "the preview texts stay";
    }
    drag.RemoveAll(1);
}

}  // namespace
}  // namespace tarvo::testing
