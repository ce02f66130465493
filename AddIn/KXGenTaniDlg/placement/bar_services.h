// A small file service of the unit-rate bar's table reader (its column test, IsColumnListed, is in
// parts/delimited_table.h).
#pragma once

#include <string>

namespace gentani {

// True when the path names a file that can be opened for reading; false for folders.
bool FileExists(const std::wstring& path);

}  // namespace gentani
