// The pick-first selection emptied.
#include "tarvo/common/routines/pick_first.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/frame_window.h"
#include "host/ui/view.h"

namespace tarvo {

void ClearPickFirstSelection()
{
    if (auto implied = host::SelectionSet::Select(L"I")) {
        const host::SelectionSetName set = implied->Name();
        for (const host::ObjectId id : implied->Ids())
            (void)host::SelectionRemove(id, set);
    }
    // The set handed out is a copy: the document's own pick-first list is emptied with it.
    if (host::Document* document = host::DocumentManager::Get().Current())
        document->SetPickFirst({});
}

void ClearImpliedSelection()
{
    if (host::View* view = host::MainFrame().ActiveView())
        (void)view->Handle().TakeFocus();
    ClearPickFirstSelection();
}

}  // namespace tarvo
