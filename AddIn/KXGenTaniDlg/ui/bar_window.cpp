/*
 * Builds the docked bar and turns what the user does in its controls into shared bar state and
 * host command lines. A control's message arrives at the content dialog, which first copies all
 * control values into GentaniBar() and then calls the handler for a changed use or for a button. A
 * changed building use flows down in a fixed order: room uses, unit-rate rows, then the lists
 * shared with the preview. Buttons mostly send a command, some after checking the section, hiding
 * windows or reading the placement frame. One bar at a time is registered as the current one.
 */
#include "AddIn/KXGenTaniDlg/ui/bar_window.h"

#include "AddIn/KXGenTaniDlg/app/illumi_commands.h"
#include "AddIn/KXGenTaniDlg/app/main_plugin.h"
#include "AddIn/KXGenTaniDlg/app/section_check.h"
#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/bar/room_tables.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"
#include "AddIn/KXGenTaniDlg/records/section_frame.h"
#include "AddIn/KXGenTaniDlg/ui/dock_part_wnd.h"
#include "AddIn/KXGenTaniDlg/ui/pane_lists.h"
#include "AddIn/KXGenTaniDlg/ui/part_frame.h"
#include "AddIn/KXGenTaniDlg/ui/preview_view.h"

#include "hostutil/commands_core.h"
#include "hostutil/files_core.h"

#include "host/db/database.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

