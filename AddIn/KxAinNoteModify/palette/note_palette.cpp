/*
 * Shows the one modeless palette of the note commands, keeps its values in step with the controls
 * and turns its buttons into commands sent to the host. Settings are loaded when the window opens,
 * held in a member copy and refreshed from the controls by ShownSettings, which the handlers and
 * the running drag call before they use them. Drag messages are passed on to the note operations.
 * Dismissal can cancel a running command; the object outlives its window in a static slot, so
 * NotePalette checks the window before giving it out.
 */
#include "AddIn/KxAinNoteModify/palette/note_palette.h"

#include "AddIn/KxAinNoteModify/commands/note_operations.h"
#include "AddIn/KxAinNoteModify/palette/palette_template.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/view_corner.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/ui/aci_colors.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cstdio>

namespace kxnotemodify {

namespace {

namespace id = note_ids;
namespace fs = std::filesystem;

constexpr wchar_t kSection[] = L"傍記編集";
constexpr host::WParam kCancelCommand = 2;
constexpr wchar_t kEmptyText[] = L"追加する傍記文字を定義して下さい。";

// Owns the palette, including one whose window is already closed; callers that need a live window
// go through NotePalette.
std::unique_ptr<CKxAinNoteModify>& Slot()
{
    static std::unique_ptr<CKxAinNoteModify> palette;
    return palette;
}

int Checked(bool on)
{
    return on ? 1 : 0;
}

// Each line is split at its first equals sign, so "A=1=2" gives key A with value "1=2". A line
// without one is dropped, and a repeated key keeps its last value.
SettingsSection ReadSection(const fs::path& file)
{
    SettingsSection section;
    for (const std::wstring& line : host::ReadProfileSection(file, kSection)) {
        const std::size_t equals = line.find(L'=');
        if (equals != std::wstring::npos)
            section[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return section;
}

// Leading digits are enough: "12x" gives 12, while an empty or non-numeric text leaves end at the
// start and gives 7.
int ColorIndexOf(const std::wstring& text)
{
    wchar_t* end = nullptr;
    const long index = std::wcstol(text.c_str(), &end, 10);
    return end == text.c_str() ? 7 : static_cast<int>(index);
}

// The text of the selected entry of a list, empty when none is selected.
std::wstring SelectedEntry(host::WindowHandle list)
{
    const auto entry = static_cast<int>(host::Send(list, host::msg::kComboGetCurSel));
    if (entry < 0)
        return {};
    const auto length = static_cast<std::size_t>(
        host::Send(list, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(entry)));
    // One character more than the text for the terminating null that the list writes; the resize
    // cuts it off again.
    std::wstring text(length + 1, L'\0');
    (void)host::Send(list, host::msg::kComboGetItemText, static_cast<host::WParam>(entry),
                     reinterpret_cast<host::LParam>(text.data()));
    text.resize(length);
    return text;
}

void AddEntry(host::WindowHandle list, const std::wstring& entry)
{
    (void)host::Send(list, host::msg::kComboAddString, 0,
                     reinterpret_cast<host::LParam>(entry.c_str()));
}

// Starting at -1 searches the list from its first entry; a negative result means the entry is not
// there.
int FindEntry(host::WindowHandle list, const std::wstring& entry)
{
    return static_cast<int>(host::Send(list, host::msg::kComboFindStringExact,
                                       static_cast<host::WParam>(-1),
                                       reinterpret_cast<host::LParam>(entry.c_str())));
}

// The commands go to the drawing with Esc first, so that a running pick or drag of the add-in
// ends, and without taking the focus from the palette.
void SendNoteCommand(const std::wstring& name)
{
    (void)ApiComn_sendCommand(name.c_str(), true, false, true);
}

}  // namespace

CKxAinNoteModify::CKxAinNoteModify(PaletteLayout layout, host::Window* parent)
    : host::Dialog(NotePaletteTemplate(layout), parent),
      m_layout(layout),
      m_colorButton(std::make_unique<kxcomn::CKikiColorButton>())
{
    // Lifts the stop that an earlier palette set when it was dismissed; otherwise no command would
    // repeat under the new one.
    NoteState().stopRepeat = false;
}

CKxAinNoteModify::~CKxAinNoteModify() = default;

// An empty path means that no system folder is known. OnInit then starts from an empty section and
// SaveNoteSettings writes nothing.
fs::path CKxAinNoteModify::SettingsFile() const
{
    std::wstring folder;
    (void)KxComn_GetSystemPath(folder);
    return folder.empty() ? fs::path() : host::NormalizePath(folder) / "KxConfig.ini";
}

bool CKxAinNoteModify::OnInit()
{
    const fs::path file = SettingsFile();
    m_settings = ReadNoteSettings(file.empty() ? SettingsSection{} : ReadSection(file),
                                  m_layout == PaletteLayout::A);
    // The buttons are hidden but not removed: OnMessage still takes the command of kOk as the
    // Enter key.
    for (int hidden : {id::kCancel, id::kOk})
        if (!Item(hidden).IsNull())
            (void)Item(hidden).Show(host::ShowCommand::Hide);
    for (const std::wstring& entry : BasePositionEntries())
        AddEntry(Item(id::kBaseList), entry);
    AddEntry(Item(id::kAngle), L"0");
    AddEntry(Item(id::kAngle), L"90");
    // Angle and note text start afresh with every new palette; the other values come from the
    // settings file.
    m_angleText = L"0";
    m_text.clear();
    (void)TransferData(false);
    // The transfer above has attached the colour button by now, and ShowSettings sets its colour.
    ShowSettings();
    OnCheckColor();
    kxaddin::MoveToViewCorner(Handle());
    return true;
}

void CKxAinNoteModify::ExchangeData(host::DataExchange& exchange)
{
    // The exchange runs at every read and write, but the button may be attached to its control
    // only once.
    if (m_colorButton->Handle().IsNull())
        exchange.Control(id::kColorButton, *m_colorButton);
    exchange.Text(id::kText, m_text);
    exchange.Real(id::kSize, m_settings.size);
    exchange.Real(id::kAspect, m_settings.aspect);
}

// Writes the member copy to the controls. Size and aspect, already filled by the data exchange,
// are written again in trimmed form. A base position missing from the list gives -1, which leaves
// the list without a selection.
void CKxAinNoteModify::ShowSettings()
{
    const NoteSettings& s = m_settings;
    // The order of this array is the numbering of the modes, so i can be compared with s.mode; a
    // mode of -1 clears all three.
    const int radios[] = {id::kIndividual, id::kPackage, id::kAddition};
    for (int i = 0; i < 3; ++i)
        (void)host::Send(Item(radios[i]), host::msg::kButtonSetCheck, Checked(s.mode == i));
    const std::pair<int, bool> checks[] = {{id::kBaseCheck, s.checkBasePosition},
                                           {id::kColorCheck, s.checkColor},
                                           {id::kSizeCheck, s.checkSize},
                                           {id::kAspectCheck, s.checkAspect},
                                           {id::kAngleCheck, s.checkAngle}};
    for (const auto& [check, on] : checks)
        (void)host::Send(Item(check), host::msg::kButtonSetCheck, Checked(on));
    (void)host::Send(Item(id::kBaseList), host::msg::kComboSetCurSel,
                     static_cast<host::WParam>(FindEntry(Item(id::kBaseList), s.basePosition)));
    (void)Item(id::kSize).SetText(TrimNumberText(s.size));
    (void)Item(id::kAspect).SetText(TrimNumberText(s.aspect));
    (void)Item(id::kAngle).SetText(m_angleText);
    m_colorButton->SetColor(host::AciToRgb(ColorIndexOf(s.colorIndexText)));
    if (m_layout == PaletteLayout::A) {
        const int targets[] = {id::kTargetAll, id::kTargetInside, id::kTargetOutside};
        for (int i = 0; i < 3; ++i)
            (void)host::Send(Item(targets[i]), host::msg::kButtonSetCheck,
                             Checked(s.targetPosition == i));
    }
}

// Reads the controls and also stores the result in m_settings, so a call brings the member copy,
// m_text and m_angleText up to date. Several handlers call it for that effect alone.
NoteSettings CKxAinNoteModify::ShownSettings()
{
    (void)TransferData(true);
    // Starting from the stored copy keeps what no control gives back: the colour index, and in
    // layout B the target position.
    NoteSettings s = m_settings;
    const int radios[] = {id::kIndividual, id::kPackage, id::kAddition};
    // Stays -1 when no radio is set, which matches none of the modes.
    s.mode = -1;
    for (int i = 0; i < 3; ++i)
        if (host::Send(Item(radios[i]), host::msg::kButtonGetCheck) == 1)
            s.mode = i;
    auto on = [this](int check) { return host::Send(Item(check), host::msg::kButtonGetCheck) == 1; };
    s.checkBasePosition = on(id::kBaseCheck);
    s.checkColor = on(id::kColorCheck);
    s.checkSize = on(id::kSizeCheck);
    s.checkAspect = on(id::kAspectCheck);
    s.checkAngle = on(id::kAngleCheck);
    s.basePosition = SelectedEntry(Item(id::kBaseList));
    if (m_layout == PaletteLayout::A) {
        const int targets[] = {id::kTargetAll, id::kTargetInside, id::kTargetOutside};
        for (int i = 0; i < 3; ++i)
            if (on(targets[i]))
                s.targetPosition = i;
    }
    m_angleText = Item(id::kAngle).Text();
    m_settings = s;
    return s;
}

std::wstring CKxAinNoteModify::ShownText()
{
    (void)TransferData(true);
    return m_text;
}

std::wstring CKxAinNoteModify::ShownAngle()
{
    return Item(id::kAngle).Text();
}

// Saves what the controls show now, not what was last stored, so the window must still exist when
// this is called.
void CKxAinNoteModify::SaveNoteSettings()
{
    const fs::path file = SettingsFile();
    if (file.empty())
        return;
    const NoteSettings shown = ShownSettings();
    for (const auto& [key, value] : NoteSettingsEntries(shown, m_layout == PaletteLayout::A))
        (void)host::WriteProfileString(file, kSection, key, value);
}

void CKxAinNoteModify::EnableModeRadios(bool on)
{
    for (int radio : {id::kIndividual, id::kPackage, id::kAddition})
        (void)Item(radio).Enable(on);
}

// The controls are read first so that edits not yet stored survive; the presets then change the
// stored copy, which is written back to the window.
void CKxAinNoteModify::OnModeRadio(int mode)
{
    (void)ShownSettings();
    // Stays empty for the other modes; the customer name is looked up for an addition alone.
    std::wstring customer;
    if (mode == kModeAddition)
        (void)kxaddin::MainConfigData(L"CUSTOM", L"CUSTOMNAME", customer);
    ApplyModePresets(m_settings, mode, customer);
    (void)TransferData(false);
    ShowSettings();
    (void)Item(id::kText).Enable(mode != kModePackage);
    // The target position belongs to the package change, so its controls are enabled for that mode
    // and greyed for an individual change.
    if (m_layout == PaletteLayout::A && mode != kModeAddition)
        for (int target : {id::kTargetGroup, id::kTargetAll, id::kTargetInside, id::kTargetOutside})
            (void)Item(target).Enable(mode == kModePackage);
    OnCheckColor();
}

void CKxAinNoteModify::OnCheck(int check)
{
    // An addition needs every property but the colour: those boxes stay on.
    if (ShownSettings().mode == kModeAddition)
        (void)host::Send(Item(check), host::msg::kButtonSetCheck, 1);
}

// The colour button and the ByBlock item take each other's place: ByBlock shows only for an
// addition with the colour box off.
void CKxAinNoteModify::OnCheckColor()
{
    const NoteSettings shown = ShownSettings();
    const bool byBlock = shown.mode == kModeAddition && !shown.checkColor;
    (void)Item(id::kColorButton).Show(byBlock ? host::ShowCommand::Hide : host::ShowCommand::Normal);
    (void)Item(id::kByBlock).Show(byBlock ? host::ShowCommand::Normal : host::ShowCommand::Hide);
}

// A typed angle that passes the check joins the list; any other text stays in the field but is
// neither listed nor stored. A new entry is inserted at the top, so index 0 selects it.
void CKxAinNoteModify::OnAngleKillFocus()
{
    const std::wstring angle = Item(id::kAngle).Text();
    if (!IsListedAngleText(angle))
        return;
    int entry = FindEntry(Item(id::kAngle), angle);
    if (entry < 0) {
        (void)host::Send(Item(id::kAngle), host::msg::kComboInsertString, 0,
                         reinterpret_cast<host::LParam>(angle.c_str()));
        entry = 0;
    }
    (void)host::Send(Item(id::kAngle), host::msg::kComboSetCurSel,
                     static_cast<host::WParam>(entry));
    m_angleText = angle;
}

// The host's colour dialog from the current index, ByBlock and ByLayer allowed; OK repaints the
// swatch with the chosen colour.
void CKxAinNoteModify::OnColorButton()
{
    (void)ShownSettings();
    if (const std::optional<int> chosen =
            host::PickColorIndex(ColorIndexOf(m_settings.colorIndexText), true)) {
        // No control hands the colour index back, so the choice has to be stored here for
        // ShownSettings to return it.
        m_settings.colorIndexText = std::to_wstring(*chosen);
        m_colorButton->SetColor(host::AciToRgb(*chosen));
    }
    (void)Item(id::kColorButton).TakeFocus();
}

void CKxAinNoteModify::OnExecute()
{
    const NoteSettings shown = ShownSettings();
    bool showText113 = false;
    // There are three outcomes: the message about missing text, no command at all, or a command to
    // send. m_text is current because ShownSettings has just run the transfer.
    const std::optional<std::wstring> command =
        ExecuteCommandFor(shown.mode, m_text, showText113);
    if (showText113) {
        (void)host::ShowMessageBox(Handle(), kEmptyText, L"傍記編集", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        return;
    }
    if (!command)
        return;
    // An individual change is not saved, as the palette may then hold the colour of the last
    // picked note instead of the user's own setting.
    if (shown.mode != kModeIndividual)
        SaveNoteSettings();
    SendNoteCommand(*command);
}

void CKxAinNoteModify::OnDelete()
{
    SaveNoteSettings();
    SendNoteCommand(L"KX_AIN_NOTEMODIFY_DELETE");
}

// Reading the controls first keeps the user's other ticks. Colour index 0 is ByBlock: it clears
// the colour box and leaves the last chosen index in place.
void CKxAinNoteModify::LoadNoteIntoPalette(const host::Text& note)
{
    (void)ShownSettings();
    m_text = note.TextString();
    m_settings.checkColor = note.ColorIndex() != 0;
    if (m_settings.checkColor)
        m_settings.colorIndexText = std::to_wstring(note.ColorIndex());
    (void)TransferData(false);
    ShowSettings();
    OnCheckColor();
}

// Enter during an individual change's drag answers the note's own place: it is changed there.
void CKxAinNoteModify::OnEnterKey()
{
    if (ShownSettings().mode != kModeIndividual || !NoteState().dragActive || ShownText().empty())
        return;
    // Set before the point is sent, because the accept that the point brings about reads this
    // flag.
    m_enterPressed = true;
    // The note's own place is typed to the drag as its answer, x and y only: a note at (12.5, 3)
    // sends "12.500000,3.000000".
    const host::Point3d& at = NoteState().noteWorldPosition;
    wchar_t point[96];
    (void)std::swprintf(point, std::size(point), L"%lf,%lf", at.x, at.y);
    (void)ApiComn_sendCommand(point, false, true, true);
}

host::LResult CKxAinNoteModify::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand) {
        const int control = static_cast<int>(host::LowWord(m.wParam));
        const unsigned code = host::HighWord(m.wParam);
        switch (control) {
        case id::kRun:
            OnExecute();
            return 0;
        case id::kDelete:
            OnDelete();
            return 0;
        case id::kIndividual:
        case id::kPackage:
        case id::kAddition:
            // A posted 個別 comes without a click: the radio is set as the click would.
            for (int radio : {id::kIndividual, id::kPackage, id::kAddition})
                (void)host::Send(Item(radio), host::msg::kButtonSetCheck, Checked(radio == control));
            // The three radio ids follow one another in mode order, so the distance from the first
            // is the mode: 0, 1 or 2.
            OnModeRadio(control - id::kIndividual);
            return 0;
        case id::kBaseCheck:
        case id::kSizeCheck:
        case id::kAspectCheck:
        case id::kAngleCheck:
            OnCheck(control);
            return 0;
        case id::kColorCheck:
            OnCheckColor();
            return 0;
        case id::kColorButton:
            OnColorButton();
            return 0;
        case id::kAngle:
            // Only the loss of focus is handled; this and every other notification of the angle
            // list still goes on to the base dialog.
            if (code == host::notify::kComboKillFocus)
                OnAngleKillFocus();
            break;
        case id::kOk:
            // Returning 0 keeps the command from the base dialog, so Enter does not close the
            // palette.
            OnEnterKey();
            return 0;
        default:
            break;
        }
    }
    if (m.id == DRAGMSG_MOVE || m.id == DRAGMSG_CANCEL || m.id == DRAGMSG_ACCEPT)
        return OnNoteDragMessage(m);
    // The close box keeps the settings; Esc and the other cancels do not.
    if (m.id == host::msg::kClose)
        SaveNoteSettings();
    return host::Dialog::OnMessage(m);
}

void CKxAinNoteModify::OnDismiss()
{
    // The package change does not set dragActive during its selection, so its mode is tested as
    // well.
    NoteEditState& state = NoteState();
    // A running pick, drag or selection of the add-in ends, and its command does not repeat.
    if (state.dragActive || ShownSettings().mode == kModePackage) {
        // Set before the cancel goes out, since the ending command checks it when deciding whether
        // to repeat.
        state.stopRepeat = true;
        (void)ApiComn_sendCommand(L"CANCELCMD", false, false, true);
    }
    // The window goes now; the object is let go when the next palette is made or at the unload.
    host::Dialog::OnDismiss();
}

// Null also when the object still exists but its window is closed, so callers test a single
// result.
CKxAinNoteModify* NotePalette()
{
    CKxAinNoteModify* palette = Slot().get();
    return palette != nullptr && palette->Handle().Exists() ? palette : nullptr;
}

bool ShowNotePalette()
{
    // A live palette is reused with its current values; the layout option is read only when a new
    // one is made.
    if (NotePalette() == nullptr) {
        const std::wstring& mainFile = kxaddin::State().settingsFile;
        const std::wstring option =
            mainFile.empty() ? std::wstring()
                             : KxComn_GetEnv(mainFile.c_str(), L"ｵﾌﾟｼｮﾝ", L"NOTE_MODIFY_ADJUSTANGLE");
        auto palette =
            std::make_unique<CKxAinNoteModify>(PaletteLayoutFor(option), &host::MainFrame());
        bool made = false;
        {
            // The dialog's resources are looked up in the add-in's module while this scope lasts,
            // so creation must happen inside it.
            const host::ScopedResourceModule resources(kxaddin::ResourceModule());
            made = palette->CreateModeless(&host::MainFrame());
        }
        // A palette closed earlier is destroyed here, outside its own message.
        Slot() = made ? std::move(palette) : nullptr;
        if (!made)
            return false;
    }
    // NotePalette cannot be null here: either a live window was found, or one has just been made
    // and stored.
    const host::WindowHandle window = NotePalette()->Handle();
    // Another program command starting closes the palette as its cancel does.
    KxComn_SetCurrentWindow(window, false, host::msg::kCommand, kCancelCommand, 0);
    (void)window.Show(host::ShowCommand::Normal);
    return true;
}

// Also frees a palette whose window was closed earlier and that was waiting in the slot.
void DestroyNotePalette()
{
    Slot().reset();
}

// Without a live palette, or in layout B, which has no target group, the answer is 0, meaning all
// texts.
int GetTargetPosition()
{
    CKxAinNoteModify* palette = NotePalette();
    if (palette == nullptr || palette->Layout() != PaletteLayout::A)
        return 0;
    return palette->ShownSettings().targetPosition;
}

bool ShownNotePalette::Show()
{
    return ShowNotePalette();
}

void ShownNotePalette::PostCommand(int commandId)
{
    // The command is posted, so the caller returns before OnMessage handles it; without a palette
    // the request is dropped.
    if (CKxAinNoteModify* palette = NotePalette())
        (void)host::Post(palette->Handle(), host::msg::kCommand,
                         static_cast<host::WParam>(commandId));
}

}  // namespace kxnotemodify
