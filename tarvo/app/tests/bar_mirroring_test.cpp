// The main dialog bar kept in step with the route palettes, against stand-in palettes: a change in
// the bar reaches the palette's control and the palette then hears its own control's
// notification; a change in a palette reaches the bar; lists are moved or rebuilt; typed numbers
// are normalised into both lists; the riser heights are checked.
#include "main_bar_fixture.h"
#include "stand_in_palettes.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/app/bar/mirroring.h"
#include "tarvo/app/bar/palette_copy.h"
#include "tarvo/standin/pending_calls.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/controls_ranges.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using PageBuilder = std::function<void(CTarvoDlgBar&)>;

class BarMirroringTest : public MainBarTest {
protected:
    void TearDown() override
    {
        // The palettes' forwards hold the plain bar pointer, so the palettes go before the base
        // class tears down its part.
        DestroyAllPalettes();
        MainBarTest::TearDown();
    }

    // Registers the stand-in, which passes its commands on to the bar as its palette does.
    StandInPalette& Open(PaletteKind kind, const std::string& fixture, PaletteCalls calls = {})
    {
        // The fixture does not own the result; it stays usable until the palettes are destroyed in
        // TearDown.
        StandInPalette* palette = RegisterStandInPalette(kind, fixture, std::move(calls));
        CTarvoDlgBar* bar = m_bar;
        // The lambdas copy the bar pointer instead of referring to this local table, so the
        // forward stays valid after the function returns. A kind without an entry here makes the
        // lookup throw.
        const std::map<PaletteKind, std::function<void(host::WParam)>> entries{
            {PaletteKind::Duct, [bar](host::WParam w) { bar::OnDuctPaletteCommand(bar, w); }},
            {PaletteKind::Pipe, [bar](host::WParam w) { OnPipePaletteCommand(bar, w); }},
            {PaletteKind::CableRack, [bar](host::WParam w) { bar::OnRackPaletteCommand(bar, w); }},
            {PaletteKind::Conduit, [bar](host::WParam w) { bar::OnConduitPaletteCommand(bar, w); }},
            {PaletteKind::Equipment,
             [bar](host::WParam w) { bar::OnEquipmentPaletteCommand(bar, w); }},
        };
        palette->SetForward(entries.at(kind));
        return *palette;
    }
    // Tests that reach palettes through m_palettes need this call first; Open by itself does not
    // fill the map.
    void OpenAll()
    {
        m_palettes[PaletteKind::Duct] = &Open(PaletteKind::Duct, "duct");
        m_palettes[PaletteKind::Pipe] = &Open(PaletteKind::Pipe, "pipe");
        m_palettes[PaletteKind::CableRack] = &Open(PaletteKind::CableRack, "rack");
        m_palettes[PaletteKind::Conduit] = &Open(PaletteKind::Conduit, "conduit");
        m_palettes[PaletteKind::Equipment] = &Open(PaletteKind::Equipment, "equipment");
    }

    // The window is looked up at each call, so the helpers follow the page now showing. The result
    // is dereferenced directly, so a page must have been shown before.
    host::Dialog& Page() const
    {
        return *dynamic_cast<host::Dialog*>(host::Window::FromHandle(m_bar->PageWindow()));
    }
    // The user picks an item of a bar combo box.
    void BarSelect(int id, int index)
    {
        // A failed assertion leaves this helper, not the test that called it, so the test's own
        // expectations still run.
        ASSERT_TRUE(
            Page().ApplyAction({.controlId = id, .verb = host::UiVerb::Select, .value = index}));
    }
    // The user types into a bar control and leaves it.
    void BarType(int id, const std::wstring& text, int code)
    {
        // Setting the text does not stand for leaving the field, so the notification is sent by
        // hand in the usual command form: control id in the low word, notification code in the
        // high word, control handle in the second parameter.
        const host::WindowHandle control = m_bar->Control(id);
        ASSERT_TRUE(control.SetText(text));
        (void)host::Send(m_bar->PageWindow(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), static_cast<unsigned>(code)),
                         control.AsLParam());
    }
    std::vector<std::wstring> BarItems(int id) const { return bar::ComboItems(m_bar->Control(id)); }
    int BarSelection(int id) const { return bar::ComboSelection(m_bar->Control(id)); }

    std::map<PaletteKind, StandInPalette*> m_palettes;
};

