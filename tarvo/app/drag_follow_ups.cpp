// The valve placement follow-ups on the shared drag.
#include "tarvo/app/drag_follow_ups.h"

#include "hostutil/drag/drag.h"
#include "tarvo/equipment/kiki_dialog.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"

namespace {

void ClearDragNotifications(dragdata* = nullptr)
{
    CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
}

CKikiDlg* PlacementPalette()
{
    return dynamic_cast<CKikiDlg*>(CDrag::notifyWnd());
}

}  // namespace

void ValvePlacementStart(dragdata*)
{
    host::Window* window = CDrag::notifyWnd();
    auto* record = static_cast<ValvePlacementRecord*>(CDrag::notify());
    const auto& points = CDrag::GetAutoPoints();
    const auto& ids = CDrag::GetAutoObjIDs();
    if (record != nullptr && !ids.empty() && !points.empty()) {
        record->pipe = ids.front();
        record->pipes.push_back(ids.front());
        record->points.push_back(points.front());
        if (window != nullptr && !window->Handle().IsNull())
            (void)host::Send(window->Handle(), kKikiPlaceOnPipe, 0,
                             reinterpret_cast<host::LParam>(record));
    }
    CDrag::notifyFunc(nullptr, &ValvePlacementOK, &ClearDragNotifications, nullptr);
}

void ValvePlacementOK(dragdata*)
{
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
