// The platform's message texts for its error numbers (host::syserr), as a message box that
// reports a failed file call shows them.
#pragma once

#include "host/export.h"

#include <string>

namespace host {

// The text of error (one line, ending in a full stop); "Unknown error N." for a number the host
// does not name.
HOST_API std::wstring SystemErrorText(int error);

}  // namespace host
