// The text files of the pipe-use library: CP932 with CR LF on disk. A character CP932 cannot
// hold is written as "\U+XXXX" (the table reader turns it back), so no name is lost to "?".
// Every write goes to a temporary file beside the target and is renamed over it.
#pragma once

#include "host/base/paths.h"
#include "host/base/status.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kxpipetool {

// The CP932 bytes of text, each "\n" written as "\r\n" and each character CP932 cannot hold
// as "\U+XXXX" (a character beyond U+FFFF as its two surrogate escapes).
std::string EncodeLibraryText(std::wstring_view text);

// Replaces the file at path with text, encoded as above; the old file stays whole on failure.
host::Status WriteLibraryFile(const host::PathArg& path, std::wstring_view text);

// Every line of the file at path, escapes decoded, without line ends; nullopt when it cannot
// be read.
std::optional<std::vector<std::wstring>> ReadLibraryLines(const host::PathArg& path);

// Lets a test make every library write fail (or see it); null restores the real writer.
using LibraryWriter = host::Status (*)(const host::PathArg& path, std::string_view bytes);
void SetLibraryWriterForTest(LibraryWriter writer);

}  // namespace kxpipetool