std::vector<std::wstring> Items(host::WindowHandle combo)
{
    return bar::ComboItems(combo);
}

TEST_F(BarMirroringTest, SameCountListsMoveOnlyTheSelectionOtherwiseTheBarListIsRebuilt)
{
    StandInPalette& duct = Open(PaletteKind::Duct, "duct");  // 409: 200, *300, 400
    m_bar->ShowDuctPage(false);
    struct Case {
        const char* what;
        std::vector<std::wstring> barBefore;
        // Kinds 102 and 2 both read the duct palette here; the added 100 asks to keep a bar list
        // that has as many items as the palette's. With three items on both sides, 102 leaves a,
        // b, c and moves the selection to 1, while 2 replaces them with 200, 300, 400.
        int kind;
        int paletteId;
        std::vector<std::wstring> barAfter;
        int selection;
        // The text tells the two ways apart where the index cannot: selection 1 reads b in a kept
        // list and 300 in a rebuilt one. Null skips the check.
        const wchar_t* text;
    };
    const std::vector<Case> cases = {
        {"as many items, keep: only the selection moves",
         {L"a", L"b", L"c"},
         102,
         409,
         {L"a", L"b", L"c"},
         1,
         L"b"},
        {"as many items, no keep: rebuilt",
         {L"a", L"b", L"c"},
         2,
         409,
         {L"200", L"300", L"400"},
         1,
         L"300"},
        {"fewer items, keep: rebuilt", {L"a", L"b"}, 102, 409, {L"200", L"300", L"400"}, 1, L"300"},
        {"more items, keep: rebuilt",
         {L"a", L"b", L"c", L"d"},
         102,
         409,
         {L"200", L"300", L"400"},
         1,
         L"300"},
        {"no such palette control: the bar keeps its list",
         {L"a", L"b"},
         2,
         999,
         {L"a", L"b"},
         -1,
         nullptr},
    };
    const host::WindowHandle combo = m_bar->Control(12104);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)host::Send(combo, host::msg::kComboResetContent);
        // The list is filled anew for each row, because the number of items left by the row before
        // would otherwise decide between keeping and rebuilding.
        for (const std::wstring& item : c.barBefore)
            (void)host::Send(combo, host::msg::kComboAddString, 0,
                             host::LParamFromPointer(item.c_str()));
        // The last row names no existing palette control, so the bar ends with a and b, and the
        // width checked after the loop is 1 x 15 = 15. The three-digit lists would give 45.
        m_bar->MirrorPaletteCombo(c.kind, 12104, c.paletteId);
        EXPECT_EQ(BarItems(12104), c.barAfter);
        EXPECT_EQ(BarSelection(12104), c.selection);
        if (c.text != nullptr) {
            EXPECT_EQ(combo.Text(), c.text);
        }
    }
    // The dropped list is 15 pixels a character of the longest item.
    EXPECT_EQ(host::Send(combo, host::msg::kComboGetDroppedWidth), 15);

    // A palette list without a current item gives the bar its items and no current item.
    (void)host::Send(duct.Item(409), host::msg::kComboSetCurSel, static_cast<host::WParam>(-1));
    m_bar->MirrorPaletteCombo(2, 12104, 409);
    EXPECT_EQ(BarItems(12104), (std::vector<std::wstring>{L"200", L"300", L"400"}));
    EXPECT_EQ(BarSelection(12104), -1);
    EXPECT_EQ(combo.Text(), L"");
}

// The page builder runs before the selection is made, because the same bar id can lead to
// different palettes on different pages.
struct RouteCase {
    const char* what;
    PageBuilder page;
    int barId;
    PaletteKind kind;
    int paletteId;
};