namespace gentani {

namespace {

// Notification codes from the high word of a command message, as combo boxes send them. A plain
// button click has code 0 there.
constexpr unsigned kSelectionChanged = 1;
constexpr unsigned kFocusLost = 4;

// The command each button (or id sent to the bar) sends; the section buttons do more first.
struct BarCommand {
    int id;
    const wchar_t* command;
};
// The list sheet and show-section ids have no row here, because OnBarCommand handles them itself
// and returns before a command would be sent.
constexpr BarCommand kBarCommands[] = {
    {bar_id::kDrawSection, L"KX_CAL_GENTANI_B1E"},
    {bar_id::kTakeSection, L"KX_CAL_GENTANI_B2E"},
    {bar_id::kPlaceAll, L"KX_CAL_GENTANI_B3E"},
    {bar_id::kPickRoomName, L"KX_CAL_GENTANI_HEYA"},
    {bar_id::kMoveAll, L"KX_GEN_KIKI_MOVE"},
    {bar_id::kMoveOne, L"KX_GEN_KIKI_IDOU"},
    {bar_id::kManager, L"KX_CAL_GENTANI_MNGMT"},
    {bar_id::kManySections, L"KX_CAL_GENTANI_ADRAW"},
};

// Gives null for an id without a row; OnBarCommand then sends nothing.
const wchar_t* CommandOfId(int id)
{
    for (const BarCommand& row : kBarCommands)
        if (row.id == id)
            return row.command;
    return nullptr;
}

void SendBarCommand(const wchar_t* command)
{
    (void)hostutil::SendCommandLine(command, true, false, true);
}

host::DialogItem Item(int id, std::wstring_view className, std::wstring text, host::RectPx rect,
                      unsigned style = 0)
{
    return {.id = id, .className = std::wstring(className), .text = std::move(text),
            .rectDlu = rect, .style = style};
}

// Returns a reference, so the same function serves for reading and for setting the slot. It is
// null while no bar is registered.
CGentaniBarWnd*& CurrentBarSlot()
{
    static CGentaniBarWnd* bar = nullptr;
    return bar;
}

// The section check of 3057 and 3058: a failure says why in a message box and opens the parts
// command again.
std::optional<host::ObjectId> CheckedSection()
{
    unsigned message = 0;
    const auto section = CheckCurrentSection(message);
    if (!section) {
        (void)host::ShowMessageBox({}, LoadText(message), L"");
        SendBarCommand(L"KX_CAL_GENTANI_AREAPARTS");
    }
    // Empty when the check failed. The user has been told by then, so callers just stop.
    return section;
}

// Reads the section's angle and corners into the placement frame with the drawing locked.
void ReadSectionFrame(host::ObjectId section)
{
    // The lock is released only if it was obtained here. Without a document, or when locking
    // fails, the frame is read all the same.
    host::Document* doc = host::DocumentManager::Get().Current();
    const bool locked =
        doc != nullptr && host::DocumentManager::Get().Lock(*doc) == host::Status::Ok;
    PlacementFrame& frame = Placement();
    // The sign and the last two corners are required by the call but dropped: the placement frame
    // takes the angle and two opposite corners.
    int sign = 1;
    host::Point3d unusedThird, unusedFourth;
    frame.angleDeg = GetSectionFrame(section, sign, frame.corners[0], frame.corners[1],
                                     unusedThird, unusedFourth);
    if (locked)
        (void)host::DocumentManager::Get().Unlock(*doc);
}

// Shows the current section highlighted or not, when its handle still names an object.
void HighlightSection(bool on)
{
    // The handle is kept as text and may be empty or name an object that is gone. Each lookup can
    // fail, and then nothing is redrawn.
    const host::Database* db = host::WorkingDatabase();
    const auto handle = host::Handle::FromText(Section().sectionHandle);
    if (db == nullptr || !handle)
        return;
    if (const auto id = db->IdFromHandle(*handle))
        (void)host::Redraw(*id, static_cast<int>(on ? host::RedrawMode::Highlight
                                                     : host::RedrawMode::Unhighlight));
}

// The section buttons hand the work to a command: the pane and the main plug-in's views make
// room for it, and the section is no longer shown chosen.
void MakeRoomForSectionCommand()
{
    HideMainDialogViews(-1);
    (void)ShowPaneFrame(false);
    HighlightSection(false);
}

}  // namespace

// The bar's template window: its commands go to the bar.
class GentaniBarContent : public host::Dialog {
public:
    // The bar owns this dialog and is held by reference, so the dialog must not outlive it.
    explicit GentaniBarContent(CGentaniBarWnd& bar) : host::Dialog(BarTemplate()), m_bar(bar) {}
    ~GentaniBarContent() override = default;
    // Accepting and dismissing do nothing, so neither can close the bar's content.
    void OnAccept() override {}
    void OnDismiss() override {}
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id != host::msg::kCommand)
            return host::Dialog::OnMessage(m);
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const unsigned code = host::HighWord(m.wParam);
        // Must come before both handlers: they work from the values in GentaniBar(), not from the
        // controls, and would otherwise use the previous choice.
        m_bar.TakeControlValues();
        if (code == kSelectionChanged || code == kFocusLost)
            m_bar.OnUseChanged(id);
        // Sent on for any control with code 0; ids that OnBarCommand does not know have no effect
        // there.
        if (code == 0)
            m_bar.OnBarCommand(id);
        return 0;
    }

private:
    CGentaniBarWnd& m_bar;
};

// Rectangles are left, top, right, bottom in dialog units, laid out as one row 520 wide: a control
// ending at 36 is followed by one starting at 37. When adding a control, move those to its right
// and widen the template.
host::DialogTemplate BarTemplate()
{
    using host::kStaticClass, host::kComboBoxClass, host::kButtonClass, host::kEditClass;
    constexpr unsigned kDropList = host::style::kComboDropList | host::style::kVScroll;
    host::DialogTemplate t{.id = bar_id::kTemplate,
                           .caption = LoadText(res::kPaneTitle),
                           .style = host::style::kChild,
                           .rectDlu = {0, 0, 520, 23}};
    // The combo boxes reach down to 80 although the row is only 23 high, because a combo box's
    // height includes its opened list.
    t.items = {
        Item(bar_id::kBuildingUseLabel, kStaticClass, L"建物用途", {2, 7, 36, 17}),
        Item(bar_id::kBuildingUse, kComboBoxClass, L"", {37, 5, 87, 80}, kDropList),
        Item(bar_id::kRoomUseLabel, kStaticClass, L"部屋用途", {90, 7, 124, 17}),
        Item(bar_id::kRoomUse, kComboBoxClass, L"", {125, 5, 175, 80}, kDropList),
        Item(bar_id::kPickRoomName, kButtonClass, L"部屋名取得", {178, 4, 222, 18}),
        Item(bar_id::kRoomName, kEditClass, L"", {223, 5, 268, 17}, host::style::kBorder),
        Item(bar_id::kDrawSection, kButtonClass, L"区画作成", {271, 4, 308, 18}),
        Item(bar_id::kTakeSection, kButtonClass, L"区画取込", {309, 4, 346, 18}),
        Item(bar_id::kPlaceAll, kButtonClass, L"一括配置", {347, 4, 384, 18}),
        Item(-1, kStaticClass, L"原単位", {387, 7, 414, 17}),
        Item(bar_id::kUnitRate, kEditClass, L"", {415, 5, 440, 17}, host::style::kBorder),
        Item(bar_id::kMoveAll, kButtonClass, L"一括移動", {443, 4, 480, 18}),
        Item(bar_id::kMoveOne, kButtonClass, L"個別移動", {481, 4, 518, 18}),
    };
    return t;
}

