// Palette to bar: a route palette tells the bar about each change of its own controls, and the
// bar copies the changed control and those that follow from it into its page controls.
#include "tarvo/app/bar/mirroring.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/app/bar/palette_copy.h"
#include "tarvo/common/plugin_settings.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tarvo::bar {

namespace from_palette {
namespace {

using mirror_kind::kKeepList;

constexpr int kSelChange = host::notify::kComboSelChange;
constexpr int kComboKill = host::notify::kComboKillFocus;
constexpr int kEditKill = host::notify::kEditKillFocus;

// Which notifications of a palette control a row answers.
constexpr unsigned kOnSel = 1;
// The two values are separate bits, so a row can answer both notifications: kOnSel | kOnKill is 3
// and passes either test in RunNotifyRow.
constexpr unsigned kOnKill = 2;

// The palette id comes first here, whereas MirrorPaletteCombo takes the bar id first. Swapping the
// two in a table row would still compile.
struct Mirror {
    int paletteId;
    int barId;
};

// A row of a palette's notification table: the copies, in order, that a notification of the
// control makes.
struct NotifyRow {
    int paletteId;
    unsigned on;
    std::vector<Mirror> copies;
};

// Each palette id has one row, since RunNotifyRow stops at the first match. A control that changes
// another one lists both: 609 also brings 610.
const std::vector<NotifyRow> kRackRows{
    {266, kOnSel, {{266, 12108}}},           {403, kOnSel, {{403, 12121}}},
    {601, kOnSel, {{601, 12107}}},           {602, kOnSel, {{602, 12115}}},
    {603, kOnSel | kOnKill, {{603, 12104}}}, {604, kOnSel | kOnKill, {{604, 12105}}},
    {605, kOnSel | kOnKill, {{605, 12102}}}, {609, kOnSel, {{609, 12119}, {610, 12106}}},
    {610, kOnSel, {{610, 12106}}},
};
// The row's id is the control that notified, not necessarily one that is copied: a focus loss of
// 358 copies 282 into 12102.
const std::vector<NotifyRow> kConduitRows{
    {265, kOnSel, {{265, 12106}, {276, 12107}, {283, 12108}, {281, 12168}, {282, 12102}}},
    {276, kOnSel, {{276, 12107}}},
    {281, kOnSel, {{281, 12168}}},
    {282, kOnSel, {{282, 12102}}},
    {283, kOnSel, {{283, 12108}}},
    {358, kOnKill, {{282, 12102}}},
};
// 358 answers only a focus loss. Its copy is completed in OnBoxPaletteChange, which also carries
// over the typed text.
const std::vector<NotifyRow> kBoxRows{
    {353, kOnSel, {{353, 12106}}},
    {354, kOnSel, {{354, 12107}, {357, 12103}, {389, 12157}, {359, 12108}}},
    {389, kOnSel, {{389, 12157}}},
    {358, kOnKill, {{358, 12158}}},
};
// Equipment palette edits and the bar edits that show them (the second pair of a row is copied
// too).
struct EditMirror {
    // An alsoBarId of 0 means the row has no second pair.
    int paletteId;
    int barId;
    int alsoPaletteId = 0;
    int alsoBarId = 0;
};
// 269 and 2016 name each other, so leaving either edit refreshes both 12147 and 12146.
constexpr std::array kEquipmentEdits{EditMirror{269, 12147, 2016, 12146},
                                     EditMirror{2009, 12144},
                                     EditMirror{2010, 12169},
                                     EditMirror{2011, 12164},
                                     EditMirror{2012, 12148},
                                     EditMirror{2013, 12150},
                                     EditMirror{2014, 12151},
                                     EditMirror{2015, 12152},
                                     EditMirror{2016, 12146, 269, 12147},
                                     EditMirror{2017, 12153}};

// Pipe palette selections: the copies and whether the spec-material rule follows.
struct PipeRow {
    // keepList adds kKeepList to the kind handed to MirrorPaletteCombo; specRule runs
    // ApplySpecMaterialRule once the copies are made.
    int paletteId;
    std::vector<Mirror> copies;
    bool keepList = false;
    bool specRule = false;
};
// Controls that depend on each other are copied together whichever one changed: 357 with 393, and
// 358 with 394. A change of 353 copies everything 354 does, plus itself. 395 has no bar control in
// this table; its row only refreshes 358 and 394.
const std::vector<PipeRow> kPipeSelectionRows{
    {265, {{265, 13000}}},
    {353,
     {{353, 12106},
      {354, 12107},
      {357, 12103},
      {393, 12123},
      {359, 12108},
      {358, 12102},
      {394, 12111}},
     false,
     true},
    {354,
     {{354, 12107}, {357, 12103}, {393, 12123}, {359, 12108}, {358, 12102}, {394, 12111}},
     false,
     true},
    {357, {{357, 12103}, {393, 12123}}, false, true},
    {358, {{358, 12102}, {394, 12111}}, true},
    {359, {{359, 12108}, {357, 12103}, {393, 12123}}},
    {389, {{389, 12117}}},
    {392, {{392, 12122}}, true},
    {393, {{393, 12123}, {357, 12103}}, false, true},
    {394, {{394, 12111}, {358, 12102}}, true},
    {395, {{358, 12102}, {394, 12111}}},
};

// Copies run in table order, so a row can put the changed control ahead of those that follow from
// it.
void CopyAll(CTarvoDlgBar& bar, int kind, const std::vector<Mirror>& copies)
{
    for (const Mirror& m : copies)
        bar.MirrorPaletteCombo(kind, m.barId, m.paletteId);
}

// Runs the row of the table that answers the notification; false when none does.
bool RunNotifyRow(CTarvoDlgBar& bar, int kind, const std::vector<NotifyRow>& rows,
                  host::WParam wParam)
{
    const int id = static_cast<int>(host::LowWord(wParam));
    const int code = static_cast<int>(host::HighWord(wParam));
    // Turns the notification code into the bit used by the rows. Any other code becomes 0 and
    // leaves before the search.
    const unsigned on = code == kSelChange ? kOnSel : code == kComboKill ? kOnKill : 0;
    if (on == 0)
        return false;
    // Id and bit must both match. With kRackRows, a selection in 609 finds its row and copies 609
    // to 12119, then 610 to 12106; a focus loss of 609 finds nothing.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const NotifyRow& r) {
        return r.paletteId == id && (r.on & on) != 0;
    });
    if (row == rows.end())
        return false;
    CopyAll(bar, kind, row->copies);
    return true;
}

