// The wiring palette as the user fills it, in this process: the field rules applied when a field
// is left, the bend size and shape lists, the height list, the options' run-time controls and
// the system mode; and the palette's small routines (part lists in their order file's order, the
// cast-in part's stored path, angles and row order).
#include "tarvo/wiring/wiring_palette_host.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/other_part.h"
#include "tarvo/common/routines/flex_part_list.h"
#include "tarvo/wiring/wiring_cast_in.h"
#include "tarvo/wiring/wiring_drag_menu.h"
#include "tarvo/wiring/wiring_part_icons.h"
#include "tarvo/wiring/wiring_support.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/settings.h"
#include "tarvo_fixture.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/input_events.h"
#include "host/ui/image_list.h"
#include "host/ui/input_queue.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tarvo::testing {
namespace {

namespace ids = wiring::view_ids;
namespace ctl = duct::controls;

// Each test gets its own installation with a copy of the wiring parts, shows the real palette in
// it and drives the controls through actions and messages. The palette is shared by the whole
// process, so it has to be dropped between tests and before new options are tried.
class WiringPaletteFieldsTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        const fs::path wiring = Installation() / "Parts" / "経路" / "配線";
        fs::create_directories(wiring);
        // The kind lists are filled from these folders, so the copy must be in place before a test
        // shows the palette.
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / "配線", wiring,
                 fs::copy_options::recursive);
    }
    void TearDown() override
    {
        // The palette goes first, while the settings and folders of this test still exist.
        // Clearing the settings file name then keeps the parts library from holding on to this
        // test's file.
        wiring::ResetWiringPalette();
        KxComn_SetIniFile(L"");
        TarvoTest::TearDown();
    }

    // Shows the palette with the given option lines, each ending in a line break. A test that
    // needs a second set of options calls ResetWiringPalette first, after which the earlier
    // reference must not be used.
    CWiringView& Palette(const std::string& options = "")
    {
        UseSettingsText("", "SPA_ROUTE_DIALOG=ON\n" + options);
        // The parts library's lists read the settings file the common library was handed.
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        wiring::ShowWiringPalette();
        // Messages posted while the window comes up are handled here, so a test reads the controls
        // in their settled state.
        host::PumpUntilIdle();
        CWiringView* palette = wiring::WiringPalette();
        EXPECT_NE(palette, nullptr);
        return *palette;
    }

    // Enters the text as a user would and lets the field's rule run before returning, so the
    // caller can read the corrected text at once. The ASSERT ends only this helper; the test
    // itself goes on.
    static void Type(CWiringView& palette, int id, const std::wstring& text)
    {
        ASSERT_TRUE(palette.ApplyAction(
            host::UiAction{.controlId = id, .verb = host::UiVerb::Set, .value = text}));
        host::PumpUntilIdle();
    }
    // Picks the entry by its visible text, so the tests do not depend on its position in the list.
    static void Choose(CWiringView& palette, int id, const std::wstring& text)
    {
        ASSERT_TRUE(palette.ApplyAction(
            host::UiAction{.controlId = id, .verb = host::UiVerb::Select, .value = text}));
        host::PumpUntilIdle();
    }
};

TEST_F(WiringPaletteFieldsTest, WholeNumberFieldsKeepOnlyNumbersAboveZero)
{
    CWiringView& palette = Palette();
    // A fraction is cut off, not rounded: 12.7 becomes 12. Negative numbers and text that is no
    // number both become 0.
    const struct {
        const wchar_t* typed;
        const wchar_t* shown;
    } cases[] = {{L"-5", L"0"}, {L"abc", L"0"}, {L"12.7", L"12"}, {L"30", L"30"}};
    for (const int id : {ids::kEqualWidth, ids::kAngle, ids::kOffset})
        for (const auto& c : cases) {
            // The same four inputs run through three fields, so the trace is what tells which
            // field and which input failed.
            SCOPED_TRACE(host::ToUtf8(c.typed) + " in " + std::to_string(id));
            Type(palette, id, c.typed);
            EXPECT_EQ(palette.Item(id).Text(), c.shown);
        }
}

// The height-list notifications the palette window receives while a spy stands in front of it.
struct HeightNotificationSpy {
    // A window procedure is a plain function with no object behind it, so the replaced procedure
    // and the count have to be static.
    static inline host::WindowProc previous = nullptr;
    static inline int count = 0;
    static host::LResult Procedure(host::WindowHandle window, host::MessageId id, host::WParam w,
                                   host::LParam l)
    {
        // The low word of a command message is the control's id and the high word its notification
        // code. Only a selection change of the height list is counted.
        if (id == host::msg::kCommand && host::LowWord(w) == ids::kHeight &&
            host::HighWord(w) == host::notify::kComboSelChange)
            ++count;
        // Each message is passed on, counted or not, so the palette behaves as it does without the
        // spy.
        return host::CallProcedure(previous, window, id, w, l);
    }
};

