// A wide text as multibyte text of a code page, into the caller's byte buffer, for the routines
// that hand texts on as bytes.
#pragma once

// The code pages the conversion knows: the system's multibyte code page (CP932 here), CP932 by
// number and UTF-8.
inline constexpr int kAnsiCodePage = 0;
inline constexpr int kJapaneseCodePage = 932;
inline constexpr int kUtf8CodePage = 65001;

// Converts wide with its terminator into destination (sizeBytes bytes). Unmappable characters
// become the code page's default character "?". Returns destination, or null when either pointer
// is null, the code page is unknown or the text with its terminator does not fit (destination
// then stays empty).
char* WideToMultiByte(char* destination, const wchar_t* wide, int sizeBytes, int codePage);
