// The activation post to the current document's view.
#include "tarvo/common/routines/document_focus.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace tarvo {

void PostActivateToDocument()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        if (const host::WindowHandle view = doc->ViewHandle(); !view.IsNull())
            (void)host::Post(view, host::msg::kActivate, 1, 0);
}

}  // namespace tarvo