TEST_F(WiringPaletteFieldsTest, APickedHeightEqualToTheListsSendsNoNotification)
{
    CWiringView& palette = Palette();
    // The height is set before the spy goes in, so a notification caused by this step is not
    // counted.
    Type(palette, ids::kHeight, L"2450");
    HeightNotificationSpy::count = 0;
    HeightNotificationSpy::previous =
        palette.Handle().ReplaceProcedure(&HeightNotificationSpy::Procedure);
    // 2450 is what the list already shows, so nothing is selected again and no notification
    // follows.
    palette.TakePickedHeight(2450);
    EXPECT_EQ(HeightNotificationSpy::count, 0);
    EXPECT_EQ(palette.Item(ids::kHeight).Text(), L"2450");
    // A different height does go through the list and sends exactly one notification. The count
    // was still 0 before this call, so 1 belongs to this pick alone.
    palette.TakePickedHeight(2600);
    EXPECT_EQ(HeightNotificationSpy::count, 1);
    EXPECT_EQ(palette.Item(ids::kHeight).Text(), L"2600");
    (void)palette.Handle().ReplaceProcedure(HeightNotificationSpy::previous);
}

TEST_F(WiringPaletteFieldsTest, TheRadiusFollowsTheBendSize)
{
    CWiringView& palette = Palette();
    // Choosing this size brings its own radius, 300, which the next step relies on.
    Choose(palette, ids::kBendSize, L"中");
    EXPECT_DOUBLE_EQ(palette.m_dRadius, 300);
    // A radius of 0 is not accepted: the field falls back to the 300 of the chosen size, whereas
    // the 275 typed next is kept.
    Type(palette, ids::kRadius, L"0");
    EXPECT_EQ(palette.Item(ids::kRadius).Text(), L"300");
    Type(palette, ids::kRadius, L"275");
    EXPECT_EQ(palette.Item(ids::kRadius).Text(), L"275");
    // This size fixes the radius at 1, replacing the typed 275, and hides the field so that it
    // cannot be edited.
    Choose(palette, ids::kBendSize, L"角");
    EXPECT_DOUBLE_EQ(palette.m_dRadius, 1);
    EXPECT_FALSE(palette.Item(ids::kRadius).IsVisible());
}

TEST_F(WiringPaletteFieldsTest, AStandardBendShapeSetsItsAngleAndTheDirectOneKeepsIt)
{
    CWiringView& palette = Palette();
    Choose(palette, ids::kBendShape, L"2曲がり60");
    EXPECT_DOUBLE_EQ(palette.m_dAngle, 60);
    // This shape has no angle of its own. The 60 checked below is left from the choice before, so
    // the order of the two choices matters.
    Choose(palette, ids::kBendShape, L"直結");
    EXPECT_DOUBLE_EQ(palette.m_dAngle, 60);
}

TEST_F(WiringPaletteFieldsTest, ATypedHeightBecomesAWholeNumberItemInOrder)
{
    CWiringView& palette = Palette();
    const host::WindowHandle heights = palette.Item(ids::kHeight);
    // The fraction is cut, giving 2750, and the new item goes between 2500 and 3000 instead of at
    // the end of the list.
    Type(palette, ids::kHeight, L"2750.6");
    const int chosen = ctl::Selection(heights);
    // The item before the chosen one is read below, so the selection must not be the first entry
    // or missing.
    ASSERT_GE(chosen, 1);
    EXPECT_EQ(ctl::ItemText(heights, chosen), L"2750");
    EXPECT_EQ(ctl::ItemText(heights, chosen - 1), L"2500");
    EXPECT_EQ(ctl::ItemText(heights, chosen + 1), L"3000");
}

