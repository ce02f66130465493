// Code pages by number: the host's own code-page identifiers (the numbers drawings and their
// multibyte text escapes use) mapped to real code pages, and single double-byte characters of
// those code pages turned into wide characters.
#pragma once

#include "host/export.h"

#include <optional>

namespace host {

// The host's code-page identifiers of the double-byte code pages.
namespace code_page_id {
inline constexpr int kJapanese = 22;            // CP932
inline constexpr int kTraditionalChinese = 24;  // CP950
inline constexpr int kKorean = 25;              // CP949
inline constexpr int kKoreanJohab = 26;         // CP1361
inline constexpr int kSimplifiedChinese = 31;   // CP936
}  // namespace code_page_id

// The real code page (932, 950, 949, 1361, 936) of a host code-page identifier; nullopt for an
// identifier that names no double-byte code page.
HOST_API std::optional<int> RealCodePageOf(int hostCodePageId);

// The character that code stands for in the real code page: two bytes (high byte first), or one
// byte when the high byte is 0. nullopt when the code page is not one of the five above or the
// code is no character of it.
HOST_API std::optional<wchar_t> DecodeCodePageChar(int realCodePage, unsigned code);

}  // namespace host
