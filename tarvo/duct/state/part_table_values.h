// Engine values of the part record readers and the route-edit connection search: what the last
// part-table read left for the fitting code, and the level search of a running height change.
#pragma once

#include <string>

namespace tarvo::duct {

// Set by DuctCore_ReadPartTable for the fitting code: the part's size table path and KX_LINK
// text and size set B of the part's sizes. The route's start and current heights it sets are
// the drag state's (DuctDragState).
struct PartTableValues {
    std::wstring tablePath;
    std::wstring linkText;
    double widthB = 0.0;
    double heightB = 0.0;
    double diameterB = 0.0;
};

// The level search of RouteEdit_GetConnectBlocks, set by the duct height change: while the two
// levels differ, connected parts are kept only at the level the mode chooses (0 the part's own
// S401, 1 the first level, 2 the second).
struct ConnectLevelSearch {
    int levelMode = 0;
    double firstLevel = 0.0;
    double secondLevel = 0.0;
};

}  // namespace tarvo::duct