TEST_F(WiringPaletteFieldsTest, TheKindListsFillFromTheWiringFolderAndSetTheSpecTable)
{
    CWiringView& palette = Palette();
    // One choice fills the rest: the division and the use take their first entries, and the
    // table's path follows from all three.
    Choose(palette, ids::kCategory, L"電灯コンセント");
    EXPECT_EQ(palette.DivisionText(), L"電灯");
    EXPECT_EQ(palette.UseText(), L"天井隠ぺい");
    // The parts copied into the test installation appear to the palette under C:\kx. The spec
    // folder stops at the division, while the table lies one level deeper, in a folder and file
    // both named after the use.
    EXPECT_EQ(palette.m_strSpecFolder, L"C:\\kx\\Parts\\経路\\配線\\電灯コンセント\\電灯");
    EXPECT_EQ(palette.m_strSpecCsv,
              L"C:\\kx\\Parts\\経路\\配線\\電灯コンセント\\電灯\\天井隠ぺい\\天井隠ぺい.csv");
    EXPECT_EQ(palette.m_strLineType, L"HIDDEN");
    // Changing only the use is enough to change the line type, from HIDDEN to DASHED.
    Choose(palette, ids::kUse, L"露出");
    EXPECT_EQ(palette.m_strLineType, L"DASHED");
}

TEST_F(WiringPaletteFieldsTest, APartFromThePreviewChoosesItsKindByItsFolders)
{
    CWiringView& palette = Palette();
    // The three folders above the drawing give category, division and use in that order. No kind
    // was chosen beforehand, so the values checked below can only come from this path.
    EXPECT_EQ(WiringView_TakePartFromPreview(
                  L"C:\\kx\\Parts\\経路\\配線\\電灯コンセント\\電灯\\露出\\露出-01.dxf"),
              0);
    EXPECT_EQ(palette.CategoryText(), L"電灯コンセント");
    EXPECT_EQ(palette.DivisionText(), L"電灯");
    EXPECT_EQ(palette.UseText(), L"露出");
    EXPECT_EQ(palette.m_strLineType, L"DASHED");
}

TEST_F(WiringPaletteFieldsTest, AProjectChangeReloadsTheKindListsFromTheirFirstEntries)
{
    CWiringView& palette = Palette();
    // The lists are moved off their first entries so that the reload has something to undo.
    Choose(palette, ids::kCategory, L"電灯コンセント");
    ASSERT_EQ(palette.CategoryText(), L"電灯コンセント");
    // The handler is checked before it is called, since an empty one could not be run and would
    // hide the real cause.
    ASSERT_TRUE(ProjectHandlers().routePalettes) << "installed with the palette's handlers";
    ProjectHandlers().routePalettes();
    EXPECT_EQ(palette.CategoryText(), L"電気");
    EXPECT_EQ(palette.UseText(), L"CV");
}

TEST_F(WiringPaletteFieldsTest, ABranchCheckBoxWithoutFlIsShownButTakesNoEffect)
{
    CWiringView& tees = Palette("WIRE_CONNECT_TEES=ON\n");
    EXPECT_TRUE(tees.Item(ids::kRBranch).IsVisible());
    // The box is visible, yet the branch flag stays 0. ON alone shows the control; the added FL in
    // the second half is what makes it count.
    EXPECT_EQ(tees.m_bHasRBranch, 0);
    EXPECT_EQ(tees.m_strBranchSymbol, L"RBM");
    // The options are taken up by a newly shown palette, so the first one has to go. From here on
    // tees refers to a palette that no longer exists.
    wiring::ResetWiringPalette();
    CWiringView& withFl = Palette("WIRE_CONNECT_TEES=ON,FL\n");
    EXPECT_EQ(withFl.m_bHasRBranch, 1);
}

TEST_F(WiringPaletteFieldsTest, TheArcButtonTakesTheDetailButtonsPlaceAndShiftsTheRest)
{
    CWiringView& plain = Palette("WIRE_DIR_CHANGE=ON\n");
    // The rectangles are kept as copies because the palette they were read from is dropped before
    // the second one is shown.
    const host::RectPx detail = plain.Item(ids::kDetail).PlacedRect();
    const host::RectPx endMark = plain.Item(ids::kEndMarkCheck).PlacedRect();
    wiring::ResetWiringPalette();
    CWiringView& arc = Palette("WIRE_DIR_CHANGE=ON\nWIRE_ARC_DRAW=ON\n");
    // The arc button sits exactly where the detail button was. The direction button follows 32
    // pixels to its right, and the end mark box moves by the same 32.
    EXPECT_EQ(arc.Item(ids::kArc).PlacedRect(), detail);
    EXPECT_EQ(arc.Item(ids::kDirChange).PlacedRect().left, detail.left + 32);
    EXPECT_EQ(arc.Item(ids::kEndMarkCheck).PlacedRect().left, endMark.left + 32);
}

