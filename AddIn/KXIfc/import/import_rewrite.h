// The rewrite of the working copy of an IFC file before the host imports it: every object the
// program rebuilds itself (its BE-Bridge data class decides) is taken out of the text, its
// property sets kept as one entry of the rebuild list; objects shown as plain boxes go to the
// box list. The user's own file is never opened for writing.
#pragma once

#include "host/base/text.h"

#include <string>

namespace kxifc {

struct ImportRewriteOutcome {
    bool unread = false;   // the copy could not be read as an IFC text
    bool damaged = false;  // the copy holds a cut record or an unterminated text
    bool written = false;  // the shortened text replaced the working copy
    host::StringList messages;
};

// Rewrites workingCopy (a copy of pickedFile in the system folder), appending to the rebuild
// and box lists of the import state. A copy that cannot be read or is damaged is reported
// (naming pickedFile) and taken out of the way; the import stops there. showProgress shows the
// progress window.
ImportRewriteOutcome RewriteIfcForImport(const std::wstring& workingCopy,
                                         const std::wstring& pickedFile, bool showProgress = true);

}  // namespace kxifc