// Bar control 13000 appears in four rows: the page showing decides whether its selection goes to
// the pipe, duct or rack palette, and the box page shares the pipe palette.
const std::vector<RouteCase>& SelectionRoutes()
{
    static const std::vector<RouteCase> cases = {
        {"pipe kind", [](CTarvoDlgBar& b) { b.ShowPipePage(false); }, 12106, PaletteKind::Pipe,
         353},
        {"pipe second size list", [](CTarvoDlgBar& b) { b.ShowPipePage(false); }, 12123,
         PaletteKind::Pipe, 393},
        {"pipe reference", [](CTarvoDlgBar& b) { b.ShowPipePage(false); }, 12117, PaletteKind::Pipe,
         389},
        {"pipe view direction", [](CTarvoDlgBar& b) { b.ShowPipePage(false); }, 13000,
         PaletteKind::Pipe, 265},
        {"duct use", [](CTarvoDlgBar& b) { b.ShowDuctPage(false); }, 12107, PaletteKind::Duct, 402},
        {"duct width", [](CTarvoDlgBar& b) { b.ShowDuctPage(false); }, 12104, PaletteKind::Duct,
         409},
        {"duct reference", [](CTarvoDlgBar& b) { b.ShowDuctPage(false); }, 12134, PaletteKind::Duct,
         431},
        {"duct view direction", [](CTarvoDlgBar& b) { b.ShowDuctPage(false); }, 13000,
         PaletteKind::Duct, 265},
        {"rack kind", [](CTarvoDlgBar& b) { b.ShowCableRackPage(); }, 12121, PaletteKind::CableRack,
         403},
        {"rack bend", [](CTarvoDlgBar& b) { b.ShowCableRackPage(); }, 12115, PaletteKind::CableRack,
         602},
        {"rack view direction: the rack palette's own",
         [](CTarvoDlgBar& b) { b.ShowCableRackPage(); }, 13000, PaletteKind::CableRack, 265},
        {"conduit size", [](CTarvoDlgBar& b) { b.ShowConduitPage(); }, 12168, PaletteKind::Conduit,
         281},
        {"box view direction: the pipe palette's", [](CTarvoDlgBar& b) { b.ShowBoxRoutePage(); },
         13000, PaletteKind::Pipe, 265},
        {"equipment floor", [](CTarvoDlgBar& b) { b.ShowEquipmentPage(0); }, 12110,
         PaletteKind::Equipment, 265},
    };
    return cases;
}

TEST_F(BarMirroringTest, ABarSelectionReachesThePaletteWhichHearsItsOwnControlsNotification)
{
    OpenAll();
    for (const RouteCase& c : SelectionRoutes()) {
        SCOPED_TRACE(c.what);
        c.page(*m_bar);
        StandInPalette& palette = *m_palettes.at(c.kind);
        const host::WindowHandle target = palette.Item(c.paletteId);
        // Pick an item the palette does not show yet.
        const int index = bar::ComboSelection(target) == 0 ? 1 : 0;
        // Commands gathered while the page was built are dropped, so the first one left is the
        // result of this selection.
        palette.ClearCommands();
        BarSelect(c.barId, index);
        EXPECT_EQ(bar::ComboSelection(target), index);
        // Asking an empty list for its first element is undefined, so the test stops here if the
        // palette heard nothing.
        ASSERT_FALSE(palette.Commands().empty());
        // The command must carry the palette's own id and control handle, not the bar's, since the
        // palette handles it as if the user had worked in it. Further commands may follow, so just
        // the first is compared.
        EXPECT_EQ(palette.Commands().front(),
                  (PaletteCommand{c.paletteId, host::notify::kComboSelChange, target}));
    }
}

// The palette id is the control being changed. The copies hold that control and the dependent ones
// that must arrive with it, so a rack equipment change at 609 has to bring 610 too.
struct CopyCase {
    const char* what;
    PageBuilder page;
    PaletteKind kind;
    int paletteId;
    std::vector<std::pair<int, int>> copies;  // palette control -> bar control
};

