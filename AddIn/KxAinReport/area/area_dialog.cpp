/*
 * Runs the modeless area dialog and turns its buttons into work on the current drawing. One dialog
 * object lives in a static slot; ShowAreaDialog creates it or brings it back, and dismissing only
 * hides it. OnInit loads the kinds into the state behind Areas(), and the selected index is copied
 * there as chosenKind, through which the rest of the add-in learns the choice. The buttons finish
 * by sending commands, so the prompts and the changes to areas run there and not in the window's
 * message handler.
 */
#include "AddIn/KxAinReport/area/area_dialog.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/area/area_kinds.h"
#include "AddIn/KxAinReport/area/area_reader.h"
#include "AddIn/KxAinReport/area/area_state.h"
#include "AddIn/KxAinReport/area/working_copy.h"
#include "AddIn/KxAinReport/common/drawing_window.h"
#include "AddIn/KxAinReport/common/layer_lock.h"

#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/db/database.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/document_view.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "hostutil/commands.h"
#include "kxcomn/data/palette_handover.h"

#include <memory>

namespace kxreport {

namespace {

namespace ids = area_dialog;

// The static inside the function is created on first use and holds the only dialog; it stays empty
// until ShowAreaDialog has succeeded once.
std::unique_ptr<CAinArea>& AreaDialogSlot()
{
    static std::unique_ptr<CAinArea> dialog;
    return dialog;
}

void ShowAreaError(unsigned id)
{
    (void)host::ShowMessageBox(host::MainFrame().Handle(), LoadText(id), L"",
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
}

// The current document's write lock for the length of a button's work.
class AreaDocumentLock {
public:
    // Without a current document nothing is locked, and Document() returns null, which users of
    // the lock have to check.
    AreaDocumentLock() : m_doc(host::DocumentManager::Get().Current())
    {
        if (m_doc != nullptr)
            (void)host::DocumentManager::Get().Lock(*m_doc);
    }
    ~AreaDocumentLock() { Release(); }
    void Release()
    {
        if (m_doc != nullptr)
            (void)host::DocumentManager::Get().Unlock(*m_doc);
        // Set to null so that the destructor does not unlock a second time after an early Release.
        // Document() returns null from here on as well.
        m_doc = nullptr;
    }
    host::Document* Document() const { return m_doc; }
    AreaDocumentLock(const AreaDocumentLock&) = delete;
    AreaDocumentLock& operator=(const AreaDocumentLock&) = delete;

private:
    host::Document* m_doc;
};

}  // namespace

CAinArea::CAinArea(host::Window* parent) : host::Dialog(AreaDialogTemplate(), parent) {}

CAinArea::~CAinArea() = default;

bool CAinArea::OnInit()
{
    host::Dialog::OnInit();
    AreaState& state = Areas();
    // Emptied before the folder is looked up, so a missing system folder leaves no kinds from an
    // earlier dialog.
    state.kindNames.clear();
    state.kindColours.clear();
    if (const auto folder = SystemFolder()) {
        const AreaKinds kinds = ReadAreaKinds(*folder);
        state.kindNames = kinds.names;
        state.kindColours = kinds.colours;
    }
    CExComboBox kinds;
    if (kinds.Bind(Item(ids::kKinds))) {
        kinds.ResetContent();
        for (const std::wstring& name : state.kindNames)
            (void)kinds.AddString(name);
        (void)kinds.SetSelection(state.kindNames.empty() ? -1 : 0);
        (void)kinds.Unbind();
    }
    // Set apart from the combo box, so the state matches the new list even when the control could
    // not be bound; -1 stands for no kind.
    state.chosenKind = state.kindNames.empty() ? -1 : 0;
    PlaceOnActiveView();
    return true;
}

// Copies the combo box's selection into the shared state. If the control cannot be bound, the
// earlier choice stays.
void CAinArea::TakeKindChoice()
{
    CExComboBox kinds;
    if (!kinds.Bind(Item(ids::kKinds)))
        return;
    Areas().chosenKind = kinds.Selection();
    (void)kinds.Unbind();
}

void CAinArea::PlaceOnActiveView()
{
    const std::vector<host::WindowHandle> views = host::MdiChildWindows();
    if (views.empty())
        return;
    // Moves the window to the view's upper left corner and keeps its size: with the view at
    // (100,80) and a window 300 by 200, the new rectangle runs to (400,280).
    const host::RectPx view = views.front().ScreenRect();
    const host::RectPx own = Handle().ScreenRect();
    (void)Handle().Place({view.left, view.top, view.left + own.right - own.left,
                          view.top + own.bottom - own.top});
}

void CAinArea::OnDismiss()
{
    // Hidden, not destroyed: the next KX_AIN_REPORT_AREA shows this window again.
    KxComn_ShowWindow(Handle(), static_cast<int>(host::ShowCommand::Hide));
}

void CAinArea::OnCreateArea()
{
    // The choice is stored before the command is sent, since the command works from the shared
    // state.
    TakeKindChoice();
    ActivateDrawingWindow();
    (void)ApiComn_sendCommand(L"KX_AIN_REPORT_AREA_CREATE", true, false, false);
}

void CAinArea::OnEditAttributes()
{
    host::ScopedResourceModule resources(ResourceModule());
    // A running command is cancelled with the attribute editor's own start (its Esc first), not
    // by a CANCELCMD queued before it: that command would clear the pick-first selection the
    // editor is handed.
    AreaDocumentLock lock;
    ActivateDrawingWindow();
    // Group code 8 is the layer name, so only entities on the area layer can be selected. IsArea
    // still checks each one, because the layer alone does not make an area.
    const host::CodedList filter{{8, std::wstring(L"_KX_AREA")}};
    for (;;) {
        auto selected = host::SelectionSet::Select(L"", &filter);
        if (!selected) {
            if (selected.status() == host::Status::Error)
                continue;  // an empty answer: asked again
            return;        // cancelled
        }
        const host::ObjectIdList ids = selected->Ids();
        // Built again for each selection. If no selected entity passes the checks below, the outer
        // loop asks for another selection.
        LockedLayerList locked(Areas().lockedLayers);
        for (host::ObjectId id : ids) {
            if (host::UserBreak())
                return;
            if (!locked.Usable(id) || !IsArea(id))
                continue;
            // One usable area is enough to start the editor, and the whole selection is handed
            // over, not just that area. It has to be set before the command is sent, as the editor
            // starts from it.
            if (lock.Document() != nullptr)
                lock.Document()->SetPickFirst(ids);
            (void)ApiComn_sendCommand(L"KX_ATTR_EDIT", true, false, true);
            return;
        }
    }
}

void CAinArea::OnSetInformation()
{
    host::ScopedResourceModule resources(ResourceModule());
    (void)ApiComn_sendCommand(L"CANCELCMD", false, false, false);
    AreaDocumentLock lock;
    host::Document* doc = lock.Document();
    if (doc == nullptr)
        return;
    // DWGTITLED is 0 while the drawing has never been given a name. The steps below need a file on
    // disk to save to and copy from.
    if (host::GetVarInt(L"DWGTITLED") == 0) {
        ShowAreaError(res::kSaveUnderAName);
        return;
    }
    if (host::ShowMessageBox(host::MainFrame().Handle(), LoadText(res::kSaveAndOpenCopy), L"",
                             host::MessageBoxButtons::YesNo,
                             host::MessageBoxIcon::Question) != host::kIdYes)
        return;
    const std::filesystem::path drawing = host::ToPath(doc->FileName());
    // A drawing that cannot be saved gets no working copy: said with the save's reason.
    if (auto saved = host::DocumentManager::Get().SaveAs(*doc, drawing); !saved) {
        (void)host::ShowMessageBox(host::MainFrame().Handle(), saved.error().message, L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    const auto copy = AreaWorkingCopyPath(drawing);
    if (!copy)
        return;
    // The copy is made from the file, not from the open document, which is why the save comes
    // first.
    if (!WriteAreaWorkingCopy(drawing, *copy)) {
        ShowAreaError(res::kCannotCopyFile);
        return;
    }
    // The lock is given up before documents are opened and closed. The local doc pointer is still
    // needed to close the original, as the lock no longer holds it.
    lock.Release();
    // The copy is opened before the original is closed, so if opening fails the user still has the
    // original drawing open. The area command is sent only after the copy has been made current.
    auto opened = host::DocumentManager::Get().Open(*copy);
    if (!opened) {
        ShowAreaError(res::kCannotOpenFile);
        return;
    }
    std::wstring reason;
    (void)host::DocumentManager::Get().Close(*doc, true, &reason);
    (void)host::DocumentManager::Get().SetCurrent(**opened);
    (void)ApiComn_sendCommand(L"KX_AIN_REPORT_AREA_PROCOFAREA", true, false, true);
}

host::LResult CAinArea::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand) {
        // A command message carries the control's id in the low word of wParam and the
        // notification code in the high word.
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const unsigned code = host::HighWord(m.wParam);
        if (id == ids::kKinds && code == host::notify::kComboSelChange) {
            TakeKindChoice();
            return 0;
        }
        if (id == ids::kKinds && code == host::notify::kComboDropDown) {
            CExComboBox kinds;
            if (kinds.Bind(Item(ids::kKinds))) {
                (void)kinds.OnDropDown();
                (void)kinds.Unbind();
            }
            return 0;
        }
        // Clicks on other buttons leave the switch and reach the base class, as do all messages
        // not handled here.
        if (code == host::notify::kButtonClicked) {
            switch (id) {
                case ids::kCreate: OnCreateArea(); return 0;
                case ids::kEditAttributes: OnEditAttributes(); return 0;
                case ids::kSetInformation: OnSetInformation(); return 0;
                default: break;
            }
        }
    }
    return host::Dialog::OnMessage(m);
}

CAinArea* ShowAreaDialog()
{
    std::unique_ptr<CAinArea>& slot = AreaDialogSlot();
    // A slot can hold an object whose window is gone, so both are checked. The new dialog enters
    // the slot only after its window was created; if that fails, null is returned and the slot is
    // left as it was.
    if (!slot || !slot->Handle().Exists()) {
        host::ScopedResourceModule resources(ResourceModule());
        auto dialog = std::make_unique<CAinArea>(&host::MainFrame());
        if (!dialog->CreateModeless(&host::MainFrame()))
            return nullptr;
        slot = std::move(dialog);
    } else {
        (void)slot->Handle().TakeFocus();
    }
    KxComn_SetCurrentWindow(slot->Handle(), false, host::msg::kCommand,
                            static_cast<host::WParam>(host::kIdCancel), 0);
    (void)slot->Handle().Show(host::ShowCommand::Normal);
    return slot.get();
}

// Null before the first successful ShowAreaDialog and after DestroyAreaDialog. A hidden dialog is
// still returned.
CAinArea* AreaDialog()
{
    return AreaDialogSlot().get();
}

// Destroys the object, unlike dismissing the window. The next ShowAreaDialog builds a new dialog,
// whose OnInit reads the kinds again and resets the choice to the first one.
void DestroyAreaDialog()
{
    AreaDialogSlot().reset();
}

}  // namespace kxreport
