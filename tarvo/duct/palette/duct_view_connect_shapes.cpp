// The connect-shape list until the palette's pictures fill it: empty, as without a system folder.
// The fill of the shape pictures replaces this file.
#include "tarvo/duct/palette/duct_view.h"

int CDuctView::FillConnectShapes()
{
    return 0;
}
