/*
 * Posts the activation message instead of sending it, so the call returns without waiting for the
 * window to handle it.
 */
#include "AddIn/KxAinReport/common/drawing_window.h"

#include "host/editor/document_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <vector>

namespace kxreport {

void ActivateDrawingWindow()
{
    const std::vector<host::WindowHandle> views = host::MdiChildWindows();
    if (!views.empty())
        (void)host::Post(views.front(), host::msg::kActivate, 1, 0);
}

}  // namespace kxreport
