// The duct option dialog: its set-up from the open duct palette's controls, the riser and
// single-line elbow reactions, the values taken on OK and the action codes of its buttons.
#include "tarvo/duct/palette/duct_option_dialog.h"

#include "tarvo/common/records/current_project.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_option_dialog_template.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <string>

namespace {

namespace option_ids = tarvo::duct::duct_option;
namespace option_ctl = tarvo::duct::controls;

// The palette controls the dialog mirrors.
namespace palette_ids = tarvo::duct::duct_view;
namespace palette_buttons = tarvo::duct::buttons;

// The view-list entry under which the axis controls of the RVM variant are usable.
constexpr int kOptionAxisViewEntry = 4;

// Sizes of the dialog without its RVM section, in pixels: the frame is cut to kOptionFrameWidthPx
// by (separator top - kFrameCut), the dialog to kOptionDialogWidthPx by (separator top +
// kDialogExtra).
constexpr int kOptionFrameWidthPx = 293;
constexpr int kOptionFrameCutPx = 18;
constexpr int kOptionDialogWidthPx = 338;
constexpr int kOptionDialogExtraPx = 41;

struct DuctOptionAction {
    int controlId;
    int code;
};

// Every action button and the code the dialog ends with (the bar turns codes into palette
// presses or, for 106, into the command KX_REJOB4).
constexpr DuctOptionAction kOptionActions[] = {
    {option_ids::kDirectionButton, 101}, {option_ids::kDetailsButton, 102},
    {option_ids::kReplaceButton, 103},   {option_ids::kHeightButton, 104},
    {option_ids::kDimensionButton, 105}, {option_ids::kSwing45Button, 106},
    {option_ids::kUp90Button, 107},      {option_ids::kDown90Button, 108},
    {option_ids::kUp45Button, 109},      {option_ids::kDown45Button, 110},
    {option_ids::kAttributeButton, 111}, {option_ids::kCornerButton, 112},
    {option_ids::kOutletButton, 113},    {option_ids::kAdviceButton, 114},
};

// The dialog buttons disabled when their palette button is.
constexpr std::pair<int, int> kOptionMirroredButtons[] = {
    {option_ids::kUp90Button, 416},
    {option_ids::kDown90Button, 417},
    {option_ids::kUp45Button, 418},
    {option_ids::kDown45Button, 419},
    {option_ids::kAttributeButton, palette_buttons::kAttributeChangeButton},
};

// The check states copied into the RVM section.
constexpr std::pair<int, int> kOptionRvmChecks[] = {
    {option_ids::kEnlargeRadio, palette_buttons::kEnlargeRadio},
    {option_ids::kShrinkRadio, palette_buttons::kReduceRadio},
    {option_ids::kTrapezoidSwitch, palette_buttons::kTrapezoidCheck},
    {option_ids::kReducerSwitch, palette_ids::kElbowKindCheck},
    {option_ids::kHopperSwitch, palette_ids::kHopperElbowCheck},
};

// Asked afresh at each call. OnInit uses the answer to choose which controls are set up and
// OnAccept to choose which are read back, so the switch has to keep its value while the dialog is
// open.
bool OptionRvmVariant()
{
    return tarvo::duct::DuctOptions().rvmVariant;
}

// Looked up at each call and not kept, so DoModal can find that there is no palette before a
// dialog is built, and OnInit fetches the handle again for copying.
host::WindowHandle OptionPaletteWindow()
{
    return tarvo::PaletteWindow(tarvo::PaletteKind::Duct);
}

// The palette's control; null without the palette or the control.
host::WindowHandle OptionPaletteControl(host::WindowHandle palette, int id)
{
    return palette.IsNull() ? host::WindowHandle{} : palette.Child(id);
}

// A missing control reads as 0, the same as an unchecked box, so a palette without the control
// simply leaves the dialog's own box clear.
int OptionCheckState(host::WindowHandle box)
{
    return box.Exists() ? static_cast<int>(host::Send(box, host::msg::kButtonGetCheck)) : 0;
}

// A missing box is passed over, which lets callers set states without testing each control first.
void OptionSetCheckState(host::WindowHandle box, int state)
{
    if (box.Exists())
        (void)host::Send(box, host::msg::kButtonSetCheck, static_cast<host::WParam>(state));
}

// The palette list's entries in order, its selection, or its text when nothing is selected.
void OptionCopyList(host::WindowHandle from, host::WindowHandle to)
{
    // Emptied first, so that entry i of the copy is entry i of the palette's list. The indices
    // OnAccept returns rely on this match.
    option_ctl::Reset(to);
    for (int i = 0; i < option_ctl::Count(from); ++i)
        (void)option_ctl::Add(to, option_ctl::ItemText(from, i));
    // A negative index means that no entry is selected. An editable list can then still hold typed
    // text, and that text is carried over instead of an index.
    const int chosen = option_ctl::Selection(from);
    if (chosen >= 0)
        option_ctl::Select(to, chosen);
    else if (from.Exists())
        (void)to.SetText(from.Text());
}

// The selected entry goes before the window text; the text counts only when the selection is
// negative. The riser rules compare this text with the "none" entry, so they don't depend on where
// that entry stands in the list.
std::wstring OptionShownText(host::WindowHandle list)
{
    const int chosen = option_ctl::Selection(list);
    return chosen >= 0 ? option_ctl::ItemText(list, chosen) : list.Text();
}

// Sets one state for the whole group. A later call overrides an earlier one for the same control,
// so the order of the calls during set-up decides the final state.
void OptionEnableAll(const host::Dialog& dialog, std::initializer_list<int> controls, bool enable)
{
    for (const int id : controls)
        option_ctl::Enable(dialog.Item(id), enable);
}

void OptionShowAll(const host::Dialog& dialog, std::initializer_list<int> controls, bool show)
{
    for (const int id : controls)
        option_ctl::Show(dialog.Item(id), show);
}

// Keeps the window's top-left corner and gives it the size.
void OptionResize(host::WindowHandle window, int width, int height)
{
    const host::RectPx r = window.PlacedRect();
    (void)window.Place({r.left, r.top, r.left + width, r.top + height});
}

// Uses the dialog's present size, so any resizing has to come first. With an owner 1000 px wide at
// left 100 and a dialog 338 px wide, the new left edge is 100 + 662 / 2 = 431. Without an existing
// owner window the dialog stays where it is.
void OptionCentreOnOwner(host::WindowHandle dialog, host::WindowHandle owner)
{
    if (!owner.Exists())
        return;
    const host::RectPx area = owner.ScreenRect();
    const host::RectPx r = dialog.PlacedRect();
    const int left = area.left + (area.Width() - r.Width()) / 2;
    const int top = area.top + (area.Height() - r.Height()) / 2;
    (void)dialog.Place({left, top, left + r.Width(), top + r.Height()});
}

}  // namespace

