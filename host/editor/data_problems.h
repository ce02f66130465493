// What plug-ins say about product data they could not read: printed on the command line like any
// message, and kept for the session, so that a job's audit (hostcad --data-problems) can list
// them. Main thread only.
#pragma once

#include "host/export.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

// Prints reason on a line of its own and keeps it; an empty reason does nothing.
HOST_API void ReportDataProblem(std::wstring_view reason);
// The reasons reported since the process started (or the last reset), in order.
HOST_API std::vector<std::wstring> DataProblemsReported();

}  // namespace host
