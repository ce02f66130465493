// The part the parts preview hands to KX_CAL_GENTANIHAITI: its drawings and the document it was
// chosen in, which stays locked for writing until the placement command has run.
#pragma once

#include <string>

namespace host {
class Document;
}

namespace gentani {

struct PartHandOver {
    std::wstring symbolPath;  // the part's drawing
    std::wstring tablePath;   // its attribute table
    std::wstring tooltip;
    host::Document* document = nullptr;  // locked for writing while the hand-over is pending
};

// Records the part and takes the document's write lock (a pending hand-over is released first).
// False, nothing pending, when the lock cannot be taken.
bool HandOverPart(host::Document& document, const std::wstring& symbolPath,
                  const std::wstring& tablePath, const std::wstring& tooltip);
// The pending hand-over; empty paths and no document when none.
const PartHandOver& PendingHandOver();
// Gives back the lock of the pending hand-over and forgets it. Safe to call when none is pending.
void ReleaseHandOver();

}  // namespace gentani
