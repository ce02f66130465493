// The display refresh of the rebuild.
#include "AddIn/KXIfc/rebuild/display_refresh.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace kxifc {

void RefreshDisplay()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    doc->QueueGraphicsFlush();
    doc->FlushGraphics();
    doc->UpdateDisplay();
}

}  // namespace kxifc
