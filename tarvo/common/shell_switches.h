// Process-wide switches the shell's commands and its add-in exports set and the engines read.
// Main thread only.
#pragma once

// Process-wide switches of the drawing load.
// On after the shell set-up; an add-in or the figure import can turn it off for one drawing load,
// which only turns it on again.
extern bool drawingLoadEnabled;

namespace tarvo {

// Set while KX_BLOCKIN_ERASE closes the gap a route symbol leaves; the route rebuild reads it.
bool IsRemovingRouteSymbol();

// Sets the switch for its lifetime: the erase command's own re-break, and tests of the rebuild.
class RemovingRouteSymbolScope {
public:
    RemovingRouteSymbolScope();
    ~RemovingRouteSymbolScope();
    RemovingRouteSymbolScope(const RemovingRouteSymbolScope&) = delete;
    RemovingRouteSymbolScope& operator=(const RemovingRouteSymbolScope&) = delete;
};

}  // namespace tarvo
