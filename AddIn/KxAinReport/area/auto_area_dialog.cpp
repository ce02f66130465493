/*
 * Runs the modeless room dialog, whose few visible rows are a window onto the longer lists in
 * AutoAreas. ShowRows copies the lists into the controls and TakeRowsBack copies the controls into
 * the lists, so whatever moves the window or uses the lists takes the rows back first. Rooms come
 * from the whole drawing or from picking, and their kinds from the chosen database's link table.
 * Run only sends the command that builds the areas, which reads the same shared lists. Dismissing
 * the dialog resets them.
 */
#include "AddIn/KxAinReport/area/auto_area_dialog.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/area/auto_area_data.h"
#include "AddIn/KxAinReport/area/auto_area_rooms.h"
#include "AddIn/KxAinReport/area/room_objects.h"
#include "AddIn/KxAinReport/common/drawing_window.h"
#include "AddIn/KxAinReport/common/widening_combo.h"
#include "hostutil/commands.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/format.h"
#include "host/base/resources.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/document_view.h"
#include "host/editor/prompts.h"
#include "host/ui/button.h"
#include "host/ui/controls_ranges.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <memory>

namespace kxreport {

namespace {

namespace auto_ids = auto_area_dialog;

// The platform's scroll codes of kVScroll.
constexpr unsigned kLineUp = 0;
constexpr unsigned kLineDown = 1;
constexpr unsigned kPageUp = 2;
constexpr unsigned kPageDown = 3;
constexpr unsigned kThumbPosition = 4;
constexpr unsigned kThumbTrack = 5;

// Owns the single dialog. The object can outlast its window, so users of the slot also ask whether
// the handle still exists.
std::unique_ptr<CAutoArea>& AutoAreaSlot()
{
    static std::unique_ptr<CAutoArea> dialog;
    return dialog;
}

void ShowAutoAreaBox(unsigned id, host::MessageBoxIcon icon)
{
    (void)host::ShowMessageBox(host::MainFrame().Handle(), LoadText(id), L"",
                               host::MessageBoxButtons::Ok, icon);
}

ScrollRequest RequestOf(unsigned code)
{
    switch (code) {
        case kLineUp:
            return ScrollRequest::LineUp;
        case kLineDown:
            return ScrollRequest::LineDown;
        case kPageUp:
            return ScrollRequest::PageUp;
        case kPageDown:
            return ScrollRequest::PageDown;
        case kThumbPosition:
        // Both thumb codes give the same request, so the rows follow while the thumb is dragged
        // and again when it is released.
        case kThumbTrack:
            return ScrollRequest::Thumb;
        default:
            return ScrollRequest::Other;
    }
}

// The current document locked for writing while the room objects are read.
class RoomReadLock {
public:
    // The document is remembered, so the destructor unlocks the one locked here even if another
    // has become current. Without a current document both steps are left out.
    RoomReadLock() : m_doc(host::DocumentManager::Get().Current())
    {
        if (m_doc != nullptr)
            (void)host::DocumentManager::Get().Lock(*m_doc);
    }
    ~RoomReadLock()
    {
        if (m_doc != nullptr)
            (void)host::DocumentManager::Get().Unlock(*m_doc);
    }
    // A copy would unlock the same document a second time.
    RoomReadLock(const RoomReadLock&) = delete;
    RoomReadLock& operator=(const RoomReadLock&) = delete;

private:
    host::Document* m_doc;
};

// The block transform of the outermost container of a nested pick when it refers to an external
// reference; the identity otherwise.
host::Matrix3d PickedRoomTransform(const host::NestedPick& pick)
{
    if (pick.containers.empty())
        return host::Matrix3d::Identity();
    // The last container is the outermost one, and only its transform is used.
    auto outermost = host::OpenForRead<host::BlockReference>(pick.containers.back());
    if (!outermost)
        return host::Matrix3d::Identity();
    auto block = host::OpenForRead<host::BlockRecord>(outermost->BlockRecordId());
    // A room inside an ordinary block also gets the identity; only an outermost insert of an
    // external reference passes its transform on.
    if (!block || !(block->IsFromExternalReference() || block->IsOverlaidReference()))
        return host::Matrix3d::Identity();
    return outermost->BlockTransform();
}

}  // namespace

CAutoArea::CAutoArea(host::Window* parent) : host::Dialog(AutoAreaDialogTemplate(), parent) {}

CAutoArea::~CAutoArea() = default;

bool CAutoArea::CollectRoomNames()
{
    std::vector<std::wstring> names;
    {
        // The lock covers only the reading of the drawing; the names are added to the shared lists
        // after it is released.
        RoomReadLock lock;
        if (!RoomCheckBound()) {
            host::Print(LoadText(res::kNoRoomCheck));
            // The caller sees the same false as for a drawing without rooms, so its message box
            // follows this line on the command line.
            return false;
        }
        if (!RoomNameBound()) {
            host::Print(LoadText(res::kNoRoomName));
            return false;
        }
        names = RoomNamesOfDrawing();
    }
    for (const std::wstring& name : names)
        AppendAutoAreaRoom(name);
    return !names.empty();
}

// Fills the dialog in dependent steps: rooms, scroll range, databases, then kinds. It returns true
// even when rooms or databases are lacking; success is told through m_opened, which is set only at
// the end and which ShowAutoAreaDialog checks to discard the window.
bool CAutoArea::OnInit()
{
    host::Dialog::OnInit();
    (void)Item(host::kIdCancel).Show(host::ShowCommand::Hide);
    AutoAreaRooms& rooms = AutoAreas();
    // Clears whatever an earlier dialog left behind. The assignment is in place, so the reference
    // stays good for the rest of the method.
    rooms = AutoAreaRooms{};
    if (!CollectRoomNames()) {
        ShowAutoAreaBox(res::kNoRooms, host::MessageBoxIcon::Error);
        return true;
    }
    SetScrollBar();
    const auto folder = AutoAreaCustomFolder();
    if (folder)
        rooms.databases = AutoAreaDatabases(*folder);
    if (rooms.databases.empty()) {
        ShowAutoAreaBox(res::kNoDatabase, host::MessageBoxIcon::Error);
        return true;
    }
    CExComboBox databases;
    if (databases.Bind(Item(auto_ids::kDatabase))) {
        databases.ResetContent();
        for (const std::wstring& name : rooms.databases)
            (void)databases.AddString(name);
        (void)databases.SetSelection(0);
        (void)databases.Unbind();
    }
    // Has to follow the selection of entry 0, because ChangeDatabase reads the choice back from
    // the combo box.
    ChangeDatabase();
    const std::vector<host::WindowHandle> views = host::MdiChildWindows();
    if (!views.empty()) {
        const host::RectPx view = views.front().ScreenRect();
        // The dialog keeps its size and moves to the view's top left corner: with the view at left
        // 100 and the dialog from 250 to 650, the new right edge is 100 + 650 - 250 = 500.
        const host::RectPx own = Handle().ScreenRect();
        (void)Handle().Place({view.left, view.top, view.left + own.right - own.left,
                              view.top + own.bottom - own.top});
    }
    rooms.mode = AutoAreaMode::Automatic;
    m_opened = true;
    return true;
}

// Fits the range to the present number of rooms and returns to the top. It does not redraw the
// rows, so callers refresh them separately once the lists have changed.
void CAutoArea::SetScrollBar()
{
    host::ScrollBar bar;
    if (!bar.Bind(Item(auto_ids::kScroll)))
        return;
    const int max = AutoAreaScrollMax(static_cast<int>(AutoAreas().names.size()));
    bar.SetRange(0, max);
    (void)bar.SetPosition(0);
    AutoAreas().scrollPosition = 0;
    (void)bar.Handle().Enable(max > 0);
    (void)bar.Unbind();
}

// Rebuilds everything that depends on the chosen database: kind names, the entries of the row
// combo boxes, the link table's path and each room's kind. Kinds are kept as positions in
// kindNames, so they have to be renewed together with that list; choices not yet saved are
// replaced by what the table holds.
void CAutoArea::ChangeDatabase()
{
    AutoAreaRooms& rooms = AutoAreas();
    const auto folder = AutoAreaCustomFolder();
    CExComboBox databases;
    // Stays -1 if the combo box cannot be bound, which leads to empty kind lists below.
    rooms.chosenDatabase = -1;
    if (databases.Bind(Item(auto_ids::kDatabase))) {
        rooms.chosenDatabase = databases.Selection();
        (void)databases.Unbind();
    }
    const bool chosen = folder && rooms.chosenDatabase >= 0 &&
                        static_cast<std::size_t>(rooms.chosenDatabase) < rooms.databases.size();
    const std::wstring database =
        chosen ? rooms.databases[static_cast<std::size_t>(rooms.chosenDatabase)] : std::wstring();
    rooms.kindNames = chosen ? AutoAreaKindNames(*folder, database) : std::vector<std::wstring>{};
    for (const int id : auto_ids::kKinds) {
        CExComboBox kinds;
        if (!kinds.Bind(Item(id)))
            continue;
        kinds.ResetContent();
        for (const std::wstring& name : rooms.kindNames)
            (void)kinds.AddString(name);
        (void)kinds.SetSelection(-1);
        (void)kinds.Unbind();
    }
    rooms.linkInfoPath = chosen ? AutoAreaLinkInfoPath(*folder, database) : std::wstring();
    if (!rooms.names.empty()) {
        const auto table = ReadRoomKinds(rooms.linkInfoPath, rooms.names);
        // An unreadable table leaves the rooms listed, each without a kind. The list must be as
        // long as names, since ShowRows indexes it by room.
        rooms.kinds =
            table ? KindIndexes(rooms.kindNames, *table) : std::vector<int>(rooms.names.size(), -1);
    }
    ShowRows();
}

// Draws the rows from the shared lists and changes nothing in them. A row beyond the last room is
// blanked and disabled, so it cannot take input that belongs to no room.
void CAutoArea::ShowRows()
{
    const AutoAreaRooms& rooms = AutoAreas();
    for (int r = 0; r < kAutoAreaRows; ++r) {
        const auto room = RoomOfRow(rooms, r);
        CExComboBox kinds;
        if (kinds.Bind(Item(auto_ids::kKinds[r]))) {
            (void)kinds.SetSelection(room ? rooms.kinds[*room] : -1);
            (void)kinds.Handle().Enable(room.has_value());
            (void)kinds.Unbind();
        }
        host::Button tick;
        if (tick.Bind(Item(auto_ids::kTicks[r]))) {
            (void)tick.Handle().SetText(room ? rooms.names[*room] : std::wstring());
            tick.SetCheck(room && rooms.ticks[*room] != 0 ? host::kChecked : host::kUnchecked);
            (void)tick.Handle().Enable(room.has_value());
            (void)tick.Unbind();
        }
    }
}

// The counterpart of ShowRows. It finds the room of a row through the present scroll position, so
// it must run before that position or the lists change; otherwise a row's entries would land on
// another room.
void CAutoArea::TakeRowsBack()
{
    AutoAreaRooms& rooms = AutoAreas();
    for (int r = 0; r < kAutoAreaRows; ++r) {
        const auto room = RoomOfRow(rooms, r);
        if (!room)
            continue;
        CExComboBox kinds;
        if (kinds.Bind(Item(auto_ids::kKinds[r]))) {
            // A row without a selection stores -1, the same mark for no kind that ChangeDatabase
            // uses.
            rooms.kinds[*room] = kinds.Selection();
            (void)kinds.Unbind();
        }
        host::Button tick;
        if (tick.Bind(Item(auto_ids::kTicks[r]))) {
            rooms.ticks[*room] = tick.Check() == host::kChecked ? 1 : 0;
            (void)tick.Unbind();
        }
    }
}

void CAutoArea::Scroll(unsigned code, int thumb)
{
    host::ScrollBar bar;
    if (!bar.Bind(Item(auto_ids::kScroll)))
        return;
    const host::RangeInt range = bar.Range();
    // All rooms fit into the rows, so there is nowhere to scroll; the bar is released before
    // leaving.
    if (range.max <= range.min) {
        (void)bar.Unbind();
        return;
    }
    // Saves the visible entries under the old position; the new position is set next and the rows
    // are drawn from it last.
    TakeRowsBack();
    AutoAreaRooms& rooms = AutoAreas();
    rooms.scrollPosition =
        ScrolledPosition(rooms.scrollPosition, RequestOf(code), thumb, range.max);
    (void)bar.SetPosition(rooms.scrollPosition);
    (void)bar.Unbind();
    ShowRows();
}

void CAutoArea::TickAll(bool tick)
{
    // Needed although the ticks are overwritten next: it saves the kinds chosen in the rows, which
    // ShowRows would otherwise reset to the stored ones.
    TakeRowsBack();
    AutoAreaRooms& rooms = AutoAreas();
    // Covers the rooms scrolled out of view as well as the visible rows.
    std::fill(rooms.ticks.begin(), rooms.ticks.end(), tick ? 1 : 0);
    ShowRows();
}

// Ends a pick that PickRooms is still waiting for, so that a button pressed meanwhile does not
// work on top of it. Does nothing unless the flag says a prompt is open.
void CAutoArea::CancelRoomPrompt()
{
    AutoAreaRooms& rooms = AutoAreas();
    if (!rooms.promptActive)
        return;
    host::Document* doc = host::DocumentManager::Get().Current();
    // The cancel is sent only while the document is busy; an idle one has no command to end.
    if (doc != nullptr && !doc->IsQuiescent())
        (void)ApiComn_sendCommand(L"CANCELCMD", false, false, false);
    rooms.promptActive = false;
}

void CAutoArea::Run()
{
    CancelRoomPrompt();
    // The command works from the shared lists and not from the controls, so the rows must be
    // stored before it is sent.
    TakeRowsBack();
    ActivateDrawingWindow();
    (void)ApiComn_sendCommand(L"KX_AIN_REPORT_AUTOAREA_GO", false, false, true);
}

// Writes the kinds of all listed rooms, ticked or not, to the link table of the chosen database.
// The box appears only when the table was written.
void CAutoArea::Save()
{
    host::ScopedResourceModule resources(ResourceModule());
    CancelRoomPrompt();
    TakeRowsBack();
    const AutoAreaRooms& rooms = AutoAreas();
    if (rooms.chosenDatabase < 0 || rooms.linkInfoPath.empty())
        return;
    std::vector<std::wstring> names;
    std::vector<std::wstring> kinds;
    for (std::size_t i = 0; i < rooms.names.size(); ++i) {
        const int kind = rooms.kinds[i];
        // Rooms without a valid kind are left out of both lists, which keeps name and kind paired
        // by position.
        if (kind < 0 || static_cast<std::size_t>(kind) >= rooms.kindNames.size())
            continue;
        names.push_back(rooms.names[i]);
        kinds.push_back(rooms.kindNames[static_cast<std::size_t>(kind)]);
    }
    if (SaveRoomKinds(rooms.linkInfoPath, names, kinds))
        ShowAutoAreaBox(res::kRoomKindsSaved, host::MessageBoxIcon::Information);
}

// Goes back to the rooms of the whole drawing. The emptied rows are shown first, then the names
// are collected, and ChangeDatabase at the end looks up their kinds and redraws.
void CAutoArea::TakeAllRooms()
{
    host::ScopedResourceModule resources(ResourceModule());
    CancelRoomPrompt();
    ClearAutoAreaRooms();
    SetScrollBar();
    ShowRows();
    AutoAreas().mode = AutoAreaMode::Automatic;
    if (!CollectRoomNames())
        ShowAutoAreaBox(res::kNoRooms, host::MessageBoxIcon::Error);
    // The first call set the range for an empty list; the names have been collected since, so it
    // is worked out again.
    SetScrollBar();
    ChangeDatabase();
}

// Replaces the list by rooms picked one after another in the drawing. The dialog stays usable
// during the prompt, and each accepted pick appears in the rows at once.
void CAutoArea::PickRooms()
{
    host::ScopedResourceModule resources(ResourceModule());
    CancelRoomPrompt();
    ClearAutoAreaRooms();
    SetScrollBar();
    ShowRows();
    AutoAreaRooms& rooms = AutoAreas();
    // Makes the building command use the picked ids in place of searching the drawing.
    rooms.mode = AutoAreaMode::Individual;
    {
        // Held for the whole series of picks and released before the closing prompt text is
        // printed.
        RoomReadLock lock;
        ActivateDrawingWindow();
        if (!RoomCheckBound() || !RoomNameBound()) {
            host::Print(LoadText(RoomCheckBound() ? res::kNoPickRoomName : res::kNoPickRoomCheck));
        } else {
            for (;;) {
                // Raised only while the prompt waits, so that CancelRoomPrompt can tell an open
                // pick from an idle dialog.
                rooms.promptActive = true;
                const auto pick = host::PickNested({.prompt = LoadText(res::kPickRoom)});
                rooms.promptActive = false;
                if (pick.status == host::Status::Error)
                    continue;  // nothing hit: asked again
                // A status other than a hit or a miss ends the series; the rooms picked so far are
                // kept.
                if (pick.status != host::Status::Normal)
                    break;
                const host::ObjectId id = pick.value.entity;
                if (id.IsNull()) {
                    host::Print(LoadText(res::kNoPickedObject));
                    continue;
                }
                const auto name = RoomNameOf(id);
                if (!name) {
                    host::Print(LoadText(res::kNotARoom));
                    continue;
                }
                // Entries may have been edited while the prompt was open; they are stored before
                // the list grows and the rows are redrawn.
                TakeRowsBack();
                // A room picked twice is not added again, but the rows still return to the top.
                if (std::find(rooms.ids.begin(), rooms.ids.end(), id) == rooms.ids.end()) {
                    // Ids, names, transforms, kinds and ticks grow by one entry each in this
                    // block, so one index keeps meaning the same room in all of them.
                    rooms.ids.push_back(id);
                    rooms.names.push_back(*name);
                    rooms.transforms.push_back(PickedRoomTransform(pick.value));
                    rooms.linkInfoRead = rooms.linkInfoPath;
                    const auto table = ReadRoomKinds(rooms.linkInfoPath, {*name});
                    rooms.kinds.push_back(table ? KindIndexes(rooms.kindNames, *table).front()
                                                : -1);
                    rooms.ticks.push_back(1);
                }
                rooms.scrollPosition = 0;
                ShowRows();
                host::ScrollBar bar;
                if (bar.Bind(Item(auto_ids::kScroll))) {
                    (void)bar.SetPosition(0);
                    // With no more rooms than rows there is nothing to scroll.
                    if (rooms.names.size() <= static_cast<std::size_t>(kAutoAreaRows))
                        (void)bar.Handle().Enable(false);
                    (void)bar.Unbind();
                }
            }
        }
    }
    host::Print(LoadText(res::kCommandPrompt));
    // The range is brought up to the final number of rooms once the picking is over.
    if (rooms.names.size() > static_cast<std::size_t>(kAutoAreaRows))
        SetScrollBar();
}

void CAutoArea::OnDismiss()
{
    // Must come before the reset, which would clear the flag that tells of an open prompt.
    CancelRoomPrompt();
    ResetAutoAreas();
    End(host::kIdCancel);
}

host::LResult CAutoArea::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kVScroll) {
        // The low word carries the scroll code and the high word the thumb's position, which
        // matters for the thumb codes.
        Scroll(host::LowWord(m.wParam), static_cast<int>(host::HighWord(m.wParam)));
        return 0;
    }
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const unsigned code = host::HighWord(m.wParam);
        // Only the database list reacts to a new selection at once; the kinds of the rows are read
        // later by TakeRowsBack.
        if (id == auto_ids::kDatabase && code == host::notify::kComboSelChange) {
            ChangeDatabase();
            return 0;
        }
        // Applies to whichever combo box is opening, so the rows and the database list share this
        // branch.
        if (code == host::notify::kComboDropDown) {
            CExComboBox list;
            if (list.Bind(Item(id))) {
                (void)list.OnDropDown();
                (void)list.Unbind();
            }
            return 0;
        }
        if (code == host::notify::kButtonClicked) {
            switch (id) {
                case auto_ids::kSelectAll:
                    TickAll(true);
                    return 0;
                case auto_ids::kSelectNone:
                    TickAll(false);
                    return 0;
                case auto_ids::kRun:
                    Run();
                    return 0;
                case auto_ids::kSave:
                    Save();
                    return 0;
                case auto_ids::kPickRooms:
                    PickRooms();
                    return 0;
                case auto_ids::kAllRooms:
                    TakeAllRooms();
                    return 0;
                default:
                    break;
            }
        }
    }
    return host::Dialog::OnMessage(m);
}

