// Encoding detection and conversion through glibc's iconv, which is used nowhere else.
#include "host/base/encoding.h"

#include "host/base/atomic_file.h"
#include "host/base/detail/text_codec.h"
#include "host/base/format.h"

#include <iconv.h>

#include <array>
#include <cerrno>

namespace host {

namespace {

static_assert(sizeof(wchar_t) == 4, "wide text holds one code point per element");

// iconv's name for wide text in memory: one code point per wchar_t, native byte order.
constexpr const char* kWideName = "WCHAR_T";

// One conversion descriptor, closed on every return.
class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : m_cd(::iconv_open(to, from)) {}
    ~IconvHandle()
    {
        if (IsValid())
            ::iconv_close(m_cd);
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    bool IsValid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return m_cd; }

private:
    iconv_t m_cd;
};

const char* IconvName(TextEncoding encoding)
{
    switch (encoding) {
        case TextEncoding::Utf8:
        case TextEncoding::Utf8Bom:
            return "UTF-8";
        case TextEncoding::Utf16Le:
            return "UTF-16LE";
        case TextEncoding::Utf16Be:
            return "UTF-16BE";
        case TextEncoding::Cp932:
            return "CP932";
    }
    return "UTF-8";
}

const wchar_t* DisplayName(TextEncoding encoding)
{
    switch (encoding) {
        case TextEncoding::Utf8:
        case TextEncoding::Utf8Bom:
            return L"UTF-8";
        case TextEncoding::Utf16Le:
            return L"UTF-16LE";
        case TextEncoding::Utf16Be:
            return L"UTF-16BE";
        case TextEncoding::Cp932:
            return L"CP932";
    }
    return L"UTF-8";
}

// The '?' that stands for a character the encoding cannot hold.
std::string_view Replacement(TextEncoding encoding)
{
    using namespace std::string_view_literals;
    switch (encoding) {
        case TextEncoding::Utf16Le:
            return "?\0"sv;
        case TextEncoding::Utf16Be:
            return "\0?"sv;
        default:
            return "?"sv;
    }
}

Error NoConverter(TextEncoding encoding)
{
    return Error{Status::Unsupported,
                 Format(L"no converter for %s (iconv)", DisplayName(encoding))};
}

}  // namespace