// The pipe palette's typed R radius: a text the list lacks is added to both lists as a number
// and selected in both.
void TakeTypedRadius(CTarvoDlgBar& bar)
{
    const host::WindowHandle radius = MirrorPaletteControl(mirror_kind::kPipe, 392);
    if (!radius.Exists())
        return;
    // A negative selection means the text in the field is not a chosen list item, so it is added
    // as a number. A radius picked from the list skips that step.
    int index = ComboSelection(radius);
    if (index < 0)
        index = AddNumberItem(radius, radius.Text(), 99);
    // No item could be made from the text; the control is still copied to the bar, but neither
    // selection is set here.
    if (index < 0) {
        bar.MirrorPaletteCombo(mirror_kind::kPipe + kKeepList, 12122, 392);
        return;
    }
    // The item is read back from the palette's list, so the bar receives the list's form of the
    // number and not the raw typing. Setting a combo box selection by message raises no selection
    // notification, so this does not re-enter the handler.
    const std::wstring item = ComboItemText(radius, index);
    (void)host::Send(radius, host::msg::kComboSetCurSel, static_cast<host::WParam>(index));
    const host::WindowHandle barRadius = bar.Control(12122);
    // A start index of -1 searches the bar's whole list from the top, and a negative result means
    // no match. Only then is the item added, which keeps repeated focus losses from piling up
    // entries.
    if (barRadius.Exists() &&
        host::Send(barRadius, host::msg::kComboFindString, static_cast<host::WParam>(-1),
                   host::LParamFromPointer(item.c_str())) < 0) {
        const int added = AddNumberItem(barRadius, item, 99);
        (void)host::Send(barRadius, host::msg::kComboSetCurSel, static_cast<host::WParam>(added));
    }
    bar.MirrorPaletteCombo(mirror_kind::kPipe + kKeepList, 12122, 392);
}

