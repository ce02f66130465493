// The parts of a zip package in memory, read from and written to bytes (libzip stays behind
// this header's implementation).
#pragma once

#include "host/base/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace sheetlink::book {

struct ZipEntry {
    std::string name;   // the part's name inside the package ("xl/workbook.xml")
    std::string bytes;  // its uncompressed content
};

// Every entry of the package; an error naming shownName and the cause for bytes that are no
// whole zip package (a truncated file, another format) or an entry that cannot be read.
host::Result<std::vector<ZipEntry>> ReadZip(std::string_view bytes, const std::wstring& shownName);

// A package holding the entries in their order, compressed.
host::Result<std::string> WriteZip(const std::vector<ZipEntry>& entries);

}  // namespace sheetlink::book