// The parent is also kept in m_owner for centring. It may be null, and OnInit then centres on the
// main frame.
CDuctOption::CDuctOption(host::Window* parent)
    : host::Dialog(tarvo::duct::duct_option::DuctOptionTemplate(), parent), m_owner(parent)
{
}

CDuctOption::~CDuctOption() = default;

int CDuctOption::DoModal(int mode)
{
    // Stored before RunModal, because OnInit reads it while the dialog is being opened.
    m_busDuctMode = mode;
    // Every value of the dialog comes from the palette: without it there is nothing to offer.
    if (!OptionPaletteWindow().Exists())
        return host::kIdCancel;
    // Comes back with the value given to End: kIdOk from OnAccept, or an action code from
    // OnControlCommand.
    return RunModal();
}

// Sets the dialog up in a fixed order: hide the optional controls, copy the palette's states,
// disable what does not apply, settle the size, then centre and show. Nothing is written to the
// palette here.
bool CDuctOption::OnInit()
{
    (void)host::Dialog::OnInit();
    const host::WindowHandle palette = OptionPaletteWindow();
    const auto from = [&palette](int id) { return OptionPaletteControl(palette, id); };
    // Hidden first and brought back only where a condition below allows it. Only the hatch
    // controls can return; the others stay hidden in the RVM variant too, where the axis check and
    // the edit still carry their values through to OK.
    OptionShowAll(
        *this,
        {option_ids::kHatchLabel, option_ids::kHatchList, host::kIdCancel, option_ids::kAxisCheck,
         option_ids::kBaseIntervalEdit, option_ids::kCornerButton},
        false);
    if (m_busDuctMode == 1)
        (void)Item(option_ids::kFrame).SetText(tarvo::LoadText(tarvo::res::kBusDuctOptionFrame));
    CopyRouteOptions(palette);
    if (m_busDuctMode == 1)
        OptionEnableAll(
            *this, {option_ids::kEqualCheck, option_ids::kEqualList, option_ids::kSwing45Button},
            false);
    // Otherwise the hatch list stays hidden and nothing is copied into it, so combo436 is then
    // read from a list without entries.
    if (tarvo::duct::DuctPaletteGlobals().ductHatch != 0 && !OptionRvmVariant()) {
        OptionShowAll(*this, {option_ids::kHatchList, option_ids::kHatchLabel}, true);
        OptionCopyList(from(palette_ids::kHatchPatternList), Item(option_ids::kHatchList));
    }
    // This pass only disables: a palette button that is missing or greyed greys its counterpart,
    // and an enabled one changes nothing. The states are taken once, at opening.
    for (const auto& [own, paletteButton] : kOptionMirroredButtons) {
        const host::WindowHandle button = from(paletteButton);
        if (!button.Exists() || !button.IsEnabled())
            option_ctl::Enable(Item(own), false);
    }
    // Either the lower section is filled or it is cut off. Both come before the centring below,
    // which needs the final size.
    if (OptionRvmVariant())
        SetUpRvmSection(palette);
    else
        CutAtSeparator();
    OptionCentreOnOwner(Handle(),
                        m_owner != nullptr ? m_owner->Handle() : host::MainFrame().Handle());
    (void)Handle().Show(host::ShowCommand::Show);
    return true;
}

