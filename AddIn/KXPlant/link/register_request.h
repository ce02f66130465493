// The request that asks the asset manager to show one equipment's register: the bytes of one
// copy-data message.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kxplant {

inline constexpr std::size_t kRegisterRequestBytes = 536;

// 2, 0 (reserved), 6 and the equipment number as little-endian 32-bit integers, then 520 zero
// bytes.
std::array<std::uint8_t, kRegisterRequestBytes> RegisterRequest(std::int32_t equipmentNumber);

}  // namespace kxplant
