// The current document locked for a scope, when there is one: the add-in's writers change the
// drawing only under it.
#pragma once

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <optional>

namespace kxec {

class CurrentDocumentLock {
public:
    CurrentDocumentLock()
    {
        if (host::Document* doc = host::DocumentManager::Get().Current())
            m_lock.emplace(*doc);
    }

private:
    std::optional<host::DocumentLock> m_lock;
};

}  // namespace kxec
