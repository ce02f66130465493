// Reading a drawing from a read-only file mapping, whose pages are handed back as reading goes
// on; what Read does with a file.
#pragma once

#include <string_view>

#include "host/base/result.h"
#include "host/dxf/dxf_file.h"

namespace host::dxf {

// mapped must be a read-only mapping of the whole file (see GroupReader::SetReleasingReadPages).
Result<ReadOutcome> ReadMappedText(std::string_view mapped, std::wstring_view name);

}  // namespace host::dxf
