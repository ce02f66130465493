// KX_SPRDRAW: the picked program objects selected in the linked drawing.
#include "tarvo/app/linked_selection.h"

#include "tarvo/common/section/section_control.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/editor/view.h"

#include <optional>

namespace tarvo {
namespace {

// Program objects: block references carrying both KX_LINK and KX_ATTR data.
bool IsProgramObject(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    return entity && entity->IsKindOf(host::BlockReference::Type()) &&
           hostutil::HasXData(*entity, L"KX_LINK") && hostutil::HasXData(*entity, L"KX_ATTR");
}

host::ObjectIdList PickedProgramObjects(host::Document& doc)
{
    // An existing pick-first set is used as it stands; the selection runs only when that set is
    // empty.
    host::ObjectIdList picked = doc.PickFirst();
    if (picked.empty()) {
        // Block references; which carry both records is checked below.
        const host::CodedList filter{{0, std::wstring(L"INSERT")}};
        if (auto set = host::SelectionSet::Select(L"", &filter))
            picked = set->Ids();
    }
    // Both sources pass through this test, because a pick-first set has not gone through the
    // INSERT filter and may hold lines or foreign blocks.
    std::erase_if(picked, [](host::ObjectId id) { return !IsProgramObject(id); });
    return picked;
}

}  // namespace

void SelectInLinkedDrawing()
{
    auto& manager = host::DocumentManager::Get();
    host::Document* doc = manager.Current();
    host::Document* linked = nullptr;
    if (doc == nullptr || !CSecCtrl::GetPlanRecord(doc, linked) || linked == nullptr)
        return;
    host::ObjectIdList found;
    for (host::ObjectId id : PickedProgramObjects(*doc)) {
        host::ObjectId counterpart;
        // A result of 0 means the counterpart was found; an object without one is left out and the
        // rest still go through.
        if (KxceComn_GetPlaneLink(id, *linked, nullptr, &counterpart) == 0)
            found.push_back(counterpart);
    }
    // Returning here leaves the linked drawing's own pick-first set untouched when no counterpart
    // exists.
    if (found.empty())
        return;
    // The result is kept so that the unlock below runs only for a lock taken here.
    const bool locked = manager.Lock(*linked) == host::Status::Ok;
    (void)manager.SetCurrent(*linked);
    linked->SetPickFirst({});
    linked->SetPickFirst(found);
    if (locked)
        (void)manager.Unlock(*linked);
    // The display is updated before the original document is made current again.
    host::UpdateDisplay();
    (void)manager.SetCurrent(*doc);
}

}  // namespace tarvo
