// The bytes of an IFC file as lines: the ANSI code page (CP932), where a character without a
// form in it stands as "\U+XXXX" (and the host's multibyte escape "\M+nXXXX" is read too); lines
// end with carriage return and line feed when written, and at a line feed when read.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kxifc {

// The lines of the file; none when it is missing or cannot be read.
std::optional<std::vector<std::wstring>> ReadIfcLines(const std::wstring& path);

// Writes the lines through a temporary file and a rename; false when it cannot be written.
bool WriteIfcLines(const std::wstring& path, const std::vector<const std::wstring*>& lines);

// One line to bytes and back, as above.
std::string LineToBytes(const std::wstring& line);
std::wstring LineFromBytes(std::string_view bytes);

}  // namespace kxifc