TEST_F(BarMirroringTest, APaletteSelectionReachesTheBar)
{
    OpenAll();
    const std::vector<CopyCase> cases = {
        {"rack equipment brings the kind class",
         [](CTarvoDlgBar& b) { b.ShowCableRackPage(); },
         PaletteKind::CableRack,
         609,
         {{609, 12119}, {610, 12106}}},
        {"rack width",
         [](CTarvoDlgBar& b) { b.ShowCableRackPage(); },
         PaletteKind::CableRack,
         603,
         {{603, 12104}}},
        {"conduit kind brings the rest",
         [](CTarvoDlgBar& b) { b.ShowConduitPage(); },
         PaletteKind::Conduit,
         265,
         {{265, 12106}, {276, 12107}, {283, 12108}, {281, 12168}, {282, 12102}}},
        {"duct use brings type and material",
         [](CTarvoDlgBar& b) { b.ShowDuctPage(false); },
         PaletteKind::Duct,
         402,
         {{402, 12107}, {430, 12162}, {435, 12163}}},
        {"duct height brings EL",
         [](CTarvoDlgBar& b) { b.ShowDuctPage(false); },
         PaletteKind::Duct,
         406,
         {{406, 12102}, {460, 12111}}},
        {"pipe kind brings the sizes and heights",
         [](CTarvoDlgBar& b) { b.ShowPipePage(false); },
         PaletteKind::Pipe,
         353,
         {{353, 12106}, {354, 12107}, {357, 12103}, {393, 12123}, {358, 12102}, {394, 12111}}},
        {"pipe reference",
         [](CTarvoDlgBar& b) { b.ShowPipePage(false); },
         PaletteKind::Pipe,
         389,
         {{389, 12117}}},
        {"equipment operation",
         [](CTarvoDlgBar& b) { b.ShowEquipmentPage(0); },
         PaletteKind::Equipment,
         2018,
         {{2018, 12149}}},
    };
    // The equipment row has to stay last: the visibility check after the loop looks at the page
    // this row leaves behind.
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.page(*m_bar);
        StandInPalette& palette = *m_palettes.at(c.kind);
        // The bar's lists lose their items first, so each copy has to bring them.
        for (const auto& [paletteId, barId] : c.copies)
            (void)host::Send(m_bar->Control(barId), host::msg::kComboResetContent);
        const host::WindowHandle changed = palette.Item(c.paletteId);
        const int index = bar::ComboSelection(changed) == 0 ? 1 : 0;
        // The action goes through the palette window, so the forward set in Open is tested along
        // with the bar's handler for that palette.
        ASSERT_TRUE(palette.ApplyAction(
            {.controlId = c.paletteId, .verb = host::UiVerb::Select, .value = index}));
        // The bar is compared with the palette's present lists and selections, not with fixed
        // texts, so the table need not repeat what the fixtures contain.
        for (const auto& [paletteId, barId] : c.copies) {
            SCOPED_TRACE(barId);
            const host::WindowHandle source = palette.Item(paletteId);
            EXPECT_EQ(BarItems(barId), Items(source));
            EXPECT_EQ(BarSelection(barId), bar::ComboSelection(source));
        }
    }
    // The operation change rebuilt the equipment page for that operation, which shows the
    // frontage pitch.
    EXPECT_TRUE(m_bar->Control(12150).IsVisible());
}

TEST_F(BarMirroringTest, EditTextsAndCheckStatesGoBothWays)
{
    OpenAll();
    StandInPalette& equipment = *m_palettes.at(PaletteKind::Equipment);
    m_bar->ShowEquipmentPage(0);
    EXPECT_EQ(m_bar->Control(12144).Text(), L"90");  // copied at the page build
    // Leaving the field is what sends the text across: 45 arrives in 2009, followed by the palette
    // hearing that its own edit lost the focus.
    BarType(12144, L"45", host::notify::kEditKillFocus);
    EXPECT_EQ(equipment.Item(2009).Text(), L"45");
    // The command list was not cleared before, so the newest command is the one to compare.
    EXPECT_EQ(equipment.Commands().back(),
              (PaletteCommand{2009, host::notify::kEditKillFocus, equipment.Item(2009)}));
    // The palette's own edit: its height goes to the bar with the EL.
    equipment.Item(2016).SetText(L"2700");
    // The text was set without a notification, so the handler is called directly with the one a
    // user leaving the field would cause. It brings 2016 to 12146 and the EL to 12147.
    bar::OnEquipmentPaletteCommand(m_bar, host::MakeWParam(2016, host::notify::kEditKillFocus));
    EXPECT_EQ(m_bar->Control(12146).Text(), L"2700");
    EXPECT_EQ(m_bar->Control(12147).Text(), L"100");

    StandInPalette& pipe = *m_palettes.at(PaletteKind::Pipe);
    m_bar->ShowPipePage(false);
    EXPECT_EQ(bar::CheckState(m_bar->Control(12128)), host::kChecked);  // 実 from 376
    pipe.ClearCommands();
    // The click turns the box from checked to unchecked in the bar first; the palette must then
    // show the same state and hear a click on its own box 376.
    ASSERT_TRUE(Page().ApplyAction({.controlId = 12128, .verb = host::UiVerb::Click}));
    EXPECT_EQ(bar::CheckState(pipe.Item(376)), host::kUnchecked);
    EXPECT_EQ(pipe.Commands().front(),
              (PaletteCommand{376, host::notify::kButtonClicked, pipe.Item(376)}));
    // The palette's R box: its state and, when on, its radius list.
    (void)host::Send(m_bar->Control(12122), host::msg::kComboResetContent);
    // This click turns the palette's box on. The bar's radius list was emptied just before, so its
    // items can come from nowhere but the copy.
    ASSERT_TRUE(pipe.ApplyAction({.controlId = 351, .verb = host::UiVerb::Click}));
    EXPECT_EQ(bar::CheckState(m_bar->Control(12126)), host::kChecked);
    EXPECT_EQ(BarItems(12122), Items(pipe.Item(392)));
}

