// The encodings text files come in (UTF-8 with or without BOM, UTF-16 with BOM, the Japanese ANSI
// code page CP932): detection, conversion to and from wide text, and whole-file read and write.
// The converter (iconv) stays in encoding.cpp.
#pragma once

#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/export.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace host {

enum class TextEncoding { Utf8, Utf8Bom, Utf16Le, Utf16Be, Cp932 };

struct DecodedText {
    std::wstring text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The bytes of a whole file as text. A byte-order mark decides first (UTF-8, UTF-16 LE or BE) and
// is not part of the text; else bytes that are valid UTF-8 are UTF-8 (plain ASCII and empty input
// included); else CP932. Error ReadFailed: "byte 12: not valid CP932" (the offset counts from the
// start of bytes, BOM included).
HOST_API Result<DecodedText> Decode(std::span<const std::byte> bytes);
HOST_API Result<DecodedText> Decode(std::string_view bytes);

// The bytes as text in the encoding given, with no detection: for sources that name their
// encoding (a drawing's code page). A leading byte-order mark of that encoding (Utf8Bom, Utf16Le,
// Utf16Be) is skipped. Error ReadFailed: "byte 12: not valid CP932", the offset counting from
// the start of bytes.
HOST_API Result<std::wstring> DecodeAs(std::span<const std::byte> bytes, TextEncoding encoding);

// The bytes of a whole file in encoding, so that Decode gives text and encoding back: Utf8Bom,
// Utf16Le and Utf16Be start with their byte-order mark. A character that has no form in the
// encoding (most of Unicode in CP932, a lone surrogate anywhere) is written as '?', and the call
// logs one line saying how many and which was first.
HOST_API Result<std::string> Encode(std::wstring_view text, TextEncoding encoding);

// Bytes text takes in CP932: 1 for ASCII, half-width katakana and characters written as '?',
// 2 for kanji, kana and the other double-byte characters. For fixed-width byte records.
HOST_API std::size_t Cp932ByteWidth(std::wstring_view text);

// The first byte at or after from that is not ASCII (at or above 0x80), npos when none. Eight
// bytes at a time: a drawing's text is some hundred MB, nearly all of it ASCII.
inline std::size_t FirstNonAsciiByte(std::string_view bytes, std::size_t from = 0)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    for (; from + 8 <= bytes.size(); from += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + from, sizeof word);
        if ((word & kHighBits) != 0)
            break;
    }
    for (; from < bytes.size(); ++from) {
        if (static_cast<unsigned char>(bytes[from]) >= 0x80)
            return from;
    }
    return std::string_view::npos;
}

// Whether bytes hold only ASCII: text every code page reads alike.
inline bool IsAscii(std::string_view bytes)
{
    return FirstNonAsciiByte(bytes) == std::string_view::npos;
}

// Reads and decodes a whole file. FileNotFound when missing; ReadFailed with the file name and the
// byte offset when it cannot be decoded.
HOST_API Result<DecodedText> ReadTextFile(const PathArg& path);

// Encodes text and replaces the file atomically (see ReplaceFileAtomically): a failure leaves the
// old file whole, is logged with its reason and returns WriteFailed (or FileNotFound for a missing
// folder).
HOST_API Status WriteTextFile(const PathArg& path, std::wstring_view text, TextEncoding encoding);

}  // namespace host
