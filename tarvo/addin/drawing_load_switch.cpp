// The add-in interface's switch of the drawing load.
#include "tarvo/addin/drawing_load_switch.h"

#include "tarvo/app/shell.h"

void KXAddinDwgLoad(int enabled) noexcept
{
    drawingLoadEnabled = enabled != 0;
}
