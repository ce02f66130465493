// The parsed-profile side of the file cache, for the profile readers.
#pragma once

#include "host/base/detail/ini_document.h"
#include "host/base/result.h"

#include <filesystem>
#include <memory>

namespace host::detail {

// The file parsed as a profile, parsed once while the file is unchanged; FileNotFound when it is
// missing, another error when it cannot be read or decoded.
Result<std::shared_ptr<const IniDocument>> LoadIniCached(const std::filesystem::path& path);

}  // namespace host::detail
