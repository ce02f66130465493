// The valve placement follow-ups on the shared drag.
#include "tarvo/equipment/drag_follow_ups.h"

#include "hostutil/drag/drag.h"
#include "tarvo/equipment/kiki_dialog.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"

namespace {

// The unused parameter gives this the shape of a notification, so it can be installed for cancel;
// its default lets ValvePlacementOK call it directly.
void ClearDragNotifications(dragdata* = nullptr)
{
    CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
}

// Null when there is no notify window or it is not this palette.
CKikiDlg* PlacementPalette()
{
    return dynamic_cast<CKikiDlg*>(CDrag::notifyWnd());
}

}  // namespace

void ValvePlacementStart(dragdata* data)
{
    host::Window* window = CDrag::notifyWnd();
    const auto& points = CDrag::GetAutoPoints();
    const auto& ids = CDrag::GetAutoObjIDs();
    if (data != nullptr && !ids.empty() && !points.empty()) {
        // The picked pipe becomes the drag's located entity, as if the user had picked it there.
        data->locate.id = ids.front();
        // Id and point are appended as a pair, so both lists grow by one together.
        data->locate.ids.push_back(ids.front());
        data->locate.points.push_back(points.front());
        if (window != nullptr && !window->Handle().IsNull())
            (void)host::Send(window->Handle(), DRAGMSG_LOCATE, 0,
                             reinterpret_cast<host::LParam>(data));
    }
    // Installed even when nothing was picked up above, so that OK and cancel still end the drag.
    CDrag::notifyFunc(nullptr, &ValvePlacementOK, &ClearDragNotifications, nullptr);
}

void ValvePlacementOK(dragdata*)
{
    // While the palette continues, the early return leaves the notifications installed for the
    // next OK. Without a palette the placement counts as ended.
    CKikiDlg* palette = PlacementPalette();
    if (palette != nullptr && palette->IsContinuing())
        return;
    if (palette != nullptr)
        palette->IndexList().clear();
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        host::SendOptions options;
        options.echo = false;
        (void)doc->SendString(L"\x1b", options);
    }
    ClearDragNotifications();
}
