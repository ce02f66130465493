/*
 * Runs the palette window and carries its values between the controls, m_settings and
 * KxConfig.ini. Creating the window leads to OnInit, which reads the choices, fills the lists,
 * loads the stored values and shows them. Enter goes the other way: it reads the controls, saves,
 * and then sends the entry command by name. The free functions share the single palette held in
 * Slot and treat one whose window is gone as absent.
 */
#include "AddIn/KxAinAnnotation/palette/annotation_palette.h"

#include "AddIn/KxAinAnnotation/commands/annotation_drag.h"
#include "AddIn/KxAinAnnotation/leaders/half_arrow_blocks.h"
#include "AddIn/KxAinAnnotation/leaders/leader_detail_dialog.h"
#include "AddIn/KxAinAnnotation/palette/palette_layout.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/commands.h"
#include "hostutil/files.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/editor/document_manager.h"
#include "host/base/modules.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <filesystem>
#include <memory>

namespace kxannotation {

namespace {

namespace pid = palette_ids;
namespace fs = std::filesystem;

constexpr host::WParam kCancelCommand = 2;
constexpr int kNarrowWidthDlu = 324;  // the palette's right edge without the fifth item
const wchar_t* const kSeparatorChoices[] = {L"-", L",", L" "};
const wchar_t* const kSuffixChoices[] = {L"A", L"B", L"mm", L"Φ", L" "};

// The one owner of the palette. It is empty until a window has been made and again after
// DestroyAnnotationPalette.
std::unique_ptr<CAinAnnotation>& Slot()
{
    static std::unique_ptr<CAinAnnotation> palette;
    return palette;
}

fs::path SystemFolder()
{
    std::wstring folder;
    (void)KxComn_GetSystemPath(folder);
    return folder.empty() ? fs::path() : host::NormalizePath(folder);
}

// Clearing first keeps a second fill from doubling the entries. Positions found by
// EntryForStoredValue are used directly as list positions, so the entries must go in unsorted, in
// the order given.
void AddEntries(host::WindowHandle list, const host::StringList& entries)
{
    (void)host::Send(list, host::msg::kComboResetContent);
    for (const std::wstring& entry : entries)
        (void)host::Send(list, host::msg::kComboAddString, 0,
                         reinterpret_cast<host::LParam>(entry.c_str()));
}

void Select(host::WindowHandle list, int entry)
{
    (void)host::Send(list, host::msg::kComboSetCurSel, static_cast<host::WParam>(entry));
}

host::StringList EntriesOf(const wchar_t* const* first, std::size_t count)
{
    return host::StringList(first, first + count);
}

// An editable list shows the stored value's entry, or the value as typed text.
void ShowEditable(host::WindowHandle list, const host::StringList& entries,
                  const std::wstring& stored)
{
    const int entry = EntryForStoredValue(entries, stored);
    if (entry >= 0)
        Select(list, entry);
    else
        (void)list.SetText(stored);
}

// The selected entry's text, or the typed text when no entry is selected.
std::wstring ListText(host::WindowHandle list)
{
    // The combo box answers -1 when nothing is selected, which is the case after the user types a
    // value of their own.
    const auto entry = static_cast<int>(host::Send(list, host::msg::kComboGetCurSel));
    if (entry < 0)
        return list.Text();
    const auto length =
        static_cast<std::size_t>(host::Send(list, host::msg::kComboGetItemTextLength,
                                            static_cast<host::WParam>(entry)));
    // The control also writes a terminating null, so the buffer is one character longer than the
    // text and is cut back afterwards.
    std::wstring text(length + 1, L'\0');
    (void)host::Send(list, host::msg::kComboGetItemText, static_cast<host::WParam>(entry),
                     reinterpret_cast<host::LParam>(text.data()));
    text.resize(length);
    return text;
}

}  // namespace

bool FifthItemOn()
{
    // With no settings file known the item counts as off. The prefix test is case-sensitive.
    const std::wstring& settings = kxaddin::State().settingsFile;
    return !settings.empty() &&
           KxComn_GetEnv(settings.c_str(), L"ｵﾌﾟｼｮﾝ", L"RTATTRIBUTE").starts_with(L"ON");
}

CAinAnnotation::CAinAnnotation(host::Window* parent)
    : host::Dialog(AnnotationPaletteTemplate(), parent)
{
}

CAinAnnotation::~CAinAnnotation() = default;

// The fifth-item flag is read first because the window width, the choices and the keys loaded all
// depend on it. It is then kept for the life of the window, so later saves cover the same keys as
// this load.
bool CAinAnnotation::OnInit()
{
    m_fifthItem = FifthItemOn();
    if (!m_fifthItem)
        NarrowWithoutFifthItem();
    const fs::path system = SystemFolder();
    m_choices = ReadAttributeChoices(system / fs::u8path("経路属性表記.csv"), m_fifthItem);
    FillLists();
    m_settings = AnnotationSettings{};
    // These are the defaults for a first run: loading keeps the incoming item when its key is
    // absent, so they must be set before the load. front() needs at least one entry in each list
    // but the fourth, the fifth list included even when that item is off.
    for (int i = 0; i < kItemCount; ++i)
        m_settings.items[i] = i == 3 ? std::wstring(kBlankEntry) : m_choices.texts[i].front();
    LoadAnnotationSettings(system / "KxConfig.ini", SettingsPart::All, m_fifthItem, m_settings);
    ShowSettings();
    return true;
}

void CAinAnnotation::FillLists()
{
    for (int i = 0; i < kItemCount; ++i)
        AddEntries(Item(pid::kItems[i]), m_choices.texts[i]);
    const host::StringList separators = EntriesOf(kSeparatorChoices, std::size(kSeparatorChoices));
    for (int id : pid::kSeparators)
        AddEntries(Item(id), separators);
    AddEntries(Item(pid::kSizeSuffix), EntriesOf(kSuffixChoices, std::size(kSuffixChoices)));
}

void CAinAnnotation::ShowSettings()
{
    for (int i = 0; i < kItemCount; ++i) {
        // A stored item no longer in the file leaves the list's first entry (the blank for item 4).
        const int entry = EntryForStoredValue(m_choices.texts[i], m_settings.items[i]);
        // The list position is the size less one, so a fourth list of 6 entries falls back to
        // position 5.
        const int fallback = i == 3 ? static_cast<int>(m_choices.texts[i].size()) - 1 : 0;
        Select(Item(pid::kItems[i]), entry >= 0 ? entry : fallback);
    }
    const host::StringList separators = EntriesOf(kSeparatorChoices, std::size(kSeparatorChoices));
    // Separators stand between items, so there is one fewer of them than of items.
    for (int i = 0; i < kItemCount - 1; ++i)
        ShowEditable(Item(pid::kSeparators[i]), separators, m_settings.separators[i]);
    ShowEditable(Item(pid::kSizeSuffix), EntriesOf(kSuffixChoices, std::size(kSuffixChoices)),
                 m_settings.sizeSuffix);
    (void)Item(pid::kTextHeight).SetText(OneDecimalText(m_settings.textHeight));
    (void)Item(pid::kWidthFactor).SetText(OneDecimalText(m_settings.widthFactor));
    (void)Item(pid::kDistance).SetText(OneDecimalText(m_settings.distance));
    (void)host::Send(Item(pid::kFollowRoute), host::msg::kButtonSetCheck,
                     m_settings.followRoute != 0 ? 1 : 0);
    (void)host::Send(Item(pid::kLeader), host::msg::kButtonSetCheck, m_settings.leader != 0 ? 1 : 0);
}

// Hides the fifth item with the separator before it and cuts the freed strip off the right side of
// the window.
void CAinAnnotation::NarrowWithoutFifthItem()
{
    (void)Item(pid::kSeparators[3]).Show(host::ShowCommand::Hide);
    (void)Item(pid::kItems[4]).Show(host::ShowCommand::Hide);
    const host::SizePx base = host::DialogBaseUnits(Template());
    const host::RectPx full = host::DialogUnitsToPixels(Template().rectDlu, base);
    const host::RectPx narrow =
        host::DialogUnitsToPixels({0, 0, kNarrowWidthDlu, Template().rectDlu.bottom}, base);
    // Both widths are converted with the same base units, so the cut follows the dialog font. For
    // a template 400 units wide at 8 pixels per 4 units it is 800 - 648 = 152 pixels.
    const int removed = full.Width() - narrow.Width();
    host::RectPx outer = Handle().PlacedRect();
    outer.right -= removed;
    (void)Handle().Place(outer);
    // These buttons move left by the width cut off, otherwise they would end up beyond the new
    // right edge or too close to it.
    for (int id : {pid::kEntry, pid::kMove, pid::kDelete}) {
        host::RectPx button = Item(id).PlacedRect();
        button.Offset(-removed, 0);
        (void)Item(id).Place(button);
    }
}

AnnotationSettings CAinAnnotation::ShownSettings() const
{
    // Starting from m_settings carries over the leader details, which have no controls on the
    // palette itself.
    AnnotationSettings shown = m_settings;
    for (int i = 0; i < kItemCount; ++i)
        shown.items[i] = ListText(Item(pid::kItems[i]));
    for (int i = 0; i < kItemCount - 1; ++i)
        shown.separators[i] = ListText(Item(pid::kSeparators[i]));
    shown.sizeSuffix = ListText(Item(pid::kSizeSuffix));
    shown.textHeight = ApiComn_atof(Item(pid::kTextHeight).Text().c_str());
    shown.widthFactor = ApiComn_atof(Item(pid::kWidthFactor).Text().c_str());
    shown.distance = ApiComn_atof(Item(pid::kDistance).Text().c_str());
    // Only a plain check counts as on; any other button state is stored as 0.
    shown.followRoute = host::Send(Item(pid::kFollowRoute), host::msg::kButtonGetCheck) == 1 ? 1 : 0;
    shown.leader = host::Send(Item(pid::kLeader), host::msg::kButtonGetCheck) == 1 ? 1 : 0;
    return shown;
}

void CAinAnnotation::Enter()
{
    // The values are taken over and saved before the command is sent, so neither m_settings nor
    // the file lags behind the controls when it runs. A failed save does not hold the command
    // back.
    m_settings = ShownSettings();
    (void)SaveAnnotationSettings(SystemFolder() / "KxConfig.ini", SettingsPart::All, m_fifthItem,
                                 m_settings);
    (void)ApiComn_sendCommand(L"KX_AIN_ANNOTATION_ENTRY", true, false, true);
}

void CAinAnnotation::OpenLeaderDetails()
{
    // The dialog comes from the add-in itself, whatever language module the palette uses.
    const host::ScopedResourceModule resources(host::ThisModule());
    // Only the leader keys are written here. Edits in the palette's other controls stay unsaved
    // until Enter, and nothing is written when the dialog returns false.
    if (RunLeaderDetails(m_settings.leaderDetails, HalfArrowOption(), this))
        (void)SaveAnnotationSettings(SystemFolder() / "KxConfig.ini", SettingsPart::Leader,
                                     m_fifthItem, m_settings);
}

host::LResult CAinAnnotation::OnMessage(host::Message& m)
{
    // The drag handler sees each message first; one that it answers never reaches the buttons or
    // the base dialog.
    if (host::LResult reply = 0; HandleAnnotationDragMessage(m, reply))
        return reply;
    if (m.id == host::msg::kCommand) {
        // The low word of a command message holds the control's id.
        switch (static_cast<int>(host::LowWord(m.wParam))) {
        case pid::kEntry:
            Enter();
            return 0;
        case pid::kLeaderDetails:
            OpenLeaderDetails();
            return 0;
        case pid::kMove:
            (void)ApiComn_sendCommand(L"KX_AIN_ANNOTATION_MOVE", true, false, true);
            return 0;
        case pid::kDelete:
            (void)ApiComn_sendCommand(L"KX_AIN_ANNOTATION_DELETE", true, false, true);
            return 0;
        default:
            break;
        }
    }
    return host::Dialog::OnMessage(m);
}

// Hiding keeps the window and whatever its controls hold, so values typed but not entered are
// still there at the next show, which does not reload the settings.
void CAinAnnotation::OnDismiss()
{
    // While a text is dragged the palette stays and the drag runs on.
    if (AnnotationDragRunning())
        return;
    (void)ApiComn_sendCommand(L"CANCELCMD", false, false, true);
    (void)Handle().Show(host::ShowCommand::Hide);
}

// The object can outlast its window, so callers must go through this check rather than use Slot
// directly, and must expect null.
CAinAnnotation* AnnotationPalette()
{
    CAinAnnotation* palette = Slot().get();
    return palette != nullptr && palette->Handle().Exists() ? palette : nullptr;
}

bool CreateAnnotationPalette()
{
    if (AnnotationPalette() != nullptr)
        return true;
    // The new palette stays local until its window is made, so AnnotationPalette() still gives
    // null while OnInit runs.
    auto palette = std::make_unique<CAinAnnotation>(&host::MainFrame());
    bool made = false;
    {
        // The chosen resource module serves the palette while its window is made.
        const host::ScopedResourceModule resources(kxaddin::ResourceModule());
        made = palette->CreateModeless(&host::MainFrame());
    }
    // The host shows every dialog it makes; the palette waits hidden for a command.
    if (made)
        (void)palette->Handle().Show(host::ShowCommand::Hide);
    // Storing the new palette also frees an old one whose window no longer exists. On failure the
    // slot is emptied and the new object is destroyed on return.
    Slot() = made ? std::move(palette) : nullptr;
    return made;
}

bool ShowAnnotationPalette()
{
    // The option is checked only when a drawing is open, and its result does not keep the palette
    // from showing.
    if (host::Document* document = host::DocumentManager::Get().Current())
        (void)CheckHalfArrowOption(*document);
    if (!CreateAnnotationPalette())
        return false;
    // The pointer cannot be null here, because creation has just reported success.
    const host::WindowHandle window = AnnotationPalette()->Handle();
    (void)window.TakeFocus();
    // Another program command starting sends the palette its cancel.
    KxComn_SetCurrentWindow(window, false, host::msg::kCommand, kCancelCommand, 0);
    (void)window.Show(host::ShowCommand::Normal);
    return true;
}

void DestroyAnnotationPalette()
{
    // The next creation starts afresh and reads the choices and settings again. Calling this with
    // no palette does nothing.
    Slot().reset();
}

}  // namespace kxannotation