void OnPipeSelection(CTarvoDlgBar& bar, int id)
{
    const auto row = std::find_if(kPipeSelectionRows.begin(), kPipeSelectionRows.end(),
                                  [id](const PipeRow& r) { return r.paletteId == id; });
    if (row == kPipeSelectionRows.end())
        return;
    CopyAll(bar, mirror_kind::kPipe + (row->keepList ? kKeepList : 0), row->copies);
    // Comes after the copies, so the rule is applied with the changed selections already passed to
    // the bar.
    if (row->specRule)
        ApplySpecMaterialRule(bar);
}

void OnPipeFocusLoss(CTarvoDlgBar& bar, int id)
{
    // Every combo box copy on a focus loss carries the kKeepList flag, unlike selections, where
    // the row decides.
    const int keep = mirror_kind::kPipe + kKeepList;
    switch (id) {
        case 282:
            // Only the text is carried over, and only when both fields exist. SetPipeLineNoText
            // covers the opposite direction.
            if (const host::WindowHandle field = MirrorPaletteControl(mirror_kind::kPipe, 282);
                field.Exists() && bar.Control(12161).Exists())
                bar.Control(12161).SetText(field.Text());
            break;
        case 358:
            // 358 and 394 travel as a pair, the one that lost the focus first; case 394 reverses
            // the order.
            CopyAll(bar, keep, {{358, 12102}, {394, 12111}});
            break;
        case 394:
            CopyAll(bar, keep, {{394, 12111}, {358, 12102}});
            break;
        case 392:
            TakeTypedRadius(bar);
            break;
        default:
            break;
    }
}

void OnPipeButton(CTarvoDlgBar& bar, host::WParam wParam)
{
    // The whole parameter is compared, not just its low word. A button click has notification code
    // 0, so wParam equals the control id; with code 1 the same id 351 would arrive as 65536 + 351
    // = 65887 and match no case.
    switch (wParam) {
        case 289:
            ApplySpecMaterialRule(bar);
            break;
        case 351:
            bar.MirrorPaletteCheck(mirror_kind::kPipe, 12126, 351);
            // The radius list is copied only while the button is checked. When it is unchecked,
            // 12122 is left as it was.
            if (CheckState(MirrorPaletteControl(mirror_kind::kPipe, 351)) == host::kChecked)
                bar.MirrorPaletteCombo(mirror_kind::kPipe, 12122, 392);
            break;
        case 376:
            bar.MirrorPaletteCheck(mirror_kind::kPipe, 12128, 376);
            break;
        default:
            break;
    }
}

// The wiring palette's kind, use or equipment changed: the use list, the line type and the
// heights follow.
void WiringLineTypeTail(CTarvoDlgBar& bar)
{
    bar.MirrorPaletteCombo(mirror_kind::kWiring, 12107, 276);
    // The palette may have registered no calls, or none for the line type name, so both are tested
    // before the call.
    if (const PaletteCalls* calls = MirrorPaletteCalls(mirror_kind::kWiring);
        calls != nullptr && calls->lineTypeName)
        bar.SetLineTypeName(calls->lineTypeName());
    // The name is set first, so the repaint requested here comes after the change.
    if (const host::WindowHandle swatch = bar.Control(12024); swatch.Exists())
        swatch.Invalidate();
    bar.MirrorPaletteCombo(mirror_kind::kWiring, 12102, 288);
}