TEST_F(BarMirroringTest, TypedNumbersAreStoredAndSelectedInBothLists)
{
    std::vector<std::wstring> heights;
    PaletteCalls calls;
    // This records what the palette's height setter receives. The text arrives normalised: 150.0
    // typed in the bar is passed on as 150.
    calls.setHeightText = [&heights](const std::wstring& text) { heights.push_back(text); };
    StandInPalette& pipe = Open(PaletteKind::Pipe, "pipe", std::move(calls));
    StandInPalette& rack = Open(PaletteKind::CableRack, "rack");
    // Both spellings mean the same height and must leave the same lists, with 150 stored once and
    // no separate 150.0.
    for (const wchar_t* typed : {L"150", L"150.0"}) {
        SCOPED_TRACE(host::ToUtf8(typed));
        // The page is built again for the second spelling, which starts from a palette list whose
        // 150 was deleted at the end of the first pass.
        m_bar->ShowPipePage(false);
        pipe.ClearCommands();
        BarType(12102, typed, host::notify::kComboKillFocus);
        const host::WindowHandle height = pipe.Item(358);
        EXPECT_EQ(BarItems(12102), (std::vector<std::wstring>{L"150", L"2500", L"2800"}));
        EXPECT_EQ(bar::ComboItemText(m_bar->Control(12102), BarSelection(12102)), L"150");
        // The new value stands ahead of 2500 and 2800; the deletion at index 0 below relies on
        // that place.
        EXPECT_EQ(Items(height), (std::vector<std::wstring>{L"150", L"2500", L"2800"}));
        EXPECT_EQ(bar::ComboItemText(height, bar::ComboSelection(height)), L"150");
        // The edit text of a combo box is separate from its selected item, so it is checked
        // besides the selection.
        EXPECT_EQ(height.Text(), L"150");
        EXPECT_EQ(heights.back(), L"150");
        EXPECT_EQ(pipe.Commands().front(),
                  (PaletteCommand{358, host::notify::kComboKillFocus, height}));
        // Rebuild the palette's list for the next row.
        (void)host::Send(height, host::msg::kComboDeleteString, 0);
    }
    // Rack sizes are whole numbers first; the palette hears a selection change.
    m_bar->ShowCableRackPage();
    rack.ClearCommands();
    BarType(12104, L"350", host::notify::kComboKillFocus);
    const host::WindowHandle width = rack.Item(603);
    EXPECT_EQ(bar::ComboItemText(width, bar::ComboSelection(width)), L"350");
    // The bar reported a lost focus in both parts of the test. The pipe palette hears that same
    // code on its own control, but the rack palette hears a selection change instead.
    EXPECT_EQ(rack.Commands().front(), (PaletteCommand{603, host::notify::kComboSelChange, width}));
}

