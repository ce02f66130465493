#include "AddIn/KXPlant/link/register_request.h"

namespace kxplant {

std::array<std::uint8_t, kRegisterRequestBytes> RegisterRequest(std::int32_t equipmentNumber)
{
    std::array<std::uint8_t, kRegisterRequestBytes> record{};
    const auto put = [&record](std::size_t offset, std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < 4; ++i)
            record[offset + i] = static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFFu);
    };
    put(0, 2);
    put(4, 0);
    put(8, 6);
    put(12, equipmentNumber);
    return record;
}

}  // namespace kxplant
