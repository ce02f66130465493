// The steps every action of the modeless depth-study dialog takes with the host: posting the
// host's own cancel, focusing the drawing's window, locking the current document, typing into the
// command line. Main thread only.
#pragma once

#include "host/editor/document_manager.h"

#include <optional>
#include <string_view>

namespace kxmlevel {

// Posts the host command "CANCELCMD", so that no command is left waiting for input.
void PostCancelCommand();

// Posts an activation to the current document's window, so that prompts go to the drawing.
void FocusDocument();

// Sends each character of text as a character message to the command-line window.
void Mlevel_TypeToCommandLine(std::wstring_view text);

// A write lock of the current document for the scope (prompting allowed); empty without one.
class CurrentDocumentLock {
public:
    CurrentDocumentLock();
    ~CurrentDocumentLock();
    CurrentDocumentLock(const CurrentDocumentLock&) = delete;
    CurrentDocumentLock& operator=(const CurrentDocumentLock&) = delete;

private:
    std::optional<host::DocumentLock> m_lock;
};

}  // namespace kxmlevel
