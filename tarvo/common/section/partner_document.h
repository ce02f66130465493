// Work in a linked document for the length of one call: the partner of the current document (a
// plan's first section drawing, a section drawing's plan) or a given section document is made
// current and locked for writing; the document that was current, its working database and the
// lock come back on every path out of the scope. Main thread only.
#pragma once

#include "tarvo/common/document_guards.h"

#include <optional>

namespace tarvo {

class PartnerDocumentScope {
public:
    // The partner of the current document (CSecCtrl::GetPlanRecord); none when it has none.
    PartnerDocumentScope();
    // The given document.
    explicit PartnerDocumentScope(host::Document& document);
    ~PartnerDocumentScope();
    PartnerDocumentScope(const PartnerDocumentScope&) = delete;
    PartnerDocumentScope& operator=(const PartnerDocumentScope&) = delete;

    // True when the document is current and locked; false without a partner, or when the host
    // refused the switch or the lock (then nothing was changed).
    bool IsOpen() const { return m_open; }
    // The document worked in; null without a partner.
    host::Document* Partner() const { return m_partner; }
    // The document that was current when the scope began.
    host::Document* Previous() const { return m_previous; }

private:
    void Open(host::Document& document);

    // Declared before the current-document guard so that the previous document is current again
    // before the lock is released.
    std::optional<host::DocumentLock> m_lock;
    CurrentDocumentGuard m_current;
    host::Document* m_partner = nullptr;
    host::Document* m_previous = nullptr;
    bool m_open = false;
};

}  // namespace tarvo
