// Reads and edits of the duct route core with a document locked.
#include "tarvo/duct/core/in_doc_readers.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_readers.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <optional>

namespace {

// Holds the lock of a document, when there is one, until the scope ends.
class ScopedDocumentLock {
public:
    // A null document leaves the optional empty, so callers can pass the result of a lookup
    // without testing it first.
    explicit ScopedDocumentLock(host::Document* document)
    {
        if (document != nullptr)
            m_lock.emplace(*document);
    }

private:
    std::optional<host::DocumentLock> m_lock;
};

host::Document* ActiveDocument()
{
    return host::DocumentManager::Get().Current();
}

}  // namespace

std::wstring DuctCore_GetAttrInDoc(host::ObjectId id, const std::wstring& attributeId)
{
    const ScopedDocumentLock lock(ActiveDocument());
    CAttributeData attributes;
    return attributes.GetValueAttID(id, attributeId);
}

std::wstring DuctCore_GetPlaneAttrInDoc(host::ObjectId id, const std::wstring& attributeId)
{
    host::ObjectId plane;
    // A nonzero status and a null id both mean there is no counterpart, and this is settled before
    // any lock is taken.
    if (DuctCore_GetPlaneId(id, plane) != 0 || plane.IsNull())
        return {};
    host::Database* holder = plane.GetDatabase();
    // The lock goes to the document that holds the counterpart, which need not be the active one;
    // without a database the read goes on unlocked.
    const ScopedDocumentLock lock(holder != nullptr ? host::DocumentManager::Get().Of(*holder)
                                                    : nullptr);
    CAttributeData attributes;
    return attributes.GetValueAttID(plane, attributeId);
}

int DuctCore_GetDoubleLineAngleInDoc(host::ObjectId id, double& angleDeg)
{
    // The guard needs a name: an unnamed temporary would give the lock up at the end of its own
    // statement, before the read.
    const ScopedDocumentLock lock(ActiveDocument());
    return DuctCore_GetDoubleLineAngle(id, angleDeg);
}

int DuctCore_IsSinglePlacedInDoc(host::ObjectId id)
{
    const ScopedDocumentLock lock(ActiveDocument());
    return DuctCore_IsSinglePlaced(id);
}