TEST_F(BarMirroringTest, RiserHeightsMustBeNumbersWithTheUpperAboveTheLower)
{
    Open(PaletteKind::Equipment, "equipment");
    struct Case {
        const char* what;
        const wchar_t* upper;
        const wchar_t* lower;
        // This is the field the user leaves, and on a refusal it is the one emptied while the
        // other keeps its text. With 3000 in both, leaving 12171 clears the lower and leaving
        // 12170 clears the upper, and the message changes accordingly.
        int left;
        const wchar_t* upperAfter;
        const wchar_t* lowerAfter;
        // Null asks for more than a missing message: nothing at all may have been printed.
        const wchar_t* message;  // null: none
    };
    // The last row shows that signs and a decimal fraction pass as numbers and that accepted texts
    // stay as typed, with +3000.5 keeping its plus sign.
    const Case cases[] = {
        {"equal, leaving the lower", L"3000", L"3000", 12171, L"3000", L"",
         L"上高より小さい値を入力して下さい。"},
        {"equal, leaving the upper", L"3000", L"3000", 12170, L"", L"3000",
         L"下高より大きい値を入力して下さい。"},
        {"upper below lower", L"1000", L"3000", 12170, L"", L"3000",
         L"下高より大きい値を入力して下さい。"},
        {"a letter", L"30a0", L"", 12170, L"", L"", L"数値を入力して下さい。"},
        {"a blank is allowed in the upper only", L"", L"1 0", 12171, L"", L"",
         L"数値を入力して下さい。"},
        {"upper above lower", L"+3000.5", L"-100", 12171, L"+3000.5", L"-100", nullptr},
    };
    m_bar->ShowEquipmentPage(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The transcript is shared by the whole process, so a message from the row before would
        // otherwise be found again.
        host::Transcript::Get().Clear();
        // Both fields are filled before either is left, so the comparison sees the complete pair.
        m_bar->Control(12170).SetText(c.upper);
        m_bar->Control(12171).SetText(c.lower);
        // The field gets its own present text back, so this step adds just the notification of
        // leaving it.
        BarType(c.left, m_bar->Control(c.left).Text(), host::notify::kEditKillFocus);
        EXPECT_EQ(m_bar->Control(12170).Text(), c.upperAfter);
        EXPECT_EQ(m_bar->Control(12171).Text(), c.lowerAfter);
        const std::wstring printed = host::Transcript::Get().Text();
        if (c.message != nullptr)
            EXPECT_NE(printed.find(c.message), std::wstring::npos) << host::ToUtf8(printed);
        else
            EXPECT_EQ(printed, L"");
    }
}

TEST_F(BarMirroringTest, AfterADuctRouteRebuildTheNextKindChangeRefreshesSizesHeightAndEl)
{
    StandInPalette& duct = Open(PaletteKind::Duct, "duct");
    m_bar->ShowDuctPage(false);
    // The index switches between 0 and 1, so each call is a real change of the use and not a
    // repeated selection.
    const auto changeUse = [&] {
        ASSERT_TRUE(duct.ApplyAction({.controlId = 402,
                                      .verb = host::UiVerb::Select,
                                      .value = bar::ComboSelection(duct.Item(402)) == 0 ? 1 : 0}));
    };
    // Sizes and heights changed in the palette without a notification.
    const auto changeSizesQuietly = [&](int index) {
        for (int id : {409, 410, 406, 460})
            (void)host::Send(duct.Item(id), host::msg::kComboSetCurSel, index);
    };
    changeUse();  // the first change after the load brings them
    changeSizesQuietly(0);
    changeUse();
    // The palette now stands at 0, but the bar still shows index 1 from the first change: sizes
    // and heights came along once, and later use changes do not bring them.
    EXPECT_EQ(BarSelection(12104), 1) << "a second change leaves them";
    // The reset arms that one-time copy again, so the next use change brings index 0 to the bar
    // although the palette's sizes have not moved since.
    m_bar->ResetDuctMirrorFlag();
    changeUse();
    for (int id : {12104, 12105, 12102, 12111})
        EXPECT_EQ(BarSelection(id), 0) << id;
}

