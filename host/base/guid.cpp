#include "host/base/guid.h"

#include <uuid/uuid.h>

namespace host {

Guid NewGuid()
{
    uuid_t bytes{};
    uuid_generate_random(bytes);
    // The byte order of the text form: the first three fields most significant byte first.
    Guid guid;
    guid.data1 = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                 (std::uint32_t{bytes[2]} << 8) | bytes[3];
    guid.data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
    guid.data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
    for (int i = 0; i < 8; ++i)
        guid.data4[static_cast<std::size_t>(i)] = bytes[8 + i];
    return guid;
}

}  // namespace host
