// Why an edit command left an entity as it was, in words for the command line.
#pragma once

#include "host/base/status.h"
#include "host/db/fwd.h"

#include <string>

namespace host::commands {

// "DIMENSION 1F could not be changed: <why>." The entity's kind as its file names it and its
// handle; "entity <handle>" when it cannot even be read.
std::wstring DescribeRefusal(ObjectId id, Status status);

}  // namespace host::commands
