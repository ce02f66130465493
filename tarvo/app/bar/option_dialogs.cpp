// The main dialog bar's "OP" button: runs the registered dialog of the current page and copies
// its values into the page's palette.
#include "tarvo/common/windows/option_dialog_registry.h"

#include "hostutil/commands_core.h"
#include "tarvo/app/bar/bar_buttons.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/app/bar/line_numbers.h"
#include "tarvo/app/bar/palette_copy.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/rack_bend_style.h"

#include "host/base/resources.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::bar::option_detail {
namespace {

constexpr int kSelChange = host::notify::kComboSelChange;
constexpr int kComboKill = host::notify::kComboKillFocus;
constexpr int kEditKill = host::notify::kEditKillFocus;
constexpr int kClicked = host::notify::kButtonClicked;
constexpr int kLineNumberComboId = 12161;

// The controls of one route palette as the copies after OK reach them. Each call does nothing
// when the palette or the control has no window; notifications are sent (synchronous) unless
// posted is asked for.
class PaletteControls {
public:
    // The window is looked up once, here. The option functions therefore build this object after
    // the dialog has returned, and a null window turns every later call into a no-op through
    // Control.
    explicit PaletteControls(PaletteKind kind) : m_window(PaletteWindow(kind)) {}

    host::WindowHandle Control(int id) const
    {
        return m_window.IsNull() ? host::WindowHandle{} : m_window.Child(id);
    }
    bool Has(int id) const { return Control(id).Exists(); }