TEST_F(WiringPaletteFieldsTest, InSystemModeTheHeightIsZeroAndCannotBeChanged)
{
    // The mode is set before the palette is shown, so the height list comes up already locked,
    // with both it and its pick button disabled.
    Settings().keitouMode = true;
    CWiringView& palette = Palette();
    EXPECT_FALSE(palette.Item(ids::kHeight).IsEnabled());
    EXPECT_FALSE(palette.Item(ids::kHeightPick).IsEnabled());
    EXPECT_EQ(palette.Item(ids::kHeight).Text(), L"0");
}

TEST_F(WiringPaletteFieldsTest, TheDragMenuOffersHeightAndRightAngleAndStoresTheAngleSwitch)
{
    CWiringView& palette = Palette("CRANGLE=ON\n");
    host::Menu menu;
    // With m_pDrag still null the builder returns null, so the menu passed in is not offered.
    EXPECT_EQ(wiring::BuildWiringDragMenu(nullptr, nullptr, &menu, nullptr, &palette), nullptr)
        << "no menu while no drag runs";
    int drag = 0;
    // A non-null m_pDrag is what tells the builder that a drag is running. It points to a local
    // variable, so it is set back to null before the test ends.
    palette.m_pDrag = &drag;
    (void)menu.AddItem(999, L"left over");
    // The item added just before must be gone: the builder empties the menu first, which gives two
    // items and not three.
    ASSERT_EQ(wiring::BuildWiringDragMenu(nullptr, nullptr, &menu, nullptr, &palette), &menu);
    ASSERT_EQ(menu.Count(), 2);
    EXPECT_EQ(menu.ItemText(0), L"高さ選択");
    EXPECT_EQ(menu.ItemText(1), L"直角接続");
    EXPECT_FALSE(menu.IsChecked(wiring::drag_menu::kRightAngle));
    // Each command flips the switch and writes it at once, so the first run stores ON and the
    // second OFF.
    for (const wchar_t* stored : {L"ON", L"OFF"}) {
        wiring::OnWiringDragMenuCommand(wiring::drag_menu::kRightAngle, nullptr, &palette);
        EXPECT_EQ(ReadKey(ConfigFile(), L"ROUTE", L"WCRANGLE").value_or(L""), stored);
    }
    // The mode is read each time the menu is built. The palette stays open, and the next build
    // leaves the height item out.
    Settings().keitouMode = true;
    ASSERT_EQ(wiring::BuildWiringDragMenu(nullptr, nullptr, &menu, nullptr, &palette), &menu);
    ASSERT_EQ(menu.Count(), 1) << "the system mode fixes the height";
    EXPECT_EQ(menu.ItemText(0), L"直角接続");
    palette.m_pDrag = nullptr;
}

TEST_F(WiringPaletteFieldsTest, ACastInChoiceIsStoredBelowThePartsFolderAndTheRollUpComesBack)
{
    const fs::path folder = Installation() / "Parts" / "X";
    fs::create_directories(folder);
    for (const char* name : {"Y-01.dxf", "Z-01.dxf"})
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / "配線端部" /
                          "矢印-01.dxf",
                      folder / name);
    // Each part consists of a drawing ending in -01 and a table with the plain name. The stored
    // setting names the table.
    for (const char* name : {"Y.csv", "Z.csv"})
        WriteBytes(folder / name, "P|打込|SSNM|P|0|0|1|1|\n");
    // The section and key names are Japanese, so the settings text is written in code page 932,
    // the encoding the reader expects.
    const auto config = host::Encode(L"[環境設定]\r\n打込配管=\\X\\Z.csv\r\n",
                                     host::TextEncoding::Cp932);
    ASSERT_TRUE(config);
    // The setting must be on disk before the palette is shown, because the button's visibility
    // depends on whether the stored part is found.
    WriteBytes(SystemDir() / "KxConfig.ini", *config);
    CWiringView& palette = Palette();
    EXPECT_TRUE(palette.Item(ids::kCastIn).IsVisible()) << "the stored part resolves";
    CPaletteDialog* set = CPaletteDialog::HostOf(palette.Handle());
    ASSERT_NE(set, nullptr);
    // The roll-up is switched on first; otherwise its suspension and its return could not be told
    // apart from the default.
    set->SetAutoRollup(true);
    ASSERT_TRUE(palette.OpenPartPopup(ids::kCastIn));
    // The pop-up lists the folder of the stored part, so both Y and Z appear although the setting
    // names only Z.
    ASSERT_EQ(palette.PopupPaths().size(), 2u);
    EXPECT_FALSE(set->GetAutoRollup()) << "no roll-up while the pop-up is open";
    (void)host::Send(palette.Handle(), ids::kPartChosen, host::MakeWParam(0, ids::kCastIn));
    // The message carries the entry's index in its low word and the button's id in the high one.
    // Index 0 is Y, so the setting changes from Z to Y. It is stored relative to the parts folder,
    // while the palette keeps the full path.
    EXPECT_EQ(ReadKey(ConfigFile(), L"環境設定", L"打込配管").value_or(L""), L"\\X\\Y.csv");
    EXPECT_EQ(palette.m_strConduitCsv, L"C:\\kx\\Parts\\X\\Y.csv");
    (void)host::Send(palette.Handle(), ids::kPartChosen, host::MakeWParam(7, ids::kCastIn));
    EXPECT_EQ(ReadKey(ConfigFile(), L"環境設定", L"打込配管").value_or(L""), L"\\X\\Y.csv")
        << "an index past the entries is ignored";
    (void)host::Send(palette.Handle(), ids::kPartListClosed);
    // The roll-up comes back with the message that the list has closed, not with the choice
    // itself.
    EXPECT_TRUE(set->GetAutoRollup());
}

