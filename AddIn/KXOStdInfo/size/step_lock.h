// The current document's write lock for one step that changes the drawing from a dialog, outside
// any command; no lock when there is no document.
#pragma once

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <optional>

namespace kxostd {

class StepLock {
public:
    StepLock()
    {
        if (host::Document* doc = host::DocumentManager::Get().Current())
            m_lock.emplace(*doc);
    }

private:
    std::optional<host::DocumentLock> m_lock;
};

}  // namespace kxostd
