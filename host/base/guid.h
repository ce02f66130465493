// New globally unique identifiers (the platform's CoCreateGuid), laid out as the platform's GUID.
#pragma once

#include "host/export.h"

#include <array>
#include <cstdint>

namespace host {

struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    friend bool operator==(const Guid&, const Guid&) = default;
    bool IsNull() const { return *this == Guid{}; }
};

// A new random GUID (version 4); never the null GUID.
HOST_API Guid NewGuid();

}  // namespace host
