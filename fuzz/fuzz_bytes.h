// The fuzzers' reader of their input bytes: one byte at a time, 0 once the input is used up, and
// the eight bytes of a double taken as they stand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }

    // Any bit pattern: NaNs, infinities and subnormals included.
    double RawDouble()
    {
        std::uint8_t bytes[sizeof(double)];
        for (auto& b : bytes)
            b = Byte();
        double raw = 0.0;
        std::memcpy(&raw, bytes, sizeof raw);
        return raw;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};
