// Scope guards for the current document and the working database.
#include "tarvo/common/document_guards.h"

#include "host/db/database.h"

#include <algorithm>

namespace tarvo {

CurrentDocumentGuard::CurrentDocumentGuard()
    : m_document(host::DocumentManager::Get().Current()), m_working(host::WorkingDatabase())
{
}

CurrentDocumentGuard::~CurrentDocumentGuard()
{
    host::DocumentManager& manager = host::DocumentManager::Get();
    if (m_document != nullptr && manager.Current() != m_document) {
        // The document may have closed meanwhile; only one still open is made current again.
        const auto all = manager.All();
        if (std::find(all.begin(), all.end(), m_document) != all.end())
            (void)manager.SetCurrent(*m_document, false);
    }
    host::SetWorkingDatabase(m_working);
}

bool CurrentDocumentGuard::SwitchTo(host::Document& doc)
{
    if (host::DocumentManager::Get().SetCurrent(doc, false) != host::Status::Ok)
        return false;
    host::SetWorkingDatabase(&doc.GetDatabase());
    return true;
}

void CurrentDocumentGuard::UseDatabaseOf(host::Document& doc)
{
    host::SetWorkingDatabase(&doc.GetDatabase());
}

}  // namespace tarvo
