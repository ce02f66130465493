// Plan points and plan counterparts of linked section parts.
#include "tarvo/pipe/engine/fittings/section_counterparts.h"

#include "tarvo/common/section/plan_links.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

// Turns a section point into plan coordinates, and erases the plan object paired with a hidden
// section part; the two functions share no state. The first builds the point from the part's
// insertion point and the plane letter, hands out the copy, then shifts by the height difference,
// so the copy lacks that shift. With plane "B", insertion X 100, section X 5, height 2700 and S401
// 2500, the copy is (5, 100) and the point (-195, 100). The second erases only when both handles
// name each other.
void PipeComn_PlanPointFromSection(host::Point3d& point, std::wstring plane, host::ObjectId part,
                                   double height, const host::Point3d& sectionPoint,
                                   host::Point3d* copy)
{
    host::Point3d inserted = host::Point3d::kOrigin;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        inserted = reference->Position();
    point = inserted;
    if (plane == L"A") {
        point.y = sectionPoint.y;
    } else if (plane == L"B") {
        point.x = sectionPoint.x;
        // Reads inserted.x, because point.x already holds the section X.
        point.y = inserted.x;
    } else if (plane == L"C") {
        point.x = -inserted.x;
        point.y = sectionPoint.y;
    } else if (plane == L"D") {
        point.x = sectionPoint.x;
        point.y = -inserted.x;
    }
    if (copy != nullptr)
        *copy = point;
    CAttributeData attributes;
    const double rise = height - host::WtoF(attributes.GetValueAttID(part, L"S401"));
    if (plane == L"A")
        point.y += rise;
    else if (plane == L"B")
        point.x -= rise;
    else if (plane == L"C")
        point.y -= rise;
    else if (plane == L"D")
        point.x += rise;
}

void PipeComn_ErasePlanCounterpart(host::ObjectId part, host::Document& planDocument)
{
    std::wstring handle;
    std::wstring ownHandle;
    {
        auto entity = host::OpenForRead<host::Entity>(part);
        if (!entity || entity->IsVisible() || !KxceComn_GetPlaneHandle(*entity, handle))
            return;
        ownHandle = KxceComn_GetHandleString(*entity);
    }
    const host::ObjectId counterpart = tarvo::IdOfHandleText(planDocument.GetDatabase(), handle);
    // An empty own handle has to stop here, or it would match a counterpart whose own plane handle
    // is empty.
    if (counterpart.IsNull() || ownHandle.empty() ||
        tarvo::PlaneHandleOf(counterpart) != ownHandle)
        return;
    // The plan document is not the current one: it is locked for the erase.
    host::DocumentManager& documents = host::DocumentManager::Get();
    // Remembered so that the unlock below releases only a lock this call obtained.
    const bool locked = documents.Lock(planDocument) == host::Status::Ok;
    (void)RuleComn_eraseAll(counterpart);
    if (locked)
        (void)documents.Unlock(planDocument);
}
