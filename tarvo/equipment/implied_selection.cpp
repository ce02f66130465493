// The pick-first selection of the equipment commands: cleared, or read for equipment blocks.
#include "tarvo/equipment/implied_selection.h"

#include "tarvo/equipment/kiki_replace.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/frame_window.h"
#include "host/ui/view.h"

#include <algorithm>
#include <string>

namespace tarvo::equipment {

void ClearImpliedSelection()
{
    if (host::View* view = host::MainFrame().ActiveView())
        (void)view->Handle().TakeFocus();
    if (auto implied = host::SelectionSet::Select(L"I")) {
        const host::SelectionSetName set = implied->Name();
        for (const host::ObjectId id : implied->Ids())
            (void)host::SelectionRemove(id, set);
    }
    // The set handed out is a copy: the document's own pick-first list is emptied with it.
    if (host::Document* document = host::DocumentManager::Get().Current())
        document->SetPickFirst({});
}

void CollectImpliedEquipment(host::ObjectIdList& ids)
{
    const host::CodedList partData{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    auto implied = host::SelectionSet::Select(L"I", &partData);
    if (!implied)
        return;
    for (const host::ObjectId id : implied->Ids())
        if (GetPartBlockClass(id) == 0 && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
}

}  // namespace tarvo::equipment
