// One line of hostcad's listing of the loaded suite's stand-ins: kind, name, where it stands,
// owner, "absent", "-", tab-separated. Every module's KxStandInListing writes its lines so.
#pragma once

#include <string>
#include <string_view>

namespace hostutil {

inline std::string StandInLine(std::string_view kind, std::string_view name, std::string_view where,
                               std::string_view owner)
{
    std::string line;
    line.reserve(kind.size() + name.size() + where.size() + owner.size() + 12);
    line.append(kind).append(1, '\t').append(name).append(1, '\t').append(where);
    line.append(1, '\t').append(owner).append("\tabsent\t-");
    return line;
}

}  // namespace hostutil
