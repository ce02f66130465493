// KX_ISO_W: shows the axes of the current view on screen. For each selected entity it draws the
// diagonal of its extents twice, once in drawing axes and once turned into the view's axes about
// the extents' centre.
#pragma once

namespace kxisopipe {

void ViewCheckCommand();

}  // namespace kxisopipe