TEST_F(BarMirroringTest, ListPalettesRefreshBeforeForwardingTheirListSelections)
{
    struct Case {
        int kind;
        int id;
        int code;
        // 0 asks for a refresh before forwarding and -1 for none. Kind, control and code must all
        // fit: pipe control 358 gives 0 on a selection change, but -1 on a lost focus, and 358
        // under the duct kind gives -1 as well.
        int expected;
    };
    const Case cases[] = {
        {bar::mirror_kind::kPipe, 358, host::notify::kComboSelChange, 0},
        {bar::mirror_kind::kWiring, 265, host::notify::kComboSelChange, 0},
        {bar::mirror_kind::kConduit, 394, host::notify::kComboSelChange, 0},
        {bar::mirror_kind::kPipe, 358, host::notify::kComboKillFocus, -1},
        {bar::mirror_kind::kPipe, 355, host::notify::kComboSelChange, -1},
        {bar::mirror_kind::kDuct, 358, host::notify::kComboSelChange, -1},
        {bar::mirror_kind::kCableRack, 265, host::notify::kComboSelChange, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 1000 + c.id);
        // No palette is open in this test, so the answer has to come from the kind and the command
        // word.
        EXPECT_EQ(
            m_bar->WantsPaletteRefresh(c.kind, host::MakeWParam(static_cast<unsigned>(c.id),
                                                                static_cast<unsigned>(c.code))),
            c.expected);
    }
}

TEST_F(BarMirroringTest, EquipmentValuesFollowThePlacementAndTheOperation)
{
    // The page is first shown without an equipment palette, so the values given next must leave
    // the field empty.
    m_bar->ShowEquipmentPage(0);
    m_bar->ShowEquipmentPlacementValues(600.26, 800, 12);
    EXPECT_EQ(m_bar->Control(12150).Text(), L"") << "nothing without the palette";

    PaletteCalls calls;
    // These pitches are the palette's answer for an operation and differ from the placement values
    // used below, so the checks can tell the two sources apart.
    calls.actionValues = [] { return std::pair<double, double>{1200.0, 900.0}; };
    calls.partColor = [] { return host::Rgb{255, 0, 0}; };
    StandInPalette& equipment = Open(PaletteKind::Equipment, "equipment", std::move(calls));
    // The page has to be built again now that the palette exists: the swatch colour, the spin
    // ranges and the centre-line state are checked straight after this.
    m_bar->ShowEquipmentPage(0);
    EXPECT_EQ(m_bar->SwatchColor(), (host::Rgb{255, 0, 0}));
    for (int id : {12154, 12155}) {
        // Both limits start at 0, which is neither expected value, so a spin control that did not
        // answer would be noticed.
        int low = 0;
        int high = 0;
        (void)host::Send(m_bar->Control(id), host::msg::kSpinGetRange32,
                         host::WParamFromPointer(&low), host::LParamFromPointer(&high));
        EXPECT_EQ(low, 1) << id;
        EXPECT_EQ(high, 100) << id;
    }
    EXPECT_EQ(bar::CheckState(equipment.Item(2027)), host::kChecked) << "centre line set";
    m_bar->ShowEquipmentPlacementValues(600.26, 800, 12);
    // Values are shown with one decimal at most: 600.26 becomes 600.3, while 800 and 12 appear
    // without a fraction.
    EXPECT_EQ(m_bar->Control(12150).Text(), L"600.3");
    EXPECT_EQ(m_bar->Control(12152).Text(), L"800");
    EXPECT_EQ(m_bar->Control(12153).Text(), L"12");
    // The palette's own reaction to its operation is not part of the stand-in.
    equipment.SetForward({});

    // The selection goes to the palette's 2018, and the fields then take the pair supplied above:
    // 1200 in 12150 and 900 in 12152. The 12 left in 12153 by the placement is replaced by 0.
    BarSelect(12149, 2);  // 間口: the palette's pitches for it
    EXPECT_EQ(m_bar->Control(12150).Text(), L"1200");
    EXPECT_EQ(m_bar->Control(12152).Text(), L"900");
    EXPECT_EQ(m_bar->Control(12153).Text(), L"0");
    EXPECT_EQ(bar::ComboSelection(equipment.Item(2018)), 2);
    // This operation does not take the palette's pair: 12150 falls from 1200 to 0.
    BarSelect(12149, 1);
    EXPECT_EQ(m_bar->Control(12150).Text(), L"0");
}