void CDuctOption::CopyRouteOptions(host::WindowHandle palette)
{
    const auto from = [&palette](int id) { return OptionPaletteControl(palette, id); };
    // The floors are copied even without a project. The list is then only greyed, and its
    // selection is still returned on OK.
    OptionCopyList(from(palette_ids::kFloorList), Item(option_ids::kFloorList));
    if (tarvo::CurrentProjectName().empty())
        OptionEnableAll(*this, {option_ids::kFloorList, option_ids::kFloorLabel}, false);
    // The equal connection is copied before the riser is looked at, because the riser rule below
    // may have to clear it again.
    OptionSetCheckState(Item(option_ids::kEqualCheck),
                        OptionCheckState(from(palette_ids::kEqualConnectCheck)));
    OptionCopyList(from(palette_ids::kEqualWidthList), Item(option_ids::kEqualList));
    OptionCopyList(from(palette_ids::kRiserList), Item(option_ids::kRiserList));
    // A riser and an equal connection exclude each other. With anything but the "none" entry
    // shown, the check just copied is cleared and both controls are greyed; OnRiserChanged applies
    // the same rule while the dialog is open.
    if (OptionShownText(Item(option_ids::kRiserList)) != tarvo::LoadText(tarvo::res::kRiserNone)) {
        OptionSetCheckState(Item(option_ids::kEqualCheck), 0);
        OptionEnableAll(*this, {option_ids::kEqualCheck, option_ids::kEqualList}, false);
    }
    if (const host::WindowHandle shapes = from(palette_ids::kConnectShapeList); shapes.Exists())
        CopyConnectShapes(shapes);
    // Goes into m_values before the caption is set, since ShowElbowShapeCaption reads the value
    // there and not from the check box.
    m_values.check448 = OptionCheckState(from(palette_buttons::kElbowSideCheck));
    OptionSetCheckState(Item(option_ids::kElbowShapeCheck), m_values.check448);
    ShowElbowShapeCaption();
    OptionSetCheckState(Item(option_ids::kSingleDoubleCheck),
                        OptionCheckState(from(palette_ids::kSingleDoubleCheck)));
}

// Fills the list with the dialog's own texts instead of copying the palette's. Only the number of
// entries, the selection and the enabled state come from the palette.
void CDuctOption::CopyConnectShapes(host::WindowHandle paletteList)
{
    using namespace tarvo;
    const host::WindowHandle list = Item(option_ids::kShapeList);
    option_ctl::Reset(list);
    (void)option_ctl::Add(list, LoadText(res::kPartBranchDirect));
    (void)option_ctl::Add(list, LoadText(res::kConnectShapeForked));
    // The third shape is offered only when the palette's list has at least three entries, so a
    // selected index of 2 has an entry here to land on.
    if (option_ctl::Count(paletteList) >= 3)
        (void)option_ctl::Add(list, LoadText(res::kConnectShapeDirectFork));
    // Brings the palette's index into the range of this list: -1 becomes 0, the values 0 to 2
    // stay, and a higher one such as 4 becomes 1, the forked shape.
    int chosen = option_ctl::Selection(paletteList);
    if (chosen < 0)
        chosen = 0;
    else if (chosen > 2)
        chosen = 1;
    option_ctl::Select(list, chosen);
    option_ctl::Enable(list, paletteList.IsEnabled());
}