void OnWiringSelection(CTarvoDlgBar& bar, int id)
{
    const int kind = mirror_kind::kWiring;
    // Looked up once for the cases that do more than a single copy. Without a palette those would
    // still change the bar's line type, swatch or field visibility.
    const bool palette = MirrorPalette(kind).Exists();
    switch (id) {
        case 265:
            if (palette) {
                bar.MirrorPaletteCombo(kind, 12106, 265);
                WiringLineTypeTail(bar);
            }
            break;
        case 276:
            if (palette)
                WiringLineTypeTail(bar);
            break;
        case 281:
            bar.MirrorPaletteCombo(kind, 12165, 281);
            break;
        case 283:
            bar.MirrorPaletteCombo(kind, 12120, 283);
            if (palette) {
                bar.MirrorPaletteText(kind, 12138, 272);
                const host::WindowHandle bend = MirrorPaletteControl(kind, 283);
                // The field 12138 is hidden when the selected bend reads "角" and shown for any
                // other text. OnBarSelection applies the same test when the bend is chosen in the
                // bar.
                ShowBarControls(bar, {12138}, ComboItemText(bend, ComboSelection(bend)) != L"角");
            }
            break;
        case 288:
            bar.MirrorPaletteCombo(kind, 12102, 288);
            break;
        case 291:
            if (palette) {
                bar.MirrorPaletteCombo(kind, 12119, 291);
                WiringLineTypeTail(bar);
            }
            break;
        default:
            break;
    }
}

bool HasWindow(const CTarvoDlgBar* bar)
{
    return bar != nullptr && bar->Handle().Exists();
}

}  // namespace
}  // namespace from_palette

void OnRackPaletteCommand(CTarvoDlgBar* bar, host::WParam wParam)
{
    if (from_palette::HasWindow(bar))
        bar->OnRackPaletteChange(wParam);
}

void OnConduitPaletteCommand(CTarvoDlgBar* bar, host::WParam wParam)
{
    if (from_palette::HasWindow(bar))
        bar->OnConduitPaletteChange(wParam);
}

void OnDuctPaletteCommand(CTarvoDlgBar* bar, host::WParam wParam)
{
    // The conduit page uses 12102, 12106 and 12107 for its own values, and the duct copies target
    // the same ids, so they would overwrite what that page shows.
    if (from_palette::HasWindow(bar) && bar->PageName() != L"電路作図")
        bar->OnDuctPaletteChange(wParam);
}

void OnBoxPaletteCommand(CTarvoDlgBar* bar, host::WParam wParam)
{
    if (from_palette::HasWindow(bar))
        bar->OnBoxPaletteChange(wParam);
}

void OnEquipmentPaletteCommand(CTarvoDlgBar* bar, host::WParam wParam)
{
    if (!from_palette::HasWindow(bar))
        return;
    // Each handler tests for its own notification code, a list selection or an edit's focus loss,
    // so at most one of the two acts on a command.
    bar->OnEquipmentPaletteSelection(wParam);
    bar->OnEquipmentPaletteEdit(wParam);
}

}  // namespace tarvo::bar

void CTarvoDlgBar::OnRackPaletteChange(host::WParam wParam)
{
    (void)tarvo::bar::from_palette::RunNotifyRow(*this, tarvo::bar::mirror_kind::kCableRack,
                                                 tarvo::bar::from_palette::kRackRows, wParam);
}

void CTarvoDlgBar::OnConduitPaletteChange(host::WParam wParam)
{
    (void)tarvo::bar::from_palette::RunNotifyRow(*this, tarvo::bar::mirror_kind::kConduit,
                                                 tarvo::bar::from_palette::kConduitRows, wParam);
}

void CTarvoDlgBar::OnBoxPaletteChange(host::WParam wParam)
{
    const int kind = tarvo::bar::mirror_kind::kBoxRoute;
    if (!tarvo::bar::from_palette::RunNotifyRow(*this, kind, tarvo::bar::from_palette::kBoxRows,
                                                wParam))
        return;
    // The typed ground level: its text too, which the list may not hold.
    if (host::LowWord(wParam) == 358 &&
        host::HighWord(wParam) == tarvo::bar::from_palette::kComboKill) {
        // Done after the row's copy, so the typed text is what remains in the field even if the
        // list copy set something else.
        const host::WindowHandle level = tarvo::bar::MirrorPaletteControl(kind, 358);
        if (const host::WindowHandle control = Control(12158); control.Exists() && level.Exists())
            control.SetText(level.Text());
    }
}