TEST_F(WiringPaletteFieldsTest, ARiserPartChosenInThePopUpBecomesTheOtherPart)
{
    const fs::path risers = Installation() / "Parts" / "経路" / "配線立管";
    fs::create_directories(risers);
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / "配線立管", risers,
             fs::copy_options::recursive);
    CWiringView& palette = Palette();
    ASSERT_TRUE(palette.OpenPartPopup(ids::kRiser));
    // The copied riser folder gives one entry, so index 0 in the next message is valid.
    ASSERT_EQ(palette.PopupPaths().size(), 1u);
    (void)host::Send(palette.Handle(), ids::kPartChosen, host::MakeWParam(0, ids::kRiser));
    // The choice lands in the shared other-part record, outside the palette, with mode 0.
    EXPECT_EQ(OtherPart().path, palette.PopupPaths().front());
    EXPECT_EQ(OtherPart().mode, 0);
}

TEST_F(WiringPaletteFieldsTest, TheRiserPopUpShowsThePartPicturesUnderItsButtonAndAClickChooses)
{
    const fs::path risers = Installation() / "Parts" / "経路" / "配線立管";
    fs::create_directories(risers);
    const fs::path arrow =
        fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / "配線端部" / "矢印-01.dxf";
    // One drawing under three names is enough, since the test is about names, order and windows
    // and not about what the pictures show.
    for (const char* name : {"立上り-01.dxf", "立下り-01.dxf", "対象外-01.dxf"})
        fs::copy_file(arrow, risers / name);
    // The order file also acts as a filter: the third drawing is not named in it and so does not
    // appear, leaving two entries with the downward riser first.
    WriteBytes(risers / "ソート順定義.csv", "立下り|立上り|\n");
    CWiringView& palette = Palette();
    CPaletteDialog* set = CPaletteDialog::HostOf(palette.Handle());
    ASSERT_NE(set, nullptr);
    set->SetAutoRollup(true);
    CMyListCtrl* list = palette.PartList();
    ASSERT_NE(list, nullptr);
    // The same list window is used throughout. It is moved between the palette and the pop-up, so
    // this handle stays valid after a pop-up is gone.
    const host::WindowHandle window = list->Handle();
    ASSERT_TRUE(window.Exists());
    EXPECT_FALSE(window.IsVisible()) << "hidden until a button shows it";
    EXPECT_EQ(window.Parent(), palette.Handle());

    ASSERT_TRUE(palette.OpenPartPopup(ids::kRiser));
    host::PumpUntilIdle();
    EXPECT_TRUE(window.IsVisible());
    // Opening the pop-up gives the list a new parent. That parent is the pop-up window, whose top
    // left corner is placed at the button's bottom left.
    const host::WindowHandle popup = window.Parent();
    ASSERT_NE(popup, palette.Handle()) << "shown in a pop-up window of its own";
    EXPECT_TRUE(popup.IsVisible());
    const host::RectPx button = palette.Item(ids::kRiser).ScreenRect();
    EXPECT_EQ(popup.ScreenRect().left, button.left);
    EXPECT_EQ(popup.ScreenRect().top, button.bottom);
    // The order file's two parts, each with its picture; the cells fit inside the frame.
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->ItemText(0), L"立下り");
    EXPECT_EQ(list->ItemText(1), L"立上り");
    const host::ImageList* pictures = list->GetImageList(host::kListImageNormal);
    ASSERT_NE(pictures, nullptr);
    ASSERT_EQ(pictures->Count(), 2);
    EXPECT_EQ(pictures->ImageSize(), (host::SizePx{32, 32}));
    // The second entry uses the second picture, so pictures and names keep the same order.
    EXPECT_EQ(list->ItemImage(1), 1);
    EXPECT_GE(window.ClientRect().Width(), 2 * 85);
    EXPECT_FALSE(set->GetAutoRollup());

    // A click on the second picture chooses it and closes the pop-up.
    const std::optional<host::RectPx> item = list->ItemRect(1, host::kListRectIcon);
    ASSERT_TRUE(item);
    // The click goes to the middle of the picture, in the list's own coordinates, so it does not
    // depend on the exact size of the cell.
    const host::LParam at = host::MakeLParam((item->left + item->right) / 2,
                                             (item->top + item->bottom) / 2);
    // Both mouse messages are posted and then handled by the pump, so the pop-up can close itself
    // without a sender waiting inside its list.
    host::Post(window, host::msg::kLeftButtonDown, 1, at);
    host::Post(window, host::msg::kLeftButtonUp, 0, at);
    host::PumpUntilIdle();
    // The chosen path is the part's plain name without the -01 of the drawing file.
    EXPECT_EQ(OtherPart().path, L"C:\\kx\\Parts\\経路\\配線立管\\立上り.dxf");
    EXPECT_EQ(OtherPart().mode, 0);
    EXPECT_FALSE(popup.Exists());
    EXPECT_FALSE(window.IsVisible());
    EXPECT_EQ(window.Parent(), palette.Handle()) << "the list goes back to the palette";
    EXPECT_TRUE(set->GetAutoRollup());

    // Escape closes it with no choice; the roll-up comes back all the same.
    OtherPart() = {};
    ASSERT_TRUE(palette.OpenPartPopup(ids::kRiser));
    host::PumpUntilIdle();
    EXPECT_FALSE(set->GetAutoRollup());
    // 0x1B is the key code of Escape. The other part was emptied beforehand, so a path in it
    // afterwards would mean that closing had counted as a choice.
    host::Post(window, host::msg::kKeyDown, 0x1B, 0);
    host::PumpUntilIdle();
    EXPECT_FALSE(window.IsVisible());
    EXPECT_TRUE(OtherPart().path.empty());
    EXPECT_TRUE(set->GetAutoRollup());

    // The button pressed again while its pop-up shows: one pop-up, one close, the roll-up back.
    ASSERT_TRUE(palette.OpenPartPopup(ids::kRiser));
    host::PumpUntilIdle();
    // The first pop-up's handle is kept so that its end can be checked after the second press.
    const host::WindowHandle first = window.Parent();
    ASSERT_TRUE(palette.OpenPartPopup(ids::kRiser));
    host::PumpUntilIdle();
    EXPECT_FALSE(first.Exists());
    EXPECT_TRUE(window.IsVisible());
    // Closing the first pop-up must not bring the roll-up back while the second is open. The
    // second opening must not take the suspended state for the user's setting either, or the last
    // check would find the roll-up off.
    EXPECT_FALSE(set->GetAutoRollup()) << "still open";
    host::Post(window, host::msg::kKeyDown, 0x1B, 0);
    host::PumpUntilIdle();
    EXPECT_EQ(window.Parent(), palette.Handle());
    EXPECT_TRUE(set->GetAutoRollup());
}

