// Appends ASCII DXF groups to a byte buffer: the code right-aligned in three columns, the value on
// the next line; text as UTF-8, reals with '.' and at most the requested significant digits (the
// shortest form that reads back the same when it fits).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "host/export.h"

namespace host::dxf {

// Where a writer hands its text on as it grows (see GroupWriter::DrainAt).
class GroupDrain {
public:
    virtual ~GroupDrain() = default;
    // Takes the text written so far; leaves text empty when it took it, or as it was when it
    // cannot (the writer then keeps it).
    virtual void Drain(std::string& text) = 0;
};

class HOST_API GroupWriter {
public:
    explicit GroupWriter(int significantDigits = 16) : m_digits(significantDigits) {}

    // From now on the text goes to drain whenever it has reached limit bytes at the start of a
    // group, so a large body is not held whole; Buffer() then holds only what came after.
    void DrainAt(std::size_t limit, GroupDrain* drain)
    {
        m_drainLimit = limit;
        m_drain = drain;
    }

    void Text(int code, std::string_view utf8);
    void Text(int code, std::wstring_view text);
    void Real(int code, double value);
    void Int(int code, std::int64_t value);
    void Hex(int code, std::uint64_t value);  // handles: upper-case hex
    void Bytes(int code, std::span<const std::uint8_t> bytes);  // chunks of at most 127 bytes
    void Point(int code, double x, double y, double z);
    // Groups as a writer of the same digits wrote them, copied as they are.
    void Groups(std::string_view written);

    std::string& Buffer() { return m_out; }

private:
    void Code(int code);
    int m_digits;
    std::string m_out;
    GroupDrain* m_drain = nullptr;
    std::size_t m_drainLimit = 0;
};

}  // namespace host::dxf
