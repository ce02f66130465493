// The scope that works in a linked document.
#include "tarvo/common/section/partner_document.h"

#include "tarvo/common/section/section_control.h"

namespace tarvo {

PartnerDocumentScope::PartnerDocumentScope() : m_previous(host::DocumentManager::Get().Current())
{
    host::Document* partner = nullptr;
    if (CSecCtrl::GetPlanRecord(m_previous, partner) && partner != nullptr)
        Open(*partner);
}

PartnerDocumentScope::PartnerDocumentScope(host::Document& document)
    : m_previous(host::DocumentManager::Get().Current())
{
    Open(document);
}

PartnerDocumentScope::~PartnerDocumentScope() = default;

void PartnerDocumentScope::Open(host::Document& document)
{
    // Stored before the lock is tried, so Partner() can be non-null while IsOpen() is false; test
    // IsOpen() before working in the document.
    m_partner = &document;
    m_lock.emplace(document);
    if (m_lock->status() != host::Status::Ok) {
        m_lock.reset();
        return;
    }
    // A refused switch gives the lock back at once instead of holding it until the scope ends.
    m_open = m_current.SwitchTo(document);
    if (!m_open)
        m_lock.reset();
}

}  // namespace tarvo
