// Making a chain of folders one level at a time, as drawings are filed into a management folder
// by facility and kind: each missing level is created in turn, and a failure names its level.
#pragma once

#include "hostutil/export.h"

#include <string>
#include <string_view>

namespace hostutil {

// What MakeFolderChain did: systemError 0 when every level exists, else the system error of the
// first level that could not be made (syserr::...), with that level's path.
struct FolderChainOutcome {
    int systemError = 0;
    std::wstring failedLevel{};
};

// Every folder of path up to its last backslash, in order: an empty level ends the work, an
// existing one is passed, a missing one is created. A network path ("\\server\share\...") starts
// after its share. The part after the last backslash is never created.
HOSTUTIL_API FolderChainOutcome MakeFolderChain(std::wstring_view path);

}  // namespace hostutil
