/*
 * Fetches the part name through a fixed buffer and turns failure into an empty string.
 */
#include "AddIn/KxAinReport/takeoff/element_id.h"

#include "kxcomn/data/part_blocks.h"

namespace kxreport {

std::wstring ElementIdOf(host::ObjectId entity)
{
    wchar_t name[1024] = {};
    return KxComn_GetIDByBlockName(entity, name) == 0 ? std::wstring(name) : std::wstring();
}

}  // namespace kxreport
