/*
 * Turns the command table rows that name an owner into listing lines, in table order.
 */
#include "AddIn/KxKXCAL/app/stand_ins.h"

#include "AddIn/KxKXCAL/app/command_table.h"
#include "hostutil/stand_in_line.h"

#include "host/base/text.h"

namespace kxcal {

std::vector<std::string> StandInLines()
{
    std::vector<std::string> lines;
    for (const CommandRow& row : CommandRows()) {
        if (row.owner == nullptr)
            continue;
        lines.push_back(hostutil::StandInLine(
            "command", host::ToUtf8(row.name),
            "AddIn/KxKXCAL/app/command_table.cpp:" + std::to_string(row.line), row.owner));
    }
    return lines;
}

}  // namespace kxcal
