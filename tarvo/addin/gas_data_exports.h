// The gas-material data of the customer variant for gas piping as exported C functions: thin
// firewalls over the pipe route common functions, so that an outside module reads the project's
// table and a part's row as the plug-in does.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <vector>

extern "C" {
// PipeComn_GetGasData of the part without a SNAM override (criteria and columns may be null);
// -1 when it throws.
[[gnu::visibility("default")]] int KxGetGasData(host::ObjectId part,
                                                const std::vector<host::StringList*>& table,
                                                host::StringList* criteria,
                                                const wchar_t* columns) noexcept;
// PipeComn_ReadGasTable into rows (heap lists the caller frees); -1 when it throws.
[[gnu::visibility("default")]] int KxReadGasFile(std::vector<host::StringList*>& rows) noexcept;
}
