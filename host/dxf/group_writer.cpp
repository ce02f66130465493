// ASCII DXF group output.
#include "host/dxf/group_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace host::dxf {

namespace group_writer_steps {

// The line of every code a file has (0 to 1071): right-aligned in three columns, and its end.
struct CodeLines {
    static constexpr int kCount = 1072;
    char text[kCount][6];
    std::uint8_t length[kCount];
    constexpr CodeLines() : text(), length()
    {
        for (int code = 0; code < kCount; ++code) {
            char digits[4] = {};
            int n = 0;
            for (int v = code; n == 0 || v > 0; v /= 10)
                digits[n++] = static_cast<char>('0' + v % 10);
            int at = 0;
            for (int pad = n; pad < 3; ++pad)
                text[code][at++] = ' ';
            while (n > 0)
                text[code][at++] = digits[--n];
            text[code][at++] = '\n';
            length[code] = static_cast<std::uint8_t>(at);
        }
    }
};
constexpr CodeLines kCodeLines;

}  // namespace group_writer_steps

void GroupWriter::Code(int code)
{
    if (m_drain != nullptr && m_out.size() >= m_drainLimit)
        m_drain->Drain(m_out);
    if (code >= 0 && code < group_writer_steps::CodeLines::kCount) {
        m_out.append(group_writer_steps::kCodeLines.text[code],
                     group_writer_steps::kCodeLines.length[code]);
        return;
    }
    char buf[16];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, code);
    const std::size_t length = static_cast<std::size_t>(end - buf);
    if (length < 3)
        m_out.append(3 - length, ' ');
    m_out.append(buf, end);
    m_out.push_back('\n');
}

void GroupWriter::Groups(std::string_view written)
{
    if (m_drain != nullptr && m_out.size() >= m_drainLimit)
        m_drain->Drain(m_out);
    m_out.append(written);
}

void GroupWriter::Text(int code, std::string_view utf8)
{
    Code(code);
    // A line end inside a value would split the group; DXF text has no escape for it.
    for (char c : utf8)
        m_out.push_back(c == '\n' || c == '\r' ? ' ' : c);
    m_out.push_back('\n');
}

void GroupWriter::Text(int code, std::wstring_view text)
{
    Code(code);
    // Most text is plain ASCII: a run of it is copied at once, the rest encoded a character at
    // a time.
    std::size_t plain = 0;
    while (plain < text.size() && static_cast<std::uint32_t>(text[plain]) < 0x80 &&
           text[plain] != L'\n' && text[plain] != L'\r')
        ++plain;
    const std::size_t start = m_out.size();
    m_out.resize(start + plain);
    std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(plain),
                   m_out.begin() + static_cast<std::ptrdiff_t>(start),
                   [](wchar_t c) { return static_cast<char>(c); });
    for (wchar_t wc : text.substr(plain)) {
        auto cp = static_cast<std::uint32_t>(wc);
        if (cp == '\n' || cp == '\r')
            cp = ' ';
        if (cp < 0x80) {
            m_out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            m_out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            m_out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000 && (cp < 0xD800 || cp > 0xDFFF)) {
            m_out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            m_out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            m_out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp >= 0x10000 && cp <= 0x10FFFF) {
            m_out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            m_out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            m_out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            m_out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            m_out.append("\xEF\xBF\xBD");  // U+FFFD for what UTF-8 cannot hold
        }
    }
    m_out.push_back('\n');
}

void GroupWriter::Real(int code, double value)
{
    Code(code);
    if (!std::isfinite(value))
        value = 0.0;  // no reader takes "inf" or "nan"
    char buf[40];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // Count the significant digits of the shortest form; fall back to the fixed precision.
    int digits = 0;
    bool leading = true;
    for (const char* p = buf; p != end && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            if (*p != '0')
                leading = false;
            if (!leading)
                ++digits;
        }
    }
    if (digits > m_digits)
        end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, m_digits).ptr;
    bool hasPoint = false;
    for (const char* p = buf; p != end; ++p)
        hasPoint = hasPoint || *p == '.' || *p == 'e';
    m_out.append(buf, end);
    if (!hasPoint)
        m_out.append(".0");
    m_out.push_back('\n');
}

void GroupWriter::Int(int code, std::int64_t value)
{
    Code(code);
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // 24 characters hold every 64-bit integer; the length is taken as a count so that no
    // compiler reads the pair of pointers as a range that may run backwards.
    m_out.append(buf, ec == std::errc() ? static_cast<std::size_t>(end - buf) : 0);
    m_out.push_back('\n');
}

void GroupWriter::Hex(int code, std::uint64_t value)
{
    Code(code);
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, 16);
    for (char* p = buf; p != end; ++p) {
        if (*p >= 'a' && *p <= 'f')
            *p = static_cast<char>(*p - 'a' + 'A');
    }
    m_out.append(buf, end);
    m_out.push_back('\n');
}

namespace group_writer_steps {

// The two upper-case hex digits of every byte.
struct HexPairs {
    char digits[256][2];
    constexpr HexPairs() : digits()
    {
        constexpr char kDigits[] = "0123456789ABCDEF";
        for (int b = 0; b < 256; ++b) {
            digits[b][0] = kDigits[b >> 4];
            digits[b][1] = kDigits[b & 15];
        }
    }
};
constexpr HexPairs kHexPairs;

}  // namespace group_writer_steps

void GroupWriter::Bytes(int code, std::span<const std::uint8_t> bytes)
{
    std::size_t at = 0;
    do {
        const std::size_t n = std::min<std::size_t>(127, bytes.size() - at);
        Code(code);
        // The digits are written in place: a large body is many thousand groups.
        const std::size_t start = m_out.size();
        m_out.resize(start + 2 * n + 1);
        char* to = m_out.data() + start;
        for (std::size_t i = at; i < at + n; ++i, to += 2)
            std::memcpy(to, group_writer_steps::kHexPairs.digits[bytes[i]], 2);
        *to = '\n';
        at += n;
    } while (at < bytes.size());
}

void GroupWriter::Point(int code, double x, double y, double z)
{
    Real(code, x);
    Real(code + 10, y);
    Real(code + 20, z);
}

}  // namespace host::dxf
