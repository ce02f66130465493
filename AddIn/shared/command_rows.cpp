#include "AddIn/shared/command_rows.h"

#include <optional>

namespace kxaddin {

namespace {

// The rows in order (of one part only, when given); false at the first the stack refuses.
bool AddRows(std::span<const CommandRow> rows, std::optional<int> part)
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const CommandRow& row : rows) {
        if (part && row.part != *part)
            continue;
        const wchar_t* localName = row.localName != nullptr ? row.localName : row.name;
        if (commands.Add(row.group, row.name, localName, row.flags, row.run) != host::Status::Ok)
            return false;
    }
    return true;
}

}  // namespace

bool AddCommandRows(std::span<const CommandRow> rows)
{
    return AddRows(rows, std::nullopt);
}

bool AddCommandRows(std::span<const CommandRow> rows, int part)
{
    return AddRows(rows, part);
}

void RemoveCommandRows(std::span<const CommandRow> rows)
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const CommandRow& row : rows)
        (void)commands.Remove(row.group, row.name);
}

}  // namespace kxaddin