TEST_F(BarMirroringTest, ClicksOnTheDrawingPagesGiveTheDrawingTheFocusBack)
{
    OpenAll();
    // The focus goes back to a drawing's view, so a document must be open for the activation
    // messages to have a target.
    auto doc = host::DocumentManager::Get().New();
    ASSERT_TRUE(doc);
    const host::WindowHandle view = (*doc)->ViewHandle();
    ASSERT_TRUE(view.Exists());
    struct Case {
        const char* what;
        PageBuilder page;
        int id;
        int activations;  // the mirroring's, then the push button's own
    };
    // The same id can count differently: 12022 gives two activations on the cable-rack page, where
    // mirroring and the button's handler each send one, but one on the bus-duct page.
    const Case cases[] = {
        {"pipe check box", [](CTarvoDlgBar& b) { b.ShowPipePage(false); }, 12128, 1},
        {"duct check box", [](CTarvoDlgBar& b) { b.ShowDuctPage(false); }, 12125, 1},
        {"wiring check box", [](CTarvoDlgBar& b) { b.ShowWiringPage(); }, 12137, 1},
        {"cable-rack button", [](CTarvoDlgBar& b) { b.ShowCableRackPage(); }, 12022, 2},
        {"equipment check box", [](CTarvoDlgBar& b) { b.ShowEquipmentPage(1); }, 12206, 0},
        {"bus-duct button: its handler only", [](CTarvoDlgBar& b) { b.ShowBusDuctPage(); }, 12022,
         1},
        {"conduit button: its handler only", [](CTarvoDlgBar& b) { b.ShowConduitPage(); }, 12016,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.page(*m_bar);
        host::Message drop;
        // Activations still waiting from building the page or from the row before are removed
        // first. The filter names just that message, so other messages stay in the queue.
        while (host::PeekNext(drop, view, host::msg::kActivate, host::msg::kActivate)) {
        }
        ASSERT_TRUE(Page().ApplyAction({.controlId = c.id, .verb = host::UiVerb::Click}));
        host::Message activate;
        int activations = 0;
        while (host::PeekNext(activate, view, host::msg::kActivate, host::msg::kActivate)) {
            // A first parameter of 1 marks an activation; a deactivation would carry 0.
            EXPECT_EQ(activate.wParam, 1u);
            ++activations;
        }
        EXPECT_EQ(activations, c.activations);
    }
    // The equipment check box still reached its palette.
    EXPECT_EQ(bar::CheckState(m_palettes.at(PaletteKind::Equipment)->Item(2032)),
              bar::CheckState(m_bar->Control(12206)));
}

TEST_F(BarMirroringTest, APlacementsPitchesShowWhileTheEquipmentPaletteExists)
{
    m_bar->ShowEquipmentPage(0);
    // The fields must exist before the palette does, so that unchanged text below comes from the
    // missing palette and not from a missing control.
    for (int id : {12150, 12152, 12153})
        ASSERT_TRUE(m_bar->Control(id).Exists()) << id;
    const auto field = [this](int id) { return m_bar->Control(id).Text(); };
    // A marker text shows more than an empty field would: the call without a palette must not even
    // blank the field.
    m_bar->Control(12150).SetText(L"typed");

    m_bar->ShowEquipmentPitches(1200.0, 450.25, -30.0);
    EXPECT_EQ(field(12150), L"typed") << "no equipment palette: nothing is shown";

    (void)Open(PaletteKind::Equipment, "equipment");
    // The page is not rebuilt after the palette opens, so its presence must be looked up at the
    // time of the call.
    m_bar->ShowEquipmentPitches(1200.0, 450.25, -30.0);
    EXPECT_EQ(field(12150), L"1200");
    // 450.25 lies exactly halfway between two one-decimal values and must round up to 450.3;
    // rounding halves to the even digit would give 450.2.
    EXPECT_EQ(field(12152), L"450.3");
    // A negative pitch keeps its sign, and a whole value gets no decimal.
    EXPECT_EQ(field(12153), L"-30");
}

}  // namespace
}  // namespace tarvo::testing
