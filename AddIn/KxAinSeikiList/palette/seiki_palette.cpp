/*
 * Runs the palette window and connects it to the add-in's commands. SeikiList_ShowPalette creates
 * the window, OnInit fills it from the settings and tables, and the buttons mostly send command
 * strings instead of doing the work themselves. The commands get their input from the palette's
 * members and from State(), which holds the table mode, uses, file names and text sizes. One slot
 * owns the palette object, which can outlast its window, so callers go through SeikiPalette to
 * reach it.
 */
#include "AddIn/KxAinSeikiList/palette/seiki_palette.h"

#include "AddIn/KxAinSeikiList/app/seiki_state.h"
#include "AddIn/KxAinSeikiList/palette/detail_dialog.h"
#include "AddIn/KxAinSeikiList/palette/palette_layout.h"
#include "AddIn/KxAinSeikiList/palette/palette_lists.h"
#include "AddIn/KxAinSeikiList/palette/text_settings.h"
#include "AddIn/KxAinSeikiList/tables/table_placement.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/commands.h"
#include "hostutil/files_core.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/format.h"
#include "host/base/resources.h"
#include "host/ui/aci_colors.h"
#include "host/ui/aci_match.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>

namespace seikilist {

namespace {

namespace pid = palette_ids;

// Sent as the wParam of a kCommand message. OnMessage has no case for it and passes it on to
// host::Dialog.
constexpr host::WParam kCancelCommand = 2;

// Holds the single palette object. After OnDismiss has ended the window the object stays here
// until the next palette replaces it or DestroySeikiPalette resets the slot.
std::unique_ptr<CAinSeikiList>& PaletteSlot()
{
    static std::unique_ptr<CAinSeikiList> palette;
    return palette;
}

void AddEntry(host::WindowHandle list, const std::wstring& entry)
{
    (void)host::Send(list, host::msg::kComboAddString, 0,
                     reinterpret_cast<host::LParam>(entry.c_str()));
}

void Select(host::WindowHandle list, int entry)
{
    (void)host::Send(list, host::msg::kComboSetCurSel, static_cast<host::WParam>(entry));
}

// Escape first when a command runs; the drawing is not activated; wrapped up.
void SendPaletteCommand(const wchar_t* command)
{
    (void)ApiComn_sendCommand(command, true, false, true);
}

// The result of MainIniFile is dropped, so callers have to treat an empty path as no settings
// file.
std::wstring MainSettingsFile()
{
    std::wstring path;
    (void)kxaddin::MainIniFile(path);
    return path;
}

}  // namespace

CAinSeikiList::CAinSeikiList(host::Window* parent) : host::Dialog(SeikiPaletteTemplate(), parent) {}

CAinSeikiList::~CAinSeikiList() = default;

// TransferData goes through here in both directions: false writes the members to the window, true
// reads the window into the members. The use combo is left out; SelectedUse reads it directly.
void CAinSeikiList::ExchangeData(host::DataExchange& exchange)
{
    exchange.Text(pid::kRoomName, m_roomName);
    exchange.Text(pid::kAirflow, m_airflow);
    exchange.Text(pid::kWidth, m_width);
    exchange.Text(pid::kDepth, m_depth);
    exchange.Text(pid::kRemarks, m_remarks);
    exchange.Control(pid::kColour, m_colourButton);
}

// The transfer comes first because it ties m_colourButton to its control, which SetMarkingColour
// then paints. The text height and width factor are read from the settings file again at each
// opening and replace the values in State().
bool CAinSeikiList::OnInit()
{
    (void)TransferData(false);
    FillRoomNames();
    FillUses();
    SetMarkingColour({255, 0, 0});
    ShowListEntryForCustomer();
    SeikiState& state = State();
    state.settingsFile = SettingsFileOf(MainSettingsFile());
    const TextSettings text = ReadTextSettings(state.settingsFile);
    state.textHeight = text.height;
    state.widthFactor = text.widthFactor;
    return true;
}

void CAinSeikiList::FillRoomNames()
{
    const host::WindowHandle list = Item(pid::kRoomName);
    (void)host::Send(list, host::msg::kComboResetContent);
    std::wstring system;
    (void)kxaddin::MainConfigData(L"環境設定", L"ｼｽﾃﾑ", system);
    State().roomNameFile = RoomNameFileOf(system);
    const host::StringList names = ReadRoomNames(State().roomNameFile);
    for (const std::wstring& name : names)
        AddEntry(list, name);
    // This selects in the window only. m_roomName stays as it was until the next
    // TransferData(true), which SeikiList_CollectOutlets runs before it reads the name.
    if (!names.empty())
        Select(list, 0);
}

void CAinSeikiList::FillUses()
{
    const host::WindowHandle list = Item(pid::kUse);
    (void)host::Send(list, host::msg::kComboResetContent);
    // The blank first entry lets the user choose no use. Blank uses are skipped below but stay in
    // State().uses, so positions differ: with uses {"A", "", "B"}, "A" is 0 there and 1 in the
    // combo.
    AddEntry(list, L"");
    SeikiList_LoadUseList(State().uses);
    for (const std::wstring& use : State().uses)
        if (!use.empty())
            AddEntry(list, use);
    Select(list, 0);
}

// Changes colour, index text and button together so that they agree. The index is the nearest
// match to the colour, which ChooseMarkingColour replaces with the exact choice.
void CAinSeikiList::SetMarkingColour(host::Rgb colour)
{
    m_colour = colour;
    m_colourIndexText = host::Format(L"%d", host::NearestColorIndex(colour));
    m_colourButton.SetColor(colour);
}

void CAinSeikiList::ShowListEntryForCustomer()
{
    const std::wstring settings = MainSettingsFile();
    // A missing key counts as an empty name, which does not equal kListEntryCustomer, so the
    // button is hidden then, as it is without a settings file.
    const bool customer = !settings.empty() &&
                          hostutil::ReadEnvText(settings, L"CUSTOM", L"CUSTOMNAME").value_or(L"") ==
                              kListEntryCustomer;
    (void)Item(pid::kListEntry).Show(customer ? host::ShowCommand::Show : host::ShowCommand::Hide);
}

int CAinSeikiList::FindRoomEntry(const std::wstring& name, bool exact) const
{
    const host::MessageId find =
        exact ? host::msg::kComboFindStringExact : host::msg::kComboFindString;
    // Starting at -1 makes the search begin with the first entry. Any negative reply is turned
    // into -1, the one value callers need to test for.
    const auto found =
        static_cast<int>(host::Send(Item(pid::kRoomName), find, static_cast<host::WParam>(-1),
                                    reinterpret_cast<host::LParam>(name.c_str())));
    return found < 0 ? -1 : found;
}

// Selecting from code changes just the window, so the transfer brings the name into m_roomName. It
// reads the other fields as well, and a member value that was set but not yet written to the
// window is lost.
void CAinSeikiList::SelectRoomEntry(int entry)
{
    Select(Item(pid::kRoomName), entry);
    (void)TransferData(true);
}

void CAinSeikiList::AddRoomEntry(const std::wstring& name)
{
    AddEntry(Item(pid::kRoomName), name);
    // The new entry is taken to be the last one: with three entries after the add, index 2 is
    // selected. A sorted combo box would break this.
    SelectRoomEntry(static_cast<int>(host::Send(Item(pid::kRoomName), host::msg::kComboGetCount)) -
                    1);
}

std::wstring CAinSeikiList::SelectedUse() const
{
    const host::WindowHandle list = Item(pid::kUse);
    const auto entry = static_cast<int>(host::Send(list, host::msg::kComboGetCurSel));
    if (entry < 0)
        return {};
    const auto length = static_cast<std::size_t>(
        host::Send(list, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(entry)));
    // One extra character makes room for the terminating null that the control writes; the resize
    // below removes it again.
    std::wstring text(length + 1, L'\0');
    (void)host::Send(list, host::msg::kComboGetItemText, static_cast<host::WParam>(entry),
                     reinterpret_cast<host::LParam>(text.data()));
    text.resize(length);
    return text;
}

// Without a match the current selection stays.
void CAinSeikiList::SelectUseStartingWith(const std::wstring& use)
{
    const auto found = static_cast<int>(host::Send(Item(pid::kUse), host::msg::kComboFindString,
                                                   static_cast<host::WParam>(-1),
                                                   reinterpret_cast<host::LParam>(use.c_str())));
    if (found >= 0)
        Select(Item(pid::kUse), found);
}

void CAinSeikiList::ChooseMarkingColour()
{
    const std::optional<int> chosen =
        host::PickColorIndex(host::NearestColorIndex(m_colour), false);
    if (chosen) {
        SetMarkingColour(host::AciToRgb(*chosen));
        // Several indexes can share one colour, as 1 and 10 are both pure red, so the nearest
        // match made in SetMarkingColour may name another index than the one picked. This line
        // must stay after that call.
        m_colourIndexText = host::Format(L"%d", *chosen);
    }
    (void)Item(pid::kColour).TakeFocus();
}

host::LResult CAinSeikiList::OnMessage(host::Message& m)
{
    // The host asks whether a modeless window wants to keep the keyboard focus; 1 answers yes, so
    // typing stays in the palette's fields.
    if (m.id == host::msg::kKeepFocus)
        return 1;
    // Table drag messages are taken before the command switch and return their own result.
    if (IsTableDragMessage(m))
        return OnTableDragMessage(m);
    if (m.id == host::msg::kCommand) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case pid::kGetName:
                SendPaletteCommand(L"KX_AIN_SEIKILIST_GETNAME");
                return 0;
            case pid::kSetAttributes:
                SendPaletteCommand(L"KX_AIN_SEIKILIST_SETATT");
                return 0;
            case pid::kGetAttributes:
                SendPaletteCommand(L"KX_AIN_SEIKILIST_GETATT");
                return 0;
            case pid::kCheckUnset:
                SendPaletteCommand(L"KX_AIN_SEIKILIST_ATTCHECK");
                return 0;
            case pid::kListEntry:
                // The mode must be set before the command goes out, because
                // SeikiList_CollectOutlets reads it from State() when the command runs.
                State().tableMode = TableMode::List;
                SendPaletteCommand(L"KX_AIN_SEIKILIST_LISTENTRY");
                return 0;
            case pid::kRoomEntry:
                State().tableMode = TableMode::Room;
                SendPaletteCommand(L"KX_AIN_SEIKILIST_ROOMENTRY");
                return 0;
            case pid::kColour:
                ChooseMarkingColour();
                return 0;
            case pid::kDetail:
                (void)ShowDetailDialog();
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}

void CAinSeikiList::OnDismiss()
{
    // A pick or a table drag still needs the palette's values.
    if (State().busy)
        return;
    DestroyDetailDialog();
    End(host::kIdCancel);  // destroys the window; the next KX_AIN_SEIKILIST makes a new one
}

CAinSeikiList* SeikiPalette()
{
    CAinSeikiList* palette = PaletteSlot().get();
    // The slot may still hold a palette whose window is gone, so the handle is checked as well as
    // the pointer.
    return palette != nullptr && palette->Handle().Exists() ? palette : nullptr;
}

bool SeikiList_ShowPalette()
{
    if (CAinSeikiList* shown = SeikiPalette()) {
        (void)shown->Handle().TakeFocus();
        return true;
    }
    auto palette = std::make_unique<CAinSeikiList>(&host::MainFrame());
    {
        // The add-in's resources are current just while the window is created; the scope restores
        // the previous module on success and on failure alike.
        const host::ScopedResourceModule resources(kxaddin::ResourceModule());
        if (!palette->CreateModeless(&host::MainFrame()))
            return false;
    }
    // The slot is filled only after creation succeeded, so a failed attempt leaves it unchanged.
    // The move also deletes an earlier palette object whose window has ended.
    PaletteSlot() = std::move(palette);
    const host::WindowHandle window = PaletteSlot()->Handle();
    // Another program command starting sends the palette its cancel.
    KxComn_SetCurrentWindow(window, false, host::msg::kCommand, kCancelCommand, 0);
    (void)window.Show(host::ShowCommand::Normal);
    return true;
}

// The detail dialog goes before the palette, as in OnDismiss. With an empty slot the reset does
// nothing.
void DestroySeikiPalette()
{
    DestroyDetailDialog();
    PaletteSlot().reset();
}

}  // namespace seikilist