CGentaniBarWnd::CGentaniBarWnd() = default;

CGentaniBarWnd::~CGentaniBarWnd()
{
    // Another bar may have been registered since; its entry must stay.
    if (CurrentBarSlot() == this)
        CurrentBarSlot() = nullptr;
    // The list button is a child of the content window, so it goes before that window is
    // destroyed.
    m_listButton.reset();
    if (m_content != nullptr && m_content->Handle().Exists())
        (void)m_content->Handle().Destroy();
}

CGentaniBarWnd* CurrentBar()
{
    return CurrentBarSlot();
}

void SetCurrentBar(CGentaniBarWnd* bar)
{
    CurrentBarSlot() = bar;
}

// Fails only when the dialog itself cannot be created. A missing list button does not stop the
// bar: it is still sized, docked and shown.
bool CGentaniBarWnd::CreateInFrame(host::FrameWindow& frame, bool customer)
{
    m_content = std::make_unique<GentaniBarContent>(*this);
    if (!CreateWithDialog(frame, *m_content, LoadText(res::kPaneTitle), bar_id::kTemplate)) {
        // With the content gone, Control() gives empty handles instead of reaching into a dialog
        // that was never created.
        m_content.reset();
        return false;
    }
    // Registered before the INIT command is sent below, so CurrentBar() already finds this bar
    // when that command runs.
    SetCurrentBar(this);
    if (customer) {
        // Below the row: the bar grows to 300 x 50 pixels where it stands.
        auto button = std::make_unique<host::Window>();
        if (button->Create({.className = std::wstring(host::kButtonClass),
                            .text = LoadText(res::kListButton),
                            .style = host::style::kChild | host::style::kVisible,
                            .rect = {4, 30, 100, 50},
                            .parent = m_content->Handle(),
                            .id = bar_id::kListSheet}))
            m_listButton = std::move(button);
        // 300 is a minimum width: a bar 240 wide grows to 300, one 780 wide keeps its 780. The
        // height becomes 50 in both cases.
        const host::RectPx placed = Handle().PlacedRect();
        SetBarSize({std::max(300, placed.right - placed.left), 50});
        // The content window has to grow too. The button lies at 30 to 50 inside it, and a child
        // is cut off at its parent's edge.
        const host::RectPx content = m_content->Handle().PlacedRect();
        (void)m_content->Handle().Place({content.left, content.top,
                                         content.left + std::max(300, content.right - content.left),
                                         content.top + 50});
    }
    SetDockSides(host::dock_side::kTop);
    // Top is added to the sides the frame already allows, so other bars keep theirs. This has to
    // precede the docking.
    frame.AllowDocking(frame.DockingSides() | host::dock_side::kTop);
    (void)frame.DockBar(*this, host::DockSide::Top);
    frame.ShowBar(*this, true, false);
    SendBarCommand(L"KX_CAL_GENTANI_INIT");
    return true;
}

host::WindowHandle CGentaniBarWnd::Control(int id) const
{
    return m_content != nullptr ? m_content->Item(id) : host::WindowHandle{};
}

