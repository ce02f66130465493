/*
 * Hands the progress window's handle to the shared helper that moves a window to the view corner.
 */
#include "AddIn/KXIfc/import/progress_placement.h"

#include "AddIn/KXIfc/ui/progress_window.h"
#include "AddIn/shared/view_corner.h"

namespace kxifc {

void MoveToActiveViewCorner(const CProgressWnd& progress)
{
    kxaddin::MoveToViewCorner(progress.Handle());
}

}  // namespace kxifc
