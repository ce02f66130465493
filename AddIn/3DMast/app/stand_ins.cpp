#include "AddIn/3DMast/app/stand_ins.h"

namespace mast {

// The command chain runs whole (settings dialog, placement window, placement drag): the plug-in
// lists no stand-in.
std::vector<std::string> MastStandInLines()
{
    return {};
}

}  // namespace mast
