// Who may write to a drawing: the editor's rule that a drawing other than the current one is
// written only under a document lock. The database knows no documents, so the editor installs
// the rule; opening an object for write and upgrading an open both ask it.
#pragma once

#include "host/base/status.h"
#include "host/export.h"

namespace host {

class Database;

// Ok to allow; any other status is what the open or upgrade fails with. Null removes the rule.
using WriteAccessRule = Status (*)(const Database& db);
HOST_API void SetWriteAccessRule(WriteAccessRule rule);
HOST_API Status CheckWriteAccessRule(const Database& db);

}  // namespace host
