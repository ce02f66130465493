// The rework operations' plug-in-wide switches.
#include "tarvo/duct/core/route_search_switches.h"

int gSectionSizeChange = 0;
int gRouteSearchMode2 = 0;
int ConnectionSearchFlag = 0;
