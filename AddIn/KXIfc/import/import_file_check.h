// The check of the IFC file a user picks for the import, before anything of the import is done:
// the file is read whole with the host's reader, so that a damaged file is refused with its own
// name and line, never with those of the import's working copy.
#pragma once

#include <optional>
#include <string>

namespace kxifc {

// Why the file cannot be imported, as "<file>: line 12: record #40: invalid byte 0x01" or
// "<file>: file not found"; none when it reads whole, and then the command line says how long
// the read of the file into the reader's objects took (a timed job sets it beside another
// reader's open of the same file).
std::optional<std::wstring> IfcFileProblem(const std::wstring& pickedFile);

}  // namespace kxifc
