// What every attribute command does around its work: the current drawing locked for writing,
// the palette shown, and for the picking commands the busy flag set (so the palette stays open)
// and the drawing window activated. Undone when the scope ends. Main thread only.
#pragma once

#include "host/editor/document_manager.h"

#include <memory>

namespace seikilist {

class AttributeCommandScope {
public:
    // picking: set the busy flag and activate the drawing's window.
    explicit AttributeCommandScope(bool picking);
    ~AttributeCommandScope();
    AttributeCommandScope(const AttributeCommandScope&) = delete;
    AttributeCommandScope& operator=(const AttributeCommandScope&) = delete;

    // False without a current drawing: the command does nothing.
    bool HasDrawing() const { return m_document != nullptr; }
    host::Document* Document() const { return m_document; }

private:
    host::Document* m_document = nullptr;
    std::unique_ptr<host::DocumentLock> m_lock;
    bool m_picking;
};

// Posts the activation to the current drawing's window, so that it takes the keyboard focus.
void ActivateDrawingWindow();

}  // namespace seikilist
