// Text helpers every module uses: caseless compare and search, the clamped substring calls of the
// old string class, trimming, splitting, wildcard matching and UTF-8 conversion.
// Case folding covers ASCII and full-width Latin letters only; no locale is ever read. Also the
// excerpts that quote file input in messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/export.h"

namespace host {

using StringList = std::vector<std::wstring>;

// Compares with ASCII and full-width Latin letters folded to lower case, then by code point.
// Returns -1, 0 or 1.
HOST_API int CompareCaseless(std::wstring_view a, std::wstring_view b) noexcept;
HOST_API bool EqualCaseless(std::wstring_view a, std::wstring_view b) noexcept;
// True when text begins with prefix under the same folding; an empty prefix begins every text.
HOST_API bool StartsWithCaseless(std::wstring_view text, std::wstring_view prefix) noexcept;

// Index of the first caseless occurrence of what at or after start; -1 when absent or when start
// is past the end. A negative start counts as 0; an empty what is found at start.
HOST_API int FindCaseless(std::wstring_view text, std::wstring_view what, int start = 0) noexcept;

// Substrings clamped like the old string class: a negative first counts as 0, a negative count
// as 0, and whatever reaches past the end is cut there. Mid without a count runs to the end.
HOST_API std::wstring Mid(std::wstring_view s, int first);
HOST_API std::wstring Mid(std::wstring_view s, int first, int count);
HOST_API std::wstring Left(std::wstring_view s, int count);
HOST_API std::wstring Right(std::wstring_view s, int count);

// Exact searches; -1 when absent. A negative start counts as 0, a start past the end finds nothing.
HOST_API int Find(std::wstring_view s, std::wstring_view what, int start = 0) noexcept;
HOST_API int Find(std::wstring_view s, wchar_t c, int start = 0) noexcept;
HOST_API int FindLast(std::wstring_view s, wchar_t c) noexcept;
// Index of the first character of s that is one of chars.
HOST_API int FindOneOf(std::wstring_view s, std::wstring_view chars) noexcept;

// Remove any of chars from both ends, the start or the end.
HOST_API std::wstring Trim(std::wstring_view s, std::wstring_view chars = L" \t\r\n");
HOST_API std::wstring TrimLeft(std::wstring_view s, std::wstring_view chars = L" \t\r\n");
HOST_API std::wstring TrimRight(std::wstring_view s, std::wstring_view chars = L" \t\r\n");

// Replaces every occurrence of from, left to right without overlap; returns how many.
// An empty from changes nothing and returns 0.
HOST_API int ReplaceAll(std::wstring& s, std::wstring_view from, std::wstring_view to);

// Cuts s at every sep. With keepEmpty, n separators give n + 1 items (so "" gives one empty
// item); without it, empty items are dropped. An empty sep gives s as the only item.
HOST_API StringList Split(std::wstring_view s, std::wstring_view sep, bool keepEmpty = true);
HOST_API std::wstring Join(const StringList& parts, std::wstring_view sep);

// Case mapping of a-z / A-Z only; every other character is kept.
HOST_API std::wstring ToUpperAscii(std::wstring_view s);
HOST_API std::wstring ToLowerAscii(std::wstring_view s);
// Upper case for ASCII and full-width Latin letters (U+FF41..U+FF5A to U+FF21..U+FF3A).
HOST_API std::wstring ToUpperWide(std::wstring_view s);
// Full-width ASCII (U+FF01..U+FF5E and the ideographic space) and full-width katakana to their
// half-width forms, a voiced kana as its half-width kana and sound mark ("ガ" gives "ｶﾞ"); every
// other character is kept. "３／４" gives "3/4".
HOST_API std::wstring ToHalfWidth(std::wstring_view s);
// The other way, from the same table: ASCII and the blank to their full-width forms, half-width
// katakana to full-width, a half-width kana followed by its sound mark as one voiced kana ("ｶﾞ"
// gives "ガ"); every other character is kept. "3/4" gives "３／４".
HOST_API std::wstring ToFullWidth(std::wstring_view s);

// Caseless match with the selection-filter wildcards:
//   *  any sequence          ?  any one character       #  one digit
//   @  one letter            .  one character that is neither letter nor digit
//   [...]  one of the listed characters, a-z ranges allowed; [~...] one character not listed
//   `  takes the next character literally               ,  separates alternative patterns
//   ~  at the start of an alternative: matches whatever that alternative does not
// Letters and digits are the ASCII and full-width Latin ones. An unclosed '[' is a literal.
HOST_API bool MatchWildcard(std::wstring_view text, std::wstring_view pattern);

// UTF-8 conversion. Code points that cannot be encoded (surrogates, values past U+10FFFF) and
// invalid byte sequences (each maximal invalid part) become U+FFFD.
HOST_API std::string ToUtf8(std::wstring_view text);
HOST_API std::wstring FromUtf8(std::string_view text);
// The same into out, which keeps its storage: for a reader decoding text after text.
HOST_API void FromUtf8Into(std::string_view text, std::wstring& out);

// Text read from a file, made safe to show in a message, so that a binary or foreign file never
// sends garbage or terminal controls to the screen: printable characters stay as they are; tab,
// line feed and carriage return become \t, \n and \r; other controls (C0, DEL, C1) and bytes that
// are not valid UTF-8 become \xNN, each byte on its own; in wide text, lone surrogates and values
// past U+10FFFF become \uNNNN or \UNNNNNNNN. Only the first 40 characters are kept (an escape
// counts as one); "..." marks a cut. A backslash in the text is kept as it is.
// The narrow form reads bytes and returns UTF-8.
HOST_API std::string PrintableExcerpt(std::string_view bytes);
HOST_API std::wstring PrintableExcerpt(std::wstring_view text);
// The same between double quotes: a value quoted in "file:line: ...: not a number: \"1,5\"".
HOST_API std::string QuotedExcerpt(std::string_view bytes);
HOST_API std::wstring QuotedExcerpt(std::wstring_view text);

}  // namespace host