TEST_F(WiringPaletteFieldsTest, TheDetailSizesComposedByButton237AreChosenInTheNoteList)
{
    CWiringView& palette = Palette();
    // The detail dialog takes its sizes from the tables of the chosen division, so a category has
    // to be chosen before the button is pressed.
    Choose(palette, ids::kCategory, L"電灯コンセント");
    const host::WindowHandle note = palette.Item(ids::kNote);
    // The answers are queued before the button command is sent, so the dialog it opens finds them
    // waiting. Elements of an initializer list are constant, hence the copy of each action before
    // it is moved into the queue.
    const auto press = [&](std::initializer_list<host::UiAction> actions) {
        for (host::UiAction action : actions)
            host::InputQueue::Get().Push(std::move(action));
        (void)host::Send(palette.Handle(), host::msg::kCommand,
                         host::MakeWParam(ids::kDetail, host::notify::kButtonClicked), 0);
        host::PumpUntilIdle();
    };
    // The caption ties an action to the detail dialog. The value is left unset when empty, as a
    // click has none.
    const auto action = [](int id, host::UiVerb verb, std::wstring value = {}) {
        host::UiAction made{.windowCaption = L"詳細設定", .controlId = id, .verb = verb};
        if (!value.empty())
            made.value = std::move(value);
        return made;
    };
    // The sizes of the division folder's tables: the first kind and size, no earth, conduit E19.
    press({action(282, host::UiVerb::Select, L"E"), action(269, host::UiVerb::Set, L"2"),
           action(host::kIdOk, host::UiVerb::Click)});
    // The text joins the kind and size IV1.6, the conduit E19 in brackets and the 2 entered in
    // field 269 as x2.
    EXPECT_EQ(ctl::SelectedText(note), L"IV1.6 (E19)x2");
    // The count is taken after the first text was added, so an equal count later shows that the
    // second run added no duplicate.
    const int count = ctl::Count(note);
    press({action(282, host::UiVerb::Select, L"E"), action(269, host::UiVerb::Set, L"2"),
           action(host::kIdOk, host::UiVerb::Click)});
    EXPECT_EQ(ctl::Count(note), count) << "a text already listed is chosen, not added again";
    press({action(host::kIdCancel, host::UiVerb::Click)});
    EXPECT_EQ(ctl::SelectedText(note), L"IV1.6 (E19)x2") << "cancel changes nothing";
}

