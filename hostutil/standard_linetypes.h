// Linetypes loaded into a drawing from the standard linetype file (StandardLinetypeFile), with
// what that file could not give remembered for the process, so that a drawing asking again and
// again for a linetype the installation lacks does not search the folders for it every time.
#pragma once

#include "hostutil/export.h"

#include "host/base/status.h"
#include "host/db/fwd.h"

#include <string_view>

namespace hostutil {

// Loads the linetype (name as the drawing's loader takes it) from the standard linetype file into
// db. A load
// that failed (no such file, a file that cannot be read, or no such linetype in it) is remembered
// with the host root, the file's text and the name (caseless): asking for the same again answers
// the same failure without looking at the file, until ResetProcessState, so a file that appears
// later is found in the next session. Ok when loaded; otherwise the failure's status, with the
// reason logged the first time. Main thread only.
HOSTUTIL_API host::Status LoadStandardLinetype(host::Database& db, std::wstring_view name);

}  // namespace hostutil
