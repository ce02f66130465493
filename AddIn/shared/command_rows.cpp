#include "AddIn/shared/command_rows.h"

namespace kxaddin {

bool AddCommandRows(std::span<const CommandRow> rows)
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const CommandRow& row : rows)
        if (commands.Add(row.group, row.name, row.localName ? row.localName : row.name, row.flags,
                         row.run) != host::Status::Ok)
            return false;
    return true;
}

void RemoveCommandRows(std::span<const CommandRow> rows)
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const CommandRow& row : rows)
        (void)commands.Remove(row.group, row.name);
}

}  // namespace kxaddin
