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

class HOST_API GroupWriter {
public:
    explicit GroupWriter(int significantDigits = 16) : m_digits(significantDigits) {}

    void Text(int code, std::string_view utf8);
    void Text(int code, std::wstring_view text);
    void Real(int code, double value);
    void Int(int code, std::int64_t value);
    void Hex(int code, std::uint64_t value);  // handles: upper-case hex
    void Bytes(int code, std::span<const std::uint8_t> bytes);  // chunks of at most 127 bytes
    void Point(int code, double x, double y, double z);

    std::string& Buffer() { return m_out; }

private:
    void Code(int code);
    int m_digits;
    std::string m_out;
};

}  // namespace host::dxf
