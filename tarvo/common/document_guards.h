// Scope guards for work in another drawing from inside a notification: the current document and
// the working database come back, and each lock is released, on every path out of the scope,
// exceptions included. Main thread only.
#pragma once

#include "host/editor/document_manager.h"

namespace tarvo {

// Keeps the current document and the working database of its construction, and puts both back
// when it ends.
class CurrentDocumentGuard {
public:
    CurrentDocumentGuard();
    ~CurrentDocumentGuard();
    CurrentDocumentGuard(const CurrentDocumentGuard&) = delete;
    CurrentDocumentGuard& operator=(const CurrentDocumentGuard&) = delete;

    // Makes doc current (without bringing it to the front) with its drawing as the working
    // database; false when the host refused.
    bool SwitchTo(host::Document& doc);
    // Makes only doc's drawing the working database; the current document stays.
    void UseDatabaseOf(host::Document& doc);

private:
    host::Document* m_document;
    host::Database* m_working;
};

}  // namespace tarvo
