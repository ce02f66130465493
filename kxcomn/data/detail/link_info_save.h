// Saving a link information file: the merge of the new pairs into the old content, the file
// steps, and the hook through which tests make a step fail. Only this module includes it.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"

#include <optional>
#include <string>
#include <string_view>

namespace kxcomn::detail {

// Why a save wrote nothing. fileStep: a file could not be read, copied or written (the user is
// told, with systemError); otherwise the caller's pairs were refused.
struct LinkSaveError {
    std::wstring message;
    bool fileStep = false;
    int systemError = 0;
};

// Merges the pairs into the file at path (see KxComn_SaveLinkInfo); nullopt when it was replaced.
std::optional<LinkSaveError> SaveLinkInfoFile(std::wstring_view path, const host::StringList& keys,
                                              const host::StringList& values);

// The steps of a save after which the hook is asked whether to go on.
enum class LinkInfoSaveStep {
    BackedUp,          // the previous file has been copied to the backup file
    TemporaryWritten,  // the new content is complete in the temporary file, not yet renamed
};

// Asked after each step; false makes the save fail right there, as a failing file call would.
using LinkInfoSaveHook = bool (*)(LinkInfoSaveStep step);

// Installs hook (null: none) and returns the previous one. For tests that prove a failure between
// the steps loses nothing.
KXCOMN_API LinkInfoSaveHook SetLinkInfoSaveHook(LinkInfoSaveHook hook) noexcept;

}  // namespace kxcomn::detail