// Gives the existing dialog if its window is still there and otherwise builds a new one. A new
// dialog goes into the slot only after its setup succeeded, so AutoAreaDialog does not hand out a
// half-filled one.
CAutoArea* ShowAutoAreaDialog()
{
    std::unique_ptr<CAutoArea>& slot = AutoAreaSlot();
    if (slot && slot->Handle().Exists()) {
        (void)slot->Handle().Show(host::ShowCommand::Normal);
        return slot.get();
    }
    host::ScopedResourceModule resources(ResourceModule());
    auto dialog = std::make_unique<CAutoArea>(&host::MainFrame());
    if (!dialog->CreateModeless(&host::MainFrame())) {
        slot.reset();
        return nullptr;
    }
    // The window exists but OnInit stopped early after telling the user why, so window and shared
    // lists are cleared away again.
    if (!dialog->Opened()) {
        dialog->End(host::kIdCancel);
        ResetAutoAreas();
        slot.reset();
        return nullptr;
    }
    // Also frees an older object whose window had already gone.
    slot = std::move(dialog);
    (void)slot->Handle().Show(host::ShowCommand::Normal);
    return slot.get();
}

CAutoArea* AutoAreaDialog()
{
    CAutoArea* dialog = AutoAreaSlot().get();
    // A dialog whose window has been closed counts as none, which is how the building command
    // notices that its settings are gone.
    return dialog != nullptr && dialog->Handle().Exists() ? dialog : nullptr;
}

void DestroyAutoAreaDialog()
{
    AutoAreaSlot().reset();
    // The shared lists live outside the dialog object, so they are cleared separately.
    ResetAutoAreas();
}

}  // namespace kxreport
