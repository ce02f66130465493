// The document frame of the plane-link work.
#include "tarvo/duct/core/plane_document_frame.h"

#include "kxcomn/data/part_blocks.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/common/section/section_control.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace tarvo::duct {

// The lookup's code decides: with 1 the current document still has to hold the plan-with-sections
// role, otherwise the answer is null; with 2 the plan comes from the record the lookup filled,
// without a role test. Any other code gives null.
host::Document* PlaneDocumentOfCurrent()
{
    host::Document* current = host::DocumentManager::Get().Current();
    SecPlanRecord record;
    switch (CSecCtrl::FindPlanOfDocument(&record, current)) {
        case 1:
            return CSecCtrl::GetLinkedRole(current) == CSecCtrl::kPlanWithSectionsRole ? current
                                                                                         : nullptr;
        case 2:
            return record.plan;
        default:
            return nullptr;
    }
}

host::Document* PlanDocumentIfCurrent()
{
    host::Document* current = host::DocumentManager::Get().Current();
    return CSecCtrl::GetLinkedRole(current) == CSecCtrl::kPlanWithSectionsRole ? current
                                                                                 : nullptr;
}

PlaneDocumentFrame::PlaneDocumentFrame(host::Document* document, Mode mode)
{
    if (document == nullptr)
        return;
    // Read before the switch, because afterwards Current() no longer names the document whose
    // drawing the route library has to work in.
    host::Document* previous = host::DocumentManager::Get().Current();
    m_document = document;
    m_lock.emplace(*document);
    // m_document is set by now, so Document() can be non-null on a frame that did not open;
    // IsOpen() is the test to rely on.
    if (m_lock->status() != host::Status::Ok) {
        m_lock.reset();
        return;
    }
    if (mode == Mode::MakeCurrent) {
        if (!m_current.SwitchTo(*document)) {
            m_lock.reset();
            return;
        }
        // Without a previous document m_workSet stays false, and the destructor then leaves the
        // work database alone.
        if (previous != nullptr) {
            m_workSet = true;
            KxComn_workDatabase(&previous->GetDatabase());
        }
    }
    // Set last, so that every early return above leaves the frame closed.
    m_open = true;
}

std::optional<host::ObjectId> PlaneDocumentFrame::LinkTargetOf(host::ObjectId entity) const
{
    if (!m_open)
        return std::nullopt;
    host::ObjectId target;
    // A non-zero result and a null id both count as no link.
    if (DuctCore_GetPlaneLinkPoint(entity, *m_document, nullptr, &target, nullptr, 0, 0) != 0 ||
        target.IsNull())
        return std::nullopt;
    return target;
}

PlaneDocumentFrame::~PlaneDocumentFrame()
{
    // Back to none: the route library follows the host's working database again.
    if (m_workSet)
        KxComn_workDatabase(nullptr);
}

}  // namespace tarvo::duct
