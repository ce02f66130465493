// Copying a route palette's controls into the main dialog bar, one control at a time and a whole
// page at a time.
#include "tarvo/app/bar/palette_copy.h"

#include "kxcomn/data/combo_box_numbers.h"
#include "kxcomn/ui/j_combo_box.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/app/bar/line_numbers.h"
#include "tarvo/app/command_handlers.h"
#include "tarvo/common/double_click_state.h"
#include "tarvo/rack/box/box_palette_host.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/routines/line_types.h"

#include "host/editor/command_stack.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tarvo::bar {

namespace copy_rows {
namespace {

// These ids are kept out of the page tables because the view direction can come from another
// palette than the page's own.
constexpr int kViewDirectionId = 13000;
// Palette ids have a meaning only together with a palette: 265 is the view direction in the pipe
// and duct palettes, but the conduit, equipment and wiring tables copy their 265 into other bar
// controls.
constexpr int kPaletteViewDirectionId = 265;

// How a page takes one control from its palette.
enum class CopyHow { Combo, Items, Text, Check };

// One row pairs a bar control with its source in the page's palette. A row without a third value
// is a Combo copy, which carries the list and the selection.
struct ControlCopy {
    int barId;
    int paletteId;
    CopyHow how = CopyHow::Combo;
};

// The copies of each page's palette, in the order the page makes them.
const std::vector<ControlCopy> kDuctCopies{{12107, 402},
                                           {12106, 401},
                                           {12162, 430},
                                           {12163, 435},
                                           {12145, 405},
                                           {12104, 409},
                                           {12105, 410},
                                           {12134, 431},
                                           {12102, 406},
                                           {12111, 460},
                                           {12125, 412, CopyHow::Check}};
// The Items rows go through CopyComboItems and not through MirrorPaletteCombo, so they miss the
// width fitting done there. CopyPaletteIntoPage fits 12121 and 12108 afterwards.
const std::vector<ControlCopy> kRackCopies{{12119, 609},
                                           {12106, 610},
                                           {12107, 601},
                                           {12121, 403, CopyHow::Items},
                                           {12108, 266, CopyHow::Items},
                                           {12104, 603, CopyHow::Items},
                                           {12105, 604, CopyHow::Items},
                                           {12102, 605, CopyHow::Items},
                                           {12115, 602, CopyHow::Items}};
const std::vector<ControlCopy> kConduitCopies{
    {12106, 265}, {12107, 276}, {12108, 283}, {12168, 281}, {12102, 282}};
const std::vector<ControlCopy> kBoxCopies{{12106, 353}, {12107, 354}, {12143, 359}, {12156, 357},
                                          {12157, 389}, {12158, 358}, {12159, 390}, {12160, 355}};
// Text rows work for this palette because MirrorPaletteText accepts the kinds up to the cable
// rack. The heights 12170 and 12171 have no row, so this copy never fills them.
const std::vector<ControlCopy> kEquipmentCopies{{12110, 265},
                                                {12149, 2018},
                                                {12146, 2016, CopyHow::Text},
                                                {12147, 269, CopyHow::Text},
                                                {12144, 2009, CopyHow::Text},
                                                {12164, 2011, CopyHow::Text},
                                                {12169, 2010, CopyHow::Text},
                                                {12148, 2012, CopyHow::Text},
                                                {12150, 2013, CopyHow::Text},
                                                {12151, 2014, CopyHow::Text},
                                                {12152, 2015, CopyHow::Text},
                                                {12153, 2017, CopyHow::Text},
                                                {12206, 2032, CopyHow::Check}};
// Both size lists, 12103 and 12123, are filled on each build although the page shows one of them.
// 12128 has no row because CopyPipePalette copies it under a condition.
const std::vector<ControlCopy> kPipeCopies{{12106, 353},
                                           {12107, 354},
                                           {12108, 359},
                                           {12103, 357},
                                           {12123, 393},
                                           {12102, 358},
                                           {12111, 394},
                                           {12117, 389},
                                           {12126, 351, CopyHow::Check},
                                           {12122, 392},
                                           {12161, 282, CopyHow::Text}};
// The radius 12138 is copied even when the page hides it for a square bend, so its text is current
// when it is shown again.
const std::vector<ControlCopy> kWiringCopies{{12119, 291},
                                             {12106, 265},
                                             {12107, 276},
                                             {12135, 277, CopyHow::Check},
                                             {12120, 283},
                                             {12138, 272, CopyHow::Text},
                                             {12102, 288},
                                             {12137, 289, CopyHow::Check},
                                             {12165, 281},
                                             {12166, 270, CopyHow::Text},
                                             {12167, 271, CopyHow::Text}};

// The registry kinds of the mirror kinds 0 to 6.
constexpr std::array kMirrorPalettes{
    PaletteKind::Equipment, PaletteKind::Pipe,     PaletteKind::Duct,   PaletteKind::Wiring,
    PaletteKind::CableRack, PaletteKind::BoxRoute, PaletteKind::Conduit};

// The table index is checked here before each lookup. With seven entries the kinds 0 to 6 pass,
// while -1, which CopyPaletteIntoPage uses for no palette, and 7 do not.
bool IsMirrorKind(int kind)
{
    return kind >= 0 && kind < static_cast<int>(kMirrorPalettes.size());
}

// The palette's item texts. The box-route and pipe palettes keep their use list, and the duct
// palette its bus-duct use list, in the common library's column combo box: its rows are read
// through it; every other list through the plain item-text query.
std::vector<std::wstring> PaletteItems(int kind, int barId, host::WindowHandle paletteCombo,
                                       const std::wstring& pageName)
{
    // The same bar control 12107 needs both ways of reading: on the duct palette the page name
    // decides, and an ordinary duct page uses the plain query.
    const bool columnList =
        barId == 12107 && (kind == mirror_kind::kPipe || kind == mirror_kind::kBoxRoute ||
                           (kind == mirror_kind::kDuct && pageName == L"ﾊﾞｽﾀﾞｸﾄ作図"));
    // The cast gives null when the window has no object attached or one of another class. Such a
    // list is then read like a plain one instead of failing.
    const auto* columns =
        columnList ? dynamic_cast<const CJComboBox*>(host::Window::FromHandle(paletteCombo))
                   : nullptr;
    if (columns == nullptr)
        return ComboItems(paletteCombo);
    // One text is kept per row, in row order and with failed rows filled in, because
    // MirrorPaletteCombo uses the palette's selected index on this vector.
    std::vector<std::wstring> texts;
    for (int row = 0, count = columns->Count(); row < count; ++row) {
        std::wstring text;
        try {
            columns->GetLBText(row, text, 0);
        } catch (const std::invalid_argument&) {
            text = columns->ItemText(row);  // a row without a record: its plain item text
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

// Runs a page's table from top to bottom. Each helper checks for its own controls, so a missing
// palette or control skips that row and the remaining rows still run.
void ApplyCopies(CTarvoDlgBar& bar, int kind, const std::vector<ControlCopy>& copies)
{
    for (const ControlCopy& c : copies) {
        switch (c.how) {
            case CopyHow::Combo:
                // The kind is passed without kKeepList, so a page build refills the list from the
                // palette even when it has the same length.
                bar.MirrorPaletteCombo(kind, c.barId, c.paletteId);
                break;
            case CopyHow::Items:
                CopyComboItems(bar.Control(c.barId), MirrorPaletteControl(kind, c.paletteId));
                break;
            case CopyHow::Text:
                bar.MirrorPaletteText(kind, c.barId, c.paletteId);
                break;
            case CopyHow::Check:
                bar.MirrorPaletteCheck(kind, c.barId, c.paletteId);
                break;
        }
    }
}

// A palette that is not open is left alone, so hiding never creates one.
void HidePagePalette(int kind)
{
    if (const host::WindowHandle palette = MirrorPalette(kind); palette.Exists())
        palette.Show(host::ShowCommand::Hide);
}

// The cable-rack and wiring pages: the palette is opened through its command when it was never
// opened (the command also posts its drawing command), and hidden in either case.
void OpenAndHidePagePalette(int kind, const wchar_t* openCommand)
{
    // The command runs just for a missing palette. Running it on each page build would also start
    // its drawing command each time.
    if (!MirrorPalette(kind).Exists())
        RunPaletteCommand(openCommand);
    HidePagePalette(kind);
}

void CopyEquipmentPalette(CTarvoDlgBar& bar)
{
    ApplyCopies(bar, mirror_kind::kEquipment, kEquipmentCopies);
    // The colour is no control text, so it comes through a function the palette registers. When
    // the palette has registered none, the swatch keeps its colour.
    if (const PaletteCalls* calls = MirrorPaletteCalls(mirror_kind::kEquipment);
        calls != nullptr && calls->partColor)
        bar.SetSwatchColor(calls->partColor());
}

// Step 5 of the pipe page: the line-number list comes back from its file into 12161, the
// combo keeping its text, and the text goes to the palette's line-number field.
void ReloadLineNumbers(CTarvoDlgBar& bar)
{
    const host::WindowHandle combo = bar.Control(12161);
    if (!combo.Exists())
        return;
    // Emptying a combo box also clears its edit field, so the text is saved first and put back
    // after the list is filled. It is kept even when the file no longer lists that number.
    const std::wstring text = combo.Text();
    (void)host::Send(combo, host::msg::kComboResetContent);
    for (const std::wstring& number : ReadPipeLineNoFile())
        (void)host::Send(combo, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(number.c_str()));
    combo.SetText(text);
    // Writing the text back keeps the palette's field equal to the bar's.
    if (const host::WindowHandle field = MirrorPaletteControl(mirror_kind::kPipe, 282);
        field.Exists())
        field.SetText(text);
}

void CopyPipePalette(CTarvoDlgBar& bar)
{
    // Relies on ShowPipePage having set the subtitle before the page build started.
    const bool conduitPipe = bar.PageSubTitle() == L"電線管";
    // This gives 12161 the palette's line number. ReloadLineNumbers has to run after it, because
    // it keeps whatever text the combo holds at that moment.
    ApplyCopies(bar, mirror_kind::kPipe, kPipeCopies);
    if (!conduitPipe)
        bar.MirrorPaletteCheck(mirror_kind::kPipe, 12128, 376);
    // Without the pipe palette the line-number file is not read and the combo keeps its list. An
    // electric conduit pipe gets the palette's text but no list.
    if (!conduitPipe && MirrorPalette(mirror_kind::kPipe).Exists())
        ReloadLineNumbers(bar);
}

void CopyWiringPalette(CTarvoDlgBar& bar)
{
    ApplyCopies(bar, mirror_kind::kWiring, kWiringCopies);
    // The line type is chosen outside the mirrored controls, so its name is fetched through the
    // palette's registered function, when there is one.
    if (const PaletteCalls* calls = MirrorPaletteCalls(mirror_kind::kWiring);
        calls != nullptr && calls->lineTypeName)
        bar.SetLineTypeName(calls->lineTypeName());
}

}  // namespace
}  // namespace copy_rows

// A kind outside the table gives MainDialogBar, which is not a mirrored palette. MirrorPalette and
// MirrorPaletteCalls test the range first, so they do not look that value up.
PaletteKind PaletteOfMirrorKind(int kind)
{
    return copy_rows::IsMirrorKind(kind)
               ? copy_rows::kMirrorPalettes[static_cast<std::size_t>(kind)]
               : PaletteKind::MainDialogBar;
}

// An unknown kind and a palette that is not open both give a handle for which Exists() is false,
// so callers need one test for the two cases.
host::WindowHandle MirrorPalette(int kind)
{
    return copy_rows::IsMirrorKind(kind) ? PaletteWindow(PaletteOfMirrorKind(kind))
                                         : host::WindowHandle{};
}

// Callers can pass the result straight to Exists(): a missing palette gives an empty handle, not
// an error.
host::WindowHandle MirrorPaletteControl(int kind, int controlId)
{
    const host::WindowHandle palette = MirrorPalette(kind);
    return palette.Exists() ? palette.Child(controlId) : host::WindowHandle{};
}

// The result can be null, and single functions in it can be unset, so callers test both before a
// call.
const PaletteCalls* MirrorPaletteCalls(int kind)
{
    return copy_rows::IsMirrorKind(kind) ? FindPaletteCalls(PaletteOfMirrorKind(kind)) : nullptr;
}

void TakeDuctControlState(int controlId)
{
    if (const PaletteCalls* calls = MirrorPaletteCalls(mirror_kind::kDuct);
        calls != nullptr && calls->takeControlState)
        calls->takeControlState(controlId);
}

// The state is passed on as the button reports it, not reduced to true or false, so the third
// state of a three-state box is mirrored as well.
int CheckState(host::WindowHandle button)
{
    return static_cast<int>(host::Send(button, host::msg::kButtonGetCheck));
}

void ShowBarControls(CTarvoDlgBar& bar, std::initializer_list<int> ids, bool visible)
{
    for (int id : ids) {
        if (const host::WindowHandle control = bar.Control(id); control.Exists())
            control.Show(visible ? host::ShowCommand::Show : host::ShowCommand::Hide);
    }
}

// Returns what KxComn_ComboBoxAdd returns, or -1 when the window does not exist or cannot be
// bound. The common library needs a combo box object, while the handle may belong to a template
// control without one.
int AddNumberItem(host::WindowHandle combo, const std::wstring& text, int formatMode)
{
    if (!combo.Exists())
        return -1;
    // A window that already has an object is used through it, with no second binding.
    if (auto* bound = dynamic_cast<host::ComboBox*>(host::Window::FromHandle(combo)))
        return KxComn_ComboBoxAdd(bound, text.c_str(), formatMode);
    // A plain control of a template: bound for the call only.
    host::ComboBox view;
    if (!view.Bind(combo))
        return -1;
    // The binding must last over this call and end before the local object is destroyed, so the
    // control goes on as a plain one.
    const int index = KxComn_ComboBoxAdd(&view, text.c_str(), formatMode);
    (void)view.Unbind();
    return index;
}

// Allows 15 pixels per character of the longest item: 8 characters give 120. A half-width voiced
// kana counts as two, since its mark is a character of its own. An empty list asks for 0, and
// Windows then uses the combo box's own width.
void FitDroppedWidth(host::WindowHandle combo)
{
    if (!combo.Exists())
        return;
    std::size_t longest = 0;
    for (const std::wstring& text : ComboItems(combo))
        longest = std::max(longest, text.size());
    (void)host::Send(combo, host::msg::kComboSetDroppedWidth,
                     static_cast<host::WParam>(15 * longest));
}

// An empty text stands for all cases without a spec material: no pipe palette, no registered
// function, or a spec that names none. ShowPipePage and ApplySpecMaterialRule both decide by
// whether it is empty.
std::wstring PipeSpecMaterialText()
{
    const PaletteCalls* calls = MirrorPaletteCalls(mirror_kind::kPipe);
    // A palette without the piping-spec call has no piping spec.
    if (calls == nullptr || !calls->specMaterialText || !MirrorPalette(mirror_kind::kPipe).Exists())
        return {};
    return calls->specMaterialText();
}

// Edit and combo share one place, so exactly one is made visible: a material shows the edit with
// its text, an empty one brings the combo back. While the pipe palette is not open, both stay as
// they are.
void ApplySpecMaterialRule(CTarvoDlgBar& bar)
{
    if (!MirrorPalette(mirror_kind::kPipe).Exists())
        return;
    const std::wstring material = PipeSpecMaterialText();
    const host::WindowHandle edit = bar.Control(12142);
    const host::WindowHandle combo = bar.Control(12108);
    if (edit.Exists()) {
        edit.SetText(material);
        edit.Show(material.empty() ? host::ShowCommand::Hide : host::ShowCommand::Show);
    }
    if (combo.Exists())
        combo.Show(material.empty() ? host::ShowCommand::Show : host::ShowCommand::Hide);
}

void RunPaletteCommand(const wchar_t* globalName)
{
    // A command registered with the editor takes precedence; the handler table is the fallback for
    // a name that is not registered or has nothing to run.
    if (const host::CommandSpec* command = host::CommandStack::Get().Find(globalName);
        command != nullptr && command->run) {
        command->run();
        return;
    }
    HandlerOf(globalName)();
}

// Called after the page name is set and before the controls are copied. What it changes in a
// palette is therefore picked up by CopyPaletteIntoPage in the same page build.
void PreparePagePalette(CTarvoDlgBar& bar)
{
    const std::wstring& page = bar.PageName();
    if (page == L"ｹｰﾌﾞﾙﾗｯｸ作図") {
        // The palette must exist before the copy step or the page's lists would have no source. It
        // is hidden because the bar shows its controls instead.
        copy_rows::OpenAndHidePagePalette(mirror_kind::kCableRack, L"KX_VIEW_CRACK");
    } else if (page == kWiringPageName) {
        copy_rows::OpenAndHidePagePalette(mirror_kind::kWiring, L"KX_VIEW_WIRING");
        LoadLineTypeTable();
    } else if (page == L"桝作図") {
        // The box-route palette is opened when missing but, unlike the cable-rack and wiring
        // palettes, is not hidden here.
        if (!MirrorPalette(mirror_kind::kBoxRoute).Exists())
            ShowBoxView();
    } else if (page == L"ﾀﾞｸﾄ作図" || page == L"ﾊﾞｽﾀﾞｸﾄ作図") {
        if (page == L"ﾊﾞｽﾀﾞｸﾄ作図") {
            if (const host::WindowHandle even = MirrorPaletteControl(mirror_kind::kDuct, 498);
                even.Exists()) {
                (void)host::Send(even, host::msg::kButtonSetCheck, host::kUnchecked);
                // Setting a check by message sends no click notification, so the palette is told
                // separately to take over the new state of 498.
                TakeDuctControlState(498);
            }
        }
        // The duct palette is hidden but not opened. If it was never opened, the copies find no
        // source and the bar's lists keep their content.
        copy_rows::HidePagePalette(mirror_kind::kDuct);
    } else if (page == L"配管作図") {
        const host::WindowHandle riser = MirrorPaletteControl(mirror_kind::kPipe, 355);
        // Index 1 is the second row, so the list needs at least two. With one row or none the
        // selection is left as it is.
        if (host::Send(riser, host::msg::kComboGetCount) > 1)
            (void)host::Send(riser, host::msg::kComboSetCurSel, 1);
    } else if (page == L"機器配置") {
        // Each build of the equipment page switches 2027 on again, whatever was chosen in the
        // palette before.
        if (const host::WindowHandle centre = MirrorPaletteControl(mirror_kind::kEquipment, 2027);
            centre.Exists())
            (void)host::Send(centre, host::msg::kButtonSetCheck, host::kChecked);
    }
}

// Fills the page's controls from the palette that matches the page name; a name without a branch
// gets the view direction alone. The view direction is copied last, from its own source.
void CopyPaletteIntoPage(CTarvoDlgBar& bar)
{
    const std::wstring& page = bar.PageName();
    // The page the view direction comes from: the duct page's own palette, none on the conduit
    // page, the pipe palette elsewhere.
    int viewKind = mirror_kind::kPipe;
    if (page == L"ﾀﾞｸﾄ作図" || page == L"ﾊﾞｽﾀﾞｸﾄ作図") {
        copy_rows::ApplyCopies(bar, mirror_kind::kDuct, copy_rows::kDuctCopies);
        // Copied under the same setting that makes BuildDuct show the system name.
        if (Settings().rvmCustomer)
            bar.MirrorPaletteCombo(mirror_kind::kDuct, 12172, 442);
        viewKind = mirror_kind::kDuct;
    } else if (page == L"ｹｰﾌﾞﾙﾗｯｸ作図") {
        copy_rows::ApplyCopies(bar, mirror_kind::kCableRack, copy_rows::kRackCopies);
        // CopyComboItems is used for these two lists, so the dropped width that MirrorPaletteCombo
        // would set is set here.
        FitDroppedWidth(bar.Control(12121));
        FitDroppedWidth(bar.Control(12108));
    } else if (page == L"電路作図") {
        copy_rows::ApplyCopies(bar, mirror_kind::kConduit, copy_rows::kConduitCopies);
        // The value -1 fails the test at the end, so the conduit page leaves the view direction
        // list alone.
        viewKind = -1;
    } else if (page == L"桝作図") {
        copy_rows::ApplyCopies(bar, mirror_kind::kBoxRoute, copy_rows::kBoxCopies);
    } else if (page == L"機器配置") {
        copy_rows::CopyEquipmentPalette(bar);
    } else if (page == L"配管作図") {
        copy_rows::CopyPipePalette(bar);
    } else if (page == kWiringPageName) {
        copy_rows::CopyWiringPalette(bar);
    }
    // The cable-rack, box-route, equipment and wiring pages also take the view direction from the
    // pipe palette. If that palette is not open, the list on the bar stays as it was.
    if (viewKind >= 0 && MirrorPalette(viewKind).Exists())
        bar.MirrorPaletteCombo(viewKind, copy_rows::kViewDirectionId,
                               copy_rows::kPaletteViewDirectionId);
}

}  // namespace tarvo::bar

// Makes a bar combo match its palette combo, by moving the selection alone or by refilling the
// list. Callers ask for the first way by adding kKeepList to the kind.
void CTarvoDlgBar::MirrorPaletteCombo(int kind, int barId, int paletteId)
{
    const bool keepList = kind >= tarvo::bar::mirror_kind::kKeepList;
    // The offset has to come off before the palette is looked up: kKeepList plus the duct kind
    // means the duct palette with the list kept.
    if (keepList)
        kind -= tarvo::bar::mirror_kind::kKeepList;
    const host::WindowHandle barCombo = Control(barId);
    const host::WindowHandle paletteCombo = tarvo::bar::MirrorPaletteControl(kind, paletteId);
    if (!barCombo.Exists())
        return;
    if (paletteCombo.Exists()) {
        const std::vector<std::wstring> items =
            tarvo::bar::copy_rows::PaletteItems(kind, barId, paletteCombo, PageName());
        const int current = tarvo::bar::ComboSelection(paletteCombo);
        const auto barCount = host::Send(barCombo, host::msg::kComboGetCount);
        const int count = static_cast<int>(items.size());
        // Equal length is the test for an unchanged list; the texts are not compared. A caller
        // that keeps the list must know that its items are the same, or the bar goes on showing
        // the old ones. Without a valid selection the list is refilled.
        if (keepList && count == barCount && current >= 0 && current < count) {
            (void)host::Send(barCombo, host::msg::kComboSetCurSel,
                             static_cast<host::WParam>(current));
            barCombo.SetText(tarvo::bar::ComboItemText(barCombo, current));
        } else {
            (void)host::Send(barCombo, host::msg::kComboResetContent);
            // Opened to edit a drawn duct: its type and material stay hidden.
            if (!tarvo::DoubleClicks().lastObject.IsNull() &&
                kind == tarvo::bar::mirror_kind::kDuct && (barId == 12162 || barId == 12163))
                barCombo.Show(host::ShowCommand::Hide);
            for (const std::wstring& text : items)
                (void)host::Send(barCombo, host::msg::kComboAddString, 0,
                                 host::LParamFromPointer(text.c_str()));
            // With nothing selected in the palette, current is -1: the message then clears the
            // selection, and the range test keeps -1 from being used as an index into items.
            if (count > 0) {
                (void)host::Send(barCombo, host::msg::kComboSetCurSel,
                                 static_cast<host::WParam>(current));
                if (current >= 0 && current < count)
                    barCombo.SetText(items[static_cast<std::size_t>(current)]);
            }
        }
    }
    // Runs even when the palette is missing, in which case the width is fitted to the list already
    // in the bar's combo.
    tarvo::bar::FitDroppedWidth(barCombo);
}

// Needs both controls. With the palette missing the box keeps its state and is not unchecked.
void CTarvoDlgBar::MirrorPaletteCheck(int kind, int barId, int paletteId)
{
    const host::WindowHandle box = Control(barId);
    const host::WindowHandle paletteBox = tarvo::bar::MirrorPaletteControl(kind, paletteId);
    if (box.Exists() && paletteBox.Exists())
        (void)host::Send(box, host::msg::kButtonSetCheck,
                         static_cast<host::WParam>(tarvo::bar::CheckState(paletteBox)));
}

// Copies in one direction, from the palette to the bar; what is typed on the bar does not reach
// the palette through here.
void CTarvoDlgBar::MirrorPaletteText(int kind, int barId, int paletteId)
{
    // The box-route and conduit palettes hand no texts to the bar.
    if (kind > tarvo::bar::mirror_kind::kCableRack)
        return;
    const host::WindowHandle control = Control(barId);
    const host::WindowHandle paletteControl = tarvo::bar::MirrorPaletteControl(kind, paletteId);
    if (control.Exists() && paletteControl.Exists())
        control.SetText(paletteControl.Text());
}

namespace tarvo::bar::copy_rows {
namespace {

// Keeps the EL label and its list in step with the current project. With no project both are
// hidden and the old items stay in the list; with one, the list is refilled before it is shown.
void UpdateElevationList(CTarvoDlgBar& bar, int kind, int paletteId)
{
    const bool project = !CurrentProjectName().empty();
    if (project)
        bar.MirrorPaletteCombo(kind, 12111, paletteId);
    for (int id : {12004, 12111}) {
        if (const host::WindowHandle control = bar.Control(id); control.Exists())
            control.Show(project ? host::ShowCommand::Show : host::ShowCommand::Hide);
    }
}

}  // namespace
}  // namespace tarvo::bar::copy_rows

// Uses the pairing of 12111 and 460 from the duct page's table, so a change of the palette id has
// to be made in both places.
void CTarvoDlgBar::UpdateDuctElevationList()
{
    tarvo::bar::copy_rows::UpdateElevationList(*this, tarvo::bar::mirror_kind::kDuct, 460);
}

// Like the duct case, but with the pipe palette's control 394, which also appears in the pipe
// page's table.
void CTarvoDlgBar::UpdatePipeElevationList()
{
    tarvo::bar::copy_rows::UpdateElevationList(*this, tarvo::bar::mirror_kind::kPipe, 394);
}

// Writes just the bar's edit, and not at all while the equipment palette is missing. The next
// build of the equipment page copies 12153 from palette control 2017 again, so a text that should
// last must be in the palette too.
void CTarvoDlgBar::SetEquipmentOffsetText(const std::wstring& text)
{
    if (!tarvo::bar::MirrorPalette(tarvo::bar::mirror_kind::kEquipment).Exists())
        return;
    if (const host::WindowHandle edit = Control(12153); edit.Exists())
        edit.SetText(text);
}
