// One record (group code and value) at a time from the loaded bytes of an ASCII or binary DXF file.
#include "kxcomn/data/dxf/dxf_reader.h"
#include "kxcomn/data/dxf/dxf_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace kxcomn {

namespace {

std::wstring Quoted(std::string_view bytes)
{
    return L"\"" + DxfDecodeText(bytes.substr(0, 40), 40) + L"\"";
}

// Copies the bytes out because a value may start at any offset in the file, where reading through
// a cast pointer would break alignment rules. The caller must have checked that sizeof(T) bytes
// are left.
template <class T>
T ReadLittleEndian(const char* p)
{
    T value;
    std::memcpy(&value, p, sizeof value);  // the host is little-endian, as the file
    return value;
}

}  // namespace

// The first message wins: a later failure, often just a consequence of the first, does not replace
// it. Setting m_atEnd makes every following GetRecord return 0, so the loading loops unwind
// without testing for an error themselves.
void DxfFileReader::Fail(std::wstring_view what)
{
    if (m_loadError.empty()) {
        std::wstring where =
            m_textMode ? L"line " + std::to_wstring(m_line) : L"byte " + std::to_wstring(m_pos);
        m_loadError = (m_sourceName.empty() ? std::wstring(L"(drawing)") : m_sourceName) + L": " +
                      where + L": " + std::wstring(what);
    }
    m_atEnd = true;
}

// As Fail, but without a line or byte position, for a fault that belongs to no single place.
void DxfFileReader::FailWhole(std::wstring_view what)
{
    if (m_loadError.empty())
        m_loadError = (m_sourceName.empty() ? std::wstring(L"(drawing)") : m_sourceName) + L": " +
                      std::wstring(what);
    m_atEnd = true;
}

// The line returned is a view into m_bytes, not a copy, so it holds only while those bytes stay
// unchanged. A last line without a newline is still returned; false means that no bytes were left.
// For "10\r\n" the view is "10" and m_pos moves on by 4.
bool DxfFileReader::NextLine(std::string_view& line)
{
    if (m_pos >= m_bytes.size())
        return false;
    const char* begin = m_bytes.data() + m_pos;
    const std::size_t left = m_bytes.size() - m_pos;
    const void* found = std::memchr(begin, '\n', left);
    std::size_t length = found ? static_cast<const char*>(found) - begin : left;
    m_pos += found ? length + 1 : length;
    ++m_line;
    if (length > 0 && begin[length - 1] == '\r')
        --length;
    line = std::string_view(begin, length);
    return true;
}

// A record is two lines, the code and then its value. Running out of lines before a code ends the
// reading without an error here, since LoadDxfData checks whether the EOF record was seen; running
// out between the two lines is an error.
bool DxfFileReader::ReadValueText()
{
    std::string_view line;
    if (!NextLine(line)) {
        m_atEnd = true;
        return false;
    }
    std::int64_t code = 0;
    // The range admits signed and unsigned 16-bit codes, and the cast below folds the negative
    // ones into the upper half: -1 becomes 65535.
    if (!DxfParseIntStrict(line, code) || code < -32768 || code > 65535) {
        Fail(L"group code expected, found " + Quoted(line));
        return false;
    }
    m_code = static_cast<std::uint16_t>(code);
    if (!NextLine(m_text)) {
        Fail(L"the file ends after group code " + std::to_wstring(code));
        return false;
    }
    return true;
}

