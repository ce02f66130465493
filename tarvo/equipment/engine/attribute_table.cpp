/*
 * Turns a failed table read into no value, while a successful read returns whatever fields it
 * gave, even none.
 */
#include "tarvo/equipment/engine/attribute_table.h"

#include "kxcomn/data/tables.h"

namespace tarvo::equipment {

std::optional<host::StringList> ReadAttributeTable(const std::wstring& table)
{
    host::StringList fields;
    if (table.empty() || KxComn_ReadConfigFile(table.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return std::nullopt;
    return fields;
}

}  // namespace tarvo::equipment
