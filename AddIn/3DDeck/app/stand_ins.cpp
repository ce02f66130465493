#include "AddIn/3DDeck/app/stand_ins.h"

namespace deck {

// The stage dialog's three ways on run whole (placement, handrails, stairs): the plug-in lists
// no stand-in.
std::vector<std::string> DeckStandInLines()
{
    return {};
}

}  // namespace deck
