// A parts-library table read with the separator "|", one string list per data line.
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

namespace kxup {

// The rows; empty when the table cannot be read or holds none.
std::vector<host::StringList> ReadPipeTable(const std::wstring& path);

}  // namespace kxup
