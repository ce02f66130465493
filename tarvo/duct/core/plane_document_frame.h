// The document frame of the duct engine's plane-link work: which document a piece's plane block
// is looked for in, and the scope that locks that document for writing (and makes it current
// where an operation asks for it) and gives the current document, the working database and the
// lock back on every path out, exceptions included; the route library's work database, set to
// the previous document's drawing for the call, is reset to none.
// Main thread only.
#pragma once

#include "tarvo/common/document_guards.h"

#include "host/db/ids.h"

#include <optional>

namespace host {
class Document;
}

namespace tarvo::duct {

// The plane document of the current one: itself when it is a plan with sections, the plan of a
// current section drawing; null otherwise.
host::Document* PlaneDocumentOfCurrent();
// The current document when it is a plan with sections; null in a section drawing or a
// document outside any link.
host::Document* PlanDocumentIfCurrent();

class PlaneDocumentFrame {
public:
    enum class Mode { LockOnly, MakeCurrent };

    // Opens the frame on document (null: nothing is opened). With MakeCurrent the document is made
    // current as well; the route library then works in the drawing of the document that was
    // current before.
    PlaneDocumentFrame(host::Document* document, Mode mode);
    ~PlaneDocumentFrame();
    PlaneDocumentFrame(const PlaneDocumentFrame&) = delete;
    PlaneDocumentFrame& operator=(const PlaneDocumentFrame&) = delete;

    // True when the document is locked (and current, with MakeCurrent); false without a document
    // or when the host refused (nothing is changed then).
    bool IsOpen() const { return m_open; }
    host::Document* Document() const { return m_document; }

    // The object the entity's KX_PLANE link names in the frame's document
    // (DuctCore_GetPlaneLinkPoint); none without one, or when the frame is not open.
    std::optional<host::ObjectId> LinkTargetOf(host::ObjectId entity) const;

private:
    // The destructor resets the route library's work database; then the current document
    // comes back (m_current) before the lock is released (m_lock, declared first).
    std::optional<host::DocumentLock> m_lock;
    CurrentDocumentGuard m_current;
    bool m_workSet = false;
    host::Document* m_document = nullptr;
    bool m_open = false;
};

}  // namespace tarvo::duct
