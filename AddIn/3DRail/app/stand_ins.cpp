#include "AddIn/3DRail/app/stand_ins.h"

namespace rail {

// The command chain runs whole (parameter dialog, placement window, placement drag): the add-in
// lists no stand-in.
std::vector<std::string> RailStandInLines()
{
    return {};
}

}  // namespace rail
