#include "AddIn/WireMark/app/stand_ins.h"

#include "AddIn/WireMark/app/command_table.h"
#include "hostutil/stand_in_line.h"

#include "host/base/text.h"

namespace wiremark {

// The commands of the command table without a body of their own.
std::vector<std::string> StandInLines()
{
    std::vector<std::string> lines;
    for (const CommandRow& row : CommandRows())
        if (row.run == nullptr)
            lines.push_back(hostutil::StandInLine("command", host::ToUtf8(row.globalName),
                                              "AddIn/WireMark/app/command_table.cpp", row.owner));
    return lines;
}

}  // namespace wiremark
