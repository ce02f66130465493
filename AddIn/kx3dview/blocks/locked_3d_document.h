// The 3D document made current (not activated) and locked for writing for a scope; the document
// current before is current again at the end, however the scope ends. The part blocks' copies
// and the building members write into the 3D document through it.
#pragma once

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <optional>

namespace kx3d {

class Locked3dDocument {
public:
    explicit Locked3dDocument(host::Document& doc)
        : m_previous(host::DocumentManager::Get().Current()), m_doc(doc)
    {
        (void)host::DocumentManager::Get().SetCurrent(doc, false);
        m_lock.emplace(doc);
    }
    ~Locked3dDocument()
    {
        m_lock.reset();
        if (m_previous != nullptr && m_previous != &m_doc)
            (void)host::DocumentManager::Get().SetCurrent(*m_previous, false);
    }
    Locked3dDocument(const Locked3dDocument&) = delete;
    Locked3dDocument& operator=(const Locked3dDocument&) = delete;

private:
    host::Document* m_previous;
    host::Document& m_doc;
    std::optional<host::DocumentLock> m_lock;
};

}  // namespace kx3d
