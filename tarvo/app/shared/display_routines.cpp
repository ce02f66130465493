// Redraw modes and visibility of single entities.
#include "tarvo/app/shared/display_routines.h"

#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/redraw.h"
#include "host/editor/view.h"

namespace {

// Carries out redraw requests on single entities and reads their visibility. The display mode
// ignores the entity id; the other modes return Error when the entity does not open. The two
// highlight numbers are passed to the host unchanged, so they must stay the ones it expects.
enum RedrawRequest : int { kDisplay = 0, kShow = 1, kBlank = 2, kHighlight = 3, kUnhighlight = 4 };

}  // namespace

host::Status KxceComn_Redraw(host::ObjectId entity, int mode)
{
    if (mode == kDisplay) {
        host::UpdateDisplay();
        return host::Status::Normal;
    }
    if (mode == kHighlight || mode == kUnhighlight) {
        if (!host::OpenForRead<host::Entity>(entity))
            return host::Status::Error;
        (void)host::Redraw(entity, mode);  // the host marks it; no change to the entity itself
        return host::Status::Normal;
    }
    auto opened = host::OpenForWrite<host::Entity>(entity);
    if (!opened)
        return host::Status::Error;
    // Written only when the visibility really changes; an unknown mode changes nothing and still
    // returns Normal.
    if ((mode == kShow || mode == kBlank) && opened->IsVisible() != (mode == kShow))
        (void)opened->SetVisible(mode == kShow);
    return host::Status::Normal;
}

bool KxceComn_IsVisible(host::ObjectId entity)
{
    auto opened = host::OpenForRead<host::Entity>(entity);
    return opened && opened->IsVisible();
}
