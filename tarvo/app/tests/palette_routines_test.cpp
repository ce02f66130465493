// Direction items of a palette's combo box: the item itself, the arrow for a direction letter,
// and a text with neither leaving the selection alone. Route palettes hidden by their bits, and
// check states mirrored into their boxes with the click the palette hears.
#include "tarvo/common/routines/palette_routines.h"

#include "stand_in_palettes.h"
#include "tarvo_fixture.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <map>

namespace tarvo::testing {
namespace {

// The combo is created with this id. The final check asks for kComboId + 1, which is 1202, and no
// child of the dialog has that id.
constexpr int kComboId = 1201;

TEST_F(TarvoTest, DirectionItemsSelectTheTextOrItsArrow)
{
    // A bare Static window is enough as the dialog, because the routine is given only a window and
    // a control id and finds the combo through them.
    host::WindowSpec dialogSpec;
    dialogSpec.className = L"Static";
    const host::WindowHandle dialog = host::NewWindow(dialogSpec);
    ASSERT_TRUE(dialog.Exists());
    host::WindowSpec comboSpec;
    comboSpec.className = L"ComboBox";
    comboSpec.style = host::style::kChild | host::style::kComboDropList;
    comboSpec.parent = dialog;
    comboSpec.id = kComboId;
    const host::WindowHandle combo = host::NewWindow(comboSpec);
    ASSERT_TRUE(combo.Exists());
    // The order of the items fixes the indices the cases expect: ↑ is 0, ← is 1, ↓ is 2, → is 3
    // and X is 4. Adding or moving an item means changing the selection column as well.
    for (const wchar_t* item : {L"↑", L"←", L"↓", L"→", L"X"})
        host::Send(combo, host::msg::kComboAddString, 0, reinterpret_cast<host::LParam>(item));

    struct Case {
        const char* name;
        std::wstring text;
        bool selected;
        int selection;  // afterwards, starting from item 4
    };
    const Case cases[] = {
        {"an item equal to the text", L"←", true, 1},
        {"B selects its arrow", L"B", true, 1},
        {"D selects its arrow", L"D", true, 3},
        {"E is no direction: unchanged", L"E", false, 4},
        {"a lower-case letter is no direction", L"a", false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from X at index 4, which no successful case expects. A selection
        // left by the case before could otherwise pass for the result of this one.
        host::Send(combo, host::msg::kComboSetCurSel, 4, 0);
        EXPECT_EQ(KxceComn_SelectDirectionItem(dialog, kComboId, c.text), c.selected);
        EXPECT_EQ(static_cast<int>(host::Send(combo, host::msg::kComboGetCurSel)), c.selection);
    }
    // Here the combo itself cannot be found, so the answer must be false whatever the text is.
    EXPECT_FALSE(KxceComn_SelectDirectionItem(dialog, kComboId + 1, L"A"));
    dialog.Destroy();
}

// A shown route palette with one check box, registered under kind; the registry owns it.
StandInPalette* ShownPalette(PaletteKind kind, int checkId = 0, bool checked = false)
{
    host::DialogTemplate t;
    t.caption = L"palette";
    t.style = host::style::kPopup | host::style::kCaption;
    t.rectDlu = {0, 0, 100, 40};
    std::vector<StandInPalette::Fill> fills;
    // An id of 0 stands for a palette without a check box, which is how the hiding tests and the
    // last check of the mirror test use it.
    if (checkId != 0) {
        t.items.push_back(
            {checkId, L"Button", L"", {4, 4, 90, 14}, host::style::kButtonAutoCheckBox, 0});
        // The starting state is given as a fill, not by a click. The "same state" case expects an
        // empty command list for a box that starts checked, so filling must not be recorded as a
        // command.
        fills.push_back({L"check", checkId, checked ? L"1" : L"0"});
    }
    auto palette = std::make_unique<StandInPalette>(std::move(t), std::move(fills));
    EXPECT_TRUE(palette->CreateModeless());
    // The raw pointer is taken before ownership moves to the registry, since palette is null after
    // the move. It stays usable until DestroyAllPalettes, so callers must not keep it past that
    // call.
    StandInPalette* made = palette.get();
    (void)made->Handle().Show(host::ShowCommand::Show);
    RegisterPalette(kind, std::move(palette));
    return made;
}

TEST_F(TarvoTest, DialogViewsHideByTheirBits)
{
    // Each bit stands for one kind, and the eight together make up 0xFF, the mask used further
    // down.
    const std::pair<unsigned, PaletteKind> bits[] = {
        {0x01, PaletteKind::Pipe},      {0x02, PaletteKind::Duct},
        {0x04, PaletteKind::Wiring},    {0x08, PaletteKind::CableRack},
        {0x10, PaletteKind::FlexPipe},  {0x20, PaletteKind::Conduit},
        {0x40, PaletteKind::BoxRoute},  {0x80, PaletteKind::FlexDuct},
    };
    for (const auto& [bit, kind] : bits) {
        SCOPED_TRACE(bit);
        std::map<PaletteKind, host::WindowHandle> windows;
        // All eight palettes are opened for every bit, so a pass shows both that the right one is
        // hidden and that the other seven stay. For 0x04 only the Wiring window may be invisible.
        for (const auto& [otherBit, other] : bits)
            windows[other] = ShownPalette(other)->Handle();
        KxceComn_HideDialogViews(bit);
        for (const auto& [other, window] : windows)
            EXPECT_EQ(window.IsVisible(), other != kind);
        // The next pass registers the same eight kinds again and needs them freshly shown, so the
        // ones with a hidden member among them go first.
        DestroyAllPalettes();
    }

    // Several bits at once; palettes never opened are skipped; the main dialog bar is no route
    // palette.
    const host::WindowHandle pipe = ShownPalette(PaletteKind::Pipe)->Handle();
    const host::WindowHandle box = ShownPalette(PaletteKind::BoxRoute)->Handle();
    const host::WindowHandle bar = ShownPalette(PaletteKind::MainDialogBar)->Handle();
    // The mask names eight kinds while only two of them are open, so the routine has to pass over
    // six kinds that have no palette.
    KxceComn_HideDialogViews(0xFF);
    EXPECT_FALSE(pipe.IsVisible());
    EXPECT_FALSE(box.IsVisible());
    EXPECT_TRUE(bar.IsVisible());
    DestroyAllPalettes();
}

TEST_F(TarvoTest, PaletteChecksMirrorTheStateWithTheBoxesClick)
{
    struct Case {
        const char* name;
        // These numbers are not the bits of KxceComn_HideDialogViews: here 2 means the pipe
        // palette and 4 the duct palette, whereas there 0x01 is pipe and 0x02 is duct.
        int kind;
        PaletteKind palette;
        int boxId;
        bool checkedBefore;
        int state;
        // True when the kind leads to the opened palette and the state differs from the box's. In
        // the fourth case the duct box is already checked and state 1 is asked for, so nothing may
        // happen.
        bool changes;
    };
    const Case cases[] = {
        {"kind 2: the pipe palette's box 352", 2, PaletteKind::Pipe, 352, false, 1, true},
        {"kind 4: the duct palette's box 412", 4, PaletteKind::Duct, 412, true, 0, true},
        {"kind 8: the box-route palette's box 352", 8, PaletteKind::BoxRoute, 352, false, 1, true},
        {"the same state: no click", 4, PaletteKind::Duct, 412, true, 1, false},
        {"kind 1 is none of them", 1, PaletteKind::Pipe, 352, false, 1, false},
        {"kind 2 is not the box-route palette", 2, PaletteKind::BoxRoute, 352, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandInPalette* palette = ShownPalette(c.palette, c.boxId, c.checkedBefore);
        const host::WindowHandle box = palette->Item(c.boxId);
        KxceComn_SetPaletteCheck(c.kind, c.state);
        // A changed box must show the new state, an unchanged one its starting state. The second
        // case goes from checked to 0, and the fifth stays at 0 although 1 was asked for.
        EXPECT_EQ(static_cast<int>(host::Send(box, host::msg::kButtonGetCheck)),
                  c.changes ? c.state : (c.checkedBefore ? 1 : 0));
        // The comparison covers the whole list, so a second click, another notification code or a
        // different box handle would fail as surely as a missing click.
        const std::vector<PaletteCommand> clicked{
            {c.boxId, host::notify::kButtonClicked, box}};
        EXPECT_EQ(palette->Commands(), c.changes ? clicked : std::vector<PaletteCommand>{});
        DestroyAllPalettes();
    }
    // Without the palette, or without its box, nothing happens.
    KxceComn_SetPaletteCheck(2, 1);
    // The default checkId of 0 gives a pipe palette that is open but has no box 352, unlike the
    // call before it, where no palette was open at all.
    StandInPalette* withoutBox = ShownPalette(PaletteKind::Pipe);
    KxceComn_SetPaletteCheck(2, 1);
    EXPECT_TRUE(withoutBox->Commands().empty());
    DestroyAllPalettes();
}

}  // namespace
}  // namespace tarvo::testing
