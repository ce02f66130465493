#include "AddIn/KxKXCAL/ui/view_corner.h"

#include "AddIn/shared/view_corner.h"

void CalComn_PlaceAtViewCorner(host::WindowHandle window)
{
    kxaddin::MoveToViewCorner(window);
}