namespace detail {

std::string_view ByteOrderMark(TextEncoding encoding)
{
    switch (encoding) {
        case TextEncoding::Utf8Bom:
            return "\xEF\xBB\xBF";
        case TextEncoding::Utf16Le:
            return "\xFF\xFE";
        case TextEncoding::Utf16Be:
            return "\xFE\xFF";
        default:
            return {};
    }
}

std::optional<TextEncoding> DetectByteOrderMark(std::span<const std::byte> bytes)
{
    const std::string_view start(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (TextEncoding encoding :
         {TextEncoding::Utf8Bom, TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        if (start.starts_with(ByteOrderMark(encoding)))
            return encoding;
    }
    return std::nullopt;
}

Result<std::wstring> DecodeBody(std::span<const std::byte> bytes, TextEncoding encoding,
                                std::size_t firstOffset)
{
    if (bytes.empty())
        return std::wstring();
    IconvHandle converter(kWideName, IconvName(encoding));
    if (!converter.IsValid())
        return NoConverter(encoding);

    // Decoded a piece at a time into room reserved for the most characters the bytes can make
    // (every encoding here takes at least one byte per character): only the memory the text
    // fills is written, rather than all that room cleared first (twice a kanji text's size).
    std::wstring text;
    text.reserve(bytes.size());
    std::array<wchar_t, 16384> piece;
    char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* out = reinterpret_cast<char*>(piece.data());
        std::size_t outLeft = sizeof piece;
        const bool failed =
            ::iconv(converter.Get(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
        const int error = errno;
        text.append(piece.data(), piece.size() - outLeft / sizeof(wchar_t));
        if (failed && error != E2BIG) {
            const std::size_t offset = firstOffset + (bytes.size() - inLeft);
            const wchar_t* what = error == EINVAL ? L"byte %zu: %s character cut off at the end"
                                                  : L"byte %zu: not valid %s";
            return Error{Status::ReadFailed, Format(what, offset, DisplayName(encoding))};
        }
    }
    return text;
}

Result<std::string> EncodeBody(std::wstring_view text, TextEncoding encoding, EncodeReport& report)
{
    if (text.empty())
        return std::string();
    IconvHandle converter(IconvName(encoding), kWideName);
    if (!converter.IsValid())
        return NoConverter(encoding);

    // Four bytes per character is the most any of these encodings needs (UTF-8, a UTF-16 pair).
    std::string bytes(text.size() * 4, '\0');
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    std::size_t inLeft = text.size() * sizeof(wchar_t);
    char* out = bytes.data();
    std::size_t outLeft = bytes.size();
    const std::string_view replacement = Replacement(encoding);
    while (inLeft > 0) {
        if (::iconv(converter.Get(), &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            return Error{Status::WriteFailed,
                         Format(L"cannot convert text to %s", DisplayName(encoding))};
        // The character at in has no form in the encoding: write '?' in its place and go on.
        if (report.unmappable++ == 0)
            report.firstUnmappable = *reinterpret_cast<const wchar_t*>(in);
        in += sizeof(wchar_t);
        inLeft -= sizeof(wchar_t);
        out = std::copy(replacement.begin(), replacement.end(), out);
        outLeft -= replacement.size();
    }
    bytes.resize(bytes.size() - outLeft);
    return bytes;
}

void LogUnmappable(const EncodeReport& report, TextEncoding encoding)
{
    if (report.unmappable == 0)
        return;
    LogLine(Format(L"%zu character(s) with no form in %s written as '?' (the first is U+%04X)",
                   report.unmappable, DisplayName(encoding),
                   static_cast<unsigned>(report.firstUnmappable)));
}

// Whether bytes hold what no UTF-8 decoder takes: a byte that cannot start a character (a
// continuation byte, 0xC0, 0xC1, 0xF8 and above) where one starts, or a lead byte not followed
// by its continuation bytes. Most CP932 text shows one in its first characters, so the decode as
// UTF-8, which allocates the whole text first, is not tried on it. False tells nothing.
bool PlainlyNotUtf8(std::span<const std::byte> bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t follow = 0;
        if (lead >= 0xC2 && lead <= 0xDF)
            follow = 1;
        else if (lead >= 0xE0 && lead <= 0xEF)
            follow = 2;
        else if (lead >= 0xF0 && lead <= 0xF7)
            follow = 3;
        else
            return true;
        if (bytes.size() - i <= follow)
            return true;  // cut off at the end
        for (std::size_t k = 1; k <= follow; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return true;
        }
        i += follow + 1;
    }
    return false;
}

}  // namespace detail

Result<DecodedText> Decode(std::span<const std::byte> bytes)
{
    if (const auto marked = detail::DetectByteOrderMark(bytes)) {
        const std::size_t markSize = detail::ByteOrderMark(*marked).size();
        auto text = detail::DecodeBody(bytes.subspan(markSize), *marked, markSize);
        if (!text)
            return text.error();
        return DecodedText{std::move(*text), *marked};
    }
    if (!detail::PlainlyNotUtf8(bytes)) {
        if (auto utf8 = detail::DecodeBody(bytes, TextEncoding::Utf8))
            return DecodedText{std::move(*utf8), TextEncoding::Utf8};
    }
    auto cp932 = detail::DecodeBody(bytes, TextEncoding::Cp932);
    if (!cp932)
        return cp932.error();
    return DecodedText{std::move(*cp932), TextEncoding::Cp932};
}

Result<std::wstring> DecodeAs(std::span<const std::byte> bytes, TextEncoding encoding)
{
    std::size_t markSize = 0;
    if (encoding != TextEncoding::Utf8 && encoding != TextEncoding::Cp932 &&
        detail::DetectByteOrderMark(bytes) == encoding)
        markSize = detail::ByteOrderMark(encoding).size();
    return detail::DecodeBody(bytes.subspan(markSize), encoding, markSize);
}

Result<DecodedText> Decode(std::string_view bytes)
{
    return Decode(std::as_bytes(std::span(bytes.data(), bytes.size())));
}

Result<std::string> Encode(std::wstring_view text, TextEncoding encoding)
{
    detail::EncodeReport report;
    auto body = detail::EncodeBody(text, encoding, report);
    if (!body)
        return body;
    detail::LogUnmappable(report, encoding);
    const std::string_view mark = detail::ByteOrderMark(encoding);
    if (mark.empty())
        return body;
    std::string bytes;
    bytes.reserve(mark.size() + body->size());
    bytes.append(mark);
    bytes.append(*body);
    return bytes;
}

std::size_t Cp932ByteWidth(std::wstring_view text)
{
    detail::EncodeReport report;
    const auto bytes = detail::EncodeBody(text, TextEncoding::Cp932, report);
    // Without a converter every character is counted as one byte, the width of its '?'.
    return bytes ? bytes->size() : text.size();
}

Result<DecodedText> ReadTextFile(const PathArg& path)
{
    const auto where = path.Resolve();
    auto bytes = ReadFileBytes(where);
    if (!bytes)
        return bytes.error();
    auto decoded = Decode(*bytes);
    if (!decoded)
        return Error{decoded.status(), PathToText(where) + L": " + decoded.error().message};
    return decoded;
}

Status WriteTextFile(const PathArg& path, std::wstring_view text, TextEncoding encoding)
{
    auto bytes = Encode(text, encoding);
    if (!bytes) {
        LogLine(path.Text() + L": " + bytes.error().message);
        return Status::WriteFailed;
    }
    return ReplaceFileAtomically(path, *bytes);
}

}  // namespace host