TEST_F(WiringPaletteFieldsTest, TheCastInSplitButtonsDropDownPartOpensThePopUp)
{
    fs::create_directories(Installation() / "Parts" / "X");
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / "配線端部" / "矢印-01.dxf",
                  Installation() / "Parts" / "X" / "Z-01.dxf");
    WriteBytes(Installation() / "Parts" / "X" / "Z.csv", "P|打込|SSNM|P|0|0|1|1|\n");
    const auto config = host::Encode(L"[環境設定]\r\n打込配管=\\X\\Z.csv\r\n",
                                     host::TextEncoding::Cp932);
    ASSERT_TRUE(config);
    WriteBytes(SystemDir() / "KxConfig.ini", *config);
    CWiringView& palette = Palette();
    ASSERT_TRUE(palette.CastInIsSplitButton());
    const host::WindowHandle button = palette.Item(ids::kCastIn);
    const host::RectPx screen = button.ScreenRect();
    // The split button offers no right-click menu.
    host::InputQueue::Get().Push(host::MenuAnswer{.commandId = 1});
    (void)host::Send(palette.Handle(), host::msg::kContextMenu, button.Value(),
                     host::MakeLParam(screen.left + 2, screen.top + 2));
    // The queued menu answer would have picked a command had a menu appeared. No part list opened,
    // so the answer is still waiting and is cleared before the next step can use it.
    EXPECT_TRUE(palette.PopupPaths().empty());
    host::InputQueue::Get().Clear();
    // A press on its drop-down part lists the cast-in part's folder.
    const host::RectPx client = button.ClientRect();
    // Mouse messages use the button's own coordinates, unlike the context menu message above. A
    // point 4 pixels from the right edge falls on the drop-down part and not on the main face.
    const host::LParam dropDown = host::MakeLParam(client.right - 4, client.bottom / 2);
    (void)host::Send(button, host::msg::kLeftButtonDown, 1, dropDown);
    (void)host::Send(button, host::msg::kLeftButtonUp, 0, dropDown);
    host::PumpUntilIdle();
    EXPECT_EQ(palette.PopupPaths().size(), 1u);
    ASSERT_NE(palette.PartList(), nullptr);
    EXPECT_TRUE(palette.PartList()->Handle().IsVisible());
    // A script's drop-down press does the same; the shown pop-up gives way to the new one.
    host::Post(palette.PartList()->Handle(), host::msg::kKeyDown, 0x1B, 0);
    host::PumpUntilIdle();
    EXPECT_FALSE(palette.PartList()->Handle().IsVisible());
    EXPECT_TRUE(palette.ApplyAction(
        host::UiAction{.controlId = ids::kCastIn, .verb = host::UiVerb::DropDown}));
    host::PumpUntilIdle();
    EXPECT_TRUE(palette.PartList()->Handle().IsVisible());
    // The list is shared by several buttons. Its notify id shows for which one it was opened and
    // so where a choice will go.
    EXPECT_EQ(palette.PartList()->NotifyId(), ids::kCastIn);
}

