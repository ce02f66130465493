// The NF file of one duct line: its "DUCT01  " line record, then element after element the
// "DUCT02  " / "DUCT12  " element records, each element that starts a branch after a "DUCT03  "
// branch-point record, the LJD140 and LJD150 tees written as their parts. Points and lengths go
// in centimetres.
#pragma once

#include "host/base/text.h"

#include <string>
#include <vector>

namespace kxrvmnf {
class NfLineTable;

// The records of the line's elements (in line order) with the duct header items h1 to h12: 0;
// -1 when a record does not come out at its width (records then holds what was built before).
int NfDuctLineRecords(const std::vector<int>& line, const host::StringList& headerItems,
                      host::StringList& records);
}  // namespace kxrvmnf

// Writes the file of line of the table: 0 when written (an empty line gives an empty file); -1
// when a record does not come out at its width or the file cannot be written. The file is only
// written whole, so a failing line leaves no partial file behind.
int NfDuctFile_Write(const std::wstring& path, int line, const kxrvmnf::NfLineTable& lines,
                     const host::StringList& headerItems);
