// printf-style formatting with the meaning the system's format strings were written for (the old
// Windows C runtime, wide build), independent of the environment's locale.
//
//   %s %ls %ws  wide text (std::wstring, std::wstring_view, const wchar_t*; null prints "(null)")
//   %S %hs      narrow text (std::string, std::string_view, const char*), read as UTF-8
//   %c %lc      a character from an integer; %C %hc the same from a byte
//   %d %i %u %x %X %o   32-bit, as are %ld %lu %lx; %hd 16-bit; %I64d %lld %llu %zu 64-bit
//   %f %lf %e %E %g %G  doubles; %p a pointer as 16 hex digits; %% a percent sign
//   flags - + 0 # space; width and precision, '*' taking them from the next (integer) argument
//
// Numbers keep the old runtime's output: '.' as the decimal point always, ties rounded away from
// zero (%.0f of 2.5 is "3"), at most 17 significant digits (then zeros), exponents with at least
// three digits ("1.5e+003"). Infinities and NaN print as "inf", "-inf" and "nan".
// A conversion whose argument is missing or of the wrong kind (text for %d, an integer for %f),
// and an unknown conversion, print "<?>" and log a line; extra arguments are ignored.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "host/export.h"

namespace host {

namespace detail {

// One argument of Format, reduced to what the formatter needs. Texts and pointers are borrowed
// for the duration of the call only.
struct FormatArg {
    enum class Kind : std::uint8_t { Signed, Unsigned, Real, WideText, NarrowText, Pointer };
    Kind kind = Kind::Signed;
    std::int64_t integer = 0;      // Signed and Unsigned (two's complement bits)
    double real = 0.0;             // Real
    const void* pointer = nullptr; // texts (null for a null pointer) and Pointer
    std::size_t length = 0;        // texts, in characters
};

template <class T>
    requires std::is_integral_v<T>
FormatArg MakeFormatArg(T value)
{
    FormatArg arg;
    arg.kind = std::is_signed_v<T> ? FormatArg::Kind::Signed : FormatArg::Kind::Unsigned;
    arg.integer = static_cast<std::int64_t>(value);
    return arg;
}

template <class T>
    requires std::is_enum_v<T>
FormatArg MakeFormatArg(T value)
{
    return MakeFormatArg(static_cast<std::underlying_type_t<T>>(value));
}

template <class T>
    requires std::is_floating_point_v<T>
FormatArg MakeFormatArg(T value)
{
    FormatArg arg;
    arg.kind = FormatArg::Kind::Real;
    arg.real = static_cast<double>(value);
    return arg;
}

inline FormatArg MakeFormatArg(std::wstring_view text)
{
    FormatArg arg;
    arg.kind = FormatArg::Kind::WideText;
    arg.pointer = text.data() != nullptr ? text.data() : L"";
    arg.length = text.size();
    return arg;
}

inline FormatArg MakeFormatArg(const wchar_t* text)
{
    return text != nullptr ? MakeFormatArg(std::wstring_view(text))
                           : FormatArg{FormatArg::Kind::WideText, 0, 0.0, nullptr, 0};
}

// Without these a mutable pointer would pick the pointer overload and print as %p would.
inline FormatArg MakeFormatArg(wchar_t* text)
{
    return MakeFormatArg(static_cast<const wchar_t*>(text));
}

inline FormatArg MakeFormatArg(std::string_view text)
{
    return FormatArg{FormatArg::Kind::NarrowText, 0, 0.0, text.data() != nullptr ? text.data() : "",
                     text.size()};
}

inline FormatArg MakeFormatArg(const char* text)
{
    return text != nullptr ? MakeFormatArg(std::string_view(text))
                           : FormatArg{FormatArg::Kind::NarrowText, 0, 0.0, nullptr, 0};
}

inline FormatArg MakeFormatArg(char* text)
{
    return MakeFormatArg(static_cast<const char*>(text));
}

template <class T>
FormatArg MakeFormatArg(T* pointer)
{
    return FormatArg{FormatArg::Kind::Pointer, 0, 0.0, pointer, 0};
}

inline FormatArg MakeFormatArg(std::nullptr_t)
{
    return FormatArg{FormatArg::Kind::Pointer, 0, 0.0, nullptr, 0};
}

// The one formatter behind Format; args holds count entries.
HOST_API std::wstring FormatArgs(std::wstring_view fmt, const FormatArg* args, std::size_t count);

}  // namespace detail

// Formats args into fmt as described above. Never throws but for memory exhaustion.
template <class... A>
std::wstring Format(std::wstring_view fmt, const A&... args)
{
    // One extra entry keeps the array non-empty when there are no arguments.
    const detail::FormatArg list[] = {detail::MakeFormatArg(args)..., detail::FormatArg{}};
    return detail::FormatArgs(fmt, list, sizeof...(A));
}

// The same for C callers with "...": the caller promises the C types each conversion reads
// (wchar_t* for %s, char* for %S, int for %d and %c, long for %ld, long long for %I64d and %lld,
// size_t for %zu, double for %f, void* for %p). A null fmt gives "".
// Unknown conversions print "<?>" and take no argument.
HOST_API std::wstring FormatV(const wchar_t* fmt, std::va_list args);

}  // namespace host
