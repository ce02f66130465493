#include "AddIn/KxAinReport/app/later_commands.h"

namespace kxreport {

std::vector<std::string> StandInLines()
{
    return {};
}

}  // namespace kxreport