    // Setting a selection, check or combo text by message does not raise the matching
    // notification, so the palette's handler would not learn of the new value. This sends the
    // command message the control would have sent; the handler has finished when the call returns.
    void Notify(int id, int code) const
    {
        if (const host::WindowHandle control = Control(id); control.Exists())
            (void)host::Send(m_window, host::msg::kCommand, Command(id, code), control.AsLParam());
    }
    // The handler runs when the message is taken from the queue, so the caller goes on without
    // waiting and can set further controls first.
    void PostNotify(int id, int code) const
    {
        if (const host::WindowHandle control = Control(id); control.Exists())
            (void)host::Post(m_window, host::msg::kCommand, Command(id, code), control.AsLParam());
    }
    // An index of -1 is passed on and clears the selection; use SelectIfChosen where a negative
    // index must leave the palette as it is.
    void Select(int id, int index) const
    {
        if (const host::WindowHandle control = Control(id); control.Exists())
            (void)host::Send(control, host::msg::kComboSetCurSel, static_cast<host::WParam>(index));
    }
    // Only a real choice moves the selection.
    void SelectIfChosen(int id, int index) const
    {
        if (index >= 0)
            Select(id, index);
    }
    // A missing control reads as 0, the same as an unchecked box, so callers that compare states
    // test Has first.
    int Check(int id) const
    {
        const host::WindowHandle control = Control(id);
        return control.Exists() ? static_cast<int>(host::Send(control, host::msg::kButtonGetCheck))
                                : 0;
    }
    void SetCheck(int id, int state) const
    {
        if (const host::WindowHandle control = Control(id); control.Exists())
            (void)host::Send(control, host::msg::kButtonSetCheck, static_cast<host::WParam>(state));
    }
    std::wstring Text(int id) const
    {
        const host::WindowHandle control = Control(id);
        return control.Exists() ? control.Text() : std::wstring();
    }
    void SetText(int id, const std::wstring& text) const
    {
        if (const host::WindowHandle control = Control(id); control.Exists())
            (void)control.SetText(text);
    }

private:
    // The control id goes into the low word and the notification code into the high word, as a
    // command message expects.
    static host::WParam Command(int id, int code)
    {
        return host::MakeWParam(static_cast<unsigned>(id), static_cast<unsigned>(code));
    }
    host::WindowHandle m_window;
};

// Pairs a result code of an option dialog with the id of the palette button it stands for.
struct ActionPress {
    int code;
    int button;
};

// Presses the palette button of an action code; false when the code has none.
template <std::size_t N>
bool PressForAction(PaletteKind palette, const ActionPress (&presses)[N], int code)
{
    for (const ActionPress& row : presses) {
        if (row.code == code) {
            PressPaletteButton(palette, row.button);
            return true;
        }
    }
    return false;
}

// Runs the registered dialog with the plug-in's resources current; nullopt when none is
// registered.
template <class Values>
std::optional<int> RunDialog(int mode, Values& values)
{
    // The runner is found by the type of Values alone, so each page's value struct selects its own
    // dialog.
    const OptionDialogRunner<Values>* runner = FindOptionDialog<Values>();
    if (runner == nullptr)
        return std::nullopt;
    // Stays in scope until the runner has returned, so the dialog finds its resources; the former
    // module is current again on leaving.
    host::ScopedResourceModule resources(ResourceModule());
    return (*runner)(mode, values);
}

void SendRejob()
{
    (void)hostutil::SendCommandLine(L"KX_REJOB4", true, true, false);
}

void EmptyCombo(const CTarvoDlgBar& bar, int id)
{
    if (const host::WindowHandle combo = bar.Control(id); combo.Exists()) {
        (void)host::Send(combo, host::msg::kComboResetContent);
        (void)combo.SetText(L"");
    }
}

// Each value goes into its control before the notification, so the handler can read it. As the
// notifications are sent, a handler that changes a control further down is overruled when that
// control's own value is copied.
void CopyPipeOptions(const PipeOptionValues& v)
{
    const PaletteControls p(PaletteKind::Pipe);
    p.SelectIfChosen(395, v.combo395);
    // Sent even when combo395 is negative and the selection was left alone, so the handler runs on
    // every OK.
    p.Notify(395, kSelChange);
    p.SelectIfChosen(355, v.combo355);
    p.Notify(355, kSelChange);
    p.SetCheck(352, v.check352);
    p.Notify(352, kClicked);
    p.SetCheck(351, v.check351);
    p.Notify(351, kClicked);
    p.SetText(392, v.text392);
    p.Notify(392, host::notify::kComboEditChange);
    // An unchanged text is not written again and its focus-loss handler does not run. Check box
    // 289 below is treated the same way.
    if (p.Has(282) && p.Text(282) != v.text282) {
        p.SetText(282, v.text282);
        p.Notify(282, kComboKill);
    }
    p.Select(356, v.combo356);
    p.Notify(356, kSelChange);
    if (p.Has(289) && p.Check(289) != v.check289) {
        p.SetCheck(289, v.check289);
        p.Notify(289, kClicked);
    }
    // Selecting an entry replaces the combo's edit text, so the typed text must follow the
    // selection or it would be lost. One notification then covers both.
    p.Select(281, v.combo281);
    p.SetText(281, v.text281);
    p.Notify(281, kSelChange);
}

void RunPipeOptions(CTarvoDlgBar& bar)
{
    PipeOptionValues values;
    // Mode 1 is the conduit form of the pipe page, recognised by the page's subtitle; other
    // subtitles give mode 0.
    const int mode = bar.PageSubTitle() == L"電線管" ? 1 : 0;
    const std::optional<int> result = RunDialog(mode, values);
    if (!result)
        return;
    // Codes 104, 105, 106 and 112 are absent because the switch handles them itself. For example,
    // 107 falls to the default case and presses button 366.
    constexpr ActionPress kPresses[] = {{101, 365}, {102, 370}, {103, 372}, {107, 366}, {108, 367},
                                        {109, 368}, {110, 369}, {111, 242}, {113, 240}};
    switch (*result) {
        case kOptionOk:
            CopyPipeOptions(values);
            break;
        case 104: {
            // A reference to the shared list, not a copy: the file and the bar's combo are both
            // written from it, and code 105 clears the same list.
            std::vector<std::wstring>& list = CollectedLineNumbers();
            CollectLineNumbersFromTexts(&bar, LineNumberSlot(), list);
            EmptyCombo(bar, kLineNumberComboId);
            (void)WritePipeLineNoFile(&bar, list);
            LoadLineNumberList(&bar, kLineNumberComboId, list);
            break;
        }
        // File, shared list and combo are cleared together so that they keep showing the same line
        // numbers.
        case 105:
            (void)ClearPipeLineNoFile(&bar);
            CollectedLineNumbers().clear();
            EmptyCombo(bar, kLineNumberComboId);
            break;
        case 106:
            SendRejob();
            break;
        // Only combo 281 is copied, because button 241 is pressed with the dialog's choice in
        // place; the other dialog values are dropped.
        case 112: {
            const PaletteControls p(PaletteKind::Pipe);
            p.Select(281, values.combo281);
            p.SetText(281, values.text281);
            p.Notify(281, kSelChange);
            PressPaletteButton(PaletteKind::Pipe, 241);
            break;
        }
        // A code that is in neither the switch nor the table changes nothing.
        default:
            (void)PressForAction(PaletteKind::Pipe, kPresses, *result);
            break;
    }
}

void CopyDuctOptions(const DuctOptionValues& v)
{
    const PaletteControls p(PaletteKind::Duct);
    p.SelectIfChosen(443, v.combo443);
    p.Notify(443, kSelChange);
    p.SetCheck(498, v.check498);
    // The call gets only the id and not the value, so the check is put into the control first.
    TakeDuctControlState(498);
    // A negative index means the value was typed rather than picked. Index 2 selects the third
    // entry and sends a selection change; -1 writes text407 and sends an edit change instead.
    if (v.combo407 >= 0) {
        p.Select(407, v.combo407);
        p.Notify(407, kSelChange);
    } else {
        // The typed ratio reaches the palette's model as the user's typing does.
        p.SetText(407, v.text407);
        p.Notify(407, host::notify::kComboEditChange);
    }
    p.SelectIfChosen(403, v.combo403);
    p.Notify(403, kSelChange);
    p.SelectIfChosen(404, v.combo404);
    p.Notify(404, kSelChange);
    p.SetCheck(448, v.check448);
    TakeDuctControlState(448);
    // Posted, so the copy continues with the controls below without waiting for this click's
    // handler.
    p.PostNotify(448, kClicked);
    p.SetCheck(412, v.check412);
    p.Notify(412, kClicked);
    // With no choice the notification is left out too, unlike combos 403 and 404, which notify
    // either way.
    if (v.combo436 >= 0) {
        p.Select(436, v.combo436);
        p.Notify(436, kSelChange);
    }
    // The controls below are copied only under this setting; otherwise they keep their state and
    // get no notifications.
    if (!Settings().rvmCustomer)
        return;
    p.SetCheck(277, v.check277);
    p.PostNotify(277, kClicked);
    p.SetText(270, v.text270);
    p.Notify(270, kEditKill);
    // The boxes are handled strictly in this order, each click being finished before the next box
    // is set.
    for (const auto& [id, state] :
         {std::pair{458, v.check458}, std::pair{459, v.check459}, std::pair{449, v.check449},
          std::pair{446, v.check446}, std::pair{421, v.check421}}) {
        p.SetCheck(id, state);
        p.Notify(id, kClicked);
    }
}

void RunDuctOptions(bool busDuct)
{
    DuctOptionValues values;
    const std::optional<int> result = RunDialog(busDuct ? 1 : 0, values);
    if (!result)
        return;
    // Both duct pages share this table and the duct palette. Code 106 is missing because it sends
    // the rejob command below: 105 presses 432, 107 presses 416.
    constexpr ActionPress kPresses[] = {{101, 415}, {102, 434}, {103, 433}, {104, 422}, {105, 432},
                                        {107, 416}, {108, 417}, {109, 418}, {110, 419}, {111, 441},
                                        {112, 447}, {113, 453}, {114, 437}};
    if (*result == kOptionOk)
        CopyDuctOptions(values);
    else if (*result == 106)
        SendRejob();
    else
        (void)PressForAction(PaletteKind::Duct, kPresses, *result);
}

void RunWireOptions()
{
    WireOptionValues values;
    const std::optional<int> result = RunDialog(0, values);
    if (!result)
        return;
    constexpr ActionPress kPresses[] = {{101, 236}, {102, 245}, {103, 243}, {104, 239},
                                        {105, 242}, {106, 244}, {107, 240}};
    if (*result != kOptionOk) {
        (void)PressForAction(PaletteKind::Wiring, kPresses, *result);
        return;
    }
    // These values are only placed in the controls. No notification follows, so the copy itself
    // does not run the palette's command handlers.
    const PaletteControls p(PaletteKind::Wiring);
    p.SetCheck(289, values.check289);
    p.SetCheck(339, values.check339);
    p.SetText(269, values.text269);
    p.Select(287, values.combo287);
    p.SetCheck(999, values.check999);
}

void RunCrackOptions()
{
    CrackOptionValues values;
    // The dialog starts from the current global style. The global is written back only after OK,
    // so an action code or a cancel leaves it as it was.
    values.bendStyle = gblRackBendStyle;
    const std::optional<int> result = RunDialog(0, values);
    if (!result)
        return;
    constexpr ActionPress kPresses[] = {{101, 11047}, {102, 11048}, {103, 612}};
    if (*result != kOptionOk) {
        (void)PressForAction(PaletteKind::CableRack, kPresses, *result);
        return;
    }
    const PaletteControls p(PaletteKind::CableRack);
    p.SelectIfChosen(276, values.combo276);
    p.Notify(276, kSelChange);
    gblRackBendStyle = values.bendStyle;
}

void RunMasuOptions()
{
    MasuOptionValues values;
    const std::optional<int> result = RunDialog(0, values);
    if (!result)
        return;
    constexpr ActionPress kPresses[] = {{101, 371}, {102, 365}, {103, 366}};
    if (*result != kOptionOk) {
        (void)PressForAction(PaletteKind::BoxRoute, kPresses, *result);
        return;
    }
    const PaletteControls p(PaletteKind::BoxRoute);
    p.SetText(270, values.text270);
    p.SetText(271, values.text271);
    // Both texts are in place before either notification is posted, so the handler for 270 already
    // finds the new text in 271.
    p.PostNotify(270, kEditKill);
    p.PostNotify(271, kEditKill);
    p.SetCheck(352, values.check352);
    p.Notify(352, kClicked);
    p.Select(356, values.combo356);
    p.Notify(356, kSelChange);
}

// The dialog shows the controls of the bar's equipment mode.
void RunKikiOptions(const CTarvoDlgBar& bar)
{
    KikiOptionValues values;
    const std::optional<int> result = RunDialog(bar.EquipmentMode(), values);
    if (!result)
        return;
    constexpr ActionPress kPresses[] = {{101, 2020}, {102, 2022}, {103, 2031}, {104, 2033}};
    if (*result != kOptionOk) {
        (void)PressForAction(PaletteKind::Equipment, kPresses, *result);
        return;
    }
    const PaletteControls p(PaletteKind::Equipment);
    p.SetText(2009, values.text2009);
    p.SetText(2011, values.text2011);
    p.SelectIfChosen(265, values.combo265);
    p.Notify(265, kSelChange);
    p.SetCheck(2032, values.check2032);
    // Posted last, after the texts, the selection and the check are set, so these handlers find
    // the finished palette.
    p.PostNotify(2016, kEditKill);
    p.PostNotify(269, kEditKill);
}

}  // namespace
}  // namespace tarvo::bar::option_detail

// The page is chosen by its exact name, half-width katakana included; a name that differs in width
// matches no branch. The option functions return here on cancel or when no dialog is registered,
// so the focus is given back in every case.
void CTarvoDlgBar::OnOptions()
{
    using namespace tarvo::bar::option_detail;
    const std::wstring page = PageName();
    if (page == L"配管作図")
        RunPipeOptions(*this);
    else if (page == L"ﾀﾞｸﾄ作図" || page == L"ﾊﾞｽﾀﾞｸﾄ作図")
        RunDuctOptions(page == L"ﾊﾞｽﾀﾞｸﾄ作図");
    else if (page == L"配線作図")
        RunWireOptions();
    else if (page == L"ｹｰﾌﾞﾙﾗｯｸ作図")
        RunCrackOptions();
    else if (page == L"桝作図")
        RunMasuOptions();
    else if (page == L"機器配置")
        RunKikiOptions(*this);
    // The conduit and section pages have no option dialog.
    tarvo::bar::GiveBackFocus();
}
