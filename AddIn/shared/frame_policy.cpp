#include "AddIn/shared/frame_policy.h"

namespace kxaddin {

host::CommandFlags HostFlagsOf(unsigned flagWord)
{
    constexpr unsigned kPickSetBit = 0x2;
    constexpr unsigned kTransparentBit = 0x1;
    constexpr unsigned kSessionBit = 0x200000;
    host::CommandFlags flags = host::CommandFlags::Modal;
    if ((flagWord & kTransparentBit) != 0)
        flags = flags | host::CommandFlags::Transparent;
    if ((flagWord & kPickSetBit) != 0)
        flags = flags | host::CommandFlags::UsePickSet;
    if ((flagWord & kSessionBit) != 0)
        flags = flags | host::CommandFlags::Session;
    return flags;
}

}  // namespace kxaddin