// A binary value carries no type of its own, so the group code alone decides how many bytes
// follow. One misjudged size would shift every later record.
bool DxfFileReader::ReadValueBinary()
{
    const std::size_t size = m_bytes.size();
    if (m_pos >= size) {
        m_atEnd = true;
        return false;
    }
    if (size - m_pos < 2) {
        Fail(L"the file ends inside a group code");
        return false;
    }
    const char* p = m_bytes.data();
    m_code = ReadLittleEndian<std::uint16_t>(p + m_pos);
    const std::size_t codeAt = m_pos;
    m_pos += 2;
    const auto kind = DxfKindOfCode(m_code);
    m_binaryKind = static_cast<int>(kind);
    // Compares against the bytes left instead of adding n to m_pos, so the sum cannot overflow. It
    // relies on m_pos never passing size.
    auto need = [&](std::size_t n) {
        if (size - m_pos >= n)
            return true;
        Fail(L"the file ends inside the value of group code " + std::to_wstring(m_code));
        return false;
    };
    // Cleared for each record so that a value of another kind reads as empty or 0, not as what the
    // previous record left.
    m_text = {};
    m_real = 0;
    m_int = 0;
    switch (kind) {
        case DxfValueKind::Text: {
            // Text runs up to a zero byte. The view leaves that byte out, but m_pos steps over it.
            const void* zero = std::memchr(p + m_pos, 0, size - m_pos);
            if (zero == nullptr) {
                Fail(L"the file ends inside the text of group code " + std::to_wstring(m_code));
                return false;
            }
            const std::size_t length = static_cast<const char*>(zero) - (p + m_pos);
            m_text = std::string_view(p + m_pos, length);
            m_pos += length + 1;
            return true;
        }
        case DxfValueKind::Chunk: {
            if (!need(1))
                return false;
            // One unsigned byte gives the length, so a chunk holds 0 to 255 bytes and may contain
            // zeros.
            const std::size_t length = static_cast<unsigned char>(p[m_pos]);
            ++m_pos;
            if (!need(length))
                return false;
            m_text = std::string_view(p + m_pos, length);
            m_pos += length;
            return true;
        }
        case DxfValueKind::Real:
            if (!need(8))
                return false;
            m_real = ReadLittleEndian<double>(p + m_pos);
            m_pos += 8;
            return true;
        case DxfValueKind::Int16:
            if (!need(2))
                return false;
            m_int = ReadLittleEndian<std::int16_t>(p + m_pos);
            m_pos += 2;
            break;
        case DxfValueKind::Int32:
            if (!need(4))
                return false;
            m_int = ReadLittleEndian<std::int32_t>(p + m_pos);
            m_pos += 4;
            break;
        case DxfValueKind::Int64:
            if (!need(8))
                return false;
            m_int = ReadLittleEndian<std::int64_t>(p + m_pos);
            m_pos += 8;
            break;
        case DxfValueKind::Bool:
            if (!need(1))
                return false;
            m_int = static_cast<unsigned char>(p[m_pos]);
            m_pos += 1;
            break;
        case DxfValueKind::Unknown:
            // Steps back so that the message gives the position of the code itself. Reading cannot
            // go on, because the size of the value is not known.
            m_pos = codeAt;
            Fail(L"unknown group code " + std::to_wstring(m_code));
            return false;
    }
    // Only the integer kinds and Bool break out of the switch to get here; the others have
    // returned with their own field set.
    m_real = static_cast<double>(m_int);
    return true;
}

// Returns 1 with m_code and the value fields filled, or 0 at the end or after a failure. Records
// with code 999 are comments and never reach the callers.
int DxfFileReader::GetRecord()
{
    while (!m_atEnd) {
        const bool read = m_textMode ? ReadValueText() : ReadValueBinary();
        if (!read)
            return 0;
        if (m_code != 999)
            return 1;
    }
    return 0;
}

// The match is exact, with no trimming of blanks or folding of case. In a binary file only Text
// values can match, so a chunk with the same bytes does not.
bool DxfFileReader::IsValue(std::string_view text) const
{
    if (!m_textMode && static_cast<DxfValueKind>(m_binaryKind) != DxfValueKind::Text)
        return false;
    return m_text == text;
}

std::wstring DxfFileReader::TextValue() const
{
    return DxfDecodeText(m_text);
}

double DxfFileReader::RealValue() const
{
    if (m_textMode)
        return DxfParseReal(m_text);
    const auto kind = static_cast<DxfValueKind>(m_binaryKind);
    if (kind == DxfValueKind::Text)
        return DxfParseReal(m_text);
    return kind == DxfValueKind::Real ? m_real : static_cast<double>(m_int);
}

std::int32_t DxfFileReader::IntValue() const
{
    if (m_textMode)
        return DxfParseInt(m_text);
    const auto kind = static_cast<DxfValueKind>(m_binaryKind);
    if (kind == DxfValueKind::Text)
        return DxfParseInt(m_text);
    std::int64_t value = m_int;
    if (kind == DxfValueKind::Real) {
        const double r = m_real;
        // Written as a negated comparison so that NaN also gives 0. Reals out of range give 0,
        // whereas 64-bit integers are clamped below; 2.9 becomes 2.
        if (!(std::fabs(r) < 2147483648.0))
            return 0;
        value = static_cast<std::int64_t>(r);
    }
    value = std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(value);
}

// Reads before it tests, so the record current at the call is never the one found. A null value
// accepts any value of that code. On success the match stays current for the caller to examine.
int DxfFileReader::Skip(int code, const char* value)
{
    while (GetRecord()) {
        if (m_code == code && (value == nullptr || IsValue(value)))
            return 1;
    }
    return 0;
}

}  // namespace kxcomn
