// The plug-in-wide list of the gaps crossing routes left in a replaced part.
#include "tarvo/common/rebuild/route_piece_snapshot.h"

namespace tarvo::routeedit {

std::vector<CrossingGapWidth>& CarriedGapWidths()
{
    static std::vector<CrossingGapWidth> list;
    return list;
}

}  // namespace tarvo::routeedit