TEST_F(WiringPaletteFieldsTest, APartFolderIsListedInTheOrderOfItsOrderFile)
{
    const fs::path folder = Root() / "parts";
    fs::create_directories(folder);
    for (const char* name : {"A-01.dxf", "B-01.dxf"})
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / "配線端部" /
                          "矢印-01.dxf",
                      folder / name);
    // The closing backslash is needed because entry paths are made by joining this text and the
    // part's name.
    const std::wstring path = host::PathToText(folder) + L"\\";
    std::vector<wiring::PartEntry> entries = wiring::ListPartEntries(path);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, L"A") << "folder order without an order file";
    // X is named but has no drawing, so it is passed over and only B and A remain, now in the
    // file's order.
    WriteBytes(folder / "ソート順定義.csv", "B|X|A|\n");
    entries = wiring::ListPartEntries(path);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, L"B");
    EXPECT_EQ(entries[0].path, path + L"B.dxf");
    EXPECT_EQ(entries[1].name, L"A");
}

TEST_F(WiringPaletteFieldsTest, TheCastInPartPathStaysInsideTheStandardPartsFolder)
{
    const std::wstring parts = L"C:\\kx\\Parts";
    // A stored path may begin with a backslash or not, and a full path is accepted if it lies
    // below the parts folder. Climbing out with dots, another drive, a network share and empty
    // text each give no result.
    const struct {
        const wchar_t* stored;
        const wchar_t* resolved;  // null: refused
    } cases[] = {
        {L"\\経路部品\\打込\\BOX\\BOX.csv", L"C:\\kx\\Parts\\経路部品\\打込\\BOX\\BOX.csv"},
        {L"経路部品\\BOX.csv", L"C:\\kx\\Parts\\経路部品\\BOX.csv"},
        {L"C:\\kx\\Parts\\X\\Y.csv", L"C:\\kx\\Parts\\X\\Y.csv"},
        {L"\\..\\..\\secret.csv", nullptr},
        {L"D:\\other\\Y.csv", nullptr},
        {L"\\\\server\\share\\Y.csv", nullptr},
        {L"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.stored));
        const auto resolved = wiring::CastInPathBelow(parts, c.stored);
        if (c.resolved == nullptr)
            EXPECT_FALSE(resolved);
        else
            EXPECT_EQ(resolved.value_or(L"(refused)"), c.resolved);
    }
    // This is the way back: the parts folder is cut off and the rest keeps its leading backslash,
    // a form that CastInPathBelow accepts.
    EXPECT_EQ(wiring::CastInStoredText(parts, L"C:\\kx\\Parts\\X\\Y.csv").value_or(L""),
              L"\\X\\Y.csv");
    // A settings value takes one line, so a path with a line break is refused even though it lies
    // below the parts folder.
    EXPECT_FALSE(wiring::CastInStoredText(parts, L"C:\\kx\\Parts\\X\\Y\n.csv"));
    EXPECT_FALSE(wiring::CastInStoredText(parts, L"D:\\X\\Y.csv"));
}

TEST_F(WiringPaletteFieldsTest, AnglesAndRowsCompareAsThePaletteNeeds)
{
    // A full turn folds to 0, and 450 degrees to 90, which is half of pi. A tiny negative angle
    // stays negative instead of jumping to almost 360.
    EXPECT_DOUBLE_EQ(wiring::WiringRadToDeg(2 * std::numbers::pi), 0);
    EXPECT_LT(wiring::WiringRadToDeg(-1e-6), 0);
    EXPECT_DOUBLE_EQ(wiring::WiringDegToRad(450), std::numbers::pi / 2);
    // 10 and 10.3 count as the same row position, so the second values decide: 5 is greater than
    // 2, giving 1. With 9 against 10 the gap is large enough for the first values to decide.
    EXPECT_EQ(wiring::CompareRowPoints({10, 5, false}, {10.3, 2, false}), 1);
    EXPECT_EQ(wiring::CompareRowPoints({10, 5, true}, {10.3, 2, true}), 1);
    EXPECT_EQ(wiring::CompareRowPoints({9, 5, false}, {10, 5, false}), -1);
    // The last argument is the index to start from. Starting at 1 skips the match at 0 and finds
    // the one at 2; a start past the end gives -1.
    EXPECT_EQ(wiring::FindDoubleFrom({1, 2, 1}, 1, 1), 2);
    EXPECT_EQ(wiring::FindDoubleFrom({1, 2, 1}, 1, 5), -1);
    // The text search is case-sensitive, so b does not match B.
    EXPECT_EQ(wiring::FindStringIndex({L"a", L"B"}, L"b"), -1);
}

}  // namespace
}  // namespace tarvo::testing
