// The hatching pattern the duct palette offers for the route being drawn.
#pragma once

#include <string>

// The text of the item chosen in the duct palette's hatching pattern list; empty when nothing is
// chosen or there is no palette.
std::wstring DuctCore_GetHatchPatternName();
