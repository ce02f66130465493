// The shell's process-wide switches.
#include "tarvo/common/shell_switches.h"

bool drawingLoadEnabled = false;

namespace tarvo {
namespace {

bool g_removingRouteSymbol = false;

}  // namespace

bool IsRemovingRouteSymbol()
{
    return g_removingRouteSymbol;
}

RemovingRouteSymbolScope::RemovingRouteSymbolScope()
{
    g_removingRouteSymbol = true;
}

RemovingRouteSymbolScope::~RemovingRouteSymbolScope()
{
    // Clears the switch instead of restoring an earlier value, so scopes must not be nested: the
    // inner one's end would switch off the outer.
    g_removingRouteSymbol = false;
}

}  // namespace tarvo