// Written as branches and not as a table because the copies depend on the rvmCustomer setting and
// on whether the lists have been mirrored before.
void CTarvoDlgBar::OnDuctPaletteChange(host::WParam wParam)
{
    using tarvo::bar::from_palette::Mirror;
    const int kind = tarvo::bar::mirror_kind::kDuct;
    const int id = static_cast<int>(host::LowWord(wParam));
    const int code = static_cast<int>(host::HighWord(wParam));
    const bool rvm = tarvo::Settings().rvmCustomer;
    const auto copy = [&](std::initializer_list<Mirror> copies) {
        for (const Mirror& m : copies)
            MirrorPaletteCombo(kind, m.barId, m.paletteId);
    };
    // Kind, use, type or material changed: the type and material show, and the first change
    // after a route rebuild also brings the size, height and EL lists.
    const auto afterKindChange = [&] {
        tarvo::bar::ShowBarControls(*this, {12162, 12163}, true);
        // The flag is set before copying and is not cleared in this function, so later kind
        // changes skip these five copies.
        if (!m_ductMirrored) {
            m_ductMirrored = true;
            copy({{405, 12145}, {409, 12104}, {410, 12105}, {406, 12102}, {460, 12111}});
        }
    };
    // Control 12172 is filled only under the rvmCustomer setting; OnBarSelection ignores a choice
    // in it without that setting.
    const auto systemName = [&] {
        if (rvm)
            copy({{442, 12172}});
    };
    const bool sel = code == tarvo::bar::from_palette::kSelChange;
    const bool kill = code == tarvo::bar::from_palette::kComboKill;
    // 401 stands above 402, so a change of it copies everything a change of 402 does, with 12106
    // first: 12106, 12107, 12162, 12163.
    if (sel && (id == 401 || id == 402)) {
        if (id == 401)
            copy({{401, 12106}});
        copy({{402, 12107}, {430, 12162}, {435, 12163}});
        systemName();
        // The same layering one level down: 430 copies itself and 435, while 435 copies only
        // itself.
        afterKindChange();
    } else if (sel && (id == 430 || id == 435)) {
        if (id == 430)
            copy({{430, 12162}});
        copy({{435, 12163}});
        tarvo::bar::ShowBarControls(*this, {12162, 12163}, true);
        systemName();
        afterKindChange();
    } else if ((sel || kill) && id == 405) {
        copy({{405, 12145}});
    } else if ((sel || kill) && id == 409) {
        copy({{409, 12104}});
    } else if ((sel || kill) && id == 410) {
        // 431 and 443 count only as selections, but 406 also accepts typing, which shows up as a
        // focus loss. 406 and 460 are always copied as a pair; the 460 branch below takes them in
        // the other order.
        copy({{410, 12105}});
    } else if ((sel && (id == 431 || id == 406 || id == 443)) || (kill && id == 406)) {
        if (id == 431)
            copy({{431, 12134}});
        copy({{406, 12102}, {460, 12111}});
    } else if ((sel || kill) && id == 460) {
        copy({{460, 12111}, {406, 12102}});
    } else if (sel && id == 442) {
        systemName();
    }
}

void CTarvoDlgBar::OnEquipmentPaletteSelection(host::WParam wParam)
{
    if (host::LowWord(wParam) != 2018 ||
        host::HighWord(wParam) != tarvo::bar::from_palette::kSelChange)
        return;
    // The selection is copied before the page is shown again, so ShowEquipmentPage runs with 12149
    // already updated.
    MirrorPaletteCombo(tarvo::bar::mirror_kind::kEquipment, 12149, 2018);
    ShowEquipmentPage(0);
}

void CTarvoDlgBar::OnEquipmentPaletteEdit(host::WParam wParam)
{
    if (host::HighWord(wParam) != tarvo::bar::from_palette::kEditKill)
        return;
    const int kind = tarvo::bar::mirror_kind::kEquipment;
    if (!tarvo::bar::MirrorPalette(kind).Exists())
        return;
    const int id = static_cast<int>(host::LowWord(wParam));
    for (const tarvo::bar::from_palette::EditMirror& row :
         tarvo::bar::from_palette::kEquipmentEdits) {
        // Each palette id occurs in one row, so the loop acts once at most. Leaving 269 writes
        // 12147 and then 12146 from 2016.
        if (row.paletteId != id)
            continue;
        MirrorPaletteText(kind, row.barId, row.paletteId);
        if (row.alsoBarId != 0)
            MirrorPaletteText(kind, row.alsoBarId, row.alsoPaletteId);
    }
}