// Runs after CopyRouteOptions. The equal-connection and elbow controls hidden here keep the states
// copied into them, and OnAccept still reads them.
void CDuctOption::SetUpRvmSection(host::WindowHandle palette)
{
    const auto from = [&palette](int id) { return OptionPaletteControl(palette, id); };
    OptionShowAll(*this,
                  {option_ids::kEqualCheck, option_ids::kEqualList, option_ids::kElbowShapeCheck,
                   option_ids::kHatchList, option_ids::kHatchLabel},
                  false);
    // The axis check and the edit text go both into m_values and into their hidden controls,
    // because OnAccept reads the controls again.
    m_values.check277 = OptionCheckState(from(palette_buttons::kAxisCheck));
    OptionSetCheckState(Item(option_ids::kAxisCheck), m_values.check277);
    m_values.text270 = from(palette_ids::kCornerAngleEdit).Exists()
                           ? from(palette_ids::kCornerAngleEdit).Text()
                           : std::wstring();
    (void)Item(option_ids::kBaseIntervalEdit).SetText(m_values.text270);
    // The index counts from 0, so this is the fifth entry. A palette with no selected view
    // disables the three controls as well.
    if (option_ctl::Selection(from(palette_ids::kViewDirectionList)) != kOptionAxisViewEntry)
        OptionEnableAll(
            *this,
            {option_ids::kAxisCheck, option_ids::kBaseIntervalEdit, option_ids::kCornerButton},
            false);
    // Both radios get their own state, 0 included, since setting a check by message does not clear
    // the other radio of the group.
    for (const auto& [own, paletteCheck] : kOptionRvmChecks)
        OptionSetCheckState(Item(own), OptionCheckState(from(paletteCheck)));
}

void CDuctOption::CutAtSeparator()
{
    // Both heights derive from the separator's position. With its top at 300, the frame becomes
    // 293 by 282 and the dialog 338 by 341.
    const int separatorTop = Item(option_ids::kSeparator).PlacedRect().top;
    OptionResize(Item(option_ids::kFrame), kOptionFrameWidthPx, separatorTop - kOptionFrameCutPx);
    OptionResize(Handle(), kOptionDialogWidthPx, separatorTop + kOptionDialogExtraPx);
    // Lying outside the shortened dialog is not enough: controls left visible there could still be
    // reached with the Tab key.
    OptionShowAll(
        *this,
        {option_ids::kSeparator, option_ids::kRvmFrame, option_ids::kEnlargeRadio,
         option_ids::kShrinkRadio, option_ids::kTrapezoidSwitch, option_ids::kReducerSwitch,
         option_ids::kHopperSwitch, option_ids::kOutletButton, option_ids::kAdviceButton},
        false);
}

// Callers store the new state in m_values.check448 first. Nonzero gives the left caption, 0 the
// right one.
void CDuctOption::ShowElbowShapeCaption()
{
    using namespace tarvo;
    (void)Item(option_ids::kElbowShapeCheck)
        .SetText(LoadText(m_values.check448 != 0 ? res::kSingleElbowLeft : res::kSingleElbowRight));
}

// Runs on a new selection and again when the list loses focus, so repeating it must do no harm.
// Going back to "none" enables the equal-connection controls but does not restore a check cleared
// earlier.
void CDuctOption::OnRiserChanged()
{
    m_values.combo403 = option_ctl::Selection(Item(option_ids::kRiserList));
    if (OptionShownText(Item(option_ids::kRiserList)) == tarvo::LoadText(tarvo::res::kRiserNone)) {
        OptionEnableAll(*this, {option_ids::kEqualCheck, option_ids::kEqualList}, true);
        return;
    }
    // The box and the stored value are cleared together, so that they agree even if the dialog
    // ends without OnAccept.
    OptionSetCheckState(Item(option_ids::kEqualCheck), 0);
    m_values.check498 = 0;
    OptionEnableAll(*this, {option_ids::kEqualCheck, option_ids::kEqualList}, false);
}

