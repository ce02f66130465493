// The document reactor's work: activation, becoming current, closing, and the drag hand-over
// between documents.
#include "tarvo/app/document_activation.h"

#include "tarvo/app/history_bar_hooks.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/drawing_scale.h"
#include "tarvo/routeedit/edit/part_block_repairs.h"
#include "tarvo/app/reactors.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/app/shell.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/input_points.h"
#include "host/ui/message.h"

#include <algorithm>
#include <cstdint>

namespace tarvo {

namespace {

// The trailing blank counts as Enter at the command prompt, so the queued text starts the command
// by itself.
constexpr wchar_t kDragDocCommand[] = L"KX_DRAG_DOC ";
constexpr wchar_t kTwoEscapes[] = L"\x1b\x1b";

// The route palettes that follow the drawing scale of the active drawing, when they are open.
constexpr PaletteKind kScalePalettes[] = {PaletteKind::Pipe, PaletteKind::Duct,
                                          PaletteKind::CableRack, PaletteKind::FlexDuct,
                                          PaletteKind::RouteEdit};

// Hosts whose settings file name carries a release after 2010 (four digits from the tenth
// character) end a drag in an inactive document without activating it.
bool EndsDragWithoutActivation()
{
    // Characters 9 to 12, counted from zero, hold the release. "2012" there gives true, while
    // "2010" gives false because the comparison is strict. A name under 13 characters has no such
    // field and counts as an older host.
    const std::wstring& file = KXCE_INIFILE;
    if (file.size() < 13)
        return false;
    return host::WtoF(file.substr(9, 4)) > 2010;
}

void QueueText(host::Document* doc, const std::wstring& text, bool activate, bool wrapUp, bool echo)
{
    if (doc == nullptr)
        return;
    host::SendOptions options;
    options.activate = activate;
    options.wrapUpInactive = wrapUp;
    options.echo = echo;
    (void)doc->SendString(text, options);
}

// Returns a pointer into an entry the list owns, or null when the document has none, so use it at
// once and don't keep it past a removal.
RaDUVezData* SelectionDataOf(const host::Document* doc)
{
    const int index = KxceComn_FindDocSelData(doc);
    return index < 0 ? nullptr : SelectionDataList()[static_cast<std::size_t>(index)].get();
}

// Only compares addresses and never dereferences doc, so a remembered pointer can be tested even
// after its document has closed.
bool IsOpenDocument(const host::Document* doc)
{
    const auto all = host::DocumentManager::Get().All();
    return doc != nullptr && std::find(all.begin(), all.end(), doc) != all.end();
}

void ActivateIfOpen(host::Document* doc)
{
    if (IsOpenDocument(doc))
        (void)host::DocumentManager::Get().Activate(*doc);
}

// Steps 1 to 4 of an activation when no hand-over runs: title, project, frame scale, callback.
void BringInStep(host::Document& doc)
{
    if (CSecCtrl::IsSectionDocument(&doc))
        doc.ViewHandle().SetText(LoadText(res::kSectionDrawingTitle));
    std::wstring project;
    if (KxceComn_GetProject(&project, &doc.GetDatabase()) == 0)
        KxceComn_SetCurrentProject(project.c_str(), false);
    double scale = 1.0;
    host::ObjectId frame;
    // On -1 the scale, the frame handle and the palettes keep what the previous drawing left.
    // Otherwise the shared scales are set before the palettes are told.
    if (GetDrawingFrameScale(&scale, nullptr, &frame) != -1) {
        KxComn_SetScale(scale);
        CDrag::scale(scale);
        CurrentFrameHandle() = KxceComn_GetHandleStringById(frame);
        const auto docValue = static_cast<host::LParam>(reinterpret_cast<std::uintptr_t>(&doc));
        for (const PaletteKind kind : kScalePalettes) {
            const host::WindowHandle window = PaletteWindow(kind);
            if (!window.IsNull())
                (void)host::Send(window, kDrawingActivatedMessage, 1, docValue);
        }
        // Both values are set alike, so a change of drawing leaves no difference between
        // registered and current scale.
        ScaleChange().registered = scale;
        ScaleChange().current = scale;
    }
    if (documentActivationCallback() != nullptr)
        documentActivationCallback()(&doc);
}

}  // namespace

DocumentActivationCallback& documentActivationCallback()
{
    static DocumentActivationCallback callback = nullptr;
    return callback;
}

std::wstring& CurrentFrameHandle()
{
    static std::wstring handle;
    return handle;
}

// With switchState 0 this does the normal activation work and may start a hand-over. During one,
// activations only advance it: 1 waits for DragDoc, which sets 2 and activates the drag's
// document; 2 queues KX_DRAG_DOC there, whose run sets 3 and activates the other document; 3
// queues the pending command in that document and returns to 0. State 4 is the short way, where
// DragDoc just goes back to the drag's document.
void DocumentActivated(CKXDocReactor& reactor, host::Document* doc)
{
    if (doc == nullptr)
        return;
    if (reactor.switchState != 0) {
        switch (reactor.switchState) {
            case 2:
                QueueText(reactor.dragDocument, kDragDocCommand, true, false, true);
                break;
            case 3:
                QueueText(reactor.otherDocument, reactor.pendingCommand, true, false, true);
                reactor.switchState = 0;
                break;
            case 4:
                reactor.switchState = 0;
                break;
            default:
                break;
        }
        return;
    }
    // The frame scale is asked for without naming a document, so the work waits until the working
    // database is this document's own.
    if (host::WorkingDatabase() != &doc->GetDatabase())
        return;
    BringInStep(*doc);
    host::Document* dragDoc = CDrag::GetActiveDocument();
    // A hand-over needs a running drag that belongs to a different document; returning to the
    // drag's own document ends here.
    if (CDrag::GetDragState() == 0 || dragDoc == nullptr || dragDoc == doc)
        return;
    reactor.dragDocument = dragDoc;
    reactor.otherDocument = doc;
    // Set before any text is queued, so an activation caused by the escapes below meets state 1
    // and is ignored.
    reactor.switchState = 1;
    const CKXEditorReactor* editor = Shell().editorReactor.get();
    // The command name is taken now, before the queued commands can replace it, and the blank lets
    // it run when replayed: "MOVE" becomes "MOVE ".
    reactor.pendingCommand = (editor != nullptr ? editor->CommandName() : std::wstring()) + L" ";
    QueueText(doc, kDragDocCommand, false, true, false);
    // A drag still in progress when its document was left is cancelled there with escapes, and the
    // hand-over goes on from state 1. Without one there is nothing to cancel or replay, so state 4
    // replaces 1.
    if (reactor.wasDragging) {
        if (EndsDragWithoutActivation())
            QueueText(reactor.dragDocument, kTwoEscapes, false, true, false);
        else
            QueueText(reactor.dragDocument, kTwoEscapes, true, false, true);
    } else {
        reactor.switchState = 4;
    }
}

void DocumentBecameCurrent(host::Document* doc)
{
    if (doc == nullptr)
        return;
    MakeSelectionDataCurrent(doc);
    double scale = 1.0;
    if (GetDrawingFrameScale(&scale, nullptr, nullptr) != -1)
        KxComn_SetScale(scale);
    KxceComn_SyncPipePaletteScale(&doc->GetDatabase());
    // Each drawing keeps its own recent parts: a later save writes this drawing's list.
    ReloadHistoryForCurrentDrawing();
}

void DocumentToBeDestroyed(host::Document& doc)
{
    // The counterpart is fetched before RemoveDocument takes this document out of the section
    // records. It stays null when none is found.
    host::Document* counterpart = nullptr;
    (void)CSecCtrl::GetPlanRecord(&doc, counterpart);
    const int role = CSecCtrl::RemoveDocument(&doc);
    RemoveSelectionData(doc);
    // Closing a section drawing empties the section handles held for its plan. The plan's entry is
    // looked up after RemoveSelectionData, so its index fits the list as it now stands.
    if (role == CSecCtrl::kSectionDrawingRole)
        if (RaDUVezData* plan = SelectionDataOf(counterpart))
            plan->sectionHandles.clear();
    CKXDocReactor* reactor = Shell().docReactor.get();
    if (reactor != nullptr) {
        // A closed document can no longer take part in a hand-over.
        if (reactor->dragDocument == &doc || reactor->otherDocument == &doc) {
            reactor->dragDocument = reactor->otherDocument = nullptr;
            reactor->switchState = 0;
        }
    }
}

// Each step stores the new state before activating, because the activation notification reads it
// to choose what to do. A document closed meanwhile is not activated. States 0 and 3 do nothing
// here beyond enabling activation.
void DragDoc()
{
    host::DocumentManager& manager = host::DocumentManager::Get();
    (void)manager.EnableActivation();
    CKXDocReactor* reactor = Shell().docReactor.get();
    if (reactor == nullptr)
        return;
    switch (reactor->switchState) {
        case 1:
            reactor->switchState = 2;
            ActivateIfOpen(reactor->dragDocument);
            break;
        case 2:
            reactor->switchState = 3;
            ActivateIfOpen(reactor->otherDocument);
            break;
        case 4:
            // State 0 lets the activation that follows run the full normal work for the drag's
            // document.
            reactor->switchState = 0;
            ActivateIfOpen(reactor->dragDocument);
            break;
        default:
            break;
    }
}

void DrawingCheck()
{
    RunSystemScript(L"DrawingCheck.scr");
}

}  // namespace tarvo

void CKXDocReactor::OnBecameCurrent(host::Document& doc)
{
    tarvo::DocumentBecameCurrent(&doc);
}

void CKXDocReactor::OnToBeDestroyed(host::Document& doc)
{
    tarvo::DocumentToBeDestroyed(doc);
}

void CKXDocReactor::OnToBeDeactivated(host::Document& doc)
{
    // Recorded while the document is being left, because DocumentActivated for the next one reads
    // it to choose between cancelling the drag and state 4.
    wasDragging = host::InputPointsOf(doc).IsDragging();
}

void CKXDocReactor::OnActivated(host::Document& doc)
{
    tarvo::DocumentActivated(*this, &doc);
}