// Returns 0 when a refresh is wanted and -1 when it is not, so the result must be compared and not
// used as a truth value.
int CTarvoDlgBar::WantsPaletteRefresh(int kind, host::WParam wParam) const
{
    // The pipe, wiring and conduit palettes refresh their controls from their members before a
    // list selection is passed on.
    constexpr std::array kRefreshed{265, 282, 353, 354, 357, 358, 359, 389, 392, 393, 394};
    const bool listPalette = kind == tarvo::bar::mirror_kind::kPipe ||
                             kind == tarvo::bar::mirror_kind::kWiring ||
                             kind == tarvo::bar::mirror_kind::kConduit;
    const int id = static_cast<int>(host::LowWord(wParam));
    // All three conditions are needed: a pipe selection in 353 gives 0, but a focus loss of 353,
    // or a selection in 276, gives -1.
    if (listPalette && host::HighWord(wParam) == tarvo::bar::from_palette::kSelChange &&
        std::find(kRefreshed.begin(), kRefreshed.end(), id) != kRefreshed.end())
        return 0;
    return -1;
}

void CTarvoDlgBar::ShowEquipmentPlacementValues(double frontage, double depth, double offset)
{
    if (!tarvo::bar::MirrorPalette(tarvo::bar::mirror_kind::kEquipment).Exists())
        return;
    const std::pair<int, double> values[] = {{12150, frontage}, {12152, depth}, {12153, offset}};
    for (const auto& [id, value] : values) {
        // Setting an edit's text raises no focus-loss notification, and that is the only edit
        // notification OnCommand acts on, so these values are not echoed to the palette.
        if (const host::WindowHandle edit = Control(id); edit.Exists())
            edit.SetText(KxComn_RealFormat(value, 1, 1));
    }
}

void OnPipePaletteCommand(CTarvoDlgBar* bar, host::WParam wParam)
{
    if (bar == nullptr || !bar->Handle().Exists())
        return;
    const int id = static_cast<int>(host::LowWord(wParam));
    const int code = static_cast<int>(host::HighWord(wParam));
    // The page test covers selections and focus losses only. Button clicks are handled on every
    // page by the call after this block.
    if (bar->PageName() != L"電路作図") {
        if (code == tarvo::bar::from_palette::kSelChange)
            tarvo::bar::from_palette::OnPipeSelection(*bar, id);
        else if (code == tarvo::bar::from_palette::kComboKill)
            tarvo::bar::from_palette::OnPipeFocusLoss(*bar, id);
    }
    tarvo::bar::from_palette::OnPipeButton(*bar, wParam);
}

void OnWiringPaletteCommand(CTarvoDlgBar* bar, host::WParam wParam)
{
    if (bar == nullptr || !bar->Handle().Exists())
        return;
    const int kind = tarvo::bar::mirror_kind::kWiring;
    const int id = static_cast<int>(host::LowWord(wParam));
    const int code = static_cast<int>(host::HighWord(wParam));
    if (code == tarvo::bar::from_palette::kSelChange)
        tarvo::bar::from_palette::OnWiringSelection(*bar, id);
    else if (code == tarvo::bar::from_palette::kComboKill && id == 288)
        bar->MirrorPaletteCombo(kind, 12102, 288);
    // Code 288 above is a combo box and these three are edits, so they report a focus loss with a
    // different code and need their own test.
    if (code == tarvo::bar::from_palette::kEditKill) {
        const std::pair<int, int> edits[] = {{270, 12166}, {271, 12167}, {272, 12138}};
        for (const auto& [paletteId, barId] : edits) {
            if (paletteId == id)
                bar->MirrorPaletteText(kind, barId, paletteId);
        }
    }
}

void SetPipeLineNoText(CTarvoDlgBar* /*bar*/, const wchar_t* /*key*/, const wchar_t* text)
{
    const host::WindowHandle field =
        tarvo::bar::MirrorPaletteControl(tarvo::bar::mirror_kind::kPipe, 282);
    // A null text leaves the field as it is, while an empty string clears it. The palette is not
    // notified of the new text.
    if (field.Exists() && text != nullptr)
        field.SetText(text);
}
