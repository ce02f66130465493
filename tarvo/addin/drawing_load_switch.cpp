// The add-in interface's switch of the drawing load.
#include "tarvo/addin/drawing_load_switch.h"

#include "tarvo/common/shell_switches.h"

void KXAddinDwgLoad(int enabled) noexcept
{
    drawingLoadEnabled = enabled != 0;
}
