// The linked-route handle lists of the route palettes and the selection of their sources.
#include "tarvo/common/section/linked_routes.h"

#include "tarvo/common/section/plan_links.h"

#include "kxcomn/data/attribute_data.h"

#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/selection.h"

#include <algorithm>
#include <string>

namespace tarvo {

void AddLinkedRoutes(host::StringList& handles, const host::ObjectIdList& objects)
{
    for (const host::ObjectId id : objects) {
        const std::wstring handle = KxceComn_GetHandleStringById(id);
        if (!handle.empty() && std::find(handles.begin(), handles.end(), handle) == handles.end())
            handles.push_back(handle);
    }
}

host::ObjectIdList PruneLinkedRoutes(host::StringList& handles, const host::Database& db,
                                     bool (*isSource)(host::ObjectId), UnresolvedRoute unresolved)
{
    // One pass that keeps or drops each entry: erased neighbours are all dropped, and the entry
    // after them is still visited.
    host::ObjectIdList kept;
    const auto gone = [&](const std::wstring& handle) {
        const host::ObjectId id = IdOfHandleText(db, handle);
        if (id.IsNull())
            return unresolved == UnresolvedRoute::Drop;
        if (!host::OpenForRead(id))
            return true;
        if (isSource(id))
            kept.push_back(id);
        return false;
    };
    handles.erase(std::remove_if(handles.begin(), handles.end(), gone), handles.end());
    return kept;
}

std::optional<host::ObjectIdList> SelectLinkedObjects(host::Document* pickFirstOwner,
                                                      bool anyObject)
{
    if (pickFirstOwner != nullptr)
        pickFirstOwner->SetPickFirst({});
    const host::CodedList filter = {
        {-3, std::wstring(kxcomn::kLinkApp) + L"," + kxcomn::kAttributeApp}};
    const auto set = host::SelectionSet::Select(L"", anyObject ? nullptr : &filter);
    if (!set)
        return std::nullopt;
    return set->Ids();
}

}  // namespace tarvo