// Fills the list without repeats and selects the first entry: A, B, A shows A, B. An index in the
// combo box may therefore differ from the index in the entries, so choices are read back as text.
// An empty list becomes one blank entry.
void CGentaniBarWnd::FillCombo(int id, const host::StringList& entries)
{
    const host::WindowHandle combo = Control(id);
    (void)host::Send(combo, host::msg::kComboResetContent);
    const host::StringList shown = entries.empty() ? host::StringList{L" "} : entries;
    for (const std::wstring& entry : shown)
        if (host::Send(combo, host::msg::kComboFindStringExact, static_cast<host::WParam>(-1),
                       host::LParamFromPointer(entry.c_str())) == host::kControlError)
            (void)host::Send(combo, host::msg::kComboAddString, 0,
                             host::LParamFromPointer(entry.c_str()));
    (void)host::Send(combo, host::msg::kComboSetCurSel, 0);
}

// The reader appends the uses not listed yet: the lists start empty for each building use.
void CGentaniBarWnd::ReadRoomUsesOfBuildingUse()
{
    m_roomUseCodes.clear();
    m_roomUseNames.clear();
    (void)ReadRoomUses(GentaniBar().m_buildingUse, m_roomUseCodes, m_roomUseNames);
}

void CGentaniBarWnd::ReadRowsOfRoomUse()
{
    CGentaniJob01& bar = GentaniBar();
    (void)ReadUnitRateRows(bar.m_buildingUse, bar.m_roomUse, m_rows);
    // The area code follows column 0 of the first row and is emptied when there are no rows, so
    // the code of an earlier room use does not remain.
    bar.m_section.areaCode = m_rows.empty() ? std::wstring() : m_rows.front()[0];
}

// Each level takes the first entry, which is also the one FillCombo selects, so bar and controls
// agree. The order is fixed: room uses depend on the building use, and rows on both. If a level is
// empty the deeper ones are skipped, but the preview is still refreshed.
void CGentaniBarWnd::InitUseCombos()
{
    CGentaniJob01& bar = GentaniBar();
    if (ReadBuildingUses(m_buildingUseCodes, m_buildingUses) > 0) {
        FillCombo(bar_id::kBuildingUse, m_buildingUses);
        bar.m_buildingUse = m_buildingUses.front();
        ReadRoomUsesOfBuildingUse();
        if (!m_roomUseNames.empty()) {
            FillCombo(bar_id::kRoomUse, m_roomUseNames);
            bar.m_roomUse = m_roomUseNames.front();
            ReadRowsOfRoomUse();
        }
    }
    RefreshPreviewList();
}

void CGentaniBarWnd::OnUseChanged(int id)
{
    const auto parts = hostutil::ReadEnvText(MainSettingsFile(), LoadText(res::kSettingsSection),
                                             LoadText(res::kPartsFolderKey));
    // Messages from other controls arrive here as well and end at this test, as does everything
    // while no parts folder is set.
    if (!parts || parts->empty() || (id != bar_id::kBuildingUse && id != bar_id::kRoomUse))
        return;
    CGentaniJob01& bar = GentaniBar();
    if (id == bar_id::kBuildingUse) {
        ReadRoomUsesOfBuildingUse();
        // The first room use is put into the bar directly, because the rows read below depend on
        // it and the control values were taken before the list changed.
        bar.m_roomUse = m_roomUseNames.empty() ? std::wstring() : m_roomUseNames.front();
        (void)host::Send(Control(bar_id::kRoomUse), host::msg::kComboResetContent);
        // FillCombo would show a blank entry for an empty list; skipping it leaves the combo box
        // really empty.
        if (!m_roomUseNames.empty())
            FillCombo(bar_id::kRoomUse, m_roomUseNames);
    }
    ReadRowsOfRoomUse();
    RefreshPreviewList();
}