// True means the notification is used up; false lets OnMessage pass it on to host::Dialog. The
// riser list is tested first because its notifications are not button clicks.
bool CDuctOption::OnControlCommand(int id, int code)
{
    if (id == option_ids::kRiserList &&
        (code == host::notify::kComboSelChange || code == host::notify::kComboKillFocus)) {
        OnRiserChanged();
        return true;
    }
    if (code != host::notify::kButtonClicked)
        return false;
    if (id == option_ids::kElbowShapeCheck) {
        // An automatic check box has already toggled when its click arrives, so this reads the new
        // state.
        m_values.check448 = OptionCheckState(Item(option_ids::kElbowShapeCheck));
        ShowElbowShapeCaption();
        return true;
    }
    // An action ends the dialog at once without OnAccept. Edits in the other controls are not
    // collected; only what was stored at opening or on a riser or elbow change is in m_values.
    if (const int action = tarvo::duct::DuctOptionActionCode(id); action != 0) {
        End(action);
        return true;
    }
    return false;
}

// Reads the controls into m_values before End, as the caller copies the values once DoModal
// returns.
void CDuctOption::OnAccept()
{
    tarvo::bar::DuctOptionValues& v = m_values;
    v.combo443 = option_ctl::Selection(Item(option_ids::kFloorList));
    v.check498 = OptionCheckState(Item(option_ids::kEqualCheck));
    // The list is editable, so both index and text are taken: a typed value that matches no entry
    // exists only as text.
    v.combo407 = option_ctl::Selection(Item(option_ids::kEqualList));
    v.text407 = Item(option_ids::kEqualList).Text();
    v.combo403 = option_ctl::Selection(Item(option_ids::kRiserList));
    v.combo404 = option_ctl::Selection(Item(option_ids::kShapeList));
    v.check448 = OptionCheckState(Item(option_ids::kElbowShapeCheck));
    v.check412 = OptionCheckState(Item(option_ids::kSingleDoubleCheck));
    v.combo436 = option_ctl::Selection(Item(option_ids::kHatchList));
    // Without the variant these controls were never filled from the palette, so their values stay
    // as m_values was created.
    if (OptionRvmVariant()) {
        v.check277 = OptionCheckState(Item(option_ids::kAxisCheck));
        v.text270 = Item(option_ids::kBaseIntervalEdit).Text();
        v.check458 = OptionCheckState(Item(option_ids::kEnlargeRadio));
        v.check459 = OptionCheckState(Item(option_ids::kShrinkRadio));
        v.check449 = OptionCheckState(Item(option_ids::kTrapezoidSwitch));
        v.check446 = OptionCheckState(Item(option_ids::kReducerSwitch));
        v.check421 = OptionCheckState(Item(option_ids::kHopperSwitch));
    }
    End(host::kIdOk);
}

host::LResult CDuctOption::OnMessage(host::Message& m)
{
    // A command message carries the control id in the low word and the notification code in the
    // high word. What is not handled here goes on to host::Dialog.
    if (m.id == host::msg::kCommand && OnControlCommand(static_cast<int>(host::LowWord(m.wParam)),
                                                        static_cast<int>(host::HighWord(m.wParam))))
        return 0;
    return host::Dialog::OnMessage(m);
}

namespace tarvo::duct {

// Searches the table in order; kUp45Button gives 109, for example. As 0 stands for "no action", no
// row may use it as its code.
int DuctOptionActionCode(int controlId)
{
    for (const DuctOptionAction& row : kOptionActions) {
        if (row.controlId == controlId)
            return row.code;
    }
    return 0;
}

void InstallDuctOptionDialog()
{
    // Each opening builds a new dialog, so nothing carries over from the last one. The values are
    // copied back whatever the result, and the caller has to look at the result before using them.
    bar::RegisterOptionDialog<bar::DuctOptionValues>([](int mode, bar::DuctOptionValues& values) {
        CDuctOption dialog;
        const int result = dialog.DoModal(mode);
        values = dialog.m_values;
        return result;
    });
}

}  // namespace tarvo::duct
