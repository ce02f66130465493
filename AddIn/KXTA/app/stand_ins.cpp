#include "AddIn/KXTA/app/stand_ins.h"

namespace kxta {

// Every command of the table runs its own body: the add-in lists no stand-in.
std::vector<std::string> StandInLines()
{
    return {};
}

}  // namespace kxta
