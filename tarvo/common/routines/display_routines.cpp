// Redraw modes and visibility of single entities, current settings from a route, the working
// drawing's display.
#include "tarvo/common/routines/display_routines.h"

#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/route/part_properties.h"

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"
#include "host/editor/view.h"

#include <string>

namespace {

// Turns small display requests into host calls: a mode number picks a display update, a visibility
// change or a highlight, and further routines read visibility, take current settings from a route
// part or bring the working drawing's picture up to date. The mode value itself is passed to the
// host's redraw for highlighting, so renumbering it changes what the host receives.
enum RedrawRequest : int { kDisplay = 0, kShow = 1, kBlank = 2, kHighlight = 3, kUnhighlight = 4 };

}  // namespace

host::Status KxceComn_Redraw(host::ObjectId entity, int mode)
{
    // Answered before the entity is opened, so the id plays no part here and may be null.
    if (mode == kDisplay) {
        host::UpdateDisplay();
        return host::Status::Normal;
    }
    if (mode == kHighlight || mode == kUnhighlight) {
        // The open is only a test: its handle is a temporary that is gone when the condition ends,
        // so it no longer holds the entity while the redraw runs.
        if (!host::OpenForRead<host::Entity>(entity))
            return host::Status::Error;
        (void)host::Redraw(entity, mode);  // the host marks it; no change to the entity itself
        return host::Status::Normal;
    }
    auto opened = host::OpenForWrite<host::Entity>(entity);
    if (!opened)
        return host::Status::Error;
    // An entity already in the wanted state is not written: blanking a hidden one compares false
    // with false and skips the call.
    if ((mode == kShow || mode == kBlank) && opened->IsVisible() != (mode == kShow))
        (void)opened->SetVisible(mode == kShow);
    return host::Status::Normal;
}

bool KxceComn_IsVisible(host::ObjectId entity)
{
    auto opened = host::OpenForRead<host::Entity>(entity);
    return opened && opened->IsVisible();
}

void KxceComn_SetCurrentFromRoute(host::ObjectId routePart)
{
    std::wstring layer;
    std::wstring linetype;
    int lineWeight = 0;
    int colour = 0;
    // Read before the first setter runs, so a failed read leaves the current settings as they
    // were.
    if (RootComn_GetRootLineInfo(routePart, nullptr, layer, linetype, lineWeight, colour) != 0)
        return;
    // The setters lock each open document for their own change.
    KxComn_SetCurLineWeight(std::to_wstring(lineWeight).c_str(), 0);
    KxComn_SetCurCeltype(linetype.c_str(), 0);
    KxComn_SetCurLayer(layer.c_str(), 0);
    kxcomn::SetCurrentColour(colour);
}

void KxceComn_RefreshWorkingDocDisplay()
{
    host::DocumentManager& documents = host::DocumentManager::Get();
    const host::Database* working = host::WorkingDatabase();
    const host::Document* current = documents.Current();
    // Having no current document counts as a difference too. A working database without a document
    // has nothing to flush, and the display update still follows.
    if (working != nullptr && (current == nullptr || &current->GetDatabase() != working))
        if (host::Document* owner = documents.Of(*working))
            owner->FlushGraphics();
    host::UpdateDisplay();
}