void CGentaniBarWnd::RefreshPreviewList() const
{
    PaneLists& lists = SharedPaneLists();
    // The lists are replaced as a whole. Part file i and unit rate i both belong to row i, so the
    // two must be filled together.
    lists = PaneLists();
    for (const UnitRateRow& row : m_rows) {
        lists.partFiles.push_back(row[6]);
        lists.unitRates.push_back(row[4]);
    }
    // Without a preview window the lists are still up to date for one opened later.
    if (CPreView* preview = CurrentPreview())
        (void)host::Send(preview->Handle(), kRefreshPartsMessage, 0, 1);
}

void CGentaniBarWnd::TakeControlValues()
{
    CGentaniJob01& bar = GentaniBar();
    const auto selected = [&](int id) {
        const host::WindowHandle combo = Control(id);
        const auto index = host::Send(combo, host::msg::kComboGetCurSel);
        // A negative index means that nothing is selected, which counts as an empty text.
        if (index < 0)
            return std::wstring();
        const auto length = host::Send(combo, host::msg::kComboGetItemTextLength,
                                       static_cast<host::WParam>(index));
        // One more character than the text, for the terminating null: a text of 3 needs a buffer
        // of 4, and the resize below brings it back to 3. An error value counts as length 0.
        std::wstring text(static_cast<std::size_t>(std::max<host::LResult>(length, 0)) + 1, L'\0');
        (void)host::Send(combo, host::msg::kComboGetItemText, static_cast<host::WParam>(index),
                         host::LParamFromPointer(text.data()));
        text.resize(std::wcslen(text.c_str()));
        return text;
    };
    bar.m_buildingUse = selected(bar_id::kBuildingUse);
    bar.m_roomUse = selected(bar_id::kRoomUse);
    bar.m_roomName = Control(bar_id::kRoomName).Text();
    bar.m_unitRateText = Control(bar_id::kUnitRate).Text();
}

// Selects by text for calling code. Without an exact match it returns false and leaves the
// selection and the bar untouched. Choose the building use before the room use, since a new
// building use sets the room use back to its first entry.
bool CGentaniBarWnd::SelectUse(int id, const std::wstring& text)
{
    const host::WindowHandle combo = Control(id);
    const auto index = host::Send(combo, host::msg::kComboFindStringExact,
                                  static_cast<host::WParam>(-1),
                                  host::LParamFromPointer(text.c_str()));
    if (index == host::kControlError)
        return false;
    (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(index));
    // Setting a combo box's selection from code sends no notification, so the two steps of a
    // user's choice are carried out here, in the same order.
    TakeControlValues();
    OnUseChanged(id);
    return true;
}

// Cases that break go on to send the command found for the id; cases that return send none of the
// table's commands.
void CGentaniBarWnd::OnBarCommand(int id)
{
    const wchar_t* command = CommandOfId(id);
    switch (id) {
        case bar_id::kDrawSection:
        case bar_id::kTakeSection:
            MakeRoomForSectionCommand();
            break;
        case bar_id::kPlaceAll: {
            // Checked before anything is hidden, so that a failed check leaves the windows as they
            // are.
            const auto section = CheckedSection();
            if (!section)
                return;
            MakeRoomForSectionCommand();
            // The frame must be in place before the placement command is sent at the end.
            ReadSectionFrame(*section);
            break;
        }
        case bar_id::kListSheet:
            (void)SendIllumiCommand(kIllumiListCommand);
            return;
        case bar_id::kShowSection: {
            // The section is shown chosen in its drawing, locked for the redraw.
            const auto section = CheckedSection();
            host::Document* doc = host::DocumentManager::Get().Current();
            if (!section || doc == nullptr)
                return;
            const bool locked = host::DocumentManager::Get().Lock(*doc) == host::Status::Ok;
            HighlightSection(true);
            if (locked)
                (void)host::DocumentManager::Get().Unlock(*doc);
            return;
        }
        case bar_id::kMoveAll:
        case bar_id::kMoveOne:
            (void)Handle().TopLevel().Show(host::ShowCommand::Hide);
            break;
        default:
            break;
    }
    if (command != nullptr)
        SendBarCommand(command);
}

}  // namespace gentani
