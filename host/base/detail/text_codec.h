// Conversions of text without a byte-order mark, for writers that emit a file in pieces (TextFile)
// and readers that already know the encoding.
#pragma once

#include "host/base/encoding.h"
#include "host/base/result.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace host::detail {

// The byte-order mark a file in encoding starts with; empty for Utf8 and Cp932.
std::string_view ByteOrderMark(TextEncoding encoding);

// The encoding whose byte-order mark bytes start with; nullopt when they start with none.
std::optional<TextEncoding> DetectByteOrderMark(std::span<const std::byte> bytes);

// Bytes in encoding, without a byte-order mark, to text. Error ReadFailed with the byte offset,
// counted from firstOffset (so callers can report offsets within the whole file).
Result<std::wstring> DecodeBody(std::span<const std::byte> bytes, TextEncoding encoding,
                                std::size_t firstOffset = 0);

// Text to bytes in encoding, without a byte-order mark; characters with no form become '?'.
// unmappable counts them and firstUnmappable keeps the first; nothing is logged.
struct EncodeReport {
    std::size_t unmappable = 0;
    wchar_t firstUnmappable = 0;
};
Result<std::string> EncodeBody(std::wstring_view text, TextEncoding encoding, EncodeReport& report);

// Logs the one line Encode promises for characters written as '?'.
void LogUnmappable(const EncodeReport& report, TextEncoding encoding);

}  // namespace host::detail
