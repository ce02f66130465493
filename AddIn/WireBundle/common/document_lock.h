// The write lock on the current document that the drawing-wide passes and the customer build's
// commands hold while they change the drawing (they may run from a modeless window).
#pragma once

#include <memory>

namespace host {
class DocumentLock;
}

namespace wirebundle {

// Locks the current document for writing for its scope. With messages, a missing document or a
// refused lock is reported on the command line with the customer build's error lines.
class ScopedDocumentLock {
public:
    explicit ScopedDocumentLock(bool messages);
    ~ScopedDocumentLock();
    ScopedDocumentLock(const ScopedDocumentLock&) = delete;
    ScopedDocumentLock& operator=(const ScopedDocumentLock&) = delete;
    bool Locked() const { return m_lock != nullptr; }

private:
    std::unique_ptr<host::DocumentLock> m_lock;
};

}  // namespace wirebundle
